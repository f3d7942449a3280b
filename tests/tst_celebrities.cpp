// Celebrities report: which records are listed, in which order, and how.
//
// The fixture (data/special/celebrities.txt) holds, as life path / birthday number /
// expression / birth date:
//   0 Alpha Both    3 /  4 / 1  04.07.1950
//   1 Beta Day      5 /  4 / 9  04.11.1960
//   2 Gamma         3 / -1 / 7  04.07.1970   (birthday line held 0)
//   3 Delta Master 11 /  4 / 1  13.02.1945
//   5 Epsilon       3 /  5 / -1 05.03.1980   (expression line held 0; 4 is empty)
//   6 Eta Two       2 /  3 / 6  30.06.1930
// 123 Zeta Late     8 /  4 / 1  04.01.1999

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "reports/readings.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs calculateCelebrities on a small fixture database and checks its two results: the lists of
// matching record numbers and the HTML report. The fixture is loaded once into a store shared by
// all tests, while the global calculation options are put back to their defaults before each data
// row. The matches pair compares the engine's numbers and lists directly. The report pair and the
// order test read only the finished HTML, where fragments that span a block's end and the next
// one's start also pin what stands next to what.
class TestCelebrities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void matches_data();
    void matches();
    void report_data();
    void report();
    void lifePathListKeepsDatabaseOrder();
};

namespace {

// Line ends are CR LF, and the comparison is exact, so a bare LF in the expected text would match
// nothing.
const QString blockOpen = u"<table border=\"0\"><tr><td>\r\n"_s;
const QString blockClose = u"</td></tr></table>\r\n"_s;
// One spacer stands before the birth-day list and one before the expression list, even when those
// lists are empty.
const QString spacer = blockOpen + u"<p><br /></p>\r\n"_s + blockClose;

QString portrait(const QString &file)
{
    // With its copy of twice the pixels for screens at 200 %.
    const QString sharp = QString(file).insert(file.lastIndexOf(u'.'), u"@2x"_s);
    return u"<img src=\"IMG/"_s + file + u"\" srcset=\"IMG/"_s + sharp
           + u" 2x\" style=\"margin-right: 8px;\" align=\"left\" />"_s;
}

QString celebrityReport(const QString &name, const QDate &birth)
{
    // A fresh engine for each report, so no lists or HTML are carried over from an earlier call.
    CNumerology engine;
    // Must be set before the calculation and agree with the prefix that portrait() writes, or no
    // picture fragment would match.
    engine.imagesBase = u"IMG/"_s;
    engine.calculateCelebrities(name, birth, false);
    return engine.reportHtml;
}

} // namespace

void TestCelebrities::initTestCase()
{
    // Clearing comes first so that the store holds the fixture's records alone. The two checks
    // after loading stop the whole run if the file was not read as the expected lists assume: the
    // last record, 123, lies far beyond the others, and record 2 must show its 0 as -1.
    clearReadings();
    loadReadingsFrom(QStringLiteral(ORLITH_SPECIAL_READINGS));
    QCOMPARE(celebrityRecord(123).firstText, u"Zeta Late"_s);
    QCOMPARE(celebrityRecord(2).secondNumber, -1);
}

void TestCelebrities::init()
{
    // matches() changes NameWD in these shared options, and its last row leaves it off. Without
    // this reset the report rows, whose expected header says that words are reduced, would depend
    // on what ran before them.
    calcOptions() = CalcOptions::defaults();
}

