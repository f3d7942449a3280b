// The names command: the name studio's search for names that bring the wanted numbers.

#include "cli.h"
#include "commands.h"

#include "app/core/calculationflow.h"
#include "reports/wholefile.h"
#include "studio/namestudio.h"

using namespace Qt::StringLiterals;

namespace cli {
namespace {

// Used when --limit is absent. The help text in namesFlags() spells out both 20 and 1000, so a
// change to either constant has to be repeated there.
constexpr int defaultLimit = 20;
constexpr int maxLimit = 1000;

// Far more than any list of names a person writes.
constexpr qint64 maximumCandidateListSize = 16 * 1024 * 1024;

// Only for the error messages of targetsValue(), which compares against its own literals; a new
// target name has to be added in both places.
const QString targetNames = u"expression, heartDesire, personality"_s;

/// The value of a flag that names one of a few choices; \a fallback when it is absent.
template <typename T> T choiceValue(const Params &params, const QString &flag,
                                    std::initializer_list<std::pair<QString, T>> choices, T fallback)
{
    const QString *text = params.find(flag);
    if (!text)
        return fallback;
    // Collects the choices while searching, so that a value matching none of them is answered with
    // the complete list.
    QStringList names;
    for (const auto &[name, value] : choices) {
        if (*text == name)
            return value;
        names << name;
    }
    throw UsageError{u"--%1: '%2' is not one of %3"_s.arg(flag, *text, names.join(u", "_s))};
}

// The single digits and the master numbers 11, 22 and 33 pass; 0, 10 and 12 do not.
bool isTargetNumber(int n)
{
    return (n >= 1 && n <= 9) || n == 11 || n == 22 || n == 33;
}

// "expression=8,heartDesire=6": a number named twice wants either value.
StudioTargets targetsValue(const Params &params)
{
    StudioTargets targets;
    targets.harmony = params.has(u"harmony");
    targets.avoidDebts = params.has(u"avoid-debts");
    targets.masters = choiceValue(params, u"masters"_s,
                                  {{u"prefer"_s, MasterNumbers::Preferred}, {u"avoid"_s, MasterNumbers::Avoided}},
                                  MasterNumbers::Neutral);
    const QString *list = params.find(u"target");
    if (!list)
        return targets;
    // Empty parts are kept by split(), so "expression=8," ends with an empty item, which has no
    // '=' and is rejected below.
    for (const QString &item : list->split(u',')) {
        // The first '=' divides the item: "expression=8=9" leaves "8=9" as the number, which
        // toInt() refuses.
        const qsizetype equals = item.indexOf(u'=');
        if (equals < 0)
            throw UsageError{u"--target: '%1' is not NAME=NUMBER (NAME one of %2)"_s.arg(item, targetNames)};
        const QString name = item.left(equals).trimmed();
        // Points at the list this name adds to, so the number is parsed and checked in one place
        // for all three; null marks an unknown name.
        QList<int> *wanted = name == u"expression"_s    ? &targets.expression
                             : name == u"heartDesire"_s ? &targets.heartDesire
                             : name == u"personality"_s ? &targets.personality
                                                        : nullptr;
        if (!wanted)
            throw UsageError{u"--target: unknown number '%1' (one of %2)"_s.arg(name, targetNames)};
        bool ok = false;
        // Both sides of '=' are trimmed, so a quoted "expression = 8" is accepted too.
        const int number = item.mid(equals + 1).trimmed().toInt(&ok);
        if (!ok || !isTargetNumber(number))
            throw UsageError{u"--target: '%1' wants a number from 1 to 9, 11, 22 or 33"_s.arg(item)};
        // "expression=8,expression=11" wants either number, while "expression=8,expression=8"
        // leaves a single 8 in the list.
        if (!wanted->contains(number))
            wanted->append(number);
    }
    return targets;
}

// The user's own candidates: one a line; blank lines and "#" comment lines are skipped.
QStringList candidateList(const QString &path)
{
    // Through the one reader of whole files: a pipe or a device named here would
    // otherwise hang the tool or fill its memory.
    const WholeFile file = readWholeFile(path, maximumCandidateListSize);
    // A misspelt source name such as "varaints" is taken for a file and usually fails here, which
    // is why the message also names the real sources.
    if (!file.ok())
        throw UsageError{u"--source: the candidate list: %1 (own, given and variants are the names of the other "
                         "sources)"_s.arg(file.error)};
    QStringList names;
    // Trimming also removes the '\r' of files with CRLF line ends. It comes before the '#' test,
    // so an indented comment line is skipped as well.
    for (const QString &line : QString::fromUtf8(file.bytes).split(u'\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith(u'#'))
            names.append(name);
    }
    return names;
}

// "own,given,variants,FILE": any item that is no source's name is a file of candidates.
void sourcesValue(const Params &params, StudioRequest &request)
{
    // Without the flag the person's own names and the given names are searched; variants and files
    // have to be asked for.
    if (!params.has(u"source")) {
        request.sources = CandidateSource::Own | CandidateSource::Given;
        return;
    }
    // Starts from no source, so only the items named count: "--source variants,names.txt" searches
    // neither own nor given names. Items are not trimmed, so " given" with a leading space would
    // be read as a file name.
    request.sources = {};
    for (const QString &item : params.value(u"source").split(u',')) {
        if (item == u"own"_s) {
            request.sources |= CandidateSource::Own;
        } else if (item == u"given"_s) {
            request.sources |= CandidateSource::Given;
        } else if (item == u"variants"_s) {
            request.sources |= CandidateSource::Variant;
        } else if (item.isEmpty()) {
            throw UsageError{u"--source: an empty item in '%1'"_s.arg(params.value(u"source"))};
        } else {
            request.sources |= CandidateSource::List;
            // Several files add up in the order they are named. Because the list is split at
            // commas, a path containing a comma cannot be given.
            request.userList += candidateList(item);
        }
    }
    // Equality, not a bit test: "own,variants" sets a second bit and passes, while "variants"
    // alone has no names to vary.
    if (request.sources == CandidateSource::Variant)
        throw UsageError{u"--source: variants are spellings of the names of another source (own, given or a file)"_s};
}

int limitValue(const Params &params)
{
    const QString *text = params.find(u"limit");
    if (!text)
        return defaultLimit;
    // toInt() clears ok for text that is no number and for one too large for an int, so only the
    // range is left to test.
    bool ok = false;
    const int limit = text->toInt(&ok);
    if (!ok || limit < 1 || limit > maxLimit)
        throw UsageError{u"--limit: '%1' is not a number from 1 to %2"_s.arg(*text).arg(maxLimit)};
    return limit;
}

// The order is fixed by the code, not by how the targets were typed. The JSON output writes the
// list as an array, the TSV output joins it with commas.
QStringList metNames(const StudioResult &r)
{
    QStringList names;
    if (r.expressionMet)
        names << u"expression"_s;
    if (r.heartDesireMet)
        names << u"heartDesire"_s;
    if (r.personalityMet)
        names << u"personality"_s;
    if (r.harmonyMet)
        names << u"harmony"_s;
    return names;
}

QString sexName(NameSex sex)
{
    // Without a default label a compiler can warn when an enumerator is added; until it gets its
    // own case, such a value prints as U, like Both.
    switch (sex) {
    case NameSex::Female: return u"F"_s;
    case NameSex::Male: return u"M"_s;
    case NameSex::Both: break;
    }
    return u"U"_s;
}

// Writes one object without a line end; writeNames() places those. The life path is passed in
// because it belongs to the whole search, not to one result.
void writeJson(JsonWriter &w, const StudioResult &r, int lifePath)
{
    w.beginObject();
    w.field("rank", r.rank);
    w.field("name", r.name);
    w.field("fullName", r.fullName);
    w.field("shortName", r.shortName);
    w.stringArray("sources", candidateSourceNames(r.sources));
    // These keys are left out, not written empty, when the result has no given name, so a reader
    // of the output has to test for them. The variant keys below follow the same rule.
    if (!r.givenName.isEmpty()) {
        w.field("givenName", r.givenName);
        w.field("sex", sexName(r.givenSex));
        w.field("origin", r.origin);
    }
    if (!r.variantOf.isEmpty()) {
        w.field("variantOf", r.variantOf);
        w.field("variantChange", r.variantChange);
    }
    w.field("expression", r.expression);
    w.field("expressionText", r.expressionText);
    w.field("heartDesire", r.heartDesire);
    w.field("heartDesireText", r.heartDesireText);
    w.field("personality", r.personality);
    w.field("personalityText", r.personalityText);
    w.field("lifePath", lifePath);
    w.stringArray("meets", metNames(r));
    w.field("targetsMet", r.targetsMet);
    w.field("targetsWanted", r.targetsWanted);
    w.intArray("karmicDebts", r.karmicDebts);
    w.field("score", r.score);
    w.field("reading", r.readingSentence);
    w.field("valid", true);
    w.endObject();
}

// A field of a TSV line: tabs and line ends would split it.
QString tsvField(QString text)
{
    // Each character becomes one space, so a "\r\n" inside a text turns into two spaces and the
    // line keeps its number of columns.
    text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

// Debts 13 and 19 give "13,19"; no debts give an empty field, which still holds its column.
QString debtsText(const QList<int> &debts)
{
    QStringList numbers;
    for (const int d : debts)
        numbers << QString::number(d);
    return numbers.join(u',');
}

void writeTsv(JsonWriter &w, const StudioResult &r)
{
    // The order has to match tsvHeader, column for column. The "from" column shows the name a
    // variant was made of, otherwise the given name, and is empty when there is neither.
    const QStringList fields{QString::number(r.rank),
                             tsvField(r.name),
                             tsvField(r.fullName),
                             tsvField(r.shortName),
                             candidateSourceNames(r.sources).join(u','),
                             r.expressionText,
                             r.heartDesireText,
                             r.personalityText,
                             metNames(r).join(u','),
                             debtsText(r.karmicDebts),
                             QString::number(r.score),
                             tsvField(r.variantOf.isEmpty() ? r.givenName : r.variantOf),
                             tsvField(r.readingSentence)};
    // raw() adds no quotes or escapes, which is what a TSV row needs. It does put a comma before a
    // value that follows another, so a newline() has to stand between two rows.
    w.raw(fields.join(u'\t').toUtf8());
}

const QByteArray tsvHeader = "rank\tname\tfullName\tshortName\tsources\texpression\theartDesire\tpersonality\t"
                             "meets\tkarmicDebts\tscore\tfrom\treading";

} // namespace

QList<Flag> namesFlags()
{
    // The second member tells whether a flag takes a value; harmony and avoid-debts are switches,
    // read by presence alone. This command declares its own --format: if it also had columns,
    // parseArguments() would take that flag away before writeNames() could read it.
    return {
        {u"full"_s, true, u"the person's full name"_s},
        {u"short"_s, true, u"the person's short name (default: first and last word of the full name)"_s},
        {u"birth"_s, true, u"birth date YYYY-MM-DD"_s},
        {u"choose"_s, true, u"short (default) or full: the name being chosen"_s},
        {u"target"_s, true,
         u"wanted numbers NAME=N,... with NAME expression, heartDesire or personality (the minor ones for a "
         "short name) and N 1-9, 11, 22 or 33; a NAME given twice wants either number"_s},
        {u"harmony"_s, false, u"the expression in harmony with the life path"_s},
        {u"avoid-debts"_s, false, u"rank names passing a karmic debt (13, 14, 16, 19) lower"_s},
        {u"masters"_s, true, u"prefer or avoid master numbers (11, 22, 33)"_s},
        {u"source"_s, true, u"candidates: own,given,variants and files of names, one a line (default own,given)"_s},
        {u"given-for"_s, true, u"women or men: only the given names used for them"_s},
        {u"limit"_s, true, u"at most N results (default 20, up to 1000)"_s},
        {u"format"_s, true, u"json (default: one object per result) or tsv (a header line, one line per result)"_s},
        chaldeanFlag(),
        optionsFlag(),
        dataFlag(),
    };
}

QString writeNames(const Params &params, JsonWriter &w)
{
    // Bad flags throw UsageError, while input that is rejected comes back as the returned error
    // text; an empty return means the results are in the writer.
    StudioRequest request;
    const PersonRecord typed = personRecord(params, false);
    request.fullName = typed.fullName;
    request.shortName = typed.shortName;
    request.birthDate = typed.birthDate;
    request.chaldean = typed.chaldean;
    request.options = optionsValue(params);
    request.chosen = choiceValue(params, u"choose"_s,
                                 {{u"short"_s, ChosenName::ShortName}, {u"full"_s, ChosenName::FullName}},
                                 ChosenName::ShortName);
    request.targets = targetsValue(params);
    request.givenFor = choiceValue(params, u"given-for"_s,
                                   {{u"women"_s, GivenNamesFor::Women}, {u"men"_s, GivenNamesFor::Men}},
                                   GivenNamesFor::Anyone);
    request.limit = limitValue(params);
    const bool tsv = choiceValue(params, u"format"_s, {{u"json"_s, false}, {u"tsv"_s, true}}, false);
    // The last flag to be evaluated here, since it may read files: a wrong --limit or --format is
    // reported before a candidate list is opened.
    sourcesValue(params, request);
    loadReadingsFor(params);

    // The person's own names must be ones the program accepts, as in the window.
    thread_local CNumerology engine;
    engine.reportWanted = false;
    // Only the verdict and the error text are used, and the calculated numbers are dropped. The
    // birth date therefore fills the place where writeNumbers() passes its forecast date.
    if (!calculatePerson(engine, normalizedRecord(typed), request.birthDate, request.options))
        return engine.errorMessage;

    thread_local CNameStudio studio;
    const StudioOutcome outcome = studio.search(request);
    // No result counts as a rejection. The test stands before the TSV header, so an error leaves
    // nothing in the writer.
    if (outcome.results.isEmpty())
        return u"no candidate name: the chosen sources propose none the program accepts"_s;
    if (tsv) {
        w.raw(tsvHeader);
        w.newline();
    }
    for (const StudioResult &r : outcome.results) {
        // Line ends go between results: three results get two, and the end of the last line is
        // left to the caller. This relies on ranks running 1, 2, 3; a second result of rank 1
        // would continue the same line after a comma.
        if (r.rank > 1)
            w.newline();
        if (tsv)
            writeTsv(w, r);
        else
            writeJson(w, r, outcome.lifePath);
    }
    return {};
}

} // namespace cli
