#pragma once

#include <QString>
#include <string_view>

namespace cli {

/// Writes to standard output; false once a write has failed (a full disk, a closed
/// pipe), so the tool can end with status 2 instead of reporting success.
bool writeOut(std::string_view bytes);
/// Flushes standard output and tells whether everything written so far arrived.
bool flushOut();
/// The reason of the last failed write or flush.
QString outputError();

/// Prints "orlith-cli: message" on standard error.
void printError(const QString &message);

} // namespace cli
