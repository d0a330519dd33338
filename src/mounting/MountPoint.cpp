/*
 * Works out, by walking up from a game's folder, which folder becomes drive C and what path leads
 * from there back to the game. One path lists the folders that can be offered, the other turns the
 * chosen level into a mount point. For a run, runMountPoint copies the game, lowers the level
 * through enterableMountLevel and has updateMountPoint fill in the copy. Both
 * recordDriveCCandidates and updateMountPoint rewrite Mntpath, so the later call decides what it
 * holds.
 */
#include "mounting/MountPoint.h"

#include <QDir>
#include <QFileInfo>

#include "core/GameSlot.h"
#include "mounting/DosShortNames.h"
#include "mounting/MountPaths.h"
#include "platform/PathForms.h"
#include "platform/SystemLocations.h"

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

// Splits at the first dot and checks both halves. "GAME.V1" passes as 4 and 2 characters; "GAME."
// fails for its empty extension. "A.B.C" gives the extension "B.C", which fits in 3 characters but
// fails in the loop, because a dot is not among the allowed marks.
bool isDosName(const QString &name)
{
    static const QString allowed = QStringLiteral("!#$%&'()-@^_`{}~");
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1);
    if (base.isEmpty() || base.size() > 8 || ext.size() > 3 || (dot >= 0 && ext.isEmpty()))
        return false;
    for (const QChar ch : base + ext) {
        // isLetterOrNumber accepts letters of every script, so without this test a name with an
        // accented letter would pass.
        if (ch.unicode() >= 0x80)
            return false;
        if (!ch.isLetterOrNumber() && !allowed.contains(ch))
            return false;
    }
    return true;
}

void recordDriveCCandidates(GameSlot &game, const QString &baseDriveCName, const QString &home)
{
    const QString g = fullHostPath(game.PathToGameFldr.toString(), home);
    if (!isFolder(g) || !QFileInfo(g).isReadable())
        return;
    // cleanPath drops a trailing slash, after which fileName would return an empty name and the
    // home folder would not be recognised.
    const QString homeName
        = QFileInfo(QDir::cleanPath(home.isEmpty() ? QDir::homePath() : home)).fileName();
    const auto isStop = [&](const QString &name) {
        static const char *const stops[]
            = {"System", "Data",    "Applications", "Desktop", "Documents", "Users", "Shared",
               "Public", "Preboot", "Recovery",     "VM",      "Update",    "home"};
        for (const char *stop : stops) {
            if (sameText(name, stop))
                return true;
        }
        return (!baseDriveCName.isEmpty() && name.compare(baseDriveCName, Qt::CaseInsensitive) == 0)
            || (!homeName.isEmpty() && name.compare(homeName, Qt::CaseInsensitive) == 0);
    };
    // Cleared only once the game folder is known to be readable; from here on an early return
    // leaves the higher levels empty instead of keeping old names.
    game.Mntpath = {};
    game.Mntpath[0] = nameOf(g);
    if (!isDosName(game.Mntpath[0].toString()) || isStop(game.Mntpath[0].toString()))
        return;
    const QString f = parentOf(g);
    // The root folder has an empty name, which isDosName rejects, so the walk also ends there.
    if (!isFolder(f) || !QFileInfo(f).isReadable() || !isDosName(nameOf(f)))
        return;
    // A level the run would refuse to mount (the home folder, /home, ...) is not offered.
    const QString homeFolder = QDir::cleanPath(home.isEmpty() ? QDir::homePath() : home);
    const auto refused = [&homeFolder](const QString &folder) {
        return !platform::refusedSystemLocation(folder, homeFolder).isEmpty();
    };
    if (refused(f))
        return;
    // Recorded before the stop test: for ".../Desktop/GAME" level 1 is "Desktop" and level 2 stays
    // empty.
    game.Mntpath[1] = nameOf(f);
    if (isStop(game.Mntpath[1].toString()))
        return;
    const QString e = parentOf(f);
    if (isFolder(e) && QFileInfo(e).isReadable() && !refused(e))
        game.Mntpath[2] = nameOf(e);
}

void updateMountPoint(GameSlot &game, const QString &home)
{
    const QString g = fullHostPath(game.PathToGameFldr.toString(), home);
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
    // Runs even when the game folder is absent, so an absolute mount point stored earlier still
    // gets its home-relative form.
    shortenMountPoint(game, home);
}

qint64 enterableMountLevel(const GameSlot &game, const NameReading &reading, const QString &home)
{
    const qint64 level = game.Mntnumber;
    const QString g = fullHostPath(game.PathToGameFldr.toString(), home);
    if ((level != 1 && level != 2) || !isFolder(g))
        return level;
    // DOS changes from the mount point down into the game folder by name; long names are typed
    // as DOSBox's short names for them.
    const auto enterable = [&reading](const QString &folder) {
        const QString name = nameOf(folder);
        // With a readable parent, the short name is looked up among its entries; otherwise only
        // the name itself can be judged, and it must already be a DOS name.
        if (QDir(parentOf(folder)).isReadable())
            return !enterableShortName(parentOf(folder), name, reading).isEmpty();
        return isDosName(name) && isEnterableDosName(name);
    };
    // The game folder is entered by name at levels 1 and 2 alike, so a failure here leaves only
    // level 0. Its parent is entered only at level 2; at level 1 it is drive C itself.
    if (!enterable(g))
        return 0;
    if (level == 2 && !enterable(parentOf(g)))
        return 1;
    return level;
}

GameSlot runMountPoint(const GameSlot &game, const NameReading &reading, const QString &home)
{
    GameSlot run = game;
    // Must precede updateMountPoint, which chooses its case by Mntnumber.
    run.Mntnumber = enterableMountLevel(game, reading, home);
    updateMountPoint(run, home);
    return run;
}

void shortenMountPoint(GameSlot &game, const QString &home)
{
    // An empty or already shortened value does not start with a slash, so repeated calls change
    // nothing.
    if (!game.Mntpnt1.startsWith(QLatin1Char('/')))
        return;
    const QString shortened = platform::shortenHome(game.Mntpnt1.toString(), home);
    game.Mntpnt1 = shortened == QLatin1String("~") ? QStringLiteral("~/") : shortened;
}

} // namespace mounting
