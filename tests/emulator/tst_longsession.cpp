// A long session: a user who keeps the program open for days starts many runs, of every kind, and
// each run gives back what it took. The runs use the stand-in emulator in every sandbox mode this
// computer offers; after a few runs to settle, what the program holds of the system (descriptors,
// threads, child processes, files in its emulator settings folders and in the temporary folder,
// emulator runs and processes) must be what it held before the next many. A run the system
// refuses to execute (an emulator built for another processor, a file that is no program) counts
// too: Qt keeps a descriptor of each such start.

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <utility>

#include "common/FakeEmulator.h"
#include "common/MarkedProcesses.h"
#include "common/ProcessCounts.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/Defaults.h"
#include "data/SettingsLines.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/PlainRun.h"
#include "emulator/RunSandbox.h"
#include "emulator/VersionQuery.h"
#include "platform/Sandbox.h"

using namespace emulator;

namespace {

// What the program holds after a number of runs.
struct Held
{
    QMap<QString, int> descriptors;
    int descriptorCount = 0;
    int threads = 0;
    QMap<QString, int> threadNames;
    int children = 0;
    int zombies = 0;
    int settingsEntries = 0;
    int tempEntries = 0;
    int runObjects = 0;
    qsizetype tracked = 0;

    bool operator==(const Held &other) const
    {
        return descriptorCount == other.descriptorCount && threads == other.threads
            && children == other.children && zombies == other.zombies
            && settingsEntries == other.settingsEntries && tempEntries == other.tempEntries
            && runObjects == other.runObjects && tracked == other.tracked;
    }

    QString text() const
    {
        QStringList kinds;
        for (auto it = descriptors.begin(); it != descriptors.end(); ++it)
            kinds << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        QStringList names;
        for (auto it = threadNames.begin(); it != threadNames.end(); ++it)
            names << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        return QStringLiteral("descriptors %1 (%2), threads %3 (%4), child processes %5 (zombies "
                              "%6), entries in the data folder %7 and the temporary folder %8, "
                              "runs and processes %9, tracked %10")
            .arg(descriptorCount)
            .arg(kinds.join(u' '))
            .arg(threads)
            .arg(names.join(u' '))
            .arg(children)
            .arg(zombies)
            .arg(settingsEntries)
            .arg(tempEntries)
            .arg(runObjects)
            .arg(tracked);
    }
};

// The runs and their processes the program keeps (the current run stays until the next).
int runObjects()
{
    const QObject *program = QCoreApplication::instance();
    return int(program->findChildren<EmulatorRun *>().size()
               + program->findChildren<QProcess *>().size());
}

Held heldNow()
{
    // The last run's work thread, its work done, is let out of the list; one that stays is
    // counted.
    [[maybe_unused]] const bool gone
        = QTest::qWaitFor([] { return !mvtest::workThreadListed(); }, 10000);
    // What was let go with deleteLater() is gone before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Held held;
    held.descriptors = mvtest::openDescriptors();
    held.descriptorCount = mvtest::openDescriptorCount();
    held.threads = mvtest::threadCount();
    held.threadNames = mvtest::threadNames();
    held.children = mvtest::childProcessCount();
    held.zombies = mvtest::childProcessCount(true);
    held.settingsEntries = mvtest::entriesBelow(data::programFolderPath());
    held.tempEntries = mvtest::entriesBelow(QDir::tempPath());
    held.runObjects = runObjects();
    held.tracked = emulator::trackedEmulatorProcessesForTesting();
    return held;
}

// The stand-in emulators this test's runs started, still alive.
QList<pid_t> markedEmulators()
{
    QList<pid_t> found;
    const QByteArray entry = mvtest::processMark() + '\0';
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int n = pid.toInt(&number);
        if (!number || n == ::getpid())
            continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environment.open(QIODevice::ReadOnly) || !environment.readAll().contains(entry))
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (command.open(QIODevice::ReadOnly)
            && command.readAll().split('\0').value(0).endsWith("fake_emulator"))
            found << pid_t(n);
    }
    return found;
}

