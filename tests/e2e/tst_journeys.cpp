// The program as its users live with it, started offscreen in an empty temporary home with the
// real DOSBox 0.74-3 on the search path. The first start finds DOSBox by itself and saves the
// standard profile and an empty list at quit; a restart shows the same. Then a user adds a game
// through "+", sets values on the pages, runs it from its row (the game leaves its marker and
// DOSBox prints no complaint), quits and starts again: every stored value is back, the pages show
// them, and the configuration the next run writes is the same bytes as before the restart. The
// library saved as a named copy brings the game back after "-" removed it.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "common/ProgramFixture.h"
#include "common/RealDosbox.h"
#include "common/RunWaits.h"
#include "common/SlotMembers.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReader.h"
#include "data/PreferencesFile.h"
#include "e2e/LibraryFixture.h"
#include "emulator/EmulatorRun.h"
#include "entries/AddGamesWizard.h"
#include "entries/ProfileNames.h"
#include "entries/ProgramEntry.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ShellPageTable.h"
#include "mounting/DriveFolderChoice.h"
#include "platform/EmulatorLocations.h"
#include "platform/ModifierKeys.h"
#include "ui/SegmentedWidget.h"
#include "windows/GamesListCopiesWindow.h"

using namespace mvtest;
using namespace mvtest::library;
using emulator::EmulatorRun;

namespace {

constexpr int kDosboxRunMs = 60000;

QString inHome(const QString &relative)
{
    return homePath() + QLatin1Char('/') + relative;
}

// Members a start derives anew (kept in memory only), and stored members every list read
// brings to their usable form: the cycles slider ends at 3 at the least, an empty RAM-disk letter
// is "R".
bool derivedAtStart(const QString &name)
{
    for (const char *prefix :
         {"cddrive[", "ImgDrvNmbr[", "MaxCpuCycles[", "MountRamdiskAsDrive["}) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// The stored members that differ between two slots, each with its two values.
QString differences(const GameSlot &before, const GameSlot &after)
{
    QStringList lines;
    for (const QString &name : changedSlotMembers(before, after)) {
        if (derivedAtStart(name))
            continue;
        const SlotMember &member = slotMember(name);
        lines << QStringLiteral("%1: \"%2\" -> \"%3\"")
                     .arg(name, member.valueText(before), member.valueText(after));
    }
    return lines.join(u'\n');
}

QString preferencesPath()
{
    return data::prefs80Path();
}

// What the user sets on the pages for the added game.
const QString kTypedPublisher = QStringLiteral("Rocket Works");
constexpr int kMemoryPosition = 3;
constexpr int kCpuCore = 2;

} // namespace

class JourneysTest : public QObject
{
    Q_OBJECT

    QString m_dosbox;
    std::unique_ptr<ProgramFixture> m_program;
    QStringList m_programs; // what the program-file dialog answers next
    qint64 m_slot = -1;
    GameSlot m_beforeQuit;
    QByteArray m_confBeforeQuit;
    QByteArray m_emptyList;

    MainWindow *window() const { return m_program->window.get(); }
    template<typename T = QWidget> T *control(QWidget *in, const QString &name) const
    {
        return in ? in->findChild<T *>(name) : nullptr;
    }
    void press(QWidget *in, const QString &name)
    {
        auto *button = control<QAbstractButton>(in, name);
        QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    QTableView *list() const
    {
        return control<QTableView>(window(), QStringLiteral("GametitleLb"));
    }
    int rowOf(qint64 slot) const { return window()->parts().games->filter()->rowOfSlot(slot); }
    QStringList shownTitles() const
    {
        QStringList titles;
        mainwindow::GamesFilter *filter = window()->parts().games->filter();
        for (int row = 0; row < filter->rowCount(); ++row)
            titles << slotAt(filter->slotOfRow(row)).GameTitle;
        return titles;
    }
    QString confPath(qint64 slot) const
    {
        const QString name = slotAt(slot).ProfilShortname;
        return entries::profileFolderPath(name) + u'/' + name + QStringLiteral(".conf");
    }

    void showProgram()
    {
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        entries::setProgramFileDialog([this](const entries::ProgramRequest &) {
            return m_programs.isEmpty() ? QString() : m_programs.takeFirst();
        });
    }

    // A double click on the game's row; returns DOSBox's output once it has ended, or a text in
    // angle brackets that says why not.
    QString runByDoubleClick(qint64 slot)
    {
        const int row = rowOf(slot);
        if (row < 0)
            return QStringLiteral("<no row>");
        const QModelIndex index = list()->model()->index(row, 1);
        list()->scrollTo(index);
        const QPoint cell = list()->visualRect(index).center();
        QPointer<EmulatorRun> run;
        QObject listening; // the connection ends with this call
        connect(&emulator::Runs::instance(), &emulator::Runs::runStarted, &listening,
                [&run](EmulatorRun *started) { run = started; });
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, cell);
        for (int wait = 0; wait < 100 && !run; ++wait)
            QTest::qWait(50);
        if (!run)
            return QStringLiteral("<not started: %1>").arg(m_program->sink.messages.join(u'|'));
        if (!waitForEnd(run, kDosboxRunMs))
            return QStringLiteral("<still running: %1>").arg(run->output());
        return run->output();
    }

