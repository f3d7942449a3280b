/*
 * Lays out a flat list of cells, five to a grid row, as a table whose head row carries the last
 * grid row. Painting and accessibleRows each work out their own indices into rowValues and read
 * them through cell(), so a change to the grid's layout has to be made in both.
 */
#include "infoexprplanwidget.h"

#include "chart/fittedfont.h"
#include "panelstyle.h"

#include <QPainter>

using namespace Qt::StringLiterals;

CInfoExprPlanWidget::CInfoExprPlanWidget(const QImage &headerImage, QWidget *parent, Qt::WindowFlags flags)
    : CInfoWidget(headerImage, parent, flags)
{
    resize(600, 100);
}

namespace {

const QString planeNames[] = {u"Mental"_s, u"Physical"_s, u"Emotional"_s, u"Intuitive"_s};

} // namespace

QString CInfoExprPlanWidget::cell(int index) const
{
    // Only the upper end is checked, as the callers' smallest index is 0; a short or empty
    // rowValues gives blank cells.
    return index < rowValues.size() ? rowValues.at(index) : QString();
}

PanelRows CInfoExprPlanWidget::accessibleRows() const
{
    PanelRows rows;
    if (rowLabels.isEmpty())
        return rows;
    // Cells hold commas of their own ("A4=4, 4"): semicolons part them.
    const auto planeCells = [this](int first) {
        QStringList cells;
        // Trimming drops the space left after the plane's name when its cell is empty.
        for (int c = 0; c < 4; ++c)
            cells << QString(planeNames[c] + u' ' + cell(first + c)).trimmed();
        return cells.join(u"; "_s);
    };
    rows.append({planeCells(15), rowRect(0)});
    // Panel row i shows grid row i - 1: for i = 2 the total is cell 9 and the planes are cells 5
    // to 8.
    for (int i = 1; i < rowLabels.size(); ++i)
        rows.append({panelRowText(rowLabels.at(i) + u' ' + cell(5 * i - 1), planeCells(5 * (i - 1))), rowRect(i)});
    return rows;
}

void CInfoExprPlanWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int n = int(rowLabels.size());
    const int y0 = rowTop(0);
    paintRowBackground(painter, n);
    const QFont font = panelFont(u"Arial"_s, 10);
    painter.setPen(QPen(panelColors::text, 1));
    // A long name fills a cell with many letters ("A4E3I2O2U1=12/48, 12"): condensed,
    // it keeps clear of the next column.
    const auto drawFitted = [&painter, &font](const QRect &box, int flags, const QString &text) {
        drawFittedText(painter, box, flags, text, font, 4);
    };
    // Column c = 2, for example, takes its plane total from cell 17 and its three counts from
    // cells 2, 7 and 12.
    for (int c = 0; c < 4; ++c) {
        drawFitted(QRect(121 + 120 * c, y0, 120, 16), Qt::AlignCenter, planeNames[c] + u' ' + cell(15 + c));
        for (int r = 0; r < 3; ++r)
            drawFitted(QRect(121 + 120 * c, y0 + 16 + 16 * r, 120, 16), Qt::AlignCenter, cell(5 * r + c));
    }
    for (int i = 1; i < n; ++i)
        drawFitted(QRect(4, y0 + 16 * i, 113, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   rowLabels.at(i) + u' ' + cell(5 * i - 1));
    paintFrameAndHeader(painter, n);
}
