#pragma once

// Shared plumbing of the command-line tool: flags, person input, readings and JSON
// output. Subcommands only translate between these and the library; commands.h lists
// them.

#include "app/core/commandtext.h"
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
#include <utility>

namespace cli {

using ::Flag;
using ::Params;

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
    std::function<QJsonObject(const Params &)> run = {};
    /// Alternative to run for high-volume commands: writes the object of an accepted
    /// request into the writer, or returns the message of a rejected one (writing
    /// nothing).
    std::function<QString(const Params &, JsonWriter &)> write = {};
    /// Batch lines may be calculated on several threads (the command keeps no state
    /// shared between lines and loads no readings).
    bool parallel = false;
    /// write ends every line itself (a command that prints several lines, or a file);
    /// otherwise one line end follows the object.
    bool ownLineEnds = false;
    /// Paints text into images, so the tool starts with a (window-less) GUI application.
    bool painting = false;
    /// Flags that may stand beside --batch: they apply to every line that does not set
    /// them itself, and are checked before the first line is read.
    QStringList batchWideFlags = {};
    /// Checks the batch-wide flags; throws UsageError.
    std::function<void(const Params &)> checkBatchWide = {};
    /// The columns of its table for --format tsv|csv (keys of the objects it writes),
    /// given the command line's flags; commands without it print JSON only.
    std::function<QStringList(const Params &)> columns = {};
};

// --- reading flag values ---------------------------------------------------------------
// The readers of app/core/commandtext.h, for the commands: a bad value throws UsageError
// with the reader's message.

/// The value of a reader, or UsageError with its message.
template <typename T> T valueOrUsageError(Result<T> result)
{
    if (!result)
        throw UsageError{result.error()};
    return std::move(result).value();
}

/// Today's date, read once: every request of a batch uses the same day.
QDate today();
QDate dateValue(const Params &params, const QString &flag, bool required, const QDate &fallback = {});
QString textValue(const Params &params, const QString &flag);
bool hasFlag(const Params &params, const QString &flag);
CalcOptions optionsValue(const Params &params);
LetterMarks marksValue(const Params &params, const QString &flag);
/// --forecast, or today.
QDate forecastValue(const Params &params);

// Flags several commands share, beside those of app/core/commandtext.h.
const Flag &dataFlag();
/// --person-file FILE.num: the person (and partner) of a saved person file.
const Flag &personFileFlag();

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

/// A celebrity record's date as YYYY-MM-DD, or null when it holds none.
QJsonValue packedDateJson(int packed);
/// The number a display text shows ("7", "75%", 2 of "2/11"), or null for a text that
/// is none.
QJsonValue typedNumber(const QString &text);

// --- standard input and output -------------------------------------------------------------

/// Standard input, read whole the first time \a what (a flag given "-") asks for it;
/// throws UsageError when it cannot be read, holds more than 64 MiB or carries
/// something else (reserveStandardInput).
QByteArray standardInput(const QString &what);
/// Standard input carries \a what (the batch): no flag may read it as a file.
void reserveStandardInput(const QString &what);

/// The format of the document --out names: \a formats lists those the command
/// writes (lower case, the first the default of "-"); --format chooses one, else the
/// name's suffix does. \a otherSuffix is what a name with another suffix (or none)
/// gives; empty when that is an error. Throws UsageError.
QString documentFormat(const Params &params, const QStringList &formats, const QString &otherSuffix = {});
/// Writes a document to the file --out names, or to standard output for "-". Throws
/// OutputError.
void writeDocument(const QString &path, const QByteArray &bytes);

/// Folder of the tool, which holds eng.dat and images/.
QString appDir();
/// Makes the readings of --data (or the eng.dat beside the tool) the loaded ones. The
/// file is deciphered only when it differs from the one loaded last.
void loadReadingsFor(const Params &params);

} // namespace cli
