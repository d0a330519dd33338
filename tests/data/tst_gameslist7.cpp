/*
 * Checks how a games list in the older format is read, refused when damaged and carried over to
 * the current format. Fixtures build the bytes, putFile stores them at listPath,
 * readChosenGamesList7 turns them into a result and commitGamesList puts that into App, whose
 * slots are then compared. App is shared by the tests, so init resets it and makes the list folder
 * before each one, and cleanup removes the folder. A function ending in _data supplies rows, and
 * Qt Test runs its partner once per row.
 */
#include <QtTest>

#include "common/GamesList7Fixtures.h"
#include "common/RecordingSink.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/GamesList7Reader.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"

using ReadStatus = data::GamesListReadResult::Status;
using Problem = data::GamesListReadResult::Problem;
// Qt Test keeps the cells of a data table as QVariant, so addColumn and QFETCH need both enums
// known to the meta-type system.
Q_DECLARE_METATYPE(ReadStatus)
Q_DECLARE_METATYPE(Problem)

using mvtest::fileBytes;
using mvtest::Game;
using mvtest::list7;
using mvtest::putFile;
using mvtest::record7;

namespace {

const QString kList7Name = QStringLiteral("User's Games.mv_games_x64");

QString listPath(const QString &name = kList7Name)
{
    return data::gamesListFolder() + u'/' + name;
}

void freshState()
{
    // The slots are sized after the reset, so that they stand ready in the state the test starts
    // with.
    resetAppForTesting();
    data::sizeGameSlots();
}

} // namespace

