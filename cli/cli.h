#pragma once

// Shared plumbing of the command-line tool: flags, batch files of JSON lines, person
// input and JSON output. Subcommands only translate between these and the library.

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "jsonwriter.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

namespace cli {

/// Flag values of one request: flag name (without dashes) -> value; a boolean flag
/// that is set maps to an empty string.
using Params = QHash<QString, QString>;

struct Flag
{
    QString name;
    bool takesValue = true;
    QString help;
};

/// A usage problem (bad flag, bad date): exit status 2 on the command line, an error
/// object in a batch.
struct UsageError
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
    /// makes the tool exit with status 1.
    std::function<QJsonObject(const Params &)> run;
    /// Alternative to run for high-volume commands: writes the object straight into the
    /// writer and returns whether the input was valid.
    std::function<bool(const Params &, JsonWriter &)> write = {};
    /// Batch lines may be calculated on several threads (the command keeps no shared
    /// state between lines).
    bool parallel = false;
    /// Paints text into images, so the tool starts with a (window-less) GUI application.
    bool painting = false;
};

/// Every subcommand; each source file of the tool registers its own.
QList<Command> &commands();
struct Registrar
{
    explicit Registrar(Command command) { commands().append(std::move(command)); }
};

// --- reading flag values ---------------------------------------------------------------
QDate dateValue(const Params &params, const QString &flag, bool required, const QDate &fallback = {});
QString textValue(const Params &params, const QString &flag);
bool hasFlag(const Params &params, const QString &flag);
CalcOptions optionsValue(const Params &params, const QString &flag = QStringLiteral("options"));
LetterMarks marksValue(const Params &params, const QString &flag);

/// The flags of one person as the full calculation reads them, prefixed for the
/// partner ("partner-full", ...).
QList<Flag> personFlags(const QString &prefix = {});

/// One person's input, normalised and with the default short name, ready for
/// calculateChart.
struct PersonInput
{
    QString fullName;
    QString shortName;
    QDate birthDate;
    QDate forecastDate;
    bool chaldean = false;
    LetterMarks fullMarks;
    LetterMarks shortMarks;
    CalcOptions options;
};
PersonInput personInput(const Params &params, const QString &prefix = {});

/// Runs calculateChart on the person as the full calculation does (options applied).
bool calculatePerson(CNumerology &engine, const PersonInput &person, bool computeOnly = false);

QJsonArray toJsonArray(const QList<int> &values);
template <typename Container> QJsonArray toJsonArrayOf(const Container &values)
{
    QJsonArray array;
    for (const auto &v : values)
        array.append(v);
    return array;
}
QJsonObject invalid(const QString &error);

/// Folder beside the tool that holds eng.dat and images/.
QString appDir();
/// Loads eng.dat from --data when given, otherwise the one beside the tool.
void loadReadingsFor(const Params &params);
/// Writes a report as one self-contained HTML file (pictures embedded).
void writeReportFile(const QString &path, const QString &html);

} // namespace cli
