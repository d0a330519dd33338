#include "menus/MenuActions.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSet>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "emulator/EmulatorRun.h"
#include "emulator/MenuState.h"
#include "entries/EntryActions.h"
#include "gamefiles/GameInfoTexts.h"
#include "gamefiles/InstallGameFiles.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/MenuTexts.h"
#include "mounting/DriveTexts.h"
#include "mounting/ToolboxDrive.h"
#include "platform/HostSystem.h"
#include "platform/ModifierKeys.h"
#include "settings/autoexec/AutoexecTexts.h"
#include "startup/StartupTexts.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"
#include "ui/MenuItemKeys.h"
#include "ui/Mnemonics.h"
#include "ui/NameInCaption.h"
#include "ui/ToolTipText.h"

namespace menus {

namespace {

QString untitledText()
{
    // The placeholder of a recent entry before its first fill; never shown, as the rules fill or
    // hide every entry before the menu opens.
    return QStringLiteral("Ohne Titel");
}

QString mainWindowItemText()
{
    return QStringLiteral("mv main wndw");
}

constexpr int kNo = -1;
using K = ItemKind;
using R = ItemRole;

// The commands that act on the text of the focused field.
bool isTextEditCommand(MenuItem item)
{
    switch (item) {
    case MenuItem::EditUndo:
    case MenuItem::EditCut:
    case MenuItem::EditCopy:
    case MenuItem::EditPaste:
    case MenuItem::EditClear:
    case MenuItem::EditSelectAll:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace {

constexpr std::array<TopMenuEntry, kTopMenuCount> kTopMenus {{
    {TopMenu::File, "FileMenu", core::FileMenuText},
    {TopMenu::Edit, "EditMenu", core::EditMenuText},
    {TopMenu::View, "ViewMenuitem", ViewText},
    {TopMenu::Genre, "GenreMenuitem", gamefiles::GameGenreShortText},
    {TopMenu::Games, "GamesMenuitem", core::GameMenuTitle},
    {TopMenu::Drives, "DrivesMenu", mounting::DrivesMenuText},
    {TopMenu::Graphics, "GraphicsMenu", mounting::GraphicsMenuText},
    {TopMenu::DOSBox, "DOSBoxMenu", core::DOSbMenuitemText},
    {TopMenu::Window, "WndwMenu", core::WndwMenuText},
    {TopMenu::Help, "HelpMenuItem", core::HelpMenuText},
}};

constexpr bool inBarOrder(const std::array<TopMenuEntry, kTopMenuCount> &tops)
{
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (tops[i].menu != TopMenu(i) || !tops[i].name || !tops[i].text)
            return false;
    }
    return true;
}
static_assert(inBarOrder(kTopMenus), "every top menu, in the order of TopMenu");

} // namespace

const std::array<TopMenuEntry, kTopMenuCount> &topMenus()
{
    return kTopMenus;
}

// The caption of an item that opens a window: it ends in "…" to say so.
template<QString (*text)()> QString opensWindow()
{
    return text() + QChar(0x2026);
}

// clang-format off
const std::vector<MenuItemEntry> &menuItems()
{
    static const std::vector<MenuItemEntry> items = {
        // File
        {0, K::Item, MenuItem::AnotherGameMenu, kNo, core::RunGameText, "Ctrl+O"},
        {0, K::Submenu, MenuItem::FileMenuRunrecentgame, kNo, core::FileRecentUsedGameText, ""},
        {0, K::SubmenuItem, MenuItem::RecentMenuitem, 0, core::EmptyText, ""},
        {0, K::SubmenuItem, MenuItem::RecentMenuitem, 1, untitledText, ""},
        {0, K::SubmenuItem, MenuItem::RecentMenuitem, 2, untitledText, ""},
        {0, K::SubmenuItem, MenuItem::RecentMenuitem, 3, untitledText, ""},
        {0, K::SubmenuItem, MenuItem::RecentMenuitem, 4, untitledText, ""},
        {0, K::SubmenuItem, MenuItem::RecentMenuitem, 5, untitledText, ""},
        {0, K::Separator, MenuItem::UntitledSeparator3, kNo, nullptr, ""},
        {0, K::Item, MenuItem::RunMenu, kNo, core::RunTheGameDefaultText, "Ctrl+R"},
        {0, K::Item, MenuItem::OpenDbInFndrMenuitem, kNo, core::OpenDbInFinderText, ""},
        {0, K::Separator, MenuItem::UntitledSeparator2, kNo, nullptr, ""},
        {0, K::Item, MenuItem::FileRestoreGmsListMenuitem, 0, core::FileGmsListCopySaveText, "Ctrl+S"},
        {0, K::Item, MenuItem::FileRestoreGmsListMenuitem, 1, core::FileGmsListCopyRestoreText, "Ctrl+Alt+O"},
        {0, K::Separator, MenuItem::UntitledSeparator4, kNo, nullptr, ""},
        {0, K::Item, MenuItem::FileSpecDrvCMenuitem, kNo, core::FileSpecifyDrvCText, ""},
        {0, K::Item, MenuItem::SetCapturesMenuitem, kNo, SetCapturesFldrMenuText, ""},
        {0, K::Separator, MenuItem::UntitledSeparator8, kNo, nullptr, ""},
        {0, K::Item, MenuItem::FileCopyFilesMenuitem, kNo, CopyFilesMainMenuText, ""},
        {0, K::Separator, MenuItem::UntitledSeparator9, kNo, nullptr, ""},
        {0, K::Item, MenuItem::ActivateMainWndwMenu, kNo, core::FileActivateMainWndwText, "Ctrl+M"},
        {0, K::Item, MenuItem::FileQuit, kNo, core::FileQuitText, "Ctrl+Q", R::Quit},
        // Edit
        {1, K::Item, MenuItem::EditUndo, kNo, core::EditUndoText, "Ctrl+Z"},
        {1, K::Separator, MenuItem::UntitledMenu1, kNo, nullptr, ""},
        {1, K::Item, MenuItem::EditCut, kNo, core::EditCutText, "Ctrl+X"},
        {1, K::Item, MenuItem::EditCopy, kNo, core::EditCopyText, "Ctrl+C"},
        {1, K::Item, MenuItem::EditPaste, kNo, core::EditPasteText, "Ctrl+V"},
        {1, K::Item, MenuItem::EditClear, kNo, core::EditDeleteText, ""},
        {1, K::Separator, MenuItem::UntitledMenu0, kNo, nullptr, ""},
        {1, K::Item, MenuItem::EditSelectAll, kNo, core::EditChooseAllText, "Ctrl+A"},
        {1, K::Separator, MenuItem::UntitledSeparator, kNo, nullptr, ""},
        {1, K::Item, MenuItem::EditSetDefMenuitem, kNo, core::SetValuesToDefaultText, "Ctrl+Alt+B"},
        {1, K::Item, MenuItem::EditAutoeMenu, kNo, settings::EditAutoeText, "Ctrl+E"},
        {1, K::Item, MenuItem::PreferencesMenu, kNo, core::EditPreferencesText, "", R::Preferences},
        // View
        {2, K::Item, MenuItem::GameslistMenu, 0, core::LeftBarGmsIncludedText, "Ctrl+T"},
        {2, K::Item, MenuItem::GameslistMenu, 1, core::LeftBarUsersGmsText, "Ctrl+G"},
        {2, K::Item, MenuItem::GameslistMenu, 2, core::TbToolbText, ""},
        {2, K::Item, MenuItem::GameslistMenu, 3, core::LeftBarAppSupportText, ""},
        {2, K::Item, MenuItem::GameslistMenu, 4, core::LeftBarDragDropAreaText, ""},
        {2, K::Separator, MenuItem::UntitledSeparator9, kNo, nullptr, ""},
        {2, K::Item, MenuItem::FileResetWndwSizeMenuitem, kNo, core::FileResetWndwSizeText, ""},
        // Genre
        {3, K::Item, MenuItem::GenreListedMenuitem, 0, gamefiles::GameGenreAllText, "Ctrl+Alt+A"},
        {3, K::Separator, MenuItem::UntitledSeparator7, kNo, nullptr, ""},
        {3, K::Item, MenuItem::GenreListedMenuitem, 2, gamefiles::GameGenre0Text, "Ctrl+1"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 3, gamefiles::GameGenre1Text, "Ctrl+2"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 4, gamefiles::GameGenre2Text, "Ctrl+3"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 5, gamefiles::GameGenre3Text, "Ctrl+4"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 6, gamefiles::GameGenre4Text, "Ctrl+5"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 7, gamefiles::GameGenre5Text, "Ctrl+6"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 8, gamefiles::GameGenre6Text, "Ctrl+7"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 9, gamefiles::GameGenre7Text, ""},
        {3, K::Item, MenuItem::GenreListedMenuitem, 10, gamefiles::GameGenre8Text, "Ctrl+8"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 11, gamefiles::GameGenre9Text, "Ctrl+9"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 12, gamefiles::GameGenre10Text, ""},
        {3, K::Item, MenuItem::GenreListedMenuitem, 13, gamefiles::GameGenre11Text, "Ctrl+0"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 14, gamefiles::GameGenre12Text, "Ctrl+Shift+Alt+0"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 15, gamefiles::GameGenre13Text, "Ctrl+Alt+0"},
        {3, K::Item, MenuItem::GenreListedMenuitem, 16, gamefiles::GameGenre14Text, ""},
        // Games
        {4, K::Item, MenuItem::GameInfoMenu, kNo, core::TabPnlGameinfoText, "Ctrl+I"},
        {4, K::Item, MenuItem::GameIcoMenuitem, kNo, core::GamesSetIcoFileText, ""},
        {4, K::Item, MenuItem::GamesParametersMenu, kNo, GameParameterSetText, "Ctrl+Alt+E"},
        {4, K::Separator, MenuItem::UntitledSeparator12, kNo, nullptr, ""},
        {4, K::Item, MenuItem::GmsReadmeMenu, 0, ReadmeViewStr, ""},
        {4, K::Item, MenuItem::GmsReadmeMenu, 1, ReadmeWithTextEditStr, ""},
        {4, K::Separator, MenuItem::UntitledSeparator5, kNo, nullptr, ""},
        {4, K::Item, MenuItem::AddGamesMenu, 0, core::AddGameText, "Ctrl++"},
        {4, K::Item, MenuItem::AddGamesMenu, 1, core::DelEntryText, "Ctrl+-"},
        // Drives
        {5, K::Item, MenuItem::DrivesSubMenuitem, 0, mounting::DrivesMenuFloppyText, ""},
        {5, K::Item, MenuItem::DrivesSubMenuitem, 1, mounting::DrivesMenuHddText, ""},
        {5, K::Item, MenuItem::DrivesSubMenuitem, 2, mounting::DrivesMenuCdText, ""},
        {5, K::Separator, MenuItem::UntitledSeparator10, kNo, nullptr, ""},
        {5, K::Item, MenuItem::ViewGmsFldrinFndrMenuitem, kNo, ViewMenuShowGmsFldrinFndrText, ""},
        {5, K::Separator, MenuItem::UntitledSeparator11, kNo, nullptr, ""},
        {5, K::Item, MenuItem::DrivesSubMenuitem, 3, mounting::SetRamDriveMenuitemText, ""},
        {5, K::Item, MenuItem::FldrDiskSizeMenu, 1, mounting::FreesizeBvlText, ""},
        {5, K::Item, MenuItem::FldrDiskSizeMenu, 0, mounting::SetSizeText, ""},
        {5, K::Item, MenuItem::DrivesSubMenuitem, 4, mounting::SetToolbDriveMenuitemText, ""},
        // Graphics
        {6, K::Item, MenuItem::GraphicsMenuitem, 0, GraphicSettingsMenuText, ""},
        {6, K::Item, MenuItem::GraphicsMenuitem, 1, SetscalertypeText, ""},
        {6, K::Item, MenuItem::GraphicsMenuitem, 2, Frameskip_TbText, ""},
        {6, K::Item, MenuItem::GraphicsMenuitem, 3, GraphicRenderTitleText, ""},
        {6, K::Item, MenuItem::GraphicsVgaMenuitem, 0, MachineVmemOptionsText, ""},
        {6, K::Item, MenuItem::GraphicsVgaMenuitem, 1, MachineVgaDbxOptionsText, ""},
        {6, K::Item, MenuItem::GraphicsVgaMenuitem, 2, MachineCgaDbxOptionsText, ""},
        {6, K::Item, MenuItem::GraphicsVgaMenuitem, 3, SetGlideOptionsText, ""},
        // DOSBox
        {7, K::Item, MenuItem::FileRunDosboxMenu, kNo, core::RunDosboxText, "Ctrl+B"},
        {7, K::Item, MenuItem::RunDosbHelpMenu, kNo, RunDosbHelpMenuText, ""},
        {7, K::Item, MenuItem::DosbMountMenu, 0, mounting::CountCDText, "Ctrl+Alt+C"},
        {7, K::Separator, MenuItem::UntitledSeparator1, kNo, nullptr, ""},
        {7, K::Item, MenuItem::DosbMountMenu, 2, mounting::ListConfMenuText, "Ctrl+Alt+V"},
        {7, K::Item, MenuItem::DosbMountMenu, 1, mounting::ListMntMenuText, "Ctrl+L"},
        {7, K::Item, MenuItem::DosbMountMenu, 3, mounting::TestMntMenuText, "Ctrl+Alt+T"},
        {7, K::Item, MenuItem::DosbMountMenu, 4, core::DbinfMenuText, "Ctrl+D"},
        {7, K::Item, MenuItem::DosbImgMakeGuiMenuitem, kNo, ImgMakeGuiMenuText, ""},
        {7, K::Separator, MenuItem::UntitledSeparator6, kNo, nullptr, ""},
        {7, K::Item, MenuItem::VadiConfFldrMenuitem, kNo, core::VadiConfFldrMenuText, ""},
        // Window
        {8, K::Item, MenuItem::WndwMainMenuitem, 0, mainWindowItemText, ""},
        {8, K::Item, MenuItem::WndwMainMenuitem, 1, emulator::ConsoleTitle, ""},
        {8, K::Item, MenuItem::WndwMainMenuitem, 2, ShortCutWndwShowText, ""},
        {8, K::Item, MenuItem::WndwMenuitem, 0, core::NoDOSbMenuText, ""},
        {8, K::Item, MenuItem::WndwMenuitem, 1, core::EditPreferencesText, ""},
        {8, K::Item, MenuItem::WndwMenuitem, 2, core::WndwResetText, ""},
        {8, K::Item, MenuItem::WndwMenuitem, 3, startup::MvStartVorgangTitleText, ""},
        // Help
        {9, K::Item, MenuItem::MvHelpMenuitem, 0, core::MvHelpMenuText, platform::kHelpShortcut},
        {9, K::Item, MenuItem::MvToolbMenuitem, 0, opensWindow<ToolbAboutText>, ""},
        {9, K::Separator, MenuItem::UntitledSeparator0, kNo, nullptr, ""},
        {9, K::Item, MenuItem::HelpSB16Menu, 0, opensWindow<core::HelpSbLicenseText>, ""},
        {9, K::Item, MenuItem::HelpSB16Menu, 1, opensWindow<core::HelpSbReadmeText>, ""},
        {9, K::Item, MenuItem::HelpSVGAPtchMenu, kNo, opensWindow<core::HelpSVGAPatchText>, ""},
        {9, K::Item, MenuItem::AboutMenuitem, 0, opensWindow<core::AppleAboutText>, "", R::About},
        {9, K::Item, MenuItem::AboutMenuitem, 1, opensWindow<core::AboutDosbText>, ""},
        {9, K::Item, MenuItem::CountMenu, kNo, core::HelpCountMenu, ""},
    };
    return items;
}
// clang-format on

QWidget *MenuActions::pageShown() const
{
    if (!m_window)
        return nullptr;
    const std::optional<mainwindow::ShellPage> shown = m_window->pageHost()->shownPage();
    return shown ? m_window->pageHost()->page(*shown) : nullptr;
}

MenuActions::MenuActions(MainWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("MenuActions"));
    QAction *quit
        = window ? window->findChild<QAction *>(objectNameOf({MenuItem::FileQuit})) : nullptr;
    for (const MenuItemEntry &entry : menuItems()) {
        if (entry.kind == ItemKind::Separator || entry.kind == ItemKind::Submenu)
            continue;
        const MenuItemId id {entry.item, entry.index};
        QAction *action = nullptr;
        if (entry.role == ItemRole::Quit && quit) {
            // The main window's own quit action, so that Ctrl+Q is not taken twice.
            action = quit;
        } else {
            action = new QAction(this);
            action->setObjectName(objectNameOf(id));
            if (entry.role == ItemRole::Quit)
                action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            if (const Command command = commandOf(entry)) {
                const int index = entry.index;
                connect(action, &QAction::triggered, this,
                        [this, command, index] { command(*this, index); });
            }
        }
        switch (entry.role) {
        case ItemRole::Quit:
            action->setMenuRole(QAction::QuitRole);
            break;
        case ItemRole::Preferences:
            action->setMenuRole(QAction::PreferencesRole);
            break;
        case ItemRole::About:
            action->setMenuRole(QAction::AboutRole);
            break;
        case ItemRole::None:
            action->setMenuRole(QAction::NoRole);
            break;
        }
        QList<QKeySequence> keys;
        if (entry.shortcut && *entry.shortcut)
            keys << QKeySequence(QString::fromLatin1(entry.shortcut), QKeySequence::PortableText);
        // Preferences takes the keys the platform gives them, and none where it has none.
        if (entry.role == ItemRole::Preferences)
            keys << QKeySequence::keyBindings(QKeySequence::Preferences);
        // Help also answers F1, the key Linux users press for it.
        if (id == MenuItemId {MenuItem::MvHelpMenuitem, 0}
            && !keys.contains(QKeySequence(Qt::Key_F1)))
            keys << QKeySequence(Qt::Key_F1);
        if (action != quit)
            action->setShortcuts(keys);
        // A key held down is one command: its repeats would start a run, open a window or switch
        // a list again and again. Only the edit commands repeat, as the keys typed into a field do.
        action->setAutoRepeat(isTextEditCommand(entry.item));
        m_actions.insert(id, action);
    }
    // The Window menu names the game a run was started for.
    connect(&emulator::Runs::instance(), &emulator::Runs::runStarted, this,
            [this](emulator::EmulatorRun *run) {
                m_runSlot = run ? run->gameSlot() : 0;
                m_runGame = data::identityOf(m_runSlot);
            });
    // Renamed while it runs, it is named anew; a list read anew puts its games in other slots,
    // where the run's game is found again.
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this, [this](qint64 slot) {
        if (slot == m_runSlot && slot >= core::kFirstUserGameSlot && hasSlot(slot))
            m_runGame.title = slotAt(slot).GameTitle.toString();
    });
    connect(&AppEvents::instance(), &AppEvents::gamesListReset, this, &MenuActions::findRunsGame);
    // The shortcuts act while the menus are closed: the items a sheet held back are given back
    // when the sheet goes and another window takes the focus.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuActions::refresh,
            Qt::QueuedConnection);
    // The genres of the rows shown hold until the rows change or a shown game does (the list
    // tells of both).
    const auto forgetGenres = [this] { m_shownGenres.reset(); };
    if (mainwindow::GamesListWidget *games = window ? window->parts().games : nullptr) {
        const mainwindow::GamesFilter *rows = games->filter();
        connect(rows, &QAbstractItemModel::modelReset, this, forgetGenres);
        connect(rows, &QAbstractItemModel::layoutChanged, this, forgetGenres);
        connect(rows, &QAbstractItemModel::rowsInserted, this, forgetGenres);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, forgetGenres);
        connect(rows, &QAbstractItemModel::rowsMoved, this, forgetGenres);
        connect(rows, &QAbstractItemModel::dataChanged, this, forgetGenres);
    }
    retranslate();
}

