// orlith-cli's contract, run as a process: every line on standard output is one JSON
// object, the exit status tells accepted (0), rejected (1) and unusable (2) input, a
// batch prints what single requests print, in input order, on one thread or two.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "clirun.h"

using namespace Qt::StringLiterals;

namespace {

const QString fixture = QStringLiteral(ORLITH_SPECIAL_READINGS);

Run runCli(const QStringList &args, const QByteArray &input = {}, const QString &outputFile = {})
{
    return runTool(args, input, outputFile);
}

/// The flags of a batch line: "marksFull": "12" becomes --marks-full 12, true a switch.
QStringList flagsOf(const QJsonObject &request)
{
    QStringList args;
    for (auto it = request.begin(); it != request.end(); ++it) {
        QString flag = u"--"_s;
        for (const QChar c : it.key())
            flag += c.isUpper() ? u"-"_s + c.toLower() : QString(c);
        if (it->isBool()) {
            if (it->toBool())
                args << flag;
        } else {
            args << flag + u'=' + it->toString();
        }
    }
    return args;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray jsonLine(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QJsonObject person(const QString &full, const QString &birth)
{
    return {{u"full"_s, full}, {u"birth"_s, birth}, {u"forecast"_s, u"2026-12-15"_s}};
}

QJsonObject with(QJsonObject o, const QString &key, const QJsonValue &value)
{
    o.insert(key, value);
    return o;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &content)
    {
        return writeFileIn(m_dir, name, content);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(QStringLiteral(ORLITH_BIN_DIR) + u"/orlith-cli"_s));
        QVERIFY(QFile::exists(fixture));
        QVERIFY(m_dir.isValid());
        // A picture file name that leads to a full disk.
        QVERIFY(QFile::link(u"/dev/full"_s, m_dir.filePath(u"full.png"_s)));
    }

    void single_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("key"); // a key the object must have; empty for exit 2
        const QStringList ann{u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        const QString report = m_dir.filePath(u"r.html"_s);

        QTest::newRow("numbers") << QStringList{u"numbers"_s} + ann << 0 << u"essenceSum"_s;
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
        QTest::newRow("empty batch name") << QStringList{u"numbers"_s, u"--batch="_s} << 2 << QString();
        QTest::newRow("batch and a person") << QStringList{u"numbers"_s, u"--batch"_s, u"-"_s} + ann << 2 << QString();
        QTest::newRow("threads without batch")
            << QStringList{u"numbers"_s, u"--threads"_s, u"2"_s} + ann << 2 << QString();
        QTest::newRow("missing full name")
            << QStringList{u"numbers"_s, u"--birth"_s, u"1990-01-01"_s} << 2 << QString();
        QTest::newRow("bad options") << QStringList{u"numbers"_s, u"--options"_s, u"1101"_s} + ann << 2 << QString();

        QTest::newRow("analyze") << QStringList{u"analyze"_s, u"--text"_s, u"Orlith & <Co>"_s, u"--date"_s,
                                                u"2026-12-15"_s}
                                 << 0 << u"planesGrid"_s;
        QTest::newRow("analyze, nothing to analyze")
            << QStringList{u"analyze"_s, u"--text"_s, u" , ,"_s} << 1 << u"error"_s;
        QTest::newRow("matrix") << QStringList{u"matrix"_s, u"--birth"_s, u"2000-01-09"_s} << 0 << u"matrixCounts"_s;
        QTest::newRow("compat") << QStringList{u"compat"_s,          u"--partner-full"_s, u"Bob Stone"_s,
                                               u"--partner-birth"_s, u"1987-03-25"_s,     u"--male"_s}
                                       + ann
                                << 0 << u"compatibilityTexts"_s;
        QTest::newRow("compat, partner name of commas")
            << QStringList{u"compat"_s, u"--partner-full"_s, u",,"_s, u"--partner-birth"_s, u"1987-03-25"_s} + ann << 1
            << u"error"_s;
        QTest::newRow("pet") << QStringList{u"pet"_s, u"--name"_s, u"Rex \U0001F436"_s, u"--birth"_s, u"2015-05-20"_s}
                             << 0 << u"expressionWordsText"_s;
        QTest::newRow("pet, only control characters")
            << QStringList{u"pet"_s, u"--name"_s, u"\u0007"_s, u"--birth"_s, u"2015-05-20"_s} << 1 << u"error"_s;
        QTest::newRow("celebrities") << QStringList{u"celebrities"_s, u"--data"_s, fixture} + ann << 0
                                     << u"lifePathMatches"_s;
        QTest::newRow("celebrities, missing readings")
            << QStringList{u"celebrities"_s, u"--data"_s, m_dir.filePath(u"none.dat"_s)} + ann << 2 << QString();
        QTest::newRow("readings") << QStringList{u"readings"_s, u"--data"_s, fixture} << 0 << u"sections"_s;
        QTest::newRow("readings, a folder") << QStringList{u"readings"_s, u"--data"_s, m_dir.path()} << 2 << QString();
        for (const QString &kind : {u"numerology"_s, u"celebrities"_s, u"compatibility"_s, u"psychomatrix"_s}) {
            QTest::addRow("report %s", qPrintable(kind))
                << QStringList{u"report"_s,    u"--kind"_s,          kind,           u"--out"_s,
                               report,         u"--data"_s,          fixture,        u"--partner-full"_s,
                               u"Bob Stone"_s, u"--partner-birth"_s, u"1987-03-25"_s}
                       + ann
                << 0 << u"out"_s;
        }
        QTest::newRow("report analyzer") << QStringList{u"report"_s, u"--kind"_s, u"analyzer"_s, u"--out"_s,
                                                        report,      u"--text"_s, u"Orlith"_s}
                                         << 0 << u"out"_s;
        QTest::newRow("report pet") << QStringList{u"report"_s, u"--kind"_s, u"pet"_s,     u"--out"_s,     report,
                                                   u"--name"_s, u"Rex"_s,    u"--birth"_s, u"2015-05-20"_s}
                                    << 0 << u"out"_s;
        QTest::newRow("report of a rejected name")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s,     m_dir.filePath(u"no.html"_s),
                           u"--full"_s, u"Bcd"_s,    u"--birth"_s,    u"1990-01-01"_s}
            << 1 << u"error"_s;
        QTest::newRow("report on a full disk")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, u"/dev/full"_s} + ann << 2
            << QString();
        QTest::newRow("report into a folder")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, m_dir.path()} + ann << 2 << QString();
        QTest::newRow("report named like a flag")
            << QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, u"--chaldean"_s} + ann << 2
            << QString();
        QTest::newRow("report of an unknown kind")
            << QStringList{u"report"_s, u"--kind"_s, u"tarot"_s, u"--out"_s, report} + ann << 2 << QString();
        QTest::newRow("chart") << QStringList{u"chart"_s, u"--layout"_s, u"3"_s, u"--out"_s,
                                              m_dir.filePath(u"chart.png"_s)}
                                      + ann
                               << 0 << u"layoutName"_s;
        QTest::newRow("chart on a full disk")
            << QStringList{u"chart"_s, u"--out"_s, m_dir.filePath(u"full.png"_s)} + ann << 2 << QString();
        QTest::newRow("chart named like a flag")
            << QStringList{u"chart"_s, u"--out"_s, u"--chaldean"_s} + ann << 2 << QString();
        QTest::newRow("unknown command") << QStringList{u"horoscope"_s} << 2 << QString();
        QTest::newRow("unknown flag") << QStringList{u"matrix"_s, u"--birth"_s, u"2000-01-01"_s, u"--x"_s} << 2
                                      << QString();
    }
    void single()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, key);
        const Run run = runCli(args);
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
        QCOMPARE(objects.first().value(u"valid"_s).toBool(true), exitCode == 0);
        if (exitCode == 1)
            QVERIFY(!objects.first().value(u"error"_s).toString().startsWith(u"line "_s));
    }

    void singleResults()
    {
        // What the runs above only check for shape.
        const auto one = [](const QStringList &args) { return objectsOf(runCli(args).out).value(0); };
        QCOMPARE(one({u"numbers"_s, u"--full"_s, u"\u202EAnn\tLee\u0007"_s, u"--birth"_s, u"1990-11-29"_s})
                     .value(u"fullNameUpper"_s),
                 u"ANN LEE"_s);
        const QJsonObject emoji = one({u"numbers"_s, u"--full"_s, u"Ann \U0001F600 Lee"_s, u"--birth"_s,
                                       u"1990-11-29"_s, u"--fields"_s, u"fullNameUpper,vowelValuesLine"_s});
        QCOMPARE(emoji,
                 (QJsonObject{{u"fullNameUpper"_s, u"ANN \U0001F600 LEE"_s}, {u"vowelValuesLine"_s, u"1      55"_s}}));
        QCOMPARE(one({u"numbers"_s, u"--full"_s, u"Ann"_s, u"--birth"_s, u"9999-12-31"_s, u"--options"_s, u"01011"_s,
                      u"--fields"_s, u"lifePathText"_s}),
                 (QJsonObject{{u"lifePathText"_s, u"10042=7"_s}}));
        QCOMPARE(one({u"numbers"_s, u"--full"_s, u"Bcd"_s, u"--birth"_s, u"1990-01-01"_s}),
                 (QJsonObject{{u"valid"_s, false}, {u"error"_s, u"Error! Incorrect full or short name!"_s}}));
    }

    void numbersToAFullDisk()
    {
        const Run run = runCli({u"numbers"_s, u"--full"_s, u"Ann"_s, u"--birth"_s, u"1990-01-01"_s}, {},
                               u"/dev/full"_s);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("No space left"));
    }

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
        QTest::newRow("matrix") << u"matrix"_s
                                << QList<QJsonObject>{{{u"birth"_s, u"2000-01-09"_s}},
                                                      {{u"birth"_s, u"1987-03-25"_s}, {u"full"_s, u"Bob"_s}},
                                                      {{u"birth"_s, u"1987-13-25"_s}}};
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
        const QJsonObject celebrity = with(ann, u"data"_s, fixture);
        QTest::newRow("celebrities") << u"celebrities"_s
                                     << QList<QJsonObject>{celebrity, with(celebrity, u"full"_s, u"Ada  Lee"_s),
                                                           with(celebrity, u"full"_s, u"Bcd"_s),
                                                           with(celebrity, u"chaldean"_s, true)};
    }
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
            usageError.append(run.exitCode == 2);
            anyRejected = anyRejected || run.exitCode != 0;
            const QList<QJsonObject> objects = objectsOf(run.out);
            QCOMPARE(objects.size(), run.exitCode == 2 ? 0 : 1);
            expected.append(objects.value(0));
            expectedRaw.append(run.out.trimmed());
        }

        // Enough lines for both threads to take chunks, with blank lines between.
        QByteArray input;
        QList<int> requestOfLine, lineNumbers;
        int lineNumber = 0;
        for (int i = 0; i < 700; ++i) {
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
        const Run piped = runCli({command, u"--batch"_s, u"-"_s}, input);
        QCOMPARE(one.exitCode, anyRejected ? 1 : 0);
        QCOMPARE(two.exitCode, one.exitCode);
        QCOMPARE(piped.exitCode, one.exitCode);
        QVERIFY(one.out == two.out);
        QVERIFY(piped.out == two.out);

        const QList<QJsonObject> objects = objectsOf(two.out);
        const QByteArrayList raw = two.out.trimmed().split('\n');
        QCOMPARE(objects.size(), requestOfLine.size());
        for (qsizetype i = 0; i < objects.size(); ++i) {
            const int r = requestOfLine.at(i);
            QJsonObject got = objects.at(i);
            if (!got.value(u"valid"_s).toBool(true)) {
                QCOMPARE(got.take(u"line"_s), QJsonValue(lineNumbers.at(i)));
                const QString prefix = u"line %1: "_s.arg(lineNumbers.at(i));
                const QString error = got.value(u"error"_s).toString();
                QVERIFY2(error.startsWith(prefix), qPrintable(error + u" at "_s + prefix));
                if (usageError.at(r))
                    continue; // the single request ended with status 2 and no object
                got.insert(u"error"_s, error.mid(prefix.size()));
            }
            QVERIFY2(!usageError.at(r), qPrintable(u"line accepted, single request refused: "_s + QString::number(r)));
            QCOMPARE(got, expected.at(r));
            if (got.value(u"valid"_s).toBool(true))
                QCOMPARE(raw.at(i), expectedRaw.at(r)); // the very same bytes
        }
    }

    void batchInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines"); // expected objects, compact JSON

        const QByteArray ann = R"({"full":"Ann","birth":"1990-01-01","fields":"lifePath"})";
        QTest::newRow("blank lines only") << QByteArray("\n \n\r\n") << 0 << QStringList();
        QTest::newRow("no final line end") << ann << 0 << QStringList{uR"j({"lifePath":3})j"_s};
        QTest::newRow("bad JSON keeps its line number")
            << ann + "\n\n{\"full\":\n" + ann + "\n"
            << 1
            << QStringList{uR"j({"lifePath":3})j"_s,
                           uR"j({"valid":false,"error":"line 3: not valid JSON (unterminated object)","line":3})j"_s,
                           uR"j({"lifePath":3})j"_s};
        QTest::newRow("not an object") << QByteArray(
            "[1]\n") << 1 << QStringList{uR"j({"valid":false,"error":"line 1: not a JSON object","line":1})j"_s};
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
        QTest::newRow("a line too long, held nowhere")
            << ann + "\n{\"full\":\"" + QByteArray(1100000, 'A') + "\",\"birth\":\"1990-01-01\"}\n" + ann << 1
            << QStringList{uR"j({"lifePath":3})j"_s,
                           uR"j({"valid":false,"error":"line 2: longer than 1048576 bytes","line":2})j"_s,
                           uR"j({"lifePath":3})j"_s};
        QTest::newRow("invalid UTF-8")
            << QByteArray("{\"full\":\"A\xff\",\"birth\":\"1990-01-01\"}\n") << 1
            << QStringList{uR"j({"valid":false,"error":"line 1: not valid JSON (invalid UTF8 string)","line":1})j"_s};
    }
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

    void batchFailures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("stdoutFile");
        const QString file = write(u"one.jsonl"_s, R"({"full":"Ann","birth":"1990-01-01"})"
                                                   "\n");
        QTest::newRow("a folder") << QStringList{u"numbers"_s, u"--batch"_s, m_dir.path()} << QString();
        QTest::newRow("a missing file") << QStringList{u"numbers"_s, u"--batch"_s, m_dir.filePath(u"none"_s)}
                                        << QString();
        QTest::newRow("unknown batch-wide field")
            << QStringList{u"numbers"_s, u"--batch"_s, file, u"--fields"_s, u"nope"_s} << QString();
        QTest::newRow("output to a full disk") << QStringList{u"numbers"_s, u"--batch"_s, file} << u"/dev/full"_s;
        QTest::newRow("report has no batch") << QStringList{u"report"_s, u"--batch"_s, file} << QString();
    }
    void batchFailures()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, stdoutFile);
        const Run run = runCli(args, {}, stdoutFile);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith("orlith-cli: "));
    }

    void help_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("absent"); // text another command's help would hold
        QTest::newRow("version") << QStringList{u"--version"_s} << u"orlith-cli " ORLITH_VERSION "\n"_s << u"Usage"_s;
        QTest::newRow("all commands") << QStringList{u"--help"_s} << u"orlith-cli - "_s << QString();
        QTest::newRow("one command") << QStringList{u"numbers"_s, u"--help"_s} << u"Usage: orlith-cli numbers "_s
                                     << u"partner-full"_s;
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
        if (args.size() > 1 && args.at(1) != u"--help"_s) {
            // Every flag of the command, and nothing else: the lines of the full help.
            const QString all = QString::fromUtf8(runCli({u"--help"_s}).out);
            const QString own = out.mid(out.indexOf(u"\n\n"_s) + 2);
            QVERIFY2(all.contains(own), qPrintable(own));
        }
    }

    void helpIsNoValue()
    {
        // "-h" as the value of a flag is a name like any other.
        const Run run = runCli({u"numbers"_s, u"--full"_s, u"-h"_s, u"--birth"_s, u"1990-01-01"_s});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(objectsOf(run.out).value(0).value(u"error"_s).toString(), u"Error! Incorrect full or short name!"_s);
    }

    void completion()
    {
        const QString script = write(u"completion.bash"_s, runCli({u"--bash-completion"_s}).out);
        const auto complete = [&script](const QString &words) {
            QProcess bash;
            bash.start(u"bash"_s, {u"-c"_s,
                                   u"source \"$1\"; COMP_WORDS=(%1); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                                   "_orlith_cli; echo \"${COMPREPLY[*]}\""_s.arg(words),
                                   u"bash"_s, script});
            bash.waitForFinished();
            return QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
        };
        QCOMPARE(complete(u"orlith-cli ce"_s), u"celebrities"_s);
        QCOMPARE(complete(u"orlith-cli numbers --fo"_s), u"--forecast --format"_s);
        QCOMPARE(complete(u"orlith-cli numbers --format ''"_s), u"json tsv csv"_s);
        QCOMPARE(complete(u"orlith-cli report --format ''"_s), u"html pdf"_s);
        QCOMPARE(complete(u"orlith-cli report --kind ps"_s), u"psychomatrix"_s);
        QCOMPARE(complete(u"orlith-cli matrix --"_s), u"--help --birth --full --person-file --batch --threads"_s);
    }

    void standardStreams_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("starts"); // of standard output, or of standard error for exit 2
        const QStringList ann{u"--full"_s, u"Ann Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        const QStringList html{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, u"-"_s};
        const QStringList chart{u"chart"_s, u"--out"_s, u"-"_s};
        QTest::newRow("report as HTML") << html + ann << QByteArray() << 0 << QByteArray("<!DOCTYPE html ");
        QTest::newRow("report, format named")
            << html + ann + QStringList{u"--format"_s, u"html"_s} << QByteArray() << 0 << QByteArray("<!DOCTYPE html ");
        QTest::newRow("report of a rejected name")
            << html + QStringList{u"--full"_s, u"Bcd"_s, u"--birth"_s, u"1990-01-01"_s} << QByteArray() << 1
            << QByteArray();
        QTest::newRow("report, format against the suffix")
            << QStringList{u"report"_s,   u"--kind"_s, u"numerology"_s, u"--out"_s, m_dir.filePath(u"x.html"_s),
                           u"--format"_s, u"pdf"_s}
                   + ann
            << QByteArray() << 2 << QByteArray("orlith-cli: --format pdf but --out");
        QTest::newRow("report, unknown format") << html + ann + QStringList{u"--format"_s, u"png"_s} << QByteArray()
                                                << 2 << QByteArray("orlith-cli: --format: 'png' is not one of");
        QTest::newRow("chart as PNG") << chart + ann << QByteArray() << 0 << QByteArray("\x89PNG\r\n");
        QTest::newRow("chart as JPEG") << chart + ann + QStringList{u"--format"_s, u"jpg"_s} << QByteArray() << 0
                                       << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("chart into a name without suffix")
            << QStringList{u"chart"_s, u"--out"_s, m_dir.filePath(u"picture"_s), u"--format"_s, u"jpeg"_s} + ann
            << QByteArray() << 0 << QByteArray("{\"format\":\"jpg\"");
        QTest::newRow("readings from standard input")
            << QStringList{u"readings"_s, u"--data"_s, u"-"_s} << readAll(fixture) << 0
            << runCli({u"readings"_s, u"--data"_s, fixture}).out;
        QTest::newRow("person file from standard input")
            << QStringList{u"matrix"_s, u"--person-file"_s, u"-"_s}
            << QByteArray("29.11.1990,Ann Lee,,0,,,,01.01.2000,,01.01.2000,,,,,0") << 0
            << runCli({u"matrix"_s, u"--birth"_s, u"1990-11-29"_s}).out;
        QTest::newRow("empty standard input is no person file")
            << QStringList{u"matrix"_s, u"--person-file"_s, u"-"_s} << QByteArray() << 2
            << QByteArray("orlith-cli: --person-file: - is not a person file");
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
        const QByteArray &said = exitCode == 2 ? run.err : run.out;
        QVERIFY2(said.startsWith(starts), said.left(300).constData());
        if (args.contains(u"--out"_s) && args.at(args.indexOf(u"--out"_s) + 1) == u"-"_s) {
            // The document alone: no object after it, a rejection on standard error.
            QVERIFY(!run.out.contains("\"valid\""));
            if (exitCode == 1) {
                QVERIFY(run.out.isEmpty());
                QCOMPARE(run.err, QByteArray("orlith-cli: Error! Incorrect full or short name!\n"));
            } else if (exitCode == 0) {
                QVERIFY(run.out.size() > 1000);
            }
        }
    }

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
        QTest::newRow("tsv, one person") << QStringList{u"numbers"_s, u"--format"_s, u"tsv"_s, u"--fields"_s,
                                                        u"lifePath,challenges,lifePathText"_s}
                                                + ann
                                         << QByteArray() << 0
                                         << QByteArray("lifePath\tchallenges\tlifePathText\n5\t0 1 1 1\t11+11+1=23=5\n")
                                         << QByteArray();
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
        QTest::newRow("no format key in a batch line")
            << QStringList{u"numbers"_s, u"--batch"_s, u"-"_s}
            << QByteArray(R"({"full":"Ann","birth":"1990-01-01","format":"tsv"})"
                          "\n")
            << 1
            << QByteArray(R"({"valid":false,"error":"line 1: unknown key 'format'","line":1})"
                          "\n")
            << QByteArray();
    }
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
        QCOMPARE(objects.at(0), (QJsonObject{{u"lifePath"_s, 3}, {u"lifePathText"_s, u"1+1+1=3"_s}}));
        QCOMPARE(objects.at(1).keys(), QStringList{u"age"_s}); // a line's own list wins
        // Fields keep the order asked for.
        QCOMPARE(run.out.left(run.out.indexOf('\n')), QByteArray(R"({"lifePath":3,"lifePathText":"1+1+1=3"})"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
