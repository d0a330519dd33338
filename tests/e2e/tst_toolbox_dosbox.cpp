// The built-in entries as the real DOSBox 0.74-3 takes them: the configurations of the thirteen
// entries, our information program listing the settings into the Toolbox copy, an included game
// started from its folder in the copy, and a user's game reading the Toolbox drive Y: beside its
// system files' drive.

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/PlainDosbox.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/Defaults.h"
#include "emulator/ConfigWriter.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "gamefiles/ToolboxEntrySheet.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxFolders.h"
#include "windows/ToolboxCopy.h"

using namespace emulator;
using mvtest::waitForEnd;
using mvtest::writeFile;

namespace {

// Longest wait for a started entry or game to end by itself, 30 seconds. The run of
// builtInConfigurations goes through runDosbox and doesn't use this limit.
constexpr int kDosboxRunMs = 30000;

// The file DOS wrote, whatever letter case DOSBox gave its name.
QString readDosFile(const QString &folder, const QString &name)
{
    // Looks at plain files of this one folder, not below it, and gives back the first name that
    // matches. Two names that differ in letter case alone would both match, so a caller needs a
    // name that is there once.
    for (const QString &entry : QDir(folder).entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return mvtest::dosFileText(QDir(folder).filePath(entry));
    }
    // A missing file and an empty one both come back as an empty string. The drive test relies on
    // this: it joins two files of which one may not be there.
    return {};
}

// "key=value" lines of a configuration text, keyed "section key".
QHash<QString, QString> settingsOf(const QString &text)
{
    // A key that comes twice in one section keeps its later value, since insert replaces the
    // earlier one.
    QHash<QString, QString> values;
    QString section;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // "[CPU]" sets the section to "cpu", so a following "cycles=fixed 7000" is stored under
        // "cpu cycles" with the value "fixed 7000". Callers must ask in lower case.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).toLower();
            continue;
        }
        // Splits at the first equals sign, so a value may hold more of them. Lines without a key,
        // and # comments, are passed over. That also drops the plain command lines of an
        // [autoexec] section unless they hold an equals sign.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !line.startsWith(QLatin1Char('#')))
            values.insert(section + QLatin1Char(' ') + line.left(eq).trimmed().toLower(),
                          line.mid(eq + 1).trimmed());
    }
    return values;
}

} // namespace

