// Batch lines of orlith-cli: "COMMAND JSON" per input line, for the commands that
// neither read nor write files named in the line. Each line must give one JSON object
// (an error object for a rejected line), and a line must give the same object whatever
// ran before it on the same thread, as lines of a batch share their calculators.

#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/jsonline.h"
#include "fuzzinput.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const cli::Command *commandNamed(const QByteArray &name)
{
    static const QStringList allowed{u"numbers"_s, u"analyze"_s, u"matrix"_s, u"compat"_s, u"pet"_s, u"celebrities"_s};
    const QString text = QString::fromLatin1(name);
    if (!allowed.contains(text))
        return nullptr;
    for (const cli::Command &command : std::as_const(cli::commands())) {
        if (command.name == text)
            return &command;
    }
    return nullptr;
}

// What the tool prints for one batch line (line number 1), or nothing for a line that
// names a file.
std::optional<QByteArray> runLine(const QByteArray &input)
{
    const qsizetype space = input.indexOf(' ');
    if (space < 0)
        return std::nullopt;
    const cli::Command *command = commandNamed(input.left(space));
    if (!command)
        return std::nullopt;
    const QByteArray line = input.mid(space + 1);
    // "-" would read the fuzzer's own standard input.
    static const bool stdinKept = (cli::reserveStandardInput(u"the fuzzer's"_s), true);
    Q_UNUSED(stdinKept);
    cli::JsonWriter writer;
    cli::Params params;
    QString error = cli::paramsFromJson(*command, line, params);
    for (const QString &file : {u"data"_s, u"out"_s, u"images"_s}) {
        if (params.has(file))
            return std::nullopt;
    }
    if (error.isEmpty()) {
        try {
            cli::runRequest(*command, params, writer, {}, 1);
        } catch (const cli::UsageError &e) {
            error = e.message;
        } catch (const cli::OutputError &e) {
            error = e.message;
        }
    }
    if (!error.isEmpty()) {
        writer.clear();
        writer.beginObject();
        writer.field("valid", false);
        writer.field("error", u"line 1: "_s + error);
        writer.endObject();
    }
    const QByteArray out(writer.data().data(), qsizetype(writer.data().size()));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        fuzz::fail("a batch line did not give one JSON object",
                   QString::fromUtf8(out) + u"\n" + parseError.errorString());
    const QJsonObject object = doc.object();
    if (!object.value(u"valid"_s).toBool(true) && !object.value(u"error"_s).toString().startsWith(u"line 1: "_s))
        fuzz::fail("a rejected line's error does not name its line", QString::fromUtf8(out));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The tool finds eng.dat beside itself; the fuzzer lives in the same folder.
    fuzz::silenceQtWarnings();
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> lines = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
                                        .split('\n');
    const std::optional<QByteArray> first = runLine(lines.first());
    for (qsizetype i = 1; i < lines.size(); ++i)
        runLine(lines.at(i));
    if (first && lines.size() > 1) {
        const std::optional<QByteArray> again = runLine(lines.first());
        if (again != first)
            fuzz::fail("a batch line gave another result after other lines",
                       QString::fromUtf8(*first) + u"\n" + QString::fromUtf8(again.value_or(QByteArray())));
    }
    return 0;
}
