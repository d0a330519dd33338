// Every writer of the program on a disk that cannot take its bytes: a small tmpfs filled up, and a
// read-only bind mount. The old file must stay as it was, no temporary copy may be left beside it,
// and the report must name the file and give the system's reason. The test mounts in a mount
// namespace of its own, as root or not (common/OwnMountNamespace.h); where the system makes none
// the cases skip.

#include <functional>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "common/OwnMountNamespace.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/FileCopy.h"
#include "core/SaveFile.h"
#include "data/ArraySizing.h"
#include "data/GamesListCopies.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/SettingsLines.h"
#include "data/StandardOverlayFile.h"
#include "data/StandardSettingsFile.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/CommandLimit.h"
#include "emulator/ConfFixtures.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorRun.h"
#include "emulator/EmulatorSettingsHome.h"
#include "emulator/SandboxTexts.h"
#include "images/BlankImageWriter.h"
#include "menus/HelpPage.h"
#include "mounting/AutoexecBat.h"
#include "platform/Sandbox.h"
#include "settings/display/RunDosboxWindow.h"
#include "startup/AutoSave.h"
#include "startup/ShutdownSequence.h"
#include "startup/StartupFiles.h"
#include "toolbox/ToolboxLists.h"
#include "windows/GamesListCopyActions.h"

namespace {

bool runMount(const QStringList &arguments)
{
    QProcess mount;
    mount.start(QStringLiteral("mount"), arguments);
    return mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit
        && mount.exitCode() == 0;
}

void unmount(const QString &path)
{
    QProcess::execute(QStringLiteral("umount"), {path});
}

// Takes every byte the file system still has.
void fillUp(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(64 * 1024, 'f');
    while (filler.write(block) == block.size()) { }
    const QByteArray one(1, 'f');
    while (filler.write(one) == 1) { }
}

// Takes every file the file system may still make (a full disk has no room for a new folder
// either).
void useUpFiles(const QString &folder)
{
    const QString files = QDir(folder).filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(files));
    for (int n = 0; QFile(files + QStringLiteral("/%1").arg(n)).open(QIODevice::WriteOnly); ++n) { }
}

// Files left beside `path` by a save that did not end: "<name>.morvalinth-new-XXXXXX".
QStringList leftovers(const QString &path)
{
    const QFileInfo file(path);
    return QDir(file.absolutePath())
        .entryList({file.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

enum class Disk { Full, ReadOnly };

// What the system says of a write onto such a disk.
QString reasonOf(Disk disk)
{
    return disk == Disk::Full ? QStringLiteral("No space left on device")
                              : QStringLiteral("Read-only file system");
}

// One writer: the file it writes, a change that gives it new bytes, and the save, which returns
// what it reports (the messages shown, else the reason in its result).
struct Writer
{
    QString file;
    std::function<void()> change;
    std::function<QString()> save;
    bool reportsToUser = true;
    // What it says of a read-only disk, when it finds that out before it writes.
    QString readOnlyReport = QStringLiteral("Read-only file system");
};

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyWriterKeepsTheOldFile_data();
    void everyWriterKeepsTheOldFile();
    void dataFolderProblemsNameTheFolder_data();
    void dataFolderProblemsNameTheFolder();
    void burstOfChangesIsWrittenOnce_data();
    void burstOfChangesIsWrittenOnce();
    void backgroundSaveFailureIsToldOnce_data();
    void backgroundSaveFailureIsToldOnce();
    void standardProfileChangeIsWrittenSoon();
    void failureWaitsUntilTheUserPauses();
    void cancelledQuitLeavesTheSavesAsTheyWere_data();
    void cancelledQuitLeavesTheSavesAsTheyWere();
    void restoreWaitsForTheListOnItsWay();
    void runThatCannotCopyWhatItReadsIsNotStarted_data();
    void runThatCannotCopyWhatItReadsIsNotStarted();
    void listNotKeptAsideSaysWhy_data();
    void listNotKeptAsideSaysWhy();

private:
    QString m_data; // the program's data folder, on a small tmpfs of its own (6 MB, 4096 files)
    QString m_game; // a game's drive-C folder on the same disk
    QTemporaryDir m_outside;
    bool m_mounted = false;
    bool m_bound = false;
    QString m_command = QStringLiteral("echo old");
    mvtest::RecordingSink *m_sink = nullptr;

    Writer writer(const QString &name);
    // Leaves the data folder's disk without a free byte, or read-only; false where it could not.
    bool spoilDataDisk(Disk disk);
};

void TestFullDisk::init()
{
    const GameSlot game = conftest::standardSlot(conftest::dosbox074());
    resetAppForTesting();
    m_data = data::programFolderPath();
    QVERIFY(QDir().mkpath(m_data));
    if (!runMount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                   QStringLiteral("size=6m,nr_inodes=4096"), QStringLiteral("tmpfs"), m_data}))
        QSKIP("A tmpfs cannot be mounted here (no mount namespace of the test's own); the "
              "full-disk cases are skipped.");
    m_mounted = true;
    QVERIFY(core::prepareDataFolders());

    data::sizeGameSlots();
    App.Games[0] = game;
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.vv = 74;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.DosbMbStr = core::BuildTag::MB6;
    App.MountToolboxasdrive = QStringLiteral("T:");
    for (qint64 s = core::kFirstToolboxSlot; s <= core::kLastIncludedSlot; ++s)
        slotAt(s).GameTitle = QStringLiteral("Built-in ") + QString::number(s);
    m_game = QDir(m_data).filePath(QStringLiteral("Games/Keen"));
    QVERIFY(QDir().mkpath(m_game));
    // A list a little over one block of the writer, so that both its block writes and its last
    // short piece meet the full disk.
    App.NumberOfGames = 13 + 300;
    data::sizeGameSlots();
    for (qint64 s = core::kFirstUserGameSlot; s <= App.NumberOfGames; ++s) {
        slotAt(s) = game;
        slotAt(s).GameTitle = QStringLiteral("Keen ") + QString::number(s);
        slotAt(s).ProfilShortname = QStringLiteral("Keen") + QString::number(s);
        slotAt(s).Drivepathes[1] = m_game;
        slotAt(s).DrivesMntType[1] = 1;
        slotAt(s).Autoexec[0] = QStringLiteral("echo one");
    }
    App.CurrentSelGame = core::kFirstUserGameSlot;
    m_sink = new mvtest::RecordingSink;
}

