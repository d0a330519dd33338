// The preferences window's keyboard page to the real DOSBox 0.74-3: a plain DOSBox run after each
// mode is set on the page (the program's own argument list, with a mount and "keyb" appended here)
// loads the layout the page asks for; a game given Germany with code page 850 through "Set all
// games to this keyboard layout" loads that code page when it is run as a double click runs it.

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/RealDosbox.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppSupportFolders.h"
#include "core/NumericVersion.h"
#include "data/ArraySizing.h"
#include "data/Defaults.h"
#include "e2e/FreshProgram.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "emulator/PlainRun.h"
#include "emulator/RunCommands.h"
#include "emulator/RunGame.h"
#include "mounting/MountState.h"
#include "preferences/PreferencesWindow.h"
#include "ui/SegmentedWidget.h"

using namespace mvtest;

namespace {

// What the user does on the keyboard page: a mode, a layout row, a code page; then OK, or
// "Set all games" and Cancel.
void setOnThePage(int segment, const QString &layout, const QString &codePage, bool setAll)
{
    App.LastPrefsTbVar[0] = 3;
    preferences::PreferencesWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *modes = window.findChild<ui::SegmentedWidget *>(QStringLiteral("KbdSegmCtrl"));
    QTest::mouseClick(modes->segment(segment), Qt::LeftButton);
    if (!layout.isEmpty()) {
        auto *list = window.findChild<QListWidget *>(QStringLiteral("KbdLb"));
        const QList<QListWidgetItem *> rows = list->findItems(layout, Qt::MatchExactly);
        QVERIFY(!rows.isEmpty());
        list->scrollToItem(rows.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(rows.first()).center());
    }
    if (!codePage.isEmpty()) {
        auto *use = window.findChild<QCheckBox *>(QStringLiteral("KbdCb"));
        if (!use->isChecked())
            QTest::mouseClick(use, Qt::LeftButton);
        auto *pages = window.findChild<QComboBox *>(QStringLiteral("KbdPopupMenu"));
        const int index = pages->findText(codePage);
        QVERIFY(index >= 0);
        pages->setCurrentIndex(index);
        Q_EMIT pages->activated(index);
    }
    if (setAll) {
        RecordingSink sink;
        sink.answers << 0;
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("RestKbdLayoutBtn")),
                          Qt::LeftButton);
        QCOMPARE(sink.questions.size(), 1);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton1")),
                          Qt::LeftButton);
    } else {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("OKButton0")),
                          Qt::LeftButton);
    }
}

} // namespace

class TestKeyboardDefaultsDosbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingSink> m_sink;

