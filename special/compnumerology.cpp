// Love compatibility: core numbers and psychomatrix lines of two people, and the report.

#include "compnumerology.h"

#include "engine/numerology.h"
#include "psychomatrix.h"
#include "reports/readings.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// For each reduced life path 1..9 of the person, the partners of classes 0..3. A list is
// searched for the partner's digit as a substring, so "1,5" reads like "1, 5".
constexpr const char16_t *lifePathAffinityLists[9][4] = {
    {u"1, 5, 7", u"3, 9", u"8", u"2, 4, 6"},   {u"2, 4, 8", u"3, 6", u"9", u"1, 5, 7"},
    {u"3, 6, 9", u"1, 2, 5", u"", u"4, 7, 8"}, {u"2, 4, 8", u"6, 7", u"", u"1, 3, 5, 9"},
    {u"1, 5, 7", u"3, 9", u"8", u"2, 4, 6"},   {u"3, 6, 9", u"2, 4, 8", u"", u"1, 5, 7"},
    {u"1, 5, 7", u"4", u"9", u"2, 3, 6, 8"},   {u"2, 4, 8", u"6", u"1,5", u"3, 7, 9"},
    {u"3, 6, 9", u"1, 5", u"2,7", u"4, 8"},
};

// Indexed by the class 0..3 that lifePathClassOf finds, best class first. Person 1 with partner 5
// is class 0 and gets 90; with partner 8 it is class 2 and gets 50. The lists above agree in both
// directions (8 with 1 is class 2 as well), so a digit moved in one row has to be moved in the
// partner's row too, or the percentage will depend on who is entered first.
constexpr int lifePathClassPercent[4] = {90, 75, 50, 35};

// By birthday code 1..9.
constexpr int birthdayCodePercent[9] = {80, 75, 70, 50, 60, 95, 70, 65, 50};

// Rows are the smaller, columns the larger reduced expression number; the table is
// symmetric, so only the upper triangle is ever read.
constexpr int namePairPercent[9][9] = {
    {55, 90, 85, 70, 90, 85, 70, 60, 95}, {0, 40, 70, 95, 70, 85, 70, 75, 65}, {0, 0, 65, 65, 60, 95, 50, 50, 70},
    {0, 0, 0, 70, 75, 70, 60, 70, 90},    {0, 0, 0, 0, 95, 70, 70, 60, 75},    {0, 0, 0, 0, 0, 60, 55, 75, 70},
    {0, 0, 0, 0, 0, 0, 55, 50, 70},       {0, 0, 0, 0, 0, 0, 0, 60, 75},       {0, 0, 0, 0, 0, 0, 0, 0, 60},
};

// By the difference of the two capped 3-5-7 counts.
constexpr int carnalDifferencePercent[6] = {100, 90, 75, 50, 40, 30};

// The neutral result for a number outside 1..9, returned in place of a table lookup so that a zero
// or an unreduced number cannot index past a table.
constexpr int fallbackPercent = 50;

// The tables start at index 0 and the digits at 1, so this test has to come before each "- 1"
// lookup.
bool isDigit1to9(int n)
{
    return n >= 1 && n <= 9;
}

QString num(int n)
{
    return QString::number(n);
}

QString percent(int n)
{
    return QString::number(n) + u'%';
}

// A product, not a sum: one empty line makes the whole result 0, however full the others are.
// Counts of 2, 3 and 1 give 6; 2, 3 and 0 give 0. The 3-5-7 diagonal counts here and again in
// carnalPercentOf, so a change to it moves both figures.
int homeProduct(const std::array<int, 18> &c)
{
    return c[CNumerologyPMatrix::Line369] * c[CNumerologyPMatrix::Line258] * c[CNumerologyPMatrix::Diagonal357];
}

// Works like homeProduct on three other lines; none of them is shared with it, so the two products
// vary separately by line.
int spiritualProduct(const std::array<int, 18> &c)
{
    return c[CNumerologyPMatrix::Line147] * c[CNumerologyPMatrix::Line123] * c[CNumerologyPMatrix::Diagonal159];
}

} // namespace

