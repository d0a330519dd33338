#include "platform/UnnamedEntries.h"

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>

namespace platform {

namespace {

bool isUtf8(const char *name)
{
    const QByteArray bytes = QByteArray::fromRawData(name, qsizetype(std::strlen(name)));
    // Qt's own round trip: a name it lists is one its decoding gives back byte for byte.
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

} // namespace

QList<UnnamedEntry> entriesNotUtf8(const QString &folder)
{
    QList<UnnamedEntry> entries;
    if (folder.isEmpty())
        return entries;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return entries;
    const int fd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (isUtf8(entry->d_name))
            continue;
        UnnamedEntry found;
        found.name = QByteArray(entry->d_name);
        // What the name leads to, as Qt's listings judge an entry by it.
        struct stat info
        {
        };
        if (::fstatat(fd, entry->d_name, &info, 0) == 0) {
            found.file = S_ISREG(info.st_mode);
            found.folder = S_ISDIR(info.st_mode);
        }
        entries.append(found);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const UnnamedEntry &a, const UnnamedEntry &b) { return a.name < b.name; });
    return entries;
}

QString shownNotUtf8Name(const QByteArray &name)
{
    return QString::fromUtf8(name);
}

QString matchedNotUtf8Name(const QByteArray &name)
{
    return QString::fromLatin1(name);
}

} // namespace platform
