// Window pictures: page icons, tool buttons, panel faces, logos and the program icon.

#include "catalog.h"
#include "glyphs.h"

using namespace Qt::StringLiterals;

namespace {

// The round cap runs half the stroke width past each end point, so lines drawn with this pen come
// out longer than their coordinates. The bars in menuIcon go from 5.5 to 14.5 with a 1.7 pen and
// so cover 4.65 to 15.35. Allow for this when placing strokes near an edge.
QPen roundPen(const QColor &c, double w)
{
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Gives the outline as a path, not a drawn shape, so one rectangle can serve as shadow, glow, clip
// or operand of a path intersection. A radius of 0 gives square corners, which todayWidget relies
// on to cut its header band.
QPainterPath roundRect(const QRectF &r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// ---- Page icons (128 x 120, shown at half size) ----------------------------

QImage pageIcon(Glyph g)
{
    QImage img = kit::canvas(128, 120);
    QPainter p;
    kit::begin(p, img);
    // With radius 53 the disc spans y 4 to 110 on the 120 high canvas, leaving 4 units above and
    // 10 below. Across it spans 11 to 117, which is centred.
    const QPointF c(64, 57);
    const double R = 53;
    medallion(p, c, R, true);
    // 53 * 1.22 is about 64.7, so the corners of the glyph box lie about 45.7 from the centre,
    // well inside the radius of 53. A factor above 1.41 would push the corners out past the edge
    // of the circle.
    const double side = R * 1.22;
    Ink ink;
    // In glyph units, so it shrinks with the box: 6.5 * 0.647 is about 4.2 canvas units, or about
    // 2.1 once the icon is shown at half size.
    ink.width = 6.5;
    drawGlyph(p, QRectF(c.x() - side / 2, c.y() - side / 2, side, side), g, ink);
    return img;
}

// ---- Tool buttons ------------------------------------------------------------

struct ButtonInk
{
    QColor line;
    QColor accent;
    // One flat colour between the two ends of the button's gradient. An icon paints with it to
    // cover its own earlier strokes, as printIcon does for the front sheet.
    QColor face;
};

using ButtonIcon = void (*)(QPainter &, double s, const ButtonInk &);

// All coordinates here are in units of s; scale goes only to kit::canvas, so the same drawing
// serves every resolution. The face goes down first and the icon callback paints over it.
QImage toolButton(int s, bool hover, ButtonIcon icon, int scale)
{
    QImage img = kit::canvas(s, s, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    // The half-unit inset centres the 1 wide border on the outermost row of pixels. For s = 20 the
    // rectangle runs from 0.5 to 19.5 and its stroke fills 0 to 1 and 19 to 20; without the inset
    // half of the stroke would fall off the canvas.
    const QRectF r(0.5, 0.5, s - 1, s - 1);
    const double radius = s * 0.18;
    QLinearGradient face(0, 0, 0, s);
    face.setColorAt(0, hover ? QColor(0x62, 0x4f, 0x41) : QColor(0x4c, 0x3e, 0x35));
    face.setColorAt(1, hover ? QColor(0x45, 0x38, 0x2f) : QColor(0x2e, 0x26, 0x22));
    p.setPen(QPen(hover ? pal::green : QColor(0x6e, 0x5a, 0x45), 1));
    p.setBrush(face);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 240, 210, hover ? 60 : 38), 1));
    // The highlight lies just inside the border and stops one corner radius short at each end (3.6
    // for s = 20), so it does not run across the rounded corners.
    p.drawLine(QPointF(radius, 1.5), QPointF(s - radius, 1.5));
    // Filled by position in the order line, accent, face. All three are QColor, so reordering the
    // fields of ButtonInk would still compile and silently swap the colours.
    const ButtonInk ink{hover ? QColor(0xff, 0xf4, 0xd8) : QColor(0xdc, 0xca, 0xa2),
                        hover ? QColor(0xc0, 0xdc, 0x4a) : pal::green,
                        hover ? QColor(0x55, 0x44, 0x39) : QColor(0x3a, 0x2f, 0x29)};
    // The painter arrives with the face gradient still set as its brush and the highlight pen
    // still active, so an icon must set its own pen and brush before calling a draw function that
    // uses them.
    icon(p, s, ink);
    return img;
}

// Like the other button icons, this is designed on a 20 x 20 grid and scaled to the button. At s =
// 24 the factor is 1.2, so the 1.3 outline becomes 1.56 wide. The save and restore pair keeps that
// scale from leaking to the caller.
void saveIcon(QPainter &p, double s, const ButtonInk &ink)
{
    const double k = s / 20.0;
    p.save();
    p.scale(k, k);
    // Three corners are rounded by 1 unit with quadTo; the top right one is cut off straight from
    // (13.2, 4.5) to (15.5, 6.8), which gives the outline its diskette shape.
    QPainterPath body;
    body.moveTo(4.5, 5.5);
    body.quadTo(4.5, 4.5, 5.5, 4.5);
    body.lineTo(13.2, 4.5);
    body.lineTo(15.5, 6.8);
    body.lineTo(15.5, 14.5);
    body.quadTo(15.5, 15.5, 14.5, 15.5);
    body.lineTo(5.5, 15.5);
    body.quadTo(4.5, 15.5, 4.5, 14.5);
    body.closeSubpath();
    p.setPen(roundPen(ink.line, 1.3));
    // Without this, drawPath would fill the body with the face gradient left over from toolButton.
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.fillRect(QRectF(7, 5, 5, 3.2), ink.line);
    p.fillRect(QRectF(6.6, 10.6, 6.8, 4.4), ink.accent);
    p.restore();
}

// Painted back to front: the rear sheet, the solid body over it, then the front sheet over the
// body. The order matters because each layer hides part of the one before.
void printIcon(QPainter &p, double s, const ButtonInk &ink)
{
    p.save();
    p.scale(s / 20.0, s / 20.0);
    p.setPen(roundPen(ink.line, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 3.8, 7, 3.7));
    p.setBrush(ink.line);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(3.5, 7.5, 13, 6.5), 1.5, 1.5);
    p.setPen(roundPen(ink.line, 1.2));
    // Filling with the face colour hides the body between y 11.5 and 14, so the sheet seems to
    // come out of it. With no brush the body's solid fill would show through the paper.
    p.setBrush(ink.face);
    p.drawRect(QRectF(6.5, 11.5, 7, 5));
    p.setPen(QPen(ink.line, 0.9));
    p.drawLine(QPointF(8, 13.6), QPointF(12, 13.6));
    p.setPen(Qt::NoPen);
    p.setBrush(ink.accent);
    p.drawEllipse(QPointF(14.3, 9.5), 1.0, 1.0);
    p.restore();
}