void TestFullDisk::cleanup()
{
    delete m_sink;
    m_sink = nullptr;
    mvtest::holdRunsIn(std::nullopt);
    if (m_bound)
        unmount(m_data);
    if (m_mounted)
        unmount(m_data);
    m_bound = m_mounted = false;
    resetAppForTesting();
}

bool TestFullDisk::spoilDataDisk(Disk disk)
{
    if (disk == Disk::Full) {
        fillUp(m_data);
        return true;
    }
    if (!runMount({QStringLiteral("--bind"), m_data, m_data}))
        return false;
    m_bound = true;
    return runMount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), m_data});
}

Writer TestFullDisk::writer(const QString &name)
{
    GameSlot &keen = slotAt(core::kFirstUserGameSlot);
    const QString outside = m_outside.filePath(QStringLiteral("source"));
    auto messages = [this] { return m_sink->messages.join(QLatin1Char('\n')); };
    const images::BlankImageLayout floppy {images::ImageKind::Floppy, 360, {}, true};

    if (name == u"preferences")
        return {data::prefs80Path(),
                [] { App.PathToDosbox = QStringLiteral("/usr/bin/dosbox-new"); },
                [=] { return data::writePreferences().error + u'\n' + messages(); }};
    if (name == u"standard settings")
        return {data::dosbPrefs80Path(), [] { slotAt(0).machinetype = QStringLiteral("vgaonly"); },
                [=] { return data::writeStandardSettings().error + u'\n' + messages(); }};
    if (name == u"standard overlay")
        return {data::standardOverlayPath(),
                [] { slotAt(0).DrivesOverlay[1] = QStringLiteral("/srv/overlay-new"); },
                [=] { return data::writeStandardSettings().error + u'\n' + messages(); }};
    if (name == u"games list")
        return {data::gamesListFolder() + QStringLiteral("/User's Games8.MvGamesX64"),
                [] { slotAt(core::kFirstUserGameSlot).GameTitle = QStringLiteral("Keen 4"); },
                [=] { return data::writeGamesList().error + u'\n' + messages(); }};
    if (name == u"small games list")
        return {data::gamesListFolder() + QStringLiteral("/User's Games8.MvGamesX64"),
                [] {
                    App.NumberOfGames = core::kFirstUserGameSlot;
                    slotAt(core::kFirstUserGameSlot).GameTitle = QStringLiteral("Keen 4");
                },
                [=] { return data::writeGamesList().error + u'\n' + messages(); }};
    if (name == u"games list copy")
        return {data::gamesListFolder() + u'/' + data::gamesListCopyFileName(),
                [] { slotAt(core::kFirstUserGameSlot).GameTitle = QStringLiteral("Keen 4"); },
                [=] {
                    (void)windows::saveGamesListCopy();
                    return messages();
                }};
    if (name == u"toolbox programs")
        return {toolbox::toolboxListPath(toolbox::ToolboxList::Programs),
                [] { slotAt(core::kFirstToolboxSlot).GameTitle = QStringLiteral("Tool"); },
                [=] {
                    return toolbox::writeToolboxList(toolbox::ToolboxList::Programs).error + u'\n'
                        + messages();
                }};
    if (name == u"included games")
        return {toolbox::toolboxListPath(toolbox::ToolboxList::IncludedGames),
                [] { slotAt(core::kLastIncludedSlot).GameTitle = QStringLiteral("Game"); },
                [=] {
                    return toolbox::writeToolboxList(toolbox::ToolboxList::IncludedGames).error
                        + u'\n' + messages();
                }};
    if (name == u"game configuration")
        return {QDir(m_data).filePath(QStringLiteral("Configurations/Keen14/Keen14.conf")),
                [&keen] { keen.machinetype = QStringLiteral("vgaonly"); },
                [=] {
                    // The fallback file exists too, so that neither write can take its place.
                    return emulator::writeConfForRun().errorText + u'\n' + messages();
                }};
    if (name == u"AUTOEXEC.BAT")
        return {QDir(m_game).filePath(QStringLiteral("autoexec.bat")),
                [&keen] { keen.Autoexec[1] = QStringLiteral("echo two"); },
                [=, this] {
                    m_sink->answers << 0;
                    mounting::exportAutoexecBat(slotAt(core::kFirstUserGameSlot));
                    return messages();
                }};
    if (name == u"file copy")
        return {QDir(m_data).filePath(QStringLiteral("Internal Games/copy")),
                [outside] {
                    QFile source(outside);
                    QVERIFY(source.open(QIODevice::WriteOnly));
                    source.write(QByteArray(100 * 1024, 'n'));
                },
                [=, this] {
                    return core::copyFileSafely(
                               outside,
                               QDir(m_data).filePath(QStringLiteral("Internal Games/copy")))
                        .errorText;
                },
                false};
    if (name == u"commands file")
        return {QDir(m_data).filePath(QStringLiteral("Configurations/Morvalinth-commands.conf")),
                [this] { m_command = QStringLiteral("echo new"); },
                [=, this] {
                    emulator::CommandLine line;
                    for (int i = 0; i < 20; ++i)
                        line.arguments << QStringLiteral("-c") << m_command;
                    return emulator::fitCommandCount(
                               line, conftest::dosbox074(),
                               QDir(m_data).filePath(
                                   QStringLiteral("Configurations/Morvalinth-commands.conf")))
                        .errorText;
                },
                false};
    if (name == u"help page")
        return {
            QDir(m_data).filePath(QStringLiteral("Help/index.html")), [] {},
            [=, this] {
                return menus::writeHelpPage(QDir(m_data).filePath(QStringLiteral("Help"))).reason;
            },
            false};
    if (name == u"blank image")
        return {QDir(m_game).filePath(QStringLiteral("Disk.img")), [] {},
                [=, this] {
                    return images::writeBlankImage(floppy, m_game, QStringLiteral("Disk"), false,
                                                   true)
                        .failure;
                },
                false, QStringLiteral("cannot be written to")};
    return {};
}

