#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include "common/SandboxSetups.h"
#include "core/AppSupportFolders.h"
#include "data/SettingsLines.h"

namespace {

// The stand-in emulator writes what it was started with beside the test, and tests have the real
// emulators write what they report (config -writeconf) into their scratch folders: a real run's
// sandbox would keep both from it. The temporary home is not among them, nor the folders a test
// names to stand outside every place a run is given. The temporary folder is the test's own
// (mvtest::runTest): a folder of another test that goes between this listing and bubblewrap's
// binding would fail the run.
QStringList testFolders(const QProcessEnvironment &environment)
{
    QStringList folders;
    const QDir temp(QDir::tempPath());
    const QStringList scratch
        = temp.entryList({QCoreApplication::applicationName() + QStringLiteral("-*")}, QDir::Dirs);
    for (const QString &name : scratch)
        folders << temp.filePath(name);
    // The build tree holds the stand-in emulator, which the tests' wrapper scripts start from
    // there: a run may not read it otherwise (a namespace has none of it, the ruleset keeps the
    // temporary folder from the run).
    const QString programs = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(programs + QStringLiteral("/fake_emulator")))
        folders << programs;
    for (const char *name : {"MV_FAKE_RECORD", "MV_FAKE_LOG", "MV_FAKE_STDIN"}) {
        const QString file = environment.value(QLatin1String(name));
        if (!file.isEmpty())
            folders << QFileInfo(file).absolutePath();
    }
    return folders;
}

} // namespace

namespace mvtest {

platform::SandboxSetup testSandbox(std::optional<platform::SandboxMode> mode)
{
    platform::SandboxSetup setup;
    setup.mode = mode;
    setup.furtherFolders = testFolders;
    return setup;
}

void holdRunsIn(std::optional<platform::SandboxMode> mode)
{
    platform::holdRunsIn(testSandbox(mode));
}

QStringList runHomesLeft()
{
    const QDir families(data::programFolderPath() + u'/'
                        + QLatin1String(core::EmulatorSettingsSubfolder));
    QStringList homes;
    for (const QFileInfo &family : families.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(family.filePath());
        for (const QString &home : folder.entryList({QStringLiteral("run-*")}, QDir::Dirs))
            homes << folder.filePath(home);
    }
    return homes;
}

} // namespace mvtest

void installSandboxTestGrants()
{
    mvtest::holdRunsIn(std::nullopt);
}
