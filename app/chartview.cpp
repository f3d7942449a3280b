/*
 * Shows one picture in a scroll area, fitted to the viewport or at one picture pixel per screen
 * pixel. A new chart, a change of mode and a resize all end in showPicture, which works out
 * pixmap, label size, scroll bar policy, cursor and tooltip afresh from m_chart and m_fullSize.
 * The mouse and wheel handlers either move the scroll bars or call setFullSize, which switches the
 * mode. A press records where it began, and the moves after it decide whether the release counts
 * as a click or ends a drag.
 */
#include "chartview.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// A press that moves less than this is a click, not a drag.
constexpr int dragDistance = 4;

} // namespace

CChartView::CChartView(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // showPicture sets the label's size itself; a resizable widget would be sized by the scroll
    // area instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    m_label = new QLabel;
    m_label->setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the label and turns its autoFillBackground on, so the
    // flag can be cleared only after this call.
    setWidget(m_label);
    // The page's own dark background shows around the chart.
    m_label->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    showPicture();
}

void CChartView::setChart(const QImage &chart)
{
    m_chart = chart;
    showPicture();
}

QSizeF CChartView::fullSize() const
{
    // In logical pixels: an image 1600 pixels wide on a screen of ratio 2 counts as 800.
    return QSizeF(m_chart.size()) / devicePixelRatioF();
}

QRectF CChartView::fittedRect() const
{
    // Where the fitted picture stands in the viewport (the label fills it, centring it).
    const QSizeF room = viewport()->size();
    // Scales up as well as down: a 1000x500 chart in a 500x500 viewport becomes 500x250 and stands
    // at (0, 125).
    const QSizeF fitted = fullSize().scaled(room, Qt::KeepAspectRatio);
    return {QPointF((room.width() - fitted.width()) / 2, (room.height() - fitted.height()) / 2), fitted};
}

void CChartView::setFullSize(bool full, QPointF anchor)
{
    if (full == m_fullSize || (full && m_chart.isNull()))
        return;
    // Measured before showPicture, because the scroll bars it allows can make the viewport
    // smaller.
    const QRectF fitted = fittedRect();
    if (!viewport()->rect().contains(anchor.toPoint()))
        anchor = QRectF(viewport()->rect()).center();
    // The point of the chart (in full-size pixels) under the anchor, before and after.
    const qreal scale = fitted.width() > 0 ? fullSize().width() / fitted.width() : 1;
    // Example for going to full size: a 1000-wide chart fitted to 500 at left edge 0 has scale 2,
    // so anchor x 200 is chart x 400, and the bar is later set to 400 - 200 = 200.
    const QPointF onChart = m_fullSize ? QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()) + anchor
                                       : (anchor - fitted.topLeft()) * scale;
    m_fullSize = full;
    showPicture();
    if (full) {
        // The bars take their range from the label's new size, so they are set after showPicture.
        // Values outside the range are clamped, so near a border the point may shift.
        horizontalScrollBar()->setValue(qRound(onChart.x() - anchor.x()));
        verticalScrollBar()->setValue(qRound(onChart.y() - anchor.y()));
    }
}

void CChartView::showPicture()
{
    // m_fullSize may stay true while the chart is null; the next chart then opens at full size.
    const bool full = m_fullSize && !m_chart.isNull();
    setHorizontalScrollBarPolicy(full ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(full ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(m_chart.isNull() ? Qt::ArrowCursor : full ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    setToolTip(m_chart.isNull() ? QString()
               : full           ? u"Drag or turn the wheel to move around; click for the whole chart"_s
                                : u"Click or turn the wheel for the chart at its full size"_s);
    const QSize room = viewport()->size();
    if (m_chart.isNull() || room.isEmpty()) {
        m_label->clear();
        m_label->resize(room);
        return;
    }
    // Drawn for the screen's pixels, so that the chart stays sharp on dense screens.
    const qreal ratio = devicePixelRatioF();
    if (full) {
        QPixmap picture = QPixmap::fromImage(m_chart);
        picture.setDevicePixelRatio(ratio);
        m_label->setPixmap(picture);
        // At least as large as the viewport, so that a smaller chart is centred by the label's
        // alignment.
        m_label->resize(fullSize().toSize().expandedTo(room));
        return;
    }
    QPixmap scaled = QPixmap::fromImage(m_chart).scaled(room * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    m_label->setPixmap(scaled);
    m_label->resize(room);
}

void CChartView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    showPicture();
}

void CChartView::wheelEvent(QWheelEvent *event)
{
    const int turn = event->angleDelta().y();
    if (!m_fullSize) {
        // Nothing to scroll in the whole chart: forward brings it closer.
        if (turn > 0)
            setFullSize(true, event->position());
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        if (turn < 0)
            setFullSize(false);
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void CChartView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_chart.isNull()) {
        QScrollArea::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragged = false;
    m_pressAt = event->position().toPoint();
    m_scrollAtPress = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    event->accept();
}

void CChartView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->position().toPoint() - m_pressAt;
    // Moving 2 right and 1 down gives 3 and is still a click; 2 and 2 give 4 and start a drag.
    // Once m_dragged is set, coming back to the start does not undo it.
    if (!m_dragged && moved.manhattanLength() < dragDistance)
        return;
    m_dragged = true;
    if (m_fullSize) {
        viewport()->setCursor(Qt::ClosedHandCursor);
        // Counted from the position at the press, not from the last move: scrolled to 100 and
        // dragged 30 to the right gives 70, so the chart follows the pointer.
        horizontalScrollBar()->setValue(m_scrollAtPress.x() - moved.x());
        verticalScrollBar()->setValue(m_scrollAtPress.y() - moved.y());
    }
    event->accept();
}

void CChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton) {
        QScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    // Only a drag has to restore the cursor here; after a click showPicture sets it.
    if (m_dragged)
        viewport()->setCursor(m_fullSize ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    else
        setFullSize(!m_fullSize, event->position());
    event->accept();
}
