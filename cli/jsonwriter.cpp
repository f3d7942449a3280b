#include "jsonwriter.h"

namespace cli {

void JsonWriter::string(const QString &value)
{
    static const char hex[] = "0123456789abcdef";
    m_out += '"';
    const auto put = [this](unsigned char u) {
        if (u == '"' || u == '\\') {
            m_out += '\\';
            m_out += char(u);
        } else if (u < 0x20) {
            m_out += "\\u00";
            m_out += hex[u >> 4];
            m_out += hex[u & 15];
        } else {
            m_out += char(u);
        }
    };
    bool ascii = true;
    for (const QChar ch : value) {
        if (ch.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        for (const QChar ch : value)
            put(static_cast<unsigned char>(ch.unicode()));
    } else {
        const QByteArray utf8 = value.toUtf8();
        for (const char c : utf8)
            put(static_cast<unsigned char>(c));
    }
    m_out += '"';
    m_first = false;
}

} // namespace cli
