#pragma once

// The dates of installed emulators. macOS keeps a creation date for every item; on Linux the
// modification date of an installed executable is the date its package built it (installing keeps
// it), while the change and birth dates only tell when it was installed.

#include <QDateTime>
#include <QString>

namespace platform {

// The date the item at `path` was made, in local time; invalid when the item does not exist.
QDateTime creationDate(const QString &path);

// Its year as four digits ("2022"); empty when the item does not exist.
QString creationYearText(const QString &path);

} // namespace platform
