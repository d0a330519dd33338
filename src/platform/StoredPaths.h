#pragma once

// Stored emulator paths as the platform's file system takes them.

#include <QString>

namespace platform {

// The full path of a stored emulator path: "~/" expanded; on macOS an old path that begins with a
// volume's name (no "/Applications", "/Users/" or "/Volumes" in front) gets "/Volumes" in front.
// Elsewhere a path is used as it is.
QString fullEmulatorPath(const QString &stored);

} // namespace platform
