// Celebrity cards (doc2/000.jpg .. doc2/199.jpg): a monogram card per record. The tone
// and ornament come from a stable hash of the name and birth date, so a card changes
// only when its record does.

#include "catalog.h"
#include "glyphs.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The size is in logical units. The scale goes only to kit::canvas, so the coordinates below never
// multiply by it.
constexpr int cardW = 96;
constexpr int cardH = 120;

// Muted jewel tones that sit well with the warm browns of the window.
const std::array<QColor, 10> tones = {
    QColor(0x2f, 0x54, 0x50), QColor(0x4f, 0x33, 0x50), QColor(0x5e, 0x2e, 0x34), QColor(0x2e, 0x37, 0x5a),
    QColor(0x36, 0x4a, 0x2e), QColor(0x5c, 0x46, 0x24), QColor(0x3b, 0x46, 0x52), QColor(0x62, 0x3a, 0x26),
    QColor(0x27, 0x48, 0x3f), QColor(0x48, 0x2c, 0x40),
};

// Takes the first letter of the first and last words that begin with a letter, so "Anna 2nd Maria
// Lee" gives "AL" and a single word gives one letter. The result is empty when no word qualifies,
// and portrait() then draws the neutral card.
QString initials(const QString &name)
{
    QStringList words;
    for (const QString &w : name.split(u' ', Qt::SkipEmptyParts)) {
        if (!w.isEmpty() && w.at(0).isLetter())
            words.append(w);
    }
    if (words.isEmpty())
        return QString();
    QString out = words.first().at(0).toUpper();
    if (words.size() > 1)
        out += words.last().at(0).toUpper();
    return out;
}

void cardFrame(QPainter &p, const QColor &tone, std::uint32_t hash, bool neutral)
{
    const QPointF centre(cardW / 2.0, 52);
    QRadialGradient bg(centre - QPointF(6, 10), 86);
    bg.setColorAt(0, kit::mix(tone, pal::text, 0.16));
    bg.setColorAt(0.6, tone);
    bg.setColorAt(1, kit::mix(tone, pal::window, 0.6));
    p.fillRect(QRectF(0, 0, cardW, cardH), bg);

    // Ornament: a star polygon of five to nine points with its circle.
    const int n = 5 + int((hash >> 8) % 5);
    // How many points each stroke of the star skips ahead: 2 for five or six points, 3 for seven
    // or eight, 4 for nine.
    const int step = n == 6 ? 2 : (n - 1) / 2;
    // The turn stays below one point spacing: with five points the largest is 359 / 5 = 71.8
    // degrees, against a spacing of 72.
    const double rotation = neutral ? 0.0 : double((hash >> 16) % 360) / n;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kit::alpha(pal::gold, 0.35), 1));
    p.drawEllipse(centre, 38, 38);
    p.setPen(QPen(kit::alpha(pal::gold, 0.18), 0.8));
    p.drawEllipse(centre, 31, 31);
    p.setPen(QPen(kit::alpha(pal::goldLight, 0.28), 1));
    p.drawPath(kit::starPolygon(centre, 38, n, step, rotation));
    p.setPen(Qt::NoPen);
    p.setBrush(kit::alpha(pal::goldLight, 0.5));
    // The dots use the centre, radius 38 and rotation of the star polygon above. Change them
    // together, or the dots leave its points.
    for (int i = 0; i < n; ++i)
        p.drawEllipse(kit::polar(centre, 38, rotation + 360.0 * i / n), 1.4, 1.4);

    // The dots left a gold brush set; without this reset the rounded frames would be filled and
    // cover the ornament.
    p.setBrush(Qt::NoBrush);
    QLinearGradient rim(0, 0, cardW, cardH);
    rim.setColorAt(0, pal::goldLight);
    rim.setColorAt(0.5, pal::gold);
    rim.setColorAt(1, pal::goldDeep);
    p.setPen(QPen(QBrush(rim), 1.6));
    p.drawRoundedRect(QRectF(3.5, 3.5, cardW - 7, cardH - 7), 5, 5);
    p.setPen(QPen(kit::alpha(pal::gold, 0.45), 0.8));
    p.drawRoundedRect(QRectF(6.5, 6.5, cardW - 13, cardH - 13), 3, 3);
    for (const QPointF c :
         {QPointF(6.5, 6.5), QPointF(cardW - 6.5, 6.5), QPointF(6.5, cardH - 6.5), QPointF(cardW - 6.5, cardH - 6.5)})
        p.fillPath(kit::star(c, 3.2, 1.0, 4), pal::goldLight);
}

QImage portrait(const CelebritySource &person, int scale)
{
    QImage img = kit::canvas(cardW, cardH, pal::panel, scale);
    QPainter p;
    kit::begin(p, img);
    const QString monogram = initials(person.name);
    if (monogram.isEmpty()) {
        // A record not written yet: a quiet card with the emblem instead of initials.
        cardFrame(p, QColor(0x3a, 0x30, 0x2a), 0, true);
        // Set after the frame is painted, so that only the emblem is faded.
        p.setOpacity(0.55);
        emblem(p, QPointF(cardW / 2.0, 52), 22, 1);
        return img;
    }
    // An invalid birth date adds nothing after the separator, so such a card depends on the name
    // alone.
    const std::uint32_t hash = kit::stableHash(person.name + u'|' + person.born.toString(Qt::ISODate));
    // The remainder keeps the index inside the table whatever the hash. Adding or reordering tones
    // recolours existing cards.
    cardFrame(p, tones.at(hash % tones.size()), hash, false);

    const QFont f = kit::serif(monogram.size() > 1 ? 36 : 42, true);
    const QPainterPath letters = kit::centredText(monogram, f, QPointF(cardW / 2.0, 52));
    kit::softShadow(p, letters, QPointF(0, 1.5), 2, QColor(0, 0, 0, 190));
    // The gradient runs 16 units either way from y = 52, the centre the letters are placed on.
    QLinearGradient fill(0, 36, 0, 68);
    fill.setColorAt(0, QColor(0xfb, 0xf1, 0xd8));
    fill.setColorAt(1, kit::mix(pal::text, pal::gold, 0.4));
    p.fillPath(letters, fill);

    if (person.born.isValid()) {
        const QString year = QString::number(person.born.year());
        p.setFont(kit::sans(11, true));
        p.setPen(pal::goldLight);
        p.drawText(QRectF(0, 94, cardW, 16), Qt::AlignCenter, year);
        p.setPen(QPen(kit::alpha(pal::gold, 0.6), 0.8));
        // The two short rules flank the year at the middle of its text box, which spans y 94 to
        // 110.
        p.drawLine(QPointF(18, 102.5), QPointF(30, 102.5));
        p.drawLine(QPointF(cardW - 30, 102.5), QPointF(cardW - 18, 102.5));
    }
    return img;
}

} // namespace

void addPortraits(QList<Picture> &list, const QList<CelebritySource> &celebrities)
{
    // The count is fixed, so records beyond it get no card, and a shorter list is padded with
    // default records to keep the numbering complete.
    for (int i = 0; i < celebrityPortraitCount; ++i) {
        const CelebritySource person = i < celebrities.size() ? celebrities.at(i) : CelebritySource();
        // The index is padded to three digits, so 7 becomes doc2/007.jpg. The painter function
        // holds its own copy of the record and does not depend on the list afterwards.
        addSharpPicture(list, u"doc2/%1.jpg"_s.arg(i, 3, 10, QLatin1Char('0')), {cardW, cardH}, Qt::white,
                        [person](int scale) { return portrait(person, scale); });
    }
}
