#include "platform/PoolTasks.h"

#include <utility>

#include <QRunnable>
#include <QThreadPool>

#include "platform/Sanitizers.h"

#if defined(MV_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {

namespace {

// A task whose start follows its making: the pool's thread takes it over before it reads it.
class HandedTask final : public QRunnable
{
public:
    explicit HandedTask(std::function<void()> task)
        : m_task(std::move(task))
    {
        setAutoDelete(true);
    }

    void handOver()
    {
#if defined(MV_THREAD_SANITIZER)
        __tsan_release(this);
#endif
    }

    void run() override
    {
#if defined(MV_THREAD_SANITIZER)
        __tsan_acquire(this);
#endif
        m_task();
    }

private:
    std::function<void()> m_task;
};

} // namespace

void startOnPool(QThreadPool &pool, std::function<void()> task)
{
    auto *handed = new HandedTask(std::move(task));
    handed->handOver();
    pool.start(handed);
}

} // namespace platform
