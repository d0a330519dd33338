#pragma once

// Writes the blocks of a big list on a thread of its own while the next ones are composed, in the
// order they are handed over; a list of one block, or one for a device that must be written on
// the composer's thread, is written there. The bytes written to a file are sent on to its disk as
// they go, so that the sync at the end waits for little more than the last of them. Once a write
// failed, nothing more is written and every later hand-over is refused.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArray>

namespace data {

// A block of the file: handed on to be written when it holds this much.
inline constexpr qsizetype kWriteBlock = 512 * 1024;
inline constexpr qsizetype kWriteBlockRoom = kWriteBlock + 64 * 1024;

class BlockWriter
{
public:
    using Write = std::function<bool(const QByteArray &)>;

    // `onThread` when `write` may be called on another thread (a file's, which nothing else
    // writes meanwhile); `handle` is the open file's, for sending the bytes on to its disk, or -1.
    BlockWriter(Write write, bool onThread, int handle);
    ~BlockWriter();
    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;

    // Takes `block` to be written and leaves an empty one in its place to compose into. False
    // when a write has failed.
    bool handOn(QByteArray &block);

    // Writes the last block once every one before it is written. False when any write failed.
    bool finish(const QByteArray &last = QByteArray());

private:
    bool write(const QByteArray &bytes);
    void writeHanded();

    Write m_write;
    bool m_onThread;
    int m_handle;
    qint64 m_written = 0;
    qint64 m_sentToDisk = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_handed;
    std::vector<QByteArray> m_spare;
    bool m_failed = false;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace data
