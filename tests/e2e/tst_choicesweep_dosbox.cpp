// Every choice the game's pages offer, made on the started program's pages as a user makes it and
// run on the real emulators: each drop-down row, each box ticked and cleared, each button of a
// row, each slider at both its ends. The emulator is chosen in the preferences window; the game
// as one choice left it is run through the program's own road (its configuration file, its
// command line), a few side by side, headless, and every complaint the emulator prints about what
// it was given is a finding.
//
// Each choice is made on the listed game and on a new game's settings. The pages of the drives and
// of the game's facts are left out.
//
// The preferences window's choices are swept the same way: each made in the window on the
// preferences as they were and taken with OK, the listed game and a new game's settings run with
// them, one run at a time (the preferences hold for every run), the preferences put back after.
//
// Without MV_FULL_SWEEP=1 only the choices of the tables below run (the ones the sweep found
// wanting, and their neighbours); with it every choice of every page on each emulator, and every
// choice of each window a button of a page opens, made there and taken with OK (about 160 runs a
// game and emulator, some minutes in all; the preferences' runs one by one take longer than a
// test function may, so QTEST_FUNCTION_TIMEOUT=2000000 goes with it).

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RealForks.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "data/Defaults.h"
#include "e2e/ChoiceWalkers.h"
#include "e2e/ProgramRoad.h"
#include "emulator/EmulatorRun.h"
#include "emulator/RunGame.h"
#include "entries/NewGameCommit.h"
#include "entries/ProfileNames.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "preferences/KeyboardDefaults.h"
#include "preferences/PreferencesValues.h"
#include "preferences/PreferencesWindow.h"
#include "ui/AccessibleNames.h"
#include "ui/GamePage.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kGame = core::kFirstUserGameSlot;

// The emulators by the name a row gives them.
QString programOf(const QString &emulator)
{
    if (emulator == QLatin1String("DOSBox-X"))
        return realFork(Fork::DosboxX);
    if (emulator == QLatin1String("Staging"))
        return realFork(Fork::Staging);
    return realDosbox();
}

// The drive pages name folders and images of the host: what they mount is judged by the drive
// tests, not by a sweep of their choices.
bool swept(ShellPage page)
{
    return page != ShellPage::Floppy && page != ShellPage::HardDisk && page != ShellPage::CdRom
        && page != ShellPage::GameInfo;
}

// One choice: where it was made and the game as it left it.
struct Choice
{
    QString what;
    GameSlot game;
};

// Lines of a run that say the emulator did not take something of its configuration; lines of
// this machine (no window under the dummy driver, no MIDI port, no ROMs, a key map not yet saved)
// are none of the configuration's.
QStringList complaints(const QString &output)
{
    static const QStringList markers
        = {QStringLiteral("not a valid value"), QStringLiteral("invalid"),
           QStringLiteral("unknown"),           QStringLiteral("deprecated"),
           QStringLiteral("renamed"),           QStringLiteral("not found"),
           QStringLiteral("refused"),           QStringLiteral("failed"),
           QStringLiteral("outside the range"), QStringLiteral("falling back"),
           QStringLiteral("fall back"),         QStringLiteral("reset to"),
           QStringLiteral("illegal command"),   QStringLiteral("overflow"),
           QStringLiteral("has been removed"),  QStringLiteral("exit to error"),
           QStringLiteral("mounted already"),   QStringLiteral("not supported")};
    static const QStringList machine
        = {QStringLiteral("Failed to create window"),     QStringLiteral("MIDI sequencer"),
           QStringLiteral("Failed loading mapperfile"),   QStringLiteral("ALSA"),
           QStringLiteral("MT32: failed to locate ROMs"), QStringLiteral("FONT.ROM not found")};
    // Each run's own folders are named apart.
    static const QRegularExpression ownFolder(QStringLiteral("/run/morvalinth/[^/]+/"));
    QStringList found;
    for (const QString &raw : output.split(u'\n')) {
        const QString line = raw.trimmed().replace(ownFolder, QStringLiteral("/run/"));
        if (std::any_of(machine.cbegin(), machine.cend(), [&line](const QString &m) {
                return line.contains(m, Qt::CaseInsensitive);
            }))
            continue;
        if (std::any_of(markers.cbegin(), markers.cend(), [&line](const QString &m) {
                return line.contains(m, Qt::CaseInsensitive);
            }))
            found << line;
    }
    found.removeDuplicates();
    return found;
}

