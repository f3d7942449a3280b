#pragma once

#include "infowidget.h"

#include <optional>

class QScrollBar;

/// The letters of a name in a monospaced grid, in blocks of three rows per name (full
/// name, then short name): the vowel values above the name, the consonant values below,
/// each row's word sums at its end. On the input panel it is interactive: the letter
/// column under the mouse is highlighted and a click emits symbolCliked.
class CInfoNameWidget : public CInfoWidget
{
    Q_OBJECT

public:
    explicit CInfoNameWidget(const QImage &headerImage, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    /// Hover highlight and clicks (only the input panel's grids).
    bool interactive = false;
    /// Marks K and V (the master letters) while the Pythagorean values are in use.
    bool pythagoreanMarks = true;
    QLabel *highlightLabel = nullptr;

    /// A letter of the grid: the block (0 full name, 1 short name) and its character index.
    struct Letter
    {
        int row = 0;
        int idx = 0;
    };
    /// The letter under \a pos; nothing when no letter of a name line is there.
    std::optional<Letter> letterAt(QPoint pos) const;

    /// How far the grid is scrolled to the left, in pixels. A long name with its sums is
    /// wider than the panel; the scroll bar under the rows and the mouse wheel then
    /// scroll it sideways.
    int horizontalScroll() const;
    /// How far block \a block (0 full name, 1 short name) is scrolled: no further than
    /// its own rows need, so a name that fits stays where it starts.
    int blockScroll(int block) const;
    /// Width of the longest row with its sums, in pixels (of block \a block only, or of
    /// every row).
    int contentWidth() const;
    int contentWidth(int block) const;
    /// Shown below the rows while the grid is wider than the panel.
    QScrollBar *scrollBar() const { return m_scrollBar; }

    /// Per row: the name with its word sums, or the digits of a value line with theirs.
    PanelRows accessibleRows() const override;

signals:
    void symbolCliked(int row, int idx);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    int maximumScroll() const;
    int maximumScroll(int block) const;
    /// The bar's range and visibility for the rows the panel holds now.
    void updateScrollBar();
    /// Whether cell \a cell of value row \a row under \a letter shows the two digits of
    /// a master letter (11 for K, 22 for V) instead of its reduced digit.
    bool showsMasterValue(int row, QChar letter, const QString &cell) const;
    /// The upper-cased name line that guides row \a row (its block's row 1).
    QStringList guideLetters(int row) const;
    void paintScrollHints(QPainter &painter) const;

    int m_scroll = 0;
    QScrollBar *m_scrollBar = nullptr;
};