void resetIcon(QPainter &p, double s, const ButtonInk &ink)
{
    p.save();
    p.scale(s / 20.0, s / 20.0);
    QPainterPath arc;
    const QRectF box(4.6, 4.6, 10.8, 10.8);
    // Qt counts these angles in degrees counter-clockwise from three o'clock. The arc starts at
    // 70, near (11.8, 4.9), and sweeps 290 to end at 360, the point (15.4, 10), which leaves the
    // gap at the upper right. Without arcMoveTo the path would begin with a straight line from the
    // origin to the arc.
    arc.arcMoveTo(box, 70);
    arc.arcTo(box, 70, 290);
    p.strokePath(arc, roundPen(ink.line, 1.6));
    // Arrow head at the start of the arc, pointing along it (counter-clockwise).
    QPainterPath head;
    // The corner at x 13.2 lies to the right of the arc's start at about 11.8, so the head reaches
    // into the gap. Changing the start angle means moving these three points as well.
    head.moveTo(9.3, 2.4);
    head.lineTo(13.2, 5.0);
    head.lineTo(9.0, 7.4);
    head.closeSubpath();
    p.fillPath(head, ink.accent);
    p.restore();
}

void menuIcon(QPainter &p, double s, const ButtonInk &ink)
{
    p.save();
    p.scale(s / 20.0, s / 20.0);
    p.setPen(roundPen(ink.line, 1.7));
    for (const double y : {6.0, 10.0, 14.0})
        p.drawLine(QPointF(5.5, y), QPointF(14.5, y));
    p.setPen(Qt::NoPen);
    p.setBrush(ink.accent);
    // Centred on the left end of the first bar. Its radius of 1.3 is larger than the bar's half
    // width of 0.85, so it covers the round cap completely and has to be drawn after the bars.
    p.drawEllipse(QPointF(5.5, 6.0), 1.3, 1.3);
    p.restore();
}

void infoIcon(QPainter &p, double s, const ButtonInk &ink)
{
    p.save();
    p.scale(s / 20.0, s / 20.0);
    p.setPen(roundPen(ink.line, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 6.3, 6.3);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.accent);
    p.drawEllipse(QPointF(10, 6.9), 1.2, 1.2);
    p.setPen(roundPen(ink.line, 1.8));
    // With its round caps the 1.8 wide stem covers y 8.5 to 14.5. The dot above ends at 8.1, so
    // only 0.4 units separate them; a thicker pen would make the two touch.
    p.drawLine(QPointF(10, 9.4), QPointF(10, 13.6));
    p.restore();
}

void openIcon(QPainter &p, double s, const ButtonInk &ink)
{
    p.save();
    p.scale(s / 20.0, s / 20.0);
    // The back of the folder is left open on purpose of shape: it ends at (14.6, 8.8), just above
    // the front flap's top edge at 9.3, and the flap painted afterwards closes the picture. Both
    // paths share the corner (3.8, 15.2).
    QPainterPath back;
    back.moveTo(3.8, 15.2);
    back.lineTo(3.8, 5.2);
    back.lineTo(7.8, 5.2);
    back.lineTo(9.2, 6.8);
    back.lineTo(14.6, 6.8);
    back.lineTo(14.6, 8.8);
    p.strokePath(back, roundPen(ink.line, 1.2));
    QPainterPath front;
    front.moveTo(3.8, 15.2);
    front.lineTo(6.0, 9.3);
    front.lineTo(16.6, 9.3);
    front.lineTo(14.4, 15.2);
    front.closeSubpath();
    p.fillPath(front, ink.accent);
    p.strokePath(front, roundPen(ink.line, 1.0));
    p.restore();
}

