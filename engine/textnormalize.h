#pragma once

#include <QString>

/// Prepares a typed name for calculation: first 300 characters, accents stripped
/// (decomposed, combining marks dropped), commas removed, runs of spaces collapsed and
/// leading/trailing spaces dropped.
QString normalizeText(const QString &text);

/// Only the accent stripping of normalizeText (the pet name is treated this way).
QString stripAccents(const QString &text);

/// The short name used when none is typed: the full name when it has fewer than three
/// words, otherwise its first and last word. Both arguments are normalised texts.
QString defaultShortName(const QString &normalizedShort, const QString &normalizedFull);
