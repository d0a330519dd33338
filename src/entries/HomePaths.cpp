#include "entries/HomePaths.h"

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/StoredPathForm.h"
#include "data/SlotRepairs.h"
#include "platform/SpecialFolders.h"

namespace entries {

QList<qint64> shortenHomePaths(const QString &home)
{
    const QString homeFolder = home.isEmpty() ? platform::homeFolder() : home;
    QList<qint64> changed;
    const qint64 last = qMin(App.NumberOfGames, qint64(App.Games.size()) - 1);
    // Nearly every path is in its stored form already: the slots are read, several ranges at
    // once, for the few that may not be.
    const core::StoredPathCheck check(App.Ownername, homeFolder);
    for (const qint64 slot : data::pickSlots(0, last, check)) {
        if (core::shortenStoredPaths(slotAt(slot), App.Ownername, homeFolder))
            changed.append(slot);
    }
    markSlotsChanged(changed);
    return changed;
}

} // namespace entries
