// A stand-in emulator for run tests. It records how it was started and then behaves as the test
// asks, through its environment:
//   MV_FAKE_RECORD      file to write {"program", "cwd", "args"} into, as JSON, with what it
//                       inherited: "descriptors" (open beyond the standard three, as it
//                       started), "ignoredSignals" and "blockedSignals" (their numbers),
//                       "environment" (the names of its environment variables)
//   MV_FAKE_LOG         file to add the same to, one line for each start; a bare name lies in
//                       the folder of the run's drive C (a "-c" "mount c <folder>" argument), the
//                       one place of the computer every run may write in every sandbox
//   MV_FAKE_OUTPUT      text to print on standard output
//   MV_FAKE_PRINT       file whose bytes to print on standard output, as the run finds it
//   MV_FAKE_SLEEP_MS    milliseconds to wait before ending
//   MV_FAKE_IGNORE_TERM "1": ignore the polite request to quit (only a kill ends it then)
//   MV_FAKE_EXIT        exit status (0 when unset)
//   MV_FAKE_STDIN       file to write, before ending, whatever arrived on standard input
//   MV_FAKE_CHILD_MS    milliseconds a child of its own lives on after it ends (as a MIDI
//                       synthesizer or a helper an emulator starts), with the same output
//   MV_FAKE_SAVE_ON_TERM file to write "saved" into when asked to quit by the termination signal,
//                       a moment after it (as an emulator writes what it holds), then end well;
//                       the child above ends at once

#include <csignal>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QThread>

namespace {

// What this process inherited, taken before Qt opens anything of its own.
struct Inherited
{
    QJsonArray descriptors;
    QJsonArray ignoredSignals;
    QJsonArray blockedSignals;
};

Inherited inherited()
{
    Inherited held;
    const long end = ::sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < (end > 0 ? end : 1024); ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0)
            held.descriptors.append(fd);
    }
    sigset_t blocked;
    sigemptyset(&blocked);
    ::sigprocmask(SIG_BLOCK, nullptr, &blocked);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        struct sigaction action = {};
        if (::sigaction(signalNumber, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            held.ignoredSignals.append(signalNumber);
        if (sigismember(&blocked, signalNumber) == 1)
            held.blockedSignals.append(signalNumber);
    }
    return held;
}

QByteArray g_saveOnTerm;

void saveAndEnd(int)
{
    // Only what is safe in a signal handler.
    const timespec moment {0, 200 * 1000 * 1000};
    ::nanosleep(&moment, nullptr);
    const int fd = ::open(g_saveOnTerm.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, "saved", 5);
        ::close(fd);
    }
    ::_exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    const Inherited held = inherited();
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIntValue("MV_FAKE_IGNORE_TERM") == 1)
        std::signal(SIGTERM, SIG_IGN);
    g_saveOnTerm = QFile::encodeName(qEnvironmentVariable("MV_FAKE_SAVE_ON_TERM"));
    if (!g_saveOnTerm.isEmpty())
        std::signal(SIGTERM, saveAndEnd);

    QJsonArray args;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.append(arguments.at(i));
    QJsonObject started;
    started.insert(QStringLiteral("program"), arguments.value(0));
    started.insert(QStringLiteral("cwd"), QDir::currentPath());
    started.insert(QStringLiteral("args"), args);
    started.insert(QStringLiteral("descriptors"), held.descriptors);
    started.insert(QStringLiteral("ignoredSignals"), held.ignoredSignals);
    started.insert(QStringLiteral("blockedSignals"), held.blockedSignals);
    started.insert(QStringLiteral("environment"),
                   QJsonArray::fromStringList(QProcessEnvironment::systemEnvironment().keys()));

    const QString record = qEnvironmentVariable("MV_FAKE_RECORD");
    if (!record.isEmpty()) {
        QSaveFile file(record);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(started).toJson());
            file.commit();
        }
    }
    QString log = qEnvironmentVariable("MV_FAKE_LOG");
    if (!log.isEmpty() && !log.contains(QLatin1Char('/'))) {
        for (const QString &argument : arguments) {
            if (argument.startsWith(QLatin1String("mount c \""))) {
                log = argument.mid(9).section(QLatin1Char('"'), 0, 0) + QLatin1Char('/') + log;
                break;
            }
        }
    }
    if (!log.isEmpty()) {
        // One write of a whole line: starts at the same moment do not mix their lines.
        const int fd = ::open(QFile::encodeName(log).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const QByteArray line = QJsonDocument(started).toJson(QJsonDocument::Compact) + '\n';
            [[maybe_unused]] const ssize_t written
                = ::write(fd, line.constData(), size_t(line.size()));
            ::close(fd);
        }
    }

    const QByteArray output = qgetenv("MV_FAKE_OUTPUT");
    if (!output.isEmpty()) {
        std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    const QString print = qEnvironmentVariable("MV_FAKE_PRINT");
    if (!print.isEmpty()) {
        QFile file(print);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            std::fflush(stdout);
        } else {
            std::printf("cannot read %s: %s\n", qPrintable(print), qPrintable(file.errorString()));
        }
    }

    const int childMs = qEnvironmentVariableIntValue("MV_FAKE_CHILD_MS");
    if (childMs > 0 && ::fork() == 0) {
        // Only what the system offers after a fork: this is no Qt program any more.
        if (!g_saveOnTerm.isEmpty())
            std::signal(SIGTERM, SIG_DFL);
        for (int left = childMs; left > 0; left -= 100)
            ::usleep(100 * 1000);
        ::_exit(0);
    }

    const int sleepMs = qEnvironmentVariableIntValue("MV_FAKE_SLEEP_MS");
    if (sleepMs > 0)
        QThread::msleep(static_cast<unsigned long>(sleepMs));
    const QString input = qEnvironmentVariable("MV_FAKE_STDIN");
    if (!input.isEmpty()) {
        // Only what is there by now: a caller that writes nothing must not keep the run waiting.
        QByteArray received;
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = ::read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
            received.append(buffer, qsizetype(n));
        QSaveFile file(input);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(received);
            file.commit();
        }
    }
    return qEnvironmentVariableIntValue("MV_FAKE_EXIT");
}