// The two row classes are used by addSummaryTable: tab2 draws the thick green rule under the title
// and group rows, tab1 the thin grey one under the single figures. Renaming a class here without
// changing the table there loses the rules.
CCompNumerology::CCompNumerology(QObject *parent)
    : QObject(parent),
      CReportFrame(Variant{true,
                           u"tr.tab1 { border-bottom-style: solid; border-width:1px; border-color:#AAAAAA; }\r\n"
                           "tr.tab2 { border-bottom-style: solid; border-width:2px; border-color:#339933; }\r\n"_s})
{}

// Returns 0..3, or 4 when either number is not a reduced digit. Callers must reduce first: a life
// path of 11 passed as it stands has no class.
int CCompNumerology::lifePathClassOf(int personLifePath, int partnerLifePath)
{
    constexpr int none = 4;
    if (!isDigit1to9(personLifePath) || !isDigit1to9(partnerLifePath))
        return none;
    // Adding to the character '0' yields the right character only for a one-digit number, which
    // the test above has ensured.
    const QChar digit(u'0' + partnerLifePath);
    // Each row names every digit 1..9 exactly once over its four lists, so at most one list can
    // match and the search order does not matter. A digit entered twice would silently count for
    // the earlier class.
    for (int k = 0; k < 4; ++k) {
        if (QStringView(lifePathAffinityLists[personLifePath - 1][k]).contains(digit))
            return k;
    }
    // Reached only if a digit is missing from its row.
    return none;
}

int CCompNumerology::lifePathPercentOf(int personLifePath, int partnerLifePath)
{
    // Only a reduced life path of 0 (never for a valid date) falls through to 50.
    const int k = lifePathClassOf(personLifePath, partnerLifePath);
    // Class 4 has no entry in the percentage table, hence the test before the lookup.
    return k < 4 ? lifePathClassPercent[k] : fallbackPercent;
}

// Writes the sum step by step and leaves out steps that would repeat the one before. 3 and 4 with
// code 7 give "3+4=7"; 7 and 8 with code 6 give "7+8=15=6"; 22 and 9 with code 4 give
// "22+9=4+9=13=4 (22 counts as 4 here)". The code is taken from the caller and not checked against
// a and b.
QString CCompNumerology::codeSumText(int a, int b, int code)
{
    const int da = CNumerology::reduceToDigit(a), db = CNumerology::reduceToDigit(b);
    QString text = num(a) + u'+' + num(b);
    if (da != a || db != b)
        text += u'=' + num(da) + u'+' + num(db);
    // Skipped when the digits already add up to the code, which would otherwise appear twice.
    if (da + db != code)
        text += u'=' + num(da + db);
    text += u'=' + num(code);
    // A master number that counted as its digit is named, so that the sum reads right.
    QStringList counted;
    // When both people have the same master number the note is added once. Days of birth come
    // through here too, so a birthday on the 11th or 22nd is explained in the same way.
    for (const int n : {a, b}) {
        const QString note = num(n) + u" counts as "_s + num(CNumerology::reduceToDigit(n));
        if ((n == 11 || n == 22 || n == 33) && !counted.contains(note))
            counted.append(note);
    }
    if (!counted.isEmpty())
        text += u" ("_s + counted.join(u", "_s) + u" here)"_s;
    return text;
}

// Takes the reduced sum of both days, not a single day: code 6 reads entry 5 and gives 95.
int CCompNumerology::birthdayPercentOf(int birthdayCode)
{
    return isDigit1to9(birthdayCode) ? birthdayCodePercent[birthdayCode - 1] : fallbackPercent;
}

