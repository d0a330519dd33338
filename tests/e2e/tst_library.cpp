// A library of games that really runs. The test keeps a small library the way a user's would be
// kept: game folders, disk images and the Toolbox copy in the home folder, a games list and
// preferences written by the program's own writers. It then starts the program as it starts, and
// runs every game as a double click runs it, on the real DOSBox, all at once. Each game is judged
// by the marker it leaves (the drives, parameters and lines it was given were there) and by
// DOSBox's output (it took the configuration without a complaint).

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/NonListedRun.h"
#include "emulator/PlainRun.h"
#include "emulator/RunGame.h"
#include "emulator/VersionQuery.h"
#include "mounting/MountState.h"
#include "platform/ModifierKeys.h"
#include "startup/Fixes.h"
#include "startup/StartupSequence.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

namespace {

// What a run left behind once it ended.
struct RunResult
{
    bool started = false;
    bool ended = false;
    bool endedWell = false;
    bool quitAsked = false; // the test ended it, once its marker was there
    QString output;
    QStringList messages; // told to the user while the run was prepared
    QString commandLine;
    QString configuration; // the file the run was given with "-conf"
};

} // namespace

class TestLibrary : public QObject
{
    Q_OBJECT

private:
    QList<LibraryGame> m_games;
    QHash<QString, RunResult> m_results;
    QHash<QString, QPointer<EmulatorRun>> m_runs;
    std::unique_ptr<RecordingSink> m_sink;
    startup::StartupResult m_startup;
    int m_filesNotMade = 0;
    QStringList m_removeAfterListing; // folders the user removes once the list is saved

    void made(bool ok)
    {
        if (!ok)
            ++m_filesNotMade;
    }

    // A new game as the program makes one: the built-in settings, its title and profile, a game
    // folder with its program, and drive C built from that folder.
    GameSlot &newGame(qint64 slot, const QString &title, const QString &shortName)
    {
        data::applyStandardSettings(slot);
        GameSlot &g = slotAt(slot);
        g.GameTitle = title;
        g.ProfilShortname = shortName;
        g.KbdLayoutlistindex = 0;
        g.DrivesMntType[1] = 1;
        g.MntFldrOrFileAsDriveC = 0;
        g.Mntnumber = 0;
        g.ImgBoot = QStringLiteral("n");
        g.GameExefile = QStringLiteral("GAME.BAT");
        return g;
    }

    // The game folder `folder` (below the home folder) with the game program in it.
    QString gameFolder(GameSlot &g, const QString &folder, const QByteArray &extra = {})
    {
        const QString full = inHome(folder);
        writeFile(full + QStringLiteral("/GAME.BAT"), gameProgram(extra));
        // As the main window keeps a game folder chosen for drive C: the folder, and the folder
        // the mount point is worked out from.
        g.PathToGameFldr = QStringLiteral("~/") + folder + QLatin1Char('/');
        g.Drivepathes[1] = QStringLiteral("~/") + folder;
        g.MntMinPath = g.Drivepathes[1];
        return full;
    }

    LibraryGame &listed(const QString &title, qint64 slot, const QString &markerFolder)
    {
        LibraryGame game;
        game.title = title;
        game.slot = slot;
        game.marker = markerFolder + QStringLiteral("/MARKER.TXT");
        m_games << game;
        return m_games.last();
    }