    // The values the pages show for the shown game.
    QString shownValues()
    {
        window()->showToolbarPage(mainwindow::ShellPage::GameInfo);
        const QString publisher
            = control<QLineEdit>(window(), QStringLiteral("GameInfoField1"))->text();
        const bool favourite
            = control<QCheckBox>(window(), QStringLiteral("GameInfoCb"))->isChecked();
        window()->showToolbarPage(mainwindow::ShellPage::Memory);
        const int memory = control<QSlider>(window(), QStringLiteral("MemSlider"))->value();
        const bool ems = control<QCheckBox>(window(), QStringLiteral("MemCb1"))->isChecked();
        window()->showToolbarPage(mainwindow::ShellPage::Cpu);
        const int core
            = control<ui::SegmentedWidget>(window(), QStringLiteral("SegCtrlCpuCore"))->selected();
        return QStringLiteral("publisher %1, favourite %2, memory %3, ems %4, core %5")
            .arg(publisher)
            .arg(favourite)
            .arg(memory)
            .arg(ems)
            .arg(core);
    }

private slots:
    void initTestCase()
    {
        m_dosbox = realDosbox();
        MV_REQUIRE_DOSBOX();
        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("SDL_AUDIODRIVER", "dummy");
        platform::setOptionKeyForTesting(false);
        // A Linux machine has no Applications folders: DOSBox is found on the search path.
        platform::setApplicationFoldersForTesting(inHome(QStringLiteral("none/system")),
                                                  inHome(QStringLiteral("none/user")));
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/ROCKET/GAME.BAT")), gameProgram("exit\r\n")));
        QVERIFY(writeFile(inHome(QStringLiteral("DOS/ROCKET/ROCKET.DAT")), "data\r\n"));
    }

    void cleanupTestCase()
    {
        mvtest::quitRunningEmulators();
        emulator::Runs::instance().clear();
        if (m_program && window() && !window()->hasQuit())
            m_program->quitByCloseButton();
        m_program.reset();
        platform::setOptionKeyForTesting(std::nullopt);
        platform::setApplicationFoldersForTesting(std::nullopt, std::nullopt);
    }

    // The first start on an empty home: no typing finds DOSBox; the quit saves the standard
    // profile and the empty list; a restart shows the same and saves the same list again.
    void firstStartOnAnEmptyHome()
    {
        QVERIFY(!QFileInfo::exists(ProgramFixture::gamesListPath()));
        m_program = std::make_unique<ProgramFixture>();
        QCOMPARE(m_program->start(), MainWindow::StartOutcome::Started);
        showProgram();
        QCOMPARE(App.CurrentDOSbName, QStringLiteral("DOSBox"));
        QCOMPARE(App.PathToDosbox, m_dosbox);
        QCOMPARE(App.dosboxversion[1], QStringLiteral("74"));
        const QStringList titles = shownTitles();
        const qint64 count = App.NumberOfGames;
        const GameSlot standard = slotAt(0);
        QVERIFY(m_program->quitByCloseButton());
        QVERIFY(QFileInfo::exists(preferencesPath()));
        // Without a Toolbox no entry is in use: there is no list to write yet.
        m_emptyList = fileBytesOrMissing(ProgramFixture::gamesListPath());

        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        showProgram();
        QCOMPARE(App.PathToDosbox, m_dosbox);
        QCOMPARE(App.NumberOfGames, count);
        QCOMPARE(shownTitles(), titles);
        const QString standardChanged = differences(standard, slotAt(0));
        QVERIFY2(standardChanged.isEmpty(), qPrintable(standardChanged));
        QVERIFY2(m_program->sink.messages.isEmpty(),
                 qPrintable(m_program->sink.messages.join(u'\n')));
        QVERIFY(m_program->quitByCloseButton());
        QCOMPARE(fileBytesOrMissing(ProgramFixture::gamesListPath()), m_emptyList);
        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        showProgram();
    }