enum class Kind {
    EndsByItself,
    ErrorExit,
    QuitByTheProgram,
    EndDosbox,
    KilledFromOutside,
    HelperLeftRunning,
    EmulatorMissing,
    NotAProgram,
    NotAProgramWithoutLineBuffering,
    SandboxRefused,
    VersionQuery,
    AuxiliaryRun,
    AuxiliaryRunWritingAFolder,
    VersionQueryOfNoProgram,
    AuxiliaryRunOfNoProgram,
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestLongSession : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    QString m_record;
    QByteArray m_path;

    // One run of `kind`; false when it did not go as such a run goes.
    bool runOnce(Kind kind, AuxiliaryRun &auxiliary)
    {
        QFile::remove(m_record);
        switch (kind) {
        case Kind::EmulatorMissing:
        case Kind::NotAProgram:
        case Kind::NotAProgramWithoutLineBuffering:
        case Kind::SandboxRefused: {
            EmulatorRun *run = runPlainDosbox();
            return !run || mvtest::waitForEnd(run);
        }
        case Kind::VersionQuery:
            emulator::clearVersionQueryCacheForTesting();
            return emulator::queryVersionOutput(QStringLiteral(MV_FAKE_EMULATOR)).has_value();
        case Kind::VersionQueryOfNoProgram:
            emulator::clearVersionQueryCacheForTesting();
            // bubblewrap itself starts, and answers with its own words about the file.
            emulator::queryVersionOutput(App.PathToDosbox);
            return true;
        case Kind::AuxiliaryRun:
        case Kind::AuxiliaryRunWritingAFolder: {
            QSignalSpy finished(&auxiliary, &AuxiliaryRun::finished);
            CommandLine line;
            line.program = QStringLiteral(MV_FAKE_EMULATOR);
            line.workingDirectory = m_dir->path();
            // As IMGMAKE's run writes its image: through the run's outputs.
            if (kind == Kind::AuxiliaryRunWritingAFolder)
                line.writableFolders << m_dir->filePath(QStringLiteral("images"));
            return auxiliary.start(line) && (finished.size() > 0 || finished.wait(15000));
        }
        case Kind::AuxiliaryRunOfNoProgram: {
            const qsizetype told = m_sink->messages.size();
            QSignalSpy finished(&auxiliary, &AuxiliaryRun::finished);
            CommandLine line;
            line.program = App.PathToDosbox;
            line.workingDirectory = m_dir->path();
            if (!auxiliary.start(line))
                return true;
            return QTest::qWaitFor(
                [&] { return m_sink->messages.size() > told || !finished.isEmpty(); }, 15000);
        }
        default:
            break;
        }
        EmulatorRun *run = runPlainDosbox();
        if (!run)
            return false;
        if (kind == Kind::QuitByTheProgram || kind == Kind::EndDosbox
            || kind == Kind::KilledFromOutside) {
            if (!QTest::qWaitFor([&] { return QFile::exists(m_record) || run->hasEnded(); }, 15000))
                return false;
            if (kind == Kind::QuitByTheProgram)
                run->quit(100);
            else if (kind == Kind::EndDosbox)
                emulator::quitEmulators();
            else
                for (const pid_t pid : markedEmulators())
                    ::kill(pid, SIGKILL);
        }
        return mvtest::waitForEnd(run);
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
        QVERIFY(mvtest::runAtFakeEmulator(*m_dir, m_record));
        m_sink.reset();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanup()
    {
        mvtest::quitRunningEmulators();
        Runs::instance().clear();
        emulator::refuseEmulatorStartsForTesting(false);
        mvtest::holdRunsIn(std::nullopt);
        if (!m_path.isEmpty())
            qputenv("PATH", std::exchange(m_path, {}));
        m_sink.reset();
        for (const char *name : {"MV_FAKE_EXIT", "MV_FAKE_OUTPUT", "MV_FAKE_SLEEP_MS",
                                 "MV_FAKE_CHILD_MS", "MV_FAKE_IGNORE_TERM"})
            qunsetenv(name);
    }

    void manyRunsGiveBackWhatTheyTook_data()
    {
        QTest::addColumn<platform::SandboxMode>("mode");
        QTest::addColumn<Kind>("kind");
        const std::pair<const char *, Kind> kinds[] = {
            {"ends by itself", Kind::EndsByItself},
            {"error exit", Kind::ErrorExit},
            {"quit by the program", Kind::QuitByTheProgram},
            {"End DOSBox", Kind::EndDosbox},
            {"killed from outside", Kind::KilledFromOutside},
            {"helper left running", Kind::HelperLeftRunning},
            {"emulator missing", Kind::EmulatorMissing},
            {"not a program", Kind::NotAProgram},
            {"not a program, started without stdbuf", Kind::NotAProgramWithoutLineBuffering},
            {"sandbox refused", Kind::SandboxRefused},
            {"version query", Kind::VersionQuery},
            {"auxiliary run", Kind::AuxiliaryRun},
            {"auxiliary run writing a folder", Kind::AuxiliaryRunWritingAFolder},
            {"version query of no program", Kind::VersionQueryOfNoProgram},
            {"auxiliary run of no program", Kind::AuxiliaryRunOfNoProgram},
        };
        for (const auto &[modeName, mode] :
             {std::pair {"no sandbox", platform::SandboxMode::None},
              std::pair {"kernel ruleset", platform::SandboxMode::KernelRuleset},
              std::pair {"namespace", platform::SandboxMode::Namespace}}) {
            for (const auto &[kindName, kind] : kinds)
                QTest::addRow("%s, %s", modeName, kindName) << mode << kind;
        }
    }

    void manyRunsGiveBackWhatTheyTook()
    {
        QFETCH(platform::SandboxMode, mode);
        QFETCH(Kind, kind);
        MV_REQUIRE_RUN_MODE(mode);
        mvtest::holdRunsIn(mode);
        mvtest::markProcesses();
        switch (kind) {
        case Kind::ErrorExit:
            qputenv("MV_FAKE_EXIT", "3");
            qputenv("MV_FAKE_OUTPUT", "Exit to error: something went wrong");
            break;
        case Kind::QuitByTheProgram:
        case Kind::EndDosbox:
        case Kind::KilledFromOutside:
            qputenv("MV_FAKE_SLEEP_MS", "60000");
            break;
        case Kind::HelperLeftRunning:
            qputenv("MV_FAKE_CHILD_MS", "60000");
            break;
        case Kind::EmulatorMissing:
            App.PathToDosbox = m_dir->filePath(QStringLiteral("no-dosbox"));
            break;
        case Kind::NotAProgramWithoutLineBuffering:
            // Where stdbuf is not found, the run starts the emulator itself.
            m_path = qgetenv("PATH");
            qputenv("PATH", QFile::encodeName(m_dir->path()));
            [[fallthrough]];
        case Kind::NotAProgram:
        case Kind::VersionQueryOfNoProgram:
        case Kind::AuxiliaryRunOfNoProgram:
            App.PathToDosbox = m_dir->filePath(QStringLiteral("dosbox"));
            QVERIFY(mvtest::writeFile(App.PathToDosbox,
                                      "\x7f"
                                      "ELF garbage",
                                      true));
            break;
        case Kind::SandboxRefused:
            emulator::refuseEmulatorStartsForTesting(true);
            break;
        case Kind::AuxiliaryRunWritingAFolder:
            QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("images"))));
            break;
        case Kind::VersionQuery:
            qputenv("MV_FAKE_OUTPUT", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
            break;
        default:
            break;
        }
        AuxiliaryRun auxiliary;
        // The first runs make what every later run shares: the settings folders of the family,
        // the kept answers of the version queries.
        for (int i = 0; i < 3; ++i)
            QVERIFY(runOnce(kind, auxiliary));
        QTRY_COMPARE(markedEmulators().size(), 0);
        const Held before = heldNow();
        const int runs = qEnvironmentVariableIntValue("MV_LONG_RUNS") > 0
            ? qEnvironmentVariableIntValue("MV_LONG_RUNS")
            : 30;
        for (int i = 0; i < runs; ++i) {
            QVERIFY2(runOnce(kind, auxiliary), qPrintable(QString::number(i)));
            m_sink->messages.clear();
        }
        // Sent as the runs ended; the kernel may take a moment to end them.
        QTRY_COMPARE(markedEmulators().size(), 0);
        QTRY_COMPARE(mvtest::childProcessCount(), before.children);
        const Held after = heldNow();
        QVERIFY2(after == before,
                 qPrintable(QStringLiteral("before %1 runs: %2\nafter them:     %3")
                                .arg(runs)
                                .arg(before.text(), after.text())));
    }
};

MV_TEST_MAIN(TestLongSession)
#include "tst_longsession.moc"
