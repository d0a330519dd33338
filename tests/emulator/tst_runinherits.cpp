// What an emulator's process inherits from the program: every kind of start (a game's run, an
// auxiliary run such as the CD count or the MIDI list, the version query) in every sandbox mode
// this computer offers. The program itself may have been given descriptors by what started it (a
// terminal's, a launcher's, a script's open file); none of them may reach the emulator, which
// would hold it past its sandbox. Nor may a signal its starter ignored or blocked: an emulator
// deaf to the program's request to quit loses what it had not written when it is killed. Nor the
// launcher's token for the program's own window.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "common/FakeEmulator.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/PlainRun.h"
#include "emulator/VersionQuery.h"
#include "platform/Sandbox.h"

using namespace emulator;

namespace {

enum class Start { Run, AuxiliaryRun, VersionQuery };

// A descriptor of the program that is not closed on an exec, as one inherited from its starter.
class HeldDescriptor
{
public:
    explicit HeldDescriptor(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0600))
    {
    }
    ~HeldDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldDescriptor(const HeldDescriptor &) = delete;
    HeldDescriptor &operator=(const HeldDescriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Signals ignored and blocked on this thread, as what started the program may leave them, for as
// long as it lives.
class StartersSignals
{
public:
    StartersSignals()
    {
        for (const int signalNumber : {SIGQUIT, SIGHUP, SIGINT, SIGTERM})
            m_before.push_back({signalNumber, std::signal(signalNumber, SIG_IGN)});
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR1);
        sigaddset(&blocked, SIGTERM);
        ::pthread_sigmask(SIG_BLOCK, &blocked, &m_mask);
    }
    ~StartersSignals()
    {
        ::pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
        for (const auto &[signalNumber, handler] : m_before)
            std::signal(signalNumber, handler);
    }
    StartersSignals(const StartersSignals &) = delete;
    StartersSignals &operator=(const StartersSignals &) = delete;

private:
    std::vector<std::pair<int, void (*)(int)>> m_before;
    sigset_t m_mask {};
};

} // namespace

Q_DECLARE_METATYPE(Start)

class TestRunInherits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    QString m_record;

    // One start of `kind`, and what the stand-in emulator recorded of it.
    QJsonObject startOnce(Start kind)
    {
        QFile::remove(m_record);
        switch (kind) {
        case Start::Run: {
            EmulatorRun *run = runPlainDosbox();
            if (!run || !mvtest::waitForEnd(run))
                return {};
            break;
        }
        case Start::AuxiliaryRun: {
            AuxiliaryRun auxiliary;
            QSignalSpy finished(&auxiliary, &AuxiliaryRun::finished);
            CommandLine line;
            line.program = QStringLiteral(MV_FAKE_EMULATOR);
            line.workingDirectory = m_dir->path();
            if (!auxiliary.start(line) || (finished.isEmpty() && !finished.wait(15000)))
                return {};
            break;
        }
        case Start::VersionQuery:
            emulator::clearVersionQueryCacheForTesting();
            if (!emulator::queryVersionOutput(QStringLiteral(MV_FAKE_EMULATOR)))
                return {};
            break;
        }
        return QJsonDocument::fromJson(mvtest::fileBytesOrMissing(m_record)).object();
    }

