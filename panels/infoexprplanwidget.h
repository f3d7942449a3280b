#pragma once

#include "infowidget.h"

/// The planes of expression: letter counts per plane (Mental, Physical, Emotional,
/// Intuitive) and row, with totals. rowValues hold the 20 cells of the engine's planes
/// grid, rows of five (four planes, then the row total; the last row the plane totals);
/// rowLabels a caption (not drawn) and the three row names.
class CInfoExprPlanWidget : public CInfoWidget
{
    Q_OBJECT

public:
    explicit CInfoExprPlanWidget(const QImage &headerImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    /// The head row with the plane totals, then each row name with its total and its
    /// four plane cells.
    PanelRows accessibleRows() const override;

private:
    /// Cell \a index of the grid; empty where the window gave none.
    QString cell(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