void newIcon(QPainter &p, double s, const ButtonInk &ink)
{
    p.save();
    p.scale(s / 20.0, s / 20.0);
    QPainterPath sheet;
    sheet.moveTo(5.0, 3.8);
    sheet.lineTo(11.4, 3.8);
    sheet.lineTo(15.0, 7.4);
    sheet.lineTo(15.0, 16.2);
    sheet.lineTo(5.0, 16.2);
    sheet.closeSubpath();
    p.strokePath(sheet, roundPen(ink.line, 1.2));
    // The fold starts and ends on the two ends of the sheet's cut corner, (11.4, 3.8) and (15.0,
    // 7.4). Together with the cut it forms the turned-down triangle, so these points must move
    // together with those of the sheet.
    QPainterPath fold;
    fold.moveTo(11.4, 3.8);
    fold.lineTo(11.4, 7.4);
    fold.lineTo(15.0, 7.4);
    p.strokePath(fold, roundPen(ink.line, 1.0));
    p.fillPath(kit::star(QPointF(9.6, 11.6), 3.4, 1.2, 4), ink.accent);
    p.restore();
}

// ---- Small controls ----------------------------------------------------------

QImage dropArrow(bool hover, int scale)
{
    QImage img = kit::canvas(12, 12, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    QPainterPath tri;
    tri.moveTo(2.6, 4.4);
    tri.lineTo(9.4, 4.4);
    tri.lineTo(6.0, 8.4);
    tri.closeSubpath();
    const QColor c = hover ? pal::greenLight : QColor(0xdc, 0xca, 0xa2);
    // The outline has the same colour as the fill. It rounds the corners and grows the triangle by
    // half a unit, so it spans about 2.1 to 9.9 across the 12 unit canvas.
    p.setPen(roundPen(c, 1.0));
    p.setBrush(c);
    p.drawPath(tri);
    return img;
}

QImage checkedBox(int scale)
{
    QImage img = kit::canvas(12, 12, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    p.setPen(QPen(QColor(0x6e, 0x5a, 0x45), 1));
    p.setBrush(pal::panel);
    p.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 2, 2);
    QPainterPath tick;
    tick.moveTo(2.9, 6.0);
    tick.lineTo(5.0, 8.3);
    tick.lineTo(9.2, 3.3);
    // strokePath takes no notice of the painter's brush. drawPath would also fill the open tick
    // with the panel colour still set from the box.
    p.strokePath(tick, roundPen(pal::text, 1.7));
    return img;
}

// The part left of x = 150 stays empty and the avatar takes the last 50 units. The hover form
// changes only colours and adds a glow, so both pictures line up when one replaces the other.
QImage nameButton(bool hover, int scale)
{
    QImage img = kit::canvas(200, 80, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    const QRectF r(0.5, 0.5, 199, 79);
    QLinearGradient face(0, 0, 0, 80);
    face.setColorAt(0, hover ? QColor(0x5a, 0x49, 0x3c) : QColor(0x4a, 0x3c, 0x33));
    face.setColorAt(0.55, hover ? QColor(0x45, 0x38, 0x2f) : QColor(0x38, 0x2e, 0x28));
    face.setColorAt(1, hover ? QColor(0x36, 0x2c, 0x26) : QColor(0x2a, 0x22, 0x1e));
    p.setPen(QPen(hover ? pal::green : QColor(0x6e, 0x5a, 0x45), 1));
    p.setBrush(face);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(QPen(QColor(255, 240, 210, hover ? 55 : 35), 1));
    p.drawLine(QPointF(8, 1.5), QPointF(192, 1.5));

    // Separator before the avatar: a hairline that fades out at both ends.
    QLinearGradient sep(0, 12, 0, 68);
    sep.setColorAt(0, kit::alpha(pal::gold, 0));
    sep.setColorAt(0.5, kit::alpha(pal::gold, 0.45));
    sep.setColorAt(1, kit::alpha(pal::gold, 0));
    p.setPen(QPen(QBrush(sep), 1));
    p.drawLine(QPointF(150.5, 12), QPointF(150.5, 68));

    // Midway between the separator at 150.5 and the right edge. The outermost parts are the dots
    // at radius 20.5 + 0.9 = 21.4, which cover at most x 153.6 to 196.4 and so clear both the
    // separator and the border.
    const QPointF c(175, 40);
    const double R = 16;
    // Has to come before the disc, which then covers the inner part of the glow.
    if (hover)
        kit::glow(p, kit::circle(c, R), 4, kit::alpha(pal::green, 0.8));
    // The gradient's centre is moved up and left, so the light seems to come from there. The far
    // edge of the disc is 16 + 6.4 = 22.4 away from it, which is just the gradient radius of 16 *
    // 1.4, so the darkest tone is reached right at the lower right rim.
    QRadialGradient disc(c - QPointF(4, 5), R * 1.4);
    disc.setColorAt(0, QColor(0x4e, 0x40, 0x36));
    disc.setColorAt(1, pal::window);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, R, R);
    p.save();
    // The shoulders go down to 17 below the centre and would stick out of the disc, so the figure
    // is clipped to radius 15. The restore further down lifts the clip; without it the rim at 16
    // and the dots at 20.5 would be cut away.
    p.setClipPath(kit::circle(c, R - 1));
    const QColor person = hover ? QColor(0xff, 0xf4, 0xd8) : pal::text;
    p.setBrush(person);
    p.drawEllipse(c + QPointF(0, -4.5), 5.2, 5.2);
    QPainterPath shoulders;
    shoulders.moveTo(c + QPointF(-11, 17));
    shoulders.cubicTo(c + QPointF(-11, 3), c + QPointF(11, 3), c + QPointF(11, 17));
    shoulders.closeSubpath();
    p.fillPath(shoulders, person);
    p.restore();
    QLinearGradient rim(c - QPointF(R, R), c + QPointF(R, R));
    rim.setColorAt(0, hover ? pal::greenLight : pal::goldLight);
    rim.setColorAt(1, hover ? pal::green : pal::goldDeep);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 1.8));
    p.drawEllipse(c, R, R);
    // Nine dots on an outer orbit: the numbers the name is made of.
    p.setPen(Qt::NoPen);
    // The dots stand 40 degrees apart, on a circle 4.5 units outside the rim.
    p.setBrush(kit::alpha(hover ? pal::greenLight : pal::gold, 0.75));
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(kit::polar(c, R + 4.5, 360.0 * i / 9), 0.9, 0.9);
    return img;
}

