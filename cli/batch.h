#pragma once

#include "cli.h"

#include <QByteArray>
#include <QStringList>

namespace cli {

/// How requests are printed: one JSON object each, or one row of a table each, for
/// spreadsheets and the shell's tools.
struct OutputFormat
{
    enum Kind { Json, Tsv, Csv };
    Kind kind = Json;
    /// The table's columns, keys of the objects the command writes.
    QStringList columns = {};

    /// Reads --format json|tsv|csv; throws UsageError.
    static Kind kindOf(const QString &name);
    /// The header line of a table, with its line end; nothing for JSON.
    QByteArray header() const;
    /// One object as a row (without line end): strings and numbers as they are, arrays
    /// joined by spaces, an absent key an empty cell.
    QByteArray row(const QJsonObject &object) const;
};

/// Runs one request and appends its object (or row) to the writer. A rejected request
/// writes {"valid":false,"error":...,"line":N}, its message preceded by "line N: " when
/// \a lineNumber is not 0; as a table it writes nothing and says why on standard error.
/// Returns whether the input was accepted; throws UsageError for bad flags.
bool runRequest(const Command &command, const Params &params, JsonWriter &writer, const OutputFormat &format = {},
                qint64 lineNumber = 0);

/// Runs every line of a batch file ("-" for standard input) and prints one object (or
/// row, after the header) per non-blank line, in input order. Returns the exit status: 0
/// every line accepted, 1 some line rejected, 2 input that cannot be read or output that
/// cannot be written.
int runBatch(const Command &command, const QString &path, const Params &batchWide, int threads,
             const OutputFormat &format = {});

/// The longest batch line read; a longer one is rejected without being held in memory.
constexpr qsizetype maxBatchLineBytes = 1 << 20;

} // namespace cli
