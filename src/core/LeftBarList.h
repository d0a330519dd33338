#pragma once

// The lists of the main window's left bar; App.CurrentSelList is the one shown. Each has a number:
// its row in the left bar and its item in the games-list menu. The rows' texts are texts of their
// own, translated; no file keeps the list shown.

#include <QtGlobal>

namespace core {

enum class LeftBarList : qint64 {
    None = -1, // no list shown yet
    IncludedGames = 0, // "Games included"
    UsersGames = 1, // "User's Games"
    Toolbox = 2, // "Toolbox"
    AppSupport = 3, // "Application Support": the data folder's page
    DragDrop = 4, // "Drag/Drop"
};
inline constexpr int kLeftBarListCount = 5;

// The number of a list, 0 to 4; -1 for none.
constexpr qint64 listNumber(LeftBarList list)
{
    return static_cast<qint64>(list);
}
// The list numbered `number`; None for a number of no list.
LeftBarList listNumbered(qint64 number);

// The three lists of games: the included games, the user's games and the Toolbox.
constexpr bool showsGames(LeftBarList list)
{
    return list == LeftBarList::IncludedGames || list == LeftBarList::UsersGames
        || list == LeftBarList::Toolbox;
}
// The two lists whose entries come with the program: the Toolbox and the included games.
constexpr bool isProgramsOwnList(LeftBarList list)
{
    return list == LeftBarList::Toolbox || list == LeftBarList::IncludedGames;
}

} // namespace core
