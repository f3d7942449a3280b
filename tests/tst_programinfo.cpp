// What the programs say about themselves, as a user meets them in a terminal: --help and
// --version without any display, and a start whose standard error stays free of the
// toolkit's notes (also as root, where the web engine cannot use its sandbox).

#include "documents/updatecheck.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1; ///< -1 when the program crashed or did not finish in time
    QString out;
    QString err;
};

// Without a display: no DISPLAY, no Wayland, no platform chosen, so a program that
// created its application object first would abort.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    return env;
}

Run runProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env,
               const QString &outputFile = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QDir::isAbsolutePath(program) ? program : QStringLiteral(ORLITH_BIN_DIR) + u'/' + program, args);
    Run run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestProgramInfo : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("contains");
        const QString version = versionText(productVersionCode());
        QTest::newRow("window --version") << u"orlith-numerology"_s << QStringList{u"--version"_s}
                                          << u"orlith-numerology "_s + version << u"GPL-3.0-or-later"_s;
        QTest::newRow("window --help") << u"orlith-numerology"_s << QStringList{u"--help"_s}
                                       << u"Usage: orlith-numerology [FILE.num]"_s << u"--screenshots DIR"_s;
        QTest::newRow("window -h") << u"orlith-numerology"_s << QStringList{u"-h"_s}
                                   << u"Usage: orlith-numerology [FILE.num]"_s << u"Exit status"_s;
        // Asked for help, the program neither opens the file nor starts the screenshot run.
        QTest::newRow("window help among other flags")
            << u"orlith-numerology"_s << QStringList{u"--screenshots"_s, u"/nonexistent"_s, u"--help"_s}
            << u"Usage: orlith-numerology [FILE.num]"_s << u"--version"_s;
    }
    void helpAndVersion()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, firstLine);
        QFETCH(QString, contains);
        const Run run = runProgram(program, args, withoutDisplay());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out.section(u'\n', 0, 0), firstLine);
        QVERIFY2(run.out.contains(contains), qPrintable(run.out));
        QVERIFY(run.out.endsWith(u'\n'));
    }

    // A full disk is a failure to report, not a help printed.
    void helpToFullDisk()
    {
        const Run run = runProgram(u"orlith-numerology"_s, {u"--help"_s}, withoutDisplay(), u"/dev/full"_s);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(u"could not write"_s), qPrintable(run.err));
    }

    // The web engine describes its set-up at length on every start, and on an X display
    // its GPU process complains in a log of its own; the user sees none of it unless
    // QT_LOGGING_RULES asks. As root the program also starts without
    // QTWEBENGINE_DISABLE_SANDBOX set by the caller.
    void quietStart_data()
    {
        QTest::addColumn<bool>("xDisplay");
        QTest::addColumn<QString>("loggingRules");
        QTest::addColumn<bool>("toolkitNotes");
        QTest::newRow("offscreen") << false << QString() << false;
        QTest::newRow("X display") << true << QString() << false;
        QTest::newRow("asked for") << false << u"qt.webenginecontext.info=true"_s << true;
    }
    void quietStart()
    {
        QFETCH(bool, xDisplay);
        QFETCH(QString, loggingRules);
        QFETCH(bool, toolkitNotes);
        QTemporaryDir shots, home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QString program = u"orlith-numerology"_s;
        QStringList args{u"--screenshots"_s, shots.path(),    u"--full"_s,     u"Anna Maria Lee"_s,
                         u"--birth"_s,       u"1990-11-29"_s, u"--forecast"_s, u"2026-12-15"_s};
        if (xDisplay) {
            const QString xvfb = QStandardPaths::findExecutable(u"xvfb-run"_s);
            if (xvfb.isEmpty())
                QSKIP("xvfb-run is not installed");
            env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            args = QStringList{u"-a"_s, u"-s"_s, u"-screen 0 1280x800x24"_s,
                               QStringLiteral(ORLITH_BIN_DIR) + u'/' + program}
                   + args;
            program = xvfb;
        } else {
            env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        }
        env.insert(u"XDG_DATA_HOME"_s, home.path());
        env.remove(u"QT_LOGGING_RULES"_s);
        if (!loggingRules.isEmpty())
            env.insert(u"QT_LOGGING_RULES"_s, loggingRules);
        if (::geteuid() == 0)
            env.remove(u"QTWEBENGINE_DISABLE_SANDBOX"_s);
        const Run run = runProgram(program, args, env);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFileInfo::exists(shots.filePath(u"page-0.png"_s)));
        if (toolkitNotes)
            QVERIFY2(run.err.contains(u"qt.webenginecontext"_s), qPrintable(run.err));
        else
            QCOMPARE(run.err, QString());
    }
};

QTEST_GUILESS_MAIN(TestProgramInfo)
#include "tst_programinfo.moc"
