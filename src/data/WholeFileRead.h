#pragma once

// A list file's bytes read at once, a big one in two to four parts at the same time, each from its
// place in the file on a thread of its own: copying the bytes out of the system's cache is most of
// the cost of a big list's reading.

#include <QByteArray>

class QFile;

namespace data {

// The bytes of `file` (`size` of them, from its start), when it holds no more than a list of the
// most games can, else (and when it cannot be read in one go, or grows while it is read) nothing:
// it is then read line by line from the start, which also finds a failure where it stands.
QByteArray readWholeFile(QFile &file, qint64 size);

} // namespace data
