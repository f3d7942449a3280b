// orlith-cli's contract, run as a process: every line on standard output is one JSON
// object, the exit status tells accepted (0), rejected (1) and unusable (2) input, a
// batch prints what single requests print, in input order, on one thread or two.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "clirun.h"
#include "smalldisk.h"
#include "specialfiles.h"

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Path of the readings file, given by the build. initTestCase stops the whole run if it is
// missing, since many rows pass it as --data.
const QString fixture = QStringLiteral(ORLITH_SPECIAL_READINGS);

// Here the command is the first element of args. An outputFile, when given, takes standard output,
// which is how the tests send it to /dev/full or to a file on the small disk.
Run runCli(const QStringList &args, const QByteArray &input = {}, const QString &outputFile = {})
{
    return runTool(args, input, outputFile);
}

/// The flags of a batch line: "marksFull": "12" becomes --marks-full 12, true a switch.
QStringList flagsOf(const QJsonObject &request)
{
    // A QJsonObject keeps its keys sorted, so the flags come out in key order and not in the order
    // a request was written in.
    QStringList args;
    for (auto it = request.begin(); it != request.end(); ++it) {
        QString flag = u"--"_s;
        // Each capital becomes a dash and its small letter, so partnerBirth gives --partner-birth.
        for (const QChar c : it.key())
            flag += c.isUpper() ? u"-"_s + c.toLower() : QString(c);
        // A switch has no value: true adds the bare flag and false adds nothing.
        if (it->isBool()) {
            if (it->toBool())
                args << flag;
        } else {
            // Joined by an equals sign, so a value that is blank or starts with a dash stays with
            // its flag. toString gives an empty string for a number, so requests may hold strings
            // and booleans only.
            args << flag + u'=' + it->toString();
        }
    }
    return args;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The compact form has no line break, since those inside strings are escaped. That makes the
// object fit for one batch line; the caller adds the line end.
QByteArray jsonLine(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The fixed forecast date keeps the day of the run out of the request, so a single run and a later
// batch run can be compared byte for byte.
QJsonObject person(const QString &full, const QString &birth)
{
    return {{u"full"_s, full}, {u"birth"_s, birth}, {u"forecast"_s, u"2026-12-15"_s}};
}

// Works on its own copy, so a base request can be varied again and again. An existing key is
// replaced: with(ann, "birth", ...) changes the date and does not add a second one.
QJsonObject with(QJsonObject o, const QString &key, const QJsonValue &value)
{
    o.insert(key, value);
    return o;
}

} // namespace

// Each test starts the real program and judges it by its exit status and its two output streams.
// Most come as a pair, where the _data slot builds the rows and the slot of the same name runs
// once per row. initTestCase goes first and leaves a link in m_dir that later rows write through;
// the other files in m_dir are made by the tests that need them.
class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The result serves as the path of the written file in the arguments of a run.
    QString write(const QString &name, const QByteArray &content) { return writeFileIn(m_dir, name, content); }

private slots:
    // Qt Test runs this before the other slots and skips them all if a check here fails, so a
    // missing program or fixture is reported once and not by each row.
    void initTestCase()
    {
        QVERIFY(QFile::exists(QStringLiteral(ORLITH_BIN_DIR) + u"/orlith-cli"_s));
        QVERIFY(QFile::exists(fixture));
        QVERIFY(m_dir.isValid());
        // A picture file name that leads to a full disk.
        QVERIFY(QFile::link(u"/dev/full"_s, m_dir.filePath(u"full.png"_s)));
    }

    // Rows give the arguments, the expected status and one key that shows the right kind of object
    // came back. The values themselves are checked in singleResults, and the exact messages in
    // other tests.
    void single_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("key"); // a key the object must have; empty for exit 2
        const QStringList ann{u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        // The report rows all write to this one file, so each but the first replaces an existing
        // report.
        const QString report = m_dir.filePath(u"r.html"_s);

        QTest::newRow("numbers") << QStringList{u"numbers"_s} + ann << 0 << u"essenceSum"_s;
        // One name with an accented letter, a double space, an apostrophe and a character beyond
        // 16 bits, given with both flag forms: the value after an equals sign and the value as the
        // next argument.
        QTest::newRow("numbers, options and letters mixed")
            << QStringList{u"numbers"_s,
                           u"--full=Kevin \u00C9mile  O'Vance \U0001F600"_s,
                           u"--birth=1968-11-30"_s,
                           u"--options"_s,
                           u"00111"_s,
                           u"--chaldean"_s,
                           u"--marks-full"_s,
                           u"0120"_s,
                           u"--forecast"_s,
                           u"2026-02-28"_s}
            << 0 << u"lifePathText"_s;
        // The name holds a right-to-left override, a tab and a bell character. They must not make
        // it a rejected name; singleResults checks what becomes of them.
        QTest::newRow("numbers, controls and overrides in the name")
            << QStringList{u"numbers"_s, u"--full"_s, u"\u202EAnn\tLee\u0007"_s, u"--birth"_s, u"1990-11-29"_s} << 0
            << u"fullNameUpper"_s;
        QTest::newRow("numbers, fields") << QStringList{u"numbers"_s, u"--fields"_s, u"lifePath,valid"_s} + ann << 0
                                         << u"lifePath"_s;
        QTest::newRow("numbers, rejected name")
            << QStringList{u"numbers"_s, u"--full"_s, u"Bcd"_s, u"--birth"_s, u"1990-01-01"_s} << 1 << u"error"_s;
        QTest::newRow("numbers, year 9999") << QStringList{u"numbers"_s,    u"--full"_s,    u"Ann"_s,  u"--birth"_s,
                                                           u"9999-12-31"_s, u"--options"_s, u"01011"_s}
                                            << 0 << u"lifePath"_s;
        // --chaldean stands where the name should be. It must not be taken for the name, so the
        // run is refused as bad usage.
        QTest::newRow("flag swallowing the next flag")
            << QStringList{u"numbers"_s, u"--birth"_s, u"1990-01-01"_s, u"--full"_s, u"--chaldean"_s} << 2 << QString();
        QTest::newRow("empty value") << QStringList{u"numbers"_s, u"--full="_s, u"--birth"_s, u"1990-01-01"_s} << 2
                                     << QString();
        // Every form of a date is a row of tst_commandtext's date table; here the exit status.
        QTest::newRow("slashed date") << QStringList{u"numbers"_s, u"--full"_s, u"Ann"_s, u"--birth"_s, u"1990/01/01"_s}
                                      << 2 << QString();
        QTest::newRow("unknown field") << QStringList{u"numbers"_s, u"--fields"_s, u"lifePath,nope"_s} + ann << 2
                                       << QString();
        QTest::newRow("field named twice")
            << QStringList{u"numbers"_s, u"--fields"_s, u"age,age"_s} + ann << 2 << QString();
        // An empty file name is refused; standard input has to be asked for with a dash.
        QTest::newRow("empty batch name") << QStringList{u"numbers"_s, u"--batch="_s} << 2 << QString();
        // A batch takes its people from the lines, so a person on the command line contradicts it.
        QTest::newRow("batch and a person") << QStringList{u"numbers"_s, u"--batch"_s, u"-"_s} + ann << 2 << QString();
        QTest::newRow("threads without batch")
            << QStringList{u"numbers"_s, u"--threads"_s, u"2"_s} + ann << 2 << QString();
        QTest::newRow("missing full name")
            << QStringList{u"numbers"_s, u"--birth"_s, u"1990-01-01"_s} << 2 << QString();
        // Four digits, where the accepted rows have five.
        QTest::newRow("bad options") << QStringList{u"numbers"_s, u"--options"_s, u"1101"_s} + ann << 2 << QString();

        QTest::newRow("analyze") << QStringList{u"analyze"_s, u"--text"_s, u"Orlith & <Co>"_s, u"--date"_s,
                                                u"2026-12-15"_s}
                                 << 0 << u"planesGrid"_s;
        // The flag is there and has a value, so this is status 1 with an error object. Status 2 is
        // for arguments that cannot be used at all.
        QTest::newRow("analyze, nothing to analyze")
            << QStringList{u"analyze"_s, u"--text"_s, u" , ,"_s} << 1 << u"error"_s;
        QTest::newRow("matrix") << QStringList{u"matrix"_s, u"--birth"_s, u"2000-01-09"_s} << 0 << u"matrixCounts"_s;
        QTest::newRow("compat") << QStringList{u"compat"_s,          u"--partner-full"_s, u"Bob Stone"_s,
                                               u"--partner-birth"_s, u"1987-03-25"_s,     u"--male"_s}
                                       + ann
                                << 0 << u"compatibilityTexts"_s;
        // The first person is accepted here, so the rejection can come only from the partner's
        // name.
        QTest::newRow("compat, partner name of commas")
            << QStringList{u"compat"_s, u"--partner-full"_s, u",,"_s, u"--partner-birth"_s, u"1987-03-25"_s} + ann << 1
            << u"error"_s;
        QTest::newRow("pet") << QStringList{u"pet"_s, u"--name"_s, u"Rex \U0001F436"_s, u"--birth"_s, u"2015-05-20"_s}
                             << 0 << u"expressionWordsText"_s;
        // The bell character is the whole name. It is a rejected name with status 1, unlike the
        // empty value of --full= above, which is bad usage.
        QTest::newRow("pet, only control characters")
            << QStringList{u"pet"_s, u"--name"_s, u"\u0007"_s, u"--birth"_s, u"2015-05-20"_s} << 1 << u"error"_s;
        QTest::newRow("celebrities") << QStringList{u"celebrities"_s, u"--data"_s, fixture} + ann << 0
                                     << u"lifePathMatches"_s;
        QTest::newRow("celebrities, missing readings")
            << QStringList{u"celebrities"_s, u"--data"_s, m_dir.filePath(u"none.dat"_s)} + ann << 2 << QString();
        QTest::newRow("readings") << QStringList{u"readings"_s, u"--data"_s, fixture} << 0 << u"sections"_s;
        QTest::newRow("readings, a folder") << QStringList{u"readings"_s, u"--data"_s, m_dir.path()} << 2 << QString();
        // One argument list serves four kinds, so the partner flags also go to kinds that describe
        // one person and must be accepted there.
        for (const QString &kind : {u"numerology"_s, u"celebrities"_s, u"compatibility"_s, u"psychomatrix"_s}) {
            QTest::addRow("report %s", qPrintable(kind))
                << QStringList{u"report"_s,    u"--kind"_s,          kind,           u"--out"_s,
                               report,         u"--data"_s,          fixture,        u"--partner-full"_s,
                               u"Bob Stone"_s, u"--partner-birth"_s, u"1987-03-25"_s}
                       + ann
                << 0 << u"out"_s;
        }
        // The analyzer takes a text and the pet report a name, so neither fits the argument list
        // of the loop above.
        QTest::newRow("report analyzer") << QStringList{u"report"_s, u"--kind"_s, u"analyzer"_s, u"--out"_s,
                                                        report,      u"--text"_s, u"Orlith"_s}
                                         << 0 << u"out"_s;
        QTest::newRow("report pet") << QStringList{u"report"_s, u"--kind"_s, u"pet"_s,     u"--out"_s,     report,
                                                   u"--name"_s, u"Rex"_s,    u"--birth"_s, u"2015-05-20"_s}
                                    << 0 << u"out"_s;
        // Its own file name, not the shared report path, because this run is to be rejected.
        QTest::newRow("report of a rejected name")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s,     m_dir.filePath(u"no.html"_s),
                           u"--full"_s, u"Bcd"_s,    u"--birth"_s,    u"1990-01-01"_s}
            << 1 << u"error"_s;
        // The report can name the device directly, while the chart row further down needs a link
        // whose name ends in .png.
        QTest::newRow("report on a full disk")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, u"/dev/full"_s} + ann << 2
            << QString();
        QTest::newRow("report into a folder")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, m_dir.path()} + ann << 2 << QString();
        // As with --full above, a flag is not accepted as the value of --out, so no file called
        // --chaldean is made.
        QTest::newRow("report named like a flag")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, u"--chaldean"_s} + ann << 2
            << QString();
        QTest::newRow("report of an unknown kind")
            << QStringList{u"report"_s, u"--kind"_s, u"tarot"_s, u"--out"_s, report} + ann << 2 << QString();
        QTest::newRow("chart") << QStringList{u"chart"_s, u"--layout"_s, u"3"_s, u"--out"_s,
                                              m_dir.filePath(u"chart.png"_s)}
                                      + ann
                               << 0 << u"layoutName"_s;
        // full.png is the link to /dev/full that initTestCase made.
        QTest::newRow("chart on a full disk")
            << QStringList{u"chart"_s, u"--out"_s, m_dir.filePath(u"full.png"_s)} + ann << 2 << QString();
        QTest::newRow("chart named like a flag")
            << QStringList{u"chart"_s, u"--out"_s, u"--chaldean"_s} + ann << 2 << QString();
        QTest::newRow("unknown command") << QStringList{u"horoscope"_s} << 2 << QString();
        QTest::newRow("unknown flag") << QStringList{u"matrix"_s, u"--birth"_s, u"2000-01-01"_s, u"--x"_s} << 2
                                      << QString();
    }
    // Status 2 ends the check early, because such a run prints no object: standard output must be
    // empty and the reason must be on standard error. For 0 and 1 there is exactly one object, and
    // it must agree with the status.
    void single()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, key);
        const Run run = runCli(args);
        // Checked first and with standard error as the message, so a failing row shows the tool's
        // own reason.
        QVERIFY2(run.exitCode == exitCode, run.err.constData());
        if (exitCode == 2) {
            QVERIFY2(run.out.isEmpty(), run.out.constData());
            // The reason is the last line (a painting command may get a platform notice first).
            const QByteArrayList errLines = run.err.trimmed().split('\n');
            QVERIFY2(errLines.last().startsWith("orlith-cli: "), run.err.constData());
            return;
        }
        const QList<QJsonObject> objects = objectsOf(run.out);
        QCOMPARE(objects.size(), 1);
        QVERIFY2(objects.first().contains(key), run.out.constData());
        // An object without "valid" counts as accepted, because --fields can leave that key out. A
        // rejected one has to say false.
        QCOMPARE(objects.first().value(u"valid"_s).toBool(true), exitCode == 0);
        // The "line N: " prefix belongs to batches; a single request has no line to name.
        if (exitCode == 1)
            QVERIFY(!objects.first().value(u"error"_s).toString().startsWith(u"line "_s));
    }

    void singleResults()
    {
        // What the runs above only check for shape.
        const auto one = [](const QStringList &args) { return objectsOf(runCli(args).out).value(0); };
        // The tab between the names turns into a space, while the override and the bell character
        // disappear.
        QCOMPARE(one({u"numbers"_s, u"--full"_s, u"\u202EAnn\tLee\u0007"_s, u"--birth"_s, u"1990-11-29"_s})
                     .value(u"fullNameUpper"_s),
                 u"ANN LEE"_s);
        // The values stand below the vowels of the name, 1 for A and 5 for each e, with blanks for
        // the other characters. The emoji must neither be lost nor push the digits out of place.
        const QJsonObject emoji = one({u"numbers"_s, u"--full"_s, u"Ann \U0001F600 Lee"_s, u"--birth"_s,
                                       u"1990-11-29"_s, u"--fields"_s, u"fullNameUpper,vowelValuesLine"_s});
        // The whole object is compared, so --fields must give these two keys and nothing more, not
        // even "valid".
        QCOMPARE(emoji,
                 (QJsonObject{{u"fullNameUpper"_s, u"ANN \U0001F600 LEE"_s}, {u"vowelValuesLine"_s, u"1      55"_s}}));
        // The largest year: 9999 + 12 + 31 = 10042, and its digits 1 + 0 + 0 + 4 + 2 make 7. The
        // unreduced sum has five digits here, where nearer years give four.
        QCOMPARE(one({u"numbers"_s, u"--full"_s, u"Ann"_s, u"--birth"_s, u"9999-12-31"_s, u"--options"_s, u"01011"_s,
                      u"--fields"_s, u"lifePathText"_s}),
                 (QJsonObject{{u"lifePathText"_s, u"10042=7"_s}}));
        // Comparing the whole object also shows that a rejected name brings no half-computed
        // numbers with it.
        QCOMPARE(one({u"numbers"_s, u"--full"_s, u"Bcd"_s, u"--birth"_s, u"1990-01-01"_s}),
                 (QJsonObject{{u"valid"_s, false}, {u"error"_s, u"Error! Incorrect full or short name!"_s}}));
    }

    // Writes to /dev/full fail with "no space", whatever the amount. Status 0 here would mean that
    // the result was lost without a word, for instance in a buffer whose final flush nobody
    // checked.
    void numbersToAFullDisk()
    {
        const Run run = runCli({u"numbers"_s, u"--full"_s, u"Ann"_s, u"--birth"_s, u"1990-01-01"_s}, {},
                               u"/dev/full"_s);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("No space left"));
    }

    // The keys are those of a batch line; flagsOf turns them into flags for the single runs. No
    // expected results stand here, as batch gets them from the single runs. Accepted and refused
    // requests are mixed, so one bad line can be seen not to disturb its neighbours.
    void batch_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<QJsonObject>>("requests");

        const QJsonObject ann = person(u"Ann Lee"_s, u"1990-11-29"_s);
        QTest::newRow("numbers") << u"numbers"_s
                                 << QList<QJsonObject>{
                                        ann,
                                        with(ann, u"options"_s, u"00000"_s),
                                        with(with(ann, u"chaldean"_s, true), u"options"_s, u"11111"_s),
                                        person(u"  K\u00E9vin,  Vance \U0001F600 "_s, u"1968-11-30"_s),
                                        with(person(u"Maya Lee"_s, u"2000-01-09"_s), u"marksFull"_s, u"0010"_s),
                                        with(ann, u"fields"_s, u"lifePath,age,valid"_s),
                                        with(ann, u"short"_s, u"Bcd"_s),
                                        person(u"\u202EZoe \u0007Young"_s, u"9999-12-31"_s),
                                        with(ann, u"birth"_s, u"1990.11.29"_s),
                                        with(ann, u"fields"_s, u"nope"_s),
                                    };
        QTest::newRow("analyze") << u"analyze"_s
                                 << QList<QJsonObject>{{{u"text"_s, u"Orlith"_s}},
                                                       {{u"text"_s, u"K & V \"quoted\""_s}, {u"options"_s, u"11010"_s}},
                                                       {{u"text"_s, u" , "_s}},
                                                       {{u"text"_s, u"2020"_s}, {u"date"_s, u"2026-12-15"_s}}};
        // The last date has month 13, so its single run ends with status 2 while the batch reports
        // an error for that line.
        QTest::newRow("matrix") << u"matrix"_s
                                << QList<QJsonObject>{{{u"birth"_s, u"2000-01-09"_s}},
                                                      {{u"birth"_s, u"1987-03-25"_s}, {u"full"_s, u"Bob"_s}},
                                                      {{u"birth"_s, u"1987-13-25"_s}}};
        // Complete by itself, with a fixed forecast date; the rows below change one or two keys of
        // a copy.
        const QJsonObject couple{{u"full"_s, u"Ada Lee"_s},
                                 {u"birth"_s, u"1990-07-04"_s},
                                 {u"partnerFull"_s, u"Bob Stone"_s},
                                 {u"partnerBirth"_s, u"1987-03-25"_s},
                                 {u"forecast"_s, u"2026-12-15"_s}};
        QTest::newRow("compat") << u"compat"_s
                                << QList<QJsonObject>{couple, with(couple, u"male"_s, true),
                                                      with(with(couple, u"chaldean"_s, true), u"options"_s, u"10100"_s),
                                                      with(couple, u"partnerFull"_s, u"!!!"_s),
                                                      with(with(couple, u"male"_s, true), u"female"_s, true)};
        const QJsonObject rex{{u"name"_s, u"Rex"_s}, {u"birth"_s, u"2015-05-20"_s}, {u"forecast"_s, u"2026-12-15"_s}};
        QTest::newRow("pet") << u"pet"_s
                             << QList<QJsonObject>{rex, with(rex, u"name"_s, u"L\u00E9e  G"_s),
                                                   with(rex, u"name"_s, u"  "_s), with(rex, u"options"_s, u"11010"_s)};
        // Each line names the readings file itself, so the command line of the batch needs no
        // --data.
        const QJsonObject celebrity = with(ann, u"data"_s, fixture);
        QTest::newRow("celebrities") << u"celebrities"_s
                                     << QList<QJsonObject>{celebrity, with(celebrity, u"full"_s, u"Ada  Lee"_s),
                                                           with(celebrity, u"full"_s, u"Bcd"_s),
                                                           with(celebrity, u"chaldean"_s, true)};
    }
    // Runs each request alone, then repeats the requests over 700 lines and runs that batch three
    // ways: on one thread, on two, and through standard input. All three outputs must be the same
    // bytes, and each line must match the single run of its request.
    void batch()
    {
        QFETCH(QString, command);
        QFETCH(QList<QJsonObject>, requests);

        // The single requests first: what each line must print.
        QList<QJsonObject> expected;
        QByteArrayList expectedRaw;
        QList<bool> usageError;
        bool anyRejected = false;
        for (const QJsonObject &request : std::as_const(requests)) {
            const Run run = runCli(QStringList{command} + flagsOf(request));
            QVERIFY2(run.exitCode >= 0 && run.exitCode <= 2, run.err.constData());
            // Status 2 means the arguments were unusable and no object was printed. The batch
            // still has to answer such a line, so it is remembered here and treated apart below.
            usageError.append(run.exitCode == 2);
            anyRejected = anyRejected || run.exitCode != 0;
            const QList<QJsonObject> objects = objectsOf(run.out);
            QCOMPARE(objects.size(), run.exitCode == 2 ? 0 : 1);
            // value(0) gives an empty object when nothing was printed, which keeps the three lists
            // in step with the requests.
            expected.append(objects.value(0));
            expectedRaw.append(run.out.trimmed());
        }

        // Enough lines for both threads to take chunks, with blank lines between.
        QByteArray input;
        // For each object line, the request it repeats and its number in the file counted from 1.
        // Blank lines have no entry but do move the numbers on.
        QList<int> requestOfLine, lineNumbers;
        int lineNumber = 0;
        for (int i = 0; i < 700; ++i) {
            // With ten requests, line index 23 repeats request 3.
            const int r = i % int(requests.size());
            input += jsonLine(requests.at(r)) + '\n';
            requestOfLine.append(r);
            lineNumbers.append(++lineNumber);
            if (i % 97 == 0) {
                input += "\n  \r\n";
                lineNumber += 2;
            }
        }
        const QString path = write(command + u".jsonl"_s, input);
        const Run one = runCli({command, u"--batch"_s, path, u"--threads"_s, u"1"_s});
        const Run two = runCli({command, u"--batch"_s, path, u"--threads"_s, u"2"_s});
        // No --threads here, so the default number of threads must give the same bytes as well.
        const Run piped = runCli({command, u"--batch"_s, u"-"_s}, input);
        // A refused line makes the whole batch end with 1, even if the same request alone ended
        // with 2. Status 2 is kept for a batch that cannot be run.
        QCOMPARE(one.exitCode, anyRejected ? 1 : 0);
        QCOMPARE(two.exitCode, one.exitCode);
        QCOMPARE(piped.exitCode, one.exitCode);
        // Bytes are compared, not parsed objects, so the order of lines and of keys must not
        // depend on which thread finished first.
        QVERIFY(one.out == two.out);
        QVERIFY(piped.out == two.out);

        const QList<QJsonObject> objects = objectsOf(two.out);
        const QByteArrayList raw = two.out.trimmed().split('\n');
        // One object for each request line and none for the blank ones: 700 in all.
        QCOMPARE(objects.size(), requestOfLine.size());
        for (qsizetype i = 0; i < objects.size(); ++i) {
            const int r = requestOfLine.at(i);
            QJsonObject got = objects.at(i);
            if (!got.value(u"valid"_s).toBool(true)) {
                // take removes the key after comparing it. A single run has no "line", so the
                // object could not equal the expected one with it.
                QCOMPARE(got.take(u"line"_s), QJsonValue(lineNumbers.at(i)));
                const QString prefix = u"line %1: "_s.arg(lineNumbers.at(i));
                const QString error = got.value(u"error"_s).toString();
                QVERIFY2(error.startsWith(prefix), qPrintable(error + u" at "_s + prefix));
                if (usageError.at(r))
                    continue; // the single request ended with status 2 and no object
                // Cuts off "line N: ", which leaves the message the single run printed.
                got.insert(u"error"_s, error.mid(prefix.size()));
            }
            // Reached only by lines whose error was not a usage error, or that were accepted. A
            // request refused with status 2 alone must not get through in a batch.
            QVERIFY2(!usageError.at(r), qPrintable(u"line accepted, single request refused: "_s + QString::number(r)));
            QCOMPARE(got, expected.at(r));
            // Rejected lines differ from the single run by their line number, so only accepted
            // ones can be compared as bytes.
            if (got.value(u"valid"_s).toBool(true))
                QCOMPARE(raw.at(i), expectedRaw.at(r)); // the very same bytes
        }
    }

    // Rows give the raw bytes of a batch, so that they can hold line ends, broken JSON and invalid
    // text that a QJsonObject could not produce.
    void batchInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines"); // expected objects, compact JSON

        // The shortest useful answer: 1990-01-01 reduces to 1 + 1 + 1, so each accepted copy
        // prints {"lifePath":3}.
        const QByteArray ann = R"({"full":"Ann","birth":"1990-01-01","fields":"lifePath"})";
        // Nothing to do is no error: status 0 and no output.
        QTest::newRow("blank lines only") << QByteArray("\n \n\r\n") << 0 << QStringList();
        QTest::newRow("no final line end") << ann << 0 << QStringList{uR"j({"lifePath":3})j"_s};
        QTest::newRow("bad JSON keeps its line number")
            << ann + "\n\n{\"full\":\n" + ann + "\n"
            << 1
            << QStringList{uR"j({"lifePath":3})j"_s,
                           uR"j({"valid":false,"error":"line 3: not valid JSON (unterminated object)","line":3})j"_s,
                           uR"j({"lifePath":3})j"_s};
        // An array is valid JSON, so the message differs from that of a line that cannot be
        // parsed.
        QTest::newRow("not an object") << QByteArray(
            "[1]\n") << 1 << QStringList{uR"j({"valid":false,"error":"line 1: not a JSON object","line":1})j"_s};
        // A string where a switch wants true or false, a number where text is wanted, and an
        // unknown key. The last has the value null, which does not excuse a key that does not
        // exist.
        QTest::newRow("wrong types")
            << QByteArray(R"({"full":"Ann","birth":"1990-01-01","chaldean":"yes"})"
                          "\n"
                          R"({"full":1,"birth":"1990-01-01"})"
                          "\n"
                          R"({"full":"Ann","birth":"1990-01-01","x":null})"
                          "\n")
            << 1
            << QStringList{uR"j({"valid":false,"error":"line 1: 'chaldean' must be true or false","line":1})j"_s,
                           uR"j({"valid":false,"error":"line 2: 'full' must be a string","line":2})j"_s,
                           uR"j({"valid":false,"error":"line 3: unknown key 'x'","line":3})j"_s};
        QTest::newRow("escapes and nulls") << QByteArray(
            R"({"full":"\u00c9mile \ud83d\ude00 Lee","short":null,"birth":"1990-01-01","fields":"fullNameUpper"})"
            "\n") << 0 << QStringList{u"{\"fullNameUpper\":\"EMILE \U0001F600 LEE\"}"_s};
        // The same object gives the same answer, whichever reader took the line.
        QTest::newRow("a repeated key counts with its last value")
            << QByteArray(R"({"full":"","full":"Ann","birth":"1990-01-01","fields":"lifePath"})"
                          "\n"
                          R"({"full":"Ann","birth":"1990-01-01","birth":null})"
                          "\n")
            << 1
            << QStringList{uR"j({"lifePath":3})j"_s,
                           uR"j({"valid":false,"error":"line 2: missing --birth YYYY-MM-DD","line":2})j"_s};
        // The middle line is over the limit of 1048576 bytes. Reading has to go on to its end and
        // start afresh after it, or the rest of the long line would be taken for a request.
        QTest::newRow("a line too long, held nowhere")
            << ann + "\n{\"full\":\"" + QByteArray(1100000, 'A') + "\",\"birth\":\"1990-01-01\"}\n" + ann << 1
            << QStringList{uR"j({"lifePath":3})j"_s,
                           uR"j({"valid":false,"error":"line 2: longer than 1048576 bytes","line":2})j"_s,
                           uR"j({"lifePath":3})j"_s};
        // Both JSON readers (the fast one for flat lines, the full one here forced by a
        // \u escape) let the last of a repeated key count.
        QTest::newRow("a key given twice")
            << QByteArray(R"({"full":"Ann","birth":"1990-01-01","fields":"lifePath","full":null})"
                          "\n"
                          R"({"full":"Ann","birth":"1990-01-01","fields":"life\u0050ath","full":null})"
                          "\n"
                          R"({"full":null,"birth":"1990-01-01","fields":"lifePath","full":"Ann"})"
                          "\n"
                          R"({"full":null,"birth":"1990-01-01","fields":"life\u0050ath","full":"Ann"})"
                          "\n")
            << 1
            << QStringList{uR"j({"valid":false,"error":"line 1: missing --full TEXT","line":1})j"_s,
                           uR"j({"valid":false,"error":"line 2: missing --full TEXT","line":2})j"_s,
                           uR"j({"lifePath":3})j"_s, uR"j({"lifePath":3})j"_s};
        // The limit counts the line, not its line end.
        const QByteArray open = R"({"full":"Ann","birth":"1990-01-01","fields":"lifePath")";
        // Blanks before the closing brace are legal JSON, so they can fill the line up: the
        // opening part, the blanks and one brace make 1048576 bytes.
        const QByteArray exactly = open + QByteArray(1048576 - open.size() - 1, ' ') + '}';
        // The first line is just at the limit and accepted; the second has one blank more and is
        // refused. The CR and LF after the first would put it over if they were counted.
        QTest::newRow("a line of exactly 1 MiB, CR LF")
            << exactly + "\r\n" + open + ' ' + exactly.mid(open.size()) + "\r\n"
            << 1
            << QStringList{uR"j({"lifePath":3})j"_s,
                           uR"j({"valid":false,"error":"line 2: longer than 1048576 bytes","line":2})j"_s};
        // The byte FF cannot occur in UTF-8. The line is refused, not read with a replacement
        // character in the name.
        QTest::newRow("invalid UTF-8")
            << QByteArray("{\"full\":\"A\xff\",\"birth\":\"1990-01-01\"}\n") << 1
            << QStringList{uR"j({"valid":false,"error":"line 1: not valid JSON (invalid UTF8 string)","line":1})j"_s};
    }
    // Sends the bytes through standard input. Both sides are compared as parsed objects, so
    // spacing and key order do not matter here; batch is the test that looks at bytes.
    void batchInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        const Run run = runCli({u"numbers"_s, u"--batch"_s, u"-"_s}, input);
        QCOMPARE(run.exitCode, exitCode);
        const QList<QJsonObject> objects = objectsOf(run.out);
        QCOMPARE(objects.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(objects.at(i), QJsonDocument::fromJson(lines.at(i).toUtf8()).object());
    }

    // These failures concern the batch as a whole, so they end with status 2 and no object, unlike
    // a bad line, which is answered in its place and gives status 1.
    void batchFailures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("stdoutFile");
        const QString file = write(u"one.jsonl"_s, R"({"full":"Ann","birth":"1990-01-01"})"
                                                   "\n");
        QTest::newRow("a folder") << QStringList{u"numbers"_s, u"--batch"_s, m_dir.path()} << QString();
        QTest::newRow("a missing file") << QStringList{u"numbers"_s, u"--batch"_s, m_dir.filePath(u"none"_s)}
                                        << QString();
        // The same unknown field inside a line is only that line's error. On the command line it
        // would spoil every line, so the batch is refused before it begins.
        QTest::newRow("unknown batch-wide field")
            << QStringList{u"numbers"_s, u"--batch"_s, file, u"--fields"_s, u"nope"_s} << QString();
        // The request is good; only the place for its answer fails.
        QTest::newRow("output to a full disk") << QStringList{u"numbers"_s, u"--batch"_s, file} << u"/dev/full"_s;
        QTest::newRow("report has no batch") << QStringList{u"report"_s, u"--batch"_s, file} << QString();
    }
    // An empty standard output shows that nothing was answered before the failure. The reason has
    // to be the first thing on standard error.
    void batchFailures()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, stdoutFile);
        const Run run = runCli(args, {}, stdoutFile);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith("orlith-cli: "));
    }

    // A pipe, an endless device or a huge file given as a file to read: exit 2 with the
    // reason at once, never a hang, a crash or all the memory.
    void specialFilesToRead_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        const QStringList ann{u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        // Only the names are fixed here. specialFilesToRead makes the pipe and the huge file
        // itself before it starts the tool.
        const QString pipe = m_dir.filePath(u"pipe"_s);
        const QString huge = m_dir.filePath(u"huge.dat"_s);
        const QString notRegular = u"it is not a regular file"_s;
        QTest::newRow("readings from an endless device")
            << QStringList{u"readings"_s, u"--data"_s, u"/dev/zero"_s} << notRegular;
        QTest::newRow("readings from a pipe") << QStringList{u"readings"_s, u"--data"_s, pipe} << notRegular;
        // The sparse file has no line end in it, so reading by lines would be no protection; the
        // limit has to be on the size of the file.
        QTest::newRow("readings, 200 MB on one line")
            << QStringList{u"readings"_s, u"--data"_s, huge} << u"it is larger than 16 MiB"_s;
        QTest::newRow("celebrities from a pipe")
            << QStringList{u"celebrities"_s, u"--data"_s, pipe} + ann << notRegular;
        QTest::newRow("batch from a pipe") << QStringList{u"numbers"_s, u"--batch"_s, pipe} << notRegular;
        QTest::newRow("batch from an endless device")
            << QStringList{u"numbers"_s, u"--batch"_s, u"/dev/zero"_s} << notRegular;
        QTest::newRow("person file from a pipe") << QStringList{u"numbers"_s, u"--person-file"_s, pipe} << notRegular;
        QTest::newRow("person file from an endless device")
            << QStringList{u"numbers"_s, u"--person-file"_s, u"/dev/zero"_s} << notRegular;
    }
    void specialFilesToRead()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const QString pipe = m_dir.filePath(u"pipe"_s);
        // The pipe is made by the first row and found again by the others. Nobody writes to it, so
        // a plain blocking open for reading would wait without end.
        QVERIFY(specialfiles::isFifo(pipe) || specialfiles::makeFifo(pipe));
        // Sparse, so 200 MB of length take hardly any room on the disk.
        QVERIFY(specialfiles::makeSparseFile(m_dir.filePath(u"huge.dat"_s), 200 * 1000 * 1000));
        const Run run = runCli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("orlith-cli: ") && run.err.contains(reason.toUtf8()), run.err.constData());
    }

    // In a batch a readings file that cannot be read is that line's error; the lines
    // before and after it are answered.
    void badReadingsFileInABatch()
    {
        QByteArray input;
        for (int i = 1; i <= 20; ++i) {
            const QString data = i == 15 ? u"/dev/zero"_s : fixture;
            input += jsonLine(with(person(u"Ann Lee"_s, u"1990-11-29"_s), u"data"_s, data)) + '\n';
        }
        const Run run = runCli({u"celebrities"_s, u"--batch"_s, u"-"_s}, input);
        // The batch as a whole went through, so the unreadable file gives 1 and not 2.
        QCOMPARE(run.exitCode, 1);
        const QList<QJsonObject> objects = objectsOf(run.out);
        QCOMPARE(objects.size(), 20);
        for (int i = 0; i < 20; ++i) {
            if (i == 14) {
                QCOMPARE(objects.at(i).value(u"error"_s).toString(),
                         u"line 15: the readings file: cannot read /dev/zero: it is not a regular file"_s);
            } else {
                QVERIFY2(objects.at(i).value(u"valid"_s).toBool(true), qPrintable(QString::number(i)));
                // The other requests are all alike, so equal objects show that the failed read
                // left nothing behind that changes later lines, or lines handled by another
                // thread.
                QCOMPARE(objects.at(i), objects.at(0));
            }
        }
    }

    // On a really full disk each output keeps the file it would replace, byte for byte,
    // and the tool ends with status 2 and the system's reason.
    void outputsOnAFullDisk_data()
    {
        // "left" is the number of bytes still free when the tool starts. With 0 the first write
        // fails; with a few thousand a file can be begun and breaks off in the middle. An empty
        // target stands for standard output.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("left");
        const QStringList ann{u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        QTest::newRow("chart as PNG, disk full")
            << QStringList{u"chart"_s, u"--layout"_s, u"10"_s} + ann << u"chart.png"_s << qint64(0);
        // Room for part of the picture. A file cut short must not take the place of the earlier
        // one.
        QTest::newRow("chart as PNG, full after the first pages")
            << QStringList{u"chart"_s, u"--layout"_s, u"10"_s} + ann << u"chart.png"_s << qint64(16384);
        QTest::newRow("chart as JPEG, disk full")
            << QStringList{u"chart"_s, u"--layout"_s, u"3"_s} + ann << u"chart.jpg"_s << qint64(0);
        // Small files (a chart on a small layout picture, the analyzer's report of a few
        // hundred bytes) were the ones once written empty with success reported.
        QTest::newRow("a small chart, disk full")
            << QStringList{u"chart"_s, u"--layout"_s, u"10"_s, u"--images"_s, m_dir.filePath(u"small-layouts"_s)} + ann
            << u"small.png"_s << qint64(0);
        QTest::newRow("a small report, disk full")
            << QStringList{u"report"_s, u"--kind"_s, u"analyzer"_s, u"--text"_s, u"Orlith"_s} << u"analyzer.html"_s
            << qint64(0);
        QTest::newRow("report as HTML, disk full")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s} + ann << u"report.html"_s << qint64(0);
        QTest::newRow("report as HTML, full after the first pages")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s} + ann << u"report.html"_s << qint64(8192);
        // Standard output sent to a file on the full disk.
        QTest::newRow("batch output") << QStringList{u"numbers"_s, u"--batch"_s, u"-"_s} << QString() << qint64(8192);
    }
    void outputsOnAFullDisk()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, target);
        QFETCH(qint64, left);
        // A new disk for each row, so one row cannot use up or free the room of another. Where the
        // disk cannot be mounted, the row is skipped with the reason.
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        QVERIFY(QDir().mkpath(m_dir.filePath(u"small-layouts"_s)));
        QImage layout(60, 85, QImage::Format_RGB32);
        layout.fill(Qt::white);
        // Layout 10 uses picture number 11. At 60 by 85 pixels it makes a chart small enough to
        // fit into a write buffer, so the error may come only when the buffer is flushed.
        QVERIFY(layout.save(m_dir.filePath(u"small-layouts/numl11.jpg"_s)));
        const QByteArray old = "the earlier file";
        const QString name = target.isEmpty() ? u"out.jsonl"_s : target;
        // The earlier file has to be written before the disk is filled, or there would be no room
        // for it.
        QVERIFY(disk.put(name, old));
        QVERIFY(disk.fill(left));
        QByteArray input;
        QString outputFile;
        // A hundred full results need more than the 8192 bytes left, so the output fails part of
        // the way through.
        if (target.isEmpty()) {
            for (int i = 0; i < 100; ++i)
                input += jsonLine(person(u"Ann Lee"_s, u"1990-11-29"_s)) + '\n';
            outputFile = disk.filePath(name);
        } else {
            // The path is known only now that the disk is mounted, so the rows cannot contain it.
            args << u"--out"_s << disk.filePath(name);
        }
        const Run run = runCli(args, input, outputFile);
        QCOMPARE(run.exitCode, 2);
        // The text is the system's own for a full disk, and it must be the last thing said.
        QVERIFY2(run.err.endsWith("No space left on device\n"), run.err.constData());
        // Standard output is the file itself, emptied by whoever sent the output there.
        if (target.isEmpty())
            return;
        QVERIFY2(run.err.startsWith(QByteArray("orlith-cli: cannot write " + disk.filePath(name).toUtf8())),
                 run.err.constData());
        QFile file(disk.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier file is whole, so the new one cannot have been written over it in place.
        QCOMPARE(file.readAll(), old);
        // It is also the only file listed: no half-written file may stay behind and keep the room
        // occupied.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{name});
    }

    // A file name that is not UTF-8 names its own file: read, and written under that name.
    void fileNamesAreBytes()
    {
        // From here on paths are byte arrays. A QString could not hold these names without
        // changing them, as FF, FE and a lone E9 are not valid UTF-8.
        const QByteArray folder = QFile::encodeName(m_dir.path());
        const QByteArray out = folder + "/chart-\xff\xfe.png";
        const QByteArray personFile = folder + "/anna-\xe9.num";
        // The system call takes the bytes as they are, so the file surely has the name that is
        // meant.
        const int fd = ::open(personFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        // Places are told apart by commas, so the empty ones must stay. Dates are written day
        // first here, unlike in the flags.
        const QByteArray record = "29.11.1990,Anna Lee,Anna,0,01.01.2000,,,01.01.2000,,15.12.2026,,,,,0";
        QCOMPARE(::write(fd, record.constData(), size_t(record.size())), record.size());
        ::close(fd);
        // The names go through a shell, as octal escapes for its printf: the process class
        // passes text, not bytes.
        const auto escaped = [](const QByteArray &bytes) {
            QString text;
            // Three octal digits for each byte, so E9 becomes \351. The step through uchar matters
            // where char is signed: the byte would otherwise turn negative and give a huge number.
            for (const char c : bytes)
                text += u"\\%1"_s.arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
            return text;
        };
        QProcess shell;
        // The program is $0 and the escaped names are $1 and $2, turned back into bytes by printf.
        // With exec the tool replaces the shell, so the exit status below is its own.
        shell.start(u"/bin/sh"_s,
                    {u"-c"_s,
                     u"exec \"$0\" chart --person-file \"$(printf \"$1\")\" --layout 10 --out \"$(printf \"$2\")\""_s,
                     QStringLiteral(ORLITH_BIN_DIR "/orlith-cli"), escaped(personFile), escaped(out)});
        QVERIFY(shell.waitForFinished(60000));
        QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
        // Asks the system for the file by its exact bytes; a picture saved under a converted name
        // would not be found.
        struct stat info;
        QCOMPARE(::stat(out.constData(), &info), 0);
        QVERIFY(info.st_size > 1000);
        // Nothing was written under a mangled name.
        QByteArrayList pictures;
        // Lists the names as bytes too. The prefix with its dash leaves out chart.png, which an
        // earlier test puts into the same folder.
        DIR *listing = ::opendir(folder.constData());
        QVERIFY(listing);
        while (const dirent *entry = ::readdir(listing)) {
            if (QByteArray(entry->d_name).startsWith("chart-"))
                pictures << entry->d_name;
        }
        ::closedir(listing);
        // The part after the folder and its slash. Exactly one entry means that no second,
        // converted name was written beside it.
        QCOMPARE(pictures, QByteArrayList{out.mid(folder.size() + 1)});
        // The temporary folder's clean-up cannot name them either.
        QCOMPARE(::unlink(out.constData()), 0);
        QCOMPARE(::unlink(personFile.constData()), 0);
    }

    // Ended by SIGTERM in the middle of a long batch: what came out is whole lines only.
    void terminatedBatchEndsWithWholeLines()
    {
        // 2000 requests, written 50 times over in each round, make 100000 lines.
        QByteArray input;
        for (int i = 0; i < 2000; ++i)
            input += jsonLine(person(u"Ann Lee Number "_s + QString::number(i), u"1990-11-29"_s)) + '\n';
        for (int round = 0; round < 5; ++round) {
            // The input is never closed, so the batch cannot come to its end by itself before the
            // signal.
            QProcess process;
            process.start(QStringLiteral(ORLITH_BIN_DIR "/orlith-cli"),
                          {u"numbers"_s, u"--batch"_s, u"-"_s, u"--threads"_s, u"2"_s});
            QVERIFY(process.waitForStarted());
            // Keeps it busy for longer than the test waits.
            for (int i = 0; i < 50; ++i)
                process.write(input);
            // The rounds wait for 40000, 80000 and so on up to 200000 bytes. A read that gets
            // nothing for ten seconds ends the wait, and the checks below then decide.
            QByteArray out;
            // Some output, then the signal at a moment that differs from round to round.
            while (out.size() < (round + 1) * 40000 && process.waitForReadyRead(10000))
                out += process.readAllStandardOutput();
            // On Unix this sends SIGTERM, which a program can handle, unlike kill().
            process.terminate();
            QVERIFY(process.waitForFinished(10000));
            // What was written between the last read and the end still has to be fetched, or the
            // cut would be the test's own.
            out += process.readAllStandardOutput();
            QVERIFY(!out.isEmpty());
            QVERIFY2(out.endsWith('\n'), out.right(200).constData());
            const QList<QJsonObject> objects = objectsOf(out);
            // One object for each line end, so no line was broken in the middle and none is empty.
            QCOMPARE(objects.size(), out.count('\n'));
            // A process that the signal itself ends is reported as crashed. A normal exit shows
            // that the tool handled the signal and finished its line first.
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            // The shell's convention for a signal: 128 + 15 = 143.
            QCOMPARE(process.exitCode(), 128 + SIGTERM);
        }
    }

    void help_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("absent"); // text another command's help would hold
        QTest::newRow("version") << QStringList{u"--version"_s} << u"orlith-cli " ORLITH_VERSION "\n"_s << u"Usage"_s;
        QTest::newRow("all commands") << QStringList{u"--help"_s} << u"orlith-cli - "_s << QString();
        // numbers has no partner, so a partner flag in its help would come from another command.
        QTest::newRow("one command") << QStringList{u"numbers"_s, u"--help"_s} << u"Usage: orlith-cli numbers "_s
                                     << u"partner-full"_s;
        // -h works after other flags too, and before the missing birth dates are complained about.
        QTest::newRow("short, after flags") << QStringList{u"compat"_s, u"--full"_s, u"Ann"_s, u"-h"_s}
                                            << u"Usage: orlith-cli compat "_s << u"--fields"_s;
        QTest::newRow("a painting command")
            << QStringList{u"chart"_s, u"-h"_s} << u"Usage: orlith-cli chart "_s << u"--kind"_s;
        QTest::newRow("completion") << QStringList{u"--bash-completion"_s} << u"# bash completion for orlith-cli"_s
                                    << QString();
    }
    void help()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, starts);
        QFETCH(QString, absent);
        const Run run = runCli(args);
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(out.startsWith(starts), qPrintable(out.left(200)));
        if (!absent.isEmpty())
            QVERIFY2(!out.contains(absent), qPrintable(out));
        // Holds for the rows that ask with -h after a command. Rows with a single argument are no
        // help of one command.
        if (args.size() > 1 && args.at(1) != u"--help"_s) {
            // Every flag of the command, and nothing else: the lines of the full help.
            const QString all = QString::fromUtf8(runCli({u"--help"_s}).out);
            // The flags begin after the first empty line, below the usage. They must stand in the
            // full help as one unbroken piece, so the two texts cannot drift apart.
            const QString own = out.mid(out.indexOf(u"\n\n"_s) + 2);
            QVERIFY2(all.contains(own), qPrintable(own));
        }
    }

    // Unlike --chaldean in the rows of single, -h after --full is taken as the value. The run ends
    // with a rejected name, status 1, and not with the help and status 0.
    void helpIsNoValue()
    {
        // "-h" as the value of a flag is a name like any other.
        const Run run = runCli({u"numbers"_s, u"--full"_s, u"-h"_s, u"--birth"_s, u"1990-01-01"_s});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(objectsOf(run.out).value(0).value(u"error"_s).toString(), u"Error! Incorrect full or short name!"_s);
    }

    void completion()
    {
        // The script comes from the tool itself and is written to a file, so that bash can source
        // it as a user's shell would.
        const QString script = write(u"completion.bash"_s, runCli({u"--bash-completion"_s}).out);
        const auto complete = [&script](const QString &words) {
            QProcess bash;
            // Does by hand what bash does on Tab: fills COMP_WORDS, points COMP_CWORD at the last
            // word, calls the function and prints the replies with blanks between. The words are
            // put into the script as text, so bash splits them and reads '' as an empty word.
            bash.start(u"bash"_s, {u"-c"_s,
                                   u"source \"$1\"; COMP_WORDS=(%1); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                                   "_orlith_cli; echo \"${COMPREPLY[*]}\""_s.arg(words),
                                   u"bash"_s, script});
            bash.waitForFinished();
            return QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
        };
        QCOMPARE(complete(u"orlith-cli ce"_s), u"celebrities"_s);
        // Two flags start with --fo, so both are offered.
        QCOMPARE(complete(u"orlith-cli numbers --fo"_s), u"--forecast --format"_s);
        // The empty last word stands for a cursor after a blank, where all values fit. The next
        // line has the same flag with other values, so the command must be taken into account.
        QCOMPARE(complete(u"orlith-cli numbers --format ''"_s), u"json tsv csv"_s);
        QCOMPARE(complete(u"orlith-cli report --format ''"_s), u"html pdf"_s);
        QCOMPARE(complete(u"orlith-cli report --kind ps"_s), u"psychomatrix"_s);
        // matrix has no --format and no --fields, and completion must not offer them.
        QCOMPARE(complete(u"orlith-cli matrix --"_s), u"--help --birth --full --person-file --batch --threads"_s);
    }

    void standardStreams_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("starts"); // of standard output, or of standard error for exit 2
        const QStringList ann{u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        // A dash as the output name sends the document to standard output in place of the object
        // that otherwise describes it.
        const QStringList html{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, u"-"_s};
        const QStringList chart{u"chart"_s, u"--out"_s, u"-"_s};
        QTest::newRow("report as HTML") << html + ann << QByteArray() << 0 << QByteArray("<!DOCTYPE html ");
        QTest::newRow("report, format named")
            << html + ann + QStringList{u"--format"_s, u"html"_s} << QByteArray() << 0 << QByteArray("<!DOCTYPE html ");
        // The expected start is empty and so fits anything; the checks for this row are the ones
        // for "--out -" in standardStreams.
        QTest::newRow("report of a rejected name")
            << html + QStringList{u"--full"_s, u"Bcd"_s, u"--birth"_s, u"1990-01-01"_s} << QByteArray() << 1
            << QByteArray();
        // The name says HTML and the flag says PDF. The tool refuses and does not let one of them
        // win.
        QTest::newRow("report, format against the suffix")
            << QStringList{u"report"_s,   u"--kind"_s, u"numerology"_s, u"--out"_s, m_dir.filePath(u"x.html"_s),
                           u"--format"_s, u"pdf"_s}
                   + ann
            << QByteArray() << 2 << QByteArray("orlith-cli: --format pdf but --out");
        QTest::newRow("report, unknown format") << html + ann + QStringList{u"--format"_s, u"png"_s} << QByteArray()
                                                << 2 << QByteArray("orlith-cli: --format: 'png' is not one of");
        // The first bytes of the PNG signature. Without a suffix and without --format the chart is
        // a PNG.
        QTest::newRow("chart as PNG") << chart + ann << QByteArray() << 0 << QByteArray("\x89PNG\r\n");
        QTest::newRow("chart as JPEG") << chart + ann + QStringList{u"--format"_s, u"jpg"_s} << QByteArray() << 0
                                       << QByteArray("\xFF\xD8\xFF");
        // --format makes up for the missing suffix, which would otherwise be refused. The chart
        // goes to a file, so an object is printed, and it calls the format jpg although jpeg was
        // asked for.
        QTest::newRow("chart into a name without suffix")
            << QStringList{u"chart"_s, u"--out"_s, m_dir.filePath(u"picture"_s), u"--format"_s, u"jpeg"_s} + ann
            << QByteArray() << 0 << QByteArray("{\"format\":\"jpg\"");
        // What the tool prints for the same file given by name is the expected output, so the rows
        // run the tool while they are being built.
        QTest::newRow("readings from standard input")
            << QStringList{u"readings"_s, u"--data"_s, u"-"_s} << readAll(fixture) << 0
            << runCli({u"readings"_s, u"--data"_s, fixture}).out;
        // The matrix depends on the birth date alone here, so a person file with that date must
        // give what --birth gives.
        QTest::newRow("person file from standard input")
            << QStringList{u"matrix"_s, u"--person-file"_s, u"-"_s}
            << QByteArray("29.11.1990,Ann Lee,,0,,,,01.01.2000,,01.01.2000,,,,,0") << 0
            << runCli({u"matrix"_s, u"--birth"_s, u"1990-11-29"_s}).out;
        QTest::newRow("empty standard input is no person file")
            << QStringList{u"matrix"_s, u"--person-file"_s, u"-"_s} << QByteArray() << 2
            << QByteArray("orlith-cli: --person-file: - is not a person file");
        // Standard input cannot be the batch and a person file at once. Only the line that asks
        // for it fails, so the status is 1.
        QTest::newRow("standard input holds the batch")
            << QStringList{u"matrix"_s, u"--batch"_s, u"-"_s} << QByteArray("{\"personFile\":\"-\"}\n") << 1
            << QByteArray(R"({"valid":false,"error":"line 1: --person-file -: standard input is the batch","line":1})");
    }
    void standardStreams()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, starts);
        const Run run = runCli(args, input);
        QVERIFY2(run.exitCode == exitCode, run.err.constData());
        // Unusable input speaks on standard error, the other outcomes on standard output.
        const QByteArray &said = exitCode == 2 ? run.err : run.out;
        QVERIFY2(said.startsWith(starts), said.left(300).constData());
        // The value after --out is read from the arguments, so the rows need no extra column for
        // it.
        if (args.contains(u"--out"_s) && args.at(args.indexOf(u"--out"_s) + 1) == u"-"_s) {
            // The document alone: no object after it, a rejection on standard error.
            QVERIFY(!run.out.contains("\"valid\""));
            if (exitCode == 1) {
                // Standard output is kept for the document. The error object of other runs would
                // end up in a file expected to be HTML or a picture, so the reason is plain text
                // on standard error.
                QVERIFY(run.out.isEmpty());
                QCOMPARE(run.err, QByteArray("orlith-cli: Error! Incorrect full or short name!\n"));
            } else if (exitCode == 0) {
                QVERIFY(run.out.size() > 1000);
            }
        }
    }

    // Both streams are given in full, since a table is read by other programs and one extra byte
    // can shift a cell. Reasons for rejected people go to standard error and stay out of the
    // table.
    void tables_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QStringList ann{u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        const QByteArray batch = R"({"full":"Ann Lee","birth":"1990-11-29"})"
                                 "\n"
                                 R"({"full":"Bcd","birth":"1990-11-29"})"
                                 "\n\n"
                                 "{\"full\":\"Kay O\\\"Hara, Jr\",\"birth\":\"2000-02-29\",\"fields\":\"lifePath\"}\n";
        const QStringList fields{u"--fields"_s, u"fullNameUpper,lifePath,karmicLessons"_s};
        // Columns come in the order asked for, and a list fills one cell with blanks between its
        // parts. For 1990-11-29 the month is 11, the day 2 + 9 = 11 and the year comes down to 1:
        // 23, then 5.
        QTest::newRow("tsv, one person") << QStringList{u"numbers"_s, u"--format"_s, u"tsv"_s, u"--fields"_s,
                                                        u"lifePath,challenges,lifePathText"_s}
                                                + ann
                                         << QByteArray() << 0
                                         << QByteArray("lifePath\tchallenges\tlifePathText\n5\t0 1 1 1\t11+11+1=23=5\n")
                                         << QByteArray();
        // Only the cell with commas in it is put in quotes; the plain name beside it is not.
        QTest::newRow("csv, quoted cells")
            << QStringList{u"numbers"_s, u"--format"_s, u"csv"_s, u"--fields"_s, u"fullNameUpper,planesGrid"_s} + ann
            << QByteArray() << 0
            << QByteArray(
                   "fullNameUpper,planesGrid\nANN LEE,\"A1=1, 1 E2=1/10, 2   2, 3 N2=1/10, 2    1, 2 L1=3, 1    3, "
                   "1 5, 4 1, 2 0, 0 0, 0 \"\n")
            << QByteArray();
        QTest::newRow("json is the default")
            << QStringList{u"numbers"_s, u"--format"_s, u"json"_s, u"--fields"_s, u"lifePath"_s} + ann << QByteArray()
            << 0 << QByteArray("{\"lifePath\":5}\n") << QByteArray();
        // The header is printed even when no row follows, so a reader finds the columns in any
        // case.
        QTest::newRow("rejected person: the header, the reason on standard error")
            << QStringList{u"numbers"_s, u"--format"_s, u"tsv"_s, u"--full"_s, u"Bcd"_s, u"--birth"_s, u"1990-01-01"_s}
                   + QStringList{u"--fields"_s, u"lifePath"_s}
            << QByteArray() << 1 << QByteArray("lifePath\n")
            << QByteArray("orlith-cli: Error! Incorrect full or short name!\n");
        // A line's own --fields leaves the columns as they are: its missing cells are empty.
        QTest::newRow("csv batch") << QStringList{u"numbers"_s, u"--batch"_s, u"-"_s, u"--format"_s, u"csv"_s} + fields
                                   << batch << 1
                                   << QByteArray("fullNameUpper,lifePath,karmicLessons\nANN LEE,5,2 4 6 7 8 9\n,6,\n")
                                   << QByteArray("orlith-cli: line 2: Error! Incorrect full or short name!\n");
        // The tab inside the name comes out as a space and cannot start a new cell. The quote mark
        // stays as it is, without the doubling that CSV would need.
        QTest::newRow("tsv batch on two threads")
            << QStringList{u"numbers"_s, u"--batch"_s, u"-"_s, u"--threads"_s, u"2"_s, u"--format"_s, u"tsv"_s}
                   + QStringList{u"--fields"_s, u"fullNameUpper,lifePath"_s}
            << QByteArray("{\"full\":\"Kay O\\\"Hara\\tJr\",\"birth\":\"2000-02-29\"}\n") << 0
            << QByteArray("fullNameUpper\tlifePath\nKAY O\"HARA JR\t6\n") << QByteArray();
        QTest::newRow("unknown format") << QStringList{u"numbers"_s, u"--format"_s, u"xml"_s} + ann << QByteArray() << 2
                                        << QByteArray()
                                        << QByteArray("orlith-cli: --format: 'xml' is not json, tsv or csv\n");
        QTest::newRow("a command without tables")
            << QStringList{u"matrix"_s, u"--birth"_s, u"1990-01-01"_s, u"--format"_s, u"tsv"_s} << QByteArray() << 2
            << QByteArray() << QByteArray("orlith-cli: unknown flag '--format' for matrix\n");
        // The format holds for the whole output, so it can be set on the command line but not by a
        // single line.
        QTest::newRow("no format key in a batch line")
            << QStringList{u"numbers"_s, u"--batch"_s, u"-"_s}
            << QByteArray(R"({"full":"Ann","birth":"1990-01-01","format":"tsv"})"
                          "\n")
            << 1
            << QByteArray(R"({"valid":false,"error":"line 1: unknown key 'format'","line":1})"
                          "\n")
            << QByteArray();
    }
    // Compares complete streams, not just their beginnings as standardStreams does.
    void tables()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Run run = runCli(args, input);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
    }

    // --fields on the command line applies to lines that have no list of their own. The two lines
    // differ in that key only.
    void batchWideFields()
    {
        const QString path = write(u"fields.jsonl"_s, R"({"full":"Ann","birth":"1990-01-01"})"
                                                      "\n"
                                                      R"({"full":"Ann","birth":"1990-01-01","fields":"age"})"
                                                      "\n");
        const Run run = runCli({u"numbers"_s, u"--batch"_s, path, u"--fields"_s, u"lifePath,lifePathText"_s});
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> objects = objectsOf(run.out);
        QCOMPARE(objects.size(), 2);
        // For 1990-01-01 the year comes down to 1 (1 + 9 + 9 + 0 = 19, then 10, then 1), so the
        // text is 1+1+1=3.
        QCOMPARE(objects.at(0), (QJsonObject{{u"lifePath"_s, 3}, {u"lifePathText"_s, u"1+1+1=3"_s}}));
        QCOMPARE(objects.at(1).keys(), QStringList{u"age"_s}); // a line's own list wins
        // Fields keep the order asked for.
        QCOMPARE(run.out.left(run.out.indexOf('\n')), QByteArray(R"({"lifePath":3,"lifePathText":"1+1+1=3"})"));
    }
};

// Gives the tests an application object without a GUI, so no display is needed. QImage, used for
// the small layout picture, works without one.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
