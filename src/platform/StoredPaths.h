#pragma once

// Stored emulator paths as the platform's file system takes them.

#include <QString>

namespace platform {

// The full path of a stored emulator path, as fullHostPath gives it; for a bare program name (no
// "/") the program of that name on the PATH, empty where there is none.
QString fullEmulatorPath(const QString &stored);

} // namespace platform
