#pragma once

// The entries of a folder whose names Qt cannot list. Qt's directory listings leave out every name
// that is not UTF-8 (a CP437, CP850 or Latin-1 name from a DOS archive or an old CD), while DOSBox
// lists them; a list of the program's that is built from Qt's listing misses those files without a
// word. These routines find them, so that such a list can say what it leaves out.

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

struct UnnamedEntry
{
    QByteArray name; // the name as the disk holds it
    bool file = false; // a regular file, or a link to one
    bool folder = false; // a folder, or a link to one
};

// The entries of `folder` whose names are not UTF-8, in the order of their bytes. None where the
// folder cannot be read.
QList<UnnamedEntry> entriesNotUtf8(const QString &folder);

// A name that is not UTF-8 as the user is shown it: each byte that is no UTF-8 as U+FFFD, as the
// desktop's file managers show it.
QString shownNotUtf8Name(const QByteArray &name);

// A name that is not UTF-8 read a byte a character (Latin-1), to be matched against rules of ASCII
// endings and words; never a name to open.
QString matchedNotUtf8Name(const QByteArray &name);

} // namespace platform
