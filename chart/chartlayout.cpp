/*
 * Holds the fixed geometry of twelve chart page layouts and answers questions about them by index.
 * One constant table gives each layout its box origins, offset and colour; chartLayout hands out a
 * row of it, and boxArea turns a box of that row into a scaled rectangle. The name and picture
 * file of a layout are derived from the same zero-based index, so the order of the table's rows
 * ties all three together.
 */
#include "chartlayout.h"

using namespace Qt::StringLiterals;

namespace {

// Box order in each row: Main Features, Additional Features, Life Cycles, Bridges, Name,
// Planes of Expression, Psychomatrix, Personal numbers calendar.
using Boxes = std::array<QPoint, chartBoxCount>;

// Portrait pages with the boxes in the left-hand columns of the page.
const Boxes portraitLeft{QPoint(-80, 15), {150, 15},  {385, 15},  {385, 110},
                         {-75, 200},      {-75, 350}, {-75, 500}, {-75, 650}};
// Coordinates may be negative because the layout's offset is added before scaling: with offset
// (240, 400) the first box starts at (150, 415).
const Boxes portraitShifted{QPoint(-90, 15), {140, 15},  {375, 15},  {375, 110},
                            {-85, 200},      {-80, 350}, {-80, 500}, {-80, 650}};
// Landscape and square pages: the four lists stacked on the right of the wide boxes.
const Boxes listsRight{QPoint(690, 15), {690, 155}, {690, 280}, {690, 380}, {20, 15}, {20, 160}, {20, 270}, {20, 390}};

// Takes the boxes by value, so the shared constant passed in keeps its own calendar position for
// the other layouts.
Boxes withCalendarAt(Boxes boxes, QPoint calendar)
{
    boxes[static_cast<size_t>(ChartBox::Calendar)] = calendar;
    return boxes;
}

const QColor black(0, 0, 0, 255);
const QColor white(255, 255, 255, 255);

// Built once, on the first call. Rows 10 and 11 must stay the two blank pages, since
// chartLayoutName picks them out by number.
const std::array<ChartLayout, chartLayoutCount> &layouts()
{
    static const std::array<ChartLayout, chartLayoutCount> table{{
        {-0.9, {240, 400}, portraitLeft, 222, {460, 430, 1200, 300}, black},
        {-0.9,
         {240, 400},
         {QPoint(-100, -100), {130, -100}, {365, -100}, {365, -5}, {-90, 55}, {-90, 195}, {-90, 300}, {-90, 400}},
         0,
         {460, 300, 1200, 300},
         black},
        {-0.9,
         {240, 400},
         {QPoint(-20, -50), {210, -50}, {445, -50}, {445, 50}, {-10, 140}, {-10, 300}, {-10, 460}, {-10, 620}},
         0,
         {550, 200, 1200, 300},
         black},
        {-0.9, {240, 400}, portraitShifted, 0, {350, 430, 1200, 300}, black},
        {-0.3, {100, 185}, listsRight, 222, {300, 210, 2600, 300}, black},
        {-0.1, {60, 150}, withCalendarAt(listsRight, {20, 380}), 255, {300, 150, 2600, 300}, black},
        {-0.9, {240, 400}, portraitShifted, 0, {350, 430, 1200, 300}, black},
        {-0.5,
         {240, 400},
         {QPoint(-180, -10), {50, -10}, {285, -10}, {285, 85}, {-170, 145}, {-170, 285}, {-170, 390}, {-170, 490}},
         0,
         {460, 530, 1200, 300},
         black},
        {0.0, {0, 0}, withCalendarAt(listsRight, {50, 800}), 222, {200, 1900, 1600, 300}, white},
        {0.0, {0, 0}, withCalendarAt(listsRight, {50, 800}), 222, {200, 1900, 1600, 300}, white},
        {0.0, {150, 200}, portraitLeft, 0, {300, 120, 1700, 300}, black},
        {0.35, {25, 140}, listsRight, 0, {300, 90, 2600, 300}, black},
    }};
    return table;
}

} // namespace

QRectF ChartLayout::boxArea(ChartBox b) const
{
    // Label rows of each box; the frame ends 26 units below the last row's start.
    static constexpr std::array<int, chartBoxCount> rows{6, 6, 4, 2, 6, 4, 4, 3};
    // The comparison relies on the enum order: boxes before Name are narrow, Name and those after
    // it wide.
    const int i = static_cast<int>(b);
    const int width = i < static_cast<int>(ChartBox::Name) ? chartNarrowWidth : chartWideWidth;
    const QPoint origin = box(b) + offset;
    const double s = scale();
    // Six rows make 16 * 6 + 27 = 123 units of height before scaling.
    return QRectF(s * origin.x(), s * origin.y(), s * (width + 1), s * (16 * rows[size_t(i)] + 27));
}

const ChartLayout &chartLayout(int index)
{
    // An index out of range falls back to the first layout, so the returned reference is valid for
    // any argument.
    if (index < 0 || index >= chartLayoutCount)
        index = 0;
    return layouts()[static_cast<size_t>(index)];
}

QString chartLayoutName(int index)
{
    if (index == 10)
        return u"Blank V"_s;
    if (index == 11)
        return u"Blank H"_s;
    return u"Layout "_s + QString::number(index + 1);
}

QString chartLayoutFile(int index)
{
    // File numbers start at 1: index 0 gives numl1.jpg, and the blank pages get numl11.jpg and
    // numl12.jpg.
    return u"numl"_s + QString::number(index + 1) + u".jpg"_s;
}
