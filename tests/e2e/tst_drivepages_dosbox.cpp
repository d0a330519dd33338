// A game whose drives are set up only through the drive pages, as a user clicks them, saved,
// read back as the program starts, and run on the real DOSBox as a double click runs it: A: with
// two floppy images ticked, drive C at mount level 1 with the program chosen in the popups, a
// hard-disk image as D:, and a CD-ROM folder on the page's E: with a label and "-usecd 2". Its
// batch program reads a file from each drive and writes the DOS drive list. A game on a floppy
// image alone runs from A:.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "common/DiskImages.h"
#include "common/FileDialogs.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/RepairState.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "emulator/VersionQuery.h"
#include "mainwindow/drives/FloppyCdDrivePage.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "mounting/GuardTexts.h"
#include "mounting/MountState.h"
#include "platform/ModifierKeys.h"
#include "startup/StartupSequence.h"

using namespace mvtest;

namespace {

template<class Control> Control *control(QWidget *page, const QString &name)
{
    auto *found = page->findChild<Control *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void click(QWidget *page, const QString &name)
{
    QTest::mouseClick(control<QAbstractButton>(page, name), Qt::LeftButton);
}

// Chooses the row `text` of a popup as the user does: the popup's activation.
void choose(QWidget *page, const QString &name, const QString &text)
{
    auto *popup = control<QComboBox>(page, name);
    const int row = popup->findText(text);
    if (row < 0)
        qFatal("no row %s in %s", qPrintable(text), qPrintable(name));
    popup->setCurrentIndex(row);
    emit popup->activated(row);
}

constexpr char kTitle[] = "Set up on the drive pages";

} // namespace

class TestDrivePagesDosbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingSink> m_sink;
    QString m_gameFolder;

