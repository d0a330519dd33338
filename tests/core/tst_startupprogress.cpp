#include "common/TestMain.h"
#include "core/App.h"
#include "core/StartupProgress.h"

using core::startProgressValue;

class TestStartupProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fixedSteps_data();
    void fixedSteps();
    void stepsThatDependOnProgress_data();
    void stepsThatDependOnProgress();
    void unknownStep();
    void advancesOnlyDuringStartup();
    void openingOfAStart();
};

void TestStartupProgress::init()
{
    resetApp();
    core::resetStartProgress();
}

void TestStartupProgress::cleanup()
{
    core::setStartProgressRefresh({});
}

void TestStartupProgress::fixedSteps_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<qint64>("value");

    QTest::newRow("app.CheckSpecialfolders") << "app.CheckSpecialfolders" << qint64(0);
    QTest::newRow("app.ReadPrefs70") << "app.ReadPrefs70" << qint64(30);
    QTest::newRow("app.ReadPrefs80") << "app.ReadPrefs80" << qint64(30);
    QTest::newRow("app.ReadDOSbPrefs70") << "app.ReadDOSbPrefs70" << qint64(50);
    QTest::newRow("app.ReadDOSbPrefs80") << "app.ReadDOSbPrefs80" << qint64(50);
    QTest::newRow("FixesModul.CheckPathtoGameMethod")
        << "FixesModul.CheckPathtoGameMethod" << qint64(51);
    QTest::newRow("app.SetDisplayStandard") << "app.SetDisplayStandard" << qint64(60);
    QTest::newRow("app.SetDrivesStandard") << "app.SetDrivesStandard" << qint64(61);
    QTest::newRow("app.SetFreesizeOptions") << "app.SetFreesizeOptions" << qint64(61);
    QTest::newRow("SetDriveCylindersStandard") << "SetDriveCylindersStandard" << qint64(62);
    QTest::newRow("app.SetCpuStandard") << "app.SetCpuStandard" << qint64(63);
    QTest::newRow("app.SetMemStandard") << "app.SetMemStandard" << qint64(64);
    QTest::newRow("app.SetSoundStandard") << "app.SetSoundStandard" << qint64(65);
    QTest::newRow("app.SetMidiStandard") << "app.SetMidiStandard" << qint64(66);
    QTest::newRow("app.SetinputDevStandard") << "app.SetinputDevStandard" << qint64(67);
    QTest::newRow("app.SetNetworkstandard") << "app.SetNetworkstandard" << qint64(68);
    QTest::newRow("app.SetOtherStandard") << "app.SetOtherStandard" << qint64(69);
    QTest::newRow("MountModul.SetBaseDrivecNameMethod")
        << "MountModul.SetBaseDrivecNameMethod" << qint64(70);
    QTest::newRow("FixesMdul.FixDblSlashMethod") << "FixesMdul.FixDblSlashMethod" << qint64(71);
    QTest::newRow("FixesModul.SetPathToMorvalinthMethod")
        << "FixesModul.SetPathToMorvalinthMethod" << qint64(80);
    QTest::newRow("app.ReadToolbAppsPre") << "app.ReadToolbAppsPre" << qint64(90);
    QTest::newRow("app.ReadToolbApps70") << "app.ReadToolbApps70" << qint64(91);
    QTest::newRow("app.ReadToolbApps80") << "app.ReadToolbApps80" << qint64(91);
    QTest::newRow("app.ReadToolbGamesPre") << "app.ReadToolbGamesPre" << qint64(100);
    QTest::newRow("app.SetToolbGames") << "app.SetToolbGames" << qint64(101);
    QTest::newRow("app.ReadToolbGames70") << "app.ReadToolbGames70" << qint64(103);
    QTest::newRow("app.ReadToolbGames80") << "app.ReadToolbGames80" << qint64(103);
    QTest::newRow("app.SetToolbPathes") << "app.SetToolbPathes" << qint64(105);
    QTest::newRow("FixesModul.Fourteen") << "FixesModul.Fourteen" << qint64(106);
    QTest::newRow("FixesModul.FixCapturesFldr") << "FixesModul.FixCapturesFldr" << qint64(109);
    QTest::newRow("FixesModul.FixMachineMethod") << "FixesModul.FixMachineMethod" << qint64(110);
    QTest::newRow("app.SetKeybAfterLoadfile") << "app.SetKeybAfterLoadfile" << qint64(111);
    QTest::newRow("app.ReplaceDPwithSlash") << "app.ReplaceDPwithSlash" << qint64(112);
    QTest::newRow("app.CheckforDOSBoxOpen") << "app.CheckforDOSBoxOpen" << qint64(113);
    QTest::newRow("app.FillCurrentCodepages") << "app.FillCurrentCodepages" << qint64(121);
    QTest::newRow("app.CountDirectSerial") << "app.CountDirectSerial" << qint64(124);
    QTest::newRow("app.CheckDosbforApp") << "app.CheckDosbforApp" << qint64(125);
    QTest::newRow("app.Checkversion") << "app.Checkversion" << qint64(126);
    QTest::newRow("CheckVersionDbWrapper") << "CheckVersionDbWrapper" << qint64(126);
    QTest::newRow("app.CheckBoxerversion") << "app.CheckBoxerversion" << qint64(126);
    QTest::newRow("app.CheckForDOSBoxPre") << "app.CheckForDOSBoxPre" << qint64(127);
    QTest::newRow("app.CheckforDosbMB5") << "app.CheckforDosbMB5" << qint64(128);
    QTest::newRow("app.CheckforDosbMB6") << "app.CheckforDosbMB6" << qint64(128);
    QTest::newRow("CheckForDosbSVN") << "CheckForDosbSVN" << qint64(128);
    QTest::newRow("app.CheckForDOSBoxWrapper") << "app.CheckForDOSBoxWrapper" << qint64(128);
    QTest::newRow("app.CheckForDOSBWrapAS") << "app.CheckForDOSBWrapAS" << qint64(128);
    QTest::newRow("CheckforDbLv") << "CheckforDbLv" << qint64(128);
    QTest::newRow("app.CheckForDbxApp") << "app.CheckForDbxApp" << qint64(129);
    QTest::newRow("app.CheckForDbxExec") << "app.CheckForDbxExec" << qint64(129);
    QTest::newRow("app.CheckForDOSBoxSDL2") << "app.CheckForDOSBoxSDL2" << qint64(129);
    QTest::newRow("app.CheckForDBGL") << "app.CheckForDBGL" << qint64(130);
    QTest::newRow("app.CheckforStaging") << "app.CheckforStaging" << qint64(132);
    QTest::newRow("app.CheckDbglVersion") << "app.CheckDbglVersion" << qint64(133);
    QTest::newRow("CheckDaumversion_app") << "CheckDaumversion_app" << qint64(134);
    QTest::newRow("CheckDbLvVersion") << "CheckDbLvVersion" << qint64(134);
    QTest::newRow("app.CheckDbxVersion") << "app.CheckDbxVersion" << qint64(134);
    QTest::newRow("CheckDbxExecVersion") << "CheckDbxExecVersion" << qint64(134);
    QTest::newRow("app.CheckStagingVersion") << "app.CheckStagingVersion" << qint64(135);
    QTest::newRow("app.CheckforToolboxInPackageMethod")
        << "app.CheckforToolboxInPackageMethod" << qint64(136);
    QTest::newRow("app.CheckforToolboxInAppSpprtMethod")
        << "app.CheckforToolboxInAppSpprtMethod" << qint64(137);
    QTest::newRow("Window2.FillGamesListbox") << "Window2.FillGamesListbox" << qint64(138);
    QTest::newRow("app.CheckForRamDiskMethod") << "app.CheckForRamDiskMethod" << qint64(139);
    QTest::newRow("CheckForGmsListCopy") << "CheckForGmsListCopy" << qint64(140);
    QTest::newRow("app.CheckforTolbrekCurrent") << "app.CheckforTolbrekCurrent" << qint64(141);
    // Letter case never matters.
    QTest::newRow("lower case") << "fixesmdul.fixdblslashmethod" << qint64(71);
    QTest::newRow("upper case") << "APP.CHECKFORTOLBREKCURRENT" << qint64(141);
    // Names the routines report besides those above.
    QTest::newRow("toolbox reader 7") << "app.ReadToolbGamesApps70" << qint64(91);
    QTest::newRow("toolbox reader 8") << "app.ReadToolbGamesApps80" << qint64(91);
    QTest::newRow("first emulator search") << "app.CheckForDOSBox" << qint64(127);
    QTest::newRow("svn search") << "app.CheckforDosbSVN" << qint64(128);
    QTest::newRow("dosboxlove search") << "app.CheckforDbLv" << qint64(128);
}

