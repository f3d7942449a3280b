/*
 * Copies calculated results into the panels as display texts and holds the fixed row labels that
 * go with them. Labels and values are separate lists paired by position alone, so a change of
 * order or count in one needs the same change in the other; CInfoWidget's own paintEvent draws no
 * rows while the counts differ. The values functions return a list for the caller to store, while
 * the fill functions write into the panel directly.
 */
#include "panelfill.h"

#include "infocalendarwidget.h"
#include "infocompmatrwidget.h"
#include "infoessencewidget.h"
#include "infoexprplanwidget.h"
#include "infomatrwidget.h"
#include "infonamewidget.h"

#include "engine/numerology.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace panelRows {

// Same order as mainFeaturesValues. As with the other lists here, the static is built at the first
// call and shared by reference afterwards.
const QStringList &mainFeatures()
{
    static const QStringList rows = {u"Life Path"_s,        u"Birthday"_s,        u"Expression (M)"_s,
                                     u"Heart Desire (M)"_s, u"Personality (M)"_s, u"Karmic Debts"_s};
    return rows;
}

// Same order as additionalFeaturesValues.
const QStringList &additionalFeatures()
{
    static const QStringList rows = {u"Maturity"_s, u"Rational Thought"_s, u"Karmic Lessons"_s,
                                     u"Balance"_s,  u"Hidden Passion"_s,   u"Subcons.Confid."_s};
    return rows;
}

// Pairs with personFeaturesValues, not with mainFeaturesValues: here the debts come second and the
// lessons last.
const QStringList &personFeatures()
{
    static const QStringList rows = {u"Life path"_s,        u"Karmic Debts"_s,    u"Expression (M)"_s,
                                     u"Heart Desire (M)"_s, u"Personality (M)"_s, u"Karmic Lessons"_s};
    return rows;
}

const QStringList &lifeCycles()
{
    static const QStringList rows = {u"Age span"_s, u"Challenges"_s, u"Pinnacles"_s, u"Personal Year"_s};
    return rows;
}

const QStringList &bridges()
{
    static const QStringList rows = {u"Life path - Expr."_s, u"Heart D. - Pers."_s};
    return rows;
}

// The empty first text keeps the place of the head row, so "Creative" is row 1.
const QStringList &planes()
{
    static const QStringList rows = {QString(), u"Creative"_s, u"Dual"_s, u"Grounded"_s};
    return rows;
}

// The trailing space in "Years " sets this list apart from today(); panelRowText trims it before
// it is read out.
const QStringList &calendar()
{
    static const QStringList rows = {u"Years "_s, u"Months"_s, u"Days"_s};
    return rows;
}

const QStringList &today()
{
    static const QStringList rows = {u"Years"_s, u"Months"_s, u"Days"_s};
    return rows;
}

// The order must match the indexes picked in compatibilityValues.
const QStringList &compatibility()
{
    static const QStringList rows = {u"Summary"_s, u"Life Path"_s, u"Birthday"_s, u"Family"_s, u"Name"_s};
    return rows;
}

// The order must match the indexes picked in familyStabilityValues.
const QStringList &familyStability()
{
    static const QStringList rows = {
        u"Years together"_s,    u"Home"_s,           u"Spiritual"_s,          u"Partner home"_s,
        u"Partner spiritual"_s, u"Home stability"_s, u"Spiritual stability"_s};
    return rows;
}

// The order must match the indexes picked in compatibilityDetailsValues.
const QStringList &compatibilityDetails()
{
    static const QStringList rows = {u"Life path"_s, u"Birth Day"_s, u"Name"_s};
    return rows;
}

} // namespace panelRows

namespace {

// For example "5" and "3" give "5 (3)".
QString withMinor(const QString &major, const QString &minor)
{
    return major + u" ("_s + minor + u')';
}

QStringList pick(const std::array<QString, 16> &texts, std::initializer_list<int> indexes)
{
    QStringList values;
    // The result follows the order of the indexes, not of the array. They must lie within 0 to 15,
    // as operator[] does not check them.
    for (const int i : indexes)
        values << texts[size_t(i)];
    return values;
}

} // namespace

QStringList mainFeaturesValues(const CNumerology &e)
{
    return {e.lifePathText,
            e.birthdayText,
            withMinor(e.expressionText, e.minorExpressionText),
            withMinor(e.heartDesireText, e.minorHeartDesireText),
            withMinor(e.personalityText, e.minorPersonalityText),
            e.karmicDebtsText};
}

QStringList additionalFeaturesValues(const CNumerology &e)
{
    // remove changes the string in place, so it works on a copy of the const engine's text. A text
    // like "1, 4, 7, 8, 9" shrinks from 13 characters to 9 and so stays within the 12 that
    // CInfoWidget draws in its row font.
    return {e.maturityText, e.rationalThoughtText, QString(e.karmicLessonsText).remove(u' '),
            e.balanceText,  e.hiddenPassionText,   e.subconsciousConfidenceText};
}

