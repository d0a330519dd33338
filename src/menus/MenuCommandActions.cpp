/*
 * Choosing a menu item ends in one of the small functions of the table here: commandOf() looks up
 * the item with its index in commands() and hands back a plain function pointer that takes the
 * MenuActions object and the index. Short commands open their dialog straight from the table;
 * those with decisions, fallbacks or messages of their own go through the methods and helpers
 * above it. The game worked on is read from App.CurrentSelGame when the command runs, not when the
 * menu is built. Nothing here checks whether an item is enabled, so a command makes its own tests
 * for a missing window, list or game.
 */
#include "menus/MenuActions.h"

// The table of what each menu item does, and the bodies of the commands that do more than open a
// window: the edit commands on the focused field, the folder and help page opened on the desktop,
// the run's console and the About window.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTextEdit>
#include <algorithm>
#include <tuple>
#include <utility>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/DesktopOpening.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorRun.h"
#include "emulator/MenuState.h"
#include "emulator/RunGame.h"
#include "emulator/VadiConfigFile.h"
#include "entries/EntryActions.h"
#include "gamefiles/CapturesFolderDialog.h"
#include "gamefiles/GameIconDialog.h"
#include "gamefiles/GameParamsDialog.h"
#include "gamefiles/InstallGameFiles.h"
#include "gamefiles/ToolboxEntrySheet.h"
#include "images/DriveSizeDialog.h"
#include "images/FreeSizeDialog.h"
#include "images/ImageMakerWizard.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/AboutWindow.h"
#include "menus/HelpPage.h"
#include "menus/MenuDecisions.h"
#include "platform/FileManager.h"
#include "platform/ModifierKeys.h"
#include "platform/PathForms.h"
#include "platform/SerialDevices.h"
#include "preferences/PreferencesWindow.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "settings/display/FrameskipDialog.h"
#include "settings/display/GlideDialog.h"
#include "settings/display/MachineOptionDialog.h"
#include "settings/display/RenderOptionsSheet.h"
#include "settings/display/RunDosboxWindow.h"
#include "settings/display/ScalerDialog.h"
#include "settings/display/VgaOptionsDialog.h"
#include "settings/network/CountSerialPortsWindow.h"
#include "toolbox/ToolboxActions.h"
#include "toolbox/ToolboxDocumentWindow.h"
#include "ui/CountCdSheet.h"
#include "ui/DefaultsTarget.h"
#include "ui/SmallMessageSheet.h"
#include "windows/ContentViewerDialog.h"
#include "windows/CopyToolboxSheet.h"
#include "windows/GamesListCopiesWindow.h"
#include "windows/MountCommandsWindow.h"
#include "windows/RamDiskDialog.h"
#include "windows/RunDosbHelpWindow.h"
#include "windows/RunGameWindow.h"
#include "windows/ShortcutsWindow.h"

