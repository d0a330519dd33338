/*
 * Checks the progress counter of a start on three levels: the pure function that turns a step, the
 * previous position and a number of games into the next position; the advance call that stores
 * that position and signals it; and the whole startup sequence. The signal tests collect positions
 * through AppEvents into a local list and compare that list with the expected order. The counter
 * and App are shared by the tests, so both are reset before each one.
 */
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/StartupProgress.h"
#include "startup/StartupSequence.h"

using core::startupProgressValue;
using core::StartupStep;

// Lets a QVariant carry the step, which addColumn and QFETCH need; it has to stand at global
// scope, ahead of the first use.
Q_DECLARE_METATYPE(core::StartupStep)

class TestStartupProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stepsThatDependOnProgress_data();
    void stepsThatDependOnProgress();
    void advancesOnlyDuringStartup();
    void openingOfAStart();
    void positionsNeverLeaveTheWindowsRange();
    void positionsOfARealStart();
};

// Qt Test calls this before every test function and again before every data row, so no counter or
// App flag carries over from one to the next.
void TestStartupProgress::init()
{
    resetAppForTesting();
    core::resetStartProgress();
}

void TestStartupProgress::stepsThatDependOnProgress_data()
{
    QTest::addColumn<StartupStep>("step");
    QTest::addColumn<qint64>("previous");
    QTest::addColumn<qint64>("games");
    QTest::addColumn<qint64>("value");

    const auto arrays = StartupStep::SizeGameArrays;
    const auto chooser = StartupStep::ChooseSettingsFiles;
    const auto maxValues = StartupStep::RepairMaxValues;
    const auto midi = StartupStep::RepairMidi;
    const auto mouse = StartupStep::RepairMouseSensitivity;
    QTest::newRow("array sizing, no games") << arrays << qint64(0) << qint64(0) << qint64(1);
    QTest::newRow("array sizing, games read") << arrays << qint64(100) << qint64(20) << qint64(104);
    // The chooser runs twice in a start and tells the runs apart by the previous position: 1 to 19
    // gives 20, while 0 and anything from 20 up gives 40. The rows sit on both sides of each
    // border.
    QTest::newRow("settings files, 1") << chooser << qint64(1) << qint64(0) << qint64(20);
    QTest::newRow("settings files, 5") << chooser << qint64(5) << qint64(0) << qint64(20);
    QTest::newRow("settings files, 19") << chooser << qint64(19) << qint64(0) << qint64(20);
    QTest::newRow("settings files, 0") << chooser << qint64(0) << qint64(0) << qint64(40);
    QTest::newRow("settings files, 20") << chooser << qint64(20) << qint64(0) << qint64(40);
    QTest::newRow("settings files, 30") << chooser << qint64(30) << qint64(0) << qint64(40);
    // 92 is an exception inside its range: 91 leads to 92 and 93 to 101 lead to 102, but 92 itself
    // jumps to 108, as 102 does.
    QTest::newRow("max values, 91") << maxValues << qint64(91) << qint64(0) << qint64(92);
    QTest::newRow("max values, 92") << maxValues << qint64(92) << qint64(0) << qint64(108);
    QTest::newRow("max values, 93") << maxValues << qint64(93) << qint64(0) << qint64(102);
    QTest::newRow("max values, 95") << maxValues << qint64(95) << qint64(0) << qint64(102);
    QTest::newRow("max values, 101") << maxValues << qint64(101) << qint64(0) << qint64(102);
    QTest::newRow("max values, 102") << maxValues << qint64(102) << qint64(0) << qint64(108);
    QTest::newRow("midi, 92") << midi << qint64(92) << qint64(0) << qint64(93);
    QTest::newRow("midi, 93") << midi << qint64(93) << qint64(0) << qint64(107);
    QTest::newRow("mouse, 119") << mouse << qint64(119) << qint64(0) << qint64(120);
    QTest::newRow("mouse, 120") << mouse << qint64(120) << qint64(0) << qint64(131);
}

void TestStartupProgress::stepsThatDependOnProgress()
{
    QFETCH(StartupStep, step);
    QFETCH(qint64, previous);
    QFETCH(qint64, games);
    QFETCH(qint64, value);
    QCOMPARE(startupProgressValue(step, previous, games), value);
}