    // "+", a game in a folder chosen by its program, the title the wizard proposes.
    void addsAFolderGameThroughTheWizard()
    {
        const qint64 count = App.NumberOfGames;
        // The first start shows the games included; the user's own list takes new games.
        auto *lists = control<QTreeWidget>(window(), QStringLiteral("ListboxArea"));
        QVERIFY(lists);
        QTreeWidgetItem *users = nullptr;
        for (QTreeWidgetItemIterator it(lists); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toLongLong() == 1)
                users = *it;
        }
        QVERIFY(users);
        const QRect row = lists->visualItemRect(users);
        QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(App.CurrentSelListNmbr, qint64(1));
        press(window(), QStringLiteral("AddGmsBtn"));
        auto *w = window()->findChild<entries::AddGamesWizard *>(QStringLiteral("AddGamesWndw"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        m_slot = w->slot();
        press(w, QStringLiteral("PgPnl0Radio1"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 2);
        press(w, QStringLiteral("PgPnl2Radio1"));
        m_programs << inHome(QStringLiteral("DOS/ROCKET/GAME.BAT"));
        press(w, QStringLiteral("BrowseAppBtn"));
        press(w, QStringLiteral("AddGmsSwitchBtn1"));
        QCOMPARE(w->currentId(), 6);
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextField6"))->text(),
                 QStringLiteral("ROCKET"));
        press(w, QStringLiteral("AddGmsOkBtn0"));
        QTRY_VERIFY(!window()->findChild<entries::AddGamesWizard *>());
        QCOMPARE(App.NumberOfGames, std::max(count, core::kFirstUserGameSlot - 1) + 1);
        QCOMPARE(m_slot, App.NumberOfGames);
        QVERIFY(rowOf(m_slot) >= 0);
        QCOMPARE(slotAt(m_slot).GameExefile, QStringLiteral("GAME.BAT"));
    }

    // On the pages: a publisher typed, the favourite ticked, a memory size, EMS off, a CPU core.
    void setsValuesOnThePages()
    {
        QVERIFY(window()->parts().games->selectSlot(m_slot));
        window()->showToolbarPage(mainwindow::ShellPage::GameInfo);
        auto *publisher = control<QLineEdit>(window(), QStringLiteral("GameInfoField1"));
        QVERIFY(publisher && publisher->isVisible());
        publisher->setFocus();
        publisher->selectAll();
        QTest::keyClicks(publisher, kTypedPublisher);
        press(window(), QStringLiteral("GameInfoCb"));

        window()->showToolbarPage(mainwindow::ShellPage::Memory);
        auto *memory = control<QSlider>(window(), QStringLiteral("MemSlider"));
        QVERIFY(memory && memory->isVisible());
        QVERIFY(memory->value() != kMemoryPosition);
        memory->setValue(kMemoryPosition);
        auto *ems = control<QCheckBox>(window(), QStringLiteral("MemCb1"));
        QVERIFY(ems && ems->isChecked());
        press(window(), QStringLiteral("MemCb1"));

        window()->showToolbarPage(mainwindow::ShellPage::Cpu);
        auto *core = control<ui::SegmentedWidget>(window(), QStringLiteral("SegCtrlCpuCore"));
        QVERIFY(core && core->isVisible() && core->selected() != kCpuCore);
        QTest::mouseClick(core->segment(kCpuCore), Qt::LeftButton);

        const GameSlot &g = slotAt(m_slot);
        QCOMPARE(g.GamePublisher, kTypedPublisher);
        QVERIFY(g.isfavorite);
        QCOMPARE(shownValues(),
                 QStringLiteral("publisher %1, favourite 1, memory %2, ems 0, core %3")
                     .arg(kTypedPublisher)
                     .arg(kMemoryPosition)
                     .arg(kCpuCore));
    }

    void runsFromItsRowInDosbox()
    {
        const QString markerPath = inHome(QStringLiteral("DOS/ROCKET/MARKER.TXT"));
        QFile::remove(markerPath);
        const QString output = runByDoubleClick(m_slot);
        const QString conf = QString::fromUtf8(fileBytes(confPath(m_slot)));
        const QString marker = readDosFile(markerPath);
        const QString context = QStringLiteral("marker:\n") + marker + QStringLiteral("\noutput:\n")
            + output + QStringLiteral("\nconf:\n") + conf;
        QVERIFY2(!output.startsWith(u'<'), qPrintable(context));
        QVERIFY2(marker.contains(QLatin1String("RAN")), qPrintable(context));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(context));
        QVERIFY2(conf.contains(QLatin1String("core=simple"))
                     || conf.contains(QLatin1String("core=normal"))
                     || conf.contains(QLatin1String("core=dynamic")),
                 qPrintable(conf));
        QVERIFY2(conf.contains(QLatin1String("ems=false")), qPrintable(conf));
        m_confBeforeQuit = fileBytes(confPath(m_slot));
    }

