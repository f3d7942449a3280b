// The numerology and analyzer reports: one whole document compared with a reviewed
// golden file, and targeted checks for what a golden file would hide.
//
// Regenerate the golden file after an intended change:
//   ORLITH_REGENERATE_GOLDEN=1 build/tests/tst_numerologyreport

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "reports/readings.h"
#include "reports/reportframe.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Golden() both reads and writes this path, so a regenerated file lands where the next comparing
// run looks for it. ORLITH_TEST_DATA has to be a string literal, because it is joined to the rest
// at compile time.
const QString goldenPath = QStringLiteral(ORLITH_TEST_DATA "/golden/numerology-report.html");

// Cuts the report just before the body begins. If the marker is missing, indexOf() gives -1 and
// left(-1) returns the whole string, so a comparison then covers the entire text instead of two
// empty ones.
QString headOf(const QString &html)
{
    return html.left(html.indexOf(u"</head><body>\r\n"_s));
}

} // namespace

// Each test builds its own CNumerology, but the calculation options and the loaded readings are
// global. The readings are loaded once for the run, while init() resets the options before every
// test function and every data row.
class TestNumerologyReport : public QObject
{
    Q_OBJECT

    bool calculate(CNumerology &e, const QString &full, const QString &shortName, const QDate &birth,
                   const QDate &forecast, bool chaldean = false)
    {
        // Must be set before the next call, because the report text is already complete when
        // calculateChart() returns.
        e.imagesBase = u"images/doc/"_s;
        // Birth and forecast are neighbouring arguments of the same type, so swapping them still
        // compiles. The result goes back to the callers, which wrap it in QVERIFY so that a
        // refused calculation stops the test before the report is searched.
        return e.calculateChart(full, shortName, {}, {}, chaldean, birth, forecast, false);
    }

private slots:
    void initTestCase()
    {
        // Keeps names such as "Thu Nov 29 1990" from following the language of the machine that
        // runs the test.
        QLocale::setDefault(QLocale::c());
        // Clearing comes first so that the golden readings are not mixed with texts loaded
        // earlier.
        clearReadings();
        loadReadingsFrom(QStringLiteral(ORLITH_GOLDEN_READINGS));
        // A probe that the load worked. When initTestCase() fails, Qt Test skips the test
        // functions, which gives one clear failure instead of many misleading ones.
        QVERIFY(!reading(101, 0).isEmpty());
    }
    // Some tests overwrite the global options and do not restore them. This reset keeps one row's
    // settings from reaching the next.
    void init() { calcOptions() = CalcOptions::defaults(); }

    void golden()
    {
        CNumerology e;
        QVERIFY(calculate(e, u"Anna Maria Lee"_s, u"Anna Lee"_s, QDate(1990, 11, 29), QDate(2026, 12, 15)));
        // Only the presence of the variable counts: ORLITH_REGENERATE_GOLDEN=0 or an empty value
        // also rewrites the file.
        if (qEnvironmentVariableIsSet("ORLITH_REGENERATE_GOLDEN")) {
            QFile out(goldenPath);
            // Opened without the Text flag, so the report's \r\n line ends are written unchanged
            // on every platform.
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(e.reportHtml.toUtf8());
            qInfo("golden file written: %s", qPrintable(goldenPath));
            // A regenerating run ends here without comparing anything. Its success says nothing
            // about the content, which has to be read before it is kept.
            return;
        }
        QFile file(goldenPath);
        QVERIFY2(file.open(QIODevice::ReadOnly), "golden file missing; see the comment at the top");
        // Read without newline translation too. The golden file must keep its \r\n line ends on
        // disk, or the comparison fails although the words agree.
        const QString expected = QString::fromUtf8(file.readAll());
        // The whole texts decide. The split below only serves to name the first differing line
        // instead of printing two complete documents.
        if (e.reportHtml != expected) {
            const QStringList got = e.reportHtml.split(u"\r\n"_s), want = expected.split(u"\r\n"_s);
            // Stops at the shorter list so that at() stays in range when one report has extra
            // lines.
            for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
                QCOMPARE(got.at(i), want.at(i));
            // Reached when the shared lines agree. As the whole texts differ, the line counts must
            // differ then, so this check fails and no difference slips through.
            QCOMPARE(got.size(), want.size());
        }
    }

