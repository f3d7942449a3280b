// orlith-cli matrix, compat, pet, celebrities and their report kinds, run as a process.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "clirun.h"

using namespace Qt::StringLiterals;

// Runs orlith-cli as a separate process and checks its exit status and standard output against
// known results. The _data slots fill tables of arguments and expected outcomes, and Qt Test calls
// the slot of the matching name once for each row. Output passes through runCli and then parse, so
// JSON is compared as objects and the order of keys does not matter. In the subcommand table,
// status 0 goes with an accepted request, 1 with rejected data reported as JSON, and 2 with a
// usage error that leaves standard output empty. The batch and report tests write their files to
// one shared temporary folder.
class TestSpecialCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void subcommands_data();
    void subcommands();
    void batch();
    void reportKinds_data();
    void reportKinds();

private:
    // Lives as long as the test object and is deleted with it, so the tests that write here need
    // no clean-up but must use different file names.
    QTemporaryDir m_dir;
};

namespace {

// The macro has to expand to a string literal, because QStringLiteral builds the string at compile
// time.
const QString fixture = QStringLiteral(ORLITH_SPECIAL_READINGS);

Run runCli(const QStringList &args)
{
    return runTool(args);
}

// Malformed JSON, or JSON whose top level is not an object, gives an empty object here. Comparing
// with a filled object then fails as it should, but an expected empty output has to be checked on
// the raw bytes.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Holds only the options that the compat subcommand and the couple's reports have in common. The
// subcommand, the sex and the data file are added by the rows that need them.
const QStringList adaAndBob{u"--full"_s,         u"Ada Lee"_s,   u"--birth"_s,         u"1990-07-04"_s,
                            u"--partner-full"_s, u"Bob Stone"_s, u"--partner-birth"_s, u"1987-03-25"_s};

} // namespace

// When a check in this slot fails, Qt Test runs none of the other tests, so a missing program or
// data file shows up once and not as a failure in every row.
void TestSpecialCli::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(ORLITH_BIN_DIR) + u"/orlith-cli"_s));
    QVERIFY(QFile::exists(fixture));
    QVERIFY(m_dir.isValid());
}

