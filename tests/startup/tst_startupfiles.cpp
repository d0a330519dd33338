/*
 * Checks what a start of the program reads from disk, repairs, reports and leaves alone. Most
 * tests first store settings or a games list through the data functions, or put raw bytes in
 * place. They then reset the global App, call readSettingsFiles() or readUserGamesList(), and
 * compare App, the returned choice and the bytes on disk. App is the state shared by everything
 * here, so a value survives a simulated restart just when it went through a file. Order counts:
 * the slots are sized before they are filled, and a save noted during the start runs after the
 * start-up flag is cleared.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include "common/RecordingSink.h"
#include "common/SettingsFixtures.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/StandardSettingsFile.h"
#include "startup/Fixes.h"
#include "startup/StartupFiles.h"

using data::SettingsFileStatus;

using mvtest::fileBytes;
using mvtest::putFile;

namespace {

// Every line gets a newline, the last one too, so the file ends the way a list of complete lines
// does. An empty list gives an empty file.
void writeLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    putFile(path, bytes);
}

// Reads from the source tree, whose path is joined to the literal at compile time, so the tests
// need that tree to be present when they run.
QByteArray fixture(const char *name)
{
    return fileBytes(QStringLiteral(MV_SOURCE_DIR "/tests/data/data/") + QLatin1String(name));
}

// Path of the games list in its current format. It is put together on each call because the folder
// is asked for at run time.
QString gamesList()
{
    return data::gamesListFolder() + QStringLiteral("/User's Games8.MvGamesX64");
}

// The state right after launch, before anything is read: empty slots and the start-up flag set.
void launch()
{
    // The reset comes first, since it would wipe what the later steps set, and the start-up flag
    // comes last. A QVERIFY that fails in a helper returns from the helper alone: the test is
    // marked as failed, but its caller runs on.
    resetAppForTesting();
    // The state of the repairs is reset by a call of its own, beside the reset of App, so that a
    // second launch within one test starts fresh in both.
    data::resetRepairStateForTesting();
    QVERIFY(core::prepareDataFolders());
    QVERIFY(data::sizeGameSlots());
    App.DasProgrammStartet = true;
}

// Preferences and a standard profile that differ from the built-in values wherever they can.
void changeSettings()
{
    // Slot 0 holds the standard profile; games start at higher numbers. The reference needs sized
    // slots and must not be kept across a call that grows them, which could move the elements.
    GameSlot &s = App.Games[0];
    App.PathToDosbox = QStringLiteral("/usr/bin/dosbox");
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.Configfilename = QStringLiteral("Morvalinth.conf");
    App.kbdStandard = QStringLiteral("Belgium");
    // Places in the games list, not titles: 14 and 15 are the two slots that saveTwoGames() fills.
    App.Remember = {14, 15, 0, 0, 0, 0};
    App.Wndw2Width = 1100;
    App.RunDelay = 6;
    App.MountToolboxasdrive = QStringLiteral("Y:");
    App.TolbrekDate = QStringLiteral("2022");
    App.PathToToolbox[1] = QStringLiteral("~/Toolbox");
    App.BaseDrivecName = QStringLiteral("DOS");
    s.capturesfldr = QStringLiteral("~/Captures");
    s.PathToMapper = QStringLiteral("~/mapper.map");
    s.MountToolboxDoit = true;
    // Index 1 of the drive arrays is drive C. The path keeps its tilde as typed, and the restart
    // test expects it back in that form.
    s.Drivepathes[1] = QStringLiteral("~/DOS");
    s.Drivelabels[1] = QStringLiteral("GAMES");
    s.DrivesMntType[1] = 1;
    s.CpuCore = QStringLiteral("dynamic");
    s.CpuCyclType = QStringLiteral("fixed");
    s.cpucycling = 25000;
    s.MaxCpuCycles = 60000;
    s.Memsize = 31;
    s.SndCard = QStringLiteral("sbpro1");
    s.MixerLeftCrnt[2] = 55;
    s.PCSpeakerStr = QStringLiteral("impulse");
    s.kbdlayout = QStringLiteral("Belgium");
    s.Joysticktype = QStringLiteral("ch");
    s.Netserial[1] = QStringLiteral("modem");
    s.NetListenport[1] = 2323;
    s.GlideEnabled = true;
    s.RunAutoexec = true;
    s.Autoexec[0] = QStringLiteral("mount d ~/cd");
    s.Autoexec[1] = QStringLiteral("d:");
    s.MountRamdiskAsDrive = QStringLiteral("S");
    s.DosVerMajor = QStringLiteral("6");
    App.Directserialname[0] = QStringLiteral("ttyUSB0");
    App.CDioctl = true;
}

// Two games through the games-list writer, one of them with an icon.
void saveTwoGames()
{
    // The number counts the built-in entries as well. Slots 1 to 13 are built-in and the user's
    // games start at 14, so 15 means two games of the user.
    App.NumberOfGames = 15;
    // Makes the slots up to NumberOfGames exist before they are written to below; setting the
    // number alone does not add any.
    QVERIFY(data::growForNumberOfGames());
    for (qint64 s = 1; s <= 13; ++s)
        App.Games[s].GameTitle = QStringLiteral("Built-in %1").arg(s);
    App.Games[14].GameTitle = QStringLiteral("Keen");
    App.Games[15].GameTitle = QStringLiteral("Doom");
    // Games a list holds have their profile names; the start gives names only to those without.
    App.Games[14].ProfilShortname = QStringLiteral("Keen");
    // With both names set, the start has no name to give and so no reason to write the list again.
    // The test of games without profile names clears them for that purpose.
    App.Games[15].ProfilShortname = QStringLiteral("Doom");
    QVERIFY(data::saveGamesList().saved());
}

} // namespace

// Each test works with real files in the data folders and plays the restart inside one process, by
// resetting App and reading again.
class TestStartupFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and before every data row, so rows cannot
    // influence one another.
    void init()
    {
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        // Resetting App does not touch the disk. Files left by an earlier test would be found by
        // the next start, so both folders are emptied and made again.
        for (const QString &folder : {data::preferencesFolderPath(), data::gamesListFolder()}) {
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
        }
    }

    // The full round trip: save, restart, read, compare, then save once more and compare the
    // bytes. A value that is written but not read, or read into the wrong place, shows up in one
    // of these steps.
    void restartGivesTheSavedSettingsBack()
    {
        data::applyStandardSettings(0);
        changeSettings();
        // A copy and not a reference, because launch() resets the slot. It later supplies the
        // expected arrays and the values that the file does not hold.
        const GameSlot saved = App.Games[0];
        data::savePreferences();
        const QByteArray prefs = fileBytes(data::prefs80Path());
        const QByteArray profile = fileBytes(data::dosbPrefs80Path());
        QVERIFY(!prefs.isEmpty());
        QVERIFY(!profile.isEmpty());

        launch();
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        // The numbers tell which format was found. For the preferences 2 is the current one and 1
        // the previous; for the standard profile these are 4 and 3; 0 stands for no file in both.
        QCOMPARE(choice.preferencesFound, qint64(2));
        QCOMPARE(choice.standardProfileFound, qint64(4));
        QCOMPARE(choice.preferences.status, SettingsFileStatus::Done);
        QCOMPARE(choice.standardProfile.status, SettingsFileStatus::Done);
        // The variant was stored together with the DOSBox path, so there is nothing to repair and,
        // as checked further down, no save to defer.
        QVERIFY(!choice.variantRepaired);

        const GameSlot &s = App.Games[0];
        QCOMPARE(App.PathToDosbox, QStringLiteral("/usr/bin/dosbox"));
        QCOMPARE(App.kbdStandard, QStringLiteral("Belgium"));
        QCOMPARE(App.Wndw2Width, qint64(1100));
        QCOMPARE(App.RunDelay, qint64(6));
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Y:"));
        QCOMPARE(App.TolbrekDate, QStringLiteral("2022"));
        QCOMPARE(s.capturesfldr, QStringLiteral("~/Captures"));
        QCOMPARE(s.PathToMapper, QStringLiteral("~/mapper.map"));
        QVERIFY(s.MountToolboxDoit);
        // Values the built-in defaults cover as well: the file has the last word.
        QCOMPARE(s.CpuCore, QStringLiteral("dynamic"));
        QCOMPARE(s.CpuCyclType, QStringLiteral("fixed"));
        QCOMPARE(s.MaxCpuCycles, qint64(60000));
        QCOMPARE(s.Memsize, qint64(31));
        QCOMPARE(s.SndCard, QStringLiteral("sbpro1"));
        QCOMPARE(s.MixerLeftCrnt[2], qint64(55));
        QCOMPARE(s.PCSpeakerStr, QStringLiteral("impulse"));
        QCOMPARE(s.kbdlayout, QStringLiteral("Belgium"));
        QCOMPARE(s.Joysticktype, QStringLiteral("ch"));
        QCOMPARE(s.NetListenport[1], qint64(2323));
        QVERIFY(s.GlideEnabled);
        QCOMPARE(s.Autoexec, saved.Autoexec);
        QCOMPARE(s.Drivepathes, saved.Drivepathes);
        QCOMPARE(s.MountRamdiskAsDrive, QStringLiteral("S"));
        QCOMPARE(s.DosVerMajor, QStringLiteral("6"));
        QCOMPARE(App.Directserialname[0], QStringLiteral("ttyUSB0"));
        QVERIFY(App.CDioctl);
        // Values the file does not hold keep their defaults.
        QCOMPARE(s.VdCard, saved.VdCard);
        QCOMPARE(s.Loadfix, saved.Loadfix);
        QCOMPARE(s.ImgBps, saved.ImgBps);

        // Nothing was written while starting, and saving again gives the same files.
        QVERIFY(!App.PrefsSaveDeferred);
        QCOMPARE(fileBytes(data::prefs80Path()), prefs);
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), profile);
        // Ends the simulated start. With the flag cleared a deferred save could run, so the false
        // result below proves that none was waiting, and not merely that it was held back.
        App.DasProgrammStartet = false;
        QVERIFY(!data::runDeferredPreferencesSave());
        // Writing what was just read has to reproduce both files byte for byte; otherwise each
        // start and quit would drift a little further from what the user stored.
        data::savePreferences();
        QCOMPARE(fileBytes(data::prefs80Path()), prefs);
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), profile);
    }

    // A DOSBox path without a variant is repaired while the preferences are read; the save that
    // follows must not replace the stored standard profile with the defaults.
    void variantRepairSavesOnlyAfterStartup()
    {
        data::applyStandardSettings(0);
        changeSettings();
        // Leaves the path without its variant, which is the combination that the start repairs.
        App.CurrentDOSbName = core::EmulatorVariant::None;
        data::savePreferences();
        const QByteArray prefs = fileBytes(data::prefs80Path());
        const QByteArray profile = fileBytes(data::dosbPrefs80Path());

        launch();
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        QVERIFY(choice.variantRepaired);
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        // At this point the repair exists in memory and is noted for saving, while both files
        // still hold their old bytes. The preferences are read before the standard profile is in
        // App, so a save made there would write a profile of defaults.
        QVERIFY(App.PrefsSaveDeferred);
        QCOMPARE(fileBytes(data::prefs80Path()), prefs);
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), profile);

        App.DasProgrammStartet = false;
        // Now the profile has been read, so saving is harmless to it: the preferences gain the
        // variant and the profile keeps its bytes.
        QVERIFY(data::runDeferredPreferencesSave());
        // The newlines on both sides make it a match for a whole line. The path "/usr/bin/dosbox"
        // in the same file cannot satisfy it.
        QVERIFY(fileBytes(data::prefs80Path()).contains("\nDOSBox\n"));
        QCOMPARE(fileBytes(data::dosbPrefs80Path()), profile);
    }

    // A variant name the program does not know is no variant: the DOSBox path beside it is taken
    // as plain DOSBox, as for an empty name.
    void unknownVariantNameIsRepairedLikeNone()
    {
        data::applyStandardSettings(0);
        changeSettings();
        data::savePreferences();
        QList<QByteArray> lines = fileBytes(data::prefs80Path()).split('\n');
        const int variantLine = 48 - 1;
        // Guards the test itself: if the layout of the file moves, this fails here instead of the
        // next step damaging some other value.
        QCOMPARE(lines.at(variantLine), QByteArray("DOSBox"));
        lines[variantLine] = "DOSBox-X";
        // split() leaves an empty last piece for the final newline, so join() gives the same file
        // back with one line changed.
        putFile(data::prefs80Path(), lines.join('\n'));

        launch();
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        QVERIFY(choice.variantRepaired);
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, QStringLiteral("/usr/bin/dosbox"));
    }

    // Two starts are needed. The first reads the previous formats and, once it is over, saves in
    // the current ones; the second reads those, so its checks prove that the values survived the
    // conversion and not just the first reading.
    void previousFormatsCarryOver()
    {
        QStringList prefs7 = mvtest::prefs70Lines(2);
        writeLines(data::prefs70Path(), prefs7);
        writeLines(data::dosbPrefs70Path(), mvtest::previousFormatLines(QStringLiteral("4")));
        const QByteArray before7 = fileBytes(data::prefs70Path());
        const QByteArray beforeProfile = fileBytes(data::dosbPrefs70Path());

        launch();
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        QCOMPARE(choice.preferencesFound, qint64(1));
        QCOMPARE(choice.standardProfileFound, qint64(3));
        QCOMPARE(choice.standardProfile.status, SettingsFileStatus::Done);
        // The previous preferences name a DOSBox path without a variant.
        QVERIFY(choice.variantRepaired);
        // Reading alone creates nothing. The repaired variant merely notes a save, and the files
        // in the current format appear when that save runs.
        QVERIFY(!QFileInfo::exists(data::prefs80Path()));
        QVERIFY(!QFileInfo::exists(data::dosbPrefs80Path()));

        App.DasProgrammStartet = false;
        QVERIFY(data::runDeferredPreferencesSave());
        // The first save writes the current formats from what was read; the old files stay.
        const QList<QByteArray> prefs8 = fileBytes(data::prefs80Path()).split('\n');
        // Counts the pieces between newlines, so a newline at the end of the file adds one empty
        // piece to the number of lines.
        QCOMPARE(prefs8.size(), 70);
        QCOMPARE(prefs8.first(), QByteArray("2"));
        QCOMPARE(prefs8.at(46 - 1), QByteArray("/old/dosbox"));
        QCOMPARE(prefs8.at(48 - 1), QByteArray("DOSBox"));
        launch();
        startup::readSettingsFiles();
        QCOMPARE(App.Games[0].Memsize, qint64(32));
        QCOMPARE(App.Games[0].Drivepathes[1], QStringLiteral("~/DOS"));
        QCOMPARE(App.Games[0].kbdlayout, QStringLiteral("German"));
        QCOMPARE(App.Games[0].Autoexec[0], QStringLiteral("mount c ~/dos"));
        QCOMPARE(App.PathToDbx, QStringLiteral("/old/dbx"));
        // The previous files keep their bytes through both starts and the save between them.
        QCOMPARE(fileBytes(data::prefs70Path()), before7);
        QCOMPARE(fileBytes(data::dosbPrefs70Path()), beforeProfile);
    }

    // Both formats are present with different values: the previous files hold "/old/dosbox" and a
    // memory size of 32, the current ones "/usr/bin/dosbox" and 31. The values found in App
    // therefore tell which file was read, apart from the numbers reported.
    void currentFormatWins()
    {
        writeLines(data::prefs70Path(), mvtest::prefs70Lines(2));
        writeLines(data::dosbPrefs70Path(), mvtest::previousFormatLines(QStringLiteral("4")));
        data::applyStandardSettings(0);
        changeSettings();
        data::savePreferences();

        launch();
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        QCOMPARE(choice.preferencesFound, qint64(2));
        QCOMPARE(choice.standardProfileFound, qint64(4));
        QCOMPARE(App.PathToDosbox, QStringLiteral("/usr/bin/dosbox"));
        QCOMPARE(App.Games[0].Memsize, qint64(31));
        // App carries the format of the standard profile too, with the same number as
        // standardProfileFound above.
        QCOMPARE(App.ReadOldPrefs, qint64(4));
    }

    // A first start without a preferences folder. The test runs it twice: once for the reported
    // numbers and the single values, and once to compare slot 0 as a whole.
    void nothingStoredYet()
    {
        QVERIFY(QDir(data::preferencesFolderPath()).removeRecursively());
        launch();
        GameSlot defaults;
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        QCOMPARE(choice.preferencesFound, qint64(0));
        QCOMPARE(choice.standardProfileFound, qint64(0));
        QCOMPARE(App.Configfilename, QStringLiteral("Morvalinth.conf"));
        QCOMPARE(App.RunDelay, qint64(3));
        QVERIFY(!App.PrefsSaveDeferred);
        // Slot 0 holds exactly the built-in defaults, with the standard profile's own scaler and
        // cycle limit rather than none and 0.
        resetAppForTesting();
        QVERIFY(data::sizeGameSlots());
        // Set before the defaults are applied, so that the slot used for comparison is built while
        // App counts as reading its preferences.
        App.ReadingPrefs = true;
        data::applyStandardSettings(0);
        // Copied out before the next launch() clears App. The two values changed afterwards are
        // those in which the standard profile differs from the plain defaults.
        defaults = App.Games[0];
        defaults.Scalertype = QStringLiteral("normal2x");
        defaults.MaxCpuCycles = 100;
        launch();
        // launch() prepares the data folders, so the folder is removed after it this time;
        // whatever it made is gone before the reading starts.
        QVERIFY(QDir(data::preferencesFolderPath()).removeRecursively());
        startup::readSettingsFiles();
        // Compares the whole slot, so a field that the start sets differently is noticed even if
        // no test names it.
        QVERIFY(App.Games[0] == defaults);
    }

    void repairsAfterReading_data()
    {
        QTest::addColumn<qint64>("runDelay");
        QTest::addColumn<QString>("driveC");
        QTest::addColumn<qint64>("expectedDelay");
        QTest::addColumn<QString>("expectedDriveC");
        // A delay of 0 becomes 3, while the 5 of the next row stays. Repeated slashes shrink to
        // one whatever their number: two in "~/Games//DOS", three in "/a///b".
        QTest::newRow("no delay") << qint64(0) << "~/Games//DOS" << qint64(3) << "~/Games/DOS";
        QTest::newRow("delay kept") << qint64(5) << "/a///b" << qint64(5) << "/a/b";
    }
    void repairsAfterReading()
    {
        QFETCH(qint64, runDelay);
        QFETCH(QString, driveC);
        QFETCH(qint64, expectedDelay);
        QFETCH(QString, expectedDriveC);
        data::applyStandardSettings(0);
        changeSettings();
        App.RunDelay = runDelay;
        // A foreign name is stored on purpose: whatever the file says, the name is
        // "Morvalinth.conf" again after the start.
        App.Configfilename = QStringLiteral("Other.conf");
        App.Games[0].Drivepathes[1] = driveC;
        data::savePreferences();
        launch();
        startup::readSettingsFiles();
        QCOMPARE(App.RunDelay, expectedDelay);
        QCOMPARE(App.Games[0].Drivepathes[1], expectedDriveC);
        QCOMPARE(App.Configfilename, QStringLiteral("Morvalinth.conf"));
    }

    // The four combinations of a newer preferences file and a newer standard profile. With both,
    // one message has to name both files, not two messages one each.
    void newerSettingsAreAnnouncedOnce_data()
    {
        QTest::addColumn<bool>("newerPreferences");
        QTest::addColumn<bool>("newerProfile");
        QTest::newRow("neither") << false << false;
        QTest::newRow("preferences") << true << false;
        QTest::newRow("standard settings") << false << true;
        QTest::newRow("both") << true << true;
    }

    void newerSettingsAreAnnouncedOnce()
    {
        QFETCH(bool, newerPreferences);
        QFETCH(bool, newerProfile);
        // The first line of a settings file is its revision. The preferences are saved with 2, so
        // a 3 comes from a newer program; for the standard profile a 2 is already above the known
        // revision.
        if (newerPreferences)
            putFile(data::prefs80Path(), "3\n/usr/bin/dosbox\n");
        if (newerProfile)
            putFile(data::dosbPrefs80Path(), "2\n");
        launch();
        // Created after launch() and before the reading, so it collects the messages of the start
        // alone.
        mvtest::RecordingSink sink;
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        QCOMPARE(choice.preferences.status == SettingsFileStatus::NewerRevision, newerPreferences);
        // Compares the revision that was read. Without a newer file it does not exceed the known
        // one, which gives the false expected in the other rows.
        QCOMPARE(choice.standardProfile.revision > data::kDOSbPrefs80Revision, newerProfile);
        const QStringList notices = sink.messages.filter(startup::newerSettingsText());
        if (!newerPreferences && !newerProfile) {
            QVERIFY(notices.isEmpty());
            return;
        }
        QCOMPARE(notices.size(), 1);
        // Checked in both directions: the path has to be there if that file is newer and must be
        // absent if it is not, so the message cannot blame a file that is in order. Native
        // separators are used because the message shows the path that way.
        QCOMPARE(notices.first().contains(QDir::toNativeSeparators(data::prefs80Path())),
                 newerPreferences);
        QCOMPARE(notices.first().contains(QDir::toNativeSeparators(data::dosbPrefs80Path())),
                 newerProfile);
    }

    void newerPreferencesStayUntouched()
    {
        const QByteArray newer("3\n/usr/bin/dosbox\n");
        putFile(data::prefs80Path(), newer);
        launch();
        // Gives the start a DOSBox path in App. Even so it must neither repair the variant nor
        // note a save, because the settings that belong to the path could not be read.
        App.PathToDosbox = QStringLiteral("/usr/bin/dosbox");
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        QCOMPARE(choice.preferences.status, SettingsFileStatus::NewerRevision);
        QVERIFY(!choice.variantRepaired);
        QVERIFY(!App.PrefsSaveDeferred);
        App.DasProgrammStartet = false;
        data::savePreferences();
        // The save leaves the newer preferences alone but still writes the standard profile, as
        // the next check shows: the block applies to the one file and not to saving as a whole.
        QCOMPARE(fileBytes(data::prefs80Path()), newer);
        QVERIFY(QFileInfo::exists(data::dosbPrefs80Path()));
    }

    // Something in the current file's place that cannot be read as one: the previous is read.
    void unreadableCurrentPreferencesFallBack()
    {
        writeLines(data::prefs70Path(), mvtest::prefs70Lines(2));
        // A folder of that name makes the path exist without being readable as a file, so looking
        // at existence alone would pick the wrong format.
        QVERIFY(QDir().mkdir(data::prefs80Path()));
        launch();
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        QCOMPARE(choice.preferencesFound, qint64(1));
        QCOMPARE(App.PathToDosbox, QStringLiteral("/old/dosbox"));
    }

    // A settings file read only in part is told once, at start-up, with its line, and kept aside
    // whole before the first save fills what could not be read with standard values.
    void damagedSettingsAreToldAndKeptAside_data()
    {
        // The damage is written as a word and, where needed, a line counted from 1. The last
        // column is the part of the message that has to name the place.
        QTest::addColumn<bool>("profile"); // the standard-settings file, else the preferences
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("lineText");
        QTest::newRow("preferences: word in a number line") << false << "word 28"
                                                            << "should hold a number: line(s) 28.";
        QTest::newRow("preferences: cut short") << false << "cut 40"
                                                << "ends after line 40";
        QTest::newRow("preferences: endless line") << false << "endless 50"
                                                   << "Reading stopped at line 50";
        QTest::newRow("standard settings: word in a number line")
            << true << "word 83"
            << "should hold a number: line(s) 83.";
        QTest::newRow("standard settings: garbage") << true << "garbage"
                                                    << "line 1";
        QTest::newRow("standard settings: cut short") << true << "cut 100"
                                                      << "line 100";
    }
    // Saves intact files, damages one of them as the row says, and follows it through the start,
    // the next save and a second damaged start.
    void damagedSettingsAreToldAndKeptAside()
    {
        QFETCH(bool, profile);
        QFETCH(QString, damage);
        QFETCH(QString, lineText);
        data::applyStandardSettings(0);
        changeSettings();
        data::savePreferences();
        const QString path = profile ? data::dosbPrefs80Path() : data::prefs80Path();
        QList<QByteArray> lines = fileBytes(path).split('\n');
        // "word 28" gives the word and 28. "garbage" has no second part, so value(1) is an empty
        // string and the number becomes 0; that branch does not use it, which keeps the index at -
        // 1 from falling below zero.
        const QStringList how = damage.split(u' ');
        const int at = how.value(1).toInt();
        if (how.first() == QLatin1String("word"))
            lines[at - 1] = "many";
        else if (how.first() == QLatin1String("cut"))
            lines = lines.mid(0, at);
        else if (how.first() == QLatin1String("endless"))
            lines[at - 1] = QByteArray(2 * 1024 * 1024, 'x');
        else
            lines = {QByteArray("\x01\x02 not settings\xff")};
        // After a cut the joined text ends without a newline, like a file whose writing broke off.
        const QByteArray damaged = lines.join('\n');
        putFile(path, damaged);

        launch();
        mvtest::RecordingSink sink;
        const startup::PreferencesChoice choice = startup::readSettingsFiles();
        const data::SettingsFileResult &read
            = profile ? choice.standardProfile : choice.preferences;
        QVERIFY(read.readOnlyInPart());
        // Counts the messages about damage alone, so other notices of the start do not disturb the
        // check that this one comes once.
        const QStringList told = sink.messages.filter(startup::damagedSettingsText());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(path)), qPrintable(told.first()));
        // Case is ignored because the fragment can stand at the beginning of a sentence in the
        // message.
        QVERIFY2(told.first().contains(lineText, Qt::CaseInsensitive), qPrintable(told.first()));
        // The values after a bad number line are still read.
        if (how.first() == QLatin1String("word")) {
            QCOMPARE(App.Games[0].DosVerMajor, QStringLiteral("6"));
            QCOMPARE(App.PathToDosbox, QStringLiteral("/usr/bin/dosbox"));
        }
        // The copy is already there before any save, since the first save replaces the damaged
        // file, as the checks after it confirm.
        QCOMPARE(fileBytes(path + QStringLiteral(".damaged")), damaged);

        App.DasProgrammStartet = false;
        data::savePreferences();
        QVERIFY(fileBytes(path) != damaged);
        QCOMPARE(fileBytes(path + QStringLiteral(".damaged")), damaged);
        // A second damage later is kept beside the first.
        putFile(path, damaged);
        // The name ".damaged" is taken by now, so the second copy gets ".damaged-2" and the
        // earlier one is not overwritten.
        launch();
        startup::readSettingsFiles();
        QCOMPARE(fileBytes(path + QStringLiteral(".damaged-2")), damaged);
    }

    // A file that is there but cannot be read is told at start-up and never written over: the
    // next save would otherwise replace it by defaults. A folder or a link to nothing in its place
    // cannot be read even by the super user.
    void unreadableFilesAreNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        // Three files times three obstacles make nine rows, named for example "games list,
        // folder".
        for (const char *file : {"preferences", "standard settings", "games list"}) {
            for (const char *kind : {"folder", "link to nothing", "no read permission"})
                QTest::addRow("%s, %s", file, kind) << file << kind;
        }
    }
    void unreadableFilesAreNeverWrittenOver()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        data::applyStandardSettings(0);
        changeSettings();
        data::savePreferences();
        saveTwoGames();
        const QString path = file == QLatin1String("preferences") ? data::prefs80Path()
            : file == QLatin1String("games list")                 ? gamesList()
                                                                  : data::dosbPrefs80Path();
        // Read before the file is removed. The row without read permission puts these bytes back
        // and expects them unchanged at the end.
        const QByteArray before = fileBytes(path);
        QVERIFY(QFile::remove(path));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("link to nothing")) {
            // The link stands in the file's place and points to a name that does not exist.
            // QFileInfo::exists() follows links and says false here, so the obstacle is easily
            // taken for a file that was never stored.
            QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
        } else {
            putFile(path, before);
            // Leaves the right to write without the right to read. This is the dangerous case: a
            // save would succeed although nothing of the old content was seen.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            if (QFileInfo(path).isReadable())
                QSKIP("the super user reads every file; the folder and link rows stand for it");
        }

        launch();
        mvtest::RecordingSink sink;
        startup::readSettingsFiles();
        // Both readings run in every row, so one message is expected in total, whichever of the
        // three files is the one that cannot be read.
        const startup::GamesListChoice games = startup::readUserGamesList();
        const QStringList told = sink.messages.filter(startup::unreadableFilesText());
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(games.unreadableListFound, file == QLatin1String("games list"));

        // A game added and the program quit: nothing replaces what is there.
        App.DasProgrammStartet = false;
        // Gives the quit something to save: one game of the user in slot 14. An unchanged or empty
        // list might not be written anyway and would prove nothing.
        App.NumberOfGames = 14;
        QVERIFY(data::growForNumberOfGames());
        App.Games[14].GameTitle = QStringLiteral("Added");
        // The results of both saves are left unchecked because the outcome depends on the row;
        // what counts is the state on disk afterwards.
        data::savePreferences();
        data::saveGamesList();
        const QFileInfo after(path);
        if (kind == QLatin1String("folder")) {
            QVERIFY(after.isDir());
        } else if (kind == QLatin1String("link to nothing")) {
            QVERIFY(after.isSymLink());
            // Writing through the link would have created its target, and the link itself would
            // still look untouched, so the target is checked as well.
            QVERIFY(!QFileInfo::exists(path + QStringLiteral(".gone")));
        } else {
            // The right to read is given back first, since the comparison could not open the file
            // otherwise.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(fileBytes(path), before);
        }
        // The other files are saved as ever.
        for (const QString &other : {data::prefs80Path(), data::dosbPrefs80Path()}) {
            // Refusing one file must not stop the others: whichever settings file was not blocked
            // has to exist as a regular file.
            if (other != path)
                QVERIFY(QFileInfo(other).isFile());
        }
    }

    // The game folder stored as "/" alone takes the game's drive-C folder when the list is read,
    // and the list is written again at quit; the base drive C gets the name of its folder.
    void repairsOfTheStartAreCalled()
    {
        // Two games differ in their folder: "/" is replaced by the drive-C path, "~/Games/Doom",
        // while "//" stays. The repair looks for the single slash alone.
        saveTwoGames();
        App.Games[15].PathToGameFldr = QStringLiteral("/");
        App.Games[15].Drivepathes[1] = QStringLiteral("~/Games/Doom");
        App.Games[14].PathToGameFldr = QStringLiteral("//");
        QVERIFY(data::saveGamesList().saved());
        // A real folder, so that the base drive has something to take its name from: the last part
        // of the path, "Base Drive", replaces the stored "Earlier name".
        const QString base = QDir::homePath() + QStringLiteral("/Base Drive");
        QVERIFY(QDir().mkpath(base));
        App.Games[0].Drivepathes[1] = base;
        App.BaseDrivecName = QStringLiteral("Earlier name");
        data::savePreferences();

        launch();
        startup::readSettingsFiles();
        QCOMPARE(App.BaseDrivecName, QStringLiteral("Base Drive"));
        // Set to true beforehand, so that finding it false afterwards shows that the repair marked
        // the list as needing a save.
        App.GamesHasBeenSaved = true;
        startup::readUserGamesList();
        QCOMPARE(App.Games[15].PathToGameFldr, QStringLiteral("~/Games/Doom"));
        QCOMPARE(App.Games[14].PathToGameFldr, QStringLiteral("//"));
        QVERIFY(!App.GamesHasBeenSaved);
        // The folder lies in the home folder, outside the two that init() empties, so the test
        // removes it itself.
        QDir(base).removeRecursively();
    }

    // Having no list is normal for a new user: the start shows the included games, reports nothing
    // and restores nothing.
    void noGamesList()
    {
        mvtest::RecordingSink sink;
        const startup::GamesListChoice choice = startup::readUserGamesList();
        QCOMPARE(choice.found, qint64(0));
        QCOMPARE(App.CurrentSelList, core::LeftBarList::IncludedGames);
        QCOMPARE(App.NumberOfGames, qint64(0));
        QVERIFY(!App.GameslistCopyExists);
        QVERIFY(!choice.restoredFromCopy);
        QVERIFY(App.ReadingPrefs);
        QVERIFY(sink.messages.isEmpty());
    }

    void currentGamesList()
    {
        saveTwoGames();
        App.Games[3].Gameicofile = QStringLiteral("tool.ico");
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        // The Toolbox lists, read before the games list, fill the built-in slots.
        for (qint64 s = 1; s <= 13; ++s)
            App.Games[s].GameTitle = QStringLiteral("Built-in %1").arg(s);
        App.Games[3].Gameicofile = QStringLiteral("tool.ico");
        // Starts as true so that the check below means something: reading an intact list must not
        // mark it as changed.
        App.GamesHasBeenSaved = true;
        const startup::GamesListChoice choice = startup::readUserGamesList();
        QCOMPARE(choice.found, qint64(2));
        QVERIFY(choice.list.ok());
        QCOMPARE(App.CurrentSelList, core::LeftBarList::UsersGames);
        // A lower bound and not an equality, because the number may go beyond the last game read.
        QVERIFY(App.NumberOfGames >= 15);
        QCOMPARE(App.Games[15].GameTitle, QStringLiteral("Doom"));
        // A Toolbox entry's icon counts.
        QVERIFY(App.GameIcoisAvailable[1]);
        // Read whole and needing no repair: nothing to write back at quit.
        QVERIFY(App.GamesHasBeenSaved);
        // The repairs after loading may have written the list again; it holds the same games.
        launch();
        QVERIFY(startup::readUserGamesList().list.ok());
        QCOMPARE(App.Games[14].GameTitle, QStringLiteral("Keen"));
        QCOMPARE(App.Games[15].GameTitle, QStringLiteral("Doom"));
    }

    // The start derives the short names from the titles, makes the folder for the configuration
    // and stores the names in the list, which the second half of the test reads back.
    void gamesWithoutProfileNamesGetThemAtStart()
    {
        saveTwoGames();
        App.Games[14].ProfilShortname.clear();
        App.Games[15].ProfilShortname.clear();
        QVERIFY(data::saveGamesList().saved());
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        startup::readUserGamesList();
        QCOMPARE(App.Games[14].ProfilShortname, QStringLiteral("Keen"));
        QCOMPARE(App.Games[15].ProfilShortname, QStringLiteral("Doom"));
        QVERIFY(QFileInfo(App.PathToConfigurations + QStringLiteral("/Doom")).isDir());
        // The names are kept: the list read again has them.
        resetAppForTesting();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        // Reads and commits the file directly, without readUserGamesList(). The start would give
        // the names again if they were missing, so this is the way to see that they are in the
        // file.
        QVERIFY(data::commitGamesList(
                    data::readGamesListFile(data::gamesListFolder() + u'/'
                                            + QString::fromUtf16(data::kGamesListFileName)))
                    .ok());
        QCOMPARE(App.Games[15].ProfilShortname, QStringLiteral("Doom"));
    }

    void previousFormatGamesListIsKept()
    {
        mvtest::RecordingSink sink;
        const QString previous
            = data::gamesListFolder() + QStringLiteral("/User's Games.mv_games_x64");
        // Announces entries up to 15 but breaks off after one line of the first record, so the
        // list is recognised as the previous format and cannot be read whole.
        const QByteArray content("1\n15\nsome game\n");
        putFile(previous, content);
        const startup::GamesListChoice choice = startup::readUserGamesList();
        QCOMPARE(choice.found, qint64(1));
        // The list ends inside its first record: it is damaged, and the user is told.
        QCOMPARE(choice.list.status, data::GamesListReadResult::Status::Damaged);
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(App.DontSaveGames);

        // Adding a game and quitting writes no list that would hide the earlier one.
        App.NumberOfGames = 14;
        QVERIFY(data::growForNumberOfGames());
        App.Games[14].GameTitle = QStringLiteral("New");
        // Saving is blocked although the file in the way has another name. A list in the current
        // format would be preferred at the next start, and the earlier games would no longer be
        // seen.
        QCOMPARE(data::saveGamesList().status, data::GamesListSaveResult::Status::Blocked);
        QVERIFY(!QFileInfo::exists(gamesList()));
        QCOMPARE(fileBytes(previous), content);
    }

    void damagedListIsRestoredFromItsCopy()
    {
        mvtest::RecordingSink sink;
        // The first line is the current revision, so the format is accepted; the second should be
        // the number of games and is a word, which is the place the message has to name.
        const QByteArray damaged("2\nfifteen\n");
        putFile(gamesList(), damaged);
        const QString copy
            = data::gamesListFolder() + QStringLiteral("/User's Games8 Copy.MvGamesX64");
        putFile(copy, fixture("gameslist-two-games.MvGamesX64"));

        const startup::GamesListChoice choice = startup::readUserGamesList();
        QCOMPARE(choice.found, qint64(2));
        QVERIFY(choice.restoredFromCopy);
        QVERIFY(App.NumberOfGames > 0);
        QCOMPARE(App.Games[14].ProfilShortname, QStringLiteral("KEEN4"));
        // One message says what happened: where the list was damaged, and that its copy took its
        // place.
        QCOMPARE(sink.messages.size(), 1);
        const QString told = sink.messages.first();
        QVERIFY2(told.startsWith(startup::gamesListRestoredFromCopyText() + u'\n'),
                 qPrintable(told));
        QVERIFY(told.contains(QStringLiteral("Its second line does not hold a number of games.")));
        QVERIFY(told.contains(QDir::toNativeSeparators(choice.damagedListKeptAs)));
        // Saving is open again after the restore, as the check of DontSaveGames confirms, so the
        // message must not claim otherwise.
        QVERIFY(!told.contains(QStringLiteral("will not be saved")));
        // The list that could not be read is kept whole beside the restored one.
        QCOMPARE(fileBytes(choice.damagedListKeptAs), damaged);
        QVERIFY(fileBytes(gamesList()).startsWith("2\n"));
        QVERIFY(!App.DontSaveGames);

        launch();
        // The second start reads the list file itself. A status of Read is something the damaged
        // bytes could not give, so the copy's content has really taken the list's place on disk.
        QCOMPARE(startup::readUserGamesList().list.status, data::GamesListReadResult::Status::Read);
        QCOMPARE(App.Games[14].ProfilShortname, QStringLiteral("KEEN4"));
    }

    // The recent games are stored by their places in the list; a damaged list's copy holds its
    // games at places of its own. Neither the start that takes the copy nor the next one, should
    // the program be killed in between, names a game of the copy for one of the lost list.
    void recentPlacesOfADamagedListNameNoGameOfItsCopy()
    {
        mvtest::RecordingSink sink;
        // Places 14 and 15 belong to the user's games, and place 3 is a built-in entry, whose
        // position does not depend on the damaged list.
        App.Remember = {14, 3, 15, 0, 0, 0};
        QCOMPARE(data::writePreferences().status, data::SettingsFileStatus::Done);
        putFile(gamesList(), QByteArray("2\nfifteen\n"));
        putFile(data::gamesListFolder() + QStringLiteral("/User's Games8 Copy.MvGamesX64"),
                fixture("gameslist-two-games.MvGamesX64"));
        // The two places of the user are dropped and the built-in 3 moves to the front: {14, 3,
        // 15, 0, 0, 0} becomes {3, 0, 0, 0, 0, 0}.
        const std::array<qint64, 6> includedGameOnly {3, 0, 0, 0, 0, 0};
        // The test saves nothing between the two passes, as if the program had been killed.
        // launch() clears the places in App, so in the second pass they come from the stored
        // preferences, and the list read is the restored one.
        for (const char *start : {"the start that takes the copy", "the next start"}) {
            launch();
            QCOMPARE(data::readPreferences().status, data::SettingsFileStatus::Done);
            startup::readUserGamesList();
            QVERIFY2(App.Remember == includedGameOnly, start);
        }
    }

    // A newer list is not a damaged one. A copy that could be read lies beside it, yet it must not
    // be used, because that would replace games which the newer program can still read.
    void newerListIsNotReplaced()
    {
        mvtest::RecordingSink sink;
        const QByteArray newer("3\n15\n");
        putFile(gamesList(), newer);
        putFile(data::gamesListFolder() + QStringLiteral("/User's Games8 Copy.MvGamesX64"),
                fixture("gameslist-two-games.MvGamesX64"));
        const startup::GamesListChoice choice = startup::readUserGamesList();
        QCOMPARE(choice.list.status, data::GamesListReadResult::Status::Newer);
        QVERIFY(!choice.restoredFromCopy);
        QCOMPARE(App.NumberOfGames, qint64(0));
        QCOMPARE(fileBytes(gamesList()), newer);
        // Keeps the next quit from writing an empty list over the newer file.
        QVERIFY(App.DontSaveGames);
    }

    // The sensitivities suit one emulator or another; they stay as stored and are bounded where
    // they are shown and written.
    void mouseSensitivityStaysAsStored()
    {
        App.dbCreationdate = QStringLiteral("2021");
        // One value is high and the other is 0, in the standard profile and in a game slot. Both
        // have to pass through the start unchanged, without being clamped or replaced by a
        // default.
        App.Games[0].MouseSensH = 1500;
        App.Games[20].MouseSensV = 0;
        startup::readUserGamesList();
        QCOMPARE(App.Games[0].MouseSensH, qint64(1500));
        QCOMPARE(App.Games[20].MouseSensV, qint64(0));
    }
};

// As the test class is declared in this .cpp file, its moc output has to be included after it, or
// the class would have no meta-object code to link.
MV_TEST_MAIN(TestStartupFiles)
#include "tst_startupfiles.moc"
