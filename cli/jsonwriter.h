#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <charconv>
#include <cstring>
#include <string_view>

namespace cli {

/// A compact JSON writer for the high-volume outputs (batches of thousands of persons),
/// where building a document object first costs more than the calculation itself.
/// Objects written one after another accumulate in the buffer; newline() ends a line.
class JsonWriter
{
public:
    void beginObject()
    {
        value();
        put('{');
        m_needComma = false;
    }
    void endObject()
    {
        put('}');
        m_needComma = true;
    }
    void beginArray(const char *key)
    {
        name(key);
        put('[');
        m_needComma = false;
    }
    void endArray()
    {
        put(']');
        m_needComma = true;
    }

    void field(const char *key, int v)
    {
        name(key);
        number(v);
    }
    void field(const char *key, qint64 v)
    {
        name(key);
        number(v);
    }
    void field(const char *key, bool v)
    {
        name(key);
        append(v ? std::string_view("true") : std::string_view("false"));
        m_needComma = true;
    }
    void field(const char *key, const QString &v)
    {
        name(key);
        string(v);
    }
    template <typename Container> void intArray(const char *key, const Container &values)
    {
        beginArray(key);
        for (int v : values) {
            value();
            number(v);
        }
        endArray();
    }
    template <typename Container> void stringArray(const char *key, const Container &values)
    {
        beginArray(key);
        for (const QString &v : values) {
            value();
            string(v);
        }
        endArray();
    }

    /// Appends text that already is one JSON value.
    void raw(QByteArrayView json)
    {
        value();
        append(std::string_view(json.data(), size_t(json.size())));
        m_needComma = true;
    }
    void newline()
    {
        put('\n');
        m_needComma = false;
    }

    /// A position to come back to with rewind(): drops what was written after it.
    qsizetype mark() const { return m_size; }
    void rewind(qsizetype position)
    {
        m_size = position;
        m_needComma = false;
    }

    std::string_view data() const { return {m_buffer.constData(), size_t(m_size)}; }
    bool isEmpty() const { return m_size == 0; }
    /// Empties the writer and keeps its buffer for the next objects.
    void clear()
    {
        m_size = 0;
        m_needComma = false;
    }

private:
    /// Room for \a n more bytes; the caller writes them and moves m_size on.
    char *room(qsizetype n)
    {
        if (m_size + n > m_buffer.size())
            m_buffer.resize(std::max<qsizetype>(2 * m_buffer.size(), m_size + n + 4096));
        return m_buffer.data() + m_size;
    }
    void put(char c) { *room(1) = c, ++m_size; }
    void append(std::string_view text)
    {
        std::memcpy(room(qsizetype(text.size())), text.data(), text.size());
        m_size += qsizetype(text.size());
    }
    void value()
    {
        if (m_needComma)
            put(',');
    }
    void name(const char *key)
    {
        value();
        put('"');
        append(key);
        append("\":");
        m_needComma = false;
    }
    template <typename Integer> void number(Integer v)
    {
        char *p = room(24);
        m_size += std::to_chars(p, p + 24, v).ptr - p;
        m_needComma = true;
    }
    void string(const QString &v);

    QByteArray m_buffer; // grows, never shrinks; bytes past m_size are scratch
    qsizetype m_size = 0;
    bool m_needComma = false;
};

} // namespace cli
