#pragma once

// What the user is told of the sandbox of the runs: the console's first line, the notice before
// the first run that none holds, a sandbox that could not be made.

#include <QString>

#include "platform/Sandbox.h"

namespace emulator {

// The first line of a run's console: which sandbox holds it.
QString sandboxModeText(platform::SandboxMode mode);
// The console's line of a namespace that keeps the network for the game's settings.
QString sharedNetworkText();
// Tells the user once per start of the program, before the first run that no sandbox holds, what
// that means. Runs of the user interface's thread only.
void tellWhenNoSandbox(platform::SandboxMode mode);
// Tests: the next run that no sandbox holds tells the user again.
void resetNoSandboxNoticeForTesting();

// The first line of the console of a run that no sandbox holds.
QString noSandboxText();
// What the user is told before the first run that no sandbox holds.
QString noSandboxNoticeText();
// What the user is told when a run was not started because its sandbox could not be made.
QString sandboxFailedText();
// A run not started because a file it reads could not be written for it (SandboxStart::notWritten).
QString runFileNotWrittenText();
// The console's line of a serial port the settings name that is no device of the computer.
QString refusedPortText(const QString &port);
// The console's line of a drive's image that is a link, which the run is not given.
QString linkedImageText(const QString &image);
// The console's line of a file the settings name for reading that is not there.
QString missingSettingFileText(const QString &setting, const QString &path);

} // namespace emulator