void TestFullDisk::everyWriterKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("disk");
    const char *writers[]
        = {"preferences",        "standard settings", "standard overlay", "games list",
           "small games list",   "games list copy",   "toolbox programs", "included games",
           "game configuration", "AUTOEXEC.BAT",      "file copy",        "commands file",
           "help page",          "blank image"};
    for (const char *name : writers) {
        QTest::addRow("%s, full disk", name) << QString::fromLatin1(name) << int(Disk::Full);
        QTest::addRow("%s, read-only disk", name)
            << QString::fromLatin1(name) << int(Disk::ReadOnly);
    }
}

void TestFullDisk::everyWriterKeepsTheOldFile()
{
    QFETCH(QString, writer);
    QFETCH(int, disk);
    const Writer w = this->writer(writer);
    QVERIFY(!w.file.isEmpty());

    // The old file, written by the writer itself while there is room.
    slotAt(0).DrivesOverlay[1] = QStringLiteral("/srv/overlay");
    if (writer == u"game configuration") {
        QVERIFY(emulator::writeConfiguration(App.CurrentSelGame, emulator::ConfRunFlags::fromApp(),
                                             emulator::ConfFile::Fallback)
                    .ok());
    }
    if (writer == u"help page") {
        QVERIFY(core::SaveFile::save(w.file, "the old file\n", true).ok());
    } else {
        if (writer == u"file copy") {
            QVERIFY(core::SaveFile::save(w.file, "the old copy\n").ok());
        } else {
            const QString ignored = w.save();
            Q_UNUSED(ignored)
        }
    }
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
    const QByteArray before = mvtest::fileBytesOrMissing(w.file);
    QVERIFY2(before.size() > 0, qPrintable(w.file));
    m_sink->answers.clear();

    w.change();
    QVERIFY(spoilDataDisk(Disk(disk)));
    const QString reason = disk == int(Disk::Full) ? reasonOf(Disk::Full) : w.readOnlyReport;

    const QString report = w.save();
    QCOMPARE(mvtest::fileBytesOrMissing(w.file), before);
    QCOMPARE(leftovers(w.file), QStringList());
    QVERIFY2(report.contains(reason), qPrintable(report));
    if (w.reportsToUser) {
        const QString messages = m_sink->messages.join(u'\n');
        QVERIFY2(messages.contains(QDir::toNativeSeparators(w.file)), qPrintable(messages));
        QVERIFY2(messages.contains(reason), qPrintable(messages));
    }
}

// A start that cannot use its data folder names the folder that is the problem, and why.
void TestFullDisk::dataFolderProblemsNameTheFolder_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("folder"); // below the data folder
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("exists"); // the folder is there: it cannot be written, not made
    QTest::newRow("read-only") << "read-only"
                               << ""
                               << "Read-only file system" << true;
    QTest::newRow("games list a file") << "file"
                                       << "Games List"
                                       << "A file stands" << false;
    QTest::newRow("configurations a file") << "file"
                                           << "Configurations"
                                           << "A file stands" << false;
    QTest::newRow("preferences a link loop") << "loop"
                                             << "Preferences"
                                             << "Too many levels of symbolic links" << false;
}

