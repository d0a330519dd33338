#include "emulator/RunSandbox.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "data/SettingsLines.h"
#include "emulator/CommandLine.h"
#include "emulator/ConfInputs.h"
#include "emulator/RunCommands.h"
#include "emulator/SandboxMode.h"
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
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
        if (line.compare(QLatin1String("[autoexec]"), Qt::CaseInsensitive) == 0)
            break;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1);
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

// Grants `access` to every entry of `folder` except the paths of `excluded` and the folders on the
// way to them, into which it goes on. Links are not granted: the kernel judges the place they
// lead to, which is granted on its own or not at all.
void grantBeside(platform::SandboxRules &rules, const QString &folder, const QStringList &excluded,
                 SandboxAccess access)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                    | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString path = QDir::cleanPath(entry.absoluteFilePath());
        bool skip = false;
        bool onTheWay = false;
        for (const QString &out : excluded) {
            if (out == path)
                skip = true;
            else if (platform::isInsideFolder(out, path))
                onTheWay = true;
        }
        if (skip)
            continue;
        if (onTheWay && entry.isDir())
            grantBeside(rules, path, excluded, access);
        else if (!onTheWay)
            rules.grant(path, access);
    }
}

// `path` is `container` or lies inside it.
SandboxTestGrants &testGrants()
{
    static SandboxTestGrants grants;
    return grants;
}

bool holds(const QString &container, const QString &path)
{
    return !container.isEmpty() && platform::isInsideFolder(path, container);
}

} // namespace

RunReach runReach(const CommandLine &line, const QProcessEnvironment &environment)
{
    RunReach reach;
    reach.home = realPath(environment.value(QStringLiteral("HOME"), QDir::homePath()));
    reach.configHome = environmentFolder(environment, "XDG_CONFIG_HOME",
                                         reach.home + QStringLiteral("/.config"));
    reach.cacheHome
        = environmentFolder(environment, "XDG_CACHE_HOME", reach.home + QStringLiteral("/.cache"));
    reach.dataHome = environmentFolder(environment, "XDG_DATA_HOME",
                                       reach.home + QStringLiteral("/.local/share"));
    reach.xauthority = environment.value(QStringLiteral("XAUTHORITY"));
    reach.program = cleanAbsolute(line.program);
    reach.dataFolder = realPath(data::programFolderPath());

    QStringList driveLines = line.ownDriveLines;
    for (const QString &command : dashCCommands(line.arguments)) {
        if (mounting::isDriveCommand(command))
            driveLines << command;
    }
    for (const QString &path : mounting::driveHostPaths(driveLines, reach.home))
        reach.drives << path;
    for (const QString &folder : line.writableFolders)
        reach.writable << cleanAbsolute(platform::fullHostPath(folder, reach.home));
    reach.configurations = confFiles(line.arguments);
    for (const QString &conf : std::as_const(reach.configurations))
        readNamedPaths(conf, reach.home, reach);
    reach.writable.removeDuplicates();
    reach.readable.removeDuplicates();
    return reach;
}

QStringList emulatorSettingsFolders(const RunReach &reach)
{
    return {reach.home + QStringLiteral("/.dosbox"),
            reach.configHome + QStringLiteral("/dosbox"),
            reach.configHome + QStringLiteral("/dosbox-x"),
            reach.dataHome + QStringLiteral("/dosbox-x"),
            reach.cacheHome + QStringLiteral("/dosbox"),
            reach.cacheHome + QStringLiteral("/mesa_shader_cache"),
            reach.cacheHome + QStringLiteral("/fontconfig")};
}

