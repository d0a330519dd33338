#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/StartupProgress.h"

using core::startupProgressValue;
using core::StartupStep;

Q_DECLARE_METATYPE(core::StartupStep)

class TestStartupProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fixedSteps_data();
    void fixedSteps();
    void stepsThatDependOnProgress_data();
    void stepsThatDependOnProgress();
    void advancesOnlyDuringStartup();
    void openingOfAStart();
    void positionsNeverLeaveTheWindowsRange();
};

void TestStartupProgress::init()
{
    resetAppForTesting();
    core::resetStartProgress();
}

void TestStartupProgress::fixedSteps_data()
{
    QTest::addColumn<StartupStep>("step");
    QTest::addColumn<qint64>("value");

    const std::pair<StartupStep, qint64> steps[] = {
        {StartupStep::CheckAppSupportFolders, 0},
        {StartupStep::ReadPreferences, 30},
        {StartupStep::ReadStandardProfile, 50},
        {StartupStep::CheckGamePaths, 51},
        {StartupStep::DisplayDefaults, 60},
        {StartupStep::DriveDefaults, 61},
        {StartupStep::DriveGeometryDefaults, 62},
        {StartupStep::CpuDefaults, 63},
        {StartupStep::MemoryDefaults, 64},
        {StartupStep::SoundDefaults, 65},
        {StartupStep::MidiDefaults, 66},
        {StartupStep::InputDefaults, 67},
        {StartupStep::NetworkDefaults, 68},
        {StartupStep::OtherDefaults, 69},
        {StartupStep::BaseDriveCName, 70},
        {StartupStep::CleanPaths, 71},
        {StartupStep::ProgramLocation, 80},
        {StartupStep::ChooseToolboxPrograms, 90},
        {StartupStep::ReadToolboxPrograms, 91},
        {StartupStep::ChooseIncludedGames, 100},
        {StartupStep::BuiltInIncludedGames, 101},
        {StartupStep::ReadIncludedGames, 103},
        {StartupStep::ToolboxPaths, 105},
        {StartupStep::RepairToolboxEntries, 106},
        {StartupStep::RepairCapturesFolder, 109},
        {StartupStep::RepairMachines, 110},
        {StartupStep::KeyboardNamesAfterLoad, 111},
        {StartupStep::RecheckEmulator, 113},
        {StartupStep::CodePages, 121},
        {StartupStep::SerialDevices, 124},
        {StartupStep::PlainDosboxBundle, 125},
        {StartupStep::EmulatorVersion, 126},
        {StartupStep::EmulatorSearch, 127},
        {StartupStep::DosboxBuildSearch, 128},
        {StartupStep::DosboxXSearch, 129},
        {StartupStep::DbglSearch, 130},
        {StartupStep::StagingSearch, 132},
        {StartupStep::DbglVersion, 133},
        {StartupStep::ForkVersion, 134},
        {StartupStep::StagingVersion, 135},
        {StartupStep::ToolboxInPackage, 136},
        {StartupStep::ToolboxInAppSupport, 137},
        {StartupStep::FillGamesList, 138},
        {StartupStep::RamDisk, 139},
        {StartupStep::GamesListCopies, 140},
        {StartupStep::TolbrekProgram, 141},
    };
    for (const auto &[step, value] : steps)
        QTest::addRow("%lld", value) << step << value;
}

void TestStartupProgress::fixedSteps()
{
    QFETCH(StartupStep, step);
    QFETCH(qint64, value);
    // A fixed step goes to its place whatever came before and however many games were read.
    for (const qint64 previous : {0, 50, 141})
        QCOMPARE(startupProgressValue(step, previous, previous), value);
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
    QTest::newRow("settings files, 1") << chooser << qint64(1) << qint64(0) << qint64(20);
    QTest::newRow("settings files, 5") << chooser << qint64(5) << qint64(0) << qint64(20);
    QTest::newRow("settings files, 19") << chooser << qint64(19) << qint64(0) << qint64(20);
    QTest::newRow("settings files, 0") << chooser << qint64(0) << qint64(0) << qint64(40);
    QTest::newRow("settings files, 20") << chooser << qint64(20) << qint64(0) << qint64(40);
    QTest::newRow("settings files, 30") << chooser << qint64(30) << qint64(0) << qint64(40);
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
    QObject window;
    connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, &window,
            [&](qint64 counter) { refreshed.append(counter); });
    core::startProgress().MvStartVorgangCounter = 7;

    App.DasProgrammStartet = false;
    core::advanceStartupProgress(StartupStep::CpuDefaults);
    QCOMPARE(core::startProgress().MvStartVorgangCounter, 7);
    QVERIFY(refreshed.isEmpty());

    App.DasProgrammStartet = true;
    core::advanceStartupProgress(StartupStep::CpuDefaults);
    QCOMPARE(core::startProgress().MvStartVorgangCounter, 63);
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
    QCOMPARE(refreshed, (QList<qint64> {0, 1, 20, 30, 40, 50}));
}

void TestStartupProgress::positionsNeverLeaveTheWindowsRange()
{
    // The window has a text for the positions 0 to 141 only.
    for (int s = int(StartupStep::CheckAppSupportFolders); s <= int(StartupStep::TolbrekProgram);
         ++s) {
        for (const qint64 previous : {0, 1, 19, 20, 92, 93, 101, 119, 120, 141}) {
            for (const qint64 games : {0, 1}) {
                const qint64 value = startupProgressValue(StartupStep(s), previous, games);
                QVERIFY2(value >= 0 && value <= 141, qPrintable(QString::number(s)));
            }
        }
    }
}

MV_TEST_MAIN(TestStartupProgress)
#include "tst_startupprogress.moc"
