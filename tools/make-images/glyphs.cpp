/*
 * Draws the program's symbols as vector shapes: small glyphs designed on a 100 by 100 square, plus
 * a round medallion and a nine-pointed emblem. drawGlyph fits that square into a target box, lets
 * a glyph function paint into a layer of its own, and puts the layer over a blurred shadow of
 * itself. The functions in namespace glyph share one signature, a painter and an Ink with colours
 * and a line width in glyph units, and build their shapes from the path and gradient helpers at
 * the top. Their painting order matters, since later shapes cover earlier ones. medallion and
 * emblem skip the layer and paint straight on the caller's painter. The sections table lists the
 * report glyphs by index.
 */
#include "glyphs.h"

#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Round caps reach half the pen width past both ends of an open path, so a line of width 6 ends 3
// units beyond its last point. Leave room for that near the edges of the square.
QPen pen(const QColor &c, double w)
{
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// strokePath takes its pen as an argument, so the pen set on the painter neither affects the
// result nor changes.
void stroke(QPainter &p, const QPainterPath &path, const QColor &c, double w)
{
    p.strokePath(path, pen(c, w));
}

// Outlines in the main ink colour go through here, so one change of ink.width rescales them
// together; factor sets the weight of a single shape relative to that width.
void line(QPainter &p, const Ink &ink, const QPainterPath &path, double factor = 1.0)
{
    stroke(p, path, ink.line, ink.width * factor);
}

QPainterPath seg(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

// Joins the points in the order given. Closing matters for strokes, which would otherwise lack the
// last edge; a fill closes an open path by itself. Pass false for polylines such as axes and
// curves. An empty list gives an empty path.
QPainterPath poly(std::initializer_list<QPointF> pts, bool closed = true)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath rr(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

// Takes the centre and the two radii, unlike rr, which takes the top left corner and the full
// width and height.
QPainterPath ell(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// The gradient is fixed in the painter's coordinates, not in the shape's, so callers pass the top
// and bottom y of the shape they fill. Outside that span the end colours simply continue. Under a
// rotated painter the shading turns along with the shape.
QLinearGradient vgrad(double top, double bottom, const QColor &a, const QColor &b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Same coordinate rule as vgrad, but with a third stop halfway, which makes gold shapes read as
// metal with a light top and a deep foot.
QBrush goldFill(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, pal::goldLight);
    g.setColorAt(0.5, pal::gold);
    g.setColorAt(1, pal::goldDeep);
    return g;
}

QBrush greenFill(double top, double bottom)
{
    return vgrad(top, bottom, pal::greenLight, kit::mix(pal::green, QColor(0x4a, 0x5c, 0x12), 0.35));
}

QBrush creamFill(double top, double bottom)
{
    return vgrad(top, bottom, QColor(0xfb, 0xf1, 0xd8), kit::mix(pal::text, pal::gold, 0.35));
}

QBrush darkFill(double top, double bottom)
{
    return vgrad(top, bottom, kit::mix(pal::face, pal::text, 0.08), pal::panel);
}

// A candle flame standing on (cx, bottom).
QPainterPath flame(double cx, double bottom, double h, double w)
{
    // Two mirrored curves run from the tip to the foot and back. w places the control points and
    // is not the width: the widest part lies about 0.57 w to either side. flame(50, 27, 20, 8)
    // therefore spans y 7 to 27 and is roughly 9 units wide.
    QPainterPath path;
    path.moveTo(cx, bottom - h);
    path.cubicTo(cx + w * 0.9, bottom - h * 0.45, cx + w * 0.6, bottom, cx, bottom);
    path.cubicTo(cx - w * 0.6, bottom, cx - w * 0.9, bottom - h * 0.45, cx, bottom - h);
    return path;
}

// Builds the outline tooth by tooth, with tooth i centred on 360 * i / teeth. With 9 teeth the
// step is 40 degrees, so the first tooth has points at -20 and -11.2 on the inner radius, -7.2 and
// 7.2 on the outer, and 11.2 on the inner again. The hole is a second subpath, which the default
// odd-even fill leaves open, so hole has to be smaller than inner.
QPainterPath gear(QPointF c, double outer, double inner, int teeth, double hole)
{
    QPainterPath path;
    for (int i = 0; i < teeth; ++i) {
        const double a = 360.0 * i / teeth;
        const double step = 360.0 / teeth;
        const QPointF pts[] = {kit::polar(c, inner, a - step * 0.5), kit::polar(c, inner, a - step * 0.28),
                               kit::polar(c, outer, a - step * 0.18), kit::polar(c, outer, a + step * 0.18),
                               kit::polar(c, inner, a + step * 0.28)};
        for (const QPointF &pt : pts) {
            // The first point of the first tooth has to start the subpath; a lineTo on an empty
            // path would draw from (0, 0).
            if (path.elementCount() == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
    }
    path.closeSubpath();
    path.addEllipse(c, hole, hole);
    return path;
}

void sparkle(QPainter &p, QPointF c, double r, const QColor &color)
{
    p.fillPath(kit::star(c, r, r * 0.28, 4), color);
}

// Angles count clockwise from straight up, so 0 points up and 225 points down to the left. The two
// rear corners lie size away from the tip, 28 degrees to either side of the reverse direction.
// With size 15 the head is about 13.2 long and 14.1 wide.
void arrowHead(QPainter &p, QPointF tip, double degrees, double size, const QColor &color)
{
    p.fillPath(poly({tip, kit::polar(tip, size, degrees + 180 - 28), kit::polar(tip, size, degrees + 180 + 28)}),
               color);
}

} // namespace

// Renders the glyph at the final device resolution instead of scaling a finished picture, so its
// lines stay sharp at any size. The glyph gets a painter of its own, which is why glyph functions
// may leave pen, brush and clip changed without disturbing p.
void drawGlyph(QPainter &p, const QRectF &box, Glyph g, const Ink &ink)
{
    const QTransform world = p.worldTransform();
    // Maps glyph units to the box: (0, 0) goes to its top left and (100, 100) to its bottom right.
    // Width and height scale separately, so a box that is not square stretches the glyph.
    QTransform local;
    local.translate(box.x(), box.y());
    local.scale(box.width() / 100.0, box.height() / 100.0);
    // Qt applies the left factor first: glyph units to box, then box to device.
    const QTransform full = local * world;
    // The layer covers 12 units more than the square on each side, to hold strokes, glows and the
    // spread of the shadow that cross the edge. Whatever a glyph paints further out is cut off.
    // toAlignedRect rounds outwards, so no partly covered pixel is lost.
    const QRect device = full.mapRect(QRectF(-12, -12, 124, 124)).toAlignedRect();
    QImage layer = kit::canvas(device.width(), device.height());
    {
        // The braces end this painter before the layer is copied for the shadow; the same holds
        // for the shadow's painter before the blur.
        QPainter lp;
        kit::begin(lp, layer);
        // Moves the top left corner of the device rectangle to pixel (0, 0) of the layer. The
        // later drawImage at device.topLeft() undoes exactly this shift, so the two must stay in
        // step.
        lp.setTransform(full * QTransform::fromTranslate(-device.x(), -device.y()));
        g(lp, ink);
    }
    QImage shadow = layer;
    {
        QPainter sp(&shadow);
        // SourceIn keeps the alpha of the copied layer and replaces its colours, turning the glyph
        // into a translucent black silhouette of the same shape.
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shadow.rect(), QColor(0, 0, 0, 170));
    }
    // The square root of the determinant is the mean scale, which also holds for rotated or
    // unevenly scaled painters. A 200 pixel box on an unscaled painter gives 2, hence a blur of 5
    // and a drop of 3 pixels. At 16 pixels both would round to 0, so qMax keeps them at 1.
    const double unit = std::sqrt(std::abs(full.determinant())); // device pixels per glyph unit
    shadow = kit::blurred(shadow, qMax(1, qRound(unit * 2.5)));
    p.save();
    // Both images are already in device pixels, so painting them under the world transform would
    // scale and move them a second time. The shadow goes first because the glyph has to cover it.
    p.resetTransform();
    p.drawImage(device.topLeft() + QPoint(0, qMax(1, qRound(unit * 1.6))), shadow);
    p.drawImage(device.topLeft(), layer);
    p.restore();
}

// Paints a shaded disc with a gold rim for a symbol to sit on; rich adds nine beads along the rim.
// The pen and brush of p stay changed afterwards, so set them again before drawing more.
void medallion(QPainter &p, QPointF c, double R, bool rich)
{
    kit::softShadow(p, kit::circle(c, R), QPointF(0, R * 0.07), R * 0.09, QColor(0, 0, 0, 150));
    const QPointF light = c + QPointF(-R * 0.35, -R * 0.45);
    // The light sits up and to the left, about 0.57 R from the centre. The far edge of the disc is
    // thus about 1.57 R away from it, and a radius of 1.55 R lets the darkest colour arrive just
    // there.
    QRadialGradient disc(light, R * 1.55, light);
    disc.setColorAt(0, QColor(0x5e, 0x4c, 0x3f));
    disc.setColorAt(0.45, kit::mix(pal::face, pal::panel, 0.45));
    disc.setColorAt(1, pal::window);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, R, R);
    QLinearGradient rim(c - QPointF(R, R), c + QPointF(R, R));
    rim.setColorAt(0, pal::goldLight);
    rim.setColorAt(0.45, pal::gold);
    rim.setColorAt(1, pal::goldDeep);
    p.setBrush(Qt::NoBrush);
    // A pen 0.065 R wide on radius 0.965 R covers 0.9325 R to 0.9975 R, so the rim stays inside
    // the disc.
    p.setPen(QPen(QBrush(rim), R * 0.065));
    p.drawEllipse(c, R * 0.965, R * 0.965);
    // Below a radius of about 43 the proportional width would drop under 0.6, and the hairline
    // would fade away; the lower limit prevents that.
    p.setPen(QPen(kit::alpha(pal::gold, 0.45), qMax(0.6, R * 0.014)));
    p.drawEllipse(c, R * 0.86, R * 0.86);
    if (rich) {
        p.setPen(Qt::NoPen);
        // The beads lie at 0.885 R to 0.925 R, in the gap between the hairline at 0.86 R and the
        // inner edge of the rim. Changing one of these radii means checking the other two.
        p.setBrush(kit::alpha(pal::goldLight, 0.85));
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(kit::polar(c, R * 0.905, 360.0 * i / 9), R * 0.02, R * 0.02);
    }
}

// Paints from the outside in: ground, rim, star, pips, core and centre. With detail 0 the fine
// parts are left out, and the rim, the core ring and the centre dot become heavier, which keeps
// the emblem readable when it is small. The painter's state is saved and restored around it all.
void emblem(QPainter &p, QPointF c, double R, int detail)
{
    p.save();
    QRadialGradient back(c, R);
    back.setColorAt(0, QColor(0x3e, 0x32, 0x2b));
    back.setColorAt(0.7, pal::panel);
    back.setColorAt(1, pal::window);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawEllipse(c, R * 0.95, R * 0.95);

    QLinearGradient rim(c - QPointF(R, R), c + QPointF(R, R));
    rim.setColorAt(0, pal::goldLight);
    rim.setColorAt(0.5, pal::gold);
    rim.setColorAt(1, pal::goldDeep);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), R * (detail ? 0.055 : 0.085)));
    p.drawEllipse(c, R * 0.93, R * 0.93);
    if (detail) {
        p.setPen(QPen(kit::alpha(pal::gold, 0.55), R * 0.012));
        p.drawEllipse(c, R * 0.84, R * 0.84);
        // The enneagram-like {9/4} star behind the solid star, as a fine gold web.
        p.setPen(QPen(kit::alpha(pal::gold, 0.35), R * 0.01));
        p.drawPath(kit::starPolygon(c, R * 0.84, 9, 4));
    }

    // Nine-pointed star: one point for each root number.
    const QPainterPath star = kit::star(c, R * (detail ? 0.8 : 0.84), R * 0.52, 9);
    // The gradient runs over 0.8 R, the reach of the detailed star. Without detail the points go
    // out to 0.84 R, since there is no inner ring at that radius for them to collide with.
    QLinearGradient sg(c - QPointF(0, R * 0.8), c + QPointF(0, R * 0.8));
    sg.setColorAt(0, pal::goldLight);
    sg.setColorAt(0.55, pal::gold);
    sg.setColorAt(1, pal::goldDeep);
    p.setPen(QPen(kit::alpha(pal::window, 0.6), R * 0.012));
    p.setBrush(sg);
    p.drawPath(star);
    // Facets: a line from every point to the centre shades one half of each point.
    if (detail) {
        for (int i = 0; i < 9; ++i) {
            // Each triangle joins a tip, the notch 20 degrees further round and the centre, so the
            // clockwise half of the point gets darker. The radii 0.8 and 0.52 repeat those of the
            // detailed star and must change together with them.
            const double a = 360.0 * i / 9;
            p.fillPath(poly({kit::polar(c, R * 0.8, a), kit::polar(c, R * 0.52, a + 20), c}),
                       QColor(0x40, 0x2c, 0x10, 60));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pal::green);
    // The extra 20 degrees is half the 40 degree step between tips, so the pips fall in the gaps
    // of the star. At 0.7 R they clear the notches, which lie at 0.52 R.
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(kit::polar(c, R * 0.7, 360.0 * i / 9 + 20), R * 0.035, R * 0.035);

    QRadialGradient core(c - QPointF(R * 0.1, R * 0.12), R * 0.5);
    core.setColorAt(0, QColor(0x4a, 0x3c, 0x32));
    core.setColorAt(1, pal::window);
    // The core is painted after the star and hides its middle, including the inner ends of the
    // facets. Its radius of 0.42 R has to stay below the notch radius of 0.52 R, or the star would
    // break up into loose points.
    p.setBrush(core);
    p.setPen(QPen(pal::green, R * (detail ? 0.025 : 0.05)));
    p.drawEllipse(c, R * 0.42, R * 0.42);
    if (detail >= 1) {
        // Seed of life: seven circles, the first figure of the flower.
        const double r = R * 0.13;
        QPen seed(kit::alpha(pal::text, 0.9), R * 0.014);
        p.setPen(seed);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
        // The six outer circles are centred on the middle one's edge, so they all pass through the
        // centre. They reach out to 2 r, or 0.26 R, which is the radius of the ring drawn around
        // them and well inside the core.
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(kit::polar(c, r, 60.0 * i), r, r);
        p.setPen(QPen(kit::alpha(pal::text, 0.5), R * 0.01));
        p.drawEllipse(c, r * 2, r * 2);
    }
    p.setPen(Qt::NoPen);
    // Without detail a larger dot of 0.12 R stands in for the seven circles.
    p.setBrush(detail ? pal::green : pal::text);
    p.drawEllipse(c, R * (detail ? 0.045 : 0.12), R * (detail ? 0.045 : 0.12));
    p.restore();
}

namespace glyph {

// ---- Pages ---------------------------------------------------------------

void numerology(QPainter &p, const Ink &ink)
{
    // The tetractys: ten points in rows of one to four.
    const QPainterPath tri = poly({{50, 10}, {94, 88}, {6, 88}});
    p.fillPath(tri, kit::alpha(pal::gold, 0.12));
    stroke(p, tri, ink.gold, ink.width * 0.8);
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k <= row; ++k) {
            // Subtracting row / 2 centres each row on x = 50. The last row has offsets -1.5 to 1.5
            // and lands at x 24.5, 41.5, 58.5 and 75.5, with y = 79.5. The division has to be by
            // 2.0, since integer division would shift the odd rows.
            const QPointF c(50 + (k - row / 2.0) * 17, 36 + row * 14.5);
            p.setPen(Qt::NoPen);
            p.setBrush(row == 0 ? QBrush(ink.accent) : creamFill(c.y() - 5, c.y() + 5));
            p.drawEllipse(c, 5.4, 5.4);
        }
    }
}

