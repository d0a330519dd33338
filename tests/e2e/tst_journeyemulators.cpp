// The standard profile and a change of emulator, in the whole program started offscreen in an
// empty temporary home with the real DOSBox 0.74-3 on the search path. The user edits the standard
// profile on its pages and adds a game through "+": the new game starts from the built-in defaults
// and takes only the standard profile's CD-ROM letters, not the edited values. The game runs on
// DOSBox (its marker, no complaint); the user switches to DOSBox-X in the preferences window (a
// stand-in that records how it was started) and the game's run gets a configuration in DOSBox-X's
// dialect; back on DOSBox the game runs again with the same configuration, byte for byte, as
// before the switch, and none of its stored values changed on the way. A restart keeps the edited
// standard profile and the game.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/FileDialogs.h"
#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RunWaits.h"
#include "common/SlotMembers.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "e2e/LibraryFixture.h"
#include "e2e/ProgramRoad.h"
#include "emulator/EmulatorFixtures.h"
#include "emulator/EmulatorRun.h"
#include "entries/AddGamesWizard.h"
#include "entries/ProfileNames.h"
#include "entries/ProgramEntry.h"
#include "gallery/Gallery.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ShellPageTable.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "preferences/PreferencesWindow.h"
#include "ui/SegmentedWidget.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

namespace {

constexpr int kDosboxRunMs = 60000;

// The window as the user meets it: nothing cut off or outside its parent, every control named.
QString cutOff(QWidget *window)
{
    return window ? gallery::layoutProblems(window).join(u'\n') : QStringLiteral("no window");
}

// Members a start derives anew (kept in memory only), and stored members every list read brings
// to their usable form.
const QStringList kDerivedAtStart {QStringLiteral("cddrive"), QStringLiteral("ImgDrvNmbr"),
                                   QStringLiteral("MaxCpuCycles"),
                                   QStringLiteral("MountRamdiskAsDrive")};

// The stored members that differ between two slots, each with its two values; `all` keeps the
// members a start derives anew too.
QString differences(const GameSlot &before, const GameSlot &after, bool all = false)
{
    return slotDifferences(before, after, all ? QStringList {} : kDerivedAtStart);
}

// What the user sets on the standard profile's pages.
constexpr int kMemoryPosition = 3;
constexpr int kCpuCore = 2;

} // namespace

class JourneyEmulatorsTest : public QObject
{
    Q_OBJECT

    QString m_dosbox;
    QTemporaryDir m_bin;
    QByteArray m_path;
    QString m_dosboxX;
    std::unique_ptr<ProgramFixture> m_program;
    GameSlot m_defaults; // the standard profile of the first start: the built-in defaults
    qint64 m_slot = -1;
    GameSlot m_game;
    QByteArray m_dosboxConf;

    MainWindow *window() const { return m_program->window.get(); }
    mainwindow::GamesListWidget *games() const { return window()->parts().games; }
    template<typename T = QWidget> T *control(QWidget *in, const QString &name) const
    {
        return mvtest::road::control<T>(in, name);
    }
    void press(QWidget *in, const QString &name) { mvtest::road::press(in, name); }
    QString confPath() const { return mvtest::road::confPath(m_slot); }

    void chooseList(qint64 number) { road::chooseList(window(), number); }

    // A double click on the game's row: the run, once it has ended, or nullptr with `why`.
    QPointer<EmulatorRun> runFromItsRow(QString &why)
    {
        return road::runFromItsRow(window(), m_slot, m_program->sink.messages, kDosboxRunMs, why);
    }

    // The game runs on the real DOSBox: its marker, no complaint, and the configuration it got.
    void runOnDosbox(QByteArray &conf)
    {
        const QString markerPath = inHome(QStringLiteral("DOS/QUEST/MARKER.TXT"));
        QFile::remove(markerPath);
        QString why;
        QPointer<EmulatorRun> run = runFromItsRow(why);
        QVERIFY2(run, qPrintable(why));
        QCOMPARE(run->commandLine().program, m_dosbox);
        const QString output = run->output();
        const QString marker = readDosFile(markerPath);
        QVERIFY2(marker.contains(QLatin1String("RAN")), qPrintable(marker + u'\n' + output));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(output));
        conf = fileBytes(confPath());
        QVERIFY(!conf.isEmpty());
    }

    // The emulator `path` chosen from the preferences window's list of installed emulators, OK.
    void chooseInPreferences(const QString &path)
    {
        preferences::PreferencesWindow *prefs
            = preferences::openPreferencesWindow(window(), preferences::Page::EmulatorPaths);
        QVERIFY(prefs);
        QVERIFY(QTest::qWaitForWindowExposed(prefs));
        // Each page names its own path field "PrefsEditfield0".
        QWidget *page = control(prefs, QStringLiteral("EmulatorPathsPage"));
        QVERIFY(page && page->isVisible());
        auto *popup = control<QComboBox>(page, QStringLiteral("PrefsEmulatorPopup"));
        QVERIFY(popup && popup->isVisible() && popup->isEnabled());
        const int row = popup->findData(path);
        QVERIFY2(row >= 0, qPrintable(path));
        popup->setCurrentIndex(row);
        Q_EMIT popup->activated(row);
        QCOMPARE(control<QLineEdit>(page, QStringLiteral("PrefsEditfield0"))->text(), path);
        QVERIFY2(cutOff(prefs).isEmpty(), qPrintable(cutOff(prefs)));
        QPointer<preferences::PreferencesWindow> open(prefs);
        press(prefs, QStringLiteral("OKButton0"));
        QTRY_VERIFY(!open || !open->isVisible());
    }

