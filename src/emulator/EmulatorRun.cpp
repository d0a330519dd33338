#include "emulator/EmulatorRun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>

#include "core/App.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/RunDisplay.h"
#include "emulator/RunOutputs.h"
#include "emulator/RunSandbox.h"
#include "emulator/SandboxTexts.h"
#include "mounting/GuardTexts.h"
#include "platform/ProcessStart.h"
#include "platform/Sandbox.h"

namespace emulator {

namespace {

// bubblewrap ends with 128 and the number of the signal that ended the emulator inside.
int namespaceEndSignal(const QProcess &process, int exitCode)
{
    if (process.program() == platform::SandboxDetection::ofThisComputer().namespaceTool()
        && exitCode > 128 && exitCode < 128 + 65)
        return exitCode - 128;
    return 0;
}

// Staging stops on an error of its own by aborting, after a line "ABORT: <why>" (0.80 puts the
// time and a bar before it): its end is a signal, but no crash.
QString stagingAbortLineIn(const QString &output)
{
    static const QRegularExpression line(
        QStringLiteral("(?:^|\\n)((?:\\d{4}-\\d\\d-\\d\\d [\\d:.]+ \\| )?ABORT: [^\\n]*)"));
    QString found;
    for (QRegularExpressionMatchIterator it = line.globalMatch(output); it.hasNext();)
        found = it.next().captured(1);
    return found.trimmed();
}

// DOSBox prints it last before it ends; what a DOS program prints never reaches this output.
QString ownErrorLineIn(const QString &output)
{
    static const QLatin1String marker("Exit to error:");
    const qsizetype at = output.lastIndexOf(marker);
    if (at < 0 || (at > 0 && output.at(at - 1) != QLatin1Char('\n')))
        return stagingAbortLineIn(output);
    const qsizetype end = output.indexOf(QLatin1Char('\n'), at);
    return output.mid(at, end < 0 ? -1 : end - at).trimmed();
}

} // namespace

QString endOfOutput(const QString &output)
{
    constexpr int kLines = 30;
    constexpr qsizetype kCharacters = 3000;
    const QString text = core::rightWholeCharacters(output, 4 * kCharacters).trimmed();
    QStringList lines = text.split(QLatin1Char('\n'));
    lines = lines.mid(qMax(0, int(lines.size()) - kLines));
    // A terminal's escape sequences (a build that fell back to drawing in a terminal) and the
    // other control characters of bytes that are no text mean nothing in a message.
    for (QString &line : lines)
        line = core::toSingleLine(core::withoutAnsiSequences(line));
    QString end = lines.join(QLatin1Char('\n'));
    if (end.size() > kCharacters)
        end = QStringLiteral("\u2026") + core::rightWholeCharacters(end, kCharacters);
    return end;
}

EmulatorRun::EmulatorRun(const CommandLine &commandLine, QObject *parent)
    : QObject(parent)
    , m_commandLine(commandLine)
{
}

EmulatorRun::~EmulatorRun()
{
    // A run is only deleted once it has ended, or when the program itself goes away; then the
    // emulator goes with it (a QProcess cannot leave its child behind), asked politely first.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        // Nobody reads it any more: while it is waited for, what it prints is dropped.
        m_process->closeReadChannel(QProcess::StandardOutput);
        platform::askProcessToQuit(*m_process);
        // Its end is waited for here, in a run being destroyed, where no other event may run.
        const DeliveriesAtOnce atOnce;
        if (!m_process->waitForFinished(3000)) {
            platform::killProcess(*m_process);
            m_process->waitForFinished(2000);
        }
    }
}

void EmulatorRun::setEnvironment(const QProcessEnvironment &environment)
{
    m_environment = environment;
    m_hasEnvironment = true;
}

