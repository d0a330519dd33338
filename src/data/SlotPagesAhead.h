#pragma once

// The slots a list's records go into, sized ahead of the reading.

#include <cstddef>
#include <thread>
#include <vector>

#include "data/RecordReader.h"

class QFile;

namespace data {

// What a list's count allows of its records.
struct RecordBounds
{
    qint64 maxRecords = 0; // the most read
    qint64 expectedRecords = 0; // the fewest a whole list holds
    qint64 numberOfGames = 0;
    qint64 recordsHeld = 0; // the most the slots take
};

RecordBounds recordBounds(const GamesListShape &shape, qint64 count);

// The slots the records of a list go into: sized once, for the records the count promises but
// never for more than the file can hold, so that a count that lies costs nothing and a big list
// is not moved from place to place while it grows.
std::size_t slotsToReserve(const RecordBounds &bounds, qint64 fileSize,
                           std::span<const RecordLine> layout, qint64 revision);

// The pages of the slots reserved for a big list, taken by threads of their own while the list's
// bytes are read, so that the records written into them later find them there: in small pages,
// the faults of 10,000 games' slots held the first read of their list up by some 25 ms of 83
// (measured), where threads of their own take them while the bytes come. Nothing may be written
// into the slots before wait() has returned; the destructor waits too.
class SlotPagesTaken
{
public:
    SlotPagesTaken() = default;
    SlotPagesTaken(void *begin, std::size_t size);
    SlotPagesTaken(const SlotPagesTaken &) = delete;
    SlotPagesTaken &operator=(const SlotPagesTaken &) = delete;
    ~SlotPagesTaken() { wait(); }

    void wait();

private:
    std::vector<std::thread> m_takers;
};

// The slots a list's records go into, reserved before the list's bytes are read, in the system's
// large pages where it has them: as many as its first lines promise, never more than the file can
// hold. The first lines are looked at ahead of the reading for this alone; what they say is read
// again from the bytes read. The pages of a big list's slots are taken meanwhile (no more of them
// than the file has bytes, so that a list of many short records takes no more than its own size).
[[nodiscard]] SlotPagesTaken reserveSlotPagesAhead(QFile &file, qint64 fileSize,
                                                   const GamesListShape &shape,
                                                   std::vector<GameSlot> &records);

} // namespace data
