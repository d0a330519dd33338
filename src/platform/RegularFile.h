#pragma once

// Opening a file that lies in a place the program did not make (a game's folder, an unpacked
// archive, a CD copy) for reading. A name there may stand for a FIFO, whose open waits until
// something writes into it and would freeze the window, or for a device (a link to /dev/zero
// never ends), or for a folder.

#include <QFile>
#include <QString>

namespace platform {

// Opens `file` on `path` for reading when `path` is a regular file, or a link that leads to one;
// false, and `file` left closed, for anything else or when it cannot be opened. The open never
// waits, also when a FIFO takes the file's place between a look at it and the open. `problem`,
// where given, gets the system's reason on failure.
bool openRegularFile(QFile &file, const QString &path, QString *problem = nullptr);

// Whether `path` is a regular file, or a link that leads to one.
bool isRegularFile(const QString &path);

// Which file `path` leads to, as the system tells files apart (its disk and its number there):
// a file put in another's place is another file, whatever its size and dates. Empty when there is
// none.
QString fileIdentity(const QString &path);

} // namespace platform
