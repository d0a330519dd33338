#include "platform/PathForms.h"

#include <QDir>

namespace PathForms {

namespace {

QString homeOr(const QString &home)
{
    QString h = home.isEmpty() ? QDir::homePath() : home;
    while (h.size() > 1 && h.endsWith(QLatin1Char('/')))
        h.chop(1);
    return h;
}

} // namespace

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    if (!path.startsWith(folder))
        return false;
    return path.size() == folder.size() || path.at(folder.size()) == QLatin1Char('/');
}

QString expandHome(const QString &path, const QString &home)
{
    if (path == QLatin1String("~"))
        return homeOr(home);
    if (path.startsWith(QLatin1String("~/"))) {
        const QString h = homeOr(home);
        return (h == QLatin1String("/") ? QString() : h) + path.mid(1);
    }
    return path;
}

QString shortenHome(const QString &path, const QString &home)
{
    const QString h = homeOr(home);
    if (h == QLatin1String("/") || !isInside(path, h))
        return path;
    return QLatin1Char('~') + path.mid(h.size());
}

} // namespace PathForms
