#pragma once

#include <QByteArray>
#include <QString>
#include <charconv>
#include <string>

namespace cli {

/// A compact JSON writer for the high-volume outputs (batches of thousands of persons),
/// where building a document object first costs more than the calculation itself.
class JsonWriter
{
public:
    void beginObject() { separate(); m_out += '{'; m_first = true; }
    void endObject() { m_out += '}'; m_first = false; }
    void beginArray(const char *key) { name(key); m_out += '['; m_first = true; }
    void endArray() { m_out += ']'; m_first = false; }

    void field(const char *key, int value) { name(key); number(value); }
    void field(const char *key, bool value) { name(key); m_out += value ? "true" : "false"; }
    void field(const char *key, const QString &value) { name(key); string(value); }
    template <typename Container> void intArray(const char *key, const Container &values)
    {
        beginArray(key);
        for (int v : values) {
            separate();
            number(v);
        }
        endArray();
    }
    template <typename Container> void stringArray(const char *key, const Container &values)
    {
        beginArray(key);
        for (const QString &v : values) {
            separate();
            string(v);
        }
        endArray();
    }

    QByteArray data() const { return QByteArray::fromRawData(m_out.data(), qsizetype(m_out.size())); }
    void clear() { m_out.clear(); m_first = true; } // keeps the buffer for the next object

private:
    void separate()
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
    }
    void name(const char *key)
    {
        separate();
        m_out += '"';
        m_out += key;
        m_out += "\":";
        m_first = true;
    }
    void number(int value)
    {
        char buffer[16];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        m_out.append(buffer, size_t(end - buffer));
        m_first = false;
    }
    void string(const QString &value);

    std::string m_out;
    bool m_first = true;
};

} // namespace cli
