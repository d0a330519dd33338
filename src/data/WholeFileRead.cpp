#include "data/WholeFileRead.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

#include <QFile>

#include "platform/MemoryAdvice.h"

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace data {

namespace {

// The bytes [offset, offset + size) of the open file `handle` read into `to` by their place in the
// file, so that another reading of it may go on meanwhile: how many came before its end or a
// failure.
qint64 readAtPlace(int handle, char *to, qint64 offset, qint64 size)
{
    qint64 got = 0;
#if defined(Q_OS_UNIX)
    while (got < size) {
        const ssize_t more
            = ::pread(handle, to + got, std::size_t(size - got), off_t(offset + got));
        if (more < 0 && errno == EINTR)
            continue;
        if (more <= 0)
            break;
        got += more;
    }
#else
    Q_UNUSED(handle);
    Q_UNUSED(to);
    Q_UNUSED(offset);
    Q_UNUSED(size);
#endif
    return got;
}

} // namespace

QByteArray readWholeFile(QFile &file, qint64 size)
{
    constexpr qint64 kLargestReadWhole = qint64(1) << 30;
    if (size <= 0 || size > kLargestReadWhole)
        return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    char *const to = bytes.data();
    platform::preferLargePages(to, std::size_t(size));
    // Copying the bytes out of the system's cache is most of the cost of a big list's reading: all
    // but its first part are read on threads of their own meanwhile, each from its place in the
    // file, one part for every 8 MiB or so, two to four. Whatever they miss is read after. Each
    // reader takes the pages of its part first: while the list is read ahead the application is
    // being made beside it, and a page taken inside the copy would wait for each library it loads.
    constexpr int kMostParts = 4;
    qint64 first = size;
    struct Part
    {
        qint64 from = 0;
        qint64 size = 0;
        qint64 got = 0;
        std::thread reader;
    };
    std::array<Part, kMostParts - 1> parts;
#if defined(Q_OS_UNIX)
    constexpr qint64 kReadInParts = qint64(1) << 20;
    if (const int handle = file.handle(); size >= kReadInParts && handle >= 0) {
        const int count = int(std::clamp<qint64>(size >> 23, 2, kMostParts));
        first = size / count;
        for (int k = 0; k < count - 1; ++k) {
            Part &part = parts[std::size_t(k)];
            part.from = first * (k + 1);
            part.size = (k == count - 2 ? size : first * (k + 2)) - part.from;
            try {
                part.reader = std::thread([handle, to, &part] {
                    platform::takePagesNow(to + part.from, std::size_t(part.size));
                    part.got = readAtPlace(handle, to + part.from, part.from, part.size);
                });
            } catch (const std::system_error &) {
                // What this part would have read is read after.
            }
        }
    }
#endif
    const auto readOn = [&](qint64 &got, qint64 upTo) {
        while (got < upTo) {
            const qint64 more = file.read(to + got, upTo - got);
            if (more < 0)
                return false;
            if (more == 0)
                break;
            got += more;
        }
        return true;
    };
    qint64 got = 0;
    platform::takePagesNow(to, std::size_t(first));
    bool readable = readOn(got, first);
    bool gap = !readable || got < first;
    for (Part &part : parts) {
        if (part.reader.joinable())
            part.reader.join();
        // The bytes count up to the first part not read whole.
        if (!gap && part.size > 0) {
            got += part.got;
            gap = part.got < part.size;
        }
    }
    if (readable && got > first)
        readable = file.seek(got);
    if (!readable || !readOn(got, size) || !file.atEnd()) {
        file.seek(0);
        return {};
    }
    bytes.resize(qsizetype(got));
    return bytes;
}

} // namespace data
