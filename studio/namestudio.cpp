#include "namestudio.h"

#include "engine/textnormalize.h"
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "studio/ownnames.h"
#include "studio/spellingvariants.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum Family { ExpressionFamily, HeartDesireFamily, PersonalityFamily, familyCount };

constexpr int karmicDebtNumbers[4] = {13, 14, 16, 19};

// The karmic debt numbers the engine's reductions passed since the last call, one bit
// each in the order of karmicDebtNumbers; their tallies are cleared for the next call.
quint8 takeDebts(CNumerology &engine)
{
    quint8 bits = 0;
    for (int i = 0; i < 4; ++i) {
        int &tally = engine.passCounts[std::size_t(karmicDebtNumbers[i])];
        if (tally)
            bits |= quint8(1u << i);
        tally = 0;
    }
    return bits;
}

bool isMasterNumber(int n)
{
    return n == 11 || n == 22 || n == 33;
}

bool passesFilter(NameSex sex, GivenNamesFor filter)
{
    switch (filter) {
    case GivenNamesFor::Women: return sex != NameSex::Male;
    case GivenNamesFor::Men: return sex != NameSex::Female;
    case GivenNamesFor::Anyone: break;
    }
    return true;
}

// How far a number is from the nearest wanted one, in digits; an unmet number counts at
// least 1 (2 does not meet a wanted 11, though both reduce to 2).
int distance(int number, const QList<int> &wanted)
{
    int best = 8;
    for (const int w : wanted) {
        if (CNameStudio::meets(number, w))
            return 0;
        const int d = std::abs(CNumerology::reduceToDigit(number) - CNumerology::reduceToDigit(w));
        best = std::min(best, std::max(1, d));
    }
    return best;
}

struct Evaluation
{
    int score = 0;
    int met = 0;
    int wanted = 0;
    bool familyMet[familyCount] = {};
    bool harmonyMet = false;
};

Evaluation evaluate(const int (&numbers)[familyCount], bool hasDebt, int lifePath, const StudioTargets &targets)
{
    Evaluation e;
    const QList<int> *wanted[familyCount] = {&targets.expression, &targets.heartDesire, &targets.personality};
    int closeness = 24;
    int masters = 0;
    for (int f = 0; f < familyCount; ++f) {
        masters += isMasterNumber(numbers[f]) ? 1 : 0;
        if (wanted[f]->isEmpty())
            continue;
        ++e.wanted;
        const int d = distance(numbers[f], *wanted[f]);
        e.familyMet[f] = d == 0;
        e.met += d == 0 ? 1 : 0;
        closeness -= d;
    }
    if (targets.harmony) {
        ++e.wanted;
        e.harmonyMet = CNameStudio::inHarmony(lifePath, numbers[ExpressionFamily]);
        e.met += e.harmonyMet ? 1 : 0;
    }
    e.score = 10000 * e.met + closeness;
    if (targets.avoidDebts && !hasDebt)
        e.score += 1000;
    if (targets.masters == MasterNumbers::Preferred)
        e.score += 100 * masters;
    else if (targets.masters == MasterNumbers::Avoided)
        e.score += 100 * (familyCount - masters);
    return e;
}

// The reading up to the end of its first sentence, on one line.
QString firstSentence(const QString &reading)
{
    QString text = reading;
    text.replace(u"<br />"_s, u" "_s);
    text = text.simplified();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c == u'.' || c == u'!' || c == u'?') && (i + 1 == text.size() || text.at(i + 1) == u' '))
            return text.left(i + 1);
    }
    return text;
}

} // namespace

// The shipped given names and their spelling variants with the totals of their letters
// for one letter table: it depends on nothing else, so it is worked out once.
struct CNameStudio::GivenTable
{
    bool chaldean = false;
    CalcOptions options;

    struct Entry
    {
        QString word;
        NameSex sex = NameSex::Both;
        int listed = -1; ///< index in shippedGivenNames() of the listed name, or of the base of a variant
        bool variant = false;
        QString change;
        int totals[familyCount] = {};
        quint8 debts = 0; ///< debt numbers its word sums pass
    };
    std::vector<Entry> entries; ///< the listed names in order, then the variants by base
    QHash<QString, int> byWord; ///< upper-cased word -> entry
};

