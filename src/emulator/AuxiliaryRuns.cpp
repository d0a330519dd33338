#include "emulator/AuxiliaryRuns.h"

#include <QFileInfo>

#include <functional>
#include <memory>

#include "core/App.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/VersionNumbers.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/RunDisplay.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunSandbox.h"
#include "emulator/SandboxTexts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "mounting/SelectedGameInputs.h"
#include "mounting/ToolboxDrive.h"
#include "platform/ProcessStart.h"
#include "platform/Sandbox.h"
#include "platform/StoredPaths.h"

namespace emulator {

namespace {

// Puts the process of `line` into the run's sandbox; where that cannot be done, or the emulator
// cannot be started at all, the user is told, the process is let go and false is returned. The
// kernel's ruleset the process restricts itself with goes into `ruleset`, to be kept until the
// process has started: the child takes it by its descriptor, which closes with it.
bool heldBySandbox(QProcess &process, const CommandLine &line,
                   const QProcessEnvironment &sessionEnvironment,
                   std::shared_ptr<platform::Sandbox> &ruleset)
{
    // A job asked for before the quit whose wait outlived it (the emulator's version asked first)
    // starts nothing: the quit has ended the emulators, and nobody is left to be told.
    if (App.ProgramHasQuit) {
        process.deleteLater();
        return false;
    }
    // The emulator at the path shows the window, whatever the variant the program examined.
    const EmulatorFacts facts = factsOfEmulatorAt(line.program, EmulatorFacts::fromApp());
    const QProcessEnvironment environment = runDisplayEnvironment(facts, sessionEnvironment);
    if (showsNoWindowIn(facts, environment)) {
        core::showWarning(noXDisplayText(), {});
        process.deleteLater();
        return false;
    }
    const platform::SandboxSetup setup = platform::runsSandbox();
    tellWhenNoSandbox(setup.modeOfRuns());
    const SandboxStart sandbox
        = sandboxProcess(process, line, environment, setup, emulatorSettingsHome(facts.variant));
    if (sandbox.ok() && sandbox.cannotStart.isEmpty()) {
        ruleset = sandbox.sandbox;
        return true;
    }
    if (!sandbox.notWritten.isEmpty())
        core::showWarning(runFileNotWrittenText(), sandbox.notWritten);
    else if (!sandbox.ok())
        core::showWarning(sandboxFailedText(), sandbox.error);
    else
        core::showWarning(emulator::CantFindDosbText(),
                          line.program + QLatin1Char('\n') + sandbox.cannotStart);
    process.deleteLater();
    return false;
}

// What a job's emulator printed: the beginning, which the job's answer is read from, and, where
// more came than is kept, the last of it, where an emulator that failed says why.
struct PrintedOutput
{
    QByteArray beginning;
    QByteArray end;
    bool cut = false;

    // The text a failure is told with: the lines it ended on.
    QString forFailure() const
    {
        if (!cut)
            return QString::fromLocal8Bit(beginning);
        return QString::fromLocal8Bit(beginning.right(kEndBytes)) + QStringLiteral("\n\u2026\n")
            + QString::fromLocal8Bit(end);
    }

