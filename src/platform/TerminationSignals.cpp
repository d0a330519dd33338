#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// [0] is written by the signal handler, [1] read on the main thread. A signal handler may do
// almost nothing: writing one byte to a socket is one of the few safe things.
int g_sockets[2] = {-1, -1};

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full socket means a request is already waiting; losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = savedErrno;
}

// Caught rather than ignored: a caught signal is the default again in every program started.
void onBrokenPipe(int) { }

bool ignoredByTheStarter(int signalNumber)
{
    struct sigaction before = {};
    return ::sigaction(signalNumber, nullptr, &before) == 0 && !(before.sa_flags & SA_SIGINFO)
        && before.sa_handler == SIG_IGN;
}

bool installHandlers()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t handled;
    sigemptyset(&handled);
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        // A hang-up or an interrupt that what started the program ignores stays ignored, as in
        // any program that handles neither: `nohup` asks the program to outlive its terminal, and
        // a shell starts a script's background job deaf to the terminal's Ctrl+C. The system's
        // request to end is always taken: the program saves then, before it is killed.
        if (signalNumber != SIGTERM && ignoredByTheStarter(signalNumber))
            continue;
        if (::sigaction(signalNumber, &action, nullptr) != 0)
            return false;
        sigaddset(&handled, signalNumber);
    }
    // Left blocked by what started the program, a signal handled would wait for good; the threads
    // started from here on take this thread's mask.
    return ::pthread_sigmask(SIG_UNBLOCK, &handled, nullptr) == 0;
}
#endif

} // namespace

namespace platform {

TerminationSignals &TerminationSignals::instance()
{
    static TerminationSignals *object = new TerminationSignals;
    return *object;
}

TerminationSignals::TerminationSignals()
{
#ifdef Q_OS_LINUX
    if (!installHandlers())
        return;
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
#endif
}

void outliveClosedOutputs()
{
#ifdef Q_OS_LINUX
    if (ignoredByTheStarter(SIGPIPE))
        return;
    struct sigaction action = {};
    action.sa_handler = onBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
#endif
}

void fillClosedStandardStreams()
{
#ifdef Q_OS_LINUX
    // The lowest free number is the one opened: each closed stream takes its own, in order.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != stream) {
            ::dup2(opened, stream);
            ::close(opened);
        }
    }
#endif
}

void TerminationSignals::readSignals()
{
#ifdef Q_OS_LINUX
    unsigned char byte = 0;
    while (::read(g_sockets[1], &byte, 1) == 1)
        emit terminationRequested(int(byte));
#endif
}

} // namespace platform
