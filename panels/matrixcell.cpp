/*
 * Turns the 18 counts of a psychomatrix into a table of rows and columns, and supplies the place,
 * caption, text and painting of a cell. The layout is written down in the counts table, the place
 * list and the caption list, which must agree on row and column. A place's digit flag decides,
 * through matrixCellDigitText, whether matrixCellText repeats a digit or writes a total.
 */
#include "matrixcell.h"

#include "panelstyle.h"
#include "special/psychomatrix.h"

#include <QPainter>

using namespace Qt::StringLiterals;

MatrixCells matrixCellsFromCounts(const std::array<int, 18> &c)
{
    using enum CNumerologyPMatrix::CountIndex;
    MatrixCells cells{};
    cells[0] = {c[1], c[4], c[7], c[Line147]};
    cells[1] = {c[2], c[5], c[8], c[Line258]};
    cells[2] = {c[3], c[6], c[9], c[Line369]};
    cells[3] = {c[Line123], c[Line456], c[Line789], c[Diagonal159]};
    // Row 4 has a painted place for column 0 alone; the zeros fill up the array.
    cells[4] = {c[Diagonal357], 0, 0, 0};
    return cells;
}

const std::array<MatrixCellPlace, 17> &matrixCellPlaces()
{
    static const std::array<MatrixCellPlace, 17> places = [] {
        std::array<MatrixCellPlace, 17> list{};
        const int xs[] = {131, 250, 369, 488};
        const int ys[] = {35, 98, 161, 224};
        int i = 0;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                const bool digit = row < 3 && column < 3;
                // Digits run down the columns: row 1, column 2 gives 3 * 2 + 1 + 1 = 8, matching
                // c[8] in matrixCellsFromCounts.
                list[i++] = {row, column, xs[column], ys[row], digit, digit ? 3 * column + row + 1 : 0};
            }
        }
        list[i] = {4, 0, 12, 224, false, 0};
        return list;
    }();
    return places;
}

QString matrixCellCaption(int row, int column, bool compatibility)
{
    static const QString captions[17] = {
        u"Character"_s,      u"Health"_s,         u"Luck"_s,     u"Purposeful"_s,   u"Energy"_s,      u"Intuition"_s,
        u"Duty"_s,           u"Family forming"_s, u"Interest"_s, u"Labour"_s,       u"Memory"_s,      u"Stability"_s,
        u"Self appraisal"_s, u"Finance"_s,        u"Talent"_s,   u"Spirituality"_s, u"Sexual life"_s,
    };
    // Row 3, column 1 gives 13, the 4-5-6 line. Callers must keep the column within 0 to 3: row 0,
    // column 5 would give 5, the index of row 1, column 1.
    const int index = row == 4 ? 16 : 4 * row + column;
    if (index < 0 || index > 16)
        return QString();
    if (index == 13 && compatibility)
        return u"Money"_s;
    return captions[index];
}

QString matrixCellText(int count, const QString &digitText)
{
    QString value;
    if (digitText == u"*"_s) {
        if (count > 0)
            value = QString::number(count);
    } else {
        // A count of 3 for "7" gives "777"; zero or less gives an empty text, which becomes "-"
        // below.
        value = digitText.repeated(qMax(0, count));
    }
    return value.isEmpty() ? u"-"_s : value;
}

QString matrixCellDigitText(const MatrixCellPlace &place)
{
    return place.digitCell ? QString::number(place.digit) : u"*"_s;
}

QRect matrixCellRect(const MatrixCellPlace &place)
{
    // Spans both texts of paintMatrixCell: the caption box starts at y + 5 and the value box ends
    // at y + 10 + 57 = y + 67, hence the height of 62.
    return QRect(place.x, place.y + 5, 105, 62);
}

QString compMatrixCellText(int personCount, int partnerCount)
{
    const auto part = [](int count) { return count < 1 ? u"-"_s : QString::number(count); };
    return part(personCount) + u'/' + part(partnerCount);
}

void paintMatrixCell(QPainter &painter, int x, int y, const QString &caption, const QString &value)
{
    painter.setFont(panelFont(u"Tahoma"_s, 12, true));
    painter.setPen(panelColors::accent);
    painter.drawText(QRect(x, y + 10, 105, 57), Qt::AlignCenter, value);
    painter.setFont(panelFont(u"Tahoma"_s, 9));
    painter.setPen(QColor(237, 219, 178));
    painter.drawText(QRect(x, y + 5, 105, 18), Qt::AlignCenter, caption);
}