void TestFullDisk::dataFolderProblemsNameTheFolder()
{
    QFETCH(QString, problem);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    QFETCH(bool, exists);
    const QString path = folder.isEmpty() ? m_data : QDir(m_data).filePath(folder);
    if (problem == u"read-only") {
        QVERIFY(spoilDataDisk(Disk::ReadOnly));
    } else {
        QVERIFY(QDir(path).removeRecursively());
        if (problem == u"file")
            QVERIFY(core::SaveFile::save(path, "in the way").ok());
        else
            QVERIFY(QFile::link(path, path));
    }
    const core::DataFolderCheck check = core::checkDataFolders();
    QVERIFY(!check.complete);
    QCOMPARE(check.folder, QDir::toNativeSeparators(path));
    QVERIFY2(check.reason.contains(reason), qPrintable(check.reason));
    QCOMPARE(check.exists, exists);
    QCOMPARE(core::dataFolderProblemTitle(check).contains(QLatin1String("cannot write in")),
             exists);
    QCOMPARE(core::dataFolderProblemTitle(check).contains(QLatin1String("cannot create")), !exists);
}

namespace {

QString gamesListFile()
{
    return data::gamesListFolder() + QStringLiteral("/User's Games8.MvGamesX64");
}

// Each save puts a new file in the old one's place: a new inode.
qulonglong inodeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qulonglong(info.st_ino) : 0;
}

// Short waits, so that the test need not wait as long as a user would not notice.
constexpr startup::AutoSaveWaits kWaits {150, 3000, 600};

} // namespace

// Typing, a slider dragged, fifty games dropped at once: many changes in a row, one save once they
// have paused, and every change of the burst in it.
void TestFullDisk::burstOfChangesIsWrittenOnce_data()
{
    QTest::addColumn<QString>("burst");
    QTest::newRow("typing a description") << "typing";
    QTest::newRow("dragging a slider") << "slider";
    QTest::newRow("fifty games dropped") << "drop";
}

void TestFullDisk::burstOfChangesIsWrittenOnce()
{
    QFETCH(QString, burst);
    startup::AutoSave save(kWaits);
    QVERIFY(save.saveNow().isEmpty());
    save.finishWriting();
    QVERIFY(App.GamesHasBeenSaved);
    const qulonglong before = inodeOf(gamesListFile());
    QVERIFY(before != 0);
    QSignalSpy saved(&save, &startup::AutoSave::saveRanForTesting);
    const qint64 slot = core::kFirstUserGameSlot;

    QElapsedTimer burstTime;
    burstTime.start();
    QString expected;
    if (burst == u"typing") {
        const QString typed = QStringLiteral("A keen game, typed key by key");
        for (qsizetype i = 1; i <= typed.size(); ++i) {
            editSlot(slot, [&](GameSlot &g) { g.GameDescription[0] = typed.left(i); });
            QTest::qWait(10);
        }
        expected = typed;
    } else if (burst == u"slider") {
        for (qint64 volume = 100; volume >= 40; volume -= 2) {
            editSlot(slot, [volume](GameSlot &g) { g.Autoexec[2] = QString::number(volume); });
            QTest::qWait(10);
        }
        expected = QStringLiteral("40");
    } else {
        const qint64 first = App.NumberOfGames + 1;
        App.NumberOfGames += 50;
        QVERIFY(data::sizeGameSlots());
        QList<qint64> added;
        for (qint64 s = first; s <= App.NumberOfGames; ++s) {
            slotAt(s) = slotAt(slot);
            slotAt(s).GameTitle = QStringLiteral("Dropped ") + QString::number(s);
            added << s;
        }
        markSlotsChanged(added);
        expected = QStringLiteral("Dropped ") + QString::number(App.NumberOfGames);
    }
    const qint64 burstMs = burstTime.elapsed();
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 10000);
    // Nothing more to write: no save follows.
    QTest::qWait(3 * kWaits.quietMilliseconds);
    QCOMPARE(saved.count(), 1);
    QVERIFY(saved.first().first().value<QList<startup::SaveFailure>>().isEmpty());
    QVERIFY(App.GamesHasBeenSaved);
    QVERIFY(inodeOf(gamesListFile()) != before);
    QVERIFY(mvtest::fileBytesOrMissing(gamesListFile()).contains(expected.toUtf8()));
    // A burst longer than the longest wait would have been saved part-way: it was not.
    QVERIFY(burstMs < kWaits.longestMilliseconds);
    QVERIFY(m_sink->messages.isEmpty());
}

// A disk that is full or read-only while the program saves on its own: the user is told once, with
// the file and the reason; the change stays in memory, marked unsaved, and is written as soon as
// the disk takes it again, by the next change or by the retry. The quit still tries and asks.
void TestFullDisk::backgroundSaveFailureIsToldOnce_data()
{
    QTest::addColumn<int>("disk");
    QTest::addColumn<bool>("byRetry"); // the disk's room comes back without a change
    QTest::newRow("full disk, next change") << int(Disk::Full) << false;
    QTest::newRow("full disk, retry") << int(Disk::Full) << true;
    QTest::newRow("read-only disk, next change") << int(Disk::ReadOnly) << false;
}

