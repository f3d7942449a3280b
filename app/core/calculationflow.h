#pragma once

// The calculation flows of the program: what the window runs when the user closes the
// input panel, types a letter, clicks a letter of the name grid, or presses CALCULATE on
// the pet and analyzer pages. The command-line tool runs the same functions, so both
// give the same numbers for the same input.

#include "app/core/calculatorset.h"
#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "engine/personrecord.h"
#include "engine/result.h"

#include <QDate>
#include <QString>

/// What a full calculation achieved; each calculator keeps its own numbers and report.
struct CalculationResult
{
    bool nameOk = false;   ///< the person's names were accepted
    bool matrixOk = false; ///< the person's psychomatrix was calculated
    bool petOk = false;    ///< a pet was named and its name accepted
    bool compOk = false;   ///< a partner was entered and the compatibility calculated
    /// The first rejection in calculation order (person, pet, partner); empty when none.
    QString errorMessage;
    /// The person's full name was empty after normalising: nothing was calculated and no
    /// calculator was touched.
    bool empty = false;
};

/// The typed record made ready for calculation: the five texts normalised and the
/// short names of person and partner derived when they are empty.
PersonRecord normalizedRecord(const PersonRecord &typed);

/// The person's own numerology, as the full calculation runs it, on a normalised record
/// (normalizedRecord): numbers, validation and, if the engine wants one, the report.
bool calculatePerson(CNumerology &personEngine, const PersonRecord &normalized, const QDate &forecastDate,
                     const CalcOptions &options);

/// The full calculation: normalise, reset the calculators, then the person, the
/// celebrities, the psychomatrix, the pet, and the partner with the compatibility. The
/// chart is left to the caller.
CalculationResult calculateAll(CCalculatorSet &calculators, const PersonRecord &typed, const QDate &forecastDate,
                               const CalcOptions &options);

/// The live numbers while a name is typed: normalised texts, short-name default, numbers
/// only (no validation, no report).
void preCalculate(CNumerology &engine, const QString &typedFull, const QString &typedShort,
                  const LetterMarks &fullMarks, const LetterMarks &shortMarks, bool chaldean, const QDate &birthDate,
                  const QDate &forecastDate, const CalcOptions &options);

/// The marks the engine itself decided, read back from its value lines of one name: 1
/// where the vowel line holds a digit, 2 where the consonant line does, 0 elsewhere.
LetterMarks marksFromLines(const QString &vowelLine, const QString &consonantLine);

/// A click on a letter: a vowel becomes a consonant and back; separators and positions
/// outside the list stay as they are. Returns whether a mark changed.
bool toggleMark(LetterMarks &marks, int index);

/// The pet page: the name is cut like a person's name and loses its accents and control
/// characters; commas and spacing stay as typed. An empty
/// name resets the engine (its message too) and returns false; otherwise the result of
/// calculatePet.
bool calculatePetPage(CNumerology &petEngine, const QString &typedName, const QDate &petBirthDate,
                      const QDate &forecastDate, const CalcOptions &options);

/// The analyzer page: an empty text (after normalising) is refused with "Enter your data
/// before calculation!" and leaves the engine alone; otherwise the engine is reset and
/// the analyzer runs.
Result<void> calculateAnalyzerPage(CNumerology &analyzerEngine, const QString &typedText, const QDate &date,
                                   const CalcOptions &options);
