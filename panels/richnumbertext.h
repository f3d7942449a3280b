#pragma once

#include <QString>

class QPainter;

/// The rich text of a panel value: every stand-alone pair of equal digits ("11" in
/// "11/2", "22" in "5/22") in the pair colour, the rest in the base colour. Runs of
/// three or more digits ("111", "1122") stay plain; with \a plain nothing is coloured.
QString richNumberHtml(const QString &text, bool plain);

/// Draws \a text as richNumberHtml with its top-left corner at (\a x, \a y) in the
/// painter's font.
void drawRichNumberText(QPainter &painter, int x, int y, const QString &text, bool plain);
