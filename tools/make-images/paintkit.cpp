/*
 * Supplies the canvases, fonts, paths and soft effects from which pictures are composed with a
 * QPainter. The path builders only return geometry and leave filling or stroking to the caller,
 * while softShadow, flowerOfLife and mandala paint at once and put the painter's state back.
 * Polygons and stars place their corners through polar, so they share its angles: degrees,
 * clockwise from the top. softShadow renders the shape on a layer of its own, blurs that in
 * repeated box passes and draws it, so it must be called before the shape itself is painted.
 * Nothing is remembered between calls.
 */
#include "paintkit.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace kit {

// A 150x100 canvas at scale 2 holds 300x200 pixels, yet painter coordinates still run to 150 and
// 100. The fill is needed because a new QImage starts with undefined contents.
QImage canvas(int width, int height, const QColor &fill, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

// The image must outlive the painter, and the caller ends the painter.
void begin(QPainter &p, QImage &image)
{
    p.begin(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

// A t of 0 gives a and 1 gives b; t is not clamped. Opacity is blended along with the colour
// channels.
QColor mix(const QColor &a, const QColor &b, double t)
{
    const auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                            float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

// Replaces the opacity of c rather than multiplying it.
QColor alpha(const QColor &c, double a)
{
    QColor out = c;
    out.setAlphaF(float(a));
    return out;
}

// Sizes are rounded to whole pixels, so 10.4 becomes 10; the lower bound of 1 is there because Qt
// rejects a pixel size of 0.
QFont font(const QString &family, double pixelSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont sans(double pixelSize, bool bold)
{
    return font(u"Liberation Sans"_s, pixelSize, bold);
}
QFont serif(double pixelSize, bool bold, bool italic)
{
    return font(u"Liberation Serif"_s, pixelSize, bold, italic);
}

QPainterPath centredText(const QString &text, const QFont &font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Centre the ink, not the advance box: digits and capitals then sit truly in the middle.
    path.translate(centre - box.center());
    return path;
}

namespace {

// One horizontal box pass over every row; zero outside the image.
void boxPass(std::vector<float> &data, int w, int h, int radius, bool horizontal)
{
    const int len = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    // These two steps let one loop serve both directions. In an image 100 pixels wide, neighbours
    // in a row are 4 floats apart and rows 400; for columns the two numbers swap.
    const int stride = horizontal ? 4 : 4 * w;
    const int lineStep = horizontal ? 4 * w : 4;
    std::vector<float> line(size_t(len) * 4);
    // The divisor stays the full window width even at the borders, so pixels outside count as zero
    // and the edges fade.
    const float norm = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        float *base = data.data() + size_t(l) * size_t(lineStep);
        for (int c = 0; c < 4; ++c) {
            // A running sum keeps the cost per pixel the same for any radius. It starts with
            // pixels 0 to radius, the window around the first pixel.
            float sum = 0;
            for (int i = 0; i <= radius && i < len; ++i)
                sum += base[size_t(i) * size_t(stride) + size_t(c)];
            for (int i = 0; i < len; ++i) {
                // Results wait in a separate line because the original values are still needed
                // when they leave the window.
                line[size_t(i) * 4 + size_t(c)] = sum * norm;
                // Moves the window on by one: with radius 2 at i = 5 it covers 3 to 7, so pixel 8
                // enters and 3 leaves.
                const int add = i + radius + 1;
                const int sub = i - radius;
                if (add < len)
                    sum += base[size_t(add) * size_t(stride) + size_t(c)];
                if (sub >= 0)
                    sum -= base[size_t(sub) * size_t(stride) + size_t(c)];
            }
        }
        for (int i = 0; i < len; ++i)
            for (int c = 0; c < 4; ++c)
                base[size_t(i) * size_t(stride) + size_t(c)] = line[size_t(i) * 4 + size_t(c)];
    }
}

} // namespace

// The result has the size of the source, so blur that would spread past the border is lost;
// callers leave a margin. A radius below 1 only converts the format.
QImage blurred(const QImage &source, int radius)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius < 1)
        return image;
    const int w = image.width();
    const int h = image.height();
    std::vector<float> data(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float *px = data.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
            // The channels are averaged premultiplied, so transparent pixels add no colour and
            // soft edges get no dark fringe.
            px[0] = float(qAlpha(row[x]));
            px[1] = float(qRed(row[x]));
            px[2] = float(qGreen(row[x]));
            px[3] = float(qBlue(row[x]));
        }
    }
    // Three box passes approximate a gaussian with a standard deviation of about radius / 2.
    const int r = qMax(1, radius / 2);
    // A radius of 8 gives r = 4: each box spans 9 pixels and three passes spread the image by up
    // to 12.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, w, h, r, true);
        boxPass(data, w, h, r, false);
    }
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float *px = data.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
            const auto clamp = [](float v, int hi) { return std::clamp(int(std::lround(v)), 0, hi); };
            // Colours are limited to the rounded alpha, not 255, because a premultiplied pixel may
            // not hold a channel above its alpha and rounding could push one over.
            const int a = clamp(px[0], 255);
            row[x] = qRgba(clamp(px[1], a), clamp(px[2], a), clamp(px[3], a), a);
        }
    }
    return image;
}

