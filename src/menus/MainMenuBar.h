#pragma once

// The program's one menu bar: ten menus built from the items table of MenuActions, each item's
// state set by the menu rules right before its menu shows, the six long titles fitted to the
// screen's width.

#include <QMenuBar>

#include "menus/InstallMenuBar.h"
#include "menus/TopMenu.h"

class MainWindow;
class QMenu;

namespace menus {

class MenuActions;

class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MainMenuBar(MenuActions *actions, QWidget *parent = nullptr);

    QMenu *menu(TopMenu menu) const;
    QList<QMenu *> topMenus() const { return m_menus; }

    // The titles of the menus with short forms, by the primary screen's width (0: measure it).
    void fitTitles(int screenWidth = 0);
    // A version check named the DOSBox menu after its variant, until the titles are fitted again.
    void setDosboxTitle(const QString &title);

    void retranslate();

    // Puts the items of top menu `index` (0 File to 9 Help) into `menu`, in their order, with
    // their separators and the recent-games submenu; the menus refresh their items as they open.
    static void fillMenu(QMenu *menu, int index, MenuActions *actions);

protected:
    void changeEvent(QEvent *event) override;

private:
    MenuActions *m_actions;
    QList<QMenu *> m_menus;
    int m_screenWidth = 0;
};

} // namespace menus
