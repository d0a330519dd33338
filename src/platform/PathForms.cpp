/*
 * Turns paths between the form they are stored in, the form shown to the user and the form the
 * disk has. fullHostPath expands the home folder or adds the volumes folder, cleans the result and
 * passes it to pathAsOnDisk, which swaps names that are not there for their twins in the other
 * Unicode form. shortenHome and shortenOwnerHome go the opposite way, on the text alone. The
 * functions at the end work on raw bytes, as realpath and readlink do, and follow links. Nothing
 * is remembered between calls, so answers that depend on the disk can change with it.
 */
#include "platform/PathForms.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <unistd.h>

#include "platform/TextCompare.h"

namespace platform {

namespace {

QString homeOr(const QString &home)
{
    QString h = home.isEmpty() ? QDir::homePath() : home;
    // isInsideFolder and the cut in shortenHome need a home without a closing slash: "/home/ann/"
    // becomes "/home/ann", while "/" stays.
    while (h.size() > 1 && h.endsWith(QLatin1Char('/')))
        h.chop(1);
    return h;
}

} // namespace

// Links are resolved only where a ".." follows them. With "/a/link" leading to "/x/y",
// "/a/link/../f" gives "/x/f", where QDir::cleanPath would give "/a/f" from the text alone.
QString cleanPathAsTheSystemReadsIt(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    QString done = QStringLiteral("/");
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // Where the folder so far is not there, the system finds nothing either.
            const QString real = QFileInfo(done).canonicalFilePath();
            done = QFileInfo(real.isEmpty() ? done : real).path();
            continue;
        }
        done += done.endsWith(QLatin1Char('/')) ? part : u'/' + part;
    }
    return done;
}

// Compares text only, so both paths must be clean and `folder` must have no closing slash, except
// for the root.
bool isInsideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    if (!path.startsWith(folder))
        return false;
    // The slash keeps "/home/anna" out of "/home/ann"; the folder itself counts as inside.
    return path.size() == folder.size() || path.at(folder.size()) == QLatin1Char('/');
}

QString expandHome(const QString &path, const QString &home)
{
    if (path == QLatin1String("~"))
        return homeOr(home);
    if (path.startsWith(QLatin1String("~/"))) {
        const QString h = homeOr(home);
        // path.mid(1) keeps its slash, so a home of "/" is left out: "~/x" becomes "/x", not
        // "//x".
        return (h == QLatin1String("/") ? QString() : h) + path.mid(1);
    }
    return path;
}

QString shortenHome(const QString &path, const QString &home)
{
    // Only a rooted path can lie in the home folder; the home folder is not even asked for.
    if (!path.startsWith(QLatin1Char('/')))
        return path;
    const QString h = homeOr(home);
    // With "/" as home every rooted path would be shortened, so none is.
    if (h == QLatin1String("/") || !isInsideFolder(path, h))
        return path;
    return QLatin1Char('~') + path.mid(h.size());
}

QString fullHostPath(const QString &stored, const QString &home, bool volumeRelative)
{
    QString path = stored;
    if (path.startsWith(QLatin1String("/~/")))
        path.remove(0, 1);
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
        path = expandHome(path, home);
    } else if (volumeRelative && !path.isEmpty()) {
        const bool rooted = path.startsWith(QLatin1Char('/'));
        // The first folder's name is section 1 of a rooted path, as section 0 is the empty text
        // before the slash. Both "/Disk/Games" and "Disk/Games" become "/Volumes/Disk/Games".
        const QString first = path.section(QLatin1Char('/'), rooted ? 1 : 0, rooted ? 1 : 0);
        if (!sameTextAny(first, {u"Users", u"Volumes", u"Applications"}))
            path.prepend(rooted ? QStringLiteral("/Volumes") : QStringLiteral("/Volumes/"));
    }
    // A path that is still relative gives an empty answer instead of being taken from the working
    // directory.
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    return pathAsOnDisk(QDir::cleanPath(path));
}

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A folder of more entries is not read through for a twin.
constexpr int kMostEntriesRead = 100000;

// The one entry of `folder` other than `name` itself that is `name` in the other form; empty for
// none, and where several are.
QString twinInFolder(const QString &folder, const QString &name)
{
    const QString composed = composedForm(name);
    QString twin;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // At the limit the search just stops, and a twin found by then is still returned.
    for (int seen = 0; it.hasNext() && seen < kMostEntriesRead; ++seen) {
        it.next();
        const QString entry = it.fileName();
        if (entry == name || composedForm(entry) != composed)
            continue;
        if (!twin.isEmpty())
            return {};
        twin = entry;
    }
    return twin;
}

