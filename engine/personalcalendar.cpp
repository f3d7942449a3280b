/*
 * Computes personal numbers as a chain: the birth date gives the base, the base feeds the year,
 * the year the month and the month the day, so they must be worked out in that order. The sums are
 * separate from their reduction so that the master number can be read from the same total. Single
 * dates, ranges and the nine-column calendar share these helpers and keep no state between calls.
 */
#include "personalcalendar.h"

#include "numerology.h"

namespace {

int digit(int n)
{
    return CNumerology::reduceToDigit(n);
}

// Each personal number is the sum of two reduced terms, reduced once more.
int yearSum(int yearBase, int year)
{
    return digit(year) + yearBase;
}

int monthSum(int personalYear, int month)
{
    return digit(month) + personalYear;
}

int daySum(int personalMonth, int day)
{
    return digit(day) + personalMonth;
}

int personalMonthOf(int personalYear, int month)
{
    return digit(monthSum(personalYear, month));
}

int personalDayOf(int personalMonth, int day)
{
    return digit(daySum(personalMonth, day));
}

// The master number such a sum stands for before its last reduction, or 0.
int masterOf(int sum)
{
    const int kept = CNumerology::reduceKeepMaster(sum);
    return kept > 9 ? kept : 0;
}

} // namespace

QString personalNumberText(int number, int master)
{
    return master ? QString::number(master) + u'/' + QString::number(number) : QString::number(number);
}

int personalYearBaseOf(const QDate &birthDate)
{
    // Born on 29 November: 11 reduces to 2, 29 to 2, and the base is 4.
    return digit(digit(birthDate.month()) + digit(birthDate.day()));
}

int personalYearOf(int yearBase, int year)
{
    return digit(yearSum(yearBase, year));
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
    // The sums are rebuilt because the reduced numbers no longer show a master. Base 4 on 8 August
    // 2024: 8 + 4 = 12 gives year 3, 8 + 3 = 11 gives month 2 with master 11, 8 + 2 = 10 gives day
    // 1 without one.
    n.yearMaster = masterOf(yearSum(yearBase, year));
    n.monthMaster = masterOf(monthSum(n.year, month));
    n.dayMaster = masterOf(daySum(n.month, day));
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
        // addMonths falls back to the last day of a shorter month; only the month number is used
        // below.
        c.months[i] = centre.addMonths(offset);
        c.personalMonths[i] = personalMonthOf(centreYear, c.months[i].month());
        c.days[i] = centre.addDays(offset);
        // Nearby days can lie in another month, so each takes the personal month of its own month.
        c.personalDays[i] = personalDayOf(personalMonthOf(centreYear, c.days[i].month()), c.days[i].day());
    }
    return c;
}
