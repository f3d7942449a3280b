/*
 * Paints an info panel by hand: the background, then the label and value texts, then the frame
 * lines and the header picture on top. The number of rows sets the height of the painted body
 * through one formula that background and frame share, so they stay in step. Painting and the
 * accessible rows read the same two lists under the same condition, so what is read out matches
 * what is painted.
 */
#include "infowidget.h"

#include "chart/fittedfont.h"
#include "panelpicture.h"
#include "panelstyle.h"
#include "richnumbertext.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Outline whose two corners (both included) are a and b, for a one-pixel pen.
void drawOutline(QPainter &painter, QPoint a, QPoint b)
{
    // drawRect with a one-pixel pen puts its right line at x + width, so b - a without + 1 lands
    // on b: from x 0 to 197 the last column is 197.
    painter.drawRect(QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y()));
}

} // namespace

CInfoWidget::CInfoWidget(const QImage &headerImage, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), headerImage(headerImage)
{
    const QSize picture = logicalSize(headerImage);
    // A QRect made from two points includes both: a 200 by 20 picture gives a label from (10, 1)
    // to (189, 18).
    titleLabel = createCaptionLabel(this, QRect(QPoint(10, 1), QPoint(picture.width() - 11, picture.height() - 2)));
    resize(200, 100);
    installPanelAccessibility();
}

QString CInfoWidget::accessibleCaption() const
{
    return titleLabel->text();
}

PanelRows CInfoWidget::accessibleRows() const
{
    PanelRows rows;
    // Without this check at(i) could run past the end of a shorter value list.
    if (rowValues.size() != rowLabels.size())
        return rows;
    for (qsizetype i = 0; i < rowLabels.size(); ++i)
        rows.append({panelRowText(rowLabels.at(i), rowValues.at(i)), rowRect(int(i))});
    return rows;
}

int CInfoWidget::headerHeight() const
{
    return logicalSize(headerImage).height();
}

void CInfoWidget::paintRowBackground(QPainter &painter, int rows) const
{
    // With a 20-pixel header and 3 rows the bottom is 73: the last row band covers 55 to 70, the
    // inner frame line is at 71 and the outer at 72.
    paintBodyBackground(painter, headerHeight() + 16 * rows + 5);
}

void CInfoWidget::paintFrameAndHeader(QPainter &painter, int rows) const
{
    paintBodyFrameAndHeader(painter, headerHeight() + 16 * rows + 5);
}

void CInfoWidget::paintBodyBackground(QPainter &painter, int bottom) const
{
    painter.fillRect(QRect(QPoint(0, headerHeight()), QPoint(width() - 2, bottom)), panelColors::rowBackground);
}

void CInfoWidget::paintBodyFrameAndHeader(QPainter &painter, int bottom) const
{
    const int top = headerHeight();
    const int w = width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(panelColors::outerFrame, 1));
    drawOutline(painter, QPoint(0, top - 1), QPoint(w - 3, bottom - 1));
    painter.setPen(QPen(panelColors::innerFrame, 1));
    drawOutline(painter, QPoint(1, top - 1), QPoint(w - 4, bottom - 2));
    painter.restore();
    // Comes last because both frames have their top line at top - 1, inside the picture, which
    // covers it.
    painter.drawImage(QPoint(0, 0), headerImage);
}

void CInfoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont rowFont = panelFont(u"Arial"_s, 10);
    const QFont longValueFont = panelFont(u"Arial"_s, 8);
    painter.setPen(QPen(panelColors::text, 1));
    const int n = int(rowLabels.size());
    paintRowBackground(painter, n);
    if (n > 0 && rowValues.size() == n) {
        // A label ends a few pixels before the value column and a value inside the frame;
        // the few longer ones ("Rational Thought") are condensed to fit.
        const qreal labelRoom = valueX - 4 - 4;
        const qreal valueRoom = width() - 8 - valueX;
        for (int i = 0; i < n; ++i) {
            const int y = rowTop(i);
            const QString &label = rowLabels.at(i);
            painter.setFont(fittedFont(painter, rowFont, label, labelRoom));
            drawRichNumberText(painter, 4, y, label, plainValues);
            const QString &value = rowValues.at(i);
            // Long values (several karmic lessons, a long derivation) would run past the
            // panel's edge in the row font.
            const bool longValue = value.size() > 12;
            // The limit counts characters: "11+11+1=23=5" has 12 and keeps the row font; 13 switch
            // to the smaller font, drawn 3 pixels lower.
            painter.setFont(fittedFont(painter, longValue ? longValueFont : rowFont, value, valueRoom));
            drawRichNumberText(painter, valueX, longValue ? y + 3 : y, value, plainValues);
        }
    }
    paintFrameAndHeader(painter, n);
}
