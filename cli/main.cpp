// orlith-cli: the numerology engine and reports without a window.

#include "batch.h"
#include "cli.h"
#include "commands.h"
#include "output.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using namespace cli;

namespace {

int usageFailure(const QString &message)
{
    printError(message);
    return 2;
}

QString helpText()
{
    QString text = u"orlith-cli - Orlith Numerology on the command line\n\n"
                   "Usage: orlith-cli COMMAND [--FLAG VALUE | --FLAG=VALUE | --SWITCH]...\n"
                   "       orlith-cli COMMAND --batch FILE [--threads N]   (JSON lines; '-' reads standard input)\n\n"
                   "Every line printed on standard output is one compact JSON object. A value that\n"
                   "starts with \"--\" must be written --FLAG=VALUE; an empty value is an error; dates are\n"
                   "YYYY-MM-DD.\n"
                   "Exit status: 0 all input accepted; 1 input rejected (the object has \"valid\": false\n"
                   "and \"error\"; in a batch, any line rejected); 2 bad flags or dates, unreadable input\n"
                   "or output that could not be written (the reason goes to standard error).\n\n"
                   "Batch: every non-blank line is one request, an object whose keys are the flag names\n"
                   "in camelCase (--marks-full becomes \"marksFull\"); values are strings, switches true\n"
                   "or false, null means not given. One output line per request, in input order; a\n"
                   "rejected or malformed line gives an error object starting \"line N: \". Lines longer\n"
                   "than %1 bytes are rejected. --threads N (default 2) spreads the lines of the\n"
                   "commands that allow it over N threads.\n"_s.arg(maxBatchLineBytes);
    for (const Command &command : std::as_const(commands())) {
        text += u"\n"_s + command.name + u" - "_s + command.summary + u'\n';
        text += flagsHelp(command.flags);
        if (command.batch)
            text += u"  --batch FILE  JSON lines, one request each"_s
                    + (command.batchWideFlags.isEmpty()
                           ? QString()
                           : u" (beside it: --"_s + command.batchWideFlags.join(u", --"_s) + u")"_s)
                    + u'\n';
    }
    return text;
}

struct Invocation
{
    Params params;
    QString batchPath;
    bool batch = false;
    int threads = 0;
};

// Reads the flags of one command line, with --batch and --threads for the commands
// that take a batch. Throws UsageError.
Invocation parseArguments(const Command &command, const QStringList &args)
{
    QList<Flag> flags = command.flags;
    if (command.batch)
        flags << Flag{u"batch"_s, true, {}} << Flag{u"threads"_s, true, {}};
    Invocation in;
    in.params = valueOrUsageError(readArguments(flags, args, command.name));
    if (const std::optional<QString> path = in.params.take(u"batch")) {
        in.batch = true;
        in.batchPath = *path;
    }
    if (const std::optional<QString> threads = in.params.take(u"threads")) {
        bool ok = false;
        in.threads = threads->toInt(&ok);
        if (!ok || in.threads < 1 || in.threads > 64)
            throw UsageError{u"--threads: '%1' is not a number from 1 to 64"_s.arg(*threads)};
        if (!in.batch)
            throw UsageError{u"--threads only applies with --batch"_s};
    }
    if (in.batch) {
        for (const auto &entry : in.params.values()) {
            if (!command.batchWideFlags.contains(entry.first))
                throw UsageError{u"--batch cannot be combined with --%1"_s.arg(entry.first)};
        }
    }
    return in;
}

int runSingle(const Command &command, const Params &params)
{
    JsonWriter writer;
    const bool accepted = runRequest(command, params, writer);
    writer.newline();
    if (!writeOut(writer.data()) || !flushOut()) {
        printError(outputError());
        return 2;
    }
    return accepted ? 0 : 1;
}

// Painting text and laying out PDF pages need a GUI application; it runs on the
// offscreen platform unless the caller chose one, so no display is ever needed.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool painting = std::any_of(commands().cbegin(), commands().cend(),
                                      [&name](const Command &c) { return c.name == name && c.painting; });
    if (!painting)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine, which lays PDF pages out, shares its drawing context with the
    // application; that has to be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Standard error carries the tool's own reasons only; the toolkit's notes (the web
// engine describes its set-up at length) would bury them. QT_LOGGING_RULES brings them
// back for a diagnosis.
void quietToolkit(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printError(message);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        qInstallMessageHandler(quietToolkit);
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QCoreApplication &app = *application;
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usageFailure(u"no command given; see orlith-cli --help"_s);
    if (args.first() == u"--help"_s || args.first() == u"-h"_s || args.first() == u"help"_s
        || args.contains(u"--help"_s)) {
        const QByteArray help = helpText().toUtf8();
        if (!writeOut({help.constData(), size_t(help.size())}) || !flushOut()) {
            printError(outputError());
            return 2;
        }
        return 0;
    }
    const QString name = args.takeFirst();
    const auto it = std::find_if(commands().cbegin(), commands().cend(),
                                 [&name](const Command &c) { return c.name == name; });
    if (it == commands().cend())
        return usageFailure(u"unknown command '%1'; see orlith-cli --help"_s.arg(name));
    const Command &command = *it;

    try {
        const Invocation in = parseArguments(command, args);
        if (in.batch) {
            // Batch-wide flags are checked once, before any line is read.
            if (command.checkBatchWide)
                command.checkBatchWide(in.params);
            const int threads = in.threads ? in.threads : std::clamp(QThread::idealThreadCount(), 1, 2);
            return runBatch(command, in.batchPath, in.params, threads);
        }
        return runSingle(command, in.params);
    } catch (const UsageError &e) {
        return usageFailure(e.message);
    } catch (const OutputError &e) {
        return usageFailure(e.message);
    }
}
