#pragma once

#include <QImage>
#include <QScrollArea>

class QLabel;

/// The chart page's picture. It first shows the whole chart fitted into the page, where
/// its text is only a few pixels high; a click or turning the wheel forward shows it at
/// its full size (one picture pixel to one screen pixel), the point under the pointer
/// kept in place, to be moved with the wheel, the scroll bars or by dragging. Another
/// click, or Ctrl and the wheel turned back, shows the whole chart again.
class CChartView : public QScrollArea
{
    Q_OBJECT

public:
    explicit CChartView(QWidget *parent = nullptr);

    /// The label the picture is shown in.
    QLabel *label() const { return m_label; }
    /// Shows \a chart, fitted or at full size as the view is set; a null image clears it.
    void setChart(const QImage &chart);
    bool isFullSize() const { return m_fullSize; }
    /// Fitted or at full size; \a anchor, a point of the viewport, stays over the same
    /// point of the chart (the centre when it is outside the viewport).
    void setFullSize(bool full, QPointF anchor = QPointF(-1, -1));

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showPicture();
    QRectF fittedRect() const;
    QSizeF fullSize() const;

    QImage m_chart;
    QLabel *m_label = nullptr;
    bool m_fullSize = false;
    bool m_pressed = false;
    bool m_dragged = false;
    QPoint m_pressAt;
    QPoint m_scrollAtPress;
};
