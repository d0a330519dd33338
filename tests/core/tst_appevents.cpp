/*
 * Checks, through the global App and the signals of AppEvents, what editSlot and markSlotsChanged
 * leave behind: which of two save flags turns and which signals go out. Each test starts from the
 * state init sets up, attaches its signal spies, makes one call and compares flags and counts with
 * the values expected. A spy counts only what is emitted after it is built, so it has to stand
 * before the call under test.
 */
#include <QSignalSpy>

#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"

// Which file a slot's change must mark: the games list, the Toolbox lists, or none.
enum class Marked { None, GamesList, ToolboxLists };
Q_DECLARE_METATYPE(Marked)

class TestAppEvents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editSlotMarksTheFileOfTheSlot_data();
    void editSlotMarksTheFileOfTheSlot();
    void editLeavingTheGameAsItWasMarksNothing_data();
    void editLeavingTheGameAsItWasMarksNothing();
    void editSlotWithoutSuchSlotChangesNothing_data();
    void editSlotWithoutSuchSlotChangesNothing();
    void passOverManyGamesTellsOnce_data();
    void passOverManyGamesTellsOnce();

private:
    // Typed qint64 so that sums such as kNumberOfGames + 1 match the qint64 column; Qt Test stops
    // on a value of another type.
    static constexpr qint64 kNumberOfGames = 16;
};

// Qt Test runs this before each data row, so a mark left by one row does not reach the next.
void TestAppEvents::init()
{
    resetAppForTesting();
    App.NumberOfGames = kNumberOfGames;
    // Gives 16 + 5 = 21 elements, indices 0 to 20: user games end at 16, 17 to 20 are spare, and
    // 21 is the first index outside.
    App.Games.resize(kNumberOfGames + 5);
    // Both files start saved, so any mark shows.
    App.GamesHasBeenSaved = true;
    App.NowSaveToolbox = false;
}

void TestAppEvents::editSlotMarksTheFileOfTheSlot_data()
{
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<Marked>("marked");

    QTest::newRow("standard profile") << core::kStandardProfileSlot << Marked::None;
    QTest::newRow("first Toolbox program") << core::kFirstToolboxSlot << Marked::ToolboxLists;
    QTest::newRow("last Toolbox program") << core::kLastToolboxSlot << Marked::ToolboxLists;
    QTest::newRow("first included game") << core::kFirstIncludedSlot << Marked::ToolboxLists;
    QTest::newRow("last included game") << core::kLastIncludedSlot << Marked::ToolboxLists;
    QTest::newRow("first user game") << core::kFirstUserGameSlot << Marked::GamesList;
    QTest::newRow("last user game") << kNumberOfGames << Marked::GamesList;
    QTest::newRow("spare slot") << kNumberOfGames + 1 << Marked::None;
    QTest::newRow("last spare slot") << kNumberOfGames + 4 << Marked::None;
}

void TestAppEvents::editSlotMarksTheFileOfTheSlot()
{
    QFETCH(qint64, slot);
    QFETCH(Marked, marked);

    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
    QSignalSpy reset(&AppEvents::instance(), &AppEvents::gamesListReset);
    const std::vector<GameSlot> before = App.Games;

    // The result must be true for a spare slot and the standard profile too: it tells that the
    // slot exists, not that a file was marked.
    QVERIFY(editSlot(slot, [](GameSlot &g) { g.GameTitle = QStringLiteral("Edited"); }));

    QCOMPARE(slotAt(slot).GameTitle, QStringLiteral("Edited"));
    // No other slot is touched.
    for (qint64 s = 0; s < qint64(App.Games.size()); ++s) {
        if (s != slot)
            QCOMPARE(slotAt(s).GameTitle, before[std::size_t(s)].GameTitle);
    }
    // The two flags have opposite senses. For slot 16 the row says GamesList, so GamesHasBeenSaved
    // must turn false while NowSaveToolbox stays false; with None both stay as init set them.
    QCOMPARE(App.GamesHasBeenSaved, marked != Marked::GamesList);
    QCOMPARE(App.NowSaveToolbox, marked == Marked::ToolboxLists);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.constFirst().constFirst().value<qint64>(), slot);
    QCOMPARE(reset.count(), 0);
}

// A window's OK that stores the values the game holds already: nothing to save, no one told.
void TestAppEvents::editLeavingTheGameAsItWasMarksNothing_data()
{
    editSlotMarksTheFileOfTheSlot_data();
}

void TestAppEvents::editLeavingTheGameAsItWasMarksNothing()
{
    QFETCH(qint64, slot);
    // Written straight to the slot, before the spies exist, so this preparation neither goes
    // through editSlot nor counts as a signal.
    slotAt(slot).GameTitle = QStringLiteral("Kept");
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
    QSignalSpy toSave(&AppEvents::instance(), &AppEvents::changesToSave);

    QVERIFY(editSlot(slot, [](GameSlot &g) { g.GameTitle = QStringLiteral("Kept"); }));

    QVERIFY(App.GamesHasBeenSaved);
    QVERIFY(!App.NowSaveToolbox);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(toSave.count(), 0);
}

void TestAppEvents::editSlotWithoutSuchSlotChangesNothing_data()
{
    QTest::addColumn<qint64>("slot");
    QTest::newRow("negative") << qint64(-1);
    QTest::newRow("past the arrays") << kNumberOfGames + 5;
}

void TestAppEvents::editSlotWithoutSuchSlotChangesNothing()
{
    QFETCH(qint64, slot);
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
    bool called = false;

    QVERIFY(!editSlot(slot, [&called](GameSlot &) { called = true; }));

    QVERIFY(!called);
    QVERIFY(App.GamesHasBeenSaved);
    QVERIFY(!App.NowSaveToolbox);
    QCOMPARE(changed.count(), 0);
}

void TestAppEvents::passOverManyGamesTellsOnce_data()
{
    QTest::addColumn<QList<qint64>>("changedSlots");
    QTest::addColumn<int>("slotSignals");
    QTest::addColumn<int>("resets");
    QTest::addColumn<Marked>("marked");

    QTest::newRow("nothing changed") << QList<qint64> {} << 0 << 0 << Marked::None;
    QTest::newRow("one user game") << QList<qint64> {15} << 1 << 0 << Marked::GamesList;
    QTest::newRow("one Toolbox program") << QList<qint64> {2} << 1 << 0 << Marked::ToolboxLists;
    // Three slots in one pass give one reset and no slotChanged, where a single slot gives one
    // slotChanged and no reset.
    QTest::newRow("many user games") << QList<qint64> {14, 15, 16} << 0 << 1 << Marked::GamesList;
}

void TestAppEvents::passOverManyGamesTellsOnce()
{
    QFETCH(QList<qint64>, changedSlots);
    QFETCH(int, slotSignals);
    QFETCH(int, resets);
    QFETCH(Marked, marked);
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
    QSignalSpy reset(&AppEvents::instance(), &AppEvents::gamesListReset);

    markSlotsChanged(changedSlots);

    QCOMPARE(changed.count(), slotSignals);
    // A spy without emissions has no first element to read, so rows that expect no slotChanged
    // must skip this comparison.
    if (slotSignals == 1)
        QCOMPARE(changed.constFirst().constFirst().value<qint64>(), changedSlots.constFirst());
    QCOMPARE(reset.count(), resets);
    QCOMPARE(App.GamesHasBeenSaved, marked != Marked::GamesList);
    QCOMPARE(App.NowSaveToolbox, marked == Marked::ToolboxLists);
}

MV_TEST_MAIN(TestAppEvents)
#include "tst_appevents.moc"
