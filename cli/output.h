#pragma once

#include <QString>
#include <string_view>

namespace cli {

/// Writes whole lines to standard output, unbuffered; false once a write has failed (a
/// full disk, a closed pipe), so the tool can end with status 2 instead of reporting
/// success.
bool writeOut(std::string_view bytes);
/// Tells whether everything written so far arrived.
bool flushOut();
/// From now on SIGTERM, SIGINT and SIGHUP end the tool at once (status 128 + signal)
/// unless lines are being written: then they end it right after those lines, so the
/// output never stops in the middle of a line.
void endOnSignalsAtLineEnds();
/// The reason of the last failed write or flush.
QString outputError();

/// Prints "orlith-cli: message" on standard error.
void printError(const QString &message);

} // namespace cli