// A three by three grid with its middle cell filled. The fill comes first so that the frame and
// the grid lines lie over its edges. x0 serves as both left and top margin because the grid is
// square and centred: 12 + 76 + 12 = 100.
void psychomatrix(QPainter &p, const Ink &ink)
{
    const double x0 = 12, size = 76, cell = size / 3;
    p.fillPath(rr(x0 + cell, x0 + cell, cell, cell, 3), kit::alpha(ink.accent, 0.9));
    line(p, ink, rr(x0, x0, size, size, 6), 0.9);
    for (int i = 1; i < 3; ++i) {
        stroke(p, seg({x0 + i * cell, x0 + 3}, {x0 + i * cell, x0 + size - 3}), kit::alpha(ink.line, 0.7),
               ink.width * 0.5);
        stroke(p, seg({x0 + 3, x0 + i * cell}, {x0 + size - 3, x0 + i * cell}), kit::alpha(ink.line, 0.7),
               ink.width * 0.5);
    }
    const QFont f = kit::serif(17, true);
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            // Digits run down the columns, not along the rows: column 0 holds 1, 2, 3 and column 2
            // holds 7, 8, 9. The 5 lands in the filled middle cell and therefore takes the dark
            // panel colour.
            const int digit = col * 3 + row + 1;
            const QPointF c(x0 + (col + 0.5) * cell, x0 + (row + 0.5) * cell);
            p.fillPath(kit::centredText(QString::number(digit), f, c), digit == 5 ? pal::panel : ink.line);
        }
    }
}

