#pragma once

// Shared plumbing of the command-line tool: flags, person input, readings and JSON
// output. Subcommands only translate between these and the library; each source file
// registers its own commands.

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "engine/personrecord.h"
#include "jsonwriter.h"

#include <QDate>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace cli {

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
    bool isEmpty() const { return m_values.isEmpty(); }
    const QList<std::pair<QString, QString>> &values() const { return m_values; }
    /// Adds the flags of \a defaults that are not set here.
    void addDefaults(const Params &defaults);

    /// The person read from --person-file, as the window's Open puts it into the input
    /// fields; its partner counts when \a withPartner (no partner flags were given).
    void setPersonFromFile(const PersonRecord &record, bool withPartner);
    const PersonRecord *personFromFile() const { return m_fromFile ? &*m_fromFile : nullptr; }
    bool partnerFromFile() const { return m_partnerFromFile; }

private:
    QList<std::pair<QString, QString>> m_values;
    std::optional<PersonRecord> m_fromFile;
    bool m_partnerFromFile = false;
};

/// A usage problem (bad flag, bad date, unreadable readings file): exit status 2 on
/// the command line, an error object for its line in a batch.
struct UsageError
{
    QString message;
};

/// An output that could not be written (exit status 2).
struct OutputError
{
    QString message;
};

struct Command
{
    QString name;
    QString summary;
    QList<Flag> flags;
    bool batch = true; ///< accepts --batch FILE
    /// Runs one request. Throws UsageError for bad input. An object with "valid": false
    /// and "error" marks rejected input.
    std::function<QJsonObject(const Params &)> run;
    /// Alternative to run for high-volume commands: writes the object of an accepted
    /// request into the writer, or returns the message of a rejected one (writing
    /// nothing).
    std::function<QString(const Params &, JsonWriter &)> write = {};
    /// Batch lines may be calculated on several threads (the command keeps no state
    /// shared between lines and loads no readings).
    bool parallel = false;
    /// Paints text into images, so the tool starts with a (window-less) GUI application.
    bool painting = false;
    /// Flags that may stand beside --batch: they apply to every line that does not set
    /// them itself, and are checked before the first line is read.
    QStringList batchWideFlags = {};
    /// Checks the batch-wide flags; throws UsageError.
    std::function<void(const Params &)> checkBatchWide = {};
};

/// Every subcommand.
QList<Command> &commands();
struct Registrar
{
    explicit Registrar(Command command) { commands().append(std::move(command)); }
};

// --- reading flag values ---------------------------------------------------------------
/// Today's date, read once: every request of a batch uses the same day.
QDate today();
/// A date written exactly YYYY-MM-DD.
QDate parseDate(QStringView text, bool *ok);
QDate dateValue(const Params &params, const QString &flag, bool required, const QDate &fallback = {});
QString textValue(const Params &params, const QString &flag);
bool hasFlag(const Params &params, const QString &flag);
CalcOptions optionsValue(const Params &params);
LetterMarks marksValue(const Params &params, const QString &flag);
/// --forecast, or today.
QDate forecastValue(const Params &params);

// Flags several commands share.
const Flag &forecastFlag();
const Flag &chaldeanFlag();
const Flag &optionsFlag();
const Flag &dataFlag();
/// --person-file FILE.num: the person (and partner) of a saved person file.
const Flag &personFileFlag();
/// The flags of one person as the full calculation reads them, prefixed for the
/// partner ("partner-full", ...); the person's own include --person-file.
QList<Flag> personFlags(const QString &prefix = {});
/// --female and --male.
QList<Flag> sexFlags();

/// The person (and, when asked, the partner) as typed: the library normalises.
PersonRecord personRecord(const Params &params, bool withPartner);

/// The flags with --person-file replaced by what the file's first record holds, read as
/// the window's Open reads it: names, birth date, sex, letter marks, Chaldean letter
/// values, the partner unless partner flags are given, and the pet as --pet-name and
/// --pet-birth unless those are given. The person's own flags cannot stand beside it.
/// Throws UsageError for an unreadable or foreign file.
Params withPersonFile(const Params &params);

// --- the chart -------------------------------------------------------------------------
const Flag &layoutFlag();
const Flag &imagesFlag();
/// --layout, 0 when absent.
int layoutValue(const Params &params);
/// The picture of \a layout from --images or the images folder beside the tool.
QImage layoutPicture(const Params &params, int layout);

template <typename Container> QJsonArray toJsonArray(const Container &values)
{
    QJsonArray array;
    for (const auto &v : values)
        array.append(v);
    return array;
}
QJsonObject invalid(const QString &error);
/// The name texts the analyzer and pet pages show: expression, heart's desire and
/// personality with their per-word texts, and the two value lines.
QJsonObject nameTexts(const CNumerology &engine);

/// Folder of the tool, which holds eng.dat and images/.
QString appDir();
/// Makes the readings of --data (or the eng.dat beside the tool) the loaded ones. The
/// file is deciphered only when it differs from the one loaded last.
void loadReadingsFor(const Params &params);

} // namespace cli
