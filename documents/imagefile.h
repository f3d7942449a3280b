#pragma once

#include <QByteArray>
#include <QString>

class QImage;

/// The picture format a file name's suffix asks for ("png", "jpg", ...) when it can be
/// written, otherwise an empty array.
QByteArray imageFormatOf(const QString &path);

/// Writes \a image to \a path in \a format, or in the format of the name's suffix when
/// \a format is empty. The picture is encoded
/// in memory and then written whole by writeWholeFile, so every picture the program or
/// the tool writes follows one rule: the old file survives any failure, and a device,
/// a pipe or a missing folder is refused. Returns false with "cannot write PATH: reason"
/// in \a error.
bool writeImageFile(const QString &path, const QImage &image, QString *error, const QByteArray &format = {});