    // Quit and start again: every stored value is back and shown, and the next run writes the
    // configuration byte for byte as before.
    void restartBringsEverythingBack()
    {
        m_beforeQuit = slotAt(m_slot);
        const QString shown = shownValues();
        QVERIFY(m_program->quitByCloseButton());
        QCOMPARE(m_program->restart(), MainWindow::StartOutcome::Started);
        showProgram();
        qint64 found = -1;
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot) {
            if (slotAt(slot).ProfilShortname == m_beforeQuit.ProfilShortname)
                found = slot;
        }
        QVERIFY(found >= 0);
        m_slot = found;
        const QString changed = differences(m_beforeQuit, slotAt(m_slot));
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
        QVERIFY(window()->parts().games->selectSlot(m_slot));
        QCOMPARE(shownValues(), shown);

        const QString output = runByDoubleClick(m_slot);
        QVERIFY2(!output.startsWith(u'<'), qPrintable(output));
        QVERIFY2(dosboxComplaints(output).isEmpty(), qPrintable(output));
        const QByteArray conf = fileBytes(confPath(m_slot));
        if (conf != m_confBeforeQuit)
            QFAIL(qPrintable(lineDifferences(m_confBeforeQuit, conf, QStringLiteral("before"),
                                             QStringLiteral("after"))));
    }

    // The library saved as a named copy, the game removed with "-", the copy restored: the game
    // is back in the list with every stored value.
    void restoredCopyBringsARemovedGameBack()
    {
        const GameSlot before = slotAt(m_slot);
        auto *save = windows::openGamesListCopiesWindow(window(),
                                                        windows::GamesListCopiesWindow::Mode::Save);
        QVERIFY(save);
        press(save, QStringLiteral("SaveGmsBtn1"));
        QVERIFY(QFileInfo::exists(data::gamesListFolder() + u'/' + data::gamesListCopyFileName()));
        press(save, QStringLiteral("SaveGmsBtn0"));
        QTRY_VERIFY(!window()->findChild<windows::GamesListCopiesWindow *>());

        list()->setCurrentIndex(list()->model()->index(rowOf(m_slot), 1));
        press(window(), QStringLiteral("RemoveGmsBtn"));
        QWidget *sheet = window()->findChild<QWidget *>(QStringLiteral("RemoveRequestWindow"));
        QVERIFY(sheet);
        press(sheet, QStringLiteral("RemoveButton1"));
        QTRY_VERIFY(!window()->findChild<QWidget *>(QStringLiteral("RemoveRequestWindow")));
        QCOMPARE(rowOf(m_slot), -1);

        auto *restore = windows::openGamesListCopiesWindow(
            window(), windows::GamesListCopiesWindow::Mode::Restore);
        QVERIFY(restore);
        QSignalSpy restored(restore, &windows::GamesListCopiesWindow::restored);
        press(restore, QStringLiteral("SaveGmsBtn1"));
        QCOMPARE(restored.count(), 1);
        press(restore, QStringLiteral("SaveGmsBtn0"));
        QTRY_VERIFY(!window()->findChild<windows::GamesListCopiesWindow *>());

        qint64 found = -1;
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot) {
            if (slotAt(slot).ProfilShortname == before.ProfilShortname)
                found = slot;
        }
        QVERIFY(found >= 0);
        const QString changed = differences(before, slotAt(found));
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
        QVERIFY(rowOf(found) >= 0);
    }
};

MV_TEST_MAIN(JourneysTest)
#include "tst_journeys.moc"
