// Psychomatrix: digit lists, working numbers, counts and lines, and the report layout.

#include "reports/readings.h"
#include "special/psychomatrix.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the psychomatrix from single digits up to the finished HTML report. Slots ending in _data
// supply rows, and Qt Test runs the slot of the same name once per row. The lowest checks call the
// static digit functions directly, while the others run calculateMatrix on a local object and then
// read its counts, its adult flag or its report. The reading texts sit in tables outside that
// object, so they are loaded once before the tests, and a test that empties them has to fill them
// again for those that follow.
class TestPsychomatrix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void appendDigits_data();
    void appendDigits();
    void counts_data();
    void counts();
    void report_data();
    void report();
    void adultPartsFrom18_data();
    void adultPartsFrom18();
    void luckWithoutLineBreaks();
    void resetClearsEverything();
};

namespace {

// Must agree with the prefix written out in image(), since the expected fragments are compared
// character for character with the report.
const QString imagesBase = u"IMG/"_s;
// A report block is a full-width table with a single cell. Each fragment below that crosses a
// block border is built from this pair, line ends included.
const QString blockOpen = u"<table border=\"0\" width=\"100%\"><tr><td>\r\n"_s;
const QString blockClose = u"</td></tr></table>\r\n"_s;

QString image(const QString &file)
{
    // With its copy of twice the pixels for screens at 200 %.
    const QString sharp = QString(file).insert(file.lastIndexOf(u'.'), u"@2x"_s);
    return u"<img src=\"IMG/"_s + file + u"\" srcset=\"IMG/"_s + sharp
           + u" 2x\" style=\"margin-right: 8px;\" align=\"left\" />"_s;
}

} // namespace

void TestPsychomatrix::initTestCase()
{
    clearReadings();
    loadReadingsFrom(QStringLiteral(ORLITH_SPECIAL_READINGS));
    // Qt Test runs no test function after a failed initTestCase, so a fixture that did not load is
    // reported here once and not as a string of differing reports.
    QVERIFY2(!reading(204, 0).isEmpty(), "the fixture readings did not load");
}

void TestPsychomatrix::appendDigits_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("digits");
    QTest::newRow("single digit") << 5 << QList<int>{5};
    QTest::newRow("zero is one digit") << 0 << QList<int>{0};
    QTest::newRow("trailing zero kept") << 10 << QList<int>{1, 0};
    QTest::newRow("year") << 1990 << QList<int>{1, 9, 9, 0};
    QTest::newRow("inner zeros kept") << 1005 << QList<int>{1, 0, 0, 5};
    // The thousands digit is the highest one taken: 12345 loses its 1. In the next row 10023
    // leaves 0023, and since leading zeros are not written, just 2 and 3 remain.
    QTest::newRow("only four low digits") << 12345 << QList<int>{2, 3, 4, 5};
    QTest::newRow("leading zeros of the low digits dropped") << 10023 << QList<int>{2, 3};
    QTest::newRow("negative single") << -6 << QList<int>{-6};
    // Follows from the C++ remainder, which keeps the sign: -12 % 10 is -2, and no tens digit is
    // added for a number below zero.
    QTest::newRow("negative two digits keep only the units") << -12 << QList<int>{-2};
}

void TestPsychomatrix::appendDigits()
{
    QFETCH(int, n);
    QFETCH(QList<int>, digits);
    // The 7 already in the list shows that digits are added behind existing ones and that nothing
    // before them is touched.
    QList<int> list{7};
    CNumerologyPMatrix::appendDigits(list, n);
    QCOMPARE(list, QList<int>{7} + digits);
}