bool EmulatorRun::start()
{
    if (m_state != State::NotStarted)
        return false;
    const QFileInfo program(m_commandLine.program);
    if (!m_commandLine.canStart() || !program.isFile() || !program.isExecutable()) {
        m_state = State::FailedToStart;
        const QString message
            = m_commandLine.error.isEmpty() ? emulator::CantFindDosbText() : m_commandLine.error;
        appendOutput(message + QLatin1Char('\n') + m_commandLine.program + QLatin1Char('\n'));
        core::showWarning(message, m_commandLine.program);
        Q_EMIT ended();
        return false;
    }

    // The emulator at the path shows the window, whatever the variant the program examined.
    const EmulatorFacts facts = factsOfEmulatorAt(m_commandLine.program, EmulatorFacts::fromApp());
    const QProcessEnvironment environment = runDisplayEnvironment(
        facts, m_hasEnvironment ? m_environment : QProcessEnvironment::systemEnvironment());
    if (showsNoWindowIn(facts, environment)) {
        m_state = State::FailedToStart;
        appendOutput(tr("DOSBox could not be started.") + QLatin1Char('\n') + noXDisplayText()
                     + QLatin1Char('\n'));
        core::showWarning(tr("DOSBox could not be started."), noXDisplayText());
        Q_EMIT outputChanged();
        Q_EMIT ended();
        return false;
    }

    auto *process = new QProcess(this);
    m_process = process;
    platform::setQuitRequest(*process, m_quitRequest);
    platform::setEmulatorFile(*process, m_commandLine.program);
    // DOSBox writes its messages through stdio, which holds them back until DOSBox ends when
    // they go into a pipe. Where the system's stdbuf is there, it makes them come line by line,
    // so the console shows them as they are written; it runs the emulator in its own place,
    // with the same arguments.
    const QString lineBuffering = QStandardPaths::findExecutable(QStringLiteral("stdbuf"));
    if (!lineBuffering.isEmpty()) {
        process->setProgram(lineBuffering);
        process->setArguments(
            QStringList {QStringLiteral("-oL"), QStringLiteral("-eL"), m_commandLine.program}
            + m_commandLine.arguments);
    } else {
        process->setProgram(m_commandLine.program);
        process->setArguments(m_commandLine.arguments);
    }
    if (!m_commandLine.workingDirectory.isEmpty())
        process->setWorkingDirectory(m_commandLine.workingDirectory);
    if (m_hasEnvironment)
        process->setProcessEnvironment(m_environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Nothing is ever written to the emulator's input: it reads the keyboard in its own window.
    process->setStandardInputFile(QProcess::nullDevice());

    connect(process, &QProcess::started, this, [this] {
        m_state = State::Running;
        Q_EMIT started();
    });
    connect(process, &QProcess::readyReadStandardOutput, this, &EmulatorRun::readOutput);
    connect(process, &QProcess::errorOccurred, this, &EmulatorRun::onError);

    const platform::SandboxSetup setup = platform::runsSandbox();
    tellWhenNoSandbox(setup.modeOfRuns());
    // The settings home of the emulator's own family: it reads the user's settings of that
    // family, not of the variant the preferences keep.
    const SandboxStart sandbox = sandboxProcess(*process, m_commandLine, environment, setup,
                                                emulatorSettingsHome(facts.variant));
    // Told in the console and in a message; the process is let go unstarted.
    const auto notStarted = [this, process](const QString &text, const QString &consoleDetail,
                                            const QString &detail) {
        m_state = State::FailedToStart;
        appendOutput(text + QLatin1Char('\n') + consoleDetail + QLatin1Char('\n'));
        process->disconnect(this);
        process->deleteLater();
        m_process = nullptr;
        core::showWarning(text, detail);
        Q_EMIT outputChanged();
        Q_EMIT ended();
        return false;
    };
    // No emulator runs on a part of its settings, nor half held.
    if (!sandbox.notWritten.isEmpty())
        return notStarted(runFileNotWrittenText(), sandbox.notWritten, sandbox.notWritten);
    if (!sandbox.ok())
        return notStarted(sandboxFailedText(), sandbox.error, sandbox.error);
    if (!sandbox.cannotStart.isEmpty()) {
        return notStarted(tr("DOSBox could not be started."), sandbox.cannotStart,
                          m_commandLine.program + QLatin1Char('\n') + sandbox.cannotStart);
    }
    // After the sandbox's own end of the run, which puts what it wrote in its places.
    connect(process, &QProcess::finished, this, &EmulatorRun::onFinished);
    appendOutput(sandboxModeText(sandbox.mode) + QLatin1Char('\n'));
    if (sandbox.sharesNetwork)
        appendOutput(sharedNetworkText() + QLatin1Char('\n'));
    for (const QString &port : sandbox.refusedPorts)
        appendOutput(refusedPortText(port) + QLatin1Char('\n'));
    for (const QString &image : sandbox.linkedImages)
        appendOutput(linkedImageText(image) + QLatin1Char('\n'));
    for (const auto &[setting, path] : sandbox.missingFiles)
        appendOutput(missingSettingFileText(setting, path) + QLatin1Char('\n'));
    for (const auto &[line, path] : sandbox.goneOwnLinePaths)
        appendOutput(mounting::ownLineGonePathText(line, path) + QLatin1Char('\n'));

    m_state = State::Starting;
    m_emulatorFrom = m_outputEnd;
    platform::startProcess(*process);
    emulator::trackEmulatorProcess(process);
    return true;
}

void EmulatorRun::readOutput()
{
    if (!m_process)
        return;
    // A character takes at most four bytes: more than that many waiting can only push what is
    // read now out of the tail again, so it is skipped.
    constexpr qint64 kMaxBytes = 4 * kMaxOutput;
    const qint64 waiting = m_process->bytesAvailable();
    if (waiting <= 0)
        return;
    if (waiting > kMaxBytes) {
        m_process->skip(waiting - kMaxBytes);
        m_decoder.resetState();
        m_outputEnd += waiting - kMaxBytes;
    }
    appendOutput(m_decoder.decode(m_process->read(kMaxBytes)));
    Q_EMIT outputChanged();
}

void EmulatorRun::appendOutput(const QString &text)
{
    m_output += text;
    m_outputEnd += text.size();
    // Cut now and then, not at every piece: a flood comes in small pieces.
    if (m_output.size() > 2 * kMaxOutput)
        m_output.remove(0, core::characterStartAtOrAfter(m_output, m_output.size() - kMaxOutput));
}

void EmulatorRun::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    readOutput();
    m_exitCode = exitCode;
    m_crashed = exitStatus == QProcess::CrashExit;
    // The exit code of a process a signal ended is the signal's number.
    m_endSignal = m_crashed ? exitCode : 0;
    if (const int inside = m_process ? namespaceEndSignal(*m_process, exitCode) : 0) {
        m_crashed = true;
        m_endSignal = inside;
    }
    if (m_process && m_process->property("mvQuitRequested").toBool())
        m_quitRequested = true;
    m_state = State::Finished;
    m_emulatorTo = m_outputEnd;
    appendOutput(QLatin1Char('\n') + endText() + QLatin1Char('\n'));
    if (m_process) {
        for (const QString &told : outputsToldOf(*m_process))
            appendOutput(told + QLatin1Char('\n'));
    }
    Q_EMIT outputChanged();
    reportEnd();
    Q_EMIT ended();
}

