// The calculation flows the window and the tool share: the full calculation, the live
// pre-calculation, the letter marks, the pet and analyzer pages and the recent list.

#include "app/core/calculationflow.h"
#include "engine/calcoptions.h"
#include "engine/personrecord.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The calculators of the window (less the chart), over a pictures folder of its own.
struct Window : CCalculatorSet
{
    // Each test builds its own set, so no report or error message passes from one test to the
    // next.
    Window() : CCalculatorSet(u"/pictures/"_s) {}
};

// The dates are the same for every record, so two records made here with the same names count as
// the same person in the history. Tests that need another person change a name or a date
// afterwards.
PersonRecord person(const QString &full, const QString &shortName = {})
{
    PersonRecord r;
    r.fullName = full;
    r.shortName = shortName;
    r.birthDate = QDate(1990, 7, 4);
    r.partnerBirthDate = QDate(1987, 3, 25);
    r.petBirthDate = QDate(2015, 5, 20);
    return r;
}

// A fixed forecast date keeps the expected texts independent of the day on which the tests run.
const QDate forecast(2024, 3, 10);
const QString nameRejected = u"Error! Incorrect full or short name!"_s;
const QString petRejected = u"Error! Incorrect pet name!"_s;

} // namespace

class TestCalculationFlow : public QObject
{
    Q_OBJECT

private slots:
    void normalizedRecord_data()
    {
        QTest::addColumn<QString>("partnerFull");
        QTest::addColumn<QString>("partnerShort");
        QTest::addColumn<QString>("pet");
        QTest::addColumn<QString>("expectedPartnerShort");
        QTest::addColumn<QString>("expectedPet");
        // The derived short name is the first and the last word, so Ray is left out, and the
        // surplus blanks go too.
        QTest::newRow("partner short derived from three words")
            << u" Bob  Ray   Stone "_s << QString() << u"Rex"_s << u"Bob Stone"_s << u"Rex"_s;
        QTest::newRow("typed partner short kept")
            << u"Bob Stone"_s << u"  Bobby "_s << QString() << u"Bobby"_s << QString();
        // The accent is replaced by its base letter, the comma goes and the two blanks become one.
        // petPage() expects less: there the double blank stays and counts as an empty word.
        QTest::newRow("pet name normalised")
            << QString() << QString() << u" Fl\u00E8che,  Noir "_s << QString() << u"Fleche Noir"_s;
    }
    void normalizedRecord()
    {
        QFETCH(QString, partnerFull);
        QFETCH(QString, partnerShort);
        QFETCH(QString, pet);
        QFETCH(QString, expectedPartnerShort);
        QFETCH(QString, expectedPet);
        PersonRecord typed = person(u"  Anna   Maria  Lee "_s);
        typed.partnerFullName = partnerFull;
        typed.partnerShortName = partnerShort;
        typed.petName = pet;
        // Marks set by hand must come through unchanged, although the name they belong to is
        // rewritten.
        typed.personFullMarks = {1, 2, 2, 1};
        // The leading :: is needed because the test slot has the same name and would hide the
        // function inside the class. The same holds for the other calls written this way.
        const PersonRecord r = ::normalizedRecord(typed);
        QCOMPARE(r.fullName, u"Anna Maria Lee"_s);
        QCOMPARE(r.shortName, u"Anna Lee"_s);
        QCOMPARE(r.partnerShortName, expectedPartnerShort);
        QCOMPARE(r.petName, expectedPet);
        QCOMPARE(r.personFullMarks, typed.personFullMarks);
        QCOMPARE(r.birthDate, typed.birthDate);
    }

