#include "data/SlotPagesAhead.h"

#include <algorithm>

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

void reserveSlotPagesAhead(QFile &file, qint64 fileSize, const GamesListShape &shape,
                           std::vector<GameSlot> &records)
{
    constexpr qint64 kHead = 4096;
    const QByteArray head = file.peek(kHead);
    TextLineReader in(head);
    QByteArrayView line;
    if (!in.next(line))
        return;
    const std::optional<qint64> revision = readIntegerLine(line);
    if (!revision || *revision > shape.newestRevision || !in.next(line))
        return;
    // The count's line must have ended within the bytes looked at.
    if (head.size() < fileSize && line.data() + line.size() >= head.constData() + head.size())
        return;
    const std::optional<qint64> count
        = line.trimmed().isEmpty() ? std::nullopt : readIntegerLine(line);
    if (!count || *count < 0)
        return;
    const RecordBounds bounds = recordBounds(shape, *count);
    const qint64 revisionRead = std::max<qint64>(*revision, 0);
    const std::size_t reserved = slotsToReserve(bounds, fileSize, *shape.layout, revisionRead);
    const qint64 recordsInFile = fileSize / shortestRecordBytes(*shape.layout, revisionRead) + 1;
    const qint64 promised = std::min({bounds.expectedRecords, bounds.recordsHeld, recordsInFile});
    if (promised <= 0)
        return;
    // The pages themselves come as the records are written. Given on a thread of their own
    // ahead of the writes, they held the process's map of its memory for as long as the system
    // took to find and clear them, and every other thread that mapped memory meanwhile (the
    // window loading its libraries and fonts, making its buffers) waited for that (measured);
    // the reading itself was no faster for it.
    records.reserve(reserved);
    platform::preferLargePages(records.data(), records.capacity() * sizeof(GameSlot));
}

} // namespace data
