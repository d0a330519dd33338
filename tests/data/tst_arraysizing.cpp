/*
 * Checks how the vector of game slots gets its size and grows without losing a slot. Sizing from
 * App.NumberOfGames, growing for a list that is being read and making room for an added game are
 * each driven through the global App: a test sets App.NumberOfGames, makes the call and then
 * inspects App.MaxNumberOfGames and App.Games. The bound that recordBounds() puts on a list's
 * count is tested by its return value instead. Slots run from 0 to the maximum inclusive, which is
 * why the expected vector size is one more than the maximum.
 */
#include <limits>

#include <QtTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "data/ArraySizing.h"
#include "data/SlotPagesAhead.h"

namespace {

// Gives every slot values that differ from slot to slot, in one-dimensional members, in the far
// corners of the inner ranges and in the module arrays, so that a lost or shifted slot shows.
void fillSlots()
{
    // Fills as many slots as App.Games has at the moment, so the slots must be sized before the
    // call; with none it does nothing.
    for (std::size_t s = 0; s < App.Games.size(); ++s) {
        GameSlot &g = App.Games[s];
        const QString tag = QString::number(s);
        g.GameTitle = QStringLiteral("Game ") + tag;
        g.isfavorite = true;
        // The added 1 keeps slot 0 apart from an empty slot, where this value is 0.
        g.Memsize = qint64(s) + 1;
        g.Drivepathes[1] = QStringLiteral("~/Games/") + tag;
        g.Drivepathes[5] = QStringLiteral("/cd/") + tag;
        g.MixerLeftCrnt[3] = qint64(s) * 2;
        g.MixerMute[5] = true;
        g.Autoexec[30] = QStringLiteral("echo ") + tag;
        g.GameDescription[30] = QStringLiteral("line ") + tag;
        g.Netserial[0] = QStringLiteral("dummy");
        g.cddrive[2] = QStringLiteral("f");
        g.ImgMntCD[2][5] = QStringLiteral("disc") + tag + QStringLiteral(".iso");
        g.Mntpath[3] = tag;
        g.GraphicsZeroToZero = qint64(s) + 7;
    }
}

} // namespace

