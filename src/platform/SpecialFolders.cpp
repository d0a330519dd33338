#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace SpecialFolders {

QString applicationSupport()
{
#ifdef Q_OS_MACOS
    return QDir::homePath() + QStringLiteral("/Library/Application Support");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString home()
{
    return QDir::homePath();
}

QStringList applications()
{
    QStringList found;
    for (const QString &candidate :
         {QStringLiteral("/Applications"), QDir::homePath() + QStringLiteral("/Applications")}) {
        if (QFileInfo(candidate).isDir())
            found << candidate;
    }
    return found;
}

QString startVolumeName()
{
    const QStorageInfo root = QStorageInfo::root();
    const QString name = root.displayName();
    return name.isEmpty() ? root.rootPath() : name;
}

QString ownerOf(const QString &path)
{
    return QFileInfo(path).owner();
}

} // namespace SpecialFolders
