// Section pictures of the printed report (doc/res01.png .. doc/res37.png): the same
// medallion as the page icons, so report and window look like one product.

#include "catalog.h"
#include "glyphs.h"

using namespace Qt::StringLiterals;

namespace {

QImage sectionPicture(Glyph g, int scale)
{
    QImage img = kit::canvas(72, 72, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    const QPointF c(36, 34.5);
    const double R = 32.5;
    medallion(p, c, R, false);
    const double side = R * 1.2;
    drawGlyph(p, QRectF(c.x() - side / 2, c.y() - side / 2, side, side), g);
    return img;
}

} // namespace

void addSectionPictures(QList<Picture> &list)
{
    for (int i = 0; i < 37; ++i) {
        const Glyph g = glyph::sections[i];
        addSharpPicture(list, u"doc/res%1.png"_s.arg(i + 1, 2, 10, QLatin1Char('0')), {72, 72}, Qt::white,
                        [g](int scale) { return sectionPicture(g, scale); });
    }
}
