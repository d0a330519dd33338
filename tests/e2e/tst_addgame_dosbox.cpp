// The road of a new game, in the whole program offscreen with the real DOSBox 0.74-3: "+" and the
// add-game wizard (CD image on E:, the game folder as drive C:, a title with letters beyond
// ASCII), drive A: as two ticked floppy images on the drive page, the program and mount level of
// drive C:, a double click that runs it, a restart that brings it back as it was, and "-" that
// removes it, keeping what the user put in its profile folder. A second road boots a hard-disk
// image chosen in the wizard.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "common/FileDialogs.h"
#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RunWaits.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListOnDisk.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorRun.h"
#include "entries/AddGamesWizard.h"
#include "entries/ProfileNames.h"
#include "entries/ProgramEntry.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ShellPageTable.h"
#include "mounting/MountPoint.h"
#include "platform/ModifierKeys.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

namespace {

// Every file and folder under the home folder with its size and a hash of its bytes.
QStringList homeListing()
{
    QStringList lines;
    QDirIterator it(homePath(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo item(it.next());
        QString line = QDir(homePath()).relativeFilePath(item.filePath());
        if (item.isFile()) {
            line += u' ' + QString::number(item.size()) + u' '
                + QString::fromLatin1(QCryptographicHash::hash(readFile(item.filePath()),
                                                               QCryptographicHash::Sha1)
                                          .toHex());
        }
        lines << line;
    }
    lines.sort();
    return lines;
}

} // namespace

class AddGameRoadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    // What the folder and image dialogs answer next.
    QStringList m_folders;
    QStringList m_images;
    std::unique_ptr<mvtest::FileDialogAnswers> m_dialogs;
    qint64 m_slot = -1; // the game of the first road

