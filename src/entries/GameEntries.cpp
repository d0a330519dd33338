#include "entries/GameEntries.h"

#include <QHash>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "data/ArraySizing.h"
#include "data/RecentGames.h"
#include "data/RepairState.h"
#include "emulator/EmulatorSettingsHome.h"
#include "entries/EntryTexts.h"
#include "entries/ProfileFolder.h"
#include "entries/ProfileNames.h"

namespace entries {

namespace {

// What each reservation still open took: App.NumberOfGames, and the game selected and the one
// edited, which the new slot stands in for while it is filled. Giving the slot back restores them,
// so that the menus and pages go on with the game the list still shows selected.
struct Reservation
{
    qint64 numberOfGames = 0;
    qint64 selected = 0;
    qint64 edited = 0;
};

QHash<qint64, Reservation> &openReservations()
{
    static QHash<qint64, Reservation> reservations;
    return reservations;
}

} // namespace

QString listProtectedDetail()
{
    // The item is named by the captions the menu bar shows it by, in the program's language.
    const QString item = QString(core::FileMenuText()).remove(QLatin1Char('&'))
        + QStringLiteral(" > ")
        + QString(core::FileGmsListCopyRestoreText()).remove(QLatin1Char('&'));
    return core::replacePlaceholder(ListProtectedDetailText(), u"#RestoreItem", item);
}

bool entriesMayChange()
{
    if (!App.DontSaveGames)
        return true;
    core::showWarning(ListProtectedText(), listProtectedDetail());
    return false;
}

qint64 reserveNewGameSlot()
{
    if (!entriesMayChange())
        return -1;
    const qint64 numberBefore = App.NumberOfGames;
    const qint64 maxBefore = App.MaxNumberOfGames;
    const std::size_t sizeBefore = App.Games.size();
    const qint64 slot = qMax(App.NumberOfGames, core::kFirstUserGameSlot - 1) + 1;
    if (slot > data::kHighestNumberOfGames) {
        core::showWarning(NoRoomForGameText());
        return -1;
    }
    App.NumberOfGames = slot;
    if (!data::makeRoomForAddedGame() || !hasSlot(slot)) {
        App.NumberOfGames = numberBefore;
        App.MaxNumberOfGames = maxBefore;
        App.Games.resize(sizeBefore);
        core::showWarning(NoRoomForGameText());
        return -1;
    }
    GameSlot &game = slotAt(slot);
    game = GameSlot {};
    game.GameHasBeenDeleted = true;
    openReservations().insert(slot, {numberBefore, App.CurrentSelGame, App.csg});
    // The count kept in the preferences takes the new game once it is accepted: saved while the
    // wizard is open (a save after a run's end), the file names no game a Cancel then drops.
    App.CurrentSelGame = slot;
    App.csg = slot;
    return slot;
}

void giveBackNewGameSlot(qint64 slot)
{
    const auto reservation = openReservations().constFind(slot);
    if (reservation == openReservations().constEnd())
        return;
    const Reservation before = reservation.value();
    openReservations().remove(slot);
    if (hasSlot(slot))
        slotAt(slot) = GameSlot {};
    if (App.NumberOfGames == slot)
        App.NumberOfGames = before.numberOfGames;
    data::repairState().FixNumberofGames = App.NumberOfGames + 1;
    if (App.CurrentSelGame == slot)
        App.CurrentSelGame = before.selected;
    if (App.csg == slot)
        App.csg = before.edited;
}

void acceptNewGame(qint64 slot)
{
    openReservations().remove(slot);
    if (!hasSlot(slot))
        return;
    data::repairState().FixNumberofGames = App.NumberOfGames + 1;
    // A new game always gets a name and folder of its own, whatever the filling copied into it.
    // It also gets the keyboard layout the preferences give games added from now on.
    editSlot(slot, [](GameSlot &g) {
        g.GameHasBeenDeleted = false;
        g.ProfilShortname.clear();
        if (!App.kbdStandard.trimmed().isEmpty())
            g.kbdlayout = App.kbdStandard;
        // The standard settings leave the scaler alone. Left empty, the first run would store
        // "normal2x" and the next start "none": a game quit before its first run would come back
        // with another scaler than one run at once. It gets the first run's scaler now.
        if (g.Scalertype.isEmpty())
            g.Scalertype = QStringLiteral("normal2x");
    });
    nameUnnamedProfiles();
}

bool isRemovableGame(qint64 slot)
{
    return slot >= core::kFirstUserGameSlot && slot <= App.NumberOfGames && hasSlot(slot)
        && !slotAt(slot).GameHasBeenDeleted;
}

bool removeGame(qint64 slot, const QString &mark)
{
    if (!isRemovableGame(slot) || !entriesMayChange())
        return false;
    editSlot(slot, [](GameSlot &g) { g.GameHasBeenDeleted = true; });
    data::noteGamesMoved(slot);
    // The folder goes with the program's files once the list on the disk leaves the game out: a
    // program killed before would start with the game, its configuration and key maps gone.
    App.FoldersAwaitingTheList.append(
        {slotAt(slot).ProfilShortname.toString(), mark, App.GamesMovedCount});
    if (App.CurrentSelGame == slot)
        App.CurrentSelGame = core::kStandardProfileSlot;
    if (App.csg == slot)
        App.csg = core::kStandardProfileSlot;
    return true;
}

void cleanUpFoldersOfSavedRemovals()
{
    QList<AppState::RemovedGameFolder> due;
    for (auto folder = App.FoldersAwaitingTheList.begin();
         folder != App.FoldersAwaitingTheList.end();) {
        // A run going on writes its captures into a place of its own, put into the folder when
        // it ends: cleaned up meanwhile, the folder would come back under the game's name then,
        // apart from the rest and in no list. It waits for that run's end (runOutputsPut).
        if (folder->moves <= App.GamesMovedOnDisk
            && !emulator::runOutputsWaitInside(profileFolderPath(folder->shortName))) {
            due.append(std::move(*folder));
            folder = App.FoldersAwaitingTheList.erase(folder);
        } else {
            ++folder;
        }
    }
    // A game of the list that names the folder now (one read again, a copy restored) keeps it.
    for (const AppState::RemovedGameFolder &folder : std::as_const(due))
        cleanUpUnusedProfileFolder(folder.shortName, folder.mark);
}

} // namespace entries