    void history_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first entry") << QStringList() << u"A"_s << QStringList{u"A"_s};
        QTest::newRow("same person moves to the front")
            << QStringList{u"A"_s, u"B"_s, u"C"_s} << u"C"_s << QStringList{u"C"_s, u"A"_s, u"B"_s};
        QTest::newRow("ninth person pushes the oldest out")
            << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s} << u"9"_s
            << QStringList{u"9"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
        // Eight is the limit for a list that grows here, but a longer one is not cut back to it.
        // Ten entries stay ten: X comes in at the front and the tenth drops out.
        QTest::newRow("a longer list from a file keeps its length")
            << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s} << u"X"_s
            << QStringList{u"X"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
        // The old entry has to leave before the length is limited. Adding first would make nine
        // entries, and cutting the last of them before looking for the duplicate could cost
        // another person their place.
        QTest::newRow("same person in a full list drops nobody else")
            << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s} << u"8"_s
            << QStringList{u"8"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    }
    void history()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        QList<PersonRecord> list;
        for (const QString &name : std::as_const(before))
            list.append(person(name));
        PersonRecord record = person(added);
        // Sex, pet, marks and letter table do not make another person.
        record.isFemale = false;
        record.petName = u"Rex"_s;
        record.chaldean = true;
        recordInHistory(list, record);
        QStringList names;
        for (const PersonRecord &r : std::as_const(list))
            names.append(r.fullName);
        QCOMPARE(names, after);
        // The entry at the front is the new record with its pet and letter table, so a repeated
        // person replaces the stored data and is not merely moved.
        QCOMPARE(list.first(), record);
    }

    void historyTellsPersonsApart()
    {
        QList<PersonRecord> list{person(u"Ann"_s, u"Ann"_s)};
        PersonRecord other = person(u"Ann"_s, u"ann"_s); // case counts
        recordInHistory(list, other);
        other = person(u"Ann"_s, u"Ann"_s);
        // Both names now equal those of the first entry, so the partner's birth date alone must
        // keep the records apart.
        other.partnerBirthDate = QDate(1980, 1, 1);
        recordInHistory(list, other);
        // One entry to begin with and two added: any merging would leave fewer than three.
        QCOMPARE(list.size(), 3);
    }

    void calculateAll_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("partnerFull");
        QTest::addColumn<QString>("partnerShort");
        QTest::addColumn<QString>("pet");
        QTest::addColumn<bool>("nameOk");
        QTest::addColumn<bool>("petOk");
        QTest::addColumn<bool>("compOk");
        QTest::addColumn<QString>("error");
        QTest::newRow("person alone") << u"Ada Lee"_s << QString() << QString() << QString() << true << false << false
                                      << QString();
        QTest::newRow("couple with a pet")
            << u"Ada Lee"_s << u"Bob Stone"_s << QString() << u"Rex"_s << true << true << true << QString();
        QTest::newRow("partner short name blank: the default is used")
            << u"Ada Lee"_s << u"Bob Stone"_s << u"  "_s << QString() << true << false << true << QString();
        // A comma between blanks normalises to no name at all. The typed short name Bob is then
        // not enough for a compatibility report, and since no partner was given there is no error
        // either.
        QTest::newRow("partner full name blank: no compatibility")
            << u"Ada Lee"_s << u" , "_s << u"Bob"_s << QString() << true << false << false << QString();
        // The partner's name has no vowel and is refused with the same message as a person's. The
        // person's own result stays accepted, so a caller cannot take an error message to mean
        // that nothing was calculated.
        QTest::newRow("rejected partner")
            << u"Ada Lee"_s << u"Bcd Fgh"_s << QString() << QString() << true << false << false << nameRejected;
        QTest::newRow("rejected pet") << u"Ada Lee"_s << QString() << QString() << u"!!"_s << true << false << false
                                      << petRejected;
        // Both the name and the pet are unacceptable here, and only the name's message is
        // reported.
        QTest::newRow("rejected person: the first message wins")
            << u"123"_s << QString() << QString() << u"!!"_s << false << false << false << nameRejected;
    }
    void calculateAll()
    {
        QFETCH(QString, full);
        QFETCH(QString, partnerFull);
        QFETCH(QString, partnerShort);
        QFETCH(QString, pet);
        QFETCH(bool, nameOk);
        QFETCH(bool, petOk);
        QFETCH(bool, compOk);
        QFETCH(QString, error);

        Window w;
        // Left-overs of an earlier calculation must not survive.
        PersonRecord earlier = person(u"Old Name"_s);
        earlier.partnerFullName = u"Old Partner"_s;
        earlier.petName = u"Old Pet"_s;
        // The earlier run has a person, a partner and a pet, so that there are old reports to
        // clear when the next record lacks one of them or has it rejected.
        QVERIFY(::calculateAll(w, earlier, forecast, CalcOptions::defaults()).compOk);

        PersonRecord typed = person(full);
        typed.partnerFullName = partnerFull;
        typed.partnerShortName = partnerShort;
        typed.petName = pet;
        const CalculationResult result = ::calculateAll(w, typed, forecast, CalcOptions::defaults());
        QCOMPARE(result.empty, false);
        QCOMPARE(result.nameOk, nameOk);
        // The matrix is expected to succeed in every row, even for the name 123, so a rejected
        // name must not stop it.
        QCOMPARE(result.matrixOk, true);
        QCOMPARE(result.petOk, petOk);
        QCOMPARE(result.compOk, compOk);
        QCOMPARE(result.errorMessage, error);

        // The engine holds the new name even when it was rejected, while its report is empty. A
        // report left from Old Name would fail the next check.
        QCOMPARE(w.personEngine.fullNameUpper, full.toUpper());
        QCOMPARE(w.personEngine.reportHtml.isEmpty(), !nameOk);
        // Celebrities follow an accepted person only.
        QCOMPARE(w.celebEngine.reportHtml.isEmpty(), !nameOk);
        QCOMPARE(w.petEngine.reportHtml.isEmpty(), !petOk);
        QCOMPARE(w.compEngine.reportHtml.isEmpty(), !compOk);
        QCOMPARE(w.compEngine.compatibilityTexts[15].isEmpty(), !compOk);
        QCOMPARE(w.personMatrix.reportHtml.isEmpty(), false);
        // Both rows with a compatibility report expect the short name BOB STONE, whether the field
        // was empty or held blanks. When the partner's full name is empty, all eighteen matrix
        // counts must be back at zero after the earlier couple.
        if (compOk)
            QCOMPARE(w.partnerEngine.shortNameUpper, u"BOB STONE"_s);
        else if (partnerFull.trimmed().isEmpty())
            QCOMPARE(w.partnerMatrix.matrixCounts, (std::array<int, 18>{}));
    }

    void calculatorSet()
    {
        // Every report names its pictures under "doc/" of the set's folder, the
        // celebrities' portraits under "doc2/"; the pet report shows none.
        Window w;
        for (const QString *base :
             {&w.personEngine.imagesBase, &w.partnerEngine.imagesBase, &w.analyzerEngine.imagesBase,
              &w.personMatrix.imagesBase, &w.partnerMatrix.imagesBase, &w.compEngine.imagesBase})
            QCOMPARE(*base, u"/pictures/doc/"_s);
        QCOMPARE(w.celebEngine.imagesBase, u"/pictures/doc2/"_s);
        QCOMPARE(w.petEngine.imagesBase, QString());

        PersonRecord typed = person(u"Ada Lee"_s);
        typed.partnerFullName = u"Bob Stone"_s;
        typed.petName = u"Rex"_s;
        QVERIFY(::calculateAll(w, typed, forecast, CalcOptions::defaults()).compOk);
        // The analyzer has its own text and is calculated by a separate call. Without it the set
        // would have no analyzer report to compare below.
        QVERIFY(::calculateAnalyzerPage(w.analyzerEngine, u"Blue Harbor"_s, forecast, CalcOptions::defaults()));
        QVERIFY(w.personEngine.reportHtml.contains(u"src=\"/pictures/doc/"_s));

        // "Save All" prints them in this order, under these names.
        const QStringList printed = w.printedReports().inPrintOrder();
        const QStringList expected{w.personEngine.reportHtml, w.personMatrix.reportHtml, w.compEngine.reportHtml,
                                   w.celebEngine.reportHtml,  w.petEngine.reportHtml,    w.analyzerEngine.reportHtml};
        QCOMPARE(printed, expected);
        // Comparing the order proves something only if the six reports differ. Two equal or two
        // empty ones would shrink the set and fail here.
        QCOMPARE(QSet<QString>(printed.cbegin(), printed.cend()).size(), 6);
        QCOMPARE(AllReports::namesInPrintOrder(), (QStringList{u"numerology"_s, u"psychomatrix"_s, u"compatibility"_s,
                                                               u"celebrities"_s, u"pet"_s, u"analyzer"_s}));
    }

    void emptyNameTouchesNothing()
    {
        Window w;
        PersonRecord first = person(u"Ada Lee"_s);
        first.partnerFullName = u"Bob Stone"_s;
        first.petName = u"Rex"_s;
        QVERIFY(::calculateAll(w, first, forecast, CalcOptions::defaults()).compOk);
        // Copies of the three reports, taken before the second call, to show afterwards that it
        // changed none of them.
        const QString report = w.personEngine.reportHtml, comp = w.compEngine.reportHtml, pet = w.petEngine.reportHtml;

        PersonRecord blank = person(u" ,, "_s);
        // Partner and pet are valid on purpose: an empty person's name must stop the whole
        // calculation, not just the person's part.
        blank.partnerFullName = u"Someone Else"_s;
        blank.petName = u"Tom"_s;
        const CalculationResult result = ::calculateAll(w, blank, forecast, CalcOptions::defaults());
        QVERIFY(result.empty);
        // An empty name is not a rejected one. The caller sees the empty flag with all four
        // results false and no message, and the earlier pages stay as they were.
        QVERIFY(!result.nameOk && !result.matrixOk && !result.petOk && !result.compOk);
        QVERIFY(result.errorMessage.isEmpty());
        QCOMPARE(w.personEngine.reportHtml, report);
        QCOMPARE(w.compEngine.reportHtml, comp);
        QCOMPARE(w.petEngine.reportHtml, pet);
    }

    void optionsTravelAsValues()
    {
        // The program's set says "reduce words"; the request says otherwise and wins,
        // and the program's set is left as it was.
        calcOptions() = CalcOptions::defaults();
        CalcOptions request = CalcOptions::defaults();
        request.NameWD = 0;
        request.NameDD = 0;
        Window w;
        PersonRecord typed = person(u"Kevin Vance"_s);
        typed.partnerFullName = u"Kim Vale"_s;
        QVERIFY(::calculateAll(w, typed, forecast, request).compOk);
        QCOMPARE(calcOptions(), CalcOptions::defaults());
        // Every engine must hold the options of the request. One that still read the program's set
        // would reduce the words and give a different text.
        QCOMPARE(w.personEngine.options, request);
        QCOMPARE(w.partnerEngine.options, request);
        QCOMPARE(w.celebEngine.options, request);

        CNumerology reference;
        // The report contains picture paths, so the reference needs the same folder for the two
        // HTML texts to be equal.
        reference.imagesBase = w.personEngine.imagesBase;
        calcOptions() = request;
        // No options are passed here, so this call works with the program's set, which is why the
        // request is copied there just before and the defaults are restored right after.
        reference.calculateChart(u"Kevin Vance"_s, u"Kevin Vance"_s, {}, {}, false, typed.birthDate, forecast, false);
        calcOptions() = CalcOptions::defaults();
        QCOMPARE(w.personEngine.expressionWordsText, reference.expressionWordsText);
        QCOMPARE(w.personEngine.reportHtml, reference.reportHtml);
        // K and V keep 11 and 22, words are added raw.
        QCOMPARE(w.personEngine.expressionWordsText, u"=7/52+9/36=88=7"_s);
    }

    void preCalculate()
    {
        // The live engine gets the name as typed and no short name, while the full one gets both
        // already normalised. Equal numbers show that the live path does the same preparation
        // itself.
        CNumerology live, full;
        ::preCalculate(live, u"  Anna  Maria Lee"_s, QString(), {}, {}, false, QDate(1990, 11, 29), forecast,
                       CalcOptions::defaults());
        QVERIFY(full.calculateChart(u"Anna Maria Lee"_s, u"Anna Lee"_s, {}, {}, false, QDate(1990, 11, 29), forecast,
                                    false, CalcOptions::defaults()));
        QCOMPARE(live.shortNameUpper, u"ANNA LEE"_s);
        QCOMPARE(live.lifePathText, full.lifePathText);
        QCOMPARE(live.expressionWordsText, full.expressionWordsText);
        QCOMPARE(live.minorHeartDesireText, full.minorHeartDesireText);
        // The live calculation fills in the numbers but builds no report, which tells it apart
        // from the full one.
        QVERIFY(live.reportHtml.isEmpty());

        // A name that would be rejected still gets its numbers while typing.
        ::preCalculate(live, u"Bcd"_s, QString(), {}, {}, false, QDate(1990, 11, 29), forecast,
                       CalcOptions::defaults());
        // There is no vowel to add, so the heart's desire is 0. The consonants give 2+3+4 = 9,
        // which needs no reduction.
        QCOMPARE(live.heartDesire, 0);
        QCOMPARE(live.personalityText, u"9"_s);
    }

    void marksFromLines_data()
    {
        QTest::addColumn<QString>("vowels");
        QTest::addColumn<QString>("consonants");
        QTest::addColumn<LetterMarks>("marks");
        // One mark for each position: 1 where the vowel line has a digit, 2 where the consonant
        // line has one, 0 where both are blank. A takes 1 from the first line, N takes 2 from the
        // second, and the space between the words gets 0.
        QTest::newRow("ANNA LEE") << u"1  1  55"_s << u" 55  3  "_s << LetterMarks{1, 2, 2, 1, 0, 2, 1, 1};
        QTest::newRow("empty") << QString() << QString() << LetterMarks{};
        // The vowel line sets the length. Position 0 has its digit in the consonant line and
        // position 1 in the vowel line. Position 2 lies past the end of the consonant line and
        // must be read as blank, not out of range.
        QTest::newRow("shorter consonant line reads as blanks") << u" 1 "_s << u"3"_s << LetterMarks{2, 1, 0};
    }
    void marksFromLines()
    {
        QFETCH(QString, vowels);
        QFETCH(QString, consonants);
        QFETCH(LetterMarks, marks);
        QCOMPARE(::marksFromLines(vowels, consonants), marks);
    }

    void toggleMark_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<LetterMarks>("after");
        // The rows where nothing may change expect this list, so it has to equal the marks that
        // toggleMark() starts from.
        const LetterMarks before{1, 2, 0};
        QTest::newRow("vowel becomes consonant") << 0 << true << LetterMarks{2, 2, 0};
        QTest::newRow("consonant becomes vowel") << 1 << true << LetterMarks{1, 1, 0};
        // Only 1 and 2 swap. A 0 stands for a position without a letter, and turning it into a
        // mark would give a space a meaning.
        QTest::newRow("a space stays") << 2 << false << before;
        // The list has three marks, so 3 is the first index outside it. Such an index must give
        // false and leave the list untouched, as must a negative one.
        QTest::newRow("past the end") << 3 << false << before;
        QTest::newRow("negative") << -1 << false << before;
    }
    void toggleMark()
    {
        QFETCH(int, index);
        QFETCH(bool, changed);
        QFETCH(LetterMarks, after);
        LetterMarks marks{1, 2, 0};
        QCOMPARE(::toggleMark(marks, index), changed);
        QCOMPARE(marks, after);
    }

    void togglingTwiceRestoresTheNumbers()
    {
        CNumerology e;
        // One engine is used for all runs, so each result must depend on the marks passed in and
        // not on the run before. Vowel and consonant texts are joined because a toggled letter
        // leaves one sum and enters the other.
        const auto run = [&e](const LetterMarks &marks) -> QString {
            ::preCalculate(e, u"Maya Lee"_s, QString(), marks, {}, false, QDate(1990, 1, 1), forecast,
                           CalcOptions::defaults());
            return e.heartDesireWordsText + u' ' + e.personalityWordsText;
        };
        // An empty list leaves the choice of vowels and consonants to the engine.
        LetterMarks marks;
        const QString before = run(marks);
        // The two lines are filled by the run above, so they can be read only after it.
        marks = ::marksFromLines(e.vowelValuesLine, e.consonantValuesLine);
        QCOMPARE(run(marks), before);    // the engine's own decision changes nothing
        QVERIFY(::toggleMark(marks, 2)); // the Y of MAYA: consonant -> vowel
        const QString toggled = run(marks);
        QVERIFY(toggled != before);
        QVERIFY(::toggleMark(marks, 2));
        QCOMPARE(run(marks), before);
    }

    void petPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("wordsText");
        // Accents go, the double blank stays: an empty word between LEE and G.
        QTest::newRow("accents stripped only") << u"L\u00E9e  G"_s << true << u"=4/13+0+7=11=2"_s;
        // The expected text is empty, which tells the test below to skip that comparison.
        QTest::newRow("empty name") << QString() << false << QString();
        // Cut to 300 characters like a person's name: 300 x 6 = 1800.
        QTest::newRow("long name is cut") << QString(1667, u'X') << true << u"=9/1800=9"_s;
        // REX is 9+5+6 = 20, reduced to 2. MAX is 4+1+6 = 11, which is kept as 11 inside the sum,
        // giving 13 and then 4. The direction mark in front and the null character at the end add
        // neither a value nor a word.
        QTest::newRow("a tab separates words") << u"\u202ERex\tMax\u0000"_s << true << u"=2/20+11=13=4"_s;
        // Two blanks separate three empty words, hence three zeros. Unlike an empty field, this
        // one reaches the engine and gets an error message.
        QTest::newRow("blank name is rejected by the engine") << u"  "_s << false << u"=0+0+0=0"_s;
    }
    void petPage()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, wordsText);
        // After an accepted and after a rejected pet: nothing of the earlier one stays.
        for (const QString &earlier : {u"Rex"_s, u"?!"_s}) {
            CNumerology pet;
            pet.calculatePet(earlier, QString(), QDate(2015, 5, 20), forecast);
            QCOMPARE(calculatePetPage(pet, typed, QDate(2015, 5, 20), forecast, CalcOptions::defaults()), ok);
            QCOMPARE(pet.reportHtml.isEmpty(), !ok);
            if (!wordsText.isEmpty())
                QCOMPARE(pet.expressionWordsText, wordsText);
            // An empty field is not a mistake of the user: the page is refused without a message.
            // Any other refused name gets one, and an accepted name must have removed the earlier
            // one.
            QCOMPARE(pet.errorMessage, !ok && !typed.isEmpty() ? petRejected : QString());
        }
    }

    void analyzerPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::newRow("text") << u" Orlith,  Numerology "_s << true << QString();
        QTest::newRow("only spaces and commas") << u" , ,"_s << false << u"Enter your data before calculation!"_s;
    }
    void analyzerPage()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        CNumerology analyzer;
        // The first calculation gives the page a result that can be recognised by both its name
        // and its date.
        QVERIFY(analyzer.calculateAnalyzer(u"EARLIER"_s, QDate(2000, 1, 1)));
        const Result<void> calculated = calculateAnalyzerPage(analyzer, typed, QDate(1990, 11, 29),
                                                              CalcOptions::defaults());
        // The outcome and the message come back in the returned value, because a refused text must
        // leave the engine untouched.
        QCOMPARE(calculated.ok(), ok);
        QCOMPARE(calculated.error(), error);
        // A refused text leaves the last result on the page.
        QCOMPARE(analyzer.fullNameUpper, ok ? u"ORLITH NUMEROLOGY"_s : u"EARLIER"_s);
        // For 29 November 1990 the month stays 11, the day 29 gives 11 and the year gives 1: 23,
        // then 5. The earlier 1 January 2000 gives 1+1+2 = 4, so a date taken over despite the
        // refusal would show here.
        QCOMPARE(analyzer.lifePathText, ok ? u"11+11+1=23=5"_s : u"1+1+2=4"_s);
    }
};

QTEST_GUILESS_MAIN(TestCalculationFlow)
#include "tst_calculationflow.moc"
