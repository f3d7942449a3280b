/*
 * Paints one month of personal days as a grid of date cells and lets keys and clicks move a
 * selected date through it. The grid comes from outside through setGrid. cellRect turns a cell
 * index into pixels, and painting, hit testing, tool tips and accessible rows go through it, so
 * they agree on where a date is. Keys and clicks end in select, which stores the date, repaints
 * and signals the change, while setSelectedDate stores it silently. The selected date may lie
 * outside the grid; no cell is then outlined until a grid that holds it arrives.
 */
#include "infomonthwidget.h"

#include "panelstyle.h"
#include "reports/monthpage.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Heights of the lines above the weeks, in the panel's pixels.
constexpr int monthLineHeight = 22;
constexpr int weekdayLineHeight = 16;
// Left edge of the grid, and what it leaves free on the right (the two frame lines).
constexpr int gridLeft = 4;
constexpr int gridRightMargin = 6;

// The colours of the grid beside the shared panel colours: a day of the month stands out
// from the body as the essence strip's columns do, the neighbouring months' days sink
// into the frame colour, and the selection takes the buttons' hover colour.
const QColor monthDay{78, 64, 55};
const QColor otherDay{57, 46, 40};
const QColor selectedDay{84, 68, 58};
const QColor dimText{160, 148, 138};

QColor numberColour(int number)
{
    return QColor::fromRgb(MonthPage::numberColour(number));
}

// Mixes each channel of a towards b: share 0 gives a, 1 gives b, and 0.5 between reds of 200 and
// 100 gives 150. Alpha is not carried over, so the result is opaque.
QColor blended(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

} // namespace

// Today starts as the system date, so that Home and the outline have a date before setToday is
// called.
CInfoMonthWidget::CInfoMonthWidget(const QImage &headerImage, QWidget *parent, Qt::WindowFlags flags)
    : CInfoWidget(headerImage, parent, flags), m_today(QDate::currentDate())
{
    // Key events arrive only while the widget has the focus; this policy lets both Tab and a click
    // give it.
    setFocusPolicy(Qt::StrongFocus);
    resize(600, 250);
    updateAccessibleTexts();
}

void CInfoMonthWidget::setGrid(const PersonalMonthGrid &grid)
{
    // The selection stays as it is: whether the new grid holds it is looked up again when the
    // texts are updated and the cells painted.
    m_grid = grid;
    updateAccessibleTexts();
    update();
}

// Emits nothing, so the window can pass its own date in without being called back for it.
void CInfoMonthWidget::setSelectedDate(const QDate &date)
{
    m_selected = date;
    updateAccessibleTexts();
    update();
}

void CInfoMonthWidget::setToday(const QDate &today)
{
    m_today = today;
    update();
}

int CInfoMonthWidget::monthLineTop() const
{
    return headerHeight() + 2;
}

int CInfoMonthWidget::weekdayLineTop() const
{
    return monthLineTop() + monthLineHeight;
}

int CInfoMonthWidget::weeksTop() const
{
    // The first week starts 40 pixels below the header: a gap of 2, the month line's 22 and the
    // weekday line's 16.
    return weekdayLineTop() + weekdayLineHeight;
}

int CInfoMonthWidget::bodyBottom() const
{
    return height() - 2;
}

QRect CInfoMonthWidget::cellRect(int index) const
{
    if (index < 0 || index >= m_grid.cells.size())
        return {};
    const int week = index / PersonalMonthGrid::weekdays;
    const int column = index % PersonalMonthGrid::weekdays;
    // Edges on whole pixels, spread evenly, so that every cell is sharp at any size.
    const int gridWidth = width() - gridLeft - gridRightMargin;
    const int gridHeight = bodyBottom() - 3 - weeksTop();
    // Multiplying before dividing spreads the remainder over the columns instead of leaving it at
    // the right. At width 600 the grid is 590 wide and the first edges are 4, 88 and 172, so cell
    // 0 covers x 5 to 87 and cell 1 covers 89 to 171; pixel 88 between them stays free as the grid
    // line.
    const auto x = [&](int c) { return gridLeft + gridWidth * c / PersonalMonthGrid::weekdays; };
    const auto y = [&](int w) { return weeksTop() + gridHeight * w / PersonalMonthGrid::weeks; };
    return QRect(QPoint(x(column) + 1, y(week) + 1), QPoint(x(column + 1) - 1, y(week + 1) - 1));
}

// The grid lines between the cells belong to no cell, so a point on one gives -1, as does any
// point while the grid is empty.
int CInfoMonthWidget::cellAt(const QPoint &point) const
{
    for (int i = 0; i < m_grid.cells.size(); ++i) {
        if (cellRect(i).contains(point))
            return i;
    }
    return -1;
}

