#pragma once

// The DOSBox configuration file of one run. The text is built by a pure function of the game's
// settings, the facts of the chosen emulator, the run's flags and the screen, so that every case
// can be checked without files; writeConfiguration() then puts it into the game's profile folder.
//
// What is written for an emulator is only what that emulator takes: the game's settings are first
// adapted to it (adapted copies; the stored settings keep what the user chose), and every key line
// is checked against the emulator's dialect before it is written. A few values are repaired for
// good (an empty scaler, a GUS rate of 41000, an unknown serial mode, ...): those repairs come back
// in ConfText::stored, for the caller to keep.

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "core/GameSlot.h"
#include "emulator/ConfInputs.h"

namespace emulator {

struct ConfText
{
    QString text; // the whole file, one LF after every line, UTF-8 when written
    GameSlot stored; // the game's stored settings with the writer's lasting repairs
    // The batch file to write beside the configuration file (AutoexecBatchName), with CR LF line
    // ends; empty when the [autoexec] section holds every line itself.
    QString batchFile;
    // What the user should be told: lines that were left out, folders that cannot be entered;
    // and apart from them what the run gets otherwise than the settings say (ConfText::changes).
    QStringList problems;
    QStringList changes;
    // The drive commands among the game's own AUTOEXEC lines that the file keeps: of them the
    // run gets only the images the user chose (CommandLine::gameDriveLines).
    QStringList gameDriveLines;
};

// The configuration text for `slot` under the emulator `facts`.
ConfText buildConfText(const GameSlot &slot, const EmulatorFacts &facts,
                       const ConfEnvironment &given, const ConfRunFlags &flags = {});

enum class ConfWriteStatus {
    Written, // the file is complete
    NoFileChosen, // the Vadi build's folder is missing: nothing was written
    Failed, // the folder or the file could not be written
    BadSlot, // the selected slot does not exist
};

// The file a write goes to: the game's own (its profile folder, or the Vadi build's file), or the
// fallback Configurations/Morvalinth.conf that stands in when the game's own cannot be written.
enum class ConfFile {
    Own,
    Fallback,
};

struct ConfWriteResult
{
    ConfWriteStatus status = ConfWriteStatus::Failed;
    QString path; // the file written or attempted; empty when none could be chosen
    // The name of the file chosen ("Morvalinth.conf", "dosbox-SVN-Vadi.conf" or the profile short
    // name with ".conf"), also when nothing could be written.
    QString fileName;
    QString errorText; // why it failed, for the user
    // A notice for the indication window that comes with every write for the game (the Game
    // Blaster before DOSBox 0.74); empty when none is due.
    QString notice;
    QStringList problems; // what was left out of a file that was written (ConfText::problems)
    QStringList changes; // what it gives otherwise than the settings say (ConfText::changes)
    QStringList gameDriveLines; // ConfText::gameDriveLines
    // The game's own file failed where the fallback file can stand in for it (never for the Vadi
    // build, which reads only its own file).
    bool fallbackHelps = false;
    bool ok() const { return status == ConfWriteStatus::Written; }
};

// Writes `text` to `path` as UTF-8 through a save file, creating the missing folders first. The old
// file stays whole when anything fails.
ConfWriteResult writeConfFile(const QString &path, const QString &text);

// Makes slot 0 the profile "DOSGame1" that runs without a listed game use: its title, short name
// and captures folder (the profile folder in "~/" form), and App.MapperfileNameStr for the chosen
// emulator. Creates no folder. Runs at start-up and before every configuration of slot 0.
void prepareStandardProfile();
// The standard profile `standard` as prepareStandardProfile() makes it, on a copy.
GameSlot preparedStandardProfile(const GameSlot &standard);

// Writes the configuration file of the slot `game` for the chosen emulator into `file`: the own
// file is Configurations/<short name>/<short name>.conf or the Vadi build's own file; the fallback
// is Configurations/Morvalinth.conf. The batch file of lines that do not fit into the [autoexec]
// section goes beside it. Clears the Vadi build's task once its lines are written, and keeps the
// writer's repairs in the slot through editSlot (unless the flags say the file is only shown).
// Reports nothing itself except a slot that does not exist. Before it first writes over the user's
// own Vadi file it keeps a copy of it (backUpVadiConfig); when that copy fails, nothing is
// written, the result is Failed and the fallback does not help, since the Vadi build reads only
// its own file.
ConfWriteResult writeConfiguration(qint64 game, const ConfRunFlags &flags,
                                   ConfFile file = ConfFile::Own);
// writeConfiguration() of the selected game (App.CurrentSelGame).
ConfWriteResult writeConfiguration(const ConfRunFlags &flags = ConfRunFlags::fromApp());

// writeConfiguration() for a run that is about to start: a failed write of the game's own file is
// tried once more into the fallback file, and a failure of that too is told to the user, as are
// the problems of a file that was written. The run must not start unless the result is ok(). The
// name of the file chosen is kept in App.Configfilename, which the preferences store.
ConfWriteResult writeConfForRun(qint64 game, const ConfRunFlags &flags);
// writeConfForRun() of the slot `game` written from `copy`, a working copy of the slot for this
// file alone (a view of the file, the run of an opened item on the standard profile): the
// writer's repairs are not kept, the slot and the key-mapper name stay as they are (a copy of the
// standard profile is prepared on the copy).
ConfWriteResult writeConfForRun(qint64 game, const GameSlot &copy, const ConfRunFlags &flags);
// writeConfForRun() of the selected game (App.CurrentSelGame).
ConfWriteResult writeConfForRun(const ConfRunFlags &flags = ConfRunFlags::fromApp());

} // namespace emulator
