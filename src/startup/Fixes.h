#pragma once

// Repairs that run after a list, the standard profile or the preferences have been read: they bring
// values of older program versions, or damaged ones, into the form the rest of the program expects.
// Each works on `App` and reports whether it changed a stored value.
//
// A repair that changes a stored value marks the file holding it for saving (markSlotUnsaved,
// core/AppEvents.h), so that the repaired list is written once and the repair, and any message it
// shows, does not come again at the next start. The list readers therefore set
// App.GamesHasBeenSaved before they run the repairs, not after.
//
// Values that only suit some emulators (machine types, shaders, PC-speaker words, mouse
// sensitivity) are not repaired here: the stored value stays, and core/Adaptation.h gives the
// value shown and written for the emulator chosen now.
//
// A repair that "counts as" a start-up step moves the start's progress bar by that step of
// core::StartupStep (core/StartupProgress.h) while the program starts, and leaves it alone after.

#include <array>
#include <functional>

#include <QString>

#include "core/EmulatorFacts.h"
#include "data/RepairState.h"

namespace startup {

// ---- Toolbox programs and included games (slots 1 to 13) ----

// The built-in description of the S3 driver entry, in the user's language.
struct ToolboxEntryTexts
{
    std::array<QString, 4> s3DriverDescription;
};

// After the Toolbox lists are read: clears stray values left by older versions (a developer or
// publisher "14", a label "0" or "1" and a path "true" or "false" on drives A: to D:) in every
// titled slot, gives the S3 driver entry (slot 3) its built-in description and the Sound Blaster
// driver entry (slot 4) no "README.COM" start parameter, and takes every disk-image setting
// off the built-in entries. Counts as the start-up step RepairToolboxEntries.
bool repairToolboxEntries(const ToolboxEntryTexts &texts);

// ---- Full-screen removal offer ----

// The offer is made at start-up for DOSBox 0.65 and 0.70 to 0.74 while the preferences ask for it.
bool fullScreenOfferDue(const EmulatorFacts &facts);
// The choice menu's row when the offer opens: 1 "remember me again" while the offer is wanted, else
// 0 "don't ask me again".
int fullScreenOfferRow();
// The answer: OK (`confirmed`) switches full screen off for every slot and keeps the offer for
// later starts with row 1, drops it with row 0. Cancel changes nothing.
bool applyFullScreenOffer(bool confirmed, int row);

// ---- Key mapper ----

// The captures folders of slots 0 to App.NumberOfGames go into the stored home form ("~/...", also
// from "/Users/<owner>" forms of lists written on macOS) with single slashes, and every key-mapper
// folder becomes the slot's captures folder (without a "mapper.txt" file name at its end). Runs
// `setShortname` (giving titled slots without a profile short name their name and folders) at the
// end, when given.
bool repairMapperFoldersOfGames(const std::function<void()> &setShortname = {});
// The same for the titled built-in slots 1 to 13, which also get the Gravis UltraSound switched
// off, its files on the Toolbox drive.
bool repairMapperFoldersOfToolbox(const std::function<void()> &setShortname = {});

// ---- Values after loading ----

// An empty scaler becomes "none", then empty image and folder geometry of drives A: to D: gets the
// built-in defaults (slots 0 to App.NumberOfGames); the slots of both are looked at in one walk.
bool repairEmptyScalersAndDriveGeometry();
// The CD-ROM drives of `slot` get the letters d, e and f. These letters are not stored.
void resetCdDriveLetters(qint64 slot);
// Mixer volumes above 200 become 200 and the OPL emulation "old" becomes "default" (every slot).
// Counts as the start-up step RepairMaxValues.
bool repairOutOfRangeValues();

// ---- Captures folders ----

// Folders in the user's data folder that older versions kept their files in.
inline constexpr const char *OlderDataFolders[] = {"Morvalinth"};

// A captures folder in one of the OlderDataFolders moves to the slot's profile folder in
// App.PathToConfigurations; then repairMapperFoldersOfGames runs, and `saveGamesCurrent` writes the
// games list when a repair of this start changed it, unless a list of a newer format was refused
// (App.DontSaveGames) or there are no games.
bool moveCapturesFoldersToProfiles(const std::function<void()> &setShortname,
                                   const std::function<void()> &saveGamesCurrent);
// repairOutOfRangeValues, then: a captures folder inside the program's data folder (or a macOS
// Application Support folder) is cut after the slot's profile folder
// ".../Configurations/<short name>", and the key-mapper folder follows it; every captures folder
// gets single slashes (every slot; the slots of both are looked at in one walk). Counts as the
// start-up steps RepairMaxValues and RepairCapturesFolder.
bool repairOutOfRangeValuesAndCapturesFolders();

// ---- Program settings ----

// Clears "false" (any letter case) left by older versions in the opened document's path
// (`pathtoGame`), the standard profile's game folder and its first start parameter. Counts as the
// start-up step CheckGamePaths.
bool clearFalsePaths(QString &pathtoGame);

// Records the folder that holds the program in App.PathToMorvalinth. Counts as the start-up step
// ProgramLocation.
QString recordProgramFolder();

// A DOSBox path without a variant name: the variant is "DOSBox". The change reaches the preferences
// file at the next save of the preferences; nothing is written here, because the preferences
// readers call this before the standard profile has been read.
bool repairEmulatorVariant();

// ---- Drives and disk images ----

// A CD-ROM drive without an image folder loses its image kind, count and names (and an image mount,
// which has nothing left to mount); one without a folder loses its label and CD options.
bool repairCdDrives();
// Disk images on drive C: are no longer supported: such a drive is unmounted, and the user is told
// once.
bool removeImagesFromDriveC();
// The parent-folder levels of drive C: stay within 0 to 3.
bool limitDriveCParentLevels();

// ---- Machine, shader, CPU ----

// Counts as the start-up step RepairMachines. Stored machine types stay;
// core::offeredMachineType() adapts them where they are shown and written.
void keepStoredMachineTypes();
// An empty shader becomes "none" (slots 0 to App.NumberOfGames). Shaders are not stored, so nothing
// is marked for saving.
bool repairEmptyShaders();

// ---- Sound and MIDI ----

// MIDI values of older versions: an MPU-401 mode or device name in the MIDI configuration is
// cleared, the device names "core audio" and "core midi" lose their blank. Counts as the start-up
// step RepairMidi.
bool repairMidiValues();

// ---- Keyboard and mouse ----

// The former 'KEYB.EXE' keyboard mode (3) becomes automatic (0) for DOSBox 0.65 and 0.70 to 0.72
// and no layout (1) otherwise; the user is told once.
bool repairKeyboardMode(const EmulatorFacts &facts);

} // namespace startup
