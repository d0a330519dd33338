#include "emulator/RunSandbox.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

#include <unistd.h>

#include "core/AppSupportFolders.h"
#include "core/Messages.h"
#include "data/SettingsLines.h"
#include "emulator/CommandLine.h"
#include "emulator/ConfInputs.h"
#include "emulator/RunCommands.h"
#include "mounting/SystemLocationGuard.h"
#include "platform/PathForms.h"
#include "platform/SystemLocations.h"

using platform::SandboxAccess;

namespace emulator {

namespace {

QString cleanAbsolute(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The path as the kernel sees it, links resolved; the path itself where it does not exist.
QString realPath(const QString &path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? cleanAbsolute(path) : real;
}

QString environmentFolder(const QProcessEnvironment &environment, const char *name,
                          const QString &fallback)
{
    const QString value = environment.value(QLatin1String(name));
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// A path a configuration file names: "~" in the home folder, a relative one beside the file, as
// DOSBox reads its path settings.
QString namedPath(const QString &value, const QString &confFolder, const QString &home)
{
    QString path = value.trimmed();
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (path.isEmpty())
        return {};
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = home + path.mid(1);
    if (!QDir::isAbsolutePath(path))
        path = confFolder + QLatin1Char('/') + path;
    return QDir::cleanPath(path);
}

// The settings of a configuration file that name a file or folder of the computer. Only the
// sections before [autoexec] are read: the game's own lines stand in [autoexec], last in the file.
void readNamedPaths(const QString &confPath, const QString &home, RunReach &reach)
{
    QFile file(confPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString folder = QFileInfo(confPath).absolutePath();
    static const QRegularExpression serialKey(QStringLiteral("^serial[1-9]$"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
        if (line.compare(QLatin1String("[autoexec]"), Qt::CaseInsensitive) == 0)
            break;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1);
        const QString word = value.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
        if (serialKey.match(key).hasMatch()) {
            if (word == QLatin1String("modem") || word == QLatin1String("nullmodem"))
                reach.network = true;
            static const QRegularExpression port(QStringLiteral("\\brealport:(\\S+)"));
            const QRegularExpressionMatch named = port.match(value);
            if (word == QLatin1String("directserial") && named.hasMatch()) {
                const QString device = named.captured(1);
                reach.devices << (device.startsWith(QLatin1Char('/'))
                                      ? QDir::cleanPath(device)
                                      : QStringLiteral("/dev/") + QFileInfo(device).fileName());
            }
            continue;
        }
        if ((key == QLatin1String("ipx") || key == QLatin1String("ne2000"))
            && word == QLatin1String("true")) {
            reach.network = true;
            continue;
        }
        if (key == QLatin1String("captures") || key == QLatin1String("mapperfile")) {
            reach.writable << namedPath(value, folder, home);
        } else {
            const QString path = namedPath(value, folder, home);
            // Most values are words, not paths; only what is there can be read.
            if (value.contains(QLatin1Char('/')) && QFileInfo::exists(path))
                reach.readable << path;
        }
    }
}

QStringList dashCCommands(const QStringList &arguments)
{
    QStringList commands;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-c"))
            commands << arguments.at(i + 1);
    }
    return commands;
}

QStringList confFiles(const QStringList &arguments)
{
    QStringList files;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i).compare(QLatin1String("-conf"), Qt::CaseInsensitive) == 0)
            files << cleanAbsolute(arguments.at(i + 1));
    }
    return files;
}

SandboxTestGrants &testGrants()
{
    static SandboxTestGrants grants;
    return grants;
}

// `path` is `container` or lies inside it.
bool holds(const QString &container, const QString &path)
{
    return !container.isEmpty() && platform::isInsideFolder(path, container);
}

// The folder that holds an emulator with what lies beside it (libraries, its resources): the
// folder of its executable, or the one above a "bin" or "MacOS" folder.
QString emulatorFolder(const QString &program)
{
    const QFileInfo file(realPath(program));
    QString folder = file.absolutePath();
    const QString name = QFileInfo(folder).fileName();
    if (name == QLatin1String("bin") || name == QLatin1String("MacOS"))
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

// The top folders of the system that hold programs and libraries: /usr, and on a system that has
// not merged them into /usr, /bin, /lib and their kind. A merged one is a link into /usr.
struct SystemTop
{
    QString path;
    QString linkTarget; // where the link leads; empty for a folder
};

const QList<SystemTop> &systemTops()
{
    static const QList<SystemTop> tops = [] {
        QList<SystemTop> found;
        for (const char *name : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
            const QFileInfo info {QLatin1String(name)};
            if (info.isSymLink())
                found.append({QLatin1String(name), info.symLinkTarget()});
            else if (info.isDir())
                found.append({QLatin1String(name), {}});
        }
        return found;
    }();
    return tops;
}

// A MOUNT line of a CD-ROM drive: its folder is only read.
bool mountsCdrom(const QString &line)
{
    static const QRegularExpression cdrom(QStringLiteral("\\s-t\\s+cdrom\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return cdrom.match(line).hasMatch();
}

// The CD-ROM devices of the computer, for a CD-ROM drive that plays a real disc.
QStringList cdromDevices()
{
    QStringList devices;
    const QDir dev(QStringLiteral("/dev"));
    for (const QString &name : dev.entryList({QStringLiteral("sr[0-9]*")}, QDir::System))
        devices << dev.filePath(name);
    if (QFileInfo::exists(QStringLiteral("/dev/cdrom")))
        devices << realPath(QStringLiteral("/dev/cdrom"));
    return devices;
}

// The places of the display and the sound servers that a client connects to.
QStringList sessionSockets(const QProcessEnvironment &environment)
{
    QStringList sockets;
    const auto add = [&](const QString &path) {
        if (!path.isEmpty() && QFileInfo::exists(path))
            sockets << QDir::cleanPath(path);
    };
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty())
        add(QStringLiteral("/tmp/.X11-unix"));
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (QDir::isAbsolutePath(wayland))
        add(wayland);
    else if (!wayland.isEmpty() && QDir::isAbsolutePath(runtime))
        add(runtime + QLatin1Char('/') + wayland);
    if (QDir::isAbsolutePath(runtime)) {
        add(runtime + QStringLiteral("/pulse/native"));
        add(runtime + QStringLiteral("/pipewire-0"));
    }
    const QString pulse = environment.value(QStringLiteral("PULSE_SERVER"));
    if (pulse.startsWith(QLatin1String("unix:")))
        add(pulse.mid(5));
    sockets.removeDuplicates();
    return sockets;
}

QString firstExisting(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return {};
}

// Where the program keeps the emulator's settings in `settingsHome`, as the XDG variables and
// the home folder's ~/.dosbox name them.
QString settingsConfig(const QString &settingsHome)
{
    return settingsHome + QStringLiteral("/.config");
}
QString settingsData(const QString &settingsHome)
{
    return settingsHome + QStringLiteral("/.local/share");
}
QString settingsCache(const QString &settingsHome)
{
    return settingsHome + QStringLiteral("/.cache");
}
QString settingsDosbox(const QString &settingsHome)
{
    return settingsHome + QStringLiteral("/.dosbox");
}

// The files an emulator reads in the home folder to start that are the user's choice of sound
// and input, not the emulators' settings or the desktop's secrets.
QStringList homeStartFiles(const RunReach &reach)
{
    const QString &home = reach.home;
    return {home + QStringLiteral("/.asoundrc"), home + QStringLiteral("/.asoundrc.asoundconf"),
            home + QStringLiteral("/.drirc"), home + QStringLiteral("/.XCompose")};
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

// The game's profile folder, read and written, where the configuration lies in one; else the file
// and the batch beside it, read only.
struct ProfilePlaces
{
    QStringList folders;
    QStringList files;
};

ProfilePlaces profilePlaces(const RunReach &reach)
{
    ProfilePlaces places;
    const QString configurations = realPath(configurationsFolder());
    for (const QString &conf : reach.configurations) {
        const QFileInfo file(conf);
        const QString folder = realPath(file.absolutePath());
        if (QFileInfo(folder).absolutePath() == configurations && folder != configurations) {
            places.folders << folder;
        } else {
            places.files << realPath(conf)
                         << folder + QLatin1Char('/') + QLatin1String(AutoexecBatchName);
        }
    }
    return places;
}

QProcessEnvironment runEnvironment(const QProcessEnvironment &environment, const RunReach &reach)
{
    QProcessEnvironment env = environment;
    if (!reach.settingsHome.isEmpty()) {
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsConfig(reach.settingsHome));
        env.insert(QStringLiteral("XDG_DATA_HOME"), settingsData(reach.settingsHome));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), settingsCache(reach.settingsHome));
    }
    // The sound client looks for its cookie in the settings folder, which is the program's now.
    if (!reach.soundCookie.isEmpty())
        env.insert(QStringLiteral("PULSE_COOKIE"), reach.soundCookie);
    if (!reach.xauthority.isEmpty())
        env.insert(QStringLiteral("XAUTHORITY"), reach.xauthority);
    return env;
}

QString sessionToken()
{
    QRandomGenerator *random = QRandomGenerator::system();
    return QString::number(random->generate64(), 36) + QString::number(random->generate64(), 36);
}

bool &noSandboxTold()
{
    static bool told = false;
    return told;
}

// Why the kernel would refuse to run `program` at all, empty when it would run it: the file is
// no program, or the interpreter its first line names is missing. bubblewrap itself always starts,
// and would tell this only after the run as its own failure.
QString cannotRun(const QString &program)
{
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return QCoreApplication::translate("Sandbox", "The file is not a program.");
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray first = file.readLine(512);
    if (!first.startsWith("#!"))
        return {};
    const QString interpreter
        = QString::fromLocal8Bit(first.mid(2)).trimmed().section(QLatin1Char(' '), 0, 0);
    if (interpreter.startsWith(QLatin1Char('/')) && !QFileInfo(interpreter).isExecutable())
        return QCoreApplication::translate("Sandbox",
                                           "The program it needs to run, \"%1\", is missing.")
            .arg(interpreter);
    return {};
}

} // namespace

