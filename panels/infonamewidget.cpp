#include "infonamewidget.h"

#include "engine/calcoptions.h"
#include "engine/textnormalize.h"
#include "panelstyle.h"
#include "richnumbertext.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// Width of one letter column and the block pitch the mouse is tested against. Painted
// blocks are three 16-pixel rows apart (48); the hit blocks and the highlight are 51
// apart, which still puts every painted row of a block under its own name.
constexpr int columnWidth = 9;
constexpr int hitBlockPitch = 51;
constexpr int highlightHeight = 47;

// Floor division: positions above or left of the grid must not fold onto its first
// column or block.
int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

CInfoNameWidget::CInfoNameWidget(const QImage &headerImage, QWidget *parent, Qt::WindowFlags flags)
    : CInfoWidget(headerImage, parent, flags)
{
    setMouseTracking(true);
    resize(600, 133);
    highlightLabel = new QLabel(this);
    highlightLabel->setStyleSheet(u"QLabel { background-color: rgba(156, 182, 45, 21%); border: none; }"_s);
    highlightLabel->resize(columnWidth, highlightHeight);
    highlightLabel->hide();
}

int CInfoNameWidget::contentWidth() const
{
    const QFontMetrics metrics(panelFont(u"Arial"_s, 10), this);
    int widest = 0;
    for (qsizetype i = 0; i < rowLabels.size(); ++i) {
        const int sums = i < rowValues.size() ? metrics.horizontalAdvance(rowValues.at(i)) : 0;
        widest = qMax(widest, columnWidth * int(characterCells(rowLabels.at(i)).size()) + 13 + sums);
    }
    return widest;
}

int CInfoNameWidget::maximumScroll() const
{
    // The rows are seen between the frame's lines, from x 2 to x = width - 5.
    return qMax(0, contentWidth() + 4 - (width() - 5));
}

int CInfoNameWidget::horizontalScroll() const
{
    // Narrower contents (a shorter name typed since) pull the grid back.
    return qMin(m_scroll, maximumScroll());
}

void CInfoNameWidget::wheelEvent(QWheelEvent *event)
{
    const int most = maximumScroll();
    if (most == 0) {
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    const int steps = (delta.x() != 0 ? -delta.x() : -delta.y()) / 40; // 3 per notch
    m_scroll = qBound(0, horizontalScroll() + steps * columnWidth, most);
    if (interactive)
        highlightLabel->hide();
    update();
    event->accept();
}

std::optional<CInfoNameWidget::Letter> CInfoNameWidget::letterAt(QPoint pos) const
{
    const int column = floorDiv(pos.x() + horizontalScroll() - 3, columnWidth);
    const int block = floorDiv(pos.y() - (headerHeight() + 2), hitBlockPitch);
    if (column < 0 || block < 0 || block > 1)
        return std::nullopt;
    const qsizetype nameRow = 3 * block + 1;
    if (nameRow >= rowLabels.size() || column >= characterCells(rowLabels.at(nameRow)).size())
        return std::nullopt;
    return Letter{block, column};
}

void CInfoNameWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!interactive)
        return;
    if (const auto hit = letterAt(event->position().toPoint())) {
        highlightLabel->move(columnWidth * hit->idx + 3 - horizontalScroll(),
                             hitBlockPitch * hit->row + headerHeight() + 2);
        highlightLabel->show();
    } else {
        highlightLabel->hide();
    }
}

void CInfoNameWidget::mousePressEvent(QMouseEvent *event)
{
    if (!interactive || !(event->buttons() & Qt::LeftButton))
        return;
    if (const auto hit = letterAt(event->position().toPoint()))
        emit symbolCliked(hit->row, hit->idx);
}

void CInfoNameWidget::leaveEvent(QEvent *)
{
    if (interactive)
        highlightLabel->hide();
}

void CInfoNameWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont valueFont = panelFont(u"Arial"_s, 10);
    const QFont letterFont = panelFont(u"Courier"_s, 10);
    const QFont stackedFont = panelFont(u"Arial"_s, 5);
    const QPen normalPen(panelColors::text, 1);
    const QPen markPen(panelColors::mark);
    const QPen separatorPen(panelColors::outerFrame, 1);
    const bool masterDigits = !calcOptions().NameDD;
    const int n = int(rowLabels.size());
    const int w = width();
    const int scroll = horizontalScroll();
    const bool scrolls = maximumScroll() > 0;

    paintRowBackground(painter, n);
    if (scrolls) {
        // What lies beyond the frame is scrolled in, not drawn over it.
        painter.setClipRect(QRect(QPoint(2, headerHeight()), QPoint(w - 5, headerHeight() + 16 * n + 2)));
    }
    for (int i = 0; i < n; ++i) {
        const int y = rowTop(i);
        // One column per character, as in the engine's value lines: a character outside
        // the BMP takes one column, not one per half of its surrogate pair.
        const QStringList row = characterCells(rowLabels.at(i));
        const int nameRow = i < 3 ? 1 : 4;
        const QStringList guide = characterCells(nameRow < n ? rowLabels.at(nameRow).toUpper() : QString());
        const bool isNameLine = i == 1 || i == 4;
        painter.translate(-scroll, 0);
        for (int j = 0; j < row.size(); ++j) {
            // Most cells of the value lines are blank; laying out a blank draws nothing
            // and would cost as much as a letter. Columns scrolled out of sight neither.
            const int x = 4 + columnWidth * j;
            if (row.at(j) == u" "_s || x + columnWidth < scroll || x > scroll + w)
                continue;
            const QChar letter = j < guide.size() ? guide.at(j).front() : QChar(u' ');
            const bool master = letter == u'K' || letter == u'V';
            painter.setPen(master && pythagoreanMarks ? markPen : normalPen);
            const QRect cell(x, y, columnWidth, 16);
            // Without the reduction of K and V their values are 11 and 22: two digits
            // stacked in the one column the letter has.
            if (master && !isNameLine && row.at(j) != u" "_s && masterDigits && pythagoreanMarks) {
                painter.setFont(stackedFont);
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, letter == u'K' ? u"1\n1"_s : u"2\n2"_s);
            } else {
                painter.setFont(letterFont);
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, row.at(j));
            }
        }
        painter.setPen(normalPen);
        painter.setFont(valueFont);
        if (i < rowValues.size())
            drawRichNumberText(painter, columnWidth * int(row.size()) + 13, y, rowValues.at(i), false);
        painter.translate(scroll, 0);
        if (i % 3 == 0 && i > 0) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(separatorPen);
            painter.drawLine(QPoint(0, y), QPoint(w - 2, y));
            painter.restore();
        }
    }
    if (scrolls)
        paintScrollHints(painter, scroll);
    painter.setClipping(false);
    paintFrameAndHeader(painter, n);
}

// The rows fade out towards an edge where more of them lies, and a small arrow points
// there.
void CInfoNameWidget::paintScrollHints(QPainter &painter, int scroll) const
{
    const int top = headerHeight();
    const int bottom = top + 16 * int(rowLabels.size()) + 3;
    const int middle = (top + bottom) / 2;
    constexpr int fade = 24;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto hint = [&](int edge, int inward) {
        QLinearGradient gradient(edge, 0, edge + inward * fade, 0);
        gradient.setColorAt(0, panelColors::rowBackground);
        QColor clear = panelColors::rowBackground;
        clear.setAlpha(0);
        gradient.setColorAt(1, clear);
        painter.fillRect(QRect(QPoint(qMin(edge, edge + inward * fade), top), QSize(fade, bottom - top)), gradient);
        QPainterPath arrow;
        const qreal tip = edge + inward * 3;
        arrow.moveTo(tip, middle);
        arrow.lineTo(tip + inward * 5, middle - 5);
        arrow.lineTo(tip + inward * 5, middle + 5);
        arrow.closeSubpath();
        painter.fillPath(arrow, panelColors::accent);
    };
    if (scroll > 0)
        hint(2, 1);
    if (scroll < maximumScroll())
        hint(width() - 4, -1);
    painter.restore();
}