namespace menus {

// Looked up through the window at each use and not kept. Without a main window the result is
// nullptr, so the commands here test it before they call the list.
mainwindow::GamesListWidget *MenuActions::games() const
{
    return m_window ? m_window->parts().games : nullptr;
}

// Shared by the items that only turn to a page; the test for the window stands here so that their
// table entries need none.
void MenuActions::showPage(mainwindow::ShellPage page)
{
    if (m_window)
        m_window->showToolbarPage(page);
}

// Asks first and resets later: open() returns at once, so the size changes in the function
// connected to the sheet's answer, after this method has ended.
void MenuActions::askToResetWindowSize()
{
    if (!m_window)
        return;
    // The sheet names the size the window gets: larger than the initial one where the lists'
    // text size needs more.
    const QSize size = m_window->resetSize();
    auto *sheet = new ui::SmallMessageSheet(core::resetWindowSizeSheet(size.width(), size.height()),
                                            m_window);
    // Nothing here keeps a pointer to the sheet, so it has to delete itself once it is closed.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The main window may be gone by the time the answer comes. The guarded pointer then reads as
    // null, where a copy of the bare m_window would still point at the deleted window.
    QPointer<MainWindow> window = m_window;
    // With `this` as the context object, the connection ends with the menus and the function is
    // not called after them. Button 1 resets the size; any other answer changes nothing.
    connect(sheet, &ui::SmallMessageSheet::answered, this, [window](int pressed) {
        if (pressed == 1 && window)
            window->resetWindowSize();
    });
    sheet->open();
}

// Works on the widget that has the keyboard focus, found by trying its class: a one-line field
// first, then rich text, then plain text. With no focus, or with the focus on another kind of
// widget, each cast gives nullptr and the command does nothing.
void MenuActions::runEditCommand(EditCommand command)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        switch (command) {
        case EditCommand::Undo:
            line->undo();
            break;
        case EditCommand::Cut:
            line->cut();
            break;
        case EditCommand::Copy:
            line->copy();
            break;
        case EditCommand::Paste:
            line->paste();
            break;
        case EditCommand::Clear:
            line->del();
            break;
        case EditCommand::SelectAll:
            line->selectAll();
            break;
        }
        // A line edit is done here; the casts below are for the two multi-line editors.
        return;
    }
    // QTextEdit and QPlainTextEdit offer the same methods but share no base class that declares
    // them. The generic lambda is therefore compiled once for each, and a command added here must
    // exist in both.
    const auto onText = [command](auto *edit) {
        switch (command) {
        case EditCommand::Undo:
            edit->undo();
            break;
        case EditCommand::Cut:
            edit->cut();
            break;
        case EditCommand::Copy:
            edit->copy();
            break;
        case EditCommand::Paste:
            edit->paste();
            break;
        case EditCommand::Clear:
            // Takes out the selection without putting it on the clipboard, unlike cut(), and does
            // nothing when nothing is selected. textCursor() returns a copy, but the copy edits
            // the same document, so the change shows in the field.
            edit->textCursor().removeSelectedText();
            break;
        case EditCommand::SelectAll:
            edit->selectAll();
            break;
        }
    };
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        onText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        onText(plain);
}

// Leaves the choice of folder to folderToReveal() and deals with its result in three ways: an
// empty path ends silently, a path that is no folder gives a warning, and a folder is opened in
// the file manager.
void MenuActions::revealFolder()
{
    QString profile;
    if (m_window) {
        // The list of profiles is found by its object name among the window's children, so
        // renaming that widget would leave the profile empty. folderToReveal() uses the profile
        // for the App Support list and ignores it for the others.
        if (auto *profiles = m_window->findChild<QListWidget *>(QStringLiteral("AppSpprtListbox0"));
            profiles && profiles->currentItem())
            profile = profiles->currentItem()->text();
    }
    const QString folder = folderToReveal(App, App.CurrentSelGame, profile);
    if (folder.isEmpty())
        return;
    // isDir() is false for a missing path and for a plain file alike, so both end in this warning.
    // It shows the last part of the path, not the whole of it.
    if (!QFileInfo(folder).isDir()) {
        core::showWarning(core::replacePlaceholder(core::FolderNotFoundText(), u"#FldrName",
                                                   core::shownName(QFileInfo(folder).fileName())));
        return;
    }
    core::showInFileManager(folder);
}

// Two failures are kept apart, as the user can do different things about them: a page that could
// not be written is reported with the detail of the error, while a written page that would not
// open is reported with its path, so that it can be opened by hand.
void MenuActions::openHelp()
{
    const core::SaveResult page = writeHelpPage();
    if (!page.ok()) {
        core::showWarning(tr("The help page could not be written."), page.detail());
        return;
    }
    if (platform::openWithDesktop(page.path))
        return;
    // The page is written; only the desktop has nothing to show it with.
    core::showWarning(
        tr("The help could not be shown: this computer has no program set up to show web pages."),
        tr("The help is the file %1. Open it in a web browser, or choose a default web browser in "
           "the desktop's settings and press F1 again.")
            .arg(QDir::toNativeSeparators(page.path)));
}

