#pragma once

// Puts the game-files dialogs where the main window asks for them: the info page's edit buttons;
// and opens a game's readme over the window it was chosen in. Only a declaration, so that the main
// window does not depend on the dialogs; defined with the dialogs' commands (GameFilesActions.cpp).

#include <QString>

class QWidget;

namespace mainwindow {
class GameInfoPage;
}

namespace gamefiles {

// `window` is the main window the dialogs open over; `info` its game info page (may be nullptr).
void installGameFilesCommands(QWidget *window, mainwindow::GameInfoPage *info);

// The readme the Games menu opens for the game selected in the list: the one chosen on the drive
// C page while that page shows the game, else the first of the game's folder.
struct GameReadmeChoice
{
    QString folder;
    QString name;
    int rows = 0;
};
GameReadmeChoice selectedGameReadme(QWidget *window);
// Opens that readme, in the program's viewer or with the text editor.
void openChosenReadme(QWidget *window, bool withTextEditor);
// Opens the readme `name` in `folder` (gamefiles::openReadme), a plain text in the program's viewer
// over `over`: the sheet or page it was chosen in.
bool openReadmeOver(QWidget *over, const QString &folder, const QString &name,
                    bool withTextEditor = false);

} // namespace gamefiles
