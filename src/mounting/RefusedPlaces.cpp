#include "mounting/RefusedPlaces.h"

#include <QDir>
#include <QFileInfo>

#include "core/AppSupportFolders.h"
#include "data/SettingsLines.h"
#include "platform/PathForms.h"
#include "platform/SystemLocations.h"

namespace mounting {

namespace {

// An XDG folder variable as the emulator reads it: only an absolute path counts.
QString xdgFolder(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return value.startsWith(QLatin1Char('/')) ? QDir::cleanPath(value) : QString();
}

// The first of `folders` that `path` is, lies in or holds: a folder that holds one gives DOS
// that one too.
QString firstMet(const QString &path, std::initializer_list<QString> folders)
{
    for (const QString &folder : folders) {
        if (folder.size() > 1
            && (platform::isInsideFolder(path, folder) || platform::isInsideFolder(folder, path)))
            return folder;
    }
    return {};
}

QString below(const QString &folder, const char *name)
{
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(name);
}

// Where a program shares memory with another as files.
QString sharedMemoryPlace(const QString &path, const UserPlaces &)
{
    // The folders above it are the system's, told as such.
    for (const QString &folder : {QStringLiteral("/dev/shm"), QStringLiteral("/run/shm")}) {
        if (platform::isInsideFolder(path, folder))
            return folder;
    }
    return {};
}

// The program's data folder, as written in the native form.
QString programFolder()
{
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(data::programFolderPath()));
    return folder == QLatin1String(".") ? QString() : folder;
}

// Where DOSBox, DOSBox-X and Staging keep their settings: a line planted in their settings file
// runs in every later start of the emulator, outside the program too. The runs of this program
// keep theirs in its data folder.
QString emulatorSettingsPlace(const QString &path, const UserPlaces &p)
{
    const QString config = below(p.home, ".config");
    const QString data = below(p.home, ".local/share");
    return firstMet(path,
                    {below(programFolder(), core::EmulatorSettingsSubfolder),
                     below(p.home, ".dosbox"), below(config, "dosbox"), below(config, "dosbox-x"),
                     below(config, "dosbox-staging"), below(p.configHome, "dosbox"),
                     below(p.configHome, "dosbox-x"), below(p.configHome, "dosbox-staging"),
                     below(data, "dosbox-x"), below(p.dataHome, "dosbox-x"),
                     below(p.home, "Library/Preferences")});
}

QString cachePlace(const QString &path, const UserPlaces &p)
{
    return firstMet(path, {below(p.home, ".cache"), p.cacheHome});
}

// What the desktop session lets programs show a window and play sound with: the display's
// authority, the sound server's cookie, the sockets of the session, the display and the sound.
QString desktopSessionPlace(const QString &path, const UserPlaces &p)
{
    return firstMet(path,
                    {below(p.home, ".Xauthority"), p.xauthority, below(p.home, ".ICEauthority"),
                     below(p.home, ".pulse-cookie"), below(p.home, ".pulse"),
                     below(p.home, ".config/pulse"), below(p.configHome, "pulse"), p.runtimeDir,
                     QStringLiteral("/tmp/.X11-unix"), QStringLiteral("/tmp/.ICE-unix")});
}

// The program's own files: the data folder, the folders on the way to it, and its lists,
// settings and configurations. Its Toolbox folder is a drive the program gives DOS itself.
QString programDataPlace(const QString &path, const UserPlaces &)
{
    const QString folder = programFolder();
    if (folder.isEmpty())
        return {};
    if (platform::isInsideFolder(folder, path))
        return folder;
    for (const char *name : core::AppSupportSubfolders) {
        const QString sub = folder + QLatin1Char('/') + QLatin1String(name);
        if (platform::isInsideFolder(path, sub))
            return sub;
    }
    return {};
}

QString systemPlace(const QString &path, const UserPlaces &p)
{
    return platform::refusedSystemLocation(path, p.home);
}

struct PlaceRule
{
    PlaceKind kind;
    QString (*place)(const QString &path, const UserPlaces &places);
};

// In this order: shared memory is told as what it is rather than as a device; a folder of the
// system (the home folder, the root) as itself rather than as a place it holds.
constexpr PlaceRule kRules[] = {
    {PlaceKind::SharedMemory, sharedMemoryPlace},
    {PlaceKind::System, systemPlace},
    {PlaceKind::ProgramData, programDataPlace},
    {PlaceKind::EmulatorSettings, emulatorSettingsPlace},
    {PlaceKind::Cache, cachePlace},
    {PlaceKind::DesktopSession, desktopSessionPlace},
};

} // namespace

UserPlaces UserPlaces::of(const QString &home)
{
    UserPlaces p;
    p.home = QDir::cleanPath(home.isEmpty() ? QDir::homePath() : home);
    p.configHome = xdgFolder("XDG_CONFIG_HOME");
    p.cacheHome = xdgFolder("XDG_CACHE_HOME");
    p.dataHome = xdgFolder("XDG_DATA_HOME");
    // A session without a folder of its own may name a shared one, where games are kept too.
    const QString runtime = xdgFolder("XDG_RUNTIME_DIR");
    if (runtime != QLatin1String("/") && runtime != QLatin1String("/tmp")
        && runtime != QLatin1String("/var/tmp") && !platform::isInsideFolder(p.home, runtime))
        p.runtimeDir = runtime;
    p.xauthority = xdgFolder("XAUTHORITY");
    return p;
}

RefusedPlace refusedPlace(const QString &path, const UserPlaces &places)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    for (const PlaceRule &rule : kRules) {
        QString location = rule.place(path, places);
        if (!location.isEmpty())
            return {std::move(location), rule.kind};
    }
    return {};
}

RefusedPlace placeNoGameNeeds(const QString &path, const UserPlaces &places)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    // The folders that hold shared memory are the system's, which the other rules leave out.
    if (platform::isInsideFolder(QStringLiteral("/dev/shm"), path))
        return {QStringLiteral("/dev/shm"), PlaceKind::SharedMemory};
    for (const PlaceRule &rule : kRules) {
        if (!noGameNeeds(rule.kind))
            continue;
        QString location = rule.place(path, places);
        if (!location.isEmpty())
            return {std::move(location), rule.kind};
    }
    return {};
}

PlaceName placeNameOf(const RefusedPlace &place, const QString &reached, const UserPlaces &places)
{
    if (place.kind == PlaceKind::ProgramData) {
        const QString profiles = programFolder() + QStringLiteral("/Configurations");
        return platform::isInsideFolder(reached.isEmpty() ? place.location : reached, profiles)
                && place.location != programFolder()
            ? PlaceName::ProfileFolder
            : PlaceName::DataFolder;
    }
    if (!places.home.isEmpty()
        && (place.location == places.home
            || place.location == QFileInfo(places.home).canonicalFilePath()))
        return PlaceName::HomeFolder;
    if (!reached.isEmpty() && platform::isInsideFolder(reached, place.location)
        && QFileInfo(reached).isFile())
        return PlaceName::SystemFile;
    return PlaceName::SystemFolder;
}

bool noGameNeeds(PlaceKind kind)
{
    switch (kind) {
    case PlaceKind::EmulatorSettings:
    case PlaceKind::Cache:
    case PlaceKind::DesktopSession:
    case PlaceKind::SharedMemory:
        return true;
    case PlaceKind::System:
    case PlaceKind::ProgramData:
    case PlaceKind::RunFolder:
    case PlaceKind::NotLookedThrough:
        break;
    }
    return false;
}

} // namespace mounting