// Brings one console window to the front and uses it again for later runs; a new one is made when
// none is found. Without a current run there is nothing to show and the method ends.
void MenuActions::showRunConsole()
{
    // Linux has no way to bring another program's window to the front: the run's console stands
    // in for the emulator.
    emulator::EmulatorRun *run = emulator::Runs::instance().current();
    if (!run)
        return;
    // Searching the top-level windows also finds a console that was opened elsewhere or is hidden,
    // and spares a pointer that would have to be cleared when the window deletes itself.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *console = qobject_cast<emulator::ConsoleWindow *>(top)) {
            // The console is given the run only when it shows another one; a console already on
            // this run is merely brought forward.
            if (console->shownRun() != run)
                console->showRun(run);
            console->show();
            console->raise();
            console->activateWindow();
            return;
        }
    }
    // Made without a parent, so it is a window of its own and does not go with the main window. It
    // deletes itself on closing, and the next call then makes a new one.
    auto *console = new emulator::ConsoleWindow;
    console->setAttribute(Qt::WA_DeleteOnClose);
    console->showRun(run);
    console->show();
}

// Brings forward a window that is already open and creates none: while no visible top-level window
// has this object name, the menu item does nothing. The name must match exactly, case included.
void MenuActions::raiseWindow(const char *objectName)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(objectName) && top->isVisible()) {
            top->raise();
            top->activateWindow();
            return;
        }
    }
}

// Page 1 is the emulator's page and any other number is the program's own. The table hands over
// the item's index unchanged, so the indexes of the About items must keep to this.
void MenuActions::showAbout(int page)
{
    if (page == 1) {
        // Comes before emulatorAboutShown(), whose first test reads App.vv.
        core::updateNumericVersion();
        const EmulatorAboutShown shown = emulatorAboutShown(App);
        // With no window to open, the message stands in for it. The method ends before m_about is
        // touched, so an About window that is already open stays open.
        if (!shown.window) {
            core::showWarning(shown.message);
            return;
        }
    }
    // Closes the window of an earlier call, so that two pages do not stand open together. m_about
    // is a QPointer: it is null again once that window has deleted itself, and close() is not
    // called on a dead object.
    if (m_about)
        m_about->close();
    m_about = new AboutWindow(page == 1 ? AboutWindow::Page::Emulator : AboutWindow::Page::Program,
                              m_window);
    m_about->setAttribute(Qt::WA_DeleteOnClose);
    m_about->open();
}

namespace {

// An item that is not one of a set.
constexpr int kNo = -1;

// Some windows are wanted in front of the main window: a minimised one is brought back first.
void restoreMinimised(MainWindow *window)
{
    // toggleMinimised() switches between two states, so it is called only while
    // App.Waitformaximize is set; without this test the call could minimise a window that is
    // already open. `window` must not be null, and the callers test it first.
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
    // Read once, so that the check, the drive's values and the sheet all concern the same game.
    // The check comes before slotAt() looks the slot up.
    const qint64 slot = App.CurrentSelGame;
    if (!hasSlot(slot))
        return;
    // On the hard disk or CD-ROM page with drive 3 being edited this gives 3, on the floppy page
    // 0, and on a page about no drive 1, which is C:.
    const int drive = sizeSheetDrive(App.CurrentToolbarStr, window->pageHost()->editedDrive());
    // Item 0 of the set asks for the size of the drive, the other for its free space.
    if (index == 0)
        images::DriveSizeDialog::openFor(window, slot, drive,
                                         images::sizeSetOfDrive(slotAt(slot), drive));
    else
        images::FreeSizeDialog::openFor(window, slot, drive, App.vv);
}

} // namespace

