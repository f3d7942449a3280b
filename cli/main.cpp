// orlith-cli: the numerology engine and reports without a window.

#include "batch.h"
#include "cli.h"
#include "commands.h"
#include "output.h"
#include "reporting.h"
#include "reports/wholefile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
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

// The flags a command reads beside its own: --batch and --threads when it takes a
// batch, --format when it prints tables.
QList<Flag> toolFlags(const Command &command)
{
    QList<Flag> flags;
    if (command.batch) {
        flags << Flag{u"batch"_s, true,
                      u"JSON lines, one request each ('-' reads standard input)"_s
                          + (command.batchWideFlags.isEmpty()
                                 ? QString()
                                 : u"; beside it: --"_s + command.batchWideFlags.join(u", --"_s))}
              << Flag{u"threads"_s, true, u"with --batch: spread the lines over N threads (default 2)"_s};
    }
    if (command.columns)
        flags << Flag{u"format"_s, true, u"json (the default), tsv or csv: a header row, then one row each"_s};
    return flags;
}

QString commandHelp(const Command &command)
{
    return command.name + u" - "_s + command.summary + u'\n' + flagsHelp(command.flags + toolFlags(command));
}

QString helpText()
{
    QString text = u"orlith-cli - Orlith Numerology on the command line\n\n"
                   "Usage: orlith-cli COMMAND [--FLAG VALUE | --FLAG=VALUE | --SWITCH]...\n"
                   "       orlith-cli COMMAND --batch FILE [--threads N]   (JSON lines; '-' reads standard input)\n"
                   "       orlith-cli COMMAND --help | -h                  (that command's flags)\n"
                   "       orlith-cli --version | --help | --bash-completion\n\n"
                   "Every line printed on standard output is one compact JSON object, unless a command\n"
                   "writes its document there (--out -) or prints a table (--format tsv|csv). A value\n"
                   "that starts with \"--\" must be written --FLAG=VALUE; an empty value is an error;\n"
                   "dates are YYYY-MM-DD; '-' as a file to read is standard input.\n"
                   "Exit status: 0 all input accepted; 1 input rejected (the object has \"valid\": false\n"
                   "and \"error\"; in a batch, any line rejected); 2 bad flags or dates, unreadable input\n"
                   "or output that could not be written (the reason goes to standard error).\n\n"
                   "Batch: every non-blank line is one request, an object whose keys are the flag names\n"
                   "in camelCase (--marks-full becomes \"marksFull\"); values are strings, switches true\n"
                   "or false, null means not given. One output line per request, in input order; a\n"
                   "rejected or malformed line gives an error object with its \"line\" number and an\n"
                   "\"error\" starting \"line N: \". Lines longer than %1 bytes are rejected. --threads N\n"
                   "(default 2) spreads the lines of the commands that allow it over N threads.\n"_s.arg(
                       maxBatchLineBytes);
    for (const Command &command : std::as_const(commands()))
        text += u"\n"_s + commandHelp(command);
    return text;
}

struct Invocation
{
    Params params;
    QString batchPath;
    bool batch = false;
    int threads = 0;
    OutputFormat format;
};

// Reads the flags of one command line, with --batch and --threads for the commands
// that take a batch. Throws UsageError.
Invocation parseArguments(const Command &command, const QStringList &args)
{
    Invocation in;
    in.params = valueOrUsageError(readArguments(command.flags + toolFlags(command), args, command.name));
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
    std::optional<QString> format;
    if (command.columns)
        format = in.params.take(u"format");
    if (in.batch) {
        for (const auto &entry : in.params.values()) {
            if (!command.batchWideFlags.contains(entry.first))
                throw UsageError{u"--batch cannot be combined with --%1"_s.arg(entry.first)};
        }
    }
    if (format) {
        in.format.kind = OutputFormat::kindOf(*format);
        if (in.format.kind != OutputFormat::Json)
            in.format.columns = command.columns(in.params);
    }
    return in;
}

// Whether the option is given where a flag may stand (not as the value of a flag).
bool asksFor(const Command &command, const QStringList &args, const QStringList &options)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (options.contains(arg))
            return true;
        const auto flag = std::find_if(command.flags.cbegin(), command.flags.cend(),
                                       [&arg](const Flag &f) { return arg == u"--"_s + f.name; });
        if (flag != command.flags.cend() && flag->takesValue)
            ++i;
    }
    return false;
}

