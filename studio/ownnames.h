#pragma once

#include <QList>
#include <QString>

/// A name formed from the words of a person's full name.
struct OwnNameForm
{
    QString name;
    /// Whether it ends with the family name (the full name's last word), which
    /// spelling variants leave alone.
    bool endsWithFamilyName = false;
};

/// Every short name that can be formed from a normalised full name, each once, in this
/// order: first and last word ("John Stone"), the first word alone, the whole name,
/// each middle word with the last ("Robert Stone"), then with initials ("J. Robert
/// Stone", "John R. Stone", "J. Stone", "J. R. Stone"), then the shipped nicknames of
/// each given word with the last word ("Jack Stone"), and those of the first word alone
/// ("Jack"). A name of one word gives that word and its nicknames.
QList<OwnNameForm> ownNameForms(const QString &normalizedFull);
