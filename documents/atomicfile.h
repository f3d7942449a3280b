#pragma once

#include <QByteArray>
#include <QString>

/// Writes \a data to \a path through a temporary file in the same folder that is renamed
/// over the target only when everything was written, so a crash or a full disk never
/// leaves half a file and the old content survives any failure. A missing parent folder
/// is created. A target that exists but is not a regular file (a folder, a device, a
/// pipe) is refused: renaming over it would replace the device node instead of writing
/// to it. Returns an empty string on success, otherwise the reason.
QString writeFileAtomically(const QString &path, const QByteArray &data);