    void sectionsInOrder()
    {
        CNumerology e;
        QVERIFY(calculate(e, u"Anna Maria Lee"_s, u"Anna Lee"_s, QDate(1990, 11, 29), QDate(2026, 12, 15)));
        const QStringList order = {u"Numerology Chart for"_s,
                                   u"ANNA MARIA LEE (ANNA LEE), Thu Nov 29 1990"_s,
                                   u"Letter values: Pythagorean<br />"_s,
                                   u"<h2>Your Chart at a Glance</h2>"_s,
                                   u"<b>Full name</b>"_s,
                                   u"<b>Short name</b>"_s,
                                   u"<b>Planes of expression</b>"_s,
                                   u"<b>Personal numbers calendar</b>"_s,
                                   u"<b>Essence and Transit Cycles</b>"_s,
                                   u"/>Life Path Number "_s,
                                   u"/>Birthday Number 29"_s,
                                   u"/>Expression Number 4/13"_s,
                                   u"<h2>Minor Expression Number 7</h2>"_s,
                                   u"/>Heart Desire Number "_s,
                                   u"<h2>Minor Heart Desire Number "_s,
                                   u"/>Personality Number "_s,
                                   u"<h2>Minor Personality Number "_s,
                                   u"/>Karmic Debts Numbers"_s,
                                   u"<h2>Karmic Debt Number: 19</h2>"_s,
                                   u"/>Maturity Number "_s,
                                   u"/>Rational Thought Number "_s,
                                   u"/>Karmic Lessons Number "_s,
                                   u"/>Balance Number "_s,
                                   u"/>Hidden Passion Number "_s,
                                   u"/>Subconscious Confidence Number "_s,
                                   u"/>Pinnacles Numbers "_s,
                                   u"<h2>Age span for life cycles "_s,
                                   u"/>Challenges Numbers "_s,
                                   u"/>Personal Year Number: "_s,
                                   u"/>Personal Month Number: "_s,
                                   u"<h2>Personal Day Number: "_s,
                                   u"<h2>Transits for age 36</h2>"_s,
                                   u"<h2>Essence for age 36: "_s,
                                   u"</body></html>\r\n"_s};
        // Each search starts where the previous marker was found. A section that stands only
        // before its predecessor gives -1 and is reported the same way as a missing one.
        qsizetype at = 0;
        for (const QString &marker : order) {
            const qsizetype found = e.reportHtml.indexOf(marker, at);
            QVERIFY2(found >= 0, qPrintable(u"missing or out of order: "_s + marker));
            // Moves to the start of the match, not past its end. Two identical neighbours in the
            // list would therefore match the same place, so every marker has to be distinct.
            at = found;
        }
        // The day 29 gives 2+9=11, which stays a master number and is bolded in the summary.
        QVERIFY(e.reportHtml.contains(u"Birthday 29 (<b>11</b>)<br />"_s));
        // The first pinnacle joins month 11 and day 29 (11) to 22. The first cycle ends at 36
        // minus life path 5, which is 31.
        QVERIFY(e.reportHtml.contains(u"Life cycle 1 (age 0-31). Reading 22 of section 116."_s));
        // Month and day both come down to 2, so the first challenge is 0. It is read under number
        // 1: the readings of section 115 are numbered one above the challenge.
        QVERIFY(e.reportHtml.contains(u"Life cycle 1 (age 0-31). Reading 1 of section 115."_s)); // challenge 0
        QVERIFY(e.reportHtml.contains(u"Life cycle 4 (age 49 onwards). "_s));
        // The personal year is 2+2+1=5, from month 11, day 29 and the year 2026; December adds
        // 1+2=3, which makes 8.
        QVERIFY(e.reportHtml.contains(u"<td width=\"60\" align=\"center\">Dec (8)</td>"_s));
    }

