// Normalisation of typed names and the default short name.

#include "engine/textnormalize.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextNormalize : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("typedShort");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("three words, spaces everywhere")
            << u"  Anna   Maria  Lee "_s << QString() << u"Anna Maria Lee"_s << u"Anna Lee"_s;
        QTest::newRow("two words: short is the full name") << u"Anna Lee"_s << QString() << u"Anna Lee"_s
                                                           << u"Anna Lee"_s;
        QTest::newRow("accents and a comma") << u"Ren\u00E9e, Zo\u00EB"_s << u"  Ren\u00E9e "_s << u"Renee Zoe"_s
                                             << u"Renee"_s;
        QTest::newRow("only commas and spaces") << u" , ,, "_s << QString() << QString() << QString();
        QTest::newRow("combining mark written apart") << u"Jose\u0301"_s << QString() << u"Jose"_s << u"Jose"_s;
    }
    void normalize()
    {
        QFETCH(QString, typed);
        QFETCH(QString, typedShort);
        QFETCH(QString, full);
        QFETCH(QString, shortName);
        const QString normalized = normalizeText(typed);
        QCOMPARE(normalized, full);
        QCOMPARE(defaultShortName(normalizeText(typedShort), normalized), shortName);
    }

    void cutAt300Characters()
    {
        const QString longName = QString(150, u'A') + u' ' + QString(200, u'B');
        const QString normalized = normalizeText(longName);
        QCOMPARE(normalized.size(), 300);
        QCOMPARE(normalized, QString(150, u'A') + u' ' + QString(149, u'B'));
        // The cut comes before the accents are stripped: 300 typed characters at most.
        QCOMPARE(normalizeText(QString(400, QChar(0x00E9))), QString(300, u'e'));
    }

    void stripAccentsKeepsSpacing() { QCOMPARE(stripAccents(u"  M\u00FCller,  Jo"_s), u"  Muller,  Jo"_s); }
};

QTEST_GUILESS_MAIN(TestTextNormalize)
#include "tst_textnormalize.moc"
