#pragma once

#include "cli.h"

#include <QByteArrayView>

namespace cli {

/// Reads one batch line, a JSON object whose keys are the command's flag names in
/// camelCase ("marksFull" for --marks-full): strings for flags with a value, true or
/// false for switches, null for "not given". Returns an error message, or an empty
/// string when \a params holds the line's flags.
QString paramsFromJson(const Command &command, QByteArrayView line, Params &params);

} // namespace cli
