// orlith-cli names, run as a process: the names it proposes carry the numbers the numbers
// command calculates for them, rank by rank, and bad targets and sources are refused.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "clirun.h"

using namespace Qt::StringLiterals;

namespace {

// The three numbers that are not reduced to one digit when wanted and calculated numbers are
// compared. The same three end targetNumbers, so the two have to change together.
bool isMaster(int n)
{
    return n == 11 || n == 22 || n == 33;
}

// Adds the last digit to the rest until one digit is left, without stopping at a master number: 11
// gives 2, 22 gives 4, 33 gives 6. A number from 0 to 9 comes back unchanged.
int digitOf(int n)
{
    while (n > 9)
        n = n / 10 + n % 10;
    return n;
}

/// Whether a number meets a wanted one: itself, or a master number its digit is wanted.
bool meets(int number, int wanted)
{
    // The rule works one way only. A calculated 11 meets a wanted 2, but a calculated 2 does not
    // meet a wanted 11, because the digit counts only where the wanted number is itself at most 9.
    return number == wanted || (wanted <= 9 && isMaster(number) && digitOf(number) == wanted);
}

// One draw in two forms: args for the names command, person for the numbers command that checks
// its results. Whatever changes the calculation has to go into both, or the two commands would
// work on different people.
struct TargetSet
{
    QStringList args;   ///< the names command's flags
    QJsonObject person; ///< the person's flags for the numbers command, as a batch line
    bool fullChosen = false;
    QMap<QString, QList<int>> wanted; ///< by the names command's number name
};

// The numbers a target may ask for. Drawing from a plain range would bring in numbers such as 10,
// which the command refuses with exit code 2.
const QList<int> targetNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22, 33};

// A person, a chosen name, some wanted numbers and sources, drawn from the generator.
TargetSet randomTargets(QRandomGenerator &random, const QString &listFile)
{
    // Each bounded() call moves the generator on, so adding a draw, reordering the draws or
    // changing the length of a list changes every set that follows under the same seed.
    static const QStringList fulls{u"Anna Maria Kowalski"_s,   u"John Robert Stone"_s, u"Li Wei"_s,
                                   u"Margaret Ellen O'Hara"_s, u"Kofi Mensah"_s,       u"Stone"_s};
    static const QStringList births{u"1990-05-17"_s, u"1962-11-29"_s, u"2001-02-03"_s, u"1948-08-08"_s};
    TargetSet set;
    const QString full = fulls.at(random.bounded(fulls.size()));
    const QString birth = births.at(random.bounded(births.size()));
    set.fullChosen = random.bounded(4) == 0;
    set.args << u"names"_s << u"--full"_s << full << u"--birth"_s << birth << u"--limit"_s
             << QString::number(1 + random.bounded(12));
    // No short name yet: the test adds it, and replaces the full name, from each result before it
    // asks for the numbers.
    set.person = {{u"full"_s, full}, {u"birth"_s, birth}};
    if (set.fullChosen)
        set.args << u"--choose"_s << u"full"_s;
    // The letter system changes the totals, so it is set for both commands.
    if (random.bounded(3) == 0) {
        set.args << u"--chaldean"_s;
        set.person.insert(u"chaldean"_s, true);
    }

    QStringList targets;
    for (const QString &name : {u"expression"_s, u"heartDesire"_s, u"personality"_s}) {
        // Draws 0, 1 or 2 wanted numbers for each name. Two become two items with the same name,
        // such as expression=3,expression=8, and either one meets the target. A name with none
        // gets no entry in wanted.
        for (int alternatives = random.bounded(3); alternatives > 0; --alternatives) {
            const int number = targetNumbers.at(random.bounded(targetNumbers.size()));
            targets << name + u'=' + QString::number(number);
            set.wanted[name].append(number);
        }
    }
    if (!targets.isEmpty())
        set.args << u"--target"_s << targets.join(u',');
    // Harmony and debts are not kept in the set, since the test compares the claims for the three
    // named numbers only.
    if (random.bounded(2))
        set.args << u"--harmony"_s;
    if (random.bounded(2))
        set.args << u"--avoid-debts"_s;

    QStringList sources;
    // From 1 to 15, so at least one source is drawn. The bits are own 1, given 2, list 4 and
    // variants 8: 13 gives own, the list and variants.
    const int bits = 1 + random.bounded(15);
    if (bits & 1)
        sources << u"own"_s;
    if (bits & 2)
        sources << u"given"_s;
    if (bits & 4)
        sources << listFile;
    if (bits & 8 || sources.isEmpty())
        sources << u"variants"_s;
    // A draw of 8 leaves variants alone, which the command refuses because variants are spellings
    // of other names, so the person's own names join them.
    if (sources == QStringList{u"variants"_s})
        sources.prepend(u"own"_s);
    set.args << u"--source"_s << sources.join(u',');
    return set;
}

} // namespace

