#include "emulator/EmulatorSearch.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "emulator/BoxerCheck.h"
#include "emulator/CommandLine.h"
#include "emulator/DbglCheck.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/EmulatorHooks.h"
#include "emulator/MenuState.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/VadiVersion.h"
#include "emulator/VersionReaders.h"
#include "platform/EmulatorLocations.h"
#include "platform/FileDates.h"

using core::leadingInteger;

namespace emulator {

namespace {

// A bundle found through an alias is recorded as the bundle it points to; an executable keeps the
// path it was found at, so that a link managed by the system keeps working after updates.
QString nativePathOf(const QFileInfo &item)
{
    if (item.isDir()) {
        const QString canonical = item.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
    }
    return QDir::cleanPath(item.absoluteFilePath());
}

void record(const QFileInfo &item, QString &pathProperty)
{
    App.dbCreationdate = FileDates::creationYearText(item.filePath());
    pathProperty = nativePathOf(item);
}

QStringList entriesOf(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                  QDir::Name | QDir::IgnoreCase);
}

struct Search
{
    const FinderPlan &plan;
    QString &path;

    void tryPlace(const QString &folder, const QString &name)
    {
        if (folder.isEmpty())
            return;
        const QFileInfo candidate(folder + QLatin1Char('/') + name);
        if (candidate.exists())
            record(candidate, path);
    }

    // Every qualifying folder is tried; a later find is recorded over an earlier one.
    void walk(const QString &folder, const std::function<bool(const QString &)> &test,
              const QStringList &names)
    {
        if (!test)
            return;
        for (const QString &entry : entriesOf(folder)) {
            if (!test(entry))
                continue;
            for (const QString &name : names)
                tryPlace(folder + QLatin1Char('/') + entry, name);
        }
    }

    void places(const QStringList &names)
    {
        const QString system = EmulatorLocations::systemApplications();
        if (path.isEmpty()) {
            for (const QString &name : names)
                tryPlace(system, name);
        }
        if (path.isEmpty())
            walk(system, plan.systemSubfolderTest, names);
        if (!plan.searchUserFolder || App.Ownername.isEmpty())
            return;
        const QString user = EmulatorLocations::userApplications(App.Ownername);
        if (path.isEmpty()) {
            for (const QString &name : names)
                tryPlace(user, name);
        }
        if (path.isEmpty())
            walk(user, plan.userSubfolderTest ? plan.userSubfolderTest : plan.systemSubfolderTest,
                 names);
    }

    void searchPath()
    {
        for (const QString &name : plan.searchPathNames) {
            const QString found = EmulatorLocations::findOnSearchPath(name);
            if (found.isEmpty())
                continue;
            const std::optional<VersionAnswer> answer = queryVersion(found);
            if (!answer || answer->family != plan.family)
                continue;
            record(QFileInfo(found), path);
            return;
        }
    }
};

bool storedKindFits(const FinderPlan &plan, const QFileInfo &stored)
{
    switch (plan.storedKind) {
    case FinderPlan::StoredKind::Any:
        return true;
    case FinderPlan::StoredKind::BundleOnly:
        return !stored.isFile();
    case FinderPlan::StoredKind::FileOnly:
        return !stored.isDir();
    }
    return true;
}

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
    CheckDosbforApp();
    Checkversion();
}

void findPlainDosbox(const FinderPlan &plan)
{
    runFinder(plan, App.PathToDosbox);
    checkPlainDosbox();
}

void findWrapper(const char *name)
{
    if (runFinder(bundlePlan(core::StartupStep::DosboxBuildSearch, name), App.PathToDosbox))
        App.Dosboxisanappstring = wrapperDosboxInside();
    CheckVersionDbWrapper();
}

} // namespace

std::function<bool(const QString &)> prefixTest(const QString &prefix)
{
    return [prefix](const QString &name) {
        return name.size() >= prefix.size() && name.startsWith(prefix, Qt::CaseInsensitive);
    };
}

std::function<bool(const QString &)> containsTest(const QString &part)
{
    return [part](const QString &name) { return name.contains(part, Qt::CaseInsensitive); };
}

bool runFinder(const FinderPlan &plan, QString &pathProperty)
{
    if (plan.progressStep)
        core::advanceStartupProgress(*plan.progressStep);

    if (!pathProperty.isEmpty()) {
        const QFileInfo stored(pathProperty);
        if (stored.exists() && !storedKindFits(plan, stored))
            return false;
        if (stored.exists())
            record(stored, pathProperty);
        return true;
    }

    Search search {plan, pathProperty};
    if (plan.nameByName) {
        for (const QString &name : plan.names)
            search.places({name});
    } else {
        search.places(plan.names);
    }
    if (pathProperty.isEmpty())
        search.searchPath();
    return !pathProperty.isEmpty();
}