RunReach runReach(const CommandLine &line, const QProcessEnvironment &environment,
                  const QString &settingsHome)
{
    RunReach reach;
    reach.home = realPath(environment.value(QStringLiteral("HOME"), QDir::homePath()));
    reach.configHome = environmentFolder(environment, "XDG_CONFIG_HOME",
                                         reach.home + QStringLiteral("/.config"));
    reach.cacheHome
        = environmentFolder(environment, "XDG_CACHE_HOME", reach.home + QStringLiteral("/.cache"));
    reach.dataHome = environmentFolder(environment, "XDG_DATA_HOME",
                                       reach.home + QStringLiteral("/.local/share"));
    reach.xauthority = firstExisting({environment.value(QStringLiteral("XAUTHORITY")),
                                      reach.home + QStringLiteral("/.Xauthority")});
    reach.soundCookie = firstExisting({environment.value(QStringLiteral("PULSE_COOKIE")),
                                       reach.configHome + QStringLiteral("/pulse/cookie"),
                                       reach.home + QStringLiteral("/.pulse-cookie")});
    reach.sockets = sessionSockets(environment);
    reach.program = cleanAbsolute(line.program);
    reach.dataFolder = realPath(data::programFolderPath());
    reach.settingsHome = cleanAbsolute(settingsHome);
    reach.workingDirectory = cleanAbsolute(line.workingDirectory);

    QStringList driveLines = line.ownDriveLines;
    for (const QString &command : dashCCommands(line.arguments)) {
        if (mounting::isDriveCommand(command))
            driveLines << command;
    }
    bool cdrom = false;
    for (const QString &driveLine : std::as_const(driveLines)) {
        const QStringList paths = mounting::driveHostPaths({driveLine}, reach.home);
        if (mountsCdrom(driveLine) && !mounting::mountedFolder(driveLine, reach.home).isEmpty()) {
            reach.readOnlyDrives << paths;
            // The disc itself is played through its device only where the drive asks for it.
            cdrom = cdrom || driveLine.contains(QLatin1String("-usecd"), Qt::CaseInsensitive);
            continue;
        }
        // A disk image brings its folder whole: the BIN files of its cue sheet, the second
        // floppy or CD beside the first. One that lies where no run may write comes alone.
        for (const QString &path : paths) {
            const QFileInfo image(path);
            const QString folder = realPath(image.absolutePath());
            reach.drives << (image.isFile() && writableHere(reach, folder) ? folder : path);
        }
    }
    if (cdrom)
        reach.devices << cdromDevices();
    for (const QString &folder : line.writableFolders)
        reach.writable << cleanAbsolute(platform::fullHostPath(folder, reach.home));
    reach.configurations = confFiles(line.arguments);
    for (const QString &conf : std::as_const(reach.configurations))
        readNamedPaths(conf, reach.home, reach);
    if (reach.configurations.isEmpty() && !reach.settingsHome.isEmpty()) {
        const QDir own(reach.home + QStringLiteral("/.dosbox"));
        for (const QFileInfo &file :
             own.entryInfoList({QStringLiteral("dosbox*.conf")}, QDir::Files | QDir::Readable))
            reach.userSettings << file.absoluteFilePath();
    }
    reach.drives.removeDuplicates();
    reach.readOnlyDrives.removeDuplicates();
    reach.writable.removeDuplicates();
    reach.readable.removeDuplicates();
    reach.devices.removeDuplicates();
    return reach;
}