class TestGamesList7 : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        freshState();
        QDir().mkpath(data::gamesListFolder());
    }
    void cleanup() { QDir(data::gamesListFolder()).removeRecursively(); }

    void readsEveryRevision_data()
    {
        QTest::addColumn<int>("revision");
        // Revision 6 is the newest one taken: badInput has 7 answered with Newer.
        for (int r = 0; r <= 6; ++r)
            QTest::addRow("revision %d", r) << r;
    }
    // Two records after each other: a section of the wrong length puts the second one out of
    // step, and its title and last line show it.
    void readsEveryRevision()
    {
        QFETCH(int, revision);
        Game second;
        second.title = "Second";
        putFile(listPath(),
                list7(revision, {record7(revision, {"First", true}), record7(revision, second)}));
        const auto result = data::commitGamesList(data::readChosenGamesList7());
        QCOMPARE(result.status, ReadStatus::Read);
        // The count names the last slot, not how many games there are: games start at slot 14, so
        // two records end at 13 + 2 = 15.
        QCOMPARE(App.NumberOfGames, 15);
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("First"));
        QCOMPARE(slotAt(15).GameTitle, QStringLiteral("Second"));
        QCOMPARE(slotAt(15).DosVerBug, QStringLiteral("1"));
        QVERIFY(!App.DontSaveGames);
        const GameSlot &g = slotAt(15);
        // What a revision does not hold is expected empty, 0 or false. Revision 3, for example,
        // gives the overlay and vsync but leaves StagingRenderer empty, as that needs revision 4.
        QCOMPARE(g.DrivesOverlay[2], revision >= 2 ? QStringLiteral("ovl2") : QString());
        QCOMPARE(g.VgaBiosSizeOvrRide, revision >= 2 ? 1 : 0);
        QCOMPARE(g.UseVsync, revision >= 3);
        QCOMPARE(g.StagingRenderer, revision >= 4 ? QStringLiteral("opengles2") : QString());
        QCOMPARE(g.MouseSensV, revision >= 2 ? 80 : 0);
        QCOMPARE(g.gusirq1, 5);
    }

    // A record with every kind of line, value by value.
    void readsFullRecord()
    {
        putFile(listPath(), list7(6, {record7(6, {"Full", true})}));
        QCOMPARE(data::commitGamesList(data::readChosenGamesList7()).status, ReadStatus::Read);
        const GameSlot &g = slotAt(14);
        QCOMPARE(g.ProfilShortname, QStringLiteral("PROF"));
        QVERIFY(g.isfavorite);
        QCOMPARE(g.Drivepathes[1], QStringLiteral("/HD/Games/Quest"));
        QCOMPARE(g.Drivepathes[3], QStringLiteral("~/CD3"));
        QVERIFY(g.Drivepathes[0].isEmpty());
        // The mount points after the last drive with a folder stay.
        QCOMPARE(g.MntMinPath, QStringLiteral("/min3"));
        QCOMPARE(g.Mntnumber, 3);
        QCOMPARE(g.Mntpnt1, QStringLiteral("~/Mount3"));
        QCOMPARE(g.Drivelabels[4], QStringLiteral("No Label 3"));
        QVERIFY(g.Drivelabels[0].isEmpty());
        QCOMPARE(g.OldDrivePath, g.Drivepathes[1]);
        QCOMPARE(g.UsecdNmbr[2], 3);
        QVERIFY(App.CDioctl);
        QCOMPARE(g.ImgMntCount[1], 1);
        QCOMPARE(g.ImgMntPathname[1], QStringLiteral("~/Images"));
        QCOMPARE(g.ImgMntHdd[1], QStringLiteral("hd2.img"));
        QCOMPARE(g.ImgMntCount[5], 0);
        QVERIFY(g.UseSizeParamsFldr[5]);
        QCOMPARE(g.KindOfDisplay[0], 2);
        QCOMPARE(g.GraphicsZeroToZero, 1);
        QCOMPARE(g.GlideGrPortStr, QStringLiteral("600"));
        QCOMPARE(g.Priority[1], QStringLiteral("pause"));
        QCOMPARE(g.MaxCpuCycles, 30);
        QCOMPARE(g.MemEmsStr, QStringLiteral("true"));
        QCOMPARE(g.UseLoadfix, false);
        QCOMPARE(g.Loadfix, 64);
        QCOMPARE(g.MixerLeftCrnt[5], 105);
        QCOMPARE(g.MixerRightCrnt[0], 250);
        QCOMPARE(g.PCSpeakerStr, QStringLiteral("false"));
        QCOMPARE(g.kbdlayout, QStringLiteral("gr"));
        QCOMPARE(g.KbdNoLayout, false);
        QCOMPARE(g.KbdLayoutNmbr, 129);
        QCOMPARE(g.GameGenre, 3);
        QCOMPARE(g.GameDescrCount, 2);
        QCOMPARE(g.GameDescription[2], QStringLiteral("line 2"));
        QCOMPARE(g.PathToGameFldr, QStringLiteral("/HD/Games/Quest"));
        QCOMPARE(g.GameParamsText[0], QStringLiteral("-s"));
        QVERIFY(g.GameParamsText[1].isEmpty());
        QCOMPARE(g.NetRealport[4], QStringLiteral("ttyS4"));
        QCOMPARE(g.NetNmRXDelay[3], 3);
        QCOMPARE(g.NicReal, QStringLiteral("list"));
        QCOMPARE(g.Autoexec[0], QStringLiteral("echo a"));
        // Empty lines among the commands keep their places: index 1 is empty and "echo d" still
        // stands at index 3.
        QVERIFY(g.Autoexec[1].isEmpty());
        QCOMPARE(g.Autoexec[3], QStringLiteral("echo d"));
        QVERIFY(g.Autoexec[4].isEmpty());
        QCOMPARE(g.MountRamdiskAsDrive, QStringLiteral("R"));
        QCOMPARE(g.DosVerMajor, QStringLiteral("6"));
        QVERIFY(!g.GameHasBeenDeleted);
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<qint64>("recordsRead");
        const QByteArray one = list7(6, {record7(6, {})});
        // Revision 7 is above what the reader knows. That is told apart from damage: the status is
        // Newer and the problem None.
        QTest::newRow("newer") << QByteArray("7\n14\n") << ReadStatus::Newer << Problem::None
                               << qint64(0);
        QTest::newRow("empty") << QByteArray() << ReadStatus::Damaged << Problem::Empty
                               << qint64(0);
        QTest::newRow("count -1") << QByteArray("6\n-1\n") << ReadStatus::Damaged
                                  << Problem::BadCount << qint64(0);
        QTest::newRow("count abc")
            << QByteArray("6\nabc\n") << ReadStatus::Damaged << Problem::BadCount << qint64(0);
        // The last argument of list7 sets the count line. 16 promises slots 14 to 16, three
        // records, but the file ends after one, which still counts in recordsRead.
        QTest::newRow("16 with one record") << list7(6, {record7(6, {})}, 16) << ReadStatus::Damaged
                                            << Problem::MissingRecords << qint64(1);
        // A huge count has to end as 16 does, at the end of the file after one record, and not in
        // work or memory measured by the count.
        QTest::newRow("99999999") << list7(6, {record7(6, {})}, 99999999) << ReadStatus::Damaged
                                  << Problem::MissingRecords << qint64(1);
        // Half the bytes end inside the first record, so none counts as read. With MissingRecords
        // the file ends after a whole record instead.
        QTest::newRow("cut short") << one.left(one.size() / 2) << ReadStatus::Damaged
                                   << Problem::TruncatedRecord << qint64(0);
        // The replaced text has to occur in the fixture. If it does not, replace changes nothing,
        // the file reads whole and this row fails.
        QByteArray abc = one;
        abc.replace("\n4axis_2\nFalse\n10\n", "\n4axis_2\nFalse\nabc\n");
        QTest::newRow("abc in a number line")
            << abc << ReadStatus::Damaged << Problem::BadNumber << qint64(0);
        QTest::newRow("lines after the last record")
            << one + "more\n"
            << ReadStatus::Damaged << Problem::ExtraLines << qint64(1);
        // The count is the last slot: 13 plus one per record, no more and no less.
        QTest::newRow("15 with one record: one short")
            << list7(6, {record7(6, {})}, 15) << ReadStatus::Damaged << Problem::MissingRecords
            << qint64(1);
        QTest::newRow("14 with two records: one over")
            << list7(6, {record7(6, {}), record7(6, {})}, 14) << ReadStatus::Damaged
            << Problem::ExtraLines << qint64(1);
        QTest::newRow("15 with two records") << list7(6, {record7(6, {}), record7(6, {})}, 15)
                                             << ReadStatus::Read << Problem::None << qint64(2);
        // Count 13 stands for 13 - 13 = 0 records, and a list without games is still a list read
        // in full.
        QTest::newRow("13 reads none")
            << QByteArray("6\n13\n") << ReadStatus::Read << Problem::None << qint64(0);
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBF") + one << ReadStatus::Read << Problem::None << qint64(1);
    }
    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ReadStatus, status);
        QFETCH(Problem, problem);
        QFETCH(qint64, recordsRead);
        mvtest::RecordingSink sink;
        putFile(listPath(), bytes);
        const auto result = data::commitGamesList(data::readChosenGamesList7());
        QCOMPARE(result.status, status);
        QCOMPARE(result.problem, problem);
        QCOMPARE(result.recordsRead, recordsRead);
        // Every outcome but Read has to set DontSaveGames, and the file keeps its bytes whatever
        // the outcome.
        QCOMPARE(App.DontSaveGames, status != ReadStatus::Read);
        QCOMPARE(fileBytes(listPath()), bytes);
    }

    // Read, saved in the current format and read back: every value comes over, but for what the
    // current writer normalises. CR, CRLF and LF files read alike.
    void upgradesToCurrentFormat_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("CRLF") << QByteArray("\r\n");
    }
    void upgradesToCurrentFormat()
    {
        QFETCH(QByteArray, lineEnd);
        // The title ends in the single byte E9, which is not valid UTF-8 there. It has to arrive
        // as U+00E9, so the old format's text cannot simply be decoded as UTF-8.
        QByteArray bytes = list7(4, {record7(4, {"Full \xe9", true}), record7(4, {})});
        bytes.replace("\n", lineEnd);
        putFile(listPath(), bytes);
        QCOMPARE(data::commitGamesList(data::readChosenGamesList7()).status, ReadStatus::Read);
        QCOMPARE(slotAt(14).GameTitle, QStringLiteral("Full \u00e9"));
        // Slots 14 and 15 are copied, the end 16 being exclusive, because freshState below resets
        // App before the list is read back.
        std::vector<GameSlot> read(App.Games.begin() + 14, App.Games.begin() + 16);
        // The save gets a file name of its own, so the old list must still have its bytes
        // afterwards.
        App.Gamesfilename = QStringLiteral("User's Games8.MvGamesX64");
        QVERIFY(data::saveGamesList().saved());
        QCOMPARE(fileBytes(listPath()), bytes);
        freshState();
        QCOMPARE(data::commitGamesList(data::readGamesList()).status, ReadStatus::Read);
        for (std::size_t i = 0; i < read.size(); ++i) {
            GameSlot expected = read[i];
            // The one difference allowed for: a number above 2 is expected back as 0, so 3 becomes
            // 0 while 0, 1 and 2 stay.
            for (qint64 &n : expected.UsecdNmbr)
                if (n > 2)
                    n = 0;
            QVERIFY2(slotAt(14 + qint64(i)) == expected, qPrintable(QString::number(i)));
        }
    }
};

MV_TEST_MAIN(TestGamesList7)
#include "tst_gameslist7.moc"
