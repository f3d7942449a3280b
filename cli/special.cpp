// Subcommands over the psychomatrix, compatibility, celebrity and pet calculators:
// matrix, compat, pet, celebrities, and their report kinds.

#include "cli.h"
#include "commands.h"
#include "reporting.h"

#include "engine/textnormalize.h"
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

using namespace Qt::StringLiterals;

namespace cli {
namespace {

// --- psychomatrix ------------------------------------------------------------------------

// The matrix needs only the birth date; the name goes into the report's heading.
void calculateMatrixOf(CNumerologyPMatrix &matrix, const Params &params)
{
    const QDate birth = dateValue(params, u"birth"_s, true);
    matrix.calculateMatrix(normalizeText(params.value(u"full")), birth);
}

// --- compatibility -------------------------------------------------------------------------

// The full calculation of a person with a partner. Returns the rejection, if any.
QString calculateCouple(const Params &params)
{
    const CalculationResult result = calculateAll(reportCalculators(), personRecord(params, true),
                                                  forecastValue(params), optionsValue(params));
    if (result.nameOk && result.compOk)
        return {};
    if (!result.errorMessage.isEmpty())
        return result.errorMessage;
    return u"the partner's full name is empty"_s;
}

// --- pet -----------------------------------------------------------------------------------

const QString petRejected = u"Error! Incorrect pet name!"_s;

// The pet page's own calculation. Returns the rejection, if any.
QString calculatePetOf(CNumerology &engine, const Params &params)
{
    if (!params.has(u"name"))
        throw UsageError{u"missing --name TEXT"_s};
    const QDate birth = dateValue(params, u"birth"_s, true);
    if (calculatePetPage(engine, params.value(u"name"), birth, forecastValue(params), optionsValue(params)))
        return {};
    // A name that loses every character on the way is as invalid as one without value.
    return engine.errorMessage.isEmpty() ? petRejected : engine.errorMessage;
}

// The pet report takes --name and --birth as the pet command does, or --pet-name and
// --pet-birth as the "all" kind and a person file give them.
Params petFlags(const Params &params)
{
    if (params.has(u"name")) {
        if (params.has(u"person-file"))
            throw UsageError{u"--kind pet with --person-file takes the file's pet, or --pet-name and --pet-birth"_s};
        return params;
    }
    if (!params.has(u"pet-name"))
        throw UsageError{u"missing --pet-name TEXT (or --name TEXT)"_s};
    if (!params.has(u"pet-birth"))
        throw UsageError{u"missing --pet-birth YYYY-MM-DD"_s};
    Params pet;
    pet.insert(u"name"_s, params.value(u"pet-name"));
    pet.insert(u"birth"_s, params.value(u"pet-birth"));
    for (const QString &flag : {u"forecast"_s, u"options"_s}) {
        if (params.has(flag))
            pet.insert(flag, params.value(flag));
    }
    return pet;
}

// --- celebrities ---------------------------------------------------------------------------

// Celebrities are listed only for a person whose names were accepted, as in the window.
QString calculateCelebritiesOf(const Params &params)
{
    loadReadingsFor(params);
    const CalculationResult result = calculateAll(reportCalculators(), personRecord(params, false),
                                                  forecastValue(params), optionsValue(params));
    return result.nameOk ? QString() : result.errorMessage;
}

} // namespace

QJsonObject runMatrix(const Params &params)
{
    CNumerologyPMatrix matrix;
    calculateMatrixOf(matrix, params);
    return QJsonObject{{u"matrixCounts"_s, toJsonArray(matrix.matrixCounts)}};
}

QString psychomatrixReport(const Params &params, QString &)
{
    CNumerologyPMatrix &matrix = reportCalculators().personMatrix;
    // The report shows its parts for adults by the age at the forecast date.
    matrix.calculateMatrix(normalizeText(params.value(u"full")), dateValue(params, u"birth"_s, true),
                           forecastValue(params));
    return matrix.reportHtml;
}

QList<Flag> compatFlags()
{
    QList<Flag> flags = personFlags();
    flags << personFileFlag();
    flags << forecastFlag() << chaldeanFlag() << optionsFlag();
    flags += personFlags(u"partner-"_s);
    flags += sexFlags();
    return flags;
}

QJsonObject runCompat(const Params &params)
{
    const QString error = calculateCouple(params);
    if (!error.isEmpty())
        return invalid(error);
    const CCompNumerology &comp = reportCalculators().compEngine;
    QJsonObject o{{u"compatibilityTexts"_s, toJsonArray(comp.compatibilityTexts)}, {u"valid"_s, true}};
    // Each text by name, as a number where it is one ("75%" is 75); the three sums
    // ("11+2=4") stay texts, their codes beside them.
    static const std::array<const char16_t *, 16> names{u"homeProduct",      u"partnerHomeProduct",
                                                        u"spiritualProduct", u"partnerSpiritualProduct",
                                                        u"homeStability",    u"spiritualStability",
                                                        u"marriageTerm",     u"lifePathSum",
                                                        u"lifePathPercent",  u"birthDaySum",
                                                        u"birthdayPercent",  u"familyPercent",
                                                        u"carnalPercent",    u"nameSum",
                                                        u"namePercent",      u"overallPercent"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString &text = comp.compatibilityTexts[i];
        const QString name = QString::fromUtf16(names[i]);
        if (name.endsWith(u"Sum"_s)) {
            o.insert(name, text);
            o.insert(name.chopped(3) + u"Code"_s, typedNumber(text.section(u'=', -1)));
        } else {
            o.insert(name, typedNumber(text));
        }
    }
    return o;
}

QString compatibilityReport(const Params &params, QString &error)
{
    error = calculateCouple(params);
    return error.isEmpty() ? reportCalculators().compEngine.reportHtml : QString();
}

QJsonObject runPet(const Params &params)
{
    thread_local CNumerology engine;
    const QString error = calculatePetOf(engine, params);
    // A rejected name still leaves its derivation texts, as the pet page would show them.
    QJsonObject o = nameTexts(engine);
    o.insert(u"birthdayText"_s, engine.birthdayText);
    o.insert(u"personalYearText"_s, engine.personalYearText);
    // The numbers the texts show: the pet number, its heart and outer numbers, the
    // birthday code and the code of the forecast day (null when the name is rejected).
    o.insert(u"petNumber"_s, typedNumber(engine.expressionText));
    o.insert(u"heartDesire"_s, typedNumber(engine.heartDesireText));
    o.insert(u"personality"_s, typedNumber(engine.personalityText));
    o.insert(u"birthdayCode"_s, typedNumber(engine.birthdayText));
    o.insert(u"forecastDayCode"_s, typedNumber(engine.personalYearText));
    o.insert(u"valid"_s, error.isEmpty());
    if (!error.isEmpty())
        o.insert(u"error"_s, error);
    return o;
}

QString petReport(const Params &params, QString &error)
{
    CNumerology engine;
    error = calculatePetOf(engine, petFlags(params));
    return engine.reportHtml;
}

QList<Flag> celebritiesFlags()
{
    QList<Flag> flags = personFlags();
    flags << personFileFlag();
    flags << forecastFlag() << chaldeanFlag() << optionsFlag() << dataFlag();
    return flags;
}

QJsonObject runCelebrities(const Params &params)
{
    const QString error = calculateCelebritiesOf(params);
    if (!error.isEmpty())
        return invalid(error);
    const CNumerology &engine = reportCalculators().celebEngine;
    // Every matched person once, in the order of the readings file, with the numbers
    // shared with the person.
    QMap<int, QJsonObject> shared;
    for (const auto &[key, matches] :
         {std::pair{u"lifePath"_s, &engine.lifePathCelebrities}, std::pair{u"birthDay"_s, &engine.birthDayCelebrities},
          std::pair{u"expression"_s, &engine.expressionCelebrities}}) {
        for (const int index : *matches) {
            const CelebrityRecord &r = celebrityRecord(index);
            shared[index].insert(key, key == u"lifePath"_s   ? r.firstNumber
                                      : key == u"birthDay"_s ? r.secondNumber
                                                             : r.thirdNumber);
        }
    }
    QJsonArray people;
    for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
        const CelebrityRecord &r = celebrityRecord(it.key());
        people.append(QJsonObject{{u"index"_s, it.key()},
                                  {u"name"_s, r.firstText},
                                  {u"description"_s, r.secondText},
                                  {u"date"_s, packedDateJson(r.packedDate)},
                                  {u"shared"_s, it.value()}});
    }
    return QJsonObject{
        {u"celebrities"_s, people},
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
    error = calculateCelebritiesOf(params);
    return error.isEmpty() ? reportCalculators().celebEngine.reportHtml : QString();
}

} // namespace cli
