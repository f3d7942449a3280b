// The name studio: spelling variants, the short names formed from a full name, target
// cases whose names were worked out by hand, sources and their marks, stable ties, and
// every ranked result against the engine's own calculation of the person.

#include "reports/readings.h"
#include "studio/givennames.h"
#include "studio/namestudio.h"
#include "studio/ownnames.h"
#include "studio/spellingvariants.h"
#include "studio/studioresultsmodel.h"

#include <QSet>
#include <QSortFilterProxyModel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Twelve short names and their minor numbers with Pythagorean letters, words reduced:
//   Ada  1+4+1=6        vowels 2    consonants 4
//   Bob  2+6+2=10=1     vowels 6    consonants 4
//   Eve  5+4+5=14=5     vowels 1    consonants 4      (14 on the way)
//   Max  4+1+6=11       vowels 1    consonants 10=1
//   Zoe  8+6+5=19=1     vowels 11   consonants 8      (19 on the way)
//   Ian  9+1+5=15=6     vowels 1    consonants 5
//   Lee  3+5+5=13=4     vowels 1    consonants 3      (13 on the way)
//   Kim  2+9+4=15=6     vowels 9    consonants 6
//   Amy  1+4+7=12=3     vowels 8    consonants 4      (Y after M is a vowel)
//   Tom  2+6+4=12=3     vowels 6    consonants 6
//   Sam  1+1+4=6        vowels 1    consonants 5
//   Ruth 9+3+2+8=22     vowels 3    consonants 19=1   (19 on the way)
// The person (Anna Maria Lee, 29 November 1990) has the life path 5.
const QStringList shortNames = {u"Ada"_s, u"Bob"_s, u"Eve"_s, u"Max"_s, u"Zoe"_s, u"Ian"_s,
                                u"Lee"_s, u"Kim"_s, u"Amy"_s, u"Tom"_s, u"Sam"_s, u"Ruth"_s};

StudioRequest listRequest(const StudioTargets &targets)
{
    StudioRequest r;
    r.fullName = u"Anna Maria Lee"_s;
    r.birthDate = QDate(1990, 11, 29);
    r.sources = CandidateSource::List;
    r.userList = shortNames;
    r.targets = targets;
    r.limit = 100;
    return r;
}

QStringList names(const StudioOutcome &outcome)
{
    QStringList list;
    for (const StudioResult &r : outcome.results)
        list.append(r.name);
    return list;
}

StudioTargets want(QList<int> expression, QList<int> heartDesire = {}, QList<int> personality = {})
{
    StudioTargets t;
    t.expression = expression;
    t.heartDesire = heartDesire;
    t.personality = personality;
    return t;
}

// Checks every result against the engine: its numbers are those of the whole
// calculation of the person with that name, it keeps the program's rules for names, and
// the ranking the studio made from its own totals agrees with the scores of those
// numbers (descending; equal scores in candidate order, which no test can see, so
// only the scores).
void checkAgainstEngine(const StudioRequest &request, const StudioOutcome &outcome)
{
    CNumerology engine;
    QSet<QString> seen;
    for (qsizetype i = 0; i < outcome.results.size(); ++i) {
        const StudioResult &r = outcome.results.at(i);
        QVERIFY2(!seen.contains(r.name.toUpper()), qPrintable(r.name));
        seen.insert(r.name.toUpper());
        QVERIFY(engine.calculateChart(r.fullName, r.shortName, {}, {}, request.chaldean, request.birthDate,
                                      request.birthDate, true, request.options));
        const bool full = request.chosen == ChosenName::FullName;
        QCOMPARE(r.expression, full ? engine.expression : engine.minorExpression);
        QCOMPARE(r.heartDesire, full ? engine.heartDesire : engine.minorHeartDesire);
        QCOMPARE(r.personality, full ? engine.personality : engine.minorPersonality);
        QCOMPARE(r.expressionText, full ? engine.expressionText : engine.minorExpressionText);
        QVERIFY(r.expression != 0 && r.heartDesire != 0);
        QCOMPARE(r.name, full ? r.fullName : r.shortName);
        QCOMPARE(r.rank, int(i) + 1);
        if (i > 0)
            QVERIFY2(outcome.results.at(i - 1).score >= r.score, qPrintable(r.name));
    }
}

} // namespace