// The back heart covers x 6 to 64 and the front one 36 to 94. The front one is filled last, hiding
// the outline behind it, so the pair reads as overlapping.
void love(QPainter &p, const Ink &ink)
{
    const QPainterPath back = kit::heart(QRectF(6, 14, 58, 54));
    p.fillPath(back, kit::alpha(pal::panel, 0.6));
    line(p, ink, back);
    const QPainterPath front = kit::heart(QRectF(36, 34, 58, 54));
    p.fillPath(front, greenFill(34, 88));
    stroke(p, front, kit::alpha(pal::window, 0.5), 2);
    sparkle(p, {86, 18}, 9, ink.gold);
    sparkle(p, {74, 28}, 4.5, ink.line);
}

void celebrity(QPainter &p, const Ink &ink)
{
    const QPainterPath s = kit::star({50, 54}, 42, 18, 5);
    p.fillPath(s, goldFill(12, 90));
    stroke(p, s, pal::goldLight, ink.width * 0.45);
    // Lights one half of the top point. The triangle uses the star's centre, its tip at y = 54 -
    // 42 = 12 and the notch 36 degrees further at radius 18, so it has to follow any change to the
    // star.
    p.fillPath(poly({{50, 54}, {50, 12}, kit::polar({50, 54}, 18, 36)}), QColor(255, 245, 220, 70));
    sparkle(p, {86, 16}, 11, ink.line);
    sparkle(p, {14, 22}, 7, ink.accent);
    sparkle(p, {88, 80}, 5, ink.line);
}

// Uses fixed palette colours, which is why the Ink stays unnamed. The pad is symmetric about x =
// 50: control points such as 66 and 34 or 80 and 20 come in pairs that add up to 100.
void pet(QPainter &p, const Ink &)
{
    QPainterPath pad;
    pad.moveTo(50, 48);
    pad.cubicTo(66, 48, 80, 66, 76, 79);
    pad.cubicTo(72, 91, 58, 86, 50, 86);
    pad.cubicTo(42, 86, 28, 91, 24, 79);
    pad.cubicTo(20, 66, 34, 48, 50, 48);
    p.fillPath(pad, creamFill(48, 90));
    const struct
    {
        double x, y, rot;
    } toes[] = {{21, 45, -28}, {39, 27, -8}, {61, 27, 8}, {79, 45, 28}};
    // Each toe is drawn around the origin of a moved and tilted painter, so one ellipse and one
    // gradient from -12 to 12 serve for all four.
    for (const auto &t : toes) {
        p.save();
        p.translate(t.x, t.y);
        p.rotate(t.rot);
        p.fillPath(ell(0, 0, 8.5, 12), creamFill(-12, 12));
        p.restore();
    }
    p.fillPath(kit::heart(QRectF(42, 62, 16, 14)), pal::green);
}

void chart(QPainter &p, const Ink &ink)
{
    // The bars stand on y = 84, just above the axis at 86, so the tallest one reaches up to 26.
    const double heights[] = {30, 44, 36, 58};
    for (int i = 0; i < 4; ++i)
        p.fillPath(rr(24 + i * 16, 84 - heights[i], 11, heights[i], 2), kit::alpha(ink.gold, 0.55));
    line(p, ink, poly({{14, 12}, {14, 86}, {90, 86}}, false));
    const QPainterPath trend = poly({{20, 64}, {36, 46}, {52, 54}, {68, 30}, {86, 18}}, false);
    stroke(p, trend, ink.accent, ink.width * 1.05);
    // Repeats the corner points of the trend line above, so a change to one list belongs in the
    // other as well.
    for (const QPointF pt : {QPointF(20, 64), QPointF(36, 46), QPointF(52, 54), QPointF(68, 30), QPointF(86, 18)}) {
        p.setPen(QPen(pal::panel, 2));
        p.setBrush(ink.line);
        p.drawEllipse(pt, 5, 5);
    }
}

void analyzer(QPainter &p, const Ink &ink)
{
    const QPainterPath page = rr(10, 8, 54, 70, 5);
    p.fillPath(page, kit::alpha(pal::panel, 0.5));
    stroke(p, page, kit::alpha(ink.line, 0.85), ink.width * 0.7);
    for (int i = 0; i < 5; ++i)
        stroke(p, seg({19, 21.0 + i * 10}, {i % 2 ? 46.0 : 55.0, 21.0 + i * 10}), kit::alpha(ink.line, 0.55),
               ink.width * 0.45);
    const QPointF lens(60, 56);
    // The handle starts at (74, 70), 19.8 units from the lens centre and so just inside its radius
    // of 20. Painted before the glass, its round end disappears under the lens.
    stroke(p, seg({74, 70}, {90, 87}), ink.gold, ink.width * 2.0);
    p.setPen(Qt::NoPen);
    // At an alpha of 235 the glass nearly hides the page's lines of writing, so the two accent
    // lines that follow stand out as the enlarged text.
    QRadialGradient glass(lens - QPointF(6, 6), 24);
    glass.setColorAt(0, QColor(0x5a, 0x4a, 0x3e, 235));
    glass.setColorAt(1, QColor(0x22, 0x1c, 0x19, 235));
    p.setBrush(glass);
    p.drawEllipse(lens, 20, 20);
    stroke(p, seg({48, 50}, {72, 50}), ink.accent, ink.width * 0.9);
    stroke(p, seg({48, 61}, {66, 61}), ink.accent, ink.width * 0.9);
    line(p, ink, kit::circle(lens, 20));
    QPainterPath shine;
    // arcTo draws a line from the current position to the start of the arc, so the path has to be
    // moved there first. Qt measures these angles counter-clockwise from three o'clock; 110 to 160
    // is the upper left of the lens.
    shine.arcMoveTo(QRectF(lens.x() - 14, lens.y() - 14, 28, 28), 110);
    shine.arcTo(QRectF(lens.x() - 14, lens.y() - 14, 28, 28), 110, 50);
    stroke(p, shine, kit::alpha(ink.line, 0.7), ink.width * 0.45);
}

void forecast(QPainter &p, const Ink &ink)
{
    const QPainterPath page = rr(12, 18, 76, 70, 8);
    p.fillPath(page, kit::alpha(pal::panel, 0.55));
    p.save();
    // The clip gives the green strip the page's rounded top corners. It has to be lifted before
    // the outline is drawn, or the outer half of that stroke and the tops of the rings would
    // vanish.
    p.setClipPath(page);
    p.fillRect(QRectF(12, 18, 76, 18), greenFill(18, 36));
    p.restore();
    line(p, ink, page, 0.9);
    for (const double x : {32.0, 68.0})
        stroke(p, seg({x, 10}, {x, 24}), ink.line, ink.width * 0.9);
    // The last dot is left out because it would sit at (73.5, 74), right where the star is
    // painted.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            if (!(row == 2 && col == 3)) {
                p.setPen(Qt::NoPen);
                p.setBrush(kit::alpha(ink.line, 0.75));
                p.drawEllipse(QPointF(24 + col * 16.5, 48 + row * 13), 3.2, 3.2);
            }
    p.fillPath(kit::star({74, 74}, 11, 4.5, 5), goldFill(63, 85));
}

void studio(QPainter &p, const Ink &ink)
{
    // A name tag on its string, its lines of writing, and the star of the number it brings.
    p.save();
    // Turns the tag by 14 degrees about (50, 52). The inner save and restore below drops the clip
    // again but keeps this rotation for the outline and the writing.
    p.translate(50, 52);
    p.rotate(-14);
    p.translate(-50, -52);
    const QPainterPath tag = poly({{8, 52}, {26, 30}, {90, 30}, {90, 74}, {26, 74}});
    p.fillPath(tag, kit::alpha(pal::panel, 0.6));
    p.save();
    p.setClipPath(tag);
    p.fillRect(QRectF(8, 30, 82, 14), greenFill(30, 44));
    p.restore();
    line(p, ink, tag, 0.85);
    line(p, ink, kit::circle({24, 52}, 4.5), 0.6);
    stroke(p, seg({38, 55}, {78, 55}), kit::alpha(ink.line, 0.8), ink.width * 0.6);
    stroke(p, seg({38, 65}, {64, 65}), kit::alpha(ink.line, 0.55), ink.width * 0.45);
    p.restore();
    QPainterPath string;
    // The string is drawn without the tag's rotation, so its start is given in final coordinates.
    // The eyelet at (24, 52) turns to about (24.8, 58.3), and (25, 57) falls within its radius of
    // 4.5.
    string.moveTo(25, 57);
    string.cubicTo(14, 72, 10, 84, 20, 94);
    stroke(p, string, ink.gold, ink.width * 0.5);
    p.fillPath(kit::star({78, 20}, 13, 5.5, 5), goldFill(7, 33));
}

// ---- Report sections -------------------------------------------------------

