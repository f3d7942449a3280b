#include "infonamewidget.h"

#include "engine/calcoptions.h"
#include "engine/textnormalize.h"
#include "panelstyle.h"
#include "richnumbertext.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// Width of one letter column and the block pitch the mouse is tested against. Painted
// blocks are three 16-pixel rows apart (48); the hit blocks and the highlight are 51
// apart, which still puts every painted row of a block under its own name.
constexpr int columnWidth = 9;
constexpr int hitBlockPitch = 51;
constexpr int highlightHeight = 47;
constexpr int scrollBarHeight = 6;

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
    m_scrollBar = new QScrollBar(Qt::Horizontal, this);
    m_scrollBar->setObjectName(u"nameScrollBar"_s);
    m_scrollBar->setSingleStep(columnWidth);
    m_scrollBar->setCursor(Qt::ArrowCursor);
    m_scrollBar->setStyleSheet(
        u"QScrollBar:horizontal { background: %1; border: none; margin: 0; height: %3px; } "
        "QScrollBar::handle:horizontal { background: %2; min-width: 24px; border-radius: 3px; } "
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; border: none; background: none; "
        "} "
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"_s
            .arg(panelColors::innerFrame.name(), panelColors::accent.name())
            .arg(scrollBarHeight));
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_scroll = value;
        if (interactive)
            highlightLabel->hide();
        update();
    });
}

int CInfoNameWidget::contentWidth(int block) const
{
    const QFontMetrics metrics(panelFont(u"Arial"_s, 10), this);
    int widest = 0;
    for (qsizetype i = 3 * block; i < rowLabels.size() && i < 3 * block + 3; ++i) {
        const int sums = i < rowValues.size() ? metrics.horizontalAdvance(rowValues.at(i)) : 0;
        widest = qMax(widest, columnWidth * int(characterCells(rowLabels.at(i)).size()) + 13 + sums);
    }
    return widest;
}

int CInfoNameWidget::contentWidth() const
{
    return qMax(contentWidth(0), contentWidth(1));
}

int CInfoNameWidget::maximumScroll(int block) const
{
    // The rows are seen between the frame's lines, from x 2 to x = width - 5.
    return qMax(0, contentWidth(block) + 4 - (width() - 5));
}

int CInfoNameWidget::maximumScroll() const
{
    return qMax(maximumScroll(0), maximumScroll(1));
}

int CInfoNameWidget::horizontalScroll() const
{
    // Narrower contents (a shorter name typed since) pull the grid back.
    return qMin(m_scroll, maximumScroll());
}

int CInfoNameWidget::blockScroll(int block) const
{
    return qMin(horizontalScroll(), maximumScroll(block));
}

void CInfoNameWidget::updateScrollBar()
{
    const int most = maximumScroll();
    const int rowsBottom = headerHeight() + 16 * int(rowLabels.size()) + 5;
    // Just under the frame; a panel without room there has it over the frame's foot.
    const int y = qMin(rowsBottom + 1, height() - scrollBarHeight);
    m_scrollBar->setGeometry(2, y, width() - 6, scrollBarHeight);
    m_scrollBar->setPageStep(qMax(columnWidth, width() - 9));
    m_scrollBar->setRange(0, most);
    m_scrollBar->setVisible(most > 0);
}

void CInfoNameWidget::resizeEvent(QResizeEvent *event)
{
    CInfoWidget::resizeEvent(event);
    updateScrollBar();
}

void CInfoNameWidget::wheelEvent(QWheelEvent *event)
{
    updateScrollBar();
    if (maximumScroll() == 0) {
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    const int steps = (delta.x() != 0 ? -delta.x() : -delta.y()) / 40; // 3 per notch
    m_scrollBar->setValue(horizontalScroll() + steps * columnWidth);
    event->accept();
}

bool CInfoNameWidget::event(QEvent *event)
{
    // The sums of a long name run out of sight: a row's tool tip has the whole of them.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const PanelRows rows = accessibleRows();
        for (const PanelRow &row : rows) {
            if (row.rect.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), row.text, this, row.rect);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return CInfoWidget::event(event);
}

QStringList CInfoNameWidget::guideLetters(int row) const
{
    const int nameRow = row < 3 ? 1 : 4;
    return characterCells(nameRow < rowLabels.size() ? rowLabels.at(nameRow).toUpper() : QString());
}

bool CInfoNameWidget::showsMasterValue(int row, QChar letter, const QString &cell) const
{
    // Without the reduction of K and V their values are 11 and 22.
    const bool master = letter == u'K' || letter == u'V';
    return master && row % 3 != 1 && cell != u" "_s && !calcOptions().NameDD && pythagoreanMarks;
}

PanelRows CInfoNameWidget::accessibleRows() const
{
    PanelRows rows;
    for (int i = 0; i < rowLabels.size(); ++i) {
        QString head = rowLabels.at(i);
        if (i % 3 != 1) {
            const QStringList cells = characterCells(rowLabels.at(i));
            const QStringList guide = guideLetters(i);
            QStringList digits;
            for (qsizetype j = 0; j < cells.size(); ++j) {
                const QChar letter = j < guide.size() ? guide.at(j).front() : QChar(u' ');
                if (showsMasterValue(i, letter, cells.at(j)))
                    digits << (letter == u'K' ? u"11"_s : u"22"_s);
                else if (!cells.at(j).trimmed().isEmpty())
                    digits << cells.at(j);
            }
            head = (i % 3 == 0 ? u"Vowels "_s : u"Consonants "_s) + digits.join(u' ');
        }
        rows.append({panelRowText(head, rowValues.value(i)), rowRect(i)});
    }
    return rows;
}

std::optional<CInfoNameWidget::Letter> CInfoNameWidget::letterAt(QPoint pos) const
{
    const int block = floorDiv(pos.y() - (headerHeight() + 2), hitBlockPitch);
    if (block < 0 || block > 1)
        return std::nullopt;
    const int column = floorDiv(pos.x() + blockScroll(block) - 3, columnWidth);
    if (column < 0)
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
        highlightLabel->move(columnWidth * hit->idx + 3 - blockScroll(hit->row),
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
    const int n = int(rowLabels.size());
    const int w = width();
    // The window fills the rows and asks for a paint: the bar follows what is shown.
    updateScrollBar();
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
        const QStringList guide = guideLetters(i);
        const int scroll = blockScroll(i / 3);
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
            // Two digits stacked in the one column the letter has.
            if (showsMasterValue(i, letter, row.at(j))) {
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
        paintScrollHints(painter);
    painter.setClipping(false);
    paintFrameAndHeader(painter, n);
}

// The rows of a block fade out towards an edge where more of them lies, and a small
// arrow points there.
void CInfoNameWidget::paintScrollHints(QPainter &painter) const
{
    constexpr int fade = 24;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto hint = [&](int edge, int inward, int top, int bottom) {
        const int middle = (top + bottom) / 2;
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
    const int rows = int(rowLabels.size());
    for (int block = 0; 3 * block < rows; ++block) {
        const int top = block == 0 ? headerHeight() : rowTop(3 * block);
        const int bottom = qMin(rowTop(3 * block + 3), headerHeight() + 16 * rows + 3);
        const int scroll = blockScroll(block);
        if (scroll > 0)
            hint(2, 1, top, bottom);
        if (scroll < maximumScroll(block))
            hint(width() - 4, -1, top, bottom);
    }
    painter.restore();
}