// Every test function, and every data row, starts from a reset App, a new data folder and a new
// copy of the Toolbox made in init(). A test picks a slot, starts it with runGame, waits for
// DOSBox to end and then reads the files the DOS program left in the copy or in the game's folder.
// Those files, not the program's own state, are the proof that the right drive, folder and
// parameter were used.
class TestToolboxDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Collects what the user would be told. A good run leaves it empty, so an expected message has
    // to be checked by the test that causes it.
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    // Made once for all tests, unlike the other members, which init() sets anew.
    std::unique_ptr<ConsoleWindowOwner> m_console;
    QString m_copy;

    // Slots 1 to 5 belong to the Toolbox list and 6 upwards to the included games: slot 2 selects
    // Toolbox, slot 6 IncludedGames. The user's game in slot 20 must not go through here, as it
    // would get the wrong list.
    void selectEntry(qint64 slot)
    {
        App.CurrentSelGame = slot;
        App.CurrentSelList
            = slot <= 5 ? core::LeftBarList::Toolbox : core::LeftBarList::IncludedGames;
    }

    // The checks return from this helper alone when they fail. The calling test goes on, so it
    // must still expect a null run afterwards.
    void verifyGoodEnd(EmulatorRun *run)
    {
        // Comes first because the lines below use the run. The messages collected tell why there
        // is none.
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the first DOSBox starts, since the child processes inherit the environment.
        // SDL's dummy drivers need neither a display nor a sound device.
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_console = std::make_unique<ConsoleWindowOwner>();
    }

    void cleanupTestCase() { m_console.reset(); }

    void init()
    {
        MV_REQUIRE_DOSBOX();
        resetAppForTesting();
        emulator::forgetAllEmulatorProcessesForTesting();
        Runs::instance().clear();
        // The assignment removes the folder of the test before. By then cleanup() has dealt with
        // the runs that might still have used it.
        m_dir = std::make_unique<QTemporaryDir>(QDir::homePath() + QStringLiteral("/tbXXXXXX"));
        QVERIFY(m_dir->isValid());
        QVERIFY(mvtest::useRealDosboxWithDataFolder(m_dir->filePath(QStringLiteral("support")),
                                                    QStringLiteral("Configurations")));
        // Must come before any slot is written. Thirty places give the indexes 0 to 29, which fits
        // the maximum of 29 below and has room for the user's game in slot 20.
        App.Games.resize(30);
        App.NumberOfGames = 20;
        App.MaxNumberOfGames = 29;
        // Slot 0 holds the default settings. The drive test copies it whole into slot 20 to get a
        // usable game.
        data::applyStandardSettings(0);
        App.Games[0].KbdLayoutlistindex = 0;
        App.AddTerminalLayer[0] = true;
        App.CloseConsoleWndw = false;
        // The test bodies don't quit DOSBox themselves but wait for its end, so a run that stayed
        // at the DOS prompt would use up the time limit.
        App.QuitDbwhengquits = true;
        m_sink = std::make_unique<mvtest::RecordingSink>();

        // The Toolbox as shipped, copied into the data folder as the copy sheet does.
        const windows::ToolboxCopyResult copied
            = windows::copyToolboxFiles(QStringLiteral(MV_SOURCE_DIR "/resources/toolbox"),
                                        App.PathToAppSupport + QStringLiteral("/Toolbox"));
        QVERIFY2(copied.complete(), qPrintable(copied.failed.join('\n')));
        m_copy = App.PathToAppSupport + QStringLiteral("/Toolbox");
        // Looks at the copy just made and sets the presence flag checked next. Done before the
        // copy, it would have nothing to find.
        toolbox::checkToolboxFolders(QStringLiteral(MV_SOURCE_DIR "/resources"));
        QVERIFY(App.Toolboxispresent[1]);
        // The entries are filled in before their paths are set, and all of it before a test
        // changes a slot, so what a test writes into an entry stays.
        toolbox::setToolboxPrograms();
        toolbox::setIncludedGames();
        toolbox::setToolboxEntryPaths();
    }

    void cleanup()
    {
        // Reached with a run still going when a check failed or timed out. It is told to quit and
        // given up to five seconds, so that it doesn't carry over into the next test.
        for (EmulatorRun *run : Runs::instance().running()) {
            run->quit(500);
            waitForEnd(run, 5000);
        }
        // Objects released with deleteLater are destroyed here and not at some later event loop,
        // while the message sink is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Runs::instance().clear();
        m_sink.reset();
    }

    void builtInConfigurations_data()
    {
        QTest::addColumn<qint64>("slot");
        for (qint64 slot = 1; slot <= 13; ++slot)
            QTest::newRow(qPrintable(QString::number(slot))) << slot;
    }

    // Asks DOSBox itself which settings it took, by letting it write out its configuration, and
    // compares four of them with what the program wrote for the entry.
    void builtInConfigurations()
    {
        QFETCH(qint64, slot);
        selectEntry(slot);
        const ConfWriteResult result = writeConfForRun();
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        QString text = mvtest::fileText(result.path);
        const QString autoexec = QStringLiteral("\n[autoexec]\n");
        // Cuts behind the section's heading, so the section stays but is empty. DOSBox then takes
        // the settings without mounting drives or starting the entry's program.
        text.truncate(text.indexOf(autoexec) + autoexec.size());
        const QString conf = m_dir->filePath(QStringLiteral("keys.conf"));
        const QString report = m_dir->filePath(QStringLiteral("reported.conf"));
        QVERIFY(writeFile(conf, text.toUtf8()));
        // The two -c commands run in the order given: the report is written first, then DOSBox
        // leaves. The other way round there would be no report.
        const mvtest::DosboxRun run
            = mvtest::runDosbox({QStringLiteral("-conf"), conf, QStringLiteral("-c"),
                                 QStringLiteral("config -writeconf ") + report,
                                 QStringLiteral("-c"), QStringLiteral("exit")},
                                m_dir->path());
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        const QHash<QString, QString> written = settingsOf(text);
        const QHash<QString, QString> reported = settingsOf(mvtest::fileText(report));
        // Without a report every lookup below would give an empty string, and a key missing on
        // both sides would pass as equal.
        QVERIFY2(!reported.isEmpty(), qPrintable(run.output));
        // A value that DOSBox refused or altered comes back different from the one written, which
        // a look at the written file alone would not show.
        for (const char *key : {"dosbox machine", "dosbox memsize", "cpu cycles", "cpu core"})
            QCOMPARE(reported.value(QLatin1String(key)), written.value(QLatin1String(key)));
    }

    void informationProgramListsTheSettingsIntoTheCopy()
    {
        GameSlot &info = App.Games[2];
        info.GameParamsUse[0] = true;
        // The parameter names the file to list into. The program runs in the Toolbox copy, so
        // INFO.TXT is looked for there.
        info.GameParamsText[0] = QStringLiteral("INFO.TXT");
        info.CpuCyclType = QStringLiteral("value");
        // With the type "value" the number counts thousands: 7 is written as "fixed 7000", which
        // the end of this test checks.
        info.cpucycling = 7;
        selectEntry(2);
        // A QPointer turns null if the run object is deleted while the test waits, so later uses
        // can test for it.
        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        const QString conf
            = mvtest::fileText(App.PathToConfigurations + QStringLiteral("/dbinfo/dbinfo.conf"));
        verifyGoodEnd(run);
        const QString listed = readDosFile(m_copy, QStringLiteral("INFO.TXT"));
        QVERIFY2(!listed.isEmpty(), qPrintable(run ? run->output() : QString()));
        const QHash<QString, QString> written = settingsOf(conf);
        QVERIFY2(listed.contains(QStringLiteral("machine=") + written.value("dosbox machine")),
                 qPrintable(listed));
        QVERIFY(listed.contains(QStringLiteral("memsize=16")));
        QVERIFY2(listed.contains(QStringLiteral("cycles=") + written.value("cpu cycles")),
                 qPrintable(listed + conf));
        // Also secures the check above: if the key were missing, that one would search for a bare
        // "cycles=" and find it for any number.
        QVERIFY(written.value("cpu cycles") == QLatin1String("fixed 7000"));
        QVERIFY(listed.contains(QLatin1String("DOSBox version 0.74")));
    }

    void includedGameRunsFromItsFolder()
    {
        // The user's Airlift Rescue, here a batch program that leaves a marker.
        QVERIFY(writeFile(m_copy + QStringLiteral("/Airlift/AIRLIFT.BAT"),
                          "@echo off\r\necho RAN %1> MARKER.TXT\r\ncd>> MARKER.TXT\r\n"));
        App.Games[6].GameExefile = QStringLiteral("AIRLIFT.BAT");
        // Ticks the parameter without giving its text. The /NOSOUND expected in the marker is what
        // setting up the entries in init() put there.
        App.Games[6].GameParamsUse[0] = true;
        selectEntry(6);
        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        verifyGoodEnd(run);
        const QString marker
            = readDosFile(m_copy + QStringLiteral("/Airlift"), QStringLiteral("MARKER.TXT"));
        QVERIFY2(marker.contains(QLatin1String("RAN /NOSOUND")), qPrintable(marker));
        // The batch file's bare cd prints the current directory, so this shows both the drive, T:,
        // and the folder the game was started in.
        QVERIFY2(marker.contains(QLatin1String("T:\\AIRLIFT")), qPrintable(marker));
    }

    // The user's Airlift Rescue put into the copy in lower case, as the READMEs allow ("names in
    // any letter case"): it runs from its folder, and it is heard: the mixer levels DOSBox holds
    // are those of a game of the user's, not 0:0.
    void includedGameRunsFromAFolderInAnotherLetterCase()
    {
        QVERIFY(writeFile(m_copy + QStringLiteral("/airlift/airlift.bat"),
                          "@echo off\r\necho RAN> MARKER.TXT\r\ncd>> MARKER.TXT\r\n"
                          "mixer> MIXER.TXT\r\n"));
        // Upper case on purpose, while the file on disk is in lower case.
        App.Games[6].GameExefile = QStringLiteral("AIRLIFT.BAT");
        // As at the next start, which finds the folder.
        toolbox::setToolboxEntryPaths();
        selectEntry(6);
        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        verifyGoodEnd(run);
        const QString folder = m_copy + QStringLiteral("/airlift");
        const QString marker = readDosFile(folder, QStringLiteral("MARKER.TXT"));
        QVERIFY2(marker.contains(QLatin1String("T:\\AIRLIFT")), qPrintable(marker));
        const QString mixer = readDosFile(folder, QStringLiteral("MIXER.TXT"));
        // Makes sure there is a MASTER line at all, as the loop below would pass without checking
        // anything if there were none.
        QVERIFY2(mixer.contains(QLatin1String("MASTER")), qPrintable(mixer));
        for (const QString &line : mixer.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("MASTER")))
                QVERIFY2(line.contains(QLatin1String("100:100")), qPrintable(mixer));
        }
    }

    // AIRLIFT.BAT beside airlift.bat, as an unpacker on Linux may leave them: two programs. The
    // entry's sheet shows and keeps the stored one, and DOSBox runs that file, not its twin.
    void entrySheetKeepsTheProgramOfItsLetterCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("marker");
        QTest::newRow("upper") << QStringLiteral("AIRLIFT.BAT") << QStringLiteral("UPPER");
        QTest::newRow("lower") << QStringLiteral("airlift.bat") << QStringLiteral("LOWER");
    }
    void entrySheetKeepsTheProgramOfItsLetterCase()
    {
        QFETCH(QString, stored);
        QFETCH(QString, marker);
        const QString folder = m_copy + QStringLiteral("/Airlift");
        // Both files can exist only where the file system tells letter case apart. Each writes its
        // own word, so the marker shows which of the two ran.
        QVERIFY(writeFile(folder + QStringLiteral("/AIRLIFT.BAT"),
                          "@echo off\r\necho UPPER> MARKER.TXT\r\n"));
        QVERIFY(writeFile(folder + QStringLiteral("/airlift.bat"),
                          "@echo off\r\necho LOWER> MARKER.TXT\r\n"));
        App.Games[6].GameExefile = stored;
        {
            // The block ends the window's life before the game is started.
            QWidget window;
            gamefiles::ToolboxEntrySheet *sheet = gamefiles::ToolboxEntrySheet::openFor(&window, 6);
            QVERIFY(sheet);
            auto *ok = sheet->findChild<QPushButton *>(QStringLiteral("OkBtn0"));
            QVERIFY(ok);
            // click() calls the button's handlers before it returns, so the stored name can be
            // compared right after.
            ok->click();
        }
        QCOMPARE(App.Games[6].GameExefile.toString(), stored);
        selectEntry(6);
        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        verifyGoodEnd(run);
        QCOMPARE(readDosFile(folder, QStringLiteral("MARKER.TXT")).trimmed(), marker);
    }

    void missingProgramIsNotStarted()
    {
        // Nothing puts this game's program into the copy, so runGame must give back null and name
        // the path it missed in a single message.
        selectEntry(7);
        QVERIFY(!runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList)));
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY(m_sink->messages.first().contains(QLatin1String("inv78-02/inv78-02.exe")));
        m_sink->messages.clear();
    }

    // The system files' drive letter beside the Toolbox drive: moved to a free letter, and left
    // on Z: (the user told) where it is the Toolbox's own, which the game keeps.
    void gameReadsTheToolboxDriveY_data()
    {
        QTest::addColumn<QString>("systemDrive");
        QTest::addColumn<QString>("systemFound"); // where DOS found its own programs
        QTest::addColumn<bool>("told");
        QTest::newRow("default") << "Z"
                                 << "z" << false;
        QTest::newRow("moved to X") << "X"
                                    << "x" << false;
        QTest::newRow("the Toolbox's Y") << "Y"
                                         << "z" << true;
    }

    void gameReadsTheToolboxDriveY()
    {
        QFETCH(QString, systemDrive);
        // The batch file looks for MOUNT.COM on Z: and on X: and writes a letter for each hit. The
        // test joins both answers, so "z" means found on Z: alone, while "zx" would betray a
        // second system drive.
        QFETCH(QString, systemFound);
        QFETCH(bool, told);
        App.MountToolboxasdrive = QStringLiteral("Y:");
        QVERIFY(writeFile(m_copy + QStringLiteral("/SHARED.TXT"), "from the Toolbox\r\n"));
        const QString folder = m_dir->filePath(QStringLiteral("Games/READER"));
        QVERIFY(writeFile(folder + QStringLiteral("/READ.BAT"),
                          "@echo off\r\ntype Y:\\SHARED.TXT> MARKER.TXT\r\n"
                          "if exist Z:\\MOUNT.COM echo z> Z.TXT\r\n"
                          "if exist X:\\MOUNT.COM echo x> X.TXT\r\n"));
        GameSlot &game = App.Games[20];
        // Replaces the whole slot, so it has to come before the single fields are set.
        game = App.Games[0];
        game.GameTitle = QStringLiteral("Reader");
        game.ProfilShortname = QStringLiteral("Reader");
        game.PathToGameFldr = folder + QLatin1Char('/');
        game.GameExefile = QStringLiteral("READ.BAT");
        game.DrivesMntType[1] = 1;
        game.Mntnumber = 0;
        game.MountToolboxDoit = true;
        game.DrivesLttrSysFiles = systemDrive;
        App.CurrentSelGame = 20;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        QPointer<EmulatorRun> run
            = runGame(RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        // verifyGoodEnd can't serve here, as it demands that no message came, and the row with Y:
        // expects one.
        QVERIFY2(run, qPrintable(m_sink->messages.join('\n')));
        QVERIFY2(waitForEnd(run, kDosboxRunMs), qPrintable(run->output()));
        QVERIFY2(mvtest::dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        QCOMPARE(readDosFile(folder, QStringLiteral("MARKER.TXT")).trimmed(),
                 QStringLiteral("from the Toolbox"));
        // DOS makes the file of a redirection whether the command runs or not.
        QCOMPARE(readDosFile(folder, QStringLiteral("Z.TXT")).trimmed()
                     + readDosFile(folder, QStringLiteral("X.TXT")).trimmed(),
                 systemFound);
        if (told) {
            QCOMPARE(m_sink->messages.size(), 1);
            QVERIFY2(m_sink->messages.first().contains(QLatin1String("Toolbox")),
                     qPrintable(m_sink->messages.first()));
            m_sink->messages.clear();
        } else {
            QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
        }
    }
};

MV_TEST_MAIN(TestToolboxDosbox)
#include "tst_toolbox_dosbox.moc"
