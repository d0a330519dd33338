#pragma once

#include <functional>

class QString;

namespace core {

// Runs `work` on a thread of its own while the calling thread's event loop goes on (the windows
// paint, timers and sockets are served) with the user's input held back, and returns once the
// work has ended. Work that lasts past `windowAfterMs` calls `showWindow`, when set, and the
// function it returns once the work has ended (to close the window). The user's input reaches
// that window, and the rest of the program, when `windowTakesInput`; the window is modal.
//
// Once the program has quit, this thread's event loops serve no more events: the wait then calls
// `stopAtQuit`, when set, for work nobody needs any more, closes its window and waits for the
// work's end without serving events (work that must end whole, such as putting the user's files
// in their places, passes none).
//
// `work` may use the caller's locals by reference: the call waits for the work's thread to end.
void waitForWorkOnItsThread(const QString &threadName, const std::function<void()> &work,
                            int windowAfterMs,
                            const std::function<std::function<void()>()> &showWindow,
                            bool windowTakesInput, const std::function<void()> &stopAtQuit = {});

// Whether a wait above has met the program's quit: from then on the event loops serve nothing, and
// work asked for afterwards has nobody left to wait for it.
bool quitMetByAWait();

} // namespace core
