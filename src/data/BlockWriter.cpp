/*
 * Passes composed blocks through a short queue to a writing thread, which starts with the first
 * hand-over. One mutex guards the queue, the spare buffers and the flags while that thread runs,
 * and one condition variable wakes both sides. `finish` lets the queue run empty, joins the thread
 * and then writes the last block itself, so the order is kept.
 */
#include "data/BlockWriter.h"

#include <system_error>
#include <utility>

#include "platform/MemoryAdvice.h"

namespace data {

namespace {

// The bytes sent on to the disk at once: fewer make the disk's work slower.
constexpr qint64 kWriteBackRange = 1 << 20;

} // namespace

BlockWriter::BlockWriter(Write write, bool onThread, int handle)
    : m_write(std::move(write))
    , m_onThread(onThread)
    , m_handle(handle)
{
}

BlockWriter::~BlockWriter()
{
    // A joinable `std::thread` must not be destroyed, so the thread is joined here too. After an
    // earlier `finish` this does nothing more.
    finish();
}

bool BlockWriter::handOn(QByteArray &block)
{
    if (!m_onThread) {
        m_failed = m_failed || !write(block);
        return !m_failed;
    }
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread([this] { writeHanded(); });
        } catch (const std::system_error &) {
            // No thread to be had: the list is written here as it is composed.
            m_onThread = false;
            // With `m_onThread` now false, the second call takes the branch above and cannot come
            // back here.
            return handOn(block);
        }
    }
    std::unique_lock lock(m_mutex);
    // Two blocks in hand are enough to keep the writing busy; more would only hold memory.
    m_changed.wait(lock, [this] { return m_failed || m_handed.size() < 2; });
    if (m_failed)
        return false;
    m_handed.push_back(std::move(block));
    if (m_spare.empty()) {
        block = QByteArray();
        block.reserve(kWriteBlockRoom);
    } else {
        // Buffers go round between the two sides, which saves allocating over half a megabyte for
        // each block.
        block = std::move(m_spare.back());
        m_spare.pop_back();
    }
    m_changed.notify_all();
    return true;
}

bool BlockWriter::finish(const QByteArray &last)
{
    if (m_thread.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    // After the join no other thread touches `m_failed` or the counters, so no lock is needed.
    if (!m_failed && !last.isEmpty())
        m_failed = !write(last);
    return !m_failed;
}

bool BlockWriter::write(const QByteArray &bytes)
{
    if (!m_write(bytes))
        return false;
    m_written += bytes.size();
    // Blocks of exactly 512 KiB reach the 1 MiB range with every second one.
    if (m_written - m_sentToDisk >= kWriteBackRange) {
        platform::startWritingToDisk(m_handle, m_sentToDisk, m_written - m_sentToDisk);
        m_sentToDisk = m_written;
    }
    return true;
}

void BlockWriter::writeHanded()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_finished || !m_handed.empty(); });
        // The queue is checked rather than `m_finished`, so blocks still waiting at the end are
        // written first.
        if (m_handed.empty())
            return;
        QByteArray bytes = std::move(m_handed.front());
        m_handed.pop_front();
        bool written = false;
        if (!m_failed) {
            // The lock is released for the slow write, so that the composer can hand over
            // meanwhile.
            lock.unlock();
            written = write(bytes);
            lock.lock();
        }
        m_failed = m_failed || !written;
        // Emptying by `resize(0)` keeps the buffer's room for its next use.
        bytes.resize(0);
        m_spare.push_back(std::move(bytes));
        m_changed.notify_all();
    }
}

} // namespace data
