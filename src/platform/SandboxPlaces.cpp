#include "platform/SandboxPlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using Kind = RunPlace::Kind;

// What of /etc the emulators read, as measured on DOSBox 0.74-3, DOSBox-X and DOSBox Staging
// (the dynamic loader's cache, the local time, ALSA's settings, the file systems' tables their
// CD-ROM support reads), with what a window and the sound server add: the names of users and
// groups and how they are looked up, the fonts' settings, the sound server's and the graphics
// drivers' settings. The rest of /etc (the accounts' secrets, the machine's own settings) is not
// there.
const QStringList &systemSettingsRead()
{
    static const QStringList paths = {
        QStringLiteral("/etc/ld.so.cache"),   QStringLiteral("/etc/ld.so.preload"),
        QStringLiteral("/etc/passwd"),        QStringLiteral("/etc/group"),
        QStringLiteral("/etc/nsswitch.conf"), QStringLiteral("/etc/host.conf"),
        QStringLiteral("/etc/localtime"),     QStringLiteral("/etc/timezone"),
        QStringLiteral("/etc/fonts"),         QStringLiteral("/etc/alsa"),
        QStringLiteral("/etc/asound.conf"),   QStringLiteral("/etc/pulse"),
        QStringLiteral("/etc/pipewire"),      QStringLiteral("/etc/openal"),
        QStringLiteral("/etc/alsoft.conf"),   QStringLiteral("/etc/drirc"),
        QStringLiteral("/etc/glvnd"),         QStringLiteral("/etc/X11/Xcms.txt"),
        QStringLiteral("/etc/X11/XCompose"),  QStringLiteral("/etc/gai.conf"),
        QStringLiteral("/etc/mime.types"),    QStringLiteral("/etc/fluidsynth"),
        QStringLiteral("/etc/timidity"),      QStringLiteral("/etc/sdl"),
        QStringLiteral("/etc/vulkan"),        QStringLiteral("/etc/ssl/openssl.cnf"),
        QStringLiteral("/etc/libao.conf"),    QStringLiteral("/etc/fstab"),
        QStringLiteral("/etc/mtab"),
    };
    return paths;
}

// What a link says, as written (a relative link stays relative).
QString linkText(const QString &link)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), text, sizeof text - 1);
    return n > 0 ? QFile::decodeName(QByteArray(text, n)) : QString();
}

// The devices of the private /dev a run uses. Not the shared memory of /dev/shm, nor the
// pseudo-terminals: the computer's are the user's open terminals, which a run held by the kernel's
// ruleset would read and write.
const QStringList &ownDevices()
{
    static const QStringList devices = {
        QStringLiteral("/dev/null"),   QStringLiteral("/dev/zero"),    QStringLiteral("/dev/full"),
        QStringLiteral("/dev/random"), QStringLiteral("/dev/urandom"), QStringLiteral("/dev/tty")};
    return devices;
}

// The devices of the computer a run uses beside them: sound, graphics and joysticks.
const QStringList &computerDevices()
{
    static const QStringList devices
        = {QStringLiteral("/dev/snd"), QStringLiteral("/dev/dri"), QStringLiteral("/dev/input")};
    return devices;
}

// Whether what `fd` holds may be what a place of `kind` brings.
bool fitsItsPlace(int fd, Kind kind)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return false;
    const mode_t type = info.st_mode & S_IFMT;
    switch (kind) {
    case Kind::System:
        return type == S_IFDIR;
    case Kind::ReadOnly:
    case Kind::ReadWrite:
        return type == S_IFREG || type == S_IFDIR || type == S_IFSOCK;
    case Kind::Device:
        return type == S_IFCHR || type == S_IFBLK || type == S_IFDIR;
    default:
        return false;
    }
}

// The kinds of place that bring a path of the computer into the namespace.
bool bindsAPath(Kind kind)
{
    return kind == Kind::System || kind == Kind::ReadOnly || kind == Kind::ReadWrite
        || kind == Kind::Device;
}

} // namespace

