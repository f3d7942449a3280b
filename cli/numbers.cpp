// Subcommands over the numerology engine: numbers, analyze, report, readings.

#include "cli.h"
#include "commands.h"
#include "reporting.h"

#include "app/core/calculationflow.h"
#include "reports/readings.h"

using namespace Qt::StringLiterals;

namespace cli {
namespace {

// --- numbers -----------------------------------------------------------------------------

void put(JsonWriter &w, const char *key, int v)
{
    // The put() overloads let the field template below write members of different types: overload
    // resolution picks the int, text, list or array form from the type of the member.
    w.field(key, v);
}
void put(JsonWriter &w, const char *key, const QString &v)
{
    w.field(key, v);
}
void put(JsonWriter &w, const char *key, const QList<int> &v)
{
    w.intArray(key, v);
}
template <std::size_t N> void put(JsonWriter &w, const char *key, const std::array<int, N> &v)
{
    // The array length is deduced, so a fixed-size member of any length prints as a JSON array
    // without an overload of its own.
    w.intArray(key, v);
}
template <std::size_t N> void put(JsonWriter &w, const char *key, const std::array<QString, N> &v)
{
    w.stringArray(key, v);
}

// One row of the table that drives the numbers command: selection, help text, column names and
// output all come from it, so a new result needs only a new row.
struct NumberField
{
    // Serves as the JSON key, the word accepted by --fields and the column name. It is read as
    // Latin-1, so it should stay plain ASCII.
    const char *name;
    // A plain function pointer: it takes an instance of the field template or a lambda without
    // captures. The key is passed in, so the writer does not need to know its own row.
    void (*write)(const CNumerology &, JsonWriter &, const char *);
};

// The member pointer is a template argument, so each instance is an ordinary function that fits
// NumberField::write, with no stored state.
template <auto member> void field(const CNumerology &e, JsonWriter &w, const char *key)
{
    put(w, key, e.*member);
}

// Every result field of the numbers command, in the order of the full output.
const std::array numberFields{
    NumberField{"fullNameUpper", field<&CNumerology::fullNameUpper>},
    NumberField{"shortNameUpper", field<&CNumerology::shortNameUpper>},
    NumberField{"lifePath", field<&CNumerology::lifePath>},
    NumberField{"lifePathSum", field<&CNumerology::lifePathSum>},
    NumberField{"lifePathText", field<&CNumerology::lifePathText>},
    NumberField{"birthdayNumber", field<&CNumerology::birthdayNumber>},
    NumberField{"birthdayText", field<&CNumerology::birthdayText>},
    NumberField{"expression", field<&CNumerology::expression>},
    NumberField{"expressionText", field<&CNumerology::expressionText>},
    NumberField{"expressionWordsText", field<&CNumerology::expressionWordsText>},
    NumberField{"heartDesire", field<&CNumerology::heartDesire>},
    NumberField{"heartDesireText", field<&CNumerology::heartDesireText>},
    NumberField{"heartDesireWordsText", field<&CNumerology::heartDesireWordsText>},
    NumberField{"personality", field<&CNumerology::personality>},
    NumberField{"personalityText", field<&CNumerology::personalityText>},
    NumberField{"personalityWordsText", field<&CNumerology::personalityWordsText>},
    NumberField{"minorExpression", field<&CNumerology::minorExpression>},
    NumberField{"minorExpressionText", field<&CNumerology::minorExpressionText>},
    NumberField{"minorExpressionWordsText", field<&CNumerology::minorExpressionWordsText>},
    NumberField{"minorHeartDesire", field<&CNumerology::minorHeartDesire>},
    NumberField{"minorHeartDesireText", field<&CNumerology::minorHeartDesireText>},
    NumberField{"minorHeartDesireWordsText", field<&CNumerology::minorHeartDesireWordsText>},
    NumberField{"minorPersonality", field<&CNumerology::minorPersonality>},
    NumberField{"minorPersonalityText", field<&CNumerology::minorPersonalityText>},
    NumberField{"minorPersonalityWordsText", field<&CNumerology::minorPersonalityWordsText>},
    NumberField{"maturity", field<&CNumerology::maturity>},
    NumberField{"maturityText", field<&CNumerology::maturityText>},
    NumberField{"rationalThought", field<&CNumerology::rationalThought>},
    NumberField{"rationalThoughtText", field<&CNumerology::rationalThoughtText>},
    NumberField{"balance", field<&CNumerology::balance>},
    NumberField{"balanceText", field<&CNumerology::balanceText>},
    NumberField{"subconsciousConfidence", field<&CNumerology::subconsciousConfidence>},
    NumberField{"subconsciousConfidenceText", field<&CNumerology::subconsciousConfidenceText>},
    NumberField{"karmicLessons", field<&CNumerology::karmicLessons>},
    NumberField{"karmicLessonsText", field<&CNumerology::karmicLessonsText>},
    NumberField{"hiddenPassion", field<&CNumerology::hiddenPassion>},
    NumberField{"hiddenPassionText", field<&CNumerology::hiddenPassionText>},
    NumberField{"karmicDebts", field<&CNumerology::karmicDebts>},
    NumberField{"karmicDebtsText", field<&CNumerology::karmicDebtsText>},
    NumberField{"vowelValuesLine", field<&CNumerology::vowelValuesLine>},
    NumberField{"consonantValuesLine", field<&CNumerology::consonantValuesLine>},
    NumberField{"minorVowelValuesLine", field<&CNumerology::minorVowelValuesLine>},
    NumberField{"minorConsonantValuesLine", field<&CNumerology::minorConsonantValuesLine>},
    NumberField{"challenges",
                [](const CNumerology &e, JsonWriter &w, const char *key) {
                    // The engine keeps the four challenges as separate members; they are gathered
                    // here so that the output has one array under one key.
                    put(w, key, std::array<int, 4>{e.challenge1, e.challenge2, e.challenge3, e.challenge4});
                }},
    NumberField{"challengesText", field<&CNumerology::challengesText>},
    NumberField{"pinnacles",
                [](const CNumerology &e, JsonWriter &w, const char *key) {
                    // Gathered like the challenges: four members become one array, first to
                    // fourth.
                    put(w, key, std::array<int, 4>{e.pinnacle1, e.pinnacle2, e.pinnacle3, e.pinnacle4});
                }},
    NumberField{"pinnaclesText", field<&CNumerology::pinnaclesText>},
    NumberField{"ageSpansText", field<&CNumerology::ageSpansText>},
    NumberField{"bridgeLifeExpressionText", field<&CNumerology::bridgeLifeExpressionText>},
    NumberField{"bridgeHeartPersonalityText", field<&CNumerology::bridgeHeartPersonalityText>},
    NumberField{"planeCounts", field<&CNumerology::planeCounts>},
    NumberField{"planesGrid", field<&CNumerology::planesGrid>},
    NumberField{"personalYearBase", field<&CNumerology::personalYearBase>},
    NumberField{"personalYear", field<&CNumerology::personalYear>},
    NumberField{"personalMonth", field<&CNumerology::personalMonth>},
    NumberField{"personalDay", field<&CNumerology::personalDay>},
    NumberField{"personalYearText", field<&CNumerology::personalYearText>},
    NumberField{"age", field<&CNumerology::age>},
    NumberField{"transitPhysical", field<&CNumerology::transitPhysical>},
    NumberField{"transitMental", field<&CNumerology::transitMental>},
    NumberField{"transitSpiritual", field<&CNumerology::transitSpiritual>},
    NumberField{"essence", field<&CNumerology::essence>},
    NumberField{"essenceSum", field<&CNumerology::essenceSum>},
    NumberField{"valid", [](const CNumerology &, JsonWriter &w, const char *key) { w.field(key, true); }},
};

// Turns names into indices into numberFields, in the order typed: "expression,lifePath" gives 7
// and 2, and the output follows that order, not the table's.
QList<int> parseFields(const QString &list)
{
    QList<int> fields;
    // Names are compared exactly and empty parts are kept, so "lifePath," or a space after a comma
    // ends in the unknown-field error.
    for (const QString &name : list.split(u',')) {
        const auto it = std::find_if(numberFields.begin(), numberFields.end(),
                                     [&name](const NumberField &f) { return name == QLatin1StringView(f.name); });
        if (it == numberFields.end())
            throw UsageError{u"--fields: unknown field '%1' (orlith-cli --help lists them)"_s.arg(name)};
        const int index = int(it - numberFields.begin());
        // A repeated name would write the same key twice into one JSON object.
        if (fields.contains(index))
            throw UsageError{u"--fields: '%1' is named twice"_s.arg(name)};
        fields.append(index);
    }
    return fields;
}

// The fields a request asks for; a batch asks with the same list on every line, so the
// last list is kept per thread.
const QList<int> &selectedFields(const Params &params)
{
    // Built once, on the first call from whichever thread comes first; the language makes that
    // initialization thread-safe, and afterwards the list is only read.
    static const QList<int> all = [] {
        QList<int> every;
        for (int i = 0; i < int(numberFields.size()); ++i)
            every.append(i);
        return every;
    }();
    const QString *list = params.find(u"fields");
    if (!list)
        return all;
    // One cache per thread needs no lock. The returned reference points into it, so its contents
    // change when the same thread asks with a different list.
    thread_local QString lastList;
    thread_local QList<int> lastFields;
    if (*list != lastList) {
        // Parsed before lastList is updated: if parseFields() throws, the old text and the old
        // indices still belong together.
        lastFields = parseFields(*list);
        lastList = *list;
    }
    return lastFields;
}

QString fieldNames()
{
    // Built from the table, so the --fields help lists a new row by itself.
    QStringList names;
    for (const NumberField &f : numberFields)
        names.append(QString::fromLatin1(f.name));
    return names.join(u',');
}

// --- analyze -----------------------------------------------------------------------------

QString analyzerText(const Params &params)
{
    // A missing text is a usage error and throws, unlike a text the engine refuses, which
    // runAnalyze() returns as an invalid object.
    if (!params.has(u"text"))
        throw UsageError{u"missing --text TEXT"_s};
    return params.value(u"text");
}

QDate analyzerDate(const Params &params)
{
    // The analyzer page starts with 1 January 2000 in its date field.
    return dateValue(params, u"date"_s, false, QDate(2000, 1, 1));
}

} // namespace

QList<Flag> numbersFlags()
{
    QList<Flag> flags = personFlags();
    flags << personFileFlag();
    flags << forecastFlag() << chaldeanFlag() << optionsFlag()
          << Flag{u"fields"_s, true, u"print only these results, in this order: NAME,NAME,... of "_s + fieldNames()};
    return flags;
}

void checkFields(const Params &params)
{
    // Called for its exception only: an unknown or repeated name throws UsageError here, before
    // any calculation. A good list is left in this thread's cache.
    selectedFields(params);
}

QStringList numbersColumns(const Params &params)
{
    QStringList columns;
    // Uses the same selection as writeNumbers(), so the column names stand in the order in which
    // the values are written.
    for (const int i : selectedFields(params))
        columns.append(QString::fromLatin1(numberFields[std::size_t(i)].name));
    return columns;
}

QString writeNumbers(const Params &params, JsonWriter &w)
{
    // All flags are read before the engine runs and before the object is opened, so a UsageError
    // leaves the writer as it was.
    const PersonRecord typed = personRecord(params, false);
    const QDate forecast = forecastValue(params);
    const CalcOptions options = optionsValue(params);
    // Refers to the shared or per-thread list without copying it; a call of selectedFields() with
    // another list must not come between here and the loop below.
    const QList<int> &fields = selectedFields(params);
    // Each thread keeps its own engine from one request to the next, so the lines of a batch
    // neither share state nor build a new engine each time.
    thread_local CNumerology engine;
    // The names are validated as in the window; the report itself is never printed here.
    engine.reportWanted = false;
    // Returns before beginObject(), so a rejected person leaves no half-written object; the caller
    // gets only the reason.
    if (!calculatePerson(engine, normalizedRecord(typed), forecast, options))
        return engine.errorMessage;
    w.beginObject();
    // "valid" is a row of the table like the others, so "--fields lifePath" prints an object with
    // that one key and no "valid".
    for (const int i : fields)
        numberFields[std::size_t(i)].write(engine, w, numberFields[std::size_t(i)].name);
    w.endObject();
    return {};
}

QJsonObject runAnalyze(const Params &params)
{
    const QString text = analyzerText(params);
    const QDate date = analyzerDate(params);
    const CalcOptions options = optionsValue(params);
    // A different object from the engine in writeNumbers(), although the name is the same; the
    // reportWanted switch set there has no effect on this one.
    thread_local CNumerology engine;
    if (const Result<void> calculated = calculateAnalyzerPage(engine, text, date, options); !calculated)
        return invalid(calculated.error());
    // Starts with the name texts and adds the rest; an insert under an existing key would replace
    // its value. QJsonObject keeps its keys sorted, so the order of these lines does not show in
    // the output.
    QJsonObject o = nameTexts(engine);
    o.insert(u"lifePath"_s, engine.lifePath);
    o.insert(u"lifePathText"_s, engine.lifePathText);
    o.insert(u"expression"_s, engine.expression);
    o.insert(u"karmicLessonsText"_s, engine.karmicLessonsText);
    o.insert(u"hiddenPassionText"_s, engine.hiddenPassionText);
    o.insert(u"subconsciousConfidenceText"_s, engine.subconsciousConfidenceText);
    o.insert(u"planesGrid"_s, toJsonArray(engine.planesGrid));
    o.insert(u"valid"_s, true);
    return o;
}

QString analyzerReport(const Params &params, QString &error)
{
    // Works on the shared report calculators, not on the engine of runAnalyze(), because the HTML
    // is read from this same engine after the calculation.
    CNumerology &engine = reportCalculators().analyzerEngine;
    const Result<void> calculated = calculateAnalyzerPage(engine, analyzerText(params), analyzerDate(params),
                                                          optionsValue(params));
    if (!calculated) {
        // The failure travels through the error argument; the empty string returned beside it is
        // not what runReport() tests.
        error = calculated.error();
        return {};
    }
    return engine.reportHtml;
}

QJsonObject runReport(const Params &params)
{
    const QString kind = params.value(u"kind");
    // These two kinds go to writePrintedKind() and need no entry in reportKinds(), hence the
    // separate test in front of the lookup.
    const bool printed = kind == u"chart"_s || kind == u"all"_s;
    // May be the end iterator for a printed kind, so it must not be dereferenced before the
    // printed kinds have returned below.
    const auto builder = reportKinds().constFind(kind);
    if (!printed && builder == reportKinds().constEnd())
        throw UsageError{u"--kind must be one of: "_s + QStringList(reportKinds().keys()).join(u", "_s)
                         + u", chart, all"_s};
    if (!params.has(u"out"))
        throw UsageError{u"missing --out FILE.html or FILE.pdf"_s};
    const QString out = params.value(u"out");
    // Any other name is HTML, as the window's "Save" writes it.
    const QString format = documentFormat(
        params, printed ? QStringList{u"pdf"_s, u"html"_s} : QStringList{u"html"_s, u"pdf"_s}, u"html"_s);
    const bool pdf = format == u"pdf"_s;
    // A chart with "--out chart.html" ends here, with a message that names the kind and both ways
    // to ask for PDF.
    if (printed && !pdf)
        throw UsageError{u"--kind %1 is written as PDF: --out FILE.pdf or --format pdf"_s.arg(kind)};
    // Comes before the readings are loaded and before anything is calculated or written.
    if (pdf)
        requirePdf();
    // From here on the kind is one of reportKinds(), so the builder is valid.
    if (printed)
        return writePrintedKind(kind, params, out);
    loadReadingsFor(params);
    QString error;
    const QString html = (*builder)(params, error);
    // The error text decides, not an empty report. Nothing has been written to the output file at
    // this point.
    if (!error.isEmpty())
        return invalid(error);
    // This object only describes the file. With "--out -" the document itself goes to standard
    // output and runSingle() keeps the object off it.
    QJsonObject written{{u"valid"_s, true}, {u"kind"_s, kind}, {u"out"_s, out}};
    if (pdf) {
        writeReportPdf(out, html);
        // Only PDF output is marked with a format; for HTML the key is absent.
        written.insert(u"format"_s, u"pdf"_s);
    } else {
        writeReportFile(out, html);
    }
    return written;
}

QJsonObject runReadings(const Params &params)
{
    loadReadingsFor(params);
    QJsonObject sections;
    for (int id : readingSectionIds()) {
        // Keys are positions in the reading table, and empty texts are left out without
        // renumbering: texts at 0 and 2 give the keys "0" and "2".
        QJsonObject entries;
        for (int index = 0; index < readingTableSize(id); ++index) {
            const QString &text = reading(id, index);
            if (!text.isEmpty())
                entries.insert(QString::number(index), text);
        }
        // A section whose texts are all empty does not appear at all.
        if (!entries.isEmpty())
            sections.insert(QString::number(id), entries);
    }
    QJsonArray celebrities;
    for (int i = 0; i < celebrityCount; ++i) {
        const CelebrityRecord &r = celebrityRecord(i);
        // A record is skipped only if all three are blank. The index written below is the table
        // position, so a skipped record leaves a gap in the numbering.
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
    // A reference to the shared set: the HTML returned at the end is the one this calculation has
    // just left in personEngine.
    CCalculatorSet &c = reportCalculators();
    const CalculationResult result = calculateAll(c, personRecord(params, false), forecastValue(params),
                                                  optionsValue(params));
    // Checked before the HTML is read, so a rejected name yields its error message and not a
    // report.
    if (!result.nameOk) {
        error = result.errorMessage;
        return {};
    }
    return c.personEngine.reportHtml;
}

} // namespace cli
