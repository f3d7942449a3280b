#include "infotodaywidget.h"

#include "panelstyle.h"

#include <QPainter>

using namespace Qt::StringLiterals;

CInfoTodayWidget::CInfoTodayWidget(const QImage &headerImage, QWidget *parent, Qt::WindowFlags flags)
    : CInfoWidget(headerImage, parent, flags)
{
    resize(180, 104);
}

void CInfoTodayWidget::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}

void CInfoTodayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), headerImage);
    if (rowValues.size() < 3)
        return;
    painter.setPen(QColor(237, 219, 178));
    painter.setFont(panelFont(u"Arial"_s, 32, true));
    painter.drawText(QPoint(40, 60), rowValues.at(2));
    painter.setFont(panelFont(u"Arial"_s, 11, true));
    painter.drawText(QPoint(90, 40), rowValues.at(1));
    painter.drawText(QPoint(90, 60), rowValues.at(0));
    painter.setPen(panelColors::accent);
    painter.drawText(QRect(QPoint(15, 0), QPoint(179, 24)), Qt::AlignCenter, u"Today"_s);
}