// Each command finds the window it works on through the menus: without a main window (the
// gallery, tests of the table) the commands that need one do nothing. The items that open a
// window open it over the main window, on the current game where it edits one.
const std::vector<MenuActions::CommandEntry> &MenuActions::commands()
{
    using M = MenuActions;
    using mainwindow::ShellPage;
    // Built once, at the first call, and kept until the program ends. The lambdas capture nothing,
    // which is what lets them turn into the plain Command pointer; whatever a command needs must
    // come through `m`, the index or App. Being written inside a member function, they may use the
    // private members of MenuActions.
    static const std::vector<CommandEntry> table = {
        // File
        {MenuItem::AnotherGameMenu, kNo,
         [](M &m, int) {
             if (m.m_window)
                 windows::openRunGameWindow(m.m_window);
         }},
        {MenuItem::RecentMenuitem, kAnyIndex,
         [](M &m, int index) {
             // The index is a place in App.Remember, not a slot. recentSlotToRun() turns it into a
             // slot and gives nothing for a game that was deleted or has lost its title, so an
             // outdated item runs nothing.
             if (const std::optional<qint64> slot = recentSlotToRun(App, index); slot && m.games())
                 m.games()->runSlot(*slot);
         }},
        {MenuItem::RunMenu, kNo,
         [](M &m, int) {
             // Slot 0 is no listed game, so with nothing chosen in the list the command does
             // nothing.
             if (m.games() && App.CurrentSelGame > 0)
                 m.games()->runSlot(App.CurrentSelGame);
         }},
        {MenuItem::OpenDbInFndrMenuitem, kNo,
         [](M &, int) { emulator::showEmulatorInFileManager(); }},
        {MenuItem::FileRestoreGmsListMenuitem, 0,
         [](M &m, int) {
             if (m.m_window)
                 windows::openGamesListCopiesWindow(m.m_window,
                                                    windows::GamesListCopiesWindow::Mode::Save);
         }},
        {MenuItem::FileRestoreGmsListMenuitem, 1,
         [](M &m, int) {
             if (m.m_window)
                 windows::openGamesListCopiesWindow(m.m_window,
                                                    windows::GamesListCopiesWindow::Mode::Restore);
         }},
        {MenuItem::FileSpecDrvCMenuitem, kNo,
         [](M &m, int) {
             preferences::openPreferencesWindow(m.m_window, preferences::Page::BaseDriveC);
         }},
        {MenuItem::SetCapturesMenuitem, kNo,
         [](M &m, int) {
             if (m.m_window)
                 gamefiles::CapturesFolderDialog::openFor(m.m_window, App.CurrentSelGame);
         }},
        {MenuItem::FileCopyFilesMenuitem, kNo,
         [](M &m, int) {
             if (m.m_window)
                 windows::openCopyToolboxSheet(m.m_window);
         }},
        {MenuItem::ActivateMainWndwMenu, kNo,
         [](M &m, int) {
             // Serves both ways: the same item minimises the window and brings it back.
             if (m.m_window)
                 m.m_window->toggleMinimised();
         }},
        {MenuItem::FileQuit, kNo,
         [](M &m, int) {
             // Quitting goes through the window's close event, where it can still be refused, and
             // does not end the application directly.
             if (m.m_window)
                 m.m_window->close();
         }},
        // Edit
        {MenuItem::EditUndo, kNo, [](M &m, int) { m.runEditCommand(EditCommand::Undo); }},
        {MenuItem::EditCut, kNo, [](M &m, int) { m.runEditCommand(EditCommand::Cut); }},
        {MenuItem::EditCopy, kNo, [](M &m, int) { m.runEditCommand(EditCommand::Copy); }},
        {MenuItem::EditPaste, kNo, [](M &m, int) { m.runEditCommand(EditCommand::Paste); }},
        {MenuItem::EditClear, kNo, [](M &m, int) { m.runEditCommand(EditCommand::Clear); }},
        {MenuItem::EditSelectAll, kNo, [](M &m, int) { m.runEditCommand(EditCommand::SelectAll); }},
        {MenuItem::EditSetDefMenuitem, kNo,
         [](M &m, int) {
             // The target follows from the page shown at this moment. The Option key is read here
             // as well, while the item is being chosen, since it may be released soon after.
             if (m.m_window)
                 ui::runDefaults(ui::defaultsTargetFor(m.pageShown()), platform::optionKeyHeld());
         }},
        {MenuItem::EditAutoeMenu, kNo,
         [](M &m, int) {
             // The script belongs to a listed game, so slot 0 opens no editor.
             if (m.m_window && App.CurrentSelGame > 0)
                 settings::AutoexecEditorDialog::openFor(m.m_window, App.CurrentSelGame,
                                                         EmulatorFacts::fromApp());
         }},
        {MenuItem::PreferencesMenu, kNo,
         [](M &m, int) { preferences::openPreferencesWindow(m.m_window); }},
        // View
        {MenuItem::GameslistMenu, kAnyIndex,
         [](M &m, int index) {
             // The item fits every index, so the range is checked here: 0 to 4 are lists, and
             // another number does not reach showList().
             if (m.games() && index >= 0 && index <= 4)
                 m.games()->showList(index);
         }},
        {MenuItem::FileResetWndwSizeMenuitem, kNo, [](M &m, int) { m.askToResetWindowSize(); }},
        // Genre
        {MenuItem::GenreListedMenuitem, kAnyIndex,
         [](M &m, int index) {
             // An index without a genre, such as 1, gives nothing, and the list stays as it is.
             // The -1 of item 0 is a value like the others and is passed on.
             if (const std::optional<qint64> genre = genreOfItem(index); genre && m.games())
                 m.games()->showGenre(*genre);
         }},
        // Games
        {MenuItem::GameInfoMenu, kNo, [](M &m, int) { m.showPage(ShellPage::GameInfo); }},
        {MenuItem::GameIcoMenuitem, kNo,
         [](M &m, int) {
             if (m.m_window)
                 gamefiles::GameIconDialog::openFor(m.m_window, App.CurrentSelGame);
         }},
        {MenuItem::GamesParametersMenu, kNo,
         [](M &m, int) {
             if (m.m_window)
                 gamefiles::GameParamsDialog::openFor(m.m_window, App.CurrentSelGame);
         }},
        {MenuItem::GmsReadmeMenu, 0,
         [](M &m, int) { gamefiles::openChosenReadme(m.m_window, false); }},
        {MenuItem::GmsReadmeMenu, 1,
         [](M &m, int) { gamefiles::openChosenReadme(m.m_window, true); }},
        {MenuItem::AddGamesMenu, 0,
         [](M &m, int) {
             if (m.m_window && m.games() && entries::hasNewGameWizard())
                 entries::addGameWithWizard(m.m_window, m.games());
         }},
        {MenuItem::AddGamesMenu, 1,
         [](M &m, int) {
             // Removal needs a slot above 0. Slot 0 holds the drive path that folderToReveal()
             // uses for entries without a folder of their own, so it must not be taken away from
             // here.
             if (m.m_window && m.games() && App.CurrentSelGame > 0)
                 entries::removeGameWithQuestion(m.m_window, m.games(), App.CurrentSelGame);
         }},
        // Drives
        {MenuItem::DrivesSubMenuitem, 0, [](M &m, int) { m.showPage(ShellPage::Floppy); }},
        {MenuItem::DrivesSubMenuitem, 1, [](M &m, int) { m.showPage(ShellPage::HardDisk); }},
        {MenuItem::DrivesSubMenuitem, 2, [](M &m, int) { m.showPage(ShellPage::CdRom); }},
        {MenuItem::ViewGmsFldrinFndrMenuitem, kNo, [](M &m, int) { m.revealFolder(); }},
        {MenuItem::DrivesSubMenuitem, 3,
         [](M &m, int) {
             if (m.m_window)
                 windows::RamDiskDialog::openFor(m.m_window, App.CurrentSelGame);
         }},
        {MenuItem::FldrDiskSizeMenu, kAnyIndex,
         [](M &m, int index) {
             if (m.m_window)
                 openSizeSheet(m.m_window, index);
         }},
        {MenuItem::DrivesSubMenuitem, 4,
         [](M &m, int) {
             if (m.m_window)
                 openToolboxDriveItem(m.m_window);
         }},
        // Graphics
        {MenuItem::GraphicsMenuitem, 0, [](M &m, int) { m.showPage(ShellPage::Display); }},
        {MenuItem::GraphicsMenuitem, 1,
         [](M &m, int) {
             // The facts about the emulator are asked for when the dialog opens, not when the
             // menus are built; the other Graphics dialogs that need them do the same.
             if (m.m_window)
                 settings::ScalerDialog::openFor(m.m_window, App.CurrentSelGame,
                                                 core::currentEmulatorFacts());
         }},
        {MenuItem::GraphicsMenuitem, 2,
         [](M &m, int) {
             if (m.m_window)
                 settings::FrameskipDialog::openFor(m.m_window, App.CurrentSelGame);
         }},
        {MenuItem::GraphicsMenuitem, 3,
         [](M &m, int) {
             if (m.m_window)
                 settings::RenderOptionsSheet::openFor(m.m_window, App.CurrentSelGame,
                                                       core::currentEmulatorFacts());
         }},
        // The video memory and the CGA options are two pages of one dialog.
        {MenuItem::GraphicsVgaMenuitem, 0,
         [](M &m, int) {
             if (m.m_window)
                 settings::MachineOptionDialog::openFor(m.m_window, App.CurrentSelGame,
                                                        core::currentEmulatorFacts());
         }},
        {MenuItem::GraphicsVgaMenuitem, 1,
         [](M &m, int) {
             if (m.m_window)
                 settings::VgaOptionsDialog::openFor(m.m_window, App.CurrentSelGame,
                                                     core::currentEmulatorFacts());
         }},
        {MenuItem::GraphicsVgaMenuitem, 2,
         [](M &m, int) {
             if (m.m_window)
                 settings::MachineOptionDialog::openFor(m.m_window, App.CurrentSelGame,
                                                        core::currentEmulatorFacts());
         }},
        {MenuItem::GraphicsVgaMenuitem, 3,
         [](M &m, int) {
             if (m.m_window)
                 settings::GlideDialog::openFor(m.m_window, App.CurrentSelGame,
                                                core::currentEmulatorFacts());
         }},
        // DOSBox
        {MenuItem::FileRunDosboxMenu, kNo,
         [](M &m, int) {
             // The run window asks for this run's machine, frame skip and drives; OK starts it.
             if (m.m_window)
                 restoreMinimised(m.m_window);
             // Stands outside the test above: only restoring needs a main window, as it calls into
             // it.
             settings::openRunDosboxWindow(m.m_window);
         }},
        {MenuItem::RunDosbHelpMenu, kNo,
         [](M &m, int) {
             if (m.m_window)
                 windows::openRunDosbHelpWindow(m.m_window);
         }},
        {MenuItem::DosbMountMenu, 0,
         [](M &m, int) {
             // Opens without a main window too. open() does not wait for the user, so the sheet
             // has to free itself on closing.
             auto *sheet = new ui::CountCdSheet(ui::CountCdSheet::Task::CountCd, m.m_window);
             sheet->setAttribute(Qt::WA_DeleteOnClose);
             sheet->open();
         }},
        {MenuItem::DosbMountMenu, 1,
         [](M &m, int) {
             if (!m.m_window)
                 return;
             // Comes before the window is opened, so that it appears over a main window that is
             // already back on the screen.
             restoreMinimised(m.m_window);
             windows::showMountCommands(m.m_window, App.CurrentSelGame, platform::optionKeyHeld());
         }},
        {MenuItem::DosbMountMenu, 2,
         [](M &m, int) {
             if (m.m_window)
                 windows::openConfigurationViewer(m.m_window, App.CurrentSelGame);
         }},
        {MenuItem::DosbMountMenu, 3, [](M &, int) { emulator::testMountCommands(); }},
        {MenuItem::DosbMountMenu, 4, [](M &, int) { emulator::runToolboxInformation(); }},
        {MenuItem::DosbImgMakeGuiMenuitem, kNo,
         [](M &m, int) {
             if (!m.m_window)
                 return;
             restoreMinimised(m.m_window);
             images::ImageMakerWizard::openOver(m.m_window);
         }},
        {MenuItem::VadiConfFldrMenuitem, kNo, [](M &, int) { emulator::showVadiConfigFolder(); }},
        // Window
        {MenuItem::WndwMainMenuitem, 0,
         [](M &m, int) {
             if (!m.m_window)
                 return;
             // raise() and activateWindow() change the stacking and the focus, not the minimised
             // state, so a minimised window has to be restored first.
             restoreMinimised(m.m_window);
             m.m_window->raise();
             m.m_window->activateWindow();
         }},
        {MenuItem::WndwMainMenuitem, 1, [](M &m, int) { m.raiseWindow("ConsoleWndw"); }},
        // The item says "Show" or "Hide" as the shortcuts window is, also when the window is
        // closed on its own.
        {MenuItem::WndwMainMenuitem, 2,
         [](M &m, int) {
             // The pointer is fetched after the toggle, since the window may not exist before it,
             // and it is tested because it can still be null.
             windows::toggleShortcutsWindow(m.m_window);
             // This runs each time the item is chosen. Without UniqueConnection, the third choice
             // would leave three connections and refresh the menus three times for one change. Qt
             // can recognise a repeated connection only for a member function, so refresh() is
             // named directly and not wrapped in a lambda.
             if (windows::ShortcutsWindow *shortcuts = windows::shortcutsWindow())
                 QObject::connect(shortcuts, &windows::ShortcutsWindow::visibilityChanged, &m,
                                  &MenuActions::refresh, Qt::UniqueConnection);
         }},
        {MenuItem::WndwMenuitem, 0, [](M &m, int) { m.showRunConsole(); }},
        {MenuItem::WndwMenuitem, 1,
         [](M &m, int) { preferences::openPreferencesWindow(m.m_window); }},
        {MenuItem::WndwMenuitem, 2, [](M &m, int) { m.raiseWindow("ResetSettingsWndw"); }},
        // Help
        {MenuItem::MvHelpMenuitem, 0, [](M &m, int) { m.openHelp(); }},
        {MenuItem::MvToolbMenuitem, 0,
         [](M &m, int) {
             if (!m.m_window)
                 return;
             restoreMinimised(m.m_window);
             toolbox::openToolboxAboutSheet(m.m_window);
         }},
        {MenuItem::HelpSB16Menu, 0,
         [](M &m, int) {
             toolbox::showToolboxDocument(toolbox::ToolboxDocument::SoundBlasterLicense,
                                          m.m_window);
         }},
        {MenuItem::HelpSB16Menu, 1,
         [](M &m, int) {
             toolbox::showToolboxDocument(toolbox::ToolboxDocument::SoundBlasterReadme, m.m_window);
         }},
        {MenuItem::HelpSVGAPtchMenu, kNo,
         [](M &m, int) {
             toolbox::showToolboxDocument(toolbox::ToolboxDocument::SvgaPatchReadme, m.m_window);
         }},
        {MenuItem::AboutMenuitem, kAnyIndex, [](M &m, int index) { m.showAbout(index); }},
        {MenuItem::CountMenu, kNo,
         [](M &m, int) {
             // The window is given the function that lists the devices, not a finished list, so
             // the devices are looked up when the window calls it. show() leaves the other windows
             // usable meanwhile, unlike the open() of the sheets.
             auto *count
                 = new settings::CountSerialPortsWindow(&platform::hostSerialDevices, m.m_window);
             count->setAttribute(Qt::WA_DeleteOnClose);
             count->show();
         }},
    };
    return table;
}

// Takes the first entry that fits, so a kAnyIndex entry placed before a numbered one of the same
// item would hide it. DosbMountMenu with index 2 fits only the entry numbered 2, while
// RecentMenuitem fits with any index. kAnyIndex is -2 to stay apart from the -1 of single items,
// which must match like any other number.
MenuActions::Command MenuActions::commandOf(const MenuItemEntry &item)
{
    for (const CommandEntry &entry : commands()) {
        if (entry.item == item.item && (entry.index == kAnyIndex || entry.index == item.index))
            return entry.run;
    }
    return nullptr;
}

} // namespace menus
