/*
 * Keeps a month grid, its selected day and that day's reading in step. Navigation from the
 * buttons, the month view and the window meets in showDate, which builds a new grid only when the
 * date falls outside the shown month, then selects the date and refreshes the reading. A new
 * person empties the grid first, which forces the rebuild. The export range and the printed page
 * are taken from the grid on show, so they follow the navigation.
 */
#include "forecastpage.h"

#include "engine/monthgrid.h"
#include "panels/infomonthwidget.h"
#include "reports/monthpage.h"
#include "reports/readings.h"
#include "windowstyles.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int barHeight = 26;
constexpr int gap = 6;
// The reading column keeps a readable measure; the grid takes the rest.
constexpr int readingWidth = 230;

// The lengths the range box offers, in months; a month to two years.
constexpr std::array<int, 5> rangeMonths{1, 3, 6, 12, 24};

} // namespace

CForecastPage::CForecastPage(const WindowStyles &styles, const QImage &panelHeader, QWidget *parent)
    : QWidget(parent), m_today(QDate::currentDate())
{
    setObjectName(u"forecastPage"_s);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(styles.panel);

    m_month = new CInfoMonthWidget(panelHeader, this);
    m_month->titleLabel->setText(u"Personal days"_s);
    m_month->setToday(m_today);

    m_reading = new QTextBrowser(this);
    m_reading->setObjectName(u"dayReading"_s);
    // A click on a link must not make the browser load another document in place of the reading.
    m_reading->setOpenLinks(false);
    m_reading->setStyleSheet(u"QTextBrowser { background: #2c2420; border: 1px solid #3e3733; color: #eddbb2; "
                             "font-size: 12px; padding: 4px; }"_s
                             + styles.scrollBar);

    auto button = [&](const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, this);
        b->setStyleSheet(styles.button);
        b->setToolTip(tip);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    m_previous = button(u"\u25C0"_s, u"Previous month (Page Up)"_s);
    m_previous->setObjectName(u"previousMonth"_s);
    m_next = button(u"\u25B6"_s, u"Next month (Page Down)"_s);
    m_next->setObjectName(u"nextMonth"_s);
    m_todayButton = button(u"Today"_s, u"Today's personal day as the forecast date (Home selects it)"_s);
    m_todayButton->setObjectName(u"todayButton"_s);
    m_export = button(u"Export to calendar\u2026"_s, u"The personal days as an iCalendar file for your calendar"_s);
    m_export->setObjectName(u"exportCalendar"_s);
    m_range = new QComboBox(this);
    m_range->setObjectName(u"exportRange"_s);
    m_range->setStyleSheet(styles.combo);
    m_range->setToolTip(u"How much the calendar file holds, from the shown month on"_s);
    // The items follow the order of rangeMonths because exportRange uses the box's index to look
    // up the length. Lengths above 12 must be whole years: 24 gives "2 years", but 18 would be cut
    // to 1 by the division.
    for (const int months : rangeMonths)
        m_range->addItem(months == 1    ? u"1 month"_s
                         : months < 12  ? u"%1 months"_s.arg(months)
                         : months == 12 ? u"1 year"_s
                                        : u"%1 years"_s.arg(months / 12));
    // Index 3 is the 12 month entry; it has to move along if rangeMonths changes.
    m_range->setCurrentIndex(3);

    // addMonths cuts the day to the length of the target month: 31 January goes to 28 or 29
    // February, and the next step gives that same day in March, not the 31st. Paging only moves
    // the view and leaves the forecast date alone.
    connect(m_previous, &QPushButton::clicked, this, [this] { showDate(m_month->selectedDate().addMonths(-1)); });
    connect(m_next, &QPushButton::clicked, this, [this] { showDate(m_month->selectedDate().addMonths(1)); });
    connect(m_todayButton, &QPushButton::clicked, this, [this] {
        // The page moves first, so when the window answers the signal with setForecastDate the
        // right month is already on show.
        showDate(m_today);
        emit forecastDateChosen(m_today);
    });
    connect(m_export, &QPushButton::clicked, this, &CForecastPage::exportRequested);
    connect(m_month, &CInfoMonthWidget::selectedDateChanged, this, &CForecastPage::showDate);
    connect(m_month, &CInfoMonthWidget::dateActivated, this, &CForecastPage::forecastDateChosen);

    // Comes after all the widgets exist, since setPerson enables or disables them and fills the
    // month view. With no person yet, the navigation and export controls start disabled.
    setPerson({}, {});
    placeWidgets();
}

