#include "menus/MainMenuBar.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "gamefiles/ToolboxEntrySheet.h"
#include "images/DriveSizeDialog.h"
#include "images/FreeSizeDialog.h"
#include "images/ImageMakerWizard.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "menus/IndicationWindow.h"
#include "menus/MenuActions.h"
#include "menus/MenuDecisions.h"
#include "menus/MenuRules.h"
#include "platform/ModifierKeys.h"
#include "platform/SerialDevices.h"
#include "settings/display/FrameskipDialog.h"
#include "settings/display/GlideDialog.h"
#include "settings/display/MachineOptionDialog.h"
#include "settings/display/RenderOptionsSheet.h"
#include "settings/display/ScalerDialog.h"
#include "settings/display/VgaOptionsDialog.h"
#include "settings/network/CountSerialPortsWindow.h"
#include "settings/sound/SoundDevicesPage.h"
#include "toolbox/ToolboxActions.h"
#include "toolbox/ToolboxDocumentWindow.h"
#include "windows/ContentViewerDialog.h"
#include "windows/CopyToolboxSheet.h"
#include "windows/GamesListCopiesWindow.h"
#include "windows/MountCommandsWindow.h"
#include "windows/RamDiskDialog.h"
#include "windows/RunDosbHelpWindow.h"
#include "windows/RunGameWindow.h"
#include "windows/ShortcutsWindow.h"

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
        // The rules run on every opening, so the items show the state of this moment.
        connect(menu, &QMenu::aboutToShow, m_actions, &MenuActions::refresh);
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
            separator->setObjectName(QString::fromLatin1(entry.name));
            break;
        }
        case ItemKind::Submenu:
            submenu = new QMenu(menu);
            submenu->setObjectName(QString::fromLatin1(entry.name));
            submenu->menuAction()->setObjectName(QString::fromLatin1(entry.name));
            submenu->setTitle(captionWithAccessKey(entry.text()).text);
            submenu->setToolTipsVisible(true);
            menu->addMenu(submenu);
            connect(submenu, &QMenu::aboutToShow, actions, &MenuActions::refresh);
            break;
        case ItemKind::SubmenuItem:
            if (submenu)
                submenu->addAction(actions->action(itemKey(entry.name, entry.index)));
            break;
        case ItemKind::Item:
            menu->addAction(actions->action(itemKey(entry.name, entry.index)));
            break;
        }
    }
}

QMenu *MainMenuBar::menu(const QString &name) const
{
    for (QMenu *menu : m_menus) {
        if (menu->objectName() == name)
            return menu;
    }
    return nullptr;
}

void MainMenuBar::fitTitles(int screenWidth)
{
    if (screenWidth <= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        screenWidth = screen ? screen->geometry().width() : 1440;
    }
    m_screenWidth = screenWidth;
    const MenuTitles titles = menuTitlesForWidth(screenWidth);
    const auto set = [this](const char *name, const QString &title) {
        if (QMenu *m = menu(QString::fromLatin1(name)))
            m->setTitle(captionWithAccessKey(title).text);
    };
    set("EditMenu", titles.edit);
    set("DOSBoxMenu", titles.dosbox);
    set("WndwMenu", titles.window);
    set("ViewMenuitem", titles.view);
    set("DrivesMenu", titles.drives);
    set("GraphicsMenu", titles.graphics);
}

void MainMenuBar::setDosboxTitle(const QString &title)
{
    if (QMenu *m = menu(QStringLiteral("DOSBoxMenu")))
        m->setTitle(plainCaption(title).text);
}