int CCompNumerology::namePercentOf(int personExpression, int partnerExpression)
{
    // Ordering the two numbers keeps the lookup in the filled triangle and makes the result
    // independent of who comes first. 7 with 2 becomes row 2, column 7, which is 70; unordered it
    // would read a 0 from the lower half.
    const int lo = std::min(personExpression, partnerExpression);
    const int hi = std::max(personExpression, partnerExpression);
    // Valid names always reduce to 1..9; anything else gets the neutral value.
    if (!isDigit1to9(lo) || !isDigit1to9(hi))
        return fallbackPercent;
    return namePairPercent[lo - 1][hi - 1];
}

// Gives both orders of a pair the same reading number: 7 with 3 and 3 with 7 are both 37. Both
// arguments must be single digits, or different pairs could share a number; digits 1..9 give 11 to
// 99.
int CCompNumerology::pairCode(int a, int b)
{
    return std::min(a, b) * 10 + std::max(a, b);
}

// Integer division, with 180 added so that it rounds to about the nearest whole number: a combined
// product of 184 gives 0 and 185 gives 1. Products of 24 and 30 make 720, plus 180 is 900, and the
// result is 2. If either person's product is 0, the stability is 0.
int CCompNumerology::stabilityOf(int personProduct, int partnerProduct)
{
    return (personProduct * partnerProduct + 180) / 365;
}

// Equal values count once: 5 and 5 give 5, while 5 and 6 give 11.
int CCompNumerology::marriageTermOf(int home, int spiritual)
{
    return home == spiritual ? home : home + spiritual;
}

// Multiplying before dividing keeps the precision that whole numbers would lose. A term of 10
// gives 31, 31 gives 98, and 32 gives 101, which is capped to 100. addFamilySection states this
// threshold of 32 in words, so the two must change together.
int CCompNumerology::familyPercentOf(int term)
{
    return std::min(term * 111 / 35, 100);
}

int CCompNumerology::carnalPercentOf(int personCount, int partnerCount)
{
    // Counts above 5 are treated as 5, so 7 against 5 is no difference and gives 100, while 1
    // against 4 differs by 3 and gives 50.
    const int difference = std::abs(std::min(personCount, 5) - std::min(partnerCount, 5));
    return carnalDifferencePercent[std::min(difference, 5)];
}

// Runs first in calculateCompatibility so that nothing of an earlier pair remains in the figures,
// texts or report. It clears imagePrefix as well, so a prefix set before the calculation is lost.
void CCompNumerology::resetCompatibility()
{
    lifePathPercent = 0;
    personLifePath = partnerLifePath = lifePathCode = 0;
    personHomeProduct = partnerHomeProduct = 0;
    personSpiritualProduct = partnerSpiritualProduct = 0;
    homeStability = spiritualStability = marriageTerm = 0;
    nameCode = namePercent = carnalPercent = 0;
    for (QString &text : compatibilityTexts)
        text.clear();
    reportHtml.clear();
    imagePrefix.clear();
}