void softShadow(QPainter &p, const QPainterPath &shape, QPointF offset, double radius, const QColor &color)
{
    // The layer is made in device pixels, which on a high-density canvas are finer than
    // the painter's own coordinates.
    const double dpr = p.device()->devicePixelRatio();
    const QTransform world = p.worldTransform() * QTransform::fromScale(dpr, dpr);
    // The square root of the area factor turns the transform into one length scale: doubling both
    // axes gives a determinant of 4 and a scale of 2, while rotation alone leaves 1.
    const double scale = std::sqrt(std::abs(world.determinant()));
    const QPainterPath device = world.map(shape.translated(offset));
    // Room for the blur to fade out: a radius of 6 at scale 1 pads by 14 pixels, and the three
    // passes reach 9.
    const int pad = int(std::ceil(radius * scale * 2)) + 2;
    const QRect box = device.boundingRect().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // This painter lives in its own block so that it has finished before the layer is read and
        // replaced by its blurred copy.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-box.topLeft());
        lp.fillPath(device, color);
    }
    layer = blurred(layer, qMax(1, int(std::lround(radius * scale))));
    layer.setDevicePixelRatio(dpr);
    p.save();
    // The path was already mapped through the world transform, which would otherwise be applied a
    // second time.
    p.resetTransform();
    // The painter still multiplies by the device pixel ratio, so the position is divided by it: a
    // box starting at pixel 40 on a double-density canvas is drawn at 20.
    p.drawImage(QPointF(box.topLeft()) / dpr, layer);
    p.restore();
}

void glow(QPainter &p, const QPainterPath &shape, double radius, const QColor &color)
{
    softShadow(p, shape, QPointF(0, 0), radius, color);
}