    // The files of the game as the user keeps them.
    void makeFiles()
    {
        m_gameFolder = inHome(QStringLiteral("DOS/GAMES/PANES"));
        QVERIFY(writeFile(m_gameFolder + QStringLiteral("/GAME.BAT"),
                          "@echo off\r\n"
                          "type a:\\FLOPPY1.TXT> MARKER.TXT\r\n"
                          "type d:\\HDD.TXT>> MARKER.TXT\r\n"
                          "type e:\\CD.TXT>> MARKER.TXT\r\n"
                          "cd>> MARKER.TXT\r\n"
                          "mount>> MARKER.TXT\r\n"));
        QVERIFY(writeFile(m_gameFolder + QStringLiteral("/README.TXT"), "read me\r\n"));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("Floppies"))));
        QVERIFY(makeFat12Floppy(inHome(QStringLiteral("Floppies/disk1.img")),
                                {{"FLOPPY1.TXT", "from-floppy-one\r\n"}}));
        QVERIFY(makeFat12Floppy(inHome(QStringLiteral("Floppies/disk2.img")),
                                {{"FLOPPY2.TXT", "from-floppy-two\r\n"}}));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("Hard Disks"))));
        QVERIFY(makeFat16HardDisk(inHome(QStringLiteral("Hard Disks/drive-d.img")),
                                  {{"HDD.TXT", "from-hard-disk-d\r\n"}}));
        QVERIFY(writeFile(inHome(QStringLiteral("CD Folder/CD.TXT")), "from-cd-e\r\n"));
    }

    // The program's files: the emulator found, a standard profile, one new game with its title.
    qint64 makeProgram()
    {
        if (!mvtest::startFreshWithDosbox074())
            return -1;
        App.PathToDosbox = realDosbox();
        App.QuitDbwhengquits = true;
        App.MountToolboxasdrive = QStringLiteral("T:");
        const qint64 slot
            = mvtest::addUserGame(QString::fromLatin1(kTitle), QStringLiteral("Panes"));
        if (slot < 0)
            return -1;
        App.CurrentSelGame = slot;
        App.csg = slot;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        return slot;
    }

    // Runs the selected game as a double click runs it, to its end: the configuration it was
    // given and DOSBox's output, which holds none of its complaints.
    void runSelectedGame(QString &configuration, QString &output)
    {
        m_sink->messages.clear();
        emulator::EmulatorRun *run
            = emulator::runGame(emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        const QStringList arguments = run->commandLine().arguments;
        const qsizetype conf = arguments.indexOf(QStringLiteral("-conf"));
        QVERIFY(conf >= 0 && conf + 1 < arguments.size());
        configuration = QString::fromUtf8(fileBytes(arguments.at(conf + 1)));
        QSignalSpy ended(run, &emulator::EmulatorRun::ended);
        QVERIFY(ended.wait(60000));
        output = run->output();
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(output));
    }

    // Every drive of the game, set up on the pages.
    void setUpOnThePages(qint64 slot, const EmulatorFacts &facts)
    {
        mvtest::FileDialogAnswers dialogs;

        mainwindow::FloppyCdDrivePage floppy(mainwindow::FloppyCdDrivePage::Kind::Floppy);
        floppy.show();
        floppy.showSlot(slot, facts);
        click(&floppy, QStringLiteral("DrvFloppyImgCanvas"));
        dialogs.answer(inHome(QStringLiteral("Floppies")));
        click(&floppy, QStringLiteral("DriveBrowseImgBtn"));
        auto *images = control<QListWidget>(&floppy, QStringLiteral("DrvImgLb"));
        QCOMPARE(images->count(), 2);
        images->item(0)->setCheckState(Qt::Checked);
        images->item(1)->setCheckState(Qt::Checked);

        mainwindow::HardDiskDrivePage hdd;
        hdd.show();
        hdd.showSlot(slot, facts);
        click(&hdd, QStringLiteral("DrvHddFldrCanvas"));
        dialogs.answer(m_gameFolder);
        click(&hdd, QStringLiteral("BrowseFldrDriveC0"));
        choose(&hdd, QStringLiteral("DriveC_Popup"), QStringLiteral("GAMES"));
        choose(&hdd, QStringLiteral("GameExePopup"), QStringLiteral("GAME.BAT"));
        click(&hdd, QStringLiteral("DrvLtrHDDSegment1"));
        click(&hdd, QStringLiteral("DrvHddImgCanvas"));
        dialogs.answer(inHome(QStringLiteral("Hard Disks/drive-d.img")));
        click(&hdd, QStringLiteral("BrowseHddImgBtn"));

        mainwindow::FloppyCdDrivePage cd(mainwindow::FloppyCdDrivePage::Kind::CdRom);
        cd.show();
        cd.showSlot(slot, facts);
        // Hard disk D: is in use: the page opens on E:.
        QCOMPARE(cd.drive(), 4);
        click(&cd, QStringLiteral("DrvFloppyFldrCanvas"));
        dialogs.answer(inHome(QStringLiteral("CD Folder")));
        click(&cd, QStringLiteral("DriveBrowseFldrBtn0"));
        auto *label = control<QLineEdit>(&cd, QStringLiteral("DrvFloppyLabel"));
        label->setFocus();
        QTest::keyClicks(label, QStringLiteral("GAMECD"));
        click(&cd, QStringLiteral("LowLevelCheckbox"));
        choose(&cd, QStringLiteral("DrvFldrCDPopup"), QStringLiteral("2"));
        QVERIFY(dialogs.refused.isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        // The old sink goes first: it puts back the one it replaced when it is destroyed.
        m_sink.reset();
        m_sink = std::make_unique<RecordingSink>();
    }

    void cleanupTestCase()
    {
        mvtest::quitRunningEmulators();
        emulator::Runs::instance().clear();
        m_sink.reset();
        platform::setOptionKeyForTesting(std::nullopt);
    }

    void gameSetUpOnThePagesRuns()
    {
        makeFiles();
        QVERIFY(!QTest::currentTestFailed());
        const qint64 slot = makeProgram();
        QVERIFY(slot > 0);
        setUpOnThePages(slot, EmulatorFacts::fromApp());
        QVERIFY(!QTest::currentTestFailed());
        {
            const GameSlot &g = slotAt(slot);
            QCOMPARE(g.ImgMntCount[0], 2);
            QCOMPARE(g.Mntnumber, 1);
            QCOMPARE(g.GameExefile, QStringLiteral("GAME.BAT"));
            QCOMPARE(g.ImgMntHdd[1], QStringLiteral("drive-d.img"));
            QCOMPARE(g.ImgMntCount[2], 1);
            QCOMPARE(g.Drivepathes[4], QStringLiteral("~/CD Folder"));
            QCOMPARE(g.Drivelabels[4], QStringLiteral("GAMECD"));
            QCOMPARE(g.UsecdNmbr[1], 2);
            QVERIFY(!App.GamesHasBeenSaved);
        }
        QVERIFY(data::writeGamesList().saved());
        data::savePreferences();

        // The program as it starts: nothing of the above is left in memory.
        resetAppForTesting();
        data::resetRepairStateForTesting();
        emulator::clearVersionQueryCacheForTesting();
        startup::installProgramHooks();
        m_sink->messages.clear();
        const startup::StartupResult started = startup::runStartupSequence();
        QVERIFY(started.foldersReady);
        QVERIFY2(started.games.list.ok(), qPrintable(started.games.list.filePath));
        QVERIFY(hasSlot(slot));
        const GameSlot &g = slotAt(slot);
        QCOMPARE(g.GameTitle, QString::fromLatin1(kTitle));
        // The hard disk's image is still there after the save.
        QCOMPARE(g.ImgMntHdd[1], QStringLiteral("drive-d.img"));
        QCOMPARE(g.DrivesMntType[2], 2);

        App.CurrentSelGame = slot;
        App.csg = slot;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        QString configuration;
        QString output;
        runSelectedGame(configuration, output);
        QVERIFY(!QTest::currentTestFailed());
        // The CD-ROM folder is on the page's letter, with its label and CD number.
        QVERIFY2(configuration.contains(QRegularExpression(
                     QStringLiteral("mount e \"[^\"]*/CD Folder\" -t cdrom -label \"GAMECD\" "
                                    "-usecd 2"))),
                 qPrintable(configuration));

        const QString marker = dosFileText(m_gameFolder + QStringLiteral("/MARKER.TXT"));
        QVERIFY2(marker.contains(QLatin1String("from-floppy-one")), qPrintable(marker + output));
        QVERIFY2(marker.contains(QLatin1String("from-hard-disk-d")), qPrintable(marker + output));
        QVERIFY2(marker.contains(QLatin1String("from-cd-e")), qPrintable(marker + output));
        // Drive C is the folder above the game folder (mount level 1).
        QVERIFY2(marker.contains(QLatin1String("C:\\PANES")), qPrintable(marker));
        // The DOS drive list: the CD-ROM drive under E:, with its label.
        QVERIFY2(marker.contains(QRegularExpression(QStringLiteral("E\\s+CDRom [^\\r\\n]*GAMECD"))),
                 qPrintable(marker));
    }

    // A drive that takes the images of a folder on a stick: once the stick is gone the game is
    // not started on a drive without them (as with a drive's folder or image that is gone), and
    // the user is told which folder, not that the drive has no images.
    void folderOfImagesThatIsGoneIsTold()
    {
        const QString floppies = inHome(QStringLiteral("Stick/Floppies"));
        QVERIFY(QDir().mkpath(floppies));
        QVERIFY(makeFat12Floppy(floppies + QStringLiteral("/game.img"),
                                {{"GAME.BAT", "@echo off\r\nver> MARKER.TXT\r\n"}}));
        const qint64 slot = makeProgram();
        QVERIFY(slot > 0);
        GameSlot &g = slotAt(slot);
        g.DrivesMntType[0] = 2;
        g.DrivesMntType[1] = 0;
        g.ImgMntPathname[0] = QStringLiteral("~/Stick/Floppies");
        g.ImgMntType[0] = QStringLiteral("fldr");
        g.GameExefile = QStringLiteral("GAME.BAT");
        QString configuration;
        QString output;
        runSelectedGame(configuration, output);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(!output.contains(QLatin1String("does not exist")), qPrintable(output));

        QVERIFY(QDir(inHome(QStringLiteral("Stick"))).removeRecursively());
        m_sink->messages.clear();
        QPointer<emulator::EmulatorRun> run
            = emulator::runGame(emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        if (run)
            mvtest::quitRunningEmulators();
        QVERIFY(!run);
        const QString told = m_sink->messages.join(u'\n');
        QVERIFY2(told.contains(mounting::missingFolderText(QStringLiteral("A"), floppies)),
                 qPrintable(told));
        QVERIFY(!QFileInfo::exists(floppies));
    }

    // A game that has only a floppy: its image on A:, drive C switched off on the hard-disk page.
    // The run changes to A: and starts the program there; its batch file writes the DOS version
    // and the drive it runs on into a file on the floppy.
    void floppyOnlyGameRuns()
    {
        const QString floppies = inHome(QStringLiteral("Floppy Only"));
        QVERIFY(QDir().mkpath(floppies));
        const QString image = floppies + QStringLiteral("/game.img");
        QVERIFY(makeFat12Floppy(image,
                                {{"GAME.BAT",
                                  "@echo off\r\n"
                                  "ver> MARKER.TXT\r\n"
                                  "cd>> MARKER.TXT\r\n"}}));
        const qint64 slot = makeProgram();
        QVERIFY(slot > 0);
        const EmulatorFacts facts = EmulatorFacts::fromApp();
        mvtest::FileDialogAnswers dialogs;
        dialogs.answer(floppies);
        mainwindow::FloppyCdDrivePage floppy(mainwindow::FloppyCdDrivePage::Kind::Floppy);
        floppy.show();
        floppy.showSlot(slot, facts);
        click(&floppy, QStringLiteral("DrvFloppyImgCanvas"));
        click(&floppy, QStringLiteral("DriveBrowseImgBtn"));
        auto *images = control<QListWidget>(&floppy, QStringLiteral("DrvImgLb"));
        QCOMPARE(images->count(), 1);
        images->item(0)->setCheckState(Qt::Checked);
        QVERIFY(dialogs.refused.isEmpty());
        mainwindow::HardDiskDrivePage hdd;
        hdd.show();
        hdd.showSlot(slot, facts);
        click(&hdd, QStringLiteral("DrvHddNoneCanvas"));
        GameSlot &g = slotAt(slot);
        QCOMPARE(g.DrivesMntType[1], 0);
        QCOMPARE(g.ImgMntFloppy[0], QStringLiteral("game.img"));
        // The program the add-game wizard found on the floppy.
        g.GameExefile = QStringLiteral("GAME.BAT");

        QString configuration;
        QString output;
        runSelectedGame(configuration, output);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(!configuration.contains(QRegularExpression(QStringLiteral("^C:"),
                                                            QRegularExpression::MultilineOption)),
                 qPrintable(configuration));
        QVERIFY2(!output.contains(QLatin1String("does not exist")), qPrintable(output));

        // The marker is a new file on the floppy: its name in the root folder, its text in a
        // cluster of its own.
        const QByteArray disk = fileBytes(image);
        QVERIFY2(disk.contains("MARKER  TXT"), qPrintable(configuration + output));
        QVERIFY2(disk.contains("DOSBox version"), qPrintable(configuration + output));
        QVERIFY2(disk.contains("A:\\\r\n"), qPrintable(configuration + output));
    }
};

MV_TEST_MAIN(TestDrivePagesDosbox)
#include "tst_drivepages_dosbox.moc"