// Both charts and both matrices must already be calculated: this reads their life path,
// expression, birth date, age and line counts and changes none of them. The order inside matters,
// since the texts are made from the figures and the report from the texts.
bool CCompNumerology::calculateCompatibility(const CNumerology &person, const CNumerology &partner,
                                             const CNumerologyPMatrix &personMatrix,
                                             const CNumerologyPMatrix &partnerMatrix, bool isFemale)
{
    Q_UNUSED(isFemale)
    resetCompatibility();

    // life path
    personLifePath = CNumerology::reduceToDigit(person.lifePath);
    partnerLifePath = CNumerology::reduceToDigit(partner.lifePath);
    // The code is for display only; the percentage comes from the two digits through the class
    // table. Two digits add up to at most 18, so 9 and 9 give 18 and then 9.
    lifePathCode = CNumerology::reduceToDigit(personLifePath + partnerLifePath);
    lifePathPercent = lifePathPercentOf(personLifePath, partnerLifePath);
    const int lifePathPair = pairCode(personLifePath, partnerLifePath);

    // birthday
    const int personDay = person.birthDate.day(), partnerDay = partner.birthDate.day();
    const int personDayDigit = CNumerology::reduceToDigit(personDay);
    const int partnerDayDigit = CNumerology::reduceToDigit(partnerDay);
    // Here, unlike life path and name, the percentage comes from the code and not from the pair.
    // Days 29 and 14 reduce to 2 and 5, so the code is 7, the percentage 70 and the pair number
    // 25.
    const int birthdayCode = CNumerology::reduceToDigit(personDayDigit + partnerDayDigit);
    const int birthdayPercent = birthdayPercentOf(birthdayCode);
    const int birthdayPair = pairCode(personDayDigit, partnerDayDigit);

    // name
    const int personName = CNumerology::reduceToDigit(person.expression);
    const int partnerName = CNumerology::reduceToDigit(partner.expression);
    nameCode = CNumerology::reduceToDigit(personName + partnerName);
    namePercent = namePercentOf(personName, partnerName);
    const int namePair = pairCode(personName, partnerName);

    // stability of the marriage from the psychomatrix lines
    const auto &mine = personMatrix.matrixCounts;
    const auto &theirs = partnerMatrix.matrixCounts;
    personHomeProduct = homeProduct(mine);
    partnerHomeProduct = homeProduct(theirs);
    personSpiritualProduct = spiritualProduct(mine);
    partnerSpiritualProduct = spiritualProduct(theirs);
    homeStability = stabilityOf(personHomeProduct, partnerHomeProduct);
    spiritualStability = stabilityOf(personSpiritualProduct, partnerSpiritualProduct);
    marriageTerm = marriageTermOf(homeStability, spiritualStability);
    const int familyPercent = familyPercentOf(marriageTerm);
    // Takes the raw diagonal counts; the cap at 5 is applied inside carnalPercentOf.
    carnalPercent = carnalPercentOf(mine[CNumerologyPMatrix::Diagonal357], theirs[CNumerologyPMatrix::Diagonal357]);

    // A weighted mean: life path and family count twice, the other three once, which makes the
    // divisor 7. A new part or weight needs the divisor changed as well, or the result can pass
    // 100. Carnal 90, life path 75, family 31, birthday 70 and name 70 add up to 442 and give 63,
    // the fraction being dropped.
    const int overallPercent = (carnalPercent + 2 * (lifePathPercent + familyPercent) + birthdayPercent + namePercent)
                               / 7;

    const auto set = [this](CompatibilityText index, const QString &value) {
        compatibilityTexts[std::size_t(index)] = value;
    };
    set(HomeProductText, num(personHomeProduct));
    set(PartnerHomeProductText, num(partnerHomeProduct));
    set(SpiritualProductText, num(personSpiritualProduct));
    set(PartnerSpiritualProductText, num(partnerSpiritualProduct));
    set(HomeStabilityText, num(homeStability));
    set(SpiritualStabilityText, num(spiritualStability));
    set(MarriageTermText, num(marriageTerm));
    set(LifePathSumText, num(person.lifePath) + u'+' + num(partner.lifePath) + u'=' + num(lifePathCode));
    set(LifePathPercentText, percent(lifePathPercent));
    set(BirthDaySumText, num(personDay) + u'+' + num(partnerDay) + u'=' + num(birthdayCode));
    set(BirthdayPercentText, percent(birthdayPercent));
    set(FamilyPercentText, percent(familyPercent));
    set(CarnalPercentText, percent(carnalPercent));
    set(NameSumText, num(person.expression) + u'+' + num(partner.expression) + u'=' + num(nameCode));
    set(NamePercentText, percent(namePercent));
    set(OverallPercentText, percent(overallPercent));

    // Both people must have reached the age; one younger person switches the whole report to the
    // version for minors. The figures above are calculated either way.
    const bool adults = person.age >= adultAge && partner.age >= adultAge;
    // The values are matched to the members of ReportInput by position, and several neighbours are
    // plain ints, so two swapped by mistake would still compile and only pick the wrong readings.
    buildReport({person, partner, personMatrix, partnerMatrix, birthdayCode, lifePathPair, birthdayPair, namePair,
                 lifePathClassOf(personLifePath, partnerLifePath), adults});
    return true;
}