class TestNameStudio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { loadReadingsFrom(QStringLiteral(ORLITH_STUDIO_READINGS)); }

    void spellingVariants_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("expected"); // spelling: change
        QTest::newRow("Anna") << u"Anna"_s << QStringList{u"Ana: single n"_s, u"Annah: added h"_s};
        QTest::newRow("John") << u"John"_s << QStringList{u"Johne: added e"_s, u"Jon: dropped h"_s};
        QTest::newRow("Sophia") << u"Sophia"_s
                                << QStringList{u"Sophiah: added h"_s, u"Sophya: y/i"_s, u"Sofia: ph/f"_s};
        QTest::newRow("Catherine") << u"Catherine"_s
                                   << QStringList{u"Catherrine: double r"_s, u"Catherinne: double n"_s,
                                                  u"Catherin: dropped e"_s,  u"Caterine: dropped h"_s,
                                                  u"Catheryne: y/i"_s,       u"Katherine: c/k"_s};
        QTest::newRow("Alex") << u"Alex"_s << QStringList{u"Allex: double l"_s, u"Alexe: added e"_s, u"Aleks: x/ks"_s};
        QTest::newRow("Nick") << u"Nick"_s << QStringList{u"Nicke: added e"_s, u"Nyck: y/i"_s, u"Nik: c/k"_s};
        QTest::newRow("Kelly") << u"Kelly"_s
                               << QStringList{u"Kely: single l"_s, u"Kelli: y/i"_s, u"Kellie: ie/y"_s,
                                              u"Kelley: ie/y"_s, u"Kellee: ie/y"_s};
        QTest::newRow("Jayden") << u"Jayden"_s
                                << QStringList{u"Jaydden: double d"_s,
                                               u"Jaydene: added e"_s,
                                               u"Jaiden: y/i"_s,
                                               u"Jaeden: ai/ay"_s,
                                               u"Jaydan: unstressed vowel"_s,
                                               u"Jaydon: unstressed vowel"_s,
                                               u"Jaydin: unstressed vowel"_s,
                                               u"Jaydyn: unstressed vowel"_s,
                                               u"Yayden: j/y"_s};
        QTest::newRow("Christopher") << u"Christopher"_s
                                     << QStringList{u"Christophere: added e"_s, u"Chrystopher: y/i"_s,
                                                    u"Kristopher: c/k"_s, u"Christofer: ph/f"_s};
        QTest::newRow("Thomas") << u"Thomas"_s
                                << QStringList{u"Thommas: double m"_s, u"Thomass: double s"_s, u"Thomase: added e"_s,
                                               u"Tomas: dropped h"_s};
        QTest::newRow("Isabel") << u"Isabel"_s
                                << QStringList{u"Issabel: double s"_s, u"Isabbel: double b"_s, u"Isabell: double l"_s,
                                               u"Isabele: added e"_s, u"Izabel: s/z"_s};
        QTest::newRow("lower case") << u"ana"_s << QStringList{u"anna: double n"_s, u"anah: added h"_s};
        QTest::newRow("initial") << u"J."_s << QStringList();
        QTest::newRow("one letter") << u"Y"_s << QStringList();
        QTest::newRow("digits") << u"R2D2"_s << QStringList();
    }
    void spellingVariants()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, expected);
        QStringList found;
        for (const SpellingVariant &v : ::spellingVariants(word))
            found.append(v.spelling + u": "_s + v.change);
        QCOMPARE(found.join(u", "), expected.join(u", "));
    }

    void ownNameForms_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QStringList>("expected"); // a trailing * marks the family name kept
        QTest::newRow("three words") << u"John Robert Stone"_s
                                     << QStringList{u"John Stone*"_s,
                                                    u"John"_s,
                                                    u"John Robert Stone*"_s,
                                                    u"Robert Stone*"_s,
                                                    u"J. Robert Stone*"_s,
                                                    u"John R. Stone*"_s,
                                                    u"J. Stone*"_s,
                                                    u"J. R. Stone*"_s,
                                                    u"Jack Stone*"_s,
                                                    u"Johnny Stone*"_s,
                                                    u"Jon Stone*"_s,
                                                    u"Rob Stone*"_s,
                                                    u"Bob Stone*"_s,
                                                    u"Bobby Stone*"_s,
                                                    u"Robbie Stone*"_s,
                                                    u"Bert Stone*"_s,
                                                    u"Jack"_s,
                                                    u"Johnny"_s,
                                                    u"Jon"_s};
        QTest::newRow("two words") << u"Mary Smith"_s
                                   << QStringList{u"Mary Smith*"_s,  u"Mary"_s,         u"M. Smith*"_s,
                                                  u"Molly Smith*"_s, u"Polly Smith*"_s, u"Mae Smith*"_s,
                                                  u"Mamie Smith*"_s, u"Molly"_s,        u"Polly"_s,
                                                  u"Mae"_s,          u"Mamie"_s};
        QTest::newRow("one word") << u"Anna"_s << QStringList{u"Anna"_s, u"Annie"_s, u"Ann"_s};
        QTest::newRow("no nicknames") << u"Zbigniew Kowal"_s
                                      << QStringList{u"Zbigniew Kowal*"_s, u"Zbigniew"_s, u"Z. Kowal*"_s};
        QTest::newRow("empty") << QString() << QStringList();
    }
    void ownNameForms()
    {
        QFETCH(QString, full);
        QFETCH(QStringList, expected);
        QStringList found;
        for (const OwnNameForm &f : ::ownNameForms(full))
            found.append(f.name + (f.endsWithFamilyName ? u"*"_s : QString()));
        QCOMPARE(found, expected);
    }

    void targetCases_data()
    {
        QTest::addColumn<StudioTargets>("targets");
        QTest::addColumn<bool>("chaldean");
        QTest::addColumn<QStringList>("expected"); // the whole ranking
        QTest::addColumn<int>("meetingAll");

        // Met first in list order, then by distance to 6: Eve 1; Lee, Ruth 2; Amy, Tom 3;
        // Max (11, counted as 2) 4; Bob, Zoe 5.
        QTest::newRow("expression 6") << want({6}) << false
                                      << QStringList{u"Ada"_s,  u"Ian"_s, u"Kim"_s, u"Sam"_s, u"Eve"_s, u"Lee"_s,
                                                     u"Ruth"_s, u"Amy"_s, u"Tom"_s, u"Max"_s, u"Bob"_s, u"Zoe"_s}
                                      << 4;
        // 11 meets a wanted 2. Then the distance to 2: Bob, Zoe, Amy, Tom 1; Lee, Ruth (22
        // counted as 4) 2; Eve 3; Ada, Ian, Kim, Sam 4.
        QTest::newRow("expression 2 met by 11")
            << want({2}) << false << QStringList{u"Max"_s,  u"Bob"_s, u"Zoe"_s, u"Amy"_s, u"Tom"_s, u"Lee"_s,
                                                 u"Ruth"_s, u"Eve"_s, u"Ada"_s, u"Ian"_s, u"Kim"_s, u"Sam"_s}
            << 1;
        // A wanted 11 is not met by a 2 (Ada), which still counts 1 away like the 1s and
        // the 3; then Bob and Tom (6) 4, Amy (8) 6, Kim (9) 7.
        QTest::newRow("heart's desire 11")
            << want({}, {11}) << false << QStringList{u"Zoe"_s, u"Ada"_s,  u"Eve"_s, u"Max"_s, u"Ian"_s, u"Lee"_s,
                                                      u"Sam"_s, u"Ruth"_s, u"Bob"_s, u"Tom"_s, u"Amy"_s, u"Kim"_s}
            << 1;
        // Two wanted numbers for one target: either meets it. The nearest of the two
        // counts: 6, 2 (Max) and 4 are 1 away, 1 is 2 away.
        QTest::newRow("expression 3 or 5")
            << want({3, 5}) << false << QStringList{u"Eve"_s, u"Amy"_s, u"Tom"_s, u"Ada"_s,  u"Max"_s, u"Ian"_s,
                                                    u"Lee"_s, u"Kim"_s, u"Sam"_s, u"Ruth"_s, u"Bob"_s, u"Zoe"_s}
            << 3;
        // Heart's desire 1: Eve, Max, Ian, Lee, Sam. Avoiding debts puts Eve (14) and
        // Lee (13) behind the others that meet it, and Zoe and Ruth (19) behind every
        // name that misses it without a debt.
        StudioTargets noDebts = want({}, {1});
        noDebts.avoidDebts = true;
        QTest::newRow("heart's desire 1 avoiding debts")
            << noDebts << false << QStringList{u"Max"_s, u"Ian"_s, u"Sam"_s, u"Eve"_s, u"Lee"_s, u"Ada"_s,
                                               u"Bob"_s, u"Tom"_s, u"Amy"_s, u"Kim"_s, u"Zoe"_s, u"Ruth"_s}
            << 5;
        StudioTargets masters = want({}, {1});
        masters.masters = MasterNumbers::Preferred;
        QTest::newRow("heart's desire 1 preferring masters")
            << masters << false << QStringList{u"Max"_s,  u"Eve"_s, u"Ian"_s, u"Lee"_s, u"Sam"_s, u"Zoe"_s,
                                               u"Ruth"_s, u"Ada"_s, u"Bob"_s, u"Tom"_s, u"Amy"_s, u"Kim"_s}
            << 5;
        StudioTargets noMasters = want({}, {1});
        noMasters.masters = MasterNumbers::Avoided;
        QTest::newRow("heart's desire 1 avoiding masters")
            << noMasters << false << QStringList{u"Eve"_s, u"Ian"_s, u"Lee"_s, u"Sam"_s, u"Max"_s, u"Ada"_s,
                                                 u"Bob"_s, u"Tom"_s, u"Amy"_s, u"Kim"_s, u"Zoe"_s, u"Ruth"_s}
            << 5;
        // Life path 5 is in harmony with 1, 3, 5, 7 and 9.
        StudioTargets harmony;
        harmony.harmony = true;
        QTest::newRow("harmony") << harmony << false
                                 << QStringList{u"Bob"_s, u"Eve"_s, u"Zoe"_s, u"Amy"_s, u"Tom"_s, u"Ada"_s,
                                                u"Max"_s, u"Ian"_s, u"Lee"_s, u"Kim"_s, u"Sam"_s, u"Ruth"_s}
                                 << 5;
        StudioTargets harmony3 = want({3});
        harmony3.harmony = true;
        QTest::newRow("expression 3 in harmony")
            << harmony3 << false << QStringList{u"Amy"_s, u"Tom"_s,  u"Bob"_s, u"Eve"_s, u"Zoe"_s, u"Max"_s,
                                                u"Lee"_s, u"Ruth"_s, u"Ada"_s, u"Ian"_s, u"Kim"_s, u"Sam"_s}
            << 2;
        // Three targets: Ian and Sam (6, 1, 5) meet all three; Ada and Eve two, each 1 away
        // on the others; Lee 2 + 2, Max 4 + 4 and Kim 8 + 1 away; then by the sum of
        // three distances: Ruth 8, Zoe and Tom 9, Bob and Amy 11.
        QTest::newRow("all three") << want({6}, {1}, {5}) << false
                                   << QStringList{u"Ian"_s, u"Sam"_s,  u"Ada"_s, u"Eve"_s, u"Lee"_s, u"Max"_s,
                                                  u"Kim"_s, u"Ruth"_s, u"Zoe"_s, u"Tom"_s, u"Bob"_s, u"Amy"_s}
                                   << 2;
        // Chaldean letters: Bob 2+7+2=11 and Max 4+1+6=11.
        QTest::newRow("chaldean 11") << want({11}) << true << QStringList{u"Bob"_s, u"Max"_s} << 2;
    }
    void targetCases()
    {
        QFETCH(StudioTargets, targets);
        QFETCH(bool, chaldean);
        QFETCH(QStringList, expected);
        QFETCH(int, meetingAll);
        StudioRequest request = listRequest(targets);
        request.chaldean = chaldean;
        request.limit = int(expected.size());
        CNameStudio studio;
        const StudioOutcome outcome = studio.search(request);
        QCOMPARE(names(outcome), expected);
        QCOMPARE(outcome.meetingAll, meetingAll);
        QCOMPARE(outcome.candidates, 12);
        QCOMPARE(outcome.lifePath, 5);
        checkAgainstEngine(request, outcome);
        for (const StudioResult &r : outcome.results) {
            QVERIFY(r.sources == CandidateSource::List);
            QCOMPARE(r.targetsMet == r.targetsWanted, names(outcome).indexOf(r.name) < meetingAll);
        }
    }

    void resultDetails()
    {
        // Ian meets the expression and the heart's desire but not the harmony (6 with the
        // life path 5); his numbers' texts and the first sentence of his reading.
        CNameStudio studio;
        StudioTargets targets = want({6}, {1});
        targets.harmony = true;
        const StudioOutcome outcome = studio.search(listRequest(targets));
        const StudioResult &ian = outcome.results.at(0);
        QCOMPARE(ian.name, u"Ian"_s);
        QCOMPARE(ian.fullName, u"Anna Maria Lee"_s);
        QCOMPARE(ian.shortName, u"Ian"_s);
        // Words are reduced before adding (15 = 6, 10 = 1), so one word shows no total.
        QCOMPARE(ian.expressionText, u"6"_s);
        QCOMPARE(ian.heartDesireText, u"1"_s);
        QCOMPARE(ian.personalityText, u"5"_s);
        QVERIFY(ian.expressionMet && ian.heartDesireMet && !ian.personalityMet && !ian.harmonyMet);
        QCOMPARE(ian.targetsMet, 2);
        QCOMPARE(ian.targetsWanted, 3);
        QCOMPARE(ian.score, 20000 + 24);
        QCOMPARE(ian.karmicDebts, QList<int>());
        QCOMPARE(ian.readingSentence, u"A Minor Expression of 6 cares for others; it gathers people around a table."_s);

        const auto find = [&](const QString &name) {
            for (const StudioResult &r : outcome.results) {
                if (r.name == name)
                    return r;
            }
            return StudioResult();
        };
        QCOMPARE(find(u"Ruth"_s).karmicDebts, QList<int>{19});
        QCOMPARE(find(u"Eve"_s).karmicDebts, QList<int>{14});
        QCOMPARE(find(u"Bob"_s).readingSentence, u"A Minor Expression of 1 opens doors!"_s);
        QCOMPARE(find(u"Max"_s).readingSentence, u"A Minor Expression of 11 sees further than most"_s);
        QCOMPARE(find(u"Lee"_s).readingSentence, QString());
    }

    // The table the page shows: a row per result in rank order, and a sort by a number
    // column orders the numbers as numbers (11 after 9, not after 1).
    void resultsModelSortsNumbersAsNumbers()
    {
        CNameStudio studio;
        const StudioOutcome outcome = studio.search(listRequest(want({6})));
        StudioResultsModel model;
        model.setResults(outcome.results);
        QCOMPARE(model.rowCount(), int(outcome.results.size()));
        QCOMPARE(model.headerData(StudioResultsModel::HeartDesire, Qt::Horizontal).toString(), u"Heart's Desire"_s);
        for (int row = 0; row < model.rowCount(); ++row) {
            const StudioResult &r = outcome.results.at(row);
            QCOMPARE(model.index(row, StudioResultsModel::Rank).data().toInt(), row + 1);
            QCOMPARE(model.index(row, StudioResultsModel::Name).data().toString(), r.name);
            QCOMPARE(model.index(row, StudioResultsModel::Expression).data().toString(), r.expressionText);
            QCOMPARE(model.index(row, StudioResultsModel::Meets).data().toString().contains(u"expression"_s),
                     r.expressionMet);
        }

        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&model);
        sorted.setSortRole(StudioResultsModel::SortRole);
        sorted.sort(StudioResultsModel::Expression, Qt::AscendingOrder);
        QList<int> expressions;
        for (int row = 0; row < sorted.rowCount(); ++row)
            expressions << sorted.index(row, StudioResultsModel::Expression).data(StudioResultsModel::SortRole).toInt();
        QVERIFY(std::is_sorted(expressions.cbegin(), expressions.cend()));
        QVERIFY2(expressions.contains(11) && expressions.first() < 10, qPrintable(QString::number(expressions.size())));
        QCOMPARE(expressions.size(), model.rowCount());
    }

    void tiesKeepTheCandidateOrder()
    {
        // Reversing the list reverses the order of the names of equal score, and the same
        // search gives the same ranking again.
        StudioRequest request = listRequest(want({6}));
        CNameStudio studio;
        const QStringList first = names(studio.search(request));
        QCOMPARE(names(studio.search(request)), first);
        std::reverse(request.userList.begin(), request.userList.end());
        const QStringList reversed = names(studio.search(request));
        QCOMPARE(reversed.mid(0, 4), (QStringList{u"Sam"_s, u"Kim"_s, u"Ian"_s, u"Ada"_s}));
        QCOMPARE(reversed.mid(5, 2), (QStringList{u"Ruth"_s, u"Lee"_s}));
        QCOMPARE(reversed.mid(7, 2), (QStringList{u"Tom"_s, u"Amy"_s}));
        QCOMPARE(reversed.mid(10, 2), (QStringList{u"Zoe"_s, u"Bob"_s}));
    }

    void refusedNamesAreNeverProposed()
    {
        // No vowel, no letter, nothing but spaces and commas: the program would refuse
        // them as short names.
        StudioRequest request = listRequest({});
        request.userList = {u"Brr"_s, u"1234"_s, u" , "_s, u"Ada"_s, u"ada"_s, u"  Ada  "_s};
        CNameStudio studio;
        const StudioOutcome outcome = studio.search(request);
        QCOMPARE(names(outcome), QStringList{u"Ada"_s});
        QCOMPARE(outcome.candidates, 1);
    }

    void givenNamesTakeTheFirstWord()
    {
        // A given name replaces the first word of the short name (Anna Lee): Ada Lee is
        // 6 + 4 = 10 = 1, vowels 2 + 1 = 3, consonants 4 + 3 = 7.
        StudioRequest request = listRequest(want({1}, {3}, {7}));
        request.sources = CandidateSource::Given;
        request.limit = 10000;
        CNameStudio studio;
        const StudioOutcome outcome = studio.search(request);
        QCOMPARE(outcome.candidates, shippedGivenNames().size());
        const QStringList found = names(outcome);
        const qsizetype ada = found.indexOf(u"Ada Lee"_s);
        QVERIFY(ada >= 0 && ada < outcome.meetingAll);
        const StudioResult &r = outcome.results.at(ada);
        QCOMPARE(r.expressionText, u"1/10"_s);
        QCOMPARE(r.givenName, u"Ada"_s);
        QCOMPARE(r.origin, u"germanic"_s);
        QVERIFY(r.givenSex == NameSex::Female);
        for (const StudioResult &each : outcome.results)
            QVERIFY2(each.shortName.endsWith(u" Lee"_s) && each.fullName == u"Anna Maria Lee"_s, qPrintable(each.name));
        checkAgainstEngine(request, outcome);

        // A full name of one word is the family name: the given name goes before it.
        request.fullName = u"Stone"_s;
        request.chosen = ChosenName::FullName;
        request.limit = 3;
        for (const StudioResult &each : studio.search(request).results) {
            QVERIFY2(each.fullName.endsWith(u" Stone"_s) && each.shortName == each.fullName, qPrintable(each.name));
        }
    }

    void givenNamesOfOneSex()
    {
        StudioRequest request = listRequest({});
        request.sources = CandidateSource::Given | CandidateSource::Variant;
        request.limit = 100000;
        CNameStudio studio;
        for (const GivenNamesFor filter : {GivenNamesFor::Women, GivenNamesFor::Men}) {
            request.givenFor = filter;
            const StudioOutcome outcome = studio.search(request);
            QVERIFY(outcome.candidates > shippedGivenNames().size());
            const NameSex excluded = filter == GivenNamesFor::Women ? NameSex::Male : NameSex::Female;
            for (const StudioResult &r : outcome.results)
                QVERIFY2(r.givenSex != excluded, qPrintable(r.name));
        }
    }

    void sourcesAreMarked()
    {
        // John Robert Stone choosing a short name from his own names, the given names and
        // their variants: John Stone is his own and a given name, proposed once; Jon Stone
        // is a nickname and a listed name; Johne Stone a variant of his own name.
        StudioRequest request;
        request.fullName = u"John Robert Stone"_s;
        request.birthDate = QDate(1975, 6, 14);
        request.sources = CandidateSource::Own | CandidateSource::Given | CandidateSource::Variant;
        request.limit = 100000;
        CNameStudio studio;
        const StudioOutcome outcome = studio.search(request);
        const auto find = [&](const QString &name) {
            int count = 0;
            StudioResult found;
            for (const StudioResult &r : outcome.results) {
                if (r.name == name) {
                    found = r;
                    ++count;
                }
            }
            return count == 1 ? found : StudioResult();
        };
        QVERIFY(find(u"John Stone"_s).sources == (CandidateSource::Own | CandidateSource::Given));
        QCOMPARE(find(u"John Stone"_s).givenName, u"John"_s);
        QVERIFY(find(u"Jon Stone"_s).sources == (CandidateSource::Own | CandidateSource::Given));
        QVERIFY(find(u"J. R. Stone"_s).sources == CandidateSource::Own);
        const StudioResult johne = find(u"Johne Stone"_s);
        QVERIFY(johne.sources.testFlags(CandidateSource::Own | CandidateSource::Variant));
        QCOMPARE(johne.variantOf, u"John Stone"_s);
        QCOMPARE(johne.variantChange, u"added e"_s);
        // Robert Stone's variants never touch the family name.
        for (const StudioResult &r : outcome.results) {
            if (r.variantOf == u"Robert Stone"_s)
                QVERIFY2(r.name.endsWith(u" Stone"_s), qPrintable(r.name));
        }
        const StudioResult katherine = find(u"Katherine Stone"_s);
        QVERIFY(katherine.sources == CandidateSource::Given);
        const StudioResult kathrine = find(u"Catherrine Stone"_s);
        QVERIFY(kathrine.sources == (CandidateSource::Given | CandidateSource::Variant));
        QCOMPARE(kathrine.variantOf, u"Catherine"_s);
        QCOMPARE(kathrine.variantChange, u"double r"_s);
        QCOMPARE(outcome.results.size(), outcome.candidates);
        checkAgainstEngine(request, outcome);
    }

    void everyOptionAgreesWithTheEngine_data()
    {
        QTest::addColumn<bool>("chaldean");
        QTest::addColumn<bool>("reduceWords");
        QTest::addColumn<bool>("masterLetters");
        QTest::addColumn<bool>("fullName");
        QTest::newRow("pythagorean short") << false << true << false << false;
        QTest::newRow("pythagorean full") << false << true << false << true;
        QTest::newRow("raw word sums") << false << false << false << false;
        QTest::newRow("K and V kept as 11 and 22") << false << true << true << true;
        QTest::newRow("chaldean") << true << true << false << false;
        QTest::newRow("chaldean raw word sums full") << true << false << false << true;
    }
    void everyOptionAgreesWithTheEngine()
    {
        // Every candidate of every source, ranked against three targets: the studio's
        // own totals and the engine's whole calculation must give the same numbers.
        QFETCH(bool, chaldean);
        QFETCH(bool, reduceWords);
        QFETCH(bool, masterLetters);
        QFETCH(bool, fullName);
        StudioRequest request;
        request.fullName = u"Kevin Vladimir Valkova"_s;
        request.shortName = u"Kev Valkova"_s;
        request.birthDate = QDate(1988, 2, 29);
        request.chaldean = chaldean;
        request.options.NameWD = reduceWords;
        request.options.NameDD = !masterLetters;
        request.chosen = fullName ? ChosenName::FullName : ChosenName::ShortName;
        request.sources = CandidateSource::Own | CandidateSource::Given | CandidateSource::Variant
                          | CandidateSource::List;
        request.userList = {u"Vivid Kettle Works"_s, u"Kavya"_s};
        request.targets = want({8, 22}, {6}, {11});
        request.targets.harmony = true;
        request.targets.avoidDebts = true;
        request.limit = 100000;
        CNameStudio studio;
        const StudioOutcome outcome = studio.search(request);
        QVERIFY(outcome.candidates > 3 * shippedGivenNames().size());
        QCOMPARE(outcome.results.size(), outcome.candidates);
        int meetingAll = 0;
        for (const StudioResult &r : outcome.results)
            meetingAll += r.targetsMet == r.targetsWanted ? 1 : 0;
        QCOMPARE(meetingAll, outcome.meetingAll);
        checkAgainstEngine(request, outcome);
    }

    void harmony_data()
    {
        QTest::addColumn<int>("lifePath");
        QTest::addColumn<QList<int>>("inHarmony"); // of 1..9, 11, 22, 33
        QTest::newRow("1") << 1 << QList<int>{1, 3, 5, 7, 9};
        QTest::newRow("2") << 2 << QList<int>{2, 3, 4, 6, 8, 11, 22, 33};
        QTest::newRow("3") << 3 << QList<int>{1, 2, 3, 5, 6, 9, 11, 33};
        QTest::newRow("4") << 4 << QList<int>{2, 4, 6, 7, 8, 11, 22, 33};
        QTest::newRow("5") << 5 << QList<int>{1, 3, 5, 7, 9};
        QTest::newRow("6") << 6 << QList<int>{2, 3, 4, 6, 8, 9, 11, 22, 33};
        QTest::newRow("7") << 7 << QList<int>{1, 4, 5, 7, 22};
        QTest::newRow("9") << 9 << QList<int>{1, 3, 5, 6, 9, 33};
        QTest::newRow("22 as 4") << 22 << QList<int>{2, 4, 6, 7, 8, 11, 22, 33};
        QTest::newRow("11 as 2") << 11 << QList<int>{2, 3, 4, 6, 8, 11, 22, 33};
        QTest::newRow("8") << 8 << QList<int>{2, 4, 6, 8, 11, 22, 33};
        QTest::newRow("no life path") << 0 << QList<int>{};
    }
    void harmony()
    {
        QFETCH(int, lifePath);
        QFETCH(QList<int>, inHarmony);
        QList<int> found;
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22, 33}) {
            if (CNameStudio::inHarmony(lifePath, n))
                found.append(n);
        }
        QCOMPARE(found, inHarmony);
    }
};

QTEST_GUILESS_MAIN(TestNameStudio)
#include "tst_namestudio.moc"
