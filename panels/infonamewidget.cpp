#include "infonamewidget.h"

#include "engine/calcoptions.h"
#include "engine/textnormalize.h"
#include "panelstyle.h"
#include "richnumbertext.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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

std::optional<CInfoNameWidget::Letter> CInfoNameWidget::letterAt(QPoint pos) const
{
    const int column = floorDiv(pos.x() - 3, columnWidth);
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
        highlightLabel->move(columnWidth * hit->idx + 3, hitBlockPitch * hit->row + headerHeight() + 2);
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

    paintRowBackground(painter, n);
    for (int i = 0; i < n; ++i) {
        const int y = rowTop(i);
        // One column per character, as in the engine's value lines: a character outside
        // the BMP takes one column, not one per half of its surrogate pair.
        const QStringList row = characterCells(rowLabels.at(i));
        const int nameRow = i < 3 ? 1 : 4;
        const QStringList guide = characterCells(nameRow < n ? rowLabels.at(nameRow).toUpper() : QString());
        const bool isNameLine = i == 1 || i == 4;
        for (int j = 0; j < row.size(); ++j) {
            const QChar letter = j < guide.size() ? guide.at(j).front() : QChar(u' ');
            const bool master = letter == u'K' || letter == u'V';
            painter.setPen(master && pythagoreanMarks ? markPen : normalPen);
            const QRect cell(4 + columnWidth * j, y, columnWidth, 16);
            // Without the reduction of K and V their values are 11 and 22: two digits
            // stacked in the one column the letter has.
            if (master && !isNameLine && row.at(j) != u" "_s && masterDigits && pythagoreanMarks) {
                painter.setFont(stackedFont);
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                                 letter == u'K' ? u"1\n1"_s : u"2\n2"_s);
            } else {
                painter.setFont(letterFont);
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, row.at(j));
            }
        }
        painter.setPen(normalPen);
        painter.setFont(valueFont);
        if (i < rowValues.size())
            drawRichNumberText(painter, columnWidth * int(row.size()) + 13, y, rowValues.at(i), false);
        if (i % 3 == 0 && i > 0) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(separatorPen);
            painter.drawLine(QPoint(0, y), QPoint(w - 2, y));
            painter.restore();
        }
    }
    paintFrameAndHeader(painter, n);
}