// The choices the sweep found wanting and their neighbours, by emulator, page item and control
// with the choice in words (a start of `Choice::what` after the emulator's name).
struct Held
{
    const char *emulator;
    const char *choice;
};
const Held heldChoices[] = {
    // A layout by the [dos] setting with a code page of the code-page sheet: 0.74-3 crashed as
    // it quit when keyb replaced the layout the setting had loaded. Beside it the other modes, and
    // all three on the forks.
    {"DOSBox 0.74-3", "TbKbd KbdSegmCtrl"},
    {"DOSBox-X", "TbKbd KbdSegmCtrl"},
    {"Staging", "TbKbd KbdSegmCtrl"},
};

// The same for the preferences window's choices, by emulator and page with the control.
const Held heldPreferences[] = {
    {"DOSBox 0.74-3", "EmulatorOptions"},
    {"DOSBox-X", "EmulatorOptions"},
    {"Staging", "EmulatorOptions"},
};

} // namespace

class ChoiceSweepTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bin;
    QTemporaryDir m_runs;
    QByteArray m_path;
    std::unique_ptr<ProgramFixture> m_program;
    // Since the row began.
    QElapsedTimer m_row;

    MainWindow &window() { return *m_program->window; }

    // The emulator at `program` chosen in the preferences window, OK.
    void chooseInPreferences(const QString &program)
    {
        preferences::PreferencesWindow *prefs
            = preferences::openPreferencesWindow(&window(), preferences::Page::EmulatorPaths);
        QVERIFY(prefs);
        QVERIFY(QTest::qWaitForWindowExposed(prefs));
        auto *popup = road::control<QComboBox>(prefs, QStringLiteral("PrefsEmulatorPopup"));
        QVERIFY(popup && popup->isVisible() && popup->isEnabled());
        const QString wanted = QFileInfo(program).canonicalFilePath();
        int row = -1;
        for (int i = 0; i < popup->count(); ++i) {
            if (QFileInfo(popup->itemData(i).toString()).canonicalFilePath() == wanted)
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(program));
        popup->setCurrentIndex(row);
        Q_EMIT popup->activated(row);
        QPointer<preferences::PreferencesWindow> open(prefs);
        road::press(prefs, QStringLiteral("OKButton0"));
        QTRY_VERIFY(!open || !open->isVisible());
    }

    // The game as it was, shown again on `page`, its tab `tab` of `tabs` chosen.
    QWidget *putBack(ShellPage page, const GameSlot &before, int tabs, int tab)
    {
        editSlot(kGame, [&before](GameSlot &g) { g = before; });
        window().pageHost()->showPage(page, kGame);
        QApplication::processEvents();
        QWidget *shown = window().pageHost()->currentPage();
        if (shown && tabs >= 0) {
            const QList<QTabWidget *> all = shown->findChildren<QTabWidget *>();
            if (tabs < all.size())
                all[tabs]->setCurrentIndex(tab);
            QApplication::processEvents();
        }
        return shown;
    }

    // Every choice of every swept page, each made on the game as the program holds it; the games
    // the choices leave that differ from it and from each other. Those `keep` refuses are not
    // made.
    QList<Choice> choicesOnPages(const QString &emulator,
                                 const std::function<bool(const QString &)> &keep, bool dialogs)
    {
        QList<Choice> choices;
        const GameSlot before = slotAt(kGame);
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
            if (!swept(entry.page))
                continue;
            window().showToolbarPage(entry.page);
            QWidget *shown = putBack(entry.page, before, -1, 0);
            if (!shown)
                continue;
            // Each tab of each row of tabs shows its own controls.
            struct View
            {
                int tabs;
                int tab;
            };
            QList<View> views = {{-1, 0}};
            const QList<QTabWidget *> tabWidgets = shown->findChildren<QTabWidget *>();
            for (int t = 0; t < tabWidgets.size(); ++t) {
                for (int i = 0; i < tabWidgets[t]->count(); ++i)
                    views.append({t, i});
            }
            for (const View &view : std::as_const(views)) {
                shown = putBack(entry.page, before, view.tabs, view.tab);
                const qsizetype controls = choiceControls(shown, dialogs).size();
                for (qsizetype c = 0; c < controls; ++c) {
                    shown = putBack(entry.page, before, view.tabs, view.tab);
                    QList<QWidget *> now = choiceControls(shown, dialogs);
                    if (c >= now.size())
                        break;
                    const int count = choiceCount(now[c]);
                    for (int k = 0; k < count; ++k) {
                        shown = putBack(entry.page, before, view.tabs, view.tab);
                        now = choiceControls(shown, dialogs);
                        if (c >= now.size())
                            break;
                        const QString where = QStringLiteral("%1 %2 ").arg(
                            QLatin1String(entry.item), nameOf(now[c]));
                        if (!keep(emulator + u' ' + where))
                            continue;
                        const QString what = choose(now[c], k);
                        QApplication::processEvents();
                        // A window the choice opened is closed unanswered.
                        closeOpenedDialogs(&window());
                        const GameSlot &after = slotAt(kGame);
                        if (what.isEmpty() || after == before
                            || std::any_of(choices.cbegin(), choices.cend(),
                                           [&after](const Choice &ch) { return ch.game == after; }))
                            continue;
                        choices.append({emulator + u' ' + where + what, after});
                    }
                }
            }
        }
        putBack(ShellPage::Cpu, before, -1, 0);
        return choices;
    }

    struct Ran
    {
        QString what;
        QString conf;
        QString output;
        QStringList told;
        bool started = false;
        bool ended = false;
        bool crashed = false;
    };

    // The preferences window opened on `page`; its page shown.
    std::pair<preferences::PreferencesWindow *, QWidget *> preferencesOn(preferences::Page page)
    {
        preferences::PreferencesWindow *prefs = preferences::openPreferencesWindow(&window(), page);
        if (!prefs || !QTest::qWaitForWindowExposed(prefs))
            return {};
        auto *panel = road::control<QStackedWidget>(prefs, QStringLiteral("PagePanel1"));
        return {prefs, panel ? panel->currentWidget() : nullptr};
    }

    // The preferences as the program holds them, with the standard profile and the game their
    // OK changes; and all of it put back.
    struct KeptPreferences
    {
        preferences::PreferencesValues values;
        GameSlot standard;
        GameSlot game;
    };
    static KeptPreferences keptPreferences()
    {
        return {preferences::loadPreferencesValues(), slotAt(0), slotAt(kGame)};
    }
    static void restorePreferences(const KeptPreferences &kept)
    {
        // The keyboard values live in the standard profile too: they go in after it.
        editSlot(0, [&kept](GameSlot &g) { g = kept.standard; });
        editSlot(kGame, [&kept](GameSlot &g) { g = kept.game; });
        preferences::applyPreferencesValues(kept.values);
        preferences::applyKeyboardDefaults(kept.values);
    }

    // Every choice of the preferences window's pages, each made on the preferences as they were
    // and taken with OK, and the game as the preferences then leave it (`newGame`: a new game's
    // settings made then) run at once, the preferences put back after it. The first run is of
    // the preferences as they were. Those `keep` refuses are not made.
    std::vector<Ran> preferencesRun(const QString &emulator, bool newGame,
                                    const std::function<bool(const QString &)> &keep, bool dialogs,
                                    bool windowed)
    {
        static const char *const pageNames[]
            = {"EmulatorPaths", "EmulatorOptions", "ProgramSettings", "Keyboard", "BaseDriveC"};
        const KeptPreferences before = keptPreferences();
        const auto back = qScopeGuard([&before] { restorePreferences(before); });
        const auto gameNow = [&before, newGame] {
            if (newGame) {
                data::applyStandardSettings(kGame, EmulatorFacts::fromApp());
                // A new game takes the layout the preferences give games added from now on.
                editSlot(kGame, [&before](GameSlot &g) {
                    g.GameTitle = before.game.GameTitle;
                    g.ProfilShortname = before.game.ProfilShortname;
                    g.kbdlayout = entries::currentCommitContext().keyboardLayout;
                });
            }
            return slotAt(kGame);
        };
        std::vector<Ran> ran
            = runAll({{emulator + QStringLiteral(" as it was"), gameNow()}}, windowed);
        restorePreferences(before);
        QList<preferences::PreferencesValues> seen = {before.values};
        // The keyboard page's list and code pages are offered only with the list's layout chosen:
        // its page is swept again from there, and from there with a code page (each row then
        // brings its own, 850 where it has it).
        KeptPreferences fromList = before;
        fromList.values.KbdLayoutlistindex = 2;
        KeptPreferences withCodePage = fromList;
        withCodePage.values.KbdUseCodepage = true;
        withCodePage.values.KbdCodpageString = QStringLiteral("850");
        const std::pair<const KeptPreferences *, int> starts[]
            = {{&before, -1},
               {&fromList, int(preferences::Page::Keyboard)},
               {&withCodePage, int(preferences::Page::Keyboard)}};
        for (const auto &[start, only] : starts) {
            for (int p = 0; p < int(std::size(pageNames)); ++p) {
                if (only >= 0 && p != only)
                    continue;
                const auto page = static_cast<preferences::Page>(p);
                bool pageDone = false;
                for (qsizetype c = 0; !pageDone; ++c) {
                    int count = -1;
                    for (int k = 0; count < 0 || k < count; ++k) {
                        restorePreferences(*start);
                        auto [prefs, shown] = preferencesOn(page);
                        if (!prefs || !shown) {
                            qWarning("the preferences did not open on %s", pageNames[p]);
                            return {};
                        }
                        QPointer<preferences::PreferencesWindow> open(prefs);
                        const QList<QWidget *> now = choiceControls(shown, dialogs);
                        QString what;
                        QString where;
                        if (c >= now.size()) {
                            pageDone = true;
                        } else {
                            // The emulator is the row's own choice.
                            if (count < 0)
                                count = nameOf(now[c]) == QLatin1String("PrefsEmulatorPopup")
                                    ? 0
                                    : choiceCount(now[c]);
                            where = QStringLiteral("%1 %2 %3 ")
                                        .arg(emulator, QLatin1String(pageNames[p]), nameOf(now[c]));
                            if (k < count && keep(where))
                                what = choose(now[c], k);
                            QApplication::processEvents();
                            closeOpenedDialogs(prefs);
                        }
                        if (open && !what.isEmpty())
                            road::press(prefs, QStringLiteral("OKButton0"));
                        else if (open)
                            prefs->reject();
                        QApplication::processEvents();
                        QTest::qWait(0);
                        for (int wait = 0; wait < 100 && open; ++wait)
                            QTest::qWait(10);
                        closeOpenedDialogs(&window());
                        if (pageDone || count <= 0)
                            break;
                        const preferences::PreferencesValues values
                            = preferences::loadPreferencesValues();
                        // A run the emulator stays open after waits for its user.
                        if (what.isEmpty() || seen.contains(values) || !App.QuitDbwhengquits) {
                            restorePreferences(before);
                            continue;
                        }
                        seen << values;
                        std::vector<Ran> one = runAll({{where + what, gameNow()}}, windowed);
                        ran.push_back(std::move(one.front()));
                        restorePreferences(before);
                    }
                }
            }
        }
        return ran;
    }

    // Each choice's game run through the program's road, a few side by side: a copy of the game
    // of its own (its own profile and folder, GAME.BAT as its program, ending at once), as the
    // program runs a copy of a slot; `windowed` runs it in a window.
    std::vector<Ran> runAll(const QList<Choice> &choices, bool windowed)
    {
        std::vector<Ran> ran(std::size_t(choices.size()));
        constexpr qsizetype together = 6;
        for (qsizetype first = 0; first < choices.size(); first += together) {
            const qsizetype last = std::min(choices.size(), first + together);
            if (!timeLeftForRuns()) {
                // Not started, and told so: the row fails as a row.
                for (qsizetype i = first; i < choices.size(); ++i) {
                    ran[std::size_t(i)].what = choices[i].what;
                    ran[std::size_t(i)].told = {QStringLiteral("no time was left in the row")};
                }
                break;
            }
            QObject listening;
            for (qsizetype i = first; i < last; ++i) {
                Ran &r = ran[std::size_t(i)];
                r.what = choices[i].what;
                GameSlot copy = choices[i].game;
                const QString folder = m_runs.filePath(QString::number(i));
                QDir().mkpath(folder);
                writeFile(folder + QStringLiteral("/GAME.BAT"), "@echo off\r\n");
                copy.GameTitle = QStringLiteral("Choice %1").arg(i);
                copy.ProfilShortname = QStringLiteral("Choice%1").arg(i);
                copy.PathToGameFldr = folder + u'/';
                copy.Drivepathes[1] = folder + u'/';
                copy.DrivesOverlay.fill({});
                copy.GameExefile = QStringLiteral("GAME.BAT");
                copy.DrivesMntType.fill(0);
                copy.DrivesMntType[1] = 1;
                copy.Mntnumber = 0;
                // The key mapper waits for the user.
                copy.startmapper = false;
                if (windowed)
                    copy.fullscreen = false;
                m_program->sink.messages.clear();
                emulator::EmulatorRun *run = emulator::runGame(
                    emulator::RunRequest::game(kGame, App.CurrentSelList), copy);
                r.told = m_program->sink.messages;
                const QString name = copy.ProfilShortname.toString();
                r.conf = entries::profileFolderPath(name) + u'/' + name + QStringLiteral(".conf");
                if (!run)
                    continue;
                r.started = true;
                const auto keep = [&r, run] {
                    r.output = run->output();
                    r.ended = true;
                    r.crashed = !run->endedWell();
                };
                if (run->hasEnded())
                    keep();
                else
                    QObject::connect(run, &emulator::EmulatorRun::ended, &listening, keep);
            }
            const auto allEnded = [&] {
                for (qsizetype i = first; i < last; ++i) {
                    if (ran[std::size_t(i)].started && !ran[std::size_t(i)].ended)
                        return false;
                }
                return true;
            };
            for (int wait = 0; wait < 600 && !allEnded(); ++wait)
                QTest::qWait(50);
            quitRunningEmulators();
        }
        for (Ran &r : ran)
            r.conf = dosFileText(r.conf);
        return ran;
    }

    // Whether the row has time left for a few runs that take all their time (each waited for,
    // then asked to quit). A row whose runs do not end (an emulator that waits for its user)
    // would meet QtTest's time limit for a row, which ends the whole program, every row after it
    // and the emulators it leaves.
    bool timeLeftForRuns() const
    {
        constexpr qint64 aFewRunsMs = 90000;
        const qint64 limitMs = qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")
            ? qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT")
            : 300000;
        return m_row.elapsed() + aFewRunsMs < limitMs;
    }

