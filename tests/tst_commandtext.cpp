// Flag values of the command-line front ends: strict dates, marks and option bits.

#include "app/core/commandtext.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandText : public QObject
{
    Q_OBJECT

private slots:
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << u"1990-11-29"_s << QDate(1990, 11, 29);
        QTest::newRow("leap day") << u"2000-02-29"_s << QDate(2000, 2, 29);
        QTest::newRow("no leap day") << u"1900-02-29"_s << QDate();
        QTest::newRow("short month") << u"1990-1-29"_s << QDate();
        QTest::newRow("with time") << u"1990-11-29T10:00"_s << QDate();
        QTest::newRow("US order") << u"11/29/1990"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(dateFromText(text).value_or(QDate()), date);
    }

    void marks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<LetterMarks>("marks");
        QTest::newRow("digits") << u"12201"_s << true << LetterMarks{1, 2, 2, 0, 1};
        QTest::newRow("empty is no marks") << QString() << true << LetterMarks();
        QTest::newRow("a 3") << u"123"_s << false << LetterMarks();
        QTest::newRow("a letter") << u"1a"_s << false << LetterMarks();
    }
    void marks()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(LetterMarks, marks);
        const std::optional<LetterMarks> parsed = marksFromText(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, marks);
    }

    void options_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<CalcOptions>("options");
        QTest::newRow("defaults") << u"11011"_s << true << CalcOptions::defaults();
        QTest::newRow("all off") << u"00000"_s << true << CalcOptions{0, 0, 0, 0, 0};
        QTest::newRow("order") << u"00101"_s << true << CalcOptions{0, 0, 1, 0, 1};
        QTest::newRow("four") << u"1101"_s << false << CalcOptions();
        QTest::newRow("a 2") << u"11211"_s << false << CalcOptions();
    }
    void options()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(CalcOptions, options);
        const std::optional<CalcOptions> parsed = optionsFromText(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, options);
    }
};

QTEST_GUILESS_MAIN(TestCommandText)
#include "tst_commandtext.moc"
