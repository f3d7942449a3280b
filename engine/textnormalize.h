#pragma once

#include <QString>
#include <QStringList>

/// Typed names and texts are calculated on at most this many UTF-16 units.
constexpr qsizetype maxTextLength = 300;

/// The first \a length UTF-16 units of \a text, one less when the cut would split a
/// surrogate pair: a character is kept whole or not at all.
QString cutText(const QString &text, qsizetype length = maxTextLength);

/// QString::toUpper for a name; plain ASCII, the common case, is mapped directly.
QString upperCased(const QString &text);

/// Prepares a typed name for calculation: cut to maxTextLength, control characters and
/// bidirectional formatting dropped, accents stripped (decomposed, combining marks
/// dropped), commas removed, runs of white space collapsed into one space and
/// leading/trailing white space dropped.
QString normalizeText(const QString &text);

/// Only the accent stripping of normalizeText.
QString stripAccents(const QString &text);

/// Drops what cannot be shown as part of a name: control characters (a tab, line or
/// page break, like any other white space, becomes a space), bidirectional formatting
/// that would reorder the text around it, and halves of surrogate pairs that have no
/// partner.
QString dropControls(const QString &text);

/// Whether a character outside the BMP (a whole surrogate pair) starts at \a i.
inline bool isSurrogatePairAt(QStringView text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

/// The characters of a name, one string each: the positions of the value lines and the
/// letter marks, where a character outside the BMP (a surrogate pair) is one position.
QStringList characterCells(QStringView text);

/// The short name used when none is typed: the full name when it has fewer than three
/// words, otherwise its first and last word. Both arguments are normalised texts.
QString defaultShortName(const QString &normalizedShort, const QString &normalizedFull);
