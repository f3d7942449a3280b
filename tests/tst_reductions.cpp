// Letter values, reductions, letter kinds and word sums.

#include "engine/calcoptions.h"
#include "engine/numerology.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the arithmetic beneath the numerology chart: the value of a letter, the reduction of a
// number, whether a letter counts as vowel or consonant, its cell among the planes, and the sums
// per word that build on these. The functions without state are called on the class; letter
// values, tallies and word sums need an engine object, since they depend on its settings or change
// its counters. Option defaults are restored before each test.
class TestReductions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and each data row, so options changed elsewhere
    // cannot reach the next row.
    void init() { calcOptions() = CalcOptions::defaults(); }

    void letterValue_data()
    {
        QTest::addColumn<QChar>("ch");
        QTest::addColumn<bool>("chaldean");
        QTest::addColumn<bool>("nameDD");
        QTest::addColumn<int>("expected");
        // K is worth 11 and V 22. NameDD turned on reduces them to 2 and 4; turned off it keeps
        // them whole. The Chaldean value of K is 2 either way.
        QTest::newRow("K pythagorean reduced") << QChar(u'K') << false << true << 2;
        QTest::newRow("K pythagorean master") << QChar(u'K') << false << false << 11;
        QTest::newRow("V pythagorean master") << QChar(u'V') << false << false << 22;
        QTest::newRow("V pythagorean reduced") << QChar(u'V') << false << true << 4;
        QTest::newRow("K chaldean ignores NameDD") << QChar(u'K') << true << false << 2;
        QTest::newRow("digit 9 pythagorean") << QChar(u'9') << false << true << 9;
        QTest::newRow("digit 9 chaldean") << QChar(u'9') << true << true << 9;
        // Letters are valued in upper case and without accents; others count 0 without an error,
        // so a name has to be converted beforehand.
        QTest::newRow("lower-case a") << QChar(u'a') << false << true << 0;
        QTest::newRow("accented E") << QChar(u'\u00C9') << false << true << 0;
        QTest::newRow("space") << QChar(u' ') << true << true << 0;
        QTest::newRow("S chaldean") << QChar(u'S') << true << true << 2;
        QTest::newRow("X chaldean") << QChar(u'X') << true << true << 6;
        QTest::newRow("Z chaldean") << QChar(u'Z') << true << true << 1;
        QTest::newRow("Z pythagorean") << QChar(u'Z') << false << true << 8;
        QTest::newRow("O chaldean") << QChar(u'O') << true << true << 7;
        QTest::newRow("R pythagorean") << QChar(u'R') << false << true << 9;
    }
    void letterValue()
    {
        QFETCH(QChar, ch);
        QFETCH(bool, chaldean);
        QFETCH(bool, nameDD);
        QFETCH(int, expected);
        CNumerology engine;
        engine.options.NameDD = nameDD;
        engine.chaldean = chaldean;
        QCOMPARE(engine.letterValue(ch), expected);
    }

    void reductions_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("keepMaster");
        QTest::addColumn<int>("toDigit");
        QTest::newRow("0") << 0 << 0 << 0;
        // 2 + 9 = 11 is where keepMaster stops, while toDigit goes on to 1 + 1 = 2.
        QTest::newRow("29 -> 11") << 29 << 11 << 2;
        QTest::newRow("38 -> 11") << 38 << 11 << 2;
        QTest::newRow("48 -> 12 -> 3") << 48 << 3 << 3;
        QTest::newRow("19 -> 10 -> 1") << 19 << 1 << 1;
        QTest::newRow("1990 -> 19 -> 10 -> 1") << 1990 << 1 << 1;
        // 11, 22 and 33 are kept even when they are the starting number, not just when a sum
        // arrives at them.
        QTest::newRow("33 kept") << 33 << 33 << 6;
        QTest::newRow("22 kept") << 22 << 22 << 4;
        QTest::newRow("digit 7") << 7 << 7 << 7;
        QTest::newRow("2029 -> 13 -> 4") << 2029 << 4 << 4;
        // A reduction limited to four digits would miss the leading 1 here and give 6.
        QTest::newRow("every digit counts: 10042 -> 7") << 10042 << 7 << 7;
        QTest::newRow("10000 -> 1") << 10000 << 1 << 1;
        // The ten digits add up to 46, then 10, then 1.
        QTest::newRow("largest int -> 46 -> 10 -> 1") << 2147483647 << 1 << 1;
    }
    void reductions()
    {
        QFETCH(int, n);
        QFETCH(int, keepMaster);
        QFETCH(int, toDigit);
        QCOMPARE(CNumerology::reduceKeepMaster(n), keepMaster);
        QCOMPARE(CNumerology::reduceToDigit(n), toDigit);
        CNumerology engine;
        // The counting variant must agree with reduceKeepMaster; it differs by its tallies alone.
        QCOMPARE(engine.reduceCounting(n), keepMaster);
    }

    void reduceCountingTallies_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("tallied");
        // The result is tallied, the starting number 1993 is not.
        QTest::newRow("1993 ends at 22, itself not tallied") << 1993 << 22 << QList<int>{22};
        // 49 gives 13, then 4. An intermediate 13 is tallied along with the result, whereas the 25
        // on the way from 1969 to 7 is not.
        QTest::newRow("49 passes 13") << 49 << 4 << QList<int>{4, 13};
        // 16 is tallied even as the starting number, unlike 49 or 1993.
        QTest::newRow("16 is tallied, then 7") << 16 << 7 << QList<int>{7, 16};
        QTest::newRow("1969 passes 25 then 7") << 1969 << 7 << QList<int>{7};
        // Start and result are the same 0, yet it is tallied once.
        QTest::newRow("zero") << 0 << 0 << QList<int>{0};
    }
    void reduceCountingTallies()
    {
        QFETCH(int, n);
        QFETCH(int, result);
        QFETCH(QList<int>, tallied);
        CNumerology engine;
        QCOMPARE(engine.reduceCounting(n), result);
        QList<int> seen;
        // The values are gathered by index, so the expected lists are in ascending order and not
        // in the order of the reduction.
        for (int i = 0; i < 64; ++i) {
            if (engine.passCounts[i]) {
                QCOMPARE(engine.passCounts[i], 1);
                seen.append(i);
            }
        }
        QCOMPARE(seen, tallied);
        // Tallies stay in the engine from one reduction to the next until the chart is reset.
        engine.resetChart();
        QVERIFY(std::all_of(engine.passCounts.begin(), engine.passCounts.end(), [](int c) { return c == 0; }));
    }

    void letterKind_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("kind");
        // The kinds are 1 for a vowel, -1 for a consonant and 0 for anything else. Y depends on
        // its neighbours: between L and N it is the vowel, next to a vowel as in MAYA or RAY it is
        // a consonant.
        QTest::newRow("Y in LYNN vowel") << u"LYNN"_s << 1 << 1;
        QTest::newRow("Y in MAYA consonant") << u"MAYA"_s << 2 << -1;
        QTest::newRow("Y in YOLANDA consonant") << u"YOLANDA"_s << 0 << -1;
        QTest::newRow("Y in YVONNE vowel") << u"YVONNE"_s << 0 << 1;
        QTest::newRow("Y after Y consonant") << u"AYYB"_s << 2 << -1;
        QTest::newRow("final Y after vowel consonant") << u"RAY"_s << 2 << -1;
        QTest::newRow("final Y after consonant vowel") << u"MARY"_s << 3 << 1;
        QTest::newRow("Y before digit after vowel") << u"AY1"_s << 1 << -1;
        // Standing alone, Y is a vowel but W a consonant.
        QTest::newRow("single Y vowel") << u"Y"_s << 0 << 1;
        QTest::newRow("W in HOWARD consonant") << u"HOWARD"_s << 2 << -1;
        QTest::newRow("W in EDWARD consonant") << u"EDWARD"_s << 2 << -1;
        // W acts as a vowel when it follows a vowel and no vowel comes after it, as in LOWRY and
        // DREW. An H behind it makes it a consonant again.
        QTest::newRow("W in LOWRY vowel") << u"LOWRY"_s << 2 << 1;
        QTest::newRow("W before H consonant") << u"AWH"_s << 1 << -1;
        QTest::newRow("final W vowel") << u"DREW"_s << 3 << 1;
        QTest::newRow("W after space consonant") << u"A WA"_s << 2 << -1;
        QTest::newRow("single W consonant") << u"W"_s << 0 << -1;
        // Lower case is accepted here, unlike in letterValue.
        QTest::newRow("lower-case vowel") << u"ab"_s << 0 << 1;
        QTest::newRow("digit") << u"A1"_s << 1 << 0;
        QTest::newRow("accented letter") << u"\u00C9"_s << 0 << 0;
    }
    void letterKind()
    {
        QFETCH(QString, word);
        QFETCH(int, position);
        QFETCH(int, kind);
        QCOMPARE(CNumerology::letterKind(word, position), kind);
    }

    void planeCell_data()
    {
        QTest::addColumn<QChar>("ch");
        QTest::addColumn<int>("cell");
        // The cell is row times four plus column. Rows are creative, dual, grounded; columns
        // mental, physical, emotional, intuitive. M, grounded and physical, is 2 * 4 + 1 = 9.
        QTest::newRow("A creative mental") << QChar(u'A') << 0;
        QTest::newRow("E creative physical") << QChar(u'E') << 1;
        QTest::newRow("Z creative emotional") << QChar(u'Z') << 2;
        QTest::newRow("K creative intuitive") << QChar(u'K') << 3;
        QTest::newRow("W dual physical") << QChar(u'W') << 5;
        QTest::newRow("lower-case x dual emotional") << QChar(u'x') << 6;
        QTest::newRow("Y dual intuitive") << QChar(u'Y') << 7;
        QTest::newRow("M grounded physical") << QChar(u'M') << 9;
        QTest::newRow("V grounded intuitive") << QChar(u'V') << 11;
        // -1 is no valid cell, so a caller must test for it before using the result as an index.
        QTest::newRow("digit") << QChar(u'5') << -1;
    }
    void planeCell()
    {
        QFETCH(QChar, ch);
        QFETCH(int, cell);
        QCOMPARE(CNumerology::planeCell(ch), cell);
    }

    void wordSums_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("all");
        QTest::addColumn<QList<int>>("vowels");
        QTest::addColumn<QList<int>>("consonants");
        QTest::addColumn<QList<int>>("marks");
        // Words are split at every single space, so two spaces leave an empty word with sum 0 and
        // keep the positions of the lists equal. Sums stay unreduced: A, N, N give 1 + 5 + 5 = 11.
        QTest::newRow("two spaces keep an empty word")
            << u"ANN  LEE"_s << QList<int>{11, 0, 13} << QList<int>{1, 0, 10} << QList<int>{10, 0, 3} << QList<int>{};
        QTest::newRow("leading space") << u" ANN"_s << QList<int>{0, 11} << QList<int>{0, 1} << QList<int>{0, 10}
                                       << QList<int>{};
        QTest::newRow("no vowels") << u"BCD"_s << QList<int>{9} << QList<int>{0} << QList<int>{9} << QList<int>{};
        // A mark of 1 makes the letter at that position a vowel: C moves its 3 from the consonants
        // to the vowels.
        QTest::newRow("marks force a vowel")
            << u"BCD"_s << QList<int>{9} << QList<int>{3} << QList<int>{6} << QList<int>{0, 1, 0};
        // Marks are indexed by character of the whole name, spaces included. The sixth one
        // therefore belongs to D, worth 4.
        QTest::newRow("marks stay aligned across double spaces")
            << u"AB  CD"_s << QList<int>{3, 0, 7} << QList<int>{1, 0, 4} << QList<int>{2, 0, 3}
            << QList<int>{0, 0, 0, 0, 0, 1};
        // A mark of 2 makes the first A a consonant. The list is shorter than the name, and
        // letters beyond its end are judged by the usual rules.
        QTest::newRow("mark forces a consonant")
            << u"ANNA"_s << QList<int>{12} << QList<int>{1} << QList<int>{11} << QList<int>{2};
    }
    void wordSums()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, all);
        QFETCH(QList<int>, vowels);
        QFETCH(QList<int>, consonants);
        QFETCH(QList<int>, marks);
        CNumerology engine;
        QCOMPARE(engine.wordSums(name), all);
        // For each word the vowel and consonant sums add up to the full sum, with or without
        // marks, since a mark moves a letter but does not drop it.
        QCOMPARE(engine.wordSumsOfKind(name, true, marks), vowels);
        QCOMPARE(engine.wordSumsOfKind(name, false, marks), consonants);
    }
};

QTEST_GUILESS_MAIN(TestReductions)
#include "tst_reductions.moc"