struct CNameStudio::Candidate
{
    QString text; ///< its own words; a given name's word is followed by the chosen name's rest
    bool addsRest = false;
    CandidateSources sources;
    int totals[familyCount] = {};
    quint8 debts = 0;    ///< debt numbers its word sums pass
    int givenEntry = -1; ///< its entry of the given table, or -1
    int base = -1;       ///< for a variant of an own or listed name: the candidate it varies
    QString change;
};

// The candidates of one set of names and sources; targets are scored on it again and
// again while they change.
struct CNameStudio::Prepared
{
    // what it was made from
    QString typedFull, typedShort;
    ChosenName chosen = ChosenName::ShortName;
    CandidateSources sources;
    QStringList userList;
    GivenNamesFor givenFor = GivenNamesFor::Anyone;
    bool chaldean = false;
    CalcOptions options;

    bool madeFrom(const StudioRequest &r) const
    {
        return typedFull == r.fullName && typedShort == r.shortName && chosen == r.chosen && sources == r.sources
               && userList == r.userList && givenFor == r.givenFor && chaldean == r.chaldean
               && options.NameWD == r.options.NameWD && options.NameDD == r.options.NameDD;
    }

    QString full, typedShortNormalized, shortName;
    QString rest; ///< the words of the chosen name a given name keeps
    int restTotals[familyCount] = {};
    quint8 restDebts = 0;
    std::vector<Candidate> candidates;
};

QStringList candidateSourceNames(CandidateSources sources)
{
    QStringList names;
    if (sources.testFlag(CandidateSource::Own))
        names << u"own"_s;
    if (sources.testFlag(CandidateSource::List))
        names << u"list"_s;
    if (sources.testFlag(CandidateSource::Given))
        names << u"given"_s;
    if (sources.testFlag(CandidateSource::Variant))
        names << u"variant"_s;
    return names;
}

CNameStudio::CNameStudio() = default;
CNameStudio::~CNameStudio() = default;

bool CNameStudio::meets(int number, int wanted)
{
    return number == wanted
           || (wanted >= 1 && wanted <= 9 && isMasterNumber(number) && CNumerology::reduceToDigit(number) == wanted);
}

bool CNameStudio::inHarmony(int lifePath, int nameNumber)
{
    const int a = CNumerology::reduceToDigit(lifePath);
    const int b = CNumerology::reduceToDigit(nameNumber);
    if (a < 1 || b < 1)
        return false;
    return CCompNumerology::lifePathPercentOf(a, b) >= 75;
}

const CNameStudio::GivenTable &CNameStudio::givenTable(const StudioRequest &request)
{
    if (m_givenTable && m_givenTable->chaldean == request.chaldean
        && m_givenTable->options.NameDD == request.options.NameDD
        && m_givenTable->options.NameWD == request.options.NameWD)
        return *m_givenTable;

    auto table = std::make_unique<GivenTable>();
    table->chaldean = request.chaldean;
    table->options = request.options;
    m_engine.chaldean = request.chaldean;
    m_engine.options = request.options;
    const bool reduceWords = request.options.NameWD;
    const auto withTotals = [&](GivenTable::Entry &entry) {
        const QString upper = entry.word.toUpper();
        const QList<int> sums[familyCount] = {m_engine.wordSums(upper), m_engine.wordSumsOfKind(upper, true),
                                              m_engine.wordSumsOfKind(upper, false)};
        takeDebts(m_engine);
        for (int f = 0; f < familyCount; ++f)
            entry.totals[f] = m_engine.familyTotal(sums[f], reduceWords);
        entry.debts = takeDebts(m_engine);
    };

    const QList<GivenName> &names = shippedGivenNames();
    table->entries.reserve(std::size_t(names.size()) * 12);
    for (qsizetype i = 0; i < names.size(); ++i) {
        GivenTable::Entry entry;
        entry.word = names.at(i).name;
        entry.sex = names.at(i).sex;
        entry.listed = int(i);
        withTotals(entry);
        table->byWord.insert(entry.word.toUpper(), int(table->entries.size()));
        table->entries.push_back(std::move(entry));
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (const SpellingVariant &v : spellingVariants(names.at(i).name)) {
            const QString key = v.spelling.toUpper();
            const auto found = table->byWord.constFind(key);
            if (found != table->byWord.cend()) {
                // A spelling several names of both sexes lead to is for anyone.
                GivenTable::Entry &other = table->entries[std::size_t(*found)];
                if (other.variant && other.sex != names.at(i).sex)
                    other.sex = NameSex::Both;
                continue;
            }
            GivenTable::Entry entry;
            entry.word = v.spelling;
            entry.sex = names.at(i).sex;
            entry.listed = int(i);
            entry.variant = true;
            entry.change = v.change;
            withTotals(entry);
            table->byWord.insert(key, int(table->entries.size()));
            table->entries.push_back(std::move(entry));
        }
    }
    m_givenTable = std::move(table);
    return *m_givenTable;
}

