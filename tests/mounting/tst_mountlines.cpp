// The drive commands of a build, worked out from game settings alone: no files are touched, "~/"
// stands for /home/ann.
#include <functional>

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "common/ListNames.h"
#include "common/MountFixtures.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/GameSlot.h"
#include "data/SettingsLines.h"
#include "mounting/AutoexecLineKinds.h"
#include "mounting/GameVolumes.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"
#include "platform/Sandbox.h"

using namespace mounting;
using mounting::MountState;

namespace {

// The guard tests pass this home folder on and MountWorld is built with it, so "~/" in a setting
// and "/home/ann" in an expected line mean the same place on whatever computer the tests run. The
// expected strings write the path out in full, so a change here means changing them too.
// goneGameFolderNotMounted() puts a temporary folder in its place, because that test needs a home
// that exists on the disk.
const QString kHome = QStringLiteral("/home/ann");

// The version is held as "74", without "0.", which is also how overlayGate_data() spells the
// emulator that gets no overlay. The year 2023 is late enough for overlays, so an overlay left out
// for these facts rests on the version and the build tag, not on an old date.
EmulatorFacts dosbox074()
{
    EmulatorFacts f;
    f.variant = core::EmulatorVariant::DOSBox;
    f.version = QStringLiteral("74");
    f.buildTag = core::BuildTag::MB6;
    f.creationDate = QStringLiteral("2023");
    return f;
}

// The default year is the first for which overlayGate_data() expects overlays: its rows refuse
// 2020 and allow 2021. The sequences with overlays on Staging rely on it, and an earlier default
// would take their "-t overlay" lines away.
EmulatorFacts staging(const QString &year = QStringLiteral("2021"))
{
    EmulatorFacts f;
    f.variant = core::EmulatorVariant::Staging;
    f.version = QStringLiteral("0.80");
    f.buildTag = core::BuildTag::Staging;
    f.creationDate = year;
    return f;
}

// The variant is DbxExec here. The sequence cases on empty drives set DbxApp and a year of their
// own instead, because the lines they expect depend on that variant's date.
EmulatorFacts dosboxX()
{
    EmulatorFacts f;
    f.variant = core::EmulatorVariant::DbxExec;
    f.version = QStringLiteral("2023.03.31");
    f.buildTag = core::BuildTag::DosboxX;
    f.creationDate = QStringLiteral("2023");
    return f;
}

// A full path of `bytes` bytes, ending in `end`.
QString pathOfLength(qsizetype bytes, const QString &end = {})
{
    // The count is in characters and equals bytes only while `end` is ASCII, since "x" and "/"
    // take one byte each. `end` must be shorter than `bytes`, or the fill count goes negative. For
    // 239 and the 13 characters of "/Keen%3A%2F%1" the result is 1 slash, 225 times "x" and those
    // 13, together 239.
    return QLatin1Char('/') + QString(bytes - 1 - end.size(), QLatin1Char('x')) + end;
}

// A build's world: the game, the standard profile and the inputs pointing at them.
struct World : mvtest::MountWorld
{
    // The base class prepares the game, the profile and the inputs; the body then picks 0.74 as
    // the emulator. A setup that names no emulator is therefore tested against 0.74, including its
    // path limits and its lack of overlays. Setups run after this and may replace it.
    World()
        : MountWorld(kHome)
    {
        in.emulator = dosbox074();
    }

    QStringList build()
    {
        // The lines go into this World's own state, so a test can look at problems, missing
        // folders and the start drive afterwards. Calling build() again on the same World has to
        // start afresh: goneGameFolderNotMounted() does so and expects the missing folder of the
        // first call to be gone after the second.
        buildMountLines(state, in);
        return state.allLines();
    }
};

using Setup = std::function<void(World &)>;

} // namespace

// QtTest keeps column values in QVariant, so types that are not built in must be declared before
// addColumn() and QFETCH use them. The macro specialises a Qt template and has to stand at global
// scope, which is why both declarations come after the unnamed namespace is closed.
Q_DECLARE_METATYPE(EmulatorFacts)

Q_DECLARE_METATYPE(Setup)

class TestMountLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Hard disk D: moves only the CD-ROM drive whose letter it takes; E: and F: stay what the
    // drive page shows.
    void cdLetters_data()
    {
        // hardDiskD picks how the D hard disk is set up: 0 none, 1 a folder, 2 an image, 3 a
        // folder drive whose folder is empty. cdTypes holds the stored kinds of the three CD-ROM
        // drives, where 0 means not used. In `letters`, character n is the letter expected for
        // CD-ROM drive n.
        QTest::addColumn<qint64>("hardDiskD");
        QTest::addColumn<QList<qint64>>("cdTypes");
        QTest::addColumn<bool>("emptyE");
        QTest::addColumn<QString>("letters");
        using Types = QList<qint64>;
        QTest::newRow("no hard disk D") << qint64(0) << Types {1, 1, 1} << false << "def";
        // The first CD-ROM drive gives up D and takes the next letter no other drive uses. E is
        // free here, so it moves to E, while the unused second drive still shows its own E: "eef".
        // Two equal letters do no harm as long as one of the drives is not mounted.
        QTest::newRow("hard disk D, CD D alone") << qint64(1) << Types {1, 0, 0} << false << "eef";
        QTest::newRow("hard disk D, E used") << qint64(1) << Types {1, 2, 0} << false << "fef";
        // With E and F both in use the search passes them and ends at G, so the moved drive can
        // get a letter beyond the three the CD-ROM drives normally have.
        QTest::newRow("hard disk D, E and F used")
            << qint64(1) << Types {1, 1, 1} << false << "gef";
        QTest::newRow("hard disk D, F used") << qint64(1) << Types {1, 0, 1} << false << "eef";
        // An empty drive at E counts as using the letter although its stored kind is 0. The moved
        // drive therefore goes on to F, where the same settings without the empty drive gave E.
        QTest::newRow("hard disk D, empty E") << qint64(1) << Types {1, 0, 0} << true << "fef";
        // An image at D takes the letter just as a folder does. The first CD-ROM drive is not in
        // use here, yet it is still given the letter it would have: D is taken, E is used, so F.
        QTest::newRow("hard disk D image") << qint64(2) << Types {0, 1, 0} << false << "fef";
        QTest::newRow("D folder drive without folder")
            << qint64(3) << Types {1, 1, 0} << false << "def";
    }
    void cdLetters()
    {
        QFETCH(qint64, hardDiskD);
        QFETCH(QList<qint64>, cdTypes);
        QFETCH(bool, emptyE);
        QFETCH(QString, letters);
        GameSlot game;
        // Kinds 1 and 3 differ only in the path. Without a folder nothing can be mounted at D, so
        // for kind 3 the letter stays free and the CD-ROM drives keep "def".
        if (hardDiskD == 1 || hardDiskD == 3) {
            game.DrivesMntType[2] = 1;
            game.Drivepathes[2] = hardDiskD == 1 ? QStringLiteral("/games/d") : QString();
        } else if (hardDiskD == 2) {
            game.DrivesMntType[2] = 2;
            game.ImgMntPathname[2] = QStringLiteral("/games/");
            game.ImgMntType[2] = QStringLiteral("file");
        }
        for (std::size_t c = 0; c < 3; ++c)
            game.DrivesMntType[c + 3] = cdTypes[qsizetype(c)];
        // Index 1 is the second CD-ROM drive, E. The empty-drive switches count the CD-ROM drives
        // from 0, unlike DrivesMntType, where the same drive is entry 4 because A, C and the D
        // hard disk come first.
        game.MntEmptyCDVar[1] = emptyE;
        QString shown;
        for (int c = 0; c < 3; ++c)
            shown += cdLetter(game, c);
        QCOMPARE(shown, letters);
    }

    void sequence_data()
    {
        // In the drive arrays entry 0 is A, 1 is C, 2 is the hard disk D and 3 to 5 are the CD-ROM
        // drives. Kind 0 means no drive, 1 a folder, 2 an image. Some setups store the address of
        // World's own `standard` in `in.game`, so a World must not be copied or moved once its
        // setup has run.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");

        // selGame 0 stands for no listed game. The game pointer then leads to the standard
        // profile, and its drive C folder is what gets mounted.
        QTest::newRow("no listed game, base drive C") << Setup([](World &w) {
            w.in.selGame = 0;
            w.in.game = &w.standard;
            w.standard.DrivesMntType[1] = 1;
            w.standard.Drivepathes[1] = QStringLiteral("~/DOS");
        }) << QStringList {QStringLiteral("mount c \"/home/ann/DOS\""), QStringLiteral("C:")};
        // The stored folder path stays set on purpose: with kind 2 the image must win over it. The
        // image's path is put together from its folder, "~/Images", and its name, "dos.img". The
        // two blanks before "-t" belong to the expected text, since lines are compared character
        // by character.
        QTest::newRow("no listed game, base drive C is an image")
            << Setup([](World &w) {
                   w.in.selGame = 0;
                   w.in.game = &w.standard;
                   w.standard.DrivesMntType[1] = 2;
                   w.standard.Drivepathes[1] = QStringLiteral("~/DOS");
                   w.standard.ImgMntPathname[1] = QStringLiteral("~/Images");
                   w.standard.ImgMntType[1] = QStringLiteral("file");
                   w.standard.ImgMntHdd[0] = QStringLiteral("dos.img");
               })
            << QStringList {
                   QStringLiteral("imgmount c \"/home/ann/Images/dos.img\"  -t hdd -fs fat"),
                   QStringLiteral("C:")};
        // The base folder is mounted without its overlay, and no problem is told, because
        // sequence() requires an empty list of problems. Leaving out an overlay the emulator does
        // not know is an ordinary outcome, not an error.
        QTest::newRow("base drive C overlay refused by 0.74-3") << Setup([](World &w) {
            w.in.selGame = 0;
            w.in.game = &w.standard;
            w.standard.DrivesMntType[1] = 1;
            w.standard.Drivepathes[1] = QStringLiteral("/data/DOS");
            w.standard.DrivesOverlay[1] = QStringLiteral("~/DOS-Overlay");
        }) << QStringList {QStringLiteral("mount c \"/data/DOS\""), QStringLiteral("C:")};
        // The overlay line has to follow the line of the same drive, since an overlay is laid over
        // a folder that is already mounted. The drive change comes last, after both.
        QTest::newRow("base drive C overlay on Staging 2021")
            << Setup([](World &w) {
                   w.in.selGame = 0;
                   w.in.game = &w.standard;
                   w.in.emulator = staging();
                   w.standard.DrivesMntType[1] = 1;
                   w.standard.Drivepathes[1] = QStringLiteral("/data/DOS");
                   w.standard.DrivesOverlay[1] = QStringLiteral("~/DOS-Overlay");
               })
            << QStringList {QStringLiteral("mount c \"/data/DOS\""),
                            QStringLiteral("mount c \"/home/ann/DOS-Overlay\" -t overlay"),
                            QStringLiteral("C:")};
        // The mount point itself becomes C:, not the game's folder below it. Gamefolder "MAZE"
        // shows up nowhere in the lines; the drive commands end by changing to C: and leave
        // entering the folder to others.
        QTest::newRow("user's game at its mount point")
            << Setup([](World &w) {
                   w.game.DrivesMntType[1] = 1;
                   w.game.Mntpnt1 = QStringLiteral("~/Games/Maze");
                   w.game.Gamefolder = QStringLiteral("MAZE");
               })
            << QStringList {QStringLiteral("mount c \"/home/ann/Games/Maze\""),
                            QStringLiteral("C:")};
        // Drive C is written before drive A although A comes first in the arrays. An empty
        // Gamefolder must neither stop the mount nor cause a second "mount c" line.
        QTest::newRow("mount point without program folder mounted once")
            << Setup([](World &w) {
                   w.game.DrivesMntType[0] = 1;
                   w.game.Drivepathes[0] = QStringLiteral("~/Floppy");
                   w.game.DrivesMntType[1] = 1;
                   w.game.Mntpnt1 = QStringLiteral("~/Games");
               })
            << QStringList {QStringLiteral("mount c \"/home/ann/Games\""),
                            QStringLiteral("mount a \"/home/ann/Floppy\" -t floppy"),
                            QStringLiteral("C:")};
        // With MntFldrOrFileAsDriveC set to 1 the folder stored for drive C is mounted and the
        // mount point "~/Elsewhere" is ignored. Drive A is unset and gets no line.
        QTest::newRow("own drive C folder without drive A") << Setup([](World &w) {
            w.game.MntFldrOrFileAsDriveC = 1;
            w.game.DrivesMntType[1] = 1;
            w.game.Drivepathes[1] = QStringLiteral("/games/dos/c");
            w.game.Mntpnt1 = QStringLiteral("~/Elsewhere");
        }) << QStringList {QStringLiteral("mount c \"/games/dos/c\""), QStringLiteral("C:")};
        // Three sources for drive C are set at once: an own folder, a mount point and an image.
        // Kind 2 decides for the image, and neither of the two folders may add a line, or C would
        // be mounted twice.
        QTest::newRow("image drive C is no folder")
            << Setup([](World &w) {
                   w.game.MntFldrOrFileAsDriveC = 1;
                   w.game.DrivesMntType[1] = 2;
                   w.game.Drivepathes[1] = QStringLiteral("/games/dos/c");
                   w.game.Mntpnt1 = QStringLiteral("~/Games");
                   w.game.Gamefolder = QStringLiteral("MAZE");
                   w.game.ImgMntPathname[1] = QStringLiteral("/games/img");
                   w.game.ImgMntType[1] = QStringLiteral("file");
                   w.game.ImgMntHdd[0] = QStringLiteral("hd.img");
               })
            << QStringList {QStringLiteral("imgmount c \"/games/img/hd.img\"  -t hdd -fs fat"),
                            QStringLiteral("C:")};
        // The kind decides, not the path: the leftover "/games/c" is not mounted, because the kind
        // is 0. With no drive C the start drive becomes A, so DOS is not told to change to a drive
        // that does not exist.
        QTest::newRow("drive C none with a leftover path") << Setup([](World &w) {
            w.game.DrivesMntType[0] = 1;
            w.game.Drivepathes[0] = QStringLiteral("/games/a");
            w.game.DrivesMntType[1] = 0;
            w.game.Drivepathes[1] = QStringLiteral("/games/c");
            w.game.Gamefolder = QStringLiteral("MAZE");
        }) << QStringList {QStringLiteral("mount a \"/games/a\" -t floppy"), QStringLiteral("A:")};
        // The folder at D pushes the first CD-ROM drive to E, the next free letter, while the
        // third stays at F. The closing slash of "/games/cd1/" is dropped. The low-level number
        // follows the label, and the third drive, with neither label nor number, gets just its
        // kind.
        QTest::newRow("hard disk D and CD-ROM drives")
            << Setup([](World &w) {
                   w.game.DrivesMntType[2] = 1;
                   w.game.Drivepathes[2] = QStringLiteral("~/Games/D");
                   w.game.Drivelabels[2] = QStringLiteral("DATA");
                   w.game.DrivesMntType[3] = 1;
                   w.game.Drivepathes[3] = QStringLiteral("/games/cd1/");
                   w.game.Drivelabels[3] = QStringLiteral("GAMECD");
                   w.game.cdlowlevel[0] = true;
                   w.game.UsecdNmbr[0] = 1;
                   w.game.DrivesMntType[5] = 1;
                   w.game.Drivepathes[5] = QStringLiteral("/games/cd3");
               })
            << QStringList {
                   QStringLiteral("mount D \"/home/ann/Games/D\" -label \"DATA\""),
                   QStringLiteral("mount e \"/games/cd1\" -t cdrom -label \"GAMECD\" -usecd 1"),
                   QStringLiteral("mount f \"/games/cd3\" -t cdrom"), QStringLiteral("C:")};
        // Entry 2 has kind 1 but no folder, so D stays free and the CD-ROM drives keep D and E. It
        // must also add no line and tell no problem.
        QTest::newRow("CD-ROM drives without hard disk D")
            << Setup([](World &w) {
                   w.game.DrivesMntType[3] = 1;
                   w.game.Drivepathes[3] = QStringLiteral("/games/cd1");
                   w.game.DrivesMntType[4] = 1;
                   w.game.Drivepathes[4] = QStringLiteral("/games/cd2");
                   w.game.DrivesMntType[2] = 1; // a folder drive without a folder takes no letter
               })
            << QStringList {QStringLiteral("mount d \"/games/cd1\" -t cdrom"),
                            QStringLiteral("mount e \"/games/cd2\" -t cdrom"),
                            QStringLiteral("C:")};
        // Empty drives are written for this app up to the year tested here; the next case has the
        // same kind of settings one year later and gets no such lines. The floppy drive is named
        // by the number 0, the CD-ROM drive by its letter, and the third one is F.
        QTest::newRow("empty drives of DOSBox-X app 2015")
            << Setup([](World &w) {
                   w.in.emulator.variant = core::EmulatorVariant::DbxApp;
                   w.in.emulator.creationDate = QStringLiteral("2015");
                   w.game.MntEmptyFloppyVar = true;
                   w.game.MntEmptyCDVar[2] = true;
               })
            << QStringList {QStringLiteral("IMGMOUNT 0 empty -t floppy -fs none"),
                            QStringLiteral("IMGMOUNT f: empty -t iso"), QStringLiteral("C:")};
        QTest::newRow("empty drives of DOSBox-X app 2016") << Setup([](World &w) {
            w.in.emulator.variant = core::EmulatorVariant::DbxApp;
            w.in.emulator.creationDate = QStringLiteral("2016");
            w.game.MntEmptyFloppyVar = true;
            w.game.MntEmptyCDVar[0] = true;
        }) << QStringList {QStringLiteral("C:")};
        // Each overlay line follows the mount of its own drive directly, so no other drive comes
        // between a folder and its overlay. The hard disk D is mounted with a capital letter and
        // its overlay with a small one; DOSBox takes either, but the comparison here does not.
        QTest::newRow("overlays of drives A, C and D on Staging")
            << Setup([](World &w) {
                   w.in.emulator = staging();
                   w.game.DrivesMntType[0] = 1;
                   w.game.Drivepathes[0] = QStringLiteral("/games/a");
                   w.game.DrivesOverlay[0] = QStringLiteral("/games/a-ovl");
                   w.game.DrivesMntType[1] = 1;
                   w.game.Mntpnt1 = QStringLiteral("/games/c");
                   w.game.DrivesOverlay[1] = QStringLiteral("/games/c-ovl");
                   w.game.DrivesMntType[2] = 1;
                   w.game.Drivepathes[2] = QStringLiteral("/games/d");
                   w.game.DrivesOverlay[2] = QStringLiteral("/games/d-ovl");
               })
            << QStringList {QStringLiteral("mount c \"/games/c\""),
                            QStringLiteral("mount c \"/games/c-ovl\" -t overlay"),
                            QStringLiteral("mount a \"/games/a\" -t floppy"),
                            QStringLiteral("mount a \"/games/a-ovl\" -t overlay"),
                            QStringLiteral("mount D \"/games/d\""),
                            QStringLiteral("mount d \"/games/d-ovl\" -t overlay"),
                            QStringLiteral("C:")};
        QTest::newRow("overlays on 0.74-3 are left out") << Setup([](World &w) {
            w.game.DrivesMntType[1] = 1;
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.DrivesOverlay[1] = QStringLiteral("/games/c-ovl");
        }) << QStringList {QStringLiteral("mount c \"/games/c\""), QStringLiteral("C:")};
        // The Toolbox comes first and drive C second. The folder of C comes from the standard
        // profile, while its label "TOOLS" comes from the game. The start drive is Y, because that
        // is where the program lies. toolboxDrive is stored as "Y:" and is written into the mount
        // line as a small letter without the colon.
        QTest::newRow("Toolbox program on the base drive C")
            << Setup([](World &w) {
                   w.in.selGame = 2;
                   w.in.list = core::LeftBarList::Toolbox;
                   w.in.toolboxDrive = QStringLiteral("Y:");
                   w.in.toolboxPresent = true;
                   w.in.toolboxPath = QStringLiteral("~/.local/share/mv/Toolbox");
                   w.game.MountToolboxDoit = true;
                   w.game.DrivesMntType[1] = 1;
                   w.game.Drivelabels[1] = QStringLiteral("TOOLS");
                   w.standard.Drivepathes[1] = QStringLiteral("~/DOS");
               })
            << QStringList {QStringLiteral("mount y \"/home/ann/.local/share/mv/Toolbox\""),
                            QStringLiteral("mount c \"/home/ann/DOS\"  -label \"TOOLS\""),
                            QStringLiteral("Y:")};
        // This asks for the lines outside a run, as for showing them. Drive C must appear exactly
        // once although the entry is a program of the lists and also has a drive C folder of its
        // own. The change goes to T:, the drive of the included program.
        QTest::newRow("Toolbox program outside a run gets drive C once") << Setup([](World &w) {
            w.in.selGame = 7;
            w.in.list = core::LeftBarList::IncludedGames;
            w.in.forGameRun = false;
            w.game.MntFldrOrFileAsDriveC = 1;
            w.game.DrivesMntType[1] = 1;
            w.game.Drivepathes[1] = QStringLiteral("/games/own");
        }) << QStringList {QStringLiteral("mount c \"/games/own\""), QStringLiteral("T:")};
        // Having the Toolbox mounted does not change where a user's game starts: the last line is
        // still C:. With showMountDebug on, a REM line stands before the mount and names the
        // routine that added it, and the text after REM has no effect in DOS.
        QTest::newRow("user's game with the Toolbox drive")
            << Setup([](World &w) {
                   w.in.toolboxPresent = true;
                   w.in.toolboxPath = QStringLiteral("/opt/mv/Toolbox");
                   w.in.showMountDebug = true;
                   w.game.MountToolboxDoit = true;
               })
            << QStringList {QStringLiteral("REM Toolbox added by AddMntToolbox, line 92"),
                            QStringLiteral("mount t \"/opt/mv/Toolbox\""), QStringLiteral("C:")};
        // No line at all is expected, not even the drive change, and no drive is mounted because
        // the setup gives none. For a run the change of drive is left to the block that sets up
        // the sound card, so a second one here would be doubled.
        QTest::newRow("user's game with the Gravis UltraSound")
            << Setup([](World &w) { w.game.gus = true; }) << QStringList {};
        // The stored switch stays on; the file gives these machines no GUS block to change drive
        // in, so the drive commands change it.
        QTest::newRow("Gravis UltraSound on a CGA machine") << Setup([](World &w) {
            w.game.gus = true;
            w.game.machinetype = QStringLiteral("cga");
        }) << QStringList {QStringLiteral("C:")};
        QTest::newRow("Gravis UltraSound on DOSBox-X's PC-98 machine") << Setup([](World &w) {
            w.game.gus = true;
            w.game.machinetype = QStringLiteral("pc98");
            w.in.emulator = dosboxX();
        }) << QStringList {QStringLiteral("C:")};
        // A test mount needs the change of drive from these lines even though the card is switched
        // on. This is the opposite of the plain case with the same card, which expects an empty
        // list.
        QTest::newRow("test mount of a game with the Gravis UltraSound") << Setup([](World &w) {
            w.game.gus = true;
            w.in.justTestMount = true;
        }) << QStringList {QStringLiteral("C:")};
        // addGameDrives off keeps out the game's drives although a mount point is set. The change
        // of drive does not depend on that switch and is still written.
        QTest::newRow("run of an opened program only changes drive") << Setup([](World &w) {
            w.in.addGameDrives = false;
            w.game.DrivesMntType[1] = 1;
            w.game.Mntpnt1 = QStringLiteral("/games/c");
        }) << QStringList {QStringLiteral("C:")};
        // Mounting and changing drive are decided apart. Without a known list drive C is still
        // mounted, but no start drive can be told from the list, so no change is written.
        QTest::newRow("unknown list: drive C, no drive change") << Setup([](World &w) {
            w.in.list = core::LeftBarList::None;
            w.game.DrivesMntType[1] = 1;
            w.game.Mntpnt1 = QStringLiteral("/games/c");
        }) << QStringList {QStringLiteral("mount c \"/games/c\"")};
    }

    // The setup runs on a World that already has its defaults, then the whole build is compared,
    // so an extra line, a missing line or another order fails the case. The check for no problems
    // means that whatever a case leaves out must be left out silently.
    void sequence()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        World w;
        setup(w);
        QCOMPARE(w.build(), expected);
        QVERIFY2(w.state.problems.isEmpty(), qPrintable(w.state.problems.join('\n')));
    }

    // DriveToMount is both input and result: a build may replace the letter that was there before.
    // The stale "y" must become "c" for a user's game, and "y:" from the settings must lose its
    // colon.
    void startDrive()
    {
        World w;
        w.state.DriveToMount = QStringLiteral("y");
        w.game.MntFldrOrFileAsDriveC = 0;
        w.build();
        QCOMPARE(w.state.DriveToMount, QStringLiteral("c"));

        World toolbox;
        toolbox.in.list = core::LeftBarList::Toolbox;
        toolbox.in.toolboxDrive = QStringLiteral("y:");
        toolbox.build();
        QCOMPARE(toolbox.state.DriveToMount, QStringLiteral("y"));

        // Without a listed game and no base drive C folder the start drive stays.
        World plain;
        plain.in.selGame = 0;
        plain.in.game = &plain.standard;
        plain.state.DriveToMount = QStringLiteral("t");
        // Kind 2 with no image named gives no base drive C, so there is no reason to move the
        // start drive. The "t" set before the build has to survive it.
        plain.standard.DrivesMntType[1] = 2;
        plain.build();
        QCOMPARE(plain.state.DriveToMount, QStringLiteral("t"));
    }

    void driveChange_data()
    {
        // `slot` 0 means no game chosen, which outweighs the list. The lists are given by name and
        // turned into values by listNamed(), so the rows also show that letter case does not
        // matter there.
        QTest::addColumn<qint64>("slot");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("toolboxDrive");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no game, Toolbox list") << qint64(0) << "Toolbox"
                                               << "Y:" << QStringList {"C:"};
        // A drive other than Y, here X, falls back to T:. Together with the two rows for "Y:" and
        // "y:" this fixes that only Y is taken over as the other choice, in either case, and that
        // the written letter is a capital.
        QTest::newRow("Toolbox, X:") << qint64(3) << "Toolbox"
                                     << "X:" << QStringList {"T:"};
        QTest::newRow("included, Y:") << qint64(8) << "Games included"
                                      << "Y:" << QStringList {"Y:"};
        QTest::newRow("included, y:") << qint64(8) << "games INCLUDED"
                                      << "y:" << QStringList {"Y:"};
        QTest::newRow("user's game") << qint64(15) << "User's Games"
                                     << "T:" << QStringList {"C:"};
        // An unknown list gives no change of drive, whereas a user's game gives C: even though a
        // Toolbox drive is set.
        QTest::newRow("other list") << qint64(15) << "Other"
                                    << "T:" << QStringList {};
    }

    void driveChange()
    {
        QFETCH(qint64, slot);
        QFETCH(QString, list);
        QFETCH(QString, toolboxDrive);
        QFETCH(QStringList, expected);
        World w;
        w.in.selGame = slot;
        w.in.list = mvtest::listNamed(list);
        w.in.toolboxDrive = toolboxDrive;
        // startMountLines() has to come before the step under test, since it prepares the state
        // the step adds to. Calling addDriveChange() alone keeps the mounts out of the result, so
        // the list holds nothing but the change of drive.
        startMountLines(w.state);
        addDriveChange(w.state, w.in);
        QCOMPARE(w.state.lines, expected);
    }

    // The drive-C line and its options, as every drive-C builder writes them.
    void driveCLine_data()
    {
        // `expected` is the one line of drive C, or empty when no line may be written. `problems`
        // tells the two kinds of empty result apart: 0 means there was nothing to mount, 1 means
        // something was refused and the user is told.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("problems");

        QTest::newRow("home path expanded")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("~/Games"); })
            << "mount c \"/home/ann/Games\"" << 0;
        QTest::newRow("home itself")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("~/"); })
            << "mount c \"/home/ann\"" << 0;
        // Old settings may carry a slash before the tilde. "/~/DOS" must be read as "~/DOS" and
        // give "/home/ann/DOS", not a folder named "~" in the root.
        QTest::newRow("old slash before the tilde")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("/~/DOS"); })
            << "mount c \"/home/ann/DOS\"" << 0;
        QTest::newRow("doubled slashes")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("~//Games//Maze/"); })
            << "mount c \"/home/ann/Games/Maze\"" << 0;
        QTest::newRow("any absolute path")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("/media/usb/Spiele"); })
            << "mount c \"/media/usb/Spiele\"" << 0;
        QTest::newRow("blank, quote and UTF-8")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("/games/Jeux d'été"); })
            << "mount c \"/games/Jeux d'été\"" << 0;
        // DOSBox's batch reader turns "%%" into one "%", so the sign has to be written twice for
        // the folder "100%" to be found. The doubling happens in the written line only; the stored
        // path keeps its single sign.
        QTest::newRow("percent doubled")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("/games/100%"); })
            << "mount c \"/games/100%%\"" << 0;
        // The order is fixed: label, free size, geometry. The four geometry values are written as
        // stored in FldrBps, FldrSectors, FldrHeads and FldrCylinders, and "-size" takes them as
        // bytes per sector, sectors per cluster, total clusters and free clusters.
        QTest::newRow("label, free size and geometry in order") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.Drivelabels[1] = QStringLiteral("My Game");
            w.game.UseFreesize[1] = true;
            w.game.Freesize[1] = QStringLiteral("250");
            w.game.UseSizeParamsFldr[1] = true;
            w.game.FldrBps[1] = QStringLiteral("512");
            w.game.FldrSectors[1] = QStringLiteral("32");
            w.game.FldrHeads[1] = QStringLiteral("32765");
            w.game.FldrCylinders[1] = QStringLiteral("16000");
        }) << "mount c \"/games/c\"  -label \"My Game\" -freesize 250 -size 512,32,32765,16000"
                                                                << 0;
        // The switch and the value must both be there. On without a value and off with the value
        // 250 both leave the option out without a word, as neither is an error; the value "lots"
        // is one and is told, but drive C is still mounted.
        QTest::newRow("free size switched on without a value") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.UseFreesize[1] = true;
        }) << "mount c \"/games/c\"" << 0;
        QTest::newRow("free size switched off") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.Freesize[1] = QStringLiteral("250");
        }) << "mount c \"/games/c\"" << 0;
        QTest::newRow("free size no number") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.UseFreesize[1] = true;
            w.game.Freesize[1] = QStringLiteral("lots");
        }) << "mount c \"/games/c\"" << 1;
        // Quotes are taken out first and the text is cut afterwards. "A "quoted" label" becomes "A
        // quoted label", whose first eleven characters are "A quoted la". Cutting first would
        // count the quotes and keep less of the label, and a quote left in would end the quoted
        // option early.
        QTest::newRow("label cleaned and cut to eleven") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.Drivelabels[1] = QStringLiteral("A \"quoted\" label\twith more");
        }) << "mount c \"/games/c\"  -label \"A quoted la\""
                                                         << 0;
        // DOSBox takes "-T" for an option and mounts nothing: the label is left out, and told.
        QTest::newRow("stored label beginning with a dash") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.Drivelabels[1] = QStringLiteral("-T");
        }) << "mount c \"/games/c\"" << 1;
        QTest::newRow("stored label beginning with blanks and a dash") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.Drivelabels[1] = QStringLiteral("  -label");
        }) << "mount c \"/games/c\"" << 1;
        QTest::newRow("dash inside a label") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("/games/c");
            w.game.Drivelabels[1] = QStringLiteral("X-WING");
        }) << "mount c \"/games/c\"  -label \"X-WING\""
                                             << 0;
        // A relative path refuses the whole line. The label set beside it must not survive as a
        // line without a folder, and just one problem is told.
        QTest::newRow("relative path") << Setup([](World &w) {
            w.game.Mntpnt1 = QStringLiteral("Games/DOS");
            w.game.Drivelabels[1] = QStringLiteral("X");
        }) << QString() << 1;
        QTest::newRow("old colon form")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("Macintosh HD:Games"); })
            << QString() << 1;
        // The path is written between double quotes, and DOSBox has no way to escape one inside
        // them. Such a folder cannot be given at all, so it is refused and not cut at the quote.
        QTest::newRow("double quote in the path")
            << Setup([](World &w) { w.game.Mntpnt1 = QStringLiteral("/games/the \"best\""); })
            << QString() << 1;
        // Nothing chosen is not a mistake: no line and no problem.
        QTest::newRow("empty mount point") << Setup([](World &) {}) << QString() << 0;
        QTest::newRow("238 bytes mount") << Setup([](World &w) {
            w.game.Mntpnt1 = QLatin1Char('/') + QString(237, QLatin1Char('x'));
        }) << "mount c \"/" + QString(237, QLatin1Char('x')) + "\""
                                         << 0;
        // One slash and 238 letters are 239 bytes, the first length refused for a folder on 0.74;
        // the row before, with 238 bytes, is the longest that passes. On Staging the same 239
        // bytes are mounted, so the limit belongs to the emulator.
        QTest::newRow("239 bytes crash 0.74-3") << Setup([](World &w) {
            w.game.Mntpnt1 = QLatin1Char('/') + QString(238, QLatin1Char('x'));
        }) << QString() << 1;
        QTest::newRow("239 bytes on Staging") << Setup([](World &w) {
            w.in.emulator = staging();
            w.game.Mntpnt1 = QLatin1Char('/') + QString(238, QLatin1Char('x'));
        }) << "mount c \"/" + QString(238, QLatin1Char('x')) + "\""
                                              << 0;
        // The letter U+00E9 takes two bytes in UTF-8: 1 + 119 × 2 = 239 bytes, although the path
        // has only 120 characters. A check that counted characters would let it through.
        QTest::newRow("UTF-8 bytes count") << Setup([](World &w) {
            w.game.Mntpnt1 = QLatin1Char('/') + QString(119, QChar(0xe9));
        }) << QString() << 1;
    }

    void driveCLine()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, expected);
        QFETCH(int, problems);
        World w;
        // Kind 1 is set before the setup runs, so a case needs to give only what it is about. The
        // step is then called directly, without the other drives or the change of drive, and the
        // result is either one line or none.
        w.game.DrivesMntType[1] = 1;
        setup(w);
        startMountLines(w.state);
        addGameFolderDriveC(w.state, w.in);
        QCOMPARE(w.state.lines, expected.isEmpty() ? QStringList() : QStringList {expected});
        QCOMPARE(w.state.problems.size(), problems);
    }

    // What each emulator was measured to take (0.74-3, DOSBox-X 2023.03.31, Staging 0.80.1): the
    // byte length of a path at which it aborts, per kind of drive; DOSBox-X's blank at the end
    // of a folder's name kept behind a slash, and its backslash (read as a slash) refused.
    void pathsEachEmulatorTakes_data()
    {
        // `use` travels as int because PathUse is not declared to Qt's meta types in this file;
        // the test turns it back with PathUse(use). `expected` includes the quotes the function
        // puts round the path.
        QTest::addColumn<EmulatorFacts>("emulator");
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // empty: refused, and told
        const auto rows = [](const char *name, const EmulatorFacts &facts, PathUse use,
                             qsizetype limit) {
            // `limit` is the first length refused, so each call adds two cases, one at limit − 1
            // that passes and one at limit that does not. For the 0.74 folder these are 238 and
            // 239 bytes. Testing both sides catches a comparison that is off by one in either
            // direction.
            const QString fits = pathOfLength(limit - 1);
            QTest::addRow("%s: %d bytes", name, int(limit - 1))
                << facts << int(use) << fits << QStringLiteral("\"") + fits + QStringLiteral("\"");
            QTest::addRow("%s: %d bytes", name, int(limit))
                << facts << int(use) << pathOfLength(limit) << QString();
        };
        rows("0.74 folder", dosbox074(), PathUse::Folder, 239);
        rows("0.74 CD image", dosbox074(), PathUse::CdImage, 247);
        rows("0.74 disk image", dosbox074(), PathUse::DiskImage, 3938);
        rows("DOSBox-X folder", dosboxX(), PathUse::Folder, 240);
        rows("DOSBox-X CD image", dosboxX(), PathUse::CdImage, 247);
        rows("DOSBox-X disk image", dosboxX(), PathUse::DiskImage, 253);
        rows("Staging folder", staging(), PathUse::Folder, 499);
        rows("Staging CD image", staging(), PathUse::CdImage, 3746);
        rows("Staging disk image", staging(), PathUse::DiskImage, 3746);
        // The slash added after the blank keeps the blank from being the last character of the
        // path. The path of 0.74 in the row further on stays as it is, since the slash is needed
        // for DOSBox-X alone.
        QTest::newRow("DOSBox-X folder ending in a blank")
            << dosboxX() << int(PathUse::Folder) << "/games/Quest "
            << "\"/games/Quest /\"";
        QTest::newRow("its slash counts")
            << dosboxX() << int(PathUse::Folder) << pathOfLength(276, " ") << QString();
        QTest::newRow("0.74 folder ending in a blank")
            << dosbox074() << int(PathUse::Folder) << "/games/Quest "
            << "\"/games/Quest \"";
        // An image is a file, so a closing slash cannot be used to protect the blank at its end as
        // it can for a folder. The path is refused and told.
        QTest::newRow("DOSBox-X image ending in a blank")
            << dosboxX() << int(PathUse::DiskImage) << "/games/disk.img " << QString();
        QTest::newRow("DOSBox-X backslash")
            << dosboxX() << int(PathUse::Folder) << "/games/A\\B" << QString();
        QTest::newRow("DOSBox-X backslash in an image")
            << dosboxX() << int(PathUse::CdImage) << "/games/A\\B/cd.iso" << QString();
        QTest::newRow("0.74 backslash") << dosbox074() << int(PathUse::Folder) << "/games/A\\B"
                                        << "\"/games/A\\B\"";
        QTest::newRow("Staging backslash") << staging() << int(PathUse::Folder) << "/games/A\\B"
                                           << "\"/games/A\\B\"";
        // DOSBox-X shows such a folder empty; the other two read it.
        QTest::newRow("DOSBox-X letter outside ASCII")
            << dosboxX() << int(PathUse::Folder) << "/games/Spiel für Jürgen" << QString();
        // The letter is named whole, with its mark, not as a mark alone.
        QTest::newRow("DOSBox-X letter and its mark outside ASCII")
            << dosboxX() << int(PathUse::Folder) << QStringLiteral("/games/Cafe\u0301")
            << QString();
        QTest::newRow("0.74 letter outside ASCII")
            << dosbox074() << int(PathUse::Folder) << "/games/Spiel für Jürgen"
            << "\"/games/Spiel für Jürgen\"";
        QTest::newRow("Staging letter outside ASCII")
            << staging() << int(PathUse::Folder) << "/games/Spiel für Jürgen"
            << "\"/games/Spiel für Jürgen\"";
    }

    // The message names a refused path as it is, with the "%" signs of its own: a name
    // downloaded with its letters written as "%3A" and "%2F", a batch parameter's "%1".
    void refusedPathIsNamedAsItIs()
    {
        World w;
        w.in.emulator = dosbox074();
        // Signs such as "%1" and "%3" are also place markers of QString::arg(). If the message
        // were filled in step by step, they could be replaced by later values, so the path is made
        // to hold several of them. It is 239 bytes long, exactly the first length refused for a
        // folder, to get the message on length.
        const QString path = pathOfLength(239, QStringLiteral("/Keen%3A%2F%1"));
        QCOMPARE(quotedPath(path, PathUse::Folder, QStringLiteral("C:"), w.in, w.state), QString());
        QCOMPARE(w.state.problems.size(), 1);
        const QString told = w.state.problems.at(0);
        QVERIFY2(told.contains(u'"' + path + u'"') && told.contains(QLatin1String("(239 bytes"))
                     && told.contains(QLatin1String("fewer than 239)")),
                 qPrintable(told));
    }

    void pathsEachEmulatorTakes()
    {
        QFETCH(EmulatorFacts, emulator);
        QFETCH(int, use);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        World w;
        w.in.emulator = emulator;
        // The same call returns the quoted path and adds to the problems. An empty result must
        // come with exactly one problem and any other result with none, so a caller can leave out
        // the line and rely on the user being told why.
        const QString quoted = quotedPath(path, PathUse(use), QStringLiteral("C:"), w.in, w.state);
        QCOMPARE(quoted, expected);
        QCOMPARE(w.state.problems.size(), expected.isEmpty() ? 1 : 0);
        // The branches find out from the path itself which reason the message has to give. Length
        // is asked first, as the long paths are made over 200 characters. The last branch looks
        // for "a b", which fits the start of both "a blank" and "a backslash", so it serves both
        // of those refusals.
        if (expected.isEmpty() && path.size() > 200)
            QVERIFY2(w.state.problems.first().contains(QLatin1String("too long")),
                     qPrintable(w.state.problems.first()));
        else if (expected.isEmpty() && path.contains(u'ü'))
            QVERIFY2(
                w.state.problems.first().contains(QStringLiteral("outside ASCII (here \"ü\")")),
                qPrintable(w.state.problems.first()));
        else if (expected.isEmpty() && path.contains(QChar(0x0301)))
            QVERIFY2(w.state.problems.first().contains(
                         QStringLiteral("outside ASCII (here \"e\u0301\")")),
                     qPrintable(w.state.problems.first()));
        else if (expected.isEmpty())
            QVERIFY2(w.state.problems.first().contains(QLatin1String("a b")),
                     qPrintable(w.state.problems.first()));
    }

    // A path refused is named as the program shows names, what it hides written out.
    void refusedPathNamedAsShown_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        // The double quote in the path is what gets it refused, and the invisible character beside
        // it is what is tested. U+202E turns the direction of the text after it, so shown raw it
        // would make the name in the message read differently from the real one; written as
        // "<U+202E>" it cannot.
        QTest::newRow("override") << QString::fromUtf16(u"/g/a\u202E\"b")
                                  << QString::fromUtf16(u"/g/a<U+202E>\"b");
        QTest::newRow("tab") << QStringLiteral("/g/a\t\"b") << QString::fromUtf16(u"/g/a\u2409\"b");
        // Here no double quote is needed for the refusal: the line feed alone would break the
        // drive command into two lines. In the message it becomes the visible sign U+240A, so the
        // message does not break either.
        QTest::newRow("line feed")
            << QStringLiteral("/g/a\nb") << QString::fromUtf16(u"/g/a\u240Ab");
    }
    void refusedPathNamedAsShown()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        World w;
        QVERIFY(quotedPath(path, PathUse::Folder, QStringLiteral("C:"), w.in, w.state).isEmpty());
        QCOMPARE(w.state.problems.size(), 1);
        QVERIFY2(w.state.problems.first().contains(u'"' + shown + u'"'),
                 qPrintable(w.state.problems.first()));
    }

    void floppyLine()
    {
        // Every option of a folder floppy is switched on at once to fix their order: kind, label,
        // free size, geometry. The geometry has no values of its own, so the floppy defaults are
        // filled in: 512 × 1 × 2880 bytes, which is 1440 KB.
        World w;
        w.game.DrivesMntType[0] = 1;
        w.game.Drivepathes[0] = QStringLiteral("~/Disks/A");
        w.game.Drivelabels[0] = QStringLiteral("DISK1");
        w.game.UseFreesize[0] = true;
        w.game.Freesize[0] = QStringLiteral("1440");
        w.game.UseSizeParamsFldr[0] = true;
        startMountLines(w.state);
        addGameDrives(w.state, w.in);
        QCOMPARE(w.state.lines,
                 QStringList {"mount a \"/home/ann/Disks/A\" -t floppy -label \"DISK1\" -freesize "
                              "1440 -size 512,1,2880,2880"});
    }

    // The free size each drive is written with. Measured with DIR: 0.74-3 and Staging 0.80.1 give
    // a hard disk of 4096 or 8192 MB 0 bytes free and one of 4097 MB one megabyte, and 0.74-3
    // shows nonsense from 2049 MB on; a floppy's kilobytes do not wrap.
    void freeSizeOfEachDrive_data()
    {
        // `drive` is an index into the drive arrays: 0 is A, 1 is C and 2 is D. For C and D
        // anything above 2048 is written as 2048, and for A the stored number is written unchanged
        // up to 65535.
        QTest::addColumn<int>("drive");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        const struct
        {
            const char *name;
            int drive;
            const char *stored;
            const char *written;
        } rows[] = {
            {"C: 2047 MB", 1, "2047", "2047"},   {"C: 2048 MB", 1, "2048", "2048"},
            {"C: 2049 MB", 1, "2049", "2048"},   {"C: 4096 MB", 1, "4096", "2048"},
            {"C: 4097 MB", 1, "4097", "2048"},   {"C: 8192 MB", 1, "8192", "2048"},
            {"C: 65535 MB", 1, "65535", "2048"}, {"D: 2048 MB", 2, "2048", "2048"},
            {"D: 4096 MB", 2, "4096", "2048"},   {"D: 65535 MB", 2, "65535", "2048"},
            {"A: 4096 KB", 0, "4096", "4096"},   {"A: 65535 KB", 0, "65535", "65535"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name)
                << row.drive << QString::fromLatin1(row.stored) << QString::fromLatin1(row.written);
    }

    void freeSizeOfEachDrive()
    {
        QFETCH(int, drive);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        const auto d = std::size_t(drive);
        for (const EmulatorFacts &emulator : {dosbox074(), staging(), dosboxX()}) {
            World w;
            w.in.emulator = emulator;
            w.game.DrivesMntType[d] = 1;
            // Drive C takes its folder from Drivepathes only when this is set, so the same path
            // serves all three drives.
            w.game.MntFldrOrFileAsDriveC = 1;
            w.game.Drivepathes[d] = QStringLiteral("/games/drive");
            w.game.UseFreesize[d] = true;
            w.game.Freesize[d] = stored;
            startMountLines(w.state);
            addGameDrives(w.state, w.in);
            // Picking lines by the folder's name leaves out the change of drive and other lines.
            // The free size is the last option because no geometry is switched on, which is why
            // endsWith() can tell "2048" from a longer number.
            const QStringList lines = w.state.lines.filter(QStringLiteral("/games/drive"));
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().endsWith(QStringLiteral(" -freesize ") + written),
                     qPrintable(lines.first()));
            QVERIFY(w.state.problems.isEmpty());
            // What the user typed stays stored.
            QCOMPARE(w.game.Freesize[d].toString(), stored);
        }
    }

    void floppyScan()
    {
        // Without a drive A no earlier line may leave one behind; image mounts stay.
        World w;
        w.game.DrivesMntType[0] = 0;
        startMountLines(w.state);
        // "MOUNT A" is removed whatever its letter case, as DOS does not tell the two apart.
        // "mount abc" must stay: its word only begins with the letter, so the scan has to compare
        // the whole word and not the start of the line.
        w.state.addLine(QStringLiteral("MOUNT A \"/games/x\""));
        w.state.addLine(QStringLiteral("imgmount a \"/games/disk.img\" -t floppy"));
        w.state.addLine(QStringLiteral("mount abc"));
        addGameDrives(w.state, w.in);
        QCOMPARE(w.state.lines,
                 (QStringList {"imgmount a \"/games/disk.img\" -t floppy", "mount abc"}));
    }

    void folderSize_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        const int hdd = int(FolderKind::HardDisk);
        QTest::newRow("as given") << QStringList {"512", "32", "32765", "16000"} << hdd
                                  << " -size 512,32,32765,16000";
        QTest::newRow("empty values take DOSBox's own")
            << QStringList {"", "", "", ""} << hdd << " -size 512,32,32765,16000";
        // Free clusters may not exceed the total: 142 is brought down to the total of 16. The
        // other three values are in range and stay.
        QTest::newRow("no more free than total")
            << QStringList {"512", "63", "16", "142"} << hdd << " -size 512,63,16,16";
        // Text, zero, a negative number and one above the range all count as no value, each
        // replaced by the hard disk's default at its own place. One bad value therefore does not
        // throw away the others.
        QTest::newRow("no numbers")
            << QStringList {"x", "0", "-3", "70000"} << hdd << " -size 512,32,32765,16000";
        QTest::newRow("floppy defaults")
            << QStringList {"", "", "", ""} << int(FolderKind::Floppy) << " -size 512,1,2880,2880";
        // The last number is 0, so a CD-ROM has no free space, which is why zero must be allowed
        // as a default for free clusters although a sector count of 0 is refused above.
        QTest::newRow("CD-ROM defaults")
            << QStringList {"", "", "", ""} << int(FolderKind::CdRom) << " -size 2048,1,65535,0";
        // The default for the total is filled in before free clusters are compared with it. 100 is
        // below 32765 and stays; compared with the empty total it would have been brought down.
        QTest::newRow("free clusters given, total empty")
            << QStringList {"2048", "4", "", "100"} << hdd << " -size 2048,4,32765,100";
    }

    void folderSize()
    {
        QFETCH(QStringList, values);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        QCOMPARE(
            folderSizeOption(true, values[0], values[1], values[2], values[3], FolderKind(kind)),
            expected);
        // With the switch off the stored numbers do not matter, and the result is empty for every
        // row, also for those with valid numbers.
        QCOMPARE(
            folderSizeOption(false, values[0], values[1], values[2], values[3], FolderKind(kind)),
            QString());
    }

    void overlayGate_data()
    {
        // Three things must agree for an overlay: a version that is not 0.74, a build tag known to
        // have it, and a year from 2021 on. Each refused row breaks one of them while the others
        // hold, except where the year is missing and cannot be judged.
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("2020 SVN") << "0.80"
                                  << "SVN"
                                  << "2020" << false;
        QTest::newRow("2021 SVN") << "0.80"
                                  << "SVN"
                                  << "2021" << true;
        QTest::newRow("2021 staging lower case") << "0.80"
                                                 << "staging"
                                                 << "2021" << true;
        QTest::newRow("2022 DBox-X") << "2022.08"
                                     << "DBox-X"
                                     << "2022" << true;
        QTest::newRow("2022 sdl2") << "0.80"
                                   << "sdl2"
                                   << "2022" << false;
        QTest::newRow("2023 MB6") << "0.80"
                                  << "MB6"
                                  << "2023" << false;
        QTest::newRow("no year") << "0.80"
                                 << "SVN"
                                 << "" << false;
        // A new file date alone proves nothing, as 0.74 may have been built lately. Tag and year
        // would both allow an overlay here, and the version decides against it.
        QTest::newRow("0.74 with a new file date") << "74"
                                                   << "SVN"
                                                   << "2024" << false;
    }

    void overlayGate()
    {
        QFETCH(QString, version);
        QFETCH(QString, tag);
        QFETCH(QString, year);
        QFETCH(bool, allowed);
        // The variant is left at its default, so the outcome rests on the three values of the row.
        // The tag passes through parseBuildTag(), which is why "staging" in small letters is
        // accepted too.
        EmulatorFacts f;
        f.version = version;
        f.buildTag = core::parseBuildTag(tag);
        f.creationDate = year;
        QCOMPARE(overlayAllowed(f), allowed);
    }

    void guard_data()
    {
        // `refused` is the protected location that the line would open, not the path as written,
        // and it is empty when the line may stay. So "/etc/x11" is answered with "/etc".
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("refused");
        QTest::newRow("root") << "mount c /"
                              << "/";
        QTest::newRow("root quoted with slash") << "mount c \"/\""
                                                << "/";
        QTest::newRow("home bare") << "mount c \"~/\""
                                   << "/home/ann";
        QTest::newRow("home written out") << "MOUNT C \"/home/ann/\" -t cdrom"
                                          << "/home/ann";
        // The home folder itself is refused but a folder in it is not, since that is where games
        // usually lie. The rule for the home is therefore about the exact folder, while the one
        // for "/etc" covers everything below it.
        QTest::newRow("in the home folder") << "mount c \"/home/ann/Games\""
                                            << "";
        QTest::newRow("etc") << "mount c /etc"
                             << "/etc";
        QTest::newRow("below etc") << "mount c \"/etc/x11\" -label X"
                                   << "/etc";
        QTest::newRow("usr") << "mount c /usr/share"
                             << "/usr";
        QTest::newRow("lib64") << "mount c /lib64"
                               << "/lib64";
        // Names are compared by whole folders counted from the root. "/games/cabin" merely ends in
        // "bin", and "/games/bin" has a folder of that name but not at the top, so both may stay.
        QTest::newRow("cabin is no bin") << "mount c \"/games/cabin\""
                                         << "";
        QTest::newRow("bin folder elsewhere") << "mount c \"/games/bin\""
                                              << "";
        // "/media" as such is refused, while one disk below it is an ordinary place for a game or
        // a CD. "/mnt" is refused bare as well, with or without its closing slash.
        QTest::newRow("media bare") << "mount d /media -t cdrom"
                                    << "/media";
        QTest::newRow("below media") << "mount d \"/media/ann/CD\" -t cdrom"
                                     << "";
        QTest::newRow("home of all users") << "mount c /home"
                                           << "/home";
        QTest::newRow("mnt bare with slash") << "mount e \"/mnt/\""
                                             << "/mnt";
        // The parent references are worked out before the judgement: "/home/ann/Games/../.."
        // climbs from Games past ann to "/home". Judged as written, it would look like a folder
        // inside the home.
        QTest::newRow("parent reference") << "mount c \"/home/ann/Games/../..\""
                                          << "/home";
        QTest::newRow("parent into etc") << "mount c \"/games/../etc\""
                                         << "/etc";
        // The folder is the word after the drive letter, wherever the options stand. "-t" takes
        // "cdrom" with it, so that word must not be read as the drive or the folder.
        QTest::newRow("options first") << "mount -t cdrom d \"/proc\""
                                       << "/proc";
        QTest::newRow("at sign and blanks") << "  @mount c /sys"
                                            << "/sys";
        QTest::newRow("percent doubled") << "mount c \"/etc/100%%\""
                                         << "/etc";
        QTest::newRow("image mount") << "imgmount c \"/etc/hd.img\""
                                     << "/etc";
        // IMGMOUNT can take several images for one drive, so each of them has to be judged. The
        // first is an ordinary game image, and the second alone gets the line refused.
        QTest::newRow("second image of a mount") << "imgmount d /games/a.iso \"/dev/sr0\" -t iso"
                                                 << "/dev";
        // A path with a drive letter lies on a drive DOS already has, not on the computer's own
        // file system, so no host location is opened by it.
        QTest::newRow("image on a DOS drive") << "imgmount a c:\\disk.img -t floppy"
                                              << "";
        QTest::newRow("boot") << "boot \"/etc/a.img\" -l a"
                              << "/etc";
        QTest::newRow("boot of a drive") << "boot -l c"
                                         << "";
        QTest::newRow("unmount") << "mount -u c"
                                 << "";
        // DOSBox takes a relative path in its working folder, which a run sets to the home folder.
        QTest::newRow("relative below home") << "mount c games"
                                             << "";
        QTest::newRow("relative home itself") << "mount c ."
                                              << "/home/ann";
        QTest::newRow("relative parent") << "mount c .."
                                         << "/home";
        QTest::newRow("relative out of home") << "mount c ../../etc"
                                              << "/etc";
        QTest::newRow("tilde alone") << "mount c ~"
                                     << "/home/ann";
        // A tilde followed by a name means that user's home, here "/root", and not a folder called
        // "~root" in the working folder.
        QTest::newRow("tilde of a user") << "mount c ~root"
                                         << "/root";
        QTest::newRow("tilde of a user below") << "mount c \"~root/games\""
                                               << "/root";
        QTest::newRow("program with extension") << "mount.com c /etc"
                                                << "/etc";
        QTest::newRow("program path") << "z:\\mount.com c /etc"
                                      << "/etc";
        QTest::newRow("program on drive Z") << "z:mount c /etc"
                                            << "/etc";
        QTest::newRow("loadhigh") << "lh mount c /etc"
                                  << "/etc";
        QTest::newRow("call") << "call MOUNT c /usr"
                              << "/usr";
        QTest::newRow("condition") << "if exist x.txt mount c /etc"
                                   << "/etc";
        // The word goes on after the closing quote, but DOSBox ends the folder there. The guard
        // has to judge "/etc" and not a harmless looking "/etcx".
        QTest::newRow("text after a quote") << "mount c \"/etc\"x"
                                            << "/etc";
        QTest::newRow("quote inside a word") << "mount c /games/a\"b\""
                                             << "";
        // The command word decides, and after REM or ECHO the rest is text. Searching the line for
        // "mount" would refuse both of these without need.
        QTest::newRow("remark") << "rem mount c /etc"
                                << "";
        QTest::newRow("text put out") << "echo mount c /etc"
                                      << "";
        QTest::newRow("drive change") << "C:"
                                      << "";
        QTest::newRow("mountpoint command") << "mountx c /etc"
                                            << "";
        QTest::newRow("opt") << "mount c /opt/games"
                             << "/opt";
        QTest::newRow("srv") << "mount c /srv"
                             << "/srv";
        QTest::newRow("lost and found") << "mount c /lost+found"
                                        << "/lost+found";
        QTest::newRow("the user's keys") << "mount c ~/.ssh"
                                         << "/home/ann/.ssh";
        QTest::newRow("below the user's keys") << "imgmount a \"~/.ssh/keys.img\" -t floppy"
                                               << "/home/ann/.ssh";
        // The match with the key folder ends at the end of a folder name, so "~/.sshgames", which
        // merely begins alike, may be mounted.
        QTest::newRow("a name like the keys'") << "mount c ~/.sshgames"
                                               << "";
        // The batch reader has no parameters for AUTOEXEC: "%1" to "%9" are nothing.
        QTest::newRow("parameter inside a folder") << "mount e /e%1tc"
                                                   << "/etc";
        QTest::newRow("parameter as the folder") << "mount e /%1"
                                                 << "/";
        QTest::newRow("parameter in the keys") << "imgmount a ~/.s%9sh/keys.img"
                                               << "/home/ann/.ssh";
        // A redirection and its target are taken out before the words are counted. Left in, "nul"
        // would be read as the folder and "/etc" would go unnoticed.
        QTest::newRow("redirection before the folder") << "mount e > nul /etc"
                                                       << "/etc";
        // The batch reader drops a "%" that no second one closes.
        QTest::newRow("lone percent inside a folder") << "mount e /e%tc"
                                                      << "/etc";
        QTest::newRow("lone percent after a folder") << "mount e /etc%"
                                                     << "/etc";
        QTest::newRow("lone percent after the home") << "mount e ~/%"
                                                     << "/home/ann";
        QTest::newRow("lone percent in the keys") << "imgmount a \"~/.s%sh/keys.img\" -t floppy"
                                                  << "/home/ann/.ssh";
        QTest::newRow("an unset variable is nothing") << "mount e /e%X%tc"
                                                      << "/etc";
        // MOUNT unmounts only the word after "-u"; a last "-u" is no switch, and the line mounts.
        QTest::newRow("last unmount switch") << "mount e /etc -u"
                                             << "/etc";
        QTest::newRow("last unmount switch in capitals") << "mount e \"/etc\" -U"
                                                         << "/etc";
        QTest::newRow("last unmount switch of the root") << "mount e / -u"
                                                         << "/";
        QTest::newRow("last unmount switch of an image") << "imgmount a /etc/a.img -u"
                                                         << "/etc";
        // Here "-u" has a word after it, so the line unmounts E and opens no folder; "/etc" in it
        // does not matter. The rows before have "-u" at the end, and they mount.
        QTest::newRow("unmount switch with a word after it") << "mount e /etc -u e"
                                                             << "";
        QTest::newRow("boot has no unmount switch") << "boot /etc/a.img -u"
                                                    << "/etc";
    }

    void guard()
    {
        QFETCH(QString, line);
        QFETCH(QString, refused);
        QCOMPARE(refusedMountLine(line, kHome), refused);
    }

    // The program's own data folder holds the lists and settings a DOS program could delete; its
    // Toolbox folder is the drive the program gives DOS itself.
    void guardKeepsTheProgramsOwnFilesAway()
    {
        // The name `data` now means both this string and the namespace. That still compiles,
        // because a name before "::" is looked up among namespaces and types only. The folder is
        // asked for at run time, so the test holds wherever the program keeps its files.
        const QString data = data::programFolderPath();
        QVERIFY(!data.isEmpty());
        const QString parent = QFileInfo(data).absolutePath();
        QCOMPARE(refusedMountLine("mount c \"" + data + "\"", kHome), data);
        // Mounting the folder above gives DOS the data folder as well, so it is refused too. The
        // answer names the data folder, which is the reason, and not the parent, which is
        // otherwise an ordinary folder.
        QCOMPARE(refusedMountLine("mount c \"" + parent + "\"", kHome), data);
        QCOMPARE(refusedMountLine("mount c \"" + data + "/Games List\"", kHome),
                 data + "/Games List");
        // A path deeper inside is answered with the entry directly below the data folder,
        // "Configurations", not with the full path down to "Keen".
        QCOMPARE(refusedMountLine("mount c \"" + data + "/Configurations/Keen\"", kHome),
                 data + "/Configurations");
        // The one exception inside the data folder. An empty result here shows that the Toolbox is
        // let through before the rule for the folder above it applies.
        QCOMPARE(refusedMountLine("mount t \"" + data + "/Toolbox\"", kHome), QString());
        // The batch reader drops a lone "%" written into the path.
        QCOMPARE(refusedMountLine("mount c \"" + data.left(2) + "%" + data.mid(2) + "\"", kHome),
                 data);
    }

    // The system opens "link/.." as the folder above the link's target; a link inside a mounted
    // folder takes DOS wherever it leads.
    void guardFollowsLinks()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString games = dir.filePath(QStringLiteral("games"));
        const QString other = dir.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(games + QStringLiteral("/quest")));
        QVERIFY(QDir().mkpath(other));
        const QString links = dir.filePath(QStringLiteral("links"));
        QVERIFY(QDir().mkpath(links));
        // "share" leads to "/usr/share", so "links/share/.." is "/usr" for the system, while
        // striking out "share/.." as text would give the temporary folder. The next check climbs
        // one step more and must reach "/".
        QVERIFY(QFile::link(QStringLiteral("/usr/share"), links + QStringLiteral("/share")));
        QCOMPARE(refusedMountLine("mount e \"" + links + "/share/..\"", kHome),
                 QStringLiteral("/usr"));
        QCOMPARE(refusedMountLine("mount e " + links + "/share/../..", kHome), QStringLiteral("/"));
        QCOMPARE(refusedMountLine("mount e \"" + games + "/quest/..\"", kHome), QString());

        // A link to another folder of games is no harm; one to a system folder is, where no
        // sandbox holds the run (where one does, the link leads DOS nowhere it does not let it,
        // and the guard does not walk the folder).
        mvtest::holdRunsIn(platform::SandboxMode::None);
        // A failing check returns from the test at once, so the setting is put back by a scope
        // guard. Otherwise the following tests would run with the sandbox still set to none.
        const auto sandboxBack = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        QVERIFY(QFile::link(other, games + QStringLiteral("/quest/OTHER")));
        QCOMPARE(refusedMountLine("mount c \"" + games + "/quest\"", kHome), QString());
        QVERIFY(QFile::link(QStringLiteral("/etc"), games + QStringLiteral("/quest/LNKETC")));
        QCOMPARE(refusedMountLine("mount c \"" + games + "/quest\"", kHome),
                 QStringLiteral("/etc"));
        // The link lies one folder deeper than the one mounted here, so the search must go down
        // into subfolders and not stop at the entries directly in "games".
        QCOMPARE(refusedMountLine("mount c \"" + games + "\"", kHome), QStringLiteral("/etc"));

        World w;
        // The same bad link is reached in two ways, by the game's own line and by a generated one.
        // Both must be left out, which makes two problems, and each has to name the link, as
        // "/etc" alone would not tell the user what to remove.
        w.game.Autoexec[0] = "mount e \"" + games + "/quest\"";
        w.state.lines = {"mount c \"" + games + "\"", QStringLiteral("C:")};
        const QStringList autoexec = guardSystemLocations(w.state, w.game, kHome);
        QCOMPARE(autoexec.at(0), QString());
        QCOMPARE(w.state.lines, QStringList {QStringLiteral("C:")});
        QCOMPARE(w.state.problems.size(), 2);
        for (const QString &problem : std::as_const(w.state.problems))
            QVERIFY2(problem.contains(QLatin1String("LNKETC")), qPrintable(problem));

        // With either kind of sandbox the folder is accepted although the link to "/etc" is still
        // in it. Only the mode changes between this and the refusals above.
        for (const auto mode :
             {platform::SandboxMode::KernelRuleset, platform::SandboxMode::Namespace}) {
            mvtest::holdRunsIn(mode);
            QCOMPARE(refusedMountLine("mount c \"" + games + "/quest\"", kHome), QString());
        }
    }

    // DOSBox lists, enters and follows every entry of a mounted folder, also those whose names
    // are not UTF-8 (Latin-1 names from an old archive), which Qt does not list: a link among
    // them, or below a folder so named, is judged as any other, where it leads and whether that
    // place is there yet.
    void guardFindsLinksOfEveryName_data()
    {
        // Paths are kept as bytes, because a Latin-1 name is not valid UTF-8 and might not survive
        // a QString. In the literals a hex escape takes in every hex digit that follows, so the
        // character after one such as "\xf6" must not be 0 to 9 or a to f.
        QTest::addColumn<QByteArray>("link"); // below the game folder
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("refused");
        QTest::newRow("a link named in Latin-1")
            << QByteArray("H\xf6hle") << QByteArray("/etc") << "/etc";
        QTest::newRow("in a folder named in Latin-1")
            << QByteArray("\xf6l/deep/LINK") << QByteArray("/etc") << "/etc";
        QTest::newRow("in Latin-1 folders, a link named so")
            << QByteArray("Caf\xe9/\xe9t\xe9") << QByteArray("/etc") << "/etc";
        // The target does not exist, so the link cannot simply be opened and its place asked for.
        // It has to be judged by the path it holds, since DOS could create the file there later.
        QTest::newRow("not there yet")
            << QByteArray("\xe9") << QByteArray("/etc/later/secret") << "/etc";
        // Ten steps up are more than the temporary folder is deep in normal use, and going up from
        // the root stays at the root. The link therefore ends at "/etc" without the test knowing
        // its own depth.
        QTest::newRow("by a relative path")
            << QByteArray("Caf\xe9/UP") << QByteArray("../../../../../../../../../../etc")
            << "/etc";
        // This link leads back to the folder it lies in. It is allowed, and a search that entered
        // it would come to the same folder again, so the search also has to come to an end.
        QTest::newRow("to a folder of the game")
            << QByteArray("\xe9") << QByteArray(".") << QString();
    }

    void guardFindsLinksOfEveryName()
    {
        QFETCH(QByteArray, link);
        QFETCH(QByteArray, target);
        QFETCH(QString, refused);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString game = dir.filePath(QStringLiteral("game"));
        QVERIFY(QDir().mkpath(game));
        const QByteArray linkPath = QFile::encodeName(game) + '/' + link;
        // This creates the folders between the game folder and the link, outermost first, as
        // mkdir() makes one level at a time. The search begins after the game folder's own slash:
        // for "Caf\xe9/UP" it makes "Caf\xe9" and stops, and for a link directly in the game
        // folder it makes nothing.
        for (qsizetype at = linkPath.indexOf('/', QFile::encodeName(game).size() + 1); at > 0;
             at = linkPath.indexOf('/', at + 1))
            QCOMPARE(::mkdir(linkPath.left(at).constData(), 0755), 0);
        QCOMPARE(::symlink(target.constData(), linkPath.constData()), 0);
        // The folder holds the link and nothing Qt would list.
        QCOMPARE(QDir(game).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot),
                 QStringList());
        mvtest::holdRunsIn(platform::SandboxMode::None);
        const auto sandboxBack = qScopeGuard([] { mvtest::holdRunsIn(std::nullopt); });
        QCOMPARE(refusedMountLine("mount c \"" + game + "\"", kHome), refused);
        // QTemporaryDir cannot remove what Qt does not list.
        QCOMPARE(::unlink(linkPath.constData()), 0);
        // The folders go innermost first, because rmdir() takes only an empty one, so the link has
        // to be removed before. The loop ends at the slash right after the game folder, which
        // stays for QTemporaryDir.
        for (qsizetype at = linkPath.lastIndexOf('/'); at > QFile::encodeName(game).size();
             at = linkPath.lastIndexOf('/', at - 1))
            QCOMPARE(::rmdir(linkPath.left(at).constData()), 0);
    }

    // A path the game's own lines give through a variable is judged as DOSBox will expand it; a
    // variable they do not set leaves the path unknown, and the line out.
    void guardExpandsVariables_data()
    {
        // `kept` gives the game's lines as they come back, in their places: a line left out is an
        // empty string, so the others do not move up. `told` is the number of problems, one for
        // each line left out.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("told");
        QTest::newRow("set to a system folder")
            << QStringList {"set P=/etc", "mount e %P%"} << QStringList {"set P=/etc", ""} << 1;
        // Variable names ignore letter case, so "%P%" finds "p". The value "/" and the text "etc"
        // only make a system folder once they are joined, and the quotes have to be handled after
        // that.
        QTest::newRow("letter case and quotes")
            << QStringList {"SET p=/", "mount e \"%P%etc\""} << QStringList {"SET p=/", ""} << 1;
        // The value of B is expanded when SET runs: "%A%/../usr" becomes "/games/../usr", and the
        // image path "/games/../usr/cd.iso" is in fact "/usr/cd.iso".
        QTest::newRow("through another variable")
            << QStringList {"set A=/games", "set B=%A%/../usr", "imgmount d %B%/cd.iso -t iso"}
            << QStringList {"set A=/games", "set B=%A%/../usr", ""} << 1;
        // A line that may stay is kept as it was written, with "%P%" in it. The expansion serves
        // the judgement and is not written back.
        QTest::newRow("set to a game folder")
            << QStringList {"set P=/games/keen", "mount e %P%"}
            << QStringList {"set P=/games/keen", "mount e %P%"} << 0;
        QTest::newRow("not set") << QStringList {"mount e %HOSTDIR%"} << QStringList {""} << 1;
        // Lines are gone through from the top, as DOS does. A value set further down does not help
        // the mount before it, so that line counts as having an unknown path.
        QTest::newRow("set after the line")
            << QStringList {"mount e %P%", "set P=/games"} << QStringList {"", "set P=/games"} << 1;
        QTest::newRow("set and removed")
            << QStringList {"set P=/games", "set P=", "mount e %P%/keen"}
            << QStringList {"set P=/games", "set P=", ""} << 1;
        QTest::newRow("a percent sign of the name")
            << QStringList {"mount e \"/games/100%%\""} << QStringList {"mount e \"/games/100%%\""}
            << 0;
        QTest::newRow("no drive command") << QStringList {"echo %UNSET%", "keen %1"}
                                          << QStringList {"echo %UNSET%", "keen %1"} << 0;
        // The batch reader's "%1" to "%9" are nothing in AUTOEXEC.
        QTest::newRow("parameter inside a folder")
            << QStringList {"mount e /e%1tc"} << QStringList {""} << 1;
        QTest::newRow("parameter as the folder")
            << QStringList {"mount e /%1"} << QStringList {""} << 1;
        QTest::newRow("parameter in the keys' folder")
            << QStringList {"imgmount a ~/.s%1sh/keys.img"} << QStringList {""} << 1;
        // SET keeps the blank in the name "P ": "%P%" is not set and expands to nothing.
        QTest::newRow("blank before the equals sign")
            << QStringList {"set P =/games", "mount e /e%P%tc"} << QStringList {"set P =/games", ""}
            << 1;
        // SET expands its value once more: "%%P%%" becomes "%P%", and then P's value.
        QTest::newRow("set expands a second time")
            << QStringList {"set P=/etc", "set Q=%%P%%", "mount e %Q%"}
            << QStringList {"set P=/etc", "set Q=%%P%%", ""} << 1;
        // Each SET doubles the value, which no line may expand past the longest expansion: what
        // lies beyond is not known, and a drive command that gives it is left out.
        QStringList doubled {QStringLiteral("set P=/games/keen")};
        // The list is filled up to one line short of the slots a game has, leaving the last for
        // the mount. With 31 slots, the size guardLeavesStoredLinesAlone() expects, the 11
        // characters of "/games/keen" would be doubled 29 times, to over five thousand million.
        // The expansion must therefore stop at a limit and not build the text.
        while (doubled.size() < qsizetype(GameSlot::kAutoexecLines) - 1)
            doubled << QStringLiteral("set P=%P%%P%");
        QTest::newRow("a value doubled by every line")
            << (doubled + QStringList {"mount e %P%"}) << (doubled + QStringList {""}) << 1;
        QTest::newRow("second expansion of a game folder")
            << QStringList {"set P=/games", "set Q=%%P%%", "mount e %Q%"}
            << QStringList {"set P=/games", "set Q=%%P%%", "mount e %Q%"} << 0;
        QTest::newRow("redirection before the folder")
            << QStringList {"mount e >nul /etc"} << QStringList {""} << 1;
        // What cannot be judged as a plain line is left out.
        QTest::newRow("set behind a condition")
            << QStringList {"if exist x set P=/etc", "mount e %P%"} << QStringList {"", ""} << 2;
        // CALL in front of SET is treated like a condition. Because the SET is taken out, P is no
        // longer set, and the mount that uses it has to go too: two problems from one cause.
        QTest::newRow("set behind call")
            << QStringList {"call set P=/etc", "mount e %P%"} << QStringList {"", ""} << 2;
        // The folder "/games" would be allowed in a plain line. The condition alone gets the line
        // left out, so the place it names makes no difference.
        QTest::newRow("drive command behind a condition")
            << QStringList {"if exist x mount e /games"} << QStringList {""} << 1;
        QTest::newRow("drive command behind call")
            << QStringList {"call mount e /games"} << QStringList {""} << 1;
        QTest::newRow("drive command in a loop")
            << QStringList {"for %%d in (/etc) do mount e %%d"} << QStringList {""} << 1;
        // On the first pass P is "/games", but after the GOTO the mount would run again with
        // "/etc". Judging from top to bottom would miss that, so SET and drive lines between the
        // label and the GOTO are left out. The label and the GOTO itself stay.
        QTest::newRow("a GOTO loop runs the lines after its label again")
            << QStringList {"set P=/games", ":again", "mount e %P%", "set P=/etc",
                            "if not exist e:\\x goto again"}
            << QStringList {"set P=/games", ":again", "", "", "if not exist e:\\x goto again"} << 2;
        QTest::newRow("a label no GOTO returns to") << QStringList {":here", "mount e /games"}
                                                    << QStringList {":here", "mount e /games"} << 0;
        // DOSBox's drive programs reached another way than by their plain command.
        QTest::newRow("copy of the mount program")
            << QStringList {"copy z:\\mount.com c:\\m.com", "m e /etc"}
            << QStringList {"", "m e /etc"} << 1;
        // The line that would write the command into a batch file is left out. The call stays,
        // since without that line it finds no such commands to run.
        QTest::newRow("mount written into a batch file")
            << QStringList {"echo mount e /etc > x.bat", "call x.bat"}
            << QStringList {"", "call x.bat"} << 1;
        QTest::newRow("change to the emulator's drive")
            << QStringList {"z:", "copy mo*.com c:\\m.com"}
            << QStringList {"", "copy mo*.com c:\\m.com"} << 1;
        // "mount -z y" moves the emulator's own drive from Z to Y, and the guard has to remember
        // it. The first line stays; the copy from "y:\" is then judged like one from "z:\" and
        // left out.
        QTest::newRow("the emulator's drive moved")
            << QStringList {"mount -z y", "copy y:\\mount.com c:\\m.com"}
            << QStringList {"mount -z y", ""} << 1;
        QTest::newRow("renamed mount program")
            << QStringList {"ren mount.com m.com"} << QStringList {""} << 1;
        QTest::newRow("mount run by another program")
            << QStringList {"loadfix mount e /etc"} << QStringList {""} << 1;
        // ECHO with the word "mount" in it is harmless while its output goes to the screen. The
        // difference from the case with "> x.bat" is the redirection to a file.
        QTest::newRow("mount named in a text put out")
            << QStringList {"echo Type mount to see the drives"}
            << QStringList {"echo Type mount to see the drives"} << 0;
        // Lines that have DOSBox write a file of the computer.
        QTest::newRow("settings written over a file")
            << QStringList {"config -writeconf \"/home/ann/Games List.txt\""} << QStringList {""}
            << 1;
        QTest::newRow("settings written, short switch")
            << QStringList {"CONFIG -WC x.conf"} << QStringList {""} << 1;
        QTest::newRow("messages written")
            << QStringList {"z:\\config.com -writelang /home/ann/x.lng", "config -wl x.lng"}
            << QStringList {"", ""} << 2;
        QTest::newRow("settings read") << QStringList {"config -get \"cpu cycles\""}
                                       << QStringList {"config -get \"cpu cycles\""} << 0;
        QTest::newRow("image made")
            << QStringList {"imgmake /home/ann/a.img -t fd"} << QStringList {""} << 1;
        // The forks run what follows a "|".
        QTest::newRow("mount behind a pipe")
            << QStringList {"echo x | mount e /etc"} << QStringList {""} << 1;
        // A drive command after a "|" is left out whatever folder it names, as emulators differ in
        // whether they run it. The next case has the pipe after the mount, with the same outcome.
        QTest::newRow("game folder behind a pipe")
            << QStringList {"echo x | mount e /games"} << QStringList {""} << 1;
        QTest::newRow("mount piped")
            << QStringList {"mount e /games | more"} << QStringList {""} << 1;
        // A lone "%" is dropped, also after a variable's value.
        QTest::newRow("lone percent after a variable")
            << QStringList {"set P=/e", "mount e %P%%tc"} << QStringList {"set P=/e", ""} << 1;
        QTest::newRow("lone percent inside a folder")
            << QStringList {"mount e /e%tc"} << QStringList {""} << 1;
        QTest::newRow("last unmount switch")
            << QStringList {"mount e /etc -u", "mount -u e"} << QStringList {"", "mount -u e"} << 1;
        // The configuration file gets the line as the clean-up of a line gives it: a control
        // character goes, a vertical tab, a form feed or a line separator becomes a blank.
        QTest::newRow("control character inside a folder")
            << QStringList {QStringLiteral("mount e /e\u0001tc")} << QStringList {""} << 1;
        QTest::newRow("delete character inside a folder")
            << QStringList {QStringLiteral("mount e /e\u007ftc")} << QStringList {""} << 1;
        QTest::newRow("vertical tab as a blank")
            << QStringList {QStringLiteral("mount\u000be\u000b/etc")} << QStringList {""} << 1;
        QTest::newRow("form feed as a blank")
            << QStringList {QStringLiteral("mount e\u000c/etc")} << QStringList {""} << 1;
        QTest::newRow("next line as a blank")
            << QStringList {QStringLiteral("mount e\u0085/etc")} << QStringList {""} << 1;
        QTest::newRow("line separator as a blank")
            << QStringList {QStringLiteral("mount e\u2028/etc")} << QStringList {""} << 1;
        // The returned lines are the tidied ones, also where nothing is left out: the vertical tab
        // comes back as a blank and no problem is told. The judgement thus sees the very text that
        // is written to the file.
        QTest::newRow("a kept line comes out cleaned")
            << QStringList {QStringLiteral("echo a\u000bb")} << QStringList {"echo a b"} << 0;
        // DOSBox's reader of the configuration file would start a section there.
        QTest::newRow("section of the configuration file")
            << QStringList {"[parallel]", "parallel2=file file:/home/ann/x", "echo ok"}
            << QStringList {"", "", "echo ok"} << 2;
        // Blanks before the bracket do not hide a section start, so the line goes. "[ok]" inside
        // an ECHO line is no section, since a section has to begin the line.
        QTest::newRow("section after blanks")
            << QStringList {"  [sdl]", "echo [ok]"} << QStringList {"", "echo [ok]"} << 1;
        // A setting that names a folder or a file of the computer.
        QTest::newRow("captures set")
            << QStringList {"config -set \"dosbox captures=/home/ann\""} << QStringList {""} << 1;
        QTest::newRow("key-mapper file set")
            << QStringList {"CONFIG -SET sdl mapperfile /home/ann/x.map"} << QStringList {""} << 1;
        QTest::newRow("language set by its property")
            << QStringList {"z:\\config.com -setprop language=/home/ann/x.lng"} << QStringList {""}
            << 1;
        QTest::newRow("sound font set")
            << QStringList {"config -set fluidsynth soundfont=/home/ann/x.sf2"} << QStringList {""}
            << 1;
        QTest::newRow("captures as a command")
            << QStringList {"captures=/home/ann/.ssh", "Mapperfile /home/ann/x.map"}
            << QStringList {"", ""} << 2;
        // CONFIG -set as such is allowed. What gets the lines before this one left out is the name
        // of the setting, one that holds a folder or a file, and "cycles" is not among them.
        QTest::newRow("cycles set") << QStringList {"config -set cpu cycles=20000"}
                                    << QStringList {"config -set cpu cycles=20000"} << 0;
        // DOSBox 0.74 drops a line that starts with "%" as it reads the file; DOSBox-X runs it.
        QTest::newRow("set in a line the reader may drop")
            << QStringList {"set P=/etc", "set S=set", "%S% P=/games", "mount e %P%"}
            << QStringList {"set P=/etc", "set S=set", "%S% P=/games", ""} << 1;
    }

    void guardExpandsVariables()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, kept);
        QFETCH(int, told);
        World w;
        // The lines fill the game's slots from the first on, so a case may have no more lines than
        // there are slots. The remaining slots keep what the World gave them.
        for (qsizetype i = 0; i < lines.size(); ++i)
            w.game.Autoexec[std::size_t(i)] = lines.at(i);
        // The game's drive holds the folders the lines name: only where they lead is judged.
        w.state.lines = {QStringLiteral("mount c \"/games\"")};
        const QStringList autoexec = guardSystemLocations(w.state, w.game, kHome);
        // The returned list covers all slots and is longer than `kept`, so just its beginning is
        // compared. The count of problems then covers the rest and the generated "mount c",
        // because a further line left out would raise it.
        QCOMPARE(autoexec.mid(0, kept.size()), kept);
        QCOMPARE(w.state.problems.size(), told);
    }

    // Which lines are drive commands, and which of them secure mode refuses, however they stand.
    void driveCommandsAndSecureMode_data()
    {
        // The two answers are independent. `driveCommand` tells that the line belongs to the drive
        // commands at all, and `refused` that secure mode would not carry it out.
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("driveCommand");
        QTest::addColumn<bool>("refused");
        QTest::newRow("mount") << "mount e /games" << true << true;
        // MOUNT without arguments prints a list and changes nothing, so secure mode lets it pass
        // although it is a drive command. The same holds behind CALL and LOADHIGH, where the word
        // in front must not count as an argument.
        QTest::newRow("mount alone lists the drives") << "mount" << true << false;
        QTest::newRow("call mount") << "call mount e /games" << true << true;
        QTest::newRow("call mount alone") << "CALL mount" << true << false;
        QTest::newRow("lh imgmount") << "lh imgmount d /games/cd.iso -t iso" << true << true;
        QTest::newRow("loadhigh boot") << "loadhigh boot -l a" << true << true;
        QTest::newRow("loadhigh mount alone") << "LOADHIGH mount" << true << false;
        QTest::newRow("call of a game's batch") << "call setup.bat" << false << false;
        QTest::newRow("lh of a game's program") << "lh keen.exe" << false << false;
        // Changing the current drive counts as a drive command, but it mounts nothing, so secure
        // mode does not refuse it. It is the one row without a program's name.
        QTest::newRow("change of drive") << "D:" << true << false;
    }

    void driveCommandsAndSecureMode()
    {
        QFETCH(QString, line);
        QFETCH(bool, driveCommand);
        QFETCH(bool, refused);
        QCOMPARE(isDriveCommand(line), driveCommand);
        QCOMPARE(secureModeRefuses(line), refused);
    }

    void guardLeavesStoredLinesAlone()
    {
        // Drives A and D are unset, so generated lines that still mount them must go. The CD-ROM
        // at D stays: its "-t cdrom" shows that it belongs to another drive than the unset hard
        // disk. "/usr" goes because of its place.
        World w;
        w.game.DrivesMntType[0] = 0;
        w.game.DrivesMntType[2] = 0;
        w.game.Autoexec[0] = QStringLiteral("MOUNT E \"/etc\"");
        w.game.Autoexec[1] = QStringLiteral("mount a \"/games/a\"");
        w.game.Autoexec[3] = QStringLiteral("echo /etc");
        w.state.lines = {QStringLiteral("mount c \"/games/c\""),
                         QStringLiteral("mount a \"/games/a\""),
                         QStringLiteral("mount d \"/games/d\""),
                         QStringLiteral("mount d \"/games/cd\" -t cdrom"),
                         QStringLiteral("mount e \"/usr\""),
                         QStringLiteral("C:")};
        // A copy made before the call is compared with the game after it. The guard hands back a
        // changed list of lines and must leave the stored ones alone, so that what the user typed
        // is still there afterwards.
        const GameSlot before = w.game;
        const QStringList autoexec = guardSystemLocations(w.state, w.game, kHome);
        QCOMPARE(w.state.lines,
                 (QStringList {"mount c \"/games/c\"", "mount d \"/games/cd\" -t cdrom", "C:"}));
        QCOMPARE(autoexec.size(), 31);
        QCOMPARE(autoexec.at(0), QString());
        // This line mounts the unset drive A and still stays, because the user wrote it. The rule
        // about unset drives is for the generated lines, where the very same text is removed.
        QCOMPARE(autoexec.at(1), QStringLiteral("mount a \"/games/a\""));
        QCOMPARE(autoexec.at(3), QStringLiteral("echo /etc"));
        QVERIFY(w.game == before);
        // Each line left out is told.
        QCOMPARE(w.state.problems.size(), 4);
        // Problems come in the order of the work: the generated lines for A, D and E first, then
        // the game's own line with "/etc". Entry 2 is therefore the one for "/usr".
        QVERIFY(w.state.problems.at(2).contains(QLatin1String("/usr")));
    }

    // A drive the game leaves unset may still be given by the run's RAM disk.
    void guardKeepsRamDiskOnUnsetDrive_data()
    {
        // Both drives A and D are unset in each case, and the letter of the RAM disk decides which
        // of the two lines is excused. The other one must still go.
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("RAM disk at D")
            << "D" << QStringList {"mount c \"/games/c\"", "mount D \"/mnt/ramdisk\"", "C:"};
        QTest::newRow("RAM disk at a")
            << "a" << QStringList {"mount c \"/games/c\"", "mount a \"/games/a\"", "C:"};
    }

    void guardKeepsRamDiskOnUnsetDrive()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, kept);
        World w;
        w.game.DrivesMntType[0] = 0;
        w.game.DrivesMntType[2] = 0;
        w.game.MountRamdiskDoIt = true;
        w.game.MountRamdiskAsDrive = letter;
        // ramLine is the line that has to stay and otherLine the one that has to go. They swap
        // with the letter but keep their places in the list, and the single problem must quote the
        // line that was removed.
        const QString ramLine = letter == QLatin1String("D")
            ? QStringLiteral("mount D \"/mnt/ramdisk\"")
            : QStringLiteral("mount a \"/games/a\"");
        const QString otherLine = letter == QLatin1String("D")
            ? QStringLiteral("mount a \"/games/a\"")
            : QStringLiteral("mount D \"/mnt/ramdisk\"");
        w.state.lines
            = {QStringLiteral("mount c \"/games/c\""), ramLine, otherLine, QStringLiteral("C:")};
        guardSystemLocations(w.state, w.game, kHome);
        QCOMPARE(w.state.lines, kept);
        QCOMPARE(w.state.problems.size(), 1);
        QVERIFY(w.state.problems.at(0).contains(otherLine));
    }

    // What a run needs on the host, checked before DOSBox starts: folders of MOUNT lines, image
    // files of IMGMOUNT and BOOT lines.
    // Labels as they are entered: a leading "-" would make DOSBox read them as an option.
    void labelsCleanedWhereEntered_data()
    {
        // dosLabel() repairs a label as it is typed in. A label already stored with a dash takes
        // another way: driveCLine_data() expects it to be left out of the line and told.
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        QTest::newRow("dash") << "-T"
                              << "T";
        // Dashes and blanks at the front are taken off together until another character comes.
        // Removing one of each would leave "-GAME", which is still an option for DOSBox.
        QTest::newRow("dashes and blanks") << " - -GAME"
                                           << "GAME";
        QTest::newRow("only dashes") << "---"
                                     << "";
        QTest::newRow("dash inside") << "X-WING"
                                     << "X-WING";
        // The dash goes before the text is cut, so all eleven places hold letters, A to K. Cut
        // first, the label would keep only ten of them.
        QTest::newRow("cut to eleven after the dash") << "-ABCDEFGHIJKLM"
                                                      << "ABCDEFGHIJK";
    }

    void labelsCleanedWhereEntered()
    {
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        QCOMPARE(mounting::dosLabel(entered), kept);
    }

    void missingHostPaths_data()
    {
        // "@DIR@" stands for the temporary folder, which does not exist yet when the rows are
        // made. It is replaced in the lines and in the messages alike, so both name the same
        // place.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("all there")
            << QStringList {"mount c \"@DIR@\"", "imgmount a \"@DIR@/a.img\" -t floppy",
                            "C:", "boot \"@DIR@/a.img\" -l a"}
            << QStringList {};
        QTest::newRow("folder gone")
            << QStringList {"mount c \"@DIR@/gone\""}
            << QStringList {"Drive C: the folder \"@DIR@/gone\" does not exist."};
        // A MOUNT line needs a folder, so a file at that path counts as missing, and the message
        // is the same as for nothing at all.
        QTest::newRow("file given as folder")
            << QStringList {"mount d \"@DIR@/a.img\" -t cdrom"}
            << QStringList {"Drive D: the folder \"@DIR@/a.img\" does not exist."};
        QTest::newRow("image gone")
            << QStringList {"imgmount d \"@DIR@/a.img\" \"@DIR@/b.iso\" -t iso"}
            << QStringList {"Drive D: the disk image \"@DIR@/b.iso\" does not exist."};
        // IMGMOUNT with "-fs none" names a drive by number, and the message repeats that number,
        // "Drive 2". "boot -l c" gives a letter and no image, so there is nothing to look for.
        QTest::newRow("hard disk by number")
            << QStringList {"imgmount 2 \"@DIR@/hd.img\" -fs none", "boot -l c"}
            << QStringList {"Drive 2: the disk image \"@DIR@/hd.img\" does not exist."};
        QTest::newRow("boot image gone")
            << QStringList {"boot \"@DIR@/boot.img\" -l a"}
            << QStringList {"Drive A: the disk image \"@DIR@/boot.img\" does not exist."};
        // None of these needs anything on the computer: "empty" is a keyword and no file, "c:\" is
        // a path inside DOS, and "-u" takes a drive away.
        QTest::newRow("empty drive and DOS path")
            << QStringList {"IMGMOUNT 0 empty -t floppy -fs none",
                            "imgmount a c:\\disk.img -t floppy", "mount -u c"}
            << QStringList {};
    }

    void missingHostPaths()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, missing);
        QTemporaryDir dir;
        QVERIFY(mvtest::writeFile(dir.filePath(QStringLiteral("a.img")), "image"));
        // The list is taken by value, so the texts of the row are changed in a copy and the copy
        // is returned. The same helper can then serve both columns.
        const auto place = [&dir](QStringList texts) {
            for (QString &text : texts)
                text.replace(QLatin1String("@DIR@"), dir.path());
            return texts;
        };
        QCOMPARE(mounting::missingHostPaths(place(lines), dir.path()), place(missing));
    }

    // A game's own drive line is told as mounting nothing only for what is not there: a device or
    // a folder an IMGMOUNT line names is there, whatever the emulator makes of it.
    void ownLineGonePaths_data()
    {
        // `gone` holds plain paths, unlike the full sentences of missingHostPaths_data(), and is
        // empty where the line has nothing missing.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("an image gone")
            << "imgmount d \"@DIR@/b.iso\" -t iso" << QStringList {"@DIR@/b.iso"};
        QTest::newRow("an image there") << "imgmount a \"@DIR@/a.img\" -t floppy" << QStringList {};
        // "/dev/null" is neither a regular file nor a folder, yet something is there. A test for a
        // regular file would wrongly report it as gone.
        QTest::newRow("a device") << "imgmount d /dev/null -t iso" << QStringList {};
        QTest::newRow("a folder") << "imgmount a \"@DIR@\" -t floppy" << QStringList {};
        QTest::newRow("a folder gone") << "mount e \"@DIR@/gone\"" << QStringList {"@DIR@/gone"};
        QTest::newRow("a folder there") << "mount e \"@DIR@\"" << QStringList {};
    }

    void ownLineGonePaths()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, gone);
        QTemporaryDir dir;
        QVERIFY(mvtest::writeFile(dir.filePath(QStringLiteral("a.img")), "image"));
        // QFETCH makes a local copy of each value, so both can be changed in place. Only "a.img"
        // was created, which is why "b.iso" and "gone" are the missing ones.
        line.replace(QLatin1String("@DIR@"), dir.path());
        gone.replaceInStrings(QLatin1String("@DIR@"), dir.path());
        QCOMPARE(mounting::ownLineGonePaths(line, dir.path()), gone);
    }

    // The mount point above a game folder that was removed may still exist: it is not mounted, and
    // the run learns that drive C is missing.
    void goneGameFolderNotMounted()
    {
        // A real folder takes the place of kHome, because this rule asks the disk whether the
        // game's folder exists. Only "Games" is created at first, so the mount point is there and
        // the game's folder is not.
        QTemporaryDir home;
        World w;
        w.in.home = home.path();
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Games"))));
        w.game.DrivesMntType[1] = 1;
        w.game.Mntnumber = 1;
        w.game.Mntpnt1 = QStringLiteral("~/Games");
        w.game.PathToGameFldr = QStringLiteral("~/Games/GONE/");
        const QStringList lines = w.build();
        QVERIFY(!lines.join('\n').contains(QLatin1String("mount c")));
        QCOMPARE(w.state.missing.size(), 1);
        // The missing folder is reported with "~/" written out, so the message names a place the
        // user can look for.
        QVERIFY(w.state.missing.first().contains(home.filePath(QStringLiteral("Games/GONE"))));

        // Once the folder exists, the same World is built again without any other change. The
        // mount line must now appear and the list of missing folders must be empty, which shows
        // that a build does not carry over the result of the one before.
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Games/GONE"))));
        QVERIFY(w.build().contains(QStringLiteral("mount c \"%1\"").arg(home.filePath("Games"))));
        QVERIFY(w.state.missing.isEmpty());
    }

    void problemsReported()
    {
        // The sink has to exist before reportMountProblems() is called, since it collects the
        // messages sent while it lives. It is made before the World and so outlasts it.
        mvtest::RecordingSink sink;
        World w;
        w.game.DrivesMntType[1] = 1;
        w.game.Mntpnt1 = QStringLiteral("relative/path");
        w.build();
        QCOMPARE(w.state.problems.size(), 1);
        // Building only gathers problems in the state; this call is what shows them. That split
        // lets the other tests read the problems without any message being sent.
        reportMountProblems(w.state);
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages.first().contains(QLatin1String("relative/path")));
        QVERIFY(w.state.problems.isEmpty());
        // The first report emptied the list, so the second has nothing to say and the count stays
        // at 1. A list left full would show the user the same message again at each later report.
        reportMountProblems(w.state);
        QCOMPARE(sink.messages.size(), 1);
    }
};

// The include after this brings in what Qt's moc makes from this source. It is needed because the
// class with Q_OBJECT is defined here and not in a header, and it has to come after the class.
MV_TEST_MAIN(TestMountLines)
#include "tst_mountlines.moc"
