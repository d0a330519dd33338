#pragma once

// Keeps drive commands away from the system's own folders: a DOS program can delete or overwrite
// whatever lies on its drives. Applied to the built drive commands and to the game's own AUTOEXEC
// lines right before they go into the [autoexec] section.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "mounting/GamePlaces.h"
#include "mounting/ImageContent.h"
#include "mounting/LeftOutLine.h"
#include "mounting/RefusedPlaces.h"

struct GameSlot;

namespace mounting {
struct MountState;
}

namespace mounting {

// The folder a MOUNT command mounts ("mount c "/games/x" -t cdrom" gives /games/x), resolved as
// DOSBox resolves it: "~" and "~user" expanded, "%%" read as "%", a relative path taken in
// DOSBox's working folder (the home folder), "." and ".." resolved; empty when the line is no
// MOUNT command with a folder. The command may be written as a program path ("z:\mount.com") or
// stand behind LH, CALL or a condition.
QString mountedFolder(const QString &line, const QString &home = {});

// The drive letter a MOUNT command mounts, lower case; empty when it is none.
QString mountedDrive(const QString &line);

// The refused place a line would give DOS (RefusedPlaces.h): the folder of a MOUNT command, an
// image file of IMGMOUNT or BOOT, resolved as above, or a link in the folder that leads to one.
// Empty when it gives none.
QString refusedMountLine(const QString &line, const QString &home = {});

// The refused place a folder dropped on the program or opened with it would give DOS as a game's
// drive, as refusedMountLine() finds it, and why it was not taken (empty for a folder of the
// system); an empty place when it gives none.
struct RefusedFolder
{
    RefusedPlace place;
    QString told;
};
RefusedFolder refusedFolderTold(const QString &folder);

// Whether the setting `setting` (a key of DOSBox's configuration) takes a folder or file of the
// computer: captures, the key-mapper file, language, shaders, fonts, sound fonts, ROM folders,
// the serial and parallel ports. The guard and the run's places read the same list.
bool settingNamesHostPath(const QString &setting);

// What of the host folders and disk images the drive commands `lines` name is not there, one text
// for the user per path ("Drive C: the folder ... does not exist."). DOSBox would start on a
// broken drive, or report the wrong reason, so a run with any of them must not start.
QStringList missingHostPaths(const QStringList &lines, const QString &home = {});

// The host folders and disk images a game's own drive line `line` (a MOUNT or IMGMOUNT the run
// keeps) names by its full path that are not there: DOSBox mounts no drive for them and says so
// only inside DOS. None for a line with a variable, whose paths only DOS's shell knows, for a path
// named otherwise, nor for an overlay (the emulators mount the folder under it without it).
QStringList ownLineGonePaths(const QString &line, const QString &home = {});

// Whether a sandbox holds the run whose lines are judged. Where none does the guard is the only
// wall: it walks the drives' folders for links to every place it refuses and out of the game's
// places. Where one does, a link counts only when it leads to a place no game needs, the program's
// data or the captures folder. In every mode the game's own drive lines keep to the game's places.
// `Asked` takes the kernel's answer: a ruleset it offers holds the run.
enum class SandboxHolds { Asked, Yes, No };

// The lines of `lines` (the game's own AUTOEXEC lines, in order) that a run leaves out, judged as
// DOSBox's shell runs them once the configuration writer has cleaned them: "%1" to "%9", "%%" and
// "%NAME%" expanded by its batch reader (with the values the SET lines before give, which SET
// expands once more, a lone "%" dropped), redirections taken away. A line that DOSBox would read
// as the start of a section, and one that sets a folder or file setting, are left out. A
// drive command, CONFIG or SET that runs behind IF, CALL, FOR or a pipe, or after a label that a
// GOTO can return to, cannot be judged and is left out; so is any line that names one of
// DOSBox's drive or file-writing programs other than as its plain command (a file of DOSBox's own
// drive, "mount.com", a drive command written into a file). `systemDrive` is the letter DOSBox's
// own drive is moved to, if any. With `gamePlaces` a drive command that reaches anything outside
// them is left out too (an image the user did not choose among them), and so is one that names
// a file that is no image of the kind it mounts (imageFault). No link
// in a mounted folder may lead into `privatePlaces` (the places a run writes that are none of its
// drives), whether or not they are there yet.
QList<LeftOutLine>
ownLinesLeftOut(const QStringList &lines, const QString &home = {}, const QString &systemDrive = {},
                SandboxHolds sandbox = SandboxHolds::Asked,
                const std::optional<GamePlaces> &gamePlaces = std::nullopt,
                const QStringList &privatePlaces = {},
                const std::optional<core::CueTrackNames> &cueTrackNames = std::nullopt);

// The lines of `lines` (the game's own AUTOEXEC lines) that a run of `game` leaves out, judged
// as guardSystemLocations() judges them when the program gives the run the drive commands of
// `state`: against the places of those drives and of the images the user chose, and against the
// drive `systemDrive` DOSBox's own files are on. What is said before a run is what the run does.
QList<LeftOutLine> gameLinesLeftOut(MountState state, const GameSlot &game,
                                    const QStringList &lines, const QString &systemDrive,
                                    const QString &home = {},
                                    SandboxHolds sandbox = SandboxHolds::Asked);

// Leaves out of the build every MOUNT line of a floppy drive A or hard disk D that the game does
// not mount, and every line that would mount a refused place; the latter are reported in the
// state's problems. Returns the game's AUTOEXEC lines for the [autoexec] section with the refused
// ones emptied in place: the game's stored lines themselves are never changed. In every mode the
// game's own drive lines keep to the places of the run's own drives (gamePlaces()); where no
// sandbox holds the run, so do the links in the drives' folders.
QStringList guardSystemLocations(mounting::MountState &state, const GameSlot &game,
                                 const QString &home = {},
                                 SandboxHolds sandbox = SandboxHolds::Asked);

} // namespace mounting
