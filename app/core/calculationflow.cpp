/*
 * Prepares typed input and runs the numerology engines on it. calculateAll normalises the record
 * once, drives the engines of a CCalculatorSet in a fixed order and returns only success flags and
 * a message, while numbers and reports stay in the engines. preCalculate takes the same path
 * through normalising and calculateChart for the live numbers. The letter marks passed to the
 * engine can be read back from its value lines with marksFromLines and changed one at a time with
 * toggleMark.
 */
#include "calculationflow.h"

#include "engine/textnormalize.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

using namespace Qt::StringLiterals;

PersonRecord normalizedRecord(const PersonRecord &typed)
{
    PersonRecord r = typed;
    r.fullName = normalizeText(typed.fullName);
    // The default is derived from the full name already normalised, so r.fullName has to be set
    // first.
    r.shortName = defaultShortName(normalizeText(typed.shortName), r.fullName);
    r.partnerFullName = normalizeText(typed.partnerFullName);
    r.partnerShortName = defaultShortName(normalizeText(typed.partnerShortName), r.partnerFullName);
    r.petName = normalizeText(typed.petName);
    return r;
}

bool calculatePerson(CNumerology &personEngine, const PersonRecord &r, const QDate &forecastDate,
                     const CalcOptions &options)
{
    // The false asks for the complete run; preCalculate passes true here to get the numbers alone.
    return personEngine.calculateChart(r.fullName, r.shortName, r.personFullMarks, r.personShortMarks, r.chaldean,
                                       r.birthDate, forecastDate, false, options);
}

CalculationResult calculateAll(CCalculatorSet &c, const PersonRecord &typed, const QDate &forecastDate,
                               const CalcOptions &options)
{
    CalculationResult result;
    const PersonRecord r = normalizedRecord(typed);
    // Returns ahead of the resets, so the results of the previous calculation stay in the engines.
    if (r.fullName.isEmpty()) {
        result.empty = true;
        return result;
    }
    // Later messages are dropped, so the order of the calls below decides which one the user sees.
    const auto reject = [&result](const QString &message) {
        if (result.errorMessage.isEmpty())
            result.errorMessage = message;
    };

    // Reset up front, so that a step skipped below, such as the celebrities after a rejected name,
    // keeps nothing of the previous person.
    c.petEngine.resetChart();
    c.partnerMatrix.resetMatrix();
    c.personMatrix.resetMatrix();
    c.compEngine.resetCompatibility();
    c.celebEngine.resetChart();

    result.nameOk = calculatePerson(c.personEngine, r, forecastDate, options);
    if (result.nameOk)
        c.celebEngine.calculateCelebrities(r.fullName, r.birthDate, r.chaldean, options);
    else
        reject(c.personEngine.errorMessage);
    // Runs even when the name was rejected; its outcome decides whether the partner is calculated
    // at all.
    result.matrixOk = c.personMatrix.calculateMatrix(r.fullName, r.birthDate, forecastDate);

    if (!r.petName.isEmpty()) {
        // A refused pet only records its message; the partner is still calculated.
        result.petOk = c.petEngine.calculatePet(r.petName, QString(), r.petBirthDate, forecastDate, options);
        if (!result.petOk)
            reject(c.petEngine.errorMessage);
    } else {
        c.petEngine.resetChart();
    }

    if (!r.partnerFullName.isEmpty() && !r.partnerShortName.isEmpty() && result.matrixOk) {
        const bool partnerOk = c.partnerEngine.calculateChart(r.partnerFullName, r.partnerShortName, r.partnerFullMarks,
                                                              r.partnerShortMarks, r.chaldean, r.partnerBirthDate,
                                                              forecastDate, false, options);
        if (!partnerOk)
            reject(c.partnerEngine.errorMessage);
        // Calculated even when the partner's names were rejected, but the compatibility needs both
        // results and compOk stays false without them.
        const bool partnerMatrixOk = c.partnerMatrix.calculateMatrix(r.partnerFullName, r.partnerBirthDate,
                                                                     forecastDate);
        if (partnerOk && partnerMatrixOk)
            result.compOk = c.compEngine.calculateCompatibility(c.personEngine, c.partnerEngine, c.personMatrix,
                                                                c.partnerMatrix, r.isFemale);
    } else {
        c.compEngine.resetCompatibility();
    }
    return result;
}

void preCalculate(CNumerology &engine, const QString &typedFull, const QString &typedShort,
                  const LetterMarks &fullMarks, const LetterMarks &shortMarks, bool chaldean, const QDate &birthDate,
                  const QDate &forecastDate, const CalcOptions &options)
{
    const QString full = normalizeText(typedFull);
    const QString shortName = defaultShortName(normalizeText(typedShort), full);
    engine.calculateChart(full, shortName, fullMarks, shortMarks, chaldean, birthDate, forecastDate, true, options);
}

LetterMarks marksFromLines(const QString &vowelLine, const QString &consonantLine)
{
    LetterMarks marks;
    marks.reserve(vowelLine.size());
    // The vowel line sets the length and wins where both lines are filled; a shorter consonant
    // line counts as blank past its end. Vowel line " 5 1" with consonant line "3 " gives 2, 1, 0,
    // 1.
    for (qsizetype i = 0; i < vowelLine.size(); ++i) {
        if (vowelLine.at(i) != u' ')
            marks.append(1);
        else
            marks.append(i < consonantLine.size() && consonantLine.at(i) != u' ' ? 2 : 0);
    }
    return marks;
}

bool toggleMark(LetterMarks &marks, int index)
{
    if (index < 0 || index >= marks.size())
        return false;
    // A reference into the list, so assigning to it changes the caller's marks: index 0 of {1, 0,
    // 2} gives {2, 0, 2}, while index 1 changes nothing and returns false.
    int &mark = marks[index];
    if (mark == 1)
        mark = 2;
    else if (mark == 2)
        mark = 1;
    else
        return false;
    return true;
}

bool calculatePetPage(CNumerology &petEngine, const QString &typedName, const QDate &petBirthDate,
                      const QDate &forecastDate, const CalcOptions &options)
{
    const QString name = stripAccents(dropControls(cutText(typedName)));
    // Tested after the cleaning, so a name made up of control characters alone also ends here.
    if (name.isEmpty()) {
        petEngine.resetChart();
        // Without this, a refusal of an earlier name could still be shown beside an emptied field.
        petEngine.errorMessage.clear();
        return false;
    }
    // When the name is refused, the reason is found in petEngine.errorMessage, where calculateAll
    // reads it too.
    return petEngine.calculatePet(name, QString(), petBirthDate, forecastDate, options);
}

bool calculateAnalyzerPage(CNumerology &analyzerEngine, const QString &typedText, const QDate &date,
                           const CalcOptions &options, QString *errorMessage)
{
    const QString text = normalizeText(typedText);
    if (text.isEmpty()) {
        if (errorMessage)
            *errorMessage = u"Enter your data before calculation!"_s;
        return false;
    }
    analyzerEngine.resetChart();
    return analyzerEngine.calculateAnalyzer(text, date, options);
}
