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

} // namespace platform
