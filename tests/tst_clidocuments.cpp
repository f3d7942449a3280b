// orlith-cli with person files and PDF output, run as a process: --person-file gives
// what the same flags give, bad files are refused with a reason, and the PDF documents
// hold the sections their input allows, each beginning its own page.

#include "badfiles.h"
#include "clirun.h"
#include "pdftools.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace pdftools;

namespace {

const QString readingsFile = QStringLiteral(ORLITH_SPECIAL_READINGS);

// A saved person file: a man with marks on both names, a partner with marks, a pet and
// the Chaldean letter values; field 9 (the forecast date) is never read.
const QByteArray samFile = "05.01.1980,Sam Stone,Sam,1,14.07.1982,Eve Stone,Eve,02.05.2018,Rex,01.01.2030,"
                           "221202212,212,212202212,1,1";
// The same person as flags.
const QStringList samFlags{u"--full"_s,        u"Sam Stone"_s,  u"--short"_s,      u"Sam"_s,
                           u"--birth"_s,       u"1980-01-05"_s, u"--marks-full"_s, u"221202212"_s,
                           u"--marks-short"_s, u"212"_s,        u"--chaldean"_s};
const QStringList evePartnerFlags{
    u"--partner-full"_s,        u"Eve Stone"_s,  u"--partner-short"_s,      u"Eve"_s,
    u"--partner-birth"_s,       u"1982-07-14"_s, u"--partner-marks-full"_s, u"212202212"_s,
    u"--partner-marks-short"_s, u"1"_s};

QJsonObject onlyObject(const Run &run)
{
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    if (lines.size() != 1 || !run.out.endsWith('\n'))
        return {};
    return QJsonDocument::fromJson(lines.first()).object();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The first heading of each report, in print order.
const QStringList sectionNames{u"numerology"_s,  u"psychomatrix"_s, u"compatibility"_s,
                               u"celebrities"_s, u"pet"_s,          u"analyzer"_s};
const QStringList sectionMarks{u"Numerology Chart for"_s,
                               u"Numerology Psychomatrix Chart for"_s,
                               u"Numerology Compatibility Report"_s,
                               u"Celebrities Report for"_s,
                               u"Pet Numerology Chart"_s,
                               u"Numerology chart for"_s};

} // namespace

class TestCliDocuments : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeAll(path(u"sam.num"_s), samFile);
        QVERIFY(QFile::link(u"/dev/full"_s, path(u"full.pdf"_s)));
    }

    // --- person files ------------------------------------------------------------------

    void personFileGivesWhatTheFlagsGive_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QStringList>("flags");
        const QStringList forecast{u"--forecast"_s, u"2026-12-15"_s};
        QTest::newRow("numbers: marks and Chaldean letters")
            << samFile << QStringList{u"numbers"_s} + forecast << samFlags;
        QTest::newRow("compat: partner and sex from the file")
            << samFile << QStringList{u"compat"_s} + forecast << samFlags + evePartnerFlags + QStringList{u"--male"_s};
        QTest::newRow("compat: partner flags instead of the file's partner")
            << samFile
            << QStringList{u"compat"_s, u"--partner-full"_s, u"Ann Lee"_s, u"--partner-birth"_s, u"1990-11-29"_s}
                   + forecast
            << samFlags + QStringList{u"--male"_s};
        QTest::newRow("matrix") << samFile << QStringList{u"matrix"_s}
                                << QStringList{u"--full"_s, u"Sam Stone"_s, u"--birth"_s, u"1980-01-05"_s};
        QTest::newRow("previous version: 10 fields, field 3 a woman")
            << QByteArray("29.11.1990,Anna Lee,Ann,0,25.03.1987,Bob Stone,,01.01.2000,,x")
            << QStringList{u"compat"_s} + forecast
            << QStringList{u"--full"_s,          u"Anna Lee"_s,   u"--short"_s,        u"Ann"_s,
                           u"--birth"_s,         u"1990-11-29"_s, u"--partner-full"_s, u"Bob Stone"_s,
                           u"--partner-birth"_s, u"1987-03-25"_s, u"--female"_s};
        QTest::newRow("a 9-digit marks field for a 4-letter name is dropped")
            << QByteArray("05.01.1980,Sams,,1,01.01.2000,,,01.01.2000,,01.01.2000,222222222,,,,0")
            << QStringList{u"numbers"_s} + forecast
            << QStringList{u"--full"_s, u"Sams"_s, u"--birth"_s, u"1980-01-05"_s};
        QTest::newRow("15, 14 and 15 fields: the first record")
            << samFile + "\na,b,c,d,e,f,g,h,i,j,k,l,m,n\n29.11.1990,Anna Lee,,0,,,,,,,,,,,0"
            << QStringList{u"numbers"_s} + forecast << samFlags;
        // What Open takes, the tool takes the same way: marks beyond 2 decide nothing (the
        // letter does), a date that does not parse is the blank date 2000-01-01.
        QTest::newRow("marks beyond 2") << QByteArray(
            "05.01.1980,Sam Stone,,1,01.01.2000,,,01.01.2000,,01.01.2000,99999999999,,,,0")
                                        << QStringList{u"numbers"_s} + forecast
                                        << QStringList{u"--full"_s, u"Sam Stone"_s, u"--birth"_s, u"1980-01-05"_s};
        QTest::newRow("a birth date that does not parse")
            << QByteArray("xx.01.1980,Sam Stone,,1,01.01.2000,,,01.01.2000,,01.01.2000,,,,,0")
            << QStringList{u"numbers"_s} + forecast
            << QStringList{u"--full"_s, u"Sam Stone"_s, u"--birth"_s, u"2000-01-01"_s};
        QTest::newRow("a partner's date that does not parse")
            << QByteArray("29.11.1990,Anna Lee,,0,31.02.1987,Bob Stone,,01.01.2000,,x,,,,,0")
            << QStringList{u"compat"_s} + forecast
            << QStringList{u"--full"_s,    u"Anna Lee"_s,        u"--birth"_s,    u"1990-11-29"_s, u"--partner-full"_s,
                           u"Bob Stone"_s, u"--partner-birth"_s, u"2000-01-01"_s, u"--female"_s};
        QTest::newRow("a pet's date that does not parse")
            << QByteArray("29.11.1990,Anna Lee,,0,01.01.2000,,,xx.05.2018,Rex,x,,,,,0")
            << QStringList{u"report"_s, u"--kind"_s, u"pet"_s, u"--out"_s, path(u"pet.html"_s)} + forecast
            << QStringList{u"--full"_s,     u"Anna Lee"_s, u"--birth"_s,     u"1990-11-29"_s,
                           u"--pet-name"_s, u"Rex"_s,      u"--pet-birth"_s, u"2000-01-01"_s};
    }
    void personFileGivesWhatTheFlagsGive()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, command);
        QFETCH(QStringList, flags);
        const QString num = path(u"person.num"_s);
        writeAll(num, file);
        const Run fromFile = runTool(command + QStringList{u"--person-file"_s, num});
        const Run fromFlags = runTool(command + flags);
        // "-" reads the file from standard input.
        const Run fromInput = runTool(command + QStringList{u"--person-file"_s, u"-"_s}, file);
        QCOMPARE(fromInput.out, fromFile.out);
        QVERIFY2(fromFile.exitCode == 0, fromFile.err.constData());
        QVERIFY2(fromFlags.exitCode == 0, fromFlags.err.constData());
        QVERIFY(!onlyObject(fromFile).isEmpty());
        QCOMPARE(fromFile.out, fromFlags.out);
    }

    void personFileRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("reason");
        for (const BadFile &file : badPersonFiles())
            QTest::newRow(file.name) << file.bytes << QStringList() << u"Wrong file format!"_s;
        QTest::newRow("no name") << QByteArray("05.01.1980,,,1,01.01.2000,,,01.01.2000,,01.01.2000,,,,,0")
                                 << QStringList() << u"holds no person's name"_s;
        QTest::newRow("a pipe") << QByteArray("|") << QStringList() << u"it is not a regular file"_s;
        QTest::newRow("beside the person's own flags")
            << samFile << QStringList{u"--full"_s, u"Ann Lee"_s} << u"--person-file and --full exclude each other"_s;
        QTest::newRow("missing file") << QByteArray("-") << QStringList() << u"cannot read"_s;
    }
    void personFileRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, extra);
        QFETCH(QString, reason);
        QString num = path(u"refused.num"_s);
        QFile::remove(num);
        if (file == "-")
            num = path(u"absent.num"_s);
        else if (file == "|")
            QCOMPARE(::mkfifo(QFile::encodeName(num).constData(), 0600), 0);
        else
            writeAll(num, file);
        const Run run = runTool(QStringList{u"numbers"_s, u"--person-file"_s, num} + extra);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("orlith-cli: ") && QString::fromUtf8(run.err).contains(reason),
                 run.err.constData());

        // In a batch the same file rejects its line only.
        const QByteArray batch = "{\"personFile\":\"" + num.toUtf8() + "\"}\n{\"personFile\":\""
                                 + path(u"sam.num"_s).toUtf8() + "\",\"fields\":\"lifePath\"}\n";
        const Run lines = runTool({u"numbers"_s, u"--batch"_s, u"-"_s}, extra.isEmpty() ? batch : QByteArray());
        if (extra.isEmpty()) {
            QCOMPARE(lines.exitCode, 1);
            const QList<QByteArray> out = lines.out.trimmed().split('\n');
            QCOMPARE(out.size(), 2);
            QVERIFY2(out[0].startsWith("{\"valid\":false,\"error\":\"line 1: --person-file"), out[0].constData());
            QCOMPARE(out[1], QByteArray("{\"lifePath\":6}"));
        }
    }

    // --- PDF documents -----------------------------------------------------------------

