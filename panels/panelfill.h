#pragma once

// What the window writes into the panels after a calculation: the row captions it
// gives them and the calculators' display texts for their values. The panels only show
// these texts; the window (and the panel sheet tool) call these to copy them in.

#include <QStringList>

class CCompNumerology;
class CInfoCalendarWidget;
class CInfoCompMatrWidget;
class CInfoEssenceWidget;
class CInfoExprPlanWidget;
class CInfoMatrWidget;
class CInfoNameWidget;
class CInfoWidget;
class CNumerology;
class CNumerologyPMatrix;
struct PersonalNumbers;

namespace panelRows {
const QStringList &mainFeatures();         ///< "Life Path", "Birthday", ... "Karmic Debts"
const QStringList &additionalFeatures();   ///< "Maturity" ... "Subcons.Confid."
const QStringList &personFeatures();       ///< the input panel's "Main Features": "Life path" ...
const QStringList &lifeCycles();           ///< "Age span", "Challenges", "Pinnacles", "Personal Year"
const QStringList &bridges();              ///< "Life path - Expr.", "Heart D. - Pers."
const QStringList &planes();               ///< an empty head, "Creative", "Dual", "Grounded"
const QStringList &calendar();             ///< "Years ", "Months", "Days"
const QStringList &today();                ///< "Years", "Months", "Days"
const QStringList &compatibility();        ///< "Summary", "Life Path", "Birthday", "Family", "Name"
const QStringList &familyStability();      ///< "Years together" ... "Spiritual stability"
const QStringList &compatibilityDetails(); ///< "Life path", "Birth Day", "Name"
} // namespace panelRows

/// Values of the "Main Features" rows (the derivation texts; name numbers with the
/// short name's in parentheses).
QStringList mainFeaturesValues(const CNumerology &engine);
QStringList additionalFeaturesValues(const CNumerology &engine);
/// Values of the input panel's "Main Features" rows.
QStringList personFeaturesValues(const CNumerology &engine);
QStringList lifeCyclesValues(const CNumerology &engine);
QStringList bridgesValues(const CNumerology &engine);
QStringList compatibilityValues(const CCompNumerology &comp);
QStringList familyStabilityValues(const CCompNumerology &comp);
QStringList compatibilityDetailsValues(const CCompNumerology &comp);
/// Values of the today box's rows for the personal numbers of a date: "5 (2013)", the
/// personal month with the short stand-alone month name ("3 (Jan)"), the personal day.
QStringList todayValues(const PersonalNumbers &numbers);

/// The six rows of the name grid: vowel values, \a fullName, consonant values, then the
/// same for \a shortName, each with its word sums. The names are the normalised texts
/// the engine calculated.
void fillNamePanel(CInfoNameWidget &panel, const CNumerology &engine, const QString &fullName,
                   const QString &shortName);
/// The 20 cells of the planes grid (the row captions stay).
void fillPlanesPanel(CInfoExprPlanWidget &panel, const CNumerology &engine);
/// The transit strings, both essence series, and a fresh strip.
void fillEssencePanel(CInfoEssenceWidget &panel, const CNumerology &engine);
/// The personal numbers calendar around the engine's forecast date.
void fillCalendarPanel(CInfoCalendarWidget &panel, const CNumerology &engine);
void fillMatrixPanel(CInfoMatrWidget &panel, const CNumerologyPMatrix &matrix);
void fillCompMatrixPanel(CInfoCompMatrWidget &panel, const CNumerologyPMatrix &personMatrix,
                         const CNumerologyPMatrix &partnerMatrix);

/// An emptied panel: as many empty values as it has rows.
void clearPanel(CInfoWidget &panel);
