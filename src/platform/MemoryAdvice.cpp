#include "platform/MemoryAdvice.h"

#include <cstdint>

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/mman.h>
#endif

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace platform {

bool freedMemoryGoesToHost(const QString &balloonDevices)
{
    // Each device's features as the driver took them: a '0' or '1' for each feature bit from
    // bit 0 on. Bit 5 is free page reporting.
    constexpr qsizetype kFreePageReporting = 5;
    const QDir folder(balloonDevices);
    const QStringList devices
        = folder.entryList({QStringLiteral("virtio*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &device : devices) {
        QFile features(folder.filePath(device) + QStringLiteral("/features"));
        if (!features.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bits = features.read(kFreePageReporting + 1);
        if (bits.size() > kFreePageReporting && bits.at(kFreePageReporting) == '1')
            return true;
    }
    return false;
}

void preferLargePages(void *begin, std::size_t size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    static const bool quickToCome
        = !freedMemoryGoesToHost(QStringLiteral("/sys/bus/virtio/drivers/virtio_balloon"));
    if (!quickToCome)
        return;
    // The large pages of x86-64 and of most 64-bit ARM systems.
    // The first and last whole large page inside the buffer, reached from its start by offsets,
    // so that the pointer keeps its origin.
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t from = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = (start + size) & ~(kLargePage - 1);
    if (to > from)
        madvise(static_cast<char *>(begin) + (from - start), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(begin);
    Q_UNUSED(size);
#endif
}

void takePagesNow(void *begin, std::size_t size)
{
#if defined(Q_OS_UNIX)
    static const std::size_t page = [] {
        const long given = ::sysconf(_SC_PAGESIZE);
        return given > 0 ? std::size_t(given) : std::size_t(4096);
    }();
    // One byte written in every page; a written byte is one the compiler cannot leave out.
    volatile char *const bytes = static_cast<char *>(begin);
    for (std::size_t at = 0; at < size; at += page)
        bytes[at] = 0;
    if (size > 0)
        bytes[size - 1] = 0;
#else
    Q_UNUSED(begin);
    Q_UNUSED(size);
#endif
}

void startWritingToDisk(int handle, std::int64_t offset, std::int64_t size)
{
#if defined(Q_OS_LINUX) && defined(SYNC_FILE_RANGE_WRITE)
    // Only the start of the write-back is asked for; its failures are the sync's to report.
    if (handle >= 0 && size > 0)
        ::sync_file_range(handle, offset, size, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(handle);
    Q_UNUSED(offset);
    Q_UNUSED(size);
#endif
}

} // namespace platform