void TestCelebrities::matches_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<bool>("nameWD");
    QTest::addColumn<int>("lifePath");
    QTest::addColumn<int>("expression");
    // The three lists hold record numbers in ascending order, and the order counts in the
    // comparison.
    QTest::addColumn<QList<int>>("lifePathList");
    // This list goes by the calendar day, not by the birthday number: record 3 has birthday number
    // 4 but was born on the 13th, so it is absent from the lists for 4 July.
    QTest::addColumn<QList<int>>("birthDayList");
    QTest::addColumn<QList<int>>("expressionList");

    // Ada Lee, 4 July 1990: life path 4+7+1=12=3, expression 6 + 13/4 = 10 -> 1.
    // Record 0 matches all three; 1 only by its day (another month); 2 shares the day
    // but has no birthday number; 5's expression was 0.
    QTest::newRow("matches on one, two and three criteria")
        << u"Ada Lee"_s << QDate(1990, 7, 4) << true << 3 << 1 << QList<int>{0, 2, 5} << QList<int>{0, 1, 123}
        << QList<int>{0, 3, 123};
    // 1 January 2003: 1+1+5=7; Bob Stone 10/1 + 19/1 = 2. No record has either, nor day 1.
    QTest::newRow("no match at all") << u"Bob Stone"_s << QDate(2003, 1, 1) << true << 7 << 2 << QList<int>{}
                                     << QList<int>{} << QList<int>{};
    // 5 April 2000: 5+4+2=11 matches record 3's 11 but not record 6's 2.
    QTest::newRow("master life path matches only itself")
        << u"Bob Stone"_s << QDate(2000, 4, 5) << true << 11 << 2 << QList<int>{3} << QList<int>{5} << QList<int>{};
    // Stone Stone: reduced words 1 + 1 = 2, while the raw total 38 would give 11.
    QTest::newRow("words are reduced even with NameWD off")
        << u"Stone Stone"_s << QDate(1990, 7, 4) << false << 3 << 2 << QList<int>{0, 2, 5} << QList<int>{0, 1, 123}
        << QList<int>{};
}

void TestCelebrities::matches()
{
    QFETCH(QString, name);
    QFETCH(QDate, birth);
    QFETCH(bool, nameWD);
    QFETCH(int, lifePath);
    QFETCH(int, expression);
    QFETCH(QList<int>, lifePathList);
    QFETCH(QList<int>, birthDayList);
    QFETCH(QList<int>, expressionList);

    // Set before the engine calculates, since the row's expected expression depends on it.
    calcOptions().NameWD = nameWD;
    CNumerology engine;
    // True is expected for the row without matches too, so the result does not tell whether
    // anybody was found.
    QVERIFY(engine.calculateCelebrities(name, birth, false));
    // The numbers are compared before the lists, so a wrong sum is reported as such and not as a
    // puzzling list.
    QCOMPARE(engine.lifePath, lifePath);
    QCOMPARE(engine.expression, expression);
    QCOMPARE(engine.lifePathCelebrities, lifePathList);
    QCOMPARE(engine.birthDayCelebrities, birthDayList);
    QCOMPARE(engine.expressionCelebrities, expressionList);
}

