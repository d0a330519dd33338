#pragma once

// Bringing another program's window to the front. On macOS the application of a process is
// activated; the desktops of Linux leave that to the window manager, which does not let one
// program raise another's window, so there it does nothing.

#include <QtGlobal>

namespace platform {

void activateProcessWindow(qint64 processId);

} // namespace platform
