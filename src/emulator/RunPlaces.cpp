#include "emulator/RunPlaces.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "emulator/ConfInputs.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunCommands.h"
#include "emulator/RunOutputs.h"
#include "emulator/RunReach.h"
#include "platform/PathForms.h"
#include "platform/SystemLocations.h"

using platform::RunPlace;
using platform::RunPlaces;

namespace emulator {

namespace {

using Kind = RunPlace::Kind;

// `path` is `container` or lies inside it.
bool holds(const QString &container, const QString &path)
{
    return !container.isEmpty() && platform::isInsideFolder(path, container);
}

// The folders that hold an emulator with what lies beside it (libraries, its resources): the
// folder of its executable, or the one above a "bin" or "MacOS" folder. A folder that holds the
// home folder or the program's own files is the user's, not the emulator's (an emulator put into
// ~/.local/bin, with the program's lists, profiles and runs' homes in ~/.local/share): there the
// run gets the executable alone, and beside a "bin" folder the emulators' own folders of the
// "share" next to it, where an installed emulator keeps its resources.
QStringList emulatorFolders(const RunReach &reach)
{
    const auto emulatorsOwn = [&](const QString &folder) {
        return folder != QLatin1String("/") && !holds(folder, reach.home)
            && !holds(folder, reach.dataFolder);
    };
    const QString program = realRunPath(reach.program);
    const QString folder = QFileInfo(program).absolutePath();
    const QString name = QFileInfo(folder).fileName();
    if (name != QLatin1String("bin") && name != QLatin1String("MacOS"))
        return {emulatorsOwn(folder) ? folder : program};
    const QString above = QFileInfo(folder).absolutePath();
    if (emulatorsOwn(above))
        return {above};
    QStringList folders {program};
    const QDir share(above + QStringLiteral("/share"));
    for (const QFileInfo &own :
         share.entryInfoList({QStringLiteral("dosbox*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString real = realRunPath(own.absoluteFilePath());
        if (emulatorsOwn(real))
            folders << real;
    }
    return folders;
}

// The files an emulator reads in the home folder to start that are the user's choice of sound
// and input, not the emulators' settings or the desktop's secrets: each at `folder`, the home
// the emulator gets, from where it lies.
QList<RunPlace> startFilePlaces(const RunReach &reach, const QString &folder)
{
    QList<RunPlace> places;
    for (const char *name : {".asoundrc", ".asoundrc.asoundconf", ".drirc", ".XCompose"}) {
        const QString path = reach.home + u'/' + QLatin1String(name);
        if (QFileInfo::exists(path))
            places.append({Kind::ReadOnly, realRunPath(path), folder + u'/' + QLatin1String(name)});
    }
    return places;
}

// A path that is kept out of every run's writing: one that holds the home folder, the program's
// own files or the system.
bool writableHere(const RunReach &reach, const QString &path)
{
    return !path.isEmpty() && !holds(path, reach.home) && !holds(path, reach.dataFolder)
        && platform::refusedSystemLocation(path, reach.home).isEmpty();
}

bool readableHere(const RunReach &reach, const QString &path)
{
    return !path.isEmpty() && !holds(path, reach.home) && !holds(path, reach.dataFolder)
        && !holds(reach.dataFolder, path);
}

// The game's profile folder where the configuration lies in one (the run gets a copy of it);
// else the file and the batch beside it, read only.
struct ProfilePlaces
{
    QStringList folders;
    QStringList files;
};

ProfilePlaces profilePlaces(const RunReach &reach)
{
    ProfilePlaces places;
    const QString configurations = realRunPath(configurationsFolder());
    for (const QString &conf : reach.configurations) {
        const QFileInfo file(conf);
        const QString folder = realRunPath(file.absolutePath());
        if (QFileInfo(folder).absolutePath() == configurations && folder != configurations) {
            if (!places.folders.contains(folder))
                places.folders << folder;
        } else {
            places.files << realRunPath(conf)
                         << folder + QLatin1Char('/') + QLatin1String(AutoexecBatchName);
        }
    }
    return places;
}

} // namespace

QList<ProfileCopy> profileCopies(const RunReach &reach)
{
    QList<ProfileCopy> copies;
    if (reach.settingsHome.isEmpty())
        return copies;
    const QStringList folders = profilePlaces(reach).folders;
    for (qsizetype i = 0; i < folders.size(); ++i)
        copies.append(
            {folders.at(i),
             reach.settingsHome + QStringLiteral("/.run/profile-") + QString::number(i + 1)});
    return copies;
}

bool readsProfileFolder(const RunReach &reach)
{
    return !profilePlaces(reach).folders.isEmpty();
}

namespace {

// The folder, unlisted, that holds each run's session in the namespace.
QString sessionsFolder()
{
    return QStringLiteral("/run/morvalinth");
}

// Whether `path` is there already through a place of `first` or `then` that brings what lies in
// it: the system's, a folder or file of the computer, or a link.
bool broughtBy(const QString &path, const QList<RunPlace> &first, const QList<RunPlace> &then)
{
    bool there = false;
    for (const RunPlace &entry : first + then) {
        const bool brings = entry.kind == Kind::System || entry.kind == Kind::ReadOnly
            || entry.kind == Kind::ReadWrite || entry.kind == Kind::Symlink;
        there = there || (brings && platform::isInsideFolder(path, entry.target));
    }
    return there;
}

// What the run reads and writes, at its own path, beside the places `out` holds already; a place
// inside another comes after it, so that it lies over it.
QList<RunPlace> reachedPlaces(const RunReach &reach, const QList<RunPlace> &out)
{
    QList<RunPlace> places;
    const auto place = [&](Kind kind, const QString &path) {
        if (!path.isEmpty())
            places.append({kind, path, path});
    };
    if (!reach.program.isEmpty()) {
        for (const QString &folder : emulatorFolders(reach))
            place(Kind::ReadOnly, folder);
    }
    for (const QString &path : reach.readable) {
        const QString real = realRunPath(path);
        if (readableHere(reach, real))
            place(Kind::ReadOnly, real);
    }
    const ProfilePlaces profile = profilePlaces(reach);
    for (const QString &file : profile.files)
        place(Kind::ReadOnly, file);
    // The drives are named as the kernel sees them already: a link that has taken a drive's place
    // since is not followed.
    for (const QString &drive : reach.drives) {
        const QString real = realRunPathOfItself(drive);
        if (writableHere(reach, real))
            place(Kind::ReadWrite, real);
    }
    // The folder under an overlay, as the drives are given; only read.
    for (const QString &drive : reach.overlaidDrives) {
        const QString real = realRunPathOfItself(drive);
        if (writableHere(reach, real))
            place(Kind::ReadOnly, real);
    }
    // A CD's folder or image lies over a drive that holds it: DOS only reads it.
    for (const QString &drive : reach.readOnlyDrives) {
        const QString real = realRunPathOfItself(drive);
        if (readableHere(reach, real))
            place(Kind::ReadOnly, real);
    }
    // The profile folder itself is not there: a copy of what the run reads of it lies at its
    // path (the configuration and the batch beside it).
    for (const ProfileCopy &copy : profileCopies(reach))
        places.append({Kind::ReadOnly, copy.copy, copy.folder});
    for (const QString &socket : reach.sockets)
        places.append({Kind::ReadOnly, realRunPath(socket), socket});
    // The run starts the emulator by the path it was given, which may be a link. It stays a
    // link: an emulator finds its own files beside the program it really is (Staging its
    // shaders, DOSBox-X its fonts), as the kernel names it. A link inside the system or a
    // folder the run is given is there already.
    if (!reach.program.isEmpty() && realRunPath(reach.program) != reach.program) {
        if (!broughtBy(reach.program, out, places))
            places.append({Kind::Symlink, realRunPath(reach.program), reach.program});
    }
    // A place is there where the kernel names it; the emulator opens it by the path it was told,
    // which goes through a link where the game folder, a folder above it or the home lies on
    // another disk. That path is a link to it too, unless a place brings it already: the one
    // inside the folder of another such link is there through that link, so the shorter come
    // first.
    QList<std::pair<QString, QString>> linked = reach.linkedPaths;
    std::stable_sort(linked.begin(), linked.end(), [](const auto &a, const auto &b) {
        return a.first.count(QLatin1Char('/')) < b.first.count(QLatin1Char('/'));
    });
    for (const auto &[named, real] : std::as_const(linked)) {
        if (!broughtBy(named, out, places))
            places.append({Kind::Symlink, real, named});
    }
    std::stable_sort(places.begin(), places.end(), [](const RunPlace &a, const RunPlace &b) {
        return a.target.count(QLatin1Char('/')) < b.target.count(QLatin1Char('/'));
    });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

} // namespace

QString namespaceSession(const QString &sessionName)
{
    return sessionsFolder() + u'/' + sessionName;
}

QString namespaceRunHome(const QString &sessionName)
{
    return namespaceSession(sessionName) + QStringLiteral("/home");
}

RunPlaces runPlaces(const RunReach &reach, const QString &sessionName)
{
    RunPlaces plan;
    QList<RunPlace> &out = plan.places;
    const QString &home = reach.home;
    const bool homeIsRoot = home.isEmpty() || home == QLatin1String("/");

    out = platform::systemPlaces();
    // The names of users and groups (in the namespace only root and the user running it) and the
    // machine's identity (one of the run's own), from the files of the run's own home, in place
    // of the computer's.
    for (const char *name : {"passwd", "group", "machine-id"}) {
        const QString own = runEtcFile(reach.settingsHome, name);
        if (!own.isEmpty())
            out.append({Kind::ReadOnly, own, QStringLiteral("/etc/") + QLatin1String(name)});
    }
    for (const QString &device : reach.devices)
        out.append({Kind::Device, device, device});

    // The home folder is empty: what follows is put into it.
    if (!homeIsRoot)
        out.append({Kind::Tmpfs, {}, home});

    out.append(reachedPlaces(reach, out));

    // The desktop's secrets and the run's own home, in a folder that no link made before the run
    // can name: a game's link to the home's path on the computer leads nowhere. What the run
    // writes besides its drives lies in that home (RunOutputs.h).
    const bool ownHome = !reach.settingsHome.isEmpty();
    QString startFolder = home;
    QString ownStartFolder;
    if (!reach.xauthority.isEmpty() || !reach.soundCookie.isEmpty() || ownHome) {
        const QString session = namespaceSession(sessionName);
        out.append({Kind::Folder, {}, session});
        if (ownHome) {
            const QString inside = namespaceRunHome(sessionName);
            out.append({Kind::ReadWrite, reach.settingsHome, inside});
            for (const RunOutput &output : runOutputs(reach)) {
                const QString own = inside + output.own.mid(reach.settingsHome.size());
                for (const QString &name : namesOfOutput(output))
                    plan.moved.append({name, own});
                if (output.startFolder)
                    ownStartFolder = own;
            }
            plan.environment.append({QStringLiteral("HOME"), inside});
            plan.environment.append({QStringLiteral("XDG_CONFIG_HOME"), settingsConfig(inside)});
            plan.environment.append({QStringLiteral("XDG_DATA_HOME"), settingsData(inside)});
            plan.environment.append({QStringLiteral("XDG_CACHE_HOME"), settingsCache(inside)});
            startFolder = inside;
        }
        if (!reach.xauthority.isEmpty()) {
            out.append({Kind::ReadOnly, realRunPath(reach.xauthority),
                        session + QStringLiteral("/Xauthority")});
            plan.environment.append(
                {QStringLiteral("XAUTHORITY"), session + QStringLiteral("/Xauthority")});
        }
        if (!reach.soundCookie.isEmpty()) {
            out.append({Kind::ReadOnly, realRunPath(reach.soundCookie),
                        session + QStringLiteral("/cookie")});
            plan.environment.append(
                {QStringLiteral("PULSE_COOKIE"), session + QStringLiteral("/cookie")});
        }
        out.append({Kind::Unlisted, {}, sessionsFolder()});
    }
    // The user's choices of sound and input, in the home the emulator gets.
    if (!homeIsRoot || ownHome)
        out.append(startFilePlaces(reach, startFolder));

    // DOSBox starts in its working folder where the run has it, else in the home folder.
    plan.workingDirectory = homeIsRoot ? QStringLiteral("/") : home;
    const QString wd = reach.workingDirectory;
    for (const RunPlace &entry : std::as_const(out)) {
        // Only a folder of the computer brings what lies in it; the home folder is empty.
        const bool bound = entry.kind == Kind::ReadOnly || entry.kind == Kind::ReadWrite;
        if (!wd.isEmpty() && bound && QFileInfo(wd).isDir()
            && platform::isInsideFolder(wd, entry.target)) {
            plan.workingDirectory = wd;
            break;
        }
    }
    // Or in a folder of its own where the run is not given the folder it is started in.
    if (!ownStartFolder.isEmpty())
        plan.workingDirectory = ownStartFolder;
    plan.sharesNetwork = reach.network;
    return plan;
}

} // namespace emulator
