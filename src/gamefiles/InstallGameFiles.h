#pragma once

// Puts the game-files dialogs where the main window asks for them: the info page's edit buttons
// and the Games and File menu items for the captures folder, the icon, the start parameters and the
// readmes. Only a declaration, so that the main window does not depend on the menus, which work on
// it; defined with the dialogs' commands (GameFilesActions.cpp).

class QWidget;

namespace mainwindow {
class GameInfoPage;
}

namespace gamefiles {

// `window` is the main window the dialogs open over; `info` its game info page (may be nullptr).
void installGameFilesCommands(QWidget *window, mainwindow::GameInfoPage *info);

} // namespace gamefiles