    static constexpr qsizetype kBeginningBytes = 1 << 20;
    static constexpr qsizetype kEndBytes = 64 * 1024;
};

// Reads what `process` prints as it comes into `printed`, of which only the beginning and the end
// are kept: an emulator caught in a question it repeats on its closed input prints without end,
// and what nobody read would pile up in the program's memory.
std::function<void()> keepBeginningAndEndOfOutput(QProcess *process,
                                                  const std::shared_ptr<PrintedOutput> &printed)
{
    const auto read = [process, printed] {
        const QByteArray piece = process->readAll();
        const qsizetype room = PrintedOutput::kBeginningBytes - printed->beginning.size();
        printed->beginning.append(piece.left(room));
        if (piece.size() <= room)
            return;
        printed->cut = true;
        printed->end.append(piece.mid(qMax(room, piece.size() - PrintedOutput::kEndBytes)));
        if (printed->end.size() > 2 * PrintedOutput::kEndBytes)
            printed->end.remove(0, printed->end.size() - PrintedOutput::kEndBytes);
    };
    QObject::connect(process, &QProcess::readyRead, process, read);
    return read;
}

// Tells of the end of a job's emulator that printed `output` when it was no good end: the
// sandbox's failure, or the emulator's crash or error. The job's answer is on the emulator's
// screen, which then never showed it, and the user would wait for it in vain.
void tellBadEnd(const QProcess &process, int exitCode, QProcess::ExitStatus exitStatus,
                const QString &output)
{
    if (exitStatus == QProcess::NormalExit) {
        QString why = namespaceFailureIn(exitCode, output);
        if (why.isEmpty() && exitCode == platform::Sandbox::kFailedExitCode)
            why = platform::Sandbox::failureIn(output);
        if (!why.isEmpty()) {
            core::showWarning(sandboxFailedText(), why);
            return;
        }
    }
    const QString failed = EmulatorRun::failedEndOf(process, exitCode, exitStatus, output);
    if (!failed.isEmpty())
        core::showWarning(failed, endOfOutput(output));
}

// The Vadi build's job goes into its configuration file, written from the game `slot`.
void vadiRoute(const QString &job, qint64 slot)
{
    ConfRunFlags flags = ConfRunFlags::fromApp();
    flags.VadiCmd = job;
    writeConfiguration(slot, flags);
}

// The drives of the Vadi build's run of an unlisted program: the RAM disk and the Toolbox drive
// of the standard profile.
mounting::MountState unlistedVadiDrives()
{
    mounting::MountState drives;
    if (!core::vadiInUse() || App.Games.empty())
        return drives;
    const mounting::MountInputs in = mounting::gameInputs(core::kStandardProfileSlot);
    if (slotAt(core::kStandardProfileSlot).MountRamdiskDoIt && App.RamDiskAvailable)
        drives.addLine(mounting::ramDiskCommand(slotAt(core::kStandardProfileSlot), in, drives));
    mounting::addToolboxDrive(drives, in);
    return drives;
}

QStringList addCommands(CommandLine &commandLine, std::initializer_list<const char *> commands)
{
    QStringList added;
    for (const char *command : commands) {
        added << QLatin1String(command);
        commandLine.arguments << QStringLiteral("-c") << added.last();
    }
    return added;
}

// Whether one of the "-c" commands already asks for help (the executable's own path does not
// count: an emulator kept in a folder named Help still gets its help command).
bool asksForHelp(const CommandLine &commandLine)
{
    for (qsizetype i = 0; i + 1 < commandLine.arguments.size(); ++i) {
        if (commandLine.arguments.at(i) == QLatin1String("-c")
            && commandLine.arguments.at(i + 1).contains(QLatin1String("help"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QStringList addHelpCommands(CommandLine &commandLine, qint64 slot)
{
    if (core::vadiInUse()) {
        vadiRoute(QStringLiteral("RunHelpCmd"), slot);
        return {};
    }
    if (asksForHelp(commandLine))
        return {};
    const QString help = App.DosbHelpAllVar ? QStringLiteral("help /all") : QStringLiteral("help");
    commandLine.arguments << QStringLiteral("-c") << help;
    return {help};
}

QStringList addCdDriveListCommands(CommandLine &commandLine, qint64 slot)
{
    if (core::vadiInUse()) {
        vadiRoute(QStringLiteral("CountCD"), slot);
        return {};
    }
    return addCommands(commandLine, {"cls", "mount -cd", "@pause", "exit"});
}

QStringList addMidiListCommands(CommandLine &commandLine, qint64 slot)
{
    if (core::vadiInUse()) {
        vadiRoute(QStringLiteral("ListMIDI"), slot);
        return {};
    }
    return addCommands(commandLine, {"cls", "mixer /listmidi", "@pause", "exit"});
}

void runUnlistedProgramInVadi()
{
    vadiCommandLine();
    // The file starts the program the run window put into the standard profile.
    ConfRunFlags flags = ConfRunFlags::fromApp(unlistedVadiDrives());
    flags.VadiCmd = QStringLiteral("RunAnotherGameVadi");
    flags.startsProgram = true;
    writeConfiguration(core::kStandardProfileSlot, flags);
    startVadi();
}

namespace {

// Starts the Vadi build as it is, its process a child of `owner`; nullptr when it did not start
// (reported). The process deletes itself once it has ended.
QProcess *startVadiProcess(QObject *owner)
{
    const CommandLine build = vadiCommandLine();
    if (!build.canStart()) {
        core::showWarning(build.error, build.program);
        return nullptr;
    }
    auto *process = new QProcess(owner);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setWorkingDirectory(QFileInfo(build.program).absolutePath());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::MergedChannels);
    auto printed = std::make_shared<PrintedOutput>();
    const std::function<void()> read = keepBeginningAndEndOfOutput(process, printed);
    QObject::connect(process, &QProcess::finished, process,
                     [process, read, printed](int exitCode, QProcess::ExitStatus exitStatus) {
                         read();
                         tellBadEnd(*process, exitCode, exitStatus, printed->forFailure());
                     });
    process->setProgram(build.program);
    CommandLine held = build;
    held.workingDirectory = process->workingDirectory();
    std::shared_ptr<platform::Sandbox> ruleset;
    if (!heldBySandbox(*process, held, QProcessEnvironment::systemEnvironment(), ruleset))
        return nullptr;
    platform::startProcess(*process);
    // A start that fails does so at once; the caller learns of it rather than of a run that never
    // came.
    if (!process->waitForStarted()) {
        core::showWarning(emulator::CantFindDosbText(),
                          build.program + QLatin1Char('\n') + process->errorString());
        process->deleteLater();
        return nullptr;
    }
    emulator::trackEmulatorProcess(process);
    return process;
}

} // namespace

bool startVadi()
{
    // The run lives beside the program and is ended with it.
    return startVadiProcess(QCoreApplication::instance()) != nullptr;
}

AuxiliaryRun::AuxiliaryRun(QObject *parent)
    : QObject(parent)
{
}

void AuxiliaryRun::setEnvironment(const QProcessEnvironment &environment)
{
    m_environment = environment;
    m_hasEnvironment = true;
}

QString longestRunPathOf(const QString &folder, const QString &fileName)
{
    return longestRunPathOf(folder, fileName, platform::runsSandbox().modeOfRuns(),
                            emulatorSettingsHome(factsOfRunEmulator().variant));
}

bool AuxiliaryRun::start(const CommandLine &commandLine)
{
    if (!commandLine.canStart()) {
        const QString message
            = commandLine.error.isEmpty() ? emulator::CantFindDosbText() : commandLine.error;
        core::showWarning(message, commandLine.program);
        return false;
    }
    auto *process = new QProcess(this);
    process->setProgram(commandLine.program);
    process->setArguments(commandLine.arguments);
    if (!commandLine.workingDirectory.isEmpty())
        process->setWorkingDirectory(commandLine.workingDirectory);
    if (m_hasEnvironment)
        process->setProcessEnvironment(m_environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Nothing is ever written to the emulator's input.
    process->setStandardInputFile(QProcess::nullDevice());

    connect(process, &QProcess::started, this, [this, process] {
        if (process == m_latest)
            Q_EMIT started();
    });
    auto printed = std::make_shared<PrintedOutput>();
    const std::function<void()> read = keepBeginningAndEndOfOutput(process, printed);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        if (process == m_latest)
            Q_EMIT runningChanged(false);
        core::showWarning(emulator::CantFindDosbText(),
                          process->program() + QLatin1Char('\n') + process->errorString());
        process->deleteLater();
    });

    const QProcessEnvironment environment
        = m_hasEnvironment ? m_environment : QProcessEnvironment::systemEnvironment();
    std::shared_ptr<platform::Sandbox> ruleset;
    if (!heldBySandbox(*process, commandLine, environment, ruleset))
        return false;
    // After the sandbox's own end of the run, which puts what it wrote (IMGMAKE's image) in its
    // place.
    connect(process, &QProcess::finished, this,
            [this, process, read, printed](int exitCode, QProcess::ExitStatus exitStatus) {
                read();
                const QString output = QString::fromLocal8Bit(printed->beginning);
                tellBadEnd(*process, exitCode, exitStatus, printed->forFailure());
                if (process == m_latest) {
                    Q_EMIT runningChanged(false);
                    Q_EMIT finished(exitCode, exitStatus, output);
                }
                process->deleteLater();
            });

    m_latest = process;
    platform::startProcess(*process);
    emulator::trackEmulatorProcess(process);
    if (isRunning())
        Q_EMIT runningChanged(true);
    return true;
}

bool AuxiliaryRun::startVadi()
{
    // The build's run is this owner's latest like any other, so that the window holding its
    // button sees it go and end.
    QProcess *process = startVadiProcess(this);
    if (!process)
        return false;
    connect(process, &QProcess::finished, this, [this, process] {
        if (process == m_latest)
            Q_EMIT runningChanged(false);
    });
    m_latest = process;
    if (isRunning())
        Q_EMIT runningChanged(true);
    return true;
}

QProcess *AuxiliaryRun::process() const
{
    return m_latest && m_latest->state() != QProcess::NotRunning ? m_latest.data() : nullptr;
}

bool AuxiliaryRun::isRunning() const
{
    return process() != nullptr;
}

} // namespace emulator