class TestArraySizing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so no row sees slots that
    // an earlier one grew.
    void init() { resetAppForTesting(); }

    // From 1 to 60 games the room is 30 slots, so 60 gives 90. For 0, negative numbers and numbers
    // above 60 it is 20, so 61 gives 81 and -1 gives 19. The result stays between 13 and
    // kHighestNumberOfGames + 20. The casts are needed because a fetched value must have exactly
    // the type of its column.
    void sizingRule_data()
    {
        QTest::addColumn<qint64>("numberOfGames");
        QTest::addColumn<qint64>("expectedMax");
        QTest::addColumn<bool>("fits");

        const qint64 top = data::kHighestNumberOfGames;
        QTest::newRow("no games list") << qint64(0) << qint64(20) << true;
        QTest::newRow("1") << qint64(1) << qint64(31) << true;
        QTest::newRow("count line 0") << qint64(14) << qint64(44) << true;
        QTest::newRow("count line 40") << qint64(54) << qint64(84) << true;
        QTest::newRow("60, last with room 30") << qint64(60) << qint64(90) << true;
        QTest::newRow("61, room falls to 20") << qint64(61) << qint64(81) << true;
        QTest::newRow("200") << qint64(200) << qint64(220) << true;
        QTest::newRow("-1") << qint64(-1) << qint64(19) << true;
        QTest::newRow("-7") << qint64(-7) << qint64(13) << true;
        QTest::newRow("-22 keeps built-in slots") << qint64(-22) << qint64(13) << true;
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << qint64(13) << true;
        QTest::newRow("highest held") << top << top + 20 << true;
        // The room counts as usable: top + 20 is the last slot's index and still fits, while top +
        // 21 has no slot.
        QTest::newRow("above highest, still in the room") << top + 20 << top + 20 << true;
        QTest::newRow("one beyond the last slot") << top + 21 << top + 20 << false;
        QTest::newRow("largest number") << std::numeric_limits<qint64>::max() << top + 20 << false;
    }

    void sizingRule()
    {
        QFETCH(qint64, numberOfGames);
        QFETCH(qint64, expectedMax);
        QFETCH(bool, fits);

        QCOMPARE(data::maxNumberOfGamesFor(numberOfGames), expectedMax);

        // The same number now goes through App. When it does not fit, the slots still get the
        // capped size and App.NumberOfGames keeps the oversized value, so only the returned bool
        // tells the caller.
        App.NumberOfGames = numberOfGames;
        QCOMPARE(data::sizeGameSlots(), fits);
        QCOMPARE(App.MaxNumberOfGames, expectedMax);
        QCOMPARE(App.Games.size(), std::size_t(expectedMax) + 1);
        QCOMPARE(App.NumberOfGames, numberOfGames);
    }

    void newSlotsAreEmpty()
    {
        QVERIFY(data::sizeGameSlots());
        QCOMPARE(App.Games.size(), std::size_t(21));
        const GameSlot empty;
        for (std::size_t s = 0; s < App.Games.size(); ++s)
            QVERIFY2(App.Games[s] == empty, qPrintable(QString::number(s)));
        QCOMPARE(App.Games[20].GameTitle, QString());
        QCOMPARE(App.Games[20].isfavorite, false);
        QCOMPARE(App.Games[20].Memsize, qint64(0));
    }

    void growingKeepsEverySlot()
    {
        QVERIFY(data::sizeGameSlots());
        fillSlots();
        // A copy, not a reference: growing can move the vector's elements and would leave
        // references into it dangling.
        const std::vector<GameSlot> before = App.Games;

        // 14 + 30 makes 44 the last index, hence 45 slots after the growth.
        App.NumberOfGames = 14;
        QVERIFY(data::sizeGameSlots());
        QCOMPARE(App.Games.size(), std::size_t(45));
        for (std::size_t s = 0; s < before.size(); ++s)
            QVERIFY2(App.Games[s] == before[s], qPrintable(QString::number(s)));
        QCOMPARE(App.Games[5].Drivepathes[1], QStringLiteral("~/Games/5"));
        QCOMPARE(App.Games[5].MixerLeftCrnt[3], qint64(10));
        QCOMPARE(App.Games[13].ImgMntCD[2][5], QStringLiteral("disc13.iso"));
        QCOMPARE(App.Games[13].GameTitle, QStringLiteral("Game 13"));
        const GameSlot empty;
        // Slots past the old size must start out empty, not as copies of filled ones.
        for (std::size_t s = before.size(); s < App.Games.size(); ++s)
            QVERIFY2(App.Games[s] == empty, qPrintable(QString::number(s)));
    }

    // The readers size the slots only when the list does not fit, and never shrink them.
    void readerGrowth_data()
    {
        // Sized for 0 games the last slot is 20, so a list of 20 changes nothing, while 21 brings
        // in the sizing rule: 21 + 30 = 51. After sizing for 200 the last slot is 220, and a list
        // of 61 leaves it there instead of bringing it down to 81.
        QTest::addColumn<qint64>("sizedFor");
        QTest::addColumn<qint64>("numberOfGames");
        QTest::addColumn<qint64>("expectedMax");

        QTest::newRow("fits in the start-up slots") << qint64(0) << qint64(14) << qint64(20);
        QTest::newRow("fills the start-up slots") << qint64(0) << qint64(20) << qint64(20);
        QTest::newRow("one beyond") << qint64(0) << qint64(21) << qint64(51);
        QTest::newRow("count line 47") << qint64(0) << qint64(61) << qint64(81);
        QTest::newRow("smaller list after a larger one")
            << qint64(200) << qint64(61) << qint64(220);
    }

    void readerGrowth()
    {
        QFETCH(qint64, sizedFor);
        QFETCH(qint64, numberOfGames);
        QFETCH(qint64, expectedMax);

        App.NumberOfGames = sizedFor;
        QVERIFY(data::sizeGameSlots());
        fillSlots();
        const std::vector<GameSlot> before = App.Games;

        App.NumberOfGames = numberOfGames;
        QVERIFY(data::growForNumberOfGames());
        QCOMPARE(App.MaxNumberOfGames, expectedMax);
        QCOMPARE(App.Games.size(), std::size_t(expectedMax) + 1);
        const std::size_t kept = std::min(before.size(), App.Games.size());
        for (std::size_t s = 0; s < kept; ++s)
            QVERIFY2(App.Games[s] == before[s], qPrintable(QString::number(s)));
    }

    // The App.NumberOfGames a whole list of the current format gives by its count: never past
    // the slots the program holds, whatever the count.
    void countBoundsTheGamesInUse_data()
    {
        // The expected number is the count plus 14, capped at the highest: 15 gives 29. In the
        // last row, adding 14 before applying the cap would overflow.
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("numberOfGames");
        QTest::newRow("no games") << qint64(0) << qint64(14);
        QTest::newRow("two games") << qint64(15) << qint64(29);
        QTest::newRow("at the highest")
            << data::kHighestNumberOfGames - 14 << data::kHighestNumberOfGames;
        QTest::newRow("beyond the highest")
            << data::kHighestNumberOfGames << data::kHighestNumberOfGames;
        QTest::newRow("top of 64 bits")
            << std::numeric_limits<qint64>::max() << data::kHighestNumberOfGames;
    }
    void countBoundsTheGamesInUse()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, numberOfGames);
        data::GamesListShape shape;
        shape.count = data::GamesListShape::Count::GamesAndBuiltIns;
        QCOMPARE(data::recordBounds(shape, count).numberOfGames, numberOfGames);
    }

    void readerSizesSlotsNeverSized()
    {
        // With no sizeGameSlots() beforehand the reader's call applies the sizing rule itself, so
        // 14 gives 44 and not the 20 of the start-up slots.
        App.NumberOfGames = 14;
        QVERIFY(data::growForNumberOfGames());
        QCOMPARE(App.MaxNumberOfGames, qint64(44));
        QCOMPARE(App.Games.size(), std::size_t(45));
    }

    void readerRefusesHugeCount()
    {
        QVERIFY(data::sizeGameSlots());
        // The refusal comes with slots grown to their limit: the last index is the highest number
        // + 20, so the vector holds the highest number + 21.
        App.NumberOfGames = std::numeric_limits<qint64>::max();
        QVERIFY(!data::growForNumberOfGames());
        QCOMPARE(App.Games.size(), std::size_t(data::kHighestNumberOfGames) + 21);
    }

    // Adding games one by one: the slots grow only when fewer than ten are free, the new game's
    // slot always exists, and the games added earlier keep their values through every growth.
    void addingGamesMakesRoom()
    {
        QVERIFY(data::sizeGameSlots());
        App.NumberOfGames = 13;
        int growths = 0;
        for (qint64 n = 14; n <= 300; ++n) {
            // Read before the call, since the room left at that point decides whether the slots
            // grow. The first pass has 20 - 14 = 6 free and grows at once.
            const qint64 maxBefore = App.MaxNumberOfGames;
            App.NumberOfGames = n;
            QVERIFY(data::makeRoomForAddedGame());
            if (maxBefore - n >= data::kMinFreeSlotsForAdding) {
                QCOMPARE(App.MaxNumberOfGames, maxBefore);
            } else {
                QVERIFY(App.MaxNumberOfGames > maxBefore);
                ++growths;
            }
            QVERIFY(App.MaxNumberOfGames - n >= data::kMinFreeSlotsForAdding);
            QCOMPARE(App.Games.size(), std::size_t(App.MaxNumberOfGames) + 1);
            // Fetched anew after makeRoomForAddedGame(), as a growth may reallocate the vector and
            // invalidate an earlier reference.
            GameSlot &added = App.Games[std::size_t(n)];
            QVERIFY(added == GameSlot {});
            added.GameTitle = QStringLiteral("Game ") + QString::number(n);
            added.Autoexec[30] = QStringLiteral("exit");
        }
        // Makes sure the loop below looks at values that went through repeated growth, not just
        // one.
        QVERIFY(growths > 1);
        for (qint64 n = 14; n <= 300; ++n) {
            QCOMPARE(App.Games[std::size_t(n)].GameTitle,
                     QStringLiteral("Game ") + QString::number(n));
            QCOMPARE(App.Games[std::size_t(n)].Autoexec[30], QStringLiteral("exit"));
        }
    }

    void addingToFullSlotsGrows()
    {
        // 44 + 30 makes 74 the last slot. Game 75 lies one past it, and being above 60 it gets a
        // room of 20, which gives 95.
        App.NumberOfGames = 44;
        QVERIFY(data::sizeGameSlots());
        QCOMPARE(App.MaxNumberOfGames, qint64(74));
        App.NumberOfGames = 74; // every slot taken
        // Fills slots 0 to 74, so anything found in slot 75 later must have come from the growth
        // itself.
        fillSlots();
        App.NumberOfGames = 75;
        QVERIFY(data::makeRoomForAddedGame());
        QCOMPARE(App.MaxNumberOfGames, qint64(95));
        QCOMPARE(App.Games[74].GameTitle, QStringLiteral("Game 74"));
        QVERIFY(App.Games[75] == GameSlot {});
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
MV_TEST_MAIN(TestArraySizing)
#include "tst_arraysizing.moc"
