#include "batch.h"

#include "jsonline.h"
#include "output.h"
#include "reports/wholefile.h"

#include <QJsonDocument>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace cli {
namespace {

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString withLine(qint64 lineNumber, const QString &error)
{
    return lineNumber ? u"line %1: "_s.arg(lineNumber) + error : error;
}

// A rejected request: an error object in JSON, a reason on standard error in a table,
// whose rows hold results only.
void writeInvalid(JsonWriter &w, const OutputFormat &format, qint64 lineNumber, const QString &error)
{
    if (format.kind != OutputFormat::Json) {
        printError(withLine(lineNumber, error));
        return;
    }
    w.beginObject();
    w.field("valid", false);
    w.field("error", withLine(lineNumber, error));
    if (lineNumber)
        w.field("line", lineNumber);
    w.endObject();
}

QByteArray tsvCell(QString text)
{
    // A tab or line end inside a cell would split it: they become blanks.
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text.toUtf8();
}

QByteArray csvCell(const QString &text)
{
    QByteArray cell = text.toUtf8();
    if (!cell.contains(',') && !cell.contains('"') && !cell.contains('\n') && !cell.contains('\r'))
        return cell;
    return '"' + cell.replace('"', "\"\"") + '"';
}

QString cellText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: return QString::number(value.toInteger(qint64(value.toDouble())));
    case QJsonValue::Bool: return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Array: {
        QStringList items;
        for (const QJsonValue &item : value.toArray())
            items.append(cellText(item));
        return items.join(u' ');
    }
    default: return {};
    }
}

/// Lines of a file or standard input, read in blocks; a read error is an error, never
/// the end of the input.
class LineReader
{
public:
    enum class Status { Line, TooLong, End, Error };

    ~LineReader()
    {
        if (m_fd > STDERR_FILENO)
            ::close(m_fd);
    }

    bool open(const QString &path)
    {
        if (path == u"-"_s) {
            // Standard input may be a pipe or a terminal: it is read as it comes.
            m_fd = STDIN_FILENO;
            struct stat info;
            if (::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
                m_error = u"standard input is a folder"_s;
                return false;
            }
        } else {
            // A named file must be a regular one: a pipe could keep the tool waiting for
            // a writer, a device such as /dev/zero never ends. Its size needs no limit,
            // as lines are read one at a time.
            QString error;
            m_fd = openRegularFile(path, &error);
            if (m_fd < 0) {
                m_error = u"batch file: "_s + error;
                return false;
            }
        }
        m_name = path == u"-"_s ? u"standard input"_s : path;
        return true;
    }

    /// The next line, without its line end. A line longer than maxBatchLineBytes is
    /// skipped up to its end and reported as TooLong.
    Status next(QByteArray &line)
    {
        line.clear();
        bool started = false, tooLong = false;
        for (;;) {
            if (m_pos == m_size) {
                if (!fill())
                    return Status::Error;
                if (m_size == 0) {
                    if (!started)
                        return Status::End;
                    break; // the last line has no line end
                }
            }
            started = true;
            const char *begin = m_buffer.constData() + m_pos;
            const auto *newline = static_cast<const char *>(std::memchr(begin, '\n', size_t(m_size - m_pos)));
            const qsizetype length = newline ? newline - begin : m_size - m_pos;
            if (!tooLong) {
                // One byte over the limit is kept: the carriage return of a CR LF line
                // end is not part of the line.
                if (line.size() + length > maxBatchLineBytes + 1) {
                    tooLong = true;
                    line.clear();
                } else {
                    line.append(begin, length);
                }
            }
            m_pos += length;
            if (newline) {
                ++m_pos;
                break;
            }
        }
        ++m_lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (tooLong || line.size() > maxBatchLineBytes) {
            line.clear();
            return Status::TooLong;
        }
        return Status::Line;
    }

