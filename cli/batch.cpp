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

void writeInvalid(JsonWriter &w, qint64 lineNumber, const QString &error)
{
    w.beginObject();
    w.field("valid", false);
    w.field("error", lineNumber ? u"line %1: "_s.arg(lineNumber) + error : error);
    w.endObject();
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
    BatchRun(const Command &command, const Params &batchWide, LineReader &reader)
        : m_command(command), m_batchWide(batchWide), m_reader(reader)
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
                if (!process(line, writer))
                    rejected = true;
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
            writeInvalid(writer, line.number, u"longer than %1 bytes"_s.arg(maxBatchLineBytes));
            return false;
        }
        Params params;
        QString error = paramsFromJson(m_command, line.text, params);
        if (error.isEmpty()) {
            params.addDefaults(m_batchWide);
            try {
                return runRequest(m_command, params, writer, line.number);
            } catch (const UsageError &e) {
                error = e.message;
            } catch (const OutputError &e) {
                error = e.message;
            }
        }
        writeInvalid(writer, line.number, error);
        return false;
    }

    const Command &m_command;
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

bool runRequest(const Command &command, const Params &request, JsonWriter &writer, qint64 lineNumber)
{
    const qsizetype mark = writer.mark();
    try {
        const Params params = withPersonFile(request);
        if (command.write) {
            const QString error = command.write(params, writer);
            if (error.isEmpty())
                return true;
            writer.rewind(mark);
            writeInvalid(writer, lineNumber, error);
            return false;
        }
        QJsonObject object = command.run(params);
        const bool valid = object.value(u"valid"_s).toBool(true);
        if (!valid && lineNumber)
            object.insert(u"error"_s, QString(u"line %1: "_s.arg(lineNumber) + object.value(u"error"_s).toString()));
        writer.raw(QJsonDocument(object).toJson(QJsonDocument::Compact));
        return valid;
    } catch (...) {
        writer.rewind(mark);
        throw;
    }
}

int runBatch(const Command &command, const QString &path, const Params &batchWide, int threads)
{
    LineReader reader;
    if (!reader.open(path)) {
        printError(reader.error());
        return 2;
    }
    BatchRun batch(command, batchWide, reader);
    return batch.run(command.parallel ? std::max(1, threads) : 1);
}

} // namespace cli
