// Love compatibility: the fixed tables and rules, the 16 result texts of two people, and
// the report.

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The static rules are tested first with bare numbers, then the same rules are followed through a
// whole couple: into the 16 short texts, the report and the reset. Calculation options and
// readings are global, set once in initTestCase and used by the tests after it. The people and
// their results live in a Couple made inside each test that needs one, so no result carries over
// from row to row.
class TestCompatibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lifePathPercent_data();
    void lifePathPercent();
    void rules_data();
    void rules();
    void texts_data();
    void texts();
    void report_data();
    void report();
    void codeSum_data();
    void codeSum();
    void adultPartsFrom18_data();
    void adultPartsFrom18();
    void resetClearsResults();
};

namespace {

// The report puts its sections into such one-cell tables. Expected fragments that begin or end
// with these strings also fix where a section starts and stops, and what stands next to it.
const QString blockOpen = u"<table border=\"0\" width=\"100%\"><tr><td>\r\n"_s;
const QString blockClose = u"</td></tr></table>\r\n"_s;

QString image(const QString &file)
{
    // With its copy of twice the pixels for screens at 200 %.
    const QString sharp = QString(file).insert(file.lastIndexOf(u'.'), u"@2x"_s);
    // The folder IMG/ must equal the imagesBase that Couple::calculate sets, or the rows with a
    // picture would not match.
    return u"<img src=\"IMG/"_s + file + u"\" srcset=\"IMG/"_s + sharp
           + u" 2x\" style=\"margin-right: 8px;\" align=\"left\" />"_s;
}

/// Both people calculated as the window does before it asks for the compatibility.
struct Couple
{
    CNumerology person, partner;
    CNumerologyPMatrix personMatrix, partnerMatrix;
    CCompNumerology comp;

    // Follows a fixed order: both charts, both squares, then the comparison that reads all four.
    // If a chart fails, it returns false before any square is calculated. The forecast date has a
    // fixed default because ages are counted at that date; on 1 January 2024 the couples of texts
    // and report are adults, so their reports are complete.
    bool calculate(const QString &personName, const QDate &personBirth, const QString &partnerName,
                   const QDate &partnerBirth, const QDate &forecast = QDate(2024, 1, 1))
    {
        if (!person.calculateChart(personName, personName, {}, {}, false, personBirth, forecast, false)
            || !partner.calculateChart(partnerName, partnerName, {}, {}, false, partnerBirth, forecast, false))
            return false;
        personMatrix.calculateMatrix(personName, personBirth, forecast);
        partnerMatrix.calculateMatrix(partnerName, partnerBirth, forecast);
        // Must be set before the next call, which also writes the report with its picture paths.
        comp.imagesBase = u"IMG/"_s;
        return comp.calculateCompatibility(person, partner, personMatrix, partnerMatrix, true);
    }
};

} // namespace

// Runs once before the other tests. If a check in here fails, Qt Test runs none of them.
void TestCompatibility::initTestCase()
{
    // The options are global and affect the numbers, so the expected values hold for the defaults
    // only.
    calcOptions() = CalcOptions::defaults();
    // Empties the global readings first, so that the report rows find the short fixture texts
    // alone.
    clearReadings();
    loadReadingsFrom(QStringLiteral(ORLITH_SPECIAL_READINGS));
    // Looks up one known text. Without it, a wrong path would show up only later, as many failing
    // report rows.
    QVERIFY2(!reading(402, 0).isEmpty(), "the fixture readings did not load");
}