    // The library itself, in App and on disk; returns the last slot in use.
    qint64 makeGames()
    {
        qint64 s = core::kFirstUserGameSlot;
        const QString images = inHome(QStringLiteral("Disk Images"));
        for (const char *folder : {"Floppies", "Boot Floppies", "Hard Disks", "CDs"})
            QDir().mkpath(images + QLatin1Char('/') + QLatin1String(folder));

        {
            GameSlot &g
                = newGame(s, QStringLiteral("Folder C at level 0"), QStringLiteral("Level0"));
            const QString folder = gameFolder(g, QStringLiteral("Games/LEVEL0"));
            listed(g.GameTitle.toString(), s, folder).markerHas
                = {QStringLiteral("RAN"), QStringLiteral("C:\\\r")};
        }
        {
            GameSlot &g
                = newGame(++s, QStringLiteral("Folder C at level 1"), QStringLiteral("Level1"));
            g.Mntnumber = 1;
            const QString folder = gameFolder(g, QStringLiteral("Games/Level One/GAME1"));
            listed(g.GameTitle.toString(), s, folder).markerHas
                = {QStringLiteral("C:\\GAME1\r"), QStringLiteral("Games/Level One/")};
        }
        {
            GameSlot &g
                = newGame(++s, QStringLiteral("Folder C at level 2"), QStringLiteral("Level2"));
            g.Mntnumber = 2;
            const QString folder = gameFolder(g, QStringLiteral("Games/Series/PART2/GAME2"));
            listed(g.GameTitle.toString(), s, folder).markerHas
                = {QStringLiteral("C:\\PART2\\GAME2\r"), QStringLiteral("Games/Series/")};
        }
        {
            // DOSBox 0.74 mounts one image per floppy drive: the first, and the user is told.
            GameSlot &g = newGame(++s, QStringLiteral("Floppy images"), QStringLiteral("Floppy"));
            const QString folder = gameFolder(g, QStringLiteral("Games/FLOPPY"),
                                              "type A:\\DISK1.TXT>> MARKER.TXT\r\n");
            made(makeFat12Floppy(images + QStringLiteral("/Floppies/disk1.img"),
                                 {{"DISK1.TXT", "from-first-floppy\r\n"}}));
            made(makeFat12Floppy(images + QStringLiteral("/Floppies/disk2.img"),
                                 {{"DISK2.TXT", "from-second-floppy\r\n"}}));
            g.DrivesMntType[0] = 2;
            g.ImgMntType[0] = QStringLiteral("file");
            g.ImgMntPathname[0] = QStringLiteral("~/Disk Images/Floppies");
            g.ImgMntFloppy[0] = QStringLiteral("disk1.img");
            g.ImgMntFloppy[1] = QStringLiteral("disk2.img");
            g.ImgMntCount[0] = 2;
            LibraryGame &game = listed(g.GameTitle.toString(), s, folder);
            game.markerHas = {QStringLiteral("from-first-floppy")};
            game.messages = {QStringLiteral("one floppy image per drive")};
        }
        {
            // A floppy boot takes both images; the first boots.
            GameSlot &g = newGame(++s, QStringLiteral("Floppy boot with a second disk"),
                                  QStringLiteral("FloppyBoot"));
            gameFolder(g, QStringLiteral("Games/FLOPBOOT"));
            const QString folder = images + QStringLiteral("/Boot Floppies");
            made(makeBootFloppy(folder + QStringLiteral("/boot1.img")));
            made(makeFat12Floppy(folder + QStringLiteral("/boot2.img"),
                                 {{"DISK2.TXT", "second\r\n"}}));
            g.DrivesMntType[0] = 2;
            g.ImgMntType[0] = QStringLiteral("file");
            g.ImgMntPathname[0] = QStringLiteral("~/Disk Images/Boot Floppies");
            g.ImgMntFloppy[0] = QStringLiteral("boot1.img");
            g.ImgMntFloppy[1] = QStringLiteral("boot2.img");
            g.ImgMntCount[0] = 2;
            g.ImgBoot = QStringLiteral("0");
            LibraryGame &game = listed(g.GameTitle.toString(), s, {});
            game.road = LibraryRoad::Booted;
            game.bootImage = folder + QStringLiteral("/boot1.img");
        }
        {
            GameSlot &g
                = newGame(++s, QStringLiteral("Hard disk booted"), QStringLiteral("HddBoot"));
            gameFolder(g, QStringLiteral("Games/HDDBOOT"));
            const QString folder = images + QStringLiteral("/Hard Disks");
            made(makeBootHardDisk(folder + QStringLiteral("/boot.img")));
            g.DrivesMntType[1] = 2;
            g.ImgMntType[1] = QStringLiteral("file");
            g.ImgMntPathname[1] = QStringLiteral("~/Disk Images/Hard Disks");
            g.ImgMntHdd[0] = QStringLiteral("boot.img");
            g.ImgMntCount[1] = 1;
            g.ImgFSys[1] = 1;
            g.UseSizeParamsimg[1] = true;
            g.ImgBps[1] = QStringLiteral("512");
            g.ImgSectors[1] = QStringLiteral("63");
            g.ImgHeads[1] = QStringLiteral("16");
            g.ImgCylinders[1] = QStringLiteral("10");
            g.ImgBoot = QStringLiteral("1");
            LibraryGame &game = listed(g.GameTitle.toString(), s, {});
            game.road = LibraryRoad::Booted;
            game.bootImage = folder + QStringLiteral("/boot.img");
        }
        {
            GameSlot &g = newGame(++s, QStringLiteral("CD folder"), QStringLiteral("CdFolder"));
            const QString folder = gameFolder(g, QStringLiteral("Games/CDGAME"),
                                              "type D:\\CDFILE.TXT>> MARKER.TXT\r\n");
            writeFile(inHome(QStringLiteral("CDs/Game CD/CDFILE.TXT")), "from-cd-folder\r\n");
            g.DrivesMntType[3] = 1;
            g.Drivepathes[3] = QStringLiteral("~/CDs/Game CD");
            g.Drivelabels[3] = QStringLiteral("GAMECD");
            listed(g.GameTitle.toString(), s, folder).markerHas
                = {QStringLiteral("from-cd-folder"), QStringLiteral("CDRom"),
                   QStringLiteral("GAMECD")};
        }
        {
            GameSlot &g = newGame(++s, QStringLiteral("CD image"), QStringLiteral("CdImage"));
            const QString folder = gameFolder(g, QStringLiteral("Games/ISOGAME"),
                                              "type D:\\ISOFILE.TXT>> MARKER.TXT\r\n");
            made(makeIso9660(images + QStringLiteral("/CDs/game.iso"),
                             {{"ISOFILE.TXT", "from-iso\r\n"}}, "MVISO"));
            g.DrivesMntType[3] = 2;
            g.ImgMntType[3] = QStringLiteral("file");
            g.ImgMntPathname[3] = QStringLiteral("~/Disk Images/CDs");
            g.ImgMntCD[0][0] = QStringLiteral("game.iso");
            g.ImgMntCount[3] = 1;
            listed(g.GameTitle.toString(), s, folder).markerHas = {QStringLiteral("from-iso")};
        }
        {
            // Drive C from a folder of its own, with a label and a free size, and a hard-disk
            // folder as drive D with its own label.
            GameSlot &g
                = newGame(++s, QStringLiteral("Labels and free size"), QStringLiteral("Labels"));
            const QString folder
                = gameFolder(g, QStringLiteral("Games/LABELS"), "dir C:\\>> MARKER.TXT\r\n");
            writeFile(inHome(QStringLiteral("Games/Data Disk/DATA.TXT")), "data\r\n");
            g.MntFldrOrFileAsDriveC = 1;
            g.Drivepathes[1] = QStringLiteral("~/Games/LABELS");
            g.Drivelabels[1] = QStringLiteral("MVGAMES");
            g.UseFreesize[1] = true;
            g.Freesize[1] = QStringLiteral("20");
            g.DrivesMntType[2] = 1;
            g.Drivepathes[2] = QStringLiteral("~/Games/Data Disk");
            g.Drivelabels[2] = QStringLiteral("MVDATA");
            LibraryGame &game = listed(g.GameTitle.toString(), s, folder);
            game.markerHas = {QStringLiteral("MVGAMES"), QStringLiteral("MVDATA"),
                              QStringLiteral("Games/Data Disk/")};
            // 20 MB free, less the clusters the game's own files take.
            game.markerMatches = {QStringLiteral("20,9\\d\\d,\\d\\d\\d Bytes free")};
        }
        {
            GameSlot &g = newGame(++s, QStringLiteral("Toolbox drive"), QStringLiteral("Toolbox"));
            const QString folder = gameFolder(g, QStringLiteral("Games/TOOLBOX"),
                                              "type T:\\TOOL.TXT>> MARKER.TXT\r\n");
            g.MountToolboxDoit = true;
            listed(g.GameTitle.toString(), s, folder).markerHas = {QStringLiteral("from-toolbox")};
        }
        {
            GameSlot &g
                = newGame(++s, QStringLiteral("Start parameters"), QStringLiteral("Params"));
            const QString folder = gameFolder(g, QStringLiteral("Games/PARAMS"));
            g.GameParamsUse = {true, true, false, true, false, false};
            g.GameParamsText = {QStringLiteral("/NOSOUND"),
                                QStringLiteral("-level"),
                                QStringLiteral("LEFTOUT"),
                                QStringLiteral("3"),
                                QString(),
                                QString()};
            LibraryGame &game = listed(g.GameTitle.toString(), s, folder);
            game.markerHas = {QStringLiteral("RAN /NOSOUND -level 3")};
            game.markerLacks = {QStringLiteral("LEFTOUT")};
        }
        {
            // The game's own AUTOEXEC lines, one left empty between them, and a PATH of its own.
            GameSlot &g
                = newGame(++s, QStringLiteral("AUTOEXEC lines"), QStringLiteral("Autoexec"));
            const QString folder = gameFolder(g, QStringLiteral("Games/AUTOEXEC"),
                                              "echo VARS %MVONE% %MVTWO%>> MARKER.TXT\r\n"
                                              "path>> MARKER.TXT\r\n");
            g.RunAutoexec = true;
            g.Autoexec[0] = QStringLiteral("SET MVONE=first-line");
            g.Autoexec[2] = QStringLiteral("SET MVTWO=third-line");
            g.Pathline = QStringLiteral("C:\\TOOLS");
            listed(g.GameTitle.toString(), s, folder).markerHas
                = {QStringLiteral("VARS first-line third-line"), QStringLiteral("C:\\TOOLS")};
        }
        {
            GameSlot &g
                = newGame(++s, QStringLiteral("Keyboard layout"), QStringLiteral("Keyboard"));
            const QString folder
                = gameFolder(g, QStringLiteral("Games/KEYBOARD"), "keyb>> MARKER.TXT\r\n");
            g.KbdLayoutlistindex = 2;
            g.kbdlayout = QStringLiteral("France");
            g.KbdUseCodepage = true;
            g.KbdCodpageString = QStringLiteral("850");
            g.KbdCodpage = 850;
            listed(g.GameTitle.toString(), s, folder).markerHas
                = {QStringLiteral("Codepage 850 has been loaded for layout fr")};
        }
        {
            // The layout alone: DOSBox loads it with its usual code page.
            GameSlot &g = newGame(++s, QStringLiteral("Keyboard layout of its own code page"),
                                  QStringLiteral("Keyboard2"));
            const QString folder
                = gameFolder(g, QStringLiteral("Games/KEYBOAR2"), "keyb>> MARKER.TXT\r\n");
            g.KbdLayoutlistindex = 2;
            g.kbdlayout = QStringLiteral("Germany (Standard)");
            listed(g.GameTitle.toString(), s, folder).markerHas = {QStringLiteral("for layout gr")};
        }
        {
            // A layout as the list files hold it, under a name that differs from the one shown.
            GameSlot &g = newGame(++s, QStringLiteral("Keyboard layout by its stored name"),
                                  QStringLiteral("Keyboard3"));
            const QString folder
                = gameFolder(g, QStringLiteral("Games/KEYBOAR3"), "keyb>> MARKER.TXT\r\n");
            g.KbdLayoutlistindex = 2;
            g.kbdlayout = QStringLiteral("Russian Federation (Standard)");
            listed(g.GameTitle.toString(), s, folder).markerHas = {QStringLiteral("for layout ru")};
        }
        {
            GameSlot &g = newGame(++s, QStringLiteral("Mixer and sound"), QStringLiteral("Sound"));
            const QString folder = gameFolder(g, QStringLiteral("Games/SOUND"),
                                              "mixer>> MARKER.TXT\r\nset>> MARKER.TXT\r\n");
            g.SndCard = QStringLiteral("sb16");
            g.SndBase = QStringLiteral("220");
            g.Sndirq = 7;
            g.SndDMA = 1;
            g.SndHDMA = 5;
            g.OplMode = QStringLiteral("opl3");
            g.MixerLeftCrnt[0] = 80;
            g.MixerRightCrnt[0] = 80;
            g.MixerLeftCrnt[1] = 50;
            g.MixerRightCrnt[1] = 40;
            listed(g.GameTitle.toString(), s, folder).markerHas
                = {QStringLiteral("BLASTER=A220 I7 D1 H5"), QStringLiteral("MASTER    80:80"),
                   QStringLiteral("SB        50:40")};
        }
        {
            // A program whose name DOS has only as DOSBox's short name.
            GameSlot &g = newGame(++s, QStringLiteral("Long start program name"),
                                  QStringLiteral("LongName"));
            const QString folder = gameFolder(g, QStringLiteral("Games/LONGNAME"));
            writeFile(folder + QStringLiteral("/TailProgram.bat"),
                      gameProgram("echo LONG-NAME-RAN>> MARKER.TXT\r\n"));
            g.GameExefile = QStringLiteral("TailProgram.bat");
            listed(g.GameTitle.toString(), s, folder).markerHas = {QStringLiteral("LONG-NAME-RAN")};
        }
        {
            // The game folder was removed after the game was listed; the folder above it, where
            // drive C was mounted, is still there.
            GameSlot &g
                = newGame(++s, QStringLiteral("Game folder removed"), QStringLiteral("Removed"));
            g.Mntnumber = 1;
            const QString folder = gameFolder(g, QStringLiteral("Games/Removed/GONE"));
            g.Mntpnt1 = QStringLiteral("~/Games/Removed");
            g.Mntpnt2 = QStringLiteral("GONE");
            g.Mntpath = {QStringLiteral("GONE"), QStringLiteral("Removed")};
            m_removeAfterListing << folder;
            LibraryGame &game = listed(g.GameTitle.toString(), s, folder);
            game.road = LibraryRoad::NotStarted;
            game.messages = {QStringLiteral("was not started"), folder};
        }
        {
            // Folders DOSBox cannot be given as drive C: a double quote ends the path in its
            // drive command, and a path of 239 bytes or more crashes 0.74-3.
            const QList<std::pair<QString, QString>> unmountable
                = {{QStringLiteral("Games/SAY \"HI\""), QStringLiteral("a double quote")},
                   {QStringLiteral("Games/") + QString(240, QLatin1Char('L')),
                    QStringLiteral("too long")}};
            for (const auto &[name, reason] : unmountable) {
                ++s;
                GameSlot &g = newGame(s, QStringLiteral("Drive C not given: ") + reason,
                                      QStringLiteral("NotGiven%1").arg(s));
                const QString folder = gameFolder(g, name);
                LibraryGame &game = listed(g.GameTitle.toString(), s, folder);
                game.road = LibraryRoad::NotStarted;
                game.messages = {QStringLiteral("was not started"), reason};
            }
        }
        {
            GameSlot &g = newGame(++s, QStringLiteral("Serial ports"), QStringLiteral("Serial"));
            const QString folder = gameFolder(g, QStringLiteral("Games/SERIAL"),
                                              "config -get serial serial1>> MARKER.TXT\r\n"
                                              "echo.>> MARKER.TXT\r\n"
                                              "config -get serial serial2>> MARKER.TXT\r\n");
            g.Netserial[1] = QStringLiteral("nullmodem");
            g.NetUsePort[1] = true;
            g.NetPort[1] = 47613;
            g.Netserial[2] = QStringLiteral("modem");
            g.NetUseListenport[2] = true;
            g.NetListenport[2] = 47614;
            listed(g.GameTitle.toString(), s, folder).markerHas
                = {QStringLiteral("nullmodem"), QStringLiteral("port:47613"),
                   QStringLiteral("modem"), QStringLiteral("listenport:47614")};
        }
        return s;
    }