void TestPsychomatrix::counts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QList<int>>("working");
    QTest::addColumn<QList<int>>("counts");
    // counts: digit 0, digits 1..9, lines 1-2-3 4-5-6 7-8-9 1-4-7 2-5-8 3-6-9 1-5-9 3-5-7
    QTest::newRow("25 March 1987") << QDate(1987, 3, 25) << QList<int>{35, 8, 31, 4}
                                   << QList<int>{0, 2, 1, 3, 1, 2, 0, 1, 2, 1, 6, 3, 4, 4, 5, 4, 5, 6};
    // With a one-digit day that digit is itself the first one: 31 - 2 * 5 = 21.
    QTest::newRow("5 July 1990: one-digit day doubled")
        << QDate(1990, 7, 5) << QList<int>{31, 4, 21, 3}
        << QList<int>{1, 3, 1, 2, 1, 1, 0, 1, 0, 2, 6, 2, 3, 5, 2, 4, 6, 4};
    QTest::newRow("10 October 2010: zeros only in counts[0]")
        << QDate(2010, 10, 10) << QList<int>{5, 5, 3, 3}
        << QList<int>{4, 3, 1, 2, 0, 2, 0, 0, 0, 0, 6, 2, 0, 3, 3, 2, 5, 4};
    // W3 and W4 below zero are skipped: only 9 1 2 0 0 0 and 1 2 3 are counted.
    QTest::newRow("9 January 2000: W3 below zero") << QDate(2000, 1, 9) << QList<int>{12, 3, -6, -6}
                                                   << QList<int>{3, 2, 2, 1, 0, 0, 0, 0, 0, 1, 5, 0, 1, 2, 2, 2, 3, 1};
    // W4 = 2 + 9 = 11 contributes two ones; line 1-5-9 reaches 10.
    QTest::newRow("31 December 1999: counts above 6")
        << QDate(1999, 12, 31) << QList<int>{35, 8, 29, 11}
        << QList<int>{0, 5, 2, 2, 0, 1, 0, 0, 1, 4, 9, 1, 5, 5, 4, 6, 10, 3};
}

void TestPsychomatrix::counts()
{
    QFETCH(QDate, date);
    QFETCH(QList<int>, working);
    QFETCH(QList<int>, counts);

    // Checked apart from the counts, so a failing row tells whether the working numbers or the
    // counting went wrong.
    const std::array<int, 4> w = CNumerologyPMatrix::workingNumbers(CNumerologyPMatrix::dateDigits(date));
    QCOMPARE(QList<int>(w.begin(), w.end()), working);

    CNumerologyPMatrix matrix;
    // A calculation never builds on the counts of the one before.
    QVERIFY(matrix.calculateMatrix(u"Earlier"_s, QDate(1999, 9, 19)));
    QVERIFY(matrix.calculateMatrix(u"Someone"_s, date));
    QCOMPARE(QList<int>(matrix.matrixCounts.begin(), matrix.matrixCounts.end()), counts);
}