// Taking off 90 degrees moves zero from the right to the top, and as y grows downwards the angles
// run clockwise: 90 degrees lies to the right of the centre.
QPointF polar(QPointF centre, double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees - 90.0);
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath starPolygon(QPointF centre, double radius, int n, int step, double rotation)
{
    QPainterPath path;
    // When n and step share a divisor, one stroke cannot visit all corners, so the figure is split
    // into closed loops. {6/2} gives two triangles, 0-2-4 and 1-3-5, while {5/2} is the single
    // loop 0-2-4-1-3.
    const int cycles = std::gcd(n, step);
    const int perCycle = n / cycles;
    for (int c = 0; c < cycles; ++c) {
        for (int i = 0; i < perCycle; ++i) {
            const int k = (c + i * step) % n;
            const QPointF pt = polar(centre, radius, rotation + 360.0 * k / n);
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        path.closeSubpath();
    }
    return path;
}

QPainterPath polygon(QPointF centre, double radius, int n, double rotation)
{
    // A plain polygon is the star polygon that steps one vertex at a time.
    return starPolygon(centre, radius, n, 1, rotation);
}

QPainterPath star(QPointF centre, double outer, double inner, int n, double rotation)
{
    QPainterPath path;
    // Even points lie on the outer radius and odd ones on the inner, 180/n degrees apart: five
    // points make ten corners, 36 degrees from one to the next.
    for (int i = 0; i < 2 * n; ++i) {
        const QPointF pt = polar(centre, i % 2 ? inner : outer, rotation + 180.0 * i / n);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath heart(const QRectF &b)
{
    // Maps fractions of the box to coordinates. The right half mirrors the left with x replaced by
    // 1 - x, so change both together. Some control points lie above the box, but the curve itself
    // stays inside.
    const auto at = [&b](double x, double y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
    QPainterPath path;
    path.moveTo(at(0.5, 0.28));
    path.cubicTo(at(0.5, 0.0), at(0.0, -0.04), at(0.02, 0.33));
    path.cubicTo(at(0.04, 0.6), at(0.38, 0.78), at(0.5, 1.0));
    path.cubicTo(at(0.62, 0.78), at(0.96, 0.6), at(0.98, 0.33));
    path.cubicTo(at(1.0, -0.04), at(0.5, 0.0), at(0.5, 0.28));
    path.closeSubpath();
    return path;
}

void flowerOfLife(QPainter &p, QPointF centre, double r, int rings, const QPen &pen)
{
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Axial hexagonal coordinates: every lattice point within `rings` steps.
    for (int q = -rings; q <= rings; ++q) {
        for (int s = -rings; s <= rings; ++s) {
            // The three hexagonal coordinates add up to zero, and limiting the third cuts the
            // corners off the q-s rhombus: one ring leaves 7 circles, two leave 19.
            const int t = -q - s;
            if (std::abs(t) > rings)
                continue;
            // Neighbouring centres are exactly r apart, so each circle passes through the centres
            // of its neighbours.
            const QPointF pt = centre + QPointF(r * (q + s * 0.5), r * s * std::sqrt(3.0) / 2.0);
            p.drawEllipse(pt, r, r);
        }
    }
    p.restore();
}

// Distances are fractions of R, so the pattern grows with it, while stroke and dot sizes follow
// lw.
void mandala(QPainter &p, QPointF c, double R, const QColor &color, double lw, int petals)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    QPen pen(color, lw);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawEllipse(c, R, R);
    p.drawEllipse(c, R * 0.93, R * 0.93);
    // Dot ring between the outer circles.
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    // There are two dots per petal, so 8 petals give 16 dots, 22.5 degrees apart, midway between
    // the two circles.
    for (int i = 0; i < petals * 2; ++i)
        p.drawEllipse(polar(c, R * 0.965, 360.0 * i / (petals * 2)), lw * 1.1, lw * 1.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    // Outer petals: lens shapes pointing outwards.
    for (int i = 0; i < petals; ++i) {
        const double a = 360.0 * i / petals;
        const QPointF tip = polar(c, R * 0.9, a);
        const QPointF root = polar(c, R * 0.5, a);
        // Neighbouring petals share this control point. A quadratic curve goes only half the way
        // towards it, which keeps their outlines apart.
        const QPointF l = polar(c, R * 0.72, a - 180.0 / petals);
        const QPointF r = polar(c, R * 0.72, a + 180.0 / petals);
        QPainterPath petal;
        petal.moveTo(root);
        petal.quadTo(l, tip);
        petal.quadTo(r, root);
        p.drawPath(petal);
        QPainterPath inner;
        inner.moveTo(polar(c, R * 0.58, a));
        inner.quadTo(polar(c, R * 0.7, a - 90.0 / petals), polar(c, R * 0.8, a));
        inner.quadTo(polar(c, R * 0.7, a + 90.0 / petals), polar(c, R * 0.58, a));
        p.drawPath(inner);
    }
    p.drawEllipse(c, R * 0.5, R * 0.5);
    // From 8 petals on the star takes half as many corners, to keep the centre open: 12 petals
    // give {6/2} and 16 give {8/3}.
    const int n = petals >= 8 ? petals / 2 : petals;
    const int step = n >= 7 ? 3 : 2;
    p.drawPath(starPolygon(c, R * 0.48, n, step));
    // The second star is turned by half a corner spacing, so its points fall between those of the
    // first.
    p.drawPath(starPolygon(c, R * 0.48, n, step, 180.0 / n));
    p.drawEllipse(c, R * 0.22, R * 0.22);
    QPen thin = pen;
    thin.setWidthF(lw * 0.7);
    // One ring of circles of 0.11 R reaches out to 0.22 R and so just touches the circle drawn
    // above.
    flowerOfLife(p, c, R * 0.11, 1, thin);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, lw * 1.6, lw * 1.6);
    p.restore();
}

// Must keep giving the same number for the same text, unlike qHash, whose seed can vary between
// runs; any change here alters the pictures derived from it.
std::uint32_t stableHash(const QString &text)
{
    std::uint32_t h = 2166136261u;
    for (const char byte : text.toUtf8()) {
        // The cast matters for bytes from 0x80 up: where char is signed they would be
        // sign-extended and disturb the upper 24 bits.
        h ^= std::uint8_t(byte);
        h *= 16777619u;
    }
    return h;
}

// Proportions are not kept, so 200x100 scaled to 50x50 comes out squeezed; the caller passes a
// matching size.
QImage scaled(const QImage &image, int width, int height)
{
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace kit