void TestSpecialCli::subcommands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("expected"); // compact JSON; empty for a usage error

    // In the expected list, entries 1 to 9 also account for the last eight. Laid out in threes,
    // the rows give 2+1+3=6, 1+2+0=3 and 1+2+1=4, the columns 2+1+1=4, 1+2+2=5 and 3+0+1=4, and
    // the diagonals 2+2+1=5 and 3+2+1=6.
    QTest::newRow("matrix") << QStringList{u"matrix"_s, u"--birth"_s, u"1987-03-25"_s} << 0
                            << QByteArray(R"({"matrixCounts":[0,2,1,3,1,2,0,1,2,1,6,3,4,4,5,4,5,6]})");
    // Month 13 cannot be read as a date, so it counts as a usage error and not as rejected data.
    QTest::newRow("matrix with a bad date")
        << QStringList{u"matrix"_s, u"--birth"_s, u"1987-13-01"_s} << 2 << QByteArray();
    // the texts worked out by hand in tst_compatibility
    QTest::newRow("compat") << (QStringList{u"compat"_s} + adaAndBob + QStringList{u"--male"_s}) << 0
                            << QByteArray(R"({"compatibilityTexts":["24","120","60","120","8","20","28","3+8=2",)"
                                          R"("35%","4+25=2","75%","88%","75%","1+2=3","90%","69%"],"valid":true,)"
                                          // the same texts by name, typed; the sums keep their text
                                          R"("homeProduct":24,"partnerHomeProduct":120,"spiritualProduct":60,)"
                                          R"("partnerSpiritualProduct":120,"homeStability":8,"spiritualStability":20,)"
                                          R"("marriageTerm":28,"lifePathSum":"3+8=2","lifePathCode":2,)"
                                          R"("lifePathPercent":35,"birthDaySum":"4+25=2","birthDayCode":2,)"
                                          R"("birthdayPercent":75,"familyPercent":88,"carnalPercent":75,)"
                                          R"("nameSum":"1+2=3","nameCode":3,"namePercent":90,"overallPercent":69})");
    // The options are well formed here and only the name is unusable, so the answer is a JSON
    // object with status 1. It has no compatibility keys at all.
    QTest::newRow("compat with a rejected partner name")
        << QStringList{u"compat"_s,         u"--full"_s, u"Ada Lee"_s,         u"--birth"_s,   u"1990-07-04"_s,
                       u"--partner-full"_s, u"!!!"_s,    u"--partner-birth"_s, u"1987-03-25"_s}
        << 1 << QByteArray(R"({"valid":false,"error":"Error! Incorrect full or short name!"})");
    // Each sex option is valid alone; giving both is the error.
    QTest::newRow("compat with both sexes")
        << (QStringList{u"compat"_s} + adaAndBob + QStringList{u"--female"_s, u"--male"_s}) << 2 << QByteArray();
    // The accent is stripped, the double blank kept: LEE 13, an empty word, G 7.
    QTest::newRow("pet") << QStringList{u"pet"_s,        u"--name"_s,     u"L\u00e9e  G"_s, u"--birth"_s,
                                        u"2015-05-20"_s, u"--forecast"_s, u"2024-03-10"_s}
                         << 0
                         << QByteArray(R"({"expressionText":"2/11","expressionWordsText":"=4/13+0+7=11=2",)"
                                       R"("heartDesireText":"1","heartDesireWordsText":"=1/10+0+0=1",)"
                                       R"("personalityText":"1/10","personalityWordsText":"=3+0+7=10=1",)"
                                       R"("birthdayText":"6","personalYearText":"2","vowelValuesLine":" 55   ",)"
                                       R"("consonantValuesLine":"3    7","valid":true,)"
                                       // the numbers of the texts: 2 of "2/11"
                                       R"("petNumber":2,"heartDesire":1,"personality":1,"birthdayCode":6,)"
                                       R"("forecastDayCode":2})");
    // A blank name is rejected, yet the object keeps its full set of keys. The birthday code needs
    // no name and is still worked out: 2+0+1+5+0+5+2+0=15, then 1+5=6. The forecast stays open, as
    // an empty text and a null code.
    QTest::newRow("pet with a blank name")
        << QStringList{u"pet"_s, u"--name"_s, u"  "_s, u"--birth"_s, u"2015-05-20"_s, u"--forecast"_s, u"2024-03-10"_s}
        << 1
        << QByteArray(R"({"expressionText":"0","expressionWordsText":"=0+0+0=0","heartDesireText":"0",)"
                      R"("heartDesireWordsText":"=0+0+0=0","personalityText":"0","personalityWordsText":"=0+0+0=0",)"
                      R"("birthdayText":"6","personalYearText":"","vowelValuesLine":"  ","consonantValuesLine":"  ",)"
                      R"("valid":false,"error":"Error! Incorrect pet name!",)"
                      R"("petNumber":0,"heartDesire":0,"personality":0,"birthdayCode":6,"forecastDayCode":null})");
    // Leaving the option out is a usage error, unlike the blank name above, which is read and then
    // rejected.
    QTest::newRow("pet without a name") << QStringList{u"pet"_s, u"--birth"_s, u"2015-05-20"_s} << 2 << QByteArray();
    // the lists of tst_celebrities for the same person and fixture
    QTest::newRow("celebrities")
        << QStringList{u"celebrities"_s, u"--full"_s, u"Ada  Lee"_s, u"--birth"_s,
                       u"1990-07-04"_s,  u"--data"_s, fixture}
        << 0
        << QByteArray(R"({"lifePath":3,"lifePathText":"4+7+1=12=3","expression":1,"expressionText":"1/10",)"
                      R"("lifePathMatches":[0,2,5],"birthDayMatches":[0,1,123],"expressionMatches":[0,3,123],)"
                      R"("valid":true,"celebrities":[)"
                      // each matched record once, with what it shares (its description says what it should)
                      R"({"index":0,"name":"Alpha Both","date":"1950-07-04",)"
                      R"("description":"Shares life path, day and expression with Ada Lee",)"
                      R"("shared":{"lifePath":3,"birthDay":4,"expression":1}},)"
                      R"({"index":1,"name":"Beta Day","date":"1960-11-04",)"
                      R"("description":"Same day of the month, another month","shared":{"birthDay":4}},)"
                      R"({"index":2,"name":"Gamma Nobirthday","date":"1970-07-04",)"
                      R"("description":"Birthday number line held 0","shared":{"lifePath":3}},)"
                      R"({"index":3,"name":"Delta Master","date":"1945-02-13",)"
                      R"("description":"Master life path","shared":{"expression":1}},)"
                      R"({"index":5,"name":"Epsilon Noexpression","date":"1980-03-05",)"
                      R"("description":"Expression line held 0","shared":{"lifePath":3}},)"
                      R"({"index":123,"name":"Zeta Late","date":"1999-01-04",)"
                      R"("description":"Record 123","shared":{"birthDay":4,"expression":1}}]})");
    // A rejected name leaves only the two keys, without empty match lists.
    QTest::newRow("celebrities for a rejected name")
        << QStringList{u"celebrities"_s, u"--full"_s, u"Bcd"_s, u"--birth"_s, u"1990-07-04"_s, u"--data"_s, fixture}
        << 1 << QByteArray(R"({"valid":false,"error":"Error! Incorrect full or short name!"})");
}

