#include "platform/ProcessStart.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <QDir>
#include <QList>
#include <QProcess>

#ifdef Q_OS_LINUX
#include <csignal>

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_LINUX

namespace {

// One open end of a pipe of this program.
struct PipeEnd
{
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    bool writes = false;

    bool operator==(const PipeEnd &other) const
    {
        return fd == other.fd && device == other.device && inode == other.inode
            && writes == other.writes;
    }
};

std::optional<PipeEnd> pipeEndAt(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode))
        return std::nullopt;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return std::nullopt;
    return PipeEnd {fd, info.st_dev, info.st_ino, (flags & O_ACCMODE) == O_WRONLY};
}

// The ends of pipes this program has open.
QList<PipeEnd> openPipeEnds()
{
    QList<PipeEnd> ends;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System);
    for (const QString &name : fds) {
        bool number = false;
        const int fd = name.toInt(&number);
        if (!number)
            continue;
        if (const std::optional<PipeEnd> end = pipeEndAt(fd))
            ends.append(*end);
    }
    return ends;
}

bool samePipe(const PipeEnd &a, const PipeEnd &b)
{
    return a.device == b.device && a.inode == b.inode;
}

// Orders the starts and the closes of every thread: the version queries and the sandbox's probe
// start their processes on threads of the pool while the GUI thread starts runs. A start whose
// listing after it fell into another start's would take that one's pipes for its own, and two
// failed starts noting each other's end would both close it, the second maybe a descriptor another
// thread had opened under the freed number meanwhile. Recursive: a handler of the failed start's
// error, told inside start(), may start or destroy another process. The standard library's lock,
// whose order ThreadSanitizer sees, where Qt's is hidden inside its library.
std::recursive_mutex &startsLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// In the child, before its exec: every descriptor beyond the standard three is closed on the exec.
// The program opens its own so already, but Qt 6.4 passes on whatever it does not: a descriptor
// the program inherited from what started it (a terminal's, a launcher's or a script's open file,
// a socket) would reach the emulator, past its sandbox, which holds it to the places the run is
// given. Those the start hands on (the places bubblewrap binds) are handed on after this.
void closeOthersOnExec()
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // A kernel before 5.11 knows no such flag: one descriptor at a time.
    struct rlimit limit
    {
    };
    rlim_t end = 1 << 16;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        end = std::min<rlim_t>(limit.rlim_cur, 1 << 20);
    for (rlim_t fd = 3; fd < end; ++fd)
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}

// In the child, before its exec: the signals as a program started afresh finds them. An ignored
// signal stays ignored across an exec and the mask is the starting thread's: a hang-up the
// program's starter ignores (nohup) or a signal it left blocked would reach the emulator too, and
// one deaf to the program's request to quit (SIGTERM) loses what it had not written yet when the
// program kills it after waiting. The program's own handlers go with the exec.
// The kernel's own form of a signal's disposition (x86-64 and arm64 alike), for the system call:
// the C library's calls are wrapped by a sanitizer, whose wrappers are not safe in the child.
struct KernelSigaction
{
    void (*handler)(int);
    unsigned long flags;
    void (*restorer)();
    unsigned long mask;
};

void defaultSignals()
{
    // Between fork and exec only the system calls themselves are safe to make.
    const unsigned long none = 0;
    ::syscall(SYS_rt_sigprocmask, SIG_SETMASK, &none, nullptr, sizeof none);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        KernelSigaction action = {};
        if (::syscall(SYS_rt_sigaction, signalNumber, nullptr, &action, sizeof action.mask) != 0
            || (action.flags & SA_SIGINFO) || action.handler != SIG_IGN)
            continue;
        const KernelSigaction standard = {SIG_DFL, 0, nullptr, 0};
        ::syscall(SYS_rt_sigaction, signalNumber, &standard, nullptr, sizeof standard.mask);
    }
}

} // namespace

void startProcess(QProcess &process)
{
    process.setChildProcessModifier([then = process.childProcessModifier()] {
        closeOthersOnExec();
        defaultSignals();
        if (then)
            then();
    });
    std::unique_lock locker(startsLock());
    const QList<PipeEnd> before = openPipeEnds();
    process.start();
    // A start whose exec went through leaves this program only the read ends of its pipes; one
    // the system refused leaves, beside them, the write end of the pipe on which the child told
    // of it: a pipe both of whose ends are new. Every start of the program reads its input from
    // the null device, so no pipe to another child's input, opened on another thread meanwhile,
    // looks like one.
    const QList<PipeEnd> after = openPipeEnds();
    locker.unlock();
    QList<PipeEnd> writeEnds;
    for (const PipeEnd &end : after) {
        if (!end.writes || before.contains(end))
            continue;
        const bool readEndNew = std::any_of(after.begin(), after.end(), [&](const PipeEnd &e) {
            return !e.writes && samePipe(e, end) && !before.contains(e);
        });
        if (readEndNew)
            writeEnds.append(end);
    }
    if (writeEnds.isEmpty())
        return;
    // Closed once the process is gone, when Qt has done all it does with its pipes, and only
    // after a start it told as failed: then its read end is closed, and the write end is one no
    // one writes to, reads or closes any more.
    const auto failed = std::make_shared<bool>(false);
    QObject::connect(&process, &QProcess::errorOccurred, &process,
                     [failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             *failed = true;
                     });
    QObject::connect(&process, &QObject::destroyed, [failed, writeEnds] {
        if (!*failed)
            return;
        const std::lock_guard closing(startsLock());
        const QList<PipeEnd> open = openPipeEnds();
        for (const PipeEnd &end : writeEnds) {
            const bool readEndOpen = std::any_of(open.begin(), open.end(), [&](const PipeEnd &e) {
                return !e.writes && samePipe(e, end);
            });
            if (!readEndOpen && pipeEndAt(end.fd) == end)
                ::close(end.fd);
        }
    });
}

#else

void startProcess(QProcess &process)
{
    process.start();
}

#endif

} // namespace platform