void EmulatorRun::onError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || m_state == State::FailedToStart)
        return;
    m_state = State::FailedToStart;
    const QString why = m_process ? m_process->errorString() : QString();
    appendOutput(tr("DOSBox could not be started.") + QLatin1Char('\n') + why + QLatin1Char('\n'));
    Q_EMIT outputChanged();
    core::showWarning(tr("DOSBox could not be started."),
                      m_commandLine.program + QLatin1Char('\n') + why);
    Q_EMIT ended();
}

bool EmulatorRun::endedWell() const
{
    return m_state == State::Finished && !m_crashed && m_exitCode == 0 && ownErrorLine().isEmpty();
}

QString EmulatorRun::ownErrorLine() const
{
    return ownErrorLineIn(m_output);
}

QString EmulatorRun::failedEndOf(const QProcess &process, int exitCode,
                                 QProcess::ExitStatus exitStatus, const QString &output)
{
    const bool quitRequested = process.property("mvQuitRequested").toBool();
    bool crashed = exitStatus == QProcess::CrashExit;
    int endSignal = crashed ? exitCode : 0;
    if (const int inside = namespaceEndSignal(process, exitCode)) {
        crashed = true;
        endSignal = inside;
    }
    const bool ownError = !ownErrorLineIn(output).isEmpty();
    if (quitRequested || (!crashed && exitCode == 0 && !ownError))
        return {};
    return endTextFor(crashed, endSignal, quitRequested, exitCode, ownError);
}

QString EmulatorRun::endText() const
{
    switch (m_state) {
    case State::Finished:
        return endTextFor(m_crashed, m_endSignal, m_quitRequested, m_exitCode,
                          !ownErrorLine().isEmpty());
    case State::FailedToStart:
        return tr("DOSBox could not be started.");
    default:
        return {};
    }
}