void TestFullDisk::backgroundSaveFailureIsToldOnce()
{
    QFETCH(int, disk);
    QFETCH(bool, byRetry);
    startup::AutoSave save(kWaits);
    QVERIFY(save.saveNow().isEmpty());
    save.finishWriting();
    QVERIFY(App.GamesHasBeenSaved);
    const QByteArray before = mvtest::fileBytesOrMissing(gamesListFile());
    const qint64 slot = core::kFirstUserGameSlot;

    QVERIFY(spoilDataDisk(Disk(disk)));
    const QString reason = reasonOf(Disk(disk));
    editSlot(slot, [](GameSlot &g) { g.GameTitle = QStringLiteral("Keen 4: Goodbye Galaxy"); });
    QTRY_COMPARE_WITH_TIMEOUT(m_sink->messages.size(), 1, 10000);
    const QString told = m_sink->messages.constFirst();
    QVERIFY2(told.startsWith(startup::AutoSave::failureText()), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(gamesListFile())), qPrintable(told));
    QVERIFY2(told.contains(reason), qPrintable(told));
    QVERIFY(!App.GamesHasBeenSaved);
    QCOMPARE(mvtest::fileBytesOrMissing(gamesListFile()), before);
    QCOMPARE(leftovers(gamesListFile()), QStringList());

    // More changes and retries while the disk stays as it is: nothing more is said.
    QSignalSpy saved(&save, &startup::AutoSave::saveRanForTesting);
    editSlot(slot, [](GameSlot &g) { g.GameDescription[0] = QStringLiteral("Episode 4"); });
    QTRY_VERIFY_WITH_TIMEOUT(saved.count() >= 2, 10000); // after the change, then the retry
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(slotAt(slot).GameTitle, QStringLiteral("Keen 4: Goodbye Galaxy"));
    QVERIFY(!App.GamesHasBeenSaved);

    // The quit tries again and asks, as it always did; the user stays.
    save.finishWriting();
    m_sink->answers = {1}; // Don't quit
    const startup::QuitOutcome quit = startup::runQuitSequence();
    QVERIFY(!quit.quit);
    QVERIFY(!quit.failures.isEmpty());
    QCOMPARE(m_sink->questions.size(), 1);
    QVERIFY(m_sink->questions.constFirst().contains(QDir::toNativeSeparators(gamesListFile())));
    QCOMPARE(mvtest::fileBytesOrMissing(gamesListFile()), before);

    // Room again: the changes reach the disk, without another word.
    if (disk == int(Disk::Full)) {
        QVERIFY(QFile::remove(QDir(m_data).filePath(QStringLiteral("filler"))));
    } else {
        unmount(m_data);
        m_bound = false;
    }
    if (!byRetry)
        editSlot(slot, [](GameSlot &g) { g.GameDescription[1] = QStringLiteral("by id"); });
    QTRY_VERIFY_WITH_TIMEOUT(App.GamesHasBeenSaved, 10000);
    const QByteArray after = mvtest::fileBytesOrMissing(gamesListFile());
    QVERIFY(after.contains("Keen 4: Goodbye Galaxy"));
    QVERIFY(after.contains("Episode 4"));
    QCOMPARE(m_sink->messages.size(), 1);
}

// The standard profile has no file of its own to mark unsaved and the run window is no part of the
// preferences (which write their files when they close): what the user chooses there for plain
// DOSBox reaches the standard-settings file soon after, without a quit.
void TestFullDisk::standardProfileChangeIsWrittenSoon()
{
    QTemporaryDir record;
    QVERIFY(record.isValid());
    qputenv("MV_FAKE_RECORD", record.filePath(QStringLiteral("run.json")).toLocal8Bit());
    App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
    App.PathToAppSupport = m_data;
    startup::AutoSave save(kWaits);
    QVERIFY(save.saveNow().isEmpty());
    save.finishWriting();
    const QByteArray before = mvtest::fileBytesOrMissing(data::dosbPrefs80Path());
    QVERIFY(before != "<missing>");
    const qint64 frameskip = slotAt(0).frameskip;

    settings::RunDosboxWindow *window = settings::openRunDosboxWindow(nullptr);
    auto *slider = window->findChild<QSlider *>(QStringLiteral("RunDosbSlider"));
    QVERIFY(slider);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    auto *ok = window->findChild<QPushButton *>(QStringLiteral("OKButton0"));
    QVERIFY(ok);
    ok->click();
    QCOMPARE(slotAt(0).frameskip, frameskip + 2);

    QTRY_VERIFY_WITH_TIMEOUT(mvtest::fileBytesOrMissing(data::dosbPrefs80Path()) != before, 10000);
    // What is on the disk is the profile the user chose.
    slotAt(0).frameskip = frameskip;
    QCOMPARE(data::readStandardSettings().status, data::SettingsFileStatus::Done);
    QCOMPARE(slotAt(0).frameskip, frameskip + 2);
    QTRY_VERIFY_WITH_TIMEOUT(emulator::Runs::instance().running().isEmpty(), 10000);
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
    QVERIFY(QFile::exists(record.filePath(QStringLiteral("run.json"))));
    qunsetenv("MV_FAKE_RECORD");
}

