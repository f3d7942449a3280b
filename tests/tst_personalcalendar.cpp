// The personal numbers of dates and the calendar around one date, which the report,
// the chart, the window's today box and the calendar panel all show.

#include "engine/personalcalendar.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Numbers = QList<int>;

// Checks the reduced personal numbers against values worked out by hand: first the base taken from
// a birth date, then year, month and day of single dates and of date ranges, and last the
// nine-column calendar. The rows of a _data function feed the test of the same name. The numbers
// build on one another, base to year to month to day, with digits summed down to 1 to 9 at each
// stage, so a wrong early stage shows up in the later tests too.
class TestPersonalCalendar : public QObject
{
    Q_OBJECT

private slots:
    void yearBase_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("base");
        // November counts 2 (11 is reduced), the 30th 3.
        QTest::newRow("master month") << QDate(1968, 11, 30) << 5;
        // The 29th gives 11 and then 2; with September's 9 that is 11, reduced again to 2.
        QTest::newRow("sum above nine") << QDate(1990, 9, 29) << 2;
        // 4 + 5 = 9 shows that the birth year takes no part: adding the 2 of the year 2000 would
        // give 11 and so 2.
        QTest::newRow("nine") << QDate(2000, 4, 5) << 9;
        // 0 lies outside 1 to 9, so it can stand for "no base".
        QTest::newRow("invalid") << QDate() << 0;
    }
    void yearBase()
    {
        QFETCH(QDate, birth);
        QFETCH(int, base);
        QCOMPARE(personalYearBaseOf(birth), base);
    }

    void numbersOfADate_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<Numbers>("expected"); // year, month, day
        // 2014 reduces to 7, and 5 + 7 = 12 gives year 3. March adds 3 for month 6. The 15th
        // counts 6, and 6 + 6 = 12 gives day 3.
        QTest::newRow("15 March 2014, base 5") << 5 << QDate(2014, 3, 15) << Numbers{3, 6, 3};
        // 2029 reduces to 4 (13 on the way), November to 2 and the 29th to 2.
        QTest::newRow("masters on the way") << 2 << QDate(2029, 11, 29) << Numbers{6, 8, 1};
        QTest::newRow("nines") << 9 << QDate(2007, 9, 9) << Numbers{9, 9, 9};
        // A month in the year before counts with that year's own personal year.
        QTest::newRow("own year") << 5 << QDate(2012, 12, 1) << Numbers{1, 4, 5};
    }
    void numbersOfADate()
    {
        QFETCH(int, base);
        QFETCH(QDate, date);
        QFETCH(Numbers, expected);
        const PersonalNumbers n = personalNumbersOf(base, date);
        QCOMPARE(n.date, date);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE((Numbers{n.year, n.month, n.day}), expected);
        QCOMPARE(personalYearOf(base, date.year()), n.year);
    }

    void numbersBetween_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<Numbers>("days");
        // Across a leap day and into March: every date once, in order.
        QTest::newRow("leap February") << QDate(2024, 2, 27) << QDate(2024, 3, 2) << Numbers{6, 7, 8, 8, 9};
        // 30 December still builds on personal year 2 and month 5, so 5 + 3 = 8. 1 January starts
        // from year 3 and month 4, so 4 + 1 = 5.
        QTest::newRow("across the new year") << QDate(2013, 12, 30) << QDate(2014, 1, 2) << Numbers{8, 9, 5, 6};
        QTest::newRow("one day") << QDate(2014, 3, 15) << QDate(2014, 3, 15) << Numbers{3};
        // A last date before the first gives an empty list, not a list running backwards.
        QTest::newRow("reversed") << QDate(2014, 3, 15) << QDate(2014, 3, 14) << Numbers{};
        QTest::newRow("invalid end") << QDate(2014, 3, 15) << QDate() << Numbers{};
    }
    void numbersBetween()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(Numbers, days);
        const QList<PersonalNumbers> numbers = personalNumbersBetween(5, first, last);
        Numbers got;
        // The loop runs over what came back, not over what is expected. A list that is too short
        // or too long is caught by the final comparison of the collected days.
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            QCOMPARE(numbers.at(i).date, first.addDays(i));
            // Each one as the single-date function gives it.
            const PersonalNumbers single = personalNumbersOf(5, numbers.at(i).date);
            QCOMPARE((Numbers{numbers.at(i).year, numbers.at(i).month}), (Numbers{single.year, single.month}));
            got << numbers.at(i).day;
        }
        QCOMPARE(got, days);
    }

    // The strips run from two columns before the centre to six after it, so a centre early in a
    // month or year reaches back into the one before.
    void calendar_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QDate>("centre");
        QTest::addColumn<Numbers>("years");
        QTest::addColumn<Numbers>("personalYears");
        QTest::addColumn<Numbers>("months");
        QTest::addColumn<Numbers>("personalMonths");
        QTest::addColumn<Numbers>("days");
        QTest::addColumn<Numbers>("personalDays");
        // PY(2013) = 2 with base 5. November and December 2012 count with it, not with
        // 2012's own 1; so do the days of a month of the year before.
        QTest::newRow("January") << 5 << QDate(2013, 1, 15)
                                 << Numbers{2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019}
                                 << Numbers{9, 1, 2, 3, 4, 5, 6, 7, 8} << Numbers{11, 12, 1, 2, 3, 4, 5, 6, 7}
                                 << Numbers{4, 5, 3, 4, 5, 6, 7, 8, 9} << Numbers{13, 14, 15, 16, 17, 18, 19, 20, 21}
                                 << Numbers{7, 8, 9, 1, 2, 3, 4, 5, 6};
        // 30 December 2012 counts with the centre year's 2: December makes 5 and the 30th adds 3,
        // giving 8. With 2012's own 1 it would be 7.
        QTest::newRow("New Year's Day") << 5 << QDate(2013, 1, 1)
                                        << Numbers{2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019}
                                        << Numbers{9, 1, 2, 3, 4, 5, 6, 7, 8} << Numbers{11, 12, 1, 2, 3, 4, 5, 6, 7}
                                        << Numbers{4, 5, 3, 4, 5, 6, 7, 8, 9} << Numbers{30, 31, 1, 2, 3, 4, 5, 6, 7}
                                        << Numbers{8, 9, 4, 5, 6, 7, 8, 9, 1};
        // 31 March moved by months: the day is clamped to each month's end.
        QTest::newRow("month ends") << 3 << QDate(2024, 3, 31)
                                    << Numbers{2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030}
                                    << Numbers{9, 1, 2, 3, 4, 5, 6, 7, 8} << Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9}
                                    << Numbers{3, 4, 5, 6, 7, 8, 9, 1, 2} << Numbers{29, 30, 31, 1, 2, 3, 4, 5, 6}
                                    << Numbers{7, 8, 9, 7, 8, 9, 1, 2, 3};
    }
    void calendar()
    {
        QFETCH(int, base);
        QFETCH(QDate, centre);
        QFETCH(Numbers, years);
        QFETCH(Numbers, personalYears);
        QFETCH(Numbers, months);
        QFETCH(Numbers, personalMonths);
        QFETCH(Numbers, days);
        QFETCH(Numbers, personalDays);
        const PersonalCalendar c = personalCalendar(base, centre);
        QVERIFY(!c.isEmpty());
        QCOMPARE(c.centre, centre);
        QCOMPARE(c.days[PersonalCalendar::centreColumn], centre);
        // The centre month column holds the full centre date, day included, not the first of the
        // month.
        QCOMPARE(c.months[PersonalCalendar::centreColumn], centre);
        QCOMPARE(Numbers(c.years.cbegin(), c.years.cend()), years);
        QCOMPARE(Numbers(c.personalYears.cbegin(), c.personalYears.cend()), personalYears);
        Numbers monthNumbers, dayNumbers;
        for (std::size_t k = 0; k < PersonalCalendar::columns; ++k) {
            monthNumbers << c.months[k].month();
            dayNumbers << c.days[k].day();
        }
        QCOMPARE(monthNumbers, months);
        QCOMPARE(Numbers(c.personalMonths.cbegin(), c.personalMonths.cend()), personalMonths);
        QCOMPARE(dayNumbers, days);
        QCOMPARE(Numbers(c.personalDays.cbegin(), c.personalDays.cend()), personalDays);
        // Within the centre's own year the strips agree with the single-date numbers.
        const PersonalNumbers own = personalNumbersOf(base, centre);
        QCOMPARE(c.personalMonths[PersonalCalendar::centreColumn], own.month);
        QCOMPARE(c.personalDays[PersonalCalendar::centreColumn], own.day);
    }

    void emptyCalendar()
    {
        // 0 is what an invalid birth date yields as base, so an unknown birth date leads to an
        // empty calendar.
        QVERIFY(personalCalendar(0, QDate(2013, 1, 15)).isEmpty());
        QVERIFY(personalCalendar(-3, QDate(2013, 1, 15)).isEmpty());
        QVERIFY(personalCalendar(5, QDate()).isEmpty());
        QVERIFY(PersonalCalendar().isEmpty());
    }
};

// The tests need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestPersonalCalendar)
#include "tst_personalcalendar.moc"