    MainWindow *window() const { return m_program->window.get(); }
    entries::AddGamesWizard *wizard() const
    {
        return window()->findChild<entries::AddGamesWizard *>(QStringLiteral("AddGamesWndw"));
    }
    template<typename T = QWidget> T *control(QWidget *in, const QString &name) const
    {
        return in ? in->findChild<T *>(name) : nullptr;
    }
    void press(QWidget *in, const QString &name)
    {
        auto *button = control<QAbstractButton>(in, name);
        QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    QTableView *list() const
    {
        return control<QTableView>(window(), QStringLiteral("GametitleLb"));
    }
    int rowOf(qint64 slot) const { return window()->parts().games->filter()->rowOfSlot(slot); }

    // The program as it starts for the first time: the real DOSBox chosen, DOSBox to quit when
    // the game quits, no game listed.
    void writeFirstStart()
    {
        QVERIFY(startFreshWithDosbox074());
        App.PathToDosbox = realDosbox();
        App.QuitDbwhengquits = true;
        App.NumberOfGames = 13;
        QVERIFY(data::writeGamesList().saved());
        data::savePreferences();
    }

    void startProgram()
    {
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        installDialogs();
    }

    // The wizard opens the real folder, image and program dialogs; the test answers them.
    void installDialogs()
    {
        m_dialogs = std::make_unique<mvtest::FileDialogAnswers>();
        m_dialogs->answerApart(&m_folders, &m_images);
    }

    void openWizard()
    {
        press(window(), QStringLiteral("AddGmsBtn"));
        QVERIFY(wizard());
        QVERIFY(QTest::qWaitForWindowExposed(wizard()));
    }

    // A double click on the game's row; waits until DOSBox has ended (or, for a booted game, until
    // `done` says the game did its work, then ends it). Returns DOSBox's output.
    QString runByDoubleClick(qint64 slot, const std::function<bool()> &done = {})
    {
        const int row = rowOf(slot);
        if (row < 0)
            return QStringLiteral("<no row>");
        const QModelIndex index = list()->model()->index(row, 1);
        list()->scrollTo(index);
        const QRect cell = list()->visualRect(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
        // The run starts once its preparation is done, later on a busy machine.
        (void)QTest::qWaitFor([] { return !emulator::Runs::instance().running().isEmpty(); },
                              20000);
        if (emulator::Runs::instance().running().isEmpty())
            return QStringLiteral("<not started: %1>").arg(m_program->sink.messages.join(u'|'));
        QPointer<EmulatorRun> run = emulator::Runs::instance().running().constLast();
        QString output;
        bool ended = false;
        QObject listening; // the connection ends with this call
        connect(run, &EmulatorRun::ended, &listening, [&] {
            ended = true;
            output = run->output();
        });
        QDeadlineTimer deadline(60000);
        bool quitAsked = false;
        while (!ended && !deadline.hasExpired()) {
            if (done && done() && run && !quitAsked) {
                QTest::qWait(1000);
                run->quit(3000);
                quitAsked = true;
            }
            QTest::qWait(100);
        }
        return ended ? output : QStringLiteral("<still running>");
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);

        const QString rocket = inHome(QStringLiteral("DOS/ROCKET"));
        QVERIFY(
            writeFile(rocket + QStringLiteral("/INSTALL.BAT"), "@echo off\r\necho install\r\n"));
        QVERIFY(writeFile(rocket + QStringLiteral("/PLAY.BAT"),
                          "@echo off\r\n"
                          "echo RAN> MARKER.TXT\r\n"
                          "cd>> MARKER.TXT\r\n"
                          "type A:\\A1.TXT>> MARKER.TXT\r\n"
                          "type C:\\ROCKET\\ROCKET.DAT>> MARKER.TXT\r\n"
                          "type E:\\E.TXT>> MARKER.TXT\r\n"
                          "mount>> MARKER.TXT\r\n"));
        QVERIFY(writeFile(rocket + QStringLiteral("/ROCKET.DAT"), "from-drive-c\r\n"));
        QVERIFY(writeFile(rocket + QStringLiteral("/FILE_ID.DIZ"),
                          "ROCKET RACE '95\r\nRace rockets through space.\r\n"));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("DOS/Disks"))));
        QVERIFY(makeFat12Floppy(inHome(QStringLiteral("DOS/Disks/DISK1.IMG")),
                                {{"A1.TXT", "from-floppy-one\r\n"}}));
        QVERIFY(makeFat12Floppy(inHome(QStringLiteral("DOS/Disks/DISK2.IMG")),
                                {{"A2.TXT", "from-floppy-two\r\n"}}));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("DOS/CD"))));
        QVERIFY(
            makeIso9660(inHome(QStringLiteral("DOS/CD/ROCKET.ISO")), {{"E.TXT", "from-cd-e\r\n"}}));
        QVERIFY(QDir().mkpath(inHome(QStringLiteral("DOS/HD"))));
        QVERIFY(makeBootHardDisk(inHome(QStringLiteral("DOS/HD/BOOT.IMG"))));

        writeFirstStart();
        m_program = std::make_unique<ProgramFixture>();
        startProgram();
    }

    void cleanupTestCase()
    {
        mvtest::quitRunningEmulators();
        emulator::Runs::instance().clear();
        if (m_program && window())
            m_program->quitByCloseButton();
        m_program.reset();
        platform::setOptionKeyForTesting(std::nullopt);
    }

    void cdGameThroughTheWizard()
    {
        const qint64 count = App.NumberOfGames;
        openWizard();
        entries::AddGamesWizard *w = wizard();
        const qint64 slot = w->slot();
        m_slot = slot;
        press(w, QStringLiteral("PgPnl0Radio2"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 3);
        press(w, QStringLiteral("PgPnl3Radio1"));
        control<QComboBox>(w, QStringLiteral("PgPnl3Popup"))->setCurrentIndex(1);
        m_images << inHome(QStringLiteral("DOS/CD/ROCKET.ISO"));
        press(w, QStringLiteral("BrowseImgButton3"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 4);
        press(w, QStringLiteral("PgPnl4Radio0"));
        m_folders << inHome(QStringLiteral("DOS/ROCKET"));
        press(w, QStringLiteral("BrowseFldrButton2"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 6);
        QVERIFY(control<QCheckBox>(w, QStringLiteral("PgPnl6ChBox0"))->isChecked());
        auto *title = control<QLineEdit>(w, QStringLiteral("TextField6"));
        title->selectAll();
        title->del();
        // Typed as an input method types letters beyond ASCII.
        title->insert(QStringLiteral("Rocket Räce '95"));
        press(w, QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!wizard());

        QCOMPARE(App.NumberOfGames, count + 1);
        QCOMPARE(slot, App.NumberOfGames);
        QCOMPARE(list()->currentIndex().row(), rowOf(slot));
        const GameSlot &g = slotAt(slot);
        QCOMPARE(g.GameTitle, QStringLiteral("Rocket Räce '95"));
        QCOMPARE(g.DrivesMntType[4], 2);
        QCOMPARE(g.DrivesMntType[1], 1);
        QVERIFY(!g.ProfilShortname.isEmpty());
        QVERIFY(QFileInfo(entries::profileFolderPath(g.ProfilShortname.toString())).isDir());
        QCOMPARE(g.GameDescription[0], QStringLiteral("ROCKET RACE '95"));
        QCOMPARE(g.GameDescription[1], QStringLiteral("Race rockets through space."));
    }

    // On the drive pages: A: as the two images, both ticked; C: the program PLAY.BAT at mount
    // level 1. The hard-disk page is not there yet: its two values are set as it sets them.
    void drivesOnThePages()
    {
        const qint64 slot = m_slot;
        editSlot(slot, [](GameSlot &g) {
            g.DrivesMntType[0] = 2;
            g.ImgMntType[0] = QStringLiteral("file");
            g.ImgMntPathname[0] = QStringLiteral("~/DOS/Disks/");
        });
        window()->showToolbarPage(mainwindow::ShellPage::Floppy);
        auto *images = control<QListWidget>(control(window(), QStringLiteral("DrvFloppy")),
                                            QStringLiteral("DrvImgLb"));
        QVERIFY(images);
        QTRY_COMPARE(images->count(), 2);
        images->item(0)->setCheckState(Qt::Checked);
        images->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(slotAt(slot).ImgMntCount[0], 2);
        QCOMPARE(slotAt(slot).ImgMntFloppy[0], QStringLiteral("DISK1.IMG"));
        QCOMPARE(slotAt(slot).ImgMntFloppy[1], QStringLiteral("DISK2.IMG"));

        editSlot(slot, [](GameSlot &g) {
            g.GameExefile = QStringLiteral("PLAY.BAT");
            g.Mntnumber = 1;
            mounting::updateMountPoint(g);
        });
    }

    void runsInDosbox()
    {
        const QString output = runByDoubleClick(m_slot);
        QVERIFY2(!output.startsWith(u'<'), qPrintable(output));
        const QString marker = readDosFile(inHome(QStringLiteral("DOS/ROCKET/MARKER.TXT")));
        const QString shortName = slotAt(m_slot).ProfilShortname.toString();
        const QString conf = QString::fromUtf8(readFile(entries::profileFolderPath(shortName) + u'/'
                                                        + shortName + QStringLiteral(".conf")));
        const QString context = QStringLiteral("marker:\n") + marker + QStringLiteral("\noutput:\n")
            + output + conf.mid(conf.indexOf(QLatin1String("[autoexec]")));
        QVERIFY2(marker.contains(QLatin1String("RAN")), qPrintable(context));
        QVERIFY2(marker.contains(QLatin1String("C:\\ROCKET")), qPrintable(context));
        QVERIFY2(marker.contains(QLatin1String("from-floppy-one")), qPrintable(context));
        QVERIFY2(marker.contains(QLatin1String("from-drive-c")), qPrintable(context));
        QVERIFY2(marker.contains(QLatin1String("from-cd-e")), qPrintable(context));
        QVERIFY2(marker.contains(QRegularExpression(QStringLiteral("\\bE\\s+isoDrive\\s"),
                                                    QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(context));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(context));
    }

    // Quit (the list is saved), a fresh start: the game comes back as it was.
    void comesBackAfterARestart()
    {
        const GameSlot before = slotAt(m_slot);
        const qint64 count = App.NumberOfGames;
        QVERIFY(m_program->quitByCloseButton());
        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        installDialogs();
        Q_UNUSED(count);
        // The list read back names the game's slot anew.
        for (qint64 slot = 14; slot <= App.NumberOfGames; ++slot) {
            if (slotAt(slot).GameTitle == before.GameTitle)
                m_slot = slot;
        }
        const GameSlot &g = slotAt(m_slot);
        QCOMPARE(g.GameTitle, before.GameTitle);
        QCOMPARE(g.ProfilShortname, before.ProfilShortname);
        QCOMPARE(g.GameExefile, QStringLiteral("PLAY.BAT"));
        QCOMPARE(g.Mntnumber, 1);
        QCOMPARE(g.Drivepathes, before.Drivepathes);
        QCOMPARE(g.DrivesMntType, before.DrivesMntType);
        QCOMPARE(g.ImgMntFloppy, before.ImgMntFloppy);
        QCOMPARE(g.ImgMntCD, before.ImgMntCD);
        QCOMPARE(g.ImgMntPathname, before.ImgMntPathname);
        QCOMPARE(g.GameDescription, before.GameDescription);
        QCOMPARE(g.GameDescrCount, before.GameDescrCount);
    }

    // "-": Cancel changes nothing; OK removes the row and the configuration, and the screenshot
    // the user put there stays under the deactivated name. Nothing else under HOME changes.
    void removedWithMinus()
    {
        const qint64 slot = m_slot;
        const QString shortName = slotAt(slot).ProfilShortname.toString();
        const QString folder = entries::profileFolderPath(shortName);
        QVERIFY(writeFile(folder + QStringLiteral("/shot0001.png"), "picture"));
        QVERIFY(QFileInfo::exists(folder + u'/' + shortName + QStringLiteral(".conf")));
        const QStringList before = homeListing();

        list()->setCurrentIndex(list()->model()->index(rowOf(slot), 1));
        press(window(), QStringLiteral("RemoveGmsBtn"));
        QWidget *sheet = window()->findChild<QWidget *>(QStringLiteral("RemoveRequestWindow"));
        QVERIFY(sheet);
        press(sheet, QStringLiteral("RemoveButton0"));
        QTRY_VERIFY(!window()->findChild<QWidget *>(QStringLiteral("RemoveRequestWindow")));
        QVERIFY(rowOf(slot) >= 0);
        QCOMPARE(homeListing(), before);

        press(window(), QStringLiteral("RemoveGmsBtn"));
        sheet = window()->findChild<QWidget *>(QStringLiteral("RemoveRequestWindow"));
        QVERIFY(sheet);
        press(sheet, QStringLiteral("RemoveButton1"));
        QTRY_VERIFY(!window()->findChild<QWidget *>(QStringLiteral("RemoveRequestWindow")));
        QCOMPARE(rowOf(slot), -1);

        const QString kept = QStringLiteral("Games List and Configurations/Configurations/");
        const QString deactivated = folder + QStringLiteral(" (deactivated)");
        // The folder is cleaned up once the list on the disk leaves the game out.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), 10000);
        QCOMPARE(readFile(deactivated + QStringLiteral("/shot0001.png")), QByteArray("picture"));
        // The listing before, with the profile folder as the removal leaves it and the games list
        // and the preferences as its save wrote them.
        const QStringList after = homeListing();
        const auto savedLine = [](const QStringList &lines, const QString &line) {
            for (const QString &name : {QString::fromUtf16(data::kGamesListFileName),
                                        QString::fromLatin1(data::Prefs80FileName)}) {
                const QString file = u'/' + name + u' ';
                if (!line.contains(file))
                    continue;
                for (const QString &other : lines) {
                    if (other.contains(file))
                        return other;
                }
            }
            return line;
        };
        QStringList expected;
        const QString oldPrefix = QDir(homePath()).relativeFilePath(folder);
        const QString newPrefix = QDir(homePath()).relativeFilePath(deactivated);
        for (const QString &line : before) {
            if (savedLine(after, line) != line) {
                expected << savedLine(after, line);
                continue;
            }
            if (!line.startsWith(oldPrefix)) {
                expected << line;
                continue;
            }
            if (line.startsWith(oldPrefix + QStringLiteral("/shot0001.png")) || line == oldPrefix)
                expected << newPrefix + line.mid(oldPrefix.size());
        }
        expected.sort();
        QCOMPARE(after, expected);
        Q_UNUSED(kept);
    }

    // A second road: a game inside a hard-disk image, booted.
    void bootedHardDiskImage()
    {
        openWizard();
        entries::AddGamesWizard *w = wizard();
        const qint64 slot = w->slot();
        press(w, QStringLiteral("PgPnl0Radio3"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 5);
        m_images << inHome(QStringLiteral("DOS/HD/BOOT.IMG"));
        press(w, QStringLiteral("BrowseImgButton2"));
        press(w, QStringLiteral("PgPnl5ChBox"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextField6"))->text(),
                 QStringLiteral("BOOT.IMG"));
        press(w, QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!wizard());
        QCOMPARE(slotAt(slot).ImgBoot, QStringLiteral("1"));

        const QString image = inHome(QStringLiteral("DOS/HD/BOOT.IMG"));
        const QString output = runByDoubleClick(
            slot, [&image] { return readFile(image).mid(512, 64).contains(BootMarker); });
        const QString shortName = slotAt(slot).ProfilShortname.toString();
        const QString conf = QString::fromUtf8(readFile(entries::profileFolderPath(shortName) + u'/'
                                                        + shortName + QStringLiteral(".conf")));
        QVERIFY2(readFile(image).mid(512, 64).contains(BootMarker),
                 qPrintable(output + conf.mid(conf.indexOf(QLatin1String("[autoexec]")))));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(output));
    }
};

MV_TEST_MAIN(AddGameRoadTest)
#include "tst_addgame_dosbox.moc"
