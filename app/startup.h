#pragma once

#include <QString>
#include <memory>

class QLockFile;

/// Name of the machine-wide single-instance lock.
inline QString singleInstanceName()
{
    return QStringLiteral("TSKR_NUM_start_once_v6");
}

/// Takes the single-instance lock in the system temp folder. Returns null when another
/// running copy holds it; a lock left behind by a crashed copy is taken over.
std::unique_ptr<QLockFile> acquireSingleInstance();

/// The per-user data folder (created when missing).
QString dataFolder();

/// True while the configuration file does not exist yet: the agreement is then shown.
bool needsAgreement();

/// The whole start-up: single instance, application, agreement, main window, event loop.
int runApplication(int argc, char **argv);
