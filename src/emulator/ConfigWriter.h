#pragma once

// The DOSBox configuration file of one run. The text is built by a pure function of the game's
// settings, the facts of the chosen emulator, the run's flags and the screen, so that every case
// can be checked without files; WriteConfchr() then puts it into the game's profile folder.
//
// What is written for an emulator is only what that emulator takes: the game's settings are first
// adapted to it (adapted copies; the stored settings keep what the user chose), and every key line
// is checked against the emulator's dialect before it is written. A few values are repaired for
// good (an empty scaler, a GUS rate of 41000, an unknown serial mode, ...): those repairs come back
// in ConfText::stored, for the caller to keep.

#include <array>

#include <QString>

#include "core/GameSlot.h"
#include "emulator/EmulatorFacts.h"

namespace emulator {

// The main screen, in pixels: its whole size and the part that windows may use.
struct ScreenSize
{
    int width = 0;
    int height = 0;
    int availableWidth = 0;
    int availableHeight = 0;

    // The primary screen of the running application; all zero without one.
    static ScreenSize primary();
};

// Values from outside the game's slot that the text depends on.
struct ConfEnvironment
{
    QString home; // what "~/" in a stored path stands for
    // The preferences' switch; the language file is named only when one is chosen as well.
    bool UseLanguageFile = false;
    QString PathToLang; // as stored in the preferences
    bool langexists = false; // the language file is there and readable
    QString MapperfileNameStr; // key-mapper file name; empty: the emulator's usual name
    QString KbdShortname; // DOS keyboard layout code of the game
    QString MountToolboxasdrive = QStringLiteral("T:"); // the Toolbox drive, "T:" or "Y:"
    QString gameTitleLabel = QStringLiteral("Game title"); // the header line's label, translated
    ScreenSize screen;
    GameSlot standardProfile; // slot 0: what a game leaves empty may come from here

    // The values of the running program (preferences, home folder, screen, slot 0). Checks the
    // language file the way every run does (FixesModul::CheckforLangfileMethod).
    static ConfEnvironment fromApp();
};

// What the caller of a run sets before the file is written.
struct ConfRunFlags
{
    bool JustTestMount = false; // a test mount: the [autoexec] section ends the test instead
    bool dbinfo = false; // start the Toolbox information program instead of the game
    QString VadiCmd; // a task of the Vadi build, written as [autoexec] lines
    std::array<QString, 31> Mountlinestr; // the run's mount lines, empty entries are none

    // The flags of the run being prepared (App.JustTestMount, App.dbinfo, App.VadiCmd).
    static ConfRunFlags fromApp();
};

struct ConfText
{
    QString text; // the whole file, one LF after every line, UTF-8 when written
    GameSlot stored; // the game's stored settings with the writer's lasting repairs
};

// The configuration text for `slot` under the emulator `facts`.
ConfText buildConfText(const GameSlot &slot, const EmulatorFacts &facts, const ConfEnvironment &env,
                       const ConfRunFlags &flags = {});

// Helpers the [autoexec] writer shares with the other sections.
namespace conf {
// `text` without control characters, so that a value stays on its one line.
QString singleLine(const QString &text);
// "~/..." as a full path in `home`; other paths unchanged.
QString absolutePath(const QString &stored, const QString &home);
// Every run of slashes becomes one, as the stored paths are repaired
// (FixesModul::FixDblSlashMethod).
QString fixDoubleSlashes(const QString &path);
} // namespace conf

enum class ConfWriteStatus {
    Written, // the file is complete
    NoFileChosen, // the Vadi build's folder is missing: nothing was written
    Failed, // the folder or the file could not be written
    BadSlot, // the selected slot does not exist
};

struct ConfWriteResult
{
    ConfWriteStatus status = ConfWriteStatus::Failed;
    QString path; // the file written or attempted
    QString errorText; // why it failed, for the user
    // A notice for the indication window that comes with every write for the game (the Game
    // Blaster before DOSBox 0.74); empty when none is due.
    QString notice;
    bool ok() const { return status == ConfWriteStatus::Written; }
};

// Writes `text` to `path` as UTF-8 through a save file, creating the missing folders first. The old
// file stays whole when anything fails.
ConfWriteResult writeConfFile(const QString &path, const QString &text);

// Writes the configuration file of the slot App.CurrentSelGame for the chosen emulator: into
// Configurations/<short name>/<short name>.conf, the Vadi build's own file, or, after a failed
// write (App.WriteConfErr), the fallback Configurations/Morvalinth.conf. Sets App.Configfilename,
// App.PathToConfigfile and App.WriteConfErr, clears App.JustTestMount after a complete write and
// keeps the writer's repairs in the slot. Reports nothing itself except a slot that does not exist.
// Before it first writes over the user's own Vadi file it keeps a copy of it
// (VadiCopyOrigConfMethod); when that copy fails, nothing is written, the result is Failed and no
// fallback file follows, since the Vadi build reads only its own file.
ConfWriteResult WriteConfchr(const ConfRunFlags &flags = ConfRunFlags::fromApp());

// WriteConfchr() for a run that is about to start: a failed write is tried once more into the
// fallback file, and a failure of that too is told to the user. The run must not start unless the
// result is ok().
ConfWriteResult writeConfForRun(const ConfRunFlags &flags = ConfRunFlags::fromApp());

} // namespace emulator
