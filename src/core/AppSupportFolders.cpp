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

bool prepareDataFolders()
{
    core::advanceStartupProgress(core::StartupStep::CheckAppSupportFolders);
    App.MainVolName = platform::startVolumeName();
    App.PathToConfigurations.clear();

    bool complete = false;
    const QString support = platform::applicationSupportFolder();
    // The user's data folder itself may not exist yet on a fresh Linux account.
    if (!support.isEmpty())
        QDir().mkpath(support);
    if (!support.isEmpty() && isWritableFolder(support)) {
        App.Ownername = platform::ownerOf(support);
        const QString ours = QDir(support).filePath(QLatin1String(platform::BundleIdentifier));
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
        App.Ownername = platform::ownerOf(platform::documentsFolder());
    return complete;
}

} // namespace core
