#pragma once

// A month of personal days laid out as a wall calendar: whole weeks of seven days, the
// first column being the locale's first day of the week. The month view, its printed
// page and the command-line calendar show it; they compute nothing of their own.

#include "personalcalendar.h"

#include <QDate>
#include <QList>

#include <array>

/// The personal days of one month in weeks × weekdays, with the days of the neighbouring
/// months that fill its first and last week.
struct PersonalMonthGrid
{
    static constexpr int weekdays = 7;
    /// Always six weeks, so that a month view keeps its size from month to month and
    /// every date a key moves to within a month is on screen.
    static constexpr int weeks = 6;

    int yearBase = 0;
    int year = 0;
    int month = 0;
    /// The weekday of each column, from the first day of the week on.
    std::array<Qt::DayOfWeek, weekdays> columnDays{};
    /// The personal year and month of the month (those of its first day).
    PersonalNumbers monthNumbers;
    /// weeks × weekdays dates, week by week; each with its own personal numbers, those of
    /// the neighbouring months included.
    QList<PersonalNumbers> cells;

    /// No person or no valid month: nothing to show.
    bool isEmpty() const { return cells.isEmpty(); }
    QDate firstDay() const { return QDate(year, month, 1); }
    /// Whether \a date belongs to the month itself rather than to a neighbour's days.
    bool inMonth(const QDate &date) const { return date.year() == year && date.month() == month; }
    /// Index of \a date in cells, or -1 when it is not shown.
    int cellOf(const QDate &date) const;
    const PersonalNumbers &cell(int week, int column) const { return cells.at(week * weekdays + column); }
};

/// The grid of \a month (1..12) of \a year for a person with \a yearBase, its weeks
/// beginning on \a firstDayOfWeek (QLocale::firstDayOfWeek() of the reader's locale).
/// Every number comes from personalNumbersOf. Without a person (a base of 0 or less) or
/// for an invalid month the grid has no cells.
PersonalMonthGrid personalMonthGrid(int yearBase, int year, int month, Qt::DayOfWeek firstDayOfWeek);
