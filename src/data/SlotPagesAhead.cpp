#include "data/SlotPagesAhead.h"

#include <algorithm>
#include <system_error>

#include <QFile>

#include "core/App.h"
#include "data/ArraySizing.h"
#include "platform/MemoryAdvice.h"

namespace data {

namespace {

// The fewest bytes a record of this revision can take: one line end for each line that every record
// has.
qint64 shortestRecordBytes(std::span<const RecordLine> layout, qint64 revision)
{
    qint64 lines = 0;
    for (const RecordLine &entry : layout) {
        if (entry.kind != LineKind::Completion && entry.minRevision <= revision
            && entry.maxRevision >= revision)
            ++lines;
    }
    return std::max<qint64>(lines, 1);
}

} // namespace

SlotPagesTaken::SlotPagesTaken(void *begin, std::size_t size)
{
    // Below this the faults cost less than starting a thread.
    constexpr std::size_t kTakenAhead = std::size_t(2) << 20;
    if (size < kTakenAhead)
        return;
    // One taker for every 8 MiB or so, one to four, each taking a run of the pages in turn.
    constexpr std::size_t kMostTakers = 4;
    const std::size_t takers = std::clamp<std::size_t>(size >> 23, 1, kMostTakers);
    const std::size_t each = size / takers;
    char *const bytes = static_cast<char *>(begin);
    for (std::size_t k = 0; k < takers; ++k) {
        const std::size_t from = each * k;
        const std::size_t length = k == takers - 1 ? size - from : each;
        try {
            m_takers.emplace_back(
                [bytes, from, length] { platform::takePagesNow(bytes + from, length); });
        } catch (const std::system_error &) {
            // Those pages come as the records are written.
        }
    }
}

void SlotPagesTaken::wait()
{
    for (std::thread &taker : m_takers)
        taker.join();
    m_takers.clear();
}

RecordBounds recordBounds(const GamesListShape &shape, qint64 count)
{
    const qint64 slotsForRecords = kHighestNumberOfGames - core::kFirstUserGameSlot + 1;
    RecordBounds bounds;
    if (shape.count == GamesListShape::Count::GamesAndBuiltIns) {
        // The count includes the Toolbox programs and included games in use, so a whole list
        // holds between count - 13 and count records. The reader takes at most count + 1, as the
        // lists have always been read.
        bounds.maxRecords = std::min(count, slotsForRecords) + 1;
        bounds.expectedRecords = count - 13;
        // A count near the top of 64 bits must not overflow on the way to the limit.
        bounds.numberOfGames = std::min(count, kHighestNumberOfGames - 14) + 14;
    } else {
        // The count is the last slot stored: a record for each slot from the first user game on.
        bounds.expectedRecords = std::max<qint64>(count - core::kLastIncludedSlot, 0);
        bounds.maxRecords = bounds.expectedRecords;
        bounds.numberOfGames = std::min(count, kHighestNumberOfGames);
    }
    // Never more than the slots the program can hold.
    bounds.recordsHeld = std::min(bounds.maxRecords, slotsForRecords);
    return bounds;
}

std::size_t slotsToReserve(const RecordBounds &bounds, qint64 fileSize,
                           std::span<const RecordLine> layout, qint64 revision)
{
    const qint64 recordsInFile = fileSize / shortestRecordBytes(layout, revision) + 1;
    return std::size_t(maxNumberOfGamesFor(std::min(
                           core::kLastIncludedSlot + std::min(bounds.maxRecords, recordsInFile),
                           kHighestNumberOfGames))
                       + 1);
}

SlotPagesTaken reserveSlotPagesAhead(QFile &file, qint64 fileSize, const GamesListShape &shape,
                                     std::vector<GameSlot> &records)
{
    constexpr qint64 kHead = 4096;
    const QByteArray head = file.peek(kHead);
    TextLineReader in(head);
    QByteArrayView line;
    if (!in.next(line))
        return {};
    const std::optional<qint64> revision = readIntegerLine(line);
    if (!revision || *revision > shape.newestRevision || !in.next(line))
        return {};
    // The count's line must have ended within the bytes looked at.
    if (head.size() < fileSize && line.data() + line.size() >= head.constData() + head.size())
        return {};
    const std::optional<qint64> count
        = line.trimmed().isEmpty() ? std::nullopt : readIntegerLine(line);
    if (!count || *count < 0)
        return {};
    const RecordBounds bounds = recordBounds(shape, *count);
    const qint64 revisionRead = std::max<qint64>(*revision, 0);
    const std::size_t reserved = slotsToReserve(bounds, fileSize, *shape.layout, revisionRead);
    const qint64 recordsInFile = fileSize / shortestRecordBytes(*shape.layout, revisionRead) + 1;
    const qint64 promised = std::min({bounds.expectedRecords, bounds.recordsHeld, recordsInFile});
    if (promised <= 0)
        return {};
    records.reserve(reserved);
    const std::size_t slotBytes = records.capacity() * sizeof(GameSlot);
    platform::preferLargePages(records.data(), slotBytes);
    // Each page is taken by a fault of a taker's own: the system asked to give the whole range at
    // once held the process's map of its memory for as long as that took, and every other thread
    // that mapped memory meanwhile (the window loading its libraries and fonts, making its
    // buffers) waited for it (measured).
    return {records.data(), std::min(slotBytes, std::size_t(fileSize))};
}

} // namespace data
