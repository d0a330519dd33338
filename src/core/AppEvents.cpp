#include "core/AppEvents.h"

#include <QMetaMethod>

#include "core/App.h"
#include "core/StoredPathForm.h"
#include "platform/SpecialFolders.h"

AppEvents &AppEvents::instance()
{
    static AppEvents *events = new AppEvents;
    return *events;
}

bool AppEvents::hasSmallMessageSheet() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&AppEvents::smallMessageSheetRequested));
}

void markSlotUnsaved(qint64 slot)
{
    if (slot >= core::kFirstToolboxSlot && slot <= core::kLastIncludedSlot)
        App.NowSaveToolbox = true;
    else if (slot >= core::kFirstUserGameSlot && slot <= App.NumberOfGames)
        App.GamesHasBeenSaved = false;
    else if (slot != core::kStandardProfileSlot)
        return;
    emit AppEvents::instance().changesToSave();
}

void markSlotsChanged(const QList<qint64> &changedSlots)
{
    for (const qint64 slot : changedSlots)
        markSlotUnsaved(slot);
    if (changedSlots.size() == 1)
        emit AppEvents::instance().slotChanged(changedSlots.constFirst());
    else if (changedSlots.size() > 1)
        emit AppEvents::instance().gamesListReset();
}

bool editSlot(qint64 slot, const std::function<void(GameSlot &)> &change)
{
    if (!hasSlot(slot))
        return false;
    GameSlot &game = slotAt(slot);
    const GameSlot was = game;
    const core::StoredPaths before = core::storedPaths(game);
    change(game);
    // A path the change gave in full is stored as every other is: in the "~/" form. The paths it
    // left alone stay as they are.
    core::shortenChangedPaths(game, before, App.Ownername, platform::homeFolder());
    // A window's OK that stores what the game held already changed nothing: nothing is to be
    // saved and no one is to be told.
    if (game == was)
        return true;
    // A user's slot flagged removed before and after is in no file: a game being added (its slot
    // reserved until OK) or one removed already. Its edits are shown, but nothing is to be saved
    // for them; a Cancel leaves the list as it was.
    const bool storedNowhere
        = slot >= core::kFirstUserGameSlot && was.GameHasBeenDeleted && game.GameHasBeenDeleted;
    if (!storedNowhere)
        markSlotUnsaved(slot);
    emit AppEvents::instance().slotChanged(slot);
    return true;
}
