#pragma once

// Closing another program's windows as the window manager's close button does: the program hears
// it as the user's own wish to quit and ends in its own way, saving what it holds.

#include <QString>

namespace platform {

// Asks every window on the X display (DISPLAY) whose class (WM_CLASS) is `mark` to close. The
// program gives each run a mark of its own (giveWindowMark in Sandbox.h); no other sign of a
// window, its process id least of all, makes it a run's. False when no window bearing the mark
// was found (no display, no window yet, another system).
bool closeWindowsMarked(const QString &mark);

// Whether a window on the X display bears `mark` and takes the close request.
bool hasWindowsMarked(const QString &mark);

} // namespace platform