void CNameStudio::prepare(const StudioRequest &request)
{
    if (m_prepared && m_prepared->madeFrom(request))
        return;
    const GivenTable &table = givenTable(request);
    auto p = std::make_unique<Prepared>();
    p->typedFull = request.fullName;
    p->typedShort = request.shortName;
    p->chosen = request.chosen;
    p->sources = request.sources;
    p->userList = request.userList;
    p->givenFor = request.givenFor;
    p->chaldean = request.chaldean;
    p->options = request.options;

    p->full = normalizeText(request.fullName);
    p->typedShortNormalized = normalizeText(request.shortName);
    p->shortName = defaultShortName(p->typedShortNormalized, p->full);
    const QString chosenText = request.chosen == ChosenName::ShortName ? p->shortName : p->full;
    const qsizetype firstSpace = chosenText.indexOf(u' ');
    p->rest = firstSpace < 0 ? chosenText : chosenText.mid(firstSpace + 1);

    m_engine.chaldean = request.chaldean;
    m_engine.options = request.options;
    const bool reduceWords = request.options.NameWD;
    const auto totalsOf = [&](const QString &text, int(&totals)[familyCount]) {
        const QString upper = text.toUpper();
        const QList<int> sums[familyCount] = {m_engine.wordSums(upper), m_engine.wordSumsOfKind(upper, true),
                                              m_engine.wordSumsOfKind(upper, false)};
        takeDebts(m_engine);
        for (int f = 0; f < familyCount; ++f)
            totals[f] = m_engine.familyTotal(sums[f], reduceWords);
        return takeDebts(m_engine);
    };
    if (!p->rest.isEmpty())
        p->restDebts = totalsOf(p->rest, p->restTotals);

    std::vector<Candidate> &out = p->candidates;
    QSet<QString> taken; // upper-cased whole names of own and listed candidates
    std::vector<bool> shadowed(table.entries.size(), false);
    const QString restSuffix = u' ' + p->rest.toUpper();

    // An own or listed name that a given name also forms takes its marks, and the given
    // name is not proposed a second time.
    const auto adopt = [&](Candidate &c, const QString &upper) {
        QStringView word = upper;
        if (!p->rest.isEmpty()) {
            if (!upper.endsWith(restSuffix))
                return;
            word = QStringView(upper).chopped(restSuffix.size());
        }
        if (word.contains(u' '))
            return;
        const auto found = table.byWord.constFind(word.toString());
        if (found == table.byWord.cend())
            return;
        const GivenTable::Entry &entry = table.entries[std::size_t(*found)];
        if (!request.sources.testFlag(CandidateSource::Given) || !passesFilter(entry.sex, request.givenFor)
            || (entry.variant && !request.sources.testFlag(CandidateSource::Variant)))
            return;
        shadowed[std::size_t(*found)] = true;
        c.sources |= CandidateSource::Given;
        if (entry.variant)
            c.sources |= CandidateSource::Variant;
        c.givenEntry = *found;
    };
    const auto addWhole = [&](std::vector<Candidate> &to, const QString &text, CandidateSource source, int base,
                              const QString &change) {
        const QString upper = text.toUpper();
        if (text.isEmpty() || taken.contains(upper))
            return false;
        taken.insert(upper);
        Candidate c;
        c.text = text;
        c.sources = source;
        if (base >= 0)
            c.sources |= CandidateSource::Variant;
        c.base = base;
        c.change = change;
        c.debts = totalsOf(text, c.totals);
        adopt(c, upper);
        to.push_back(std::move(c));
        return true;
    };

    // own names, then the user's list
    QList<OwnNameForm> own;
    if (request.sources.testFlag(CandidateSource::Own))
        own = ownNameForms(p->full);
    std::vector<int> keptWords; // per own or listed candidate: trailing words variants leave alone
    for (const OwnNameForm &form : std::as_const(own)) {
        if (addWhole(out, form.name, CandidateSource::Own, -1, {}))
            keptWords.push_back(form.endsWithFamilyName ? 1 : 0);
    }
    if (request.sources.testFlag(CandidateSource::List)) {
        for (const QString &line : request.userList) {
            if (addWhole(out, normalizeText(line), CandidateSource::List, -1, {}))
                keptWords.push_back(0);
        }
    }

    // Their variants, word by word, are made before the given names are taken, so that
    // a given name one of them forms is proposed once; they are ranked after them.
    const bool withGiven = request.sources.testFlag(CandidateSource::Given);
    const bool withVariants = request.sources.testFlag(CandidateSource::Variant);
    std::vector<Candidate> variants;
    if (withVariants) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const QStringList words = out[i].text.split(u' ');
            const CandidateSource source = out[i].sources.testFlag(CandidateSource::Own) ? CandidateSource::Own
                                                                                         : CandidateSource::List;
            for (qsizetype w = 0; w < words.size() - keptWords[i]; ++w) {
                for (const SpellingVariant &v : spellingVariants(words.at(w))) {
                    QStringList changed = words;
                    changed[w] = v.spelling;
                    addWhole(variants, changed.join(u' '), source, int(i), v.change);
                }
            }
        }
    }

    const auto addGiven = [&](bool variant) {
        for (std::size_t i = 0; i < table.entries.size(); ++i) {
            const GivenTable::Entry &entry = table.entries[i];
            if (entry.variant != variant || shadowed[i] || !passesFilter(entry.sex, request.givenFor))
                continue;
            Candidate c;
            c.text = entry.word;
            c.addsRest = true;
            c.sources = variant ? CandidateSource::Given | CandidateSource::Variant : CandidateSource::Given;
            std::copy(std::begin(entry.totals), std::end(entry.totals), std::begin(c.totals));
            c.debts = entry.debts;
            c.givenEntry = int(i);
            out.push_back(std::move(c));
        }
    };
    if (withGiven)
        addGiven(false);
    out.insert(out.end(), std::make_move_iterator(variants.begin()), std::make_move_iterator(variants.end()));
    if (withGiven && withVariants)
        addGiven(true);
    m_prepared = std::move(p);
}

