// Chart page backgrounds (numl1.jpg .. numl12.jpg). The chart paints its boxes of black
// text over the middle of the page, so every design keeps the centre light and calm and
// puts its ornament at the edges and corners.

#include "catalog.h"
#include "glyphs.h"

#include <QRandomGenerator>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

struct Scheme
{
    QColor top;
    QColor bottom;
    QColor ink;    ///< ornament colour
    QColor accent; ///< second ornament colour
};

QPen pen(const QColor &c, double w)
{
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Paper: vertical gradient, a lighter centre and a few very soft clouds of tone so large
// areas do not look flat. The clouds come from a fixed seed.
void paper(QPainter &p, QSizeF size, const Scheme &s, quint32 seed)
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.fillRect(QRectF(QPointF(0, 0), size), g);
    QRandomGenerator rng(seed);
    const double diag = std::hypot(size.width(), size.height());
    for (int i = 0; i < 7; ++i) {
        const QPointF c(rng.bounded(size.width()), rng.bounded(size.height()));
        const double r = diag * (0.15 + rng.bounded(0.2));
        QRadialGradient cloud(c, r);
        cloud.setColorAt(0, kit::alpha(i % 2 ? s.bottom.darker(103) : s.top.lighter(103), 0.4));
        cloud.setColorAt(1, kit::alpha(s.top, 0));
        p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), cloud);
    }
    QRadialGradient light(QPointF(size.width() / 2, size.height() / 2), diag * 0.45);
    light.setColorAt(0, QColor(255, 255, 255, 120));
    light.setColorAt(0.6, QColor(255, 255, 255, 40));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), light);
    QRadialGradient edge(QPointF(size.width() / 2, size.height() / 2), diag * 0.6);
    edge.setColorAt(0.7, kit::alpha(s.ink, 0));
    edge.setColorAt(1, kit::alpha(s.ink, 0.12));
    p.fillRect(QRectF(QPointF(0, 0), size), edge);
}

void doubleFrame(QPainter &p, const QRectF &r, const QColor &c, double w)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(c, w));
    p.drawRect(r);
    p.setPen(pen(kit::alpha(c, c.alphaF() * 0.6), w * 0.4));
    const double gap = w * 4;
    p.drawRect(r.adjusted(gap, gap, -gap, -gap));
    for (const QPointF pt : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        p.fillPath(kit::star(pt, w * 9, w * 2.6, 4), c);
        p.setPen(pen(c, w * 0.5));
        p.drawEllipse(pt, w * 6, w * 6);
    }
}

// A band of flower-of-life circles that fades towards the page centre.
void flowerBand(QPainter &p, const QRectF &band, double r, const QColor &c, double lw, bool fadeDown)
{
    QImage layer(band.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(band.width() / 2, fadeDown ? 0 : band.height());
        lp.setPen(pen(c, lw));
        lp.setBrush(Qt::NoBrush);
        const double rowH = r * std::sqrt(3.0) / 2.0;
        const int rows = int(band.height() / rowH) + 2;
        const int cols = int(band.width() / r) + 3;
        for (int row = -1; row <= rows; ++row) {
            for (int col = -cols / 2 - 1; col <= cols / 2 + 1; ++col) {
                const double y = fadeDown ? row * rowH : band.height() - row * rowH;
                const QPointF pt(centre.x() + (col + (row % 2 ? 0.5 : 0.0)) * r, y);
                lp.drawEllipse(pt, r, r);
            }
        }
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, 0, 0, band.height());
        fade.setColorAt(fadeDown ? 0 : 1, QColor(0, 0, 0, 255));
        fade.setColorAt(0.35, QColor(0, 0, 0, 150));
        fade.setColorAt(fadeDown ? 1 : 0, QColor(0, 0, 0, 0));
        lp.fillRect(layer.rect(), fade);
    }
    p.drawImage(band.topLeft(), layer);
}

