#include "core/AppSupportFolders.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/StartupProgress.h"
#include "platform/SpecialFolders.h"

namespace core {

namespace {

bool isWritableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir() && info.isWritable();
}

} // namespace

bool CheckSpecialfolders()
{
    core::advanceStartupProgress(core::StartupStep::CheckAppSupportFolders);
    App.MainVolName = SpecialFolders::startVolumeName();
    App.PathToConfigurations.clear();

    bool complete = false;
    const QString support = SpecialFolders::applicationSupport();
    // The user's data folder itself may not exist yet on a fresh Linux account.
    if (!support.isEmpty())
        QDir().mkpath(support);
    if (!support.isEmpty() && isWritableFolder(support)) {
        App.Ownername = SpecialFolders::ownerOf(support);
        const QString ours
            = QDir(support).filePath(QLatin1String(SpecialFolders::BundleIdentifier));
        if (!QFileInfo(ours).isDir())
            QDir().mkdir(ours);
        if (isWritableFolder(ours)) {
            App.PathToAppSupport = QDir::toNativeSeparators(ours);
            complete = true;
            for (const char *name : AppSupportSubfolders) {
                const QString sub = QDir(ours).filePath(QLatin1String(name));
                if (!QFileInfo(sub).isDir() && !QDir().mkdir(sub))
                    complete = false;
                if (qstrcmp(name, "Configurations") == 0 && QFileInfo(sub).isDir())
                    App.PathToConfigurations = QDir::toNativeSeparators(sub);
            }
        }
    }
    if (App.Ownername.isEmpty())
        App.Ownername = SpecialFolders::ownerOf(SpecialFolders::documents());
    return complete;
}

} // namespace core
