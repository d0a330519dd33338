#include "core/FileCopy.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <unistd.h>

#include "core/SaveFile.h"
#include "platform/RegularFile.h"

namespace core {

namespace {

// The next part of `file` at or after `from` that holds data, as [start, end); start is `size`
// where none follows. A system that cannot tell holes gives the whole rest.
std::pair<qint64, qint64> nextDataOf(const QFile &file, qint64 from, qint64 size)
{
    const int fd = file.handle();
    const off_t data = ::lseek(fd, off_t(from), SEEK_DATA);
    if (data < 0)
        return errno == ENXIO ? std::pair {size, size} : std::pair {from, size};
    const off_t hole = ::lseek(fd, data, SEEK_HOLE);
    return {qint64(data), hole < 0 ? size : std::min<qint64>(qint64(hole), size)};
}

} // namespace

FileCopyResult copyFileSafely(const QString &from, const QString &to, qint64 maxBytes,
                              const std::function<void(const QString &)> &opened)
{
    using Status = FileCopyResult::Status;
    QFile source;
    QString problem;
    if (!platform::openRegularFile(source, from, &problem))
        return {Status::ReadFailed, problem};
    if (maxBytes >= 0 && source.size() > maxBytes)
        return {Status::ReadFailed,
                QCoreApplication::translate("FileCopy", "The file is too large.")};
    SaveFile target(to);
    if (!target.open())
        return {Status::WriteFailed, target.result().reason};
    if (opened)
        opened(target.newFileName());
    constexpr qint64 kChunk = 64 * 1024;
    const qint64 size = source.size();
    // Only the parts that hold data are read and written: the holes of a sparse file (a disk
    // image an emulator made, 8 GB of which a few kilobytes are written) stay holes, which neither
    // take the other disk's room nor the time of copying gigabytes of zeros.
    qint64 end = size;
    for (qint64 at = 0; at < end && !target.failed();) {
        const auto [data, hole] = nextDataOf(source, at, end);
        if (data >= end)
            break;
        if (!target.seek(data))
            break;
        if (!source.seek(data)) {
            target.cancel();
            return {Status::ReadFailed, source.errorString()};
        }
        for (at = data; at < hole && !target.failed();) {
            const QByteArray chunk = source.read(std::min(kChunk, hole - at));
            if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
                target.cancel();
                return {Status::ReadFailed, source.errorString()};
            }
            // A file cut short meanwhile is copied as far as it goes.
            if (chunk.isEmpty()) {
                end = at;
                break;
            }
            target.write(chunk);
            at += chunk.size();
        }
    }
    target.resize(end);
    if (const SaveResult saved = target.commit(); !saved.ok())
        return {Status::WriteFailed, saved.reason};
    return {};
}

} // namespace core
