/*
 * Works out which readme of the selected game is meant and opens it, and lets the info page open
 * the game info dialog. The choice comes from the readme list on the page where that can be used,
 * else from the game's folder on disk. The callbacks hold their window through a QPointer, which
 * turns null if the window is destroyed before they run.
 */
#include "gamefiles/InstallGameFiles.h"

#include <QComboBox>
#include <QPointer>
#include <QWidget>

#include "core/App.h"
#include "gamefiles/GameFolderFiles.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/ReadmeOpening.h"
#include "mainwindow/GameInfoPage.h"
#include "ui/GamePage.h"
#include "ui/NameRows.h"
#include "windows/ContentViewerDialog.h"

namespace gamefiles {

namespace {

// The page `widget` lies on.
const ui::GamePage *pageOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto *page = qobject_cast<const ui::GamePage *>(widget))
            return page;
    }
    return nullptr;
}

} // namespace

GameReadmeChoice selectedGameReadme(QWidget *window)
{
    const qint64 slot = App.CurrentSelGame;
    if (slot <= 0 || !hasSlot(slot))
        return {};
    auto *readmes
        = window ? window->findChild<QComboBox *>(QStringLiteral("ReadmePopup")) : nullptr;
    // The list counts only while its page shows the selected game; filled for another slot, it
    // could name that game's readme.
    if (const ui::GamePage *page = pageOf(readmes); page && page->shownSlot() == slot) {
        // With no row chosen the name stays empty, so openChosenReadme opens nothing, but the
        // count is still reported.
        if (readmes->currentIndex() < 0)
            return {{}, {}, readmes->count()};
        return {readmes->currentData().toString(), ui::nameOfRow(readmes, readmes->currentIndex()),
                readmes->count()};
    }
    const QString folder = readmeFolderOfGame(slot);
    const QStringList names = readmeFiles(folder);
    // In a folder without readmes, value(0) gives an empty name.
    return {folder, names.value(0), int(names.size())};
}

void openChosenReadme(QWidget *window, bool withTextEditor)
{
    const GameReadmeChoice chosen = selectedGameReadme(window);
    if (!chosen.name.isEmpty())
        openReadmeOver(window, chosen.folder, chosen.name, withTextEditor);
}

bool openReadmeOver(QWidget *over, const QString &folder, const QString &name, bool withTextEditor)
{
    QPointer<QWidget> parent(over);
    return openReadme(folder, name, withTextEditor, [parent](const QString &path) {
        windows::openReadmeViewer(parent, path, App.CurrentSelGame);
    });
}

void installGameFilesCommands(QWidget *window, mainwindow::GameInfoPage *info)
{
    QPointer<QWidget> over(window);
    if (info) {
        info->setDialogOpener([over](qint64 slot, int page) {
            if (over)
                GameInfoDialog::openFor(over, slot, page);
        });
    }
}

} // namespace gamefiles