void TestPsychomatrix::report_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    const QDate date(1987, 3, 25);
    // The name is user text and goes into HTML, so angle brackets, ampersand and quotes must
    // arrive as entities.
    QTest::newRow("heading with escaped name and text date")
        << u"Ann <b>& \"Bo\""_s << date
        << blockOpen + u"<h2>Numerology Psychomatrix Chart for</h2>\r\n"_s
               + u"<h2>Ann &lt;b&gt;&amp; &quot;Bo&quot;, Wed Mar 25 1987</h2>\r\n"_s;
    // Counts 2 1 3 1 2 0 1 2 1: the rows are 1-4-7, 2-5-8, 3-6-9, each digit as often as
    // it occurs, a dash for none.
    QTest::newRow("square drawn in rows 1-4-7, 2-5-8, 3-6-9")
        << u"A"_s << date
        << u"<b>11</b><br /><span style=\"font-size: 12px; color: #666666;\">Character</span></td>"_s
               + u"<td style=\"border: 1px solid #999999; width: 96px; height: 42px; text-align: center; "
                 "vertical-align: middle;\"><b>4</b><br /><span style=\"font-size: 12px; color: #666666;\">Health"
                 "</span></td>"_s
               + u"<td style=\"border: 1px solid #999999; width: 96px; height: 42px; text-align: center; "
                 "vertical-align: middle;\"><b>7</b><br /><span style=\"font-size: 12px; color: #666666;\">Luck"
                 "</span></td>"_s;
    // The date has no 6, so the Labour cell shows a dash in place of repeated digits.
    QTest::newRow("square: a digit without count, and the line counts beside and below")
        << u"A"_s << date << u"<b>&ndash;</b><br /><span style=\"font-size: 12px; color: #666666;\">Labour</span>"_s;
    QTest::newRow("square: row line beside the row")
        << u"A"_s << date << u"Purposeful<br />1-4-7: <b>4</b></td></tr>"_s;
    // Three empty cells fill the columns of the square, which pushes the next cell out to the
    // column of the row lines.
    QTest::newRow("square: diagonal 3-5-7 above the right-hand column")
        << u"A"_s << date << u"<tr><td></td><td></td><td></td>"_s;
    // The order here is not that of matrixCounts: the lines begin with 1-4-7, whereas the array
    // begins its lines with 1-2-3. Reading the array straight through would put the wrong totals
    // beside the names.
    QTest::newRow("summary of all 17 in order, beside the square")
        << u"A"_s << date
        << u"<td style=\"vertical-align: top; padding-left: 24px;\">\r\n"
           "<p>Character (1) - 2<br />\r\nEnergy (2) - 1<br />\r\nInterest (3) - 3<br />\r\n"
           "Health (4) - 1<br />\r\nIntuition (5) - 2<br />\r\nLabour (6) - 0<br />\r\nLuck (7) - 1<br />\r\n"
           "Duty (8) - 2<br />\r\nMemory (9) - 1<br />\r\nPurposeful (1-4-7) - 4<br />\r\n"
           "Family formation (2-5-8) - 5<br />\r\nStability (3-6-9) - 4<br />\r\n"
           "Self appraisal (1-2-3) - 6<br />\r\nFinance (4-5-6) - 3<br />\r\nTalent (7-8-9) - 4<br />\r\n"
           "Spirituality (1-5-9) - 5<br />\r\nSexual life (3-5-7) - 6<br />\r\n</p>\r\n</td></tr></table>\r\n"
           "<p></p>\r\n"_s
               + blockClose;
    // Index 0 holds the general text and a count selects the index one above it. The picture
    // numbers follow the summary order: the first entry has res16, the seventh res22 and the
    // thirteenth res28.
    QTest::newRow("digit section: general block, then count block (count 2 -> index 3)")
        << u"A"_s << date
        << blockOpen + u"<h2>"_s + image(u"res16.png"_s) + u"Character (1) - 2</h2>\r\n"_s
               + u"<p>Character general</p>\r\n"_s + blockClose + blockOpen + u"<p>Character reading 3</p>\r\n"_s
               + blockClose;
    QTest::newRow("count 0 selects index 1") << u"A"_s << date
                                             << u"Labour (6) - 0</h2>\r\n<p>Labour general</p>\r\n"_s + blockClose
                                                    + blockOpen + u"<p>Labour reading 1</p>\r\n"_s;
    // "Luck first line<br />Luck second line<br />": three pieces, the last one empty.
    QTest::newRow("luck general split into blocks")
        << u"A"_s << date
        << blockOpen + u"<h2>"_s + image(u"res22.png"_s) + u"Luck (7) - 1</h2>\r\n<p>Luck first line</p>\r\n"_s
               + blockClose + blockOpen + u"<p>Luck second line</p>\r\n"_s + blockClose + blockOpen + u"<p></p>\r\n"_s
               + blockClose + blockOpen + u"<p>Luck reading 2</p>\r\n"_s + blockClose + blockOpen + u"<h2>"_s
               + image(u"res23.png"_s) + u"Duty (8) - 2</h2>\r\n"_s;
    // Unlike a digit section, a line section does not close its block between the general and the
    // count text.
    QTest::newRow("line section: general and count text as paragraphs of one block")
        << u"A"_s << date
        << blockOpen + u"<h2>"_s + image(u"res28.png"_s) + u"Self appraisal (1-2-3) - 6</h2>\r\n"_s
               + u"<p>Self appraisal general</p>\r\n<p>Self appraisal reading 7</p>\r\n"_s + blockClose;
    // Counts from 6 upwards share the last text: 6 gives index 7 by the usual rule, and 9 would
    // give 10 but is held at 7.
    QTest::newRow("line count 9 still reads index 7")
        << u"A"_s << QDate(1999, 12, 31)
        << u"Self appraisal (1-2-3) - 9</h2>\r\n<p>Self appraisal general</p>\r\n"
           "<p>Self appraisal reading 7</p>\r\n"_s;
    // Empty texts still produce their two paragraphs, so the layout does not depend on which
    // readings exist.
    QTest::newRow("document ends after the last section")
        << u"A"_s << date
        << u"Sexual life (3-5-7) - 6</h2>\r\n<p></p>\r\n<p></p>\r\n"_s + blockClose + u"</body></html>\r\n"_s;
}