void TestStartupProgress::advancesOnlyDuringStartup()
{
    QList<qint64> refreshed;
    // Context object of the connection. Declared after the list, it is destroyed first and takes
    // the connection with it, so the lambda can't write to a list that is gone.
    QObject window;
    connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, &window,
            [&](qint64 counter) { refreshed.append(counter); });
    // A value other than the reset one or the step's 63, so that a call which wrongly changes the
    // counter shows up.
    core::startProgress().MvStartVorgangCounter = 7;

    App.DasProgrammStartet = false;
    core::advanceStartupProgress(StartupStep::CpuDefaults);
    QCOMPARE(core::startProgress().MvStartVorgangCounter, 7);
    QVERIFY(refreshed.isEmpty());

    App.DasProgrammStartet = true;
    core::advanceStartupProgress(StartupStep::CpuDefaults);
    QCOMPARE(core::startProgress().MvStartVorgangCounter, 63);
    // One entry only: the call made while the flag was off must not have signalled.
    QCOMPARE(refreshed, QList<qint64> {63});
}

void TestStartupProgress::openingOfAStart()
{
    // Every start opens like this: the arrays are sized before any game is read, and the
    // settings-files chooser reports before and after the preferences reader.
    QList<qint64> refreshed;
    QObject window;
    connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, &window,
            [&](qint64 counter) { refreshed.append(counter); });
    App.DasProgrammStartet = true;
    for (const StartupStep step :
         {StartupStep::CheckAppSupportFolders, StartupStep::SizeGameArrays,
          StartupStep::ChooseSettingsFiles, StartupStep::ReadPreferences,
          StartupStep::ChooseSettingsFiles, StartupStep::ReadStandardProfile})
        core::advanceStartupProgress(step);
    // Each result feeds the next step: sizing without games gives 1, from which the chooser goes
    // to 20; the preferences reader moves to 30, from which the same chooser step goes to 40.
    QCOMPARE(refreshed, (QList<qint64> {0, 1, 20, 30, 40, 50}));
}

void TestStartupProgress::positionsNeverLeaveTheWindowsRange()
{
    // The window has a text for the positions 0 to 141 only.
    for (int s = int(StartupStep::CheckAppSupportFolders); s <= int(StartupStep::TolbrekProgram);
         ++s) {
        // Values at and beside the borders where a step's result changes, plus both ends of the
        // range.
        for (const qint64 previous : {0, 1, 19, 20, 92, 93, 101, 119, 120, 141}) {
            for (const qint64 games : {0, 1}) {
                const qint64 value = startupProgressValue(StartupStep(s), previous, games);
                QVERIFY2(value >= 0 && value <= 141, qPrintable(QString::number(s)));
            }
        }
    }
}

void TestStartupProgress::positionsOfARealStart()
{
    QList<qint64> seen;
    QObject window;
    connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, &window,
            [&](qint64 counter) { seen.append(counter); });
    QVERIFY(startup::runStartupSequence().foldersReady);

    // The window has a text for every position the bar stands at.
    for (const qint64 position : std::as_const(seen))
        QVERIFY2(position >= 0 && position <= 141, qPrintable(QString::number(position)));
    // The folders are checked first and the arrays sized before anything is read; the settings
    // chooser reports before the preferences are read, and the built-in defaults of every page
    // come in their order before the standard profile's file is read over them.
    QVERIFY(seen.size() > 3);
    QCOMPARE(seen.mid(0, 3), (QList<qint64> {0, 1, 20}));
    const QList<qint64> defaults {60, 61, 62, 63, 64, 65, 66, 67, 68};
    qsizetype at = seen.indexOf(60);
    for (const qint64 position : defaults) {
        // Searches on from the previous hit, so other positions may lie between the defaults but
        // their order must hold.
        at = seen.indexOf(position, at);
        QVERIFY2(at >= 0, qPrintable(QString::number(position)));
    }
    // Here `at` is the place of 68. A missing position gives -1 and fails this as well.
    QVERIFY(seen.indexOf(40, at) > at);
    QVERIFY(seen.indexOf(51, at) > at);
    // The last steps of the sequence: the RAM disk and the games-list copies.
    QVERIFY(seen.contains(139));
    QCOMPARE(seen.last(), qint64(140));
}

MV_TEST_MAIN(TestStartupProgress)
#include "tst_startupprogress.moc"
