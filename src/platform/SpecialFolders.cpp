#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString applicationSupportFolder()
{
#ifdef Q_OS_MACOS
    return QDir::homePath() + QStringLiteral("/Library/Application Support");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString homeFolder()
{
    return QDir::homePath();
}

QString ownerOf(const QString &path)
{
    return QFileInfo(path).owner();
}

QString applicationFolder()
{
    if (!QCoreApplication::instance())
        return {};
    QDir dir(QCoreApplication::applicationDirPath());
#ifdef Q_OS_MACOS
    // Inside a bundle the executable lies in X.app/Contents/MacOS; the program is the bundle.
    if (dir.dirName() == QLatin1String("MacOS") && dir.cdUp()
        && dir.dirName() == QLatin1String("Contents") && dir.cdUp()
        && dir.dirName().endsWith(QLatin1String(".app"), Qt::CaseInsensitive))
        dir.cdUp();
    else
        dir.setPath(QCoreApplication::applicationDirPath());
#endif
    return dir.absolutePath();
}

QString folderProblem(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) != 0) {
        const int error = errno;
        if (error != ENOENT)
            return qt_error_string(error);
        const QString parent = QFileInfo(path).absolutePath();
        return parent == path ? qt_error_string(error) : folderProblem(parent);
    }
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("SpecialFolders",
                                           "A file stands where this folder belongs.");
    if (::access(name.constData(), W_OK | X_OK) != 0)
        return qt_error_string(errno);
    return {};
}

} // namespace platform
