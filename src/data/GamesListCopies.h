#pragma once

// Backup copies of the games list: files in the "Games List" folder under one of five copy names,
// for the current list and for the previous format's. The finders tell whether a copy exists and
// list each readable one with the count its second line holds, for the copies sheet to offer.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/ProgramMessages.h"

namespace data {

// The name under which the copies sheet saves a copy of the games list: the copy name of the
// program's language, which is always one of the five the finders look for.
QString gamesListCopyFileName();

// The five copy names of a list format, in the order in which they are looked for.
QStringList gamesListCopyNames(core::GamesListFormat format);

// The count the second line of the list file at `path` holds, a copy's or the list's own; only
// the two header lines are read. None for a file that cannot be read or holds no count there.
std::optional<qint64> countOfListFile(const QString &path);

struct GamesListCopy
{
    QString fileName;
    qint64 count = 0;
    bool operator==(const GamesListCopy &) const = default;
};

// Looks for the copies of the previous-format list (V7) or of the current list (V8). Every copy
// found sets App.GameslistCopyExists; nothing clears it. A name that is a folder, or a file whose
// second line holds no count, is passed over.
QList<GamesListCopy> findPreviousFormatListCopies();
QList<GamesListCopy> findGamesListCopies();

// The copies `found` of a list format in the order a start-up restore tries them until one reads
// whole: the copy named for the program's language first, then the others as they were found,
// whichever language saved them.
QStringList backupCopiesInRestoreOrder(const QList<GamesListCopy> &found,
                                       core::GamesListFormat format);

// Keep the list file at `path` under a name of its own beside it before another list takes its
// place, so that nothing of it is lost: a list that could not be read as `path` + ".damaged", the
// list a restore from a copy replaces as `path` + ".before-restore" (then "-2", "-3", ...).
struct KeptAside
{
    QString path; // the name it is kept under; empty when there was no file or it was not kept
    QString failure; // why it could not be kept, in words for the user; empty otherwise
    bool kept() const { return !path.isEmpty(); }
};
KeptAside keepDamagedList(const QString &path);
KeptAside keepListBeforeRestore(const QString &path);
// The same for a list another program put in place of the one this session keeps, before this
// session's list is written over it: `path` + ".changed-on-disk".
KeptAside keepListChangedOnDisk(const QString &path);

} // namespace data
