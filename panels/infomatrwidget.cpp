#include "infomatrwidget.h"

#include "panelpicture.h"
#include "panelstyle.h"

#include <QLabel>
#include <QPainter>

QLabel *createMatrixCaption(QWidget *panel, const QImage &backgroundImage)
{
    return createCaptionLabel(panel, QRect(QPoint(10, 1), QPoint(logicalSize(backgroundImage).width() - 11, 28)));
}

CInfoMatrWidget::CInfoMatrWidget(const QImage &backgroundImage, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), backgroundImage(backgroundImage)
{
    titleLabel = createMatrixCaption(this, backgroundImage);
    resize(600, 291);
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
    for (const MatrixCellPlace &cell : matrixCellPlaces()) {
        const QString digitText = cell.digitCell ? QString::number(cell.digit) : QStringLiteral("*");
        drawMatrixCell(painter, cell.x, cell.y, matrixCellCaption(cell.row, cell.column, false),
                       matrixCells[cell.row][cell.column], digitText);
    }
}
