// The X server and window manager of a test end with the test, whatever way it ends. A test that
// aborts runs no destructor; what it started and left running kept the output pipe ctest reads,
// and ctest waited for it long after the test's time had run out. The test starts itself as a
// test that aborts with its desktop up, holding its error output as ctest does.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include "common/TestMain.h"
#include "common/XDesktop.h"

namespace {

const char *const kAborting = "MV_TEST_ABORT_WITH_X_DESKTOP";

// Whether `pid` is a process that still runs: a killed one whose parent has not collected it yet
// runs no more.
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line.at(end + 2) != 'Z';
}

// The aborting test: its server and window manager up, their process ids told, then an abort.
[[noreturn]] void abortWithADesktop()
{
    const std::unique_ptr<QProcess> server = mvtest::startXServer();
    const mvtest::WindowManager manager;
    if (!server || !manager.running())
        std::_Exit(77);
    std::printf("%lld %lld\n", static_cast<long long>(server->processId()),
                static_cast<long long>(manager.processId()));
    std::fflush(stdout);
    std::abort();
}

} // namespace

class TestXDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void abortedTestLeavesNothingBehind()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("twm")).isEmpty())
            QSKIP("Xvfb and twm are not installed (Debian: apt-get install xvfb twm)");

        // The aborting test's error output is a pipe of this test's, as ctest's is of a test's.
        int errors[2];
        QVERIFY(::pipe2(errors, O_CLOEXEC) == 0);
        const int writeEnd = errors[1];
        QProcess aborting;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kAborting), QStringLiteral("1"));
        aborting.setProcessEnvironment(environment);
        aborting.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDERR_FILENO); });
        aborting.start(QCoreApplication::applicationFilePath(), {});
        ::close(writeEnd);
        QVERIFY(aborting.waitForFinished(30000));
        const QList<QByteArray> ids = aborting.readAllStandardOutput().trimmed().split(' ');
        if (aborting.exitStatus() == QProcess::NormalExit && aborting.exitCode() == 77)
            QSKIP("the aborting test got no X server or window manager");
        QCOMPARE(aborting.exitStatus(), QProcess::CrashExit);
        QCOMPARE(ids.size(), 2);
        const qint64 server = ids.at(0).toLongLong();
        const qint64 manager = ids.at(1).toLongLong();
        QVERIFY(server > 0 && manager > 0);
        // Where they do outlive it, they are not left to the next test.
        const auto leftBehind = qScopeGuard([&] {
            for (const qint64 pid : {server, manager}) {
                if (running(pid))
                    ::kill(pid_t(pid), SIGKILL);
            }
        });

        // The pipe closes when the last process holding it ends.
        bool closed = false;
        const QDeadlineTimer deadline(10000);
        while (!closed && !deadline.hasExpired()) {
            pollfd wait {errors[0], POLLIN, 0};
            if (::poll(&wait, 1, int(deadline.remainingTime())) <= 0)
                break;
            char buffer[4096];
            closed = ::read(errors[0], buffer, sizeof buffer) == 0;
        }
        ::close(errors[0]);
        QTRY_VERIFY_WITH_TIMEOUT(!running(server) && !running(manager), 5000);
        QVERIFY2(closed, "the error output stayed open after the test ended");
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kAborting))
        abortWithADesktop();
    TestXDesktop test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_xdesktop.moc"
