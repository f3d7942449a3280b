#pragma once

#include <QImage>
#include <QSize>
#include <QString>

/// Loads the picture at \a path for a screen of \a devicePixelRatio: on a high-density
/// screen the sharper "name@2x.png" (or @3x ...) beside it when it exists, with its
/// device pixel ratio set, otherwise the file itself. A missing file gives a null image.
QImage loadPanelPicture(const QString &path, qreal devicePixelRatio);

/// Size of \a image in the panel's own (device independent) pixels.
QSize logicalSize(const QImage &image);