    void noKarmicDebtSectionsWithoutDebts()
    {
        CNumerology e;
        // 1991 reduces through 20; the raw sum 1993 through 22: no debt on the way.
        QVERIFY(calculate(e, u"Anna Lee"_s, u"Anna"_s, QDate(1991, 1, 1), QDate(2026, 12, 15)));
        QVERIFY(e.karmicDebts.isEmpty());
        // The singular form is also the beginning of "Karmic Debts", so this one search covers
        // both headings.
        QVERIFY(!e.reportHtml.contains(u"Karmic Debt"_s));
        // The golden readings name their section in their own text, so a reading printed without
        // its heading would still be noticed.
        QVERIFY(!e.reportHtml.contains(u"section 103"_s));
    }

    void noKarmicLessonsSectionWhenNoneAreMissing()
    {
        CNumerology e;
        QVERIFY(calculate(e, u"ABCDEFGHI"_s, u"ABE"_s, QDate(1990, 1, 1), QDate(2026, 12, 15)));
        QVERIFY(e.reportHtml.contains(u"Karmic Lessons numbers -<br />"_s));
        // The search is case-sensitive. The summary line checked above has a small "numbers" and
        // does not match, while a section heading with its capital "Number" would.
        QVERIFY(!e.reportHtml.contains(u"Karmic Lessons Number"_s));
    }

    void transitSectionsOnlyForAges0To99_data()
    {
        QTest::addColumn<QDate>("forecast");
        QTest::addColumn<bool>("present");
        // The person is born on 1 January 1990, so the rows sit on both sides of each limit: the
        // day before the hundredth birthday still counts as age 99, the birthday itself as 100.
        QTest::newRow("age 0") << QDate(1990, 6, 1) << true;
        QTest::newRow("before birth") << QDate(1989, 6, 1) << false;
        QTest::newRow("age 99") << QDate(2089, 12, 31) << true;
        QTest::newRow("age 100") << QDate(2090, 1, 1) << false;
    }
    void transitSectionsOnlyForAges0To99()
    {
        QFETCH(QDate, forecast);
        QFETCH(bool, present);
        CNumerology e;
        QVERIFY(calculate(e, u"Anna Lee"_s, u"Anna"_s, QDate(1990, 1, 1), forecast));
        QCOMPARE(e.reportHtml.contains(u"Transits for age"_s), present);
        QCOMPARE(e.reportHtml.contains(u"Essence for age"_s), present);
        // The cycles table always covers 0..99.
        QVERIFY(e.reportHtml.contains(u"<td width=\"18\" align=\"center\">99</td>"_s));
    }

    void masterLetterCells_data()
    {
        QTest::addColumn<bool>("nameDD");
        QTest::addColumn<bool>("chaldean");
        QTest::addColumn<QString>("kCell");
        // K is the eleventh letter: with NameDD on its 11 is reduced to 1+1=2, with NameDD off the
        // 11 stays.
        QTest::newRow("NameDD on") << true << false << u"<td><b>2</b></td>"_s;
        // The master-number pass makes the 11 bold once more inside the bold cell.
        QTest::newRow("NameDD off") << false << false << u"<td><b><b>11</b></b></td>"_s;
        // K has no master value in the Chaldean table: its own digit is shown.
        QTest::newRow("NameDD off, Chaldean") << false << true << u"<td><b>2</b></td>"_s;
    }
    void masterLetterCells()
    {
        QFETCH(bool, nameDD);
        QFETCH(bool, chaldean);
        QFETCH(QString, kCell);
        // Has to come before calculate(), which builds the report with the options in force at
        // that moment.
        calcOptions().NameDD = nameDD;
        CNumerology e;
        QVERIFY(calculate(e, u"KAI LEE"_s, u"KAI"_s, QDate(1990, 1, 1), QDate(2026, 12, 15), chaldean));
        // The rows of the first word, "KAI".
        const qsizetype table = e.reportHtml.indexOf(u"<b>Full name</b>"_s);
        // The caption is 16 characters long, so an offset of 20 starts the search behind it. The
        // first row found from there is the vowel row of the first word.
        const QString rows = e.reportHtml.mid(e.reportHtml.indexOf(u"<tr>"_s, table + 20));
        // Splitting at the row ends numbers the rows: 0 holds the vowel values, 1 the letters, 2
        // the consonant values. K is a consonant, so its value is expected in row 2 and a blank
        // cell in row 0.
        const QString consonantRow = rows.section(u"</tr>\r\n"_s, 2, 2);
        QVERIFY2(consonantRow.startsWith(u"<tr>"_s + kCell), qPrintable(consonantRow));
        const QString vowelRow = rows.section(u"</tr>\r\n"_s, 0, 0);
        QVERIFY2(vowelRow.startsWith(u"<tr><td><b> </b></td>"_s), qPrintable(vowelRow));
        const QString letterRow = rows.section(u"</tr>\r\n"_s, 1, 1);
        QVERIFY2(letterRow.startsWith(u"<tr><td><b>K</b></td><td>A</td>"_s), qPrintable(letterRow));
    }

