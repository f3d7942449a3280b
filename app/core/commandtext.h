#pragma once

// Values as the command-line front ends take them from their flags. Each parser is
// strict and gives nothing for a text that is not such a value. The front ends built on
// QCommandLineParser read their flags through the *Option functions, which word the
// complaint the same way for all of them.

#include "engine/calcoptions.h"
#include "engine/numerology.h"

#include <QDate>
#include <QString>

class QCommandLineParser;
#include <optional>

/// A date written YYYY-MM-DD, exactly ten characters.
std::optional<QDate> dateFromText(const QString &text);
/// Letter marks, one digit 0, 1 or 2 per character of a name.
std::optional<LetterMarks> marksFromText(const QString &digits);
/// The five switches LP1 LP2 LP3 NameWD NameDD as five characters 0 or 1.
std::optional<CalcOptions> optionsFromText(const QString &bits);

/// A flag or flag value the front end cannot use; message says which and why.
struct UsageError
{
    QString message;
};

/// The date of --name, or \a fallback when the flag is not given; throws UsageError for
/// a value that is not a date.
QDate dateOption(const QCommandLineParser &parser, const QString &name, const QDate &fallback);
/// The marks of --name (none when the flag is not given); throws UsageError for others.
LetterMarks marksOption(const QCommandLineParser &parser, const QString &name);
/// The switches of --options, or the defaults when it is not given; throws UsageError.
CalcOptions optionsOption(const QCommandLineParser &parser);
