#pragma once

#include <QRect>
#include <QString>

#include <array>

class QPainter;

/// The psychomatrix as the matrix panels lay it out, rows by columns:
///   row 0: digits 1, 4, 7 and the line 1-4-7
///   row 1: digits 2, 5, 8 and the line 2-5-8
///   row 2: digits 3, 6, 9 and the line 3-6-9
///   row 3: the lines 1-2-3, 4-5-6, 7-8-9 and the diagonal 1-5-9
///   row 4: the diagonal 3-5-7 (column 0 only)
using MatrixCells = std::array<std::array<int, 4>, 5>;

/// The cells of the 18 matrixCounts of a psychomatrix (digits 0..9, then the lines
/// 1-2-3, 4-5-6, 7-8-9, 1-4-7, 2-5-8, 3-6-9, 1-5-9, 3-5-7); the count of 0 is not shown.
MatrixCells matrixCellsFromCounts(const std::array<int, 18> &counts);

/// The table cell of a matrix panel: where it is painted and its caption.
struct MatrixCellPlace
{
    int row;
    int column;
    int x;
    int y;
    bool digitCell; ///< one of the nine digit cells (the rest are line totals)
    int digit;      ///< the digit of a digit cell
};

/// The 17 painted cells in the panel's order.
const std::array<MatrixCellPlace, 17> &matrixCellPlaces();

/// Caption of the cell at (\a row, \a column); the 4-5-6 line reads "Finance" on the
/// psychomatrix panel and "Money" on the compatibility panel.
QString matrixCellCaption(int row, int column, bool compatibility);

/// Value of a psychomatrix cell: the digit written \a count times for a digit cell
/// (\a digitText "1".."9"), the count for a line cell (\a digitText "*"); "-" when empty.
QString matrixCellText(int count, const QString &digitText);

/// The digit a digit cell writes ("1".."9"), "*" for a line total: what matrixCellText
/// takes for the cell at \a place.
QString matrixCellDigitText(const MatrixCellPlace &place);

/// Where paintMatrixCell paints the cell at \a place: its caption and its value.
QRect matrixCellRect(const MatrixCellPlace &place);

/// Value of a compatibility cell: the person's and the partner's count around "/", each
/// "-" below 1.
QString compMatrixCellText(int personCount, int partnerCount);

/// Paints one cell at (\a x, \a y): the value large in the middle, the caption above.
void paintMatrixCell(QPainter &painter, int x, int y, const QString &caption, const QString &value);