    // A long name is set word by word, each word a small table in the line, so that the
    // letter table wraps at the page's edge in the window and in print; a word too long
    // for a line is cut into pieces of 30 letters. The word sums follow, whole.
    void longNameWrapsByWords()
    {
        CNumerology e;
        // Two alphabets make 52 letters, cut to 45, so the word needs one full piece of 30 and a
        // rest of 15.
        const QString longWord = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s.repeated(2).left(45);
        QVERIFY(calculate(e, u"ANNA "_s + longWord + u" LEE"_s, u"ANNA"_s, QDate(1990, 11, 29), QDate(2026, 12, 15)));
        const qsizetype from = e.reportHtml.indexOf(u"<b>Full name</b>"_s);
        const QString table = e.reportHtml.mid(from, e.reportHtml.indexOf(u"<b>Short name</b>"_s) - from);
        // The part before the first mark is dropped. Each remaining piece begins inside the style
        // of a table's opening tag.
        const QStringList pieces = table.split(u"display: inline-table"_s).mid(1);
        QList<int> widths;
        QString letters;
        // The last inline table holds the word sums, not letters, and is checked on its own below.
        for (const QString &piece : pieces.first(pieces.size() - 1)) {
            const QStringList rows = piece.split(u"</tr>\r\n"_s);
            QCOMPARE(rows.size(), 4); // three rows and the table's end
            // Counts the cells of the letter row. The rows above and below must have as many, or
            // values would stand under the wrong letters.
            const int cells = int(rows.at(1).count(u"<td>"_s));
            QCOMPARE(int(rows.at(0).count(u"<td>"_s)), cells);
            QCOMPARE(int(rows.at(2).count(u"<td>"_s)), cells);
            widths << cells;
            static const QRegularExpression tags(u"<[^>]*>"_s);
            // The letter row follows a complete row end, so it contains whole tags only and the
            // expression leaves just the letters. Row 0 would still carry the rest of the table's
            // opening tag.
            letters += QString(rows.at(1)).remove(tags);
        }
        // ANNA, the long word's two pieces, and LEE. The next check joins the letters again to
        // show that none is lost or doubled at the cut.
        QCOMPARE(widths, (QList<int>{4, 30, 15, 3}));
        QCOMPARE(letters, u"ANNA"_s + longWord + u"LEE"_s);
        // (Master numbers among the sums are bold.)
        const QString sums = QString(pieces.last()).remove(u"<b>"_s).remove(u"</b>"_s);
        // The expected sums come from the engine's own plain texts, which is why the bold tags
        // were taken out of the report's side first.
        QVERIFY(sums.contains(u"overflow-wrap: anywhere;\">"_s + e.heartDesireWordsText + u"</td>"_s));
        QVERIFY(sums.contains(u"overflow-wrap: anywhere;\">"_s + e.expressionWordsText + u"</td>"_s));
        QVERIFY(sums.contains(u"overflow-wrap: anywhere;\">"_s + e.personalityWordsText + u"</td>"_s));
    }