QString emulatorSettingsHome(std::optional<core::EmulatorVariant> variant)
{
    const QString data = data::programFolderPath();
    if (data.isEmpty())
        return {};
    using core::EmulatorVariant;
    const EmulatorVariant v = variant.value_or(EmulatorVariant::None);
    QString name;
    if (core::isDosboxX(v))
        name = QStringLiteral("DOSBox-X");
    else if (v == EmulatorVariant::Staging)
        name = QStringLiteral("DOSBox Staging");
    else if (v == EmulatorVariant::None)
        name = QStringLiteral("DOSBox");
    else
        name = core::variantName(v);
    return data + QLatin1Char('/') + QLatin1String(core::EmulatorSettingsSubfolder)
        + QLatin1Char('/') + name;
}

platform::SandboxRules sandboxRules(const RunReach &reach)
{
    platform::SandboxRules rules;
    const QString &home = reach.home;

    // The system, to read and to run: the programs, the libraries and their settings, the
    // kernel's views of the process and the devices.
    rules.grant(QStringLiteral("/usr"), SandboxAccess::ReadExecute);
    rules.grant(QStringLiteral("/etc"), SandboxAccess::ReadExecute);
    for (const SystemTop &top : systemTops()) {
        if (top.linkTarget.isEmpty())
            rules.grant(top.path, SandboxAccess::ReadExecute);
    }
    rules.grant(QStringLiteral("/proc"), SandboxAccess::ReadExecute);
    rules.grant(QStringLiteral("/sys"), SandboxAccess::ReadExecute);

    // The emulator with what lies beside it, wherever it is kept.
    if (!reach.program.isEmpty()) {
        const QString folder = emulatorFolder(reach.program);
        if (!holds(folder, home) && folder != QLatin1String("/"))
            rules.grant(folder, SandboxAccess::ReadExecute);
        else
            rules.grant(realPath(reach.program), SandboxAccess::ReadExecute);
    }

    // The devices a run uses: sound, graphics, joysticks and the terminal's, and the serial ports
    // and CD-ROM drives its settings name; not the shared memory of /dev/shm.
    for (const char *device :
         {"/dev/null", "/dev/zero", "/dev/full", "/dev/random", "/dev/urandom", "/dev/tty",
          "/dev/ptmx", "/dev/pts", "/dev/snd", "/dev/dri", "/dev/input"})
        rules.grant(QLatin1String(device), SandboxAccess::ReadWriteDevices);
    for (const QString &device : reach.devices)
        rules.grant(device, SandboxAccess::ReadWriteDevices);
    for (const QString &socket : reach.sockets)
        rules.grant(socket, SandboxAccess::ReadExecute);

    for (const QString &drive : reach.drives) {
        const QString real = realPath(drive);
        if (writableHere(reach, real))
            rules.grant(real, SandboxAccess::ReadWrite);
    }
    for (const QString &drive : reach.readOnlyDrives) {
        const QString real = realPath(drive);
        if (readableHere(reach, real))
            rules.grant(real, SandboxAccess::ReadExecute);
    }

    // The game's profile folder (its configuration, key-mapper file and captures); a file that
    // stands elsewhere in the program's folder is only read, with the batch written beside it.
    const ProfilePlaces profile = profilePlaces(reach);
    for (const QString &folder : profile.folders)
        rules.grant(folder, SandboxAccess::ReadWrite);
    for (const QString &file : profile.files)
        rules.grant(file, SandboxAccess::ReadExecute);
    for (const QString &path : reach.writable) {
        const QString real = realPath(path);
        if (writableHere(reach, real) && !holds(reach.dataFolder, real))
            rules.grant(real, SandboxAccess::ReadWrite);
    }
    for (const QString &path : reach.readable) {
        const QString real = realPath(path);
        if (readableHere(reach, real))
            rules.grant(real, SandboxAccess::ReadExecute);
    }

    // The emulator's settings, in the program's own folder for them; the user's are not granted.
    if (!reach.settingsHome.isEmpty())
        rules.grant(realPath(reach.settingsHome), SandboxAccess::ReadWrite);
    // The display's authority and the sound cookie, to read, and what programs read in the home
    // folder to start.
    rules.grant(reach.xauthority, SandboxAccess::ReadExecute);
    rules.grant(reach.soundCookie, SandboxAccess::ReadExecute);
    for (const QString &file : reach.userSettings)
        rules.grant(realPath(file), SandboxAccess::ReadExecute);
    if (!home.isEmpty() && home != QLatin1String("/")) {
        for (const QString &path : homeStartFiles(reach))
            rules.grant(path, SandboxAccess::ReadExecute);
    }
    return rules;
}