void MenuActions::retranslate()
{
    for (const MenuItemEntry &entry : menuItems()) {
        if (!entry.text || entry.kind == ItemKind::Separator || entry.kind == ItemKind::Submenu)
            continue;
        if (QAction *action = m_actions.value(MenuItemId {entry.item, entry.index}))
            action->setText(captionWithAccessKey(entry.text()).text);
    }
}

void MenuActions::findRunsGame()
{
    if (m_runSlot < core::kFirstUserGameSlot)
        return;
    // The list holds the game no more: the run is named as its game was.
    m_runSlot = std::max<qint64>(0, data::slotOfGame(m_runGame, m_runSlot));
}

MenuSnapshot MenuActions::snapshot() const
{
    MenuSnapshot view;
    view.selectedSlot = App.CurrentSelGame;
    view.altHeld = platform::optionKeyHeld();
    view.addGameAvailable = entries::hasNewGameWizard();
    QWidget *focus = QApplication::focusWidget();
    view.textFieldFocused = qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus)
        || qobject_cast<QPlainTextEdit *>(focus);
    view.consoleOpen = App.ConsoleWndwisOpen;
    if (emulator::EmulatorRun *run = emulator::Runs::instance().current();
        run && run->isRunning()) {
        view.emulatorRunning = true;
        view.runSlot = m_runSlot;
        view.runName = m_runSlot == 0 && !m_runGame.title.isEmpty() ? m_runGame.title : run->name();
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        view.sheetOpen = true;
        view.sheetName = modal->objectName() == QLatin1String("KeymapperWndw")
            ? QStringLiteral("Keymapper")
            : modal->objectName();
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (top->objectName() == QLatin1String("PrefsWindow"))
            view.windowsOpen[1] = true;
        else if (top->objectName() == QLatin1String("ResetSettingsWndw"))
            view.windowsOpen[2] = true;
        else if (top->objectName() == QLatin1String("ConsoleWndw"))
            view.consoleOpen = true;
        else if (top->objectName() == QLatin1String("ShortCutWndw"))
            view.shortcutsWindowShown = true;
    }
    if (!m_window)
        return view;
    view.windowSize = m_window->size();
    mainwindow::GamesListWidget *games = m_window->parts().games;
    if (games) {
        const mainwindow::GamesFilter *rows = games->filter();
        const auto *source = qobject_cast<const mainwindow::GamesListModel *>(rows->sourceModel());
        const int shown = rows->rowCount();
        view.listRows = games->isEnabled() ? shown : 0;
        // Looking at every row of a long list takes long, and the menus are refreshed at every
        // change of the selection: the genres found hold until the rows or a game change.
        if (!m_shownGenres) {
            QSet<qint64> genres;
            // The menu asks only after the genres it lists: once the rows showed each of them, the
            // rest of a long list cannot change the answer. The list's own rows are gone through,
            // which is quick; the filter is asked whether it shows a row only where the row's
            // genre was not seen shown yet, which takes longer.
            std::array<bool, kListedGenres> listedSeen {};
            int listedGenresSeen = 0;
            const int listed = source ? source->rowCount() : 0;
            for (int row = 0; row < listed && listedGenresSeen < kListedGenres; ++row) {
                const qint64 slot = source->slotOfRow(row);
                if (!hasSlot(slot))
                    continue;
                const qint64 genre = App.Games[std::size_t(slot)].GameGenre;
                if (genre < 0 || genre >= kListedGenres || listedSeen[std::size_t(genre)]
                    || !rows->mapFromSource(source->index(row, 0)).isValid())
                    continue;
                listedSeen[std::size_t(genre)] = true;
                ++listedGenresSeen;
                genres.insert(genre);
            }
            m_shownGenres = std::move(genres);
        }
        view.shownGenres = *m_shownGenres;
        if (auto *remove = games->findChild<QAbstractButton *>(QStringLiteral("RemoveGmsBtn")))
            view.removeButtonEnabled = remove->isEnabled();
    }
    const gamefiles::GameReadmeChoice readme = gamefiles::selectedGameReadme(m_window);
    view.readmeRows = readme.rows;
    view.readmeSelected = readme.name;
    if (auto *profiles = m_window->findChild<QListWidget *>(QStringLiteral("AppSpprtListbox0"))) {
        if (QListWidgetItem *item = profiles->currentItem())
            view.appSupportProfile = item->text();
    }
    if (auto *files = m_window->findChild<QListWidget *>(QStringLiteral("AppSpprtListbox1"))) {
        for (int row = 0; row < files->count(); ++row)
            view.appSupportFiles << files->item(row)->text();
    }
    // The item is titled by the sheet or page it would reset; a page with nothing to reset now
    // still names its reset, disabled.
    QWidget *page = pageShown();
    const ui::DefaultsTarget *target = ui::defaultsTargetFor(page);
    view.defaultsTargetShown = target != nullptr;
    if (!target && !view.sheetOpen)
        target = dynamic_cast<const ui::DefaultsTarget *>(page);
    if (target)
        view.defaultsTitle = target->defaultsItemTitle(view.altHeld);
    return view;
}

