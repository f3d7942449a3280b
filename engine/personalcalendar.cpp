#include "personalcalendar.h"

#include "numerology.h"

namespace {

int digit(int n)
{
    return CNumerology::reduceToDigit(n);
}

int personalMonthOf(int personalYear, int month)
{
    return digit(digit(month) + personalYear);
}

int personalDayOf(int personalMonth, int day)
{
    return digit(digit(day) + personalMonth);
}

} // namespace

int personalYearBaseOf(const QDate &birthDate)
{
    return digit(digit(birthDate.month()) + digit(birthDate.day()));
}

int personalYearOf(int yearBase, int year)
{
    return digit(digit(year) + yearBase);
}

PersonalNumbers personalNumbersOf(int yearBase, const QDate &date)
{
    int year, month, day;
    date.getDate(&year, &month, &day);
    PersonalNumbers n;
    n.date = date;
    n.year = personalYearOf(yearBase, year);
    n.month = personalMonthOf(n.year, month);
    n.day = personalDayOf(n.month, day);
    return n;
}

QList<PersonalNumbers> personalNumbersBetween(int yearBase, const QDate &first, const QDate &last)
{
    QList<PersonalNumbers> numbers;
    if (!first.isValid() || !last.isValid() || last < first)
        return numbers;
    // Counted in days rather than compared as dates: the day after the last valid date
    // is invalid, and an invalid date compares below every other.
    const qint64 count = first.daysTo(last) + 1;
    numbers.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        numbers.append(personalNumbersOf(yearBase, first.addDays(i)));
    return numbers;
}

PersonalCalendar personalCalendar(int yearBase, const QDate &centre)
{
    PersonalCalendar c;
    c.yearBase = yearBase;
    c.centre = centre;
    const int centreYear = personalYearOf(yearBase, centre.year());
    for (int k = 0; k < PersonalCalendar::columns; ++k) {
        const auto i = std::size_t(k);
        const int offset = k - PersonalCalendar::centreColumn;
        c.years[i] = centre.year() + offset;
        c.personalYears[i] = personalYearOf(yearBase, c.years[i]);
        c.months[i] = centre.addMonths(offset);
        c.personalMonths[i] = personalMonthOf(centreYear, c.months[i].month());
        c.days[i] = centre.addDays(offset);
        c.personalDays[i] = personalDayOf(personalMonthOf(centreYear, c.days[i].month()), c.days[i].day());
    }
    return c;
}
