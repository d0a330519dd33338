#include "core/FileCopy.h"

#include <QFile>
#include <QSaveFile>

namespace core {

FileCopyResult copyFileSafely(const QString &from, const QString &to, qint64 maxBytes)
{
    using Status = FileCopyResult::Status;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return {Status::ReadFailed, source.errorString()};
    if (maxBytes >= 0 && source.size() > maxBytes)
        return {Status::ReadFailed, QStringLiteral("The file is too large.")};
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return {Status::WriteFailed, target.errorString()};
    constexpr qint64 kChunk = 64 * 1024;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            target.cancelWriting();
            return {Status::ReadFailed, source.errorString()};
        }
        if (target.write(chunk) != chunk.size()) {
            const QString error = target.errorString();
            target.cancelWriting();
            return {Status::WriteFailed, error};
        }
    }
    if (!target.commit())
        return {Status::WriteFailed, target.errorString()};
    return {};
}

} // namespace core