private slots:
    void init() { m_row.start(); }

    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        QVERIFY(m_bin.isValid() && m_runs.isValid());
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        platform::setApplicationFoldersForTesting(inHome(QStringLiteral("none/system")),
                                                  inHome(QStringLiteral("none/user")));
        m_path = qgetenv("PATH");
        if (!realFork(Fork::DosboxX).isEmpty())
            QFile::link(realFork(Fork::DosboxX), m_bin.filePath(QStringLiteral("dosbox-x")));
        if (!realFork(Fork::Staging).isEmpty())
            QFile::link(realFork(Fork::Staging), m_bin.filePath(QStringLiteral("dosbox-staging")));
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
        ui::nameControlsByTheirCaptions();
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->startWithTwoGames());
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        window().parts().games->showList(1);
        QVERIFY(window().parts().games->selectSlot(kGame));
    }

    void cleanupTestCase()
    {
        quitRunningEmulators();
        emulator::Runs::instance().clear();
        m_program.reset();
        qputenv("PATH", m_path);
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
    }

    // Each emulator chosen in the preferences window; each choice of its pages made and run. No
    // run has a complaint of the emulator that the game as it was has not.
    void everyChoiceIsTaken_data()
    {
        QTest::addColumn<QString>("emulator");
        QTest::addColumn<bool>("newGame"); // the choices made on a new game's settings
        for (const char *e : {"DOSBox 0.74-3", "DOSBox-X", "Staging"}) {
            QTest::addRow("%s, the listed game", e) << QString::fromLatin1(e) << false;
            QTest::addRow("%s, a new game", e) << QString::fromLatin1(e) << true;
        }
    }
    void everyChoiceIsTaken()
    {
        QFETCH(QString, emulator);
        QFETCH(bool, newGame);
        const QString program = programOf(emulator);
        if (program.isEmpty()) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL(qPrintable(emulator + QStringLiteral(" is not here")));
            QSKIP("the emulator is not here");
        }
        chooseInPreferences(program);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window().parts().games->selectSlot(kGame));
        App.QuitDbwhengquits = true;
        const GameSlot listed = slotAt(kGame);
        const auto putBackListed
            = qScopeGuard([&listed] { editSlot(kGame, [&listed](GameSlot &g) { g = listed; }); });
        if (newGame) {
            data::applyStandardSettings(kGame, EmulatorFacts::fromApp());
            editSlot(kGame, [&listed](GameSlot &g) {
                g.GameTitle = listed.GameTitle;
                g.ProfilShortname = listed.ProfilShortname;
            });
        }
        const bool full = qEnvironmentVariableIntValue("MV_FULL_SWEEP");
        const auto keep = [full](const QString &where) {
            if (full)
                return true;
            return std::any_of(std::begin(heldChoices), std::end(heldChoices),
                               [&where](const Held &h) {
                                   return where.startsWith(QLatin1String(h.emulator) + u' '
                                                           + QLatin1String(h.choice));
                               });
        };
        QList<Choice> choices = choicesOnPages(emulator, keep, full);
        choices.prepend({emulator + QStringLiteral(" as it was"), slotAt(kGame)});
        if (newGame) {
            for (Choice &choice : choices)
                choice.what.insert(emulator.size(), QStringLiteral(" (new game)"));
        }
        // Without a screen DOSBox-X crashes in full screen with a scaler not forced, which it
        // shows on a screen (an X server): its runs are in a window.
        judge(emulator, runAll(choices, emulator == QLatin1String("DOSBox-X")));
    }

    // Each emulator chosen in the preferences window; each choice of the preferences window
    // made and run, with the listed game and with a new game's settings. No run has a complaint
    // of the emulator that the run with the preferences as they were has not.
    void everyPreferenceIsTaken_data() { everyChoiceIsTaken_data(); }
    void everyPreferenceIsTaken()
    {
        QFETCH(QString, emulator);
        QFETCH(bool, newGame);
        const QString program = programOf(emulator);
        if (program.isEmpty()) {
            if (qEnvironmentVariableIntValue("MORVALINTH_REQUIRE_DOSBOX"))
                QFAIL(qPrintable(emulator + QStringLiteral(" is not here")));
            QSKIP("the emulator is not here");
        }
        chooseInPreferences(program);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window().parts().games->selectSlot(kGame));
        App.QuitDbwhengquits = true;
        const bool full = qEnvironmentVariableIntValue("MV_FULL_SWEEP");
        const auto keep = [full](const QString &where) {
            if (full)
                return true;
            return std::any_of(std::begin(heldPreferences), std::end(heldPreferences),
                               [&where](const Held &h) {
                                   return where.startsWith(QLatin1String(h.emulator) + u' '
                                                           + QLatin1String(h.choice));
                               });
        };
        std::vector<Ran> ran
            = preferencesRun(emulator, newGame, keep, full, emulator == QLatin1String("DOSBox-X"));
        if (newGame) {
            for (Ran &r : ran)
                r.what.insert(emulator.size(), QStringLiteral(" (new game)"));
        }
        judge(emulator, ran);
    }