    // The standard profile and the preferences: the emulator, quitting with the game, a base
    // drive C for plain runs, and a keyboard layout of its own.
    void makeStandardProfile()
    {
        App.PathToDosbox = realDosbox();
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.QuitDbwhengquits = true;
        App.IncludeCinPlainDOSbox = true;
        App.MountToolboxasdrive = QStringLiteral("T:");
        GameSlot &standard = slotAt(0);
        QDir().mkpath(inHome(QStringLiteral("DOSBox C")));
        standard.DrivesMntType[1] = 1;
        standard.Drivepathes[1] = QStringLiteral("~/DOSBox C");
        standard.KbdLayoutlistindex = 2;
        standard.kbdlayout = QStringLiteral("Switzerland (German)");
        standard.machinetype = QStringLiteral("svga_s3");

        writeFile(App.PathToAppSupport + QStringLiteral("/Toolbox/TOOL.TXT"), "from-toolbox\r\n");

        // A plain run reads the user's own DOSBox configuration too; this one leaves a marker on
        // the run's drive C (the sandbox keeps the rest of the home folder from the run).
        const QString plainMarker = inHome(QStringLiteral("DOSBox C"));
        QDir().mkpath(plainMarker);
        writeFile(inHome(QStringLiteral(".dosbox/dosbox-0.74-3.conf")),
                  "[autoexec]\nmount m \"" + plainMarker.toUtf8()
                      + "\"\necho user-configuration> m:\\PLAIN.TXT\nmount -u m\n");
        LibraryGame plain;
        plain.title = QStringLiteral("Plain DOSBox");
        plain.road = LibraryRoad::PlainDosbox;
        plain.marker = plainMarker + QStringLiteral("/PLAIN.TXT");
        plain.markerHas = {QStringLiteral("user-configuration")};
        m_games << plain;

        const QString other = inHome(QStringLiteral("Other Programs/TOOL"));
        writeFile(other + QStringLiteral("/RUN.BAT"),
                  "@echo off\r\necho NONLISTED %1 %2> MARKER.TXT\r\ncd>> MARKER.TXT\r\nexit\r\n");
        LibraryGame nonListed;
        nonListed.title = QStringLiteral("Program not in the list");
        nonListed.road = LibraryRoad::NonListed;
        nonListed.marker = other + QStringLiteral("/MARKER.TXT");
        nonListed.markerHas = {QStringLiteral("NONLISTED hello world"), QStringLiteral("C:\\\r")};
        m_games << nonListed;
    }

