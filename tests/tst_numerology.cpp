// The main calculation: core numbers, cycles, planes and forecast numbers, checked on
// worked examples computed by hand.

#include "engine/calcoptions.h"
#include "engine/numerology.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Turns a string such as "11011" into a CalcOptions. The tables below show what the positions
// steer: the first three switch the life path methods LP1, LP2 and LP3, the fourth NameWD and the
// fifth NameDD. Indexes 0 to 4 are read unchecked, so the string must hold five characters.
CalcOptions options(const char *bits)
{
    // A character other than '1' counts as off, so a typo in a table turns an option off without
    // an error.
    const auto b = [bits](int i) { return quint8(bits[i] == '1'); };
    // The flags are passed by position, so reordering the fields of CalcOptions would change the
    // meaning of the option strings in the tables.
    return CalcOptions{b(0), b(1), b(2), b(3), b(4)};
}

} // namespace

// Each test builds its own CNumerology, runs calculateChart and compares the public result members
// with values worked out by hand. Slots ending in _data fill a table, and Qt Test runs the slot of
// the same name once per row. The options are the one piece of state shared between tests, since
// calcOptions() hands out an object that outlives them.
class TestNumerology : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so options set by lifePath
    // or nameNumbers do not leak into tests that rely on the defaults.
    void init() { calcOptions() = CalcOptions::defaults(); }

    void lifePath_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("lifePath");
        QTest::addColumn<int>("lifePathSum");
        QTest::addColumn<QString>("lifePathText");
        QTest::addColumn<QString>("birthdayText");
        QTest::addColumn<QList<int>>("karmicDebts");
        // The month 11 is kept as a master number, 29 becomes 11, and 1990 goes 19, 10, 1. The 19
        // met while reducing the year is what puts 19 among the karmic debts.
        QTest::newRow("all methods agree on 5")
            << QDate(1990, 11, 29) << u"11111"_s << 5 << 23 << u"11+11+1=23=5"_s << u"29 (11)"_s << QList<int>{19};
        // LP1 reduces the parts first: day 30 gives 3, month 11 stays, 1968 gives 24 and then 6.
        // Their sum is 20, so the life path is 2.
        QTest::newRow("LP1 only") << QDate(1968, 11, 30) << u"10011"_s << 2 << 20 << u"3+11+6=20=2"_s << u"30 (3)"_s
                                  << QList<int>{};
        // LP2 adds the raw date: 1968+11+30=2009, whose digits give 11. LP1 gives 2 for the same
        // date, but the master number is preferred, and the sum and text then follow the chosen
        // method.
        QTest::newRow("LP2 master wins") << QDate(1968, 11, 30) << u"11011"_s << 11 << 2009 << u"2009=11"_s
                                         << u"30 (3)"_s << QList<int>{};
        QTest::newRow("no method falls back to LP1")
            << QDate(1968, 11, 30) << u"00011"_s << 2 << 20 << u"3+11+6=20=2"_s << u"30 (3)"_s << QList<int>{};
        // LP3 adds the single digits of the date: 1+9+6+8+1+1+3+0=29, which stops at the master
        // number 11.
        QTest::newRow("LP3 alone") << QDate(1968, 11, 30) << u"00111"_s << 11 << 29 << u"29=11"_s << u"30 (3)"_s
                                   << QList<int>{};
        // s3 equals what LP1 would give (12), but LP1 was not computed: the plain sum is shown.
        QTest::newRow("LP3 alone, sum like LP1")
            << QDate(2000, 5, 5) << u"00111"_s << 3 << 12 << u"12=3"_s << u"5"_s << QList<int>{};
        QTest::newRow("day 13 is a debt")
            << QDate(1985, 6, 13) << u"11011"_s << 6 << 15 << u"4+6+5=15=6"_s << u"13 (4)"_s << QList<int>{13};
        // Two debts from different places: 14 is the day itself, 16 is the sum 5+6+5 before it
        // becomes 7.
        QTest::newRow("day 14 is a debt")
            << QDate(1985, 6, 14) << u"10011"_s << 7 << 16 << u"5+6+5=16=7"_s << u"14 (5)"_s << QList<int>{14, 16};
        // The raw sum 10042 has five digits; all of them count.
        QTest::newRow("LP2 alone, year 9999")
            << QDate(9999, 12, 31) << u"01011"_s << 7 << 10042 << u"10042=7"_s << u"31 (4)"_s << QList<int>{};
        // 1955 reduces to 2 directly; the raw sum 1960 passes 16 on its way to 7.
        QTest::newRow("16 met by an unchosen candidate")
            << QDate(1955, 1, 4) << u"11011"_s << 7 << 7 << u"4+1+2=7"_s << u"4"_s << QList<int>{16};
    }
    void lifePath()
    {
        QFETCH(QDate, birth);
        QFETCH(QString, options);
        QFETCH(int, lifePath);
        QFETCH(int, lifePathSum);
        QFETCH(QString, lifePathText);
        QFETCH(QString, birthdayText);
        QFETCH(QList<int>, karmicDebts);
        // The local variable options hides the helper of the same name, hence the leading ::. The
        // temporary byte array lives until the end of this statement, long enough for the helper
        // to read its characters.
        calcOptions() = ::options(options.toLatin1().constData());
        CNumerology e;
        QVERIFY(e.calculateChart(u"ANNA LEE"_s, u"ANNA LEE"_s, {}, {}, false, birth, QDate(2020, 1, 1), true));
        QCOMPARE(e.lifePath, lifePath);
        QCOMPARE(e.lifePathSum, lifePathSum);
        QCOMPARE(e.lifePathText, lifePathText);
        QCOMPARE(e.birthdayText, birthdayText);
        QCOMPARE(e.karmicDebts, karmicDebts);
    }

    // The text after the slash is the sum before reduction, and it is left out when that sum is
    // already the result, as with "6" for KIM.
    void nameNumbers_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expressionText");
        QTest::addColumn<QString>("expressionWordsText");
        // With NameWD on, words are reduced before they are added: 23 gives 5, 16 gives 7, and
        // 5+7=12. With it off, as in the next row, the raw sums are added: 23+16=39. Both end at
        // 3, so only the number after the slash tells them apart.
        QTest::newRow("NameWD on") << u"11011"_s << u"LEWIS MARK"_s << u"3/12"_s << u"=5/23+7/16=12=3"_s;
        QTest::newRow("NameWD off") << u"11001"_s << u"LEWIS MARK"_s << u"3/39"_s << u"=5/23+7/16=39=3"_s;
        // GINA is 7+9+5+1=22, which stays whole inside the sum, so 22+4=26 and not 4+4=8.
        QTest::newRow("master word kept") << u"11011"_s << u"GINA LEE"_s << u"8/26"_s << u"=22+4/13=26=8"_s;
        QTest::newRow("NameDD on: K counts 2") << u"11011"_s << u"KIM"_s << u"6"_s << u"=6/15=6"_s;
        QTest::newRow("NameDD off: K counts 11") << u"11010"_s << u"KIM"_s << u"6"_s << u"=6/24=6"_s;
        // The double space makes an empty word between the two names. It still takes its place in
        // the text, as 0, and adds nothing to the sum.
        QTest::newRow("empty middle word") << u"11011"_s << u"ANN  LEE"_s << u"6/15"_s << u"=11+0+4/13=15=6"_s;
    }
    void nameNumbers()
    {
        QFETCH(QString, options);
        QFETCH(QString, name);
        QFETCH(QString, expressionText);
        QFETCH(QString, expressionWordsText);
        calcOptions() = ::options(options.toLatin1().constData());
        CNumerology e;
        e.calculateChart(name, name, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        QCOMPARE(e.expressionText, expressionText);
        QCOMPARE(e.expressionWordsText, expressionWordsText);
    }

    // One name and date followed through most of the results, with the default options. Many
    // values feed later ones, so a single wrong base number can make several comparisons fail; the
    // first failure is the one to look at.
    void fullExample()
    {
        CNumerology e;
        QVERIFY(e.calculateChart(u"Anna Maria Lee"_s, u"Anna Lee"_s, {}, {}, false, QDate(1990, 11, 29),
                                 QDate(2026, 12, 15), true));
        QCOMPARE(e.fullNameUpper, u"ANNA MARIA LEE"_s);
        QCOMPARE(e.expressionWordsText, u"=3/12+6/24+4/13=13=4"_s);
        QCOMPARE(e.heartDesireWordsText, u"=2+11+1/10=14=5"_s);
        QCOMPARE(e.personalityWordsText, u"=1/10+4/13+3=8"_s);
        // Both lines have one character per position of the full name, with a blank where the
        // letter is of the other kind or is a space. Together they cover the 14 positions of ANNA
        // MARIA LEE.
        QCOMPARE(e.vowelValuesLine, u"1  1  1 91  55"_s);
        QCOMPARE(e.consonantValuesLine, u" 55  4 9   3  "_s);
        // The minor numbers come from the short name: ANNA 3 + LEE 4 = 7.
        QCOMPARE(e.minorExpressionText, u"7"_s);
        QCOMPARE(e.karmicLessons, (QList<int>{2, 6, 7, 8}));
        QCOMPARE(e.karmicLessonsText, u"2, 6, 7, 8"_s);
        QCOMPARE(e.hiddenPassion, (QList<int>{1, 5})); // A four times, N and E twice... 1 and 5 five each
        // Nine digits less the four missing ones listed in karmicLessons.
        QCOMPARE(e.subconsciousConfidence, 5);
        QCOMPARE(e.maturityText, u"9"_s);           // 4 + 5
        QCOMPARE(e.rationalThoughtText, u"5/23"_s); // ANNA 12 + 11
        QCOMPARE(e.balanceText, u"8"_s);            // A 1 + M 4 + L 3
        QCOMPARE(e.bridgeLifeExpressionText, u"1"_s);
        QCOMPARE(e.bridgeHeartPersonalityText, u"3"_s);
        // From month 11, day 11 and year 1: 11+11=22, 11+1=12=3, 22+3=25=7, and month plus year
        // 12=3.
        QCOMPARE(e.pinnaclesText, u"22, 3, 7, 3"_s); // 11 + 11 kept as a master number
        // Unlike the pinnacles, the challenges reduce 11 to 2. Month 2, day 2 and year 1 give the
        // differences 0 and 1, then 1 between those two, and 1 between month and year.
        QCOMPARE(e.challengesText, u"0, 1, 1, 1"_s);
        // The first span ends at 36 less the life path, here 36-5=31, and the next two come nine
        // years apart.
        QCOMPARE(e.ageSpansText, u"0-31-40-49-E"_s);
        // A cell lists its letters with their counts, then the reduced sum, and after the comma
        // the number of letters.
        QCOMPARE(e.planesGrid[0], u"A4=4, 4"_s);
        QCOMPARE(e.planesGrid[2], u"I1R1=9/18, 2"_s);
        QCOMPARE(e.planesGrid[4], u"5/14, 8"_s);
        // Indexes 15 to 18 hold the column totals. This one adds A 4, N 10=1 and L 3, seven
        // letters in all. The corner at 19 stays empty.
        QCOMPARE(e.planesGrid[15], u"8, 7"_s);
        QCOMPARE(e.planesGrid[19], QString());
        QCOMPARE(e.age, 36);
    }

    void allDigitsInName()
    {
        CNumerology e;
        e.calculateChart(u"ABCDEFGHI"_s, u"ABCDEFGHI"_s, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        QCOMPARE(e.karmicLessonsText, u"-"_s);
        QCOMPARE(e.subconsciousConfidence, 9);
        // When digits tie for the highest count, all of them are listed; here each digit occurs
        // once.
        QCOMPARE(e.hiddenPassionText, u"1, 2, 3, 4, 5, 6, 7, 8, 9"_s);
    }

    void validation_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ordinary") << u"ANNA LEE"_s << u"ANNA"_s << true;
        QTest::newRow("empty short name") << u"ANNA LEE"_s << QString() << false;
        QTest::newRow("short name without vowels") << u"ANNA LEE"_s << u"BRT"_s << false;
        QTest::newRow("digits only") << u"123 456"_s << u"123"_s << false;
        QTest::newRow("short name without consonants is fine") << u"ANNA LEE"_s << u"AE"_s << true;
    }
    void validation()
    {
        QFETCH(QString, full);
        QFETCH(QString, shortName);
        QFETCH(bool, valid);
        CNumerology e;
        // The last argument false asks for the full run, which checks the names and builds the
        // report. Vowels are required in the short name, consonants are not.
        QCOMPARE(e.calculateChart(full, shortName, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), false), valid);
        QCOMPARE(e.errorMessage, valid ? QString() : u"Error! Incorrect full or short name!"_s);
        QCOMPARE(e.reportHtml.isEmpty(), !valid);
        // Numbers only: nothing is validated, zero numbers are kept.
        QVERIFY(e.calculateChart(full, shortName, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true));
        // For the valid rows the first call left a report in this same object, so this also checks
        // that a numbers-only run clears it.
        QVERIFY(e.reportHtml.isEmpty());
    }

    void cycles()
    {
        CNumerology e;
        e.calculateChart(u"ANNA"_s, u"ANNA"_s, {}, {}, false, QDate(1968, 11, 30), QDate(2014, 3, 15), true);
        QCOMPARE(e.challengesText, u"1, 3, 2, 4"_s);
        QCOMPARE(e.pinnaclesText, u"5, 9, 5, 8"_s);
        QCOMPARE(e.personalYearBase, 5);
        // The base 5 plus the year 2014=7 gives 12=3. The month then adds 3 to make 6, and the day
        // adds 15=6 to make 12=3.
        QCOMPARE(e.personalYearText, u"3"_s);
        QCOMPARE(e.personalMonth, 6);
        QCOMPARE(e.personalDay, 3);
    }

    void planesOfOnlyAandE()
    {
        CNumerology e;
        e.calculateChart(u"AE"_s, u"AE"_s, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        QCOMPARE(e.planesGrid[0], u"A1=1, 1"_s);
        QCOMPARE(e.planesGrid[1], u"E1=5, 1"_s);
        QCOMPARE(e.planesGrid[4], u"6, 2"_s);
        QCOMPARE(e.planesGrid[9], u"0, 0"_s);
        QCOMPARE(e.planesGrid[14], u"0, 0"_s);
        QCOMPARE(e.planesGrid[17], u"0, 0"_s);
        QCOMPARE(e.planesGrid[18], u"0, 0"_s);
        // Letter cells without letters are empty strings, while totals without letters read "0,
        // 0".
        for (int i : {2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 19})
            QCOMPARE(e.planesGrid[i], QString());
        QCOMPARE(e.planeCounts[0], 1);
        QCOMPARE(e.planeCounts[1], 1);
    }

    void planesCellText()
    {
        CNumerology e;
        e.calculateChart(u"HNN"_s, u"HNN"_s, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        QCOMPARE(e.planesGrid[5], u"H1N2=9/18, 3"_s);
    }

    void ageSpansWithoutDate()
    {
        CNumerology e;
        e.calculateChart(u"ANNA"_s, u"ANNA"_s, {}, {}, false, QDate(), QDate(2020, 1, 1), true);
        QCOMPARE(e.lifePath, 0);
        // A null date gives life path 0, so the first span ends at 36-0.
        QCOMPARE(e.ageSpansText, u"0-36-45-54-E"_s);
    }

    void age_data()
    {
        QTest::addColumn<QDate>("forecast");
        QTest::addColumn<int>("age");
        QTest::newRow("day before the birthday") << QDate(2020, 6, 14) << 29;
        QTest::newRow("on the birthday") << QDate(2020, 6, 15) << 30;
        // The year difference is -1, and one more is taken off because January 1 comes before the
        // birthday in June. Negative ages are not cut to 0.
        QTest::newRow("before birth") << QDate(1989, 1, 1) << -2;
    }
    void age()
    {
        QFETCH(QDate, forecast);
        QFETCH(int, age);
        CNumerology e;
        e.calculateChart(u"ANNA"_s, u"ANNA"_s, {}, {}, false, QDate(1990, 6, 15), forecast, true);
        QCOMPARE(e.age, age);
    }

    // Each letter is repeated as many times as its value, and the word starts over until the strip
    // is full. The first word gives the physical strip, the joined middle words the mental one and
    // the last word the spiritual one; with two words the last serves for both.
    void transits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("chaldean");
        QTest::addColumn<QString>("physical");
        QTest::addColumn<QString>("mental");
        QTest::addColumn<QString>("spiritual");
        QTest::newRow("one word: all three the same")
            << u"ANNA"_s << false << u"ANNNNNNNNNNA"_s << u"ANNNNNNNNNNA"_s << u"ANNNNNNNNNNA"_s;
        QTest::newRow("middle names joined") << u"JOHN PAUL GEORGE SMITH"_s << false << u"JOOOOOOHHHHHHHHNNNNN"_s
                                             << u"PPPPPPPAUUULLLGGGGGGG"_s << u"SMMMMIIIIIIIIITTHHHHHHHH"_s;
        QTest::newRow("digits become X") << u"ANNA 123"_s << false << u"ANNNNN"_s << u"XXXXXXXXXXXX"_s
                                         << u"XXXXXXXXXXXX"_s;
        QTest::newRow("chaldean values") << u"OLA"_s << true << u"OOOOOOOLLLA"_s << u"OOOOOOOLLLA"_s
                                         << u"OOOOOOOLLLA"_s;
        // Letters worth nothing would never fill the strip: such a part reads as X.
        QTest::newRow("letters of no value")
            << u"\u0416\u0416 ANNA"_s << false << u"XXXXXXXXXXXX"_s << u"ANNNNNNNNNNA"_s << u"ANNNNNNNNNNA"_s;
    }
    void transits()
    {
        QFETCH(QString, name);
        QFETCH(bool, chaldean);
        QFETCH(QString, physical);
        QFETCH(QString, mental);
        QFETCH(QString, spiritual);
        CNumerology e;
        e.calculateChart(name, name, {}, {}, chaldean, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        QCOMPARE(e.transitPhysical.size(), 128);
        QCOMPARE(e.transitMental.size(), 128);
        QCOMPARE(e.transitSpiritual.size(), 128);
        QVERIFY2(e.transitPhysical.startsWith(physical), qPrintable(e.transitPhysical));
        QVERIFY2(e.transitMental.startsWith(mental), qPrintable(e.transitMental));
        QVERIFY2(e.transitSpiritual.startsWith(spiritual), qPrintable(e.transitSpiritual));
    }

    // An essence adds the values of the letters standing at the same index in the three transit
    // strips.
    void essences()
    {
        CNumerology e;
        // G 7 + E 5 + D 4 = 16 stays; A 1 + D 4 + H 8 = 13 is reduced.
        e.calculateChart(u"G E D"_s, u"G D"_s, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        QCOMPARE(e.essenceSum[0], 16);
        QCOMPARE(e.essence[0], 16);
        e.calculateChart(u"A D H"_s, u"A H"_s, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        QCOMPARE(e.essenceSum[0], 13);
        QCOMPARE(e.essence[0], 4);
        // ANNA: one letter three times at every age.
        e.calculateChart(u"ANNA"_s, u"ANNA"_s, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        // At index 1 all three strips have reached N, so 5+5+5=15=6. At index 0 they stand on A,
        // giving 3.
        QCOMPARE(e.essenceSum[1], 15);
        QCOMPARE(e.essence[1], 6);
        QCOMPARE(e.essence[0], 3);
    }

    void marksOverrideKinds()
    {
        CNumerology e;
        // Force the Y of MAYA (normally a consonant) to be a vowel.
        e.calculateChart(u"MAYA"_s, u"MAYA"_s, {0, 0, 1, 0}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), true);
        QCOMPARE(e.vowelValuesLine, u" 171"_s);
        QCOMPARE(e.consonantValuesLine, u"4   "_s);
        QCOMPARE(e.heartDesireText, u"9"_s);
        // The marks were given for the full name only. In the short name Y stays a consonant, so
        // just the two A's count: 1+1=2.
        QCOMPARE(e.minorHeartDesireText, u"2"_s);
    }

    void characterOutsideBmpIsOnePosition()
    {
        CNumerology e;
        // Positions: A N N _ (emoji) _ L E E; the mark at 6 forces the L to be a vowel.
        const QString name = u"ANN \U0001F600 LEE"_s;
        // The emoji takes two UTF-16 units in a QString but one position here; counting units
        // would put the mark on the space before LEE. The list may be shorter than the name: the
        // two E's after the L have no mark and keep their usual kind.
        QVERIFY(e.calculateChart(name, u"ANN LEE"_s, {0, 0, 0, 0, 0, 0, 1}, {}, false, QDate(1990, 1, 1),
                                 QDate(2020, 1, 1), false));
        QCOMPARE(e.vowelValuesLine, u"1     355"_s);
        QCOMPARE(e.consonantValuesLine, u" 55      "_s);
        QCOMPARE(e.heartDesireWordsText, u"=1+0+4/13=5"_s);
        // The report's letter table has one cell for the emoji (a word of its own), and
        // the values of the word after it stay under their letters.
        QVERIFY(e.reportHtml.contains(u"<tr><td>\U0001F600</td></tr>"_s));
        QVERIFY(
            e.reportHtml.contains(u"<tr><td>3</td><td>5</td><td>5</td></tr>\r\n<tr><td>L</td><td>E</td><td>E</td>"_s));
    }

    void resetKeepsOtherResults()
    {
        CNumerology e;
        e.calculateChart(u"ANNA LEE"_s, u"ANNA"_s, {}, {}, false, QDate(1990, 1, 1), QDate(2020, 1, 1), false);
        QVERIFY(!e.reportHtml.isEmpty());
        e.resetChart();
        // -1 marks a chart that was reset, distinct from the 0 that a calculation without a birth
        // date gives.
        QCOMPARE(e.lifePath, -1);
        QVERIFY(e.reportHtml.isEmpty());
        QVERIFY(e.transitPhysical.isEmpty());
        QCOMPARE(e.planesGrid[4], QString());
        QCOMPARE(e.expressionText, u"7"_s); // ANNA 3/12 + LEE 4/13
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNumerology)
#include "tst_numerology.moc"
