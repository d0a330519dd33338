#pragma once

// Memory that a big games list fills at once: asked for in the system's large pages where it
// has them and they come quickly, so that filling it takes a few hundred page faults instead of
// tens of thousands. And the pages of a file being written: sent on their way to the disk while
// the rest is still being made, so that the sync at the end has little left to wait for.

#include <cstddef>
#include <cstdint>

class QString;

namespace platform {

// Advises the system that [begin, begin + size) is best held in large pages. Only whole large
// pages inside the range are affected; a range smaller than one, a system without them, or one
// that gives its free memory back to its host (freedMemoryGoesToHost) leaves it as it is.
void preferLargePages(void *begin, std::size_t size);

// Whether the system is a virtual machine that reports the memory it frees to its host, which
// takes it back: one of the balloon devices in `balloonDevices` (the folder of the system's
// virtio balloon driver) offers free page reporting. Such a system reports its free memory by
// whole large pages, so that a large page asked for is most often one the host must first give
// again, small page by small page: after a few idle seconds, 32 MiB in large pages took 40 to
// 72 ms to fill where small pages took 11 to 13 ms (measured on such a machine).
bool freedMemoryGoesToHost(const QString &balloonDevices);

// Has the system give [begin, begin + size) its memory now, one fault of this thread's own for
// each page, before a system call copies into it: a fault taken inside such a copy waits for the
// lock on the whole process's memory map, which other threads that load libraries or grow their
// heaps meanwhile hold again and again, where a fault of the thread's own waits only for the range
// it falls in. The bytes of the range are left undefined.
void takePagesNow(void *begin, std::size_t size);

// Asks the memory for the bytes at `place` ahead of time, for a pass that reads far apart and
// would wait for each of them in turn. Nothing else changes.
inline void readAhead(const void *place) noexcept
{
#if defined(__GNUC__)
    __builtin_prefetch(place);
    // A prefetch is nothing the compiler sees done: without a mark of its own, it drops a whole
    // inline call that only prefetches.
    asm volatile("");
#else
    (void)place;
#endif
}

// Starts writing the bytes [offset, offset + size) of the open file `handle` to the disk, without
// waiting for them to get there. Nothing is promised: a sync is still needed for the file to be
// durable, and a system without this does nothing.
void startWritingToDisk(int handle, std::int64_t offset, std::int64_t size);

} // namespace platform
