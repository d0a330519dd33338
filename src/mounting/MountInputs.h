#pragma once

// Everything the drive-command builders read, gathered once per build. The builders take it as a
// value, so the lines of any game, list and emulator can be worked out in a test without touching
// the program's state or the file system.

#include <array>

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "core/LeftBarList.h"

struct GameSlot;

namespace mounting {

struct MountInputs
{
    qint64 selGame = 0; // the game being built (App.CurrentSelGame); 0 = no listed game
    const GameSlot *game = nullptr; // its settings
    const GameSlot *standard = nullptr; // slot 0, the standard profile with the base drive C
    core::LeftBarList list = core::LeftBarList::None; // the list shown (App.CurrentSelList)
    EmulatorFacts emulator;
    QString toolboxDrive; // "T:" or "Y:" (App.MountToolboxasdrive)
    bool justTestMount = false; // the lines are for a test of the drives, not a run of the game
    // The build adds the main volume, the disk images and the game's drives; without it a run only
    // changes drive (the run of an opened program).
    bool addGameDrives = false;
    // The lines are built for a run of the game (or the view of what it would get); otherwise the
    // game's own drive C folder or the base drive C is added by the volume builder too.
    bool forGameRun = false;
    QString home; // the home folder that "~/" stands for; empty = the user's

    // The Toolbox copy in the program's data folder.
    bool toolboxPresent = false;
    QString toolboxPath;
    bool showMountDebug = false; // App.ShowMntDebugVar: a REM line before the Toolbox line

    // The images found now in the folders of the game's drives whose image kind is "fldr".
    std::array<QStringList, 6> folderImages;
    // The files of those folders of CD drives named as CD images that hold none, left out.
    std::array<QStringList, 6> folderNoCdFiles;

    // The RAM disk found at the last scan, when it is still there.
    bool ramDiskAvailable = false;
    QString ramDiskPath;

    bool toolboxLists() const { return core::isProgramsOwnList(list); }
    bool usersList() const { return list == core::LeftBarList::UsersGames; }
};

} // namespace mounting