QString EmulatorRun::endTextFor(bool crashed, int endSignal, bool quitRequested, int exitCode,
                                bool ownError)
{
    if (crashed) {
        // The signals that end a program on request (a user's kill, the session's end),
        // which Staging reports as a crash of its own.
        static const QHash<int, QString> fromOutside = {{SIGTERM, QStringLiteral("SIGTERM")},
                                                        {SIGINT, QStringLiteral("SIGINT")},
                                                        {SIGHUP, QStringLiteral("SIGHUP")},
                                                        {SIGKILL, QStringLiteral("SIGKILL")}};
        // An emulator that ends on its own quit exits; one the signal ended had no time to
        // write what it held.
        if (quitRequested && fromOutside.contains(endSignal))
            return tr("DOSBox was stopped by the signal %1 when told to quit; what the game "
                      "wrote last may be lost.")
                .arg(fromOutside.value(endSignal));
        if (fromOutside.contains(endSignal))
            return tr("DOSBox was ended from outside by the signal %1.")
                .arg(fromOutside.value(endSignal));
        if (endSignal == SIGABRT && ownError)
            return tr("DOSBox stopped on an error of its own.");
        return tr("DOSBox ended unexpectedly (it crashed).");
    }
    if (exitCode == 0 && ownError)
        return tr("DOSBox stopped on an error of its own and did not run.");
    return tr("DOSBox has ended with exit status %1.").arg(exitCode);
}

void EmulatorRun::reportEnd()
{
    if (endedWell() || (m_crashed && m_quitRequested))
        return;
    if (!m_crashed) {
        QString why = namespaceFailureIn(m_exitCode, m_output);
        if (why.isEmpty() && m_exitCode == platform::Sandbox::kFailedExitCode)
            why = platform::Sandbox::failureIn(m_output);
        if (!why.isEmpty()) {
            core::showWarning(sandboxFailedText(), why);
            return;
        }
    }
    // What the emulator said, without the program's notes around it: the end is the message's
    // own line, and the sandbox's note tells nothing of why the run ended.
    core::showWarning(endText(), endOfOutput(emulatorOutput()));
}

QString EmulatorRun::emulatorOutput() const
{
    const qint64 size = m_output.size();
    const qint64 to = m_emulatorTo < 0 ? m_outputEnd : m_emulatorTo;
    const qint64 first = qMax<qint64>(0, size - (m_outputEnd - m_emulatorFrom));
    const qint64 last = qBound<qint64>(first, size - (m_outputEnd - to), size);
    return m_output.mid(first, last - first);
}

void EmulatorRun::quit(int graceMs)
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_quitRequested = true;
    m_process->setProperty("mvQuitRequested", true);
    platform::askProcessToQuit(*m_process);
    // A DOS program that never idles keeps DOSBox from hearing the request.
    QPointer<QProcess> process = m_process;
    QTimer::singleShot(graceMs, this, [process] {
        if (process && process->state() != QProcess::NotRunning)
            platform::killProcess(*process);
    });
}

// ---------------------------------------------------------------------------------------------

Runs &Runs::instance()
{
    static Runs runs;
    return runs;
}

void Runs::adopt(EmulatorRun *run)
{
    for (const QPointer<EmulatorRun> &known : std::as_const(m_all)) {
        if (known == run)
            return;
    }
    m_all.append(run);
    // Runs belong to the program, not to whoever started them: they outlive windows and
    // builders, and go only when they have ended and a newer run has taken their place.
    if (!run->parent())
        run->setParent(QCoreApplication::instance());
    connect(run, &EmulatorRun::ended, this, [this, run] {
        if (run != m_current)
            run->deleteLater();
    });
    connect(run, &QObject::destroyed, this,
            [this] { m_all.removeIf([](const QPointer<EmulatorRun> &p) { return p.isNull(); }); });
}

void Runs::setCurrent(EmulatorRun *run)
{
    EmulatorRun *previous = m_current;
    if (previous == run)
        return;
    if (run)
        adopt(run);
    m_current = run;
    if (previous && previous->hasEnded())
        previous->deleteLater();
    if (run)
        Q_EMIT runStarted(run);
}

QList<EmulatorRun *> Runs::running() const
{
    QList<EmulatorRun *> result;
    for (const QPointer<EmulatorRun> &run : m_all) {
        if (run && run->isRunning())
            result.append(run.data());
    }
    return result;
}

void Runs::clear()
{
    const QList<QPointer<EmulatorRun>> all = m_all;
    m_current = nullptr;
    for (const QPointer<EmulatorRun> &run : all) {
        if (run && !run->isRunning())
            delete run.data();
    }
    m_all.removeIf([](const QPointer<EmulatorRun> &p) { return p.isNull() || !p->isRunning(); });
}

} // namespace emulator
