// The month view as its user meets it: the keys and clicks that move the selected date
// (the test stands in for the window, which hands over the grid of a new month), what a
// screen reader is told, and cells on whole pixels at a device pixel ratio of 2.

#include "engine/monthgrid.h"
#include "panels/infomonthwidget.h"
#include "panels/panelstyle.h"
#include "reports/monthpage.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Born 30 November 1968: personal year base 5.
constexpr int yearBase = 5;
const QDate today(2026, 12, 15);

QImage header()
{
    QImage image(600, 25, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 32, 28));
    return image;
}

// A month view on screen whose owner follows the selection into other months, as the
// window does.
struct Fixture
{
    CInfoMonthWidget view{header()};

    explicit Fixture(const QDate &selected)
    {
        view.resize(700, 440);
        view.setToday(today);
        show(selected);
        QObject::connect(&view, &CInfoMonthWidget::selectedDateChanged, &view, [this](const QDate &date) {
            if (!view.grid().inMonth(date))
                view.setGrid(personalMonthGrid(yearBase, date.year(), date.month(), Qt::Monday));
        });
        view.show();
        view.setFocus();
    }
    void show(const QDate &date)
    {
        view.setGrid(personalMonthGrid(yearBase, date.year(), date.month(), Qt::Monday));
        view.setSelectedDate(date);
    }
};

QImage rendered(QWidget &widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

} // namespace

