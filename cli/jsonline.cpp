/*
 * Turns one JSON batch line into the flag values a command runs with. A small hand-written reader
 * tries the line first; when it declines, QJsonDocument parses the line again from the start and
 * supplies the error text. Both routes end in the same list of members, which is then checked
 * against the command's flags and stored one by one. The quick reader may therefore decline
 * anything it is unsure of, but must never accept a line with a meaning other than the full
 * parser's.
 */
#include "jsonline.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Whether \a key is the camelCase form of \a flagName, compared in place: it runs for
// every member of every line.
bool isKeyOf(QStringView key, QStringView flagName)
{
    // k walks the key and f the flag name; a hyphen costs f one extra step. For "marks-full" the
    // hyphen at f = 5 moves f to 6 and expects 'F' at k = 5, so the 9 characters of "marksFull"
    // match all 10 of the flag name.
    qsizetype k = 0;
    for (qsizetype f = 0; f < flagName.size(); ++f, ++k) {
        QChar expected = flagName.at(f);
        if (expected == u'-' && f + 1 < flagName.size())
            expected = flagName.at(++f).toUpper();
        if (k >= key.size() || key.at(k) != expected)
            return false;
    }
    // The loop has only shown that the key starts with the camelCase form; a longer key is turned
    // down here.
    return k == key.size();
}

// The pointer refers into command.flags, so it holds only while the command lives and its flag
// list is unchanged.
const Flag *flagOfKey(const Command &command, const QString &key)
{
    for (const Flag &flag : command.flags) {
        if (isKeyOf(key, flag.name))
            return &flag;
    }
    return nullptr;
}

// One member of a batch line's object.
struct Member
{
    // Other covers numbers, arrays and objects. Only the full parser's route produces it, and
    // store() refuses it for both sorts of flag. The text is filled for String alone.
    enum Kind { String, True, False, Null, Other };
    QString key;
    Kind kind = Null;
    QString text;
};

// Checks one value against its flag and stores it. Returns an error message.
QString store(const Command &command, const Member &member, Params &params)
{
    const Flag *flag = flagOfKey(command, member.key);
    if (!flag)
        return u"unknown key '%1'"_s.arg(member.key);
    // Null is accepted for switches and value flags alike, but only after the key lookup, so a
    // misspelt key is reported even when its value is null.
    if (member.kind == Member::Null)
        return {};
    if (!flag->takesValue) {
        if (member.kind != Member::True && member.kind != Member::False)
            return u"'%1' must be true or false"_s.arg(member.key);
        // A switch counts by being present, with an empty value; false adds nothing, just like
        // leaving the key out.
        if (member.kind == Member::True)
            params.insert(flag->name, QString());
        return {};
    }
    if (member.kind != Member::String)
        return u"'%1' must be a string"_s.arg(member.key);
    if (member.text.isEmpty())
        return u"'%1' is empty"_s.arg(member.key);
    params.insert(flag->name, member.text);
    return {};
}

// The common shape of a batch line, read without building a document: a flat object
// of strings, true, false and null. Anything else (or a syntax error) returns false
// and is left to the full parser, which names the fault.
class FlatObjectReader
{
public:
    // Keeps pointers into the text, not a copy: the bytes must outlive the reader.
    explicit FlatObjectReader(QByteArrayView text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    // On false, members may already hold those read before the fault, so the caller has to clear
    // the list.
    bool read(QList<Member> &members)
    {
        skipSpace();
        if (!consume('{'))
            return false;
        skipSpace();
        if (!consume('}')) {
            for (;;) {
                Member member;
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
        // Anything but white space after the closing brace makes the line unfit for this reader.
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
    // Moves m_p only on a full match, so readValue() can try the next word from the same byte.
    // What follows the word is not looked at: "truex" passes here and fails in read(), which wants
    // a comma or a brace.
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
    bool readValue(Member &member)
    {
        if (m_p >= m_end)
            return false;
        if (*m_p == '"') {
            member.kind = Member::String;
            return readString(member.text);
        }
        if (literal("true"))
            member.kind = Member::True;
        else if (literal("false"))
            member.kind = Member::False;
        else if (literal("null"))
            member.kind = Member::Null;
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
    bool readString(QString &out)
    {
        if (!consume('"'))
            return false;
        const char *start = m_p;
        bool plain = true; // no escapes and only ASCII: converted in one go
        while (m_p < m_end && *m_p != '"') {
            // Plain char may be signed; without the cast, bytes from 0x80 up could compare as
            // below 0x20 and be refused as control characters.
            const auto u = static_cast<unsigned char>(*m_p);
            if (u < 0x20)
                return false;
            if (u == '\\' || u >= 0x80)
                plain = false;
            // An escape is stepped over as a pair, so the quote in \" does not end the string.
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
            // Reading one further stays inside raw: the scan above took escapes in pairs, so raw
            // cannot end in a lone backslash.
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
            default: return false; // \u and anything unknown: the full parser decides
            }
        }
        // fromUtf8() would quietly put replacement characters for malformed bytes, so such a line
        // goes to the full parser instead.
        if (!QUtf8StringView(bytes).isValidUtf8())
            return false;
        out = QString::fromUtf8(bytes);
        return true;
    }

    const char *m_p;
    const char *m_end;
};

// A key given more than once counts once, with its last value: the full parser decides
// so, and a line must mean the same whichever reader takes it.
void keepLastOfEachKey(QList<Member> &members)
{
    constexpr qsizetype fewMembers = 16; // a real line: compared pairwise, no hashing
    const qsizetype n = members.size();
    QList<bool> superseded(n, false);
    bool any = false;
    if (n <= fewMembers) {
        for (qsizetype i = 0; i < n; ++i) {
            // Stops at the first later twin, as one is enough to drop member i.
            for (qsizetype j = i + 1; j < n && !superseded[i]; ++j)
                superseded[i] = members.at(j).key == members.at(i).key;
            any = any || superseded[i];
        }
    } else {
        QHash<QString, qsizetype> last;
        for (qsizetype i = 0; i < n; ++i)
            last.insert(members.at(i).key, i);
        for (qsizetype i = 0; i < n; ++i) {
            // For the keys a, b, a the hash holds a = 2 and b = 1, so only member 0 is superseded.
            superseded[i] = last.value(members.at(i).key) != i;
            any = any || superseded[i];
        }
    }
    if (!any)
        return;
    QList<Member> kept;
    for (qsizetype i = 0; i < n; ++i) {
        if (!superseded[i])
            kept.append(members.at(i));
    }
    members = std::move(kept);
}

} // namespace

QString paramsFromJson(const Command &command, QByteArrayView line, Params &params)
{
    QList<Member> members;
    if (FlatObjectReader(line).read(members)) {
        // Must come before storing, because null and false do not undo an earlier insert: for a
        // key given first as "x" and then as null, "x" would otherwise remain.
        keepLastOfEachKey(members);
    } else {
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
            Member member{it.key(), Member::Other, QString()};
            if (value.isString())
                member = {it.key(), Member::String, value.toString()};
            else if (value.isBool())
                member.kind = value.toBool() ? Member::True : Member::False;
            else if (value.isNull())
                member.kind = Member::Null;
            members.append(member);
        }
    }
    // The first error ends the loop with the earlier members already in params, so params is of
    // use only when the returned message is empty. It is not emptied at the start either: values
    // the caller put there stay for flags the line leaves out.
    for (const Member &member : std::as_const(members)) {
        const QString error = store(command, member, params);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace cli