// Runs after all texts are set, because the sections print those texts and do not calculate the
// percentages again. Sections open and close their own blocks, so they can be reordered here
// without touching their code.
void CCompNumerology::buildReport(const ReportInput &in)
{
    beginReport(u"Orlith Numerology 6 Compatibility Report"_s);
    openBlock();
    addHeading(u"Numerology Compatibility Report"_s);
    addParagraph(QString());
    closeBlock();
    addSummaryTable(in);
    openBlock();
    // Said once, where the rows for adults would stand.
    addParagraph(in.adults ? QString() : CNumerologyPMatrix::adultPartsNote(true));
    closeBlock();
    addOverviewSection(in);
    openBlock();
    addParagraph(readingParagraphs(reading(CompatibilityReadings, 0)));
    closeBlock();
    addLifePathSection(in);
    addBirthdaySection(in);
    addNameSection(in);
    addMatrixSection(in);
    addFamilySection(in);
    if (in.adults)
        addCarnalSection(in);
    endReport();
}

// One font for the whole header: the shorthand "font: large bold" would reset the family.
void CCompNumerology::addSummaryTable(const ReportInput &in)
{
    const QString cellA =
        u"<td style=\"padding: 5px 20px 5px 20px; font-size: large; font-weight: bold; color:#6f2a0b;\">"_s;
    const QString cellB = u"<td style=\"padding: 5px 20px 5px 20px; white-space: nowrap;\">"_s;
    const QString cellC =
        u"<td colspan=\"2\" style=\"padding: 15px 20px 5px 20px; font-weight: bold; color: #117711;\">"_s;
    // The name is typed text going into raw markup, so it has to be escaped. The explicit QString
    // return type matters where string concatenation is lazy (QStringBuilder): the lambda would
    // otherwise return an expression that refers to temporaries already gone.
    const auto who = [](const CNumerology &e) -> QString {
        return htmlEscape(e.fullNameUpper) + u", "_s + e.birthDate.toString(Qt::TextDate);
    };
    // Label and value are inserted unescaped, which suits the fixed labels and number texts passed
    // here; typed text would need htmlEscape first.
    const auto row = [&cellB](const QString &label, const QString &value) -> QString {
        return u"<tr class=\"tab1\">"_s + cellB + label + u"</td><td style=\"white-space: nowrap;\">"_s + value
               + u"</td></tr>"_s;
    };
    const QString rowEnd = u"</td></tr>"_s;
    QString summary = u"<table width=\"500\" style=\"border-style: solid; color:#000000; border-width: 0px; "
                      "border-collapse:collapse;\">\r\n"_s;
    summary += u"<tr class=\"tab2\">"_s + cellA + who(in.person) + u"<br />and<br />"_s + who(in.partner)
               + u"</td><td style=\"color:#6f2a0b; font-size: large; font-weight: bold;\">"_s + text(OverallPercentText)
               + rowEnd;
    summary += u"<tr class=\"tab2\">"_s + cellC + u"Core numbers Compatibility"_s + rowEnd;
    summary += row(u"Life path"_s, text(LifePathPercentText));
    summary += row(u"Birthday"_s, text(BirthdayPercentText));
    summary += row(u"Name"_s, text(NamePercentText));
    summary += u"<tr class=\"tab2\">"_s + cellC + u"Psycho-matrix Compatibility"_s + rowEnd;
    // The term is an index of the two squares, not a span of years: it runs past 300.
    if (in.adults)
        summary += row(u"Marriage stability term"_s, text(MarriageTermText));
    summary += row(u"Family"_s, text(FamilyPercentText));
    if (in.adults)
        summary += row(u"Carnal interests"_s, text(CarnalPercentText));
    summary += u"</table>\r\n"_s;
    addRaw(summary);
}

