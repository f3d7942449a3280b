// Subcommands over the numerology engine: numbers, analyze, report, readings.

#include "cli.h"
#include "reporting.h"

#include "engine/textnormalize.h"
#include "reports/readings.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace cli {
namespace {

QList<Flag> numbersFlags()
{
    QList<Flag> flags = personFlags();
    flags << Flag{u"forecast"_s, true, u"forecast date YYYY-MM-DD (default: today)"_s}
          << Flag{u"chaldean"_s, false, u"use the Chaldean letter values"_s}
          << Flag{u"options"_s, true, u"five 0/1 switches LP1 LP2 LP3 NameWD NameDD (default 11011)"_s};
    return flags;
}

QJsonObject numbersJson(const CNumerology &e)
{
    QJsonObject o;
    o.insert(u"fullNameUpper"_s, e.fullNameUpper);
    o.insert(u"shortNameUpper"_s, e.shortNameUpper);
    o.insert(u"lifePath"_s, e.lifePath);
    o.insert(u"lifePathSum"_s, e.lifePathSum);
    o.insert(u"lifePathText"_s, e.lifePathText);
    o.insert(u"birthdayNumber"_s, e.birthdayNumber);
    o.insert(u"birthdayText"_s, e.birthdayText);
    o.insert(u"expression"_s, e.expression);
    o.insert(u"expressionText"_s, e.expressionText);
    o.insert(u"expressionWordsText"_s, e.expressionWordsText);
    o.insert(u"heartDesire"_s, e.heartDesire);
    o.insert(u"heartDesireText"_s, e.heartDesireText);
    o.insert(u"heartDesireWordsText"_s, e.heartDesireWordsText);
    o.insert(u"personality"_s, e.personality);
    o.insert(u"personalityText"_s, e.personalityText);
    o.insert(u"personalityWordsText"_s, e.personalityWordsText);
    o.insert(u"minorExpression"_s, e.minorExpression);
    o.insert(u"minorExpressionText"_s, e.minorExpressionText);
    o.insert(u"minorExpressionWordsText"_s, e.minorExpressionWordsText);
    o.insert(u"minorHeartDesire"_s, e.minorHeartDesire);
    o.insert(u"minorHeartDesireText"_s, e.minorHeartDesireText);
    o.insert(u"minorHeartDesireWordsText"_s, e.minorHeartDesireWordsText);
    o.insert(u"minorPersonality"_s, e.minorPersonality);
    o.insert(u"minorPersonalityText"_s, e.minorPersonalityText);
    o.insert(u"minorPersonalityWordsText"_s, e.minorPersonalityWordsText);
    o.insert(u"maturity"_s, e.maturity);
    o.insert(u"maturityText"_s, e.maturityText);
    o.insert(u"rationalThought"_s, e.rationalThought);
    o.insert(u"rationalThoughtText"_s, e.rationalThoughtText);
    o.insert(u"balance"_s, e.balance);
    o.insert(u"balanceText"_s, e.balanceText);
    o.insert(u"subconsciousConfidence"_s, e.subconsciousConfidence);
    o.insert(u"subconsciousConfidenceText"_s, e.subconsciousConfidenceText);
    o.insert(u"karmicLessons"_s, toJsonArray(e.karmicLessons));
    o.insert(u"karmicLessonsText"_s, e.karmicLessonsText);
    o.insert(u"hiddenPassion"_s, toJsonArray(e.hiddenPassion));
    o.insert(u"hiddenPassionText"_s, e.hiddenPassionText);
    o.insert(u"karmicDebts"_s, toJsonArray(e.karmicDebts));
    o.insert(u"karmicDebtsText"_s, e.karmicDebtsText);
    o.insert(u"vowelValuesLine"_s, e.vowelValuesLine);
    o.insert(u"consonantValuesLine"_s, e.consonantValuesLine);
    o.insert(u"minorVowelValuesLine"_s, e.minorVowelValuesLine);
    o.insert(u"minorConsonantValuesLine"_s, e.minorConsonantValuesLine);
    o.insert(u"challenges"_s, toJsonArray({e.challenge1, e.challenge2, e.challenge3, e.challenge4}));
    o.insert(u"challengesText"_s, e.challengesText);
    o.insert(u"pinnacles"_s, toJsonArray({e.pinnacle1, e.pinnacle2, e.pinnacle3, e.pinnacle4}));
    o.insert(u"pinnaclesText"_s, e.pinnaclesText);
    o.insert(u"ageSpansText"_s, e.ageSpansText);
    o.insert(u"bridgeLifeExpressionText"_s, e.bridgeLifeExpressionText);
    o.insert(u"bridgeHeartPersonalityText"_s, e.bridgeHeartPersonalityText);
    o.insert(u"planeCounts"_s, toJsonArrayOf(e.planeCounts));
    o.insert(u"planesGrid"_s, toJsonArrayOf(e.planesGrid));
    o.insert(u"personalYearBase"_s, e.personalYearBase);
    o.insert(u"personalYear"_s, e.personalYear);
    o.insert(u"personalMonth"_s, e.personalMonth);
    o.insert(u"personalDay"_s, e.personalDay);
    o.insert(u"personalYearText"_s, e.personalYearText);
    o.insert(u"age"_s, e.age);
    o.insert(u"transitPhysical"_s, e.transitPhysical);
    o.insert(u"transitMental"_s, e.transitMental);
    o.insert(u"transitSpiritual"_s, e.transitSpiritual);
    o.insert(u"essence"_s, toJsonArrayOf(e.essence));
    o.insert(u"essenceSum"_s, toJsonArrayOf(e.essenceSum));
    o.insert(u"valid"_s, true);
    return o;
}

QJsonObject runNumbers(const Params &params)
{
    const PersonInput person = personInput(params);
    calcOptions() = optionsValue(params);
    static CNumerology engine;
    if (!calculatePerson(engine, person))
        return invalid(engine.errorMessage);
    return numbersJson(engine);
}

const QString analyzerEmpty = u"Enter your data before calculation!"_s;

QString analyzerText(const Params &params)
{
    if (!hasFlag(params, u"text"_s))
        throw UsageError{u"missing --text TEXT"_s};
    return normalizeText(textValue(params, u"text"_s));
}

QDate analyzerDate(const Params &params)
{
    // The analyzer page starts with 1 January 2000 in its date field.
    return dateValue(params, u"date"_s, false, QDate(2000, 1, 1));
}

QJsonObject runAnalyze(const Params &params)
{
    const QString text = analyzerText(params);
    const QDate date = analyzerDate(params);
    calcOptions() = optionsValue(params);
    if (text.isEmpty())
        return invalid(analyzerEmpty);
    static CNumerology engine;
    engine.resetChart();
    engine.calculateAnalyzer(text, date);
    QJsonObject o;
    o.insert(u"lifePath"_s, engine.lifePath);
    o.insert(u"lifePathText"_s, engine.lifePathText);
    o.insert(u"expression"_s, engine.expression);
    o.insert(u"expressionText"_s, engine.expressionText);
    o.insert(u"expressionWordsText"_s, engine.expressionWordsText);
    o.insert(u"heartDesireText"_s, engine.heartDesireText);
    o.insert(u"heartDesireWordsText"_s, engine.heartDesireWordsText);
    o.insert(u"personalityText"_s, engine.personalityText);
    o.insert(u"personalityWordsText"_s, engine.personalityWordsText);
    o.insert(u"karmicLessonsText"_s, engine.karmicLessonsText);
    o.insert(u"hiddenPassionText"_s, engine.hiddenPassionText);
    o.insert(u"subconsciousConfidenceText"_s, engine.subconsciousConfidenceText);
    o.insert(u"vowelValuesLine"_s, engine.vowelValuesLine);
    o.insert(u"consonantValuesLine"_s, engine.consonantValuesLine);
    o.insert(u"planesGrid"_s, toJsonArrayOf(engine.planesGrid));
    o.insert(u"valid"_s, true);
    return o;
}

QJsonObject runReport(const Params &params)
{
    const QString kind = textValue(params, u"kind"_s);
    const auto builder = reportKinds().constFind(kind);
    if (builder == reportKinds().constEnd())
        throw UsageError{u"--kind must be one of: "_s + QStringList(reportKinds().keys()).join(u", "_s)};
    if (!hasFlag(params, u"out"_s))
        throw UsageError{u"missing --out FILE.html"_s};
    calcOptions() = optionsValue(params);
    loadReadingsFor(params);
    QString error;
    const QString html = (*builder)(params, error);
    if (!error.isEmpty())
        return invalid(error);
    const QString out = textValue(params, u"out"_s);
    writeReportFile(out, html);
    return QJsonObject{{u"valid"_s, true}, {u"kind"_s, kind}, {u"out"_s, out}};
}

QString dateOrNull(int packed, QJsonValue &value)
{
    const QDate date(packed / 65536, packed / 256 % 256, packed % 256);
    value = date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
    return {};
}

QJsonObject runReadings(const Params &params)
{
    loadReadingsFor(params);
    QJsonObject sections;
    for (int id : readingSectionIds()) {
        QJsonObject entries;
        for (int index = 0; index < readingTableSize(id); ++index) {
            const QString &text = reading(id, index);
            if (!text.isEmpty())
                entries.insert(QString::number(index), text);
        }
        if (!entries.isEmpty())
            sections.insert(QString::number(id), entries);
    }
    QJsonArray celebrities;
    for (int i = 0; i < celebrityCount; ++i) {
        const CelebrityRecord &r = celebrityRecord(i);
        if (r.firstNumber == 0 && r.firstText.isEmpty() && r.packedDate == 0)
            continue;
        QJsonValue date;
        dateOrNull(r.packedDate, date);
        celebrities.append(QJsonObject{
            {u"index"_s, i},
            {u"numbers"_s, QJsonArray{r.firstNumber, r.secondNumber, r.thirdNumber}},
            {u"name"_s, r.firstText},
            {u"description"_s, r.secondText},
            {u"date"_s, date},
        });
    }
    return QJsonObject{{u"sections"_s, sections}, {u"celebrities"_s, celebrities}};
}

QString numerologyReport(const Params &params, QString &error)
{
    const PersonInput person = personInput(params);
    CNumerology engine;
    engine.imagesBase = reportImagesDir();
    if (!calculatePerson(engine, person)) {
        error = engine.errorMessage;
        return {};
    }
    return engine.reportHtml;
}

QString analyzerReport(const Params &params, QString &error)
{
    const QString text = analyzerText(params);
    if (text.isEmpty()) {
        error = analyzerEmpty;
        return {};
    }
    CNumerology engine;
    engine.imagesBase = reportImagesDir();
    engine.calculateAnalyzer(text, analyzerDate(params));
    return engine.reportHtml;
}

const ReportKindRegistrar numerologyKind(u"numerology"_s, numerologyReport);
const ReportKindRegistrar analyzerKind(u"analyzer"_s, analyzerReport);

const Registrar numbersCommand(Command{
    u"numbers"_s, u"every number and display text of one person"_s, numbersFlags(), true, runNumbers});

const Registrar analyzeCommand(Command{
    u"analyze"_s,
    u"name number and date number of any text"_s,
    {{u"text"_s, true, u"name, title or any text"_s},
     {u"date"_s, true, u"date YYYY-MM-DD (default 2000-01-01)"_s},
     {u"options"_s, true, u"five 0/1 switches (NameDD applies)"_s}},
    true,
    runAnalyze});

const Registrar reportCommand(Command{u"report"_s,
                                      u"writes a report as one self-contained HTML file"_s,
                                      reportFlags(),
                                      false,
                                      runReport});

const Registrar readingsCommand(Command{u"readings"_s,
                                        u"every non-empty reading and celebrity record of a readings file"_s,
                                        {{u"data"_s, true, u"path of eng.dat (default: the one beside the tool)"_s}},
                                        false,
                                        runReadings});

} // namespace
} // namespace cli
