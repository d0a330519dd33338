// The drive commands built for a game, run by the real DOSBox in a minimal configuration written
// around them: DOS must see every drive, and read a file from each.
#include <QtTest>

#include "common/MountFixtures.h"
#include "common/RealDosbox.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/GameSlot.h"
#include "mounting/MountInputs.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"

using namespace mounting;

using mvtest::dosFileText;
using mvtest::writeFile;

namespace {

// The [autoexec] section: the built lines, then a batch program on C: that reports each drive.
QString configFor(const QStringList &lines)
{
    QString conf = QStringLiteral("[sdl]\nfullscreen=false\n[autoexec]\n");
    for (const QString &line : lines)
        conf += line + QLatin1Char('\n');
    conf += QStringLiteral("call c:\\REPORT.BAT\nexit\n");
    return conf;
}

} // namespace

class TestMountRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gameDrivesMount()
    {
        MV_REQUIRE_DOSBOX();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString a = dir.filePath(QStringLiteral("Disketten/A"));
        const QString c = dir.filePath(QStringLiteral("Spiele für DOS/Laufwerk C"));
        const QString d = dir.filePath(QStringLiteral("D 100% fertig"));
        const QString e = dir.filePath(QStringLiteral("CD (Bonus) & mehr"));
        for (const QString &folder : {a, c, d, e})
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(a + QStringLiteral("/A.TXT"), "floppy-a\r\n"));
        QVERIFY(writeFile(d + QStringLiteral("/D.TXT"), "harddisk-d\r\n"));
        QVERIFY(writeFile(e + QStringLiteral("/E.TXT"), "cdrom-e\r\n"));
        QVERIFY(writeFile(c + QStringLiteral("/REPORT.BAT"),
                          "@echo off\r\n"
                          "type a:\\A.TXT > c:\\MARKER.TXT\r\n"
                          "type d:\\D.TXT >> c:\\MARKER.TXT\r\n"
                          "type e:\\E.TXT >> c:\\MARKER.TXT\r\n"
                          "mount > c:\\DRIVES.TXT\r\n"));

        GameSlot game;
        GameSlot standard;
        game.DrivesMntType[0] = 1;
        game.Drivepathes[0] = a;
        game.Drivelabels[0] = QStringLiteral("DISK1");
        game.UseFreesize[0] = true;
        game.Freesize[0] = QStringLiteral("1440");
        game.DrivesMntType[1] = 1;
        game.Mntpnt1 = c;
        game.Drivelabels[1] = QStringLiteral("MYGAME");
        game.UseSizeParamsFldr[1] = true; // DOSBox's own geometry where nothing is set
        game.DrivesMntType[2] = 1;
        game.Drivepathes[2] = d;
        game.Drivelabels[2] = QStringLiteral("DATA");
        game.DrivesMntType[3] = 1;
        game.Drivepathes[3] = e;
        game.Drivelabels[3] = QStringLiteral("BONUS");

        MountInputs in;
        mvtest::pointInputsAt(in, game, standard);
        mounting::MountState state;
        mvtest::prepareForRun(state);
        buildMountLines(state, in);
        guardSystemLocations(state, game);
        QVERIFY2(state.problems.isEmpty(), qPrintable(state.problems.join('\n')));
        QCOMPARE(state.lines.size(), 5);

        const mvtest::DosboxRun run
            = mvtest::runDosboxConf(configFor(state.allLines()), dir.path());
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        const QString marker = dosFileText(c + QStringLiteral("/MARKER.TXT"));
        QVERIFY2(marker.contains(QLatin1String("floppy-a")), qPrintable(state.lines.join('\n')));
        QVERIFY2(marker.contains(QLatin1String("harddisk-d")), qPrintable(marker));
        QVERIFY2(marker.contains(QLatin1String("cdrom-e")), qPrintable(marker));
        const QString drives = dosFileText(c + QStringLiteral("/DRIVES.TXT"));
        QVERIFY2(drives.contains(QLatin1String("MYGAME")), qPrintable(drives));
        QVERIFY2(drives.contains(QLatin1String("CDRom")), qPrintable(drives));
        QVERIFY2(drives.contains(QLatin1String("DISK1")), qPrintable(drives));
    }
};

MV_TEST_MAIN(TestMountRun)
#include "tst_mountrun.moc"
