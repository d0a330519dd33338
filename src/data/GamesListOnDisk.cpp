#include "data/GamesListOnDisk.h"

#include <QDateTime>
#include <QFileInfo>

#include "core/App.h"
#include "platform/RegularFile.h"
#include "platform/SpecialFolders.h"

namespace data {

QString gamesListFolder()
{
    return platform::applicationSupportFolder() + u'/' + QLatin1String(platform::BundleIdentifier)
        + u'/' + QString::fromUtf16(kGamesListFolderName);
}

bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(QChar(0));
}

QString fileStampOf(const QString &path)
{
    // Only a file can be another list: what else stands there the save finds out about itself.
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("absent");
    // The change time is the system's own: no tool that puts an older file back can set it. The
    // times are the file system's coarse clock, though: a file put in the list's place within a
    // few milliseconds of its save, of the same size, bears the same ones, and only the file's own
    // number tells it apart.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(info.size())
        .arg(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch())
        .arg(platform::fileIdentity(path));
}

void rememberGamesListOnDisk()
{
    App.GamesListOnDisk
        = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
}

bool gamesListChangedOnDisk()
{
    if (App.GamesListOnDisk.isEmpty())
        return false;
    const QString now
        = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
    return now != QLatin1String("absent") && now != App.GamesListOnDisk;
}

} // namespace data
