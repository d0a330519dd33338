#include "menus/MenuActions.h"

// The bodies of the commands that do more than open a window: the edit commands on the focused
// field, the folder and help page opened on the desktop, the run's console and the About window.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "core/App.h"
#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/ProgramMessages.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorRun.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "menus/AboutWindow.h"
#include "menus/HelpPage.h"
#include "menus/MenuDecisions.h"
#include "platform/FileManager.h"
#include "ui/SmallMessageSheet.h"

namespace menus {

mainwindow::GamesListWidget *MenuActions::games() const
{
    return m_window ? m_window->parts().games : nullptr;
}

void MenuActions::showPage(mainwindow::ShellPage page)
{
    if (m_window)
        m_window->showToolbarPage(page);
}

void MenuActions::askToResetWindowSize()
{
    if (!m_window)
        return;
    // The sheet names the size the window gets: larger than the initial one where the lists'
    // text size needs more.
    const QSize size = m_window->resetSize();
    auto *sheet = new ui::SmallMessageSheet(core::resetWindowSizeSheet(size.width(), size.height()),
                                            m_window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MainWindow> window = m_window;
    connect(sheet, &ui::SmallMessageSheet::answered, this, [window](int pressed) {
        if (pressed == 1 && window)
            window->resetWindowSize();
    });
    sheet->open();
}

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
        return;
    }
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

void MenuActions::revealFolder()
{
    QString profile;
    if (m_window) {
        if (auto *profiles = m_window->findChild<QListWidget *>(QStringLiteral("AppSpprtListbox0"));
            profiles && profiles->currentItem())
            profile = profiles->currentItem()->text();
    }
    const QString folder = folderToReveal(App, App.CurrentSelGame, profile);
    if (folder.isEmpty())
        return;
    if (!QFileInfo(folder).isDir()) {
        core::showWarning(core::replacePlaceholder(core::FolderNotFoundText(), u"#FldrName",
                                                   QFileInfo(folder).fileName()));
        return;
    }
    core::showInFileManager(folder);
}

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

void MenuActions::showRunConsole()
{
    // Linux has no way to bring another program's window to the front: the run's console stands
    // in for the emulator.
    emulator::EmulatorRun *run = emulator::Runs::instance().current();
    if (!run)
        return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *console = qobject_cast<emulator::ConsoleWindow *>(top)) {
            if (console->shownRun() != run)
                console->showRun(run);
            console->show();
            console->raise();
            console->activateWindow();
            return;
        }
    }
    auto *console = new emulator::ConsoleWindow;
    console->setAttribute(Qt::WA_DeleteOnClose);
    console->showRun(run);
    console->show();
}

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

void MenuActions::showAbout(int page)
{
    if (page == 1) {
        core::updateNumericVersion();
        const EmulatorAboutShown shown = emulatorAboutShown(App);
        if (!shown.window) {
            core::showWarning(shown.message);
            return;
        }
    }
    if (m_about)
        m_about->close();
    m_about = new AboutWindow(page == 1 ? AboutWindow::Page::Emulator : AboutWindow::Page::Program,
                              m_window);
    m_about->setAttribute(Qt::WA_DeleteOnClose);
    m_about->open();
}

} // namespace menus