void TestPsychomatrix::report()
{
    QFETCH(QString, name);
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    CNumerologyPMatrix matrix;
    // Set before the calculation, because calculateMatrix writes the whole report, picture
    // addresses included.
    matrix.imagesBase = imagesBase;
    // The fixed forecast date makes this person 39, which keeps the 3-5-7 line in the report
    // whatever day the test runs.
    matrix.calculateMatrix(name, date, QDate(2026, 12, 15));
    QVERIFY2(matrix.reportHtml.contains(expected), qPrintable(matrix.reportHtml));
    QVERIFY(matrix.reportHtml.contains(u"<title>Orlith Numerology Report</title>"_s));
    // A block opened without its width would no longer match blockOpen.
    QVERIFY(!matrix.reportHtml.contains(u"<table border=\"0\"><tr>"_s));
}

// The age at the forecast date decides: under 18, the Sexual life line leaves the square,
// the summary and the sections, and the report says once that it is shown from 18.
void TestPsychomatrix::adultPartsFrom18_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("forecast");
    QTest::addColumn<bool>("adult");
    QTest::newRow("14 years") << QDate(2012, 5, 9) << QDate(2026, 12, 15) << false;
    // The birthday falls one day after the forecast, so the age is still 17; comparing the years
    // alone would give 18.
    QTest::newRow("18 tomorrow") << QDate(2008, 12, 16) << QDate(2026, 12, 15) << false;
    QTest::newRow("18 today") << QDate(2008, 12, 15) << QDate(2026, 12, 15) << true;
    // An age below zero counts as under 18, not as unknown.
    QTest::newRow("forecast before birth") << QDate(1990, 1, 1) << QDate(1980, 1, 1) << false;
    QTest::newRow("95 years") << QDate(1931, 5, 13) << QDate(2026, 12, 15) << true;
}

void TestPsychomatrix::adultPartsFrom18()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, forecast);
    QFETCH(bool, adult);
    CNumerologyPMatrix matrix;
    matrix.calculateMatrix(u"A"_s, birth, forecast);
    const QString &html = matrix.reportHtml;
    QCOMPARE(matrix.adultReport, adult);
    QCOMPARE(html.contains(u"Sexual life"_s), adult);
    QCOMPARE(html.contains(u"3-5-7"_s), adult);
    // Counting occurrences, and not just looking for the note, catches a report that repeats it in
    // the square, the summary and the sections.
    QCOMPARE(html.count(CNumerologyPMatrix::adultPartsNote(false)), adult ? 0 : 1);
    // The counts themselves do not depend on the age.
    QVERIFY(html.contains(u"Spirituality (1-5-9) - "_s));
    QVERIFY(html.contains(u"Purposeful<br />1-4-7: <b>"_s));
}

void TestPsychomatrix::luckWithoutLineBreaks()
{
    // With empty tables the general text for Luck has no break to split at.
    clearReadings();
    CNumerologyPMatrix matrix;
    matrix.calculateMatrix(u"A"_s, QDate(1987, 3, 25));
    // Refilled before the first check, because a failing check leaves the function at once and the
    // tests after it would run without texts. The report is already written and does not change.
    loadReadingsFrom(QStringLiteral(ORLITH_SPECIAL_READINGS));
    const QString &html = matrix.reportHtml;
    // The closing h2 tag in the search text skips the summary, where the same words are followed
    // by a line break.
    const qsizetype luck = html.indexOf(u"Luck (7) - 1</h2>"_s);
    const qsizetype duty = html.indexOf(u"Duty (8) - 2</h2>"_s);
    QVERIFY(luck > 0 && duty > luck);
    // after the heading's own block only the count block opens before Duty's block
    QCOMPARE(QStringView(html).mid(luck, duty - luck).count(u"<table"_s), 2);
    QVERIFY(html.contains(u"Luck (7) - 1</h2>\r\n<p></p>\r\n"_s + blockClose + blockOpen + u"<p></p>\r\n"_s + blockClose
                          + blockOpen));
}

void TestPsychomatrix::resetClearsEverything()
{
    CNumerologyPMatrix matrix;
    // Filled first, since a fresh object could pass the checks below without resetMatrix doing
    // anything.
    matrix.calculateMatrix(u"A"_s, QDate(1987, 3, 25));
    matrix.resetMatrix();
    for (int count : matrix.matrixCounts)
        QCOMPARE(count, 0);
    QVERIFY(matrix.reportHtml.isEmpty());
}

QTEST_GUILESS_MAIN(TestPsychomatrix)
#include "tst_psychomatrix.moc"
