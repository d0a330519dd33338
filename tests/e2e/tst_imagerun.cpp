// Disk images and the Toolbox drive built for a game and run by the real DOSBox in a minimal
// configuration written around the lines: a floppy image made here as A:, a CD image as D:, a
// folder as the Toolbox drive T:. A batch program on C: reads a file from each into a marker file.
#include <QRegularExpression>
#include <QtTest>

#include "common/DiskImages.h"
#include "common/MountFixtures.h"
#include "common/RealDosbox.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/GameSlot.h"
#include "mounting/ImageScan.h"
#include "mounting/MountInputs.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"

using namespace mounting;

using mvtest::dosFileText;
using mvtest::writeFile;

namespace {

struct Run
{
    QTemporaryDir dir;
    QString c;
    GameSlot game;
    GameSlot standard;
    MountInputs in;
    mounting::MountState state;

    Run()
    {
        c = dir.filePath(QStringLiteral("Laufwerk C"));
        QDir().mkpath(c);
        game.DrivesMntType[1] = 1;
        game.Mntpnt1 = c;
        game.ImgBoot = QStringLiteral("n");
        mvtest::pointInputsAt(in, game, standard);
        mvtest::prepareForRun(in);
    }

    // Builds the lines, runs them with a batch program that ends the run, returns the marker.
    QString run(const QByteArray &report)
    {
        buildMountLines(state, in);
        guardSystemLocations(state, game);
        if (!state.problems.isEmpty())
            return QStringLiteral("problems: ") + state.problems.join('\n');
        writeReport(report);
        return runLines(state.allLines());
    }

    void writeReport(const QByteArray &report)
    {
        writeFile(c + QStringLiteral("/REPORT.BAT"), "@echo off\r\n" + report);
    }

    // Runs drive C, the given lines and the report batch program.
    QString runLines(const QStringList &lines)
    {
        QString conf = QStringLiteral("[autoexec]\n");
        // A test mount gives only the edited drive; the report needs drive C as well.
        if (lines.filter(QRegularExpression(QStringLiteral("^mount c "))).isEmpty())
            conf += QStringLiteral("mount c \"") + c + QStringLiteral("\"\n");
        for (const QString &line : lines)
            conf += line + QLatin1Char('\n');
        conf += QStringLiteral("call c:\\REPORT.BAT\nexit\n");
        const mvtest::DosboxRun result = mvtest::runDosboxConf(conf, dir.path());
        if (!result.started || !result.finished)
            return QStringLiteral("no run: ") + result.output;
        if (!mvtest::dosboxComplaints(result.output).isEmpty())
            return QStringLiteral("complaints: ") + result.output;
        return dosFileText(c + QStringLiteral("/MARKER.TXT"));
    }
};

} // namespace

class TestImageRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void floppyCdAndToolbox()
    {
        MV_REQUIRE_DOSBOX();
        Run r;
        const QString images = r.dir.filePath(QStringLiteral("Disk Images (1994)"));
        const QString toolbox = r.dir.filePath(QStringLiteral("data/Toolbox"));
        QVERIFY(QDir().mkpath(images));
        QVERIFY(QDir().mkpath(toolbox));
        QVERIFY(mvtest::makeFat12Floppy(images + QStringLiteral("/disk1.img"),
                                        {{"DISK1.TXT", "from-floppy\r\n"}}));
        QVERIFY(mvtest::makeIso9660(images + QStringLiteral("/game.iso"),
                                    {{"CDFILE.TXT", "from-cd\r\n"}}));
        QVERIFY(writeFile(toolbox + QStringLiteral("/TOOL.TXT"), "from-toolbox\r\n"));

        r.game.DrivesMntType[0] = 2;
        r.game.ImgMntPathname[0] = images;
        r.game.ImgMntType[0] = QStringLiteral("file");
        r.game.ImgMntFloppy[0] = QStringLiteral("disk1.img");
        r.game.DrivesMntType[3] = 2;
        r.game.ImgMntPathname[3] = images;
        r.game.ImgMntType[3] = QStringLiteral("file");
        r.game.ImgMntCD[0][0] = QStringLiteral("game.iso");
        r.game.MountToolboxDoit = true;
        r.in.toolboxPresent = true;
        r.in.toolboxPath = toolbox;

        const QString marker = r.run("type a:\\DISK1.TXT > c:\\MARKER.TXT\r\n"
                                     "type d:\\CDFILE.TXT >> c:\\MARKER.TXT\r\n"
                                     "type t:\\TOOL.TXT >> c:\\MARKER.TXT\r\n");
        QVERIFY2(marker.contains(QLatin1String("from-floppy")), qPrintable(marker));
        QVERIFY2(marker.contains(QLatin1String("from-cd")), qPrintable(marker));
        QVERIFY2(marker.contains(QLatin1String("from-toolbox")), qPrintable(marker));
    }

    // DOSBox boots a hard-disk image from drive D: when it is BIOS drive 3: the boot sector runs
    // (it idles for ever) and the lines after "boot" never do. Without the image in BIOS drive 3
    // the boot is refused and the next line runs, which shows the check can tell the two apart.
    void bootHardDiskD()
    {
        MV_REQUIRE_DOSBOX();
        Run r;
        const QString images = r.dir.filePath(QStringLiteral("Images"));
        QVERIFY(QDir().mkpath(images));
        // One cylinder of 63 sectors and 16 heads: a size DOSBox takes without -size.
        QByteArray disk(516096, '\0');
        const char idle[] = {char(0xFB), char(0xF4), char(0xEB), char(0xFD)}; // sti; hlt; jmp
        disk.replace(0, 4, QByteArray(idle, 4));
        disk[0x1BE] = char(0x80);
        disk[0x1BE + 4] = char(0x01);
        disk[0x1BE + 8] = char(63);
        disk[510] = char(0x55);
        disk[511] = char(0xAA);
        QVERIFY(writeFile(images + QStringLiteral("/hd.img"), disk));

        r.game.DrivesMntType[2] = 2;
        r.game.ImgMntPathname[2] = images;
        r.game.ImgMntType[2] = QStringLiteral("file");
        r.game.ImgMntHdd[1] = QStringLiteral("hd.img");
        r.game.ImgBoot = QStringLiteral("2");
        buildMountLines(r.state, r.in);
        QVERIFY2(r.state.problems.isEmpty(), qPrintable(r.state.problems.join('\n')));
        const QStringList lines = r.state.allLines();
        QVERIFY2(lines.contains(QStringLiteral("boot -l d")), qPrintable(lines.join('\n')));

        const auto refused = [&r](const QStringList &lines) {
            QString conf = QStringLiteral("[autoexec]\nmount c \"") + r.c + QStringLiteral("\"\n");
            for (const QString &line : lines)
                conf += line + QLatin1Char('\n');
            conf += QStringLiteral("echo refused> c:\\REFUSED.TXT\nexit\n");
            QFile::remove(r.c + QStringLiteral("/REFUSED.TXT"));
            mvtest::runDosboxConf(conf, r.dir.path(), 4000);
            return QFileInfo::exists(r.c + QStringLiteral("/REFUSED.TXT"));
        };
        QVERIFY(!refused(lines));
        QStringList unit2 = lines;
        unit2.replaceInStrings(QStringLiteral("imgmount 3 "), QStringLiteral("imgmount 2 "));
        QVERIFY(refused(unit2));
    }

    void folderOfImages()
    {
        MV_REQUIRE_DOSBOX();
        Run r;
        const QString cds = r.dir.filePath(QStringLiteral("CDs"));
        QVERIFY(QDir().mkpath(cds + QStringLiteral("/folder.iso")));
        QVERIFY(mvtest::makeIso9660(cds + QStringLiteral("/GAME.ISO"),
                                    {{"CDFILE.TXT", "found-in-folder\r\n"}}));
        r.game.DrivesMntType[4] = 2;
        r.game.ImgMntPathname[4] = cds;
        r.game.ImgMntType[4] = QStringLiteral("fldr");
        r.in.folderImages = mounting::findFolderImages(r.game);
        QCOMPARE(r.in.folderImages[4], QStringList {"GAME.ISO"});
        const QString marker = r.run("type e:\\CDFILE.TXT > c:\\MARKER.TXT\r\n");
        QVERIFY2(marker.contains(QLatin1String("found-in-folder")), qPrintable(marker));
    }
};

MV_TEST_MAIN(TestImageRun)
#include "tst_imagerun.moc"
