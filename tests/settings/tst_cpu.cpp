// The CPU page: what each emulator is shown of a game, what each press stores, and that showing
// and the reset follow the one write path; the choices behind it as plain tables.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/TestMain.h"
#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "emulator/ConfFixtures.h"
#include "settings/cpu/CpuChoices.h"
#include "settings/cpu/CpuPage.h"
#include "ui/SegmentedWidget.h"

namespace {

// Index of the slot under test. It has to stay below both sizes that setUpGame() gives the list:
// 15 lies under the 20 games counted and under the 30 slots allocated.
constexpr qint64 kGame = 15;

EmulatorFacts dosbox072()
{
    return conftest::facts("DOSBox", 72, "72", "", "2008");
}

EmulatorFacts dosbox065()
{
    return conftest::facts("DOSBox", 65, "65", "", "2006");
}

// Turns the short name in a data row into facts. A name without a branch, "0.74" included, falls
// through to the 0.74 fixture, so a misspelt name in a new row would test 0.74 without any
// message.
EmulatorFacts factsNamed(const QString &name)
{
    if (name == QLatin1String("0.72"))
        return dosbox072();
    if (name == QLatin1String("0.65"))
        return dosbox065();
    if (name == QLatin1String("DbxExec"))
        return conftest::dosboxX2022();
    if (name == QLatin1String("Staging"))
        return conftest::staging080();
    return conftest::dosbox074();
}

// Finds a row of segments by its object name. The match is exact and case-sensitive, which matters
// for "SegCtrlinactive" with its small i. A name the page lacks gives null, and the callers use
// the result at once.
ui::SegmentedWidget *row(QWidget &page, const char *name)
{
    return page.findChild<ui::SegmentedWidget *>(QLatin1String(name));
}

} // namespace

// Each test fills one slot of the global App with setUpGame(), shows a CpuPage on it with the
// facts of an emulator, then compares the slot, the slotChanged signal and the saved flag with
// what the row expects. The first two tests need no page and check the tables behind it against
// the adaptation. setUpGame() sits in the plain private section because Qt Test runs the private
// slots as tests, and it takes arguments that the runner could not supply.
class TestCpu : public QObject
{
    Q_OBJECT

    void setUpGame(const QString &core, const QString &type, const QString &active,
                   const QString &inactive, const QString &cycles)
    {
        // The reset comes first so that nothing a previous row stored is left over; the sizes and
        // values below would be lost if it came later.
        resetAppForTesting();
        App.Games.resize(30);
        App.NumberOfGames = 20;
        // The reference is taken after the resize, which may move the slots to other memory.
        GameSlot &g = App.Games[kGame];
        g.GameTitle = QStringLiteral("Sky Roads");
        g.CpuCore = core;
        g.CpuType = type;
        g.Priority = {active, inactive};
        g.CpuCyclType = cycles;
        // The count of 12 and the Weitek switch are not set by the five rows of the page. They
        // hold values that tests compare after a press or a reset, to show that a store leaves its
        // neighbours alone.
        g.cpucycling = 12;
        g.CpuWeitekVar = true;
        // Marked as saved last, so that a later false can come only from what the test itself
        // does.
        App.GamesHasBeenSaved = true;
    }

private Q_SLOTS:
    void typeStaysInItsFamily_data()
    {
        // Each row names an emulator, the type a game keeps and the type that would reach the
        // configuration file. The 0.74 rows show that a variant falls back within its family:
        // 486_prefetch becomes 486_slow and pentium_iii becomes pentium_slow, while 386_prefetch
        // is kept. A word of no family, such as "z80", ends as auto.
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("0.74 486") << "0.74"
                                  << "486"
                                  << "486_slow";
        QTest::newRow("0.74 486_prefetch") << "0.74"
                                           << "486_prefetch"
                                           << "486_slow";
        QTest::newRow("0.74 pentium") << "0.74"
                                      << "pentium"
                                      << "pentium_slow";
        QTest::newRow("0.74 pentium_mmx") << "0.74"
                                          << "pentium_mmx"
                                          << "pentium_slow";
        QTest::newRow("0.74 pentium_ii") << "0.74"
                                         << "pentium_ii"
                                         << "pentium_slow";
        QTest::newRow("0.74 pentium_iii") << "0.74"
                                          << "pentium_iii"
                                          << "pentium_slow";
        QTest::newRow("0.74 386_prefetch") << "0.74"
                                           << "386_prefetch"
                                           << "386_prefetch";
        QTest::newRow("0.74 unknown") << "0.74"
                                      << "z80"
                                      << "auto";
        QTest::newRow("DbxExec pentium_mmx") << "DbxExec"
                                             << "pentium_mmx"
                                             << "pentium_mmx";
        QTest::newRow("DbxExec 486") << "DbxExec"
                                     << "486"
                                     << "486";
        QTest::newRow("Staging pentium") << "Staging"
                                         << "pentium"
                                         << "pentium_slow";
    }
    void typeStaysInItsFamily()
    {
        QFETCH(QString, emulator);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        const EmulatorFacts facts = factsNamed(emulator);
        GameSlot g;
        g.CpuType = stored;
        // Runs both steps in the order shown: the slot is first adapted to the emulator, and that
        // result is made ready for the file. With pentium_mmx stored, 0.74 gives pentium_slow and
        // DbxExec keeps pentium_mmx.
        const GameSlot adapted
            = core::settingsForConfigFile(core::adaptedSettings(g, facts), facts, GameSlot());
        QCOMPARE(adapted.CpuType, written);
    }

