#pragma once

#include "infowidget.h"

#include <QDate>

/// The personal numbers calendar: nine personal years, months and days around
/// calendarDate. Its row labels are "Years ", "Months" and "Days".
class CInfoCalendarWidget : public CInfoWidget
{
    Q_OBJECT

public:
    explicit CInfoCalendarWidget(const QImage &headerImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    /// The person's personal year base; 0 or less: no person, only the labels show.
    int yearBase = 0;
    QDate calendarDate;

    /// The nine column texts of row 0 (years), 1 (months) or 2 (days), the calendar date
    /// in column 2; empty without a person or a valid date.
    QStringList columnTexts(int row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