int openWithoutLinks(const QString &path)
{
#ifdef O_PATH
    const QByteArray bytes = QFile::encodeName(QDir::cleanPath(path));
    if (!bytes.startsWith('/'))
        return -1;
    int at = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray &name : bytes.split('/')) {
        if (at < 0 || name.isEmpty())
            continue;
        const int next = ::openat(at, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        ::close(at);
        at = next;
        // A link opened so is the link itself: nothing is reached through it.
        struct stat info
        {
        };
        if (at >= 0 && (::fstat(at, &info) != 0 || S_ISLNK(info.st_mode))) {
            ::close(at);
            at = -1;
        }
    }
    return at;
#else
    // A system without such descriptors (macOS) has neither sandbox they are opened for: nothing
    // is bound or granted by one.
    Q_UNUSED(path);
    return -1;
#endif
}

OpenedPlaces::OpenedPlaces(const QList<RunPlace> &places)
{
    m_descriptors.reserve(places.size());
    for (const RunPlace &place : places) {
        int fd = bindsAPath(place.kind) ? openWithoutLinks(place.source) : -1;
        if (fd >= 0 && !fitsItsPlace(fd, place.kind)) {
            ::close(fd);
            fd = -1;
        }
        m_descriptors.append(fd);
    }
}

OpenedPlaces::~OpenedPlaces()
{
    for (const int fd : std::as_const(m_descriptors)) {
        if (fd >= 0)
            ::close(fd);
    }
}

QList<int> OpenedPlaces::descriptors() const
{
    QList<int> open;
    for (const int fd : m_descriptors) {
        if (fd >= 0)
            open << fd;
    }
    return open;
}

void SandboxRules::grant(const QString &path, SandboxAccess access)
{
    if (path.isEmpty())
        return;
    const SandboxGrant added {path, access};
    if (!grants.contains(added))
        grants.append(added);
}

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

QStringList namespaceSeparation(bool sharesNetwork, bool asRoot)
{
    QStringList options {QStringLiteral("--unshare-pid"), QStringLiteral("--unshare-ipc")};
    if (!sharesNetwork)
        options << QStringLiteral("--unshare-net");
    options << QStringLiteral("--die-with-parent") << QStringLiteral("--new-session");
    // Root keeps no power over the computer inside: no capability passes into the run.
    if (asRoot)
        options << QStringLiteral("--cap-drop") << QStringLiteral("ALL");
    return options;
}

QList<RunPlace> systemPlaces()
{
    QList<RunPlace> out;
    // The system, read only, with the merged folders' links as the system has them.
    out.append({Kind::System, QStringLiteral("/usr"), QStringLiteral("/usr")});
    for (const SystemTop &top : systemTops()) {
        if (top.linkTarget.isEmpty())
            out.append({Kind::ReadOnly, top.path, top.path});
        else
            out.append({Kind::Symlink, top.linkTarget, top.path});
    }
    // A link among them stays a link (the local time into /usr, the table of mounts into
    // /proc), so that it leads where it leads in the run.
    for (const QString &path : systemSettingsRead()) {
        const QFileInfo info(path);
        if (info.isSymLink())
            out.append({Kind::Symlink, linkText(path), path});
        else if (info.exists())
            out.append({Kind::ReadOnly, path, path});
    }
    out.append({Kind::ReadOnly, QStringLiteral("/sys"), QStringLiteral("/sys")});
    out.append({Kind::Proc, {}, QStringLiteral("/proc")});
    out.append({Kind::Dev, {}, QStringLiteral("/dev")});
    for (const QString &device : ownDevices())
        out.append({Kind::OwnDevice, device, device});
    for (const QString &device : computerDevices())
        out.append({Kind::Device, device, device});
    return out;
}

