#include "startup/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <future>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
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
    auto lock = std::make_unique<QLockFile>(QDir(dataFolder).filePath(lockFileName()));
    // A copy may run for days: only a lock whose process is gone counts as left behind, never one
    // that is merely old.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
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
        const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
        const int error = errno;
        ::close(fd);
        if (free)
            return false;
        if (error == EWOULDBLOCK)
            return true;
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