// The two of you in a few sentences: each life path and name, and how the paths meet.
void CCompNumerology::addOverviewSection(const ReportInput &in)
{
    // Uses the life path as calculated, not its reduced digit, so 11 asks for keynote 11, while
    // the pair reading further down works with digits.
    const auto lifePath = [](const CNumerology &e) -> QString {
        return u"Life Path "_s + num(e.lifePath) + u" - "_s + readingInline(LifePathKeynotes, e.lifePath);
    };
    // Classes 0..3 select readings 1..4, hence the added 1. The local variable hides the text()
    // method, so stored figures cannot be fetched by that name in this function.
    QString text = u"You bring "_s + lifePath(in.person) + u"; your partner brings "_s + lifePath(in.partner) + u". "_s
                   + readingInline(CoupleOverviewReadings, in.lifePathClass + 1);
    text += paragraphBreak + u"In your names, Expression "_s + num(in.person.expression) + u" brings "_s
            + readingInline(ExpressionKeynotes, in.person.expression) + u", and your partner's Expression "_s
            + num(in.partner.expression) + u" adds "_s + readingInline(ExpressionKeynotes, in.partner.expression)
            + u". The percentages below weigh these numbers, your birth days and your two psychomatrix squares."_s;
    openBlock();
    addHeading(u"The Two of You at a Glance"_s);
    addParagraph(text);
    closeBlock();
}

void CCompNumerology::addLifePathSection(const ReportInput &in)
{
    openBlock();
    setSectionImage(u"res35.png"_s);
    addHeading(u"Life Path Compatibility"_s);
    addParagraph(u"Life path compatibility = "_s + text(LifePathPercentText) + u"<br />\r\n"_s + u"Life path - "_s
                 + in.person.lifePathText + u" / "_s + in.partner.lifePathText + u"<br />\r\n"_s
                 + u"Life path compatibility code - "_s
                 + codeSumText(in.person.lifePath, in.partner.lifePath, lifePathCode) + u"<br />\r\n"_s
                 + u"The code adds both life paths, each reduced to one digit; the text below reads the pair of "
                   "paths."_s);
    // Selected by pair number, so paths 7 and 3 read entry 37 whichever person has which.
    addParagraph(readingParagraphs(reading(LifePathPairReadings, in.lifePathPair)));
    closeBlock();
}

void CCompNumerology::addBirthdaySection(const ReportInput &in)
{
    openBlock();
    setSectionImage(u"res37.png"_s);
    addHeading(u"Birthday Compatibility"_s);
    addParagraph(u"Birthday compatibility = "_s + text(BirthdayPercentText) + u"<br />\r\n"_s + u"Birthday - "_s
                 + in.person.birthdayText + u" / "_s + in.partner.birthdayText + u"<br />\r\n"_s + u"Birthday code - "_s
                 + codeSumText(in.person.birthDate.day(), in.partner.birthDate.day(), in.birthdayCode) + u"<br />\r\n"_s
                 + u"The code adds both days of birth, each reduced to one digit; the first text below reads the "
                   "code, the second the pair of days."_s);
    addParagraph(readingParagraphs(reading(BirthdayCodeReadings, in.birthdayCode)));
    // This table also holds the single texts 0, 1 and 2 used elsewhere in the report; pair numbers
    // start at 11 and do not collide with them.
    addParagraph(readingParagraphs(reading(CompatibilityReadings, in.birthdayPair)));
    closeBlock();
}

// Its code line shows the whole sum, not only the code.
void CCompNumerology::addNameSection(const ReportInput &in)
{
    openBlock();
    setSectionImage(u"res34.png"_s);
    addHeading(u"Name Compatibility"_s);
    addParagraph(u"Name compatibility = "_s + text(NamePercentText) + u"<br />\r\n"_s
                 + u"Name numbers (expression) - "_s + in.person.expressionText + u" / "_s + in.partner.expressionText
                 + u"<br />\r\n"_s + u"Name compatibility code - "_s
                 + codeSumText(in.person.expression, in.partner.expression, nameCode) + u"<br />\r\n"_s
                 + u"The code adds both expression numbers, each reduced to one digit; the text below reads the "
                   "pair."_s);
    addParagraph(readingParagraphs(reading(NamePairReadings, in.namePair)));
    closeBlock();
}