// A save that fails while the user is still typing (the longest wait forces it) is not told then:
// the message would take the keys meant for the field. It comes once the user pauses.
void TestFullDisk::failureWaitsUntilTheUserPauses()
{
    const startup::AutoSaveWaits waits {150, 400, 5000};
    startup::AutoSave save(waits);
    QVERIFY(save.saveNow().isEmpty());
    save.finishWriting();
    fillUp(m_data);
    QSignalSpy saved(&save, &startup::AutoSave::saveRanForTesting);
    const qint64 slot = core::kFirstUserGameSlot;
    const QString typed = QStringLiteral("A long description typed without a pause, key by key");
    // A key every 25 ms, well inside the quiet wait: the user does not pause.
    for (qsizetype i = 1; i <= typed.size(); ++i) {
        editSlot(slot, [&](GameSlot &g) { g.GameDescription[0] = typed.left(i); });
        QTest::qWait(25);
    }
    QVERIFY(!saved.isEmpty());
    QVERIFY(!saved.first().first().value<QList<startup::SaveFailure>>().isEmpty());
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
    QTRY_COMPARE_WITH_TIMEOUT(m_sink->messages.size(), 1, 5000);
    QVERIFY(m_sink->messages.constFirst().contains(QDir::toNativeSeparators(gamesListFile())));
    QVERIFY(!App.GamesHasBeenSaved);
    save.finishWriting();
}

// The quit stops the saves, and the user may stay after all: at the question about a running
// emulator (nothing written) or after the quit said what it could not write. The saves go on as
// they were: a change not yet written is written, and a failure not yet told (the user was typing)
// is told once, unless the quit has just told it.
void TestFullDisk::cancelledQuitLeavesTheSavesAsTheyWere_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("quitWrote"); // the user stayed after the quit's own question
    QTest::newRow("change not yet written") << false << false;
    QTest::newRow("failure not yet told") << true << false;
    QTest::newRow("failure told by the quit") << true << true;
}

void TestFullDisk::cancelledQuitLeavesTheSavesAsTheyWere()
{
    QFETCH(bool, diskFull);
    QFETCH(bool, quitWrote);
    const startup::AutoSaveWaits waits {150, 400, 5000};
    startup::AutoSave save(waits);
    QVERIFY(save.saveNow().isEmpty());
    save.finishWriting();
    QVERIFY(App.GamesHasBeenSaved);
    if (diskFull)
        fillUp(m_data);
    QSignalSpy saved(&save, &startup::AutoSave::saveRanForTesting);
    const qint64 slot = core::kFirstUserGameSlot;
    const QString typed = QStringLiteral("A long description typed without a pause, key by key");
    if (diskFull) {
        // A key every 25 ms: the longest wait forces a save, whose failure waits for a pause.
        for (qsizetype i = 1; i <= typed.size(); ++i) {
            editSlot(slot, [&](GameSlot &g) { g.GameDescription[0] = typed.left(i); });
            QTest::qWait(25);
        }
        QVERIFY(!saved.isEmpty());
    } else {
        editSlot(slot, [&](GameSlot &g) { g.GameDescription[0] = typed; });
    }
    QVERIFY(m_sink->messages.isEmpty());

    save.stop();
    if (quitWrote) {
        m_sink->answers = {1}; // Don't quit
        const startup::QuitOutcome quit = startup::runQuitSequence();
        QVERIFY(!quit.quit);
        QVERIFY(!quit.failures.isEmpty());
        QCOMPARE(m_sink->questions.size(), 1);
    }
    save.carryOn(quitWrote);

    if (!diskFull) {
        QTRY_VERIFY_WITH_TIMEOUT(App.GamesHasBeenSaved, 5000);
        QVERIFY(mvtest::fileBytesOrMissing(gamesListFile()).contains(typed.toUtf8()));
    } else if (!quitWrote) {
        QTRY_COMPARE_WITH_TIMEOUT(m_sink->messages.size(), 1, 5000);
        QVERIFY(m_sink->messages.constFirst().startsWith(startup::AutoSave::failureText()));
        QVERIFY(m_sink->messages.constFirst().contains(QDir::toNativeSeparators(gamesListFile())));
    }
    // Past the next save nothing more is said: each failure is told once.
    QTest::qWait(3 * waits.quietMilliseconds);
    QCOMPARE(m_sink->messages.size(), diskFull && !quitWrote ? 1 : 0);
    save.finishWriting();
}

// A restore while the list of a change is still on its way to the disk: the older list must not
// land over the restored one once its thread ends.
void TestFullDisk::restoreWaitsForTheListOnItsWay()
{
    startup::AutoSave save(kWaits);
    QVERIFY(save.saveNow().isEmpty());
    save.finishWriting();
    const qint64 slot = core::kFirstUserGameSlot;
    editSlot(slot, [](GameSlot &g) { g.GameTitle = QStringLiteral("Kept in the copy"); });
    QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
    const QString copy = data::gamesListCopyFileName();

    editSlot(slot, [](GameSlot &g) { g.GameTitle = QStringLiteral("Changed after the copy"); });
    QSignalSpy saved(&save, &startup::AutoSave::saveRanForTesting);
    QVERIFY(save.saveNow().isEmpty()); // the list goes to the disk on its own thread
    const windows::RestoreResult restored
        = windows::restoreGamesListFromCopy(core::GamesListFormat::Current, copy);
    QVERIFY(restored.ok());
    // The list on its way had ended before the restore touched the file.
    QCOMPARE(saved.count(), 1);
    // Past three quiet waits no later save has put the older list back.
    QTest::qWait(3 * kWaits.quietMilliseconds);
    QCOMPARE(slotAt(slot).GameTitle, QStringLiteral("Kept in the copy"));
    QVERIFY(App.GamesHasBeenSaved);
    const QByteArray onDisk = mvtest::fileBytesOrMissing(gamesListFile());
    QVERIFY(onDisk.contains("Kept in the copy"));
    QVERIFY(!onDisk.contains("Changed after the copy"));
}

