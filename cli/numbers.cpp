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

void writeNumbers(const CNumerology &e, JsonWriter &w)
{
    w.beginObject();
    w.field("fullNameUpper", e.fullNameUpper);
    w.field("shortNameUpper", e.shortNameUpper);
    w.field("lifePath", e.lifePath);
    w.field("lifePathSum", e.lifePathSum);
    w.field("lifePathText", e.lifePathText);
    w.field("birthdayNumber", e.birthdayNumber);
    w.field("birthdayText", e.birthdayText);
    w.field("expression", e.expression);
    w.field("expressionText", e.expressionText);
    w.field("expressionWordsText", e.expressionWordsText);
    w.field("heartDesire", e.heartDesire);
    w.field("heartDesireText", e.heartDesireText);
    w.field("heartDesireWordsText", e.heartDesireWordsText);
    w.field("personality", e.personality);
    w.field("personalityText", e.personalityText);
    w.field("personalityWordsText", e.personalityWordsText);
    w.field("minorExpression", e.minorExpression);
    w.field("minorExpressionText", e.minorExpressionText);
    w.field("minorExpressionWordsText", e.minorExpressionWordsText);
    w.field("minorHeartDesire", e.minorHeartDesire);
    w.field("minorHeartDesireText", e.minorHeartDesireText);
    w.field("minorHeartDesireWordsText", e.minorHeartDesireWordsText);
    w.field("minorPersonality", e.minorPersonality);
    w.field("minorPersonalityText", e.minorPersonalityText);
    w.field("minorPersonalityWordsText", e.minorPersonalityWordsText);
    w.field("maturity", e.maturity);
    w.field("maturityText", e.maturityText);
    w.field("rationalThought", e.rationalThought);
    w.field("rationalThoughtText", e.rationalThoughtText);
    w.field("balance", e.balance);
    w.field("balanceText", e.balanceText);
    w.field("subconsciousConfidence", e.subconsciousConfidence);
    w.field("subconsciousConfidenceText", e.subconsciousConfidenceText);
    w.intArray("karmicLessons", e.karmicLessons);
    w.field("karmicLessonsText", e.karmicLessonsText);
    w.intArray("hiddenPassion", e.hiddenPassion);
    w.field("hiddenPassionText", e.hiddenPassionText);
    w.intArray("karmicDebts", e.karmicDebts);
    w.field("karmicDebtsText", e.karmicDebtsText);
    w.field("vowelValuesLine", e.vowelValuesLine);
    w.field("consonantValuesLine", e.consonantValuesLine);
    w.field("minorVowelValuesLine", e.minorVowelValuesLine);
    w.field("minorConsonantValuesLine", e.minorConsonantValuesLine);
    w.intArray("challenges", std::array<int, 4>{e.challenge1, e.challenge2, e.challenge3, e.challenge4});
    w.field("challengesText", e.challengesText);
    w.intArray("pinnacles", std::array<int, 4>{e.pinnacle1, e.pinnacle2, e.pinnacle3, e.pinnacle4});
    w.field("pinnaclesText", e.pinnaclesText);
    w.field("ageSpansText", e.ageSpansText);
    w.field("bridgeLifeExpressionText", e.bridgeLifeExpressionText);
    w.field("bridgeHeartPersonalityText", e.bridgeHeartPersonalityText);
    w.intArray("planeCounts", e.planeCounts);
    w.stringArray("planesGrid", e.planesGrid);
    w.field("personalYearBase", e.personalYearBase);
    w.field("personalYear", e.personalYear);
    w.field("personalMonth", e.personalMonth);
    w.field("personalDay", e.personalDay);
    w.field("personalYearText", e.personalYearText);
    w.field("age", e.age);
    w.field("transitPhysical", e.transitPhysical);
    w.field("transitMental", e.transitMental);
    w.field("transitSpiritual", e.transitSpiritual);
    w.intArray("essence", e.essence);
    w.intArray("essenceSum", e.essenceSum);
    w.field("valid", true);
    w.endObject();
}

bool runNumbers(const Params &params, JsonWriter &w)
{
    const PersonInput person = personInput(params);
    thread_local CNumerology engine;
    // The names are validated as in the window; the report itself is never printed here.
    engine.reportWanted = false;
    if (!calculatePerson(engine, person)) {
        w.beginObject();
        w.field("valid", false);
        w.field("error", engine.errorMessage);
        w.endObject();
        return false;
    }
    writeNumbers(engine, w);
    return true;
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
    const CalcOptions options = optionsValue(params);
    if (text.isEmpty())
        return invalid(analyzerEmpty);
    static CNumerology engine;
    engine.resetChart();
    engine.calculateAnalyzer(text, date, options);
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
    loadReadingsFor(params);
    QString error;
    const QString html = (*builder)(params, error);
    if (!error.isEmpty())
        return invalid(error);
    const QString out = textValue(params, u"out"_s);
    writeReportFile(out, html);
    return QJsonObject{{u"valid"_s, true}, {u"kind"_s, kind}, {u"out"_s, out}};
}

QJsonValue packedDateJson(int packed)
{
    const QDate date(packed / 65536, packed / 256 % 256, packed % 256);
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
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
        celebrities.append(QJsonObject{
            {u"index"_s, i},
            {u"numbers"_s, QJsonArray{r.firstNumber, r.secondNumber, r.thirdNumber}},
            {u"name"_s, r.firstText},
            {u"description"_s, r.secondText},
            {u"date"_s, packedDateJson(r.packedDate)},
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
    engine.calculateAnalyzer(text, analyzerDate(params), optionsValue(params));
    return engine.reportHtml;
}

const ReportKindRegistrar numerologyKind(u"numerology"_s, numerologyReport);
const ReportKindRegistrar analyzerKind(u"analyzer"_s, analyzerReport);

const Registrar numbersCommand(Command{
    u"numbers"_s, u"every number and display text of one person"_s, numbersFlags(), true, nullptr, runNumbers, true});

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
