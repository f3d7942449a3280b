/*
 * Parses plain-text lists of given names and of nicknames into records, and serves the two lists
 * built into the program. Both readers run on one line walker, which splits a line at spaces and
 * hands the fields to a callback that either appends a record or reports why the line was dropped.
 * A bad line costs only itself, and reading goes on with the next. The built-in lists are parsed
 * on first use and kept for the rest of the run.
 */
#include "givennames.h"

#include <QFile>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// A name of the lists: a capital letter, then small ones. The letters are what the
// numbers are made of, so nothing else may hide in a name.
bool isListName(QStringView word)
{
    // The size test must come first, since front() needs a non-empty view; it also rejects
    // one-letter names. "Al" passes, "McKay" fails at the K.
    if (word.size() < 2 || word.front() < u'A' || word.front() > u'Z')
        return false;
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (word.at(i) < u'a' || word.at(i) > u'z')
            return false;
    }
    return true;
}

bool isOriginTag(QStringView word)
{
    if (word.isEmpty())
        return false;
    for (const QChar c : word) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return true;
}

// Calls \a onFields with the fields of every line that is not a comment or blank, and
// a function that reports a problem of that line; non-ASCII lines are reported instead.
template <typename F> void forEachDataLine(QStringView text, QStringList *problems, F &&onFields)
{
    int number = 0;
    for (const QStringView line : text.tokenize(u'\n')) {
        // Counted before blank lines and comments are skipped, so a reported number matches the
        // line in a text editor.
        ++number;
        // Trimming also removes the carriage return of a CRLF line, which would otherwise fail the
        // ASCII test below.
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        bool ascii = true;
        for (const QChar c : trimmed)
            ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
        if (!ascii) {
            if (problems)
                problems->append(u"line %1: character outside printable ASCII"_s.arg(number));
            continue;
        }
        QList<QStringView> fields;
        // Runs of spaces act as one separator. The fields are views into the text, so a callback
        // must copy whatever it keeps.
        for (const QStringView field : trimmed.tokenize(u' ', Qt::SkipEmptyParts))
            fields.append(field);
        onFields(fields, [&](const QString &what) {
            if (problems)
                problems->append(u"line %1: "_s.arg(number) + what);
        });
    }
}

} // namespace

QList<GivenName> readGivenNames(QStringView text, QStringList *problems)
{
    QList<GivenName> names;
    QSet<QString> seen;
    forEachDataLine(text, problems, [&](const QList<QStringView> &fields, const auto &problem) {
        if (fields.size() != 3)
            return problem(u"expected name, sex and origin, found %1 fields"_s.arg(fields.size()));
        if (!isListName(fields[0]))
            return problem(u"name \""_s + fields[0] + u"\" is not a capital followed by small letters"_s);
        GivenName entry;
        entry.name = fields[0].toString();
        if (fields[1] == u"F")
            entry.sex = NameSex::Female;
        else if (fields[1] == u"M")
            entry.sex = NameSex::Male;
        else if (fields[1] == u"U")
            entry.sex = NameSex::Both;
        else
            return problem(u"sex \""_s + fields[1] + u"\" is not F, M or U"_s);
        if (!isOriginTag(fields[2]))
            return problem(u"origin \""_s + fields[2] + u"\" is not one word of small letters"_s);
        entry.origin = fields[2].toString();
        const QString key = entry.name.toUpper();
        if (seen.contains(key))
            return problem(u"\""_s + entry.name + u"\" is listed twice"_s);
        // Reached only after every check has passed, so a rejected line does not block a later
        // correct one. Of two valid entries for a name, the first stays.
        seen.insert(key);
        names.append(entry);
    });
    return names;
}

QList<Nicknames> readNicknames(QStringView text, QStringList *problems)
{
    QList<Nicknames> lists;
    QSet<QString> seen;
    forEachDataLine(text, problems, [&](const QList<QStringView> &fields, const auto &problem) {
        if (fields.size() < 2)
            return problem(u"a name without nicknames"_s);
        Nicknames entry;
        // Holds the name along with its nicknames, so a name repeated as its own nickname rejects
        // the whole line. It starts empty for each line: different names may share a nickname.
        QSet<QString> own;
        for (const QStringView field : fields) {
            if (!isListName(field))
                return problem(u"\""_s + field + u"\" is not a capital followed by small letters"_s);
            if (own.contains(field.toString().toUpper()))
                return problem(u"\""_s + field + u"\" is written twice on the line"_s);
            own.insert(field.toString().toUpper());
        }
        entry.name = fields[0].toString();
        for (qsizetype i = 1; i < fields.size(); ++i)
            entry.nicknames.append(fields[i].toString());
        const QString key = entry.name.toUpper();
        if (seen.contains(key))
            return problem(u"\""_s + entry.name + u"\" has two lines"_s);
        seen.insert(key);
        lists.append(entry);
    });
    return lists;
}

QString shippedNameListText(const QString &fileName)
{
    QFile file(u":/names/"_s + fileName);
    // A file that cannot be opened gives empty text, which the readers turn into an empty list
    // without reporting a problem.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into one character, so the bytes of a UTF-8 accented letter stay
    // above 0x7f and the ASCII test catches them.
    return QString::fromLatin1(file.readAll());
}

const QList<GivenName> &shippedGivenNames()
{
    static const QList<GivenName> names = readGivenNames(shippedNameListText(u"given-names.txt"_s));
    return names;
}

QStringList nicknamesOf(QStringView givenName)
{
    static const QHash<QString, QStringList> byName = [] {
        QHash<QString, QStringList> table;
        for (const Nicknames &entry : readNicknames(shippedNameListText(u"nicknames.txt"_s)))
            table.insert(entry.name.toUpper(), entry.nicknames);
        return table;
    }();
    // The keys are upper case too, so "anna" finds the entry for "Anna". An unknown name gives an
    // empty list.
    return byName.value(givenName.toString().toUpper());
}
