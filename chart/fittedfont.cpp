/*
 * Makes a text fit a given width by narrowing its font, then shrinking it once the narrowing limit
 * is reached. Widths are measured for the painter's device, so a result holds for that resolution
 * only.
 */
#include "fittedfont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

QFont fittedFont(const QPainter &painter, const QFont &font, const QString &text, qreal room, int narrowest)
{
    const auto width = [&painter, &text](const QFont &f) {
        return QFontMetricsF(f, painter.device()).horizontalAdvance(text);
    };
    const qreal natural = width(font);
    if (natural <= room || natural <= 0 || room <= 0)
        return font;
    // A text 120 wide in a room of 96 gets 80 percent; at 130 the computed 73 is raised to 80 and
    // the size loop does the rest.
    int stretch = qMax(narrowest, int(std::floor(100.0 * room / natural)));
    QFont narrow = font;
    narrow.setStretch(stretch);
    // Hinted advances do not shrink quite in proportion.
    while (stretch > narrowest && width(narrow) > room)
        narrow.setStretch(--stretch);
    // Narrower letters would be hard to read: what still does not fit gets smaller.
    const bool inPoints = narrow.pointSizeF() > 0;
    qreal size = inPoints ? narrow.pointSizeF() : narrow.pixelSize();
    const qreal step = inPoints ? 0.25 : 1;
    // Stops at two steps, 0.5 points or 2 pixels, so the size stays positive even if the text
    // still does not fit.
    while (width(narrow) > room && size > 2 * step) {
        size -= step;
        if (inPoints)
            narrow.setPointSizeF(size);
        else
            narrow.setPixelSize(int(size));
    }
    return narrow;
}

void drawFittedText(QPainter &painter, const QRectF &box, int flags, const QString &text, const QFont &font,
                    qreal margin)
{
    painter.setFont(fittedFont(painter, font, text, box.width() - margin));
    painter.drawText(box, flags, text);
}