QStringList personFeaturesValues(const CNumerology &e)
{
    // The lessons lose their spaces here too, as in additionalFeaturesValues.
    return {e.lifePathText,
            e.karmicDebtsText,
            withMinor(e.expressionText, e.minorExpressionText),
            withMinor(e.heartDesireText, e.minorHeartDesireText),
            withMinor(e.personalityText, e.minorPersonalityText),
            QString(e.karmicLessonsText).remove(u' ')};
}

QStringList lifeCyclesValues(const CNumerology &e)
{
    return {e.ageSpansText, e.challengesText, e.pinnaclesText, e.personalYearText};
}

QStringList bridgesValues(const CNumerology &e)
{
    return {e.bridgeLifeExpressionText, e.bridgeHeartPersonalityText};
}

// Indexes into compatibilityTexts, row by row.
QStringList compatibilityValues(const CCompNumerology &comp)
{
    // Summary comes from 15, Life Path from 8, Birthday from 10, Family from 11 and Name from 14.
    return pick(comp.compatibilityTexts, {15, 8, 10, 11, 14});
}

QStringList familyStabilityValues(const CCompNumerology &comp)
{
    // The array has both home texts (0, 1) before both spiritual ones (2, 3), while the rows show
    // one partner after the other, hence 0, 2, 1, 3.
    return pick(comp.compatibilityTexts, {6, 0, 2, 1, 3, 4, 5});
}

QStringList compatibilityDetailsValues(const CCompNumerology &comp)
{
    return pick(comp.compatibilityTexts, {7, 9, 13});
}

void fillNamePanel(CInfoNameWidget &panel, const CNumerology &e, const QString &fullName, const QString &shortName)
{
    // In this panel the labels are data as well: the name in the middle, the vowel values above it
    // and the consonant values below, first for the full name and then for the short one.
    panel.rowLabels = {e.vowelValuesLine,      fullName,  e.consonantValuesLine,
                       e.minorVowelValuesLine, shortName, e.minorConsonantValuesLine};
    // Position by position the sums of the row above: vowels give the heart desire, the whole name
    // the expression, consonants the personality.
    panel.rowValues = {e.heartDesireWordsText,      e.expressionWordsText,      e.personalityWordsText,
                       e.minorHeartDesireWordsText, e.minorExpressionWordsText, e.minorPersonalityWordsText};
    panel.update();
}

void fillPlanesPanel(CInfoExprPlanWidget &panel, const CNumerology &e)
{
    panel.rowValues = QStringList(e.planesGrid.cbegin(), e.planesGrid.cend());
    panel.update();
}

void fillEssencePanel(CInfoEssenceWidget &panel, const CNumerology &e)
{
    const QString transits[] = {e.transitPhysical, e.transitMental, e.transitSpiritual};
    for (int i = 0; i < 3; ++i) {
        // Grows a list that is still too short, so that the assignment below has an element to
        // write to. Labels after the third stay as they are.
        if (panel.rowLabels.size() <= i)
            panel.rowLabels.append(QString());
        panel.rowLabels[i] = transits[i];
    }
    panel.essenceValues = e.essence;
    panel.essenceSums = e.essenceSum;
    // Comes after the assignments so that the strip is rendered with the new labels and values in
    // place.
    panel.renderEssenceStrip();
}

QStringList todayValues(const PersonalNumbers &n)
{
    // The month name follows the default locale, so its language can differ from the English
    // labels. An invalid date has month 0, for which QLocale gives an empty name.
    return {QString::number(n.year) + u" ("_s + QString::number(n.date.year()) + u')',
            QString::number(n.month) + u" ("_s + QLocale().standaloneMonthName(n.date.month(), QLocale::ShortFormat)
                + u')',
            QString::number(n.day)};
}

void fillCalendarPanel(CInfoCalendarWidget &panel, const CNumerology &e)
{
    // Worked out afresh from the year base and the forecast date, so a change of either needs
    // another call.
    panel.calendar = personalCalendar(e.personalYearBase, e.forecastDate);
    panel.update();
}

void fillMatrixPanel(CInfoMatrWidget &panel, const CNumerologyPMatrix &matrix)
{
    panel.matrixCells = matrixCellsFromCounts(matrix.matrixCounts);
    panel.update();
}

void fillCompMatrixPanel(CInfoCompMatrWidget &panel, const CNumerologyPMatrix &personMatrix,
                         const CNumerologyPMatrix &partnerMatrix)
{
    // The person goes first and the partner second, the order in which compMatrixCellText takes
    // the two counts.
    panel.matrixCells = {matrixCellsFromCounts(personMatrix.matrixCounts),
                         matrixCellsFromCounts(partnerMatrix.matrixCounts)};
    panel.update();
}

void clearPanel(CInfoWidget &panel)
{
    // Empty texts rather than an empty list: with no values at all the counts would differ and
    // CInfoWidget would stop drawing the labels too. A panel with 6 labels gets 6 empty values.
    panel.rowValues = QStringList(panel.rowLabels.size(), QString());
    panel.update();
}
