// The screenshot run, as a process: usage errors, rejected names, an unwritable folder,
// and a whole run with its nine pictures.

#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Starts the real program in a child process and judges it from outside, by its exit code, its
// error output and the files it leaves. The tests pass their arguments through runProgram, which
// returns a Run, and then look into temporary folders or a small disk. The expected codes are 0
// for a complete run, 1 when a name is rejected or a picture or folder cannot be written, and 2
// for wrong usage.
struct Run
{
    // Stays at -1 when the program does not start, does not finish in time or crashes, a value
    // none of the tests expects.
    int exitCode = -1;
    QString errors;
};

// Blocks until the program ends. The child inherits the environment of the test, with three
// variables replaced so that it needs no display and keeps its data under dataHome.
Run runProgram(const QStringList &args, const QString &dataHome)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"QTWEBENGINE_DISABLE_SANDBOX"_s, u"1"_s);
    // A temporary folder here keeps the run away from the user's own data and lets wholeRun check
    // that nothing was stored.
    env.insert(u"XDG_DATA_HOME"_s, dataHome);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORLITH_BIN_DIR) + u"/orlith-numerology"_s, args);
    Run run;
    // The limit is in milliseconds, so two minutes. After a timeout the errors stay empty, and a
    // failing test then has no output to show.
    if (!process.waitForFinished(120000)) {
        process.kill();
        return run;
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into
    // -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

class TestScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Complete and valid input, added to the rows that test something else, so that the option
        // under test is the only reason to refuse.
        const QStringList person{u"--full"_s, u"Anna Lee"_s, u"--birth"_s, u"1990-11-29"_s};
        QTest::newRow("no person") << QStringList{u"--screenshots"_s, u"DIR"_s} << 2 << u"missing --full"_s;
        QTest::newRow("bad date") << QStringList{u"--screenshots"_s, u"DIR"_s,     u"--full"_s,
                                                 u"Anna Lee"_s,      u"--birth"_s, u"29.11.1990"_s}
                                  << 2 << u"is not a date"_s;
        QTest::newRow("slashed date") << QStringList{u"--screenshots"_s, u"DIR"_s,     u"--full"_s,
                                                     u"Anna Lee"_s,      u"--birth"_s, u"1990/11/29"_s}
                                      << 2 << u"--birth: '1990/11/29' is not a date"_s;
        // The flag after --full must not be swallowed as the name, or the run would go on for a
        // person called --chaldean.
        QTest::newRow("a forgotten name")
            << QStringList{u"--screenshots"_s, u"DIR"_s, u"--birth"_s, u"1990-11-29"_s, u"--full"_s, u"--chaldean"_s}
            << 2 << u"--full needs a value"_s;
        QTest::newRow("both sexes") << (QStringList{u"--screenshots"_s, u"DIR"_s, u"--female"_s, u"--male"_s} + person)
                                    << 2 << u"exclude each other"_s;
        QTest::newRow("unknown flag") << (QStringList{u"--screenshots"_s, u"DIR"_s, u"--colour"_s} + person) << 2
                                      << u"colour"_s;
        QTest::newRow("empty analyzer text")
            << (QStringList{u"--screenshots"_s, u"DIR"_s, u"--text"_s, u" , "_s} + person) << 2
            << u"nothing to analyze"_s;
        QTest::newRow("rejected name") << QStringList{u"--screenshots"_s, u"DIR"_s,     u"--full"_s,
                                                      u"1234 5678"_s,     u"--birth"_s, u"1990-11-29"_s}
                                       << 1 << u"Error! Incorrect full or short name!"_s;
        QTest::newRow("rejected pet") << (QStringList{u"--screenshots"_s, u"DIR"_s, u"--pet-name"_s, u"?!"_s} + person)
                                      << 1 << u"Error! Incorrect pet name!"_s;
        // /dev/full is a device and not a folder, so nothing can be created below it, whatever
        // rights the user has.
        QTest::newRow("folder cannot be made") << QStringList{u"--screenshots"_s, u"/dev/full/shots"_s} + person << 1
                                               << u"cannot create /dev/full/shots"_s;
    }
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir, data;
        // The rows are built before the temporary folder exists, so DIR stands in for it until
        // here. The shots folder itself is not created by the test.
        args.replaceInStrings(u"DIR"_s, dir.filePath(u"shots"_s));
        const Run run = runProgram(args, data.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        // Whether the program makes the folder before it refuses is left open; what counts is that
        // no picture is in it.
        QVERIFY(!QDir(dir.filePath(u"shots"_s)).exists() || QDir(dir.filePath(u"shots"_s)).isEmpty());
    }

    // On a disk that fills up after the first pages, every picture of an earlier run is
    // kept whole and each failure is named with the system's reason.
    void fullDiskKeepsTheEarlierPictures()
    {
        SmallDisk disk;
        // Without the small disk the test is skipped, not failed, and the reason is given.
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        QStringList names;
        for (int page = 0; page < 9; ++page)
            names << u"page-%1.png"_s.arg(page);
        names << u"input.png"_s;
        // Each file holds its own name, such as "earlier page-3.png", so a lost, cut or swapped
        // file shows in the comparison below.
        for (const QString &name : std::as_const(names))
            QVERIFY(disk.put(name, "earlier " + name.toUtf8()));
        QVERIFY(disk.fill(16384));
        QTemporaryDir data;
        const Run run = runProgram({u"--screenshots"_s, disk.path(), u"--full"_s, u"Anna Maria Lee"_s, u"--birth"_s,
                                    u"1990-11-29"_s, u"--forecast"_s, u"2026-12-15"_s},
                                   data.path());
        QCOMPARE(run.exitCode, 1);
        // All ten files must be unchanged and all ten named in the errors, so the program may not
        // stop at the first failed write.
        for (const QString &name : std::as_const(names)) {
            QFile file(disk.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), "earlier " + name.toUtf8());
            QVERIFY2(run.errors.contains(
                         u"orlith-numerology: cannot write %1: No space left on device"_s.arg(disk.filePath(name))),
                     qPrintable(run.errors));
        }
        // input.png was added last but comes first by name. Comparing the whole listing also
        // catches any extra file left behind by a failed write.
        names.sort();
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files, QDir::Name), names);
    }

    void wholeRun()
    {
        QTemporaryDir dir, data;
        const Run run = runProgram({u"--screenshots"_s, dir.path(), u"--full"_s, u"Anna Maria Lee"_s, u"--birth"_s,
                                    u"1990-11-29"_s, u"--partner-full"_s, u"Robert Stone"_s, u"--partner-birth"_s,
                                    u"1987-03-25"_s, u"--pet-name"_s, u"Rex"_s, u"--text"_s, u"Blue Harbor"_s,
                                    u"--forecast"_s, u"2026-12-15"_s},
                                   data.path());
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (int page = 0; page < 9; ++page)
            expected << u"page-%1.png"_s.arg(page);
        expected << u"input.png"_s;
        QSize size;
        for (const QString &name : std::as_const(expected)) {
            const QImage picture(dir.filePath(name));
            QVERIFY2(!picture.isNull(), qPrintable(name));
            // The size is empty only for the first picture, which sets the measure for the other
            // nine.
            if (size.isEmpty())
                size = picture.size();
            QCOMPARE(picture.size(), size);
        }
        // This also keeps the points read below, up to 500 in both directions, inside the
        // pictures.
        QVERIFY(size.width() >= 1015 && size.height() >= 570);
        // Nothing of the user's is written.
        QVERIFY(QDir(data.path()).isEmpty());
        // The report of page 0 sits on its white page; with the input panel open the same
        // spot shows the panel's dark face.
        const QImage numerology(dir.filePath(u"page-0.png"_s));
        const QImage input(dir.filePath(u"input.png"_s));
        QCOMPARE(numerology.pixelColor(500, 200), QColor(Qt::white));
        // Lightness runs from 0 to 255, so the limit accepts any dark shade and does not tie the
        // test to one exact colour.
        QVERIFY(input.pixelColor(500, 500).lightness() < 60);
    }
};

// No GUI application is needed here: the windows belong to the child process, and QImage reads the
// pictures without one.
QTEST_GUILESS_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
