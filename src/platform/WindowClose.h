#pragma once

// Closing another program's windows as the window manager's close button does: the program hears
// it as the user's own wish to quit and ends in its own way, saving what it holds.

#include <QtGlobal>

namespace platform {

// Asks every window of the process `pid` on the X display (DISPLAY) to close. The X server's own
// record of the process behind each window decides, so a process in a namespace of its own is
// found by its pid outside it; a server without that record (or a display it reaches through
// another process) is asked by the process's own note on its windows. False when no window of it
// was found (no display, no window, another system).
bool closeWindowsOfProcess(qint64 pid);

// Whether `pid` has a window on the X display that closeWindowsOfProcess would close.
bool hasClosableWindows(qint64 pid);

} // namespace platform