    void everyChoiceIsTakenBy074()
    {
        const EmulatorFacts facts = conftest::dosbox074();
        // Compares the lists as wholes, so the order of the cores has to agree as well as the
        // names.
        QCOMPARE(core::cpuCores(facts), settings::cpuCoreValues());
        for (const QString &type : settings::cpuTypeValues()) {
            GameSlot g;
            g.CpuType = type;
            // The page's plain names go through the adaptation before they are looked up, because
            // 0.74 does not take all of them as they stand: "486" has to become "486_slow" first.
            const QString written = core::adaptedSettings(g, facts).CpuType.toString();
            QVERIFY2(core::acceptsValue(core::cpuTypes(facts), written), qPrintable(type));
            // The value is checked in a copy. fitConfValue() could accept a value and still alter
            // it, and the comparison with the untouched original shows that it did neither refuse
            // nor rewrite it.
            QString value = written;
            QVERIFY(
                core::fitConfValue(facts, QStringLiteral("cpu"), QStringLiteral("cputype"), value));
            QCOMPARE(value, written);
        }
        // The cores are checked without adaptation, since the names the page stores are the very
        // names that 0.74 reads.
        for (const QString &core : settings::cpuCoreValues()) {
            QString value = core;
            QVERIFY(
                core::fitConfValue(facts, QStringLiteral("cpu"), QStringLiteral("core"), value));
            QCOMPARE(value, core);
        }
    }