namespace {

// An item's caption may take half the screen's width, so that a long inserted title never makes
// a menu wider than the screen gives it; on the smallest screens still this many characters of
// the menu's font.
constexpr int kMenuItemCharacters = 40;

int captionRoom(const QFontMetrics &metrics)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int half = screen ? screen->availableGeometry().width() / 2 : 0;
    return std::max(kMenuItemCharacters * metrics.averageCharWidth(), half);
}

// The font of the menu that shows `action`.
QFont menuFontOf(const QAction *action)
{
    QFont font = QApplication::font("QMenu");
    for (QObject *owner : action->associatedObjects()) {
        if (const auto *menu = qobject_cast<const QMenu *>(owner))
            font = menu->font();
    }
    return font;
}

// `caption` shortened with "…" to the width an item in `font` may have, inside the name it
// holds (a game's title) where it holds one, so that the words around it stay; the whole caption
// is then the item's tool tip.
std::pair<QString, QString> fittedCaption(const QFont &font, const QString &caption,
                                          const QString &toolTip, const QString &name)
{
    const QFontMetrics metrics(font);
    // An ampersand shown as itself is written twice; it stays whole where the caption is cut.
    const auto plainOf
        = [](QString text) { return text.replace(QLatin1String("&&"), QString(QChar(0x1))); };
    const QString plain = plainOf(caption);
    const QString plainName = plainOf(name);
    const int room = captionRoom(metrics);
    if (metrics.horizontalAdvance(QString(plain).replace(QChar(0x1), QLatin1Char('&'))) <= room)
        return {caption, toolTip};
    const qsizetype at = plainName.isEmpty() ? -1 : plain.lastIndexOf(plainName);
    QString shown = ui::fitNameInText(metrics, plain, at, at < 0 ? 0 : plainName.size(), room);
    shown.replace(QChar(0x1), QLatin1String("&&"));
    const QString whole = toolTip.isEmpty()
        ? QString(caption).replace(QLatin1String("&&"), QLatin1String("&"))
        : toolTip;
    return {shown, whole};
}

} // namespace

