#include "menus/MainMenuBar.h"

#include <algorithm>
#include <limits>

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "menus/IndicationWindow.h"
#include "menus/MenuActions.h"
#include "menus/MenuDecisions.h"
#include "menus/MenuRules.h"
#include "settings/sound/SoundDevicesPage.h"
#include "ui/Mnemonics.h"

namespace menus {

MainMenuBar::MainMenuBar(MenuActions *actions, QWidget *parent)
    : QMenuBar(parent)
    , m_actions(actions)
{
    setObjectName(QStringLiteral("MenuBar1"));
    // Qt would move the Quit, Preferences and About items to the application menu on macOS only;
    // elsewhere they stay where the table puts them.
    for (const TopMenuEntry &top : menus::topMenus()) {
        auto *menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(top.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(top.name));
        addMenu(menu);
        m_menus << menu;
        // The rules run on every opening, so the items show the state of this moment; then
        // every item has an access key of its own.
        connect(menu, &QMenu::aboutToShow, m_actions, &MenuActions::refresh);
        connect(menu, &QMenu::aboutToShow, menu, [menu] { ui::giveMnemonics(menu->actions()); });
    }
    for (int i = 0; i < m_menus.size(); ++i)
        fillMenu(m_menus.at(i), i, m_actions);
    retranslate();
}

void MainMenuBar::fillMenu(QMenu *menu, int index, MenuActions *actions)
{
    // A title cut short shows whole as the item's tooltip.
    menu->setToolTipsVisible(true);
    QMenu *submenu = nullptr;
    for (const MenuItemEntry &entry : menuItems()) {
        if (entry.menu != index)
            continue;
        switch (entry.kind) {
        case ItemKind::Separator: {
            QAction *separator = menu->addSeparator();
            separator->setObjectName(objectNameOf({entry.item}));
            break;
        }
        case ItemKind::Submenu:
            submenu = new QMenu(menu);
            submenu->setObjectName(objectNameOf({entry.item}));
            submenu->menuAction()->setObjectName(objectNameOf({entry.item}));
            submenu->setTitle(captionWithAccessKey(entry.text()).text);
            submenu->setToolTipsVisible(true);
            menu->addMenu(submenu);
            connect(submenu, &QMenu::aboutToShow, actions, &MenuActions::refresh);
            connect(submenu, &QMenu::aboutToShow, submenu,
                    [submenu] { ui::giveMnemonics(submenu->actions()); });
            break;
        case ItemKind::SubmenuItem:
            if (submenu)
                submenu->addAction(actions->action({entry.item, entry.index}));
            break;
        case ItemKind::Item:
            menu->addAction(actions->action({entry.item, entry.index}));
            break;
        }
    }
}

QMenu *MainMenuBar::menu(TopMenu menu) const
{
    const auto at = qsizetype(menu);
    return at < m_menus.size() ? m_menus.at(at) : nullptr;
}

void MainMenuBar::fitTitles(int screenWidth)
{
    if (screenWidth <= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        screenWidth = screen ? screen->geometry().width() : 1440;
    }
    m_screenWidth = screenWidth;
    setTitles(menuTitlesForWidth(std::numeric_limits<int>::max()));
    const int room = testAttribute(Qt::WA_Resized) ? width() : screenWidth;
    if (titlesWidth() > room)
        setTitles(menuTitlesForWidth(std::min(screenWidth, kLongMenuTitlesFrom - 1)));
    ui::giveMnemonics(actions());
}

void MainMenuBar::setTitles(const MenuTitles &titles)
{
    const auto set = [this](TopMenu top, const QString &title) {
        if (QMenu *m = menu(top))
            m->setTitle(captionWithAccessKey(title).text);
    };
    set(TopMenu::Edit, titles.edit);
    set(TopMenu::DOSBox, titles.dosbox);
    set(TopMenu::Window, titles.window);
    set(TopMenu::View, titles.view);
    set(TopMenu::Drives, titles.drives);
    set(TopMenu::Graphics, titles.graphics);
}

int MainMenuBar::titlesWidth() const
{
    // Measured as the style lays the items out, so that a title that fits is never pushed into
    // the bar's overflow button.
    const int spacing = style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
    int total = 2
        * (style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this)
           + style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this));
    for (QAction *action : actions()) {
        if (!action->isVisible())
            continue;
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, action->text());
        total += style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, this).width()
            + spacing;
    }
    return total;
}