void TestSpecialCli::subcommands()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, expected);
    const Run run = runCli(args);
    QCOMPARE(run.exitCode, exitCode);
    // The raw bytes are checked when nothing is expected. Through parse, stray text that is not
    // JSON would become an empty object and look the same as no output.
    if (expected.isEmpty())
        QVERIFY2(run.out.isEmpty(), run.out.constData());
    else
        QCOMPARE(parse(run.out), parse(expected));
}

// One good record and two bad ones show that a rejected line does not stop the batch: each line
// gets its own answer, in input order. A date that cannot exist is reported in that answer and
// does not end the run with status 2.
void TestSpecialCli::batch()
{
    const QString path = m_dir.filePath(u"couples.jsonl"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The line breaks are ordinary literals between the raw ones, since \n inside a raw string
    // would be written as two characters.
    file.write(
        R"({"full":"Ada Lee","birth":"1990-07-04","partnerFull":"Bob Stone","partnerBirth":"1987-03-25","male":true})"
        "\n"
        R"({"full":"Ada Lee","birth":"1990-07-04","partnerFull":"Bob Stone","partnerBirth":"1987-02-30"})"
        "\n"
        R"({"full":"Ada Lee","birth":"1990-07-04","partnerFull":"!!!","partnerBirth":"1987-03-25"})"
        "\n");
    // Closing writes out what is still buffered, which must happen before the other process reads
    // the file.
    file.close();

    const Run run = runCli({u"compat"_s, u"--batch"_s, path});
    QCOMPARE(run.exitCode, 1); // two lines are rejected
    // Without trimming, the line break at the end would add a fourth, empty entry.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    // Index 15 is the last of the sixteen texts, the same 69% that the single compat run expects.
    QCOMPARE(parse(lines.at(0)).value(u"compatibilityTexts"_s).toArray().at(15).toString(), u"69%"_s);
    QCOMPARE(parse(lines.at(0)).value(u"valid"_s).toBool(), true);
    QCOMPARE(parse(lines.at(1)).value(u"valid"_s).toBool(), false);
    // The message counts lines from 1 and names the command line option, although the record's key
    // is partnerBirth. Only the beginning is compared, which leaves the rest of the wording free.
    QVERIFY(parse(lines.at(1)).value(u"error"_s).toString().startsWith(u"line 2: --partner-birth"_s));
    QCOMPARE(parse(lines.at(2)),
             parse(R"({"valid":false,"error":"line 3: Error! Incorrect full or short name!","line":3})"));
}

void TestSpecialCli::reportKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("fragment");

    // The fragment contains \r\n, so it also fixes the line endings of the written report.
    QTest::newRow("psychomatrix")
        << u"psychomatrix"_s << adaAndBob
        << u"<h2>Numerology Psychomatrix Chart for</h2>\r\n<h2>Ada Lee, Wed Jul 4 1990</h2>"_s;
    QTest::newRow("compatibility") << u"compatibility"_s << adaAndBob
                                   << u"ADA LEE, Wed Jul 4 1990<br />and<br />BOB STONE, Wed Mar 25 1987"_s;
    // This is record 123 of the data file, dated 1999-01-04 there; the report writes the month
    // first and without leading zeros.
    QTest::newRow("celebrities") << u"celebrities"_s << (adaAndBob + QStringList{u"--data"_s, fixture})
                                 << u"Zeta Late, 1/4/1999</h2>"_s;
    QTest::newRow("pet") << u"pet"_s << QStringList{u"--name"_s,     u"Lee  G"_s,     u"--birth"_s,
                                                    u"2015-05-20"_s, u"--forecast"_s, u"2024-03-10"_s}
                         << u"<h2>Pet number 2/11</h2>"_s;
}

void TestSpecialCli::reportKinds()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, args);
    QFETCH(QString, fragment);
    // The kind is part of the file name, so no row can pass on a report left by an earlier one.
    const QString out = m_dir.filePath(kind + u".html"_s);
    const Run run = runCli(QStringList{u"report"_s, u"--kind"_s, kind, u"--out"_s, out} + args);
    QCOMPARE(run.exitCode, 0);
    // The object stands in parentheses because the preprocessor would take the commas between its
    // braces as separators of macro arguments.
    QCOMPARE(parse(run.out), (QJsonObject{{u"valid"_s, true}, {u"kind"_s, kind}, {u"out"_s, out}}));
    QFile file(out);
    // Opened without the Text flag, so that \r\n reaches the comparison unchanged.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY2(html.contains(fragment), qPrintable(html.left(2000)));
}

// The tests need no window system themselves, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestSpecialCli)
#include "tst_specialcli.moc"
