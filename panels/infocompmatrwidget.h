#pragma once

#include "matrixcell.h"
#include "panelaccessible.h"

#include <QImage>
#include <QWidget>

class QLabel;

/// The psychomatrix square of a couple: the person's and the partner's count side by
/// side in every cell.
class CInfoCompMatrWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CInfoCompMatrWidget(const QImage &backgroundImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QImage backgroundImage;
    QLabel *titleLabel = nullptr;
    /// The person's cells, then the partner's.
    std::array<MatrixCells, 2> matrixCells{};

    void drawMatrixCell(QPainter &painter, int x, int y, const QString &caption, int personCount,
                        int partnerCount) const;

    /// Each cell's caption with its value, where the cell is painted.
    PanelRows accessibleRows() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