void MainMenuBar::resizeEvent(QResizeEvent *event)
{
    QMenuBar::resizeEvent(event);
    if (event->size().width() != event->oldSize().width() && m_screenWidth > 0)
        fitTitles(m_screenWidth);
}

void MainMenuBar::setDosboxTitle(const QString &title)
{
    if (QMenu *m = menu(TopMenu::DOSBox))
        m->setTitle(plainCaption(title).text);
    ui::giveMnemonics(actions());
}

void MainMenuBar::retranslate()
{
    const auto &tops = menus::topMenus();
    for (std::size_t i = 0; i < tops.size() && int(i) < m_menus.size(); ++i)
        m_menus.at(int(i))->setTitle(captionWithAccessKey(tops[i].text()).text);
    for (const MenuItemEntry &entry : menuItems()) {
        if (entry.kind != ItemKind::Submenu)
            continue;
        if (auto *submenu = findChild<QMenu *>(objectNameOf({entry.item})))
            submenu->setTitle(captionWithAccessKey(entry.text()).text);
    }
    m_actions->retranslate();
    fitTitles(m_screenWidth);
    m_actions->refresh();
}

void MainMenuBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenuBar::changeEvent(event);
}

namespace {

// Opens `menu` under the current row of the list it watches, on the keys that open a context
// menu: the menu key and Shift+F10.
class GamesMenuKeys : public QObject
{
public:
    GamesMenuKeys(QMenu *menu, QObject *parent)
        : QObject(parent)
        , m_menu(menu)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool open = false;
        if (event->type() == QEvent::ContextMenu) {
            open = static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard;
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            open = (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)
                || (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier);
        }
        auto *list = qobject_cast<QAbstractItemView *>(watched);
        if (!open || !list || !m_menu)
            return false;
        // The menu key's press opened it already; the context menu event it brings as well.
        if (m_menu->isVisible())
            return true;
        QRect row = list->visualRect(list->currentIndex());
        if (!row.isValid() || !list->viewport()->rect().intersects(row))
            row = QRect(QPoint(0, 0), QSize(1, 1));
        // Below the row from where it starts: at its right end in a mirrored list. A menu opens
        // to the right of the point it is given, in a mirrored window too.
        QPoint at = list->viewport()->mapToGlobal(row.bottomLeft());
        if (list->isRightToLeft())
            at.setX(list->viewport()->mapToGlobal(row.bottomRight()).x()
                    - m_menu->sizeHint().width() + 1);
        m_menu->popup(at);
        // Opened by a key, it stands on its first item, which a screen reader says.
        for (QAction *item : m_menu->actions()) {
            if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
                m_menu->setActiveAction(item);
                break;
            }
        }
        return true;
    }

private:
    QPointer<QMenu> m_menu;
};

// Refreshes the menus, queued, on the events of the two types it watches for, on the objects
// `holds` takes (every one when unset): the menus' own record of what holds them follows the
// change only once the event has been handled. Watching the application, it sees every event the
// program handles: the type is all it looks at in the others.
class MenuRefreshWatch : public QObject
{
public:
    using Holds = bool (*)(const QObject *watched);

    MenuRefreshWatch(MenuActions *actions, QEvent::Type first, QEvent::Type second, Holds holds,
                     QObject *parent)
        : QObject(parent)
        , m_actions(actions)
        , m_first(first)
        , m_second(second)
        , m_holds(holds)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == m_first || type == m_second) && (!m_holds || m_holds(watched)) && m_actions)
            QMetaObject::invokeMethod(m_actions, &MenuActions::refresh, Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<MenuActions> m_actions;
    QEvent::Type m_first;
    QEvent::Type m_second;
    Holds m_holds;
};

// A window that holds the main window's input (a sheet, the preferences, a question), shown or
// hidden: the items that wait while one is open, and a shortcut pressed as it has closed, meet
// the state its menu would show, not the state of a second before.
bool isModalWindow(const QObject *watched)
{
    const auto *window = qobject_cast<const QWidget *>(watched);
    return window && window->isWindow() && window->windowModality() != Qt::NonModal;
}

} // namespace

MenuRefreshHold::MenuRefreshHold(MainWindow *window)
    : m_actions(window ? window->findChild<MenuActions *>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr)
{
    if (m_actions)
        m_actions->holdRefreshes();
}

MenuRefreshHold::~MenuRefreshHold()
{
    if (m_actions)
        m_actions->letRefreshesGo();
}