// The root numbers 1 to 9 running round the page, each run closed by a small star.
void numberBorder(QPainter &p, QSizeF size, double inset, double start, double glyphSize, const QColor &c)
{
    const QFont f = kit::serif(glyphSize, false, true);
    const auto run = [&](QPointF a, QPointF b) {
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int count = int(len / (glyphSize * 1.6));
        for (int i = 0; i <= count; ++i) {
            const QPointF pt = a + (b - a) * (double(i) / count);
            if (i % 10 == 9)
                p.fillPath(kit::star(pt, glyphSize * 0.35, glyphSize * 0.12, 4), c);
            else
                p.fillPath(kit::centredText(QString::number(i % 10 + 1), f, pt), c);
        }
    };
    const double w = size.width(), h = size.height();
    run({start, inset}, {w - start, inset});
    run({start, h - inset}, {w - start, h - inset});
    run({inset, start}, {inset, h - start});
    run({w - inset, start}, {w - inset, h - start});
}

void metatron(QPainter &p, QPointF c, double r, const QColor &col, double lw)
{
    QList<QPointF> pts{c};
    for (int i = 0; i < 6; ++i)
        pts.append(kit::polar(c, r * 2, 60.0 * i));
    for (int i = 0; i < 6; ++i)
        pts.append(kit::polar(c, r * 4, 60.0 * i));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kit::alpha(col, col.alphaF() * 0.55), lw * 0.6));
    for (qsizetype i = 0; i < pts.size(); ++i)
        for (qsizetype j = i + 1; j < pts.size(); ++j)
            p.drawLine(pts.at(i), pts.at(j));
    p.setPen(pen(col, lw));
    for (const QPointF &pt : pts)
        p.drawEllipse(pt, r, r);
    p.drawEllipse(c, r * 5, r * 5);
}

