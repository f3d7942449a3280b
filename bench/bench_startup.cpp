// Start-up of the real program until its main window is shown: from starting the
// process until the X server reports the window "Orlith Numerology 6" as viewable
// (mapped, so the server exposes it), and stays so: a window made again when its first web
// page arrives counts from its second appearance. The start screen inside the window stays up for
// its designed 2600 ms after that; it is not counted.
//
// Beside it the floor, the same way: startup_floor, a bare window holding one blank web
// view, and the same with six views (as many as the program has reports). The three
// start in turn within each run, so that a change of the machine's load meets them all
// alike; the ratio program / floor is taken within each run.
//
// Needs an X display (run it under xvfb-run) and xwininfo. Each run starts the program
// with a fresh user folder holding only an accepted configuration (no agreement, no
// update check, no recent persons) and ends it once the window is seen. The server must
// not reset when the program leaves (-noreset), or the next start may find it resetting.
//
//   xvfb-run -a -s '-screen 0 1280x800x24 -noreset' bench_startup [RUNS] [--raw]

#include "benchfigures.h"

#include "app/core/configfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The id of the viewable window named \a title, empty when there is none.
QByteArray viewableWindow(const QString &title)
{
    QProcess query;
    query.start(u"xwininfo"_s, {u"-name"_s, title});
    query.waitForFinished(5000);
    const QByteArray info = query.readAllStandardOutput();
    if (query.exitCode() != 0 || !info.contains("Map State: IsViewable"))
        return {};
    static const QRegularExpression id(u"Window id: (0x[0-9a-f]+)"_s);
    return id.match(QString::fromLatin1(info)).captured(1).toLatin1();
}

bool windowViewable(const QString &title)
{
    return !viewableWindow(title).isEmpty();
}

// A window whose first web page arrives after it was shown is made again with another
// drawing surface: it disappears and a new one appears. What counts is the window that
// stays, so the polls go on until the window has kept its id this long.
constexpr qint64 settleNs = 1500 * 1000 * 1000LL;

struct Start
{
    double shownNs = -1; ///< negative: the window was not shown
    double pollNs = 0;   ///< the last poll, the figure's resolution
    int exitCode = 0;
};

// Starts \a program, waits until its window \a title is viewable and ends it again.
Start startOnce(const QString &program, const QStringList &arguments, const QString &title,
                const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    qint64 before = 0, at = 0, pollBefore = 0;
    QByteArray shownId;
    bool seen = false;
    while (timer.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        before = timer.nsecsElapsed();
        const QByteArray id = viewableWindow(title);
        const qint64 now = timer.nsecsElapsed();
        if (!id.isEmpty() && id != shownId) {
            shownId = id;
            at = now;
            pollBefore = before;
            seen = true;
        } else if (id.isEmpty() && seen) {
            shownId.clear(); // gone, to be made again
        } else if (seen && now - at > settleNs) {
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
    Start start;
    start.exitCode = process.exitCode();
    if (seen) {
        // Seen by the poll that ended at `at`: the window was shown between the start of
        // that poll and its end, so the figure is late by at most one poll.
        start.shownNs = double(at);
        start.pollNs = double(at - pollBefore);
    }
    return start;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    // The program's folders, here and in the started copy: its data folder, its lock
    // file and its socket must be neither the user's nor another running copy's.
    for (const auto &[variable, folder] :
         {std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CONFIG_HOME", "config"},
          std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"TMPDIR", "tmp"}, std::pair{"XDG_RUNTIME_DIR", "run"}}) {
        const QString path = home.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, path.toLocal8Bit());
    }
    QCoreApplication app(argc, argv);
    const QStringList arguments = bench::takeRawFlag(app.arguments());
    const int runs = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 5;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs an X display: run it under xvfb-run\n");
        return 1;
    }
    if (QStandardPaths::findExecutable(u"xwininfo"_s).isEmpty()) {
        std::fprintf(stderr, "bench_startup needs xwininfo (Debian package x11-utils)\n");
        return 1;
    }

    QCoreApplication::setOrganizationName(u"Orlith"_s);
    QCoreApplication::setApplicationName(u"Orlith Numerology"_s);
    ConfigRecord accepted;
    accepted.options = CalcOptions::defaults();
    accepted.lastUpdateCheck = QDateTime::currentDateTime();
    if (!saveConfig(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), accepted)) {
        std::fprintf(stderr, "cannot write the configuration\n");
        return 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"QTWEBENGINE_DISABLE_SANDBOX"_s, u"1"_s);
    struct Candidate
    {
        QString program;
        QStringList arguments;
        QString title;
        std::vector<double> shown;
    };
    std::array<Candidate, 3> candidates{{
        {QStringLiteral(ORLITH_BIN_DIR "/orlith-numerology"), {}, u"Orlith Numerology 6"_s, {}},
        {QStringLiteral(ORLITH_BIN_DIR "/startup_floor"), {u"--views"_s, u"1"_s}, u"Start-up floor, 1 views"_s, {}},
        {QStringLiteral(ORLITH_BIN_DIR "/startup_floor"), {u"--views"_s, u"6"_s}, u"Start-up floor, 6 views"_s, {}},
    }};
    for (const Candidate &c : candidates) {
        if (windowViewable(c.title)) {
            std::fprintf(stderr, "a window \"%s\" is already on this display\n", qPrintable(c.title));
            return 1;
        }
    }

    std::vector<double> ratio, pollStep;
    for (int run = 0; run < runs; ++run) {
        for (Candidate &c : candidates) {
            const Start start = startOnce(c.program, c.arguments, c.title, environment);
            if (start.shownNs < 0) {
                std::fprintf(stderr, "%s: the window was not shown (exit status %d)\n", qPrintable(c.program),
                             start.exitCode);
                return 1;
            }
            c.shown.push_back(start.shownNs);
            pollStep.push_back(start.pollNs);
        }
        ratio.push_back(candidates[0].shown.back() / candidates[1].shown.back());
    }
    bench::print("startup_shown", "start-up until the main window is shown", candidates[0].shown, "ms", 1e6);
    bench::print("startup_floor", "floor: a bare window with one blank web view", candidates[1].shown, "ms", 1e6);
    bench::print("startup_floor_six", "a bare window with six blank web views", candidates[2].shown, "ms", 1e6);
    bench::print("startup_ratio", "start-up over the one-view floor, run by run", ratio, "x");
    if (!bench::rawOutput())
        bench::print("", "  (one poll of the window: the figures' resolution)", pollStep, "ms", 1e6);
    return 0;
}
