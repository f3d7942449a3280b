#pragma once

#include "infowidget.h"

#include "engine/personalcalendar.h"

/// The personal numbers calendar: nine personal years, months and days around
/// the calendar date. Its row labels are "Years ", "Months" and "Days".
class CInfoCalendarWidget : public CInfoWidget
{
    Q_OBJECT

public:
    explicit CInfoCalendarWidget(const QImage &headerImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    /// The person's personal numbers around the calendar date (calendar.centre), as the
    /// window hands them over; an empty calendar (no person) shows only the labels.
    PersonalCalendar calendar;

    /// The nine column texts of row 0 (years), 1 (months) or 2 (days), the calendar date
    /// in column 2; empty without a person or a valid date.
    QStringList columnTexts(int row) const;

    /// Each row's label with its nine column texts.
    PanelRows accessibleRows() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
