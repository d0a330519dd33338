#include "emulator/RunSandbox.h"

#include <atomic>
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
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/RunPlaces.h"
#include "emulator/RunReach.h"

using platform::RunPlace;
using platform::RunPlaces;

namespace emulator {

namespace {

// Version queries start from worker threads.
std::atomic<bool> g_refuseStarts {false};
std::atomic<int> g_refusedStarts {0};

// The emulator gets the run's own home: its home folder and its XDG folders. Plain DOSBox keeps
// its settings in ~/.dosbox whatever the variables say, and Staging reads one there before its
// XDG folder.
QProcessEnvironment runEnvironment(const QProcessEnvironment &environment, const RunReach &reach)
{
    QProcessEnvironment env = environment;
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

// The emulator's arguments for a namespace that has the places of `plan.moved` elsewhere: a
// configuration file that names them is given as a copy in the run's own home that names them
// where the run finds them; any other argument names them there itself.
QStringList argumentsWithPlacesMoved(const QStringList &arguments, const RunPlaces &plan,
                                     const RunReach &reach)
{
    QString homeInside;
    for (const auto &[name, value] : plan.environment) {
        if (name == QLatin1String("HOME"))
            homeInside = value;
    }
    QStringList moved = arguments;
    int copies = 0;
    for (qsizetype i = 0; i < moved.size(); ++i) {
        if (moved.at(i).compare(QLatin1String("-conf"), Qt::CaseInsensitive) == 0
            && i + 1 < moved.size() && !homeInside.isEmpty()) {
            const QString conf = QFileInfo(moved.at(i + 1)).absoluteFilePath();
            const QByteArray text = confWithPlacesMoved(conf, reach.home, plan.moved);
            const QString name
                = QStringLiteral("/.run/%1-").arg(++copies) + QFileInfo(conf).fileName();
            if (!text.isEmpty() && QDir().mkpath(reach.settingsHome + QStringLiteral("/.run"))) {
                if (writeRunHomeFile(reach.settingsHome + name, text))
                    moved[i + 1] = homeInside + name;
            }
            ++i;
            continue;
        }
        moved[i] = withPlacesMoved(moved.at(i), plan.moved);
    }
    return moved;
}

QString sessionToken()
{
    QRandomGenerator *random = QRandomGenerator::system();
    return QString::number(random->generate64(), 36) + QString::number(random->generate64(), 36);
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
    const QString runHome = makeRunSettingsHome(settingsHome);
    if (!runHome.isEmpty()) {
        const std::shared_ptr<const QString> home(new QString(runHome), [](const QString *path) {
            removeRunSettingsHome(*path);
            delete path;
        });
        QObject::connect(&process, &QProcess::finished, &process,
                         [home] { removeRunSettingsHome(*home); });
    }
    const RunReach reach = runReach(line, environment, runHome);
    // A run with no configuration file of the program's reads the user's own settings: as copies,
    // which it may change for itself alone.
    for (const QString &file : reach.userSettings)
        QFile::copy(file, settingsDosbox(reach.settingsHome) + u'/' + QFileInfo(file).fileName());
    start.refusedPorts = reach.refusedPorts;
    // bubblewrap and the kernel's ruleset pass the environment on as it is: the mark reaches the
    // emulator in every mode.
    QProcessEnvironment ownEnvironment = runEnvironment(environment, reach);
    platform::giveWindowMark(process, ownEnvironment);
    process.setProcessEnvironment(ownEnvironment);
    if (start.mode == platform::SandboxMode::None)
        return start;
    if (start.mode == platform::SandboxMode::Namespace && !line.program.isEmpty()) {
        start.cannotStart = cannotRun(line.program);
        if (!start.cannotStart.isEmpty())
            return start;
    }

    RunPlaces places = runPlaces(reach, sessionToken());
    if (setup.furtherFolders) {
        for (const QString &path : setup.furtherFolders(environment))
            places.places.append({RunPlace::Kind::ReadWrite, path, path});
    }
    if (start.mode == platform::SandboxMode::Namespace) {
        QStringList arguments = platform::namespaceArguments(places, ::geteuid() == 0);
        arguments << process.program()
                  << (places.moved.isEmpty()
                          ? process.arguments()
                          : argumentsWithPlacesMoved(process.arguments(), places, reach));
        process.setProgram(platform::SandboxDetection::ofThisComputer().namespaceTool());
        process.setArguments(arguments);
        start.sandboxed = true;
        start.sharesNetwork = places.sharesNetwork;
        return start;
    }
    start.sandbox = platform::Sandbox::prepare(platform::sandboxRules(places));
    start.error = start.sandbox->error();
    start.sandboxed = start.sandbox->active();
    if (start.sandboxed)
        start.sandbox->applyTo(process);
    else
        start.mode = platform::SandboxMode::None;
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

} // namespace emulator
