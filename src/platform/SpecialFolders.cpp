/*
 * Settles the environment variables that name folders and programs, then finds, checks and makes
 * the program's folders from them. The environment is the state these functions share: Qt's paths
 * are derived from it, so both settle functions have to run before the rest, and before other
 * threads exist. The checks return a text that is empty when nothing is wrong, and the folders
 * made here are open to their owner alone.
 */
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The account's home as the system's list of users names it; empty where it names none by an
// absolute path.
QByteArray accountHome()
{
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where the system names no limit, so a fixed size stands in.
    std::vector<char> buffer(size > 0 ? std::size_t(size) : std::size_t(16384));
    passwd entry {};
    passwd *found = nullptr;
    // An account that is not listed is no error to getpwuid_r: it returns 0 and leaves `found`
    // null, so both are tested. The strings of the entry lie in `buffer`, which is why the home is
    // returned as a copy.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0
        || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/')
        return {};
    return QByteArray(found->pw_dir);
}

bool isFolder(const QByteArray &path)
{
    struct stat info
    {
    };
    // stat follows links, so a link to a folder passes here, unlike in isOwnFolder, where lstat
    // sees the link itself.
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder no other account can write into: the folder itself, not a link, the user's, and
// open to the owner alone.
bool isOwnFolder(const QByteArray &path)
{
    struct stat info
    {
    };
    // No bit for group or others may be set: mode 0700 passes, 0750 does not.
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

void settleUserFolders()
{
    if (!qgetenv("HOME").startsWith('/')) {
        const QByteArray account = accountHome();
        // Without an account's home the home is none: Qt then names the root, where nothing is
        // made without the rights to it, and the start says so; never the current folder.
        if (account.isEmpty())
            qunsetenv("HOME");
        else
            qputenv("HOME", account);
    }
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        // A variable set to an empty text is unset too, since it does not start with a slash.
        if (qEnvironmentVariableIsSet(name) && !qgetenv(name).startsWith('/'))
            qunsetenv(name);
    }
    if (qEnvironmentVariableIsSet("TMPDIR")) {
        const QByteArray temporary = qgetenv("TMPDIR");
        if (!temporary.startsWith('/') || !isFolder(temporary))
            qunsetenv("TMPDIR");
    }
}

void settleSearchPath()
{
    if (!qEnvironmentVariableIsSet("PATH"))
        return;
    const QByteArray given = qgetenv("PATH");
    QList<QByteArray> kept;
    // For example "/usr/bin::.:/bin" splits into "/usr/bin", "", "." and "/bin", and is put back
    // as "/usr/bin:/bin".
    for (const QByteArray &entry : given.split(':')) {
        if (entry.startsWith('/'))
            kept << entry;
    }
    if (kept.isEmpty())
        qunsetenv("PATH");
    else if (const QByteArray settled = kept.join(':'); settled != given)
        qputenv("PATH", settled);
}

QString applicationSupportFolder()
{
#ifdef Q_OS_MACOS
    return QDir::homePath() + QStringLiteral("/Library/Application Support");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

QString applicationSupportProblem()
{
    const QString support = QDir::cleanPath(applicationSupportFolder());
    for (const char *name : {"XDG_DATA_HOME", "HOME"}) {
        const QByteArray bytes = qgetenv(name);
        const QString named = QFile::decodeName(bytes);
        const QString folder = QDir::cleanPath(named);
        // Only the variable the folder was named by counts.
        const bool namesIt = support == folder || support.startsWith(folder + u'/');
        // A byte that is not valid UTF-8 is decoded to a replacement character, so encoding the
        // name again gives other bytes than the variable holds. The test for empty bytes matters
        // as well: an unset variable gives an empty `folder`, and every absolute path would seem
        // to lie below it.
        if (!bytes.isEmpty() && QFile::encodeName(named) != bytes && namesIt)
            return QCoreApplication::translate(
                       "SpecialFolders",
                       "The name of this folder, as %1 gives it, is not written in the system's "
                       "character encoding (UTF-8): the program cannot name it to the system, "
                       "and would make another folder instead. Rename the folder, or name "
                       "another one in %1.")
                .arg(QLatin1String(name));
    }
    return {};
}

QString notOwnFolderProblem(const QString &support, const QString &ours)
{
    const auto read = [](const QString &path, struct stat &info) {
        return ::stat(QFile::encodeName(path).constData(), &info) == 0;
    };
    struct stat holder
    {
    };
    struct stat folder
    {
    };
    // A folder that cannot be looked at, such as one not made yet, is reported as no problem.
    if (!read(support, holder) || !read(ours, folder))
        return {};
    const uid_t user = ::getuid();
    // Write permission on the holding folder lets others rename or replace what is in it, unless
    // the sticky bit limits that to the owners. Mode 1777 therefore gives false, 0777 true and
    // 0755 false.
    const bool othersMoveIn
        = (holder.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (holder.st_mode & S_ISVTX) == 0;
    const bool holderOwn = holder.st_uid == user || (holder.st_uid == 0 && !othersMoveIn);
    if (folder.st_uid == user && holderOwn)
        return {};
    return QCoreApplication::translate(
        "SpecialFolders",
        "This folder, or the folder that holds it, belongs to another account, which could "
        "change what the program keeps in it. Choose a folder of your own for the program's data.");
}

bool makeOwnFolders(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    // Recursion climbs to the nearest folder that exists, then makes the missing ones on the way
    // back down, parent before child. The root is its own parent, which ends the climb.
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent == clean || !makeOwnFolders(parent))
        return false;
    if (::mkdir(QFile::encodeName(clean).constData(), S_IRWXU) == 0)
        return true;
    // Another thread or copy may have made it meanwhile.
    return errno == EEXIST && QFileInfo(clean).isDir();
}

QString ownRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isOwnFolder(runtime))
        return QFile::decodeName(runtime);
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        return {};
    // The user's number in the name keeps accounts that share one temporary folder apart.
    const QString own
        = temporary + QStringLiteral("/morvalinth-") + QString::number(qulonglong(::getuid()));
    const QByteArray name = QFile::encodeName(own);
    // A folder of that name another account made, or a link, is never used.
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    // Checked after mkdir in either case, because EEXIST does not tell who made the entry or
    // whether it is a link.
    return isOwnFolder(name) ? own : QString();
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
    // On macOS /Applications/X.app/Contents/MacOS leads to /Applications by three steps up. The
    // conditions move `dir` as they are tested, so a path that fails halfway has to be set back to
    // the executable's folder.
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
        // Saved at once, since later calls may overwrite errno.
        const int error = errno;
        if (error != ENOENT)
            return qt_error_string(error);
        // With /a present and /a/b/c missing, the question passes to /a/b and then to /a, whose
        // answer is returned. Errors other than ENOENT end the climb and are reported themselves.
        const QString parent = QFileInfo(path).absolutePath();
        return parent == path ? qt_error_string(error) : folderProblem(parent);
    }
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("SpecialFolders",
                                           "A file stands where this folder belongs.");
    // Making an entry in a folder takes both the right to write it and the right to go through it.
    if (::access(name.constData(), W_OK | X_OK) != 0)
        return qt_error_string(errno);
    return {};
}

} // namespace platform
