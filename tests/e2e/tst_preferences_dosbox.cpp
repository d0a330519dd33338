// The preferences window to the real DOSBox 0.74-3, each setting made through the window's
// controls and OK:
// - the emulator chosen on the paths page is the one a game's run starts (stand-ins for DOSBox-X
//   and Staging record how they were started); a choice cancelled is not;
// - the base drive C chosen on its page is drive C of a run without a game;
// - the Toolbox letter of the program page is the drive a game reads the Toolbox from;
// - on the options page, secure mode refuses the game's own MOUNT; "exit DOSBox when game exits"
//   ends DOSBox after the game and, off, keeps it until it is told to quit; a language file
//   written by DOSBox itself, one message changed, in a folder with a blank, is the one it speaks.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/Controls.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "e2e/FreshProgram.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/PlainRun.h"
#include "emulator/RunCommands.h"
#include "emulator/RunGame.h"
#include "mounting/MountState.h"
#include "platform/PathForms.h"
#include "preferences/BaseDriveCPage.h"
#include "preferences/EmulatorOptionsPage.h"
#include "preferences/EmulatorPathsPage.h"
#include "preferences/PreferencesWindow.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxFolders.h"
#include "windows/ToolboxCopy.h"

using namespace mvtest;

namespace {

// The options page as the user sets it: each box clicked into `wanted` state, then OK.
void setOptions(bool secure, bool quitWithGame, const QString &languageFile)
{
    App.LastPrefsTbVar[0] = 1;
    preferences::PreferencesWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto setBox = [&window](const char *name, bool wanted) {
        auto *box = window.findChild<QCheckBox *>(QLatin1String(name));
        QVERIFY(box && box->isEnabled());
        if (box->isChecked() != wanted)
            click(&window, QLatin1String(name));
        QCOMPARE(box->isChecked(), wanted);
    };
    setBox("PrefsSecureCheckbox", secure);
    setBox("PrefCheckbox1", quitWithGame);
    setBox("PrefCheckbox0", !languageFile.isEmpty());
    if (!languageFile.isEmpty())
        QVERIFY(window.findChild<preferences::EmulatorOptionsPage *>()->chooseLanguageFile(
            languageFile));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton0")), Qt::LeftButton);
}

// A stand-in for an emulator that answers `-version` as `answer` and otherwise writes where it was
// started from, its arguments and the configuration file it was given into `record`.
QString fakeEmulator(const QString &path, const QString &answer, const QString &record)
{
    const QByteArray script = "#!/bin/sh\n"
                              "for a in \"$@\"; do case \"$a\" in *version) echo '"
        + answer.toUtf8()
        + "'; exit 0;; esac; done\n"
          "{ echo \"$0\"; printf '%s\\n' \"$@\"; } > '"
        + record.toUtf8()
        + "'\n"
          "while [ $# -gt 0 ]; do if [ \"$1\" = -conf ]; then cat \"$2\" >> '"
        + record.toUtf8() + "'; shift; fi; shift; done\n";
    if (!writeFile(path, script, true))
        return {};
    return path;
}

// Chooses the emulator at `path` on the paths page; OK or Cancel.
void chooseEmulator(const QString &path, bool ok)
{
    App.LastPrefsTbVar[0] = 0;
    preferences::PreferencesWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.findChild<preferences::EmulatorPathsPage *>()->chooseEmulator(path));
    QTest::mouseClick(window.findChild<QPushButton *>(ok ? QStringLiteral("OKButton0")
                                                         : QStringLiteral("OKButton1")),
                      Qt::LeftButton);
}

} // namespace

class TestPreferencesDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingSink> m_sink;
    QString m_folder;
    qint64 m_slot = 0;

    // A listed game whose batch program runs `commands` after the library's usual marker lines.
    void listGame(const QByteArray &commands)
    {
        m_slot = core::kFirstUserGameSlot;
        App.NumberOfGames = m_slot;
        QVERIFY(data::growForNumberOfGames());
        data::applyStandardSettings(m_slot);
        GameSlot &g = slotAt(m_slot);
        g.GameTitle = QStringLiteral("Options Game");
        g.ProfilShortname = QStringLiteral("PrefsOpts");
        g.DrivesMntType[1] = 1;
        g.MntFldrOrFileAsDriveC = 0;
        g.Mntnumber = 0;
        g.ImgBoot = QStringLiteral("n");
        g.GameExefile = QStringLiteral("GAME.BAT");
        m_folder = homePath() + QStringLiteral("/Games/PREFOPT");
        QVERIFY(writeFile(m_folder + QStringLiteral("/GAME.BAT"), library::gameProgram(commands)));
        g.PathToGameFldr = QStringLiteral("~/Games/PREFOPT/");
        g.Drivepathes[1] = QStringLiteral("~/Games/PREFOPT");
        g.MntMinPath = g.Drivepathes[1];
    }

    emulator::EmulatorRun *runListedGame()
    {
        App.CurrentSelGame = m_slot;
        App.csg = m_slot;
        return emulator::runGame(
            emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
    }

    QString marker() const
    {
        return library::readDosFile(m_folder + QStringLiteral("/MARKER.TXT"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void init()
    {
        QVERIFY(mvtest::freshProgramWithRealDosbox());
        App.Securemode = false;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        data::applyStandardSettings(0);
        m_sink = std::make_unique<RecordingSink>();
    }

    void cleanup()
    {
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running()) {
            run->quit(500);
            waitForEnd(run, 5000);
        }
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    // The emulator chosen and confirmed is the one a game's run starts; one chosen and cancelled
    // is not; Debian's dosbox chosen again runs the game itself.
    void chosenEmulatorRunsTheGame()
    {
        listGame({});
        QVERIFY(!QTest::currentTestFailed());
        // In a scratch folder, which the tests let every run write.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString record = scratch.filePath(QStringLiteral("started.txt"));
        const QString dbx = fakeEmulator(homePath() + QStringLiteral("/bin x/dosbox-x"),
                                         QStringLiteral("DOSBox-X version 2022.08.0 SDL2"), record);
        const QString staging
            = fakeEmulator(homePath() + QStringLiteral("/bin x/dosbox-staging"),
                           QStringLiteral("dosbox-staging, version 0.80.1"), record);
        QVERIFY(!dbx.isEmpty() && !staging.isEmpty());

        chooseEmulator(dbx, true);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DbxExec"));
        emulator::EmulatorRun *run = runListedGame();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitForEnd(run, 30000));
        QString started = QString::fromUtf8(fileBytes(record));
        QVERIFY2(started.startsWith(dbx + u'\n'), qPrintable(started));
        QVERIFY2(started.contains(QStringLiteral("\n-conf\n")), qPrintable(started));
        // The configuration is written for DOSBox-X: keys 0.74 does not know.
        QVERIFY2(started.contains(QStringLiteral("\nvmemdelay=")), qPrintable(started));

        QFile::remove(record);
        chooseEmulator(staging, false);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DbxExec"));
        run = runListedGame();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitForEnd(run, 30000));
        started = QString::fromUtf8(fileBytes(record));
        QVERIFY2(started.startsWith(dbx + u'\n'), qPrintable(started));

        QFile::remove(record);
        chooseEmulator(realDosbox(), true);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        run = runListedGame();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitForEnd(run, 30000));
        QVERIFY(!QFile::exists(record));
        QVERIFY2(marker().contains(QStringLiteral("RAN")), qPrintable(run->output()));
    }

    // The Toolbox letter chosen on the program page: a game given the Toolbox drive reads it as
    // Y:, and its GUS folder on the Toolbox drive follows the letter (DOSBox's own configuration
    // dump gives it back).
    void toolboxLetterFromTheWindow()
    {
        const windows::ToolboxCopyResult copied
            = windows::copyToolboxFiles(QStringLiteral(MV_SOURCE_DIR "/resources/toolbox"),
                                        App.PathToAppSupport + QStringLiteral("/Toolbox"));
        QVERIFY2(copied.complete(), qPrintable(copied.failed.join(u'\n')));
        toolbox::checkToolboxFolders(QStringLiteral(MV_SOURCE_DIR "/resources"));
        QVERIFY(App.Toolboxispresent[1]);
        toolbox::setToolboxPrograms();
        toolbox::setIncludedGames();
        toolbox::setToolboxEntryPaths();
        QVERIFY(writeFile(App.PathToAppSupport + QStringLiteral("/Toolbox/SHARED.TXT"),
                          "from the Toolbox\r\n"));
        // The GUS folder in effect, as the game's program reads it.
        const QString written = homePath() + QStringLiteral("/Games/PREFOPT/ULTRADIR.TXT");
        listGame(
            "type Y:\\SHARED.TXT>> MARKER.TXT\r\nconfig -get \"gus ultradir\"> ULTRADIR.TXT\r\n");
        QVERIFY(!QTest::currentTestFailed());
        slotAt(m_slot).MountToolboxDoit = true;
        slotAt(m_slot).GusInstalledTo = 1;

        App.LastPrefsTbVar[0] = 2;
        {
            preferences::PreferencesWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *letter = window.findChild<QComboBox *>(QStringLiteral("PrefsPopupMenu1"));
            const int row = letter->findText(QStringLiteral("Y:"));
            QVERIFY(row >= 0);
            letter->setCurrentIndex(row);
            Q_EMIT letter->activated(row);
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton0")),
                              Qt::LeftButton);
        }
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Y:"));
        QVERIFY2(slotAt(m_slot).Ultradir.startsWith(QStringLiteral("Y:")),
                 qPrintable(slotAt(m_slot).Ultradir.toString()));

        emulator::EmulatorRun *run = runListedGame();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitForEnd(run, 30000));
        QVERIFY2(marker().contains(QStringLiteral("from the Toolbox")), qPrintable(marker()));
        const QString conf = QString::fromLatin1(fileBytes(written));
        QCOMPARE(conf.trimmed(), slotAt(m_slot).Ultradir);
    }

    // A base drive C chosen on its page and confirmed is the drive C of a run without a game.
    void newBaseDriveCIsMounted()
    {
        const QString old = homePath() + QStringLiteral("/old base");
        const QString base = homePath() + QStringLiteral("/New base C $x");
        QVERIFY(QDir().mkpath(old));
        QVERIFY(writeFile(base + QStringLiteral("/HELLO.TXT"), "from the new base\r\n"));
        App.Games[0].DrivesMntType[1] = 1;
        App.Games[0].Drivepathes[1] = old;
        App.IncludeCinPlainDOSbox = true;
        {
            App.LastPrefsTbVar[0] = 4;
            preferences::PreferencesWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.findChild<preferences::BaseDriveCPage *>()->chooseFolder(0, base));
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton0")),
                              Qt::LeftButton);
        }
        QCOMPARE(platform::expandHome(App.Games[0].Drivepathes[1].toString()), base);
        QCOMPARE(App.BaseDrivecName, QStringLiteral("New base C $x"));

        App.CurrentSelGame = 0;
        emulator::CommandLine line
            = emulator::plainDosboxCommandLine(nullptr, emulator::DosboxHelp::None, false);
        QVERIFY2(line.canStart(), qPrintable(line.error));
        emulator::addCommand(line, QStringLiteral("type C:\\HELLO.TXT> C:\\MARKER.TXT"));
        emulator::addCommand(line, QStringLiteral("exit"));
        const DosboxRun run = runDosbox(line.arguments, homePath());
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(library::readDosFile(base + QStringLiteral("/MARKER.TXT")).trimmed(),
                 QStringLiteral("from the new base"));
    }

    // 0.74-3's own words for a MOUNT in secure mode (measured). Secure mode goes on before the
    // game's program whatever the preference.
    void secureModeRefusesTheGamesMount_data()
    {
        QTest::addColumn<bool>("secure");
        QTest::newRow("secure mode on") << true;
        QTest::newRow("secure mode off") << false;
    }

    void secureModeRefusesTheGamesMount()
    {
        QFETCH(bool, secure);
        QTemporaryDir other;
        listGame("mount d \"" + other.path().toUtf8() + "\" >> MARKER.TXT\r\n");
        QVERIFY(!QTest::currentTestFailed());
        setOptions(secure, true, {});
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(App.Securemode, secure);
        emulator::EmulatorRun *run = runListedGame();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitForEnd(run, 30000));
        const QString said = marker();
        QVERIFY2(said.contains(QStringLiteral("RAN")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("This operation is not permitted in secure mode.")),
                 qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Drive D is mounted as local directory")),
                 qPrintable(said));
    }

    // On, DOSBox ends with the game; off, it stays until it is told to quit.
    void exitWithTheGame_data()
    {
        QTest::addColumn<bool>("quitWithGame");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void exitWithTheGame()
    {
        QFETCH(bool, quitWithGame);
        listGame({});
        QVERIFY(!QTest::currentTestFailed());
        setOptions(false, quitWithGame, {});
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(App.QuitDbwhengquits, quitWithGame);
        emulator::EmulatorRun *run = runListedGame();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        if (quitWithGame) {
            QVERIFY(waitForEnd(run, 30000));
            QVERIFY(run->endedWell());
        } else {
            // The game has run, and DOSBox is still there afterwards.
            QTRY_VERIFY_WITH_TIMEOUT(marker().contains(QStringLiteral("RAN")), 30000);
            QTest::qWait(3000);
            QVERIFY(run->isRunning());
            run->quit(500);
            QVERIFY(waitForEnd(run, 5000));
        }
        QVERIFY2(marker().contains(QStringLiteral("RAN")), qPrintable(marker()));
    }

    // DOSBox writes its messages with `config -wl`; DIR's heading is changed and the file chosen on
    // the page.
    void languageFileIsSpoken()
    {
        const QString folder = homePath() + QStringLiteral("/my languages");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/mine.lng");
        {
            QTemporaryDir dir;
            const DosboxRun written = runDosbox(
                {QStringLiteral("-c"),
                 QStringLiteral("config -wl ") + dir.path() + QStringLiteral("/mine.lng"),
                 QStringLiteral("-c"), QStringLiteral("exit")},
                dir.path());
            QVERIFY2(written.finished, qPrintable(written.output));
            QString text = QString::fromLatin1(fileBytes(dir.path() + QStringLiteral("/mine.lng")));
            QVERIFY2(text.contains(QStringLiteral("Directory of %s.")), qPrintable(text.left(400)));
            text.replace(QStringLiteral("Directory of %s."), QStringLiteral("Inhalt von %s."));
            QVERIFY(writeFile(file, text.toLatin1()));
        }
        listGame("dir >> MARKER.TXT\r\n");
        QVERIFY(!QTest::currentTestFailed());
        setOptions(false, true, file);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(App.UseLanguageFile);
        QCOMPARE(platform::expandHome(App.PathToLang), file);
        emulator::EmulatorRun *run = runListedGame();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitForEnd(run, 30000));
        QVERIFY2(dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        const QString said = marker();
        QVERIFY2(said.contains(QStringLiteral("Inhalt von C:\\.")), qPrintable(said));

        // The file gone: DOSBox runs in English, and the run says why.
        QVERIFY(QFile::remove(file));
        QFile::remove(m_folder + QStringLiteral("/MARKER.TXT"));
        m_sink->messages.clear();
        run = runListedGame();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitForEnd(run, 30000));
        QVERIFY2(dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QVERIFY2(marker().contains(QStringLiteral("Directory of C:\\.")), qPrintable(marker()));
        const QString told = m_sink->messages.join(u'\n') + run->output();
        QVERIFY2(told.contains(QStringLiteral("The language file \"mine.lng\" is not there")),
                 qPrintable(told));
    }
};

MV_TEST_MAIN(TestPreferencesDosbox)
#include "tst_preferences_dosbox.moc"
