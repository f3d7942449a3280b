#pragma once

#include "documents/icalendar.h"

#include <QDate>
#include <QImage>
#include <QWidget>

class CInfoMonthWidget;
class QComboBox;
class QPushButton;
class QTextBrowser;
struct WindowStyles;

/// The Forecast page's report area: the month view of the calculated person's personal
/// days with its navigation, the reading of the selected day beside it, and the export
/// of the days into a calendar file. Choosing a date (a click, Enter, "Today") asks the
/// window to make it the forecast date; the page follows the window's forecast date in
/// turn.
class CForecastPage : public QWidget
{
    Q_OBJECT

public:
    CForecastPage(const WindowStyles &styles, const QImage &panelHeader, QWidget *parent = nullptr);

    /// The person whose days the page shows; an invalid birth date clears the page.
    void setPerson(const QString &fullName, const QDate &birthDate);
    bool hasPerson() const { return m_birthDate.isValid(); }
    /// Shows the month of \a date with \a date selected, without asking for anything.
    void setForecastDate(const QDate &date);
    /// The date "Today" and Home go to.
    void setToday(const QDate &today);

    /// The first and last day "Export to calendar..." writes: from the first day of the
    /// shown month, as many months as the range box says.
    std::pair<QDate, QDate> exportRange() const;
    /// What the export writes, made at \a stamp.
    PersonalDaysRequest exportRequest(const QDateTime &stamp) const;
    /// The shown month as a printed page (empty without a person).
    QString monthPageHtml() const;

    CInfoMonthWidget *monthView() const { return m_month; }

signals:
    /// The user chose \a date as the forecast date.
    void forecastDateChosen(const QDate &date);
    /// "Export to calendar..." was pressed.
    void exportRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend struct WindowProbe;

    /// Shows the month of \a date, selects it and shows its reading.
    void showDate(const QDate &date);
    void showReading();
    void placeWidgets();

    QString m_fullName;
    QDate m_birthDate;
    QDate m_today;
    CInfoMonthWidget *m_month = nullptr;
    QTextBrowser *m_reading = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_todayButton = nullptr;
    QComboBox *m_range = nullptr;
    QPushButton *m_export = nullptr;
};
