#include "entries/EntryActions.h"

#include <memory>

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/TextCleanup.h"
#include "entries/CapturesFolder.h"
#include "entries/GameEntries.h"
#include "entries/ProgramEntry.h"
#include "entries/RemoveRequestSheet.h"
#include "gamefiles/GameInfoTexts.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "platform/PathForms.h"
#include "ui/WindowPlacement.h"

namespace entries {

namespace {

NewGameWizard &installedWizard()
{
    static NewGameWizard wizard;
    return wizard;
}

// The program may have minimised its window for a run; a question is asked in a window in sight.
void bringBack(QWidget *window)
{
    if (!App.Waitformaximize || !window)
        return;
    ui::showUnminimised(window);
    window->raise();
    window->activateWindow();
    App.Waitformaximize = false;
}

bool isShown(mainwindow::GamesListWidget *games, qint64 slot)
{
    return games->filter()->rowOfSlot(slot) >= 0;
}

// The new game's row is selected in the user's games list; a filter that hides it goes.
void showAddedGame(mainwindow::GamesListWidget *games, qint64 slot)
{
    if (App.CurrentSelList != core::LeftBarList::UsersGames)
        games->showList(mainwindow::UsersGamesList);
    games->showNewGame(slot);
    if (isShown(games, slot))
        return;
    games->showGenre(-1);
    if (!isShown(games, slot) && App.ListFavsOnly) {
        mainwindow::switchFavourites();
        games->refill();
    }
    if (!isShown(games, slot) && App.ListIcosOnly) {
        mainwindow::switchIcons();
        games->refill();
    }
    games->selectSlot(slot);
}

} // namespace

void setNewGameWizard(NewGameWizard wizard)
{
    installedWizard() = std::move(wizard);
}

bool hasNewGameWizard()
{
    return bool(installedWizard());
}

void addGameWithWizard(QWidget *window, mainwindow::GamesListWidget *games)
{
    if (!installedWizard())
        return;
    bringBack(window);
    const qint64 slot = reserveNewGameSlot();
    if (slot < 0)
        return;
    QPointer<mainwindow::GamesListWidget> list(games);
    auto answered = std::make_shared<bool>(false);
    installedWizard()(window, slot, [slot, list, answered](bool ok) {
        if (*answered)
            return;
        *answered = true;
        if (ok) {
            acceptNewGame(slot);
            if (list)
                showAddedGame(list, slot);
            return;
        }
        giveBackNewGameSlot(slot);
        if (list)
            list->refill();
    });
}

void addDroppedProgram(QWidget *window, mainwindow::GamesListWidget *games, const QString &path,
                       std::function<void()> done)
{
    const auto finish = [&done] {
        if (done)
            done();
    };
    if (!installedWizard() || !entriesMayChange()) {
        finish();
        return;
    }
    bringBack(window);
    const qint64 slot = reserveNewGameSlot();
    if (slot < 0) {
        finish();
        return;
    }
    editSlot(slot, [&path](GameSlot &g) { g.Drivepathes[1] = path; });
    if (fillSlotFromProgram(slot, platform::fullHostPath(path)) != ProgramOutcome::Taken) {
        giveBackNewGameSlot(slot);
        finish();
        return;
    }
    // The wizard opens with the program's own name as the title, for the user to change, shown
    // as the name is: an override in it would turn around every text the title goes into.
    const QString title = core::shownName(core::toSingleLine(QFileInfo(path).fileName()));
    editSlot(slot, [&title](GameSlot &g) {
        if (g.GameTitle.isEmpty())
            g.GameTitle = title;
    });
    QPointer<mainwindow::GamesListWidget> list(games);
    auto answered = std::make_shared<bool>(false);
    installedWizard()(window, slot, [slot, list, answered, done](bool ok) {
        if (*answered)
            return;
        *answered = true;
        if (ok) {
            acceptNewGame(slot);
            if (list)
                showAddedGame(list, slot);
        } else {
            giveBackNewGameSlot(slot);
            if (list)
                list->refill();
        }
        if (done)
            done();
    });
}

void removeGameWithQuestion(QWidget *window, mainwindow::GamesListWidget *games, qint64 slot)
{
    if (!isRemovableGame(slot) || !entriesMayChange())
        return;
    bringBack(window);
    auto *sheet = new RemoveRequestSheet(slot, window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<mainwindow::GamesListWidget> list(games);
    QObject::connect(sheet, &RemoveRequestSheet::removalConfirmed, sheet, [list](qint64 removed) {
        // The list is refilled with the removed row still current, so that the row taking its
        // place is selected.
        if (removeGame(removed, gamefiles::ProfileDeactivatedText()) && list)
            list->refill();
    });
    sheet->open();
}

} // namespace entries