// Partners and percents run in parallel: in the first row person 1 with partner 3 gives 75, the
// third entry of both lists.
void TestCompatibility::lifePathPercent_data()
{
    QTest::addColumn<int>("person");
    QTest::addColumn<QList<int>>("partners");
    QTest::addColumn<QList<int>>("percents");
    const QList<int> oneToNine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("person 1 with 1..9") << 1 << oneToNine << QList<int>{90, 35, 75, 35, 90, 35, 90, 50, 75};
    QTest::newRow("person 9 with 1..9") << 9 << oneToNine << QList<int>{75, 50, 90, 35, 75, 90, 50, 35, 90};
    QTest::newRow("person 8: the list 1,5 without a blank") << 8 << QList<int>{1, 5} << QList<int>{50, 50};
    QTest::newRow("person 8: other classes") << 8 << QList<int>{2, 6, 3} << QList<int>{90, 75, 35};
    QTest::newRow("person 3 with 3") << 3 << QList<int>{3} << QList<int>{90};
    // No list of person 3 holds 8, so the pair drops to the lowest figure, 35.
    QTest::newRow("person 3: empty class 2 list") << 3 << QList<int>{8} << QList<int>{35};
    // A 0 on either side is no life path and gives the middle figure 50, not the 35 of an unlisted
    // pair.
    QTest::newRow("reduced 0 matches nothing") << 0 << QList<int>{1} << QList<int>{50};
    QTest::newRow("partner 0 matches nothing") << 1 << QList<int>{0} << QList<int>{50};
}

void TestCompatibility::lifePathPercent()
{
    QFETCH(int, person);
    QFETCH(QList<int>, partners);
    QFETCH(QList<int>, percents);
    QList<int> got;
    // The partner loop collects its results first, so the comparison covers the length as well as
    // the values and a failure names the first index that differs.
    for (int partner : std::as_const(partners))
        got.append(CCompNumerology::lifePathPercentOf(person, partner));
    QCOMPARE(got, percents);
}

// One table serves seven rules, and the first column picks the function. Rules with a single
// argument leave b at 0, which the test does not pass on.
void TestCompatibility::rules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("birthday code 1") << u"birthday"_s << 1 << 0 << 80;
    QTest::newRow("birthday code 6") << u"birthday"_s << 6 << 0 << 95;
    QTest::newRow("birthday code 9") << u"birthday"_s << 9 << 0 << 50;
    QTest::newRow("name 1 and 2") << u"name"_s << 1 << 2 << 90;
    // The order of the two people must not matter: 1 and 2 give 90 either way round.
    QTest::newRow("name 2 and 1, symmetric") << u"name"_s << 2 << 1 << 90;
    QTest::newRow("name 9 and 4") << u"name"_s << 9 << 4 << 90;
    QTest::newRow("name 9 and 9") << u"name"_s << 9 << 9 << 60;
    QTest::newRow("name 7 and 3") << u"name"_s << 7 << 3 << 50;
    // The smaller digit comes first, so 7 and 3 give 37 and one text serves both orders.
    QTest::newRow("pair 7 and 3") << u"pair"_s << 7 << 3 << 37;
    QTest::newRow("pair 5 and 5") << u"pair"_s << 5 << 5 << 55;
    QTest::newRow("stability with a zero product") << u"stability"_s << 0 << 120 << 0;
    // The product 24 * 120 = 2880 is divided by 365 after adding 180: 3060 / 365 = 8, with the
    // rest cut off.
    QTest::newRow("stability 24 x 120") << u"stability"_s << 24 << 120 << 8;
    // 185 is the first product that counts as one: 185 + 180 = 365, while 184 + 180 = 364 still
    // gives 0.
    QTest::newRow("stability rounds up from half a year") << u"stability"_s << 185 << 1 << 1;
    QTest::newRow("stability rounds down below half a year") << u"stability"_s << 184 << 1 << 0;
    QTest::newRow("term adds different stabilities") << u"term"_s << 8 << 20 << 28;
    // Two equal stabilities are not added, so 3 and 3 stay 3, where 8 and 20 make 28.
    QTest::newRow("term of equal stabilities counts once") << u"term"_s << 3 << 3 << 3;
    QTest::newRow("term of two zeros") << u"term"_s << 0 << 0 << 0;
    // The term is multiplied by 111 and divided by 35 in whole numbers: 28 * 111 = 3108, and 3108
    // / 35 = 88.
    QTest::newRow("family of term 28") << u"family"_s << 28 << 0 << 88;
    QTest::newRow("family of term 31") << u"family"_s << 31 << 0 << 98;
    // 32 is the first term to pass the limit: 3552 / 35 would be 101, so it is held at 100. 31
    // still gives 98.
    QTest::newRow("family of term 32 capped at 100") << u"family"_s << 32 << 0 << 100;
    QTest::newRow("carnal equal counts") << u"carnal"_s << 3 << 3 << 100;
    QTest::newRow("carnal difference 1") << u"carnal"_s << 4 << 5 << 90;
    QTest::newRow("carnal difference 2") << u"carnal"_s << 1 << 3 << 75;
    // Both counts are limited to 5 before the difference is taken: 7 and 2 become 5 and 2,
    // difference 3, hence 50. Without the limit the difference would be 5 and the result 30.
    QTest::newRow("carnal 7 and 2 capped to 5 and 2") << u"carnal"_s << 7 << 2 << 50;
    QTest::newRow("carnal difference 4") << u"carnal"_s << 1 << 5 << 40;
    QTest::newRow("carnal 9 and 0 capped to 5 and 0") << u"carnal"_s << 9 << 0 << 30;
    // 6 and 12 both become 5, so they count as equal and give 100.
    QTest::newRow("carnal both above the cap") << u"carnal"_s << 6 << 12 << 100;
}

