/*
 * Turns a slot into an identity and an identity back into a slot, with one shared test of what
 * counts as a listed game, so that deleted, untitled and out-of-range slots neither yield an
 * identity nor match one.
 */
#include "data/GameIdentity.h"

#include "core/App.h"

namespace data {

namespace {

bool holdsListedGame(qint64 slot)
{
    // The range and hasSlot come first, so slotAt is reached only for a slot that is there.
    return slot >= core::kFirstUserGameSlot && slot <= App.NumberOfGames && hasSlot(slot)
        && !slotAt(slot).GameHasBeenDeleted && !slotAt(slot).GameTitle.isEmpty();
}

} // namespace

GameIdentity identityOf(qint64 slot)
{
    if (!holdsListedGame(slot))
        return {};
    return {slotAt(slot).ProfilShortname.toString(), slotAt(slot).GameTitle.toString()};
}

bool holdsGame(qint64 slot, const GameIdentity &game)
{
    if (game.isEmpty() || !holdsListedGame(slot))
        return false;
    const GameSlot &held = slotAt(slot);
    // A short name decides alone, so a renamed game still matches; titles are compared only for an
    // identity without one.
    return game.shortName.isEmpty() ? held.GameTitle.toString() == game.title
                                    : held.ProfilShortname.toString() == game.shortName;
}

qint64 slotOfGame(const GameIdentity &game, qint64 likely)
{
    if (holdsGame(likely, game))
        return likely;
    if (game.isEmpty())
        return -1;
    for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot) {
        if (holdsGame(slot, game))
            return slot;
    }
    return -1;
}

} // namespace data