// Each test starts the tool as a process and judges it by exit code, standard output and standard
// error, so nothing of the engine is linked into the expectations. Qt Test runs initTestCase()
// first and skips the tests if it fails.
class TestNamesCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void numbersConfirmEveryResult();
    void candidateList();
    void tsvFormat();
    void batch();
    void refused_data();
    void refused();

private:
    // Shared by all tests and removed with the object. Each test writes under its own file name,
    // so none depends on what another left there.
    QTemporaryDir m_dir;
};

void TestNamesCli::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(ORLITH_BIN_DIR) + u"/orlith-cli"_s));
    QVERIFY(m_dir.isValid());
}

// For 20 target sets drawn from a fixed seed, every proposed name is calculated again by
// the numbers command; its numbers, texts and the targets it claims to meet must agree,
// and the ranks must follow the score.
void TestNamesCli::numbersConfirmEveryResult()
{
    const QString list = writeFileIn(m_dir, u"brands.txt"_s,
                                     "# business names\nNova Works\n\nBlue Harbour\nQuill & Co\n");
    // The fixed seed repeats the same 20 sets in every run, so the command line in a failure
    // message can be run again.
    QRandomGenerator random(20261215);
    int checked = 0;
    for (int set = 0; set < 20; ++set) {
        const TargetSet t = randomTargets(random, list);
        const QString context = t.args.join(u' ');
        const Run names = runTool(t.args);
        QCOMPARE(names.exitCode, 0);
        const QList<QJsonObject> results = objectsOf(names.out);
        // Without a result the loops below would pass without checking anything.
        QVERIFY2(!results.isEmpty(), qPrintable(context));

        // One compact object per line, in rank order. The answers are matched to the results by
        // position, so the order must stay and no line may be left out.
        QByteArray batch;
        for (const QJsonObject &r : results) {
            QJsonObject line = t.person;
            line.insert(u"full"_s, r.value(u"fullName"_s));
            line.insert(u"short"_s, r.value(u"shortName"_s));
            batch += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
        }
        const Run numbers = runTool({u"numbers"_s, u"--batch"_s, u"-"_s}, batch);
        QCOMPARE(numbers.exitCode, 0);
        const QList<QJsonObject> confirmed = objectsOf(numbers.out);
        QCOMPARE(confirmed.size(), results.size());

        const QString prefix = t.fullChosen ? QString() : u"minor"_s;
        // The numbers command reports a short name's numbers under minor keys: expression becomes
        // minorExpression, heartDesire becomes minorHeartDesire. With the full name chosen the key
        // stays as it is.
        const auto key = [&prefix](const QString &name) {
            return prefix.isEmpty() ? name : prefix + name.at(0).toUpper() + name.mid(1);
        };
        // Starts at the largest int so that the first score passes; equal scores may follow each
        // other.
        int previousScore = INT_MAX;
        for (qsizetype i = 0; i < results.size(); ++i) {
            const QJsonObject &r = results.at(i);
            const QJsonObject &n = confirmed.at(i);
            const QString what = context + u" -> "_s + r.value(u"name"_s).toString();
            QCOMPARE(r.value(u"rank"_s).toInt(), int(i) + 1);
            QVERIFY2(r.value(u"score"_s).toInt() <= previousScore, qPrintable(what));
            previousScore = r.value(u"score"_s).toInt();
            QCOMPARE(r.value(u"lifePath"_s), n.value(u"lifePath"_s));
            const QStringList met = r.value(u"meets"_s).toVariant().toStringList();
            for (const QString &name : {u"expression"_s, u"heartDesire"_s, u"personality"_s}) {
                QVERIFY2(r.value(name) == n.value(key(name)), qPrintable(what + u" "_s + name));
                QVERIFY2(r.value(name + u"Text"_s) == n.value(key(name) + u"Text"_s), qPrintable(what));
                const int number = r.value(name).toInt();
                const QList<int> wanted = t.wanted.value(name);
                // The comparison catches a false claim as well as a missing one. With 2 and 8
                // wanted, an 11 must be listed as met; a name without a target has an empty list,
                // so it must not be listed.
                const bool isMet = std::any_of(wanted.cbegin(), wanted.cend(),
                                               [number](int w) { return meets(number, w); });
                QVERIFY2(met.contains(name) == isMet, qPrintable(what + u" meets "_s + name));
            }
            QVERIFY2(!r.value(u"reading"_s).toString().isEmpty(), qPrintable(what));
            ++checked;
        }
    }
    qInfo("%d names confirmed", checked);
}

