#pragma once

// The personal numbers of dates: personal year, month and day for a person, and the
// calendar of nine years, months and days around one date that the report, the chart
// and the calendar panel show. Everything derives from the person's personal year base
// (CNumerology::personalYearBase, or personalYearBaseOf a birth date).

#include <QDate>
#include <QList>
#include <QString>

#include <array>

/// The personal numbers of one date: each is a digit 1..9 (0 only for degenerate input).
struct PersonalNumbers
{
    QDate date;
    int year = 0;  ///< personal year: the reduced year plus the base, reduced
    int month = 0; ///< personal month: the reduced month plus the personal year, reduced
    int day = 0;   ///< personal day: the reduced day of the month plus the personal month, reduced
    /// The master number (11, 22 or 33) the sum of each passed through on its last
    /// reduction, or 0: a personal day of 2 from the sum 11 is the master day 11/2.
    int yearMaster = 0;
    int monthMaster = 0;
    int dayMaster = 0;
};

/// A personal number as the program writes a number with a master number on its way:
/// "11/2" for a 2 reduced from 11, "2" when \a master is 0.
QString personalNumberText(int number, int master);

/// The personal year base of a person born on \a birthDate: the reduced month plus the
/// reduced day, reduced; 0 for an invalid date.
int personalYearBaseOf(const QDate &birthDate);

/// The personal year of a calendar year for a person with \a yearBase.
int personalYearOf(int yearBase, int year);

/// The personal numbers of \a date, each month and day counted within the personal year
/// of the date's own year.
PersonalNumbers personalNumbersOf(int yearBase, const QDate &date);

/// The personal numbers of every date from \a first to \a last, both included, in
/// order; empty when either date is invalid or \a last comes before \a first.
QList<PersonalNumbers> personalNumbersBetween(int yearBase, const QDate &first, const QDate &last);

/// Nine personal years, months and days around a centre date, which stands in column
/// centreColumn of each strip (two columns before it, six after). Unlike
/// personalNumbersOf, every month and day of the strips counts within the personal year
/// of the centre date, also where it falls into the year before or after: the calendar
/// reads around one chosen date.
struct PersonalCalendar
{
    static constexpr int columns = 9;
    static constexpr int centreColumn = 2;

    int yearBase = 0;
    QDate centre;
    std::array<int, columns> years{}; ///< the calendar year of each column
    std::array<int, columns> personalYears{};
    std::array<QDate, columns> months{}; ///< the centre date moved by whole months
    std::array<int, columns> personalMonths{};
    std::array<QDate, columns> days{}; ///< the centre date moved by days
    std::array<int, columns> personalDays{};

    /// No person (a base of 0 or less) or no valid centre: nothing to show.
    bool isEmpty() const { return yearBase <= 0 || !centre.isValid(); }
};

/// The calendar around \a centre for a person with \a yearBase. It is computed for any
/// input; callers that show nothing without a person check isEmpty().
PersonalCalendar personalCalendar(int yearBase, const QDate &centre);