platform::SandboxRules sandboxRules(const RunReach &reach)
{
    platform::SandboxRules rules;
    const QString home = reach.home;
    const bool homeIsRoot = home.isEmpty() || home == QLatin1String("/");

    // The system, to read and to run: all but the home folder and the temporary folders (and the
    // devices, granted below with more).
    QStringList excluded {realPath(QStringLiteral("/tmp")), realPath(QStringLiteral("/var/tmp")),
                          QStringLiteral("/dev")};
    if (!homeIsRoot)
        excluded << home;
    grantBeside(rules, QStringLiteral("/"), excluded, SandboxAccess::ReadExecute);

    // The emulator with what lies beside it (libraries, its resources), wherever it is kept.
    if (!reach.program.isEmpty()) {
        const QFileInfo program(realPath(reach.program));
        QString folder = program.absolutePath();
        const QString name = QFileInfo(folder).fileName();
        if (name == QLatin1String("bin") || name == QLatin1String("MacOS"))
            folder = QFileInfo(folder).absolutePath();
        if (!holds(folder, home) && folder != QLatin1String("/"))
            rules.grant(folder, SandboxAccess::ReadExecute);
        else
            rules.grant(program.absoluteFilePath(), SandboxAccess::ReadExecute);
    }

    // Sound, graphics, joysticks and serial ports, and the shared memory of the sound server.
    rules.grant(QStringLiteral("/dev"), SandboxAccess::ReadWriteDevices);

    // What a run may write is never a place that holds the home folder, the system or the
    // program's own files; such a drive was refused before the run already.
    const auto writableHere = [&](const QString &path) {
        return !path.isEmpty() && !holds(path, home) && !holds(path, reach.dataFolder)
            && platform::refusedSystemLocation(path, home).isEmpty();
    };

    for (const QString &drive : reach.drives) {
        const QString real = realPath(drive);
        if (writableHere(real))
            rules.grant(real, SandboxAccess::ReadWrite);
    }

    // The game's profile folder (its configuration, key-mapper file and captures); a file that
    // stands elsewhere in the program's folder is only read, with the batch written beside it.
    const QString configurations = realPath(configurationsFolder());
    for (const QString &conf : reach.configurations) {
        const QFileInfo file(conf);
        const QString folder = realPath(file.absolutePath());
        if (QFileInfo(folder).absolutePath() == configurations && folder != configurations) {
            rules.grant(folder, SandboxAccess::ReadWrite);
        } else {
            rules.grant(realPath(conf), SandboxAccess::ReadExecute);
            rules.grant(folder + QLatin1Char('/') + QLatin1String(AutoexecBatchName),
                        SandboxAccess::ReadExecute);
        }
    }
    for (const QString &path : reach.writable) {
        const QString real = realPath(path);
        if (writableHere(real) && !holds(reach.dataFolder, real))
            rules.grant(real, SandboxAccess::ReadWrite);
    }
    for (const QString &path : reach.readable) {
        const QString real = realPath(path);
        if (!holds(real, home) && !holds(real, reach.dataFolder) && !holds(reach.dataFolder, real))
            rules.grant(real, SandboxAccess::ReadExecute);
    }

    if (homeIsRoot)
        return rules;
    for (const QString &folder : emulatorSettingsFolders(reach))
        rules.grant(folder, SandboxAccess::ReadWrite);
    // What programs read in the home folder to start: the display's authority, the sound and
    // font settings, the cursor themes and the compose keys.
    const QStringList startFiles {
        reach.xauthority,
        home + QStringLiteral("/.Xauthority"),
        home + QStringLiteral("/.asoundrc"),
        home + QStringLiteral("/.asoundrc.asoundconf"),
        home + QStringLiteral("/.pulse-cookie"),
        reach.configHome + QStringLiteral("/pulse"),
        reach.configHome + QStringLiteral("/fontconfig"),
        reach.configHome + QStringLiteral("/drirc"),
        home + QStringLiteral("/.drirc"),
        home + QStringLiteral("/.fonts.conf"),
        home + QStringLiteral("/.fonts"),
        reach.dataHome + QStringLiteral("/fonts"),
        home + QStringLiteral("/.icons"),
        reach.dataHome + QStringLiteral("/icons"),
        home + QStringLiteral("/.XCompose"),
    };
    for (const QString &path : startFiles) {
        if (!path.isEmpty())
            rules.grant(QDir::cleanPath(path), SandboxAccess::ReadExecute);
    }
    return rules;
}

namespace {
// Version queries start from worker threads.
std::atomic<bool> g_refuseStarts {false};
std::atomic<int> g_refusedStarts {0};
} // namespace

SandboxStart sandboxProcess(QProcess &process, const CommandLine &line,
                            const QProcessEnvironment &environment,
                            std::optional<core::EmulatorVariant> variant)
{
    SandboxStart start;
    if (g_refuseStarts) {
        ++g_refusedStarts;
        start.error = QStringLiteral("No emulator is started here.");
        return start;
    }
    if (sandboxMode() == SandboxMode::None)
        return start;
    const RunReach reach = runReach(line, environment);
    // The emulator in use writes its own settings folder at its first start; it must be there to
    // be granted.
    const QStringList settings = emulatorSettingsFolders(reach);
    switch (variant.value_or(core::EmulatorVariant::None)) {
    case core::EmulatorVariant::None:
        break;
    case core::EmulatorVariant::Dbx:
    case core::EmulatorVariant::DbxApp:
    case core::EmulatorVariant::DbxExec:
        QDir().mkpath(settings.at(2));
        break;
    case core::EmulatorVariant::Staging:
        QDir().mkpath(settings.at(1));
        break;
    default:
        QDir().mkpath(settings.at(0));
        break;
    }
    platform::SandboxRules rules = sandboxRules(reach);
    if (testGrants()) {
        for (const QString &path : testGrants()(environment))
            rules.grant(path, SandboxAccess::ReadWrite);
    }
    start.sandbox = platform::Sandbox::prepare(rules);
    start.error = start.sandbox->error();
    start.sandboxed = start.sandbox->active();
    if (start.sandboxed)
        start.sandbox->applyTo(process);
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

void setSandboxGrantsForTesting(SandboxTestGrants grants)
{
    testGrants() = std::move(grants);
}

QString noSandboxText()
{
    return QCoreApplication::translate(
        "Sandbox",
        "This run has no sandbox: the system's kernel offers no Landlock, so only the program's "
        "check of the game's lines holds it. The check leaves out the game's drive commands that "
        "reach beyond the game's own folders and disk images, or that give DOS a system folder, "
        "an emulator's settings, the caches or the desktop session's files, also through a link "
        "in a drive's folder. What the game's programs do once they run it cannot see: they may "
        "change or delete anything on the game's drives.");
}

QString sandboxFailedText()
{
    return QCoreApplication::translate(
        "Sandbox",
        "DOSBox was not started: the sandbox that keeps it to the game's own folders could not "
        "be set up.");
}

} // namespace emulator