int print(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (!writeOut({bytes.constData(), size_t(bytes.size())}) || !flushOut()) {
        printError(outputError());
        return 2;
    }
    return 0;
}

int runSingle(const Command &command, const Params &params, const OutputFormat &format)
{
    JsonWriter writer;
    const bool accepted = runRequest(command, params, writer, format);
    if (params.value(u"out") == u"-"_s) {
        // The document went to standard output; the object stays off it, and a rejection
        // goes to standard error.
        if (!accepted) {
            const std::string_view object = writer.data();
            printError(QJsonDocument::fromJson(QByteArray(object.data(), qsizetype(object.size())))
                           .object()
                           .value(u"error"_s)
                           .toString());
        }
        return accepted ? 0 : 1;
    }
    if (!writer.isEmpty() && (!accepted || !command.ownLineEnds))
        writer.newline();
    const QByteArray header = format.header();
    if (!writeOut({header.constData(), size_t(header.size())}) || !writeOut(writer.data()) || !flushOut()) {
        printError(outputError());
        return 2;
    }
    return accepted ? 0 : 1;
}

// For `source <(orlith-cli --bash-completion)` and the package's completion file:
// commands, then the flags of the command typed, file names after the flags that name
// files and the values of the flags that have a few.
QString bashCompletion()
{
    QStringList names;
    QString cases;
    for (const Command &command : std::as_const(commands())) {
        names << command.name;
        QStringList flags{u"--help"_s};
        for (const Flag &flag : command.flags + toolFlags(command))
            flags << u"--"_s + flag.name;
        cases += u"        %1) flags='%2' ;;\n"_s.arg(command.name, flags.join(u' '));
    }
    return uR"(# bash completion for orlith-cli
_orlith_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} flags
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W '%1 --help --version' -- "$cur"))
        return
    fi
    case $prev in
        --person-file|--batch|--data|--out|--images)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        --kind)
            COMPREPLY=($(compgen -W '%2 chart all' -- "$cur"))
            return ;;
        --format)
            case ${COMP_WORDS[1]} in
                report) COMPREPLY=($(compgen -W 'html pdf' -- "$cur")) ;;
                chart) COMPREPLY=($(compgen -W 'png jpg' -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W 'json tsv csv' -- "$cur")) ;;
            esac
            return ;;
    esac
    case ${COMP_WORDS[1]} in
%3        *) return ;;
    esac
    COMPREPLY=($(compgen -W "$flags" -- "$cur"))
}
complete -F _orlith_cli orlith-cli
)"_s.arg(names.join(u' '), QStringList(reportKinds().keys()).join(u' '), cases);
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
    endOnSignalsAtLineEnds();
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        qInstallMessageHandler(quietToolkit);
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    // Taken as bytes, so that a file name that is not UTF-8 still names its own file.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << fileNameFromBytes(argv[i]);
    if (args.isEmpty())
        return usageFailure(u"no command given; see orlith-cli --help"_s);
    if (args.first() == u"--help"_s || args.first() == u"-h"_s || args.first() == u"help"_s)
        return print(helpText());
    if (args.first() == u"--version"_s)
        return print(u"orlith-cli " ORLITH_VERSION "\n"_s);
    if (args.first() == u"--bash-completion"_s)
        return print(bashCompletion());
    const QString name = args.takeFirst();
    const auto it = std::find_if(commands().cbegin(), commands().cend(),
                                 [&name](const Command &c) { return c.name == name; });
    if (it == commands().cend())
        return usageFailure(u"unknown command '%1'; see orlith-cli --help"_s.arg(name));
    const Command &command = *it;
    if (asksFor(command, args, {u"--help"_s, u"-h"_s}))
        return print(u"Usage: orlith-cli %1 [FLAGS]\n\n"_s.arg(command.name) + commandHelp(command));

    try {
        const Invocation in = parseArguments(command, args);
        if (in.batch) {
            // Batch-wide flags are checked once, before any line is read.
            if (command.checkBatchWide)
                command.checkBatchWide(in.params);
            const int threads = in.threads ? in.threads : std::clamp(QThread::idealThreadCount(), 1, 2);
            return runBatch(command, in.batchPath, in.params, threads, in.format);
        }
        return runSingle(command, in.params, in.format);
    } catch (const UsageError &e) {
        return usageFailure(e.message);
    } catch (const OutputError &e) {
        return usageFailure(e.message);
    }
}
