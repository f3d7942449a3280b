#pragma once

#include <QString>

/// The text of --version of both programs: the program's name and version (the one the
/// About box shows), the copyright and the licences of the code and of the readings and
/// pictures, one line each, ending in a newline.
QString versionNotice(const QString &program);

/// The web engine cannot start its sandbox for root and then refuses to start at all.
/// When the process runs as root and the caller has not set QTWEBENGINE_DISABLE_SANDBOX,
/// sets it to 1. Must run before the web engine starts.
void disableWebEngineSandboxForRoot();

/// Standard error carries the program's own reasons only: the toolkit's debug and info
/// messages and its warnings (the web engine describes its set-up at length) are dropped
/// unless QT_LOGGING_RULES is set, which brings them back for a diagnosis. Critical and
/// fatal messages still go to standard error, as "program: message"; the web engine's
/// own log keeps its fatal errors only. Must run before the web engine starts.
void keepToolkitNotesQuiet(const QString &program);