QString CInfoMonthWidget::dateDescription(const PersonalNumbers &numbers) const
{
    QString text = locale().toString(numbers.date, QLocale::LongFormat) + u", personal day "_s
                   + personalNumberText(numbers.day, numbers.dayMaster);
    if (numbers.dayMaster)
        text += u", a master day"_s;
    if (numbers.date == m_today)
        text += u", today"_s;
    return text;
}

PanelRows CInfoMonthWidget::accessibleRows() const
{
    PanelRows rows;
    for (int i = 0; i < m_grid.cells.size(); ++i)
        rows.append({dateDescription(m_grid.cells.at(i)), cellRect(i)});
    return rows;
}

void CInfoMonthWidget::updateAccessibleTexts()
{
    // Without a grid the description is cleared as well, so that no date of an earlier grid is
    // still read out.
    if (m_grid.isEmpty()) {
        setAccessibleName(u"Personal days"_s);
        setAccessibleDescription(QString());
        return;
    }
    const PersonalNumbers &m = m_grid.monthNumbers;
    setAccessibleName(u"Personal days, "_s + locale().standaloneMonthName(m_grid.month) + u' '
                      + QString::number(m_grid.year) + u", personal year "_s + personalNumberText(m.year, m.yearMaster)
                      + u", personal month "_s + personalNumberText(m.month, m.monthMaster));
    // cellOf is negative for a date the grid does not show, which must be ruled out before the
    // cell is read.
    const int selected = m_grid.cellOf(m_selected);
    setAccessibleDescription(selected < 0 ? QString() : dateDescription(m_grid.cells.at(selected)));
}

void CInfoMonthWidget::select(const QDate &date)
{
    // An invalid date is dropped here, so callers need not check theirs. Choosing the selected
    // date again emits no change either.
    if (!date.isValid() || date == m_selected)
        return;
    // Stored before the signal goes out, so that a receiver asking for selectedDate already gets
    // the new date.
    m_selected = date;
    updateAccessibleTexts();
    update();
    emit selectedDateChanged(date);
}

void CInfoMonthWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_grid.isEmpty()) {
        CInfoWidget::keyPressEvent(event);
        return;
    }
    // With nothing selected yet, moves count from the first day of the month: Right then lands on
    // the second.
    const QDate from = m_selected.isValid() ? m_selected : m_grid.firstDay();
    QDate to;
    switch (event->key()) {
    case Qt::Key_Left: to = from.addDays(-1); break;
    case Qt::Key_Right: to = from.addDays(1); break;
    case Qt::Key_Up: to = from.addDays(-PersonalMonthGrid::weekdays); break;
    case Qt::Key_Down: to = from.addDays(PersonalMonthGrid::weekdays); break;
    // addMonths keeps to the length of the target month: Page Down from 31 January gives the last
    // day of February, and Page Up from there gives that day number in January, not the 31st.
    case Qt::Key_PageUp: to = from.addMonths(-1); break;
    case Qt::Key_PageDown: to = from.addMonths(1); break;
    case Qt::Key_Home: to = m_today; break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space:
        // Selecting first matters when no date was selected: the first day becomes the selection
        // before it is activated. If it was selected already, only the activation is emitted.
        select(from);
        emit dateActivated(from);
        event->accept();
        return;
    default: CInfoWidget::keyPressEvent(event); return;
    }
    select(to);
    event->accept();
}

void CInfoMonthWidget::mousePressEvent(QMouseEvent *event)
{
    const int index = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : -1;
    if (index < 0) {
        CInfoWidget::mousePressEvent(event);
        return;
    }
    // A copy, not a reference into the grid: a receiver of the selection signal may call setGrid
    // and replace the cells before dateActivated is emitted.
    const QDate date = m_grid.cells.at(index).date;
    select(date);
    emit dateActivated(date);
    event->accept();
}

bool CInfoMonthWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = cellAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // Passing the cell's rectangle makes the tip disappear once the mouse leaves that
            // cell, so the next cell can show its own.
            QToolTip::showText(help->globalPos(), dateDescription(m_grid.cells.at(index)), this, cellRect(index));
        }
        return true;
    }
    // The selection is drawn stronger while the view has the keyboard.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return CInfoWidget::event(event);
}

void CInfoMonthWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int bottom = bodyBottom();
    paintBodyBackground(painter, bottom);
    if (!m_grid.isEmpty()) {
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        const int right = width() - gridRightMargin;

        // The month, and on the right its personal year and month in their colours.
        const QRect monthLine(QPoint(gridLeft + 4, monthLineTop()), QPoint(right - 4, weekdayLineTop() - 1));
        painter.setFont(panelFont(u"Arial"_s, 11, true));
        painter.setPen(panelColors::accent);
        painter.drawText(monthLine, Qt::AlignLeft | Qt::AlignVCenter,
                         locale().standaloneMonthName(m_grid.month) + u' ' + QString::number(m_grid.year));
        const PersonalNumbers &m = m_grid.monthNumbers;
        // The second value picks the style: 0 marks a label in the text colour, anything else is a
        // number in the bold font and its own colour.
        const QList<std::pair<QString, int>> parts{{u"Personal year "_s, 0},
                                                   {personalNumberText(m.year, m.yearMaster), m.year},
                                                   {u"   Personal month "_s, 0},
                                                   {personalNumberText(m.month, m.monthMaster), m.month}};
        const QFont label = panelFont(u"Arial"_s, 10);
        const QFont number = panelFont(u"Arial"_s, 11, true);
        int x = monthLine.right();
        // Laid out from the right edge, so the last part comes first: each width is measured in
        // the part's own font and taken off x before drawing, which keeps the line flush right
        // whatever the numbers' lengths.
        for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
            painter.setFont(it->second ? number : label);
            const int w = painter.fontMetrics().horizontalAdvance(it->first);
            x -= w;
            painter.setPen(it->second ? numberColour(it->second) : panelColors::text);
            painter.drawText(QRect(x, monthLine.top(), w, monthLine.height()), Qt::AlignLeft | Qt::AlignVCenter,
                             it->first);
        }

        painter.setFont(panelFont(u"Arial"_s, 9));
        painter.setPen(dimText);
        for (int column = 0; column < PersonalMonthGrid::weekdays; ++column) {
            // The first week's cells lend their horizontal extent to the weekday names, so a grid
            // that is not empty needs at least one whole week.
            const QRect cell = cellRect(column);
            painter.drawText(QRect(cell.left(), weekdayLineTop(), cell.width(), weekdayLineHeight), Qt::AlignCenter,
                             locale().standaloneDayName(m_grid.columnDays[std::size_t(column)], QLocale::ShortFormat));
        }

        const QFont dateFont = panelFont(u"Arial"_s, 8);
        // Not const, because each cell sets the pixel size anew from its height, within 10 to 48:
        // a cell 40 pixels high gives 22, and one of 100 would give 55 and is held at 48.
        QFont dayFont = panelFont(u"Arial"_s, 16, true);
        const int selected = m_grid.cellOf(m_selected);
        for (int i = 0; i < m_grid.cells.size(); ++i) {
            const PersonalNumbers &n = m_grid.cells.at(i);
            const QRect r = cellRect(i);
            const bool inMonth = m_grid.inMonth(n.date);
            // Without the focus a selected cell keeps its usual face and shows only its outline.
            // The neighbouring months' numbers are blended towards this same face, so they fade
            // correctly on either.
            const QColor face = i == selected && hasFocus() ? selectedDay : inMonth ? monthDay : otherDay;
            painter.fillRect(r, face);
            const QRect inner = r.adjusted(4, 1, -5, -1);
            painter.setFont(dateFont);
            painter.setPen(inMonth ? panelColors::text : dimText);
            painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(n.date.day()));
            if (n.dayMaster) {
                painter.setFont(panelFont(u"Arial"_s, 8, true));
                painter.setPen(inMonth ? panelColors::mark : blended(panelColors::mark, face, 0.5));
                painter.drawText(inner, Qt::AlignRight | Qt::AlignTop, QString::number(n.dayMaster));
            }
            // The number fills about half the cell's height, below the date.
            dayFont.setPixelSize(qBound(10, r.height() * 11 / 20, 48));
            painter.setFont(dayFont);
            const QColor colour = numberColour(n.day);
            painter.setPen(inMonth ? colour : blended(colour, face, 0.55));
            // Taking a fifth off the top moves the centred number down by a tenth of the height, 4
            // pixels in a cell 40 high, away from the date in the corner.
            painter.drawText(r.adjusted(0, r.height() / 5, 0, 0), Qt::AlignCenter, QString::number(n.day));

            painter.setBrush(Qt::NoBrush);
            if (n.date == m_today) {
                painter.setPen(QPen(panelColors::accent, 1));
                // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's
                // right and bottom, hence the -1; the selection's outline lies a pixel further in,
                // so both show when today is selected.
                painter.drawRect(r.adjusted(0, 0, -1, -1));
            }
            if (i == selected) {
                painter.setPen(QPen(panelColors::text, 1));
                painter.drawRect(r.adjusted(1, 1, -2, -2));
                if (hasFocus())
                    painter.drawRect(r.adjusted(2, 2, -3, -3));
            }
        }
    }
    // Comes last, so that the frame and header lie over the cells, and outside the condition, so
    // that an empty grid still gets them.
    paintBodyFrameAndHeader(painter, bottom);
}