void TestCompatibility::rules()
{
    QFETCH(QString, rule);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    // No rule in the table yields -1, so a branch that set nothing could not pass by chance.
    int got = -1;
    if (rule == u"birthday"_s)
        got = CCompNumerology::birthdayPercentOf(a);
    else if (rule == u"name"_s)
        got = CCompNumerology::namePercentOf(a, b);
    else if (rule == u"pair"_s)
        got = CCompNumerology::pairCode(a, b);
    else if (rule == u"stability"_s)
        got = CCompNumerology::stabilityOf(a, b);
    else if (rule == u"term"_s)
        got = CCompNumerology::marriageTermOf(a, b);
    else if (rule == u"family"_s)
        got = CCompNumerology::familyPercentOf(a);
    else if (rule == u"carnal"_s)
        got = CCompNumerology::carnalPercentOf(a, b);
    else
        QFAIL("unknown rule");
    QCOMPARE(got, expected);
}

// The expected texts stand in the order of the result array: four products, two stabilities, the
// term, then codes and percents, with the overall figure last. Life path and family count twice in
// that figure, which is why the sum is divided by 7. The rest is cut off, not rounded: 486 / 7
// gives 69, and 650 / 7, about 92.9, gives 92.
void TestCompatibility::texts_data()
{
    QTest::addColumn<QString>("personName");
    QTest::addColumn<QDate>("personBirth");
    QTest::addColumn<QString>("partnerName");
    QTest::addColumn<QDate>("partnerBirth");
    // The codes here are in short form, as in 3+8=2; the report spells out the step between,
    // 3+8=11=2.
    QTest::addColumn<QStringList>("texts");

    // Ada Lee: life path 4+7+1=12=3, expression 1/10; matrix lines 5 2 3 4 2 4 3 3.
    // Bob Stone: life path 7+3+7=17=8, expression 2; lines 6 3 4 4 5 4 5 6.
    // Home 4*2*3 and 4*5*6, spiritual 4*5*3 and 4*6*5; stabilities 3060/365 and
    // 7380/365; family 28*111/35; carnal |3-5|; overall (75 + 2*(35+88) + 75 + 90) / 7.
    QTest::newRow("life path 3 with 8") << u"Ada Lee"_s << QDate(1990, 7, 4) << u"Bob Stone"_s << QDate(1987, 3, 25)
                                        << QStringList{u"24"_s,  u"120"_s,   u"60"_s,  u"120"_s,    u"8"_s,   u"20"_s,
                                                       u"28"_s,  u"3+8=2"_s, u"35%"_s, u"4+25=2"_s, u"75%"_s, u"88%"_s,
                                                       u"75%"_s, u"1+2=3"_s, u"90%"_s, u"69%"_s};
    // 5 April 2000: life path 5+4+2=11 (master), lines 6 2 0 5 3 0 5 1, home product 0.
    // 14 June 1980: life path 5+6+9=20=2, lines 6 2 5 6 3 4 7 1.
    // Home (0 + 180)/365 = 0, spiritual (150*252 + 180)/365 = 104, family capped;
    // days 5 and 14 both reduce to 5, code 1; overall (100 + 2*(90+100) + 80 + 90) / 7.
    QTest::newRow("master life path, zero home product, capped family")
        << u"Ada Lee"_s << QDate(2000, 4, 5) << u"Bob Stone"_s << QDate(1980, 6, 14)
        << QStringList{u"0"_s,   u"12"_s,     u"150"_s, u"252"_s,  u"0"_s,    u"104"_s,   u"104"_s, u"11+2=4"_s,
                       u"90%"_s, u"5+14=1"_s, u"80%"_s, u"100%"_s, u"100%"_s, u"1+2=3"_s, u"90%"_s, u"92%"_s};
}

