#pragma once

// The program's one menu bar: ten menus built from the items table of MenuActions, each item's
// state set by the menu rules right before its menu shows, the six long titles shortened only
// where the bar has no room for them.

#include <QMenuBar>

#include "menus/InstallMenuBar.h"
#include "menus/TopMenu.h"

class MainWindow;
class QMenu;

namespace menus {

class MenuActions;
struct MenuTitles;

class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MainMenuBar(MenuActions *actions, QWidget *parent = nullptr);

    QMenu *menu(TopMenu menu) const;
    QList<QMenu *> topMenus() const { return m_menus; }

    // The titles of the menus with short forms: the long ones where the bar has room for them
    // (before the bar is laid out, the screen's width is its room), else the short ones of the
    // primary screen's width (0: measure it).
    void fitTitles(int screenWidth = 0);
    // A version check named the DOSBox menu after its variant, until the titles are fitted again.
    void setDosboxTitle(const QString &title);

    void retranslate();

    // Puts the items of top menu `index` (0 File to 9 Help) into `menu`, in their order, with
    // their separators and the recent-games submenu; the menus refresh their items as they open.
    static void fillMenu(QMenu *menu, int index, MenuActions *actions);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setTitles(const MenuTitles &titles);
    // How wide the bar's items are with their titles of now.
    int titlesWidth() const;

    MenuActions *m_actions;
    QList<QMenu *> m_menus;
    int m_screenWidth = 0;
};

} // namespace menus