// A run reads copies of its files in a home of its own in the data folder: the configuration of
// its profile folder and the batch beside it, the user's own settings of a run without a file of
// the program's, and, where its settings name a captures folder or a key map, the note of where
// what it writes goes and the key map's copy. A disk that cannot take them must not start the
// emulator on a half or missing copy (it would run with no mounts, or on nobody's settings, and
// lose what it writes with its home): the run is not started, the user is told which file and why,
// and no home of it is left. Once there is room again the same run starts.
void TestFullDisk::runThatCannotCopyWhatItReadsIsNotStarted_data()
{
    QTest::addColumn<QString>("reads");
    QTest::addColumn<QString>("told"); // the end of the file named
    QTest::addColumn<platform::SandboxMode>("mode");
    QTest::addColumn<bool>("auxiliary"); // a small run of its own (help, MIDI list, CD count)
    using platform::SandboxMode;
    const QString batch = u'/' + QLatin1String(emulator::AutoexecBatchName);
    for (const SandboxMode mode : {SandboxMode::Namespace, SandboxMode::KernelRuleset}) {
        const char *in = mode == SandboxMode::Namespace ? "namespace" : "kernel ruleset";
        const auto row = [&](const char *reads, const QString &told, bool auxiliary = false) {
            QTest::addRow("%s%s, %s", reads, auxiliary ? ", auxiliary run" : "", in)
                << QString::fromLatin1(reads) << told << mode << auxiliary;
        };
        row("profile configuration", QStringLiteral("/Keen.conf"));
        row("profile batch", batch);
        row("user settings", QStringLiteral("/.dosbox/dosbox-0.74-3.conf"));
        row("user settings", QStringLiteral("/.dosbox/dosbox-0.74-3.conf"), true);
        row("written game configuration", QStringLiteral(".outputs"));
        // Nor even its home: the run would be given no copy of its configuration at all.
        row("home", QLatin1String(core::EmulatorSettingsSubfolder) + QStringLiteral("/DOSBox"));
    }
}

void TestFullDisk::runThatCannotCopyWhatItReadsIsNotStarted()
{
    QFETCH(QString, reads);
    QFETCH(QString, told);
    QFETCH(platform::SandboxMode, mode);
    QFETCH(bool, auxiliary);
    MV_REQUIRE_RUN_MODE(mode);
    mvtest::holdRunsIn(mode);
    // The game's drive and the places its settings name lie outside the data folder.
    const QString game = m_outside.filePath(QStringLiteral("Keen"));
    QVERIFY(QDir().mkpath(game));
    emulator::CommandLine line;
    line.program = QStringLiteral(MV_FAKE_EMULATOR);
    line.workingDirectory = game;
    const QString mount = QStringLiteral("mount c \"") + game + u'"';
    line.ownDriveLines = {mount};
    const QString home = mvtest::homePath();
    const QString profile = QDir(m_data).filePath(QStringLiteral("Configurations/Keen"));
    if (reads.startsWith(u"profile") || reads == u"home") {
        // Of its own it names no place the run writes: the copy is the first file written.
        QVERIFY(mvtest::writeFile(profile + QStringLiteral("/Keen.conf"),
                                  "[autoexec]\n" + mount.toUtf8() + "\ncall mvautoex.bat\n"));
        if (reads == u"profile batch")
            QVERIFY(mvtest::writeFile(profile + u'/' + QLatin1String(emulator::AutoexecBatchName),
                                      "echo batch\r\n"));
        line.arguments = {QStringLiteral("-conf"), profile + QStringLiteral("/Keen.conf")};
    } else if (reads == u"written game configuration") {
        QVERIFY(mvtest::writeFile(home + QStringLiteral("/Keys/mapper.map"), "the keys"));
        slotAt(core::kFirstUserGameSlot).PathToMapper = home + QStringLiteral("/Keys/");
        const emulator::ConfWriteResult written = emulator::writeConfiguration(
            core::kFirstUserGameSlot, emulator::ConfRunFlags::fromApp(), emulator::ConfFile::Own);
        QVERIFY2(written.ok(), qPrintable(written.errorText));
        line.arguments = {QStringLiteral("-conf"), QFileInfo(written.path).absoluteFilePath()};
    } else {
        QVERIFY(mvtest::writeFile(home + QStringLiteral("/.dosbox/dosbox-0.74-3.conf"),
                                  "[autoexec]\necho mine\n"));
        line.arguments = {QStringLiteral("-c"), mount};
    }
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));

    const auto start = [&] {
        if (auxiliary)
            return (new emulator::AuxiliaryRun(this))->start(line);
        return (new emulator::EmulatorRun(line, this))->start();
    };
    fillUp(m_data);
    if (reads == u"home")
        useUpFiles(m_data);
    QVERIFY(!start());
    QCOMPARE(m_sink->messages.size(), 1);
    const QStringList lines = m_sink->messages.constFirst().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), emulator::runFileNotWrittenText());
    const QString runs = emulator::emulatorSettingsHome(App.CurrentDOSbName);
    QVERIFY2(lines.at(1).startsWith(QDir::toNativeSeparators(runs))
                 && lines.at(1).endsWith(QDir::toNativeSeparators(told)),
             qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QStringLiteral("No space left on device"));
    QTRY_VERIFY(mvtest::runHomesLeft().isEmpty());

    QVERIFY(QFile::remove(QDir(m_data).filePath(QStringLiteral("filler"))));
    QVERIFY(QDir(QDir(m_data).filePath(QStringLiteral("files"))).removeRecursively());
    m_sink->messages.clear();
    QVERIFY(start());
    QTRY_VERIFY_WITH_TIMEOUT(mvtest::runHomesLeft().isEmpty(), 10000);
    QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join(u'\n')));
}