void TestCompatibility::texts()
{
    QFETCH(QString, personName);
    QFETCH(QDate, personBirth);
    QFETCH(QString, partnerName);
    QFETCH(QDate, partnerBirth);
    QFETCH(QStringList, texts);
    Couple c;
    // Stops the test when a chart fails, since the texts would then not have been calculated.
    QVERIFY(c.calculate(personName, personBirth, partnerName, partnerBirth));
    // Copied into a list so that the 16 texts are compared in one go and a failure names the first
    // wrong index.
    QCOMPARE(QStringList(c.comp.compatibilityTexts.begin(), c.comp.compatibilityTexts.end()), texts);
}

// Every row is one fragment the page must contain, not the whole page. Many fragments reach from
// the end of one section into the next, so they check the order of the sections too. The figures
// belong to the couple set in report(), which has the birth dates of the first row of texts_data.
void TestCompatibility::report_data()
{
    QTest::addColumn<QString>("expected");
    // Label and value of a summary row are joined around these two strings, so a change in the
    // style of the rows is made here once.
    const QString rowLabel = u"<tr class=\"tab1\"><td style=\"padding: 5px 20px 5px 20px; white-space: nowrap;\">"_s;
    const QString rowValue = u"</td><td style=\"white-space: nowrap;\">"_s;
    QTest::newRow("title") << u"<title>Orlith Numerology 6 Compatibility Report</title>"_s;
    QTest::newRow("row styles after the h2 rule")
        << u"margin-left: 4px; }\r\n"
           "tr.tab1 { border-bottom-style: solid; border-width:1px; border-color:#AAAAAA; }\r\n"
           "tr.tab2 { border-bottom-style: solid; border-width:2px; border-color:#339933; }\r\n"
           "::-webkit-scrollbar {"_s;
    QTest::newRow("opening block") << blockOpen + u"<h2>Numerology Compatibility Report</h2>\r\n<p></p>\r\n"_s
                                          + blockClose + u"<table width=\"500\""_s;
    // One font family in the whole header: no "font:" shorthand that resets it.
    QTest::newRow("summary head row with escaped names")
        << u"<tr class=\"tab2\"><td style=\"padding: 5px 20px 5px 20px; font-size: large; font-weight: bold; "
           "color:#6f2a0b;\">ADA &lt;LEE&gt;, Wed Jul 4 1990<br />and<br />BOB &amp; STONE, Wed Mar 25 1987</td>"
           "<td style=\"color:#6f2a0b; font-size: large; font-weight: bold;\">69%</td></tr>"_s;
    // The same three percents come back in the life path, birthday and name sections below.
    QTest::newRow("summary core rows")
        << u"<tr class=\"tab2\"><td colspan=\"2\" style=\"padding: 15px 20px 5px 20px; font-weight: bold; "
           "color: #117711;\">Core numbers Compatibility</td></tr>"_s
               + rowLabel + u"Life path"_s + rowValue + u"35%</td></tr>"_s + rowLabel + u"Birthday"_s + rowValue
               + u"75%</td></tr>"_s + rowLabel + u"Name"_s + rowValue + u"90%</td></tr>"_s;
    // The term is an index without a unit; an empty block says nothing for adults.
    QTest::newRow("summary matrix rows") << u"Psycho-matrix Compatibility</td></tr>"_s + rowLabel
                                                + u"Marriage stability term"_s + rowValue + u"28</td></tr>"_s + rowLabel
                                                + u"Family"_s + rowValue + u"88%</td></tr>"_s + rowLabel
                                                + u"Carnal interests"_s + rowValue + u"75%</td></tr></table>\r\n"_s
                                                + blockOpen + u"<p></p>\r\n"_s + blockClose + blockOpen
                                                + u"<h2>The Two of You at a Glance</h2>\r\n<p>You bring Life Path 3"_s;
    // The closing and opening strings in the middle make sure that the introduction has a block of
    // its own, directly after the overview.
    QTest::newRow("introduction after the overview") << u"and your two psychomatrix squares.</p>\r\n"_s + blockClose
                                                            + blockOpen + u"<p>Compatibility introduction</p>\r\n"_s
                                                            + blockClose;
    // Day, month and year are reduced before they are added: 4, 7 and 1990 = 19 = 10 = 1 make 12 =
    // 3. The code 3+8 = 11 goes on to 2, although a life path of 11 stays a master number. The
    // text is chosen by the pair 38, not by the code.
    QTest::newRow("life path section with the master reduction of its code")
        << blockOpen + u"<h2>"_s + image(u"res35.png"_s)
               + u"Life Path Compatibility</h2>\r\n<p>Life path compatibility = 35%<br />\r\n"
                 "Life path - 4+7+1=12=3 / 7+3+7=17=8<br />\r\nLife path compatibility code - 3+8=11=2<br />\r\n"
                 "The code adds both life paths, each reduced to one digit; the text below reads the pair of paths."
                 "</p>\r\n<p>Life path pair 38</p>\r\n"_s
               + blockClose;
    // Two texts with different keys: code 2 comes from 4+7 = 11 = 2, and pair 47 from the reduced
    // days themselves, 25 counting as 7.
    QTest::newRow("birthday section")
        << blockOpen + u"<h2>"_s + image(u"res37.png"_s)
               + u"Birthday Compatibility</h2>\r\n<p>Birthday compatibility = 75%<br />\r\n"
                 "Birthday - 4 / 25 (7)<br />\r\nBirthday code - 4+25=4+7=11=2<br />\r\n"
                 "The code adds both days of birth, each reduced to one digit; the first text below reads the code, "
                 "the second the pair of days.</p>\r\n<p>Birthday code 2</p>\r\n<p>Birthday pair 47</p>\r\n"_s
               + blockClose;
    // The expression is shown as 1/10, but only the reduced 1 enters the code and the pair 12.
    QTest::newRow("name section")
        << blockOpen + u"<h2>"_s + image(u"res34.png"_s)
               + u"Name Compatibility</h2>\r\n<p>Name compatibility = 90%<br />\r\n"
                 "Name numbers (expression) - 1/10 / 2<br />\r\nName compatibility code - 1+2=3<br />\r\n"
                 "The code adds both expression numbers, each reduced to one digit; the text below reads the pair."
                 "</p>\r\n<p>Name pair 12</p>\r\n"_s
               + blockClose;
    // The names are put in capitals before they are escaped. The other way round, the entity
    // itself would turn into &LT; in the page.
    QTest::newRow("both squares side by side without a picture")
        << blockOpen
               + u"<h2>Psycho-matrix</h2>\r\n<table><tr><td style=\"vertical-align: top; padding-right: 16px;\">"
                 "<b>ADA &lt;LEE&gt;</b>\r\n<table "_s;
    QTest::newRow("both matrices, first and last line")
        << u"</td></tr></table>\r\n<p>Character (1) - 1 / 2<br />\r\nEnergy (2) - 2 / 1<br />\r\n"_s;
    QTest::newRow("both matrices, last line") << u"Spirituality (1-5-9) - 3 / 5<br />\r\nSexual life (3-5-7) - 3 / 6"
                                                 "<br />\r\n</p>\r\n"_s
                                                     + blockClose;
    // The figures hang together: stabilities 8 and 20 add up to the term 28, which gives 88%. The
    // legend's limit of 32 is where the family rule reaches 100.
    QTest::newRow("family section with its legend")
        << blockOpen + u"<h2>"_s + image(u"res36.png"_s)
               + u"Family</h2>\r\n<p>Family Compatibility = 88%<br />\r\nHome stability 8<br />\r\n"
                 "Spiritual stability 20<br />\r\nMarriage stability term 28<br />\r\n"
                 "Home stability multiplies the 3-6-9, 2-5-8 and 3-5-7 lines of each square, spiritual stability the "
                 "1-4-7, 1-2-3 and 1-5-9 lines, and sets the two products against each other; the marriage stability "
                 "term adds the two stabilities (an index, not a number of years), and from 32 up the family figure "
                 "is full.</p>\r\n<p>Family reading</p>\r\n"_s
               + blockClose;
    // The page prints the true counts 3 and 6, while the percent uses the limited ones: 6 counts
    // as 5, the difference is 2, hence 75%. The closing tags show that nothing follows this
    // section.
    QTest::newRow("carnal section ends the report")
        << blockOpen + u"<h2>"_s + image(u"res33.png"_s)
               + u"Carnal Interests</h2>\r\n<p>Compatibility = 75%<br />\r\n"
                 "Values (3-5-7) - 3 / 6<br />\r\nThe closer the two counts of the 3-5-7 diagonal, the higher the "
                 "figure.</p>\r\n<p>Carnal reading</p>\r\n"_s
               + blockClose + u"</body></html>\r\n"_s;
}

