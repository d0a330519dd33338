#include "platform/SandboxPlaces.h"

#include <QFile>
#include <QFileInfo>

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

// The devices a run uses: those of the private /dev, sound, graphics and joysticks. Not the shared
// memory of /dev/shm.
const QStringList &ownDevices()
{
    static const QStringList devices = {
        QStringLiteral("/dev/null"),   QStringLiteral("/dev/zero"),    QStringLiteral("/dev/full"),
        QStringLiteral("/dev/random"), QStringLiteral("/dev/urandom"), QStringLiteral("/dev/tty"),
        QStringLiteral("/dev/ptmx"),   QStringLiteral("/dev/pts")};
    return devices;
}

} // namespace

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
    for (const char *device : {"/dev/snd", "/dev/dri", "/dev/input"})
        out.append({Kind::Device, QLatin1String(device), QLatin1String(device)});
    return out;
}

QString namespaceOption(RunPlace::Kind kind)
{
    switch (kind) {
    case Kind::System:
        return QStringLiteral("--ro-bind");
    case Kind::ReadOnly:
        // A file the settings name may have gone since.
        return QStringLiteral("--ro-bind-try");
    case Kind::ReadWrite:
        return QStringLiteral("--bind-try");
    case Kind::Device:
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

QStringList namespaceArguments(const RunPlaces &plan, bool asRoot)
{
    QStringList arguments;
    for (const RunPlace &entry : plan.places) {
        const QString option = namespaceOption(entry.kind);
        if (option.isEmpty())
            continue;
        arguments << option;
        switch (entry.kind) {
        case Kind::System:
        case Kind::ReadOnly:
        case Kind::ReadWrite:
        case Kind::Device:
        case Kind::Symlink:
            arguments << entry.source << entry.target;
            break;
        case Kind::Unlisted:
            arguments << QStringLiteral("0111") << entry.target;
            break;
        case Kind::OwnDevice:
        case Kind::Tmpfs:
        case Kind::Proc:
        case Kind::Dev:
        case Kind::Folder:
            arguments << entry.target;
            break;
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

QStringList namespaceProbeArguments()
{
    RunPlaces nothing;
    nothing.places = systemPlaces();
    nothing.workingDirectory = QStringLiteral("/");
    return namespaceArguments(nothing, ::geteuid() == 0);
}

} // namespace platform
