/*
 * Tells whether a path is, or lies in, a place of the system or the user's account, and answers
 * with that place's name. The tables of places are chosen by platform when the program is built;
 * the home folder comes from the caller. The checks run from the single folders through the home
 * folder and its keys to the whole trees, and the first match gives the answer.
 */
#include "platform/SystemLocations.h"

#include <QStringList>

#include "platform/PathForms.h"

namespace platform {

namespace {

struct Rules
{
    QStringList whole; // refused together with everything below them
    QStringList bare; // refused only as the folder itself
};

const Rules &rules()
{
#ifdef Q_OS_MACOS
    static const Rules r {{QStringLiteral("/System"), QStringLiteral("/Library"),
                           QStringLiteral("/private"), QStringLiteral("/bin"),
                           QStringLiteral("/sbin"), QStringLiteral("/usr"), QStringLiteral("/etc"),
                           QStringLiteral("/var"), QStringLiteral("/dev"), QStringLiteral("/cores"),
                           QStringLiteral("/Network"), QStringLiteral("/opt")},
                          {QStringLiteral("/"), QStringLiteral("/Applications"),
                           QStringLiteral("/Users"), QStringLiteral("/Volumes")}};
#else
    static const Rules r {{QStringLiteral("/bin"), QStringLiteral("/boot"), QStringLiteral("/dev"),
                           QStringLiteral("/etc"), QStringLiteral("/lost+found"),
                           QStringLiteral("/opt"), QStringLiteral("/proc"), QStringLiteral("/root"),
                           QStringLiteral("/run"), QStringLiteral("/sbin"), QStringLiteral("/srv"),
                           QStringLiteral("/sys"), QStringLiteral("/usr"), QStringLiteral("/var")},
                          {QStringLiteral("/"), QStringLiteral("/home"), QStringLiteral("/media"),
                           QStringLiteral("/mnt")}};
#endif
    return r;
}

// The case rule of the file system the program runs on.
Qt::CaseSensitivity pathCase()
{
#ifdef Q_OS_MACOS
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool samePath(const QString &a, const QString &b)
{
    return a.compare(b, pathCase()) == 0;
}

} // namespace

QString refusedSystemLocation(const QString &path, const QString &home)
{
    // An empty or relative path matches no absolute location, so the answer is the same as for a
    // path that is not refused.
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return {};
    const Rules &r = rules();
    // Equality only: "/mnt" ends here, while "/mnt/games" goes on to the later checks.
    for (const QString &bare : r.bare) {
        if (samePath(path, bare))
            return bare;
    }
    QString h = home;
    // A normalised path has no trailing slash, so "/home/user//" must become "/home/user" to
    // match. The size check keeps a home of "/" from being cut to nothing.
    while (h.size() > 1 && h.endsWith(QLatin1Char('/')))
        h.chop(1);
    if (!h.isEmpty() && samePath(path, h))
        return h;
    // The user's keys, with everything below them.
    if (!h.isEmpty() && h != QLatin1String("/")) {
        // Looked at before the whole trees, so that with a home of "/root" the path
        // "/root/.ssh/config" is answered with "/root/.ssh" and not "/root".
        const QString keys = h + QStringLiteral("/.ssh");
        if (platform::isInsideFolder(pathCase() == Qt::CaseSensitive ? path : path.toLower(),
                                     pathCase() == Qt::CaseSensitive ? keys : keys.toLower()))
            return keys;
    }
    for (const QString &whole : r.whole) {
        if (platform::isInsideFolder(pathCase() == Qt::CaseSensitive ? path : path.toLower(),
                                     pathCase() == Qt::CaseSensitive ? whole : whole.toLower()))
            return whole;
    }
#ifndef Q_OS_MACOS
    // /lib, /lib32, /lib64, /libx32 and whatever a system adds in their place.
    const QString top = path.section(QLatin1Char('/'), 1, 1);
    // Part 0 is the empty text before the first slash: "/lib64/dri" has the top "lib64" and is
    // answered with "/lib64".
    if (top.startsWith(QLatin1String("lib")))
        return QLatin1Char('/') + top;
#endif
    return {};
}

} // namespace platform