    void userTextAddsNoMarkup()
    {
        CNumerology e;
        QVERIFY(calculate(e, u"Ann <i>Lee & Co"_s, u"Ann"_s, QDate(1990, 1, 1), QDate(2026, 12, 15)));
        QVERIFY(e.reportHtml.contains(u"ANN &lt;I&gt;LEE &amp; CO (ANN)"_s));
        // The letter table shows one character per cell, so escaping must come after the name is
        // taken apart; otherwise "&lt;" would spread over four cells.
        QVERIFY(e.reportHtml.contains(u"<td>&lt;</td><td>I</td><td>&gt;</td>"_s));
        // The name is set in capitals, so a leaked tag would appear as a capital <I>. The escaped
        // "&amp; CO" does not match the next search, because a semicolon stands before its space.
        QVERIFY(!e.reportHtml.contains(u"<I>"_s));
        QVERIFY(!e.reportHtml.contains(u"& CO"_s));
    }

    void boldingLeavesHeadAndTagsAlone()
    {
        CNumerology e;
        QVERIFY(calculate(e, u"ANNA MARIE"_s, u"ANNA"_s, QDate(1990, 11, 29), QDate(2026, 12, 15)));
        CReportFrame plain;
        // The title must equal the one the engine gives its report, since the compared head
        // includes everything up to the body. The frame has no numbers bolded and so shows what
        // the head looks like untouched.
        plain.beginReport(u"Orlith Numerology Report"_s);
        QCOMPARE(headOf(e.reportHtml), headOf(plain.reportHtml));
        // 29 gives 11, the month is 11, and 1990 gives 19, 10, 1. The sum 23 becomes 5; both
        // elevens are bolded, 23 is not.
        QVERIFY(e.reportHtml.contains(u"Life path number <b>11</b>+<b>11</b>+1=23=5"_s));
        // Sections after the planes table are not bolded.
        QVERIFY(e.reportHtml.contains(u"Life Path Number 11+11+1=23=5"_s));
    }