void MenuActions::applyStates(const MenuStates &states)
{
    // The menus whose items got a caption of the moment: their access keys are given again, as
    // the menu's opening gave them, also when this refresh comes while a menu is open.
    QSet<QMenu *> recaptioned;
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        QAction *action = it.value();
        const auto found = states.constFind(it.key());
        if (found == states.constEnd()) {
            action->setEnabled(true);
            continue;
        }
        action->setEnabled(found->enabled);
        action->setVisible(found->visible);
        QString toolTip = found->toolTip;
        if (!found->text.isEmpty()) {
            const QFont font = menuFontOf(action);
            FittedCaption &fitted = m_fitted[it.key()];
            if (fitted.caption.isEmpty() || fitted.text != found->text
                || fitted.toolTip != found->toolTip || fitted.name != found->name
                || fitted.font != font) {
                std::tie(fitted.caption, fitted.shownToolTip)
                    = fittedCaption(font, found->text, found->toolTip, found->name);
                fitted.font = font;
                fitted.text = found->text;
                fitted.toolTip = found->toolTip;
                fitted.name = found->name;
            }
            const QString &caption = fitted.caption;
            toolTip = fitted.shownToolTip;
            // A caption shortened, here or by the rules, is read whole, as its tool tip shows it.
            ui::readMenuItemAs(action, toolTip);
            if (action->text() != caption) {
                action->setText(caption);
                for (QObject *shown : action->associatedObjects()) {
                    if (auto *menu = qobject_cast<QMenu *>(shown))
                        recaptioned.insert(menu);
                }
            }
        }
        action->setToolTip(ui::toolTipAsWritten(toolTip));
    }
    for (QMenu *menu : recaptioned)
        ui::giveMnemonics(menu->actions());
}

void MenuActions::refresh()
{
    if (m_refreshHolds > 0) {
        m_refreshWaits = true;
        return;
    }
    emulator::updateVgaMenuFlags(App.CurrentSelGame);
    // The Toolbox items offer the copy as the disk has it now: it may have been removed, or made
    // by another copy of the program, since the last look.
    mounting::refreshToolboxCopy();
    applyStates(menuStates(App, snapshot()));
}

void MenuActions::letRefreshesGo()
{
    if (m_refreshHolds == 0 || --m_refreshHolds > 0 || !std::exchange(m_refreshWaits, false))
        return;
    refresh();
}

} // namespace menus
