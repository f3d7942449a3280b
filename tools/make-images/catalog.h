#pragma once

// The complete list of pictures the program loads from <exe dir>/images/, each with the
// size its widget shows it at and the code that draws it.

#include "reports/celebritysource.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

struct Picture
{
    QString name; ///< path below images/, e.g. "doc/res01.png"; the suffix picks the format
    QSize size;
    QColor backdrop; ///< what the program shows it on (only used by the contact sheet)
    std::function<QImage()> draw;
};

/// Every picture; \a celebrities are the records of the celebrity source in order
/// (portraits 000..199 always exist, neutral cards for records not written yet).
QList<Picture> pictureCatalog(const QList<CelebritySource> &celebrities);

constexpr int celebrityPortraitCount = 200;

/// Adds \a name drawn by draw(1) at \a size and its copy name@2x drawn by draw(2) with
/// twice the pixels, which Qt and the report pages pick for screens at 200 %.
void addSharpPicture(QList<Picture> &list, const QString &name, QSize size, const QColor &backdrop,
                     const std::function<QImage(int)> &draw);

void addInterfacePictures(QList<Picture> &list);
void addSectionPictures(QList<Picture> &list);
void addPortraits(QList<Picture> &list, const QList<CelebritySource> &celebrities);
void addBackgrounds(QList<Picture> &list);