    // Writes the library's files as the program saves them, then forgets everything.
    void writeLibrary()
    {
        QVERIFY(startFreshWithDosbox074());
        makeStandardProfile();
        App.NumberOfGames = core::kFirstUserGameSlot + 30;
        QVERIFY(data::growForNumberOfGames());
        App.NumberOfGames = makeGames();
        QCOMPARE(m_filesNotMade, 0);
        QVERIFY(data::growForNumberOfGames());
        QVERIFY(data::writeGamesList().saved());
        data::savePreferences();
        QVERIFY(QFileInfo::exists(data::prefs80Path()));
        for (const QString &folder : std::as_const(m_removeAfterListing))
            QVERIFY(QDir(folder).removeRecursively());
    }

    void startGame(const LibraryGame &game)
    {
        m_sink->messages.clear();
        EmulatorRun *run = nullptr;
        switch (game.road) {
        case LibraryRoad::Listed:
        case LibraryRoad::Booted:
        case LibraryRoad::NotStarted:
            // The selection a click in the list makes, then a double click.
            App.CurrentSelGame = game.slot;
            App.csg = game.slot;
            run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
            break;
        case LibraryRoad::PlainDosbox:
            run = emulator::runPlainDosbox();
            break;
        case LibraryRoad::NonListed:
            // What the run window leaves in the standard profile.
            App.Games[0].PathToGameFldr = QStringLiteral("~/Other Programs/TOOL/");
            App.Games[0].GameExefile = QStringLiteral("RUN.BAT");
            App.Games[0].GameParamsText[0] = QStringLiteral("hello world");
            run = emulator::runUnlistedProgram();
            break;
        }
        RunResult &result = m_results[game.title];
        result.messages = m_sink->messages;
        result.started = run != nullptr;
        if (!run)
            return;
        const QStringList arguments = run->commandLine().arguments;
        result.commandLine = (QStringList {run->commandLine().program} + arguments).join(u' ');
        const qsizetype conf = arguments.indexOf(QStringLiteral("-conf"));
        if (conf >= 0 && conf + 1 < arguments.size())
            result.configuration = QString::fromUtf8(readFile(arguments.at(conf + 1)));
        m_runs[game.title] = run;
        const QString title = game.title;
        connect(run, &EmulatorRun::ended, this, [this, title, run] {
            RunResult &r = m_results[title];
            r.ended = true;
            r.endedWell = run->endedWell() || r.quitAsked;
            r.output = run->output();
        });
    }

