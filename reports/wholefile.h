#pragma once

#include <QByteArrayView>
#include <QString>

/// Writes \a bytes as the whole content of the file at \a path. A regular file is
/// replaced only once everything is written, so a failure never leaves a truncated file;
/// a device or pipe (/dev/stdout) is written in place, as it cannot be replaced. Returns
/// false with "cannot write PATH: reason" in \a error.
bool writeWholeFile(const QString &path, QByteArrayView bytes, QString *error);
