#include "core/AppEvents.h"

#include "core/App.h"

AppEvents &AppEvents::instance()
{
    static AppEvents *events = new AppEvents;
    return *events;
}

void markSlotUnsaved(qint64 slot)
{
    if (slot >= core::kFirstToolboxSlot && slot <= core::kLastIncludedSlot)
        App.NowSaveToolbox = true;
    else if (slot >= core::kFirstUserGameSlot && slot <= App.NumberOfGames)
        App.GamesHasBeenSaved = false;
}

bool editSlot(qint64 slot, const std::function<void(GameSlot &)> &change)
{
    if (!hasSlot(slot))
        return false;
    change(slotAt(slot));
    markSlotUnsaved(slot);
    emit AppEvents::instance().slotChanged(slot);
    return true;
}
