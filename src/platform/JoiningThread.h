#pragma once

// A thread that is joined as its object goes, as std::jthread is, for the work the program does
// beside its window's thread. The C++ library of Apple's toolchains (libc++ before version 18) has
// no std::jthread: this one is what the program uses on every system.

#include <functional>
#include <thread>
#include <utility>

namespace platform {

class JoiningThread
{
public:
    // Runs `work` on a thread of its own at once.
    explicit JoiningThread(std::function<void()> work)
        : m_thread(std::move(work))
    {
    }
    JoiningThread(JoiningThread &&) noexcept = default;
    JoiningThread &operator=(JoiningThread &&) = delete;
    JoiningThread(const JoiningThread &) = delete;
    JoiningThread &operator=(const JoiningThread &) = delete;
    // Waits for the work to end.
    ~JoiningThread()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

} // namespace platform