// Star chains in the manner of constellations: a few groups of five to seven stars
// joined in sequence, plus a dusting of small points. Positions come from a fixed seed.
void constellations(QPainter &p, const QRectF &area, const QColor &c, double scale, int groups, quint32 seed)
{
    QRandomGenerator rng(seed);
    for (int g = 0; g < groups; ++g) {
        const double cellW = area.width() / groups;
        const QRectF cell(area.left() + cellW * g + cellW * 0.1, area.top(), cellW * 0.8, area.height());
        const int count = 4 + int(rng.bounded(3));
        QList<QPointF> stars;
        for (int tries = 0; stars.size() < count && tries < 200; ++tries) {
            const QPointF candidate(cell.left() + rng.bounded(cell.width()), cell.top() + rng.bounded(cell.height()));
            const bool apart = std::all_of(stars.cbegin(), stars.cend(), [&](const QPointF &o) {
                return std::hypot(o.x() - candidate.x(), o.y() - candidate.y()) > scale * 75;
            });
            if (apart)
                stars.append(candidate);
        }
        // Joined from left to right, the points read as one figure.
        std::sort(stars.begin(), stars.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        p.setPen(pen(kit::alpha(c, 0.4), scale * 2.2));
        for (qsizetype i = 1; i < stars.size(); ++i)
            p.drawLine(stars.at(i - 1), stars.at(i));
        for (qsizetype i = 0; i < stars.size(); ++i) {
            const double r = scale * (i == 0 ? 22 : 10 + rng.bounded(7.0));
            p.fillPath(kit::circle(stars.at(i), r * 0.55), kit::alpha(c, 0.12));
            p.fillPath(kit::star(stars.at(i), r, r * 0.3, 4), kit::alpha(c, 0.75));
        }
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const QPointF dust(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        p.setBrush(kit::alpha(c, 0.25 + rng.bounded(0.3)));
        p.drawEllipse(dust, scale * 2.4, scale * 2.4);
    }
}

// Metatron's cube on the left or right page edge, fading out towards the middle within
// reach pixels, so the box captions beside it stay on clean paper.
void edgeMetatron(QPainter &p, QSizeF size, bool rightEdge, double reach, double r, const QColor &col, double lw)
{
    QImage layer = kit::canvas(int(reach), int(size.height()));
    {
        QPainter lp;
        kit::begin(lp, layer);
        metatron(lp, QPointF(rightEdge ? reach - 40 : 40, size.height() / 2), r, col, lw);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, 0, reach, 0);
        fade.setColorAt(rightEdge ? 1.0 : 0.0, QColor(0, 0, 0, 255));
        fade.setColorAt(0.5, QColor(0, 0, 0, 140));
        fade.setColorAt(rightEdge ? 0.0 : 1.0, QColor(0, 0, 0, 0));
        lp.fillRect(layer.rect(), fade);
    }
    p.drawImage(QPointF(rightEdge ? size.width() - reach : 0, 0), layer);
}

// A rosette on a disc of paper colour, so the lines it sits on stop at its rim.
void rosette(QPainter &p, QPointF c, double radius, const QColor &paperTone, const QColor &ink, double lw, int petals)
{
    p.fillPath(kit::circle(c, radius * 1.04), paperTone);
    kit::mandala(p, c, radius, ink, lw, petals);
}

QImage page(int w, int h)
{
    return kit::canvas(w, h, Qt::white);
}

// 1: parchment with gold rosettes on the corners of a double frame.
QImage parchment()
{
    QImage img = page(2100, 2970);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s{QColor(0xfa, 0xf3, 0xe2), QColor(0xf0, 0xe2, 0xc3), QColor(0xa8, 0x84, 0x44), pal::green};
    paper(p, size, s, 101);
    const QRectF frame(170, 170, size.width() - 340, size.height() - 340);
    doubleFrame(p, frame, kit::alpha(s.ink, 0.85), 6);
    for (const QPointF c : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        rosette(p, c, 150, QColor(0xf8, 0xf0, 0xdc), kit::alpha(s.ink, 0.85), 4.5, 12);
    for (const double y : {frame.top(), frame.bottom()}) {
        p.fillPath(kit::circle(QPointF(size.width() / 2, y), 54), QColor(0xf8, 0xf0, 0xdc));
        p.fillPath(kit::star(QPointF(size.width() / 2, y), 50, 20, 9), kit::alpha(s.ink, 0.9));
        p.fillPath(kit::circle(QPointF(size.width() / 2, y), 9), kit::alpha(s.accent, 0.9));
    }
    for (const double x : {frame.left(), frame.right()}) {
        p.fillPath(kit::star(QPointF(x, size.height() / 2), 34, 10, 4), kit::alpha(s.ink, 0.9));
    }
    return img;
}

// 2: pale sage with flower-of-life bands at top and bottom.
QImage sage()
{
    QImage img = page(2100, 2970);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s{QColor(0xf2, 0xf6, 0xe8), QColor(0xdf, 0xe9, 0xcf), QColor(0x6b, 0x86, 0x2a), pal::gold};
    paper(p, size, s, 202);
    flowerBand(p, QRectF(0, 0, size.width(), 520), 110, kit::alpha(s.ink, 0.38), 3, true);
    flowerBand(p, QRectF(0, size.height() - 520, size.width(), 520), 110, kit::alpha(s.ink, 0.38), 3, false);
    p.setPen(pen(kit::alpha(s.ink, 0.6), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(60, 60, size.width() - 120, size.height() - 120), 40, 40);
    for (const double y : {130.0, size.height() - 130})
        rosette(p, QPointF(size.width() / 2, y), 105, QColor(0xf1, 0xf5, 0xe6), kit::alpha(pal::goldDeep, 0.8), 4, 9);
    return img;
}

// 3: lavender with heptagram rosettes in the corners. The chart on this page spans
// x 460..1860 and y 200..2300 with transparent boxes, so the frame runs outside that.
QImage lavender()
{
    QImage img = page(2100, 2970);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s{QColor(0xf4, 0xf1, 0xfa), QColor(0xe3, 0xdd, 0xf0), QColor(0x6e, 0x5a, 0x9a),
                   QColor(0xb0, 0x8a, 0x4a)};
    paper(p, size, s, 303);
    for (const QPointF c :
         {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()), QPointF(size.width(), size.height())}) {
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 4; ++k) {
            p.setPen(pen(kit::alpha(s.ink, 0.35 - k * 0.06), 4 - k * 0.5));
            p.drawEllipse(c, 330.0 + k * 60, 330.0 + k * 60);
        }
    }
    const double inset = 200;
    const double radius = 165;
    // Hairlines joining the four rosettes into a frame.
    p.setPen(pen(kit::alpha(s.accent, 0.6), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset));
    p.setPen(pen(kit::alpha(s.ink, 0.3), 2));
    p.drawRect(QRectF(inset + 18, inset + 18, size.width() - 2 * inset - 36, size.height() - 2 * inset - 36));
    for (const double y : {inset, size.height() - inset}) {
        p.fillPath(kit::circle(QPointF(size.width() / 2, y), 40), s.top);
        p.fillPath(kit::star(QPointF(size.width() / 2, y), 36, 12, 7), kit::alpha(s.ink, 0.75));
    }
    for (const QPointF c :
         {QPointF(inset, inset), QPointF(size.width() - inset, inset), QPointF(inset, size.height() - inset),
          QPointF(size.width() - inset, size.height() - inset)}) {
        p.fillPath(kit::circle(c, radius * 1.03), kit::alpha(s.top, 0.85));
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(kit::alpha(s.ink, 0.6), 4.5));
        p.drawEllipse(c, radius, radius);
        p.drawPath(kit::starPolygon(c, radius, 7, 3, 0));
        p.setPen(pen(kit::alpha(s.ink, 0.45), 3.5));
        p.drawPath(kit::starPolygon(c, radius, 7, 2, 0));
        p.setPen(pen(kit::alpha(s.accent, 0.7), 3.5));
        p.drawPath(kit::polygon(c, radius * 0.51, 7, 180.0 / 7));
        p.drawEllipse(c, radius * 0.26, radius * 0.26);
        p.fillPath(kit::star(c, radius * 0.17, radius * 0.06, 7), kit::alpha(s.ink, 0.7));
        p.setPen(Qt::NoPen);
        p.setBrush(kit::alpha(s.accent, 0.8));
        for (int i = 0; i < 7; ++i)
            p.drawEllipse(kit::polar(c, radius, 360.0 * i / 7), 9, 9);
    }
    return img;
}

