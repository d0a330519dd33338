#pragma once

// Tasks for a thread of Qt's pool. The pool hands a task to its thread behind a lock inside Qt's
// library; ThreadSanitizer sees only what was built with it, so in a build with it the hand-over
// is told to it here, and what the task reads of what was made for it before its start is not
// taken for a race. Elsewhere this is QThreadPool::start() itself.

#include <functional>

class QThreadPool;

namespace platform {

// Runs `task` on a thread of `pool`, as QThreadPool::start() does.
void startOnPool(QThreadPool &pool, std::function<void()> task);

// The pool of the tasks that wait for another program (an emulator's answer, a try of the
// sandbox). Qt's painting hands the pieces of a large fill to the threads of Qt's own pool and
// waits for them; a task there that waits for a program would hold the painting of every window
// as long, and with one thread in that pool (a computer of one processor) until it ended. Its
// tasks are waited for as the application object goes, as those of Qt's pool are.
QThreadPool &poolOfWaits();

} // namespace platform
