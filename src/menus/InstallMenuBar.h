#pragma once

// The one call the main window makes to get its menu bar, and the hold on the menus' refreshes.
// Only declarations, so that the main window does not depend on the menus, which work on it.

#include <QPointer>

class MainWindow;

namespace menus {

class MainMenuBar;

// Builds the bar and its actions for `window`, sets it as the window's menu bar and ties it to
// the program's events (titles, the run item's text, the Window menu, notes for the indication
// window). Called once from the main window's constructor; defined with MainMenuBar.
MainMenuBar *installMenuBar(MainWindow *window);

class MenuActions;

// While one lives, the menus of the window it was made for are not refreshed; when the last one
// ends they are, once, if a change asked for it meanwhile. For changes made together, each of
// which asks for a refresh.
class MenuRefreshHold
{
public:
    explicit MenuRefreshHold(MainWindow *window);
    ~MenuRefreshHold();
    MenuRefreshHold(const MenuRefreshHold &) = delete;
    MenuRefreshHold &operator=(const MenuRefreshHold &) = delete;

private:
    QPointer<MenuActions> m_actions;
};

} // namespace menus
