/*
 * Builds the short forms of a full name by splitting it at spaces and combining its words, their
 * initials and their nicknames. Each candidate passes through one local helper that drops repeats,
 * so the order of the calls sets both the order of the list and which copy of a repeated name
 * survives.
 */
#include "ownnames.h"

#include "givennames.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString initialOf(const QString &word)
{
    return word.left(1) + u'.';
}

} // namespace

QList<OwnNameForm> ownNameForms(const QString &normalizedFull)
{
    const QStringList words = normalizedFull.split(u' ', Qt::SkipEmptyParts);
    QList<OwnNameForm> forms;
    // Ignores case, so the form added first keeps its spelling and its flag.
    const auto add = [&forms](const QString &name, bool endsWithFamily) {
        for (const OwnNameForm &f : std::as_const(forms)) {
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return;
        }
        forms.append({name, endsWithFamily});
    };
    if (words.isEmpty())
        return forms;
    const QString &first = words.first();
    if (words.size() == 1) {
        add(first, false);
        for (const QString &nick : nicknamesOf(first))
            add(nick, false);
        return forms;
    }

    const QString &family = words.last();
    // With two words this is mid(1, 0), an empty list, and the forms with middle names are
    // skipped.
    const QStringList middles = words.mid(1, words.size() - 2);
    add(first + u' ' + family, true);
    add(first, false);
    add(words.join(u' '), true);
    for (const QString &middle : middles)
        add(middle + u' ' + family, true);

    if (!middles.isEmpty()) {
        add(initialOf(first) + u' ' + middles.join(u' ') + u' ' + family, true);
        QStringList middleInitials;
        for (const QString &middle : middles)
            middleInitials.append(initialOf(middle));
        add(first + u' ' + middleInitials.join(u' ') + u' ' + family, true);
        add(initialOf(first) + u' ' + family, true);
        add(initialOf(first) + u' ' + middleInitials.join(u' ') + u' ' + family, true);
    } else {
        add(initialOf(first) + u' ' + family, true);
    }

    // Stops before the last word, so the family name is never swapped for a nickname: three words
    // give i = 0 and 1.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        for (const QString &nick : nicknamesOf(words.at(i)))
            add(nick + u' ' + family, true);
    }
    for (const QString &nick : nicknamesOf(first))
        add(nick, false);
    return forms;
}
