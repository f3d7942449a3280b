#pragma once

#include "cli.h"

namespace cli {

/// Runs one request and appends its object to the writer. A rejected request writes
/// {"valid":false,"error":...}, its message preceded by "line N: " when \a lineNumber is
/// not 0. Returns whether the input was accepted; throws UsageError for bad flags.
bool runRequest(const Command &command, const Params &params, JsonWriter &writer, qint64 lineNumber = 0);

/// Runs every line of a batch file ("-" for standard input) and prints one object per
/// non-blank line, in input order. Returns the exit status: 0 every line accepted, 1
/// some line rejected, 2 input that cannot be read or output that cannot be written.
int runBatch(const Command &command, const QString &path, const Params &batchWide, int threads);

/// The longest batch line read; a longer one is rejected without being held in memory.
constexpr qsizetype maxBatchLineBytes = 1 << 20;

} // namespace cli
