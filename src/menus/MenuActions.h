#pragma once

// One QAction per item of the menu bar, found by its MenuItemId and named as the item (a member of
// a set with its index: "DosbMountMenu2"), and what each does. The table of items gives menu,
// order, separators, English text, shortcut and role; MainMenuBar builds the menus from it. The
// table of commands gives what choosing each item does.

#include <array>
#include <optional>
#include <vector>

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include "data/GameIdentity.h"
#include "menus/AboutWindow.h"
#include "menus/MenuRules.h"
#include "menus/TopMenu.h"

class MainWindow;
class QAction;
class QWidget;

namespace mainwindow {
class GamesListWidget;
enum class ShellPage;
} // namespace mainwindow

namespace menus {

enum class ItemKind { Item, Separator, Submenu, SubmenuItem };
enum class ItemRole { None, Quit, Preferences, About };

struct MenuItemEntry
{
    // The top menu, 0 (File) to 9 (Help): int(TopMenu).
    int menu;
    ItemKind kind;
    MenuItem item;
    int index;
    QString (*text)();
    // In QKeySequence's portable form; empty for none.
    const char *shortcut;
    ItemRole role = ItemRole::None;
};

struct TopMenuEntry
{
    TopMenu menu;
    const char *name; // the menu's object name
    QString (*text)();
};

// The ten top menus, in the order of the bar (topMenus()[i].menu is TopMenu(i)), and every item
// in the order of its menu (MenuItemEntry::menu is int(TopMenu)).
const std::array<TopMenuEntry, kTopMenuCount> &topMenus();
const std::vector<MenuItemEntry> &menuItems();

class MenuActions : public QObject
{
    Q_OBJECT

public:
    // `window` may be nullptr (the gallery, tests of the table): the commands that need the main
    // window then do nothing.
    explicit MenuActions(MainWindow *window, QObject *parent = nullptr);

    QAction *action(MenuItemId id) const { return m_actions.value(id); }
    const QHash<MenuItemId, QAction *> &actions() const { return m_actions; }

    // What only the windows know, gathered for the rules.
    MenuSnapshot snapshot() const;
    // The rules applied to every action: enabled, visible, text and tooltip.
    void applyStates(const MenuStates &states);
    void refresh();

    // Until as many letRefreshesGo() as holdRefreshes() came, a refresh asked for waits for the
    // last of them, which refreshes the menus once: a change of list, selection and page together
    // asks for one each.
    void holdRefreshes() { ++m_refreshHolds; }
    void letRefreshesGo();

    // Sets every built caption from its text again.
    void retranslate();

    // The slot of the latest run (0: no listed game), for the Window menu.
    qint64 runSlot() const { return m_runSlot; }

private:
    // What choosing an item does; `index` is the item's index in its set.
    using Command = void (*)(MenuActions &menu, int index);
    struct CommandEntry
    {
        MenuItem item;
        // The item's index, or kAnyIndex for every item of the set.
        int index;
        Command run;
    };
    static constexpr int kAnyIndex = -2;
    static const std::vector<CommandEntry> &commands();
    // nullptr for an item that does nothing when chosen.
    static Command commandOf(const MenuItemEntry &item);

    enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

    mainwindow::GamesListWidget *games() const;
    // The page on the main window's right side, or nullptr.
    QWidget *pageShown() const;
    void showPage(mainwindow::ShellPage page);
    void askToResetWindowSize();
    void runEditCommand(EditCommand command);
    void revealFolder();
    void openHelp();
    void showRunConsole();
    void raiseWindow(const char *objectName);
    void showAbout(int page);
    // The slot of the latest run's game after the list was read anew (0 once it is gone).
    void findRunsGame();

    MainWindow *m_window = nullptr;
    QHash<MenuItemId, QAction *> m_actions;
    QPointer<AboutWindow> m_about;
    qint64 m_runSlot = 0;
    // The game of the latest run, to be found again when the list's games take other slots; its
    // title names the run once the list holds it no more.
    data::GameIdentity m_runGame;
    // The genres of the rows the games list shows, as snapshot() last found them; none while
    // they are to be looked for again.
    mutable std::optional<QSet<qint64>> m_shownGenres;
    // The holds on the refreshes, and whether one was asked for meanwhile.
    int m_refreshHolds = 0;
    bool m_refreshWaits = false;
    // Each item's caption and tool tip as last fitted to its menu's font, with what they were
    // fitted from: a refresh measures only captions that changed.
    struct FittedCaption
    {
        QFont font;
        QString text;
        QString toolTip;
        QString name;
        QString caption;
        QString shownToolTip;
    };
    QHash<MenuItemId, FittedCaption> m_fitted;
};

} // namespace menus