    // A reading met again in the same report points back to its first place instead of
    // standing there twice; a third and fourth meeting say so in other words.
    void repeatedNumbersPointBack_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QStringList>("expected");
        // 29 November 1990: challenges 0, 1, 1, 1; pinnacles 22, 3, 7, 3.
        QTest::newRow("challenges and pinnacles")
            << QDate(1990, 11, 29)
            << QStringList{u"Life cycle 2 (age 31-40). Reading 2 of section 115."_s,
                           u"Life cycle 3 (age 40-49). The same 1 as your second challenge: see above."_s,
                           u"Life cycle 4 (age 49 onwards). Once more the 1 of your second challenge, read above."_s,
                           u"Life cycle 4 (age 49 onwards). The same 3 as your second pinnacle: see above."_s};
    }
    void repeatedNumbersPointBack()
    {
        QFETCH(QDate, birth);
        QFETCH(QStringList, expected);
        CNumerology e;
        QVERIFY(calculate(e, u"Anna Maria Lee"_s, u"Anna Lee"_s, birth, QDate(2026, 12, 15)));
        for (const QString &text : expected)
            QVERIFY2(e.reportHtml.contains(text), qPrintable(text));
        // Challenge 1 governs three life cycles, yet its reading, number 2, may be printed once
        // only.
        QCOMPARE(e.reportHtml.count(u"Reading 2 of section 115."_s), 1);
        // Months 11/2026 and 1/2027 share the 7; the days read texts of their own.
        QVERIFY(e.reportHtml.contains(u"1/2027 (7). The same 7 as the month 11/2026: see above."_s));
        // The 17th gives 8, added to the month's 8 makes 16 and so 7. The day shares its number
        // with a month but takes its text from section 134, so it is no repetition.
        QVERIFY(e.reportHtml.contains(u"12/17/2026 (7). Reading 7 of section 134."_s));
        QVERIFY(!e.reportHtml.contains(u"12/17/2026 (7). Reading 7 of section 107."_s));
    }

    // The overview and the notes where two numbers meet, in the places they belong.
    void overviewAndNotes()
    {
        CNumerology e;
        // Life path 5, expression 4, heart's desire 5, personality 8, birthday 29 (11),
        // karmic debt 19, lessons 2 6 7 8, balance 8, hidden passion 1 and 5.
        QVERIFY(calculate(e, u"Anna Maria Lee"_s, u"Anna Lee"_s, QDate(1990, 11, 29), QDate(2026, 12, 15)));
        const QString &html = e.reportHtml;
        // One continuous string, so wording, paragraph breaks and order are checked together. The
        // bridges are differences: 5 and 4 give 1, 5 and 8 give 3.
        QVERIFY(html.contains(u"At the centre of your chart stands Life Path 5: life path keynote 5. Your full name, "
                              "with Expression 4, brings expression keynote 4. Path and talent, bridge 1.</p>\r\n"
                              "<p>Inwardly, Heart Desire 5 longs for heart desire keynote 5; outwardly, Personality "
                              "8 shows personality keynote 8. Wish and manner, bridge 3.</p>\r\n"
                              "<p>Born on the 29th, you add birthday keynote 11. The karmic debt 19 runs through your "
                              "birth date. Debt note 19.</p>"_s));
        // A master birthday speaks through its keynote only.
        QVERIFY(!html.contains(u"Master note"_s));
        QVERIFY(html.contains(u"<p><b>Karmic Lesson 8 beside your Personality 8.</b> Lesson and core note 8.</p>"_s));
        // The digits in the note's text tell which pair was looked up: 88 is balance 8 with lesson
        // 8, and 18 below is passion 1 with lesson 8.
        QVERIFY(html.contains(u"<p><b>Balance 8 beside Karmic Lesson 8.</b> Balance and lesson note 88.</p>"_s));
        QVERIFY(html.contains(u"<p><b>Hidden Passion 1 beside Karmic Lesson 8.</b> Passion and lesson note 18.</p>"_s));
        QVERIFY(html.contains(u"<p><b>Hidden Passion 1 beside Karmic Debt 19.</b> Debt and passion note 91.</p>"_s));
        // Pairs without a note say nothing.
        QVERIFY(!html.contains(u"Hidden Passion 5 beside"_s));
        // Four headings are expected above, so an additional pair anywhere in the report fails
        // here even if its numbers were not foreseen.
        QCOMPARE(html.count(u" beside "_s), 4);
    }

    // The summary names the letter table and the way the life path was added, and shows
    // the age spans in words; only the numbers are bolded, not an age or a year.
    void summaryExplainsItsFigures_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("chaldean");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QStringList>("lines");
        // The options string has one character for each CalcOptions field, in the order of the
        // fields.
        QTest::newRow("LP1, Pythagorean")
            << u"11011"_s << false << QDate(1990, 11, 29)
            << QStringList{u"Letter values: Pythagorean<br />"_s,
                           u"Life path number <b>11</b>+<b>11</b>+1=23=5 (day, month and year each reduced, then "
                           "added)<br />"_s,
                           u"Age span periods for challenges and pinnacles 0-31, 31-40, 40-49, 49 onwards<br />"_s};
        // 1968+11+30=2009 reduces to the master number 11. For the age spans it counts as 2, so
        // the first cycle ends at 36-2=34.
        QTest::newRow("LP2 master, Chaldean")
            << u"11011"_s << true << QDate(1968, 11, 30)
            << QStringList{u"Letter values: Chaldean<br />"_s,
                           u"Life path number 2009=<b>11</b> (day, month and year added as whole numbers, then "
                           "reduced)<br />"_s,
                           u"Age span periods for challenges and pinnacles 0-34, 34-43, 43-52, 52 onwards<br />"_s};
        // Life path 3: the first cycle ends at 33, an age and no master number.
        QTest::newRow("LP3 only, an age of 33")
            << u"00111"_s << false << QDate(2011, 11, 15)
            << QStringList{u"Life path number 12=3 (every digit of the birth date added, then reduced)<br />"_s,
                           u"Age span periods for challenges and pinnacles 0-33, 33-42, 42-51, 51 onwards<br />"_s};
    }
    void summaryExplainsItsFigures()
    {
        QFETCH(QString, options);
        QFETCH(bool, chaldean);
        QFETCH(QDate, birth);
        QFETCH(QStringList, lines);
        // Any character but 1 gives 0, and the string needs at least five characters. The cast is
        // required because brace initialisation does not accept a narrowing conversion.
        const auto bit = [&options](int i) { return quint8(options.at(i) == u'1'); };
        calcOptions() = CalcOptions{bit(0), bit(1), bit(2), bit(3), bit(4)};
        CNumerology e;
        QVERIFY(calculate(e, u"Anna Maria Lee"_s, u"Anna Lee"_s, birth, QDate(2026, 12, 15), chaldean));
        for (const QString &line : lines)
            QVERIFY2(e.reportHtml.contains(line), qPrintable(line));
        // The open last span must end in words, for every row, and not in a bare letter.
        QVERIFY(!e.reportHtml.contains(u"-E<"_s));
    }

    void analyzer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("dateNumber");
        QTest::addColumn<QString>("lifePathText");
        QTest::addColumn<int>("nameNumber");
        QTest::addColumn<QString>("wordsText");
        QTest::newRow("ABC") << u"ABC"_s << QDate(1990, 11, 29) << u"11011"_s << 5 << u"11+11+1=23=5"_s << 6
                             << u"=6=6"_s;
        // LEWIS adds to 23 and gives 5, MARK adds to 16 and gives 7; 5+7=12 gives 3.
        QTest::newRow("words reduced though NameWD is off") << u"LEWIS MARK"_s << QDate(1990, 11, 29) << u"11001"_s << 5
                                                            << u"11+11+1=23=5"_s << 3 << u"=5/23+7/16=12=3"_s;
        // Date and text both come to 4, which makes this the row that reaches the branch for equal
        // numbers in analyzer().
        QTest::newRow("digits count") << u"2020"_s << QDate(2000, 1, 1) << u"11011"_s << 4 << u"1+1+2=4"_s << 4
                                      << u"=4=4"_s;
        // The chart reaches 11 for this date by adding whole numbers. The analyzer reduces each
        // part first, 3+11+6=20, and gets 2.
        QTest::newRow("life path options play no part")
            << u"ABC"_s << QDate(1968, 11, 30) << u"01111"_s << 2 << u"3+11+6=20=2"_s << 6 << u"=6=6"_s;
    }
    void analyzer()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(QString, options);
        QFETCH(int, dateNumber);
        QFETCH(QString, lifePathText);
        QFETCH(int, nameNumber);
        QFETCH(QString, wordsText);
        const auto bit = [&options](int i) { return quint8(options.at(i) == u'1'); };
        calcOptions() = CalcOptions{bit(0), bit(1), bit(2), bit(3), bit(4)};
        CNumerology e;
        QVERIFY(e.calculateAnalyzer(text, date));
        QCOMPARE(e.lifePath, dateNumber);
        QCOMPARE(e.lifePathText, lifePathText);
        QCOMPARE(e.expression, nameNumber);
        QCOMPARE(e.expressionWordsText, wordsText);
        // The head is left out, so that a title there cannot satisfy the searches below.
        const QString body = e.reportHtml.mid(e.reportHtml.indexOf(u"<body>"_s));
        const QString dateReading = u"<p>Analyzer reading %1.</p>\r\n"_s.arg(dateNumber);
        const QString nameReading = u"<p>Analyzer reading %1.</p>\r\n"_s.arg(nameNumber);
        QVERIFY(body.contains(u"<h2>Numerology chart for</h2>"_s));
        QVERIFY(body.contains(u"<p>Date Number "_s + lifePathText));
        // Different numbers print two readings, the date's first, with an empty paragraph between
        // them. Equal numbers share one reading, which must not appear twice.
        if (dateNumber != nameNumber)
            QVERIFY(body.contains(dateReading + u"<p></p>\r\n"_s + nameReading));
        else
            QCOMPARE(body.count(dateReading), 1);
    }
};

// Runs with a QCoreApplication, so no display is needed. The include after it brings in the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestNumerologyReport)
#include "tst_numerologyreport.moc"
