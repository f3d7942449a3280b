#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// Who a given name is used for.
enum class NameSex : quint8 { Female, Male, Both };

/// One entry of the given-names list.
struct GivenName
{
    QString name; ///< as it is written: a capital, then small letters
    NameSex sex = NameSex::Both;
    QString origin; ///< short tag of the language the name comes from ("latin", "hebrew", ...)
};

/// A given name with its common nicknames.
struct Nicknames
{
    QString name;
    QStringList nicknames;
};

/// Reads the given-names format of data/names: one name a line, "Name Sex origin"
/// separated by spaces, sex F, M or U; "#" starts a comment line; blank lines are
/// skipped. A line that breaks a rule is left out and described in \a problems as
/// "line N: ..."; so is a name listed twice (letter case does not count).
QList<GivenName> readGivenNames(QStringView text, QStringList *problems = nullptr);

/// Reads the nicknames format of data/names: "Name Nick Nick ..." a line, with the
/// same comment, blank-line and problem rules as readGivenNames.
QList<Nicknames> readNicknames(QStringView text, QStringList *problems = nullptr);

/// The given names shipped with the program, in the list's order.
const QList<GivenName> &shippedGivenNames();
/// The shipped nicknames of a given name (letter case does not count); empty when it
/// has none.
QStringList nicknamesOf(QStringView givenName);

/// The text of a shipped list file ("given-names.txt", "nicknames.txt"), built into
/// the library.
QString shippedNameListText(const QString &fileName);
