#include "panelpicture.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

using namespace Qt::StringLiterals;

QImage loadPanelPicture(const QString &path, qreal devicePixelRatio)
{
    const QFileInfo info(path);
    const int wanted = qBound(1, int(std::ceil(devicePixelRatio - 0.001)), 9);
    // A sharper version serves any screen at least as dense as the ratio it was drawn
    // for; the reader takes the ratio from the "@Nx" name.
    for (int n = wanted; n >= 2; --n) {
        const QString candidate = info.path() + u'/' + info.completeBaseName() + u"@%1x."_s.arg(n) + info.suffix();
        if (QFileInfo::exists(candidate)) {
            QImage image = QImageReader(candidate).read();
            if (!image.isNull())
                return image;
        }
    }
    return QImageReader(path).read();
}

QSize logicalSize(const QImage &image)
{
    return image.deviceIndependentSize().toSize();
}