MainMenuBar *installMenuBar(MainWindow *window)
{
    auto *actions = new MenuActions(window, window);
    auto *bar = new MainMenuBar(actions, window);
    window->setMenuBar(bar);
    // F10 opens the first menu, as on every Linux desktop; the arrows go on from there.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), window);
    menuKey->setObjectName(QStringLiteral("MenuBarKey"));
    menuKey->setContext(Qt::WindowShortcut);
    QObject::connect(menuKey, &QShortcut::activated, bar, [bar] {
        for (QAction *menu : bar->actions()) {
            if (menu->isVisible() && menu->isEnabled()) {
                bar->setActiveAction(menu);
                return;
            }
        }
    });
    // Shortcuts work while the menus are closed: the states are refreshed with the window's own
    // changes as well.
    AppEvents &events = AppEvents::instance();
    // What the start-up and the version checks ask for when they name the emulator afresh: the
    // titles for this screen, and the text sizes never set.
    QObject::connect(&events, &AppEvents::menuTitlesRefitRequested, bar, [bar] {
        fillUnsetTextSizes(App.ShTSize);
        bar->fitTitles();
    });
    QObject::connect(&events, &AppEvents::dosboxMenuTitleChanged, bar,
                     &MainMenuBar::setDosboxTitle);
    QObject::connect(&events, &AppEvents::runDosboxItemTextChanged, bar,
                     [actions](const QString &text) {
                         if (QAction *item = actions->action({MenuItem::FileRunDosboxMenu}))
                             item->setText(captionWithAccessKey(text).text);
                     });
    QObject::connect(&events, &AppEvents::windowMenuFirstItemTextChanged, bar,
                     [actions](const QString &text) {
                         if (QAction *item = actions->action({MenuItem::WndwMenuitem, 0}))
                             item->setText(captionWithAccessKey(text).text);
                     });
    // The menu key and Shift+F10 in the games list open the Games menu at the chosen game.
    if (mainwindow::GamesListWidget *games = window->parts().games) {
        if (auto *list = games->findChild<QAbstractItemView *>(QStringLiteral("GametitleLb")))
            list->installEventFilter(new GamesMenuKeys(bar->menu(TopMenu::Games), list));
    }
    // The window minimised or back, whoever did it: the items that wait while it is minimised, and
    // the item that minimises or restores it, follow at once.
    window->installEventFilter(new MenuRefreshWatch(actions, QEvent::WindowStateChange,
                                                    QEvent::WindowStateChange, nullptr, window));
    QCoreApplication::instance()->installEventFilter(
        new MenuRefreshWatch(actions, QEvent::Show, QEvent::Hide, &isModalWindow, actions));
    // The menus come after the main window's state, whose connections are made before these.
    QObject::connect(&events, &AppEvents::slotChanged, actions, &MenuActions::refresh);
    QObject::connect(&events, &AppEvents::gamesListReset, actions, &MenuActions::refresh);
    QObject::connect(&events, &AppEvents::emulatorChanged, actions, &MenuActions::refresh);
    if (mainwindow::GamesListWidget *games = window->parts().games) {
        QObject::connect(games, &mainwindow::GamesListWidget::gameSelected, actions,
                         &MenuActions::refresh);
        QObject::connect(games, &mainwindow::GamesListWidget::noGameSelected, actions,
                         &MenuActions::refresh);
        QObject::connect(games, &mainwindow::GamesListWidget::listShown, actions,
                         &MenuActions::refresh);
    }
    QObject::connect(window->pageHost(), &mainwindow::PageHostWidget::pageShown, actions,
                     &MenuActions::refresh);
    // The sound page names the Edit menu's reset after the tab shown.
    window->pageHost()->whenMade(
        mainwindow::ShellPage::Sound, actions, [actions](ui::GamePage *made) {
            if (auto *sound = qobject_cast<settings::SoundDevicesPage *>(made))
                QObject::connect(sound, &settings::SoundDevicesPage::resetTitleChanged, actions,
                                 &MenuActions::refresh);
        });
    // Notes go to the indication window instead of a modal message.
    QPointer<MainWindow> owner = window;
    core::installNoteHandler({[owner](const QString &text) {
                                  App.ErrMsgVar = text;
                                  showPendingIndication(owner);
                              },
                              &withdrawIndication});
    // Only the window that installed the handler takes it away again.
    static int installed = 0;
    const int mine = ++installed;
    QObject::connect(window, &QObject::destroyed, [mine] {
        if (installed == mine)
            core::installNoteHandler({});
    });
    return bar;
}

} // namespace menus
