#include "emulator/RunReach.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include "core/Dialect.h"
#include "data/SettingsLines.h"
#include "emulator/CommandLine.h"
#include "emulator/SettingPlaces.h"
#include "emulator/SettingsFolders.h"
#include "emulator/VersionAnswers.h"
#include "mounting/AutoexecLineKinds.h"
#include "mounting/DriveCommandWords.h"
#include "mounting/SystemLocationGuard.h"
#include "platform/PathForms.h"
#include "platform/RegularFile.h"

namespace emulator {

namespace {

QString cleanAbsolute(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Keeps `path`, as the emulator is told it, with the path the kernel names, where a link on the
// way makes them differ.
void addLinkedPath(const QString &path, RunReach &reach)
{
    const QString named = cleanAbsolute(path);
    const QString real = QFileInfo(named).canonicalFilePath();
    if (!real.isEmpty() && real != named)
        reach.linkedPaths.append({named, real});
}

QString environmentFolder(const QProcessEnvironment &environment, const char *name,
                          const QString &fallback)
{
    const QString value = environment.value(QLatin1String(name));
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// Whether a setting's place as the emulator reads it names a file by its full path
// ("/media/stick/gm.sf2", "~/gm.sf2"), not by a word the emulator looks up among its own (a
// language's name, "default.sf2").
bool namesFullPath(const QString &key, const QString &read)
{
    return QDir::isAbsolutePath(read) || (fromHomeFolder(key, read) && read != QLatin1String("~"));
}

// The port a direct serial port's "realport:<name>" opens, as the emulators name it: they put
// "/dev/" in front of the name, folders and all (udev's stable names, "serial/by-id/...").
QString serialPortPath(const QString &name)
{
    return name.startsWith(QLatin1Char('/')) ? QDir::cleanPath(name)
                                             : QDir::cleanPath(QStringLiteral("/dev/") + name);
}

// The name a direct serial port's options `read` (its setting as the emulator of `family` reads
// it) give by "realport:", as every emulator finds it: the first of its words after the mode that
// begins with it, in any letter case for DOSBox-X, in small letters for the others (measured on
// 0.74-3, DOSBox-X 2023.03.31 and Staging 0.80.1); empty where none does.
QString realPortOf(const QString &read, core::EmulatorFamily family)
{
    const QList<OptionWord> words = portOptionWords(read);
    const QLatin1StringView option("realport:");
    const Qt::CaseSensitivity letters
        = family == core::EmulatorFamily::DOSBoxX ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words.at(i).text.startsWith(option, letters))
            return words.at(i).text.mid(option.size());
    }
    return {};
}

// The OSS MIDI device a run plays through, by the MIDI device `device` and configuration
// `config` its settings give, as 0.74-3, DOSBox-X 2023.03.31 and Staging 0.80.1 open it: the OSS
// device opens the configuration, else /dev/sequencer; the default one ("default", Staging's
// "auto", and one not set) tries the OSS device first, with the configuration where one is
// given. None where it names no OSS MIDI device of the computer: a character device under /dev
// named as the kernel's OSS emulation names them (sequencer, sequencer2, music, midi00).
QString ossMidiDevice(const QString &device, const QString &config)
{
    QString named;
    if (device == QLatin1String("oss"))
        named = config.isEmpty() ? QStringLiteral("/dev/sequencer") : config;
    else if (device.isEmpty() || device == QLatin1String("default")
             || device == QLatin1String("auto"))
        named = config;
    const QString clean = QDir::cleanPath(named);
    if (!QDir::isAbsolutePath(clean) || !platform::isInsideFolder(clean, QStringLiteral("/dev")))
        return {};
    const QString real = realRunPath(clean);
    static const QRegularExpression ossName(QStringLiteral("^(sequencer2?|music|midi[0-9]*)$"));
    if (!platform::isInsideFolder(real, QStringLiteral("/dev"))
        || !ossName.match(QFileInfo(real).fileName()).hasMatch())
        return {};
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(real).constData(), &info) == 0 && S_ISCHR(info.st_mode)
        ? clean
        : QString();
}

// Whether a switch of the settings (IPX, the NE2000 card) whose first word is `word`, in lower
// case, is on as the emulator of `family` reads it (measured on 0.74-3, DOSBox-X 2023.03.31 and
// Staging 0.80.1): DOSBox-X takes "true", "on", "1" and "enabled" for on, any other word for off;
// plain DOSBox and Staging take "false", "off", "0" and "disabled" for off, any other word, and
// none, for on.
bool switchedOn(const QString &word, core::EmulatorFamily family)
{
    if (family == core::EmulatorFamily::DOSBoxX)
        return word == QLatin1String("true") || word == QLatin1String("on")
            || word == QLatin1String("1") || word == QLatin1String("enabled");
    return word != QLatin1String("false") && word != QLatin1String("off")
        && word != QLatin1String("0") && word != QLatin1String("disabled");
}

// The places the settings `settings` of the run name (those that count, as its emulator reads its
// configuration files), by the one list of such settings the guard of the game's lines reads too.
void readNamedPaths(const QList<ReadSetting> &settings, const QString &home, RunReach &reach)
{
    const QString midiDevice = dosboxXMidiDevice(settings, reach.family);
    // DOSBox-X's TiMidity device plays through a TiMidity server it connects to, at the address
    // its MIDI configuration names (127.0.0.1:7777 where it names none; measured on 2023.03.31).
    if (midiDevice == QLatin1String("timidity"))
        reach.network = true;
    QString midiConfig;
    for (const ReadSetting &setting : settings) {
        const QString folder = QFileInfo(setting.file).absolutePath();
        const QString &key = setting.key;
        const QString &value = setting.value;
        // As the run's emulator reads the setting: the forks take quotes round it off
        // ("'nullmodem server:10.0.0.2'", ipx="true").
        const QString read = core::settingValueAsRead(value, reach.family);
        const QString word = read.section(QLatin1Char(' '), 0, 0).toLower();
        if (key == QLatin1String("ipx") || key == QLatin1String("ne2000")) {
            reach.network = reach.network || switchedOn(word, reach.family);
            continue;
        }
        if (!portKindOf(key).isEmpty()) {
            // Every family takes a port's mode in small letters alone: "NULLMODEM" is refused,
            // and the port is a dummy one.
            const QString mode = read.section(QLatin1Char(' '), 0, 0);
            if (mode == QLatin1String("modem") || mode == QLatin1String("nullmodem"))
                reach.network = true;
            // DOSBox Staging 0.80 calls the mode "direct", and refuses "directserial", the name
            // the others know it by alone.
            const bool direct = mode
                == (reach.family == core::EmulatorFamily::Staging ? QLatin1String("direct")
                                                                  : QLatin1String("directserial"));
            if (const std::optional<PortFile> output = portFileOf(key, value, reach.family)) {
                reach.writableFiles << portFilePath(output->named, home);
                reach.portFiles << reach.writableFiles.constLast();
            }
            const QString named = direct ? realPortOf(read, reach.family) : QString();
            if (!named.isEmpty()) {
                const QString device = serialPortPath(named);
                // The device is there as the kernel names it, for a place is never opened through
                // a link; the name the emulator opens leads to it, where it is a link (udev's
                // stable names, a name of the user's in /dev).
                if (isSerialDevice(device)) {
                    reach.devices << realRunPath(device);
                    addLinkedPath(device, reach);
                } else {
                    reach.refusedPorts << device;
                }
            }
            continue;
        }
        if (key == QLatin1String("midiconfig"))
            midiConfig = settingPlaceAsRead(key, value, reach.family).read;
        if (!namesPlace(key, reach.family, reach.program, midiDevice))
            continue;
        const QString place = settingPlaceAsRead(key, value, reach.family).read;
        const QString path = settingPath(key, place, folder, settingFoldersOf(reach));
        // A SoundFont is a file: a folder named there is none of the run's.
        if (path.isEmpty() || (key == QLatin1String("midiconfig") && QFileInfo(path).isDir()))
            continue;
        const WrittenPlace written = writtenPlaceOf(key);
        if (written == WrittenPlace::Folder) {
            reach.writable << path;
        } else if (written == WrittenPlace::File) {
            reach.writableFiles << path;
        } else if (QFileInfo::exists(path)) {
            // A value that is a word (a language's name, a shader of the emulator's own) names
            // no file.
            reach.readable << path;
            addLinkedPath(path, reach);
        } else if (namesFullPath(key, place)) {
            reach.missingFiles.append({setting.written, path});
        }
    }
    // As a serial port, the device is there as the kernel names it, and by the name the
    // emulator opens where that is a link (/dev/music to /dev/sequencer2).
    const QString ossDevice = ossMidiDevice(midiDeviceOf(settings, reach.family), midiConfig);
    if (!ossDevice.isEmpty()) {
        reach.devices << realRunPath(ossDevice);
        addLinkedPath(ossDevice, reach);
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

// Whether `command` has DOSBox count the computer's CD-ROM drives ("mount -cd"), which it finds by
// their devices.
bool countsCdDrives(const QString &command)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = command.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.first().startsWith(QLatin1Char('@')))
        words.first().remove(0, 1);
    return words.size() >= 2
        && words.first().compare(QLatin1String("mount"), Qt::CaseInsensitive) == 0
        && words.at(1).compare(QLatin1String("-cd"), Qt::CaseInsensitive) == 0;
}

// The CD-ROM devices of the computer, for a CD-ROM drive that plays a real disc. A device bound
// into a /dev of a container is listed there as the file it is bound onto: each is judged by what
// it is.
QStringList cdromDevices()
{
    QStringList devices;
    const QDir dev(QStringLiteral("/dev"));
    for (const QString &name :
         dev.entryList({QStringLiteral("sr[0-9]*")}, QDir::System | QDir::Files)) {
        struct stat info
        {
        };
        const QString path = dev.filePath(name);
        if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISBLK(info.st_mode))
            devices << path;
    }
    if (QFileInfo::exists(QStringLiteral("/dev/cdrom")))
        devices << realRunPath(QStringLiteral("/dev/cdrom"));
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

bool isCdImage(const mounting::DriveCommand &cmd)
{
    return cmd.type == QLatin1String("iso") || cmd.type == QLatin1String("cdrom");
}

// The disk image files of a drive command, each as a file: a CD's (and its cue sheet's tracks)
// read only, a floppy's or hard disk's read and written. Only a file that is an image of the kind
// the command mounts, judged by its bytes as the guard judges it: no emulator is handed another.
void addImages(const mounting::DriveCommand &cmd, const QStringList &paths, RunReach &reach)
{
    for (const QString &path : paths) {
        // An image is the file of that name itself: a link there may have been put in its place,
        // and what it leads to is not what was chosen.
        const QFileInfo file(path);
        if (file.isSymLink() && file.isFile())
            reach.linkedImages << QDir::cleanPath(path);
        // A cue sheet's tracks are found as the emulator that finds the most finds them: the
        // guard has left out already every sheet the run's emulator would not open whole, and a
        // track of a sheet it kept is not kept from the run.
        if (!file.isFile() || file.isSymLink()
            || mounting::imageFault(path, mounting::imageMediumOf(cmd),
                                    core::CueTrackNames::AsciiCaseFolded)
                != mounting::ImageFault::None)
            continue;
        // Named by its folder: had it become a link since it was looked at, what that leads to is
        // not given.
        const QString real = realRunPathOfItself(path);
        addLinkedPath(file.absolutePath(), reach);
        if (cmd.kind == mounting::CommandKind::ImgMount && isCdImage(cmd)) {
            reach.readOnlyDrives << real;
            if (real.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive))
                reach.readOnlyDrives << cueSheetTracks(real);
        } else {
            reach.drives << real;
        }
    }
}

