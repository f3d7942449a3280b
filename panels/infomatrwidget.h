#pragma once

#include "matrixcell.h"
#include "panelaccessible.h"

#include <QImage>
#include <QWidget>

class QLabel;

/// The psychomatrix as the 3 x 3 square, each digit written as often as it occurs, with
/// the line and diagonal totals around it, over its background picture.
class CInfoMatrWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CInfoMatrWidget(const QImage &backgroundImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QImage backgroundImage;
    QLabel *titleLabel = nullptr;
    MatrixCells matrixCells{};

    /// One cell at (\a x, \a y): \a count times \a digitText for a digit, or the count
    /// for a line total (\a digitText "*").
    void drawMatrixCell(QPainter &painter, int x, int y, const QString &caption, int count,
                        const QString &digitText) const;

    /// Each cell's caption with its value, where the cell is painted.
    PanelRows accessibleRows() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The caption label of a matrix panel over its background picture.
QLabel *createMatrixCaption(QWidget *panel, const QImage &backgroundImage);
