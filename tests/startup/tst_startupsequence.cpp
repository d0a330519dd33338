// The start of the program: what it reads, in which order, and what it leaves as the user saved it.
// The emulator is a stand-in on a temporary search path that answers as Debian's DOSBox does.

#include <functional>

#include <QtTest>

#include "common/EventLoopBeats.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/SaveFile.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListReadAhead.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "data/StandardOverlayFile.h"
#include "data/StandardSettingsFile.h"
#include "emulator/EmulatorFixtures.h"
#include "mounting/MountState.h"
#include "platform/ModifierKeys.h"
#include "platform/SpecialFolders.h"
#include "startup/Fixes.h"
#include "startup/StartupSequence.h"

namespace {

// Everything the program keeps in memory, forgotten as when it quits.
void forgetEverything()
{
    resetAppForTesting();
    data::resetRepairStateForTesting();
    emulator::clearVersionQueryCacheForTesting();
}

} // namespace

class TestStartupSequence : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<mvtest::EmulatorWorld> m_world;
    QString m_dosbox;

    // The saved settings and two games, with the chosen emulator a script that adds a line to the
    // file it returns at every start, and answers as Debian's DOSBox.
    QString libraryWithACountedEmulator()
    {
        saveChangedSettings();
        writeTwoGames();
        forgetEverything();
        const QString runs = m_world->bin() + QStringLiteral("/../runs.txt");
        mvtest::writeFile(m_dosbox,
                          "#!/bin/sh\necho run >> '" + runs.toUtf8()
                              + "'\nprintf '%s\\n' 'DOSBox version 0.74-3, copyright 2002-2019 "
                                "DOSBox Team.'\n");
        return runs;
    }

    // A standard profile and preferences that differ from the built-in values, saved as the
    // program saves them.
    void saveChangedSettings(bool withVariant = true)
    {
        forgetEverything();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        data::applyStandardSettings(0);
        GameSlot &standard = App.Games[0];
        standard.Scalertype = QStringLiteral("hq3x");
        standard.MaxCpuCycles = 50000;
        standard.CpuCore = QStringLiteral("dynamic");
        standard.kbdlayout = QStringLiteral("Germany (Standard)");
        standard.KbdLayoutlistindex = 2;
        standard.GameExefile = QStringLiteral("AUTOEXEC.BAT");
        QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/BaseC")));
        standard.Drivepathes[1] = QStringLiteral("~/BaseC");
        standard.DrivesMntType[1] = 1;
        App.kbdStandard = QStringLiteral("Belgium");
        App.MountToolboxasdrive = QStringLiteral("Y:");
        App.Wndw2Width = 700;
        App.Wndw2Heigth = 800;
        App.PathToDosbox = m_dosbox;
        App.CurrentDOSbName
            = withVariant ? core::EmulatorVariant::DOSBox : core::EmulatorVariant::None;
        data::savePreferences();
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
        QVERIFY(QFileInfo::exists(data::dosbPrefs80Path()));
        forgetEverything();
    }

    // A games list of two games with the standard settings, saved as the program saves it;
    // `change` may alter the second game first.
    void writeTwoGames(const std::function<void(GameSlot &)> &change = {})
    {
        forgetEverything();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        for (qint64 slot : {core::kFirstUserGameSlot, core::kFirstUserGameSlot + 1}) {
            data::applyStandardSettings(slot);
            App.Games[std::size_t(slot)].GameTitle = QStringLiteral("Game %1").arg(slot);
            App.Games[std::size_t(slot)].ProfilShortname = QStringLiteral("Game%1").arg(slot);
        }
        if (change)
            change(App.Games[std::size_t(core::kFirstUserGameSlot + 1)]);
        App.NumberOfGames = core::kFirstUserGameSlot + 1;
        QVERIFY(data::writeGamesList().saved());
    }

    // Each settings file kind holds one value that differs between a new file and an old one.
    enum SettingsKind { Preferences, StandardProfile, Overlay };

    void saveSettingsWith(SettingsKind kind, bool newer)
    {
        forgetEverything();
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        data::applyStandardSettings(0);
        App.PathToDosbox = m_dosbox;
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        if (kind == Preferences && newer)
            App.MountToolboxasdrive = QStringLiteral("Y:");
        if (kind == StandardProfile)
            App.Games[0].MaxCpuCycles = newer ? 50000 : 30000;
        const QString overlay
            = QDir::homePath() + (newer ? QStringLiteral("/Newer") : QStringLiteral("/Older"));
        QVERIFY(QDir().mkpath(overlay));
        App.Games[0].DrivesOverlay[1] = overlay;
        const data::PreferencesSaveResult saved = data::savePreferences();
        QCOMPARE(saved.preferences.status, data::SettingsFileStatus::Done);
        QCOMPARE(saved.standardProfile.status, data::SettingsFileStatus::Done);
    }

    static QString settingsPathOf(SettingsKind kind)
    {
        switch (kind) {
        case Preferences:
            return data::prefs80Path();
        case StandardProfile:
            return data::dosbPrefs80Path();
        case Overlay:
            break;
        }
        return data::standardOverlayPath();
    }

    static bool newerValueIn(SettingsKind kind)
    {
        switch (kind) {
        case Preferences:
            return App.MountToolboxasdrive == QLatin1String("Y:");
        case StandardProfile:
            return App.Games[0].MaxCpuCycles == 50000;
        case Overlay:
            break;
        }
        return App.Games[0].DrivesOverlay[1].endsWith(QLatin1String("/Newer"));
    }