namespace {
// Version queries start from worker threads.
std::atomic<bool> g_refuseStarts {false};
std::atomic<int> g_refusedStarts {0};
} // namespace

NamespacePlan namespacePlan(const RunReach &reach, const QString &sessionName)
{
    using Kind = NamespaceEntry::Kind;
    NamespacePlan plan;
    QList<NamespaceEntry> &out = plan.entries;
    const QString &home = reach.home;
    const bool homeIsRoot = home.isEmpty() || home == QLatin1String("/");

    // The system, read only, with the merged folders' links as the system has them.
    out.append({Kind::ReadOnly, QStringLiteral("/usr"), QStringLiteral("/usr")});
    for (const SystemTop &top : systemTops()) {
        if (top.linkTarget.isEmpty())
            out.append({Kind::ReadOnly, top.path, top.path});
        else
            out.append({Kind::Symlink, top.linkTarget, top.path});
    }
    out.append({Kind::ReadOnly, QStringLiteral("/etc"), QStringLiteral("/etc")});
    out.append({Kind::ReadOnly, QStringLiteral("/sys"), QStringLiteral("/sys")});
    out.append({Kind::Proc, {}, QStringLiteral("/proc")});
    out.append({Kind::Dev, {}, QStringLiteral("/dev")});
    for (const char *device : {"/dev/snd", "/dev/dri", "/dev/input"})
        out.append({Kind::Device, QLatin1String(device), QLatin1String(device)});
    for (const QString &device : reach.devices)
        out.append({Kind::Device, device, device});

    // The home folder is empty: what follows is put into it.
    if (!homeIsRoot)
        out.append({Kind::Tmpfs, {}, home});

    // What the run reads and writes, at its own path; a place inside another comes after it, so
    // that it lies over it.
    QList<NamespaceEntry> places;
    const auto place = [&](Kind kind, const QString &path) {
        if (!path.isEmpty())
            places.append({kind, path, path});
    };
    if (!reach.program.isEmpty()) {
        const QString folder = emulatorFolder(reach.program);
        if (!holds(folder, home) && folder != QLatin1String("/"))
            place(Kind::ReadOnly, folder);
        else
            place(Kind::ReadOnly, realPath(reach.program));
    }
    for (const QString &path : reach.readable) {
        const QString real = realPath(path);
        if (readableHere(reach, real))
            place(Kind::ReadOnly, real);
    }
    for (const QString &drive : reach.readOnlyDrives) {
        const QString real = realPath(drive);
        if (readableHere(reach, real))
            place(Kind::ReadOnly, real);
    }
    const ProfilePlaces profile = profilePlaces(reach);
    for (const QString &file : profile.files)
        place(Kind::ReadOnly, file);
    for (const QString &drive : reach.drives) {
        const QString real = realPath(drive);
        if (writableHere(reach, real))
            place(Kind::ReadWrite, real);
    }
    for (const QString &folder : profile.folders)
        place(Kind::ReadWrite, folder);
    for (const QString &path : reach.writable) {
        const QString real = realPath(path);
        if (writableHere(reach, real) && !holds(reach.dataFolder, real))
            place(Kind::ReadWrite, real);
    }
    if (!reach.settingsHome.isEmpty()) {
        const QString settings = realPath(reach.settingsHome);
        place(Kind::ReadWrite, settings);
        // Plain DOSBox keeps its settings in ~/.dosbox whatever the variables say.
        if (!homeIsRoot && !holds(settings, home))
            places.append(
                {Kind::ReadWrite, settingsDosbox(settings), home + QStringLiteral("/.dosbox")});
    }
    // Over the private ~/.dosbox, so that the emulator reads them and cannot write them.
    if (!homeIsRoot && !reach.settingsHome.isEmpty()) {
        for (const QString &file : reach.userSettings)
            places.append({Kind::ReadOnly, realPath(file),
                           home + QStringLiteral("/.dosbox/") + QFileInfo(file).fileName()});
    }
    if (!homeIsRoot) {
        for (const QString &path : homeStartFiles(reach)) {
            if (QFileInfo::exists(path))
                place(Kind::ReadOnly, path);
        }
    }
    for (const QString &socket : reach.sockets)
        place(Kind::ReadOnly, socket);
    // The run starts the emulator by the path it was given, which may be a link. It stays a
    // link: an emulator finds its own files beside the program it really is (Staging its
    // shaders, DOSBox-X its fonts), as the kernel names it. A link inside a folder the run is
    // given is there already.
    if (!reach.program.isEmpty() && realPath(reach.program) != reach.program) {
        bool there = platform::isInsideFolder(reach.program, QStringLiteral("/usr"));
        for (const SystemTop &top : systemTops())
            there = there || platform::isInsideFolder(reach.program, top.path);
        for (const NamespaceEntry &entry : std::as_const(places))
            there = there || platform::isInsideFolder(reach.program, entry.target);
        if (!there)
            places.append({Kind::Symlink, realPath(reach.program), reach.program});
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const NamespaceEntry &a, const NamespaceEntry &b) {
                         return a.target.count(QLatin1Char('/')) < b.target.count(QLatin1Char('/'));
                     });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    out.append(places);

    // The desktop's secrets, in a folder that no link made before the run can name.
    if (!reach.xauthority.isEmpty() || !reach.soundCookie.isEmpty()) {
        const QString hidden = QStringLiteral("/run/morvalinth");
        const QString session = hidden + QLatin1Char('/') + sessionName;
        out.append({Kind::Folder, {}, session});
        if (!reach.xauthority.isEmpty()) {
            out.append({Kind::ReadOnly, reach.xauthority, session + QStringLiteral("/Xauthority")});
            plan.environment.append(
                {QStringLiteral("XAUTHORITY"), session + QStringLiteral("/Xauthority")});
        }
        if (!reach.soundCookie.isEmpty()) {
            out.append({Kind::ReadOnly, reach.soundCookie, session + QStringLiteral("/cookie")});
            plan.environment.append(
                {QStringLiteral("PULSE_COOKIE"), session + QStringLiteral("/cookie")});
        }
        out.append({Kind::Unlisted, {}, hidden});
    }

    // DOSBox starts in its working folder where the run has it, else in the home folder.
    plan.workingDirectory = homeIsRoot ? QStringLiteral("/") : home;
    const QString wd = reach.workingDirectory;
    for (const NamespaceEntry &entry : std::as_const(out)) {
        // Only a folder of the computer brings what lies in it; the home folder is empty.
        const bool bound = entry.kind == Kind::ReadOnly || entry.kind == Kind::ReadWrite;
        if (!wd.isEmpty() && bound && QFileInfo(wd).isDir()
            && platform::isInsideFolder(wd, entry.target)) {
            plan.workingDirectory = wd;
            break;
        }
    }
    plan.sharesNetwork = reach.network;
    return plan;
}