void TestCompatibility::report()
{
    QFETCH(QString, expected);
    // Markup characters in the names change no number: they count 0.
    Couple c;
    // The brackets and the ampersand are there to test the escaping in the page.
    QVERIFY(c.calculate(u"Ada <Lee>"_s, QDate(1990, 7, 4), u"Bob & Stone"_s, QDate(1987, 3, 25)));
    // Proves that the odd characters left the numbers alone: index 15, the overall figure, is 69%
    // as with the plain names.
    QCOMPARE(c.comp.compatibilityTexts[15], u"69%"_s);
    // Prints the whole page on failure, because the missing fragment alone would not show what
    // stands in its place.
    QVERIFY2(c.comp.reportHtml.contains(expected), qPrintable(c.comp.reportHtml));
}

// A code shows how it came about, master numbers counted as their digit named.
void TestCompatibility::codeSum_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 5 << 4 << u"5+4=9"_s;
    // The sum 11 is simply reduced to 2. The remark about counting as a digit is kept for masters
    // among the two numbers put in.
    QTest::newRow("sum reduced") << 3 << 8 << u"3+8=11=2"_s;
    // The 33 is first shown as it is and then replaced by its digit: 4+6 = 10 = 1, with the reason
    // in brackets.
    QTest::newRow("master counted as its digit") << 4 << 33 << u"4+33=4+6=10=1 (33 counts as 6 here)"_s;
    QTest::newRow("two masters") << 11 << 22 << u"11+22=2+4=6 (11 counts as 2, 22 counts as 4 here)"_s;
    // Both days are above 9 and get the middle step 2+7, but neither is a master number, so there
    // is no remark.
    QTest::newRow("days of the month") << 29 << 25 << u"29+25=2+7=9"_s;
}