void TestStartupProgress::fixedSteps()
{
    QFETCH(QString, step);
    QFETCH(qint64, value);
    // A fixed step goes to its place whatever came before.
    for (const qint64 previous : {0, 50, 141})
        QCOMPARE(startProgressValue(step, previous, 0), std::optional<qint64>(value));
}

void TestStartupProgress::stepsThatDependOnProgress_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<qint64>("previous");
    QTest::addColumn<qint64>("games");
    QTest::addColumn<qint64>("value");

    QTest::newRow("array sizing, no games")
        << "App.SetArraySizeMethod" << qint64(0) << qint64(0) << qint64(1);
    QTest::newRow("array sizing, games read")
        << "App.SetArraySizeMethod" << qint64(100) << qint64(20) << qint64(104);
    QTest::newRow("preferences, lower case, 5")
        << "app.readprefencespre" << qint64(5) << qint64(0) << qint64(20);
    QTest::newRow("preferences, 1")
        << "app.ReadPrefencesPre" << qint64(1) << qint64(0) << qint64(20);
    QTest::newRow("preferences, 19")
        << "app.ReadPrefencesPre" << qint64(19) << qint64(0) << qint64(20);
    QTest::newRow("preferences, 0")
        << "app.ReadPrefencesPre" << qint64(0) << qint64(0) << qint64(40);
    QTest::newRow("preferences, 20")
        << "app.ReadPrefencesPre" << qint64(20) << qint64(0) << qint64(40);
    QTest::newRow("preferences, 30")
        << "app.ReadPrefencesPre" << qint64(30) << qint64(0) << qint64(40);
    QTest::newRow("max values, 91")
        << "FixesModul.FixMaxValMethod" << qint64(91) << qint64(0) << qint64(92);
    QTest::newRow("max values, 92")
        << "FixesModul.FixMaxValMethod" << qint64(92) << qint64(0) << qint64(108);
    QTest::newRow("max values, 93")
        << "FixesModul.FixMaxValMethod" << qint64(93) << qint64(0) << qint64(102);
    QTest::newRow("max values, 95")
        << "FixesModul.FixMaxValMethod" << qint64(95) << qint64(0) << qint64(102);
    QTest::newRow("max values, 101")
        << "FixesModul.FixMaxValMethod" << qint64(101) << qint64(0) << qint64(102);
    QTest::newRow("max values, 102")
        << "FixesModul.FixMaxValMethod" << qint64(102) << qint64(0) << qint64(108);
    QTest::newRow("midi, 92") << "FixesModul.FixMidiMethod" << qint64(92) << qint64(0)
                              << qint64(93);
    QTest::newRow("midi, 93") << "FixesModul.FixMidiMethod" << qint64(93) << qint64(0)
                              << qint64(107);
    QTest::newRow("mouse, 119") << "FixesModul.SetMouseSensMethod" << qint64(119) << qint64(0)
                                << qint64(120);
    QTest::newRow("mouse, 120") << "FixesModul.SetMouseSensMethod" << qint64(120) << qint64(0)
                                << qint64(131);
}

