#include "platform/Sandbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/PoolTasks.h"
#include "platform/ProcessStart.h"
#include "platform/WindowClose.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#endif

namespace platform {

namespace {

QMutex &setupLock()
{
    static QMutex lock;
    return lock;
}

SandboxSetup &heldSetup()
{
    static SandboxSetup setup;
    return setup;
}

// Whether bubblewrap makes a namespace here as the runs need it: without privileges it needs the
// kernel's user namespaces, which a system may switch off or a container may not pass on.
bool namespaceWorks(const QString &tool)
{
    if (tool.isEmpty())
        return false;
    const QString nothing = QStandardPaths::findExecutable(QStringLiteral("true"));
    if (nothing.isEmpty())
        return false;
    const RunPlaces places = probePlaces();
    const auto opened = std::make_shared<const OpenedPlaces>(places.places);
    const QStringList arguments = namespaceArguments(places, ::geteuid() == 0, *opened)
        << QFileInfo(nothing).canonicalFilePath();
    QProcess process;
    handPlacesTo(process, opened);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProgram(tool);
    process.setArguments(arguments);
    startProcess(process);
    if (!process.waitForFinished(5000)) {
        killProcess(process);
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

SandboxDetection::SandboxDetection()
    : m_namespaceTool(QStandardPaths::findExecutable(QStringLiteral("bwrap")))
{
    if (namespaceWorks(m_namespaceTool))
        m_bestMode = SandboxMode::Namespace;
    else
        m_bestMode = sandboxAvailable() ? SandboxMode::KernelRuleset : SandboxMode::None;
}

const SandboxDetection &SandboxDetection::ofThisComputer()
{
    static const SandboxDetection detection;
    return detection;
}

void SandboxDetection::findAhead()
{
    startOnPool(poolOfWaits(), [] { ofThisComputer(); });
}

SandboxSetup runsSandbox()
{
    const QMutexLocker locker(&setupLock());
    return heldSetup();
}

void holdRunsIn(SandboxSetup setup)
{
    const QMutexLocker locker(&setupLock());
    heldSetup() = std::move(setup);
}

#ifdef Q_OS_LINUX
namespace {

// The processes that `pid` started, as the kernel lists them.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> found;
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &word : children.readAll().simplified().split(' ')) {
        bool ok = false;
        const qint64 child = word.toLongLong(&ok);
        if (ok && child > 0)
            found << child;
    }
    return found;
}

// The processes below `pid` that started none themselves: the programs bubblewrap runs, not its
// own keepers, which would end the whole run at once.
QList<qint64> leavesBelow(qint64 pid, int depth = 0)
{
    QList<qint64> leaves;
    for (const qint64 child : childrenOf(pid)) {
        const QList<qint64> below = depth < 8 ? leavesBelow(child, depth + 1) : QList<qint64>();
        if (below.isEmpty())
            leaves << child;
        else
            leaves << below;
    }
    return leaves;
}

} // namespace
#endif

void setQuitRequest(QProcess &process, QuitRequest request)
{
    process.setProperty("mvQuitByWindows", request == QuitRequest::CloseWindows);
}

void setEmulatorFile(QProcess &process, const QString &file)
{
    process.setProperty("mvEmulatorFile", QFileInfo(file).canonicalFilePath());
}

namespace {

#ifdef Q_OS_LINUX
// The program file a process runs; empty where the system does not tell.
QString executableOf(qint64 pid)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
}

// Below `pid`, the processes that are none of bubblewrap's own (`keeper`, its executable), each
// the first of its branch, into `programs`; bubblewrap's own that start nothing into `waiting`.
void programsBelow(qint64 pid, const QString &keeper, QList<qint64> &programs,
                   QList<qint64> &waiting, int depth = 0)
{
    const QList<qint64> children = childrenOf(pid);
    if (children.isEmpty())
        waiting << pid;
    for (const qint64 child : children) {
        if (executableOf(child) != keeper)
            programs << child;
        else if (depth < 8)
            programsBelow(child, keeper, programs, waiting, depth + 1);
    }
}

// Whether `pid` runs `script` as a script: its interpreter names it on its command line, after the
// interpreter and what the script's first line gives it (an option, or the interpreter's name
// where env finds it). A script that has handed its process over to a program with exec is
// named no more.
bool runsScript(qint64 pid, const QString &script)
{
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (script.isEmpty() || executableOf(pid) == script || !commandLine.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> words = commandLine.readAll().split('\0');
    for (qsizetype i = 1; i < std::min<qsizetype>(words.size(), 4); ++i) {
        if (words.at(i).startsWith('/')
            && QFileInfo(QFile::decodeName(words.at(i))).canonicalFilePath() == script)
            return true;
    }
    return false;
}

// What is asked to quit for `program`, a program the run started: the program, or where it runs
// the emulator file the user chose as a script, what the script started (the emulator, which the
// shell waits for), each the first of its branch.
QList<qint64> emulatorsOf(qint64 program, const QString &chosen)
{
    if (!runsScript(program, chosen))
        return {program};
    const QList<qint64> started = childrenOf(program);
    return started.isEmpty() ? QList<qint64> {program} : started;
}

// The programs that `process` runs, which are asked to quit: the ones bubblewrap runs inside its
// namespace, not what they started themselves (a helper of the emulator's, which the emulator
// ends as it quits), or the process itself; for each, what it started where it runs the chosen
// emulator file as a script. None while bubblewrap still makes the namespace:
// below it there is nothing yet, or only processes of its own (the namespace's first process,
// which no signal from outside reaches that it does not handle, or a copy of it on its way to the
// program).
QList<qint64> programsOf(const QProcess &process)
{
    const qint64 pid = process.processId();
    if (pid <= 0)
        return {};
    const QString chosen = process.property("mvEmulatorFile").toString();
    if (process.program() != SandboxDetection::ofThisComputer().namespaceTool())
        return emulatorsOf(pid, chosen);
    const QString keeper = executableOf(pid);
    if (keeper.isEmpty()) {
        const QList<qint64> inside = leavesBelow(pid);
        return inside.isEmpty() ? QList<qint64> {pid} : inside;
    }
    QList<qint64> programs;
    QList<qint64> waiting;
    programsBelow(pid, keeper, programs, waiting);
    if (!waiting.isEmpty())
        return {};
    QList<qint64> asked;
    for (const qint64 program : std::as_const(programs))
        asked << emulatorsOf(program, chosen);
    return asked;
}
#endif

bool quitsByWindows(const QProcess &process)
{
    return process.property("mvQuitByWindows").toBool();
}

} // namespace

void giveWindowMark(QProcess &process, QProcessEnvironment &environment)
{
    QRandomGenerator *random = QRandomGenerator::system();
    const QString mark = QStringLiteral("morvalinth-run-")
        + QString::number(random->generate64(), 36) + QString::number(random->generate64(), 36);
    environment.insert(QStringLiteral("SDL_VIDEO_X11_WMCLASS"), mark);
    process.setProperty("mvWindowMark", mark);
}

QString windowMarkOf(const QProcess &process)
{
    return process.property("mvWindowMark").toString();
}

void askProcessToQuit(QProcess &process)
{
#ifdef Q_OS_LINUX
    if (quitsByWindows(process) && closeWindowsMarked(windowMarkOf(process)))
        return;
    // Read once the window system has answered, which may take its time: bubblewrap may have
    // started the program meanwhile, or the program ended or started one of its own.
    const qint64 pid = process.processId();
    const QList<qint64> programs = programsOf(process);
    // Nothing of the run's program to save yet: the run is ended before the program starts.
    // bubblewrap asked itself would end, but the namespace's first process, not yet bound to end
    // with it, would go on and start the program.
    if (pid > 0 && programs.isEmpty()) {
        killProcess(process);
        return;
    }
    if (programs != QList<qint64> {pid}) {
        for (const qint64 child : programs)
            ::kill(pid_t(child), SIGTERM);
        return;
    }
#endif
    process.terminate();
}

bool quitKeepsWrites(const QProcess &process)
{
    if (!quitsByWindows(process) || process.state() == QProcess::NotRunning)
        return true;
    return hasWindowsMarked(windowMarkOf(process));
}

void handPlacesTo(QProcess &process, const std::shared_ptr<const OpenedPlaces> &opened)
{
#ifdef Q_OS_LINUX
    QList<int> descriptors = opened ? opened->descriptors() : QList<int>();
    // Held by the process's start alone: let go once it has started or failed to.
    process.setChildProcessModifier([opened, descriptors] {
        // Only this child inherits them; every other child of the program, started on any
        // thread meanwhile, finds them closed.
        for (const int fd : descriptors)
            ::fcntl(fd, F_SETFD, 0);
        // The run's own process group: what bubblewrap has started when it is killed before
        // it has handed its start over goes with it (killProcess). A run's start has made it
        // lead a session of its own before this (leadGroupOfItsOwn), which leads its group
        // already: then the request is refused, and changes nothing.
        ::setpgid(0, 0);
    });
    QObject::connect(&process, &QProcess::stateChanged, &process,
                     [&process](QProcess::ProcessState state) {
                         if (state != QProcess::Starting)
                             process.setChildProcessModifier({});
                     });
#else
    Q_UNUSED(process);
    Q_UNUSED(opened);
#endif
}

void endGroupWithProcess(QProcess &process)
{
#ifdef Q_OS_LINUX
    // Its number is gone from the process once it has ended; the group keeps it as long as one
    // of its processes lives, so no other process can have been given it meanwhile. Once none
    // lives the number is free, but the system hands numbers out in turn and gives it again only
    // after it has gone round every other free one: the group signalled is the run's, or none.
    auto leader = std::make_shared<qint64>(0);
    QObject::connect(&process, &QProcess::started, &process,
                     [leader, p = &process] { *leader = p->processId(); });
    QObject::connect(&process, &QProcess::finished, &process, [leader] {
        if (*leader > 0)
            ::kill(-pid_t(*leader), SIGKILL);
        *leader = 0;
    });
#else
    Q_UNUSED(process);
#endif
}

void leadGroupOfItsOwn(QProcess &process)
{
#ifdef Q_OS_LINUX
    const pid_t program = ::getpid();
    process.setChildProcessModifier([before = process.childProcessModifier(), program] {
        // A session of its own leads its own group, and the terminal the program was started
        // from is not the run's: what the run starts (a program DOSBox-X opens a printed page
        // with) cannot write into it, nor type into it what the user's shell would then run.
        ::setsid();
        // The run ends with the program, however the program ends (killed, crashed), as
        // bubblewrap ends a namespace's run with it: a run left going would have its home
        // removed under it by the next start, which cannot tell that home from one a killed
        // program left. The system's signal follows the thread that starts the run, the main
        // thread for every run that outlasts its start.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program may have ended between the fork and the request.
        if (::getppid() != program)
            ::_exit(127);
        if (before)
            before();
    });
#else
    Q_UNUSED(process);
#endif
}

void killProcess(QProcess &process)
{
#ifdef Q_OS_LINUX
    // Not yet reaped while it is not "not running": its number, and its group's, are still its
    // own and its children's.
    const qint64 pid = process.processId();
    if (pid > 0 && process.state() != QProcess::NotRunning) {
        const pid_t own = pid_t(pid);
        // Held still first, with its group once it leads one: a process held still starts
        // nothing more, and one it is starting at this moment is held with the group.
        ::kill(own, SIGSTOP);
        const bool leadsGroup = ::getpgid(own) == own;
        if (leadsGroup)
            ::kill(-own, SIGSTOP);
        // What it started and has left the group since: bubblewrap's first process of a
        // namespace makes a session of its own before it asks to end with its parent. Held
        // still, the process keeps them as its children until they are killed; the namespace
        // goes with its first process.
        const QList<qint64> started = childrenOf(pid);
        if (leadsGroup)
            ::kill(-own, SIGKILL);
        for (const qint64 child : started)
            ::kill(pid_t(child), SIGKILL);
    }
#endif
    process.kill();
}

QByteArray Sandbox::failureMarker()
{
    return QByteArrayLiteral("morvalinth-sandbox-failed");
}

QString Sandbox::failureIn(const QString &output)
{
    static const QRegularExpression line(QStringLiteral("morvalinth-sandbox-failed (\\w+) (\\d+)"));
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch())
        return {};
    const int error = match.captured(2).toInt();
    const QString why = QString::fromLocal8Bit(std::strerror(error));
    if (match.captured(1) == QLatin1String("privileges"))
        return QCoreApplication::translate("Sandbox",
                                           "the process could not give up gaining privileges (%1)")
            .arg(why);
    return QCoreApplication::translate("Sandbox", "the kernel refused the ruleset (%1)").arg(why);
}

#ifdef Q_OS_LINUX

// Rights of later Landlock versions, for kernel headers older than the running kernel.
#ifndef LANDLOCK_ACCESS_FS_REFER
#define LANDLOCK_ACCESS_FS_REFER (1ULL << 13)
#endif
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif
#ifndef LANDLOCK_ACCESS_FS_IOCTL_DEV
#define LANDLOCK_ACCESS_FS_IOCTL_DEV (1ULL << 15)
#endif
#ifndef SYS_landlock_create_ruleset
#define SYS_landlock_create_ruleset __NR_landlock_create_ruleset
#define SYS_landlock_add_rule __NR_landlock_add_rule
#define SYS_landlock_restrict_self __NR_landlock_restrict_self
#endif
#ifndef LANDLOCK_CREATE_RULESET_VERSION
#define LANDLOCK_CREATE_RULESET_VERSION (1U << 0)
#endif

namespace {

constexpr quint64 kReadExecute
    = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;
// What may be granted on a file rather than a folder.
constexpr quint64 kFileRights = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_WRITE_FILE
    | LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_TRUNCATE | LANDLOCK_ACCESS_FS_IOCTL_DEV;

// Every file-system right the kernel's version knows: all of them are handled, so none is left
// open by being unknown to the ruleset.
quint64 handledRights(int abi)
{
    quint64 rights = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1; // version 1: execute to make links
    if (abi >= 2)
        rights |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3)
        rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
    if (abi >= 5)
        rights |= LANDLOCK_ACCESS_FS_IOCTL_DEV;
    return rights;
}

quint64 rightsOf(SandboxAccess access, quint64 handled)
{
    switch (access) {
    case SandboxAccess::ReadExecute:
        return kReadExecute & handled;
    case SandboxAccess::ReadWrite:
        return handled & ~quint64(LANDLOCK_ACCESS_FS_IOCTL_DEV);
    case SandboxAccess::ReadWriteDevices:
        return handled;
    }
    return 0;
}

int kernelAbi()
{
    const long abi
        = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? int(abi) : 0;
}

// The child's end when it cannot restrict itself: only calls that are safe between fork and exec.
[[noreturn]] void failInChild(const char *step, int error)
{
    char text[96];
    std::size_t n = 0;
    const auto put = [&](const char *part) {
        while (*part && n < sizeof text - 1)
            text[n++] = *part++;
    };
    put("\nmorvalinth-sandbox-failed ");
    put(step);
    put(" ");
    char digits[12];
    int d = 0;
    unsigned value = unsigned(error);
    do {
        digits[d++] = char('0' + value % 10);
        value /= 10;
    } while (value && d < 11);
    while (d > 0 && n < sizeof text - 1)
        text[n++] = digits[--d];
    text[n++] = '\n';
    [[maybe_unused]] const ssize_t written = ::write(2, text, n);
    ::_exit(Sandbox::kFailedExitCode);
}

} // namespace

