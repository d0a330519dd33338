#pragma once

// Stored paths inside the user's home folder are kept in the "~/" form, so that a library moves
// with its owner. They take that form where they are stored: the one write path of a game
// (editSlot), and the pass over the lists once the start has read them.

#include <array>

#include <QByteArray>
#include <QString>

#include "core/SlotText.h"

struct GameSlot;

namespace core {

// The stored form of one path: a leading "/~/" loses its slash, a path in the home folder `home`
// (or, from lists written on macOS, in "/Users/<owner>" or "/Volumes/<volume>/Users/<owner>")
// becomes "~/...", and "~//" at the start becomes "~/". Whole folder names only: "/home/ann" is
// not the home of "/home/anna/x". Anything else stays as it is.
QString homeRelativePath(const QString &path, const QString &ownerName, const QString &home = {});

// Brings the six drive folders, the key-mapper path, the captures folder and the game folder of
// `game` into the stored form; true when one of them changed.
bool shortenStoredPaths(GameSlot &game, const QString &ownerName, const QString &home);
// Whether shortenStoredPaths(game, ownerName, home) could change one of those paths: false for
// nearly every game of a library kept by this program, whose paths are in the "~/" form or lie
// outside the home folder. Made once for a pass over many games; it only reads their paths, on
// their bytes where those and the home folder are ASCII.
class StoredPathCheck
{
public:
    StoredPathCheck(const QString &ownerName, const QString &home);
    bool mayShorten(const GameSlot &game) const;
    bool operator()(const GameSlot &game) const { return mayShorten(game); }
    // Asks the memory ahead of time for what mayShorten(game) reads (see data::pickSlotsOfEach):
    // where the slot holds its paths when `far`, else the paths' first bytes, which the slot
    // tells where to find.
    void readAhead(const GameSlot &game, bool far) const;

private:
    bool mayShorten(const SlotText &path) const;

    QByteArray m_home; // without a closing slash; empty where it is "/" and holds no path
    bool m_homeAscii = true;
    bool m_owner = false;
};

// The same paths of a game, as they stand, and the same pass over those of them that differ from
// `before` only.
using StoredPaths = std::array<SlotText, 9>;
StoredPaths storedPaths(const GameSlot &game);
void shortenChangedPaths(GameSlot &game, const StoredPaths &before, const QString &ownerName,
                         const QString &home);

} // namespace core
