#pragma once

// The program-wide settings the preferences window edits, as one value: loaded from App when the
// window opens, edited by its pages, and applied to App only when the user presses OK. Nothing in
// here touches a window.

#include <QString>

#include "core/EmulatorVariant.h"

namespace preferences {

struct PreferencesValues
{
    // The emulator variant and the stored path of each variant
    core::EmulatorVariant CurrentDOSbName = core::EmulatorVariant::None;
    QString PathToBoxer;
    QString PathToDbgl;
    QString PathToDosbox;
    QString PathToVadi;
    QString PathToDbLv;
    QString PathToDbx;
    QString PathToStaging;
    QString dbCreationdate;
    bool Dosboxisanapp = false;
    QString Dosboxisanappstring;

    // Emulator options
    bool UseLanguageFile = false;
    QString PathToLang;
    bool QuitDbwhengquits = false;
    bool AddTerminalLayer = false; // App.AddTerminalLayer[0]
    bool CloseConsoleWndw = false;
    bool Securemode = false;

    // Program settings
    bool mvminimize = false;
    QString MountToolboxasdrive;
    qint64 RunDelay = 3;
    QString PathToimages;

    // Drive C of the standard profile and its overlay folder
    QString Drivepathes; // App.Games[0].Drivepathes[1]
    QString DrivesOverlay; // App.Games[0].DrivesOverlay[1]

    // The keyboard of games added later and of the standard profile (slot 0)
    QString kbdStandard; // also App.Games[0].kbdlayout
    qint64 KbdLayoutlistindex = 0; // the mode: 0 Auto, 1 No layout, 2 the layout of the list
    qint64 KbdLayoutNmbr = 0; // the layout group, 0-47
    bool KbdNoLayout = false;
    bool KbdUseCodepage = false;
    qint64 KbdCodpage = 0; // the code page's place among its group's
    QString KbdCodpageString; // the code page number as text

    bool operator==(const PreferencesValues &) const = default;
};

// The pages of the window, in the order of its toolbar.
enum class Page : qint64 {
    EmulatorPaths = 0,
    EmulatorOptions = 1,
    ProgramSettings = 2,
    Keyboard = 3,
    BaseDriveC = 4,
};

// The page to open for a stored page value; anything outside the five pages is the first.
Page pageFor(qint64 stored);

// The Toolbox drive letters offered, and the one a stored letter stands for: "T:" or "Y:" (letter
// case ignored, the colon optional); anything else is "T:".
inline constexpr const char *kToolboxLetters[] = {"T:", "Y:"};
QString toolboxLetterFor(const QString &stored);

// The run delays offered, in seconds, in the order the popup lists them; a stored delay outside
// them is 3.
inline constexpr qint64 kRunDelays[] = {5, 4, 3, 2, 1};
qint64 runDelayFor(qint64 stored);

// The working copy of App's settings, with the Toolbox letter and the delay made ones the window
// offers.
PreferencesValues loadPreferencesValues();

// The stored path of `variant` in `values` (the plain DOSBox's for a variant without a path of its
// own), and a way to set it.
QString emulatorPath(const PreferencesValues &values, core::EmulatorVariant variant);
void setEmulatorPath(PreferencesValues &values, core::EmulatorVariant variant, const QString &path);

// Whether a folder can be the base drive C or its overlay: DOSBox cannot mount a path holding a
// double quote or a line break, nor one too long for it (the same rules as every mount).
bool isMountableFolder(const QString &path);

// Whether a folder chosen in the preferences' folder dialogs (the base images folder, the base
// drive C and its overlay) is taken: a mountable folder whose full path, measured before any "~/"
// shortening, is below the program's long-standing limit of 114 characters.
inline constexpr qsizetype kChosenFolderLengthLimit = 114;
bool isChoosableFolder(const QString &fullPath);

// `edited`, the values of a window opened on `loaded`, with what App holds now where the window
// left a setting as it loaded it and another window changed it meanwhile: the console's box for
// its own closing stays usable while the preferences window is open.
PreferencesValues withChangesMadeMeanwhile(PreferencesValues edited,
                                           const PreferencesValues &loaded);

// Writes `values` into App (the keyboard values apart: applyKeyboardDefaults writes them, after
// this) and brings what depends on them up to date: the base drive C's name,
// the chosen emulator's check, the key-mapper file name, the emulator menus and, where the Toolbox
// letter changed, every game's GUS folder; then tells the windows that the emulator may have
// changed.
// Stored game values change through editSlot, so only games whose value changed are marked.
void applyPreferencesValues(const PreferencesValues &values);

// Sets every game's ULTRADIR to where its GUS files lie for the current Toolbox letter. An empty
// letter becomes "T:" when some game has its GUS files on the Toolbox drive. Returns the slots
// changed.
QList<qint64> updateUltradirs();

} // namespace preferences