QStringList namespaceArguments(const NamespacePlan &plan, bool asRoot)
{
    using Kind = NamespaceEntry::Kind;
    QStringList arguments;
    for (const NamespaceEntry &entry : plan.entries) {
        switch (entry.kind) {
        case Kind::ReadOnly:
            // The system must be there; a file the settings name may have gone since.
            arguments << (entry.target == QLatin1String("/usr") ? QStringLiteral("--ro-bind")
                                                                : QStringLiteral("--ro-bind-try"))
                      << entry.source << entry.target;
            break;
        case Kind::ReadWrite:
            arguments << QStringLiteral("--bind-try") << entry.source << entry.target;
            break;
        case Kind::Device:
            arguments << QStringLiteral("--dev-bind-try") << entry.source << entry.target;
            break;
        case Kind::Tmpfs:
            arguments << QStringLiteral("--tmpfs") << entry.target;
            break;
        case Kind::Symlink:
            arguments << QStringLiteral("--symlink") << entry.source << entry.target;
            break;
        case Kind::Proc:
            arguments << QStringLiteral("--proc") << entry.target;
            break;
        case Kind::Dev:
            arguments << QStringLiteral("--dev") << entry.target;
            break;
        case Kind::Folder:
            arguments << QStringLiteral("--dir") << entry.target;
            break;
        case Kind::Unlisted:
            arguments << QStringLiteral("--chmod") << QStringLiteral("0111") << entry.target;
            break;
        }
    }
    for (const auto &[name, value] : plan.environment)
        arguments << QStringLiteral("--setenv") << name << value;
    arguments << QStringLiteral("--chdir") << plan.workingDirectory;
    arguments << QStringLiteral("--unshare-pid") << QStringLiteral("--unshare-ipc");
    if (!plan.sharesNetwork)
        arguments << QStringLiteral("--unshare-net");
    arguments << QStringLiteral("--die-with-parent") << QStringLiteral("--new-session");
    // Root keeps no power over the computer inside: no capability passes into the run.
    if (asRoot)
        arguments << QStringLiteral("--cap-drop") << QStringLiteral("ALL");
    arguments << QStringLiteral("--");
    return arguments;
}

