// Start-up of the real program until its main window is shown: from starting the
// process until the X server reports the window "Orlith Numerology 6" as viewable
// (mapped, so the server exposes it). The start screen inside the window stays up for
// its designed 2600 ms after that; it is not counted.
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
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString windowTitle = u"Orlith Numerology 6"_s;

bool windowViewable()
{
    QProcess query;
    query.start(u"xwininfo"_s, {u"-name"_s, windowTitle});
    query.waitForFinished(5000);
    return query.exitCode() == 0 && query.readAllStandardOutput().contains("Map State: IsViewable");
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
    const QString program = QStringLiteral(ORLITH_BIN_DIR "/orlith-numerology");
    if (windowViewable()) {
        std::fprintf(stderr, "a window \"%s\" is already on this display\n", qPrintable(windowTitle));
        return 1;
    }

    std::vector<double> shown, pollStep;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        QProcess numerology;
        numerology.setProcessEnvironment(environment);
        numerology.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        numerology.setStandardOutputFile(QProcess::nullDevice());
        timer.start();
        numerology.start(program, {});
        qint64 before = 0;
        bool seen = false;
        while (!seen && timer.elapsed() < 60000 && numerology.state() != QProcess::NotRunning) {
            before = timer.nsecsElapsed();
            seen = windowViewable();
        }
        const qint64 at = timer.nsecsElapsed();
        numerology.terminate();
        if (!numerology.waitForFinished(10000)) {
            numerology.kill();
            numerology.waitForFinished(10000);
        }
        if (!seen) {
            std::fprintf(stderr, "the window was not shown (exit status %d)\n", numerology.exitCode());
            return 1;
        }
        // Seen by the poll that ended at `at`: the window was shown between the start of
        // that poll and its end, so the figure is late by at most one poll.
        shown.push_back(double(at));
        pollStep.push_back(double(at - before));
    }
    bench::print("startup_shown", "start-up until the main window is shown", shown, "ms", 1e6);
    if (!bench::rawOutput())
        bench::print("", "  (one poll of the window: the figures' resolution)", pollStep, "ms", 1e6);
    return 0;
}
