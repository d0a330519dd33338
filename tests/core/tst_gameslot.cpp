#include <functional>
#include <set>
#include <span>

#include <QtTest>

#include "common/TestMain.h"
#include "core/GameSlot.h"
#include "data/GameRecordLayout.h"

// The inner ranges are the ranges every reader, writer and panel loops over: a range one too short
// drops a drive, a serial port or an AUTOEXEC line from the stored files. Each row is an array of
// the slot and the number of elements the games list's record must carry for it.
#define MV_STORED(member)                                                                          \
    QTest::newRow(#member) << QByteArray(#member) << std::size(GameSlot {}.member)

class TestGameSlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void innerRanges_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<std::size_t>("elements");

        // Drive numbers 0 to 5
        MV_STORED(DrivesMntType);
        MV_STORED(Drivepathes);
        MV_STORED(Drivelabels);
        MV_STORED(UseSizeParamsimg);
        MV_STORED(UseSizeParamsFldr);
        MV_STORED(ImgBps);
        MV_STORED(ImgSectors);
        MV_STORED(ImgHeads);
        MV_STORED(ImgCylinders);
        MV_STORED(FldrBps);
        MV_STORED(FldrSectors);
        MV_STORED(FldrHeads);
        MV_STORED(FldrCylinders);
        MV_STORED(ImgMntCount);
        MV_STORED(ImgFSys);
        MV_STORED(ImgMntType);
        MV_STORED(ImgMntPathname);
        // A:, C:, D: only
        MV_STORED(UseFreesize);
        MV_STORED(Freesize);
        MV_STORED(DrivesOverlay);
        // CD-ROM drives
        MV_STORED(cdlowlevel);
        MV_STORED(UsecdNmbr);
        MV_STORED(MntEmptyCDVar);
        // Alternatives
        MV_STORED(KindOfDisplay);
        MV_STORED(Priority);
        MV_STORED(MemVar);
        // Mixer channels
        MV_STORED(MixerSimultan);
        MV_STORED(MixerMute);
        MV_STORED(MixerLeftCrnt);
        MV_STORED(MixerRightCrnt);
        // Lines and start parameters
        MV_STORED(GameParamsUse);
        MV_STORED(GameParamsText);
        // Serial ports 0 to 4
        MV_STORED(Netserial);
        MV_STORED(NetUseListenport);
        MV_STORED(NetListenport);
        MV_STORED(NetUseServer);
        MV_STORED(NetServer);
        MV_STORED(NetUsePort);
        MV_STORED(NetPort);
        MV_STORED(NetUseNmRX);
        MV_STORED(NetNmRXDelay);
        MV_STORED(NetUseTX);
        MV_STORED(NetTXDelay);
        MV_STORED(NetTelnet);
        MV_STORED(NetUseDTR);
        MV_STORED(NetTransparent);
        MV_STORED(NetInhSocket);
        MV_STORED(NetRealport);
        MV_STORED(DsChoosen);
        MV_STORED(DsSelectedName);
        MV_STORED(NetUseDsRx);
        MV_STORED(NetDsRxDelay);
        MV_STORED(NetStartbps);
        MV_STORED(NetBytesize);
        MV_STORED(NetParity);
        MV_STORED(NetStopbit);
        // Mount module
        MV_STORED(Mntpath);
        MV_STORED(ImgMntFloppy);
        MV_STORED(ImgMntHdd);
        // One line for each image of each CD-ROM drive.
        QTest::newRow("ImgMntCD") << QByteArray(
            "ImgMntCD") << std::size(GameSlot {}.ImgMntCD) * std::size(GameSlot {}.ImgMntCD[0]);
    }

    void innerRanges()
    {
        QFETCH(QByteArray, member);
        QFETCH(std::size_t, elements);
        std::set<int> stored;
        const std::function<void(std::span<const data::RecordLine>)> collect
            = [&](std::span<const data::RecordLine> lines) {
                  for (const data::RecordLine &line : lines) {
                      if (member == line.member)
                          stored.insert(line.index);
                      collect(line.gated);
                  }
              };
        collect(data::gamesListRecordLayout());
        std::set<int> every;
        for (int i = 0; i < int(elements); ++i)
            every.insert(i);
        QCOMPARE(stored, every);
    }

    // The description and AUTOEXEC lines are kept as a count and the lines up to it.
    void storedLineArrays()
    {
        QCOMPARE(std::size(GameSlot {}.Autoexec), std::size_t(data::kLastListLine + 1));
        QCOMPARE(std::size(GameSlot {}.GameDescription), std::size_t(data::kLastListLine + 1));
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
