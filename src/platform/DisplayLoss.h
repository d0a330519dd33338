#pragma once

// The display's end under the program: the X server or the Wayland compositor goes away (the
// session ends and takes it along, or it crashes). Qt's platform then ends the process on the
// spot, after a last warning and without the application's quit: on the main thread, or on the
// thread that reads the display. That warning is the last moment the program has: there the
// action set here runs, on the main thread, before the process ends.

#include <functional>

#include <QString>

namespace platform {

// Sets what runs when the connection to the display is lost (installing the watch on first use):
// at most once, on the main thread, while the warning that tells of it is given. A warning given
// on another thread waits there a few seconds for the action to end. An empty `toRun` sets none.
void whenDisplayLost(std::function<void()> toRun);

// Whether `message`, a warning of Qt's, tells that the connection to the display is lost.
bool saysDisplayLost(const QString &message);

} // namespace platform