// 4: apricot sunrise: rays and a rising half mandala at the foot of the page.
QImage sunrise()
{
    QImage img = page(2100, 2970);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s{QColor(0xfd, 0xf4, 0xea), QColor(0xf7, 0xdc, 0xc0), QColor(0xc0, 0x76, 0x3a), pal::gold};
    paper(p, size, s, 404);
    // The half mandala rises no higher than y 2430: the calendar above it ends near 2360.
    const QPointF sun(size.width() / 2, size.height() + 180);
    for (int i = 0; i < 36; ++i) {
        QPainterPath ray;
        ray.moveTo(sun);
        ray.lineTo(kit::polar(sun, 3400, -90 + i * 5.0));
        ray.lineTo(kit::polar(sun, 3400, -90 + i * 5.0 + 2.5));
        ray.closeSubpath();
        p.fillPath(ray, kit::alpha(s.ink, 0.035));
    }
    p.save();
    p.setClipRect(QRectF(0, 0, size.width(), size.height()));
    kit::mandala(p, sun, 720, kit::alpha(s.ink, 0.45), 5, 18);
    p.restore();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const double x = 80 + i * (size.width() - 160) / 39.0;
        p.setBrush(kit::alpha(i % 9 == 4 ? s.ink : s.accent, 0.6));
        p.drawEllipse(QPointF(x, 90), i % 9 == 4 ? 12.0 : 6.0, i % 9 == 4 ? 12.0 : 6.0);
    }
    kit::mandala(p, QPointF(size.width() / 2, 260), 120, kit::alpha(s.ink, 0.5), 3, 9);
    return img;
}

