#pragma once

// What one run of a listed game is for. The caller says it once and hands it down the run road:
// the drive commands and the configuration text take what they need of it as parameters, so
// nothing of a run is left behind in the program's state for the next one to trip over.

#include <QString>

#include "core/LeftBarList.h"

namespace emulator {

struct RunRequest
{
    enum class Kind {
        // The game's drives and images, and its program at the end.
        Game,
        // The game's drive commands run as a test: DOSBox lists its drives, waits for a key and
        // ends; the program is not started.
        MountTest,
        // The Toolbox information program instead of the game.
        InformationProgram,
    };

    Kind kind = Kind::Game;
    qint64 slot = 0; // the game; 0 is the standard profile
    // The list the game was started from (App.CurrentSelList): the Toolbox lists mount no game
    // drives of their own, and only a game of the user's list joins the recent games.
    core::LeftBarList list = core::LeftBarList::None;
    // The route of a DOS program opened in the program or dropped on it: drive C and the program
    // go on the command line as "-c" commands, with no configuration file of the run's own and
    // none of the game's other drives.
    bool onCommandLine = false;
    // The Toolbox drive's letter in the run's drive commands, "t" or "y" (from the preference
    // App.MountToolboxasdrive when the request is made).
    QString toolbdrvl = QStringLiteral("t");
    // The drive the run starts on when none of its drive commands chooses one; empty: drive C.
    QString DriveToMount;
    // The program an opened-program run starts, its folder (as stored: "~/..." or a full path) and
    // its file name; the run takes them in place of the standard profile's, which keeps its own.
    QString openedFolder;
    QString openedProgram;

    // The run of the game in `slot`, the drive letters from the program's preferences.
    static RunRequest game(qint64 slot, core::LeftBarList list);
    static RunRequest mountTest(qint64 slot, core::LeftBarList list);
    static RunRequest informationProgram(qint64 slot, core::LeftBarList list);
    // The standard profile running the program `program` of `folder` on the command line.
    static RunRequest opened(core::LeftBarList list, const QString &folder, const QString &program);

    bool testsMounts() const { return kind == Kind::MountTest; }
    bool startsInformationProgram() const { return kind == Kind::InformationProgram; }
    bool writesConfiguration() const { return !onCommandLine; }
    // The run mounts the game's main volume, images and drives.
    bool addsGameDrives() const { return !onCommandLine; }
    // The run starts a program given in the request, not the slot's own.
    bool startsOpenedProgram() const { return onCommandLine && !openedProgram.isEmpty(); }
};

} // namespace emulator
