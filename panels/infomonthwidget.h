#pragma once

#include "infowidget.h"

#include "engine/monthgrid.h"

#include <QDate>

/// The month view: a month of personal days as a wall calendar, each date's personal
/// day in the colour of its number, master days marked, the personal year and month of
/// the month in its head. It paints the grid the window computes (setGrid) and moves a
/// selected date with the keyboard and the mouse; when the selection leaves the month,
/// the window hands over the grid of the new one.
///
/// Keys: the arrows move by a day or a week, Page Up and Page Down by a month, Home to
/// today; Enter, Return and Space activate the selected date, as a click does.
class CInfoMonthWidget : public CInfoWidget
{
    Q_OBJECT

public:
    explicit CInfoMonthWidget(const QImage &headerImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void setGrid(const PersonalMonthGrid &grid);
    const PersonalMonthGrid &grid() const { return m_grid; }

    /// Selects \a date without a signal (the window following its forecast date).
    void setSelectedDate(const QDate &date);
    QDate selectedDate() const { return m_selected; }

    /// The date Home goes to and the view outlines; the window keeps it current.
    void setToday(const QDate &today);
    QDate today() const { return m_today; }

    /// Where cell \a index of the grid is painted, in the widget's pixels (an empty
    /// rectangle for an index that is not shown).
    QRect cellRect(int index) const;
    /// The cell under \a point, or -1.
    int cellAt(const QPoint &point) const;

    /// What a screen reader says of a date of the grid: "Tuesday 15 December 2026,
    /// personal day 3", with the master number and "today" where they apply.
    QString dateDescription(const PersonalNumbers &numbers) const;

    /// Every date of the grid as dateDescription says it, in its cell.
    PanelRows accessibleRows() const override;

signals:
    /// The selection moved to \a date (keys, a click, Home).
    void selectedDateChanged(const QDate &date);
    /// \a date was clicked, or chosen with Enter, Return or Space.
    void dateActivated(const QDate &date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    /// Rows of the body: the month line, the weekday names and the weeks below them.
    int monthLineTop() const;
    int weekdayLineTop() const;
    int weeksTop() const;
    int bodyBottom() const;

    void select(const QDate &date);
    void updateAccessibleTexts();

    PersonalMonthGrid m_grid;
    QDate m_selected;
    QDate m_today;
};
