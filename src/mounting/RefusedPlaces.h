#pragma once

// The places of the computer that the line guard never lets a drive command give DOS, one rule
// each. A DOS program can read, delete or overwrite whatever lies on its drives: in the emulators'
// settings a planted [autoexec] runs in every later DOSBox, the caches and the desktop session's
// files are read or written by other programs, the system's folders keep the computer working.

#include <QString>

namespace mounting {

// The user's folders the rules speak of, as the emulator that a run starts finds them: the home
// folder (DOSBox's working folder) and the folders the XDG variables of the environment name,
// which the emulator reads in their place. A variable that is unset, empty or not absolute names
// nothing; the usual folder below the home is refused all the same.
struct UserPlaces
{
    QString home;
    QString configHome; // $XDG_CONFIG_HOME
    QString cacheHome; // $XDG_CACHE_HOME
    QString dataHome; // $XDG_DATA_HOME
    QString runtimeDir; // $XDG_RUNTIME_DIR: the session's sockets (sound, display, bus)
    QString xauthority; // $XAUTHORITY

    // The places of `home` (the user's home folder when empty) in the program's environment.
    static UserPlaces of(const QString &home);
};

// What a refused place is to the user.
enum class PlaceKind {
    System, // a folder of the operating system, the home folder itself, the user's keys
    ProgramData, // the program's own data folder: its lists, settings and configurations
    EmulatorSettings, // an emulator's settings folder (~/.dosbox, ~/.config/dosbox, ...)
    Cache, // the caches of the user's programs
    DesktopSession, // the display's authority, the sound cookie, the session's sockets
    SharedMemory, // /dev/shm, where programs share memory as files
    RunFolder, // a folder the run writes that is none of its drives (captures, key mapper)
    NotLookedThrough, // a drive's folder whose walk for links the user stopped
};

struct RefusedPlace
{
    QString location; // empty when the path may be given to DOS
    PlaceKind kind = PlaceKind::System;

    bool refused() const { return !location.isEmpty(); }
};

// The first rule that refuses `path` (absolute and normalised) and the place it names. Each place
// is compared by whole path components: "~/.dosboxgames" is not "~/.dosbox", "/dev/shmx" is not
// "/dev/shm" (though it lies in /dev).
RefusedPlace refusedPlace(const QString &path, const UserPlaces &places);

// The first place no game needs that `path` is, lies in or holds: where a sandbox holds a run, a
// link to the root folder, to /dev or to the home folder still leads DOS to them.
RefusedPlace placeNoGameNeeds(const QString &path, const UserPlaces &places);

// What a refused place of the system or of the program's data is to the user, judged by the path
// `reached` that a line names or a link leads to, in or at the place: the home folder, a file of
// the system (/etc/passwd), a game's profile folder, the program's data folder, or a folder of
// the system.
enum class PlaceName { SystemFolder, SystemFile, HomeFolder, DataFolder, ProfileFolder };
PlaceName placeNameOf(const RefusedPlace &place, const QString &reached, const UserPlaces &places);

// Whether no game needs the place, whatever holds the run: a sandbox leaves these reachable to an
// emulator (its own settings, the session's files it needs to show a window and play sound), so
// the guard keeps DOS away from them itself, also through a link.
bool noGameNeeds(PlaceKind kind);

} // namespace mounting