void MainMenuBar::retranslate()
{
    const auto &tops = menus::topMenus();
    for (std::size_t i = 0; i < tops.size() && int(i) < m_menus.size(); ++i)
        m_menus.at(int(i))->setTitle(captionWithAccessKey(tops[i].text()).text);
    for (const MenuItemEntry &entry : menuItems()) {
        if (entry.kind != ItemKind::Submenu)
            continue;
        if (auto *submenu = findChild<QMenu *>(QString::fromLatin1(entry.name)))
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

// Some windows are wanted in front of the main window: a minimised one is brought back first.
void restoreMinimised(MainWindow *window)
{
    if (App.Waitformaximize)
        window->toggleMinimised();
}

// The Drives menu's Toolbox item: the built-in lists' entries choose their program in the
// Toolbox-entry sheet; a user's game decides whether the Toolbox drive is mounted.
void openToolboxDriveItem(MainWindow *window)
{
    if (core::isProgramsOwnList(App.CurrentSelList))
        gamefiles::ToolboxEntrySheet::openFor(window, App.CurrentSelGame);
    else
        toolbox::openToolboxDriveDialog(window);
}

// The Drives menu's size items open on the drive the page shown is about, on its folder or
// image values as the drive is mounted.
void openSizeSheet(MainWindow *window, int index)
{
    const qint64 slot = App.CurrentSelGame;
    if (!hasSlot(slot))
        return;
    const int drive = sizeSheetDrive(App.CurrentToolbarStr, window->pageHost()->editedDrive());
    if (index == 0)
        images::DriveSizeDialog::openFor(window, slot, drive,
                                         images::sizeSetOfDrive(slotAt(slot), drive));
    else
        images::FreeSizeDialog::openFor(window, slot, drive, App.vv);
}

// The items that open a window: each opens it over the main window, on the current game where
// it edits one.
void installWindowCommands(MainWindow *window)
{
    const auto facts = [] { return core::currentEmulatorFacts(); };
    installCommand(QStringLiteral("AnotherGameMenu"),
                   [window] { windows::openRunGameWindow(window); });
    installCommand(QStringLiteral("RunDosbHelpMenu"),
                   [window] { windows::openRunDosbHelpWindow(window); });
    installCommand(QStringLiteral("DrivesSubMenuitem3"),
                   [window] { windows::RamDiskDialog::openFor(window, App.CurrentSelGame); });
    installCommand(QStringLiteral("GraphicsMenuitem2"),
                   [window] { settings::FrameskipDialog::openFor(window, App.CurrentSelGame); });
    for (const char *key : {"GraphicsVgaMenuitem0", "GraphicsVgaMenuitem2"}) {
        installCommand(QLatin1String(key), [window, facts] {
            settings::MachineOptionDialog::openFor(window, App.CurrentSelGame, facts());
        });
    }
    installCommand(QStringLiteral("GraphicsVgaMenuitem1"), [window, facts] {
        settings::VgaOptionsDialog::openFor(window, App.CurrentSelGame, facts());
    });
    installCommand(QStringLiteral("GraphicsMenuitem1"), [window, facts] {
        settings::ScalerDialog::openFor(window, App.CurrentSelGame, facts());
    });
    installCommand(QStringLiteral("GraphicsMenuitem3"), [window, facts] {
        settings::RenderOptionsSheet::openFor(window, App.CurrentSelGame, facts());
    });
    installCommand(QStringLiteral("GraphicsVgaMenuitem3"), [window, facts] {
        settings::GlideDialog::openFor(window, App.CurrentSelGame, facts());
    });
    installCommand(QStringLiteral("FileRestoreGmsListMenuitem0"), [window] {
        windows::openGamesListCopiesWindow(window, windows::GamesListCopiesWindow::Mode::Save);
    });
    installCommand(QStringLiteral("FileRestoreGmsListMenuitem1"), [window] {
        windows::openGamesListCopiesWindow(window, windows::GamesListCopiesWindow::Mode::Restore);
    });
    installCommand(QStringLiteral("FileCopyFilesMenuitem"),
                   [window] { windows::openCopyToolboxSheet(window); });
    installCommand(QStringLiteral("DrivesSubMenuitem4"),
                   [window] { openToolboxDriveItem(window); });
    installCommand(QStringLiteral("MvToolbMenuitem0"), [window] {
        restoreMinimised(window);
        toolbox::openToolboxAboutSheet(window);
    });
    installCommand(QStringLiteral("HelpSB16Menu0"), [window] {
        toolbox::showToolboxDocument(toolbox::ToolboxDocument::SoundBlasterLicense, window);
    });
    installCommand(QStringLiteral("HelpSB16Menu1"), [window] {
        toolbox::showToolboxDocument(toolbox::ToolboxDocument::SoundBlasterReadme, window);
    });
    installCommand(QStringLiteral("HelpSVGAPtchMenu"), [window] {
        toolbox::showToolboxDocument(toolbox::ToolboxDocument::SvgaPatchReadme, window);
    });
    installCommand(QStringLiteral("FldrDiskSizeMenu0"), [window] { openSizeSheet(window, 0); });
    installCommand(QStringLiteral("FldrDiskSizeMenu1"), [window] { openSizeSheet(window, 1); });
    installCommand(QStringLiteral("DosbMountMenu1"), [window] {
        restoreMinimised(window);
        windows::showMountCommands(window, App.CurrentSelGame, platform::optionKeyHeld());
    });
    installCommand(QStringLiteral("DosbMountMenu2"),
                   [window] { windows::openConfigurationViewer(window, App.CurrentSelGame); });
    installCommand(QStringLiteral("DosbImgMakeGuiMenuitem"), [window] {
        restoreMinimised(window);
        images::ImageMakerWizard::openOver(window);
    });
    installCommand(QStringLiteral("CountMenu"), [window] {
        auto *count = new settings::CountSerialPortsWindow(&platform::hostSerialDevices, window);
        count->setAttribute(Qt::WA_DeleteOnClose);
        count->show();
    });
}

} // namespace

MainMenuBar *installMenuBar(MainWindow *window)
{
    installWindowCommands(window);
    auto *actions = new MenuActions(window, window);
    // The Window menu's item says "Show" or "Hide" as the shortcuts window is, also when the
    // window is closed on its own.
    installCommand(QStringLiteral("WndwMainMenuitem2"), [actions] {
        windows::toggleShortcutsWindow();
        if (windows::ShortcutsWindow *shortcuts = windows::shortcutsWindow())
            QObject::connect(shortcuts, &windows::ShortcutsWindow::visibilityChanged, actions,
                             &MenuActions::refresh, Qt::UniqueConnection);
    });
    auto *bar = new MainMenuBar(actions, window);
    window->setMenuBar(bar);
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
                         if (QAction *item = actions->action(QStringLiteral("FileRunDosboxMenu")))
                             item->setText(captionWithAccessKey(text).text);
                     });
    QObject::connect(&events, &AppEvents::windowMenuFirstItemTextChanged, bar,
                     [actions](const QString &text) {
                         if (QAction *item = actions->action(QStringLiteral("WndwMenuitem0")))
                             item->setText(captionWithAccessKey(text).text);
                     });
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
    if (auto *sound = qobject_cast<settings::SoundDevicesPage *>(
            window->pageHost()->page(mainwindow::ShellPage::Sound)))
        QObject::connect(sound, &settings::SoundDevicesPage::resetTitleChanged, actions,
                         &MenuActions::refresh);
    // Notes go to the indication window instead of a modal message.
    QPointer<MainWindow> owner = window;
    core::installNoteHandler([owner](const QString &text) {
        App.ErrMsgVar = text;
        showPendingIndication(owner);
    });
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
