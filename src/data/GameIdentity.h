#pragma once

// A game of the user's as it is known across a list read anew, which puts the games in other
// slots: by its profile's short name, which a game keeps all its life (a rename changes its title
// only), or by its title where it has none.

#include <QString>

namespace data {

struct GameIdentity
{
    QString shortName;
    QString title;

    // No game: the slot it was taken of held none of the user's games in the list.
    bool isEmpty() const { return shortName.isEmpty() && title.isEmpty(); }
};

// The game in `slot`; empty where the slot holds no game of the user's list (removed, free, one
// of the built-in entries, or beyond the list).
GameIdentity identityOf(qint64 slot);

// Whether `slot` holds `game` in the user's list.
bool holdsGame(qint64 slot, const GameIdentity &game);

// The slot of the user's list that holds `game`, looked for first at `likely`; -1 when none does.
qint64 slotOfGame(const GameIdentity &game, qint64 likely = -1);

} // namespace data