void lifePath(QPainter &p, const Ink &ink)
{
    // A road running towards a star over the horizon, narrowing with distance.
    QPainterPath hills;
    hills.moveTo(6, 50);
    hills.quadTo(24, 30, 44, 50);
    hills.moveTo(54, 50);
    hills.quadTo(76, 26, 94, 50);
    p.fillPath(hills, kit::alpha(ink.gold, 0.45));
    stroke(p, seg({6, 50}, {94, 50}), kit::alpha(ink.line, 0.8), ink.width * 0.45);
    // Both edges bend the same way, so the road curves as it recedes.
    QPainterPath leftEdge;
    leftEdge.moveTo(8, 98);
    leftEdge.cubicTo(30, 80, 58, 68, 49, 51);
    QPainterPath rightEdge;
    rightEdge.moveTo(52, 51);
    rightEdge.cubicTo(70, 66, 72, 82, 92, 98);
    QPainterPath road = leftEdge;
    // connectPath adds the short edge at the horizon from (49, 51) to (52, 51), and closeSubpath
    // adds the one along the bottom. The edges also remain separate paths so that the outline
    // skips these two sides.
    road.connectPath(rightEdge);
    road.closeSubpath();
    QPainterPath centre;
    centre.moveTo(50, 98);
    centre.cubicTo(50, 82, 66, 68, 51, 55);
    p.save();
    // The road's corners reach down to y = 98 at both sides; the circle trims them so that the
    // road ends in a round foot.
    p.setClipPath(kit::circle({50, 50}, 47));
    p.fillPath(road, vgrad(50, 98, kit::mix(pal::face, pal::text, 0.25), kit::mix(pal::face, pal::text, 0.05)));
    stroke(p, leftEdge, ink.line, ink.width * 0.55);
    stroke(p, rightEdge, ink.line, ink.width * 0.55);
    QPen dash = pen(ink.accent, ink.width * 0.6);
    // Dash lengths count in pen widths. Round caps would lengthen each dash by a full width and
    // shrink the gap from 2.0 to 1.0, so this pen switches to flat ones.
    dash.setCapStyle(Qt::FlatCap);
    dash.setDashPattern({2.2, 2.0});
    p.strokePath(centre, dash);
    p.restore();
    const QPainterPath star = kit::star({50, 24}, 14, 5.8, 5);
    kit::glow(p, star, 4, kit::alpha(pal::goldLight, 0.7));
    p.fillPath(star, creamFill(10, 38));
    sparkle(p, {80, 16}, 5, ink.accent);
    sparkle(p, {20, 22}, 4, ink.gold);
}

void birthday(QPainter &p, const Ink &ink)
{
    const QPainterPath body = rr(20, 52, 60, 32, 5);
    p.fillPath(body, darkFill(52, 84));
    line(p, ink, body, 0.8);
    QPainterPath icing;
    icing.moveTo(20, 58);
    // Five scallops of 12 units lead from x = 20 exactly to x = 80, the width of the cake. A curve
    // touches half the height of its control point, so drops aimed at y = 70 hang down to 64.
    for (int i = 0; i < 5; ++i)
        icing.quadTo(26 + i * 12, 70, 32 + i * 12, 58);
    icing.lineTo(80, 52 + 4);
    icing.quadTo(80, 52, 74, 52);
    icing.lineTo(26, 52);
    icing.quadTo(20, 52, 20, 58);
    p.fillPath(icing, greenFill(52, 66));
    line(p, ink, seg({10, 90}, {90, 90}), 0.8);
    p.fillPath(rr(46, 30, 8, 22, 2), creamFill(30, 52));
    stroke(p, seg({46, 38}, {54, 34}), ink.accent, 2.2);
    stroke(p, seg({46, 46}, {54, 42}), ink.accent, 2.2);
    const QPainterPath fl = flame(50, 27, 20, 8);
    kit::glow(p, fl, 4, kit::alpha(pal::goldLight, 0.9));
    p.fillPath(fl, goldFill(7, 27));
    p.fillPath(flame(50, 26, 9, 3.5), QColor(0xff, 0xf6, 0xdc));
}

void expression(QPainter &p, const Ink &ink)
{
    QPainterPath vane;
    vane.moveTo(30, 76);
    vane.cubicTo(26, 50, 48, 20, 86, 10);
    vane.cubicTo(84, 40, 62, 68, 30, 76);
    p.fillPath(vane, creamFill(10, 76));
    for (int i = 1; i < 6; ++i) {
        // t walks along the quill from its foot at (30, 76) to its tip at (86, 10). Starting at 1
        // and stopping before 6 leaves both ends bare; the first pair of barbs sits at about
        // (39.3, 65).
        const double t = i / 6.0;
        const QPointF s(30 + (86 - 30) * t, 76 + (10 - 76) * t);
        stroke(p, seg(s, s + QPointF(-10 + t * 4, -4 - t * 3)), kit::alpha(pal::goldDeep, 0.75), 1.6);
        stroke(p, seg(s, s + QPointF(7, 9 - t * 3)), kit::alpha(pal::goldDeep, 0.75), 1.6);
    }
    stroke(p, seg({84, 12}, {24, 88}), pal::goldDeep, ink.width * 0.45);
    stroke(p, seg({30, 80}, {22, 91}), ink.gold, ink.width * 0.8);
    QPainterPath ink2;
    ink2.moveTo(40, 90);
    ink2.cubicTo(52, 80, 56, 96, 68, 86);
    ink2.cubicTo(74, 81, 80, 88, 90, 84);
    stroke(p, ink2, ink.accent, ink.width * 0.8);
}

void heartsDesire(QPainter &p, const Ink &ink)
{
    const QPainterPath outer = kit::heart(QRectF(12, 18, 76, 70));
    p.fillPath(outer, kit::alpha(pal::window, 0.35));
    line(p, ink, outer);
    const QPainterPath inner = kit::heart(QRectF(33, 38, 34, 31));
    kit::glow(p, inner, 5, kit::alpha(pal::green, 0.8));
    p.fillPath(inner, greenFill(38, 69));
    sparkle(p, {84, 14}, 9, ink.gold);
    sparkle(p, {16, 14}, 5, ink.line);
}

void personality(QPainter &p, const Ink &ink)
{
    QPainterPath mask;
    mask.moveTo(16, 30);
    mask.cubicTo(34, 20, 66, 20, 84, 30);
    mask.cubicTo(86, 60, 70, 84, 50, 88);
    mask.cubicTo(30, 84, 14, 60, 16, 30);
    p.fillPath(mask, creamFill(22, 88));
    stroke(p, mask, pal::goldDeep, 2);
    // Both lids share their end points. The upper one arches 5 units and the lower one sags 3,
    // which gives the almond shape.
    for (const double x : {34.0, 66.0}) {
        QPainterPath eye;
        eye.moveTo(x - 10, 46);
        eye.quadTo(x, 36, x + 10, 46);
        eye.quadTo(x, 52, x - 10, 46);
        p.fillPath(eye, pal::panel);
    }
    QPainterPath smile;
    smile.moveTo(36, 66);
    smile.quadTo(50, 78, 64, 66);
    stroke(p, smile, pal::panel, ink.width * 0.7);
    QPainterPath ribbon;
    ribbon.moveTo(16, 32);
    ribbon.cubicTo(6, 36, 10, 50, 4, 58);
    stroke(p, ribbon, ink.accent, ink.width * 0.7);
    QPainterPath ribbon2;
    ribbon2.moveTo(84, 32);
    ribbon2.cubicTo(94, 36, 90, 50, 96, 58);
    stroke(p, ribbon2, ink.accent, ink.width * 0.7);
    p.fillPath(kit::star({50, 30}, 6, 2.4, 4), ink.accent);
}

void karmicDebts(QPainter &p, const Ink &ink)
{
    // The link is built around the origin, turned and then moved, because Qt applies the last
    // transform call first. A corner radius of 13 is half the height of 26, so its ends are full
    // semicircles.
    const auto link = [](QPointF c) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(-45);
        return t.map(rr(-24, -13, 48, 26, 13));
    };
    const QPainterPath a = link({36, 64});
    const QPainterPath b = link({64, 36});
    stroke(p, b, ink.accent, ink.width * 1.25);
    stroke(p, a, ink.line, ink.width * 1.25);
    p.save();
    // The links cross near (43, 43) and (57, 57). Link a was painted over b at both places;
    // drawing b again inside this rectangle, which contains just the second one, makes them
    // interlock. Moving a link means moving the rectangle too.
    p.setClipRect(QRectF(54, 36, 22, 22));
    stroke(p, b, ink.accent, ink.width * 1.25);
    p.restore();
    sparkle(p, {18, 20}, 7, ink.gold);
    p.fillPath(kit::circle({84, 84}, 4), ink.gold);
}

