#pragma once

// Helpers shared by the fuzz targets: inputs split into text fields, one per line, so
// that seeds are readable files and every mutation still means something.

#include "engine/calcoptions.h"
#include "engine/numerology.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// The fields of an input, one per line.
class Fields
{
public:
    Fields(const uint8_t *data, size_t size)
        : m_lines(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n'))
    {}

    QByteArray bytes(int i) const { return m_lines.value(i); }

    /// UTF-8 text in which "\uXXXX" stands for any UTF-16 unit, so that texts the
    /// program can receive from JSON (lone surrogates, controls) are reachable too.
    QString text(int i) const
    {
        const QString decoded = QString::fromUtf8(bytes(i));
        QString out;
        out.reserve(decoded.size());
        for (qsizetype k = 0; k < decoded.size(); ++k) {
            if (decoded.at(k) == u'\\' && k + 5 < decoded.size() && decoded.at(k + 1) == u'u') {
                bool ok = false;
                const ushort unit = decoded.mid(k + 2, 4).toUShort(&ok, 16);
                if (ok) {
                    out += QChar(unit);
                    k += 5;
                    continue;
                }
            }
            out += decoded.at(k);
        }
        return out;
    }

    /// A date written YYYY-MM-DD is that date; any other field picks a day of the years
    /// 1 to 9999 (every date a date field, a person file or the tool accepts) from its
    /// bytes, and an empty field gives \a fallback.
    QDate date(int i, const QDate &fallback) const
    {
        const QByteArray field = bytes(i);
        if (field.isEmpty())
            return fallback;
        const QDate written = QDate::fromString(QString::fromLatin1(field), Qt::ISODate);
        if (written.isValid() && written.year() >= 1 && written.year() <= 9999)
            return written;
        quint64 hash = 1469598103934665603ull;
        for (const char c : field)
            hash = (hash ^ quint8(c)) * 1099511628211ull;
        const qint64 first = QDate(1, 1, 1).toJulianDay();
        const qint64 last = QDate(9999, 12, 31).toJulianDay();
        return QDate::fromJulianDay(first + qint64(hash % quint64(last - first + 1)));
    }

    /// Letter marks, a digit per character; anything else reads 0, as person files read it.
    LetterMarks marks(int i) const
    {
        LetterMarks marks;
        for (const char c : bytes(i))
            marks.append(c >= '0' && c <= '9' ? c - '0' : 0);
        return marks;
    }

    /// The five options from the first five characters ("11011": 1 on, anything else
    /// off); missing ones keep their defaults.
    CalcOptions options(int i) const
    {
        const QByteArray bits = bytes(i);
        CalcOptions o;
        quint8 *switches[5] = {&o.LP1, &o.LP2, &o.LP3, &o.NameWD, &o.NameDD};
        for (int k = 0; k < 5 && k < bits.size(); ++k)
            *switches[k] = bits.at(k) == '1';
        return o;
    }

    int size() const { return int(m_lines.size()); }

private:
    QList<QByteArray> m_lines;
};

/// Drops Qt's warnings (a damaged stream makes Qt complain on every run, which would
/// bury the fuzzer's own output); a fatal message still ends the run.
inline void silenceQtWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtFatalMsg)
            return;
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        std::abort();
    });
}

/// Stops the run with a message: an input broke a rule the program promises.
[[noreturn]] inline void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.left(2000).toUtf8().constData());
    std::abort();
}

} // namespace fuzz