bool isThere(const QString &path)
{
    const QFileInfo item(path);
    // exists() follows links, so a link whose target is gone needs the second test.
    return item.exists() || item.isSymLink();
}

} // namespace

QString pathAsOnDisk(const QString &path)
{
    // ASCII text is the same in both Unicode forms, so such a path has no twin to look for, and a
    // path that is there needs none. Most paths thus cost no reading of folders.
    if (!path.startsWith(QLatin1Char('/')) || isAscii(path) || isThere(path))
        return path;
    QString onDisk;
    bool changed = false;
    for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString here = onDisk + QLatin1Char('/') + name;
        // The exact name goes before a twin, so a folder is read only where the name is missing.
        if (isThere(here)) {
            onDisk = here;
            continue;
        }
        const QString twin = isAscii(name)
            ? QString()
            : twinInFolder(onDisk.isEmpty() ? QStringLiteral("/") : onDisk, name);
        // One name without a twin gives back the whole path as it came, never a half-changed one.
        if (twin.isEmpty())
            return path;
        onDisk += QLatin1Char('/') + twin;
        changed = true;
    }
    return changed ? onDisk : path;
}

QString shortenOwnerHome(const QString &path, const QString &ownerName, const QString &home)
{
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        return path;
    const QString shortened = shortenHome(path, home);
    // The home folder itself is written "~/", as the owner's home is further down, where nothing
    // follows the slash.
    if (shortened != path)
        return shortened == QLatin1String("~") ? QStringLiteral("~/") : shortened;
    if (ownerName.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return path;
    // Every stored path of every game comes here at each start: most lie elsewhere and are not
    // taken apart.
    if (!path.startsWith(QLatin1String("/Users/"), Qt::CaseInsensitive)
        && !path.startsWith(QLatin1String("/Volumes/"), Qt::CaseInsensitive))
        return path;

    // "/Users/<owner>/..." or "/Volumes/<volume>/Users/<owner>/..."; parts[0] is the empty text
    // before the leading slash.
    const QStringList parts = path.split(QLatin1Char('/'));
    qsizetype restFrom = -1;
    // "/Volumes/Disk/Users/ann/Games" splits into "", "Volumes", "Disk", "Users", "ann" and
    // "Games"; for the owner "ann" the rest starts at 5, which gives "~/Games".
    if (parts.size() >= 3 && sameText(parts[1], u"Users") && sameText(parts[2], ownerName))
        restFrom = 3;
    else if (parts.size() >= 5 && sameText(parts[1], u"Volumes") && !parts[2].isEmpty()
             && sameText(parts[3], u"Users") && sameText(parts[4], ownerName))
        restFrom = 5;
    if (restFrom < 0)
        return path;
    return QLatin1String("~/") + parts.mid(restFrom).join(QLatin1Char('/'));
}

namespace {

// `folder` + "/" + `name`, without a doubled slash at the root.
QByteArray joinedBytes(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

QByteArray resolvedPathBytes(const QByteArray &path)
{
    // Given no buffer, realpath allocates one that must be freed here; it returns null when a part
    // of the path is missing.
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray real(resolved);
    std::free(resolved);
    return real;
}

// Follows one link only: the target's folder is resolved but its last name is kept, even if that
// is a link again. For "/a/l" holding "../b/f", with no other links, "/a/../b/f" becomes "/b/f".
QByteArray linkLeadsTo(const QByteArray &link)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.constData(), target.data(), std::size_t(target.size()));
    // readlink cuts a long target without an error, so a full buffer counts as a failure, like
    // something that is not a link.
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    if (!target.startsWith('/')) {
        const qsizetype slash = link.lastIndexOf('/');
        // A relative target starts at the link's folder: "." for "l", "/" for "/l" and "/a" for
        // "/a/l".
        const QByteArray named = slash < 0 ? QByteArray(".")
            : slash == 0                   ? QByteArray("/")
                                           : link.left(slash);
        const QByteArray folder = resolvedPathBytes(named);
        target = joinedBytes(folder.isEmpty() ? named : folder, target);
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    // Such an ending is no name that could be kept, so the whole target is resolved.
    if (name.isEmpty() || name == "." || name == "..") {
        const QByteArray real = resolvedPathBytes(target);
        return real.isEmpty() ? target : real;
    }
    // When the folder cannot be resolved, the target is returned unresolved, so a broken link
    // still tells where it leads.
    const QByteArray folder = resolvedPathBytes(slash == 0 ? QByteArray("/") : target.left(slash));
    return folder.isEmpty() ? target : joinedBytes(folder, name);
}

} // namespace platform
