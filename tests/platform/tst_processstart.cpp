// The start of a process the system refuses to execute, made on several threads at once, as the
// version queries and the sandbox's probe start theirs on threads of the pool while the GUI thread
// starts a run: each start closes the descriptor Qt keeps of it, once, and no descriptor that
// another thread holds meanwhile.
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ProcessCounts.h"
#include "common/TestMain.h"
#include "platform/ProcessStart.h"

namespace {

// Starts `program`, which the system refuses, and lets Qt tell of its failure.
bool failedStart(const QString &program)
{
    QProcess process;
    process.setProgram(program);
    process.setStandardInputFile(QProcess::nullDevice());
    platform::startProcess(process);
    return !process.waitForStarted(10000) && process.error() == QProcess::FailedToStart;
}

} // namespace

class TestProcessStart : public QObject
{
    Q_OBJECT

private slots:
    void failedStartsOnThreadsCloseOnlyTheirOwn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file marked executable that is no program: the kernel refuses its exec.
        const QString noProgram = dir.filePath(QStringLiteral("noprogram"));
        {
            QFile file(noProgram);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no program\n");
        }
        QVERIFY(QFile::setPermissions(
            noProgram, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QByteArray heldPath = QFile::encodeName(dir.filePath(QStringLiteral("held")));

        QVERIFY(failedStart(noProgram));
        const int pipesBefore = mvtest::openDescriptors().value(QStringLiteral("pipe"));

        constexpr int kStarters = 4;
        constexpr int kStartsEach = 600;
        std::atomic<int> refused {0};
        std::atomic<int> running {kStarters};
        std::atomic<int> lost {0};
        std::atomic<int> held {0};
        std::vector<std::thread> starters;
        for (int i = 0; i < kStarters; ++i) {
            starters.emplace_back([&] {
                for (int n = 0; n < kStartsEach; ++n)
                    refused += failedStart(noProgram) ? 1 : 0;
                --running;
            });
        }
        // Meanwhile another thread opens files, as the read-ahead threads do, and checks that
        // each is still the file it opened when it is done with it.
        std::thread holder([&] {
            constexpr int kHeld = 32;
            while (running > 0) {
                int fds[kHeld];
                struct stat opened[kHeld] = {};
                for (int k = 0; k < kHeld; ++k) {
                    fds[k] = ::open(heldPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
                    if (fds[k] >= 0)
                        ::fstat(fds[k], &opened[k]);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                for (int k = 0; k < kHeld; ++k) {
                    if (fds[k] < 0)
                        continue;
                    struct stat now
                    {
                    };
                    if (::fstat(fds[k], &now) != 0 || now.st_ino != opened[k].st_ino
                        || now.st_dev != opened[k].st_dev)
                        ++lost;
                    ++held;
                    ::close(fds[k]);
                }
            }
        });
        for (std::thread &starter : starters)
            starter.join();
        holder.join();

        QCOMPARE(refused.load(), kStarters * kStartsEach);
        QVERIFY(held > 0);
        QCOMPARE(lost.load(), 0);
        QCOMPARE(mvtest::openDescriptors().value(QStringLiteral("pipe")), pipesBefore);
    }
};

MV_TEST_MAIN(TestProcessStart)
#include "tst_processstart.moc"