// The lines of the user's list are whole names: proposed as they are, marked as the
// list's, comment and blank lines left out.
void TestNamesCli::candidateList()
{
    const QString list = writeFileIn(m_dir, u"shortlist.txt"_s, "Nova Stone\n# not a name\n\nAda Stone\n");
    // The limit of 10 is well above the two names in the file, so a comment line taken for a name
    // would show up as an extra result.
    const Run run = runTool({u"names"_s, u"--full"_s, u"John Robert Stone"_s, u"--birth"_s, u"1962-11-29"_s,
                             u"--source"_s, list, u"--limit"_s, u"10"_s});
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> results = objectsOf(run.out);
    QStringList names;
    for (const QJsonObject &r : results) {
        names << r.value(u"name"_s).toString();
        QVERIFY(r.value(u"sources"_s).toArray().contains(u"list"_s));
    }
    // Sorted because the ranking of the two is not the point here.
    names.sort();
    QCOMPARE(names, (QStringList{u"Ada Stone"_s, u"Nova Stone"_s}));
}

// The TSV form holds the same results as the JSON form, after one header line.
void TestNamesCli::tsvFormat()
{
    const QStringList args{u"names"_s,        u"--full"_s,     u"Anna Maria Kowalski"_s,
                           u"--birth"_s,      u"1990-05-17"_s, u"--target"_s,
                           u"expression=8"_s, u"--limit"_s,    u"5"_s};
    const Run json = runTool(args);
    const Run tsv = runTool(args + QStringList{u"--format"_s, u"tsv"_s});
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(tsv.exitCode, 0);
    const QList<QJsonObject> results = objectsOf(json.out);
    QVERIFY(tsv.out.endsWith('\n'));
    // The final newline is taken off first, or split() would add an empty last line and the count
    // would be one too high.
    const QList<QByteArray> lines = tsv.out.chopped(1).split('\n');
    QCOMPARE(lines.size(), results.size() + 1);
    const QList<QByteArray> header = lines.first().split('\t');
    QCOMPARE(header.mid(0, 2), (QList<QByteArray>{"rank", "name"}));
    for (qsizetype i = 0; i < results.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i + 1).split('\t');
        QCOMPARE(fields.size(), header.size());
        // Columns are found by their header, so beyond rank and name their order is free.
        QCOMPARE(fields.at(header.indexOf("name")), results.at(i).value(u"name"_s).toString().toUtf8());
        // The expression column carries the text form of the number, not the bare number.
        QCOMPARE(fields.at(header.indexOf("expression")), results.at(i).value(u"expressionText"_s).toString().toUtf8());
    }
}

// A batch prints each request's names in rank order, rank 1 starting the next request's,
// and a rejected line as its error object.
void TestNamesCli::batch()
{
    const QByteArray input = R"({"full":"Ann Lee","birth":"1990-01-02","limit":"3","target":"expression=5"}
{"full":"Bo Li","birth":"1990-01-02","target":"expression=99"}
{"full":"Bo Li","birth":"1990-01-02","limit":"2","choose":"full","source":"own"}
)";
    const Run run = runTool({u"names"_s, u"--batch"_s, u"-"_s}, input);
    // One rejected line makes the whole run end with 1, though the requests around it are still
    // answered.
    QCOMPARE(run.exitCode, 1);
    const QList<QJsonObject> objects = objectsOf(run.out);
    // Three names, one error object and two names.
    QCOMPARE(objects.size(), 6);
    QList<int> ranks;
    for (const QJsonObject &o : objects)
        ranks << o.value(u"rank"_s).toInt();
    // The 0 belongs to the error object, which has no rank to read.
    QCOMPARE(ranks, (QList<int>{1, 2, 3, 0, 1, 2}));
    QCOMPARE(objects.at(3).value(u"valid"_s), QJsonValue(false));
    QVERIFY(objects.at(3).value(u"error"_s).toString().startsWith(u"line 2: --target"_s));
    QCOMPARE(objects.at(4).value(u"fullName"_s).toString(), objects.at(4).value(u"name"_s).toString());

    const Run single = runTool({u"names"_s, u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-01-02"_s, u"--limit"_s,
                                u"3"_s, u"--target"_s, u"expression=5"_s});
    // The same request given as flags must print, byte for byte, what the batch printed for its
    // first line.
    QCOMPARE(single.out, run.out.left(single.out.size()));
}

