#pragma once

// The application's one state object. Every window, panel and module reaches the shared state
// through the global `App`; it is plain data. Behaviour lives in the folders that own each subject,
// as free functions that read and write this state.

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/BuildTag.h"
#include "core/EmulatorVariant.h"
#include "core/GameSlot.h"
#include "core/KeyboardLayoutNames.h"
#include "core/LeftBarList.h"

struct AppState
{
    // Program identity and fixed limits
    QString mvVersion;
    qint64 DosbVersionLatest = 0;
    qint64 MaxPathLength = 0;

    // Per-game arrays: slot 0 the standard profile, 1-5 Toolbox, 6-13 included games, then the
    // user's games
    qint64 NumberOfGames = 0;
    qint64 MaxNumberOfGames = 0;
    std::vector<GameSlot> Games;

    // Emulator variant, paths and versions
    core::EmulatorVariant CurrentDOSbName = core::EmulatorVariant::None;
    QString PathToDosbox;
    QString PathToBoxer;
    QString Boxerappstring;
    QString PathToDbgl;
    QString PathToVadi;
    QString VadiVersion;
    QString PathToDbLv;
    QString DbLvVersion;
    QString PathToDbx;
    QString PathToStaging;
    bool Dosboxisanapp = false;
    QString Dosboxisanappstring;
    QString dbCreationdate;
    qint64 vv = 0;
    core::BuildTag DosbMbStr = core::BuildTag::None;
    QString CopyrString;
    std::array<QString, 2> dosboxversion;
    std::array<QString, 2> BoxerVersion;
    std::array<QString, 2> DbglVersion;

    // Paths, folders and file names
    QString PathToAppSupport;
    QString PathToConfigurations;
    QString Configfilename;
    QString MapperfileNameStr;
    QString Gamesfilename;
    QString PathToimages;
    QString PathToMorvalinth;
    QString PathToLang;
    bool UseLanguageFile = false;
    QString BaseDrivecName;
    QString Ownername;
    QString PathtoRamdisk;
    bool RamDiskAvailable = false;
    QString PathtoimgMakeimage;
    QString TolbrekDate;
    bool DontAskTolbrekDate = false;
    std::array<QString, 3> PathToToolbox;
    std::array<bool, 2> Toolboxispresent {};

    // Program preferences
    bool Securemode = false;
    bool QuitDbwhengquits = false;
    bool Rungwauto = false;
    bool mvminimize = false;
    bool CloseConsoleWndw = false;
    qint64 RunDelay = 0;
    QString MountToolboxasdrive;
    QString FreeSizeDefault;
    QString kbdStandard;
    bool IncludeCinPlainDOSbox = false;
    bool DosbHelpAllVar = false;
    bool ShowMntDebugVar = false;
    bool AddPauseAfterMountVar = false;
    bool ListFavsOnly = false;
    bool ListIcosOnly = false;
    bool ShowKbdShortcuts = false;
    qint64 Wndw2Width = 0;
    qint64 Wndw2Heigth = 0;
    qint64 DirectSerialAll = 0;
    bool CDioctl = false;
    std::array<bool, 2> AddTerminalLayer {};
    std::array<qint64, 6> Remember {};
    std::array<qint64, 2> LastPrefsTbVar {};
    std::array<qint64, 3> WndwPosH {};
    std::array<qint64, 3> WndwPosV {};
    std::array<qint64, 3> WndwWidth {};
    std::array<qint64, 3> WndwHeight {};
    std::array<qint64, 4> ShTSize {};
    std::array<QString, 8> Directserialname;

    // Start-up and persistence state
    bool DasProgrammStartet = false;
    bool ReadingPrefs = false;
    // A save of the preferences asked for while the program starts; it runs once start-up is over,
    // after the stored standard profile has been read.
    bool PrefsSaveDeferred = false;
    // The program has quit. What still waited in a loop of its own as the quit came (a run's
    // preparation, its walk through a drive's folder stopped) goes on to its end, and starts no
    // emulator.
    bool ProgramHasQuit = false;
    // Settings files found at start-up that could not be read, or whose damaged state could not be
    // kept aside: the saves leave them as they are.
    QStringList SettingsFilesNotToWrite;
    qint64 ReadOldPrefs = 0;
    bool TbExistedBefore = false;
    bool NowSaveToolbox = false;
    bool GamesHasBeenSaved = false;
    bool GameslistCopyExists = false;
    bool DontSaveGames = false;
    // The games list file as this session last read or wrote it (size and times), so that a save
    // finds out when another program has put another list there; empty while not known.
    QString GamesListOnDisk;
    // The lowest slot from which the games may stand at other places in the list on the disk than
    // in the list the next save writes (0 for none): a game removed since the list was last
    // written moves the games after it, a copy restored every game. And how many such changes
    // were made in all.
    qint64 MovedBeforeListSaved = 0;
    quint64 GamesMovedCount = 0;
    // The highest GamesMovedCount of a list written to the disk: the changes counted up to it are
    // in the list there.
    quint64 GamesMovedOnDisk = 0;
    // The profile folders of games removed, cleaned up once the list on the disk leaves their
    // games out (GamesMovedOnDisk reaches `moves`): until then the next start may read the game
    // again, and it finds its folder whole.
    struct RemovedGameFolder
    {
        QString shortName;
        QString mark;
        quint64 moves = 0;
    };
    QList<RemovedGameFolder> FoldersAwaitingTheList;

    // Selection and shared working values
    qint64 CurrentSelGame = 0;
    qint64 csg = 0;
    core::LeftBarList CurrentSelList = core::LeftBarList::None;
    QString KeybEnglName;
    // The keyboard layouts' stored names and the names they are shown by, in the language the
    // program runs in: every list is read and written with them. None until the start makes them.
    core::KeyboardLayoutNames KeyboardLayoutNames;
    std::array<bool, 3> GameIcoisAvailable {};

    // Emulator process and console. The run itself is an object of its own around QProcess; these
    // are the values the UI polls or shows.
    QString ErrMsgVar;
    qint64 activateVar = 0;
    bool DbCurrentlyRunsVar = false;
    bool ConsoleWndwisOpen = false;
    bool SetWndwTitelShortVar = false;
    bool Waitformaximize = false;
    qint64 CheckForRamDiskVar = 0;
    bool DirectSerialExists = false;

    // Menus and the page shown. Which dialog or sheet is open, and what it answered, is no state
    // of the program: a dialog returns its answer to the one who opened it.
    QString CurrentToolbarStr;
    QString EditSetDefStrText;
    bool EditSetDefShowVar = false;
    bool EnableDOSMenus = false;
    bool ShowImgMakeMenuVar = false;
    QString ShowImgMakeText;
    bool ShowOpenDbInFndrVar = false;
    QString ShowOpenDbInFndrText;
    bool ShowRunMenuVar = false;
    QString ShowRunMenuText;
    std::array<bool, 2> ShowFldrDiskSizeVar {};
    std::array<bool, 4> DisplayVgaMenuVar {};
};

extern AppState App;

// Gives `App` the state it has right after creation: every scalar empty, False or 0, no game slots.
void resetAppForTesting();

// Whether `slot` is one of the game slots.
inline bool hasSlot(qint64 slot)
{
    return slot >= 0 && slot < static_cast<qint64>(App.Games.size());
}

// The slot being edited or written, as a reference; the slot must exist.
inline GameSlot &slotAt(qint64 slot)
{
    return App.Games.at(static_cast<std::size_t>(slot));
}
