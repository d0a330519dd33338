#include "platform/PoolTasks.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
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

QThreadPool &makePoolOfWaits()
{
    static QThreadPool pool;
    // Its threads wait rather than work: as many as a few programs asked at once need.
    pool.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    qAddPostRoutine([] { pool.waitForDone(); });
    return pool;
}

} // namespace

QThreadPool &poolOfWaits()
{
    static QThreadPool &pool = makePoolOfWaits();
    return pool;
}

void startOnPool(QThreadPool &pool, std::function<void()> task)
{
    auto *handed = new HandedTask(std::move(task));
    handed->handOver();
    pool.start(handed);
}

} // namespace platform
