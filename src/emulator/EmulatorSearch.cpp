/*
 * Looks for installed emulators by describing each variant in a FinderPlan and handing it to
 * runFinder(), which fills one of the path fields of the shared App state. After a find, the
 * finder sets App.Dosboxisanappstring, the part of the path that leads from a bundle to its
 * executable, and then calls the variant's check. searchForEmulators() runs the finders one after
 * another, with App as their only link, so their order decides which emulator wins.
 */
#include "emulator/EmulatorSearch.h"

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "emulator/BoxerCheck.h"
#include "emulator/CommandLine.h"
#include "emulator/DbglCheck.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/EmulatorFinder.h"
#include "emulator/MenuState.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/VadiVersion.h"
#include "emulator/VersionReaders.h"

using core::EmulatorVariant;
using core::leadingInteger;

namespace emulator {

namespace {

// Holds what the bundle finders have in common; a caller changes single fields afterwards, as
// findDosboxLove() does with the folder test.
FinderPlan bundlePlan(core::StartupStep step, const char *name)
{
    FinderPlan plan;
    plan.progressStep = step;
    plan.names = {QLatin1String(name)};
    plan.systemSubfolderTest = prefixTest(QStringLiteral("DOSBox"));
    return plan;
}

// The plain-DOSBox finders hand a find to the bundle check and the version check.
void checkPlainDosbox()
{
    if (App.PathToDosbox.isEmpty())
        return;
    App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/DOSBox");
    checkPlainDosboxBundle();
    checkPlainDosboxVersion();
}

// The result of runFinder() is not used: checkPlainDosbox() goes by whether App.PathToDosbox is
// filled.
void findPlainDosbox(const FinderPlan &plan)
{
    runFinder(plan, App.PathToDosbox);
    checkPlainDosbox();
}

void findWrapper(const char *name)
{
    if (runFinder(bundlePlan(core::StartupStep::DosboxBuildSearch, name), App.PathToDosbox))
        App.Dosboxisanappstring = wrapperDosboxInside();
    // Runs with or without a find; only the inner path above depends on one.
    checkDosboxWrapper();
}

} // namespace

void findDosbox()
{
    FinderPlan plan = bundlePlan(core::StartupStep::EmulatorSearch, "DOSBox.app");
    plan.searchPathNames = {QStringLiteral("dosbox")};
    // findStaging() looks for a program called "dosbox" too, so the name alone cannot tell the two
    // apart; the family does.
    plan.family = VersionAnswer::Family::Plain;
    findPlainDosbox(plan);
}

void findDosboxMB5()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBox MB5.app"));
}

void findDosboxMB6()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBox MB6.app"));
}

void findDosboxSvn()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBoxSVN.app"));
}

void findDosboxSvnWithBlank()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBox SVN.app"));
}

void findDosboxSdl2()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxXSearch, "dosboxsdl2.app"));
}

void findDosboxWrapper()
{
    findWrapper("DOSBoxWrapper.app");
}

void findAppleScriptWrapper()
{
    findWrapper("DOSBoxApp.app");
}

void findDosboxLove()
{
    FinderPlan plan = bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBoxLOVE.app");
    plan.systemSubfolderTest = prefixTest(QStringLiteral("dosboxlove"));
    // The find goes to PathToDbLv, not to the PathToDosbox that the loop in searchForEmulators()
    // tests.
    if (!runFinder(plan, App.PathToDbLv))
        return;
    App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosboxlove");
    checkDosboxLove();
}

void findDosboxXBundle()
{
    FinderPlan plan = bundlePlan(core::StartupStep::DosboxXSearch, "dosbox-x.app");
    plan.systemSubfolderTest = prefixTest(QStringLiteral("DOSBox-X"));
    plan.userSubfolderTest = prefixTest(QStringLiteral("DOSBox"));
    // A stored DOSBox-X executable is the executable finder's.
    plan.storedKind = FinderPlan::StoredKind::BundleOnly;
    if (!runFinder(plan, App.PathToDbx))
        return;
    // Read only after runFinder(), which records the build year. Both bounds count: 2016 and 2022
    // give "DosBox", 2023 gives "dosbox-x".
    const qint64 year = leadingInteger(App.dbCreationdate);
    App.Dosboxisanappstring = year >= 2016 && year <= 2022
        ? QStringLiteral("/Contents/MacOS/DosBox")
        : QStringLiteral("/Contents/MacOS/dosbox-x");
    checkDosboxXBundle();
}

void findDosboxXExecutable()
{
    FinderPlan plan;
    plan.progressStep = core::StartupStep::DosboxXSearch;
    plan.names = {QStringLiteral("dosbox-x-sdl1"), QStringLiteral("dosbox-x-sdl2")};
    plan.systemSubfolderTest = prefixTest(QStringLiteral("DOSBox"));
    plan.nameByName = true;
    // A stored DOSBox-X bundle is the bundle finder's, which ran just before.
    plan.storedKind = FinderPlan::StoredKind::FileOnly;
    plan.searchPathNames = {QStringLiteral("dosbox-x")};
    plan.family = VersionAnswer::Family::DosboxX;
    if (!runFinder(plan, App.PathToDbx))
        return;
    // The path found is the executable itself, so an inner path left by an earlier finder must not
    // stay.
    App.Dosboxisanappstring.clear();
    checkDosboxXExecutable();
}

void findStaging()
{
    FinderPlan plan;
    plan.progressStep = core::StartupStep::StagingSearch;
    plan.names = {QStringLiteral("dosbox-staging.app"), QStringLiteral("DOSBox Staging.app")};
    // Unlike the prefix tests of the other finders, this accepts the word anywhere in the folder's
    // name, as in "DOSBox Staging".
    plan.systemSubfolderTest = containsTest(QStringLiteral("Staging"));
    plan.searchPathNames = {QStringLiteral("dosbox-staging"), QStringLiteral("dosbox")};
    plan.family = VersionAnswer::Family::Staging;
    if (!runFinder(plan, App.PathToStaging))
        return;
    App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox");
    checkStaging();
}

void searchForEmulators()
{
    findDosbox();
    using Finder = void (*)();
    // The bundle finder of DOSBox-X must stay directly before the executable finder, since they
    // divide the stored path between them.
    for (Finder finder : {&findDosboxMB5, &findDosboxMB6, &findDosboxSvn, &findDosboxSvnWithBlank,
                          &findDosboxWrapper, &findAppleScriptWrapper, &findDosboxLove,
                          &findDosboxXBundle, &findDosboxXExecutable, &findDosboxSdl2}) {
        // Tested anew before each finder: if the second one fills the path and it stays filled,
        // the other eight are skipped.
        if (App.PathToDosbox.isEmpty())
            finder();
    }
    findDbgl();
    // Asks for the chosen variant, not for a path: an emulator that was found but not chosen by
    // its check still leaves Staging to be tried.
    if (App.CurrentDOSbName == EmulatorVariant::None)
        findStaging();

    // From here on the steps follow the chosen variant, so they come after the last finder.
    emit AppEvents::instance().keyboardControlsRefreshRequested();
    updateEmulatorMenus();
    warnAboutBoxerToolbox();
    // The mouse sensitivities stay as stored (they are bounded where they are shown and written):
    // the start's progress only passes their step.
    core::advanceStartupProgress(core::StartupStep::RepairMouseSensitivity);
    if (!App.DasProgrammStartet)
        emit AppEvents::instance().displayPaneRefreshRequested();
}

} // namespace emulator
