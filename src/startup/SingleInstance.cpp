#include "startup/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

#include "platform/SpecialFolders.h"

namespace startup {

SingleInstance::Status SingleInstance::acquire(const QString &dataFolder)
{
    if (m_lock && m_lock->isLocked())
        return Status::Acquired;
    // A missing folder means no copy has ever run here; making it is what the first start does
    // anyway.
    if (!QFileInfo(dataFolder).isDir() && !QDir().mkpath(dataFolder))
        return Status::Unavailable;
    auto lock = std::make_unique<QLockFile>(QDir(dataFolder).filePath(lockFileName()));
    // A copy may run for days: only a lock whose process is gone counts as left behind, never one
    // that is merely old.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Status::Acquired;
    }
    return lock->error() == QLockFile::LockFailedError ? Status::AlreadyRunning
                                                       : Status::Unavailable;
}

bool SingleInstance::heldByAnotherCopy(const QString &dataFolder)
{
    const QLockFile lock(QDir(dataFolder).filePath(lockFileName()));
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0
        || pid == QCoreApplication::applicationPid())
        return false;
    // A process of that number is there (one of another user's would answer EPERM).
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