private slots:
    void initTestCase()
    {
        m_dosbox = realDosbox();
        MV_REQUIRE_DOSBOX();
        QVERIFY(m_bin.isValid());
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        platform::setApplicationFoldersForTesting(inHome(QStringLiteral("none/system")),
                                                  inHome(QStringLiteral("none/user")));
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/QUEST/GAME.BAT")), gameProgram("exit\r\n")));

        // The stand-in DOSBox-X: the version answer of DOSBox-X 2022.08.0, else the recording
        // fake emulator. It joins the search path only after the first start found DOSBox.
        m_dosboxX = m_bin.filePath(QStringLiteral("dosbox-x"));
        QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in *version)\n";
        for (const QString &line : dosboxXAnswer().split(u'\n'))
            script += "printf '%s\\n' '" + line.toUtf8() + "'\n";
        script += "exit 0;; esac; done\nexec '" MV_FAKE_EMULATOR "' \"$@\"\n";
        QVERIFY(writeFile(m_dosboxX, script, true));
        m_path = qgetenv("PATH");

        m_program = std::make_unique<ProgramFixture>();
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, m_dosbox);
        m_defaults = slotAt(0);
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }

    void cleanupTestCase()
    {
        quitRunningEmulators();
        emulator::Runs::instance().clear();
        if (m_program && window() && !window()->hasQuit())
            m_program->quitByCloseButton();
        m_program.reset();
        qputenv("PATH", m_path);
        qunsetenv("MV_FAKE_RECORD");
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
    }

    // The list that shows no game makes the standard profile current; its pages edit it.
    void editsTheStandardProfileOnItsPages()
    {
        chooseList(4);
        QCOMPARE(App.CurrentSelGame, qint64(0));
        window()->showToolbarPage(mainwindow::ShellPage::Memory);
        auto *memory = control<QSlider>(window(), QStringLiteral("MemSlider"));
        QVERIFY(memory && memory->isVisible() && memory->isEnabled());
        QVERIFY(memory->value() != kMemoryPosition);
        memory->setValue(kMemoryPosition);
        auto *ems = control<QCheckBox>(window(), QStringLiteral("MemCb1"));
        QVERIFY(ems && ems->isVisible() && ems->isChecked());
        press(window(), QStringLiteral("MemCb1"));
        window()->showToolbarPage(mainwindow::ShellPage::Cpu);
        auto *core = control<ui::SegmentedWidget>(window(), QStringLiteral("SegCtrlCpuCore"));
        QVERIFY(core && core->isVisible() && core->selected() != kCpuCore);
        QTest::mouseClick(core->segment(kCpuCore), Qt::LeftButton);
        QVERIFY2(cutOff(window()).isEmpty(), qPrintable(cutOff(window())));

        const GameSlot &standard = slotAt(0);
        QVERIFY(standard.Memsize != m_defaults.Memsize);
        QVERIFY(standard.MemVar != m_defaults.MemVar);
        QVERIFY(standard.CpuCore != m_defaults.CpuCore);
    }

    // "+" on the user's list: the new game has the built-in defaults, not the edited values, and
    // the standard profile's CD-ROM letters.
    void newGameStartsFromTheBuiltInDefaults()
    {
        chooseList(1);
        const qint64 count = App.NumberOfGames;
        press(window(), QStringLiteral("AddGmsBtn"));
        auto *w = window()->findChild<entries::AddGamesWizard *>(QStringLiteral("AddGamesWndw"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        m_slot = w->slot();
        press(w, QStringLiteral("PgPnl0Radio1"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 2);
        press(w, QStringLiteral("PgPnl2Radio1"));
        {
            mvtest::FileDialogAnswers program;
            program.answer(inHome(QStringLiteral("DOS/QUEST/GAME.BAT")));
            press(w, QStringLiteral("BrowseAppBtn"));
        }
        QVERIFY2(cutOff(w).isEmpty(), qPrintable(cutOff(w)));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 6);
        QVERIFY2(cutOff(w).isEmpty(), qPrintable(cutOff(w)));
        press(w, QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!window()->findChild<entries::AddGamesWizard *>());
        QCOMPARE(App.NumberOfGames, std::max(count, core::kFirstUserGameSlot - 1) + 1);
        QCOMPARE(m_slot, App.NumberOfGames);

        const GameSlot &game = slotAt(m_slot);
        const GameSlot &standard = slotAt(0);
        QCOMPARE(game.GameExefile, QStringLiteral("GAME.BAT"));
        QCOMPARE(game.Memsize, m_defaults.Memsize);
        QCOMPARE(game.MemVar, m_defaults.MemVar);
        QCOMPARE(game.CpuCore, m_defaults.CpuCore);
        QCOMPARE(game.machinetype, m_defaults.machinetype);
        QCOMPARE(game.cddrive, standard.cddrive);
        // The pages show the game's own values.
        QVERIFY(games()->selectSlot(m_slot));
        window()->showToolbarPage(mainwindow::ShellPage::Memory);
        QVERIFY(control<QCheckBox>(window(), QStringLiteral("MemCb1"))->isChecked());
        QVERIFY(control<QSlider>(window(), QStringLiteral("MemSlider"))->value()
                != kMemoryPosition);
    }

    void runsOnDosbox()
    {
        runOnDosbox(m_dosboxConf);
        // As the run left them: its preparation stores the paths below the home folder in their
        // short form and fills an empty scaler, as every start does.
        m_game = slotAt(m_slot);
    }

    // DOSBox-X chosen in the preferences window: the run starts it with a configuration in its
    // own dialect.
    void switchedToDosboxX()
    {
        chooseInPreferences(m_dosboxX);
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DbxExec"));
        QVERIFY(games()->selectSlot(m_slot));

        const QString record = m_bin.filePath(QStringLiteral("record.json"));
        qputenv("MV_FAKE_RECORD", QFile::encodeName(record));
        QString why;
        QPointer<EmulatorRun> run = runFromItsRow(why);
        qunsetenv("MV_FAKE_RECORD");
        QVERIFY2(run, qPrintable(why));
        QCOMPARE(run->commandLine().program, m_dosboxX);
        const QJsonObject started = QJsonDocument::fromJson(fileBytes(record)).object();
        QStringList arguments;
        for (const QJsonValue &argument : started.value(QStringLiteral("args")).toArray())
            arguments << argument.toString();
        const qsizetype at = arguments.indexOf(QStringLiteral("-conf"));
        QVERIFY2(at >= 0 && at + 1 < arguments.size(), qPrintable(arguments.join(u' ')));
        QCOMPARE(arguments.at(at + 1), confPath());
        const QString conf = fileText(arguments.at(at + 1));
        // Keys DOSBox 0.74 does not know, and the game's own program at the end.
        QVERIFY2(conf.contains(QLatin1String("\nvmemdelay=")), qPrintable(conf));
        QVERIFY2(!QString::fromUtf8(m_dosboxConf).contains(QLatin1String("vmemdelay")),
                 qPrintable(QString::fromUtf8(m_dosboxConf)));
        QVERIFY2(conf.contains(QLatin1String("GAME.BAT"), Qt::CaseInsensitive), qPrintable(conf));
        QVERIFY(fileBytes(confPath()) != m_dosboxConf);
    }

    // Back on DOSBox: the game runs with the configuration it had before the switch, and none of
    // its stored values changed on the way.
    void backOnDosbox()
    {
        chooseInPreferences(m_dosbox);
        QCOMPARE(core::variantName(App.CurrentDOSbName), QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, m_dosbox);
        QVERIFY(games()->selectSlot(m_slot));
        QByteArray conf;
        runOnDosbox(conf);
        if (conf != m_dosboxConf)
            QFAIL(qPrintable(lineDifferences(m_dosboxConf, conf, QStringLiteral("before"),
                                             QStringLiteral("after"))));
        const QString changed = differences(m_game, slotAt(m_slot), true);
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
    }

    // A restart keeps the edited standard profile and the game as they were.
    void restartKeepsBoth()
    {
        const GameSlot standard = slotAt(0);
        QVERIFY(m_program->quitByCloseButton());
        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        // The standard-settings file holds no shader: the first start made the empty one "none",
        // a start with a list of the current format leaves it as the file gives it.
        GameSlot kept = slotAt(0);
        kept.GLShader = standard.GLShader;
        const QString standardChanged = differences(standard, kept);
        QVERIFY2(standardChanged.isEmpty(), qPrintable(standardChanged));
        QCOMPARE(slotAt(0).Memsize, standard.Memsize);
        QCOMPARE(slotAt(0).CpuCore, standard.CpuCore);
        qint64 found = -1;
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot) {
            if (slotAt(slot).ProfilShortname == m_game.ProfilShortname)
                found = slot;
        }
        QVERIFY(found >= 0);
        const QString gameChanged = differences(m_game, slotAt(found));
        QVERIFY2(gameChanged.isEmpty(), qPrintable(gameChanged));
    }
};

MV_TEST_MAIN(JourneyEmulatorsTest)
#include "tst_journeyemulators.moc"
