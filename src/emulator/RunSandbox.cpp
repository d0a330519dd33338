#include "emulator/RunSandbox.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <unistd.h>

#include "emulator/CommandLine.h"
#include "emulator/ConfInputs.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunOutputs.h"
#include "emulator/RunPlaces.h"
#include "emulator/RunReach.h"
#include "emulator/RunSettingsCopies.h"
#include "platform/ProgramFormat.h"
#include "platform/RegularFile.h"

using platform::RunPlace;
using platform::RunPlaces;

namespace emulator {

namespace {

// The lines that tell where a run's outputs went, kept on its process when it has ended.
constexpr char kOutputsTold[] = "mvOutputsTold";
constexpr char kOutputsPut[] = "mvOutputsPut";
// Set on the process of a run whose outputs are folders of its home.
constexpr char kOwnOutputs[] = "mvOwnOutputs";

// Version queries start from worker threads.
std::atomic<bool> g_refuseStarts {false};
std::atomic<int> g_refusedStarts {0};

// The emulator gets the run's own home: its home folder and its XDG folders, and none of the
// program's startup tokens. Plain DOSBox keeps its settings in ~/.dosbox whatever the variables
// say, and Staging reads one there before its XDG folder.
QProcessEnvironment runEnvironment(const QProcessEnvironment &environment, const RunReach &reach)
{
    QProcessEnvironment env = environment;
    // The launcher's token for the program's own first window, which the window system takes
    // once: Qt takes the one of its platform, not the other, and the running copy hands Qt a
    // second start's the same way. An emulator would take one left as a token of its own start.
    env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    if (!reach.settingsHome.isEmpty()) {
        env.insert(QStringLiteral("HOME"), reach.settingsHome);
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

// A file the run reads as a copy in its home: the emulator must find it whole or not be started,
// as it would run on a part of its settings, or on none. The first that could not be written and
// why go into `notWritten`, "<file>\n<reason>".
bool writeCopyForRun(const QString &path, const QByteArray &bytes, QString &notWritten)
{
    QString reason;
    if (writeRunHomeFile(path, bytes, &reason))
        return true;
    if (notWritten.isEmpty())
        notWritten = QDir::toNativeSeparators(path) + u'\n' + reason;
    return false;
}

void copyForRun(const QString &from, const QString &to, QString &notWritten)
{
    QString reason;
    if (!copyRunHomeFile(from, to, &reason) && notWritten.isEmpty())
        notWritten = QDir::toNativeSeparators(to) + u'\n' + reason;
}

// A run with no configuration file of the program's reads the user's own settings: as copies in
// its home, which it may change for itself alone. They name the places the run writes where it
// finds them (`moved`), so that its captures and key map go where the user's settings say.
void copyUserSettings(const RunReach &reach, const QList<std::pair<QString, QString>> &moved,
                      QString &notWritten)
{
    for (const auto &[file, copy] : reach.userSettings) {
        QFile source;
        if (!platform::openRegularFile(source, file))
            continue;
        source.close();
        QDir().mkpath(QFileInfo(copy).absolutePath());
        writeCopyForRun(copy, userSettingsCopy(file, reach, moved), notWritten);
    }
}

// `text` (an argument of the emulator) with every path of the places of `moved` in it put where the
// run finds them.
QString withPlacesMoved(QString text, const QList<std::pair<QString, QString>> &moved)
{
    for (const auto &[host, inside] : moved) {
        for (qsizetype at = text.indexOf(host); at >= 0; at = text.indexOf(host, at + 1)) {
            const qsizetype end = at + host.size();
            const QChar next = end < text.size() ? text.at(end) : QChar(u'"');
            if (next == u'/' || next == u'"' || next == u' ' || next == u'\'') {
                text.replace(at, host.size(), inside);
                at += inside.size() - 1;
            }
        }
    }
    return text;
}

// Whether the [autoexec] line `trimmed` runs MOUNT: by its name, or by its path on the emulator's
// drive ("z:\mount.com", "z:\system\mount.com"), as the batch drive is mounted once DOS is on a
// game's drive.
bool runsMount(const QString &trimmed)
{
    const QString command = trimmed.section(u' ', 0, 0);
    const QString name = command.section(u'\\', -1);
    return command.size() < trimmed.size()
        && (name.compare(QLatin1String("mount"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("mount.com"), Qt::CaseInsensitive) == 0);
}

// `text` of a configuration file with the [autoexec] lines that mount a folder of `moved` naming
// it where the run finds it.
QByteArray withMountsMoved(const QByteArray &text, const QList<std::pair<QString, QString>> &moved)
{
    QByteArray out;
    bool autoexec = false;
    for (const QByteArray &line : text.split('\n')) {
        const QString trimmed = QString::fromUtf8(line).trimmed();
        if (trimmed.startsWith(u'['))
            autoexec = trimmed.compare(QLatin1String("[autoexec]"), Qt::CaseInsensitive) == 0;
        if (autoexec && runsMount(trimmed))
            out += withPlacesMoved(QString::fromUtf8(line), moved).toUtf8();
        else
            out += line;
        out += '\n';
    }
    out.chop(1);
    return out;
}

// The emulator's arguments for a run whose places of `moved` (a path of the computer, and where
// the run finds it) lie elsewhere and whose profile folders it gets as `copies`. A configuration
// file of a profile folder is given as its copy there, which names them where the run finds them:
// in the namespace (`homeInside`, the run's home there) the copy lies at the profile folder's
// path; in the kernel's ruleset, and with no sandbox, the copy's own path is named, and its
// [autoexec] mounts the copy in place of the profile folder. Another configuration file that names
// them is given as a copy in the run's home; any other argument names them there itself.
// `notWritten` gets the first copy that could not be written whole, and why.
QStringList argumentsForRun(const QStringList &arguments,
                            const QList<std::pair<QString, QString>> &moved,
                            const QList<ProfileCopy> &copies, const RunReach &reach,
                            const QString &homeInside, QString &notWritten)
{
    const bool inNamespace = !homeInside.isEmpty();
    QList<std::pair<QString, QString>> profilesMoved;
    for (const ProfileCopy &copy : copies) {
        const QString batch = QLatin1Char('/') + QLatin1String(AutoexecBatchName);
        if (QDir().mkpath(copy.copy))
            copyForRun(copy.folder + batch, copy.copy + batch, notWritten);
        profilesMoved.append({copy.folder, copy.copy});
    }
    QStringList out = arguments;
    int copied = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i).compare(QLatin1String("-conf"), Qt::CaseInsensitive) != 0
            || i + 1 >= out.size()) {
            out[i] = withPlacesMoved(out.at(i), moved);
            continue;
        }
        const QString conf = QFileInfo(out.at(i + 1)).absoluteFilePath();
        const QString real = realRunPath(conf);
        QByteArray text = confWithPlacesMoved(conf, reach, moved);
        const auto profile = std::find_if(copies.begin(), copies.end(), [&](const ProfileCopy &c) {
            return QFileInfo(real).absolutePath() == c.folder;
        });
        if (profile != copies.end()) {
            // DOSBox finds a file its settings name from their folder where they lie: with no
            // place moved the copy names those of the profile folder in full.
            QFile original(real);
            if (text.isEmpty() && moved.isEmpty())
                text = userSettingsCopy(conf, reach, moved);
            else if (text.isEmpty() && original.open(QIODevice::ReadOnly))
                text = original.readAll();
            if (!inNamespace) {
                QList<std::pair<QString, QString>> mounts = profilesMoved;
                mounts.append({QFileInfo(conf).absolutePath(), profile->copy});
                text = withMountsMoved(text, mounts);
            }
            const QString copy = profile->copy + u'/' + QFileInfo(real).fileName();
            if (writeCopyForRun(copy, text, notWritten) && !inNamespace)
                out[i + 1] = copy;
        } else if (!text.isEmpty() && QDir().mkpath(reach.settingsHome + QStringLiteral("/.run"))) {
            const QString name
                = QStringLiteral("/.run/%1-").arg(++copied) + QFileInfo(conf).fileName();
            if (writeCopyForRun(reach.settingsHome + name, text, notWritten))
                out[i + 1] = (inNamespace ? homeInside : reach.settingsHome) + name;
        }
        ++i;
    }
    return out;
}

QString sessionToken()
{
    QRandomGenerator *random = QRandomGenerator::system();
    return QString::number(random->generate64(), 36) + QString::number(random->generate64(), 36);
}

// A token as long as the longest sessionToken() gives: two of the longest numbers it writes.
QString longestSessionToken()
{
    return QString(2 * QString::number(std::numeric_limits<quint64>::max(), 36).size(), u'x');
}

// Why the kernel would refuse to run `program` at all, empty when it would run it: the file is
// no program, one for another processor, or the loader or interpreter it names is missing. The
// helpers the emulator starts through (bubblewrap, the line buffering) would run such a file as a
// shell script instead, and the run would be told as DOSBox's own end.
QString cannotRun(const QString &program)
{
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return QCoreApplication::translate("Sandbox", "The file is not a program.");
    const platform::ExecCheck check = platform::execCheckOf(program);
    switch (check.refusal) {
    case platform::ExecRefusal::None:
        return {};
    case platform::ExecRefusal::NotAProgram:
        return QCoreApplication::translate("Sandbox", "The file is not a program.");
    case platform::ExecRefusal::OtherProcessor:
        return QCoreApplication::translate(
            "Sandbox", "The program is built for another kind of computer (another processor).");
    case platform::ExecRefusal::MissingLoader:
        return QCoreApplication::translate("Sandbox",
                                           "The program it needs to run, \"%1\", is missing.")
            .arg(check.loader);
    }
    return {};
}

// What the run wrote besides its drives goes to its places when it ends, before its home.
// Where the process is being destroyed (a run that never started is let go), no event may run
// meanwhile: there its outputs are put in their places at once.
void deliverOutputsAtEnd(QProcess &process, const QString &runHome)
{
    const auto endOfRun = [](QProcess *process, const QString &home) {
        QList<PutFile> put;
        const QStringList told = deliverRunOutputs(home, process != nullptr, &put);
        if (process) {
            process->setProperty(kOutputsTold, told);
            QVariantList files;
            for (const PutFile &file : std::as_const(put))
                files.append(QStringList {file.place, file.written, file.given});
            process->setProperty(kOutputsPut, files);
        }
        removeRunSettingsHome(home);
        if (process)
            runOutputsPut();
    };
    if (!runHome.isEmpty()) {
        const std::shared_ptr<const QString> home(new QString(runHome),
                                                  [endOfRun](const QString *path) {
                                                      endOfRun(nullptr, *path);
                                                      delete path;
                                                  });
        QObject::connect(&process, &QProcess::finished, &process,
                         [home, endOfRun, p = &process] { endOfRun(p, *home); });
    }
}

// The links of the run's home a run without a sandbox is told its ports' files by where it
// could not be told their paths whole: a port's file named from "~" lies in the user's home, not
// the run's, and where that path holds a blank the name is quoted, which a double quote in it
// would end. The run writes the file where it lies, through the link.
QList<std::pair<QString, QString>> portFileLinks(const RunReach &reach, QString &notWritten)
{
    QList<std::pair<QString, QString>> links;
    if (reach.settingsHome.isEmpty())
        return links;
    for (const QString &path : reach.portFiles) {
        if (!needsPortLink(path))
            continue;
        const QString link
            = reach.settingsHome + QStringLiteral("/.ports/") + QString::number(links.size());
        QFile file(path);
        if (!QDir().mkpath(QFileInfo(link).absolutePath()) || !file.link(link)) {
            if (notWritten.isEmpty())
                notWritten = QDir::toNativeSeparators(link) + u'\n' + file.errorString();
            continue;
        }
        links.append({path, link});
    }
    return links;
}

// A run with no sandbox. DOSBox reads a batch file a line at a time from where it left it:
// another start of the game writes the profile folder's anew while this run still reads its own.
// The run reads copies of its own, by the drive letters and names DOS knows.
void startWithoutSandbox(QProcess &process, const RunReach &given, SandboxStart &start)
{
    RunReach reach = given;
    reach.portLinks = portFileLinks(reach, start.notWritten);
    if (!reach.settingsHome.isEmpty())
        process.setArguments(argumentsForRun(process.arguments(), {}, profileCopies(reach), reach,
                                             {}, start.notWritten));
    copyUserSettings(reach, {}, start.notWritten);
    platform::leadGroupOfItsOwn(process);
}

// A run in bubblewrap's namespace, which holds the run's places and `further` folders.
void startInNamespace(QProcess &process, const RunReach &reach, const RunPlaces &places,
                      const QList<ProfileCopy> &copies, const QStringList &further,
                      SandboxStart &start)
{
    QString homeInside;
    for (const auto &[name, value] : places.environment) {
        if (name == QLatin1String("HOME"))
            homeInside = value;
    }
    const QStringList emulatorArguments = homeInside.isEmpty()
        ? process.arguments()
        : argumentsForRun(process.arguments(), places.moved, copies, reach, homeInside,
                          start.notWritten);
    copyUserSettings(reach, places.moved, start.notWritten);
    if (!start.notWritten.isEmpty())
        return;
    // Opened and checked now, bound by what was opened: a link put in the way of a place
    // from here on binds nothing.
    const auto opened = std::make_shared<const platform::OpenedPlaces>(places.places);
    QStringList arguments = platform::namespaceArguments(places, ::geteuid() == 0, *opened);
    QStringList binds;
    for (const QString &path : further)
        binds << QStringLiteral("--bind-try") << path << path;
    const qsizetype after = arguments.indexOf(QStringLiteral("--chdir"));
    arguments = arguments.mid(0, after) + binds + arguments.mid(after);
    arguments << process.program() << emulatorArguments;
    platform::handPlacesTo(process, opened);
    process.setProgram(platform::SandboxDetection::ofThisComputer().namespaceTool());
    process.setArguments(arguments);
    start.sandboxed = true;
    start.sharesNetwork = places.sharesNetwork;
    platform::leadGroupOfItsOwn(process);
}

// A run the kernel's ruleset holds in the computer's file system: it is told the paths of its
// outputs and copies there. Where the ruleset cannot be had, the run goes on without it.
void startInKernelRuleset(QProcess &process, const RunReach &reach, RunPlaces &places,
                          const QList<RunOutput> &outputs, const QList<ProfileCopy> &copies,
                          const QStringList &further, SandboxStart &start)
{
    QList<std::pair<QString, QString>> moved;
    for (const RunOutput &output : outputs) {
        for (const QString &name : namesOfOutput(output))
            moved.append({name, output.own});
        // It starts in a folder of its own where the ruleset grants it not the one it is started
        // in.
        if (output.startFolder)
            process.setWorkingDirectory(output.own);
    }
    if (!reach.settingsHome.isEmpty())
        process.setArguments(
            argumentsForRun(process.arguments(), moved, copies, reach, {}, start.notWritten));
    copyUserSettings(reach, moved, start.notWritten);
    if (!start.notWritten.isEmpty())
        return;
    for (const QString &path : further)
        places.places.append({RunPlace::Kind::ReadWrite, realRunPath(path), path});
    start.sandbox = platform::Sandbox::prepare(platform::sandboxRules(places));
    start.error = start.sandbox->error();
    start.sandboxed = start.sandbox->active();
    if (start.sandboxed)
        start.sandbox->applyTo(process);
    else
        start.mode = platform::SandboxMode::None;
    platform::leadGroupOfItsOwn(process);
}

} // namespace

SandboxStart sandboxProcess(QProcess &process, const CommandLine &line,
                            const QProcessEnvironment &environment,
                            const platform::SandboxSetup &setup, const QString &settingsHome)
{
    SandboxStart start;
    if (g_refuseStarts) {
        ++g_refusedStarts;
        start.error = QStringLiteral("No emulator is started here.");
        return start;
    }
    start.mode = setup.modeOfRuns();
    // Made before the reach is gathered, which names it as the kernel does: the emulator is told
    // the very paths the run is given, also where the data folder is reached by a link. The home
    // lasts as long as the process: it goes when the run ends, or when a run that never started
    // is let go.
    QString noHome;
    const QString runHome = makeRunSettingsHome(settingsHome, &noHome);
    // What the emulator left running goes before its home does.
    platform::endGroupWithProcess(process);
    deliverOutputsAtEnd(process, runHome);
    const RunReach reach = runReach(line, environment, runHome);
    // Held, a run finds the configuration of a profile folder only as its copy in its home:
    // without one it would run on none.
    if (runHome.isEmpty() && !settingsHome.isEmpty() && start.mode != platform::SandboxMode::None
        && readsProfileFolder(reach)) {
        start.notWritten = noHome;
        return start;
    }
    start.refusedPorts = reach.refusedPorts;
    start.missingFiles = reach.missingFiles;
    start.goneOwnLinePaths = reach.goneOwnLinePaths;
    // bubblewrap and the kernel's ruleset pass the environment on as it is: the mark reaches the
    // emulator in every mode.
    QProcessEnvironment ownEnvironment = runEnvironment(environment, reach);
    platform::giveWindowMark(process, ownEnvironment);
    process.setProcessEnvironment(ownEnvironment);
    // In every mode: bubblewrap and the line buffering start the emulator in each of them.
    if (!line.program.isEmpty()) {
        start.cannotStart = cannotRun(line.program);
        if (!start.cannotStart.isEmpty())
            return start;
    }
    if (start.mode == platform::SandboxMode::None) {
        startWithoutSandbox(process, reach, start);
        return start;
    }
    // With no sandbox DOSBox opens the link itself.
    start.linkedImages = reach.linkedImages;

    RunPlaces places = runPlaces(reach, sessionToken());
    // The folders of a setup beyond the run's places (the tests' scratch folders, which come and
    // go while runs start) are none of the run's own and checked by nothing: the namespace binds
    // them by their paths where they are still there, the ruleset grants them where they are.
    const QStringList further
        = setup.furtherFolders ? setup.furtherFolders(environment) : QStringList();
    const QList<RunOutput> outputs = runOutputs(reach);
    // What the run writes would go with its home, unnoted, and a key map it lacks would be saved
    // over the user's whole one.
    if (!prepareRunOutputs(reach.settingsHome, outputs, &start.notWritten))
        return start;
    process.setProperty(kOwnOutputs, !outputs.isEmpty());
    const QList<ProfileCopy> copies = profileCopies(reach);
    if (start.mode == platform::SandboxMode::Namespace)
        startInNamespace(process, reach, places, copies, further, start);
    else
        startInKernelRuleset(process, reach, places, outputs, copies, further, start);
    return start;
}

QString longestRunPathOf(const QString &folder, const QString &fileName, platform::SandboxMode mode,
                         const QString &settingsHome)
{
    // The first output's folder as runOutputs() names it in the run's home, and the home as
    // runPlaces() names it in the namespace, or as makeRunSettingsHome() makes it.
    QString home;
    switch (mode) {
    case platform::SandboxMode::None:
        return QDir(folder).filePath(fileName);
    case platform::SandboxMode::Namespace:
        home = namespaceRunHome(longestSessionToken());
        break;
    case platform::SandboxMode::KernelRuleset:
        home = realRunPath(settingsHome) + u'/' + longestRunHomeName();
        break;
    }
    return firstOutputFolder(home) + u'/' + fileName;
}

QStringList outputsToldOf(const QProcess &process)
{
    return process.property(kOutputsTold).toStringList();
}

bool writesIntoItsOwnOutputs(const QProcess &process)
{
    return process.property(kOwnOutputs).toBool();
}

QList<PutFile> outputsPutOf(const QProcess &process)
{
    QList<PutFile> put;
    for (const QVariant &file : process.property(kOutputsPut).toList()) {
        const QStringList parts = file.toStringList();
        if (parts.size() == 3)
            put.append({parts.at(0), parts.at(1), parts.at(2)});
    }
    return put;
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

} // namespace emulator
