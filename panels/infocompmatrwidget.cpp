/*
 * Draws a square of cells over a background picture, each cell joining two counts into one text.
 * Painting and the accessible rows walk the same matrixCellPlaces() and both take their text from
 * compMatrixCellText, so a change made there reaches both.
 */
#include "infocompmatrwidget.h"

#include "infomatrwidget.h"

#include <QPainter>

CInfoCompMatrWidget::CInfoCompMatrWidget(const QImage &backgroundImage, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), backgroundImage(backgroundImage)
{
    titleLabel = createMatrixCaption(this, backgroundImage);
    resize(600, 291);
    installPanelAccessibility();
}

PanelRows CInfoCompMatrWidget::accessibleRows() const
{
    PanelRows rows;
    for (const MatrixCellPlace &cell : matrixCellPlaces()) {
        // The person's count goes first, then the partner's; paintEvent passes them in the same
        // order, and swapping only one place would make the two disagree.
        const QString value = compMatrixCellText(matrixCells[0][cell.row][cell.column],
                                                 matrixCells[1][cell.row][cell.column]);
        rows.append({panelRowText(matrixCellCaption(cell.row, cell.column, true), value), matrixCellRect(cell)});
    }
    return rows;
}

void CInfoCompMatrWidget::drawMatrixCell(QPainter &painter, int x, int y, const QString &caption, int personCount,
                                         int partnerCount) const
{
    paintMatrixCell(painter, x, y, caption, compMatrixCellText(personCount, partnerCount));
}

void CInfoCompMatrWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Has to come first, since the cells are painted over it.
    painter.drawImage(QPoint(0, 0), backgroundImage);
    for (const MatrixCellPlace &cell : matrixCellPlaces())
        drawMatrixCell(painter, cell.x, cell.y, matrixCellCaption(cell.row, cell.column, true),
                       matrixCells[0][cell.row][cell.column], matrixCells[1][cell.row][cell.column]);
}
