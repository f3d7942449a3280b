#pragma once

#include "infowidget.h"

/// The small today box: the personal day large, the personal month and year beside it.
/// Its values are the personal year, month and day texts, in that order.
class CInfoTodayWidget : public CInfoWidget
{
    Q_OBJECT

public:
    explicit CInfoTodayWidget(const QImage &headerImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    /// "Today", which the box paints over its picture.
    QString accessibleCaption() const override;
    /// The year, month and day beside their row labels, where each is painted.
    PanelRows accessibleRows() const override;

signals:
    /// Any click on the box (the window opens or closes the calendar pop-out with it).
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
