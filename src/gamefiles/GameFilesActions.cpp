#include "gamefiles/InstallGameFiles.h"

#include <QComboBox>
#include <QPointer>
#include <QWidget>

#include "core/App.h"
#include "gamefiles/CapturesFolderDialog.h"
#include "gamefiles/GameIconDialog.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/GameParamsDialog.h"
#include "gamefiles/ReadmeOpening.h"
#include "mainwindow/GameInfoPage.h"
#include "menus/MenuActions.h"

namespace gamefiles {

namespace {

// The readme chosen on the drive C page, opened from the folder it was listed from.
void openChosenReadme(QWidget *window, bool withTextEditor)
{
    auto *readmes
        = window ? window->findChild<QComboBox *>(QStringLiteral("ReadmePopup")) : nullptr;
    if (!readmes || readmes->currentIndex() < 0)
        return;
    openReadme(readmes->currentData().toString(), readmes->currentText(), withTextEditor);
}

} // namespace

void installGameFilesCommands(QWidget *window, mainwindow::GameInfoPage *info)
{
    QPointer<QWidget> over(window);
    if (info) {
        info->setDialogOpener([over](qint64 slot, int page) {
            if (over)
                GameInfoDialog::openFor(over, slot, page);
        });
    }
    menus::installCommand(QStringLiteral("SetCapturesMenuitem"), [over] {
        if (over)
            CapturesFolderDialog::openFor(over, App.CurrentSelGame);
    });
    menus::installCommand(QStringLiteral("GameIcoMenuitem"), [over] {
        if (over)
            GameIconDialog::openFor(over, App.CurrentSelGame);
    });
    menus::installCommand(QStringLiteral("GamesParametersMenu"), [over] {
        if (over)
            GameParamsDialog::openFor(over, App.CurrentSelGame);
    });
    menus::installCommand(QStringLiteral("GmsReadmeMenu0"),
                          [over] { openChosenReadme(over, false); });
    menus::installCommand(QStringLiteral("GmsReadmeMenu1"),
                          [over] { openChosenReadme(over, true); });
}

} // namespace gamefiles
