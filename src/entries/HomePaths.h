#pragma once

// Stored paths inside the user's home folder are kept in the "~/" form, so that a library moves
// with its owner. The pass below brings every stored path of every game into that form.

#include <QList>
#include <QString>

namespace entries {

// The stored form of one path: a leading "/~/" loses its slash, a path in the home folder `home`
// (or, from lists written on macOS, in "/Users/<owner>" or "/Volumes/<volume>/Users/<owner>")
// becomes "~/...", and "~//" at the start becomes "~/". Whole folder names only: "/home/ann" is
// not the home of "/home/anna/x". Anything else stays as it is.
QString homeRelativePath(const QString &path, const QString &ownerName, const QString &home = {});

// Brings the six drive folders, the key-mapper path, the captures folder and the game folder of
// every slot from 0 to App.NumberOfGames (removed games included) into the stored form. Slots
// whose values changed are marked unsaved; returns them.
QList<qint64> shortenHomePaths(const QString &home = {});

} // namespace entries