class TestMonthView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void keys_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("to");
        QTest::newRow("right into the new year") << QDate(2013, 12, 31) << int(Qt::Key_Right) << QDate(2014, 1, 1);
        QTest::newRow("left into the old year") << QDate(2014, 1, 1) << int(Qt::Key_Left) << QDate(2013, 12, 31);
        QTest::newRow("down a week") << QDate(2013, 12, 28) << int(Qt::Key_Down) << QDate(2014, 1, 4);
        QTest::newRow("up a week") << QDate(2013, 12, 3) << int(Qt::Key_Up) << QDate(2013, 11, 26);
        QTest::newRow("page down to a shorter month")
            << QDate(2014, 1, 31) << int(Qt::Key_PageDown) << QDate(2014, 2, 28);
        QTest::newRow("page up to a leap day") << QDate(2016, 3, 31) << int(Qt::Key_PageUp) << QDate(2016, 2, 29);
        QTest::newRow("home is today") << QDate(2014, 6, 10) << int(Qt::Key_Home) << today;
        QTest::newRow("right within the month") << QDate(2014, 6, 10) << int(Qt::Key_Right) << QDate(2014, 6, 11);
    }
    void keys()
    {
        QFETCH(QDate, from);
        QFETCH(int, key);
        QFETCH(QDate, to);
        Fixture f(from);
        QSignalSpy moved(&f.view, &CInfoMonthWidget::selectedDateChanged);
        QSignalSpy activated(&f.view, &CInfoMonthWidget::dateActivated);
        QTest::keyClick(&f.view, Qt::Key(key));
        QCOMPARE(f.view.selectedDate(), to);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toDate(), to);
        QCOMPARE(activated.size(), 0);
        // The view shows the month of the selected date, which has its numbers.
        QCOMPARE(f.view.grid().month, to.month());
        QCOMPARE(f.view.grid().year, to.year());
        const int cell = f.view.grid().cellOf(to);
        QVERIFY(cell >= 0);
        QCOMPARE(f.view.grid().cells.at(cell).day, personalNumbersOf(yearBase, to).day);

        // Enter, Return and Space choose the selected date.
        for (const Qt::Key choose : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(&f.view, choose);
        QCOMPARE(activated.size(), 3);
        QCOMPARE(activated.last().first().toDate(), to);
        QCOMPARE(moved.size(), 1);
    }

    // A click selects and chooses a date; one on a day of the next month turns the page.
    void clicks()
    {
        Fixture f(QDate(2013, 12, 10));
        QSignalSpy moved(&f.view, &CInfoMonthWidget::selectedDateChanged);
        QSignalSpy activated(&f.view, &CInfoMonthWidget::dateActivated);
        const PersonalMonthGrid &grid = f.view.grid();
        const int christmas = grid.cellOf(QDate(2013, 12, 25));
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, f.view.cellRect(christmas).center());
        QCOMPARE(f.view.selectedDate(), QDate(2013, 12, 25));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toDate(), QDate(2013, 12, 25));

        // The last row holds 1 to 5 January 2014 (December begins on a Sunday, weeks on Monday).
        const int lastCell = int(grid.cells.size()) - 1;
        QCOMPARE(grid.cells.at(lastCell).date, QDate(2014, 1, 5));
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, f.view.cellRect(lastCell).center());
        QCOMPARE(f.view.selectedDate(), QDate(2014, 1, 5));
        QCOMPARE(f.view.grid().month, 1);
        QCOMPARE(moved.size(), 2);

        // Between the cells, on the month line and with the right button nothing happens.
        const QRect first = f.view.cellRect(0);
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, QPoint(first.right() + 1, first.center().y()));
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, QPoint(first.left() + 2, first.top() - 20));
        QTest::mouseClick(&f.view, Qt::RightButton, {}, f.view.cellRect(10).center());
        QCOMPARE(moved.size(), 2);
        QCOMPARE(activated.size(), 2);
    }

    void noPersonNoMoves()
    {
        CInfoMonthWidget view(header());
        view.setGrid(personalMonthGrid(0, 2014, 1, Qt::Monday));
        view.show();
        QSignalSpy moved(&view, &CInfoMonthWidget::selectedDateChanged);
        QSignalSpy activated(&view, &CInfoMonthWidget::dateActivated);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Home, Qt::Key_Return})
            QTest::keyClick(&view, key);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(300, 150));
        QVERIFY(moved.isEmpty());
        QVERIFY(activated.isEmpty());
        QCOMPARE(view.cellAt(QPoint(300, 150)), -1);
    }

    // A screen reader hears the month with its numbers, and the selected date.
    void accessibleTexts()
    {
        Fixture f(QDate(2013, 12, 31));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&f.view);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name),
                 u"Personal days, December 2013, personal year 11/2, personal month 5"_s);
        QCOMPARE(accessible->text(QAccessible::Description), u"Tuesday, 31 December 2013, personal day 9"_s);
        QTest::keyClick(&f.view, Qt::Key_Home);
        QCOMPARE(accessible->text(QAccessible::Description),
                 u"Tuesday, 15 December 2026, personal day %1, today"_s.arg(personalNumbersOf(yearBase, today).day));
        // 15 November 2014: the 15th counts 6, the personal month is 5, and 6 + 5 = 11.
        f.show(QDate(2014, 11, 15));
        QCOMPARE(accessible->text(QAccessible::Description),
                 u"Saturday, 15 November 2014, personal day 11/2, a master day"_s);
    }

    // Seven columns and six weeks side by side inside the frame, on whole pixels, at any
    // size the window gives the view.
    void cellGeometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("panel size") << QSize(600, 250);
        QTest::newRow("report area") << QSize(685, 435);
        QTest::newRow("odd size") << QSize(701, 333);
    }
    void cellGeometry()
    {
        QFETCH(QSize, size);
        Fixture f(QDate(2014, 3, 15));
        f.view.resize(size);
        const QRect inside = f.view.rect().adjusted(2, f.view.headerHeight(), -4, -3);
        for (int i = 0; i < f.view.grid().cells.size(); ++i) {
            const QRect r = f.view.cellRect(i);
            QVERIFY(inside.contains(r));
            QCOMPARE(f.view.cellAt(r.center()), i);
            if (i % PersonalMonthGrid::weekdays)
                QCOMPARE(r.left(), f.view.cellRect(i - 1).right() + 2);
            if (i >= PersonalMonthGrid::weekdays)
                QCOMPARE(r.top(), f.view.cellRect(i - PersonalMonthGrid::weekdays).bottom() + 2);
        }
        // Cells differ in size by one pixel at most.
        const QRect first = f.view.cellRect(0);
        const QRect last = f.view.cellRect(int(f.view.grid().cells.size()) - 1);
        QVERIFY(std::abs(first.width() - last.width()) <= 1);
        QVERIFY(std::abs(first.height() - last.height()) <= 1);
    }

    // At a device pixel ratio of 2 every cell's edge falls between two device pixels:
    // its first pixel is all cell, the one before all gap, with no blend between them.
    // Each number is drawn in its own colour inside its cell.
    void sharpAtTwice()
    {
        Fixture f(QDate(2014, 3, 15));
        f.view.clearFocus();
        const QImage image = rendered(f.view, 2.0);
        const PersonalMonthGrid &grid = f.view.grid();
        const QColor monthDay(78, 64, 55);
        for (int i = 0; i < grid.cells.size(); ++i) {
            const QRect r = f.view.cellRect(i);
            const int y = 2 * r.top() + 4;
            if (grid.inMonth(grid.cells.at(i).date) && grid.cells.at(i).date != f.view.selectedDate()) {
                QCOMPARE(image.pixelColor(2 * r.left(), y), monthDay);
                QCOMPARE(image.pixelColor(2 * r.right() + 1, y), monthDay);
            }
            if (i % PersonalMonthGrid::weekdays)
                QCOMPARE(image.pixelColor(2 * r.left() - 1, y), panelColors::rowBackground);

            // The digit's own colour, at full strength in the month and faded outside it.
            const QColor colour = QColor::fromRgb(MonthPage::numberColour(grid.cells.at(i).day));
            int matching = 0;
            for (int py = 2 * r.top(); py <= 2 * r.bottom() + 1; ++py)
                for (int px = 2 * r.left(); px <= 2 * r.right() + 1; ++px)
                    matching += image.pixelColor(px, py) == colour;
            if (grid.inMonth(grid.cells.at(i).date))
                QVERIFY2(matching > 20, qPrintable(grid.cells.at(i).date.toString(Qt::ISODate)));
            else
                QCOMPARE(matching, 0);
        }
    }
};

QTEST_MAIN(TestMonthView)
#include "tst_monthview.moc"