void maturity(QPainter &p, const Ink &ink)
{
    p.fillPath(poly({{43, 90}, {57, 90}, {53, 56}, {47, 56}}), goldFill(56, 90));
    stroke(p, seg({50, 66}, {38, 54}), ink.gold, 3.5);
    stroke(p, seg({51, 62}, {63, 52}), ink.gold, 3.5);
    QPainterPath crown;
    // With the default odd-even rule the overlaps of the four ellipses would become holes.
    // simplified then merges them into one contour, so the stroke does not show their edges inside
    // the crown.
    crown.setFillRule(Qt::WindingFill);
    crown.addEllipse(QPointF(50, 34), 22, 20);
    crown.addEllipse(QPointF(30, 48), 16, 14);
    crown.addEllipse(QPointF(70, 48), 16, 14);
    crown.addEllipse(QPointF(50, 52), 18, 12);
    crown = crown.simplified();
    p.fillPath(crown, greenFill(14, 62));
    stroke(p, crown, kit::alpha(ink.line, 0.9), ink.width * 0.55);
    for (const QPointF pt : {QPointF(40, 30), QPointF(60, 36), QPointF(30, 50), QPointF(70, 48), QPointF(52, 52)})
        p.fillPath(kit::circle(pt, 3.6), goldFill(pt.y() - 4, pt.y() + 4));
    line(p, ink, seg({16, 90}, {84, 90}), 0.8);
}

void rationalThought(QPainter &p, const Ink &ink)
{
    const QPainterPath big = gear({42, 56}, 34, 26, 9, 10);
    p.fillPath(big, darkFill(20, 90));
    line(p, ink, big, 0.8);
    // A hub of radius 5 inside a hole of radius 10 leaves an open ring around it.
    p.fillPath(kit::circle({42, 56}, 5), ink.gold);
    const QPainterPath small = gear({76, 24}, 17, 12, 7, 5);
    p.fillPath(small, greenFill(6, 42));
    stroke(p, small, kit::alpha(pal::window, 0.5), 1.5);
}

void karmicLessons(QPainter &p, const Ink &ink)
{
    QPainterPath left;
    left.moveTo(50, 30);
    left.cubicTo(38, 22, 22, 22, 8, 28);
    left.lineTo(8, 80);
    left.cubicTo(22, 74, 38, 74, 50, 82);
    left.closeSubpath();
    // Mirrors the page about x = 50 by mapping x to 100 - x: the outer edge at 8 goes to 92, while
    // the spine stays put. The lines of writing below use the same matrix.
    const QPainterPath right = QTransform(-1, 0, 0, 1, 100, 0).map(left);
    p.fillPath(left, creamFill(22, 82));
    p.fillPath(right, creamFill(22, 82));
    stroke(p, left, pal::goldDeep, 2);
    stroke(p, right, pal::goldDeep, 2);
    for (int i = 0; i < 4; ++i) {
        const double y = 38 + i * 9;
        QPainterPath l;
        l.moveTo(15, y);
        l.quadTo(30, y - 4, 43, y + 1);
        stroke(p, l, kit::alpha(pal::panel, 0.6), 1.8);
        stroke(p, QTransform(-1, 0, 0, 1, 100, 0).map(l), kit::alpha(pal::panel, 0.6), 1.8);
    }
    p.fillPath(poly({{60, 24}, {68, 24}, {68, 46}, {64, 41}, {60, 46}}), ink.accent);
    stroke(p, seg({50, 30}, {50, 82}), pal::goldDeep, 2);
    p.fillPath(kit::star({50, 12}, 7, 3, 5), ink.gold);
}

void balance(QPainter &p, const Ink &ink)
{
    line(p, ink, seg({50, 22}, {50, 82}), 0.9);
    p.fillPath(poly({{32, 90}, {68, 90}, {58, 80}, {42, 80}}), goldFill(80, 90));
    line(p, ink, seg({14, 28}, {86, 28}), 0.9);
    p.fillPath(kit::circle({50, 18}, 5.5), goldFill(12, 24));
    for (const double x : {16.0, 84.0}) {
        stroke(p, seg({x, 28}, {x - 11, 58}), kit::alpha(ink.line, 0.8), 1.8);
        stroke(p, seg({x, 28}, {x + 11, 58}), kit::alpha(ink.line, 0.8), 1.8);
        QPainterPath pan;
        pan.moveTo(x - 14, 58);
        pan.quadTo(x, 76, x + 14, 58);
        pan.closeSubpath();
        p.fillPath(pan, greenFill(58, 70));
        p.fillPath(kit::circle({x, 28}, 3), ink.gold);
    }
}

void hiddenPassion(QPainter &p, const Ink &ink)
{
    QPainterPath shackle;
    shackle.moveTo(31, 46);
    shackle.lineTo(31, 34);
    // The arc starts at the left, at (31, 34), and the negative sweep takes it over the top to
    // (69, 34). The legs end at y = 46, two units below the top of the body, which is painted
    // later and hides them.
    shackle.arcTo(QRectF(31, 15, 38, 38), 180, -180);
    shackle.lineTo(69, 46);
    line(p, ink, shackle, 1.25);
    const QPainterPath body = rr(20, 44, 60, 46, 9);
    p.fillPath(body, goldFill(44, 90));
    stroke(p, body, pal::goldLight, 2);
    const QPainterPath hole = kit::heart(QRectF(39, 55, 22, 20));
    p.fillPath(hole, pal::panel);
    p.fillPath(poly({{47, 70}, {53, 70}, {55, 82}, {45, 82}}), pal::panel);
    kit::glow(p, kit::heart(QRectF(43, 59, 14, 12)), 2, kit::alpha(pal::green, 0.9));
    p.fillPath(kit::heart(QRectF(44, 60, 12, 10)), ink.accent);
}

void subconscious(QPainter &p, const Ink &ink)
{
    // Cutting a circle of 30 shifted up and to the right out of one of 34 leaves a crescent that
    // is thickest at the lower left, about 25.6 units.
    QPainterPath moon = kit::circle({44, 52}, 34).subtracted(kit::circle({62, 40}, 30));
    kit::glow(p, moon, 4, kit::alpha(pal::goldLight, 0.6));
    p.fillPath(moon, creamFill(18, 86));
    p.fillPath(kit::star({74, 66}, 10, 4, 5), goldFill(56, 76));
    p.fillPath(kit::star({84, 30}, 6, 2.5, 5), ink.accent);
    sparkle(p, {64, 88}, 5, ink.line);
    sparkle(p, {60, 14}, 4, ink.gold);
}

void pinnacles(QPainter &p, const Ink &ink)
{
    const QPainterPath back = poly({{6, 86}, {36, 40}, {66, 86}});
    p.fillPath(back, kit::alpha(pal::gold, 0.35));
    stroke(p, back, kit::alpha(ink.line, 0.7), ink.width * 0.55);
    const QPainterPath front = poly({{30, 86}, {62, 26}, {94, 86}});
    p.fillPath(front, darkFill(26, 86));
    stroke(p, front, ink.line, ink.width * 0.7);
    // The outer corners of the cap lie on the slopes: at y = 41 the mountain's sides are at x 54
    // and 70. Recompute them if the peak or the foot moves.
    p.fillPath(poly({{54, 41}, {62, 26}, {70, 41}, {66, 38}, {62, 44}, {58, 38}}), creamFill(26, 44));
    stroke(p, seg({62, 27}, {62, 8}), ink.line, 2.6);
    p.fillPath(poly({{62, 8}, {78, 12}, {62, 17}}), ink.accent);
    line(p, ink, seg({4, 87}, {96, 87}), 0.6);
}

void challenges(QPainter &p, const Ink &ink)
{
    const QPainterPath stairs = poly(
        {{12, 88}, {12, 76}, {31, 76}, {31, 62}, {50, 62}, {50, 48}, {69, 48}, {69, 34}, {88, 34}, {88, 88}});
    p.fillPath(stairs, darkFill(34, 88));
    stroke(p, stairs, ink.line, ink.width * 0.75);
    // The shaft rises 36 units over 40, which is 48 degrees from upright, the angle given to the
    // head. It stops short of the tip, so its round end stays hidden under the head.
    stroke(p, seg({14, 56}, {54, 20}), ink.accent, ink.width);
    arrowHead(p, {60, 15}, 48, 15, ink.accent);
    p.fillPath(kit::star({84, 18}, 9, 3.8, 5), goldFill(9, 27));
}

