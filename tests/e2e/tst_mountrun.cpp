// The drive commands built for a game, run by the real DOSBox in a minimal configuration written
// around them: DOS must see every drive, and read a file from each.
#include <QtTest>

#include "common/MountFixtures.h"
#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/GameSlot.h"
#include "mounting/AutoexecBat.h"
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
        mvtest::prepareForRun(in);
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

    // DOSBox expands "%NAME%" in the [autoexec] lines from the SET lines before them, so a mount
    // of a variable reaches whatever folder the variable holds: /etc here, without the guard.
    // The guard expands the variables the same way: the game's own folder behind a variable is
    // mounted, /etc behind one is left out.
    void variablesInMountPathsAreJudgedAsDosboxExpandsThem()
    {
        MV_REQUIRE_DOSBOX();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString c = dir.filePath(QStringLiteral("Game"));
        // A folder of the game's: the game's own lines keep to its drives' folders.
        const QString e = c + QStringLiteral("/Data");
        QVERIFY(QDir().mkpath(c));
        QVERIFY(QDir().mkpath(e));
        QVERIFY(writeFile(e + QStringLiteral("/E.TXT"), "by-variable\r\n"));
        QVERIFY(writeFile(c + QStringLiteral("/REPORT.BAT"),
                          "@echo off\r\n"
                          "type e:\\E.TXT > c:\\MARKER.TXT\r\n"
                          "mount > c:\\DRIVES.TXT\r\n"));

        GameSlot game;
        GameSlot standard;
        game.DrivesMntType[1] = 1;
        game.Mntpnt1 = c;
        game.Autoexec[0] = QStringLiteral("set DATA=") + e;
        game.Autoexec[1] = QStringLiteral("mount e \"%DATA%\"");
        game.Autoexec[2] = QStringLiteral("set HOSTDIR=/etc");
        game.Autoexec[3] = QStringLiteral("mount f %HOSTDIR%");

        MountInputs in;
        mvtest::pointInputsAt(in, game, standard);
        mounting::MountState state;
        mvtest::prepareForRun(in);
        buildMountLines(state, in);
        const QStringList own(game.Autoexec.begin(), game.Autoexec.begin() + 4);

        // Unguarded, DOSBox mounts the host's /etc as F:.
        const QString drives = c + QStringLiteral("/DRIVES.TXT");
        mvtest::DosboxRun run
            = mvtest::runDosboxConf(configFor(state.allLines() + own), dir.path());
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QVERIFY2(dosFileText(drives).contains(QLatin1String("/etc/")), qPrintable(run.output));

        QStringList guarded = guardSystemLocations(state, game);
        QCOMPARE(state.problems.size(), 1);
        QVERIFY2(state.problems.first().contains(QLatin1String("mount f %HOSTDIR%"))
                     && state.problems.first().contains(QLatin1String("/etc")),
                 qPrintable(state.problems.first()));
        guarded.removeAll(QString());
        QCOMPARE(guarded, own.mid(0, 3));

        QFile::remove(drives);
        QFile::remove(c + QStringLiteral("/MARKER.TXT"));
        run = mvtest::runDosboxConf(configFor(state.allLines() + guarded), dir.path());
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        QVERIFY2(
            dosFileText(c + QStringLiteral("/MARKER.TXT")).contains(QLatin1String("by-variable")),
            qPrintable(run.output));
        const QString mounted = dosFileText(drives);
        QVERIFY2(mounted.contains(e) && !mounted.contains(QLatin1String("/etc/")),
                 qPrintable(mounted));
    }

    // A stored label beginning with "-" would be read by DOSBox as an option and the drive would
    // mount nothing: the label is left out and reported, and the drive is there.
    void labelReadAsOptionIsLeftOut()
    {
        MV_REQUIRE_DOSBOX();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString c = dir.filePath(QStringLiteral("Game"));
        const QString d = dir.filePath(QStringLiteral("Data"));
        QVERIFY(QDir().mkpath(c));
        QVERIFY(QDir().mkpath(d));
        QVERIFY(writeFile(d + QStringLiteral("/D.TXT"), "harddisk-d\r\n"));
        QVERIFY(writeFile(c + QStringLiteral("/REPORT.BAT"),
                          "@echo off\r\ntype d:\\D.TXT > c:\\MARKER.TXT\r\n"));

        GameSlot game;
        GameSlot standard;
        game.DrivesMntType[1] = 1;
        game.Mntpnt1 = c;
        game.DrivesMntType[2] = 1;
        game.Drivepathes[2] = d;
        game.Drivelabels[2] = QStringLiteral("-T");

        MountInputs in;
        mvtest::pointInputsAt(in, game, standard);
        mounting::MountState state;
        mvtest::prepareForRun(in);
        buildMountLines(state, in);
        guardSystemLocations(state, game);
        QCOMPARE(state.problems.size(), 1);
        QVERIFY2(state.problems.first().contains(QLatin1String("-T")),
                 qPrintable(state.problems.first()));
        QVERIFY2(!state.allLines().join('\n').contains(QLatin1String("-label")),
                 qPrintable(state.allLines().join('\n')));

        const mvtest::DosboxRun run
            = mvtest::runDosboxConf(configFor(state.allLines()), dir.path());
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        QVERIFY2(
            dosFileText(c + QStringLiteral("/MARKER.TXT")).contains(QLatin1String("harddisk-d")),
            qPrintable(run.output));
    }

    // The AUTOEXEC.BAT the program exports runs in DOS line by line: a stray Ctrl+Z (which ends a
    // batch file for DOS, though 0.74 itself passes over it) and a line break inside a stored
    // line (which would make "exit" a line of its own and end the file early) are cleaned away,
    // so the marker written by the last line appears.
    void exportedAutoexecBatRunsToItsLastLine()
    {
        MV_REQUIRE_DOSBOX();
        mvtest::RecordingSink sink;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString c = dir.filePath(QStringLiteral("Laufwerk C"));
        QVERIFY(QDir().mkpath(c));

        GameSlot game;
        game.Drivepathes[1] = c;
        game.Autoexec[0] = QStringLiteral("@echo off");
        game.Autoexec[1] = QStringLiteral("echo stray \x1a here> c:\\STRAY.TXT");
        game.Autoexec[2] = QStringLiteral("echo broken\r\nexit");
        game.Autoexec[4] = QStringLiteral("echo done> c:\\MARKER.TXT");
        QCOMPARE(exportAutoexecBat(game), AutoexecBatResult::Done);
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
        const QString bat = autoexecBatPath(c);
        QVERIFY(!mvtest::fileBytes(bat).contains('\x1a'));

        const QString conf = QStringLiteral("[sdl]\nfullscreen=false\n[autoexec]\nmount c \"%1\"\n"
                                            "c:\ncall %2\nexit\n")
                                 .arg(c, QFileInfo(bat).fileName());
        const mvtest::DosboxRun run = mvtest::runDosboxConf(conf, dir.path());
        QVERIFY2(run.started && run.finished, qPrintable(run.output));
        QVERIFY2(mvtest::dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        QVERIFY2(dosFileText(c + QStringLiteral("/STRAY.TXT")).startsWith(QLatin1String("stray")),
                 qPrintable(run.output));
        QCOMPARE(dosFileText(c + QStringLiteral("/MARKER.TXT")), QStringLiteral("done\r\n"));
    }
};

MV_TEST_MAIN(TestMountRun)
#include "tst_mountrun.moc"
