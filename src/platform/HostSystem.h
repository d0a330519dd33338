#pragma once

// The keys the desktop of the system the program runs on gives its common commands.

namespace platform {

#ifdef Q_OS_MACOS
// Help: Command-? on macOS.
inline constexpr char kHelpShortcut[] = "Ctrl+?";
#else
// Help: F1 on Linux desktops.
inline constexpr char kHelpShortcut[] = "F1";
#endif

} // namespace platform