private Q_SLOTS:
    void init()
    {
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_record = m_dir->filePath(QStringLiteral("record.json"));
        qputenv("MV_FAKE_OUTPUT", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
        QVERIFY(mvtest::runAtFakeEmulator(*m_dir, m_record));
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        Runs::instance().clear();
        mvtest::holdRunsIn(std::nullopt);
        m_sink.reset();
        for (const char *name :
             {"MV_FAKE_RECORD", "MV_FAKE_OUTPUT", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
            qunsetenv(name);
    }

    static void addStarts()
    {
        QTest::addColumn<platform::SandboxMode>("mode");
        QTest::addColumn<Start>("kind");
        for (const auto &[modeName, mode] :
             {std::pair {"no sandbox", platform::SandboxMode::None},
              std::pair {"kernel ruleset", platform::SandboxMode::KernelRuleset},
              std::pair {"namespace", platform::SandboxMode::Namespace}}) {
            for (const auto &[kindName, kind] :
                 {std::pair {"run", Start::Run}, std::pair {"auxiliary run", Start::AuxiliaryRun},
                  std::pair {"version query", Start::VersionQuery}})
                QTest::addRow("%s, %s", modeName, kindName) << mode << kind;
        }
    }

    // Whether the row's sandbox mode is there, and the runs held in it.
    static bool holdRunsInTheRowsMode()
    {
        QFETCH(platform::SandboxMode, mode);
        if (!mvtest::modeOffered(mode))
            return false;
        mvtest::holdRunsIn(mode);
        return true;
    }

    void startsGetNoDescriptorOfTheProgram_data() { addStarts(); }
    void startsGetNoDescriptorOfTheProgram()
    {
        QFETCH(Start, kind);
        if (!holdRunsInTheRowsMode())
            QSKIP("the computer offers no such sandbox");
        // A file outside every place the run is given.
        const HeldDescriptor held(m_dir->filePath(QStringLiteral("the program's own.log")));
        QVERIFY(held.fd() > 2);
        const QJsonObject record = startOnce(kind);
        QVERIFY2(record.contains(QStringLiteral("descriptors")),
                 qPrintable(QJsonDocument(record).toJson()));
        QCOMPARE(record.value(QStringLiteral("descriptors")).toArray(), QJsonArray());
    }

    // The launcher's token for the program's first window (startup notification on X11, an
    // activation token on Wayland) is the program's alone: Qt takes the one of its window system
    // and the running copy puts a second start's there for Qt to take, but the other, or one Qt
    // did not take, would go on to every emulator as a token of its own start.
    void startsGetNoStartupToken_data() { addStarts(); }
    void startsGetNoStartupToken()
    {
        QFETCH(Start, kind);
        if (!holdRunsInTheRowsMode())
            QSKIP("the computer offers no such sandbox");
        qputenv("DESKTOP_STARTUP_ID", "launcher-1_TIME42");
        qputenv("XDG_ACTIVATION_TOKEN", "launcher-token");
        const QJsonObject record = startOnce(kind);
        const QJsonArray names = record.value(QStringLiteral("environment")).toArray();
        QVERIFY2(names.contains(QStringLiteral("HOME")),
                 qPrintable(QJsonDocument(record).toJson()));
        QVERIFY(!names.contains(QStringLiteral("DESKTOP_STARTUP_ID")));
        QVERIFY(!names.contains(QStringLiteral("XDG_ACTIVATION_TOKEN")));
    }

    // The starter of the program ignored a hang-up (nohup), an interrupt (a script's background
    // job) and more, and blocked signals: the emulator finds every signal as a program started
    // afresh does, the program's request to quit (SIGTERM) among them.
    void startsGetTheStandardSignals_data() { addStarts(); }
    void startsGetTheStandardSignals()
    {
        QFETCH(Start, kind);
        if (!holdRunsInTheRowsMode())
            QSKIP("the computer offers no such sandbox");
        QJsonObject record;
        {
            const StartersSignals starters;
            record = startOnce(kind);
        }
        QVERIFY2(record.contains(QStringLiteral("ignoredSignals")),
                 qPrintable(QJsonDocument(record).toJson()));
        QCOMPARE(record.value(QStringLiteral("ignoredSignals")).toArray(), QJsonArray());
        QCOMPARE(record.value(QStringLiteral("blockedSignals")).toArray(), QJsonArray());
    }

    // A start asked for before the quit whose preparation outlived it (a folder walked, the
    // emulator's version asked first) starts no emulator once the program has quit, and tells
    // nobody: the session is going away.
    void nothingStartsOnceTheProgramHasQuit_data()
    {
        QTest::addColumn<Start>("kind");
        QTest::addRow("run") << Start::Run;
        QTest::addRow("auxiliary run") << Start::AuxiliaryRun;
    }
    void nothingStartsOnceTheProgramHasQuit()
    {
        QFETCH(Start, kind);
        mvtest::holdRunsIn(platform::SandboxMode::None);
        App.ProgramHasQuit = true;
        QVERIFY(startOnce(kind).isEmpty());
        // Only the question for its version may have started it, which ends by itself.
        const QJsonObject record
            = QJsonDocument::fromJson(mvtest::fileBytesOrMissing(m_record)).object();
        QVERIFY2(record.isEmpty()
                     || record.value(QStringLiteral("args")).toArray()
                         == QJsonArray {QStringLiteral("-version")},
                 qPrintable(QJsonDocument(record).toJson()));
        QCOMPARE(m_sink->messages, QStringList());
        QCOMPARE(emulator::trackedEmulatorProcessesForTesting(), qsizetype(0));
    }
};

MV_TEST_MAIN(TestRunInherits)
#include "tst_runinherits.moc"