private:
    // The runs' findings: complaints the first run has not, a run that did not start, end or
    // end well.
    void judge(const QString &emulator, const std::vector<Ran> &ran)
    {
        QVERIFY(!ran.empty());
        const QStringList asItWas = complaints(ran.front().output);
        QStringList wrong;
        for (const Ran &r : ran) {
            QStringList found;
            for (const QString &line : complaints(r.output)) {
                if (!asItWas.contains(line))
                    found << line;
            }
            if (!r.started)
                found << QStringLiteral("not started: ") + r.told.join(u'|');
            else if (!r.ended)
                found << QStringLiteral("did not end");
            else if (r.crashed)
                found << QStringLiteral("crashed");
            if (!found.isEmpty())
                wrong << r.what + QStringLiteral(":\n  ") + found.join(QStringLiteral("\n  "));
            if (!found.isEmpty() && qEnvironmentVariableIsSet("MV_SWEEP_KEEP"))
                writeFile(
                    QStringLiteral("%1/%2.txt")
                        .arg(qEnvironmentVariable("MV_SWEEP_KEEP"))
                        .arg(&r - ran.data()),
                    (r.what + u'\n' + r.told.join(u'\n') + u'\n' + r.conf + r.output).toUtf8());
        }
        if (qEnvironmentVariableIsSet("MV_SWEEP_KEEP")) {
            QStringList made;
            for (const Ran &r : ran)
                made << r.what;
            writeFile(QStringLiteral("%1/choices-%2.txt")
                          .arg(qEnvironmentVariable("MV_SWEEP_KEEP"), QTest::currentDataTag()),
                      made.join(u'\n').toUtf8());
        }
        qInfo("%s: %d choices run; as it was: %s", qPrintable(emulator), int(ran.size()),
              qPrintable(asItWas.join(QStringLiteral(" | "))));
        for (const QString &w : std::as_const(wrong))
            qWarning("%s", qPrintable(w));
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("%1 choices with findings, the first: %2")
                                .arg(wrong.size())
                                .arg(wrong.value(0))));
    }
};

MV_TEST_MAIN(ChoiceSweepTest)
#include "tst_choicesweep_dosbox.moc"