private Q_SLOTS:
    void initTestCase()
    {
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void init()
    {
        QVERIFY(mvtest::freshProgramWithRealDosbox());
        App.CurrentSelList = core::LeftBarList::UsersGames;
        data::applyStandardSettings(0);
        App.kbdStandard = QStringLiteral("USA (Standard)");
        App.Games[0].kbdlayout = App.kbdStandard;
        m_sink = std::make_unique<RecordingSink>();
    }

    void cleanup()
    {
        for (emulator::EmulatorRun *run : emulator::Runs::instance().running()) {
            run->quit(500);
            waitForEnd(run, 5000);
        }
        emulator::Runs::instance().clear();
        m_sink.reset();
    }

    // keyb's own report, measured with 0.74-3: "keyb gr" alone loads 858; without a layout, and
    // with the automatic one on a machine without a national keyboard, the code page is 437.
    void plainRunFollowsThePage_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("reported");
        QTest::newRow("DOSBox internal, Germany (Standard)")
            << 2 << "Germany (Standard)"
            << "Codepage 858 has been loaded for layout gr";
        QTest::newRow("No layout") << 1 << ""
                                   << "Codepage 437 has been loaded";
        QTest::newRow("Auto") << 0 << ""
                              << "Codepage 437 has been loaded";
    }
    void plainRunFollowsThePage()
    {
        QFETCH(int, segment);
        QFETCH(QString, layout);
        QFETCH(QString, reported);
        setOnThePage(segment, layout, {}, false);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(App.Games[0].KbdLayoutlistindex, qint64(segment));
        if (!layout.isEmpty())
            QCOMPARE(App.kbdStandard, layout);

        App.CurrentSelGame = 0;
        emulator::CommandLine line
            = emulator::plainDosboxCommandLine(nullptr, emulator::DosboxHelp::None, false);
        QVERIFY2(line.canStart(), qPrintable(line.error));
        QTemporaryDir dir;
        emulator::addCommand(line, QStringLiteral("mount c \"") + dir.path() + u'"');
        emulator::addCommand(line, QStringLiteral("keyb > c:\\k.txt"));
        emulator::addCommand(line, QStringLiteral("exit"));
        const DosboxRun run = runDosbox(line.arguments, dir.path());
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY2(dosboxComplaints(run.output).isEmpty(), qPrintable(run.output));
        const QString said = library::readDosFile(dir.path() + QStringLiteral("/K.TXT"));
        QVERIFY2(said.contains(reported), qPrintable(line.arguments.join(u' ') + '\n' + said));
    }

    // Row 1 of Germany's code pages, 850, given to every game by "Set all" and loaded when the
    // game runs; Cancel of the window afterwards keeps it.
    void setAllGivesAGameItsCodePage()
    {
        const qint64 slot = core::kFirstUserGameSlot;
        App.NumberOfGames = slot;
        QVERIFY(data::growForNumberOfGames());
        data::applyStandardSettings(slot);
        GameSlot &g = slotAt(slot);
        g.GameTitle = QStringLiteral("Keyboard Game");
        g.ProfilShortname = QStringLiteral("KbdDefaults");
        g.kbdlayout = QStringLiteral("USA (Standard)");
        g.KbdLayoutlistindex = 1;
        g.DrivesMntType[1] = 1;
        g.MntFldrOrFileAsDriveC = 0;
        g.Mntnumber = 0;
        g.ImgBoot = QStringLiteral("n");
        g.GameExefile = QStringLiteral("GAME.BAT");
        const QString folder = homePath() + QStringLiteral("/Games/KBDDEF");
        QVERIFY(writeFile(folder + QStringLiteral("/GAME.BAT"),
                          library::gameProgram("keyb>> MARKER.TXT\r\n")));
        g.PathToGameFldr = QStringLiteral("~/Games/KBDDEF/");
        g.Drivepathes[1] = QStringLiteral("~/Games/KBDDEF");
        g.MntMinPath = g.Drivepathes[1];

        setOnThePage(2, QStringLiteral("Germany (Standard)"), QStringLiteral("850"), true);
        QVERIFY(!QTest::currentTestFailed());
        const GameSlot &given = slotAt(slot);
        QCOMPARE(given.kbdlayout, QStringLiteral("Germany (Standard)"));
        QCOMPARE(given.KbdLayoutlistindex, qint64(2));
        QCOMPARE(given.KbdLayoutNmbr, qint64(15));
        QVERIFY(given.KbdUseCodepage);
        QCOMPARE(given.KbdCodpage, qint64(1));
        QCOMPARE(given.KbdCodpageString, QStringLiteral("850"));
        // Cancel kept the default for new games.
        QCOMPARE(App.kbdStandard, QStringLiteral("USA (Standard)"));

        App.CurrentSelGame = slot;
        App.csg = slot;
        emulator::EmulatorRun *run
            = emulator::runGame(emulator::RunRequest::game(App.CurrentSelGame, App.CurrentSelList));
        QVERIFY2(run, qPrintable(m_sink->messages.join(u'\n')));
        QVERIFY(waitForEnd(run, 30000));
        QVERIFY2(dosboxComplaints(run->output()).isEmpty(), qPrintable(run->output()));
        const QString marker = library::readDosFile(folder + QStringLiteral("/MARKER.TXT"));
        QVERIFY2(marker.contains(QStringLiteral("RAN")), qPrintable(marker));
        QVERIFY2(marker.contains(QStringLiteral("Codepage 850 has been loaded for layout gr")),
                 qPrintable(marker));
    }
};

MV_TEST_MAIN(TestKeyboardDefaultsDosbox)
#include "tst_keyboarddefaults_dosbox.moc"