// Before a list is replaced (by a restore, by this session's list over one another program put
// there, by a backup copy over a damaged list) and before a damaged settings file is saved over,
// the file is kept aside; where that cannot be done it is not replaced, and the user is told the
// system's reason too, not only that nothing was replaced.
void TestFullDisk::listNotKeptAsideSaysWhy_data()
{
    QTest::addColumn<QString>("replacing");
    QTest::addColumn<int>("disk");
    for (const char *name :
         {"restore", "list changed on disk", "damaged settings", "damaged list with a copy"}) {
        QTest::addRow("%s, full disk", name) << QString::fromLatin1(name) << int(Disk::Full);
        QTest::addRow("%s, read-only disk", name)
            << QString::fromLatin1(name) << int(Disk::ReadOnly);
    }
}

void TestFullDisk::listNotKeptAsideSaysWhy()
{
    QFETCH(QString, replacing);
    QFETCH(int, disk);
    const QString list = gamesListFile();
    QString file = list;
    QVERIFY(data::writeGamesList().saved());
    if (replacing == u"restore") {
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
    } else if (replacing == u"list changed on disk") {
        // Another program's list, in a file of its own.
        QByteArray other = mvtest::fileBytesOrMissing(list);
        other.replace("Keen 14", "Other 14");
        QVERIFY(QFile::remove(list));
        QVERIFY(core::SaveFile::save(list, other).ok());
        m_sink->answers << 1; // keep this session's list
    } else if (replacing == u"damaged settings") {
        data::savePreferences();
        file = data::prefs80Path();
        QByteArray damaged = mvtest::fileBytesOrMissing(file);
        damaged.truncate(damaged.size() / 2);
        QVERIFY(core::SaveFile::save(file, damaged).ok());
    } else {
        QCOMPARE(windows::saveGamesListCopy(), windows::CopySaveStatus::Saved);
        QVERIFY(core::SaveFile::save(list, "2\nfifteen\n").ok());
    }
    const QByteArray before = mvtest::fileBytesOrMissing(file);
    m_sink->messages.clear();

    QVERIFY(spoilDataDisk(Disk(disk)));
    const QString reason = reasonOf(Disk(disk));

    if (replacing == u"restore") {
        const windows::RestoreResult restored = windows::restoreGamesListFromCopy(
            core::GamesListFormat::Current, data::gamesListCopyFileName());
        QCOMPARE(restored.status, windows::RestoreResult::Status::NotKeptAside);
        QVERIFY2(restored.failure.contains(reason), qPrintable(restored.failure));
    } else if (replacing == u"list changed on disk") {
        QVERIFY(!data::writeGamesList().saved());
    } else if (replacing == u"damaged settings") {
        resetAppForTesting();
        QVERIFY(data::sizeGameSlots());
        App.DasProgrammStartet = true;
        const startup::PreferencesChoice read = startup::readSettingsFiles();
        QVERIFY(read.preferences.readOnlyInPart());
        QVERIFY(App.SettingsFilesNotToWrite.contains(file));
    } else {
        resetAppForTesting();
        QVERIFY(data::sizeGameSlots());
        App.DasProgrammStartet = true;
        const startup::GamesListChoice read = startup::readUserGamesList();
        QVERIFY(!read.restoredFromCopy);
        QVERIFY(App.DontSaveGames);
        QVERIFY(App.NumberOfGames > core::kFirstUserGameSlot);
        QVERIFY(m_sink->messages.join(u'\n').contains(startup::copyShownNotSavedText()));
    }
    QCOMPARE(mvtest::fileBytesOrMissing(file), before);
    const QString told = m_sink->messages.join(u'\n');
    if (replacing != u"restore") {
        QVERIFY2(told.contains(QDir::toNativeSeparators(file)), qPrintable(told));
        QVERIFY2(told.contains(reason), qPrintable(told));
    }
}

int main(int argc, char **argv)
{
    // Before any thread is started: a user namespace takes a process of one.
    mvtest::enterOwnMountNamespace();
    TestFullDisk tc;
    return mvtest::runTest(&tc, argc, argv);
}

#include "tst_fulldisk.moc"
