/*
 * Paints the current date's three values over a fixed picture and emits clicked on a press of any
 * mouse button. Painting and the accessible rows share one table of baseline points, indexed like
 * rowValues, so the order year, month, day must hold in both.
 */
#include "infotodaywidget.h"

#include "panelstyle.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QString caption = u"Today"_s;

// Where the year (value 0), month (1) and day (2) are painted: their baseline points.
constexpr QPoint valueBaselines[3] = {{90, 60}, {90, 40}, {40, 60}};

} // namespace

CInfoTodayWidget::CInfoTodayWidget(const QImage &headerImage, QWidget *parent, Qt::WindowFlags flags)
    : CInfoWidget(headerImage, parent, flags)
{
    resize(180, 104);
}

void CInfoTodayWidget::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}

QString CInfoTodayWidget::accessibleCaption() const
{
    return caption;
}

PanelRows CInfoTodayWidget::accessibleRows() const
{
    PanelRows rows;
    if (rowValues.size() < 3)
        return rows;
    for (int i = 0; i < 3; ++i) {
        // Text is drawn from its baseline, so each box starts above it: the day at (40, 60) gets y
        // 26 to 65, the year at (90, 60) gets y 46 to 63.
        const QPoint baseline = valueBaselines[i];
        // The day is in the large font, the other two in the small one.
        const QRect box = i == 2 ? QRect(baseline.x(), baseline.y() - 34, 48, 40)
                                 : QRect(baseline.x(), baseline.y() - 14, width() - baseline.x() - 2, 18);
        rows.append({panelRowText(rowLabels.value(i), rowValues.at(i)), box});
    }
    return rows;
}

void CInfoTodayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), headerImage);
    // With fewer than three values only the picture appears, without the caption, and
    // accessibleRows is empty too.
    if (rowValues.size() < 3)
        return;
    painter.setPen(QColor(237, 219, 178));
    painter.setFont(panelFont(u"Arial"_s, 32, true));
    painter.drawText(valueBaselines[2], rowValues.at(2));
    painter.setFont(panelFont(u"Arial"_s, 11, true));
    painter.drawText(valueBaselines[1], rowValues.at(1));
    painter.drawText(valueBaselines[0], rowValues.at(0));
    painter.setPen(panelColors::accent);
    painter.drawText(QRect(QPoint(15, 0), QPoint(179, 24)), Qt::AlignCenter, caption);
}
