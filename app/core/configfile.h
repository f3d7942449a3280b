#pragma once

#include "engine/calcoptions.h"

#include <QDateTime>
#include <QString>

class QIODevice;

/// The configuration file: the five calculation options and the time of the last
/// update check, in the binary stream format of earlier versions.
struct ConfigRecord
{
    CalcOptions options;
    QDateTime lastUpdateCheck;
};

/// Reads "zonum6.cfg" from \a folder, or the previous version's "zonum5.cfg" (whose
/// options are never taken). Missing or foreign files leave the defaults; a missing
/// file gives a last check of 1 January 2000.
ConfigRecord loadConfig(const QString &folder);
/// Writes "zonum6.cfg" into \a folder (made when missing), replacing the old file only
/// once the new one is complete. Returns false with the reason in \a error when the
/// file cannot be written; the old file is then kept as it was.
bool saveConfig(const QString &folder, const ConfigRecord &config, QString *error = nullptr);

/// The configuration in \a device as loadConfig reads a file of the current version
/// (\a currentVersion) or of the previous one. A foreign stream gives the default
/// options and an unset last check; options that cannot be read stay at their defaults.
ConfigRecord readConfig(QIODevice &device, bool currentVersion);
/// The stream saveConfig writes, into an open \a device. Returns false when it could
/// not be written whole.
bool writeConfig(QIODevice &device, const ConfigRecord &config);

inline QString configFileName()
{
    return QStringLiteral("zonum6.cfg");
}