SandboxStart sandboxProcess(QProcess &process, const CommandLine &line,
                            const QProcessEnvironment &environment, const QString &settingsHome)
{
    SandboxStart start;
    if (g_refuseStarts) {
        ++g_refusedStarts;
        start.error = QStringLiteral("No emulator is started here.");
        return start;
    }
    start.mode = platform::sandboxMode();
    const RunReach reach = runReach(line, environment, settingsHome);
    // The emulator writes its settings folders at its first start; they must be there to be
    // given to it.
    if (!reach.settingsHome.isEmpty()) {
        for (const QString &folder :
             {settingsDosbox(reach.settingsHome), settingsConfig(reach.settingsHome),
              settingsData(reach.settingsHome), settingsCache(reach.settingsHome)})
            QDir().mkpath(folder);
    }
    process.setProcessEnvironment(runEnvironment(environment, reach));
    const QStringList testPaths = testGrants() ? testGrants()(environment) : QStringList();

    switch (start.mode) {
    case platform::SandboxMode::Namespace: {
        if (!line.program.isEmpty())
            start.cannotStart = cannotRun(line.program);
        if (!start.cannotStart.isEmpty())
            return start;
        NamespacePlan plan = namespacePlan(reach, sessionToken());
        for (const QString &path : testPaths)
            plan.entries.append({NamespaceEntry::Kind::ReadWrite, path, path});
        QStringList arguments = namespaceArguments(plan, ::geteuid() == 0);
        arguments << process.program() << process.arguments();
        process.setProgram(platform::namespaceTool());
        process.setArguments(arguments);
        start.sandboxed = true;
        start.sharesNetwork = plan.sharesNetwork;
        return start;
    }
    case platform::SandboxMode::KernelRuleset: {
        platform::SandboxRules rules = sandboxRules(reach);
        for (const QString &path : testPaths)
            rules.grant(path, SandboxAccess::ReadWrite);
        start.sandbox = platform::Sandbox::prepare(rules);
        start.error = start.sandbox->error();
        start.sandboxed = start.sandbox->active();
        if (start.sandboxed)
            start.sandbox->applyTo(process);
        else
            start.mode = platform::SandboxMode::None;
        return start;
    }
    case platform::SandboxMode::None:
        break;
    }
    return start;
}