#if ORLITH_CLI_PDF
    void allReportsAsPdf_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("sections");
        const QStringList anna{u"--full"_s, u"Anna Maria Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        QTest::newRow("every input") << anna + QStringList{u"--partner-full"_s, u"Robert Stone"_s, u"--partner-birth"_s,
                                                           u"1987-03-25"_s,     u"--pet-name"_s,   u"Rex"_s,
                                                           u"--pet-birth"_s,    u"2018-05-02"_s,   u"--text"_s,
                                                           u"Orlith Numbers"_s, u"--date"_s,       u"2020-02-02"_s}
                                     << sectionNames;
        QTest::newRow("the person alone") << anna << QStringList{u"numerology"_s, u"psychomatrix"_s, u"celebrities"_s};
        QTest::newRow("person file with partner and pet")
            << QStringList{u"--person-file"_s, path(u"sam.num"_s)}
            << QStringList{u"numerology"_s, u"psychomatrix"_s, u"compatibility"_s, u"celebrities"_s, u"pet"_s};
    }
    void allReportsAsPdf()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, sections);
        const QString out = path(u"all.pdf"_s);
        QFile::remove(out);
        const Run run = runTool(QStringList{u"report"_s, u"--kind"_s, u"all"_s, u"--out"_s, out, u"--data"_s,
                                            readingsFile, u"--forecast"_s, u"2026-12-15"_s}
                                + input);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QJsonObject o = onlyObject(run);
        QCOMPARE(o.value(u"out"_s).toString(), out);
        QCOMPARE(o.value(u"sections"_s).toArray().toVariantList(),
                 QVariant(sections + QStringList{u"chart"_s}).toList());

        const int pages = pageCount(out);
        QVERIFY(info(out).contains(u"Title:           Orlith Numerology Report"_s));
        int previous = 0;
        for (qsizetype i = 0; i < sectionNames.size(); ++i) {
            const int page = pageOf(out, sectionMarks.at(i));
            if (!sections.contains(sectionNames.at(i))) {
                QCOMPARE(page, 0);
                continue;
            }
            // At the top of a page of its own, after the section before it.
            QVERIFY2(page > previous, qPrintable(sectionNames.at(i)));
            QCOMPARE(firstLine(pageText(out, page)), sectionMarks.at(i));
            previous = page;
        }
        // The chart alone on the last page.
        QVERIFY(pages > previous);
        QCOMPARE(pageText(out, pages).trimmed(), QString());
        QVERIFY2(hasImage(images(out, pages), QSize(2100, 2970)), qPrintable(images(out, pages)));
    }

    void oneKindAsPdf_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("numerology") << u"numerology"_s << samFlags << u"Numerology Chart for"_s;
        QTest::newRow("pet from the person file")
            << u"pet"_s << QStringList{u"--person-file"_s, path(u"sam.num"_s)} << u"Pet Numerology Chart"_s;
        QTest::newRow("chart page, landscape layout")
            << u"chart"_s << samFlags + QStringList{u"--layout"_s, u"11"_s} << QString();
    }
    void oneKindAsPdf()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, input);
        QFETCH(QString, firstLine);
        const QString out = path(kind + u".PDF"_s);
        const Run run = runTool(QStringList{u"report"_s, u"--kind"_s, kind, u"--out"_s, out} + input);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(onlyObject(run).value(u"format"_s).toString(), u"pdf"_s);
        if (firstLine.isEmpty()) {
            QCOMPARE(pageCount(out), 1);
            QCOMPARE(pageText(out, 1).trimmed(), QString());
            QVERIFY2(hasImage(images(out), QImageReader(QStringLiteral(ORLITH_BIN_DIR "/images/numl12.jpg")).size()),
                     qPrintable(images(out)));
        } else {
            QCOMPARE(pdftools::firstLine(pageText(out, 1)), firstLine);
        }

        // The same document on standard output, and no object beside it.
        const QString piped = path(kind + u"-piped.pdf"_s);
        const Run toOutput = runTool(
            QStringList{u"report"_s, u"--kind"_s, kind, u"--out"_s, u"-"_s, u"--format"_s, u"pdf"_s} + input, {},
            piped);
        QVERIFY2(toOutput.exitCode == 0, toOutput.err.constData());
        QCOMPARE(pageCount(piped), pageCount(out));
        QCOMPARE(pageText(piped, 1), pageText(out, 1));
    }

    // A long name's letter table is printed to its end: every word on the page, inside
    // its width, and the word sums whole.
    void longNameTableInPdf()
    {
        const QStringList person{
            u"--full"_s,     u"Maximiliana Konstantina Bartholomea Wilhelmina Evangeline Rosalind"_s,
            u"--short"_s,    u"Mia Bart"_s,
            u"--birth"_s,    u"1990-11-29"_s,
            u"--forecast"_s, u"2026-12-15"_s};
        const Run numbers = runTool(
            QStringList{u"numbers"_s, u"--fields"_s, u"expressionWordsText,heartDesireWordsText,personalityWordsText"_s}
            + person);
        QVERIFY2(numbers.exitCode == 0, numbers.err.constData());
        const QJsonObject sums = onlyObject(numbers);
        const QString out = path(u"long-name.pdf"_s);
        const Run run = runTool(QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, out} + person);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const int page = pageOf(out, u"Full name"_s);
        QVERIFY(page > 0);
        QString text = pageText(out, page);
        text.remove(QRegularExpression(u"\\s"_s));
        for (const QString &field : sums.keys()) {
            const QString whole = sums.value(field).toString();
            QVERIFY(whole.size() > 25);
            QVERIFY2(text.contains(whole), qPrintable(field + u": "_s + whole));
        }
        // No word of the page reaches past its right edge.
        const QString boxes = pdftools::run(
            u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), out, u"-"_s});
        const QRegularExpression pageBox(u"<page width=\"([0-9.]+)\""_s);
        const double width = pageBox.match(boxes).captured(1).toDouble();
        QVERIFY2(width > 500, qPrintable(boxes.left(300)));
        static const QRegularExpression wordBox(u"<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""_s);
        int words = 0;
        for (auto it = wordBox.globalMatch(boxes); it.hasNext(); ++words) {
            const double right = it.next().captured(1).toDouble();
            QVERIFY2(right <= width - 20, qPrintable(QString::number(right)));
        }
        QVERIFY(words > 100);
    }

    void pdfRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        const QStringList anna{u"--full"_s, u"Anna Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        QTest::newRow("chart as HTML") << QStringList{u"--kind"_s, u"chart"_s, u"--out"_s, path(u"c.html"_s)} + anna
                                       << 2 << u"written as PDF"_s;
        QTest::newRow("full disk") << QStringList{u"--kind"_s, u"all"_s, u"--out"_s, path(u"full.pdf"_s)} + anna << 2
                                   << u"cannot write "_s + path(u"full.pdf"_s);
        // As for HTML and pictures: a missing folder is refused, not made.
        QTest::newRow("missing folder") << QStringList{u"--kind"_s, u"numerology"_s, u"--out"_s,
                                                       path(u"no/such/folder/no.pdf"_s)}
                                               + anna
                                        << 2 << u"the folder "_s + path(u"no/such/folder"_s) + u" does not exist"_s;
        QTest::newRow("rejected name") << QStringList{u"--kind"_s, u"all"_s, u"--out"_s,   path(u"no.pdf"_s),
                                                      u"--full"_s, u"Bcd"_s, u"--birth"_s, u"1990-01-01"_s}
                                       << 1 << u"Error! Incorrect full or short name!"_s;
        QTest::newRow("rejected pet") << QStringList{u"--kind"_s,     u"all"_s, u"--out"_s,       path(u"no.pdf"_s),
                                                     u"--pet-name"_s, u"!!!"_s, u"--pet-birth"_s, u"2018-05-02"_s}
                                             + anna
                                      << 1 << u"Error! Incorrect pet name!"_s;
        QTest::newRow("rejected name to standard output")
            << QStringList{u"--kind"_s, u"numerology"_s, u"--out"_s, u"-"_s,       u"--format"_s,
                           u"pdf"_s,    u"--full"_s,     u"Bcd"_s,   u"--birth"_s, u"1990-01-01"_s}
            << 1 << u"orlith-cli: Error! Incorrect full or short name!"_s;
        QTest::newRow("pet birth without a pet")
            << QStringList{u"--kind"_s, u"all"_s, u"--out"_s, path(u"no.pdf"_s), u"--pet-birth"_s, u"2018-05-02"_s}
                   + anna
            << 2 << u"--pet-birth needs --pet-name"_s;
    }
    void pdfRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        QFile::remove(path(u"no.pdf"_s));
        const Run run = runTool(QStringList{u"report"_s} + args);
        QCOMPARE(run.exitCode, exitCode);
        // Standard output is the document's (--out -): the reason goes to standard error.
        const bool toOutput = args.contains(u"-"_s);
        const QString said = QString::fromUtf8(exitCode == 2 || toOutput ? run.err : run.out);
        QVERIFY2(said.contains(reason), qPrintable(said));
        if (exitCode == 2 || toOutput)
            QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(path(u"no.pdf"_s)));
        QVERIFY(!QFile::exists(path(u"no"_s)));
        QVERIFY(!QFile::exists(path(u"c.html"_s)));
        QCOMPARE(QFileInfo(path(u"full.pdf"_s)).symLinkTarget(), u"/dev/full"_s);
    }

    // A reader that closes the pipe early ends the tool without a word, as for any
    // other output, although the web engine has been running.
    void closedPipeIsQuiet()
    {
        QProcess shell;
        shell.start(u"bash"_s, {u"-c"_s,
                                u"\"$1\" report --kind chart --full 'Anna Lee' --birth 1990-11-29 --out - | head -c 5; "
                                "echo \" ${PIPESTATUS[0]}\""_s,
                                u"bash"_s, QStringLiteral(ORLITH_BIN_DIR "/orlith-cli")});
        QVERIFY(shell.waitForFinished(120000));
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QCOMPARE(shell.readAllStandardOutput(), QByteArray("%PDF- 141\n"));
    }

    // On a really full disk the PDF that was there stays whole, the reason is the
    // system's and no temporary file is left.
    void pdfOnAFullDisk_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("left");
        QTest::newRow("one report, disk full") << u"numerology"_s << qint64(0);
        QTest::newRow("every report, full after the first pages") << u"all"_s << qint64(16384);
    }
    void pdfOnAFullDisk()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, left);
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        const QByteArray old = "%PDF-1.4 the earlier document";
        QVERIFY(disk.put(u"report.pdf"_s, old));
        QVERIFY(disk.fill(left));
        const QString out = disk.filePath(u"report.pdf"_s);
        const Run run = runTool(QStringList{u"report"_s, u"--kind"_s, kind, u"--out"_s, out} + samFlags);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(
            run.err.endsWith(QByteArray("orlith-cli: cannot write " + out.toUtf8() + ": No space left on device\n")),
            run.err.constData());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{u"report.pdf"_s});
    }

    // The tool chooses the offscreen platform itself: no display is needed.
    void noDisplayNeeded()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"QT_QPA_PLATFORM"_s);
        env.remove(u"DISPLAY"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        const QString out = path(u"headless.pdf"_s);
        const Run run = runTool(QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, out} + samFlags, {},
                                {}, env);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(pageCount(out) > 0);
    }

    void webEngineThatCannotStartIsNamed()
    {
        if (geteuid() != 0)
            QSKIP("only root needs the sandbox switched off");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"QTWEBENGINE_DISABLE_SANDBOX"_s);
        env.remove(u"QTWEBENGINE_CHROMIUM_FLAGS"_s);
        const QString out = path(u"sandboxed.pdf"_s);
        const Run run = runTool(QStringList{u"report"_s, u"--kind"_s, u"all"_s, u"--out"_s, out} + samFlags, {}, {},
                                env);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, QByteArray("orlith-cli: cannot write PDF files: Qt WebEngine cannot start as root with its "
                                     "sandbox on; set QTWEBENGINE_DISABLE_SANDBOX=1\n"));
        QVERIFY(!QFile::exists(out));
    }
#else
    void noPdfInThisBuild()
    {
        const Run run = runTool(QStringList{u"report"_s, u"--kind"_s, u"numerology"_s, u"--out"_s, path(u"x.pdf"_s)}
                                + samFlags);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("built without Qt WebEngine"), run.err.constData());
        QVERIFY(!QFile::exists(path(u"x.pdf"_s)));
    }
#endif
};

QTEST_GUILESS_MAIN(TestCliDocuments)
#include "tst_clidocuments.moc"
