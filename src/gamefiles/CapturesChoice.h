#pragma once

// Where DOSBox saves a game's captures: the default, the game's own profile folder, or a folder of
// the user's choosing. The captures dialog decides with these rules and stores their result.

#include <QString>

struct GameSlot;

namespace gamefiles {

// The full path of the game's profile folder, the default captures folder; empty when the game has
// no usable short name yet.
QString defaultCapturesFolder(const GameSlot &game);

// The stored form of a captures folder: "~/..." inside `home` (the user's home folder when empty),
// doubled slashes made single; other paths as they are.
QString capturesShortForm(const QString &path, const QString &home = {});

// Whether the stored captures path of `game` is its default folder, compared as a path (whole
// components, a trailing slash ignored). An empty path is no choice yet, not the default.
bool isDefaultCaptures(const GameSlot &game, const QString &home = {});

// A folder chosen by the user that DOSBox could not be given: one holding a double quote, a line
// break or another control character.
bool isRefusedCapturesFolder(const QString &path);

// What the captures dialog edits.
struct CapturesValue
{
    bool useDefault = true;
    // The own folder in its stored form; empty while none is chosen.
    QString ownFolder;

    friend bool operator==(const CapturesValue &, const CapturesValue &) = default;
};

// The dialog's working value for what `game` stores.
CapturesValue capturesValueOf(const GameSlot &game, const QString &home = {});

// The path stored for `value`: the default folder's stored form, without a trailing "/", as every
// start leaves it, or the own folder; empty when an own folder is asked for but none is chosen,
// which stores nothing.
QString storedCaptures(const GameSlot &game, const CapturesValue &value, const QString &home = {});

} // namespace gamefiles
