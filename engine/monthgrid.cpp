#include "monthgrid.h"

int PersonalMonthGrid::cellOf(const QDate &date) const
{
    if (cells.isEmpty() || !date.isValid())
        return -1;
    const qint64 index = cells.first().date.daysTo(date);
    return index >= 0 && index < cells.size() ? int(index) : -1;
}

PersonalMonthGrid personalMonthGrid(int yearBase, int year, int month, Qt::DayOfWeek firstDayOfWeek)
{
    PersonalMonthGrid grid;
    grid.yearBase = yearBase;
    grid.year = year;
    grid.month = month;
    const int first = firstDayOfWeek >= Qt::Monday && firstDayOfWeek <= Qt::Sunday ? int(firstDayOfWeek)
                                                                                   : int(Qt::Monday);
    for (int column = 0; column < PersonalMonthGrid::weekdays; ++column)
        grid.columnDays[std::size_t(column)] = Qt::DayOfWeek((first - 1 + column) % 7 + 1);
    const QDate firstDay(year, month, 1);
    if (yearBase <= 0 || !firstDay.isValid())
        return grid;
    grid.monthNumbers = personalNumbersOf(yearBase, firstDay);
    // Days of the previous month fill the first week up to the month's first weekday.
    const int lead = (firstDay.dayOfWeek() - first + 7) % 7;
    const QDate start = firstDay.addDays(-lead);
    grid.cells = personalNumbersBetween(yearBase, start,
                                        start.addDays(PersonalMonthGrid::weeks * PersonalMonthGrid::weekdays - 1));
    return grid;
}
