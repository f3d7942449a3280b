// orlith-cli: the numerology engine and reports without a window.

#include "cli.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cstdio>
#include <cstdlib>
#include <QThread>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace cli;

namespace {

void printLine(const QByteArray &bytes, FILE *stream = stdout)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

int usageFailure(const QString &message)
{
    printLine(u"orlith-cli: "_s.toUtf8() + message.toUtf8(), stderr);
    return 2;
}

void printHelp()
{
    QString text = u"orlith-cli - Orlith Numerology on the command line\n\n"
                   "Usage: orlith-cli COMMAND [FLAGS]\n"
                   "       orlith-cli COMMAND --batch FILE   (JSON lines, '-' for standard input)\n\n"
                   "Each request prints one compact JSON object. Exit status: 0 valid, 1 rejected input\n"
                   "(the object has \"valid\": false and \"error\"), 2 bad flags or dates.\n"
                   "In a batch every line is an object whose keys are the flag names camel-cased\n"
                   "(--marks-full becomes \"marksFull\"; switches take true/false); one output line per\n"
                   "input line, and a malformed line gives an error object naming its line number.\n"_s;
    for (const Command &command : std::as_const(commands())) {
        text += u"\n"_s + command.name + u" - "_s + command.summary + u'\n';
        for (const Flag &flag : command.flags)
            text += u"  --"_s + flag.name + (flag.takesValue ? u" VALUE"_s : QString()) + u"  "_s + flag.help + u'\n';
        if (command.batch)
            text += u"  --batch FILE  JSON lines, one request each\n"_s;
    }
    std::fputs(text.toUtf8().constData(), stdout);
}

const Flag *findFlag(const Command &command, const QString &name)
{
    for (const Flag &flag : command.flags) {
        if (flag.name == name)
            return &flag;
    }
    return nullptr;
}

QString kebabCase(const QString &camel)
{
    QString out;
    for (const QChar c : camel) {
        if (c.isUpper())
            out += u'-' + c.toLower();
        else
            out += c;
    }
    return out;
}

// Parses one batch line into flag values; returns an error message or an empty string.
QString paramsFromJson(const Command &command, const QByteArray &line, Params &params)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return u"not valid JSON (%1)"_s.arg(parseError.errorString());
    if (!doc.isObject())
        return u"not a JSON object"_s;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString name = kebabCase(it.key());
        const Flag *flag = findFlag(command, name);
        if (!flag)
            return u"unknown key '%1'"_s.arg(it.key());
        if (it->isNull())
            continue;
        if (!flag->takesValue) {
            if (!it->isBool())
                return u"'%1' must be true or false"_s.arg(it.key());
            if (it->toBool())
                params.insert(name, QString());
        } else {
            if (!it->isString())
                return u"'%1' must be a string"_s.arg(it.key());
            params.insert(name, it->toString());
        }
    }
    return {};
}

// One batch line: its output object.
QByteArray batchLine(const Command &command, const QByteArray &line, int number, JsonWriter &writer)
{
    Params params;
    const QString error = paramsFromJson(command, line, params);
    QJsonObject result;
    if (!error.isEmpty()) {
        result = invalid(u"line %1: %2"_s.arg(number).arg(error));
    } else {
        try {
            if (command.write) {
                writer.clear();
                command.write(params, writer);
                return writer.data() + '\n';
            }
            result = command.run(params);
        } catch (const UsageError &e) {
            result = invalid(u"line %1: %2"_s.arg(number).arg(e.message));
        }
    }
    return QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n';
}

