#pragma once

// The pass that brings every stored path of every game into the "~/" form
// (core::homeRelativePath) once the start has read the lists: lists written elsewhere or on macOS
// may hold the owner's home in full.

#include <QList>
#include <QString>

namespace entries {

// Brings the six drive folders, the key-mapper path, the captures folder and the game folder of
// every slot from 0 to App.NumberOfGames (removed games included) into the stored form. Slots
// whose values changed are marked unsaved; returns them.
QList<qint64> shortenHomePaths(const QString &home = {});

} // namespace entries