void TestCelebrities::report_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birth");
    // The fragment must occur literally in the report when present is true, and must be missing
    // when it is false.
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("present");

    // The angle brackets test the escaping in the heading. They add nothing to the sum: the
    // expression is still 1/10, as for the plain name.
    const QString ada = u"Ada <Lee>"_s;
    const QDate adaBirth(1990, 7, 4);
    QTest::newRow("title") << ada << adaBirth << u"<title>Orlith Numerology Celebrities Report</title>"_s << true;
    // The two date forms differ: the person's date is padded, 07/04/1990, while a record's is not,
    // 7/4/1950. The life-path heading belongs to the header block, which closes before the first
    // match opens its own.
    QTest::newRow("header block with the life-path heading, then the first match")
        << ada << adaBirth
        << blockOpen
               + u"<h2>Celebrities Report for</h2>\r\n<h2>ADA &lt;LEE&gt;, 07/04/1990</h2>\r\n"
                 "<p>Date Number 4+7+1=12=3 (your Life Path)<br />Name Number 1/10 (your Expression, every word of the "
                 "name reduced before adding)</p>\r\n<p></p>\r\n"
                 "<h2>Celebrities with same Life Path</h2>\r\n"_s
               + blockClose + blockOpen + u"<h2>"_s + portrait(u"000.jpg"_s)
               + u"Alpha Both, 7/4/1950</h2>\r\n<p><br />Alpha life path reading<br /></p>\r\n"_s + blockClose
        << true;
    // Beta Day has no birth-day reading, so its paragraph shrinks to a single line break.
    QTest::newRow("birth-day heading in the first match's block, no picture on it")
        << ada << adaBirth
        << spacer + blockOpen + u"<h2>Celebrities with same Birth day</h2>\r\n<h2>"_s + portrait(u"000.jpg"_s)
               + u"Alpha Both, 7/4/1950</h2>\r\n<p><br />Alpha birth day reading<br /></p>\r\n"_s + blockClose
               + blockOpen + u"<h2>"_s + portrait(u"001.jpg"_s) + u"Beta Day, 11/4/1960</h2>\r\n<p><br /></p>\r\n"_s
               + blockClose
        << true;
    QTest::newRow("record 123 ends the expression list and the report")
        << ada << adaBirth
        << blockOpen + u"<h2>"_s + portrait(u"123.jpg"_s)
               + u"Zeta Late, 1/4/1999</h2>\r\n<p><br />Zeta expression reading<br /></p>\r\n"_s + blockClose
               + u"</body></html>\r\n"_s
        << true;
    QTest::newRow("expression heading before its first match")
        << ada << adaBirth
        << spacer + blockOpen + u"<h2>Celebrities with same Expression number</h2>\r\n<h2>"_s + portrait(u"000.jpg"_s)
               + u"Alpha Both"_s
        << true;

    const QString bob = u"Bob Stone"_s;
    const QDate bobBirth(2003, 1, 1);
    // The life-path heading is part of the header block and so appears without a match, whereas
    // the other two headings come with their first match.
    QTest::newRow("no match: life-path heading, then only the two spacers")
        << bob << bobBirth
        << u"<h2>Celebrities with same Life Path</h2>\r\n"_s + blockClose + spacer + spacer + u"</body></html>\r\n"_s
        << true;
    // An empty report would pass these two absence rows as well; the row before them shows that
    // this report was really written.
    QTest::newRow("no match: no birth-day heading") << bob << bobBirth << u"same Birth day"_s << false;
    QTest::newRow("no match: no expression heading") << bob << bobBirth << u"same Expression number"_s << false;
}

void TestCelebrities::report()
{
    QFETCH(QString, name);
    QFETCH(QDate, birth);
    QFETCH(QString, fragment);
    QFETCH(bool, present);
    const QString html = celebrityReport(name, birth);
    QVERIFY2(html.contains(fragment) == present, qPrintable(html));
}

void TestCelebrities::lifePathListKeepsDatabaseOrder()
{
    // Each search joins a picture to its name, so a record shown with another's portrait is not
    // found. indexOf gives -1 for missing text: the first check rules that out for Alpha, and each
    // following "greater than" rules it out for the next position. The last search can then cut
    // the text at birthDays without a further check.
    const QString html = celebrityReport(u"Ada Lee"_s, QDate(1990, 7, 4));
    const qsizetype first = html.indexOf(portrait(u"000.jpg"_s) + u"Alpha Both"_s);
    const qsizetype second = html.indexOf(portrait(u"002.jpg"_s) + u"Gamma Nobirthday"_s);
    const qsizetype third = html.indexOf(portrait(u"005.jpg"_s) + u"Epsilon Noexpression"_s);
    const qsizetype birthDays = html.indexOf(u"Celebrities with same Birth day"_s);
    QVERIFY(first > 0);
    QVERIFY(first < second);
    QVERIFY(second < third);
    QVERIFY(third < birthDays);
    // Gamma shares the day, but its birthday number is not set
    QVERIFY(!html.mid(birthDays).contains(u"Gamma"_s));
}

// Runs without a GUI application, since the report is plain text and nothing is painted.
QTEST_GUILESS_MAIN(TestCelebrities)
#include "tst_celebrities.moc"