int runBatch(const Command &command, const QString &path)
{
    FILE *in = path == u"-"_s ? stdin : std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!in)
        return usageFailure(u"cannot open batch file "_s + path);

    // Lines are read in chunks; a parallel command splits each chunk between two
    // threads, and the results are written in input order.
    constexpr int chunkSize = 512;
    const int threads = command.parallel ? std::max(1, std::min(2, QThread::idealThreadCount())) : 1;
    std::vector<QByteArray> lines, outputs;
    std::vector<JsonWriter> writers(static_cast<size_t>(threads));
    char *buffer = nullptr;
    size_t capacity = 0;
    int number = 0;
    for (bool done = false; !done;) {
        lines.clear();
        while (int(lines.size()) < chunkSize) {
            const ssize_t length = ::getline(&buffer, &capacity, in);
            if (length < 0) {
                done = true;
                break;
            }
            QByteArray line(buffer, length);
            if (line.endsWith('\n'))
                line.chop(1);
            if (line.endsWith('\r'))
                line.chop(1);
            lines.push_back(std::move(line));
        }
        outputs.assign(lines.size(), QByteArray());
        const int first = number + 1;
        const auto work = [&](int worker) {
            for (size_t i = size_t(worker); i < lines.size(); i += size_t(threads))
                outputs[i] = batchLine(command, lines[i], first + int(i), writers[size_t(worker)]);
        };
        std::vector<std::thread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(work, t);
        work(0);
        for (std::thread &t : helpers)
            t.join();
        for (const QByteArray &out : outputs)
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        number += int(lines.size());
    }
    std::free(buffer);
    if (in != stdin)
        std::fclose(in);
    std::fflush(stdout);
    return 0;
}

// Painting text needs a GUI application; it runs on the offscreen platform unless the
// caller chose one, so no display is ever needed.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool painting = std::any_of(commands().cbegin(), commands().cend(),
                                      [&name](const Command &c) { return c.name == name && c.painting; });
    if (!painting)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QCoreApplication &app = *application;
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usageFailure(u"no command given; see orlith-cli --help"_s);
    if (args.first() == u"--help"_s || args.first() == u"-h"_s || args.first() == u"help"_s) {
        printHelp();
        return 0;
    }
    const QString name = args.takeFirst();
    const auto it = std::find_if(commands().cbegin(), commands().cend(),
                                 [&name](const Command &c) { return c.name == name; });
    if (it == commands().cend())
        return usageFailure(u"unknown command '%1'; see orlith-cli --help"_s.arg(name));
    const Command &command = *it;

    Params params;
    QString batchPath;
    while (!args.isEmpty()) {
        QString arg = args.takeFirst();
        if (arg == u"--help"_s) {
            printHelp();
            return 0;
        }
        if (!arg.startsWith(u"--"_s))
            return usageFailure(u"unexpected argument '%1'"_s.arg(arg));
        QString value;
        bool hasValue = false;
        const qsizetype eq = arg.indexOf(u'=');
        if (eq > 0) {
            value = arg.mid(eq + 1);
            arg.truncate(eq);
            hasValue = true;
        }
        const QString flagName = arg.mid(2);
        if (flagName == u"batch"_s && command.batch) {
            if (!hasValue && args.isEmpty())
                return usageFailure(u"--batch needs a file name (or - for standard input)"_s);
            batchPath = hasValue ? value : args.takeFirst();
            continue;
        }
        const Flag *flag = findFlag(command, flagName);
        if (!flag)
            return usageFailure(u"unknown flag '%1' for %2"_s.arg(arg, command.name));
        if (flag->takesValue) {
            if (!hasValue) {
                if (args.isEmpty())
                    return usageFailure(u"%1 needs a value"_s.arg(arg));
                value = args.takeFirst();
            }
            params.insert(flagName, value);
        } else {
            if (hasValue)
                return usageFailure(u"%1 takes no value"_s.arg(arg));
            params.insert(flagName, QString());
        }
    }

    if (!batchPath.isEmpty()) {
        if (!params.isEmpty())
            return usageFailure(u"--batch cannot be combined with other flags"_s);
        return runBatch(command, batchPath);
    }
    try {
        if (command.write) {
            JsonWriter writer;
            const bool valid = command.write(params, writer);
            printLine(writer.data());
            return valid ? 0 : 1;
        }
        const QJsonObject result = command.run(params);
        printLine(QJsonDocument(result).toJson(QJsonDocument::Compact));
        return result.value(u"valid"_s).toBool(true) ? 0 : 1;
    } catch (const UsageError &e) {
        return usageFailure(e.message);
    }
}