QString namespaceOption(RunPlace::Kind kind)
{
    switch (kind) {
    case Kind::System:
    case Kind::ReadOnly:
        return QStringLiteral("--ro-bind-fd");
    case Kind::ReadWrite:
        return QStringLiteral("--bind-fd");
    case Kind::Device:
        // bubblewrap binds a device only by its path. The devices lie in /dev, which no user
        // can change; the path is opened and checked as every other place first.
        return QStringLiteral("--dev-bind-try");
    case Kind::OwnDevice:
        return {};
    case Kind::Tmpfs:
        return QStringLiteral("--tmpfs");
    case Kind::Symlink:
        return QStringLiteral("--symlink");
    case Kind::Proc:
        return QStringLiteral("--proc");
    case Kind::Dev:
        return QStringLiteral("--dev");
    case Kind::Folder:
        return QStringLiteral("--dir");
    case Kind::Unlisted:
        return QStringLiteral("--chmod");
    }
    return {};
}

std::optional<SandboxAccess> rulesetAccess(RunPlace::Kind kind)
{
    switch (kind) {
    case Kind::System:
    case Kind::ReadOnly:
    case Kind::Proc:
        return SandboxAccess::ReadExecute;
    case Kind::ReadWrite:
        return SandboxAccess::ReadWrite;
    case Kind::Device:
    case Kind::OwnDevice:
        return SandboxAccess::ReadWriteDevices;
    case Kind::Tmpfs:
    case Kind::Symlink:
    case Kind::Dev:
    case Kind::Folder:
    case Kind::Unlisted:
        break;
    }
    return std::nullopt;
}

QStringList namespaceArguments(const RunPlaces &plan, bool asRoot, const OpenedPlaces &opened)
{
    QStringList arguments;
    for (qsizetype i = 0; i < plan.places.size(); ++i) {
        const RunPlace &entry = plan.places.at(i);
        const QString option = namespaceOption(entry.kind);
        switch (entry.kind) {
        case Kind::System:
        case Kind::ReadOnly:
        case Kind::ReadWrite:
            // A path that failed its check brings nothing; the run cannot go without the
            // system, so bubblewrap is given its path to fail on.
            if (opened.descriptor(i) >= 0)
                arguments << option << QString::number(opened.descriptor(i)) << entry.target;
            else if (entry.kind == Kind::System)
                arguments << QStringLiteral("--ro-bind") << entry.source << entry.target;
            break;
        case Kind::Device:
            if (opened.descriptor(i) >= 0)
                arguments << option << entry.source << entry.target;
            break;
        case Kind::Symlink:
            arguments << option << entry.source << entry.target;
            break;
        case Kind::Unlisted:
            arguments << option << QStringLiteral("0111") << entry.target;
            break;
        case Kind::Tmpfs:
        case Kind::Proc:
        case Kind::Dev:
        case Kind::Folder:
            arguments << option << entry.target;
            break;
        case Kind::OwnDevice:
            break; // the private /dev has it already
        }
    }
    for (const auto &[name, value] : plan.environment)
        arguments << QStringLiteral("--setenv") << name << value;
    arguments << QStringLiteral("--chdir") << plan.workingDirectory;
    arguments << namespaceSeparation(plan.sharesNetwork, asRoot) << QStringLiteral("--");
    return arguments;
}

SandboxRules sandboxRules(const RunPlaces &plan)
{
    SandboxRules rules;
    for (const RunPlace &entry : plan.places) {
        // The computer's path: where a bind comes from, or the kernel's own view.
        if (const std::optional<SandboxAccess> access = rulesetAccess(entry.kind))
            rules.grant(entry.source.isEmpty() ? entry.target : entry.source, *access);
    }
    return rules;
}

RunPlaces probePlaces()
{
    RunPlaces nothing;
    nothing.places = systemPlaces();
    nothing.workingDirectory = QStringLiteral("/");
    return nothing;
}

} // namespace platform
