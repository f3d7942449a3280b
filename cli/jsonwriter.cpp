#include "jsonwriter.h"

namespace cli {

void JsonWriter::string(const QString &v)
{
    static const char hex[] = "0123456789abcdef";
    // Plain ASCII, the usual case, is copied in one pass; anything else goes through
    // UTF-8 first (an unpaired surrogate half becomes U+FFFD there, so the output stays
    // valid UTF-8).
    const char16_t *utf16 = reinterpret_cast<const char16_t *>(v.constData());
    qsizetype n = v.size();
    {
        // Most strings need no escape at all: narrowed in one loop the compiler can
        // vectorise, and written again below only when a character needs more.
        char *p = room(n + 2);
        *p++ = '"';
        bool special = false;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = utf16[i];
            p[i] = char(c);
            special |= c < 0x20 || c >= 0x7F || c == u'"' || c == u'\\';
        }
        if (!special) {
            p[n] = '"';
            m_size += n + 2;
            m_needComma = true;
            return;
        }
    }
    QByteArray utf8;
    const bool ascii = std::all_of(utf16, utf16 + n, [](char16_t c) { return c < 0x80; });
    if (!ascii) {
        utf8 = v.toUtf8();
        n = utf8.size();
    }
    // At most six bytes per unit (\u00XX) and the quotes.
    char *const start = room(6 * n + 2);
    char *p = start;
    *p++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        const auto u = ascii ? static_cast<unsigned char>(utf16[i]) : static_cast<unsigned char>(utf8.at(i));
        if (u == '"' || u == '\\') {
            *p++ = '\\';
            *p++ = char(u);
        } else if (u < 0x20) {
            *p++ = '\\';
            *p++ = 'u';
            *p++ = '0';
            *p++ = '0';
            *p++ = hex[u >> 4];
            *p++ = hex[u & 15];
        } else {
            *p++ = char(u);
        }
    }
    *p++ = '"';
    m_size += p - start;
    m_needComma = true;
}

} // namespace cli