// ---- Panels --------------------------------------------------------------------

QImage titleBar(int width, int scale)
{
    // The height is fixed and only the width varies. The ornament is placed from the right edge
    // and the underline gradient is stretched over the width, so the 200 and 600 wide bars need no
    // separate drawing.
    const int h = 25;
    QImage img = kit::canvas(width, h, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x42, 0x35, 0x2d));
    g.setColorAt(1, QColor(0x29, 0x21, 0x1d));
    p.fillRect(QRectF(0, 0, width, h), g);
    p.setPen(QPen(QColor(255, 235, 200, 30), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(width, 0.5));
    QLinearGradient under(0, 0, width, 0);
    under.setColorAt(0, kit::alpha(pal::gold, 0.8));
    under.setColorAt(0.7, kit::alpha(pal::gold, 0.35));
    under.setColorAt(1, kit::alpha(pal::gold, 0.1));
    p.setPen(QPen(QBrush(under), 1));
    // At h - 0.5 the 1 wide line fills exactly the last row, y 24 to 25.
    p.drawLine(QPointF(0, h - 0.5), QPointF(width, h - 0.5));
    p.fillRect(QRectF(3, 6, 2, 13), pal::green);
    // Small ornament on the right, away from the caption written from x = 10. A panel
    // with a button in its title bar (the essence panel's "< Age >") brings the button's
    // own face, which covers the ornament.
    const QPointF o(width - 14, 12.5);
    p.fillPath(kit::star(o, 5.5, 1.6, 4), kit::alpha(pal::gold, 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(kit::alpha(pal::gold, 0.55));
    p.drawEllipse(o + QPointF(-10, 0), 1.1, 1.1);
    p.drawEllipse(o + QPointF(-15, 0), 0.8, 0.8);
    p.drawEllipse(o + QPointF(-19, 0), 0.6, 0.6);
    return img;
}

// The light plate behind the essence panel's "< Age >" button (64 x 25, the title bar's
// height); the program writes the near-black caption over it. The plate reaches the
// button's right edge, over the title bar's ornament beneath (its tip at 63.5).
QImage ageButton(bool hover, int scale)
{
    QImage img = kit::canvas(64, 25, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    // The plate is 15 high and its radius is 7.5, so both ends are full half circles. A change of
    // height needs the radius changed in every call below.
    const QRectF plate(3.5, 5.5, 60, 15);
    QLinearGradient face(0, plate.top(), 0, plate.bottom());
    face.setColorAt(0, hover ? QColor(0xf8, 0xec, 0xc8) : QColor(0xee, 0xdc, 0xae));
    face.setColorAt(1, hover ? QColor(0xd8, 0xbc, 0x80) : QColor(0xc8, 0xa9, 0x6a));
    // Shadow, then glow, then plate: the face is opaque and covers the middle of both, so only
    // their soft edges remain visible around it.
    kit::softShadow(p, roundRect(plate, 7.5), QPointF(0, 1), 1.5, QColor(0, 0, 0, 140));
    if (hover)
        kit::glow(p, roundRect(plate, 7.5), 2, kit::alpha(pal::green, 0.7));
    p.setPen(QPen(hover ? pal::green : pal::goldDeep, 1));
    p.setBrush(face);
    p.drawRoundedRect(plate, 7.5, 7.5);
    return img;
}

QImage todayWidget(int scale)
{
    QImage img = kit::canvas(180, 104, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    // The gradient starts at 24, where the header band ends. Above that the body has the plain top
    // colour, which the band then covers.
    QLinearGradient body(0, 24, 0, 104);
    body.setColorAt(0, QColor(0x31, 0x28, 0x23));
    body.setColorAt(1, QColor(0x22, 0x1c, 0x19));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0, 0, 180, 104), 5, 5);
    // Header band for the "Today" caption the program writes.
    QPainterPath band;
    // Rounds only the top corners. The shape is made 30 high and cut at 24, so its lower rounded
    // corners, between y 25 and 30, are thrown away and the band ends in a straight edge.
    band.addRoundedRect(QRectF(0, 0, 180, 30), 5, 5);
    band = band.intersected(roundRect(QRectF(0, 0, 180, 24), 0));
    QLinearGradient bg(0, 0, 0, 24);
    bg.setColorAt(0, QColor(0x4b, 0x3d, 0x34));
    bg.setColorAt(1, QColor(0x38, 0x2d, 0x27));
    p.fillPath(band, bg);
    p.setPen(QPen(QColor(255, 240, 210, 35), 1));
    p.drawLine(QPointF(5, 0.5), QPointF(175, 0.5));
    QLinearGradient line(0, 0, 180, 0);
    line.setColorAt(0, kit::alpha(pal::green, 0.9));
    line.setColorAt(1, kit::alpha(pal::green, 0.25));
    // The green line takes the last row of the band, and the translucent strip right under it
    // reads as a shadow cast on the body.
    p.fillRect(QRectF(0, 23, 180, 1), line);
    p.fillRect(QRectF(0, 24, 180, 3), QColor(0, 0, 0, 40));

    // A faint ring behind the day number and a divider before the two small lines.
    const QPointF numberCentre(58, 48);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kit::alpha(pal::gold, 0.16), 1));
    p.drawEllipse(numberCentre, 27, 27);
    p.setPen(QPen(kit::alpha(pal::gold, 0.09), 1));
    p.drawPath(kit::starPolygon(numberCentre, 27, 9, 4));
    QLinearGradient div(0, 32, 0, 68);
    div.setColorAt(0, kit::alpha(pal::gold, 0));
    div.setColorAt(0.5, kit::alpha(pal::gold, 0.35));
    div.setColorAt(1, kit::alpha(pal::gold, 0));
    p.setPen(QPen(QBrush(div), 1));
    p.drawLine(QPointF(84.5, 32), QPointF(84.5, 68));

    QLinearGradient foot(14, 0, 166, 0);
    foot.setColorAt(0, kit::alpha(pal::gold, 0));
    foot.setColorAt(0.5, kit::alpha(pal::gold, 0.4));
    foot.setColorAt(1, kit::alpha(pal::gold, 0));
    p.setPen(QPen(QBrush(foot), 1));
    p.drawLine(QPointF(14, 82.5), QPointF(166, 82.5));
    p.fillPath(kit::star(QPointF(90, 82.5), 4, 1.3, 4), kit::alpha(pal::gold, 0.7));
    p.setPen(Qt::NoPen);
    // The dots run from x 58 to 122 in steps of 8. The fifth, i = 4, falls on 90, the middle of
    // the 180 wide widget and directly under the star, and it alone is green.
    for (int i = 0; i < 9; ++i) {
        p.setBrush(kit::alpha(i == 4 ? pal::green : pal::gold, i == 4 ? 0.6 : 0.25));
        p.drawEllipse(QPointF(58 + i * 8, 93), 1.1, 1.1);
    }
    // The border is stroked last so that the band and the lines across the full width do not paint
    // over it.
    p.setPen(QPen(QColor(0x44, 0x37, 0x2f), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, 179, 103), 5, 5);
    return img;
}

