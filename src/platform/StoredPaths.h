#pragma once

// Stored emulator paths as the platform's file system takes them.

#include <QString>

namespace platform {

// The full path of a stored emulator path, as fullHostPath gives it; a bare program name (no "/")
// stays as it is, for the PATH to find.
QString fullEmulatorPath(const QString &stored);

} // namespace platform