    qint64 lineNumber() const { return m_lineNumber; }
    QString error() const { return m_error; }

private:
    bool fill()
    {
        m_pos = m_size = 0;
        if (m_buffer.isEmpty())
            m_buffer.resize(1 << 16);
        for (;;) {
            const ssize_t n = ::read(m_fd, m_buffer.data(), size_t(m_buffer.size()));
            if (n >= 0) {
                m_size = n;
                return true;
            }
            if (errno != EINTR) {
                m_error = u"cannot read %1 after line %2: %3"_s.arg(m_name).arg(m_lineNumber).arg(errnoText());
                return false;
            }
        }
    }

    int m_fd = -1;
    QString m_name;
    QByteArray m_buffer;
    qsizetype m_pos = 0, m_size = 0;
    qint64 m_lineNumber = 0;
    QString m_error;
};

bool isBlank(const QByteArray &line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

/// Lines are taken in chunks; each worker reads a chunk, calculates it and prints it when
/// every earlier chunk is printed, so reading, calculating and printing of different
/// chunks overlap and the output keeps the input order.
class BatchRun
{
public:
    BatchRun(const Command &command, const OutputFormat &format, const Params &batchWide, LineReader &reader)
        : m_command(command), m_format(format), m_batchWide(batchWide), m_reader(reader)
    {}

    int run(int threads)
    {
        std::vector<std::thread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back([this] { work(); });
        work();
        for (std::thread &t : helpers)
            t.join();
        if (!m_outputOk) {
            printError(outputError());
            return 2;
        }
        if (!m_readError.isEmpty()) {
            printError(m_readError);
            return 2;
        }
        return m_anyRejected ? 1 : 0;
    }

private:
    static constexpr int chunkLines = 256;
    static constexpr qsizetype chunkBytes = 1 << 20;

    struct Line
    {
        qint64 number = 0;
        QByteArray text;
        bool tooLong = false;
    };

    // Under m_readMutex: the next chunk, or false when the input is used up.
    bool readChunk(std::vector<Line> &lines, qint64 &sequence, bool &endsWithError)
    {
        std::lock_guard lock(m_readMutex);
        lines.clear();
        endsWithError = false;
        if (m_inputDone || m_stop)
            return false;
        sequence = m_nextRead++;
        qsizetype bytes = 0;
        QByteArray text;
        while (int(lines.size()) < chunkLines && bytes < chunkBytes) {
            const LineReader::Status status = m_reader.next(text);
            if (status == LineReader::Status::End) {
                m_inputDone = true;
                break;
            }
            if (status == LineReader::Status::Error) {
                m_inputDone = true;
                endsWithError = true;
                break;
            }
            if (status == LineReader::Status::Line && isBlank(text))
                continue;
            bytes += text.size();
            lines.push_back({m_reader.lineNumber(), text, status == LineReader::Status::TooLong});
        }
        return true;
    }

    void work()
    {
        JsonWriter writer;
        std::vector<Line> lines;
        qint64 sequence = 0;
        bool endsWithError = false;
        while (readChunk(lines, sequence, endsWithError)) {
            bool rejected = false;
            for (const Line &line : lines) {
                const qsizetype before = writer.mark();
                if (!process(line, writer))
                    rejected = true;
                if (writer.mark() != before) // a table has no row for a rejected line
                    writer.newline();
            }
            std::unique_lock lock(m_writeMutex);
            m_written.wait(lock, [&] { return m_nextWrite == sequence; });
            if (!m_stop) {
                // Printed and flushed chunk by chunk: whatever happens later, the results
                // computed so far are out.
                if (!writeOut(writer.data()) || !flushOut()) {
                    m_outputOk = false;
                    m_stop = true;
                }
                if (rejected)
                    m_anyRejected = true;
                if (endsWithError) {
                    m_readError = m_reader.error();
                    m_stop = true;
                }
            }
            ++m_nextWrite;
            lock.unlock();
            m_written.notify_all();
            writer.clear();
        }
    }

    bool process(const Line &line, JsonWriter &writer)
    {
        if (line.tooLong) {
            writeInvalid(writer, m_format, line.number, u"longer than %1 bytes"_s.arg(maxBatchLineBytes));
            return false;
        }
        Params params;
        QString error = paramsFromJson(m_command, line.text, params);
        if (error.isEmpty()) {
            params.addDefaults(m_batchWide);
            try {
                return runRequest(m_command, params, writer, m_format, line.number);
            } catch (const UsageError &e) {
                error = e.message;
            } catch (const OutputError &e) {
                error = e.message;
            }
        }
        writeInvalid(writer, m_format, line.number, error);
        return false;
    }

    const Command &m_command;
    const OutputFormat &m_format;
    const Params &m_batchWide;
    LineReader &m_reader;

    std::mutex m_readMutex;
    bool m_inputDone = false;
    qint64 m_nextRead = 0;

    std::mutex m_writeMutex;
    std::condition_variable m_written;
    qint64 m_nextWrite = 0;
    std::atomic<bool> m_stop = false;
    bool m_outputOk = true;
    bool m_anyRejected = false;
    QString m_readError;
};

} // namespace

