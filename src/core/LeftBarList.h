#pragma once

// The lists of the main window's left bar; App.CurrentSelList is the one shown. Each has a fixed
// name, never translated (the left bar's row texts are, and are separate texts), and a number: its
// row in the left bar and its item in the games-list menu.

#include <QString>
#include <QStringView>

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

// The fixed name of a list; empty for none.
QString listName(LeftBarList list);
// The list a fixed name stands for, letter case ignored; None for any other text.
LeftBarList listNamed(QStringView name);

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
