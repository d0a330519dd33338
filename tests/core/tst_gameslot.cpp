#include <QtTest>

#include "common/TestMain.h"
#include "core/GameSlot.h"

// The inner ranges are the ranges every reader, writer and panel loops over: a range one too short
// drops a drive, a serial port or an AUTOEXEC line from the stored files.
#define MV_INNER(member, expected)                                                                 \
    QTest::newRow(#member) << std::size(GameSlot {}.member) << std::size_t(expected)

class TestGameSlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void innerRanges_data()
    {
        QTest::addColumn<std::size_t>("actual");
        QTest::addColumn<std::size_t>("expected");

        // Drive numbers 0 to 5
        MV_INNER(DrivesMntType, 6);
        MV_INNER(Drivepathes, 6);
        MV_INNER(Drivelabels, 6);
        MV_INNER(UseSizeParamsimg, 6);
        MV_INNER(UseSizeParamsFldr, 6);
        MV_INNER(ImgBps, 6);
        MV_INNER(ImgSectors, 6);
        MV_INNER(ImgHeads, 6);
        MV_INNER(ImgCylinders, 6);
        MV_INNER(FldrBps, 6);
        MV_INNER(FldrSectors, 6);
        MV_INNER(FldrHeads, 6);
        MV_INNER(FldrCylinders, 6);
        MV_INNER(ImgMntCount, 6);
        MV_INNER(ImgFSys, 6);
        MV_INNER(ImgMntType, 6);
        MV_INNER(ImgMntPathname, 6);
        MV_INNER(ImgDrvNmbr, 4);
        // A:, C:, D: only
        MV_INNER(UseFreesize, 3);
        MV_INNER(Freesize, 3);
        MV_INNER(DrivesOverlay, 3);
        // CD-ROM drives
        MV_INNER(cdlowlevel, 3);
        MV_INNER(UsecdNmbr, 3);
        MV_INNER(MntEmptyCDVar, 3);
        MV_INNER(cddrive, 3);
        // Alternatives
        MV_INNER(KindOfDisplay, 2);
        MV_INNER(Priority, 2);
        MV_INNER(MemVar, 3);
        // Mixer channels
        MV_INNER(MixerSimultan, 6);
        MV_INNER(MixerMute, 6);
        MV_INNER(MixerLeftCrnt, 6);
        MV_INNER(MixerRightCrnt, 6);
        // Lines and start parameters
        MV_INNER(GameDescription, 31);
        MV_INNER(Autoexec, 31);
        MV_INNER(GameParamsUse, 6);
        MV_INNER(GameParamsText, 6);
        // Serial ports 0 to 4
        MV_INNER(Netserial, 5);
        MV_INNER(NetUseListenport, 5);
        MV_INNER(NetListenport, 5);
        MV_INNER(NetUseServer, 5);
        MV_INNER(NetServer, 5);
        MV_INNER(NetUsePort, 5);
        MV_INNER(NetPort, 5);
        MV_INNER(NetUseNmRX, 5);
        MV_INNER(NetNmRXDelay, 5);
        MV_INNER(NetUseTX, 5);
        MV_INNER(NetTXDelay, 5);
        MV_INNER(NetTelnet, 5);
        MV_INNER(NetUseDTR, 5);
        MV_INNER(NetTransparent, 5);
        MV_INNER(NetInhSocket, 5);
        MV_INNER(NetRealport, 5);
        MV_INNER(DsChoosen, 5);
        MV_INNER(DsSelectedName, 5);
        MV_INNER(NetUseDsRx, 5);
        MV_INNER(NetDsRxDelay, 5);
        MV_INNER(NetStartbps, 5);
        MV_INNER(NetBytesize, 5);
        MV_INNER(NetParity, 5);
        MV_INNER(NetStopbit, 5);
        // Mount module
        MV_INNER(Mntpath, 4);
        MV_INNER(ImgMntFloppy, 6);
        MV_INNER(ImgMntHdd, 2);
        MV_INNER(ImgMntCD, 3);
        MV_INNER(ImgMntCD[0], 6);
    }

    void innerRanges()
    {
        QFETCH(std::size_t, actual);
        QFETCH(std::size_t, expected);
        QCOMPARE(actual, expected);
    }

    // Round-trip tests of the stored files compare whole slots, so the comparison has to see every
    // inner element, including the nested image lists.
    void comparisonSeesInnerElements()
    {
        const GameSlot empty;
        QVERIFY(GameSlot {} == empty);

        GameSlot changed;
        changed.Autoexec[30] = QStringLiteral("exit");
        QVERIFY(!(changed == empty));

        changed = GameSlot {};
        changed.ImgMntCD[2][5] = QStringLiteral("disc.iso");
        QVERIFY(!(changed == empty));

        changed = GameSlot {};
        changed.NetStopbit[0] = 1;
        QVERIFY(!(changed == empty));
    }

    // An empty string, False or 0 is what a new game starts from; a null and an empty text both
    // read as "no value" everywhere.
    void startsEmpty()
    {
        const GameSlot g;
        QVERIFY(g.GameTitle.isEmpty());
        QVERIFY(!g.GameHasBeenDeleted);
        QCOMPARE(g.Memsize, qint64(0));
        for (const SlotText &line : g.Autoexec)
            QVERIFY(line.isEmpty());
        for (const auto &drive : g.ImgMntCD)
            for (const SlotText &image : drive)
                QVERIFY(image.isEmpty());
        for (bool mute : g.MixerMute)
            QVERIFY(!mute);
    }
};

MV_TEST_MAIN(TestGameSlot)
#include "tst_gameslot.moc"
