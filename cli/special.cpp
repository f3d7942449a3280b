// Subcommands over the psychomatrix, compatibility, celebrity and pet calculators:
// matrix, compat, pet, celebrities, and their report kinds.

#include "cli.h"
#include "reporting.h"

#include "engine/textnormalize.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

using namespace Qt::StringLiterals;

namespace cli {
namespace {

const Flag forecastFlag{u"forecast"_s, true, u"forecast date YYYY-MM-DD (default: today)"_s};
const Flag chaldeanFlag{u"chaldean"_s, false, u"use the Chaldean letter values"_s};
const Flag optionsFlag{u"options"_s, true, u"five 0/1 switches LP1 LP2 LP3 NameWD NameDD (default 11011)"_s};
const Flag dataFlag{u"data"_s, true, u"path of eng.dat (default: the one beside the tool)"_s};

// --- psychomatrix ------------------------------------------------------------------------

void calculateMatrixOf(CNumerologyPMatrix &matrix, const Params &params)
{
    const QDate birth = dateValue(params, u"birth"_s, true);
    matrix.calculateMatrix(normalizeText(textValue(params, u"full"_s)), birth);
}

QJsonObject runMatrix(const Params &params)
{
    CNumerologyPMatrix matrix;
    calculateMatrixOf(matrix, params);
    return QJsonObject{{u"matrixCounts"_s, toJsonArrayOf(matrix.matrixCounts)}};
}

QString psychomatrixReport(const Params &params, QString &)
{
    CNumerologyPMatrix matrix;
    matrix.imagesBase = reportImagesDir();
    calculateMatrixOf(matrix, params);
    return matrix.reportHtml;
}

// --- compatibility ------------------------------------------------------------------------

QList<Flag> compatFlags()
{
    QList<Flag> flags = personFlags();
    flags << forecastFlag << chaldeanFlag << optionsFlag;
    flags += personFlags(u"partner-"_s);
    flags << Flag{u"female"_s, false, u"the person is a woman (default)"_s}
          << Flag{u"male"_s, false, u"the person is a man"_s};
    return flags;
}

bool isFemale(const Params &params)
{
    if (hasFlag(params, u"female"_s) && hasFlag(params, u"male"_s))
        throw UsageError{u"--female and --male exclude each other"_s};
    return !hasFlag(params, u"male"_s);
}

/// The calculators the window runs for a person with a partner.
struct Couple
{
    CNumerology personEngine;
    CNumerology partnerEngine;
    CNumerologyPMatrix personMatrix;
    CNumerologyPMatrix partnerMatrix;
    CCompNumerology compEngine;
};

// As the full calculation: both numerology calculations with their reports, both
// matrices on the normalised full names, then the compatibility. Returns the engine's
// message when a person's names are rejected.
QString calculateCouple(Couple &c, const Params &params)
{
    const PersonInput person = personInput(params);
    const PersonInput partner = personInput(params, u"partner-"_s);
    const bool female = isFemale(params);
    if (!calculatePerson(c.personEngine, person))
        return c.personEngine.errorMessage;
    c.personMatrix.calculateMatrix(person.fullName, person.birthDate);
    if (!calculatePerson(c.partnerEngine, partner))
        return c.partnerEngine.errorMessage;
    c.partnerMatrix.calculateMatrix(partner.fullName, partner.birthDate);
    c.compEngine.calculateCompatibility(c.personEngine, c.partnerEngine, c.personMatrix, c.partnerMatrix, female);
    return {};
}

QJsonObject runCompat(const Params &params)
{
    Couple couple;
    const QString error = calculateCouple(couple, params);
    if (!error.isEmpty())
        return invalid(error);
    return QJsonObject{{u"compatibilityTexts"_s, toJsonArrayOf(couple.compEngine.compatibilityTexts)},
                       {u"valid"_s, true}};
}

QString compatibilityReport(const Params &params, QString &error)
{
    Couple couple;
    couple.compEngine.imagesBase = reportImagesDir();
    error = calculateCouple(couple, params);
    return couple.compEngine.reportHtml;
}

// --- pet -----------------------------------------------------------------------------------

// The pet page takes the name with its accents stripped and nothing else changed.
bool calculatePetOf(CNumerology &engine, const Params &params)
{
    if (!hasFlag(params, u"name"_s))
        throw UsageError{u"missing --name TEXT"_s};
    const QString name = stripAccents(textValue(params, u"name"_s));
    const QDate birth = dateValue(params, u"birth"_s, true);
    const QDate forecast = dateValue(params, u"forecast"_s, false, QDate::currentDate());
    return engine.calculatePet(name, QString(), birth, forecast, optionsValue(params));
}

QJsonObject runPet(const Params &params)
{
    CNumerology engine;
    const bool valid = calculatePetOf(engine, params);
    // A rejected name still leaves its derivation texts, as the pet page would show them.
    QJsonObject o{
        {u"expressionText"_s, engine.expressionText},
        {u"expressionWordsText"_s, engine.expressionWordsText},
        {u"heartDesireText"_s, engine.heartDesireText},
        {u"heartDesireWordsText"_s, engine.heartDesireWordsText},
        {u"personalityText"_s, engine.personalityText},
        {u"personalityWordsText"_s, engine.personalityWordsText},
        {u"birthdayText"_s, engine.birthdayText},
        {u"personalYearText"_s, engine.personalYearText},
        {u"vowelValuesLine"_s, engine.vowelValuesLine},
        {u"consonantValuesLine"_s, engine.consonantValuesLine},
        {u"valid"_s, valid},
    };
    if (!valid)
        o.insert(u"error"_s, engine.errorMessage);
    return o;
}

QString petReport(const Params &params, QString &error)
{
    CNumerology engine;
    if (!calculatePetOf(engine, params))
        error = engine.errorMessage;
    return engine.reportHtml;
}

// --- celebrities ---------------------------------------------------------------------------

QList<Flag> celebritiesFlags()
{
    QList<Flag> flags = personFlags();
    flags << forecastFlag << chaldeanFlag << optionsFlag << dataFlag;
    return flags;
}

// The window lists celebrities only for a person whose names were accepted, so the
// person's own calculation runs first and its message rejects the request.
QString calculateCelebritiesOf(CNumerology &celebEngine, const Params &params)
{
    const PersonInput person = personInput(params);
    CNumerology personEngine;
    if (!calculatePerson(personEngine, person, false))
        return personEngine.errorMessage;
    celebEngine.calculateCelebrities(person.fullName, person.birthDate, person.chaldean, person.options);
    return {};
}

QJsonObject runCelebrities(const Params &params)
{
    loadReadingsFor(params);
    CNumerology engine;
    const QString error = calculateCelebritiesOf(engine, params);
    if (!error.isEmpty())
        return invalid(error);
    return QJsonObject{
        {u"lifePath"_s, engine.lifePath},
        {u"lifePathText"_s, engine.lifePathText},
        {u"expression"_s, engine.expression},
        {u"expressionText"_s, engine.expressionText},
        {u"lifePathMatches"_s, toJsonArray(engine.lifePathCelebrities)},
        {u"birthDayMatches"_s, toJsonArray(engine.birthDayCelebrities)},
        {u"expressionMatches"_s, toJsonArray(engine.expressionCelebrities)},
        {u"valid"_s, true},
    };
}

QString celebritiesReport(const Params &params, QString &error)
{
    CNumerology engine;
    engine.imagesBase = celebrityImagesDir();
    error = calculateCelebritiesOf(engine, params);
    return engine.reportHtml;
}

const ReportKindRegistrar psychomatrixKind(u"psychomatrix"_s, psychomatrixReport);
const ReportKindRegistrar compatibilityKind(u"compatibility"_s, compatibilityReport);
const ReportKindRegistrar celebritiesKind(u"celebrities"_s, celebritiesReport);
const ReportKindRegistrar petKind(u"pet"_s, petReport);

const Registrar matrixCommand(Command{u"matrix"_s,
                                      u"the 18 psychomatrix counts of a birth date"_s,
                                      {{u"birth"_s, true, u"birth date YYYY-MM-DD"_s},
                                       {u"full"_s, true, u"full name (only the report heading uses it)"_s}},
                                      true,
                                      runMatrix});

const Registrar compatCommand(Command{u"compat"_s,
                                      u"love compatibility of a person and a partner"_s,
                                      compatFlags(),
                                      true,
                                      runCompat});

const Registrar petCommand(Command{u"pet"_s,
                                   u"pet number, birthday code and forecast day code"_s,
                                   {{u"name"_s, true, u"the pet's name"_s},
                                    {u"birth"_s, true, u"the pet's birth date YYYY-MM-DD"_s},
                                    forecastFlag,
                                    {u"options"_s, true, u"five 0/1 switches (NameDD applies)"_s}},
                                   true,
                                   runPet});

const Registrar celebritiesCommand(Command{u"celebrities"_s,
                                           u"celebrity records sharing the life path, birth day or expression"_s,
                                           celebritiesFlags(),
                                           true,
                                           runCelebrities});

} // namespace
} // namespace cli
