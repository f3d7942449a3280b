#pragma once

// Values as the command-line front ends take them from their flags. Each parser is
// strict and gives nothing for a text that is not such a value; the front end words
// the complaint.

#include "engine/calcoptions.h"
#include "engine/numerology.h"

#include <QDate>
#include <QString>
#include <optional>

/// A date written YYYY-MM-DD, exactly ten characters.
std::optional<QDate> dateFromText(const QString &text);
/// Letter marks, one digit 0, 1 or 2 per character of a name.
std::optional<LetterMarks> marksFromText(const QString &digits);
/// The five switches LP1 LP2 LP3 NameWD NameDD as five characters 0 or 1.
std::optional<CalcOptions> optionsFromText(const QString &bits);
