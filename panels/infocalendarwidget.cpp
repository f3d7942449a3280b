#include "infocalendarwidget.h"

#include "chart/fittedfont.h"
#include "engine/numerology.h"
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
    if (yearBase <= 0 || !calendarDate.isValid() || row < 0 || row > 2)
        return texts;
    const auto digit = &CNumerology::reduceToDigit;
    const auto personalYear = [this, digit](int year) { return digit(digit(year) + yearBase); };
    // Months and days of the neighbouring year still count with this year's personal
    // year: the calendar reads around one chosen date.
    const int thisYear = personalYear(calendarDate.year());
    const auto personalMonth = [thisYear, digit](const QDate &d) { return digit(digit(d.month()) + thisYear); };
    for (int k = 0; k < 9; ++k) {
        const int offset = k - 2;
        if (row == 0) {
            const int year = calendarDate.year() + offset;
            texts << QString::number(personalYear(year)) + u" ("_s + QString::number(year) + u')';
        } else if (row == 1) {
            const QDate d = calendarDate.addMonths(offset);
            texts << QString::number(personalMonth(d)) + u" ("_s
                         + QLocale().standaloneMonthName(d.month(), QLocale::ShortFormat) + u')';
        } else {
            const QDate d = calendarDate.addDays(offset);
            texts << QString::number(digit(digit(d.day()) + personalMonth(d))) + u" ("_s + QString::number(d.day())
                         + u')';
        }
    }
    return texts;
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
        for (int k = 0; k < texts.size(); ++k)
            drawFittedText(painter, QRect(54 + 60 * k, y0 + 16 * row, 60, 16), Qt::AlignCenter, texts.at(k), font, 2);
    }
    for (int i = 0; i < n; ++i)
        drawFittedText(painter, QRect(4, y0 + 16 * i, 46, 16), Qt::AlignLeft | Qt::AlignVCenter, rowLabels.at(i), font);
    paintFrameAndHeader(painter, n);
}
