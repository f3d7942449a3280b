#include "captionshadow.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

CCaptionShadow::CCaptionShadow(QLabel *label) : QGraphicsDropShadowEffect(label), m_label(label) {}

QString CCaptionShadow::stateKey(qreal devicePixelRatio) const
{
    const QColor ink = m_label->palette().color(m_label->foregroundRole());
    return m_label->text() + u'\n' + m_label->font().key() + u'\n' + m_label->styleSheet()
           + u"\n%1x%2 %3 %4 %5 %6 %7,%8 %9"_s.arg(m_label->width())
                 .arg(m_label->height())
                 .arg(devicePixelRatio)
                 .arg(ink.rgba())
                 .arg(int(m_label->alignment()))
                 .arg(blurRadius())
                 .arg(offset().x())
                 .arg(offset().y())
                 .arg(color().rgba())
           + (m_label->isEnabled() ? u'e' : u'd');
}

void CCaptionShadow::draw(QPainter *painter)
{
    const QTransform world = painter->worldTransform();
    // Kept pixels fit only where the caption is merely moved (panels slide, they never
    // turn or scale).
    if (world.type() > QTransform::TxTranslate) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QRect area = boundingRect().toAlignedRect();
    const QString key = stateKey(ratio);
    if (key != m_key || m_image.isNull()) {
        QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        // The shadow is drawn where the window's painter would put it, with the world
        // transform reset; the view transform moves that spot to the image's corner.
        const QPoint at = world.map(area.topLeft());
        imagePainter.setWindow(QRect(at, area.size()));
        imagePainter.setViewport(QRect(QPoint(0, 0), area.size()));
        QGraphicsDropShadowEffect::draw(&imagePainter);
        imagePainter.end();
        m_image = image;
        m_key = key;
    }
    painter->drawImage(area.topLeft(), m_image);
}
