#include "jsonline.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Whether \a key is the camelCase form of \a flagName, compared in place: it runs for
// every member of every line.
bool isKeyOf(QStringView key, QStringView flagName)
{
    qsizetype k = 0;
    for (qsizetype f = 0; f < flagName.size(); ++f, ++k) {
        QChar expected = flagName.at(f);
        if (expected == u'-' && f + 1 < flagName.size())
            expected = flagName.at(++f).toUpper();
        if (k >= key.size() || key.at(k) != expected)
            return false;
    }
    return k == key.size();
}

const Flag *flagOfKey(const Command &command, const QString &key)
{
    for (const Flag &flag : command.flags) {
        if (isKeyOf(key, flag.name))
            return &flag;
    }
    return nullptr;
}

// Checks one value against its flag and stores it. Returns an error message.
QString store(const Command &command, const JsonMember &member, Params &params)
{
    const Flag *flag = flagOfKey(command, member.key);
    if (!flag)
        return u"unknown key '%1'"_s.arg(member.key);
    if (member.kind == JsonMember::Null)
        return {};
    if (!flag->takesValue) {
        if (member.kind != JsonMember::True && member.kind != JsonMember::False)
            return u"'%1' must be true or false"_s.arg(member.key);
        if (member.kind == JsonMember::True)
            params.insert(flag->name, QString());
        return {};
    }
    if (member.kind != JsonMember::String)
        return u"'%1' must be a string"_s.arg(member.key);
    if (member.text.isEmpty())
        return u"'%1' is empty"_s.arg(member.key);
    params.insert(flag->name, member.text);
    return {};
}

// Reads a flat object of strings, true, false and null straight from the bytes.
class FlatObjectReader
{
public:
    explicit FlatObjectReader(QByteArrayView text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    bool read(QList<JsonMember> &members)
    {
        skipSpace();
        if (!consume('{'))
            return false;
        skipSpace();
        if (!consume('}')) {
            for (;;) {
                JsonMember member;
                skipSpace();
                if (!readString(member.key))
                    return false;
                skipSpace();
                if (!consume(':'))
                    return false;
                skipSpace();
                if (!readValue(member))
                    return false;
                members.append(std::move(member));
                skipSpace();
                if (consume('}'))
                    break;
                if (!consume(','))
                    return false;
            }
        }
        skipSpace();
        return m_p == m_end;
    }

private:
    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }
    bool consume(char c)
    {
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }
    bool literal(const char *word)
    {
        const char *p = m_p;
        for (; *word; ++word, ++p) {
            if (p >= m_end || *p != *word)
                return false;
        }
        m_p = p;
        return true;
    }
    bool readValue(JsonMember &member)
    {
        if (m_p >= m_end)
            return false;
        if (*m_p == '"') {
            member.kind = JsonMember::String;
            return readString(member.text);
        }
        if (literal("true"))
            member.kind = JsonMember::True;
        else if (literal("false"))
            member.kind = JsonMember::False;
        else if (literal("null"))
            member.kind = JsonMember::Null;
        else
            return false;
        return true;
    }
    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    static constexpr char32_t invalidUnit = 0x110000;
    // The four hex digits of a \u escape starting at \a at, or invalidUnit.
    static char32_t hexUnit(QByteArrayView raw, qsizetype at)
    {
        if (at + 4 > raw.size())
            return invalidUnit;
        char32_t unit = 0;
        for (qsizetype k = at; k < at + 4; ++k) {
            const int digit = hexDigit(raw.at(k));
            if (digit < 0)
                return invalidUnit;
            unit = unit * 16 + char32_t(digit);
        }
        return unit;
    }
    bool readString(QString &out)
    {
        if (!consume('"'))
            return false;
        const char *start = m_p;
        bool plain = true; // no escapes and only ASCII: converted in one go
        while (m_p < m_end && *m_p != '"') {
            const auto u = static_cast<unsigned char>(*m_p);
            if (u < 0x20)
                return false;
            if (u == '\\' || u >= 0x80)
                plain = false;
            if (u == '\\' && m_end - m_p < 2)
                return false;
            m_p += u == '\\' ? 2 : 1;
        }
        if (m_p >= m_end)
            return false;
        const QByteArrayView raw(start, m_p - start);
        ++m_p; // the closing quote
        if (plain) {
            out = QString::fromLatin1(raw);
            return true;
        }
        QByteArray bytes;
        bytes.reserve(raw.size());
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const char c = raw.at(i);
            if (c != '\\') {
                bytes += c;
                continue;
            }
            const char e = raw.at(++i);
            switch (e) {
            case '"': bytes += '"'; break;
            case '\\': bytes += '\\'; break;
            case '/': bytes += '/'; break;
            case 'b': bytes += '\b'; break;
            case 'f': bytes += '\f'; break;
            case 'n': bytes += '\n'; break;
            case 'r': bytes += '\r'; break;
            case 't': bytes += '\t'; break;
            case 'u': {
                // What JSON writers that keep to ASCII make of every other letter.
                char32_t code = hexUnit(raw, i + 1);
                i += 4;
                if (QChar::isLowSurrogate(code))
                    return false;
                if (QChar::isHighSurrogate(code)) {
                    const char32_t low = i + 2 < raw.size() && raw.at(i + 1) == '\\' && raw.at(i + 2) == 'u'
                                             ? hexUnit(raw, i + 3)
                                             : invalidUnit;
                    if (!QChar::isLowSurrogate(low))
                        return false; // a lone half: the full parser decides
                    code = QChar::surrogateToUcs4(char16_t(code), char16_t(low));
                    i += 6;
                }
                if (code == invalidUnit)
                    return false;
                bytes += QString::fromUcs4(&code, 1).toUtf8();
                break;
            }
            default: return false; // anything unknown: the full parser decides
            }
        }
        if (!QUtf8StringView(bytes).isValidUtf8())
            return false;
        out = QString::fromUtf8(bytes);
        return true;
    }

    const char *m_p;
    const char *m_end;
};

