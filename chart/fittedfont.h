#pragma once

#include <QFont>
#include <QString>

class QPainter;

/// \a font, narrowed just enough for \a text to fit in \a room pixels of the painter's
/// device, but to no less than \a narrowest percent of its width, and made smaller only
/// where that is not enough; \a font itself when the text fits already. Labels and values
/// of the panels and the chart keep their size this way, and only the few long ones
/// ("Rational Thought") are condensed.
QFont fittedFont(const QPainter &painter, const QFont &font, const QString &text, qreal room, int narrowest = 80);

/// Draws \a text into \a box as QPainter::drawText does, in \a font condensed as far as
/// needed to fit the box's width less \a margin.
void drawFittedText(QPainter &painter, const QRectF &box, int flags, const QString &text, const QFont &font,
                    qreal margin = 0);
