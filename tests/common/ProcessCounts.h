#pragma once

// What this test program holds of the system, counted as the kernel lists it: its open
// descriptors, its threads, and the processes it started that are still there (running, or ended
// and not yet reaped). A long session that gives back what each run took keeps them level. And
// what a process it started holds open.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <unistd.h>

namespace mvtest {

// Whether the process `pid` or one it started holds the file at `path` open.
inline bool holdsOpen(qint64 pid, const QString &path, int depth = 0)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &fd :
         fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == path)
            return true;
    }
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (depth > 4 || !children.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &child : children.readAll().simplified().split(' ')) {
        if (!child.isEmpty() && holdsOpen(child.toLongLong(), path, depth + 1))
            return true;
    }
    return false;
}

// The descriptors this program has open, by kind: "pipe", "socket", "anon_inode:[eventfd]", or
// the path of a file.
inline QMap<QString, int> openDescriptors()
{
    QMap<QString, int> kinds;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System)) {
        char link[4096];
        const ssize_t size
            = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), link, sizeof link);
        QString target = size > 0 ? QString::fromLocal8Bit(link, qsizetype(size)) : QString();
        if (target.startsWith(QLatin1String("pipe:"))
            || target.startsWith(QLatin1String("socket:")))
            target = target.left(target.indexOf(u':'));
        kinds[target] += 1;
    }
    return kinds;
}

inline int openDescriptorCount()
{
    int count = 0;
    for (const int n : openDescriptors())
        count += n;
    // The listing itself held one while it was read.
    return count - 1;
}

inline int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::NoDotAndDotDot | QDir::Dirs)
                   .size());
}

// This program's threads by their names (a QThread takes its object's name): how many of each.
inline QMap<QString, int> threadNames()
{
    QMap<QString, int> names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::NoDotAndDotDot | QDir::Dirs)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names[QString::fromLocal8Bit(comm.readAll().trimmed())] += 1;
    }
    return names;
}

// Whether a thread the program starts for one piece of work and waits for is still listed (they
// are named as core::waitForWorkOnItsThread is given their names). Its wait returns once the work
// is done, when the thread is still on its way out: on a loaded machine the kernel lists it a
// while longer.
inline bool workThreadListed()
{
    const QMap<QString, int> names = threadNames();
    for (const char *work : {"FolderWalk", "VersionQuery", "RunOutputs"}) {
        if (names.contains(QLatin1String(work)))
            return true;
    }
    return false;
}

// The processes whose parent is this program; with `zombiesOnly`, those that have ended and wait
// to be reaped.
inline int childProcessCount(bool zombiesOnly = false)
{
    const QByteArray self = QByteArray::number(::getpid());
    int count = 0;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (name) state ppid ...
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields.at(1) != self)
            continue;
        if (!zombiesOnly || fields.at(0) == "Z")
            ++count;
    }
    return count;
}

// Every file and folder below `folder`, however deep.
inline int entriesBelow(const QString &folder)
{
    int count = 0;
    const QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        ++count;
        if (entry.isDir() && !entry.isSymLink())
            count += entriesBelow(entry.absoluteFilePath());
    }
    return count;
}

} // namespace mvtest