// Both psychomatrices side by side: the two squares, then every line with both counts.
void CCompNumerology::addMatrixSection(const ReportInput &in)
{
    QString lines;
    // One index serves both people, so each printed line compares the same count. The 3-5-7 line
    // is left out for minors, and squareTable gets the same flag, so the list and the squares
    // follow one rule.
    for (const MatrixCharacteristic &ch : CNumerologyPMatrix::characteristics()) {
        if (ch.countIndex == CNumerologyPMatrix::Diagonal357 && !in.adults)
            continue;
        const auto index = std::size_t(ch.countIndex);
        lines += ch.label + num(in.personMatrix.matrixCounts[index]) + u" / "_s
                 + num(in.partnerMatrix.matrixCounts[index]) + u"<br />\r\n"_s;
    }
    const auto square = [&in](const CNumerology &e, const CNumerologyPMatrix &m) -> QString {
        return u"<td style=\"vertical-align: top; padding-right: 16px;\"><b>"_s + htmlEscape(e.fullNameUpper)
               + u"</b>\r\n"_s + m.squareTable(in.adults) + u"</td>"_s;
    };
    openBlock();
    addHeading(u"Psycho-matrix"_s);
    addRaw(u"<table><tr>"_s + square(in.person, in.personMatrix) + square(in.partner, in.partnerMatrix)
           + u"</tr></table>\r\n"_s);
    addParagraph(lines);
    closeBlock();
}

void CCompNumerology::addFamilySection(const ReportInput &in)
{
    QString figures = u"Family Compatibility = "_s + text(FamilyPercentText) + u"<br />\r\n"_s + u"Home stability "_s
                      + text(HomeStabilityText) + u"<br />\r\n"_s + u"Spiritual stability "_s
                      + text(SpiritualStabilityText) + u"<br />\r\n"_s;
    if (in.adults)
        figures += u"Marriage stability term "_s + text(MarriageTermText) + u"<br />\r\n"_s;
    figures += u"Home stability multiplies the 3-6-9, 2-5-8 and 3-5-7 lines of each square, spiritual stability "
               "the 1-4-7, 1-2-3 and 1-5-9 lines, and sets the two products against each other; "_s;
    // Both wordings name 32, the first term at which familyPercentOf reaches 100.
    figures += in.adults ? u"the marriage stability term adds the two stabilities (an index, not a number of years), "
                           "and from 32 up the family figure is full."_s
                         : u"the family figure grows with both and is full from a sum of 32."_s;
    openBlock();
    setSectionImage(u"res36.png"_s);
    addHeading(u"Family"_s);
    addParagraph(figures);
    // Under 18 the family figures speak of a friendship or a first bond, not of a home.
    addParagraph(in.adults ? readingParagraphs(reading(CompatibilityReadings, 1))
                           : readingParagraphs(reading(CoupleOverviewReadings, 5)));
    closeBlock();
}

// Does not check the ages itself; buildReport calls it only when both people are adults.
void CCompNumerology::addCarnalSection(const ReportInput &in)
{
    openBlock();
    setSectionImage(u"res33.png"_s);
    addHeading(u"Carnal Interests"_s);
    // Prints the counts uncapped, so a pair such as 7 / 5 can stand beside 100%.
    addParagraph(u"Compatibility = "_s + text(CarnalPercentText) + u"<br />\r\n"_s + u"Values (3-5-7) - "_s
                 + num(in.personMatrix.matrixCounts[CNumerologyPMatrix::Diagonal357]) + u" / "_s
                 + num(in.partnerMatrix.matrixCounts[CNumerologyPMatrix::Diagonal357]) + u"<br />\r\n"_s
                 + u"The closer the two counts of the 3-5-7 diagonal, the higher the figure."_s);
    addParagraph(readingParagraphs(reading(CompatibilityReadings, 2)));
    closeBlock();
}
