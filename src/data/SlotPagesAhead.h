#pragma once

// The slots a list's records go into, sized and given their memory ahead of the reading.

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

// The memory of the slots a list's records go into, given its pages while the list's bytes are
// read, on a thread of its own: as much as its first lines promise, never more than the file can
// hold. The first lines are looked at ahead of the reading for this alone; what they say is read
// again from the bytes read.
class SlotPagesAhead
{
public:
    SlotPagesAhead(QFile &file, qint64 fileSize, const GamesListShape &shape,
                   std::vector<GameSlot> &records);
    ~SlotPagesAhead() { wait(); }
    SlotPagesAhead(const SlotPagesAhead &) = delete;
    SlotPagesAhead &operator=(const SlotPagesAhead &) = delete;

    void wait()
    {
        if (m_taker.joinable())
            m_taker.join();
    }

private:
    std::thread m_taker;
};

} // namespace data