OutputFormat::Kind OutputFormat::kindOf(const QString &name)
{
    if (name == u"json"_s)
        return Json;
    if (name == u"tsv"_s)
        return Tsv;
    if (name == u"csv"_s)
        return Csv;
    throw UsageError{u"--format: '%1' is not json, tsv or csv"_s.arg(name)};
}

QByteArray OutputFormat::header() const
{
    if (kind == Json)
        return {};
    return columns.join(kind == Tsv ? u'\t' : u',').toUtf8() + '\n';
}

QByteArray OutputFormat::row(const QJsonObject &object) const
{
    QByteArray line;
    for (const QString &column : columns) {
        if (&column != &columns.first())
            line += kind == Tsv ? '\t' : ',';
        const QString text = cellText(object.value(column));
        line += kind == Tsv ? tsvCell(text) : csvCell(text);
    }
    return line;
}

bool runRequest(const Command &command, const Params &request, JsonWriter &writer, const OutputFormat &format,
                qint64 lineNumber)
{
    const qsizetype mark = writer.mark();
    try {
        const Params params = withPersonFile(request);
        bool valid = true;
        if (command.write) {
            const QString error = command.write(params, writer);
            if (!error.isEmpty()) {
                writer.rewind(mark);
                writeInvalid(writer, format, lineNumber, error);
                return false;
            }
        } else {
            const QJsonObject object = command.run(params);
            valid = object.value(u"valid"_s).toBool(true);
            if (!valid) {
                const QString error = object.value(u"error"_s).toString();
                if (format.kind != OutputFormat::Json) {
                    writeInvalid(writer, format, lineNumber, error);
                    return false;
                }
                // The rejection keeps what was derived before it (the pet's name texts).
                QJsonObject rejected = object;
                rejected.insert(u"error"_s, withLine(lineNumber, error));
                if (lineNumber)
                    rejected.insert(u"line"_s, lineNumber);
                writer.raw(QJsonDocument(rejected).toJson(QJsonDocument::Compact));
                return false;
            }
            writer.raw(QJsonDocument(object).toJson(QJsonDocument::Compact));
        }
        if (format.kind != OutputFormat::Json) {
            const std::string_view written = writer.data().substr(size_t(mark));
            const QJsonObject object = QJsonDocument::fromJson(QByteArray(written.data(), qsizetype(written.size())))
                                           .object();
            writer.rewind(mark);
            writer.raw(format.row(object));
        }
        return valid;
    } catch (...) {
        writer.rewind(mark);
        throw;
    }
}

int runBatch(const Command &command, const QString &path, const Params &batchWide, int threads,
             const OutputFormat &format)
{
    LineReader reader;
    if (!reader.open(path)) {
        printError(reader.error());
        return 2;
    }
    if (path == u"-"_s)
        reserveStandardInput(u"the batch"_s);
    const QByteArray header = format.header();
    if (!header.isEmpty() && !writeOut({header.constData(), size_t(header.size())})) {
        printError(outputError());
        return 2;
    }
    BatchRun batch(command, format, batchWide, reader);
    return batch.run(command.parallel ? std::max(1, threads) : 1);
}

} // namespace cli
