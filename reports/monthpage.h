#pragma once

// A month of personal days as a printed page, and the colours of the personal numbers
// that the page and the month view on screen share.

#include "engine/monthgrid.h"

#include <QLocale>
#include <QString>

namespace MonthPage {

/// The colour of personal number 1..9 as 0xRRGGBB: one hue each, from red for the
/// beginnings of 1 round the colour circle to rose for the endings of 9. Mid-tones,
/// readable on the window's dark panels; the page tints and darkens them for paper.
/// Any other number gets the panels' text colour.
unsigned int numberColour(int number);

/// One printed page (A4 or Letter, portrait, with margins of up to 12 mm): the month
/// and year, \a personName, the personal year and month, the grid of the month's weeks
/// with each date's personal day coloured by number (master numbers written as 11/2,
/// the neighbouring months' days pale) and the reading of the personal month. Month and
/// weekday names are \a locale's. Without a person (an empty grid) the page is empty.
QString html(const PersonalMonthGrid &grid, const QString &personName, const QLocale &locale);

} // namespace MonthPage
