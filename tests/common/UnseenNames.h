#pragma once

// Folders that hold names Qt does not list: names whose bytes are not UTF-8, such as a Latin-1 or
// code page 437 name from an old archive. The emulators may see them all the same.

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace mvtest {

// The folder's names byte for byte, in the order the system lists them.
inline QList<QByteArray> rawEntries(const QString &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir))
        names << QByteArray(entry->d_name);
    ::closedir(dir);
    return names;
}

// A new file at the path given byte for byte.
inline bool makeRawFile(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

// Takes away the folder's files, those Qt does not see too (QTemporaryDir cannot remove them).
inline void removeRawEntries(const QString &folder)
{
    const QByteArray base = QFile::encodeName(folder) + '/';
    for (const QByteArray &name : rawEntries(folder)) {
        if (name != "." && name != "..")
            ::unlink((base + name).constData());
    }
}

// Fills the empty folder with a file named by `seenPattern` (its %1 a letter) and six named by
// `unseenPattern` (its %1 a digit), so that the system lists the seen one after one of the others
// (`unseenFirst`) or before all of them. The order is the system's, so letters are tried until it
// fits. The seen file's name, or empty when no letter gave the order (the folder is left empty).
inline QString arrangeUnseenNames(const QString &folder, const QString &seenPattern,
                                  const QByteArray &unseenPattern, bool unseenFirst,
                                  const QByteArray &seenBytes = {},
                                  const QByteArray &unseenBytes = {})
{
    const QByteArray base = QFile::encodeName(folder) + '/';
    for (int candidate = 0; candidate < 26; ++candidate) {
        removeRawEntries(folder);
        // Made in the order wanted, for a file system that lists by age.
        const QString seen = seenPattern.arg(QChar(char16_t(u'A' + candidate)));
        if (unseenFirst && !makeRawFile(base + QFile::encodeName(seen), seenBytes))
            return {};
        QList<QByteArray> unseen;
        for (int i = 0; i < 6; ++i) {
            QByteArray name = unseenPattern;
            name.replace("%1", QByteArray::number(i));
            if (!makeRawFile(base + name, unseenBytes))
                return {};
            unseen << name;
        }
        if (!unseenFirst && !makeRawFile(base + QFile::encodeName(seen), seenBytes))
            return {};
        const QList<QByteArray> order = rawEntries(folder);
        const auto at = std::find(order.begin(), order.end(), QFile::encodeName(seen));
        const bool afterUnseen = std::any_of(
            order.begin(), at, [&unseen](const QByteArray &n) { return unseen.contains(n); });
        if (at != order.end() && afterUnseen == unseenFirst)
            return seen;
    }
    removeRawEntries(folder);
    return {};
}

} // namespace mvtest
