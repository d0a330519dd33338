#include "data/GamesListComposer.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <QFileDevice>
#include <QIODevice>

#include "core/App.h"
#include "core/SaveFile.h"
#include "data/BlockWriter.h"
#include "data/RecordComposer.h"

namespace data {

namespace {

// The last slot written, with every slot up to it without a title flagged as deleted and the
// RAM-disk letters put right; `count` is the list's count, which takes in the Toolbox programs and
// included games in use (readers rely on it).
qint64 lastSlotToWrite(qint64 &count)
{
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    count = App.NumberOfGames;
    for (qint64 s = 1; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameTitle.isEmpty())
            g.GameHasBeenDeleted = true;
        if (g.GameHasBeenDeleted)
            --count;
    }
    static const RecordLine *const ramdiskLetter = ramdiskLetterLine(gamesListRecordLayout());
    for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
        if (!slotAt(s).GameHasBeenDeleted)
            repairRamdiskLetters(ramdiskLetter, slotAt(s));
    }
    return last;
}

// Composes the list record by record; `flush` is handed the bytes composed so far whenever they
// pass `flushAt`, and returns false to stop.
template<class Flush>
bool composeGamesList(LineSink &out, qsizetype flushAt, Flush flush, qint64 *recordsWritten,
                      qint64 *refusedSlot)
{
    qint64 count = 0;
    const qint64 last = lastSlotToWrite(count);
    appendInteger(out, kGamesListRevision);
    appendInteger(out, count);
    qint64 written = 0;
    const RecordLayout &layout = gamesListRecordLayout();
    for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameHasBeenDeleted)
            continue;
        composeRecord(out, layout, g, App.KeyboardLayoutNames, App.KeybEnglName);
        if (out.lineTooLong()) {
            if (refusedSlot)
                *refusedSlot = s;
            return false;
        }
        ++written;
        if (out.size() >= flushAt && !out.handOver(flush))
            return false;
    }
    if (recordsWritten)
        *recordsWritten = written;
    return true;
}

// Composes the records of a big list on several threads at once, a run of games each, and hands
// the runs on to `writer` in the order of the list, never many runs ahead of it. Each game is
// composed, and its values kept in range, as it would be one after the other; the keyboard name
// kept is that of the last game composed. Nothing (no value) when the list is to be composed one
// game after the other: a small one, or no thread to be had.
std::optional<bool> composeOnThreads(BlockWriter &writer, qint64 *recordsWritten,
                                     qint64 *refusedSlot)
{
    constexpr std::size_t kGamesPerRun = 16;
    const std::size_t threads
        = std::min<std::size_t>(3, std::max(std::thread::hardware_concurrency(), 2u) - 1);
    qint64 count = 0;
    const qint64 last = lastSlotToWrite(count);
    const RecordLayout &layout = gamesListRecordLayout();
    // The composers read the names while the slots stand still, as they read the slots.
    const core::KeyboardLayoutNames &names = App.KeyboardLayoutNames;
    std::vector<qint64> games;
    for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameHasBeenDeleted)
            continue;
        games.push_back(s);
    }
    const std::size_t runs = (games.size() + kGamesPerRun - 1) / kGamesPerRun;
    if (runs < 4)
        return std::nullopt;

    struct Run
    {
        QByteArray bytes;
        QString keyboardName;
        qint64 refusedSlot = -1;
        bool composed = false;
    };
    std::vector<Run> composed(runs);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t nextRun = 0;
    std::size_t handedOn = 0;
    bool stop = false;
    std::vector<QByteArray> spare;
    const std::size_t ahead = threads + 1;
    const auto compose = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock,
                         [&] { return stop || nextRun >= runs || nextRun < handedOn + ahead; });
            if (stop || nextRun >= runs)
                return;
            const std::size_t r = nextRun++;
            Run run;
            if (!spare.empty()) {
                run.bytes = std::move(spare.back());
                spare.pop_back();
            }
            lock.unlock();
            {
                LineSink sink(run.bytes);
                const std::size_t end = std::min(games.size(), (r + 1) * kGamesPerRun);
                for (std::size_t k = r * kGamesPerRun; k < end; ++k) {
                    composeRecord(sink, layout, slotAt(games[k]), names, run.keyboardName);
                    if (sink.lineTooLong()) {
                        run.refusedSlot = games[k];
                        break;
                    }
                }
            }
            run.composed = true;
            lock.lock();
            composed[r] = std::move(run);
            changed.notify_all();
        }
    };
    std::vector<std::thread> composers;
    for (std::size_t t = 0; t < threads; ++t) {
        try {
            composers.emplace_back(compose);
        } catch (const std::system_error &) {
            break;
        }
    }
    if (composers.empty())
        return std::nullopt;

    QByteArray head;
    {
        LineSink sink(head);
        appendInteger(sink, kGamesListRevision);
        appendInteger(sink, count);
    }
    bool whole = writer.handOn(head);
    qint64 written = 0;
    for (std::size_t r = 0; whole && r < runs; ++r) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return composed[r].composed; });
        Run run = std::move(composed[r]);
        lock.unlock();
        if (!run.keyboardName.isNull())
            App.KeybEnglName = run.keyboardName;
        if (run.refusedSlot >= 0) {
            if (refusedSlot)
                *refusedSlot = run.refusedSlot;
            whole = false;
            break;
        }
        written += qint64(std::min(games.size(), (r + 1) * kGamesPerRun) - r * kGamesPerRun);
        whole = writer.handOn(run.bytes);
        run.bytes.resize(0);
        lock.lock();
        handedOn = r + 1;
        spare.push_back(std::move(run.bytes));
        changed.notify_all();
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    changed.notify_all();
    for (std::thread &composer : composers)
        composer.join();
    if (!whole)
        return false;
    if (recordsWritten)
        *recordsWritten = written;
    return writer.finish();
}

