#include "emulator/VariantRevalidation.h"

#include <QFileInfo>
#include <QMap>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "data/PreferencesFile.h"
#include "data/RepairState.h"
#include "emulator/BoxerCheck.h"
#include "emulator/DbglCheck.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorSearch.h"
#include "emulator/MenuState.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/VadiVersion.h"
#include "emulator/VersionQuery.h"
#include "emulator/VersionReaders.h"
#include "platform/FileDates.h"
#include "platform/StoredPaths.h"

using core::EmulatorVariant;

namespace emulator {

namespace {

enum class ItemTest { Exists, CanBeMade };

// The family and item tests of one branch. Returns whether the stored path passed; a path that
// fails is emptied together with the variant.
bool pathHolds(QString &path, const char *familyWord, ItemTest test)
{
    if (!path.contains(QLatin1String(familyWord), Qt::CaseInsensitive)) {
        path.clear();
        App.CurrentDOSbName = EmulatorVariant::None;
        return false;
    }
    const QString full = platform::fullEmulatorPath(path);
    const bool exists = QFileInfo::exists(full);
    if (exists)
        App.dbCreationdate = platform::creationYearText(full);
    if (test == ItemTest::Exists && !exists) {
        path.clear();
        App.CurrentDOSbName = EmulatorVariant::None;
        return false;
    }
    return true;
}

// A stored DOSBox path without a variant is plain DOSBox.
void fixCurrentDOSbName()
{
    if (App.PathToDosbox.isEmpty() || App.CurrentDOSbName != EmulatorVariant::None)
        return;
    App.CurrentDOSbName = EmulatorVariant::DOSBox;
    data::savePreferences();
}

} // namespace

void recheckChosenEmulator()
{
    core::advanceStartupProgress(core::StartupStep::RecheckEmulator);

    const EmulatorVariant variant = App.CurrentDOSbName;
    if (variant == EmulatorVariant::DOSBox) {
        pathHolds(App.PathToDosbox, "DOSBox", ItemTest::Exists);
        checkPlainDosboxVersion();
    } else if (variant == EmulatorVariant::DOSBoxWrapper) {
        pathHolds(App.PathToDosbox, "DOSBoxWrapper", ItemTest::Exists);
        checkDosboxWrapper();
    } else if (variant == EmulatorVariant::AppleScriptWrapper) {
        pathHolds(App.PathToDosbox, "DOSBoxApp", ItemTest::Exists);
        checkDosboxWrapper();
    } else if (variant == EmulatorVariant::Boxer) {
        pathHolds(App.PathToBoxer, "Boxer", ItemTest::CanBeMade);
        checkBoxer();
    } else if (variant == EmulatorVariant::DBGL) {
        pathHolds(App.PathToDbgl, "DBGL", ItemTest::CanBeMade);
        checkDbgl();
    } else if (variant == EmulatorVariant::Vadi) {
        if (App.PathToVadi.isEmpty())
            App.CurrentDOSbName = EmulatorVariant::None;
        checkVadi(App.PathToVadi);
    } else if (variant == EmulatorVariant::DbLv) {
        pathHolds(App.PathToDbLv, "DOSBoxLove", ItemTest::Exists);
        checkDosboxLove();
    } else if (isDosboxX(variant)) {
        if (variant == EmulatorVariant::Dbx)
            App.CurrentDOSbName = EmulatorVariant::DbxApp;
        pathHolds(App.PathToDbx, "dosbox-x", ItemTest::Exists);
        if (App.CurrentDOSbName == EmulatorVariant::DbxApp)
            checkDosboxXBundle();
        if (App.CurrentDOSbName == EmulatorVariant::DbxExec)
            checkDosboxXExecutable();
    } else if (variant == EmulatorVariant::Staging) {
        const bool familyHolds
            = App.PathToStaging.contains(QLatin1String("staging"), Qt::CaseInsensitive);
        if (pathHolds(App.PathToStaging, "staging", ItemTest::Exists))
            App.DosbMbStr = core::BuildTag::Staging;
        else if (familyHolds)
            App.DosbMbStr = core::BuildTag::None;
        // The Staging check reads only once the executable inside is known, as the search sets it.
        App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox");
        checkStaging();
    } else {
        App.CurrentDOSbName = EmulatorVariant::None;
        App.PathToBoxer.clear();
        App.PathToDbgl.clear();
        App.PathToDosbox.clear();
        App.PathToVadi.clear();
        App.PathToDbLv.clear();
        App.PathToStaging.clear();
        searchForEmulators();
    }

    if (!App.PathToDosbox.isEmpty())
        fixCurrentDOSbName();
    if (App.CurrentDOSbName == EmulatorVariant::None)
        searchForEmulators();
    // Nothing chosen where the sandbox could not ask the programs found: the user reads that, not
    // that no emulator is installed, which the request to install DOSBox would tell.
    if (App.CurrentDOSbName == EmulatorVariant::None) {
        const QMap<QString, QString> failures = versionQuerySandboxFailures();
        if (!failures.isEmpty()) {
            core::showWarning(
                SandboxPassedOverText().arg(failures.keys().join(QLatin1String(", "))),
                failures.first());
            data::repairState().dbCantbefoundMsg = true;
        }
    }
    warnAboutBoxerToolbox();
    emit AppEvents::instance().keyboardControlsRefreshRequested();
    updateEmulatorMenus();
    // The mouse sensitivities stay as stored (they are bounded where they are shown and written):
    // the start's progress only passes their step.
    core::advanceStartupProgress(core::StartupStep::RepairMouseSensitivity);
}

} // namespace emulator