void personalYear(QPainter &p, const Ink &ink)
{
    const QPainterPath page = rr(14, 16, 72, 74, 7);
    p.fillPath(page, creamFill(16, 90));
    p.save();
    p.setClipPath(page);
    p.fillRect(QRectF(14, 16, 72, 18), goldFill(16, 34));
    p.restore();
    stroke(p, page, pal::goldDeep, 2);
    for (const double x : {32.0, 68.0}) {
        // The wide dark stroke under the thin light one forms an outline that separates the ring
        // from the gold strip.
        stroke(p, seg({x, 8}, {x, 24}), pal::panel, ink.width * 1.15);
        stroke(p, seg({x, 9}, {x, 23}), ink.line, ink.width * 0.55);
    }
    p.fillPath(kit::centredText(u"7"_s, kit::serif(44, true), {50, 62}), ink.accent);
    for (int i = 0; i < 5; ++i)
        p.fillPath(kit::circle(QPointF(24 + i * 13, 84), 1.8), kit::alpha(pal::panel, 0.55));
}

void character(QPainter &p, const Ink &ink)
{
    const QPainterPath gem = poly({{28, 22}, {72, 22}, {90, 42}, {50, 90}, {10, 42}});
    p.fillPath(gem, greenFill(22, 90));
    // The facets are translucent veils over one green fill, lighter towards the left and darker at
    // the right. They share their corners with the gem and with the lines below, so these points
    // have to move together.
    p.fillPath(poly({{28, 22}, {50, 22}, {38, 42}, {10, 42}}), QColor(255, 255, 240, 80));
    p.fillPath(poly({{38, 42}, {62, 42}, {50, 90}}), QColor(255, 255, 240, 45));
    p.fillPath(poly({{62, 42}, {90, 42}, {50, 90}}), QColor(0, 0, 0, 45));
    const QColor facet = kit::alpha(ink.line, 0.85);
    stroke(p, poly({{10, 42}, {90, 42}}, false), facet, 1.8);
    stroke(p, poly({{28, 22}, {38, 42}, {50, 22}, {62, 42}, {72, 22}}, false), facet, 1.8);
    stroke(p, poly({{38, 42}, {50, 90}, {62, 42}}, false), facet, 1.8);
    stroke(p, gem, ink.line, ink.width * 0.55);
    sparkle(p, {82, 14}, 8, ink.line);
}

void energy(QPainter &p, const Ink &ink)
{
    const QPainterPath bolt = poly({{60, 6}, {24, 54}, {46, 54}, {36, 94}, {78, 40}, {55, 40}, {68, 6}});
    kit::glow(p, bolt, 5, kit::alpha(pal::green, 0.7));
    p.fillPath(bolt, greenFill(6, 94));
    stroke(p, bolt, ink.line, ink.width * 0.5);
    for (const auto &[a, b] : {std::pair{QPointF(16, 30), QPointF(24, 34)}, std::pair{QPointF(82, 60), QPointF(90, 56)},
                               std::pair{QPointF(18, 70), QPointF(26, 66)}})
        stroke(p, seg(a, b), ink.gold, 3);
}

void interest(QPainter &p, const Ink &ink)
{
    QPainterPath flask;
    flask.moveTo(42, 12);
    flask.lineTo(42, 40);
    flask.lineTo(17, 80);
    flask.quadTo(13, 89, 24, 89);
    flask.lineTo(76, 89);
    flask.quadTo(87, 89, 83, 80);
    flask.lineTo(58, 40);
    flask.lineTo(58, 12);
    flask.closeSubpath();
    p.fillPath(flask, kit::alpha(pal::panel, 0.5));
    p.save();
    // Clipping to the flask lets a plain rectangle act as the liquid: its level is y = 60, and the
    // glass shapes its sides.
    p.setClipPath(flask);
    p.fillRect(QRectF(0, 60, 100, 40), greenFill(60, 90));
    p.restore();
    QPainterPath rim = seg({36, 12}, {64, 12});
    line(p, ink, rim);
    line(p, ink, flask, 0.75);
    p.setPen(QPen(ink.line, 1.8));
    p.setBrush(kit::alpha(ink.line, 0.25));
    p.drawEllipse(QPointF(42, 76), 4.5, 4.5);
    p.drawEllipse(QPointF(58, 70), 3.2, 3.2);
    p.drawEllipse(QPointF(52, 48), 2.6, 2.6);
    p.drawEllipse(QPointF(47, 30), 2.2, 2.2);
    stroke(p, seg({64, 58}, {68, 58}), kit::alpha(ink.line, 0.6), 2);
    sparkle(p, {80, 22}, 8, ink.gold);
}

void health(QPainter &p, const Ink &ink)
{
    // Uniting the two bars gives a single contour; stroking them separately would draw lines
    // across the middle of the cross.
    QPainterPath cross = rr(37, 14, 26, 72, 6).united(rr(14, 37, 72, 26, 6));
    p.fillPath(cross, darkFill(14, 86));
    line(p, ink, cross, 0.75);
    const QPainterPath pulse = poly({{4, 54}, {28, 54}, {36, 38}, {46, 74}, {57, 26}, {65, 54}, {96, 54}}, false);
    // The dark stroke is twice as wide as the accent one over it, which leaves an edge on both
    // sides that keeps the pulse apart from the cross outline.
    stroke(p, pulse, pal::panel, ink.width * 1.8);
    stroke(p, pulse, ink.accent, ink.width * 0.9);
}

void intuition(QPainter &p, const Ink &ink)
{
    QPainterPath eye;
    eye.moveTo(6, 56);
    eye.quadTo(50, 16, 94, 56);
    eye.quadTo(50, 94, 6, 56);
    p.fillPath(eye, creamFill(30, 80));
    stroke(p, eye, ink.line, ink.width * 0.7);
    // The gradient's centre sits up and to the left of the iris centre at (50, 56), on the same
    // side as the white highlight, so both suggest one light source.
    QRadialGradient iris(QPointF(46, 52), 18);
    iris.setColorAt(0, pal::greenLight);
    iris.setColorAt(1, kit::mix(pal::green, pal::window, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(50, 56), 16, 16);
    p.setBrush(pal::window);
    p.drawEllipse(QPointF(50, 56), 6.5, 6.5);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(45, 51), 3, 3);
    for (const double a : {-50.0, -25.0, 0.0, 25.0, 50.0})
        stroke(p, seg(kit::polar({50, 56}, 36, a), kit::polar({50, 56}, 46, a)), ink.gold, ink.width * 0.6);
}

void labour(QPainter &p, const Ink &ink)
{
    p.save();
    p.translate(50, 52);
    p.rotate(40);
    QPainterPath wrench = rr(-5, -14, 10, 50, 5);
    // The slot runs from above the head down to y = -22, two units past the circle's centre, and
    // opens the jaw. Head and handle overlap between y = -14 and -10, so united joins them into
    // one outline.
    QPainterPath head = kit::circle({0, -24}, 14).subtracted(rr(-5.5, -44, 11, 22, 2));
    wrench = wrench.united(head);
    p.fillPath(wrench, greenFill(-40, 36));
    stroke(p, wrench, kit::alpha(pal::window, 0.5), 1.5);
    p.restore();
    p.save();
    p.translate(50, 52);
    p.rotate(-40);
    p.fillPath(rr(-4.5, -16, 9, 52, 4), goldFill(-16, 36));
    const QPainterPath hammerHead = rr(-22, -30, 44, 16, 4);
    p.fillPath(hammerHead, creamFill(-30, -14));
    stroke(p, hammerHead, pal::goldDeep, 1.6);
    p.restore();
    sparkle(p, {86, 84}, 7, ink.gold);
}

void luck(QPainter &p, const Ink &ink)
{
    QPainterPath stem;
    stem.moveTo(50, 48);
    stem.cubicTo(54, 66, 64, 76, 70, 92);
    stroke(p, stem, ink.gold, ink.width * 0.8);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(50, 46);
        // The heart's box ends at y = 0, so its tip sits on the pivot and the four leaves meet at
        // (50, 46). Starting at 45 degrees puts them on the diagonals. The stem was drawn earlier
        // so that the leaves cover its upper end.
        p.rotate(45 + 90 * i);
        const QPainterPath leaf = kit::heart(QRectF(-17, -38, 34, 38));
        p.fillPath(leaf, greenFill(-38, 0));
        stroke(p, leaf, kit::alpha(ink.line, 0.85), 2.2);
        stroke(p, seg({0, -4}, {0, -24}), kit::alpha(ink.line, 0.5), 1.6);
        p.restore();
    }
    p.fillPath(kit::circle({50, 46}, 3.5), ink.gold);
}

