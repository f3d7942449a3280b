#pragma once

#include <QStringList>

/// True when the arguments ask for the screenshot run instead of the normal start.
bool wantsScreenshots(const QStringList &arguments);

/// The screenshot run: calculates the person given on the command line in a window of
/// its own (no agreement, no configuration or person file read or written), waits until
/// every report has loaded and saves page-0.png ... page-7.png and input.png into the
/// folder given with --screenshots. Returns the process exit status: 0 when every
/// picture was written, 1 when the input was rejected or a picture could not be
/// written, 2 for a usage error. Needs the application object to exist.
int runScreenshots(const QStringList &arguments);