void TestStartupProgress::stepsThatDependOnProgress()
{
    QFETCH(QString, step);
    QFETCH(qint64, previous);
    QFETCH(qint64, games);
    QFETCH(qint64, value);
    QCOMPARE(startProgressValue(step, previous, games), std::optional<qint64>(value));
}

void TestStartupProgress::unknownStep()
{
    QVERIFY(!startProgressValue("app.open", 42, 0));
    QVERIFY(!startProgressValue("", 42, 0));
    // The built-in Toolbox programs have no step of their own.
    QVERIFY(!startProgressValue("app.SetToolbApps", 42, 0));
    // A name is matched whole, never by its beginning.
    QVERIFY(!startProgressValue("app.SetCpuStandardX", 42, 0));

    // During start-up an unknown name leaves the bar where it is but still refreshes the window.
    QList<qint64> refreshed;
    core::setStartProgressRefresh([&](qint64 counter) { refreshed.append(counter); });
    App.DasProgrammStartet = true;
    core::startProgress().MvStartVorgangCounter = 42;
    App.LastMethod = "app.open";
    core::advanceStartupProgress();
    QCOMPARE(core::startProgress().MvStartVorgangCounter, 42);
    QCOMPARE(refreshed, QList<qint64> {42});
}

void TestStartupProgress::advancesOnlyDuringStartup()
{
    QList<qint64> refreshed;
    core::setStartProgressRefresh([&](qint64 counter) { refreshed.append(counter); });
    core::startProgress().MvStartVorgangCounter = 7;
    App.LastMethod = "app.SetCpuStandard";

    App.DasProgrammStartet = false;
    core::advanceStartupProgress();
    QCOMPARE(core::startProgress().MvStartVorgangCounter, 7);
    QVERIFY(refreshed.isEmpty());

    App.DasProgrammStartet = true;
    core::advanceStartupProgress();
    QCOMPARE(core::startProgress().MvStartVorgangCounter, 63);
    QCOMPARE(refreshed, QList<qint64> {63});
}

void TestStartupProgress::openingOfAStart()
{
    // Every start opens like this: the arrays are sized before any game is read, and the
    // preferences chooser reports before and after the preferences reader.
    QList<qint64> refreshed;
    core::setStartProgressRefresh([&](qint64 counter) { refreshed.append(counter); });
    App.DasProgrammStartet = true;
    const auto step = [](const char *name) {
        App.LastMethod = QString::fromLatin1(name);
        core::advanceStartupProgress();
    };
    step("app.CheckSpecialfolders");
    step("App.SetArraySizeMethod");
    step("app.ReadPrefencesPre");
    step("app.ReadPrefs80");
    step("app.ReadPrefencesPre");
    step("app.ReadDOSbPrefs80");
    QCOMPARE(refreshed, (QList<qint64> {0, 1, 20, 30, 40, 50}));
}

MV_TEST_MAIN(TestStartupProgress)
#include "tst_startupprogress.moc"
