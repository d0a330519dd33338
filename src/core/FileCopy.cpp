#include "core/FileCopy.h"

#include <QCoreApplication>
#include <QFile>

#include "core/SaveFile.h"
#include "platform/RegularFile.h"

namespace core {

FileCopyResult copyFileSafely(const QString &from, const QString &to, qint64 maxBytes)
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
    constexpr qint64 kChunk = 64 * 1024;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            target.cancel();
            return {Status::ReadFailed, source.errorString()};
        }
        if (!target.write(chunk))
            break;
    }
    if (const SaveResult saved = target.commit(); !saved.ok())
        return {Status::WriteFailed, saved.reason};
    return {};
}

} // namespace core