void CForecastPage::setPerson(const QString &fullName, const QDate &birthDate)
{
    m_fullName = fullName;
    m_birthDate = birthDate;
    for (QWidget *w : std::initializer_list<QWidget *>{m_previous, m_next, m_todayButton, m_range, m_export})
        w->setEnabled(hasPerson());
    // The date is read before the grid is emptied, so a change of person stays on the day being
    // looked at. The empty grid makes showDate recalculate even for the same month, whose numbers
    // belong to the previous person.
    const QDate shown = m_month->selectedDate().isValid() ? m_month->selectedDate() : m_today;
    m_month->setGrid({});
    showDate(shown);
}

void CForecastPage::setForecastDate(const QDate &date)
{
    // Does not emit forecastDateChosen, so the window can call this in reply to that signal
    // without starting a loop.
    showDate(date);
}

void CForecastPage::setToday(const QDate &today)
{
    m_today = today;
    m_month->setToday(today);
}

void CForecastPage::showDate(const QDate &date)
{
    // An invalid date leaves the month, the selection and the reading as they are.
    if (!date.isValid())
        return;
    const PersonalMonthGrid &grid = m_month->grid();
    if (grid.isEmpty() || !grid.inMonth(date)) {
        // A date is shown in the reader's order of weekdays.
        m_month->setGrid(
            personalMonthGrid(personalYearBaseOf(m_birthDate), date.year(), date.month(), locale().firstDayOfWeek()));
    }
    // The grid has to be in place by now: showReading looks the selected date up in it.
    m_month->setSelectedDate(date);
    showReading();
}

void CForecastPage::showReading()
{
    const PersonalMonthGrid &grid = m_month->grid();
    const int cell = grid.cellOf(m_month->selectedDate());
    // A negative index means the date has no cell, as in an empty grid; an old reading must not
    // stay beside it.
    if (cell < 0) {
        m_reading->clear();
        return;
    }
    const PersonalNumbers &n = grid.cells.at(cell);
    m_reading->setHtml(u"<p style=\"color: #9cb62d; font-weight: bold;\">"_s
                       + locale().toString(n.date, QLocale::LongFormat).toHtmlEscaped() + u"<br />Personal day "_s
                       + personalNumberText(n.day, n.dayMaster) + u"</p><p>"_s
                       + reading(PersonalMonthDayReadings, n.day) + u"</p>"_s);
}

std::pair<QDate, QDate> CForecastPage::exportRange() const
{
    const PersonalMonthGrid &grid = m_month->grid();
    // Without a month on show the range starts with the current one.
    const QDate first = grid.month ? grid.firstDay() : QDate(m_today.year(), m_today.month(), 1);
    // A box with nothing selected has index -1, which is raised to 0, the one month entry.
    const int months = rangeMonths[std::size_t(qBound(0, m_range->currentIndex(), int(rangeMonths.size()) - 1))];
    // Both ends are included. From March 2025, 12 months lead to 1 March 2026, and one day back
    // gives 28 February 2026.
    return {first, first.addMonths(months).addDays(-1)};
}

PersonalDaysRequest CForecastPage::exportRequest(const QDateTime &stamp) const
{
    const auto [first, last] = exportRange();
    return {m_fullName, m_birthDate, first, last, stamp};
}

QString CForecastPage::monthPageHtml() const
{
    if (m_month->grid().isEmpty())
        return {};
    return MonthPage::html(m_month->grid(), m_fullName, locale());
}

void CForecastPage::resizeEvent(QResizeEvent *)
{
    placeWidgets();
}

// There is no layout, so each resize comes through here. At a width of 900 the reading takes 230
// from x = 664 and the month view 652 from x = 6, leaving one gap between them. Below 690 the
// reading shrinks to a third of the width. The qMax calls keep sizes from going negative in a very
// small window.
void CForecastPage::placeWidgets()
{
    const int w = width();
    const int h = height();
    m_previous->setGeometry(gap, gap, 32, barHeight - 2);
    m_next->setGeometry(gap + 36, gap, 32, barHeight - 2);
    m_todayButton->setGeometry(gap + 76, gap, 70, barHeight - 2);
    m_export->setGeometry(w - gap - 150, gap, 150, barHeight - 2);
    m_range->setGeometry(w - gap - 150 - 6 - 100, gap, 100, barHeight - 2);
    const int top = gap + barHeight + gap;
    const int readingW = qMin(readingWidth, w / 3);
    m_month->setGeometry(gap, top, qMax(0, w - 3 * gap - readingW), qMax(0, h - top - gap));
    m_reading->setGeometry(w - gap - readingW, top, readingW, qMax(0, h - top - gap));
}