// 5: landscape, pale teal with a border of number glyphs and corner rosettes.
QImage tealNumbers()
{
    QImage img = page(3100, 2200);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s{QColor(0xee, 0xf7, 0xf5), QColor(0xd8, 0xeb, 0xe7), QColor(0x2f, 0x6e, 0x66), pal::gold};
    paper(p, size, s, 505);
    numberBorder(p, size, 100, 300, 64, kit::alpha(s.ink, 0.5));
    p.setPen(pen(kit::alpha(s.ink, 0.45), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(170, 170, size.width() - 340, size.height() - 340));
    p.setPen(pen(kit::alpha(s.ink, 0.25), 2));
    p.drawRect(QRectF(186, 186, size.width() - 372, size.height() - 372));
    for (const QPointF c : {QPointF(130, 130), QPointF(size.width() - 130, 130), QPointF(130, size.height() - 130),
                            QPointF(size.width() - 130, size.height() - 130)})
        rosette(p, c, 115, QColor(0xec, 0xf5, 0xf3), kit::alpha(pal::goldDeep, 0.8), 4, 9);
    return img;
}

// 6: landscape, warm sand with Metatron's cube on both sides.
QImage sandMetatron()
{
    QImage img = page(3100, 2200);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s{QColor(0xfa, 0xf4, 0xe6), QColor(0xf0, 0xe2, 0xc8), QColor(0x8c, 0x64, 0x3a), pal::green};
    paper(p, size, s, 606);
    // The chart's right-hand column of lists ends near x 2750; its captions sit left of
    // that, so the cube on that side shows only in the last 480 pixels.
    edgeMetatron(p, size, false, 480, 118, kit::alpha(s.ink, 0.4), 4);
    edgeMetatron(p, size, true, 480, 118, kit::alpha(s.ink, 0.4), 4);
    p.setPen(pen(kit::alpha(s.ink, 0.35), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(50, 50, size.width() - 100, size.height() - 100), 24, 24);
    p.setPen(pen(kit::alpha(s.accent, 0.55), 4));
    for (const double y : {80.0, size.height() - 80}) {
        p.drawLine(QPointF(760, y), QPointF(size.width() - 760, y));
        for (int i = -4; i <= 4; ++i)
            p.fillPath(kit::circle(QPointF(size.width() / 2 + i * 60, y), i == 0 ? 14 : 7), kit::alpha(s.ink, 0.7));
    }
    return img;
}

// 7: pale rose with a border of interlaced circles (vesica chains).
QImage roseChain()
{
    QImage img = page(2100, 2970);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s{QColor(0xfc, 0xf3, 0xf1), QColor(0xf3, 0xdf, 0xdd), QColor(0xa4, 0x58, 0x62), pal::gold};
    paper(p, size, s, 707);
    const double r = 44;
    const double inset = 110;
    p.setBrush(Qt::NoBrush);
    const auto chain = [&](QPointF a, QPointF b) {
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int count = int(len / r);
        for (int i = 0; i <= count; ++i) {
            const QPointF pt = a + (b - a) * (double(i) / count);
            p.setPen(pen(kit::alpha(i % 2 ? s.ink : s.accent, 0.5), 3));
            p.drawEllipse(pt, r, r);
        }
    };
    chain({inset, inset}, {size.width() - inset, inset});
    chain({inset, size.height() - inset}, {size.width() - inset, size.height() - inset});
    chain({inset, inset}, {inset, size.height() - inset});
    chain({size.width() - inset, inset}, {size.width() - inset, size.height() - inset});
    for (const QPointF c :
         {QPointF(inset, inset), QPointF(size.width() - inset, inset), QPointF(inset, size.height() - inset),
          QPointF(size.width() - inset, size.height() - inset)}) {
        p.fillPath(kit::circle(c, 70), s.top);
        kit::mandala(p, c, 70, kit::alpha(s.ink, 0.8), 2.5, 8);
    }
    p.fillPath(kit::heart(QRectF(size.width() / 2 - 40, 190, 80, 72)), kit::alpha(s.ink, 0.45));
    return img;
}

// 8: sky blue with constellations at the top and bottom and a crescent moon.
QImage skyStars()
{
    QImage img = page(2100, 2970);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s{QColor(0xef, 0xf5, 0xfb), QColor(0xdb, 0xe8, 0xf5), QColor(0x3c, 0x5a, 0x8a),
                   QColor(0xc0, 0x98, 0x50)};
    paper(p, size, s, 808);
    constellations(p, QRectF(120, 120, size.width() - 560, 420), s.ink, 2.2, 2, 818);
    // The calendar box ends near y 2410; the lower figures keep clear of it.
    constellations(p, QRectF(120, size.height() - 430, size.width() - 240, 320), s.ink, 2.2, 3, 828);
    const QPainterPath moon = kit::circle(QPointF(1820, 260), 150).subtracted(kit::circle(QPointF(1880, 220), 135));
    p.fillPath(moon, kit::alpha(s.accent, 0.75));
    p.setPen(pen(kit::alpha(s.ink, 0.3), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(50, 50, size.width() - 100, size.height() - 100), 30, 30);
    return img;
}

// Square designs: light upper page, dark lower band from y = 1800 that carries the
// white heading the chart writes at (200, 1900, 1600, 300). The chart's boxes fill the
// top of the page (down to y 1080 on the left, 1320 on the right), so the ornament of the
// light part sits below them; its calendar box lies in the band at x 150..2100,
// y 2400..2625 under a black caption, so the band holds a paper-coloured panel there.
QImage squareWithBand(bool green)
{
    QImage img = page(2800, 2800);
    QPainter p;
    kit::begin(p, img);
    const QSizeF size = img.size();
    const Scheme s = green ? Scheme{QColor(0xf4, 0xf7, 0xea), QColor(0xe4, 0xec, 0xd2), QColor(0x5c, 0x78, 0x24),
                                    pal::gold}
                           : Scheme{QColor(0xfa, 0xf3, 0xe2), QColor(0xef, 0xe2, 0xc6), QColor(0xa0, 0x7c, 0x40),
                                    pal::green};
    const double bandTop = 1800;
    paper(p, QSizeF(size.width(), bandTop), s, green ? 1010 : 909);
    p.save();
    p.setClipRect(QRectF(0, 0, size.width(), bandTop));
    if (green) {
        flowerBand(p, QRectF(0, bandTop - 420, size.width(), 420), 120, kit::alpha(s.ink, 0.35), 3, false);
    } else {
        kit::mandala(p, QPointF(size.width() / 2 - 350, bandTop), 500, kit::alpha(s.ink, 0.45), 4, 12);
        for (const double x : {0.0, size.width()})
            kit::mandala(p, QPointF(x, bandTop), 330, kit::alpha(s.ink, 0.4), 4, 9);
    }
    p.restore();
    p.setPen(pen(kit::alpha(s.ink, 0.45), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(22, 22, size.width() - 44, bandTop - 44));

    const QRectF band(0, bandTop, size.width(), size.height() - bandTop);
    QLinearGradient dark(0, band.top(), 0, band.bottom());
    dark.setColorAt(0, green ? QColor(0x22, 0x3d, 0x37) : QColor(0x36, 0x2b, 0x25));
    dark.setColorAt(1, green ? QColor(0x12, 0x22, 0x1f) : pal::window);
    p.fillRect(band, dark);
    QLinearGradient rule(0, 0, size.width(), 0);
    rule.setColorAt(0, kit::alpha(pal::gold, 0.3));
    rule.setColorAt(0.5, pal::gold);
    rule.setColorAt(1, kit::alpha(pal::gold, 0.3));
    p.fillRect(QRectF(0, bandTop, size.width(), 10), rule);
    p.fillRect(QRectF(0, bandTop + 22, size.width(), 3), kit::alpha(pal::gold, 0.5));
    p.save();
    p.setClipRect(band);
    kit::mandala(p, QPointF(2450, 2300), 300, kit::alpha(green ? pal::greenLight : pal::gold, 0.6), 5, green ? 9 : 12);

    // The calendar's panel, framed in gold like a label set into the band.
    const QRectF panel(110, 2368, 2030, 290);
    p.setPen(Qt::NoPen);
    p.setBrush(s.top);
    p.drawRoundedRect(panel, 18, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::gold, 5));
    p.drawRoundedRect(panel.adjusted(-10, -10, 10, 10), 24, 24);
    p.setPen(pen(kit::alpha(s.ink, 0.5), 2));
    p.drawRoundedRect(panel.adjusted(8, 8, -8, -8), 12, 12);

    if (green) {
        // The nine root numbers as a footer under the panel.
        for (int i = 0; i < 9; ++i) {
            const QPointF c(330 + i * 185, 2730);
            p.setPen(pen(kit::alpha(pal::gold, 0.5), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 40, 40);
            p.fillPath(kit::centredText(QString::number(i + 1), kit::serif(46, true), c),
                       kit::alpha(pal::goldLight, 0.6));
        }
    } else {
        // A fading gold rule with stars between the heading and the panel.
        QLinearGradient rule2(200, 0, 1800, 0);
        rule2.setColorAt(0, kit::alpha(pal::gold, 0));
        rule2.setColorAt(0.5, kit::alpha(pal::gold, 0.8));
        rule2.setColorAt(1, kit::alpha(pal::gold, 0));
        p.fillRect(QRectF(200, 2283, 1600, 4), rule2);
        for (int i = -4; i <= 4; ++i)
            p.fillPath(kit::star(QPointF(1000 + i * 150, 2285), i == 0 ? 30 : 16, i == 0 ? 9 : 5, i == 0 ? 9 : 4),
                       kit::alpha(pal::goldLight, 0.9 - std::abs(i) * 0.15));
    }
    p.restore();
    return img;
}

// Plain pages: near white, only a hairline frame and the faintest warmth.
QImage blank(int w, int h)
{
    QImage img = page(w, h);
    QPainter p;
    kit::begin(p, img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0xfe, 0xfd, 0xf9));
    g.setColorAt(1, QColor(0xf6, 0xf2, 0xe8));
    p.fillRect(img.rect(), g);
    p.setPen(pen(QColor(0xb0, 0x98, 0x68, 110), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(60, 60, w - 120, h - 120));
    return img;
}

} // namespace

void addBackgrounds(QList<Picture> &list)
{
    const QColor back(0x80, 0x80, 0x80);
    list.append({u"numl1.jpg"_s, {2100, 2970}, back, parchment});
    list.append({u"numl2.jpg"_s, {2100, 2970}, back, sage});
    list.append({u"numl3.jpg"_s, {2100, 2970}, back, lavender});
    list.append({u"numl4.jpg"_s, {2100, 2970}, back, sunrise});
    list.append({u"numl5.jpg"_s, {3100, 2200}, back, tealNumbers});
    list.append({u"numl6.jpg"_s, {3100, 2200}, back, sandMetatron});
    list.append({u"numl7.jpg"_s, {2100, 2970}, back, roseChain});
    list.append({u"numl8.jpg"_s, {2100, 2970}, back, skyStars});
    list.append({u"numl9.jpg"_s, {2800, 2800}, back, [] { return squareWithBand(false); }});
    list.append({u"numl10.jpg"_s, {2800, 2800}, back, [] { return squareWithBand(true); }});
    list.append({u"numl11.jpg"_s, {2400, 3000}, back, [] { return blank(2400, 3000); }});
    list.append({u"numl12.jpg"_s, {3200, 2260}, back, [] { return blank(3200, 2260); }});
}
