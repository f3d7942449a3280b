#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>

/// The eight boxes of the chart, in the order they are painted.
enum class ChartBox {
    MainFeatures,
    AdditionalFeatures,
    LifeCycles,
    Bridges,
    Name,
    Planes,
    Psychomatrix,
    Calendar,
};
constexpr int chartBoxCount = 8;

/// Box widths in box units: the four lists are narrow, the others wide.
constexpr int chartNarrowWidth = 198;
constexpr int chartWideWidth = 648;

/// Where the boxes and the heading of one layout sit on its picture. Box positions and
/// the offset are in box units: a box at (x, y) has its origin at image pixel
/// (scale() * (x + offset.x()), scale() * (y + offset.y())).
struct ChartLayout
{
    double scaleCorrection = 0; ///< added to 3.0
    QPoint offset;
    std::array<QPoint, chartBoxCount> boxes; ///< indexed by ChartBox
    int fillAlpha = 0;                       ///< alpha of the box fills
    QRect headingRect;                       ///< image pixels
    QColor headingColor;

    double scale() const { return 3.0 + scaleCorrection; }
    QPoint box(ChartBox b) const { return boxes[static_cast<size_t>(b)]; }
    /// The image pixels a box covers, caption and frame included.
    QRectF boxArea(ChartBox b) const;
};

constexpr int chartLayoutCount = 12;

/// The placement of layout index 0..11. An index out of range gives the first layout.
const ChartLayout &chartLayout(int index);
/// The chooser's caption of a layout: "Layout 1" .. "Layout 10", "Blank V", "Blank H".
QString chartLayoutName(int index);
/// The picture of a layout in the images folder: "numl1.jpg" .. "numl12.jpg".
QString chartLayoutFile(int index);