void CheckForDOSBox()
{
    FinderPlan plan = bundlePlan(core::StartupStep::EmulatorSearch, "DOSBox.app");
    plan.searchPathNames = {QStringLiteral("dosbox")};
    plan.family = VersionAnswer::Family::Plain;
    findPlainDosbox(plan);
}

void CheckforDosbMB5()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBox MB5.app"));
}

void CheckForDosbMB6()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBox MB6.app"));
}

void CheckforDOSbSVN()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBoxSVN.app"));
}

void CheckforDOSbSVN_()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBox SVN.app"));
}

void CheckForDOSBoxSDL2()
{
    findPlainDosbox(bundlePlan(core::StartupStep::DosboxXSearch, "dosboxsdl2.app"));
}

void CheckforDOSBoxWrapper()
{
    findWrapper("DOSBoxWrapper.app");
}

void CheckForDOSBWrapAS()
{
    findWrapper("DOSBoxApp.app");
}

void CheckforDbLv()
{
    FinderPlan plan = bundlePlan(core::StartupStep::DosboxBuildSearch, "DOSBoxLOVE.app");
    plan.systemSubfolderTest = prefixTest(QStringLiteral("dosboxlove"));
    if (!runFinder(plan, App.PathToDbLv))
        return;
    App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosboxlove");
    CheckDbLvVersion();
}

void CheckForDbxApp()
{
    FinderPlan plan = bundlePlan(core::StartupStep::DosboxXSearch, "dosbox-x.app");
    plan.systemSubfolderTest = prefixTest(QStringLiteral("DOSBox-X"));
    plan.userSubfolderTest = prefixTest(QStringLiteral("DOSBox"));
    // A stored DOSBox-X executable is the executable finder's.
    plan.storedKind = FinderPlan::StoredKind::BundleOnly;
    if (!runFinder(plan, App.PathToDbx))
        return;
    const qint64 year = leadingInteger(App.dbCreationdate);
    App.Dosboxisanappstring = year >= 2016 && year <= 2022
        ? QStringLiteral("/Contents/MacOS/DosBox")
        : QStringLiteral("/Contents/MacOS/dosbox-x");
    CheckDbxAppVersion();
}

void CheckForDbxExec()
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
    App.Dosboxisanappstring.clear();
    CheckDbxExecVersion();
}

void CheckforStaging()
{
    FinderPlan plan;
    plan.progressStep = core::StartupStep::StagingSearch;
    plan.names = {QStringLiteral("dosbox-staging.app"), QStringLiteral("DOSBox Staging.app")};
    plan.systemSubfolderTest = containsTest(QStringLiteral("Staging"));
    plan.searchPathNames = {QStringLiteral("dosbox-staging"), QStringLiteral("dosbox")};
    plan.family = VersionAnswer::Family::Staging;
    if (!runFinder(plan, App.PathToStaging))
        return;
    App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox");
    CheckStagingVersion();
}

void CheckforVadi()
{
    FinderPlan plan;
    plan.names = {QStringLiteral("dosbox")};
    plan.systemSubfolderTest = containsTest(QStringLiteral("_i386"));
    if (!runFinder(plan, App.PathToVadi))
        return;
    CheckDaumversion_app(App.PathToVadi);
}

void CheckForDOSBoxPre()
{
    CheckForDOSBox();
    using Finder = void (*)();
    for (Finder finder : {&CheckforDosbMB5, &CheckForDosbMB6, &CheckforDOSbSVN, &CheckforDOSbSVN_,
                          &CheckforDOSBoxWrapper, &CheckForDOSBWrapAS, &CheckforDbLv,
                          &CheckForDbxApp, &CheckForDbxExec, &CheckForDOSBoxSDL2}) {
        if (App.PathToDosbox.isEmpty())
            finder();
    }
    CheckForDbgl();
    if (App.CurrentDOSbName.isEmpty())
        CheckforStaging();

    emit AppEvents::instance().keyboardControlsRefreshRequested();
    SetDosMenuVarMethod();
    CheckForDosbMsgMethod();
    callHook(hooks().setMouseSensMethod);
    if (!App.DasProgrammStartet)
        emit AppEvents::instance().displayPaneRefreshRequested();
}

} // namespace emulator
