/*
 * Paints a grid of counts over a background picture and offers the same cells as accessible rows.
 * Both walk matrixCellPlaces() and get their text from matrixCellText, given the count and the
 * cell's digit text, so they stay in step. The couple's panel also builds its title with
 * createMatrixCaption, so moving the title here moves it there too.
 */
#include "infomatrwidget.h"

#include "panelpicture.h"
#include "panelstyle.h"

#include <QLabel>
#include <QPainter>

QLabel *createMatrixCaption(QWidget *panel, const QImage &backgroundImage)
{
    // Both corner points lie inside the rectangle: a logical width of 600 gives x from 10 to 589,
    // which leaves 10 pixels free on either side.
    return createCaptionLabel(panel, QRect(QPoint(10, 1), QPoint(logicalSize(backgroundImage).width() - 11, 28)));
}

CInfoMatrWidget::CInfoMatrWidget(const QImage &backgroundImage, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), backgroundImage(backgroundImage)
{
    titleLabel = createMatrixCaption(this, backgroundImage);
    resize(600, 291);
    installPanelAccessibility();
}

PanelRows CInfoMatrWidget::accessibleRows() const
{
    PanelRows rows;
    for (const MatrixCellPlace &cell : matrixCellPlaces()) {
        const QString value = matrixCellText(matrixCells[cell.row][cell.column], matrixCellDigitText(cell));
        rows.append({panelRowText(matrixCellCaption(cell.row, cell.column, false), value), matrixCellRect(cell)});
    }
    return rows;
}

void CInfoMatrWidget::drawMatrixCell(QPainter &painter, int x, int y, const QString &caption, int count,
                                     const QString &digitText) const
{
    paintMatrixCell(painter, x, y, caption, matrixCellText(count, digitText));
}

void CInfoMatrWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), backgroundImage);
    for (const MatrixCellPlace &cell : matrixCellPlaces())
        drawMatrixCell(painter, cell.x, cell.y, matrixCellCaption(cell.row, cell.column, false),
                       matrixCells[cell.row][cell.column], matrixCellDigitText(cell));
}
