/*
 * Turns the calendar's numbers into cell texts in one place, columnTexts, which both the painting
 * and the accessible rows read, so the two show the same values. The calendar is a plain member:
 * assigning it does not repaint the panel by itself, so the change shows at the next paint event.
 */
#include "infocalendarwidget.h"

#include "chart/fittedfont.h"
#include "panelstyle.h"

#include <QLocale>
#include <QPainter>

using namespace Qt::StringLiterals;

CInfoCalendarWidget::CInfoCalendarWidget(const QImage &headerImage, QWidget *parent, Qt::WindowFlags flags)
    : CInfoWidget(headerImage, parent, flags)
{
    resize(600, 90);
}

QStringList CInfoCalendarWidget::columnTexts(int row) const
{
    QStringList texts;
    // The empty list needs no special case in the callers: the paint loop then runs zero times and
    // join gives an empty string.
    if (calendar.isEmpty() || row < 0 || row > 2)
        return texts;
    const PersonalCalendar &c = calendar;
    for (std::size_t k = 0; k < PersonalCalendar::columns; ++k) {
        if (row == 0) {
            texts << QString::number(c.personalYears[k]) + u" ("_s + QString::number(c.years[k]) + u')';
        } else if (row == 1) {
            // The month name follows the default locale, in the form used without a day beside it.
            texts << QString::number(c.personalMonths[k]) + u" ("_s
                         + QLocale().standaloneMonthName(c.months[k].month(), QLocale::ShortFormat) + u')';
        } else {
            texts << QString::number(c.personalDays[k]) + u" ("_s + QString::number(c.days[k].day()) + u')';
        }
    }
    return texts;
}

PanelRows CInfoCalendarWidget::accessibleRows() const
{
    PanelRows rows;
    for (int i = 0; i < rowLabels.size(); ++i)
        rows.append({panelRowText(rowLabels.at(i), columnTexts(i).join(u", "_s)), rowRect(i)});
    return rows;
}

void CInfoCalendarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int n = int(rowLabels.size());
    const int y0 = rowTop(0);
    paintRowBackground(painter, n);
    const QFont font = panelFont(u"Arial"_s, 10);
    painter.setPen(QPen(panelColors::text, 1));
    // Month names of some languages are longer than the column; condensed, they keep
    // clear of the next one.
    for (int row = 0; row < 3; ++row) {
        const QStringList texts = columnTexts(row);
        // Nine columns of 60 pixels from x = 54 end at 594, inside the 600 pixels the constructor
        // sets.
        for (int k = 0; k < texts.size(); ++k)
            drawFittedText(painter, QRect(54 + 60 * k, y0 + 16 * row, 60, 16), Qt::AlignCenter, texts.at(k), font, 2);
    }
    for (int i = 0; i < n; ++i)
        drawFittedText(painter, QRect(4, y0 + 16 * i, 46, 16), Qt::AlignLeft | Qt::AlignVCenter, rowLabels.at(i), font);
    paintFrameAndHeader(painter, n);
}
