/*
 * Carries the program settings from App into a value the pages edit, and back into App on OK.
 * Stored values the window does not offer are replaced on the way in and again on the way out.
 * Applying first writes the settings and then runs the steps that work from App: the emulator
 * check, the version number, the mapper file name and the menus, in that order. Slot 0 of
 * App.Games is the standard profile; its keyboard values are loaded here but not written back by
 * applyPreferencesValues.
 */
#include "preferences/PreferencesValues.h"

#include <QList>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/EmulatorFacts.h"
#include "core/NumericVersion.h"
#include "core/TextCleanup.h"
#include "emulator/BoxerCheck.h"
#include "emulator/DbglCheck.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/MenuState.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/VadiVersion.h"
#include "emulator/VersionReaders.h"
#include "mounting/BaseDriveC.h"

using core::EmulatorVariant;

namespace preferences {

namespace {

// Runs the program's own check of the chosen variant, which reads its version into App.
void checkChosenEmulator(EmulatorVariant variant)
{
    // The checks work on what App holds, so the paths must be stored there first. A variant
    // without a branch, such as None, gets no check.
    if (variant == EmulatorVariant::DOSBox) {
        emulator::checkPlainDosboxBundle();
        emulator::checkPlainDosboxVersion();
        App.Boxerappstring.clear();
    } else if (variant == EmulatorVariant::Boxer) {
        emulator::checkBoxer();
    } else if (isAnyOf(variant,
                       {EmulatorVariant::DOSBoxWrapper, EmulatorVariant::AppleScriptWrapper})) {
        emulator::checkDosboxWrapper();
    } else if (variant == EmulatorVariant::DBGL) {
        emulator::checkDbgl();
    } else if (variant == EmulatorVariant::Vadi) {
        emulator::checkVadi(App.PathToVadi);
    } else if (variant == EmulatorVariant::DbLv) {
        emulator::checkDosboxLove();
    } else if (variant == EmulatorVariant::DbxApp) {
        emulator::checkDosboxXBundle();
    } else if (variant == EmulatorVariant::DbxExec) {
        emulator::checkDosboxXExecutable();
    } else if (variant == EmulatorVariant::Staging) {
        emulator::checkStaging();
    }
}

} // namespace

Page pageFor(qint64 stored)
{
    // Checked before the cast, which would take any number. 4 gives BaseDriveC, while 5 and -1
    // give EmulatorPaths; a further page needs the bound raised.
    if (stored < 0 || stored > 4)
        return Page::EmulatorPaths;
    return static_cast<Page>(stored);
}

QString toolboxLetterFor(const QString &stored)
{
    // " y" becomes "Y", then "Y:", and is found. "y:" has its colon already and gets no second
    // one. "D" becomes "D:", which is not offered, so the result is "T:".
    QString letter = stored.trimmed().toUpper();
    if (!letter.endsWith(QLatin1Char(':')))
        letter += QLatin1Char(':');
    for (const char *offered : kToolboxLetters) {
        if (letter == QLatin1String(offered))
            return letter;
    }
    return QString::fromLatin1(kToolboxLetters[0]);
}

qint64 runDelayFor(qint64 stored)
{
    for (qint64 offered : kRunDelays) {
        if (stored == offered)
            return stored;
    }
    // Not the nearest delay offered: a stored 10 gives 3, not 5.
    return 3;
}

PreferencesValues loadPreferencesValues()
{
    PreferencesValues v;
    v.CurrentDOSbName = App.CurrentDOSbName;
    v.PathToBoxer = App.PathToBoxer;
    v.PathToDbgl = App.PathToDbgl;
    v.PathToDosbox = App.PathToDosbox;
    v.PathToVadi = App.PathToVadi;
    v.PathToDbLv = App.PathToDbLv;
    v.PathToDbx = App.PathToDbx;
    v.PathToStaging = App.PathToStaging;
    v.dbCreationdate = App.dbCreationdate;
    v.Dosboxisanapp = App.Dosboxisanapp;
    v.Dosboxisanappstring = App.Dosboxisanappstring;
    v.UseLanguageFile = App.UseLanguageFile;
    v.PathToLang = App.PathToLang;
    v.QuitDbwhengquits = App.QuitDbwhengquits;
    v.AddTerminalLayer = App.AddTerminalLayer[0];
    v.CloseConsoleWndw = App.CloseConsoleWndw;
    v.Securemode = App.Securemode;
    v.mvminimize = App.mvminimize;
    v.MountToolboxasdrive = toolboxLetterFor(App.MountToolboxasdrive);
    v.RunDelay = runDelayFor(App.RunDelay);
    v.PathToimages = App.PathToimages;
    // Without any slot the drive paths stay empty, and slot 0 is not touched.
    if (!App.Games.empty()) {
        v.Drivepathes = App.Games[0].Drivepathes[1].toString();
        v.DrivesOverlay = App.Games[0].DrivesOverlay[1].toString();
    }
    v.kbdStandard = App.kbdStandard;
    if (!App.Games.empty()) {
        const GameSlot &standard = App.Games[0];
        v.KbdLayoutlistindex = standard.KbdLayoutlistindex;
        v.KbdLayoutNmbr = standard.KbdLayoutNmbr;
        v.KbdNoLayout = standard.KbdNoLayout;
        v.KbdUseCodepage = standard.KbdUseCodepage;
        v.KbdCodpage = standard.KbdCodpage;
        v.KbdCodpageString = standard.KbdCodpageString.toString();
    }
    return v;
}

QString emulatorPath(const PreferencesValues &values, EmulatorVariant variant)
{
    if (variant == EmulatorVariant::Boxer)
        return values.PathToBoxer;
    if (variant == EmulatorVariant::DBGL)
        return values.PathToDbgl;
    if (variant == EmulatorVariant::Vadi)
        return values.PathToVadi;
    if (variant == EmulatorVariant::DbLv)
        return values.PathToDbLv;
    // The DOSBox-X variants share one stored path.
    if (isDosboxX(variant))
        return values.PathToDbx;
    if (variant == EmulatorVariant::Staging)
        return values.PathToStaging;
    return values.PathToDosbox;
}

void setEmulatorPath(PreferencesValues &values, EmulatorVariant variant, const QString &path)
{
    // The branches must match those of emulatorPath, or a path set for a variant would be read
    // back from another field.
    if (variant == EmulatorVariant::Boxer)
        values.PathToBoxer = path;
    else if (variant == EmulatorVariant::DBGL)
        values.PathToDbgl = path;
    else if (variant == EmulatorVariant::Vadi)
        values.PathToVadi = path;
    else if (variant == EmulatorVariant::DbLv)
        values.PathToDbLv = path;
    else if (isDosboxX(variant))
        values.PathToDbx = path;
    else if (variant == EmulatorVariant::Staging)
        values.PathToStaging = path;
    else
        values.PathToDosbox = path;
}

// The limit counts UTF-8 bytes, not characters: 120 letters "ä" make 240 bytes and are refused,
// while 238 plain ASCII letters pass.
bool isMountableFolder(const QString &path)
{
    // Measured with Debian's DOSBox 0.74-3: a folder path of 239 bytes aborts the emulator, and a
    // drive command cannot carry a double quote or a line break.
    return !path.contains(QLatin1Char('"')) && !core::hasControlCharacter(path)
        && path.toUtf8().size() < 239;
}

bool isChoosableFolder(const QString &fullPath)
{
    // Neither limit covers the other: 80 characters of three bytes each are below 114 characters
    // but make 240 bytes, too many to mount.
    return isMountableFolder(fullPath) && fullPath.size() < kChosenFolderLengthLimit;
}

QList<qint64> updateUltradirs()
{
    QList<qint64> changed;
    // NumberOfGames is itself a slot to visit, as slot 0 comes before the games. The list's size
    // caps it: with 10 games but 8 slots the last is 7, and with no slots it is -1, so the loop
    // does not run.
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    for (qint64 slot = 0; slot <= last; ++slot) {
        const GameSlot &game = App.Games[slot];
        // Setting the letter in mid-loop misses no earlier slot: the first game with
        // GusInstalledTo 1 sets it, so those passed before had none on the Toolbox drive.
        if (App.MountToolboxasdrive.isEmpty() && game.GusInstalledTo == 1)
            App.MountToolboxasdrive = QString::fromLatin1(kToolboxLetters[0]);
        const QString wanted = core::ultradirFor(game.GusInstalledTo, App.MountToolboxasdrive,
                                                 game.Ultradir.toString());
        if (wanted == game.Ultradir)
            continue;
        editSlot(slot, [&wanted](GameSlot &g) { g.Ultradir = wanted; });
        changed << slot;
    }
    return changed;
}

PreferencesValues withChangesMadeMeanwhile(PreferencesValues edited,
                                           const PreferencesValues &loaded)
{
    // If the box was loaded as false and the console set it to true in App, an untouched false
    // here becomes true. If the user changed it in this window, that choice wins.
    if (edited.CloseConsoleWndw == loaded.CloseConsoleWndw)
        edited.CloseConsoleWndw = App.CloseConsoleWndw;
    return edited;
}

void applyPreferencesValues(const PreferencesValues &v)
{
    // Taken before App is overwritten; afterwards the old variant, path and letter could no longer
    // be compared with the new ones.
    const EmulatorVariant variantBefore = App.CurrentDOSbName;
    const QString pathBefore = emulator::pathOfVariant(variantBefore);
    const QString toolboxLetterBefore = App.MountToolboxasdrive;
    App.PathToBoxer = v.PathToBoxer;
    App.PathToDbgl = v.PathToDbgl;
    App.PathToDosbox = v.PathToDosbox;
    App.PathToVadi = v.PathToVadi;
    App.PathToDbLv = v.PathToDbLv;
    App.PathToDbx = v.PathToDbx;
    App.PathToStaging = v.PathToStaging;
    App.dbCreationdate = v.dbCreationdate;
    App.mvminimize = v.mvminimize;
    App.QuitDbwhengquits = v.QuitDbwhengquits;
    App.AddTerminalLayer[0] = v.AddTerminalLayer;
    App.CloseConsoleWndw = v.CloseConsoleWndw;
    App.Securemode = v.Securemode;
    App.CurrentDOSbName = v.CurrentDOSbName;
    App.MountToolboxasdrive = toolboxLetterFor(v.MountToolboxasdrive);
    App.RunDelay = runDelayFor(v.RunDelay);
    App.UseLanguageFile = v.UseLanguageFile;

    if (!App.Games.empty()) {
        const GameSlot &standard = App.Games[0];
        // Compared first because editSlot marks the slot as changed, which an OK without a new
        // drive must not do.
        if (standard.Drivepathes[1] != v.Drivepathes
            || standard.DrivesOverlay[1] != v.DrivesOverlay) {
            editSlot(0, [&v](GameSlot &g) {
                g.Drivepathes[1] = v.Drivepathes;
                g.DrivesOverlay[1] = v.DrivesOverlay;
            });
        }
    }
    mounting::updateBaseDriveCName();

    // The first group keeps App's executable when the working copy has none; the second takes over
    // even an empty one. For Boxer, DBGL, Vadi and None both fields stay as they are.
    if (isAnyOf(v.CurrentDOSbName,
                {EmulatorVariant::DOSBox, EmulatorVariant::DOSBoxWrapper,
                 EmulatorVariant::AppleScriptWrapper})) {
        App.Dosboxisanapp = v.Dosboxisanapp;
        // The executable the examination found inside the bundle; the check may name another.
        if (!v.Dosboxisanappstring.isEmpty())
            App.Dosboxisanappstring = v.Dosboxisanappstring;
    } else if (isAnyOf(v.CurrentDOSbName,
                       {EmulatorVariant::DbLv, EmulatorVariant::DbxApp, EmulatorVariant::DbxExec,
                        EmulatorVariant::Staging}))
        App.Dosboxisanappstring = v.Dosboxisanappstring;

    App.PathToLang = v.PathToLang;
    App.PathToimages = v.PathToimages;

    // Another emulator's credit is not this one's: its check gives the credit anew, and one that
    // reads none leaves none rather than the previous emulator's.
    if (App.CurrentDOSbName != variantBefore
        || emulator::pathOfVariant(App.CurrentDOSbName) != pathBefore)
        App.CopyrString.clear();
    // Comes after the credit is cleared, or the credit this check reads would be wiped again.
    checkChosenEmulator(v.CurrentDOSbName);
    // Not every check turns the version it read into the number the files are named by; the
    // key-mapper file is named after the emulator chosen now, not the previous one.
    core::updateNumericVersion();
    // The facts are taken from App only now, so that they hold the version just read.
    core::storeMapperfileName(EmulatorFacts::fromApp());
    emulator::updateEmulatorMenus();
    // The games' ULTRADIR follow the Toolbox letter; applied unchanged, the preferences leave
    // them as they are.
    if (App.MountToolboxasdrive != toolboxLetterBefore)
        updateUltradirs();
    // Sent last, so that listeners find the new emulator, menus and GUS folders in place, and sent
    // even when nothing changed. The keyboard values are not yet written at this point.
    Q_EMIT AppEvents::instance().emulatorChanged();
}

} // namespace preferences
