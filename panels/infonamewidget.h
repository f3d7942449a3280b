#pragma once

#include "infowidget.h"

#include <optional>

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
    /// wider than the panel; the mouse wheel then scrolls it sideways.
    int horizontalScroll() const;
    /// Width of the longest row with its sums, in pixels.
    int contentWidth() const;

signals:
    void symbolCliked(int row, int idx);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int maximumScroll() const;
    void paintScrollHints(QPainter &painter, int scroll) const;

    int m_scroll = 0;
};
