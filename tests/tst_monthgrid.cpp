// The month of personal days as the month view, its printed page and the calendar file
// show it: weeks in the locale's order, and every date's numbers by the engine's rules.

#include "engine/monthgrid.h"
#include "engine/numerology.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Numbers = QList<int>;

class TestMonthGrid : public QObject
{
    Q_OBJECT

private slots:
    // Hand-computed by the rules of the personal numbers: PY = reduced year + base,
    // PM = reduced month + PY, PD = reduced day + PM, each reduced to a digit. Born
    // 30 November 1968 the base is 5 (11 counts 2, 30 counts 3).
    void dayNumbers_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<Numbers>("expected"); // year, month, day
        QTest::addColumn<Numbers>("masters");  // of year, month, day; 0 = none
        const QDate birth(1968, 11, 30);
        // 2013 reduces to 6, 6 + 5 = 11: the personal year is 2, by way of 11.
        QTest::newRow("last day of 2013") << birth << QDate(2013, 12, 31) << Numbers{2, 5, 9} << Numbers{11, 0, 0};
        QTest::newRow("first day of 2014") << birth << QDate(2014, 1, 1) << Numbers{3, 4, 5} << Numbers{0, 0, 0};
        // The personal year follows the calendar: the birthday changes nothing.
        QTest::newRow("day before the birthday")
            << birth << QDate(2014, 11, 29) << Numbers{3, 5, 7} << Numbers{0, 0, 0};
        QTest::newRow("birthday") << birth << QDate(2014, 11, 30) << Numbers{3, 5, 8} << Numbers{0, 0, 0};
        QTest::newRow("month after the birthday")
            << birth << QDate(2014, 12, 1) << Numbers{3, 6, 7} << Numbers{0, 0, 0};
        // The 15th counts 6, and 6 + 5 = 11.
        QTest::newRow("master day") << birth << QDate(2014, 11, 15) << Numbers{3, 5, 2} << Numbers{0, 0, 11};
        QTest::newRow("leap day") << birth << QDate(2016, 2, 29) << Numbers{5, 7, 9} << Numbers{0, 0, 0};
        // Born on a leap day (base 2 + 2 = 4), in a year without one.
        QTest::newRow("leap-day birth, 1 March")
            << QDate(2000, 2, 29) << QDate(2021, 3, 1) << Numbers{9, 3, 4} << Numbers{0, 0, 0};
    }
    void dayNumbers()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, date);
        QFETCH(Numbers, expected);
        QFETCH(Numbers, masters);
        // The month of the date, in a week starting on Monday, and its cell.
        const PersonalMonthGrid grid = personalMonthGrid(personalYearBaseOf(birth), date.year(), date.month(),
                                                         Qt::Monday);
        const int index = grid.cellOf(date);
        QVERIFY(index >= 0);
        const PersonalNumbers &n = grid.cells.at(index);
        QCOMPARE(n.date, date);
        QCOMPARE((Numbers{n.year, n.month, n.day}), expected);
        QCOMPARE((Numbers{n.yearMaster, n.monthMaster, n.dayMaster}), masters);

        // The same numbers as the full calculation gives for this forecast date.
        CNumerology engine;
        QVERIFY(engine.calculateChart(u"Anna Maria Lee"_s, u"Anna Lee"_s, {}, {}, false, birth, date, true));
        QCOMPARE((Numbers{engine.personalYear, engine.personalMonth, engine.personalDay}), expected);
    }

    void weeks_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstDayOfWeek");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<int>("firstColumnDay");
        // 1 December 2013 is a Sunday.
        QTest::newRow("Monday first, month on a Sunday")
            << 2013 << 12 << int(Qt::Monday) << QDate(2013, 11, 25) << int(Qt::Monday);
        QTest::newRow("Sunday first, month on a Sunday")
            << 2013 << 12 << int(Qt::Sunday) << QDate(2013, 12, 1) << int(Qt::Sunday);
        // 1 January 2014 is a Wednesday: four days of December before it.
        QTest::newRow("Saturday first, across the new year")
            << 2014 << 1 << int(Qt::Saturday) << QDate(2013, 12, 28) << int(Qt::Saturday);
        // February 2015 fills exactly four weeks from Sunday; two of March follow.
        QTest::newRow("four-week February") << 2015 << 2 << int(Qt::Sunday) << QDate(2015, 2, 1) << int(Qt::Sunday);
        QTest::newRow("leap February, Monday first")
            << 2016 << 2 << int(Qt::Monday) << QDate(2016, 2, 1) << int(Qt::Monday);
    }
    void weeks()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstDayOfWeek);
        QFETCH(QDate, firstCell);
        QFETCH(int, firstColumnDay);
        const int base = 5;
        const PersonalMonthGrid grid = personalMonthGrid(base, year, month, Qt::DayOfWeek(firstDayOfWeek));
        QVERIFY(!grid.isEmpty());
        QCOMPARE(grid.cells.size(), PersonalMonthGrid::weeks * PersonalMonthGrid::weekdays);
        QCOMPARE(grid.cells.first().date, firstCell);
        QCOMPARE(int(grid.columnDays[0]), firstColumnDay);
        for (int column = 0; column < PersonalMonthGrid::weekdays; ++column) {
            QCOMPARE(int(grid.columnDays[std::size_t(column)]), (firstColumnDay - 1 + column) % 7 + 1);
            // Every date stands under its own weekday.
            for (int week = 0; week < PersonalMonthGrid::weeks; ++week)
                QCOMPARE(grid.cell(week, column).date.dayOfWeek(), int(grid.columnDays[std::size_t(column)]));
        }
        // Consecutive days, the whole month inside, each with its own numbers.
        const QDate first(year, month, 1);
        int inMonth = 0;
        for (int i = 0; i < grid.cells.size(); ++i) {
            const PersonalNumbers &n = grid.cells.at(i);
            QCOMPARE(n.date, firstCell.addDays(i));
            QCOMPARE(grid.cellOf(n.date), i);
            inMonth += grid.inMonth(n.date);
            const PersonalNumbers single = personalNumbersOf(base, n.date);
            QCOMPARE((Numbers{n.year, n.month, n.day, n.dayMaster}),
                     (Numbers{single.year, single.month, single.day, single.dayMaster}));
        }
        QCOMPARE(inMonth, first.daysInMonth());
        QCOMPARE(grid.monthNumbers.date, first);
        QCOMPARE(grid.cellOf(firstCell.addDays(-1)), -1);
        QCOMPARE(grid.cellOf(firstCell.addDays(42)), -1);
    }

    void noPersonOrMonth()
    {
        QVERIFY(personalMonthGrid(0, 2014, 3, Qt::Monday).isEmpty());
        QCOMPARE(personalMonthGrid(0, 2014, 3, Qt::Monday).cellOf(QDate(2014, 3, 1)), -1);
        QVERIFY(personalMonthGrid(5, 2014, 13, Qt::Monday).isEmpty());
        QCOMPARE(personalMonthGrid(5, 2014, 13, Qt::Monday).cellOf(QDate(2014, 3, 1)), -1);
    }

    void numberText_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("master");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 5 << 0 << u"5"_s;
        QTest::newRow("master") << 2 << 11 << u"11/2"_s;
    }
    void numberText()
    {
        QFETCH(int, number);
        QFETCH(int, master);
        QFETCH(QString, text);
        QCOMPARE(personalNumberText(number, master), text);
    }
};

QTEST_GUILESS_MAIN(TestMonthGrid)
#include "tst_monthgrid.moc"