StudioOutcome CNameStudio::search(const StudioRequest &request)
{
    prepare(request);
    const Prepared &p = *m_prepared;
    StudioOutcome outcome;

    m_engine.calculateChart(p.full, p.shortName, {}, {}, request.chaldean, request.birthDate, request.birthDate, true,
                            request.options);
    outcome.lifePath = m_engine.lifePath;
    const int lifePath = outcome.lifePath;
    const bool fullChosen = request.chosen == ChosenName::FullName;

    // Every candidate's key: score above, candidate order below, so that one descending
    // sort ranks by score and keeps the order of equal scores.
    std::vector<quint64> keys;
    keys.reserve(p.candidates.size());
    takeDebts(m_engine);
    for (std::size_t i = 0; i < p.candidates.size(); ++i) {
        const Candidate &c = p.candidates[i];
        int numbers[familyCount];
        for (int f = 0; f < familyCount; ++f)
            numbers[f] = m_engine.reduceCounting(c.totals[f] + (c.addsRest ? p.restTotals[f] : 0));
        const bool hasDebt = (takeDebts(m_engine) | c.debts | (c.addsRest ? p.restDebts : 0)) != 0;
        // The program refuses a name without vowels or without letters.
        if (numbers[ExpressionFamily] == 0 || numbers[HeartDesireFamily] == 0
            || (fullChosen && numbers[PersonalityFamily] == 0))
            continue;
        const Evaluation e = evaluate(numbers, hasDebt, lifePath, request.targets);
        if (e.met == e.wanted)
            ++outcome.meetingAll;
        keys.push_back(quint64(e.score) << 32 | quint64(0xffffffffu - quint32(i)));
    }
    outcome.candidates = int(keys.size());

    const std::size_t limit = std::size_t(std::max(0, request.limit));
    std::size_t sorted = std::min(keys.size(), limit + 16);
    std::partial_sort(keys.begin(), keys.begin() + qsizetype(sorted), keys.end(), std::greater<>());
    for (std::size_t k = 0; k < keys.size() && std::size_t(outcome.results.size()) < limit; ++k) {
        if (k == sorted) {
            std::sort(keys.begin() + qsizetype(k), keys.end(), std::greater<>());
            sorted = keys.size();
        }
        const std::size_t index = 0xffffffffu - quint32(keys[k] & 0xffffffffu);
        StudioResult r = detail(request, p.candidates[index]);
        if (r.name.isEmpty())
            continue;
        r.rank = int(outcome.results.size()) + 1;
        outcome.results.append(std::move(r));
    }
    return outcome;
}