// The version `program` answered when it was asked, as its settings file is named after it, where
// that answer was of `family`; empty where it has given none yet.
QString answeredVersion(const QString &program, VersionAnswer::Family family)
{
    const std::optional<VersionAnswer> answer = keptVersionAnswer(program);
    return answer && answer->family == family ? answer->version : QString();
}

// The user's own settings files the emulator of the run's settings home reads when it is started
// bare, each with the path of its copy in that home: plain DOSBox the file of its version in
// ~/.dosbox ("dosbox-0.74-3.conf"); DOSBox-X its file of its settings folder, that of its own name
// before that of its version; Staging its primary file, in ~/.dosbox where its settings folder is
// not there. The files of other versions lying beside are not read by the emulator, and the places
// they name are not the run's; only an emulator that has not answered its version yet is given
// every file it might read.
QList<std::pair<QString, QString>> userSettingsFiles(const RunReach &reach)
{
    QList<std::pair<QString, QString>> files;
    const auto add = [&files](const QString &file, const QString &copy) {
        if (platform::isRegularFile(file) && QFileInfo(file).isReadable())
            files.append({QDir::cleanPath(file), copy});
    };
    // The file `head` names with the version answered, else every file it begins.
    const auto namesIn
        = [&reach](const QDir &folder, const QString &head, VersionAnswer::Family family) {
              const QString version = answeredVersion(reach.program, family);
              if (!version.isEmpty())
                  return QStringList {head + version + QStringLiteral(".conf")};
              return folder.entryList({head + QStringLiteral("*.conf")}, QDir::Files);
          };
    const QString dosbox = reach.home + QStringLiteral("/.dosbox");
    const core::EmulatorVariant family = familyOfRunHome(reach.settingsHome);
    if (core::isDosboxX(family)) {
        const QDir own(reach.configHome + QStringLiteral("/dosbox-x"));
        const QString copies = settingsConfig(reach.settingsHome) + QStringLiteral("/dosbox-x/");
        const QString named = QStringLiteral("dosbox-x.conf");
        const QStringList names = platform::isRegularFile(own.filePath(named))
            ? QStringList {named}
            : namesIn(own, QStringLiteral("dosbox-x-"), VersionAnswer::Family::DosboxX);
        for (const QString &name : names)
            add(own.filePath(name), copies + name);
    } else if (family == core::EmulatorVariant::Staging) {
        const QString own = reach.configHome + QStringLiteral("/dosbox");
        const QString name = QStringLiteral("/dosbox-staging.conf");
        add((QFileInfo(own).isDir() ? own : dosbox) + name,
            settingsConfig(reach.settingsHome) + QStringLiteral("/dosbox") + name);
    } else {
        for (const QString &name :
             namesIn(QDir(dosbox), QStringLiteral("dosbox-"), VersionAnswer::Family::Plain))
            add(dosbox + u'/' + name, settingsDosbox(reach.settingsHome) + u'/' + name);
    }
    return files;
}

} // namespace