void TestNamesCli::refused_data()
{
    // Exit code 2 goes with a message on standard error and 1 with an error object on standard
    // output; refused() picks its checks by this column.
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // on standard error, or in the error object

    QTest::newRow("number out of range") << QStringList{u"--target"_s, u"expression=10"_s} << 2
                                         << u"--target: 'expression=10' wants a number"_s;
    QTest::newRow("number zero") << QStringList{u"--target"_s, u"heartDesire=0"_s} << 2
                                 << u"'heartDesire=0' wants a number"_s;
    QTest::newRow("not a number") << QStringList{u"--target"_s, u"personality=x"_s} << 2
                                  << u"'personality=x' wants a number"_s;
    QTest::newRow("unknown number") << QStringList{u"--target"_s, u"lifePath=3"_s} << 2
                                    << u"unknown number 'lifePath'"_s;
    QTest::newRow("no value") << QStringList{u"--target"_s, u"expression"_s} << 2 << u"is not NAME=NUMBER"_s;
    QTest::newRow("trailing comma") << QStringList{u"--target"_s, u"expression=3,"_s} << 2
                                    << u"'' is not NAME=NUMBER"_s;
    QTest::newRow("unknown masters") << QStringList{u"--masters"_s, u"yes"_s} << 2 << u"--masters"_s;
    QTest::newRow("empty source item") << QStringList{u"--source"_s, u"own,,given"_s} << 2 << u"an empty item"_s;
    QTest::newRow("variants alone") << QStringList{u"--source"_s, u"variants"_s} << 2 << u"variants are spellings"_s;
    QTest::newRow("missing list") << QStringList{u"--source"_s, u"own,no-such-list.txt"_s} << 2
                                  << u"the candidate list: cannot read no-such-list.txt: No such file"_s;
    QTest::newRow("folder as list") << QStringList{u"--source"_s, u"/"_s} << 2
                                    << u"the candidate list: cannot read /: it is a folder"_s;
    // Reading this device to its end would never finish, so it has to be refused by its kind.
    QTest::newRow("endless device as list")
        << QStringList{u"--source"_s, u"/dev/zero"_s} << 2 << u"cannot read /dev/zero: it is not a regular file"_s;
    QTest::newRow("limit zero") << QStringList{u"--limit"_s, u"0"_s} << 2 << u"--limit"_s;
    QTest::newRow("unknown format") << QStringList{u"--format"_s, u"csv"_s} << 2 << u"--format"_s;
    QTest::newRow("unknown name choice") << QStringList{u"--choose"_s, u"middle"_s} << 2 << u"--choose"_s;
    QTest::newRow("unknown given-for") << QStringList{u"--given-for"_s, u"girls"_s} << 2 << u"--given-for"_s;
    // The flags are accepted here, but the file holds only a comment, so the search itself comes
    // up without names. refused() puts the file's real path in place of EMPTY.
    QTest::newRow("empty list") << QStringList{u"--source"_s, u"EMPTY"_s} << 1 << u"no candidate name"_s;
}

void TestNamesCli::refused()
{
    QFETCH(QStringList, flags);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString empty = writeFileIn(m_dir, u"empty.txt"_s, "# nothing yet\n");
    // Replaces the word wherever it occurs in a flag, so no other row may contain EMPTY in
    // capitals.
    flags.replaceInStrings(u"EMPTY"_s, empty);
    // The flags under test follow a complete and valid request, so they alone can cause the
    // refusal.
    const Run run = runTool(QStringList{u"names"_s, u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-05-17"_s} + flags);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 2) {
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    } else {
        const QList<QJsonObject> objects = objectsOf(run.out);
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects.first().value(u"valid"_s), QJsonValue(false));
        QVERIFY(objects.first().value(u"error"_s).toString().contains(message));
    }
}

// Creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestNamesCli)
#include "tst_namescli.moc"