void duty(QPainter &p, const Ink &ink)
{
    QPainterPath shield;
    shield.moveTo(50, 8);
    shield.cubicTo(62, 16, 76, 18, 86, 18);
    shield.lineTo(86, 46);
    shield.cubicTo(86, 70, 70, 86, 50, 94);
    shield.cubicTo(30, 86, 14, 70, 14, 46);
    shield.lineTo(14, 18);
    shield.cubicTo(24, 18, 38, 16, 50, 8);
    p.fillPath(shield, darkFill(8, 94));
    line(p, ink, shield, 0.8);
    // Shrinks the shield about (50, 50): the last translate acts first, bringing the centre to the
    // origin, and the first one takes it back. The corner (86, 18) ends up at about (78.1, 25).
    const QPainterPath innerShield =
        QTransform::fromTranslate(50, 50).scale(0.78, 0.78).translate(-50, -50).map(shield);
    stroke(p, innerShield, kit::alpha(ink.gold, 0.7), 1.8);
    stroke(p, poly({{32, 50}, {45, 64}, {70, 36}}, false), ink.accent, ink.width * 1.3);
}

void memory(QPainter &p, const Ink &ink)
{
    QPainterPath glass;
    glass.moveTo(28, 18);
    glass.cubicTo(28, 40, 46, 44, 46, 50);
    glass.cubicTo(46, 56, 28, 60, 28, 82);
    glass.lineTo(72, 82);
    glass.cubicTo(72, 60, 54, 56, 54, 50);
    glass.cubicTo(54, 44, 72, 40, 72, 18);
    glass.closeSubpath();
    p.fillPath(glass, kit::alpha(pal::text, 0.18));
    p.save();
    // The sand is made of simple shapes that spill past the glass and are cut to its contour. The
    // clip has to end before the outline, which is centred on that contour. The mound peaks at y =
    // 70, and the falling thread runs on to 74, so no gap shows.
    p.setClipPath(glass);
    p.fillRect(QRectF(0, 32, 100, 18), greenFill(32, 50));
    QPainterPath mound;
    mound.moveTo(24, 84);
    mound.quadTo(50, 56, 76, 84);
    mound.closeSubpath();
    p.fillPath(mound, greenFill(64, 84));
    p.restore();
    stroke(p, seg({50, 50}, {50, 74}), ink.accent, 2);
    line(p, ink, glass, 0.65);
    p.fillPath(rr(20, 10, 60, 9, 3), goldFill(10, 19));
    p.fillPath(rr(20, 81, 60, 9, 3), goldFill(81, 90));
    for (const double x : {24.0, 76.0})
        stroke(p, seg({x, 19}, {x, 81}), ink.gold, 3);
}