private Q_SLOTS:
    void init()
    {
        m_world = std::make_unique<mvtest::EmulatorWorld>();
        m_dosbox = mvtest::makeVersionScript(m_world->bin(), QStringLiteral("dosbox"),
                                             mvtest::debianDosboxAnswer());
        QDir(platform::applicationSupportFolder()).removeRecursively();
        forgetEverything();
        startup::installProgramHooks();
    }

    void cleanup()
    {
        m_world.reset();
        forgetEverything();
    }

    // Saves cut short where the system names its temporary files leave the unfinished new file
    // beside the old one: the next start tells the user and removes them, and nothing else. The
    // user's own copies stay whatever their names, those of six letters too.
    void leftOverSavesAreToldAndRemoved()
    {
        QVERIFY(core::prepareDataFolders());
        const QDir data(QDir::fromNativeSeparators(App.PathToAppSupport));
        const QStringList leftOvers
            = {core::SaveFile::newFileNameOf(data.filePath("Games List/User's Games8.MvGamesX64")),
               core::SaveFile::newFileNameOf(data.filePath("Preferences/Mv 8 Prefs.txt")),
               core::SaveFile::newFileNameOf(data.filePath("Configurations/Keen/Keen.conf")),
               core::SaveFile::newFileNameOf(data.filePath("Configurations/Keen/AUTOEXEC.BAT"))};
        const QStringList kept = {data.filePath("Games List/User's Games8.MvGamesX64.backup"),
                                  data.filePath("Games List/notes.txt.old"),
                                  data.filePath("Configurations/Keen/Keen.conf"),
                                  data.filePath("Configurations/Keen/Keen.conf.Backup"),
                                  data.filePath("Configurations/Keen/AUTOEXEC.BAT.OldOne"),
                                  data.filePath("Preferences/Mv 8 Prefs.txt.MyCopy"),
                                  data.filePath("Games List/User's Games8.MvGamesX64.aBcDeF")};
        QVERIFY(QDir().mkpath(data.filePath("Configurations/Keen")));
        for (const QString &path : leftOvers + kept)
            QVERIFY(mvtest::writeFile(path, "unfinished"));
        forgetEverything();

        mvtest::RecordingSink sink;
        QVERIFY(startup::runStartupSequence().foldersReady);
        for (const QString &path : leftOvers)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString &path : kept)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QStringList told = sink.messages.filter(QStringLiteral("cut short"));
        QCOMPARE(told.size(), 1);
        for (const QString &path : leftOvers)
            QVERIFY2(told.first().contains(QDir::toNativeSeparators(path)),
                     qPrintable(told.first()));
    }

    // A save cut at its rename leaves the complete new list beside the old one, under the name
    // the save gave it: the next start offers it, and takes it or keeps the old list as the user
    // says; either way the left-over goes.
    void wholeLeftOverListIsOffered_data()
    {
        QTest::addColumn<int>("answer"); // 0 the new file, 1 the old one
        QTest::newRow("new file") << 0;
        QTest::newRow("old file") << 1;
    }

    void wholeLeftOverListIsOffered()
    {
        QFETCH(int, answer);
        const qint64 changed = core::kFirstUserGameSlot + 1;
        writeTwoGames([](GameSlot &g) { g.GameTitle = QStringLiteral("Changed since"); });
        const QString list = data::gamesListFolder() + QLatin1Char('/')
            + QString::fromUtf16(data::kGamesListFileName);
        const QString leftOver = core::SaveFile::newFileNameOf(list);
        QVERIFY(QFile::rename(list, leftOver));
        writeTwoGames();
        QVERIFY(mvtest::fileBytes(list) != mvtest::fileBytes(leftOver));
        forgetEverything();

        mvtest::RecordingSink sink;
        sink.answers = {answer};
        QVERIFY(startup::runStartupSequence().foldersReady);
        const QStringList asked = sink.questions.filter(QStringLiteral("cut short"));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QDir::toNativeSeparators(leftOver)),
                 qPrintable(asked.first()));
        QVERIFY2(sink.messages.filter(QStringLiteral("cut short")).isEmpty(),
                 qPrintable(sink.messages.join(u'\n')));
        QCOMPARE(App.Games[std::size_t(changed)].GameTitle,
                 answer == 0 ? QStringLiteral("Changed since")
                             : QStringLiteral("Game %1").arg(changed));
        QVERIFY(!QFileInfo::exists(leftOver));
    }

    // The settings files take the same way as the lists: a save cut at its rename leaves the
    // complete new file, which the next start offers; one cut before its last byte goes, told.
    void leftOverSettingsFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cut"); // before its last byte
        QTest::addColumn<int>("answer"); // 0 the new file, 1 the old one
        const struct
        {
            SettingsKind kind;
            const char *name;
        } kinds[] = {{Preferences, "preferences"},
                     {StandardProfile, "standard profile"},
                     {Overlay, "drive C overlay"}};
        for (const auto &k : kinds) {
            QTest::addRow("%s, whole, new file", k.name) << int(k.kind) << false << 0;
            QTest::addRow("%s, whole, old file", k.name) << int(k.kind) << false << 1;
            QTest::addRow("%s, unfinished", k.name) << int(k.kind) << true << -1;
        }
    }

    void leftOverSettingsFile()
    {
        QFETCH(int, kind);
        QFETCH(bool, cut);
        QFETCH(int, answer);
        const auto settingsKind = SettingsKind(kind);
        saveSettingsWith(settingsKind, true);
        const QString file = settingsPathOf(settingsKind);
        const QString leftOver = core::SaveFile::newFileNameOf(file);
        QVERIFY(QFile::rename(file, leftOver));
        if (cut) {
            const QByteArray whole = mvtest::fileBytes(leftOver);
            QVERIFY(mvtest::writeFile(leftOver, whole.left(whole.size() - 1)));
        }
        saveSettingsWith(settingsKind, false);
        QVERIFY(mvtest::fileBytes(file) != mvtest::fileBytes(leftOver));
        forgetEverything();

        mvtest::RecordingSink sink;
        if (answer >= 0)
            sink.answers = {answer};
        QVERIFY(startup::runStartupSequence().foldersReady);
        const QStringList asked = sink.questions.filter(QStringLiteral("cut short"));
        const QStringList told = sink.messages.filter(QStringLiteral("unfinished copies"));
        QVERIFY(!QFileInfo::exists(leftOver));
        if (cut) {
            QVERIFY2(asked.isEmpty(), qPrintable(asked.join(u'\n')));
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(QDir::toNativeSeparators(leftOver)),
                     qPrintable(told.first()));
            QVERIFY(!newerValueIn(settingsKind));
            return;
        }
        QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QDir::toNativeSeparators(leftOver)),
                 qPrintable(asked.first()));
        QCOMPARE(newerValueIn(settingsKind), answer == 0);
    }

    // An unfinished new list (the save was cut before its last byte) is removed as before, the
    // list as it was saved last.
    void unfinishedLeftOverListGoes()
    {
        writeTwoGames();
        const QString list = data::gamesListFolder() + QLatin1Char('/')
            + QString::fromUtf16(data::kGamesListFileName);
        const QByteArray saved = mvtest::fileBytes(list);
        const QString leftOver = core::SaveFile::newFileNameOf(list);
        QVERIFY(mvtest::writeFile(leftOver, saved.left(saved.size() / 2)));
        forgetEverything();

        mvtest::RecordingSink sink;
        QVERIFY(startup::runStartupSequence().foldersReady);
        QVERIFY(sink.questions.filter(QStringLiteral("cut short")).isEmpty());
        QCOMPARE(sink.messages.filter(QStringLiteral("unfinished copies were removed")).size(), 1);
        QVERIFY(!QFileInfo::exists(leftOver));
        QCOMPARE(App.Games[std::size_t(core::kFirstUserGameSlot + 1)].GameTitle,
                 QStringLiteral("Game %1").arg(core::kFirstUserGameSlot + 1));
    }

    void firstStart()
    {
        mvtest::RecordingSink sink;
        const startup::StartupResult result = startup::runStartupSequence();
        QVERIFY(result.foldersReady);
        QVERIFY(!App.DasProgrammStartet);
        QCOMPARE(result.preferences.preferencesFound, 0);
        QCOMPARE(result.games.found, 0);
        QCOMPARE(App.NumberOfGames, 0);
        QCOMPARE(App.CurrentSelGame, 0);
        QCOMPARE(core::listNumber(App.CurrentSelList), 0);
        QVERIFY(App.Games.size() >= 21);
        QCOMPARE(App.mvVersion, QStringLiteral("9.3.8"));
        QCOMPARE(App.MaxPathLength, 114);
        QCOMPARE(App.Configfilename, QStringLiteral("Morvalinth.conf"));
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("T:"));
        QCOMPARE(App.Wndw2Width, 860);
        QCOMPARE(App.Wndw2Heigth, 480);
        QCOMPARE(App.EditSetDefStrText, QStringLiteral("Set values to default"));
        // With no stored standard profile, its own scaler and cycle limit.
        QCOMPARE(App.Games[0].Scalertype, QStringLiteral("normal2x"));
        QCOMPARE(App.Games[0].MaxCpuCycles, 100);
        QVERIFY(App.DirectSerialExists);
        // The emulator on the search path was found and its version read.
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, m_dosbox);
        QCOMPARE(App.vv, 74);
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
    }

    // The chosen emulator is asked for its version while the games are read; the check after the
    // reading takes that answer, so the start runs the emulator once.
    void chosenEmulatorIsAskedOnce()
    {
        const QString runs = libraryWithACountedEmulator();
        startup::installProgramHooks();
        mvtest::RecordingSink sink;
        const startup::StartupResult result = startup::runStartupSequence();
        QVERIFY(result.foldersReady);
        QVERIFY(result.games.list.ok());
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.vv, 74);
        QFile file(runs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("run\n"));
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
    }

    // A chosen emulator that takes seconds to answer its version: the window's thread goes on
    // while the start waits for the answer, and the answer is taken as before.
    void slowAnswerKeepsTheStartAnswering()
    {
        const QString runs = libraryWithACountedEmulator();
        mvtest::writeFile(m_dosbox,
                          "#!/bin/sh\necho run >> '" + runs.toUtf8()
                              + "'\n/bin/sleep 2\nprintf '%s\\n' 'DOSBox version 0.74-3, "
                                "copyright 2002-2019 DOSBox Team.'\n");
        startup::installProgramHooks();
        mvtest::RecordingSink sink;
        startup::StartupResult result;
        const int beats
            = mvtest::heartbeatsDuring([&result] { result = startup::runStartupSequence(); });
        QVERIFY2(beats > 0, "the window's thread was held while the emulator was asked");
        QVERIFY(result.foldersReady);
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.vv, 74);
        QFile file(runs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("run\n"));
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
    }

    // A list read ahead is often read to its end before the start looks at it: the chosen
    // emulator is asked for its version all the same before the list is taken, so that its answer
    // comes while the list is committed and repaired, and it is asked only once.
    void chosenEmulatorIsAskedBeforeAListReadAheadIsTaken_data()
    {
        QTest::addColumn<bool>("readToItsEnd");
        QTest::newRow("still read") << false;
        QTest::newRow("read to its end") << true;
    }
    void chosenEmulatorIsAskedBeforeAListReadAheadIsTaken()
    {
        QFETCH(bool, readToItsEnd);
        const QString runs = libraryWithACountedEmulator();
        startup::installProgramHooks();
        data::holdGamesListReadAheadForTesting(!readToItsEnd);
        data::readGamesListAhead(App.KeyboardLayoutNames);
        if (readToItsEnd)
            QTRY_VERIFY(!data::gamesListReadAheadUnderWay());
        bool askedBeforeTaken = false;
        startup::startupHooks().whileGamesListIsRead = [&] {
            QElapsedTimer waited;
            waited.start();
            while (!QFileInfo::exists(runs) && waited.elapsed() < 5000)
                QThread::msleep(5);
            askedBeforeTaken = QFileInfo::exists(runs);
            data::holdGamesListReadAheadForTesting(false);
        };
        mvtest::RecordingSink sink;
        const startup::StartupResult result = startup::runStartupSequence();
        data::holdGamesListReadAheadForTesting(false);
        startup::resetStartupHooks();
        QVERIFY(result.games.list.ok());
        QVERIFY(askedBeforeTaken);
        QCOMPARE(App.vv, 74);
        QFile file(runs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("run\n"));
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
    }

    // The standard profile saved at quit is the one in use after the next start: nothing the start
    // sets over it undoes what the user saved.
    void savedStandardProfileStays()
    {
        saveChangedSettings();
        startup::installProgramHooks();
        mvtest::RecordingSink sink;
        const startup::StartupResult result = startup::runStartupSequence();
        QVERIFY(result.foldersReady);
        QCOMPARE(result.preferences.standardProfileFound, 4);
        const GameSlot &standard = App.Games[0];
        QCOMPARE(standard.Scalertype, QStringLiteral("hq3x"));
        QCOMPARE(standard.MaxCpuCycles, 50000);
        QCOMPARE(standard.CpuCore, QStringLiteral("dynamic"));
        QCOMPARE(standard.kbdlayout, QStringLiteral("Germany (Standard)"));
        QCOMPARE(standard.Drivepathes[1], QStringLiteral("~/BaseC"));
        QCOMPARE(App.BaseDrivecName, QStringLiteral("BaseC"));
        // The Toolbox drive the user chose, and the main window no smaller than its least size.
        QCOMPARE(App.MountToolboxasdrive, QStringLiteral("Y:"));
        QCOMPARE(App.Wndw2Width, 860);
        QCOMPARE(App.Wndw2Heigth, 800);
        // Older versions named DOSBox's own start file as the standard profile's program.
        QVERIFY(standard.GameExefile.isEmpty());
        QVERIFY(!result.deferredSaveRan);
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
    }

    // A repair made while the files are read is saved once the start is over, over the files just
    // read, never over them with the values slot 0 had before.
    void repairIsSavedAfterTheStart()
    {
        saveChangedSettings(false);
        startup::installProgramHooks();
        const startup::StartupResult result = startup::runStartupSequence();
        QVERIFY(result.preferences.variantRepaired);
        QVERIFY(result.deferredSaveRan);
        QVERIFY(!App.PrefsSaveDeferred);

        forgetEverything();
        QVERIFY(core::prepareDataFolders());
        startup::readSettingsFiles();
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.Games[0].Scalertype, QStringLiteral("hq3x"));
        QCOMPARE(App.Games[0].MaxCpuCycles, 50000);
    }

    void gamesListIsRead()
    {
        writeTwoGames();
        forgetEverything();

        startup::installProgramHooks();
        const startup::StartupResult result = startup::runStartupSequence();
        QVERIFY(result.games.list.ok());
        QCOMPARE(result.games.list.recordsRead, 2);
        QCOMPARE(App.Games[std::size_t(core::kFirstUserGameSlot + 1)].GameTitle,
                 QStringLiteral("Game 15"));
        QCOMPARE(App.CurrentSelList, core::LeftBarList::UsersGames);
        QCOMPARE(App.CurrentSelGame, 1);
        QCOMPARE(core::listNumber(App.CurrentSelList), 1);
    }

    // A start whose repairs change nothing leaves the list as it is; one that repairs a game writes
    // the list once, so the next start finds nothing to repair or write.
    void listIsWrittenAtStartOnlyWhenRepaired()
    {
        // The second game's scaler is empty: the first start repairs it.
        writeTwoGames([](GameSlot &second) { second.Scalertype.clear(); });
        const QString list = data::gamesListFolder() + QLatin1Char('/')
            + QString::fromUtf16(data::kGamesListFileName);
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
        const auto age = [&list, &longAgo] {
            QFile file(list);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        };
        age();

        for (int start = 0; start < 2; ++start) {
            forgetEverything();
            startup::installProgramHooks();
            QVERIFY(startup::runStartupSequence().games.list.ok());
            const bool rewritten = QFileInfo(list).lastModified() != longAgo;
            QCOMPARE(rewritten, start == 0);
            QCOMPARE(App.Games[std::size_t(core::kFirstUserGameSlot + 1)].Scalertype,
                     QStringLiteral("none"));
            age();
        }
    }

    // The start repairs what older versions stored: a game folder that is "/" alone becomes the
    // game's drive-C folder, and the base drive C is named after its folder, a name that stays
    // when something other than a folder stands in the folder's place.
    void startRepairsStoredPaths_data()
    {
        QTest::addColumn<QString>("baseKind");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("folder") << "folder"
                                << "BaseC";
        QTest::newRow("plain file in its place") << "file"
                                                 << "Earlier";
    }
    void startRepairsStoredPaths()
    {
        QFETCH(QString, baseKind);
        QFETCH(QString, expectedName);
        const QString home = QDir::homePath();
        QFile::remove(home + QStringLiteral("/BaseC"));
        saveChangedSettings();
        QDir(home + QStringLiteral("/BaseC")).removeRecursively();
        QFile::remove(home + QStringLiteral("/BaseC"));
        if (baseKind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(home + QStringLiteral("/BaseC")));
        } else {
            QFile plain(home + QStringLiteral("/BaseC"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        QVERIFY(core::prepareDataFolders());
        QVERIFY(data::sizeGameSlots());
        data::applyStandardSettings(0);
        App.Games[0].Drivepathes[1] = QStringLiteral("~/BaseC");
        App.BaseDrivecName = QStringLiteral("Earlier");
        App.PathToDosbox = m_dosbox;
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        data::savePreferences();
        const qint64 game = core::kFirstUserGameSlot;
        data::applyStandardSettings(game);
        App.Games[std::size_t(game)].GameTitle = QStringLiteral("Keen");
        App.Games[std::size_t(game)].PathToGameFldr = QStringLiteral("/");
        App.Games[std::size_t(game)].Drivepathes[1] = QStringLiteral("~/DOS/Keen");
        App.NumberOfGames = game;
        QVERIFY(data::writeGamesList().saved());
        forgetEverything();

        startup::installProgramHooks();
        const startup::StartupResult result = startup::runStartupSequence();
        QVERIFY(result.games.list.ok());
        QCOMPARE(App.Games[std::size_t(game)].PathToGameFldr, QStringLiteral("~/DOS/Keen"));
        QVERIFY(!App.GamesHasBeenSaved);
        QCOMPARE(App.BaseDrivecName, expectedName);
        QFile::remove(home + QStringLiteral("/BaseC"));
        QDir(home + QStringLiteral("/BaseC")).removeRecursively();
    }

    void optionKeyHeld()
    {
        platform::setOptionKeyForTesting(true);
        App.Directserialname[0] = QStringLiteral("/dev/ttyS0");
        mvtest::RecordingSink sink;
        const startup::StartupResult result = startup::runStartupSequence();
        QVERIFY(result.foldersReady);
        QVERIFY(App.Directserialname[0].isEmpty());
        QCOMPARE(App.DirectSerialAll, 0);
        QVERIFY(!App.DirectSerialExists);
        QVERIFY2(
            sink.messages.filter(QStringLiteral("No real port connections will be used.")).size()
                == 1,
            qPrintable(sink.messages.join('\n')));
    }

    // Without its data folder the program can keep nothing: the start stops before reading. A
    // plain file or a link to nothing where a folder must be blocks even the super user.
    void dataFolderCannotBeMade_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("plain file in its place") << "file";
        QTest::newRow("link to nothing in its place") << "link";
    }
    void dataFolderCannotBeMade()
    {
        QFETCH(QString, kind);
        const QString blocker = QFileInfo(platform::applicationSupportFolder()).absolutePath();
        QDir(blocker).removeRecursively();
        if (kind == QLatin1String("file")) {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QFile::link(blocker + QStringLiteral(".gone/nowhere"), blocker));
        }
        const startup::StartupResult result = startup::runStartupSequence();
        QFile::remove(blocker);
        QVERIFY(!result.foldersReady);
        QVERIFY(!App.DasProgrammStartet);
        QVERIFY(App.Games.empty());
    }
};

MV_TEST_MAIN(TestStartupSequence)
#include "tst_startupsequence.moc"