void TestCompatibility::codeSum()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, text);
    // The code is worked out here in the same way the text explains it: each number down to one
    // digit, then their sum. For 4 and 33 that is 4 + 6 = 10, then 1.
    const int code = CNumerology::reduceToDigit(CNumerology::reduceToDigit(a) + CNumerology::reduceToDigit(b));
    QCOMPARE(CCompNumerology::codeSumText(a, b, code), text);
}

// Under 18 at the forecast date, either of the two: no carnal interests, sexual life or
// marriage stability term in rows, texts or summary, and one sentence saying so; the
// family section reads the text for young people.
void TestCompatibility::adultPartsFrom18_data()
{
    QTest::addColumn<QDate>("personBirth");
    QTest::addColumn<QDate>("partnerBirth");
    // One flag steers the checks in both directions: true demands the adult parts, false forbids
    // them.
    QTest::addColumn<bool>("adults");
    QTest::newRow("both adults") << QDate(1990, 7, 4) << QDate(1987, 3, 25) << true;
    // Ages count at the forecast date the test passes, 15 December 2026. One person under 18 is
    // enough to drop the parts for both.
    QTest::newRow("person 14") << QDate(2012, 5, 9) << QDate(1987, 3, 25) << false;
    // Together with the next row this fixes the limit to the day: born on 16 December 2008 is
    // still 17, born on the 15th counts as 18.
    QTest::newRow("partner 17, 18 the next day") << QDate(1990, 7, 4) << QDate(2008, 12, 16) << false;
    QTest::newRow("both 18 today") << QDate(2008, 12, 15) << QDate(2008, 12, 15) << true;
}

