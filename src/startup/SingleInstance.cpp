#include "startup/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <future>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SpecialFolders.h"

namespace startup {

namespace {

struct TakingAhead
{
    std::mutex lock;
    QString folder;
    std::future<SingleInstance::Taking> taking;
};

TakingAhead &takingAhead()
{
    static TakingAhead ahead;
    return ahead;
}

// The lock being taken ahead for `dataFolder`, taken out of its place; none when there is none.
std::optional<SingleInstance::Taking> takenAhead(const QString &dataFolder)
{
    TakingAhead &ahead = takingAhead();
    std::future<SingleInstance::Taking> taking;
    {
        const std::lock_guard<std::mutex> locked(ahead.lock);
        if (!ahead.taking.valid() || ahead.folder != dataFolder)
            return std::nullopt;
        taking = std::move(ahead.taking);
    }
    return taking.get();
}

enum class FileLock { Held, Free, Unknown };

// Whether a process holds the system's lock of the file `fd` is open on. A copy holds it for as
// long as it runs: QLockFile takes it before it writes its number into the file.
FileLock fileLockOf(int fd)
{
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return FileLock::Free;
    }
    return errno == EWOULDBLOCK ? FileLock::Held : FileLock::Unknown;
}

// Removes the lock file at `path` when a copy of this computer wrote it whole and no process
// holds it any more: the copy was killed or crashed. QLockFile takes such a lock for one still
// held when its number has come round again to a program that bears the program's name. True when
// the file is gone, so that the lock may be taken again.
bool removeLockOfAGoneCopy(const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString application;
    // The number is written after the system's lock is taken: a file without one is being taken.
    // Another computer's copy (a shared home) may hold a lock this one cannot see.
    if (!QLockFile(path).getLockInfo(&pid, &host, &application) || pid <= 0
        || (!host.isEmpty() && host != QSysInfo::machineHostName()))
        return false;
    // Removed under the same guard QLockFile removes a lock it takes for left behind: two starts
    // never remove a lock one of them has just taken.
    QLockFile removing(path + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0))
        return false;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT;
    bool removed = false;
    struct stat held
    {
    };
    struct stat named
    {
    };
    // Held exclusively while it goes: a start that opened it meanwhile finds it taken.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0
        && ::lstat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino)
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

SingleInstance::Taking SingleInstance::take(const QString &dataFolder)
{
    Taking taking;
    // A missing folder means no copy has ever run here; making it is what the first start does
    // anyway. One that cannot be named is never made under another name: the start tells it.
    if (!QFileInfo(dataFolder).isDir()
        && (!platform::applicationSupportProblem().isEmpty()
            || !platform::makeOwnFolders(dataFolder)))
        return taking;
    // Nor is the lock put into a folder another account could change.
    if (!platform::notOwnFolderProblem(QFileInfo(dataFolder).absolutePath(), dataFolder).isEmpty())
        return taking;
    const QString path = QDir(dataFolder).filePath(lockFileName());
    auto lock = std::make_unique<QLockFile>(path);
    // A copy may run for days: only a lock whose process is gone counts as left behind, never one
    // that is merely old.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    // QLockFile takes a lock for held while a program bears the number it names and the
    // program's name; a copy holds the system's lock of the file for as long as it runs.
    if (!taken && lock->error() == QLockFile::LockFailedError && removeLockOfAGoneCopy(path))
        taken = lock->tryLock(0);
    if (taken) {
        taking.status = Status::Acquired;
        taking.lock = std::move(lock);
    } else if (lock->error() == QLockFile::LockFailedError) {
        taking.status = Status::AlreadyRunning;
    }
    return taking;
}

SingleInstance::Status SingleInstance::acquire(const QString &dataFolder)
{
    if (m_lock && m_lock->isLocked())
        return Status::Acquired;
    std::optional<Taking> taking = takenAhead(dataFolder);
    if (!taking)
        taking = take(dataFolder);
    if (taking->lock)
        m_lock = std::move(taking->lock);
    return taking->status;
}

void SingleInstance::acquireAhead(const QString &dataFolder)
{
    TakingAhead &ahead = takingAhead();
    const std::lock_guard<std::mutex> locked(ahead.lock);
    if (ahead.taking.valid())
        return;
    ahead.folder = dataFolder;
    ahead.taking = std::async(std::launch::async, &SingleInstance::take, dataFolder);
}

bool SingleInstance::heldByAnotherCopy(const QString &dataFolder)
{
    const QString path = QDir(dataFolder).filePath(lockFileName());
    const QLockFile lock(path);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0
        || pid == QCoreApplication::applicationPid())
        return false;
    // A copy holds the system's lock of the file for as long as it runs (QLockFile takes it
    // beside writing its number): the number alone may be another program's by now, the copy
    // that wrote it killed, and numbers start over after a reboot.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        const FileLock held = fileLockOf(fd);
        ::close(fd);
        if (held != FileLock::Unknown)
            return held == FileLock::Held;
    }
    // Where the file system keeps no such lock: a process of that number is there (one of
    // another user's would answer EPERM).
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QString SingleInstance::defaultDataFolder()
{
    return QDir(platform::applicationSupportFolder())
        .filePath(QLatin1String(platform::BundleIdentifier));
}

QString SingleInstance::lockFileName()
{
    return QStringLiteral("Morvalinth.lock");
}

QString SingleInstance::alreadyRunningText()
{
    return QCoreApplication::translate("SingleInstance",
                                       "Morvalinth is already running. Only one copy can run at "
                                       "a time, so this one ends now.");
}

} // namespace startup
