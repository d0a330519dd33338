// Games whose folders are reached in unusual ways, run as a double click runs them, through the
// program's own road, on the real DOSBox 0.74-3, DOSBox-X and DOSBox Staging: a game folder, a
// folder above it or a drive's image folder that is a link (a library on another disk), and
// links whose names are not UTF-8 (folders copied from an old Latin-1 archive). Each run is
// judged by what the guest wrote.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "common/DiskImages.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/NonListedRun.h"
#include "emulator/RunGame.h"
#include "platform/Sandbox.h"

using platform::SandboxMode;

// Skips the case, or fails it where the emulators are required, when `emulator` is not there or
// the computer does not offer the sandbox `mode`.
#define SKIP_UNLESS_RUNNABLE(emulator, mode)                                                       \
    do {                                                                                           \
        const bool required = qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX") != 0;      \
        if ((emulator).isEmpty() || !QFileInfo(emulator).isExecutable()) {                         \
            if (required)                                                                          \
                QFAIL("the emulator is not there");                                                \
            QSKIP("the emulator is not there");                                                    \
        }                                                                                          \
        mvtest::holdRunsIn(std::nullopt);                                                          \
        MV_REQUIRE_OFFERED_RUN_MODE(mode);                                                         \
    } while (false)

namespace {

// A second of silence as a CD's audio track holds it: 44.1 kHz, 16 bits, two channels.
QByteArray silentWave()
{
    constexpr quint32 bytes = 44100 * 4;
    QByteArray wave;
    const auto put = [&wave](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            wave.append(char((value >> (8 * i)) & 0xFF));
    };
    wave.append("RIFF");
    put(36 + bytes, 4);
    wave.append("WAVEfmt ");
    put(16, 4);
    put(1, 2); // plain samples
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    wave.append("data");
    put(bytes, 4);
    wave.append(QByteArray(bytes, '\0'));
    return wave;
}

// Where a game's places are named through links: the drive pages' folders and images as the
// user chose them, each below the home, and the links that stand on the way to them.
struct LinkedGame
{
    const char *name;
    QList<QPair<QString, QString>> links; // below the home: a link, and where it leads
    QString driveC; // the game folder
    QString driveD = {}; // a hard-disk folder
    QString cdFolder = {}; // drive E as a CD folder
    QString floppy = {}; // drive A's image
    QString cdImage = {}; // drive E's image (a cue sheet)
    QStringList read = {}; // what the game must read from its drives
    bool homeIsALink = false; // HOME names the home through a link
};

QList<LinkedGame> linkedGames()
{
    return {
        {"the game folder is a link", {{"Games/Keen", "Disk/Keen"}}, "Games/Keen"},
        {"a folder above the game is a link",
         {{"Games", "Disk"}},
         "Games/Keen",
         "Games/Data",
         "Games/Cd",
         {},
         {},
         {"harddisk-d", "cdfolder-e"}},
        {"the images' folder is a link",
         {{"Games", "Disk"}},
         "Disk/Keen",
         {},
         {},
         "Games/Disks/A.IMG",
         "Games/Disks/CD.CUE",
         {"floppy-a", "cdimage-e"}},
        {"the home is a link",
         {},
         "Games/Keen",
         "Games/Data",
         {},
         "Games/Disks/A.IMG",
         {},
         {"harddisk-d", "floppy-a"},
         true},
        {"a link of its own on the way to each drive, one inside another",
         {{"Games", "Disk"}, {"Disk/Keen/Data", "Other/Data"}, {"Floppies", "Third"}},
         "Games/Keen",
         "Games/Keen/Data",
         {},
         "Floppies/A.IMG",
         {},
         {"harddisk-d", "floppy-a"}},
    };
}

// A link to the user's documents below a game folder, named, or in a folder named, in bytes that
// are not UTF-8, and the path DOS types to reach through it.
struct ForeignLink
{
    const char *name;
    QByteArray link; // below the game folder, by its bytes
    QByteArray dosPath; // the same as DOS types it
};

QList<ForeignLink> foreignLinks()
{
    return {{"a link named in Latin-1", "H\xf6hle", "H\xf6hle"},
            {"a link in a folder named in Latin-1", "\xf6l/DOCS", "\xf6l\\DOCS"},
            {"a link of an ASCII name", "DOCS", "DOCS"}};
}

} // namespace

class TestOddNames : public QObject
{
    Q_OBJECT

    QString m_home;
    std::unique_ptr<mvtest::RecordingSink> m_sink;

    struct Run
    {
        bool started = false;
        QString told;
        QString output;
    };

    // A listed game of drive C `folder` and program GAME.BAT, ready to run on `emulator`; the
    // drive pages' other places are set by the caller.
    GameSlot *makeGame(const QString &folder, const QString &emulator)
    {
        if (!mvtest::startFreshWithDosbox074())
            return nullptr;
        App.PathToDosbox = emulator;
        App.QuitDbwhengquits = true;
        const qint64 slot = core::kFirstUserGameSlot;
        App.NumberOfGames = slot;
        if (!data::growForNumberOfGames())
            return nullptr;
        data::applyStandardSettings(slot);
        GameSlot &g = slotAt(slot);
        g.GameTitle = QStringLiteral("Odd");
        g.ProfilShortname = QStringLiteral("Odd");
        g.KbdLayoutlistindex = 0;
        g.ImgBoot = QStringLiteral("n");
        g.PathToGameFldr = folder;
        g.Drivepathes[1] = folder;
        g.DrivesMntType[1] = 1;
        g.Mntnumber = 0;
        g.GameExefile = QStringLiteral("GAME.BAT");
        App.CurrentSelGame = slot;
        App.csg = slot;
        App.CurrentSelList = core::LeftBarList::UsersGames;
        return &g;
    }

    Run runIn(SandboxMode mode)
    {
        Run r;
        m_sink->messages.clear();
        mvtest::holdRunsIn(mode);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        if (emulator::EmulatorRun *run = emulator::runGame(
                emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList))) {
            r.started = true;
            QSignalSpy ended(run, &emulator::EmulatorRun::ended);
            // A game that never started leaves DOS at its prompt.
            if (!run->hasEnded() && !ended.wait(30000)) {
                run->quit(2000);
                if (!run->hasEnded())
                    ended.wait(10000);
            }
            r.output = run->output();
        }
        r.told = m_sink->messages.join(u'\n');
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_home = QFileInfo(mvtest::homePath()).canonicalFilePath();
        m_sink = std::make_unique<mvtest::RecordingSink>();
    }

    void cleanupTestCase()
    {
        mvtest::holdRunsIn(std::nullopt);
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    // The user chose the folders and images by the path that goes through the link, which the
    // emulator is given; the sandbox binds each where the kernel names it, and the run finds it
    // by the path it was given too.
    void linkedPlacesRun_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<SandboxMode>("mode");
        QTest::addColumn<QString>("emulator");
        const auto emulators = mvtest::realEmulators();
        const auto modes = mvtest::everyRunMode();
        const QList<LinkedGame> games = linkedGames();
        for (int i = 0; i < games.size(); ++i) {
            for (const auto &[emulatorName, emulator] : emulators) {
                for (const auto &[modeName, mode] : modes) {
                    // The other modes take the kernel's names anyway: one emulator shows it.
                    if (mode != SandboxMode::Namespace && emulator != mvtest::realDosbox())
                        continue;
                    QTest::addRow("%s, %s, %s", games.at(i).name, emulatorName, modeName)
                        << i << mode << emulator;
                }
            }
        }
    }

    void linkedPlacesRun()
    {
        QFETCH(int, index);
        QFETCH(SandboxMode, mode);
        QFETCH(QString, emulator);
        SKIP_UNLESS_RUNNABLE(emulator, mode);
        LinkedGame c = linkedGames().at(index);
        // Staging 0.80.1 hangs at the first read of this CD, with or without a link, in every
        // mode: its drive C and floppy show the links all the same.
        if (emulator == mvtest::realFork(mvtest::Fork::Staging) && !c.cdImage.isEmpty()) {
            c.cdImage.clear();
            c.read.removeAll(QStringLiteral("cdimage-e"));
        }
        // Each case in a home folder of its own below the test's.
        static int made = 0;
        QString home = m_home + QStringLiteral("/case%1/").arg(++made);
        const QByteArray testHome = qgetenv("HOME");
        const auto homeBack = qScopeGuard([&testHome] { qputenv("HOME", testHome); });
        if (c.homeIsALink) {
            // Everything of the program's below the home is named through the link: its data
            // folder, the game's configuration file and the run's own home.
            const QString link = QDir::tempPath() + QStringLiteral("/home-link-%1").arg(made);
            QVERIFY(QFile::link(m_home, link));
            qputenv("HOME", QFile::encodeName(link));
            home = link + QStringLiteral("/case%1/").arg(made);
        }
        const auto at = [&home](const QString &path) { return QDir::cleanPath(home + path); };
        for (const auto &[link, to] : c.links) {
            QVERIFY(QDir().mkpath(at(to)));
            QVERIFY(QDir().mkpath(QFileInfo(at(link)).path()));
            QVERIFY(QFile::link(at(to), at(link)));
        }
        QVERIFY(QDir().mkpath(at(c.driveC)));
        QByteArray batch = "@echo off\r\necho ran> c:\\RAN.TXT\r\n";
        if (!c.driveD.isEmpty()) {
            QVERIFY(mvtest::writeFile(at(c.driveD) + QStringLiteral("/D.TXT"), "harddisk-d\r\n"));
            batch += "type d:\\D.TXT > c:\\OUTD.TXT\r\n";
        }
        if (!c.cdFolder.isEmpty()) {
            QVERIFY(mvtest::writeFile(at(c.cdFolder) + QStringLiteral("/E.TXT"), "cdfolder-e\r\n"));
            batch += "type e:\\E.TXT > c:\\OUTE.TXT\r\n";
        }
        if (!c.floppy.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(at(c.floppy)).path()));
            QVERIFY(mvtest::makeFat12Floppy(at(c.floppy), {{"A.TXT", "floppy-a\r\n"}}));
            batch += "type a:\\A.TXT > c:\\OUTA.TXT\r\n";
        }
        if (!c.cdImage.isEmpty()) {
            const QString folder = QFileInfo(at(c.cdImage)).path();
            QVERIFY(mvtest::makeIso9660(folder + QStringLiteral("/CD.BIN"),
                                        {{"CD.TXT", "cdimage-e\r\n"}}));
            QVERIFY(mvtest::writeFile(folder + QStringLiteral("/TRACK02.WAV"), silentWave()));
            // Its tracks lie beside it, where DOSBox looks for them by the path it was told.
            QVERIFY(mvtest::writeFile(at(c.cdImage),
                                      "FILE \"CD.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                      "    INDEX 01 00:00:00\r\nFILE \"TRACK02.WAV\" WAVE\r\n"
                                      "  TRACK 02 AUDIO\r\n    INDEX 01 00:00:00\r\n"));
            // The drive pages give a CD image the first free letter.
            batch += "type d:\\CD.TXT > c:\\OUTCD.TXT\r\n";
        }
        QVERIFY(mvtest::writeFile(at(c.driveC) + QStringLiteral("/GAME.BAT"), batch));

        GameSlot *g = makeGame(at(c.driveC), emulator);
        QVERIFY(g);
        if (!c.driveD.isEmpty()) {
            g->DrivesMntType[2] = 1;
            g->Drivepathes[2] = at(c.driveD);
        }
        if (!c.cdFolder.isEmpty()) {
            g->DrivesMntType[3] = 1;
            g->Drivepathes[3] = at(c.cdFolder);
        }
        if (!c.floppy.isEmpty()) {
            g->DrivesMntType[0] = 2;
            g->ImgMntType[0] = QStringLiteral("file");
            g->ImgMntPathname[0] = QFileInfo(at(c.floppy)).path();
            g->ImgMntFloppy[0] = QFileInfo(at(c.floppy)).fileName();
        }
        if (!c.cdImage.isEmpty()) {
            g->DrivesMntType[3] = 2;
            g->ImgMntType[3] = QStringLiteral("file");
            g->ImgMntPathname[3] = QFileInfo(at(c.cdImage)).path();
            g->ImgMntCD[0][0] = QFileInfo(at(c.cdImage)).fileName();
        }
        const Run r = runIn(mode);
        const QString seen = r.told + u'\n' + r.output;
        QVERIFY2(r.started, qPrintable(seen));
        QVERIFY2(mvtest::readDosFile(at(c.driveC), QStringLiteral("RAN.TXT")).contains("ran"),
                 qPrintable(seen));
        // Each in a file of its own: Staging 0.80.1 stops at a second ">>" into one file.
        QString out;
        for (const char *file : {"OUTD.TXT", "OUTE.TXT", "OUTA.TXT", "OUTCD.TXT"})
            out += mvtest::readDosFile(at(c.driveC), QLatin1String(file));
        for (const QString &read : c.read)
            QVERIFY2(out.contains(read), qPrintable(out + u'\n' + seen));
    }

    // A link inside the game's folder to a place inside it is the game's own: DOS reads through
    // it in every mode, however the link names the place (relatively, climbing out of a folder
    // of the game and back, or by a full path through the link the user reaches the game by).
    void linksInsideTheGameLeadInside_data()
    {
        QTest::addColumn<QString>("link"); // below the game folder
        QTest::addColumn<QString>("to"); // as the link names it; "@" stands for the game folder
        QTest::addColumn<QString>("read"); // the file DOS reads, below drive C
        QTest::addColumn<SandboxMode>("mode");
        QTest::addColumn<QString>("emulator");
        const struct
        {
            const char *name;
            const char *link;
            const char *to;
            const char *read;
        } links[] = {
            {"a folder, relatively", "DATA", "REAL", "DATA\\IN.TXT"},
            {"a folder, climbing back in", "SUB/UP", "../REAL", "SUB\\UP\\IN.TXT"},
            {"a file, by the path through the user's link", "LINKED.TXT", "@/REAL/IN.TXT",
             "LINKED.TXT"},
            {"a folder, climbing out and back in through the user's link", "BACK",
             "../../Games/Keen/REAL", "BACK\\IN.TXT"},
        };
        for (const auto &l : links) {
            for (const auto &[emulatorName, emulator] : mvtest::realEmulators()) {
                for (const auto &[modeName, mode] : mvtest::everyRunMode()) {
                    if (mode != SandboxMode::Namespace && emulator != mvtest::realDosbox())
                        continue;
                    QTest::addRow("%s, %s, %s", l.name, emulatorName, modeName)
                        << QString::fromLatin1(l.link) << QString::fromLatin1(l.to)
                        << QString::fromLatin1(l.read) << mode << emulator;
                }
            }
        }
    }

    void linksInsideTheGameLeadInside()
    {
        QFETCH(QString, link);
        QFETCH(QString, to);
        QFETCH(QString, read);
        QFETCH(SandboxMode, mode);
        QFETCH(QString, emulator);
        SKIP_UNLESS_RUNNABLE(emulator, mode);
        // The library lies on another disk, which the home's Games folder links to.
        static int made = 0;
        const QString home = m_home + QStringLiteral("/inside%1").arg(++made);
        const QString disk = home + QStringLiteral("/Disk/Keen");
        QVERIFY(QDir().mkpath(disk + QStringLiteral("/REAL")));
        QVERIFY(QDir().mkpath(disk + QStringLiteral("/SUB")));
        QVERIFY(QFile::link(home + QStringLiteral("/Disk"), home + QStringLiteral("/Games")));
        const QString game = home + QStringLiteral("/Games/Keen");
        QVERIFY(mvtest::writeFile(disk + QStringLiteral("/REAL/IN.TXT"), "inside\r\n"));
        QVERIFY(QFile::link(QString(to).replace(u'@', game), game + u'/' + link));
        QVERIFY(mvtest::writeFile(disk + QStringLiteral("/GAME.BAT"),
                                  "@echo off\r\necho ran> c:\\RAN.TXT\r\ntype c:\\"
                                      + read.toLatin1() + " > c:\\OUT.TXT\r\n"));
        QVERIFY(makeGame(game, emulator));
        const Run r = runIn(mode);
        const QString seen = r.told + u'\n' + r.output;
        QVERIFY2(r.started, qPrintable(seen));
        QVERIFY2(mvtest::readDosFile(disk, QStringLiteral("RAN.TXT")).contains("ran"),
                 qPrintable(seen));
        QVERIFY2(mvtest::readDosFile(disk, QStringLiteral("OUT.TXT")).contains("inside"),
                 qPrintable(seen));
    }

    // A DOS program opened in the program (the command-line road, its drive C a "-c" command)
    // from a folder reached through a link, on the three emulators in the namespace.
    void openedProgramThroughALink_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::newRow("DOSBox 0.74-3") << mvtest::realDosbox();
        QTest::newRow("DOSBox-X") << mvtest::realFork(mvtest::Fork::DosboxX);
        QTest::newRow("Staging") << mvtest::realFork(mvtest::Fork::Staging);
    }

    void openedProgramThroughALink()
    {
        QFETCH(QString, emulator);
        SKIP_UNLESS_RUNNABLE(emulator, SandboxMode::Namespace);
        static int made = 0;
        const QString disk = m_home + QStringLiteral("/opened%1/Disk").arg(++made);
        const QString link = m_home + QStringLiteral("/opened%1/Programs").arg(made);
        QVERIFY(QDir().mkpath(disk + QStringLiteral("/Run")));
        QVERIFY(QFile::link(disk, link));
        QVERIFY(mvtest::writeFile(disk + QStringLiteral("/Run/RUN.BAT"),
                                  "@echo off\r\necho ran %1> c:\\RAN.TXT\r\nexit\r\n"));
        QVERIFY(mvtest::startFreshWithDosbox074());
        App.PathToDosbox = emulator;
        App.Games[0].PathToGameFldr = link + QStringLiteral("/Run/");
        App.Games[0].GameExefile = QStringLiteral("RUN.BAT");
        App.Games[0].GameParamsText[0] = QStringLiteral("opened");
        App.Games[0].KbdLayoutlistindex = 0;
        m_sink->messages.clear();
        mvtest::holdRunsIn(SandboxMode::Namespace);
        const auto back = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        emulator::EmulatorRun *run = emulator::runUnlistedProgram();
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QSignalSpy ended(run, &emulator::EmulatorRun::ended);
        if (!run->hasEnded() && !ended.wait(30000))
            run->quit(2000);
        QVERIFY2(mvtest::readDosFile(disk + QStringLiteral("/Run"), QStringLiteral("RAN.TXT"))
                     .contains(QLatin1String("ran opened")),
                 qPrintable(run->output()));
    }

    // A list from a Mac names its folders with their accented letters decomposed ("A" and the
    // combining diaeresis), a folder copied to Linux by another tool may have them composed, and
    // the other way round: Linux reads neither as the other, and the folder as the list names it
    // is not there. The run takes the folder the disk has, the one twin of the stored name, and
    // the list keeps the name it has.
    void folderStoredInTheOtherFormRuns_data()
    {
        QTest::addColumn<QString>("onDisk"); // below the home: drive C
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("floppyOnDisk"); // drive A's image below the home, or none
        QTest::addColumn<QString>("floppyStored");
        QTest::addColumn<SandboxMode>("mode");
        const auto decomposed
            = [](const QString &text) { return text.normalized(QString::NormalizationForm_D); };
        const QString game = QStringLiteral("Games/Ärger im Büro");
        const QString above = QStringLiteral("Spiele für DOS/KEEN");
        const QString image = QStringLiteral("Disks/Spiel für A.IMG");
        const QString imageFolder = QStringLiteral("Disketten für A/SPIEL.IMG");
        const struct
        {
            const char *name;
            QString onDisk;
            QString stored;
            QString floppyOnDisk = {};
            QString floppyStored = {};
        } cases[] = {
            {"stored decomposed, composed on the disk", game, decomposed(game)},
            {"stored composed, decomposed on the disk", decomposed(game), game},
            {"a folder above the game in the other form", decomposed(above), above},
            {"an image named in the other form", QStringLiteral("Games/KEEN"),
             QStringLiteral("Games/KEEN"), image, decomposed(image)},
            {"an image in a folder of the other form", QStringLiteral("Games/KEEN"),
             QStringLiteral("Games/KEEN"), decomposed(imageFolder), imageFolder},
        };
        for (const auto &c : cases) {
            for (const auto &[modeName, mode] : mvtest::everyRunMode())
                QTest::addRow("%s, %s", c.name, modeName)
                    << c.onDisk << c.stored << c.floppyOnDisk << c.floppyStored << mode;
        }
    }

    void folderStoredInTheOtherFormRuns()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, stored);
        QFETCH(QString, floppyOnDisk);
        QFETCH(QString, floppyStored);
        QFETCH(SandboxMode, mode);
        mvtest::holdRunsIn(std::nullopt);
        MV_REQUIRE_OFFERED_RUN_MODE(mode);
        const QString folder = m_home + u'/' + onDisk;
        QStringList made {m_home + u'/' + onDisk.section(u'/', 0, 0)};
        if (!floppyOnDisk.isEmpty())
            made << m_home + u'/' + floppyOnDisk.section(u'/', 0, 0);
        const auto gone = qScopeGuard([&made] {
            for (const QString &top : std::as_const(made))
                QDir(top).removeRecursively();
        });
        QByteArray batch = "@echo off\r\necho ran> c:\\RAN.TXT\r\n";
        if (!floppyOnDisk.isEmpty()) {
            const QString image = m_home + u'/' + floppyOnDisk;
            QVERIFY(QDir().mkpath(QFileInfo(image).path()));
            QVERIFY(mvtest::makeFat12Floppy(image, {{"A.TXT", "floppy-a\r\n"}}));
            QVERIFY(!QFileInfo::exists(m_home + u'/' + floppyStored));
            batch += "type a:\\A.TXT > c:\\OUTA.TXT\r\n";
        }
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.BAT"), batch));
        QVERIFY(stored == onDisk || !QFileInfo::exists(m_home + u'/' + stored));
        GameSlot *g = makeGame(QStringLiteral("~/") + stored, mvtest::realDosbox());
        QVERIFY(g);
        if (!floppyStored.isEmpty()) {
            g->DrivesMntType[0] = 2;
            g->ImgMntType[0] = QStringLiteral("file");
            g->ImgMntPathname[0] = QStringLiteral("~/") + floppyStored.section(u'/', 0, -2);
            g->ImgMntFloppy[0] = floppyStored.section(u'/', -1);
        }
        const Run r = runIn(mode);
        const QString seen = r.told + u'\n' + r.output;
        QVERIFY2(r.started, qPrintable(seen));
        QVERIFY2(mvtest::readDosFile(folder, QStringLiteral("RAN.TXT")).contains("ran"),
                 qPrintable(seen));
        if (!floppyStored.isEmpty()) {
            QVERIFY2(mvtest::readDosFile(folder, QStringLiteral("OUTA.TXT")).contains("floppy-a"),
                     qPrintable(seen));
            QCOMPARE(g->ImgMntFloppy[0].toString(), floppyStored.section(u'/', -1));
        }
        QCOMPARE(g->PathToGameFldr.toString(), QStringLiteral("~/") + stored);
        QCOMPARE(g->Drivepathes[1].toString(), QStringLiteral("~/") + stored);
    }

    // DOSBox lists, enters and follows every entry of a drive's folder, also those Qt does not
    // list because their names are not UTF-8. Where no sandbox holds the run, the guard alone
    // keeps a link among them from giving DOS the user's documents: the game is not started, as
    // with a link of any other name; where one holds it, the link leads nowhere.
    void linksOfForeignNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<SandboxMode>("mode");
        const auto modes = mvtest::everyRunMode();
        const QList<ForeignLink> links = foreignLinks();
        for (int i = 0; i < links.size(); ++i) {
            for (const auto &[modeName, mode] : modes)
                QTest::addRow("%s, %s", links.at(i).name, modeName) << i << mode;
        }
    }

    void linksOfForeignNames()
    {
        QFETCH(int, index);
        QFETCH(SandboxMode, mode);
        mvtest::holdRunsIn(std::nullopt);
        MV_REQUIRE_OFFERED_RUN_MODE(mode);
        const ForeignLink c = foreignLinks().at(index);
        // A folder of its own for each case: Qt cannot remove what it does not list.
        static int made = 0;
        const QString folder = m_home + QStringLiteral("/Games/LINKS%1").arg(++made);
        QVERIFY(QDir().mkpath(folder));
        const QString documents = m_home + QStringLiteral("/Documents");
        QVERIFY(mvtest::writeFile(documents + QStringLiteral("/SECRET.TXT"), "SECRET-MINE\r\n"));
        const QByteArray link = QFile::encodeName(folder) + '/' + c.link;
        const qsizetype slash = link.lastIndexOf('/');
        if (slash > QFile::encodeName(folder).size())
            QCOMPARE(::mkdir(link.left(slash).constData(), 0755), 0);
        QCOMPARE(::symlink(QFile::encodeName(documents).constData(), link.constData()), 0);
        // The test's home cannot remove what Qt does not list.
        const auto gone = qScopeGuard([&link, slash, &folder] {
            ::unlink(link.constData());
            if (slash > QFile::encodeName(folder).size())
                ::rmdir(link.left(slash).constData());
        });
        QVERIFY(mvtest::writeFile(folder + QStringLiteral("/GAME.BAT"),
                                  "@echo off\r\necho ran> c:\\RAN.TXT\r\ntype c:\\" + c.dosPath
                                      + "\\SECRET.TXT > c:\\OUT.TXT\r\n"));
        QVERIFY(makeGame(folder, mvtest::realDosbox()));
        const Run r = runIn(mode);
        const QString seen = r.told + u'\n' + r.output;
        QVERIFY2(!mvtest::readDosFile(folder, QStringLiteral("OUT.TXT")).contains("SECRET-MINE"),
                 qPrintable(seen));
        if (mode == SandboxMode::None) {
            QVERIFY2(!r.started && r.told.contains(QLatin1String("not started")), qPrintable(seen));
            QVERIFY2(r.told.contains(QFile::decodeName(c.link.left(c.link.indexOf('/')))),
                     qPrintable(seen));
        } else {
            QVERIFY2(mvtest::readDosFile(folder, QStringLiteral("RAN.TXT")).contains("ran"),
                     qPrintable(seen));
        }
    }
};

MV_TEST_MAIN(TestOddNames)
#include "tst_oddnames_dosbox.moc"