void TestCompatibility::adultPartsFrom18()
{
    QFETCH(QDate, personBirth);
    QFETCH(QDate, partnerBirth);
    QFETCH(bool, adults);
    Couple c;
    // The date is passed explicitly, so the ages in the table do not depend on the day the tests
    // run.
    QVERIFY(c.calculate(u"Ada Lee"_s, personBirth, u"Bob Stone"_s, partnerBirth, QDate(2026, 12, 15)));
    const QString &html = c.comp.reportHtml;
    // The parts come from different places in the page: headings, summary rows, matrix lines, the
    // squares and the reading. Dropping the section alone would therefore not be enough. The
    // message names the part that failed.
    for (const QString &part : {u"Carnal"_s, u"Sexual life"_s, u"Marriage stability term"_s, u"3-5-7) - "_s,
                                u"3-5-7: <b>"_s, u"Carnal reading"_s})
        QVERIFY2(html.contains(part) == adults, qPrintable(part));
    // For a young couple the note must appear exactly once, though several parts are left out.
    QCOMPARE(html.count(CNumerologyPMatrix::adultPartsNote(true)), adults ? 0 : 1);
    // Young people still get a family section, but its text must be another one than the adults'
    // reading.
    QCOMPARE(html.contains(u"Family reading"_s), adults);
    // The figures the window shows are calculated all the same.
    QVERIFY(!c.comp.compatibilityTexts[CCompNumerology::MarriageTermText].isEmpty());
}

void TestCompatibility::resetClearsResults()
{
    Couple c;
    // The calculation has to come first. This couple has a home product of 24, stabilities of 8
    // and 20 and a term of 28, so the zeros below can only come from the reset.
    QVERIFY(c.calculate(u"Ada Lee"_s, QDate(1990, 7, 4), u"Bob Stone"_s, QDate(1987, 3, 25)));
    c.comp.resetCompatibility();
    QCOMPARE(c.comp.personHomeProduct, 0);
    QCOMPARE(c.comp.partnerSpiritualProduct, 0);
    QCOMPARE(c.comp.homeStability, 0);
    QCOMPARE(c.comp.spiritualStability, 0);
    QCOMPARE(c.comp.marriageTerm, 0);
    // Covers the whole array, so a text left over from the last couple would be found at any
    // index.
    for (const QString &text : c.comp.compatibilityTexts)
        QVERIFY(text.isEmpty());
    QVERIFY(c.comp.reportHtml.isEmpty());
}

// Runs without a display: the report is checked as a string and not shown in a window.
QTEST_GUILESS_MAIN(TestCompatibility)
#include "tst_compatibility.moc"