QImage expandTab(int scale)
{
    QImage img = kit::canvas(13, 98, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    QLinearGradient g(0, 0, 13, 0);
    g.setColorAt(0, QColor(0x58, 0x48, 0x3c));
    g.setColorAt(0.5, QColor(0x40, 0x34, 0x2c));
    g.setColorAt(1, QColor(0x2c, 0x24, 0x20));
    p.setPen(QPen(QColor(0x6e, 0x5a, 0x45), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 97), 4, 4);
    QPainterPath arrow;
    // The tip is at y 49, half of the 98 high tab. The dots below mirror about the same height: 28
    // with 70, 33 with 65 and 38 with 60.
    arrow.moveTo(4.5, 44);
    arrow.lineTo(9, 49);
    arrow.lineTo(4.5, 54);
    arrow.closeSubpath();
    p.setPen(roundPen(pal::text, 1));
    p.setBrush(pal::text);
    p.drawPath(arrow);
    p.setPen(Qt::NoPen);
    p.setBrush(kit::alpha(pal::gold, 0.75));
    for (const double y : {28.0, 33.0, 38.0, 60.0, 65.0, 70.0})
        p.drawEllipse(QPointF(6.5, y), 1.0, 1.0);
    return img;
}

// Layers are painted from the back: body, header band, mandala, plate and finally the wells. The
// positions are fixed numbers that depend on the cell grid in xs and ys at the end, so moving the
// grid also means moving the plate and the mandala.
QImage matrixPanel(int scale)
{
    QImage img = kit::canvas(600, 291, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    QLinearGradient body(0, 0, 0, 291);
    body.setColorAt(0, QColor(0x30, 0x27, 0x22));
    body.setColorAt(1, QColor(0x24, 0x1e, 0x1b));
    p.fillRect(QRectF(0, 0, 600, 291), body);
    QLinearGradient band(0, 0, 0, 28);
    band.setColorAt(0, QColor(0x4b, 0x3d, 0x34));
    band.setColorAt(1, QColor(0x36, 0x2c, 0x26));
    p.fillRect(QRectF(0, 0, 600, 28), band);
    p.setPen(QPen(QColor(255, 240, 210, 32), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(600, 0.5));
    QLinearGradient under(0, 0, 600, 0);
    under.setColorAt(0, kit::alpha(pal::gold, 0.15));
    under.setColorAt(0.5, kit::alpha(pal::gold, 0.75));
    under.setColorAt(1, kit::alpha(pal::gold, 0.15));
    p.fillRect(QRectF(0, 27, 600, 1), under);
    // The caption is written from x = 10: a green mark before it as on the title bars,
    // the star ornament at the other end.
    p.fillRect(QRectF(3, 7, 2, 14), pal::green);
    p.fillPath(kit::star(QPointF(586, 14), 5, 1.5, 4), kit::alpha(pal::gold, 0.7));

    // The free corner left of the square carries a quiet mandala.
    p.save();
    // Opacity belongs to the painter's state, so the surrounding save and restore keep the plate
    // and wells from being drawn at 0.22 too.
    p.setOpacity(0.22);
    // The centre of the area that the grid skips: column 0 spans x 12 to 117, middle 64.5, and
    // rows 0 to 2 span y 35 to 218, middle 126.5.
    kit::mandala(p, QPointF(64.5, 126.5), 46, pal::gold, 1.0, 9);
    p.restore();

    // The 3 x 3 square of digit cells sits on its own plate with a gold frame.
    const QRectF plate(124.5, 30.5, 356, 190);
    QLinearGradient plateFill(0, plate.top(), 0, plate.bottom());
    // An alpha of 200 lets a little of the body and the shadow underneath show through the plate.
    plateFill.setColorAt(0, QColor(0x44, 0x37, 0x2f, 200));
    plateFill.setColorAt(1, QColor(0x36, 0x2c, 0x26, 200));
    kit::softShadow(p, roundRect(plate, 9), QPointF(0, 2), 3, QColor(0, 0, 0, 110));
    p.setPen(QPen(kit::alpha(pal::gold, 0.8), 1.2));
    p.setBrush(plateFill);
    p.drawRoundedRect(plate, 9, 9);

    // Draws one sunken cell. r is the full cell in whole units and the outline is inset by half a
    // unit to land on pixels; total chooses the greenish tones. It leaves the pen and brush
    // changed, so code after a call must set its own.
    const auto well = [&p](const QRectF &r, bool total) {
        const QRectF cell = r.adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(0, r.top(), 0, r.bottom());
        const QColor top = total ? QColor(0x1f, 0x1f, 0x17) : QColor(0x1b, 0x16, 0x14);
        const QColor bottom = total ? QColor(0x28, 0x28, 0x1c) : QColor(0x27, 0x20, 0x1c);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(cell, 6, 6);
        // Inner shadow along the top edge gives the well its depth.
        p.save();
        // The shadow strip is a plain rectangle, so without the clip its ends would show outside
        // the rounded top corners.
        p.setClipPath(roundRect(cell, 6));
        QLinearGradient inner(0, r.top(), 0, r.top() + 6);
        inner.setColorAt(0, QColor(0, 0, 0, 110));
        inner.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 6), inner);
        p.restore();
        QLinearGradient hair(r.left() + 8, 0, r.right() - 8, 0);
        const QColor tone = total ? pal::green : pal::gold;
        hair.setColorAt(0, kit::alpha(tone, 0));
        hair.setColorAt(0.5, kit::alpha(tone, 0.28));
        hair.setColorAt(1, kit::alpha(tone, 0));
        // A hairline 25 units below the cell's top, dividing the 57 high cell into a smaller upper
        // and a larger lower part. It fades out towards both ends.
        p.fillRect(QRectF(r.left() + 8, r.top() + 25, r.width() - 16, 1), hair);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kit::alpha(tone, total ? 0.6 : 0.5), 1));
        p.drawRoundedRect(cell, 6, 6);
        p.setPen(QPen(QColor(255, 240, 210, 18), 1));
        // A faint light line just under the lower border, kept off the corners by their radius of
        // 6, makes the cell look pressed into the surface.
        p.drawLine(QPointF(cell.left() + 6, cell.bottom() + 0.5), QPointF(cell.right() - 6, cell.bottom() + 0.5));
    };
    // Columns step by 119, a 105 wide cell and a gap of 14; rows step by 63, a 57 high cell and a
    // gap of 6. The last cell ends at x 593 and y 281, inside the 600 x 291 panel.
    const int xs[] = {12, 131, 250, 369, 488};
    const int ys[] = {35, 98, 161, 224};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Leaves column 0 free for the mandala except in the bottom row. That makes 17 wells:
            // nine in the square, and eight in the total style, five along the bottom and three
            // down the right.
            if (row < 3 && col == 0)
                continue;
            well(QRectF(xs[col], ys[row], 105, 57), row == 3 || col == 4);
        }
    }
    return img;
}

