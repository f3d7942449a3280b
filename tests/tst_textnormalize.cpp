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
        QTest::newRow("two words: short is the full name")
            << u"Anna Lee"_s << QString() << u"Anna Lee"_s << u"Anna Lee"_s;
        QTest::newRow("accents and a comma")
            << u"Ren\u00E9e, Zo\u00EB"_s << u"  Ren\u00E9e "_s << u"Renee Zoe"_s << u"Renee"_s;
        QTest::newRow("a comma between letters joins them")
            << u"Ann,Lee, Young"_s << QString() << u"AnnLee Young"_s << u"AnnLee Young"_s;
        QTest::newRow("only commas and spaces") << u" , ,, "_s << QString() << QString() << QString();
        QTest::newRow("combining mark written apart") << u"Jose\u0301"_s << QString() << u"Jose"_s << u"Jose"_s;
        QTest::newRow("tab and line break separate words")
            << u"Ann\tMarie\r\nLee"_s << QString() << u"Ann Marie Lee"_s << u"Ann Lee"_s;
        QTest::newRow("no-break, em and ideographic spaces separate words")
            << u"\u00A0Ann\u00A0Marie\u2003\u3000Lee\u202F"_s << QString() << u"Ann Marie Lee"_s << u"Ann Lee"_s;
        QTest::newRow("other control characters dropped")
            << u"A\u0007nn\u0000 Lee\u007F"_s << QString() << u"Ann Lee"_s << u"Ann Lee"_s;
        QTest::newRow("bidirectional overrides dropped")
            << u"\u202EAnn\u202C \u2067Lee\u2069\u200F"_s << u"\u202DAnn"_s << u"Ann Lee"_s << u"Ann"_s;
        QTest::newRow("half of a surrogate pair dropped")
            << (u"Ann"_s + QChar(0xD83D) + u" Lee"_s + QChar(0xDE00)) << QString() << u"Ann Lee"_s << u"Ann Lee"_s;
        QTest::newRow("a character outside the BMP is kept")
            << u"Ann \U0001F600 Lee"_s << QString() << u"Ann \U0001F600 Lee"_s << u"Ann Lee"_s;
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
        // A character is never cut in half.
        QCOMPARE(cutText(QString(299, u'A') + u"\U0001F600"_s), QString(299, u'A'));
        QCOMPARE(cutText(QString(298, u'A') + u"\U0001F600"_s), QString(298, u'A') + u"\U0001F600"_s);
        QCOMPARE(normalizeText(QString(299, u'A') + u"\U0001F600B"_s), QString(299, u'A'));
    }

    void stripAccentsKeepsSpacing() { QCOMPARE(stripAccents(u"  M\u00FCller,  Jo"_s), u"  Muller,  Jo"_s); }
};

QTEST_GUILESS_MAIN(TestTextNormalize)
#include "tst_textnormalize.moc"
