#pragma once

// The pictures of the games list: a game's own icon file and the built-in program picture, and
// the search for icon files in the folder of a game being added.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

struct GameSlot;

namespace mainwindow {

// The folder the icon chooser lists for `game`: for a user's game the folder its drive C mounts
// where it has one, otherwise the game folder; a full path, empty when none.
QString gameIconFolder(const GameSlot &game);

// The files' names of folders, each folder listed once: the games list paints a row many times,
// and a folder is listed only for a stored name it does not hold in that letter case.
class IconFolderNames
{
public:
    // The name in `folder` that is `name` in another letter case; empty when there is none.
    QString twinOf(const QString &folder, const QString &name);
    void forget(const QString &folder);
    void clear() { m_names.clear(); }

private:
    QHash<QString, QStringList> m_names;
};

// The full path of the game's icon file, in that folder or the game folder; empty when it has
// none. A stored name either folder holds only in another letter case (A.ICO where the folder has
// a.ico: the icon dialog chooses it so) is that file; the names are taken from `names`.
QString gameIconPath(const GameSlot &game, IconFolderNames &names);
QString gameIconPath(const GameSlot &game);
// The folders gameIconPath() looks in, the first first; none empty.
QStringList gameIconFolders(const GameSlot &game);

// Looks for icon files (".ico" in any letter case; no folders, no "._" resource files) in the
// folder of the game in `slot` when it has no icon yet. Stores how many there are and, in name
// order so that the choice does not depend on the file system, the last one; an unreadable folder
// stores nothing. Returns the number found.
qint64 addGameIcon(qint64 slot);

// The side of the built-in program picture for a list text size: 16 pixels for the sizes up to 18
// points, 32 for 24 to 36; 0 for any other size.
int builtInPictureSide(qint64 textSize);

// The built-in program picture for a list text size, builtInPictureSide() logical pixels square,
// drawn in device pixels at `ratio` device pixels to a logical one; none for another size.
QImage builtInProgramPicture(qint64 textSize, qreal ratio = 1);

// `picture` made to fit a square of `side` logical pixels, in device pixels at `ratio` device
// pixels to a logical one: a scaled screen shows it in its own pixels, not a small copy enlarged.
QImage fittedPicture(const QImage &picture, int side, qreal ratio);

// Icon files larger than this are not decoded: the built-in picture stands in.
inline constexpr qint64 kMaxIconFileBytes = 1024 * 1024;
// Pictures wider or higher than this many pixels are not kept, whatever their header claims.
inline constexpr int kMaxIconSide = 512;

// Decoded icon files, by path and modification time, so that a list is filled without reading a
// file twice and a replaced file is read again.
class IconCache
{
public:
    // The picture of the file at `path`, or a null image when it is missing, unreadable, too large
    // or no picture. Of a file holding one picture in several sizes (an .ico), the one that shows
    // sharpest in a square of `pixels` device pixels: the smallest at least as large, else the
    // largest; 0 takes the largest. Of the sizes of 128 pixels and more only the smallest is kept.
    QImage picture(const QString &path, int pixels = 0);
    void forget(const QString &path);

private:
    struct Entry
    {
        QDateTime modified;
        qint64 size = -1;
        QList<QImage> sizes; // the file's pictures, smallest first
    };
    QHash<QString, Entry> m_entries;
};

} // namespace mainwindow