// Composes the list and writes it block by block: a big library's list is never held twice over.
bool writeGamesListInBlocks(BlockWriter::Write write, bool onThread, int handle,
                            qint64 *recordsWritten, qint64 *refusedSlot)
{
    BlockWriter writer(std::move(write), onThread, handle);
    if (const std::optional<bool> whole = composeOnThreads(writer, recordsWritten, refusedSlot))
        return *whole;
    QByteArray out;
    out.reserve(kWriteBlockRoom);
    LineSink sink(out);
    const auto handOn = [&writer](QByteArray &block) { return writer.handOn(block); };
    if (!composeGamesList(sink, kWriteBlock, handOn, recordsWritten, refusedSlot))
        return false;
    return sink.handOver([&](QByteArray &last) { return writer.finish(last); });
}

} // namespace

QByteArray composeGamesList(qint64 *recordsWritten, qint64 *refusedSlot)
{
    QByteArray out;
    const qint64 games = std::max<qint64>(
        std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1) - core::kLastIncludedSlot,
        0);
    out.reserve(qsizetype(games) * 5000 + 16);
    {
        LineSink sink(out);
        composeGamesList(
            sink, std::numeric_limits<qsizetype>::max(), [](const QByteArray &) { return true; },
            recordsWritten, refusedSlot);
    }
    return out;
}

bool writeGamesListTo(QIODevice &device, qint64 *recordsWritten, qint64 *refusedSlot)
{
    // Only a file is known to take its bytes on another thread.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return writeGamesListInBlocks(
        [&device](const QByteArray &bytes) { return device.write(bytes) == bytes.size(); },
        file != nullptr, file ? file->handle() : -1, recordsWritten, refusedSlot);
}

bool writeGamesListTo(core::SaveFile &file, qint64 *recordsWritten, qint64 *refusedSlot)
{
    return writeGamesListInBlocks([&file](const QByteArray &bytes) { return file.write(bytes); },
                                  true, file.handle(), recordsWritten, refusedSlot);
}

} // namespace data
