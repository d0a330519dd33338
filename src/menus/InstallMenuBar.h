#pragma once

// The one call the main window makes to get its menu bar. Only a declaration, so that the main
// window does not depend on the menus, which work on it.

class MainWindow;

namespace menus {

class MainMenuBar;

// Builds the bar and its actions for `window`, sets it as the window's menu bar and ties it to
// the program's events (titles, the run item's text, the Window menu, notes for the indication
// window). Called once from the main window's constructor; defined with MainMenuBar.
MainMenuBar *installMenuBar(MainWindow *window);

} // namespace menus