// ---- Logos and program icon -------------------------------------------------------

void wordmark(QPainter &p, const QString &text, const QFont &font, QPointF baselineLeft, const QBrush &fill)
{
    // Text is turned into an outline so that the shadow and the fill share exactly the same shape.
    // The position is the left end of the baseline, not the top of the text, and a gradient fill
    // must be given in canvas coordinates that match it.
    QPainterPath path;
    path.addText(baselineLeft, font, text);
    kit::softShadow(p, path, QPointF(0, 1.5), 2, QColor(0, 0, 0, 170));
    p.fillPath(path, fill);
}

QImage logoLarge(int scale)
{
    QImage img = kit::canvas(420, 200, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    const QPointF c(98, 100);
    // Slightly smaller than the emblem's radius of 88, so mainly the blurred edge shows, shifted 4
    // units down.
    kit::softShadow(p, kit::circle(c, 86), QPointF(0, 4), 6, QColor(0, 0, 0, 150));
    emblem(p, c, 88, 2);

    QFont title = kit::serif(66, true);
    QLinearGradient gold(0, 52, 0, 108);
    gold.setColorAt(0, QColor(0xf4, 0xe0, 0xa8));
    gold.setColorAt(0.55, pal::gold);
    gold.setColorAt(1, QColor(0xa8, 0x82, 0x40));
    wordmark(p, u"Orlith"_s, title, QPointF(200, 104), gold);
    QLinearGradient rule(200, 0, 410, 0);
    rule.setColorAt(0, kit::alpha(pal::gold, 0.9));
    rule.setColorAt(1, kit::alpha(pal::gold, 0));
    p.fillRect(QRectF(202, 118, 200, 1.2), rule);
    // Centred at 118.6, the middle of the 1.2 high rule that starts at 118, and drawn over its
    // left end.
    p.fillPath(kit::star(QPointF(202, 118.6), 5, 1.6, 4), pal::goldLight);
    QFont sub = kit::sans(21, true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 4.2);
    wordmark(p, u"NUMEROLOGY"_s, sub, QPointF(203, 148), pal::green);
    return img;
}

QImage logoSmall(int scale)
{
    QImage img = kit::canvas(340, 60, Qt::transparent, scale);
    QPainter p;
    kit::begin(p, img);
    const QPointF c(30, 30);
    kit::softShadow(p, kit::circle(c, 27), QPointF(0, 1.5), 2, QColor(0, 0, 0, 150));
    emblem(p, c, 28, 1);
    QLinearGradient gold(0, 14, 0, 42);
    gold.setColorAt(0, QColor(0xf4, 0xe0, 0xa8));
    gold.setColorAt(1, QColor(0xb5, 0x8c, 0x48));
    wordmark(p, u"Orlith"_s, kit::serif(32, true), QPointF(68, 41), gold);
    // Both words share the baseline at 41, and the second starts at a fixed x that does not follow
    // the measured width of the first. A different font size or first word needs a new value here.
    wordmark(p, u"Numerology"_s, kit::serif(32, false), QPointF(170, 41), pal::text);
    return img;
}

QImage programIcon(int size)
{
    QImage img = kit::canvas(size, size);
    QPainter p;
    kit::begin(p, img);
    // All measures follow from the size, so each icon keeps the same proportions. At 256 this
    // gives R = 120.3 and a centre at (128, 125.4), a little above the middle.
    const double R = size * 0.47;
    const QPointF c(size / 2.0, size / 2.0 - size * 0.01);
    // The blur cannot go below a pixel, which at the smallest size would smear the shadow
    // into the corners.
    if (size >= 32)
        kit::softShadow(p, kit::circle(c, R * 0.96), QPointF(0, size * 0.012), size * 0.015, QColor(0, 0, 0, 140));
    // Sizes from 128 up get the full drawing and smaller ones the simplified form, so 16, 32, 48
    // and 64 share one look. The middle level, 1, is used by logoSmall.
    emblem(p, c, R / 0.95, size >= 128 ? 2 : 0);
    return img;
}

} // namespace