SettingFolders settingFoldersOf(const RunReach &reach)
{
    return {reach.family,   reach.home,       reach.workingDirectory,
            reach.dataHome, reach.configHome, reach.dataDirs};
}

bool needsPortLink(const QString &path)
{
    return path.contains(u' ') && path.contains(u'"');
}

QString realRunPath(const QString &path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? cleanAbsolute(path) : real;
}

QString realRunPathOfItself(const QString &path)
{
    const QString clean = cleanAbsolute(path);
    const QFileInfo file(clean);
    const QString folder = QFileInfo(file.path()).canonicalFilePath();
    if (file.fileName().isEmpty() || folder.isEmpty())
        return clean;
    return folder == QLatin1String("/") ? folder + file.fileName()
                                        : folder + u'/' + file.fileName();
}

QStringList cueSheetTracks(const QString &cueSheet)
{
    QStringList tracks;
    for (const mounting::CueTrack &track :
         mounting::cueSheetTrackFiles(cueSheet, core::CueTrackNames::AsciiCaseFolded)) {
        if (track.fault == mounting::TrackFault::None)
            tracks << realRunPathOfItself(track.path);
    }
    tracks.removeDuplicates();
    return tracks;
}

bool isSerialDevice(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (!platform::isInsideFolder(clean, QStringLiteral("/dev")) || clean == QLatin1String("/dev"))
        return false;
    const QString real = realRunPath(clean);
    if (!platform::isInsideFolder(real, QStringLiteral("/dev")))
        return false;
    // The serial lines' names: ttyS0, ttyUSB0, ttyACM0, ttyAMA0; not the terminals (tty, tty1).
    static const QRegularExpression serialName(
        QStringLiteral("^(tty[A-Za-z]+[0-9]*|rfcomm[0-9]+|ircomm[0-9]+|cu\\.[^/]+)$"));
    if (!serialName.match(QFileInfo(real).fileName()).hasMatch())
        return false;
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(real).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

namespace {

// The family of the run's emulator: as the executable answered, else as its settings home is
// named (a run with none is taken for plain DOSBox's).
core::EmulatorFamily familyOfRun(const RunReach &reach)
{
    using Family = VersionAnswer::Family;
    const std::optional<VersionAnswer> answer = keptVersionAnswer(reach.program);
    const Family answered = answer ? answer->family : Family::Unknown;
    const core::EmulatorVariant named = familyOfRunHome(reach.settingsHome);
    if (answered == Family::DosboxX || (answered == Family::Unknown && core::isDosboxX(named)))
        return core::EmulatorFamily::DOSBoxX;
    if (answered == Family::Staging
        || (answered == Family::Unknown && named == core::EmulatorVariant::Staging))
        return core::EmulatorFamily::Staging;
    return core::EmulatorFamily::PlainDOSBox;
}

// The places of the session the run is started in: its home and XDG folders, the display's and
// the sound's cookies and sockets, the program, the data folder, the run's settings home and the
// folder it starts in.
void reachSession(const CommandLine &line, const QProcessEnvironment &environment,
                  const QString &settingsHome, RunReach &reach)
{
    reach.home = realRunPath(environment.value(QStringLiteral("HOME"), QDir::homePath()));
    reach.configHome = environmentFolder(environment, "XDG_CONFIG_HOME",
                                         reach.home + QStringLiteral("/.config"));
    reach.cacheHome
        = environmentFolder(environment, "XDG_CACHE_HOME", reach.home + QStringLiteral("/.cache"));
    reach.dataHome = environmentFolder(environment, "XDG_DATA_HOME",
                                       reach.home + QStringLiteral("/.local/share"));
    // Where the environment names none, the folders the freedesktop rules give.
    for (const QString &folder :
         environment.value(QStringLiteral("XDG_DATA_DIRS")).split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            reach.dataDirs << QDir::cleanPath(folder);
    }
    if (reach.dataDirs.isEmpty())
        reach.dataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    reach.xauthority = firstExisting({environment.value(QStringLiteral("XAUTHORITY")),
                                      reach.home + QStringLiteral("/.Xauthority")});
    reach.soundCookie = firstExisting({environment.value(QStringLiteral("PULSE_COOKIE")),
                                       reach.configHome + QStringLiteral("/pulse/cookie"),
                                       reach.home + QStringLiteral("/.pulse-cookie")});
    reach.sockets = sessionSockets(environment);
    reach.program = cleanAbsolute(line.program);
    reach.dataFolder = realRunPath(data::programFolderPath());
    // As the kernel names it: in the namespace only that path is there.
    reach.settingsHome = settingsHome.isEmpty() ? QString() : realRunPath(settingsHome);
    reach.workingDirectory = cleanAbsolute(line.workingDirectory);
    reach.family = familyOfRun(reach);
}

// The drives the user chose; whether the run plays a CD through its device.
bool reachChosenDrives(const CommandLine &line, RunReach &reach)
{
    QStringList chosen = line.ownDriveLines;
    for (const QString &command : dashCCommands(line.arguments)) {
        if (mounting::isDriveCommand(command))
            chosen << command;
    }
    // A drive with an overlay keeps its folder as it is: the emulator writes the changes into the
    // overlay folder, so the run only reads the folder under it.
    QStringList overlaid;
    for (const QString &driveLine : std::as_const(chosen)) {
        const mounting::DriveCommand cmd = mounting::parseDriveCommand(driveLine);
        if (cmd.kind == mounting::CommandKind::Mount && cmd.type == QLatin1String("overlay"))
            overlaid << cmd.drive;
    }
    bool cdrom = false;
    for (const QString &driveLine : std::as_const(chosen)) {
        const mounting::DriveCommand cmd = mounting::parseDriveCommand(driveLine);
        const QStringList paths = mounting::hostPaths(cmd, reach.home);
        if (cmd.kind == mounting::CommandKind::Mount) {
            if (paths.isEmpty())
                continue;
            addLinkedPath(paths.first(), reach);
            if (cmd.type == QLatin1String("cdrom")) {
                reach.readOnlyDrives << realRunPath(paths.first());
                // The disc itself is played through its device only where the drive asks for it.
                cdrom = cdrom || driveLine.contains(QLatin1String("-usecd"), Qt::CaseInsensitive);
            } else if (cmd.type != QLatin1String("overlay") && overlaid.contains(cmd.drive)) {
                reach.overlaidDrives << realRunPath(paths.first());
            } else {
                reach.drives << realRunPath(paths.first());
            }
            continue;
        }
        addImages(cmd, paths, reach);
    }
    // Unless a drive the run writes holds it too.
    reach.overlaidDrives.removeIf([&](const QString &folder) {
        return std::any_of(reach.drives.begin(), reach.drives.end(), [&](const QString &drive) {
            return platform::isInsideFolder(folder, drive);
        });
    });
    return cdrom;
}

// Of the game's own drive lines only the images the user chose for the game come in (ticked
// on a drive page but not mounted by the program's own lines, a second floppy on an emulator of
// one image a drive): the guard has left out and told the lines that name any other.
void reachChosenImagesOfOwnLines(const CommandLine &line, RunReach &reach)
{
    QStringList realChosen;
    for (const QString &image : line.chosenImages)
        realChosen << realRunPath(image);
    for (const QString &driveLine : line.gameDriveLines) {
        for (const QString &gone : mounting::ownLineGonePaths(driveLine, reach.home))
            reach.goneOwnLinePaths.append({driveLine, gone});
        const mounting::DriveCommand cmd = mounting::parseDriveCommand(driveLine);
        if (cmd.kind == mounting::CommandKind::Mount || cmd.kind == mounting::CommandKind::None)
            continue;
        QStringList chosenOnes;
        for (const QString &path : mounting::hostPaths(cmd, reach.home)) {
            if (line.chosenImages.contains(path) && realChosen.contains(realRunPath(path)))
                chosenOnes << path;
        }
        const QStringList linked = reach.linkedImages;
        addImages(cmd, chosenOnes, reach);
        reach.linkedImages = linked;
    }
}

// The configuration files of the run, the language file it names and the user's own settings it
// reads, with the places they name.
void reachSettingsFiles(const CommandLine &line, RunReach &reach)
{
    reach.configurations = confFiles(line.arguments);
    for (const QString &conf : std::as_const(reach.configurations))
        addLinkedPath(QFileInfo(conf).absolutePath(), reach);
    // The language file a plain run names on its command line; a word (Staging's language name)
    // names none.
    for (qsizetype i = 0; i + 1 < line.arguments.size(); ++i) {
        const QString &value = line.arguments.at(i + 1);
        if (line.arguments.at(i).compare(QLatin1String("-lang"), Qt::CaseInsensitive) == 0
            && QDir::isAbsolutePath(value) && QFileInfo(value).isFile()) {
            reach.readable << cleanAbsolute(value);
            addLinkedPath(value, reach);
        }
    }
    // A run given no configuration file reads the user's own settings, and one given them with
    // "-userconf" (its commands moved into a file of their own) too. The files they name are the
    // run's as those of a file given with -conf are, and so are the places they name for
    // writing: the user chose them.
    const bool userSettings = reach.configurations.isEmpty()
        || line.arguments.contains(QLatin1String("-userconf"), Qt::CaseInsensitive);
    if (userSettings && !reach.settingsHome.isEmpty())
        reach.userSettings = userSettingsFiles(reach);
    // The emulator reads the user's settings first, then each file given with -conf in turn, the
    // last of a setting counting. Of several files of the user's, one of which the emulator reads
    // (one not asked its version yet), each is read with the files after it.
    QList<QStringList> readings;
    for (const auto &[file, copy] : std::as_const(reach.userSettings))
        readings.append(QStringList {file} + reach.configurations);
    if (readings.isEmpty())
        readings.append(reach.configurations);
    for (const QStringList &files : std::as_const(readings))
        readNamedPaths(settingsInEffect(files, reach.family), reach.home, reach);
}

// Each place once.
void dropRepeatedPlaces(RunReach &reach)
{
    for (QStringList *list : {&reach.drives, &reach.readOnlyDrives, &reach.overlaidDrives,
                              &reach.writable, &reach.writableFiles, &reach.portFiles,
                              &reach.readable, &reach.devices, &reach.refusedPorts})
        list->removeDuplicates();
    QList<std::pair<QString, QString>> missing;
    for (const auto &file : std::as_const(reach.missingFiles)) {
        if (!missing.contains(file))
            missing << file;
    }
    reach.missingFiles = missing;
    std::sort(reach.linkedPaths.begin(), reach.linkedPaths.end());
    reach.linkedPaths.erase(std::unique(reach.linkedPaths.begin(), reach.linkedPaths.end()),
                            reach.linkedPaths.end());
}

} // namespace

RunReach runReach(const CommandLine &line, const QProcessEnvironment &environment,
                  const QString &settingsHome)
{
    RunReach reach;
    reachSession(line, environment, settingsHome, reach);
    // The drives the user chose: those the program itself gives the run.
    bool cdrom = reachChosenDrives(line, reach);
    reachChosenImagesOfOwnLines(line, reach);
    // Counted, the drives are there by their devices too.
    for (const QString &command : dashCCommands(line.arguments))
        cdrom = cdrom || countsCdDrives(command);
    if (cdrom)
        reach.devices << cdromDevices();
    for (const QString &folder : line.writableFolders) {
        reach.writable << cleanAbsolute(platform::fullHostPath(folder, reach.home));
        if (!line.afterPutIntoFolder.isEmpty())
            reach.afterPutInto.insert(reach.writable.constLast(), line.afterPutIntoFolder);
    }
    reachSettingsFiles(line, reach);
    dropRepeatedPlaces(reach);
    return reach;
}

} // namespace emulator
