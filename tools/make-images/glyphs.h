#pragma once

// Line-art symbols drawn in a 100 x 100 box, and the round medallion they sit on.
// Page icons and report section pictures share them so the set reads as one family.

#include "paintkit.h"

struct Ink
{
    QColor line = pal::text;
    QColor accent = pal::green;
    QColor gold = pal::gold;
    double width = 6.0; ///< stroke width in glyph units (the box is 100 wide)
};

using Glyph = void (*)(QPainter &, const Ink &);

/// Paints \a glyph scaled into \a box with a soft drop shadow.
void drawGlyph(QPainter &p, const QRectF &box, Glyph glyph, const Ink &ink = Ink());

/// The dark round medallion with a gold rim. \a rich adds the ring of nine dots used on
/// the larger page icons.
void medallion(QPainter &p, QPointF centre, double radius, bool rich);

/// The program's emblem: gold rim, nine-pointed star, seed of life. \a detail 0 is the
/// simplified form for small icons.
void emblem(QPainter &p, QPointF centre, double radius, int detail);

namespace glyph {
// Pages of the main window.
void numerology(QPainter &, const Ink &);
void psychomatrix(QPainter &, const Ink &);
void love(QPainter &, const Ink &);
void celebrity(QPainter &, const Ink &);
void pet(QPainter &, const Ink &);
void chart(QPainter &, const Ink &);
void analyzer(QPainter &, const Ink &);
void forecast(QPainter &, const Ink &);
void studio(QPainter &, const Ink &);

// Report sections, in report order (res01..res37).
extern const Glyph sections[37];
} // namespace glyph
