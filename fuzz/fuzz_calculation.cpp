// The calculation on arbitrary names and dates: the keystroke pre-calculation, the full
// calculation with every report (person, celebrities, psychomatrix, pet, partner and
// compatibility), the pet and analyzer pages. Typed text reaches the reports only
// escaped, so every report may hold only the markup its builders write; a calculated
// person goes into the recent-persons file and must come back from it unchanged.
//
// Input, one field per line: full name, short name, birth date, partner's full name,
// partner's short name, partner's birth date, pet name, pet birth date, forecast date,
// switches ("11011cm": the five options, then c Chaldean, m male), the marks of the four
// names (a digit per character), analyzer text, analyzer date.

#include "app/core/calculationflow.h"
#include "documents/personfile.h"
#include "engine/textnormalize.h"
#include "fuzzinput.h"
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

using namespace Qt::StringLiterals;

namespace {

enum Field {
    Full,
    Short,
    Birth,
    PartnerFull,
    PartnerShort,
    PartnerBirth,
    PetName,
    PetBirth,
    Forecast,
    Switches,
    FullMarks,
    ShortMarks,
    PartnerFullMarks,
    PartnerShortMarks,
    AnalyzerText,
    AnalyzerDate,
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiAlnum(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

// Whether a tag the report builders write starts at html[i] (a "<").
bool knownTagAt(QStringView html, qsizetype i)
{
    static const QStringList names{u"html"_s, u"head"_s, u"meta"_s, u"style"_s, u"title"_s,
                                   u"body"_s, u"h2"_s,   u"p"_s,    u"img"_s,   u"table"_s,
                                   u"tr"_s,   u"td"_s,   u"br"_s,   u"b"_s,     u"span"_s};
    QStringView rest = html.mid(i + 1);
    if (rest.startsWith(u"!DOCTYPE "))
        return true;
    if (rest.startsWith(u'/'))
        rest = rest.mid(1);
    qsizetype n = 0;
    while (n < rest.size() && isAsciiAlnum(rest.at(n)))
        ++n;
    return n < rest.size() && names.contains(rest.left(n));
}

// Whether a character reference (&name; &#123; &#x7B;) starts at html[i] (an "&").
bool referenceAt(QStringView html, qsizetype i)
{
    QStringView rest = html.mid(i + 1);
    qsizetype n = 0;
    if (rest.startsWith(u"#x") || rest.startsWith(u"#X")) {
        n = 2;
        while (n < rest.size() && QStringView(u"0123456789abcdefABCDEF").contains(rest.at(n)))
            ++n;
        return n > 2 && n < rest.size() && rest.at(n) == u';';
    }
    if (rest.startsWith(u'#')) {
        n = 1;
        while (n < rest.size() && rest.at(n) >= u'0' && rest.at(n) <= u'9')
            ++n;
        return n > 1 && n < rest.size() && rest.at(n) == u';';
    }
    if (rest.isEmpty() || !isAsciiLetter(rest.at(0)))
        return false;
    while (n < rest.size() && isAsciiAlnum(rest.at(n)))
        ++n;
    return n < rest.size() && rest.at(n) == u';';
}

// Every "<" opens a tag the report builders write and every "&" a character
// reference; anything else came from typed text that was not escaped.
void checkMarkup(const char *report, const QString &html)
{
    for (qsizetype i = html.indexOf(u'<'); i >= 0; i = html.indexOf(u'<', i + 1)) {
        if (!knownTagAt(html, i))
            fuzz::fail(report, u"markup that the report does not write: "_s + html.mid(i, 40));
    }
    for (qsizetype i = html.indexOf(u'&'); i >= 0; i = html.indexOf(u'&', i + 1)) {
        if (!referenceAt(html, i))
            fuzz::fail(report, u"a bare &: "_s + html.mid(i, 40));
    }
}

// The window's calculators, and two more engines where the fuzzer keeps apart what the
// window runs on one: the keystroke pre-calculation and the pet page.
struct Engines
{
    CCalculatorSet set{QStringLiteral("images/")};
    CNumerology typingEngine, petPage;
};

struct Input
{
    PersonRecord typed;
    QDate forecast;
    CalcOptions options;
    QString analyzerText;
    QDate analyzerDate;
};

struct Outcome
{
    CalculationResult result;
    bool petPage = false;
    bool analyzer = false;
    /// What the window shows afterwards: the texts of the input panel while typing,
    /// then every report it loads.
    QStringList shown;
};

Outcome runFlows(Engines &e, const Input &in)
{
    const PersonRecord &t = in.typed;
    Outcome o;
    preCalculate(e.typingEngine, t.fullName, t.shortName, t.personFullMarks, t.personShortMarks, t.chaldean,
                 t.birthDate, in.forecast, in.options);
    const CNumerology &k = e.typingEngine;
    o.shown << k.lifePathText << k.birthdayText << k.expressionText << k.expressionWordsText << k.heartDesireText
            << k.heartDesireWordsText << k.personalityText << k.personalityWordsText << k.minorExpressionText
            << k.minorHeartDesireText << k.minorPersonalityText << k.vowelValuesLine << k.consonantValuesLine
            << k.minorVowelValuesLine << k.minorConsonantValuesLine << k.maturityText << k.karmicLessonsText
            << k.karmicDebtsText << k.hiddenPassionText << k.challengesText << k.pinnaclesText << k.personalYearText
            << k.transitPhysical << k.transitMental << k.transitSpiritual
            << QStringList(k.planesGrid.begin(), k.planesGrid.end()).join(u'|');
    for (const int n : k.essence)
        o.shown.last() += QString::number(n);

    CCalculatorSet &c = e.set;
    o.result = calculateAll(c, t, in.forecast, in.options);
    const CalculationResult &r = o.result;
    o.shown << r.errorMessage << (r.nameOk ? c.personEngine.reportHtml : QString())
            << (r.nameOk ? c.celebEngine.reportHtml : QString()) << (r.matrixOk ? c.personMatrix.reportHtml : QString())
            << (r.petOk ? c.petEngine.reportHtml : QString()) << (r.compOk ? c.compEngine.reportHtml : QString());

    o.petPage = calculatePetPage(e.petPage, t.petName, t.petBirthDate, in.forecast, in.options);
    o.shown << e.petPage.errorMessage << (o.petPage ? e.petPage.reportHtml : QString());
    const Result<void> analyzer = calculateAnalyzerPage(c.analyzerEngine, in.analyzerText, in.analyzerDate, in.options);
    o.analyzer = analyzer.ok();
    o.shown << analyzer.error() << (o.analyzer ? c.analyzerEngine.reportHtml : QString());
    return o;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::silenceQtWarnings();
    // Real readings, so that every reading the reports insert is there.
    loadReadingsFrom(QStringLiteral(ORLITH_FUZZ_READINGS));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Fields f(data, size);
    const QDate today(2026, 12, 15);
    const QByteArray switches = f.bytes(Switches);

    Input in;
    PersonRecord &typed = in.typed;
    typed.fullName = f.text(Full);
    typed.shortName = f.text(Short);
    typed.birthDate = f.date(Birth, QDate(1990, 11, 29));
    typed.partnerFullName = f.text(PartnerFull);
    typed.partnerShortName = f.text(PartnerShort);
    typed.partnerBirthDate = f.date(PartnerBirth, QDate(1987, 3, 25));
    typed.petName = f.text(PetName);
    typed.petBirthDate = f.date(PetBirth, QDate(2018, 5, 2));
    typed.personFullMarks = f.marks(FullMarks);
    typed.personShortMarks = f.marks(ShortMarks);
    typed.partnerFullMarks = f.marks(PartnerFullMarks);
    typed.partnerShortMarks = f.marks(PartnerShortMarks);
    typed.chaldean = switches.contains('c');
    typed.isFemale = !switches.contains('m');
    in.forecast = f.date(Forecast, today);
    in.options = f.options(Switches);
    in.analyzerText = f.text(AnalyzerText);
    in.analyzerDate = f.date(AnalyzerDate, QDate(2000, 1, 1));

    Engines fresh;
    const Outcome o = runFlows(fresh, in);
    const CalculationResult &result = o.result;
    if (result.nameOk)
        checkMarkup("numerology report", fresh.set.personEngine.reportHtml);
    if (result.nameOk)
        checkMarkup("celebrities report", fresh.set.celebEngine.reportHtml);
    if (result.matrixOk)
        checkMarkup("psychomatrix report", fresh.set.personMatrix.reportHtml);
    if (result.petOk)
        checkMarkup("pet report", fresh.set.petEngine.reportHtml);
    if (result.compOk)
        checkMarkup("compatibility report", fresh.set.compEngine.reportHtml);
    if (o.petPage)
        checkMarkup("pet page report", fresh.petPage.reportHtml);
    if (o.analyzer)
        checkMarkup("analyzer report", fresh.set.analyzerEngine.reportHtml);

    if (result.nameOk && result.matrixOk) {
        // The window keeps this record in its recent list; the list must come back the
        // same after the next start.
        const PersonRecord kept = normalizedRecord(typed);
        const PersonFile::Contents back = PersonFile::parse(PersonFile::automaticFileBytes({kept}, today),
                                                            PersonFile::Kind::Automatic);
        const PersonRecord r = back.records.value(0);
        if (back.records.size() != 1 || r.fullName != kept.fullName || r.shortName != kept.shortName
            || r.birthDate != kept.birthDate || r.isFemale != kept.isFemale || r.partnerFullName != kept.partnerFullName
            || r.partnerShortName != kept.partnerShortName || r.partnerBirthDate != kept.partnerBirthDate
            || r.petName != kept.petName || r.petBirthDate != kept.petBirthDate || r.chaldean != kept.chaldean)
            fuzz::fail("a recent person does not come back from the recent-persons file",
                       kept.fullName + u" | "_s + kept.shortName + u" | "_s + kept.partnerFullName + u" | "_s
                           + kept.partnerShortName + u" | "_s + kept.petName + u"\n-> "_s + r.fullName + u" | "_s
                           + r.shortName + u" | "_s + r.partnerFullName + u" | "_s + r.partnerShortName + u" | "_s
                           + r.petName);
    }

    // The window keeps its calculators for the whole run: whatever they calculated
    // before must not show in the next person.
    static Engines kept;
    const Outcome again = runFlows(kept, in);
    for (qsizetype i = 0; i < o.shown.size(); ++i) {
        if (again.shown.at(i) != o.shown.at(i))
            fuzz::fail("a calculation shows something of the one before it",
                       u"item %1:\n"_s.arg(i) + o.shown.at(i).left(300) + u"\n-> "_s + again.shown.at(i).left(300));
    }
    return 0;
}