// Both readers give the members in key order, so that a line's first fault is the same
// whichever of them read it.
void sortByKey(QList<JsonMember> &members)
{
    std::sort(members.begin(), members.end(), [](const JsonMember &a, const JsonMember &b) { return a.key < b.key; });
}

} // namespace

bool readFlatMembers(QByteArrayView line, QList<JsonMember> &members)
{
    members.clear();
    if (FlatObjectReader(line).read(members)) {
        sortByKey(members);
        // A repeated key is rare; which of its values counts is the full parser's rule.
        const auto sameKey = [](const JsonMember &a, const JsonMember &b) { return a.key == b.key; };
        if (std::adjacent_find(members.cbegin(), members.cend(), sameKey) == members.cend())
            return true;
    }
    members.clear();
    return false;
}

QString readJsonMembers(QByteArrayView line, QList<JsonMember> &members)
{
    members.clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return u"not valid JSON (%1)"_s.arg(parseError.errorString());
    if (!doc.isObject())
        return u"not a JSON object"_s;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        JsonMember member{it.key(), JsonMember::Other, QString()};
        if (value.isString())
            member = {it.key(), JsonMember::String, value.toString()};
        else if (value.isBool())
            member.kind = value.toBool() ? JsonMember::True : JsonMember::False;
        else if (value.isNull())
            member.kind = JsonMember::Null;
        members.append(member);
    }
    sortByKey(members);
    return {};
}

QString paramsFromJson(const Command &command, QByteArrayView line, Params &params)
{
    QList<JsonMember> members;
    // The common shape is read without building a document; the full parser takes the
    // rest and names the fault of a broken line.
    if (!readFlatMembers(line, members)) {
        if (const QString error = readJsonMembers(line, members); !error.isEmpty())
            return error;
    }
    for (const JsonMember &member : std::as_const(members)) {
        const QString error = store(command, member, params);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace cli