// Adds entries to the caller's list and leaves what is already there. Each entry pairs a file
// name, size and backdrop colour with a function that draws the picture. The size is written here
// and again in the drawing function's canvas, such as 600 x 291 for matrixPanel, so the two must
// be changed together.
void addInterfacePictures(QList<Picture> &list)
{
    const QColor dark = pal::panel;
    const struct
    {
        const char *name;
        Glyph glyph;
    } pages[] = {
        {"numer-but.png", glyph::numerology}, {"matr-but.png", glyph::psychomatrix}, {"love-but.png", glyph::love},
        {"cel-but.png", glyph::celebrity},    {"pet-but.png", glyph::pet},           {"chart-but.png", glyph::chart},
        {"an-but.png", glyph::analyzer},      {"fore-but.png", glyph::forecast},     {"studio-but.png", glyph::studio},
    };
    for (const auto &page : pages) {
        // Copied so that the lambda holds the function pointer itself. The table is local to this
        // function, and a reference into it would dangle if the stored lambda ran after the
        // return.
        const Glyph g = page.glyph;
        list.append({QString::fromLatin1(page.name), {128, 120}, pal::window, [g] { return pageIcon(g); }});
    }

    // What the window shows at its natural size also comes as name@2x.png.
    const auto addSharp = [&list](const QString &name, QSize size, const QColor &backdrop,
                                  const std::function<QImage(int)> &draw) {
        addSharpPicture(list, name, size, backdrop, draw);
    };

    // The same icon function can serve two sizes: saveIcon draws both the 20 unit savebut and the
    // 24 unit savebbut.
    const struct
    {
        const char *base;
        int size;
        ButtonIcon icon;
    } buttons[] = {
        {"savebut", 20, saveIcon}, {"printbut", 20, printIcon}, {"resbut", 20, resetIcon},  {"menubut", 20, menuIcon},
        {"infobut", 20, infoIcon}, {"savebbut", 24, saveIcon},  {"openbbut", 24, openIcon}, {"newbbut", 24, newIcon},
    };
    for (const auto &b : buttons) {
        const int s = b.size;
        const ButtonIcon icon = b.icon;
        const QString base = QString::fromLatin1(b.base);
        // Each button gives two pictures, the plain one and the hover one with an h added to the
        // name, such as savebut.png and savebuth.png.
        addSharp(base + u".png"_s, {s, s}, dark, [s, icon](int scale) { return toolButton(s, false, icon, scale); });
        addSharp(base + u"h.png"_s, {s, s}, dark, [s, icon](int scale) { return toolButton(s, true, icon, scale); });
    }

    addSharp(u"pselbut.png"_s, {200, 80}, dark, [](int scale) { return nameButton(false, scale); });
    addSharp(u"pselbuth.png"_s, {200, 80}, dark, [](int scale) { return nameButton(true, scale); });
    addSharp(u"darr.png"_s, {12, 12}, pal::face, [](int scale) { return dropArrow(false, scale); });
    addSharp(u"darrh.png"_s, {12, 12}, pal::face, [](int scale) { return dropArrow(true, scale); });
    addSharp(u"cbc.png"_s, {12, 12}, dark, [](int scale) { return checkedBox(scale); });
    // The width appears twice, in the entry's size and in the call to titleBar, and both must
    // agree.
    addSharp(u"tbar.png"_s, {200, 25}, dark, [](int scale) { return titleBar(200, scale); });
    addSharp(u"tbar2.png"_s, {600, 25}, dark, [](int scale) { return titleBar(600, scale); });
    addSharp(u"agebut.png"_s, {64, 25}, dark, [](int scale) { return ageButton(false, scale); });
    addSharp(u"agebuth.png"_s, {64, 25}, dark, [](int scale) { return ageButton(true, scale); });
    addSharp(u"todaywidg.png"_s, {180, 104}, dark, [](int scale) { return todayWidget(scale); });
    addSharp(u"expandwidget.png"_s, {13, 98}, dark, [](int scale) { return expandTab(scale); });
    addSharp(u"psq.png"_s, {600, 291}, dark, [](int scale) { return matrixPanel(scale); });
    addSharp(u"logoh.png"_s, {420, 200}, dark, [](int scale) { return logoLarge(scale); });
    addSharp(u"logo.png"_s, {340, 60}, dark, [](int scale) { return logoSmall(scale); });
    // Added directly and not through addSharp, because programIcon takes the size itself and has
    // no scale.
    list.append({u"orlith.png"_s, {256, 256}, QColor(0x80, 0x80, 0x80), [] { return programIcon(256); }});
    // The desktop's icon theme sizes, drawn at each size rather than scaled.
    for (int size : {16, 32, 48, 64, 128}) {
        // size is captured by value because the loop variable is gone by the time a stored lambda
        // could run.
        list.append({u"orlith-%1.png"_s.arg(size), {size, size}, QColor(0x80, 0x80, 0x80), [size] {
                         return programIcon(size);
                     }});
    }
}
