#pragma once

// Copying a file the way every file of the program is written (SaveFile.h), so the
// target is either the whole copy or left as it was, never half written.

#include <QString>

#include <functional>

namespace core {

struct FileCopyResult
{
    enum class Status { Copied, ReadFailed, WriteFailed };
    Status status = Status::Copied;
    QString errorText; // why it failed, from the file system
    bool ok() const { return status == Status::Copied; }
};

// Copies `from` to `to`, replacing `to` in one step. A source larger than `maxBytes` (when not
// negative) is not copied and counts as unreadable. Memory use does not grow with the file size.
// `opened` (when given) is told the name the copy bears while it is written, before its first
// byte: empty where it is nameless until whole (SaveFile.h).
FileCopyResult copyFileSafely(const QString &from, const QString &to, qint64 maxBytes = -1,
                              const std::function<void(const QString &)> &opened = {});

} // namespace core