void purposeful(QPainter &p, const Ink &ink)
{
    const QPointF c(44, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(darkFill(20, 92));
    p.drawEllipse(c, 36, 36);
    line(p, ink, kit::circle(c, 36), 0.7);
    line(p, ink, kit::circle(c, 24), 0.7);
    p.fillPath(kit::circle(c, 12), greenFill(44, 68));
    stroke(p, seg({86, 14}, {48, 52}), ink.gold, ink.width * 0.8);
    // The shaft runs down to the left, hence 225 degrees. It ends at (48, 52), about 2.8 units
    // behind the tip and under the head.
    arrowHead(p, {46, 54}, 225, 13, ink.gold);
    for (const double k : {0.0, 7.0})
        stroke(p, poly({{80 + k, 12 + k}, {84 + k, 4 + k}, {90 + k, 6 + k}}, false), ink.line, 2.4);
}

void familyFormation(QPainter &p, const Ink &ink)
{
    const QPainterPath walls = rr(22, 46, 56, 44, 4);
    p.fillPath(walls, darkFill(46, 90));
    line(p, ink, walls, 0.8);
    // The chimney's foot at y = 34 lies just below the roof line, which passes x = 68 at about y =
    // 31. The roof is drawn next and covers the joint.
    stroke(p, seg({68, 34}, {68, 20}), ink.line, ink.width * 1.0);
    line(p, ink, poly({{10, 52}, {50, 14}, {90, 52}}, false), 1.1);
    const QPainterPath h = kit::heart(QRectF(36, 55, 28, 26));
    kit::glow(p, h, 3, kit::alpha(pal::green, 0.8));
    p.fillPath(h, greenFill(55, 81));
}

void stability(QPainter &p, const Ink &ink)
{
    line(p, ink, kit::circle({50, 15}, 7), 0.9);
    line(p, ink, seg({50, 22}, {50, 86}), 1.1);
    stroke(p, seg({32, 34}, {68, 34}), ink.gold, ink.width * 1.1);
    QPainterPath arc;
    arc.moveTo(16, 58);
    arc.cubicTo(18, 80, 36, 88, 50, 88);
    arc.cubicTo(64, 88, 82, 80, 84, 58);
    line(p, ink, arc, 1.1);
    arrowHead(p, {15, 52}, 0, 14, ink.accent);
    arrowHead(p, {85, 52}, 0, 14, ink.accent);
}

void selfAppraisal(QPainter &p, const Ink &ink)
{
    // A hand mirror that gives back a star.
    p.fillPath(rr(44.5, 66, 11, 24, 4), goldFill(66, 90));
    p.fillPath(kit::circle({50, 92}, 5), goldFill(87, 97));
    p.fillPath(kit::circle({50, 67}, 4.5), goldFill(62, 72));
    QRadialGradient glassFill(QPointF(42, 28), 36);
    glassFill.setColorAt(0, kit::mix(pal::greenLight, pal::text, 0.5));
    glassFill.setColorAt(0.55, kit::mix(pal::green, pal::face, 0.55));
    glassFill.setColorAt(1, pal::window);
    p.setPen(Qt::NoPen);
    p.setBrush(glassFill);
    p.drawEllipse(QPointF(50, 37), 24, 28);
    // The pen takes the gold gradient as its brush, so the frame is shaded like the handle.
    // NoBrush is needed next, or the second ellipse would fill over the glass.
    p.setPen(QPen(goldFill(6, 68), ink.width * 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 37), 24, 28);
    p.fillPath(kit::star({54, 42}, 9, 3.8, 5), creamFill(33, 51));
    stroke(p, seg({36, 32}, {46, 19}), QColor(255, 255, 255, 200), 3);
    stroke(p, seg({38, 42}, {42, 37}), QColor(255, 255, 255, 140), 2.2);
    sparkle(p, {86, 16}, 8, ink.line);
}

void finance(QPainter &p, const Ink &ink)
{
    // Stacks from the bottom up, with y from 82 to 52, so that each coin covers the back of the
    // one below. Sides 12 high at a spacing of 10 overlap by 2 and leave no gaps.
    for (int i = 0; i < 4; ++i) {
        const double y = 82 - i * 10;
        p.fillPath(rr(10, y - 5, 48, 12, 5), goldFill(y - 5, y + 7));
        p.fillPath(ell(34, y - 5, 24, 5), QColor(0xf3, 0xdc, 0xa2));
        stroke(p, ell(34, y - 5, 24, 5), pal::goldDeep, 1.2);
    }
    const QPainterPath coin = kit::circle({70, 46}, 22);
    p.fillPath(coin, goldFill(24, 68));
    stroke(p, coin, pal::goldLight, 2.2);
    stroke(p, kit::circle({70, 46}, 16), pal::goldDeep, 1.6);
    p.fillPath(kit::star({70, 47}, 10, 4.2, 5), pal::goldDeep);
    sparkle(p, {88, 16}, 8, ink.accent);
}

void talent(QPainter &p, const Ink &ink)
{
    QPainterPath palette;
    palette.moveTo(50, 18);
    palette.cubicTo(80, 18, 94, 38, 90, 58);
    palette.cubicTo(86, 76, 66, 86, 52, 84);
    palette.cubicTo(40, 82, 46, 70, 38, 66);
    palette.cubicTo(28, 62, 14, 74, 10, 58);
    palette.cubicTo(6, 38, 24, 18, 50, 18);
    palette = palette.subtracted(ell(62, 68, 7, 6));
    p.fillPath(palette, creamFill(18, 84));
    stroke(p, palette, pal::goldDeep, 2);
    const struct
    {
        double x, y;
        QColor c;
    } blobs[] = {
        {28, 40, pal::green}, {46, 30, pal::gold}, {66, 32, QColor(0x7a, 0x4a, 0x3a)}, {78, 50, pal::greenLight}};
    for (const auto &b : blobs)
        p.fillPath(kit::circle({b.x, b.y}, 6.5), b.c);
    stroke(p, seg({92, 8}, {54, 56}), pal::goldDeep, ink.width * 0.9);
    stroke(p, seg({60, 48}, {52, 58}), pal::window, ink.width * 1.2);
}

void spirituality(QPainter &p, const Ink &ink)
{
    const QPointF base(50, 76);
    // A petal stands upright on base and reaches len upwards; the loop below turns it about that
    // same point.
    const auto petal = [&](double len, double w) {
        QPainterPath path;
        path.moveTo(base);
        path.cubicTo(base + QPointF(-w, -len * 0.4), base + QPointF(-w * 0.6, -len * 0.85), base + QPointF(0, -len));
        path.cubicTo(base + QPointF(w * 0.6, -len * 0.85), base + QPointF(w, -len * 0.4), base);
        return path;
    };
    const struct
    {
        double angle, len, w;
        int tone;
    } petals[] = {{-70, 40, 12, 2}, {70, 40, 12, 2}, {-36, 48, 14, 1}, {36, 48, 14, 1}, {0, 56, 16, 0}};
    for (const auto &pt : petals) {
        p.save();
        p.translate(base);
        p.rotate(pt.angle);
        p.translate(-base);
        const QPainterPath path = petal(pt.len, pt.w);
        p.fillPath(path, pt.tone == 0 ? greenFill(20, 76) : pt.tone == 1 ? creamFill(28, 76) : goldFill(36, 76));
        stroke(p, path, kit::alpha(pal::window, 0.45), 1.5);
        p.restore();
    }
    QPainterPath water;
    water.moveTo(10, 84);
    water.quadTo(20, 78, 30, 84);
    water.quadTo(40, 90, 50, 84);
    water.quadTo(60, 78, 70, 84);
    water.quadTo(80, 90, 90, 84);
    line(p, ink, water, 0.6);
    p.fillPath(kit::circle({50, 10}, 4), ink.gold);
}

void sexualLife(QPainter &p, const Ink &ink)
{
    const QPainterPath a = kit::circle({37, 54}, 23);
    const QPainterPath b = kit::circle({63, 54}, 23);
    stroke(p, a, pal::gold, ink.width * 1.35);
    stroke(p, b, pal::green, ink.width * 1.35);
    p.save();
    // The rings cross at (50, 35) and (50, 73). Repainting the gold one within this square, which
    // holds the upper crossing alone, puts gold on top there and leaves green on top below.
    p.setClipRect(QRectF(40, 22, 20, 20));
    stroke(p, a, pal::gold, ink.width * 1.35);
    p.restore();
    stroke(p, a, kit::alpha(pal::goldLight, 0.6), 1.2);
    p.fillPath(kit::heart(QRectF(44, 8, 12, 10)), ink.line);
}

void carnal(QPainter &p, const Ink &ink)
{
    QPainterPath outer;
    outer.moveTo(50, 6);
    outer.cubicTo(58, 26, 80, 38, 78, 62);
    outer.cubicTo(76, 80, 64, 92, 50, 92);
    outer.cubicTo(36, 92, 22, 80, 22, 62);
    outer.cubicTo(22, 48, 32, 40, 36, 26);
    outer.cubicTo(40, 38, 44, 42, 46, 46);
    outer.cubicTo(48, 32, 44, 20, 50, 6);
    kit::glow(p, outer, 5, kit::alpha(pal::gold, 0.7));
    // Runs from the foot at y = 92 up to the tip at 6, the reverse of the fill helpers, so the
    // stops go from the bright base to the reddish tip.
    QLinearGradient g(0, 92, 0, 6);
    g.setColorAt(0, pal::goldLight);
    g.setColorAt(0.5, pal::gold);
    g.setColorAt(1, QColor(0xb0, 0x5a, 0x2c));
    p.fillPath(outer, g);
    QPainterPath inner;
    inner.moveTo(50, 44);
    inner.cubicTo(58, 56, 66, 64, 62, 76);
    inner.cubicTo(60, 84, 54, 88, 50, 88);
    inner.cubicTo(44, 88, 38, 82, 38, 74);
    inner.cubicTo(38, 64, 46, 58, 50, 44);
    p.fillPath(inner, creamFill(44, 88));
    stroke(p, outer, kit::alpha(ink.line, 0.7), 1.5);
}

void nameCompatibility(QPainter &p, const Ink &ink)
{
    // Draws a letter tile around the origin, so one rotation tilts the card, its gradient and the
    // letter together. The tilted tiles overlap slightly at their lower corners, where the second
    // one lies on top.
    const auto tile = [&](double cx, double angle, const QString &letter, bool accent) {
        p.save();
        p.translate(cx, 58);
        p.rotate(angle);
        const QPainterPath t = rr(-19, -25, 38, 50, 7);
        p.fillPath(t, accent ? greenFill(-25, 25) : darkFill(-25, 25));
        stroke(p, t, accent ? kit::alpha(pal::window, 0.5) : ink.line, accent ? 1.6 : ink.width * 0.6);
        p.fillPath(kit::centredText(letter, kit::serif(32, true), {0, 0}), accent ? pal::panel : ink.line);
        p.restore();
    };
    tile(30, -10, u"A"_s, false);
    tile(70, 10, u"B"_s, true);
    p.fillPath(kit::heart(QRectF(41, 10, 18, 16)), goldFill(10, 26));
}

void lifePathCompatibility(QPainter &p, const Ink &ink)
{
    QPainterPath left;
    left.moveTo(12, 94);
    left.cubicTo(16, 70, 44, 66, 50, 52);
    QPainterPath right;
    right.moveTo(88, 94);
    right.cubicTo(84, 70, 56, 66, 50, 52);
    stroke(p, left, ink.line, ink.width * 1.1);
    stroke(p, right, ink.accent, ink.width * 1.1);
    // Both roads end at (50, 52); painting the shared stretch last covers the seam where their
    // colours meet.
    stroke(p, seg({50, 52}, {50, 32}), ink.gold, ink.width * 1.3);
    p.fillPath(kit::star({50, 19}, 14, 6, 5), goldFill(5, 33));
    p.fillPath(kit::circle({12, 94}, 4), ink.line);
    p.fillPath(kit::circle({88, 94}, 4), ink.accent);
}

void family(QPainter &p, const Ink &ink)
{
    // scale grows a figure from its top, with a height of 58 * scale. The large ones stand at 24 +
    // 58 = 82 and the small one at 50 + 37.7, just about on the ground line at 88. Head and body
    // share one brush in absolute coordinates, so the shading runs through both.
    const auto person = [&](double cx, double top, double scale, const QBrush &fill) {
        p.fillPath(kit::circle({cx, top + 9 * scale}, 9 * scale), fill);
        QPainterPath body;
        body.moveTo(cx - 15 * scale, top + 58 * scale);
        body.cubicTo(cx - 15 * scale, top + 24 * scale, cx + 15 * scale, top + 24 * scale, cx + 15 * scale,
                     top + 58 * scale);
        body.closeSubpath();
        p.fillPath(body, fill);
    };
    person(25, 24, 1.0, creamFill(24, 82));
    person(75, 24, 1.0, goldFill(24, 82));
    person(50, 50, 0.65, greenFill(50, 88));
    line(p, ink, seg({8, 88}, {92, 88}), 0.6);
    p.fillPath(kit::heart(QRectF(43, 30, 14, 12)), ink.gold);
}

void birthdayCompatibility(QPainter &p, const Ink &ink)
{
    for (const double x : {32.0, 68.0}) {
        const QPainterPath candle = rr(x - 8, 42, 16, 44, 3);
        p.fillPath(candle, creamFill(42, 86));
        p.save();
        // The stripes reach 10 units to each side of a candle that is 8 wide on each side, so the
        // clip cuts off their round ends and leaves straight edges.
        p.setClipPath(candle);
        for (int i = 0; i < 4; ++i)
            stroke(p, seg({x - 10, 50.0 + i * 11}, {x + 10, 44.0 + i * 11}), x < 50 ? ink.accent : ink.gold, 3);
        p.restore();
        const QPainterPath fl = flame(x, 38, 22, 8);
        kit::glow(p, fl, 4, kit::alpha(pal::goldLight, 0.9));
        p.fillPath(fl, goldFill(16, 38));
        stroke(p, seg({x, 42}, {x, 37}), pal::window, 1.5);
    }
    line(p, ink, seg({12, 90}, {88, 90}), 0.7);
    p.fillPath(kit::heart(QRectF(42, 14, 16, 14)), ink.accent);
}

// Users pick a glyph by position, so the order is part of the contract: inserting an entry shifts
// those after it. The 37 entries follow the order of the functions above, and the page glyphs from
// numerology to studio are not among them. With fewer entries than the stated size the compiler
// would fill up with empty ones, which drawGlyph could not call.
const Glyph sections[37] = {
    lifePath,
    birthday,
    expression,
    heartsDesire,
    personality,
    karmicDebts,
    maturity,
    rationalThought,
    karmicLessons,
    balance,
    hiddenPassion,
    subconscious,
    pinnacles,
    challenges,
    personalYear,
    character,
    energy,
    interest,
    health,
    intuition,
    labour,
    luck,
    duty,
    memory,
    purposeful,
    familyFormation,
    stability,
    selfAppraisal,
    finance,
    talent,
    spirituality,
    sexualLife,
    carnal,
    nameCompatibility,
    lifePathCompatibility,
    family,
    birthdayCompatibility,
};

} // namespace glyph