void refuseEmulatorStartsForTesting(bool refuse)
{
    g_refuseStarts = refuse;
    if (refuse)
        g_refusedStarts = 0;
}

int refusedEmulatorStartsForTesting()
{
    return g_refusedStarts;
}

QString namespaceFailureIn(int exitCode, const QString &output)
{
    // bubblewrap says why in one line of its own before the emulator starts, and ends with 1.
    if (exitCode != 1)
        return {};
    static const QRegularExpression line(QStringLiteral("^bwrap: (.+)$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(output);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

void setSandboxGrantsForTesting(SandboxTestGrants grants)
{
    testGrants() = std::move(grants);
}

QString sandboxModeText(platform::SandboxMode mode)
{
    switch (mode) {
    case platform::SandboxMode::Namespace:
        return QCoreApplication::translate(
            "Sandbox",
            "This run has a file system of its own: DOS finds there only the game's drives, its "
            "profile folder and the files its settings name; the rest of your files are not "
            "there.");
    case platform::SandboxMode::KernelRuleset:
        return QCoreApplication::translate(
            "Sandbox",
            "This run is held by the kernel's ruleset (Landlock): DOS can reach only the game's "
            "drives, its profile folder and the files its settings name. Install bubblewrap to "
            "give each run a file system of its own.");
    case platform::SandboxMode::None:
        break;
    }
    return noSandboxText();
}

QString sharedNetworkText()
{
    return QCoreApplication::translate(
        "Sandbox",
        "This run shares the computer's network: the game's settings use IPX, a modem, a null "
        "modem or a network card.");
}

void tellWhenNoSandbox(platform::SandboxMode mode)
{
    if (mode != platform::SandboxMode::None || noSandboxTold())
        return;
    noSandboxTold() = true;
    core::showWarning(noSandboxNoticeText(), noSandboxText());
}

void resetNoSandboxNoticeForTesting()
{
    noSandboxTold() = false;
}

QString noSandboxText()
{
    return QCoreApplication::translate(
        "Sandbox",
        "This run has no sandbox: neither bubblewrap nor the kernel's Landlock can hold it on this "
        "computer, so only the program's check of the game's lines holds it. The check leaves out "
        "the game's drive commands that reach beyond the game's own folders and disk images, or "
        "that give DOS a system folder, an emulator's settings, the caches or the desktop "
        "session's files, also through a link in a drive's folder. What the game's programs do "
        "once they run it cannot see: they may change or delete anything on the game's drives "
        "and reach every file your account can.");
}

QString noSandboxNoticeText()
{
    return QCoreApplication::translate(
        "Sandbox",
        "No sandbox holds the runs of DOSBox on this computer: a game's own lines, its batch "
        "files and its programs can reach every file of yours. Install bubblewrap to give each "
        "run a file system of its own.");
}

QString sandboxFailedText()
{
    return QCoreApplication::translate(
        "Sandbox",
        "DOSBox was not started: the sandbox that keeps it to the game's own folders could not "
        "be set up.");
}

} // namespace emulator
