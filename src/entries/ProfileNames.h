#pragma once

// Every game has a profile short name: the name of its folder inside "Configurations" and the
// base name of its DOSBox configuration file. Names are made once, from the game's DOS folder,
// title or program, and never name two games' folders alike.

#include <functional>

#include <QString>

struct GameSlot;
class SlotText;

namespace entries {

// The name a game in `slot` would get before it is made unique: a DOS folder of up to eight
// characters, else a title of three or more, else the program without its ending ("OldGames" and
// "DOSGames" folders, and the standard drive C folder `baseDriveCName`, give the program's name);
// without the characters - + blank / \ . : ; , ', control characters and those that show nothing
// (format characters, beyond U+FFFF too: the zero-width joiner stays between two emoji, which it
// joins, and the tags of a region's flag after its black flag). A name left empty becomes "Game"
// and the slot number. Long names are cut so that the folder name, its ".conf" file and a
// deactivation mark fit a file name.
QString shortNameCandidate(const GameSlot &game, qint64 slot, const QString &baseDriveCName);

// The next name to try after `name` is taken: a last digit 1 to 8 counts up ("Doom1" to "Doom2"),
// 9 becomes 10, anything else gets "1" appended.
QString bumpedShortName(const QString &name);

// `candidate`, bumped until no slot but `slot` has it as short name (letter case ignored;
// removed games included, since their folders may still be there) and nothing but an empty folder
// that no other slot keeps its captures, key map or a drive in has its name in Configurations.
QString uniqueShortName(const QString &candidate, qint64 slot);

// Whether `name` may name a folder inside Configurations: not empty, not "." or "..", no "/".
bool isUsableShortName(const QString &name);

// The profile folder of a short name: Configurations/<name>.
QString profileFolderPath(const QString &shortName);

// Calls `visit` with every place on the disk that `game` keeps in its slot, until it answers true:
// the stored paths (its drives' folders, the key-mapper and captures folders, the game folder),
// the folders of its drives' disk images, its drives' overlay folders and its icon. Empty ones
// too. Whether `visit` answered true.
bool anyKeptPlace(const GameSlot &game, const std::function<bool(const SlotText &)> &visit);

// Whether one of the places `game` keeps (anyKeptPlace) is `folder` or lies inside it: the user
// may point a game at another game's profile folder, which then holds that game's captures, key
// map, images or files as well.
bool storesPathInside(const GameSlot &game, const QString &folder);

// Gives every titled slot from 1 to App.NumberOfGames without a short name its name, creates its
// profile folder and makes that folder its captures folder ("~/" form inside the home folder);
// tidies the key-mapper paths of the slots it names. Changed slots are marked unsaved. Returns
// the slots it named.
QList<qint64> nameUnnamedProfiles();

} // namespace entries
