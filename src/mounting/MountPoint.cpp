#include "mounting/MountPoint.h"

#include <QFileInfo>

#include "core/GameSlot.h"
#include "mounting/MountPaths.h"
#include "platform/PathForms.h"

namespace mounting {

namespace {

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The parent folder of an absolute, cleaned path; empty for the root folder.
QString parentOf(const QString &path)
{
    if (path == QLatin1String("/"))
        return {};
    return QFileInfo(path).absolutePath();
}

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

void SetMntpnt2(GameSlot &game, const QString &home)
{
    const QString g = fullHostPath(game.PathToGameFldr, home);
    if (isFolder(g)) {
        switch (game.Mntnumber) {
        case 0:
            game.Mntpnt1 = g;
            game.Mntpnt2.clear();
            game.Mntpath = {};
            game.Mntpath[0] = nameOf(g);
            break;
        case 1: {
            const QString f = parentOf(g);
            if (isFolder(f)) {
                game.Mntpath = {};
                game.Mntpnt1 = f;
                game.Mntpnt2 = nameOf(g);
                game.Mntpath[1] = nameOf(f);
                game.Mntpath[0] = nameOf(g);
            }
            break;
        }
        case 2: {
            const QString f = parentOf(g);
            if (isFolder(f)) {
                game.Mntpath = {};
                game.Mntpath[1] = nameOf(f);
                const QString e = parentOf(f);
                if (isFolder(e)) {
                    game.Mntpnt1 = e;
                    game.Mntpnt2 = nameOf(f) + QLatin1Char('/') + nameOf(g) + QLatin1Char('/');
                    game.Mntpath[2] = nameOf(e);
                }
            }
            game.Mntpath[0] = nameOf(g);
            break;
        }
        default:
            break;
        }
    }
    SetMntpnt1Short(game, home);
}

void SetMntpnt1Short(GameSlot &game, const QString &home)
{
    if (!game.Mntpnt1.startsWith(QLatin1Char('/')))
        return;
    const QString shortened = PathForms::shortenHome(game.Mntpnt1, home);
    game.Mntpnt1 = shortened == QLatin1String("~") ? QStringLiteral("~/") : shortened;
}

} // namespace mounting
