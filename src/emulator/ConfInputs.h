#pragma once

// What the configuration text depends on besides the game's own settings: the environment of the
// running program and the flags of the run being prepared. The configuration writer and its
// sections share these.

#include <optional>

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "core/GameSlot.h"

namespace emulator {

// The main screen, in pixels: its whole size and the part that windows may use.
struct ScreenSize
{
    int width = 0;
    int height = 0;
    int availableWidth = 0;
    int availableHeight = 0;
    // The height a window manager's title bar takes on it: 30 of the desktop's pixels, more of
    // the screen's where the desktop is scaled.
    int titleBarHeight = 30;

    // The primary screen of the running application in device pixels; its sizes all zero without
    // one.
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
    // DOS keyboard layout code of the game; empty: worked out from its layout
    QString KbdShortname;
    QString MountToolboxasdrive = QStringLiteral("T:"); // the Toolbox drive, "T:" or "Y:"
    QString gameTitleLabel = QStringLiteral("Game title"); // the header line's label, translated
    ScreenSize screen;
    GameSlot standardProfile; // slot 0: what a game leaves empty may come from here
    bool Securemode = false; // the program runs games in DOSBox's secure mode
    bool QuitDbwhengquits = false; // DOSBox quits when the started program ends
    bool AddPauseAfterMountVar = false; // stop with "pause" after the change into the game folder
    bool DosbHelpAllVar = false; // the Vadi build's help task lists every command
    QString PathToToolbox; // the Toolbox copy in use, as stored ("~/..." or a full path)
    // The folder of the configuration file: lines that do not fit into DOSBox's AUTOEXEC.BAT go
    // into a batch file there. Empty: nowhere to put them.
    QString batchFolder;
    // The build date of a plain DOSBox SVN build (emulator::CvsVersion): decides its EMS form.
    QString CvsVersion;
    // The language the emulator finds in the environment it inherits (core::hostLanguage, "de");
    // DOSBox Staging's automatic keyboard layout, and with it the form of its dates, follow it.
    QString hostLanguage;

    // The values of the running program (preferences, home folder, screen, slot 0). Checks the
    // language file the way every run does (core::findLanguageFile).
    static ConfEnvironment fromApp();
};

struct RunRequest;
} // namespace emulator

namespace mounting {
struct MountState;
}

namespace emulator {

// What the file depends on of the run it is written for.
struct ConfRunFlags
{
    bool testsMounts = false; // a test mount: the [autoexec] section ends the test instead
    bool startsInformationProgram = false; // the Toolbox information program instead of the game
    QString VadiCmd; // a task of the Vadi build, written as [autoexec] lines
    // The run's drive commands in the order DOSBox is to run them.
    QStringList Mountlinestr;
    // The commands that boot the game from a disk image. BOOT never returns: they come after
    // every other line that is to run, the game's own lines included.
    QStringList bootLines;
    // The lines are built for a run that starts the game: its program is started at the end.
    bool startsProgram = false;
    QString DriveToMount = QStringLiteral("c"); // the drive the run starts on
    // The file is written to be shown, not run: the writer's lasting repairs are not stored.
    bool showsOnly = false;
    // The emulator the run starts, as its version answer tells it (factsOfEmulatorAt()); the
    // facts of the chosen variant when not given.
    std::optional<EmulatorFacts> emulator;

    // The lines of `drives`, built by the run that writes the file, for a run that starts no
    // listed game's program. A run with a task of the Vadi build sets VadiCmd itself.
    static ConfRunFlags fromApp(const mounting::MountState &drives);
    // The same without drive commands.
    static ConfRunFlags fromApp();
    // The same for the run `request` asks for: its program, its test or the information program.
    static ConfRunFlags forRun(const RunRequest &request, const mounting::MountState &drives);
};

// The name of the batch file that takes the lines DOSBox's AUTOEXEC.BAT cannot hold.
inline constexpr char AutoexecBatchName[] = "MVAUTOEX.BAT";

// Helpers the [autoexec] writer shares with the other sections.
namespace conf {
// Every run of slashes becomes one, as the stored paths are repaired
// (core::collapseSlashes).
QString fixDoubleSlashes(const QString &path);
} // namespace conf

} // namespace emulator
