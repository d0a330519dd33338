// A process a test starts on a display of the test's own asks for the session bus as its first
// widget is made (Qt's accessibility bridge does), and the machine may have no desktop session
// to name one. libdbus then launched a bus for the X display, forking from Qt's bus thread; in the
// AddressSanitizer build the fork's child stopped for good whenever another thread held a lock
// of the sanitizer's allocator in that moment, and the process waited for it: the program in a
// test's Wayland session, reading its lists and pictures on threads of their own, never showed
// its window. The test starts itself as such a process, with threads that allocate meanwhile.

#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

#include "common/TestMain.h"
#include "common/XDesktop.h"

namespace {

const char *const kAsking = "MV_TEST_ASK_FOR_THE_SESSION_BUS";

// The process on the display: its widget made while two threads allocate and free blocks of a
// folder listing's size, then what it found of the session bus on one line: whether the
// environment named a bus, whether it is connected, the error's name ("-" for none).
int askForTheSessionBus(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::atomic<bool> done {false};
    std::vector<std::thread> allocating;
    for (int i = 0; i < 2; ++i) {
        allocating.emplace_back([&done] {
            std::vector<void *> blocks;
            while (!done) {
                for (int block = 0; block < 256; ++block)
                    blocks.push_back(std::malloc(32 * 1024));
                for (void *block : blocks)
                    std::free(block);
                blocks.clear();
            }
        });
    }
    {
        QTreeWidget list;
        list.show();
    }
    done = true;
    for (std::thread &thread : allocating)
        thread.join();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    std::printf("%d %d %s\n", int(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")),
                int(bus.isConnected()),
                bus.lastError().isValid() ? qPrintable(bus.lastError().name()) : "-");
    return 0;
}

} // namespace

class TestSessionBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // It ends, and reaches the bus the session names or none: no bus is launched for it.
    void aProcessOnTheTestsDisplayLaunchesNoBus()
    {
        const std::unique_ptr<QProcess> server = mvtest::startXServer();
        if (!server)
            QSKIP(qPrintable(mvtest::noXServer()));
        QProcess asking;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kAsking), QStringLiteral("1"));
        asking.setProcessEnvironment(environment);
        asking.setStandardInputFile(QProcess::nullDevice());
        // In a group of its own, which is ended whole: a child stopped after its fork outlives
        // the process.
        const pid_t test = ::getpid();
        asking.setChildProcessModifier([test] {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != test)
                ::_exit(1);
        });
        asking.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(asking.waitForStarted());
        const pid_t group = pid_t(asking.processId());
        QVERIFY(group > 0);
        const bool ended = asking.waitForFinished(60000);
        ::kill(-group, SIGKILL);
        asking.waitForFinished();
        QVERIFY2(ended, "the process still waited on the session bus after a minute");
        QCOMPARE(asking.exitStatus(), QProcess::NormalExit);
        QCOMPARE(asking.exitCode(), 0);
        const QList<QByteArray> found = asking.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(found.size(), 3);
        const bool named = found.at(0) == "1";
        const bool connected = found.at(1) == "1";
        const QByteArray error = found.at(2);
        QVERIFY2(!error.startsWith("org.freedesktop.DBus.Error.Spawn"), error.constData());
        QVERIFY2(named || !connected, "connected to a bus the session did not name");
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kAsking))
        return askForTheSessionBus(argc, argv);
    TestSessionBus test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_sessionbus.moc"