int sandboxAbi()
{
    static const int abi = kernelAbi();
    return abi;
}

std::shared_ptr<Sandbox> Sandbox::prepare(const SandboxRules &rules)
{
    std::shared_ptr<Sandbox> sandbox(new Sandbox);
    const int abi = sandboxAbi();
    if (abi <= 0)
        return sandbox;
    const quint64 handled = handledRights(abi);
    // Only the first member: the kernel takes a shorter structure, and network rights stay
    // unhandled, so that IPX and the modem keep their connections.
    struct
    {
        quint64 handled_access_fs;
    } attr {handled};
    const long ruleset = syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0U);
    if (ruleset < 0) {
        sandbox->m_error
            = QCoreApplication::translate("Sandbox", "The kernel refused a new ruleset: %1")
                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return sandbox;
    }
    sandbox->m_ruleset = int(ruleset);

    for (const SandboxGrant &grant : rules.grants) {
        // Granted on what is there now, never on what a link leads to.
        const int fd = openWithoutLinks(grant.path);
        if (fd < 0)
            continue; // nothing there to reach
        struct stat info
        {
        };
        quint64 rights = rightsOf(grant.access, handled);
        if (::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode))
            rights &= kFileRights;
        landlock_path_beneath_attr beneath {};
        beneath.allowed_access = rights;
        beneath.parent_fd = fd;
        const long added = rights ? syscall(SYS_landlock_add_rule, sandbox->m_ruleset,
                                            LANDLOCK_RULE_PATH_BENEATH, &beneath, 0U)
                                  : 0;
        const int error = errno;
        ::close(fd);
        if (added < 0) {
            sandbox->m_error = QCoreApplication::translate("Sandbox",
                                                           "The kernel refused the rule for "
                                                           "\"%1\": %2")
                                   .arg(grant.path, QString::fromLocal8Bit(std::strerror(error)));
            ::close(sandbox->m_ruleset);
            sandbox->m_ruleset = -1;
            return sandbox;
        }
    }
    return sandbox;
}

Sandbox::~Sandbox()
{
    if (m_ruleset >= 0)
        ::close(m_ruleset);
}

void Sandbox::applyTo(QProcess &process) const
{
    if (m_ruleset < 0)
        return;
    const int ruleset = m_ruleset;
    process.setChildProcessModifier([ruleset] {
        // Without it the kernel takes no ruleset from a process that is not privileged, and a
        // set-user-ID program could not widen what the run may reach.
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
            failInChild("privileges", errno);
        if (syscall(SYS_landlock_restrict_self, ruleset, 0U) != 0)
            failInChild("restrict", errno);
    });
}

#else // not Linux: no such wall in the kernel

int sandboxAbi()
{
    return 0;
}

std::shared_ptr<Sandbox> Sandbox::prepare(const SandboxRules &)
{
    return std::shared_ptr<Sandbox>(new Sandbox);
}

Sandbox::~Sandbox() = default;

void Sandbox::applyTo(QProcess &) const { }

#endif

} // namespace platform
