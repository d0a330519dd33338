#pragma once

// A dialog's OK storing its choice in a game: the one write path (editSlot) with the check that
// leaves a game untouched when the choice is what it holds already.

#include "core/App.h"
#include "core/AppEvents.h"

// Stores a dialog's choice `value` in the game in `slot` through `write` (by editSlot), unless
// `read` finds the game holding it already: a choice left as it was stores nothing. Returns
// whether it stored.
template<typename Value>
bool storeChoiceInSlot(qint64 slot, const Value &value, Value (*read)(const GameSlot &),
                       void (*write)(GameSlot &, const Value &))
{
    if (!hasSlot(slot) || read(slotAt(slot)) == value)
        return false;
    return editSlot(slot, [&](GameSlot &g) { write(g, value); });
}
