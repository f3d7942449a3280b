#pragma once

// The command-line flags of the program's front ends: orlith-cli, the window's
// screenshot run and panel-sheet read their arguments with one strict reader and share
// one table of the person's flags, so the same person is written the same way to all
// of them. Every reader returns its value or the message saying what is wrong; the
// front ends print the message and exit with status 2.

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "engine/personrecord.h"
#include "engine/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

/// One flag a front end accepts: "--name VALUE", or "--name" alone for a switch.
struct Flag
{
    QString name;
    bool takesValue = true;
    QString help;
};

/// Flag values of one request by flag name (without dashes); a switch that is set has
/// an empty value.
class Params
{
public:
    void insert(const QString &name, const QString &value);
    bool has(QStringView name) const { return find(name) != nullptr; }
    /// The value, or an empty string when the flag is absent.
    QString value(QStringView name) const;
    const QString *find(QStringView name) const;
    /// Removes the flag and gives its value, if it was there.
    std::optional<QString> take(QStringView name);
    bool isEmpty() const { return m_values.isEmpty(); }
    const QList<std::pair<QString, QString>> &values() const { return m_values; }
    /// Adds the flags of \a defaults that are not set here.
    void addDefaults(const Params &defaults);

    /// The person read from a saved person file, as the window's Open puts it into the
    /// input fields; its partner counts when \a withPartner (no partner flags were given).
    void setPersonFromFile(const PersonRecord &record, bool withPartner);
    const PersonRecord *personFromFile() const { return m_fromFile ? &*m_fromFile : nullptr; }
    bool partnerFromFile() const { return m_partnerFromFile; }

private:
    QList<std::pair<QString, QString>> m_values;
    std::optional<PersonRecord> m_fromFile;
    bool m_partnerFromFile = false;
};

/// Reads \a arguments (without the program's name) against \a flags: "--name VALUE",
/// "--name=VALUE" and "--switch". A flag never takes the next flag as its value ("--full
/// --chaldean" is a forgotten name, not a person called --chaldean: write
/// --full=--chaldean), an empty value is refused, and so are unknown flags and
/// arguments that are no flag. \a command names the command in the message about an
/// unknown flag.
Result<Params> readArguments(const QList<Flag> &flags, const QStringList &arguments, const QString &command = {});

/// "  --name VALUE  help" lines of the flags, one each.
QString flagsHelp(const QList<Flag> &flags);

/// A date written exactly YYYY-MM-DD, with ASCII digits.
std::optional<QDate> dateFromText(QStringView text);
/// Letter marks, one digit 0, 1 or 2 per character of a name.
std::optional<LetterMarks> marksFromText(QStringView digits);
/// The five switches LP1 LP2 LP3 NameWD NameDD as five characters 0 or 1.
std::optional<CalcOptions> optionsFromText(QStringView bits);

/// The date of --flag. An absent flag gives \a fallback, or fails when \a required.
Result<QDate> readDate(const Params &params, const QString &flag, bool required, const QDate &fallback = {});
/// The marks of --flag; none when it is absent.
Result<LetterMarks> readMarks(const Params &params, const QString &flag);
/// The switches of --options, or the defaults when it is absent.
Result<CalcOptions> readOptions(const Params &params);
/// The text of a flag that must be given.
Result<QString> readRequiredText(const Params &params, const QString &flag);
/// The person's sex: --female (the default) or --male, not both.
Result<bool> readFemale(const Params &params);

/// --forecast DATE (default: today).
const Flag &forecastFlag();
/// --chaldean.
const Flag &chaldeanFlag();
/// --options BITS.
const Flag &optionsFlag();
/// The flags of one person: full, short, birth, marks-full and marks-short, prefixed
/// for the partner ("partner-full", ...).
QList<Flag> personFlags(const QString &prefix = {});
/// --female and --male.
QList<Flag> sexFlags();

/// The person (and, when asked, the partner, whose full name and birth date are then
/// required) as typed, with the Chaldean switch and the sex: the library normalises.
Result<PersonRecord> readPerson(const Params &params, bool withPartner);