StudioResult CNameStudio::detail(const StudioRequest &request, const Candidate &c)
{
    const Prepared &p = *m_prepared;
    const bool fullChosen = request.chosen == ChosenName::FullName;
    StudioResult r;
    const QString whole = c.addsRest && !p.rest.isEmpty() ? c.text + u' ' + p.rest : c.text;
    r.fullName = fullChosen ? whole : p.full;
    r.shortName = fullChosen ? defaultShortName(p.typedShortNormalized, whole) : whole;

    // The numbers and texts are the engine's own, from the whole calculation of the
    // person with this name.
    m_engine.calculateChart(r.fullName, r.shortName, {}, {}, request.chaldean, request.birthDate, request.birthDate,
                            true, request.options);
    const CNumerology &e = m_engine;
    // The program refuses names without letters of a kind (its own rule for the two
    // names); a short name derived from a proposed full name must pass it too.
    if (e.minorExpression == 0 || e.minorHeartDesire == 0
        || (fullChosen && (e.expression == 0 || e.heartDesire == 0 || e.personality == 0)))
        return {};
    r.expression = fullChosen ? e.expression : e.minorExpression;
    r.heartDesire = fullChosen ? e.heartDesire : e.minorHeartDesire;
    r.personality = fullChosen ? e.personality : e.minorPersonality;
    r.expressionText = fullChosen ? e.expressionText : e.minorExpressionText;
    r.heartDesireText = fullChosen ? e.heartDesireText : e.minorHeartDesireText;
    r.personalityText = fullChosen ? e.personalityText : e.minorPersonalityText;
    r.readingSentence = firstSentence(reading(fullChosen ? ExpressionReadings : MinorExpressionReadings, r.expression));

    r.name = whole;
    r.sources = c.sources;
    if (c.givenEntry >= 0) {
        const GivenTable::Entry &entry = m_givenTable->entries[std::size_t(c.givenEntry)];
        const GivenName &listed = shippedGivenNames().at(entry.listed);
        if (entry.variant) {
            r.variantOf = listed.name;
            r.variantChange = entry.change;
        } else {
            r.givenName = listed.name;
            r.origin = listed.origin;
        }
        r.givenSex = entry.sex;
    }
    if (c.base >= 0) {
        const Candidate &base = p.candidates[std::size_t(c.base)];
        r.variantOf = base.addsRest && !p.rest.isEmpty() ? base.text + u' ' + p.rest : base.text;
        r.variantChange = c.change;
    }

    // Karmic debts met on the way from the name's word sums and totals to its numbers.
    takeDebts(m_engine);
    for (int f = 0; f < familyCount; ++f)
        m_engine.reduceCounting(c.totals[f] + (c.addsRest ? p.restTotals[f] : 0));
    const quint8 debts = takeDebts(m_engine) | c.debts | (c.addsRest ? p.restDebts : 0);
    for (int i = 0; i < 4; ++i) {
        if (debts & (1u << i))
            r.karmicDebts.append(karmicDebtNumbers[i]);
    }

    const int numbers[familyCount] = {r.expression, r.heartDesire, r.personality};
    const Evaluation ev = evaluate(numbers, !r.karmicDebts.isEmpty(), m_engine.lifePath, request.targets);
    r.score = ev.score;
    r.expressionMet = ev.familyMet[ExpressionFamily];
    r.heartDesireMet = ev.familyMet[HeartDesireFamily];
    r.personalityMet = ev.familyMet[PersonalityFamily];
    r.harmonyMet = ev.harmonyMet;
    r.targetsMet = ev.met;
    r.targetsWanted = ev.wanted;
    return r;
}