    // A booted game and plain DOSBox stay until they are ended: once their marker is there.
    bool markerThere(const LibraryGame &game) const
    {
        if (game.road == LibraryRoad::Booted)
            return readFile(game.bootImage).mid(512, 64).contains(library::BootMarker);
        return !readDosFile(game.marker).isEmpty();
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
        writeLibrary();
        QVERIFY(!QTest::currentTestFailed());

        // The program as it starts: nothing of the above is left in memory.
        resetAppForTesting();
        data::resetRepairStateForTesting();
        emulator::clearVersionQueryCacheForTesting();
        startup::installProgramHooks();
        m_sink->messages.clear();
        m_startup = startup::runStartupSequence();
        QVERIFY(m_startup.foldersReady);
        QVERIFY2(m_startup.games.list.ok(), qPrintable(m_startup.games.list.filePath));
        QVERIFY2(m_sink->messages.isEmpty(), qPrintable(m_sink->messages.join('\n')));
    }

    void cleanupTestCase()
    {
        mvtest::quitRunningEmulators();
        emulator::Runs::instance().clear();
        m_sink.reset();
        platform::setOptionKeyForTesting(std::nullopt);
    }

    void libraryLoadsAsTheProgramStarts()
    {
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, realDosbox());
        QCOMPARE(App.vv, qint64(74));
        QVERIFY(App.QuitDbwhengquits);
        QCOMPARE(App.CurrentSelList, core::LeftBarList::UsersGames);
        QCOMPARE(App.CurrentSelGame, qint64(1));
        QCOMPARE(App.Games[0].kbdlayout, QStringLiteral("Switzerland (German)"));
        QCOMPARE(App.Games[0].Drivepathes[1], QStringLiteral("~/DOSBox C"));
        for (const LibraryGame &game : std::as_const(m_games)) {
            if (game.slot != 0)
                QCOMPARE(App.Games[std::size_t(game.slot)].GameTitle, game.title);
        }
    }

    // Every game started one after the other, as fast as a user could double-click, and all of
    // them running together.
    void everyGameRuns()
    {
        QVERIFY(m_games.size() >= 12);
        for (const LibraryGame &game : std::as_const(m_games))
            startGame(game);

        QDeadlineTimer deadline(90000);
        for (;;) {
            bool waiting = false;
            for (const LibraryGame &game : std::as_const(m_games)) {
                const QPointer<EmulatorRun> run = m_runs.value(game.title);
                if (!run || m_results[game.title].ended)
                    continue;
                waiting = true;
                const bool endsByItself
                    = game.road == LibraryRoad::Listed || game.road == LibraryRoad::NonListed;
                if (!endsByItself && markerThere(game) && !m_results[game.title].quitAsked) {
                    // DOSBox puts its messages out as it ends; give it a moment to settle.
                    QTest::qWait(1000);
                    run->quit(3000);
                    m_results[game.title].quitAsked = true;
                }
            }
            if (!waiting || deadline.hasExpired())
                break;
            QTest::qWait(100);
        }
    }

    void gameRan_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_games.size(); ++i)
            QTest::newRow(qPrintable(m_games[i].title)) << i;
    }

    void gameRan()
    {
        QFETCH(int, index);
        const LibraryGame &game = m_games[index];
        const RunResult result = m_results.value(game.title);
        const QString context = QStringLiteral("command line: ") + result.commandLine
            + QStringLiteral("\nmessages: ") + result.messages.join(QStringLiteral(" | "))
            + QStringLiteral("\n")
            + result.configuration.mid(result.configuration.indexOf(QLatin1String("[autoexec]")))
            + QStringLiteral("output:\n") + result.output;

        if (game.road == LibraryRoad::NotStarted) {
            // A clear message naming the drive and the path, and no DOSBox.
            QVERIFY2(!result.started, qPrintable(context));
            QCOMPARE(result.messages.size(), 1);
            for (const QString &expected : game.messages)
                QVERIFY2(result.messages.first().contains(expected, Qt::CaseInsensitive),
                         qPrintable(expected + '\n' + context));
            QVERIFY2(result.messages.first().contains(QLatin1String("Drive C")),
                     qPrintable(context));
            QVERIFY2(readDosFile(game.marker).isEmpty(), qPrintable(context));
            return;
        }
        QVERIFY2(result.started, qPrintable(context));
        QVERIFY2(result.ended, qPrintable(context));
        QVERIFY2(result.endedWell, qPrintable(context));
        QVERIFY2(dosboxComplaints(result.output).isEmpty(), qPrintable(context));

        QStringList unexpected = result.messages;
        for (const QString &expected : game.messages) {
            const qsizetype before = unexpected.size();
            unexpected.removeIf(
                [&](const QString &m) { return m.contains(expected, Qt::CaseInsensitive); });
            QVERIFY2(unexpected.size() < before, qPrintable(expected + '\n' + context));
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(context));

        if (game.road == LibraryRoad::Booted) {
            QVERIFY2(markerThere(game), qPrintable(context));
            return;
        }
        const QString marker = readDosFile(game.marker);
        const QString withMarker = QStringLiteral("marker:\n") + marker + '\n' + context;
        QVERIFY2(!marker.isEmpty(), qPrintable(withMarker));
        for (const QString &expected : game.markerHas)
            QVERIFY2(marker.contains(expected, Qt::CaseInsensitive),
                     qPrintable(expected + QStringLiteral(" missing from ") + withMarker));
        for (const QString &pattern : game.markerMatches)
            QVERIFY2(marker.contains(QRegularExpression(pattern)),
                     qPrintable(pattern + QStringLiteral(" not matched by ") + withMarker));
        for (const QString &left : game.markerLacks)
            QVERIFY2(!marker.contains(left, Qt::CaseInsensitive),
                     qPrintable(left + QStringLiteral(" found in ") + withMarker));
    }
};

MV_TEST_MAIN(TestLibrary)
#include "tst_library.moc"