    void pageShowsAndStoresNothing_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<QStringList>("stored"); // core, type, active, inactive, cycles
        // Segment numbers count from 0. The two priority rows are offset by one because the
        // inactive row starts with Pause: Normal is segment 2 in the active row but 3 in the
        // inactive one, and Highest is 4 and 5.
        QTest::addColumn<QList<int>>("segments"); // core, type, active, inactive, cycles
        QTest::addColumn<bool>("dynamicEnabled");
        QTest::addColumn<bool>("typeRowEnabled");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("customShown");
        QTest::addColumn<bool>("pauseEnabled");
        // Every value here has a segment of its own in 0.74, so the row needs no fallback and no
        // note: dynamic is 1, 386 is 1, Lowest is 0, Pause is 0 and max is 1.
        const QStringList plain = {"dynamic", "386", "Lowest", "Pause", "max"};
        QTest::newRow("0.74 plain")
            << "0.74" << plain << QList<int> {1, 1, 0, 0, 1} << true << true << "" << false << true;
        QTest::newRow("0.74 defaults lower case")
            << "0.74" << QStringList {"auto", "auto", "higher", "normal", "value"}
            << QList<int> {0, 0, 3, 3, 2} << true << true << "" << true << true;
        // Empty and unknown words are shown as the defaults: auto, auto, Higher, Normal, auto. The
        // slot still keeps the empty and unknown words, as the test compares it whole afterwards.
        QTest::newRow("0.74 fallbacks")
            << "0.74" << QStringList {"", "", "x", "y", ""} << QList<int> {0, 0, 3, 3, 0} << true
            << true << "" << false << true;
        QTest::newRow("0.74 mmx shown as its family")
            << "0.74" << QStringList {"normal", "pentium_mmx", "Normal", "Normal", "auto"}
            << QList<int> {2, 3, 2, 3, 0} << true << true << "Currently selected: Pentium slow"
            << false << true;
        // The stored core is dynamic, yet segment 2, normal, is shown and the dynamic segment is
        // disabled, because a prefetch type rules that core out. The slot goes on holding
        // "dynamic".
        QTest::newRow("0.74 prefetch on dynamic")
            << "0.74" << QStringList {"dynamic", "386_prefetch", "Normal", "Normal", "auto"}
            << QList<int> {2, 1, 2, 3, 0} << false << true << "Currently selected: 386 prefetch"
            << false << true;
        QTest::newRow("DbxExec mmx")
            << "DbxExec" << QStringList {"dynamic", "pentium_mmx", "Normal", "Normal", "auto"}
            << QList<int> {1, 3, 2, 3, 0} << true << true << "Currently selected: Pentium MMX"
            << false << true;
        // DOSBox-X quits at start with a prefetch type on the dynamic core, as 0.74 does.
        QTest::newRow("DbxExec prefetch on dynamic")
            << "DbxExec" << QStringList {"dynamic", "386_prefetch", "Normal", "Normal", "auto"}
            << QList<int> {2, 1, 2, 3, 0} << false << true << "Currently selected: 386 prefetch"
            << false << true;
        QTest::newRow("Staging pentium")
            << "Staging" << QStringList {"simple", "pentium", "Highest", "Highest", "auto"}
            << QList<int> {3, 3, 4, 5, 0} << true << true << "Currently selected: Pentium slow"
            << false << true;
        // A version without CPU types disables the row and its button, but the family segment and
        // the note still tell what the game has stored.
        QTest::newRow("0.72 no CPU type")
            << "0.72" << QStringList {"normal", "386_slow", "Lower", "Lower", "auto"}
            << QList<int> {2, 1, 1, 2, 0} << true << false << "Currently selected: 386 slow"
            << false << true;
        // Where the inactive row cannot offer Pause, a stored "Pause" is shown as the next
        // segment, number 1, and segment 0 is disabled.
        QTest::newRow("0.65 no pause")
            << "0.65" << QStringList {"normal", "auto", "Lower", "Pause", "auto"}
            << QList<int> {2, 0, 1, 1, 0} << true << false << "" << false << false;
    }
    void pageShowsAndStoresNothing()
    {
        QFETCH(QString, emulator);
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, segments);
        QFETCH(bool, dynamicEnabled);
        QFETCH(bool, typeRowEnabled);
        QFETCH(QString, note);
        QFETCH(bool, customShown);
        QFETCH(bool, pauseEnabled);
        setUpGame(stored[0], stored[1], stored[2], stored[3], stored[4]);
        const GameSlot before = App.Games[kGame];
        // The spy is set up after the slot is filled and before the page exists, so it counts
        // whatever building and showing the page would announce.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

        settings::CpuPage page;
        // The page must be shown before the checks below, as isVisible() is false for each child
        // of a hidden window.
        page.show();
        page.showSlot(kGame, factsNamed(emulator));

        // The names stand in the order of the "stored" and "segments" columns, so one index serves
        // all three.
        const char *rows[] = {"SegCtrlCpuCore", "SegCtrlCpuType", "SegCtrlActive",
                              "SegCtrlinactive", "SegCtrlCpuCycles"};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(row(page, rows[i])->selected() == segments[i], rows[i]);
        QCOMPARE(row(page, "SegCtrlCpuCore")->segment(1)->isEnabled(), dynamicEnabled);
        QCOMPARE(row(page, "SegCtrlCpuType")->isEnabled(), typeRowEnabled);
        QCOMPARE(page.findChild<QPushButton *>("CpuPushBtn0")->isEnabled(), typeRowEnabled);
        QCOMPARE(page.findChild<QLabel *>("CpuLabel3")->text(), note);
        // The two cycles buttons take turns: CpuPushBtn2 is seen when the mode shown is "value"
        // and CpuPushBtn1 in the other modes, so exactly one of them is visible.
        QCOMPARE(page.findChild<QPushButton *>("CpuPushBtn2")->isVisible(), customShown);
        QCOMPARE(page.findChild<QPushButton *>("CpuPushBtn1")->isVisible(), !customShown);
        QCOMPARE(row(page, "SegCtrlinactive")->segment(0)->isEnabled(), pauseEnabled);
        QCOMPARE(page.findChild<QLabel *>("CpuLabel0")->text(),
                 QStringLiteral("Please select a CPU core for game 'Sky Roads':"));

        // The whole slot is compared, not just the five values, so that a repair of any field
        // while showing would be caught, for instance "Pause" rewritten for an emulator that lacks
        // it.
        QCOMPARE(App.Games[kGame], before);
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.GamesHasBeenSaved);
    }

    void pressStoresItsValue_data()
    {
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("typeBefore");
        QTest::addColumn<QStringList>("after"); // core, type, active, inactive, cycles
        // Starts from a variant rather than a plain family name. That makes it possible to tell a
        // press that replaces the type from one that leaves the variant alone.
        const QString start = "486_slow";
        QTest::newRow("core simple") << "SegCtrlCpuCore" << 3 << start
                                     << QStringList {"simple", start, "Lowest", "Pause", "max"};
        QTest::newRow("type 386 replaces a 486")
            << "SegCtrlCpuType" << 1 << start
            << QStringList {"dynamic", "386", "Lowest", "Pause", "max"};
        // Segment 2 is already the one shown for 486_slow. Pressing it must not flatten the
        // variant to a plain "486", so the five values after the press equal those before it.
        QTest::newRow("type 486 keeps 486_slow")
            << "SegCtrlCpuType" << 2 << start
            << QStringList {"dynamic", start, "Lowest", "Pause", "max"};
        QTest::newRow("type pentium")
            << "SegCtrlCpuType" << 3 << "auto"
            << QStringList {"dynamic", "pentium", "Lowest", "Pause", "max"};
        QTest::newRow("type auto") << "SegCtrlCpuType" << 0 << start
                                   << QStringList {"dynamic", "auto", "Lowest", "Pause", "max"};
        QTest::newRow("active highest")
            << "SegCtrlActive" << 4 << start
            << QStringList {"dynamic", start, "Highest", "Pause", "max"};
        QTest::newRow("inactive lower") << "SegCtrlinactive" << 2 << start
                                        << QStringList {"dynamic", start, "Lowest", "Lower", "max"};
        QTest::newRow("cycles value") << "SegCtrlCpuCycles" << 2 << start
                                      << QStringList {"dynamic", start, "Lowest", "Pause", "value"};
    }
    void pressStoresItsValue()
    {
        QFETCH(QString, rowName);
        QFETCH(int, segment);
        QFETCH(QString, typeBefore);
        QFETCH(QStringList, after);
        setUpGame("dynamic", typeBefore, "Lowest", "Pause", "max");
        settings::CpuPage page;
        page.show();
        page.showSlot(kGame, conftest::dosbox074());
        // Watching begins after showSlot(), so the count below belongs to the press alone.
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);

        auto *segments = row(page, rowName.toLatin1().constData());
        // A real mouse click on the segment's own widget takes the same path as a user's press; a
        // segment that is disabled would not react.
        QTest::mouseClick(segments->segment(segment), Qt::LeftButton);

        // The slot is read afresh from App after the press, because the page works on the game by
        // its index and the test has to see what was stored there.
        const GameSlot &g = App.Games[kGame];
        QCOMPARE((QStringList {g.CpuCore.toString(), g.CpuType.toString(), g.Priority[0].toString(),
                               g.Priority[1].toString(), g.CpuCyclType.toString()}),
                 after);
        QCOMPARE(g.CpuWeitekVar, true);
        QCOMPARE(g.cpucycling, qint64(12));
        // A press that keeps the value changes nothing: nothing is told or to be saved.
        const bool kept = after == QStringList {"dynamic", typeBefore, "Lowest", "Pause", "max"};
        QCOMPARE(changed.count(), kept ? 0 : 1);
        if (!kept)
            QCOMPARE(changed.at(0).at(0).toLongLong(), kGame);
        // The flag follows the signal: a press that changed a value leaves the games unsaved, and
        // one that kept it leaves them saved.
        QCOMPARE(App.GamesHasBeenSaved, kept);
        // The pressed segment stays selected in both cases, also where nothing was stored.
        QCOMPARE(segments->selected(), segment);
    }

    void resetRestoresTheFiveDefaults()
    {
        // Each of the five values starts away from its default, so a value that the reset forgot
        // would show in the comparison.
        setUpGame("dynamic", "pentium_mmx", "Lowest", "Pause", "value");
        settings::CpuPage page;
        page.show();
        page.showSlot(kGame, conftest::dosboxX2022());
        page.resetToDefaults();
        const GameSlot &g = App.Games[kGame];
        QCOMPARE((QStringList {g.CpuCore.toString(), g.CpuType.toString(), g.Priority[0].toString(),
                               g.Priority[1].toString(), g.CpuCyclType.toString()}),
                 (QStringList {"auto", "auto", "Higher", "Normal", "auto"}));
        // The cycles count and the Weitek switch belong to dialogs, not to the five rows, and come
        // through the reset unchanged.
        QCOMPARE(g.cpucycling, qint64(12));
        QCOMPARE(g.CpuWeitekVar, true);
        QCOMPARE(row(page, "SegCtrlActive")->selected(), 3);
        // The game started on "value", which shows the other button. Seeing this one proves that
        // the page followed the reset and not only the slot.
        QVERIFY(page.findChild<QPushButton *>("CpuPushBtn1")->isVisible());
    }

    void buttonsAskForTheirDialogOnTheShownGame_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("cycles");
        QTest::newRow("type options") << "CpuPushBtn0"
                                      << "auto";
        QTest::newRow("advanced") << "CpuPushBtn1"
                                  << "auto";
        // This button is hidden unless the cycles mode is "value", so its row needs that mode for
        // the click to reach it.
        QTest::newRow("custom value") << "CpuPushBtn2"
                                      << "value";
        QTest::newRow("cycle steps") << "CpuPushBtn3"
                                     << "auto";
    }
    void buttonsAskForTheirDialogOnTheShownGame()
    {
        QFETCH(QString, button);
        QFETCH(QString, cycles);
        setUpGame("auto", "386", "Normal", "Normal", cycles);
        settings::CpuPage page;
        page.show();
        page.showSlot(kGame, conftest::dosbox074());
        QSignalSpy type(&page, &settings::CpuPage::cpuTypeOptionsRequested);
        QSignalSpy advanced(&page, &settings::CpuPage::advancedCyclesRequested);
        QSignalSpy custom(&page, &settings::CpuPage::customCyclesRequested);
        QSignalSpy steps(&page, &settings::CpuPage::cycleStepsRequested);
        QTest::mouseClick(page.findChild<QPushButton *>(button), Qt::LeftButton);
        // The order matters: the last digit of a button's name is the index of the signal it
        // should send.
        const QList<QSignalSpy *> spies = {&type, &advanced, &custom, &steps};
        const int which = button.right(1).toInt();
        for (int i = 0; i < spies.size(); ++i) {
            // All four signals are looked at each time, so a button that asked for two dialogs, or
            // for the wrong one, fails here. For CpuPushBtn2 the counts must be 0, 0, 1, 0.
            QCOMPARE(spies[i]->count(), i == which ? 1 : 0);
            if (i == which)
                QCOMPARE(spies[i]->at(0).at(0).toLongLong(), kGame);
        }
    }

    // A long title keeps the heading on one line, ended with an ellipsis where the page is
    // narrow (its tool tip reads it whole), and whole again where the page is wide.
    void headingNamesALongTitleOnOneLine()
    {
        setUpGame("auto", "auto", "Higher", "Normal", "auto");
        const QString title = QStringLiteral("Starlight Courier 4: The Hidden Oracle of the Deep");
        App.Games[kGame].GameTitle = title;
        const QString whole = QStringLiteral("Please select a CPU core for game '%1':").arg(title);
        settings::CpuPage page;
        page.resize(450, 600);
        page.show();
        page.showSlot(kGame, conftest::dosbox074());
        auto *heading = page.findChild<QLabel *>("CpuLabel0");
        // The heading is fitted when the layout runs, which may be after showSlot() returns, so
        // the check waits. The ellipsis stands inside the quotation mark: the title is shortened,
        // and the end of the sentence stays.
        QTRY_VERIFY(heading->text().endsWith(QStringLiteral("\u2026':")));
        QVERIFY2(heading->fontMetrics().horizontalAdvance(heading->text())
                     <= heading->contentsRect().width(),
                 qPrintable(heading->text()));
        QCOMPARE(heading->toolTip(), whole);
        page.resize(1200, 600);
        QTRY_COMPARE(heading->text(), whole);
        // An empty tool tip is the sign that the title is whole again; the next test waits on the
        // same sign.
        QVERIFY(heading->toolTip().isEmpty());
    }

    // The page's height at a width is the one it takes once it is that wide, asked while it is
    // wider or narrower: asked while the heading showed a long title whole, the page counted the
    // heading on two lines at a width where it shortens the title onto one, and View > Reset
    // window size made the main window a line taller than it named as the pages' need.
    void heightAtAWidthIsTheOneItTakesThere()
    {
        setUpGame("auto", "auto", "Higher", "Normal", "auto");
        App.Games[kGame].GameTitle
            = QStringLiteral("Starlight Courier 4: The Hidden Oracle of the Deep");
        settings::CpuPage page;
        page.resize(1200, 600);
        page.show();
        page.showSlot(kGame, conftest::dosbox074());
        auto *heading = page.findChild<QLabel *>("CpuLabel0");
        const int wide = 1200;
        const int narrow = 450;
        QTRY_VERIFY(heading->toolTip().isEmpty());
        // Asked while the page is still wide and the heading whole. The answer is compared with
        // the one the page gives once it has really become narrow.
        const int narrowAsked = page.heightForWidth(narrow);
        page.resize(narrow, 600);
        // Waits until the heading has been shortened. Without this the second question could be
        // asked before the new width has taken effect, and would compare the wide state with
        // itself.
        QTRY_VERIFY(!heading->toolTip().isEmpty());
        QCOMPARE(narrowAsked, page.heightForWidth(narrow));
        // The same check the other way round, asked while the title is shortened.
        const int wideAsked = page.heightForWidth(wide);
        page.resize(wide, 600);
        QTRY_VERIFY(heading->toolTip().isEmpty());
        QCOMPARE(wideAsked, page.heightForWidth(wide));
    }
};

// The moc file is included below because a class with Q_OBJECT is declared in this source file and
// not in a header.
MV_TEST_MAIN(TestCpu)
#include "tst_cpu.moc"
