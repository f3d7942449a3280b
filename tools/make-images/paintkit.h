#pragma once

// Shared drawing vocabulary of the picture generator: the window palette, fonts,
// soft shadows and the sacred-geometry shapes every picture is built from.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace pal {
inline const QColor window{0x1e, 0x19, 0x17};
inline const QColor panel{0x2c, 0x24, 0x20};
inline const QColor face{0x44, 0x37, 0x2f};
inline const QColor text{0xed, 0xdb, 0xb2};
inline const QColor green{0x9c, 0xb6, 0x2d};
inline const QColor gold{0xc9, 0xa4, 0x5c};
inline const QColor goldLight{0xe8, 0xcd, 0x8e};
inline const QColor goldDeep{0x8a, 0x6a, 0x32};
inline const QColor greenLight{0xc4, 0xd9, 0x6a};
} // namespace pal

namespace kit {

/// An empty premultiplied ARGB canvas of \a width x \a height filled with \a fill. With
/// \a scale 2 it has twice the pixels per side and that device pixel ratio: the same
/// drawing code then paints the sharp version for high-density screens.
QImage canvas(int width, int height, const QColor &fill = Qt::transparent, int scale = 1);

/// Starts a painter with the settings every picture uses (antialiasing, smooth images).
void begin(QPainter &p, QImage &image);

QColor mix(const QColor &a, const QColor &b, double t);
QColor alpha(const QColor &c, double a);

/// Pixel-sized font of the installed families ("Liberation Sans", "Liberation Serif",
/// "DejaVu Sans"); hinting is off so the same outlines come out at every scale.
QFont font(const QString &family, double pixelSize, bool bold = false, bool italic = false);
QFont sans(double pixelSize, bool bold = false);
QFont serif(double pixelSize, bool bold = false, bool italic = false);

/// Outline of \a text centred on \a centre (horizontally by advance, vertically by the
/// cap height), for text that must scale and shade like any other shape.
QPainterPath centredText(const QString &text, const QFont &font, QPointF centre);

/// Gaussian-like blur (three box passes) of a premultiplied image.
QImage blurred(const QImage &image, int radius);

/// Paints the soft shadow of \a shape, offset and blurred, beneath what is painted next.
void softShadow(QPainter &p, const QPainterPath &shape, QPointF offset, double radius, const QColor &color);
/// A soft glow around \a shape (shadow without offset).
void glow(QPainter &p, const QPainterPath &shape, double radius, const QColor &color);

QPointF polar(QPointF centre, double radius, double degrees);
QPainterPath circle(QPointF centre, double radius);
/// Regular polygon with \a n corners, the first at \a rotation degrees (0 = up).
QPainterPath polygon(QPointF centre, double radius, int n, double rotation = 0);
/// Star polygon {n/step} drawn as one closed stroke (a true star for coprime n, step).
QPainterPath starPolygon(QPointF centre, double radius, int n, int step, double rotation = 0);
/// Filled star outline with \a n points and the given inner radius.
QPainterPath star(QPointF centre, double outer, double inner, int n, double rotation = 0);
/// Heart shape fitted in \a box.
QPainterPath heart(const QRectF &box);

/// Flower of life: circles of radius \a r on a hexagonal lattice within \a rings.
void flowerOfLife(QPainter &p, QPointF centre, double r, int rings, const QPen &pen);
/// A mandala: concentric rings, petals, star polygons and dots, in one colour.
void mandala(QPainter &p, QPointF centre, double radius, const QColor &color, double lineWidth, int petals);

/// Stable 32-bit hash (FNV-1a over UTF-8), used where a picture depends on data.
std::uint32_t stableHash(const QString &text);

/// Smooth area-averaging downscale (also used for supersampled drawing).
QImage scaled(const QImage &image, int width, int height);

} // namespace kit
