// The main window as the frame of every page: the toolbar chooses the page and shows it pressed,
// the page on screen follows the current game, dropped items go to the document opener, the
// window follows each run of the emulator, and one text size serves every list.

#include <sys/stat.h>

#include <functional>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "common/CountSerialPortsOpener.h"
#include "common/OffscreenScreen.h"
#include "common/ProgramFixture.h"
#include "common/RecordingSink.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/AppEvents.h"
#include "core/DocumentOpener.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "core/TextSizes.h"
#include "data/GamesListReader.h"
#include "data/SettingsLines.h"
#include "documents/DocumentActions.h"
#include "documents/DocumentQuestions.h"
#include "documents/DocumentRouting.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "entries/GameEntries.h"
#include "mainwindow/DroppedItems.h"
#include "mainwindow/GameInfoPage.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/RunDuties.h"
#include "mainwindow/ShellPageTable.h"
#include "mainwindow/ShellRules.h"
#include "mounting/MountState.h"
#include "platform/SpecialFolders.h"
#include "ui/GamePage.h"
#include "ui/TextSizeControl.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

QString gamesList()
{
    return ProgramFixture::gamesListPath();
}

// A page that records every fill.
class RecordingPage : public ui::GamePage
{
public:
    void showSlot(qint64 slot, const EmulatorFacts &facts) override
    {
        ui::GamePage::showSlot(slot, facts);
        fills << slot;
    }
    void retranslate() override { }
    QList<qint64> fills;
};

// A page of one wrapped text, which it takes when it is told to show no game.
class TextPage : public ui::GamePage
{
public:
    explicit TextPage(const QString &text)
        : next(text)
        , m_label(new QLabel(text))
    {
        auto *column = new QVBoxLayout(this);
        column->addWidget(m_label);
        column->addStretch();
    }
    void showNoGame() override
    {
        ui::GamePage::showNoGame();
        m_label->setText(next);
    }
    void retranslate() override { }
    QLabel *label() const { return m_label; }
    QString next;

private:
    QLabel *m_label;
};

QString words(int count)
{
    QStringList many;
    for (int word = 0; word < count; ++word)
        many << QStringLiteral("word%1").arg(word);
    return many.join(u' ');
}

// A page area with two such pages, the first one on screen.
struct TwoPages
{
    TwoPages(const QString &shownText, const QString &hiddenText)
        : shown(new TextPage(shownText))
        , hidden(new TextPage(hiddenText))
    {
        host.setPage(ShellPage::Floppy, shown);
        host.setPage(ShellPage::HardDisk, hidden);
        host.showPage(ShellPage::Floppy, -1);
        host.show();
    }
    mainwindow::PageHostWidget host;
    TextPage *shown;
    TextPage *hidden;
};

QAction *item(MainWindow &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

QStringList checkedItems(MainWindow &window)
{
    QStringList names;
    for (QAction *action : window.toolbar()->actions()) {
        if (action->isChecked())
            names << action->objectName();
    }
    return names;
}

// Where the main window's parts stand in its splitter: the games list, the handle beside it and
// the pages, and the splitter's width.
struct PartsInSplitter
{
    QRect games;
    QRect handle;
    QRect pages;
    int width = 0;
};

PartsInSplitter partsOf(MainWindow &window)
{
    QCoreApplication::processEvents();
    QSplitter *splitter = window.splitter();
    return {window.findChild<mainwindow::GamesListWidget *>()->geometry(),
            splitter->handle(1)->geometry(), window.pageHost()->geometry(), splitter->width()};
}

// Drags the splitter's handle `handle` across by `by` pixels, as the mouse does.
void dragHandle(QSplitterHandle *handle, int by)
{
    const QPoint middle = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QTest::mouseMove(handle, middle + QPoint(by, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(by, 0));
}

// The window's parts after each step the user or the window takes, in a window laid out in
// `direction`; empty when the window did not start.
QList<PartsInSplitter> partsAfterEachStep(Qt::LayoutDirection direction)
{
    QGuiApplication::setLayoutDirection(direction);
    const auto leftToRightAgain
        = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    ProgramFixture program;
    if (!program.startWithTwoGames())
        return {};
    MainWindow &window = *program.window;
    window.resize(1100, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QList<PartsInSplitter> steps {partsOf(window)};
    QSplitter *splitter = window.splitter();
    // The pages given 40 px more, as the window's sharing does it.
    const QList<int> sizes = splitter->sizes();
    splitter->setSizes({sizes.at(0) - 40, sizes.at(1) + 40});
    steps << partsOf(window);
    // The handle dragged 30 px into the games list.
    dragHandle(splitter->handle(1), direction == Qt::LeftToRight ? -30 : 30);
    steps << partsOf(window);
    // The window one pixel narrower: the games list gives it.
    window.resize(window.width() - 1, window.height());
    steps << partsOf(window);
    if (!program.quitByCloseButton())
        return {};
    return steps;
}

// Drags `urls` onto `window` and drops them there, as a file manager does: whether the window took
// the drag.
bool dropUrls(QWidget *window, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return true;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(platform::applicationSupportFolder()).removeRecursively(); }
    void cleanup()
    {
        emulator::Runs::instance().clear();
        emulator::forgetAllEmulatorProcessesForTesting();
    }

    void toolbarHoldsThePagesInOrder()
    {
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        QToolBar *toolbar = program.window->toolbar();
        QCOMPARE(toolbar->objectName(), QStringLiteral("Toolbar31"));
        QStringList names;
        for (QAction *action : toolbar->actions()) {
            if (QWidget *widget = toolbar->widgetForAction(action);
                widget && widget->objectName() == QLatin1String("ToolItem8")) {
                names << widget->objectName();
                continue;
            }
            QVERIFY(action->isCheckable());
            QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
            QVERIFY(!action->text().isEmpty());
            names << action->objectName();
        }
        QCOMPARE(names,
                 QStringList({"Tb_Gameinfo", "ToolItem8", "TbFloppyItem", "TbHdd", "TbCDROM",
                              "Tb_Display", "TbCPU", "TbKbd", "TbInpDevs", "Tb_Sndmenu",
                              "TbMixerMenu", "Tb_Midi_Menu", "TbMemMenu", "TbNetwork"}));
        QCOMPARE(item(*program.window, "TbMemMenu")->text(), core::TabPnlMemText());
        for (QAction *action : toolbar->actions())
            QVERIFY(action->objectName().isEmpty() || !action->icon().isNull());

        // The mixer and network pictures follow the appearance; the others read on both.
        const auto pictureKey = [&](const char *name) {
            return item(*program.window, name)->icon().pixmap(32).toImage();
        };
        const QImage lightMixer = pictureKey("TbMixerMenu");
        const QImage lightNetwork = pictureKey("TbNetwork");
        const QImage lightCpu = pictureKey("TbCPU");
        QPalette dark;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        program.window->setPalette(dark);
        QVERIFY(pictureKey("TbMixerMenu") != lightMixer);
        QVERIFY(pictureKey("TbNetwork") != lightNetwork);
        QCOMPARE(pictureKey("TbCPU"), lightCpu);
        QVERIFY(program.quitByCloseButton());
    }

    // Every page of the window is built once: the pages the window holds, once each has been
    // asked for, are the ones the toolbar shows, none made only to be thrown away.
    void pagesAreBuiltOnce()
    {
        resetAppForTesting();
        // A page asked for before the window's start has applied the stored text size takes the
        // size a window reads from it, never the bare stored value.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Point size <= 0")));
        MainWindow window;
        QList<ui::GamePage *> shown;
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
            ui::GamePage *page = window.pageHost()->page(entry.page);
            QVERIFY2(page, entry.item);
            shown << page;
        }
        const QList<ui::GamePage *> built = window.findChildren<ui::GamePage *>();
        for (ui::GamePage *page : built)
            QVERIFY2(shown.contains(page), qPrintable(page->objectName()));
        QCOMPARE(built.size(), qsizetype(mainwindow::ShellPageCount));
    }

    void eachItemShowsItsPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("setToDefault");
        QTest::addColumn<QString>("editItem");
        const QString set = core::SetValuesToDefaultText();
        const auto row = [&](ShellPage page, const QString &id, bool offered, const QString &text) {
            QTest::newRow(mainwindow::shellPageEntry(page).item)
                << int(page) << id << offered << text;
        };
        row(ShellPage::GameInfo, "Gameinfo", false, set);
        row(ShellPage::Floppy, "DrvFloppy", false, set);
        row(ShellPage::HardDisk, "DrvHdd", false, set);
        row(ShellPage::CdRom, "DrvCDROM", false, set);
        row(ShellPage::Display, "Display", true, set);
        row(ShellPage::Cpu, "CPU", true, set);
        row(ShellPage::Keyboard, "TbKbd", false, set);
        row(ShellPage::InputDevices, "TbInpDevs", true, set);
        row(ShellPage::Sound, "Snd", true, set);
        row(ShellPage::Mixer, "MixerMainWndw", true, QString::fromUtf8("Reset loudness amount…"));
        row(ShellPage::Midi, "MIDI", true, set);
        row(ShellPage::Memory, "Memory", true, set);
        row(ShellPage::Network, "Network", true, set);
    }
    void eachItemShowsItsPage()
    {
        QFETCH(int, page);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        QVERIFY(window.parts().games->selectSlot(core::kFirstUserGameSlot + 1));
        const auto shown = ShellPage(page);
        const char *name = mainwindow::shellPageEntry(shown).item;
        // Another page first, so that the item's own effect shows.
        item(window, shown == ShellPage::Cpu ? "TbFloppyItem" : "TbCPU")->trigger();
        App.csg = 0;
        item(window, name)->trigger();
        QTEST(App.CurrentToolbarStr, "identifier");
        QTEST(App.EditSetDefShowVar, "setToDefault");
        QTEST(App.EditSetDefStrText, "editItem");
        QCOMPARE(App.csg, core::kFirstUserGameSlot + 1);
        QCOMPARE(window.pageHost()->currentPage(), window.pageHost()->page(shown));
        QCOMPARE(window.pageHost()->page(shown)->shownSlot(), core::kFirstUserGameSlot + 1);
        QCOMPARE(checkedItems(window), QStringList {QString::fromLatin1(name)});
        // The page fills its area across, as far as it can be narrow, and follows the area's size.
        QCoreApplication::processEvents();
        const auto *area = qobject_cast<const QScrollArea *>(window.pageHost()->currentWidget());
        QVERIFY(area && area->widget());
        QVERIFY(area->widgetResizable());
        QCOMPARE(area->widget()->width(),
                 qMax(area->viewport()->width(), area->widget()->minimumSizeHint().width()));
        // A second click keeps the page and its item pressed.
        item(window, name)->trigger();
        QCOMPARE(checkedItems(window), QStringList {QString::fromLatin1(name)});
        QVERIFY(program.quitByCloseButton());
    }

    // A program dropped to be added that cannot be taken (its folder cannot be mounted, its path is
    // too long) leaves the game that was selected the current one: the pages and menus edit the
    // game the list still shows, not the standard profile.
    void refusedDroppedProgramLeavesTheSelectedGame_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("double quote") << QStringLiteral("Say \"Hi\"");
        QTest::newRow("line break") << QStringLiteral("Two\nLines");
        QTest::newRow("path too long") << QString(100, u'x');
    }
    void refusedDroppedProgramLeavesTheSelectedGame()
    {
        QFETCH(QString, folder);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        documents::startDocumentRoad(&window, window.parts().games, {}, nullptr);
        const auto roadBack = qScopeGuard([] {
            documents::setDocumentDialogs({});
            documents::clearDocuments();
        });
        const qint64 second = core::kFirstUserGameSlot + 1;
        QVERIFY(window.parts().games->selectSlot(second));
        const QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + u'/' + folder));
        const QString path = dir.path() + u'/' + folder + QStringLiteral("/NEWGAME.EXE");
        QVERIFY(mvtest::writeFile(path, "MZ"));
        const qint64 numberOfGames = App.NumberOfGames;

        program.sink.answers = {1}; // Add
        QVERIFY(dropUrls(&window, {QUrl::fromLocalFile(path)}));
        QTRY_COMPARE(program.sink.warnings.size(), 1);
        QCOMPARE(program.sink.offered.value(0).size(), 3);
        QCOMPARE(App.NumberOfGames, numberOfGames);
        QCOMPARE(App.CurrentSelGame, second);
        item(window, "Tb_Display")->trigger();
        QCOMPARE(App.csg, second);
        QCOMPARE(window.pageHost()->page(ShellPage::Display)->shownSlot(), second);
        QVERIFY(program.quitByCloseButton());
    }

    // The program of a game removed this session, opened again, is no listed game's: "Add…" is
    // offered, and Run starts it from its own folder, not as the removed game with its folders.
    void programOfARemovedGameIsNoListedGames()
    {
        const auto back = qScopeGuard([] { qunsetenv("MV_FAKE_OUTPUT"); });
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        documents::startDocumentRoad(&window, window.parts().games, {}, nullptr);
        const auto roadBack = qScopeGuard([] {
            documents::setDocumentDialogs({});
            documents::clearDocuments();
        });
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.PathToDosbox = QStringLiteral(MV_FAKE_EMULATOR);
        qputenv("MV_FAKE_OUTPUT", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
        const qint64 first = core::kFirstUserGameSlot;
        QVERIFY(window.parts().games->selectSlot(first));
        const QString name = slotAt(first).GameExefile.toString();
        QVERIFY(!name.isEmpty());
        QVERIFY(entries::removeGame(first, QString()));
        window.parts().games->refill();
        const QTemporaryDir dir;
        const QString path = dir.path() + u'/' + name;
        QVERIFY(mvtest::writeFile(path, "MZ"));

        program.sink.answers = {0}; // Run
        QVERIFY(dropUrls(&window, {QUrl::fromLocalFile(path)}));
        QTRY_VERIFY(emulator::Runs::instance().current());
        QCOMPARE(program.sink.offered.value(0).size(), 3);
        QCOMPARE(emulator::Runs::instance().current()->gameSlot(), core::kStandardProfileSlot);
        QVERIFY2(program.sink.messages.isEmpty(), qPrintable(program.sink.messages.join(u'\n')));
        QVERIFY(mvtest::waitForEnd(emulator::Runs::instance().current()));
        program.sink.answers = {1};
        QVERIFY(program.quitByCloseButton());
    }

    // The page on screen shows the current game: a click on its item refills it, a game change
    // refills it at once, and a hidden page is filled when it is shown.
    void pagesFollowTheCurrentGame()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        auto *cpu = new RecordingPage;
        auto *display = new RecordingPage;
        window.pageHost()->setPage(ShellPage::Cpu, cpu);
        window.pageHost()->setPage(ShellPage::Display, display);
        // A page that comes in while another one is shown takes no key until it is shown.
        QVERIFY(!cpu->isEnabled());
        const qint64 first = core::kFirstUserGameSlot;
        const qint64 second = first + 1;
        QVERIFY(window.parts().games->selectSlot(first));

        item(window, "TbCPU")->trigger();
        QVERIFY(cpu->isEnabled());
        QCOMPARE(cpu->fills, QList<qint64> {first});
        item(window, "TbCPU")->trigger();
        QCOMPARE(cpu->fills, QList<qint64>({first, first}));
        QVERIFY(window.parts().games->selectSlot(second));
        QCOMPARE(cpu->fills, QList<qint64>({first, first, second}));
        QVERIFY(display->fills.isEmpty());
        item(window, "Tb_Display")->trigger();
        QCOMPARE(display->fills, QList<qint64> {second});
        QCOMPARE(cpu->fills.size(), 3);
        QVERIFY(!cpu->isEnabled());

        // Another list shows the game info page with its item pressed; the Application Support
        // view presses none.
        auto *lists = window.findChild<QTreeWidget *>(QStringLiteral("ListboxArea"));
        lists->setCurrentItem(lists->topLevelItem(2));
        QCOMPARE(App.CurrentToolbarStr, QStringLiteral("Gameinfo"));
        QCOMPARE(checkedItems(window), QStringList {"Tb_Gameinfo"});
        lists->setCurrentItem(lists->topLevelItem(3));
        QVERIFY(checkedItems(window).isEmpty());
        QVERIFY(program.quitByCloseButton());
    }

    // The CPU page names the game on one line. A game of a long title chosen while the page is
    // shown reads as when the page is shown for it: the page takes the width the games list
    // has beyond its least, and the title is cut only once the list has none to give. A short
    // title chosen then leaves the list as it is, so that it does not grow and shrink from one
    // game to the next under the pointer; the next page shown shares the width afresh.
    void cpuHeadingOfAGameChosenOnThePage()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        const qint64 shortTitle = core::kFirstUserGameSlot;
        const qint64 longTitle = shortTitle + 1;
        // Longer than the page has room for beside the games list's least width in any font
        // of common widths: not only in one that draws its letters as wide as DejaVu Sans.
        slotAt(longTitle).GameTitle
            = QStringLiteral("Tom & Jerry: The Long Chase Through Every Room of the House, Garden "
                             "and Cellar, then Back Again by Night Through the Attic, the Barn and "
                             "the Garden Shed");
        mainwindow::GamesListWidget *games = window.parts().games;
        games->refill();
        window.resize(1280, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *heading = window.findChild<QLabel *>(QStringLiteral("CpuLabel0"));
        QVERIFY(heading);
        const auto settle = [] {
            for (int round = 0; round < 5; ++round)
                QCoreApplication::processEvents();
        };
        const auto shownAfresh = [&] {
            item(window, "TbFloppyItem")->trigger();
            settle();
            item(window, "TbCPU")->trigger();
            settle();
            return heading->text();
        };
        QVERIFY(games->selectSlot(longTitle));
        const QString whole = shownAfresh();
        const int listAfresh = games->width();
        QVERIFY(games->selectSlot(shortTitle));
        shownAfresh();
        const int listWithTheShortTitle = games->width();
        QVERIFY2(
            listWithTheShortTitle > listAfresh,
            qPrintable(QStringLiteral("the list is %1 px beside either title").arg(listAfresh)));

        QVERIFY(games->selectSlot(longTitle));
        settle();
        QCOMPARE(heading->text(), whole);
        QCOMPARE(games->width(), listAfresh);
        if (!heading->toolTip().isEmpty())
            QVERIFY(games->width() <= games->minimumSizeHint().width() + 1);
        QVERIFY(games->selectSlot(shortTitle));
        settle();
        QCOMPARE(games->width(), listAfresh);
        shownAfresh();
        QCOMPARE(games->width(), listWithTheShortTitle);
        QVERIFY(program.quitByCloseButton());
    }

    // On a screen narrower than the columns need at the largest text size even with the pages
    // at their least share (a laptop's 1366x768 at a display scale of 150 %), the games list
    // stands within its column, its titles shortened, and the window within the screen; on the
    // old code the list ran past its column's edge, cut with its frame and its titles' ends.
    void gamesListWithinItsColumnOnANarrowScreen()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        mvtest::ScreenGeometryOver screen(window.screen());
        screen.change(QRect(0, 0, 911, 512));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSlider *slider = window.parts().games->textSizeControl()->slider();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        auto *titles = window.findChild<QTableView *>(QStringLiteral("GametitleLb"));
        QVERIFY(titles);
        QCOMPARE(titles->font().pointSize(), 36);
        const QRect column = titles->parentWidget()->rect();
        QVERIFY2(column.contains(titles->geometry()),
                 qPrintable(QStringLiteral("the list at %1,%2 %3x%4 in its column of %5x%6")
                                .arg(titles->x())
                                .arg(titles->y())
                                .arg(titles->width())
                                .arg(titles->height())
                                .arg(column.width())
                                .arg(column.height())));
        QVERIFY2(window.width() <= 911, qPrintable(QString::number(window.width())));
        QVERIFY(program.quitByCloseButton());
    }

    // The Drives menu's size items are those of the page on screen, for the current game,
    // whatever page was made or filled last: a hidden drive page showing its drive afresh (a
    // language or emulator change refills every page) changes nothing of them. The same walk
    // holds whether the drive pages come after the window's first drawing or with it.
    void driveSizeItemsFollowThePageOnScreen_data()
    {
        QTest::addColumn<bool>("everyPageAtOnce");
        QTest::newRow("drive pages made later") << false;
        QTest::newRow("every page made at once") << true;
    }
    void driveSizeItemsFollowThePageOnScreen()
    {
        QFETCH(bool, everyPageAtOnce);
        MainWindow::setEveryPageMadeAtOnceForTesting(everyPageAtOnce);
        const auto atOnceAgain
            = qScopeGuard([] { MainWindow::setEveryPageMadeAtOnceForTesting(false); });
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        mainwindow::PageHostWidget *pages = window.pageHost();
        const auto onScreen = [pages] {
            const std::optional<ShellPage> shown = pages->shownPage();
            const QString page
                = shown ? mainwindow::shellPageIdentifier(*shown) : QStringLiteral("Gameinfo");
            return mainwindow::driveSizeMenuItems(App.CurrentSelList, page, pages->editedDrive());
        };
        const auto show = [&window](ShellPage page) {
            item(window, mainwindow::shellPageEntry(page).item)->trigger();
        };
        const qint64 first = core::kFirstUserGameSlot;
        const auto languageChange = [&window] {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&window, &change);
        };
        const std::vector<std::pair<const char *, std::function<void()>>> walk = {
            {"the start", [] {}},
            {"the later pages made",
             [pages] { QVERIFY(QTest::qWaitFor([pages] { return pages->everyPageMade(); })); }},
            {"the CD-ROM page", [&] { show(ShellPage::CdRom); }},
            {"the game information after it", [&] { show(ShellPage::GameInfo); }},
            {"a language change", languageChange},
            {"an emulator change", [] { emit AppEvents::instance().emulatorChanged(); }},
            {"the hard disk page", [&] { show(ShellPage::HardDisk); }},
            {"another game", [&] { QVERIFY(window.parts().games->selectSlot(first + 1)); }},
            {"the CPU page after it", [&] { show(ShellPage::Cpu); }},
            {"a language change there", languageChange},
            {"the floppy page", [&] { show(ShellPage::Floppy); }},
            {"the first game again", [&] { QVERIFY(window.parts().games->selectSlot(first)); }},
            {"the game edited elsewhere",
             [first] {
                 editSlot(first,
                          [](GameSlot &g) { g.DrivesMntType[0] = g.DrivesMntType[0] ? 0 : 1; });
             }},
            {"the CD-ROM page again", [&] { show(ShellPage::CdRom); }},
            {"an emulator change there", [] { emit AppEvents::instance().emulatorChanged(); }},
            {"the memory page", [&] { show(ShellPage::Memory); }},
        };
        for (const auto &[step, act] : walk) {
            act();
            if (QTest::currentTestFailed())
                return;
            QCoreApplication::processEvents();
            QVERIFY2(App.ShowFldrDiskSizeVar == onScreen(), step);
        }
        QVERIFY(program.quitByCloseButton());
    }

    // Looking at every page of every game changes nothing stored: the list is not written.
    void visitingEveryPageWritesNothing()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        const QByteArray before = fileBytes(gamesList());
        const QDateTime written = QFileInfo(gamesList()).lastModified();
        // A file written again from now on has a later time.
        QTest::qWait(20);
        MainWindow &window = *program.window;
        int visited = 0;
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot) {
            if (!window.parts().games->selectSlot(slot))
                continue;
            ++visited;
            for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages())
                item(window, entry.item)->trigger();
        }
        QCOMPARE(visited, 2);
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(fileBytes(gamesList()), before);
        QCOMPARE(QFileInfo(gamesList()).lastModified(), written);
    }

    void droppedItemsGoToTheOpenerInTurn()
    {
        QTemporaryDir folder;
        const QString dir = folder.path();
        for (const char *name : {"one.exe", "two.COM", "three.bat", "notes.txt", "gone.exe"})
            putFile(dir + QLatin1Char('/') + QLatin1String(name), "x");
        QList<QUrl> urls = {QUrl::fromLocalFile(dir + "/one.exe"),
                            QUrl::fromLocalFile(dir + "/gone.exe"),
                            QUrl(QStringLiteral("https://example.org/game.exe")),
                            QUrl::fromLocalFile(dir + "/two.COM"),
                            QUrl::fromLocalFile(dir + "/notes.txt"),
                            QUrl::fromLocalFile(dir + "/three.bat")};
        QFile::remove(dir + "/gone.exe");
        // Named as a program and an image, but nothing to open.
        QCOMPARE(::mkfifo(QFile::encodeName(dir + "/pipe.exe").constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), dir + "/device.img"));
        const QList<QUrl> nothingToOpen
            = {QUrl::fromLocalFile(dir + "/pipe.exe"), QUrl::fromLocalFile(dir + "/device.img")};
        urls.insert(2, nothingToOpen.first());
        urls.append(nothingToOpen.last());

        App.CurrentSelGame = 20;
        QStringList opened;
        QList<qint64> selectedWhileOpening;
        QList<core::DocumentArrival> arrivals;
        const core::DocumentOpener opener
            = [&](const QString &path, core::DocumentArrival arrival) {
                  opened << QFileInfo(path).fileName();
                  arrivals << arrival;
                  selectedWhileOpening << App.CurrentSelGame;
                  return false; // the opener's refusal changes nothing of the drop
              };
        QVERIFY(mainwindow::acceptsDrop(urls));
        QCOMPARE(mainwindow::openDroppedItems(urls, opener), 3);
        QCOMPARE(opened, QStringList({"one.exe", "two.COM", "three.bat"}));
        // Its questions say the items were dropped.
        QCOMPARE(arrivals, QList<core::DocumentArrival>(3, core::DocumentArrival::Dropped));
        // The opener is given the item; the selection is not borrowed for it.
        QCOMPARE(selectedWhileOpening, QList<qint64>({20, 20, 20}));
        QCOMPARE(App.CurrentSelGame, 20);
        QVERIFY(!mainwindow::acceptsDrop({QUrl::fromLocalFile(dir + "/notes.txt"),
                                          QUrl(QStringLiteral("https://example.org/a.exe"))}));
        QVERIFY(!mainwindow::acceptsDrop(nothingToOpen));

        // Dropped on the window, the same items reach the opener.
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        program.window->setDocumentOpenerForTesting(opener);
        opened.clear();
        QVERIFY(dropUrls(program.window.get(), urls));
        QTRY_COMPARE(opened, QStringList({"one.exe", "two.COM", "three.bat"}));
        QVERIFY(program.quitByCloseButton());
    }

    // An item the drag names more than once (in two spellings, through a link to it) is asked
    // about once, and so is a folder dropped with items inside it, before or after them: the
    // folder's own question offers its programs.
    void droppedItemsAreAskedAboutOnce()
    {
        QTemporaryDir folder;
        const QString dir = folder.path();
        QVERIFY(QDir().mkpath(dir + "/KEEN/DATA"));
        putFile(dir + "/one.exe", "x");
        putFile(dir + "/KEEN/keen.exe", "x");
        putFile(dir + "/KEEN/DATA/setup.bat", "x");
        QVERIFY(QFile::link(dir + "/one.exe", dir + "/link.exe"));
        QUrl viaLocalhost = QUrl::fromLocalFile(dir + "/one.exe");
        viaLocalhost.setHost(QStringLiteral("localhost"));
        const QList<QUrl> urls = {QUrl::fromLocalFile(dir + "/KEEN/keen.exe"),
                                  QUrl::fromLocalFile(dir + "/one.exe"),
                                  viaLocalhost,
                                  QUrl::fromLocalFile(dir + "/link.exe"),
                                  QUrl::fromLocalFile(dir + "/./one.exe"),
                                  QUrl::fromLocalFile(dir + "/KEEN"),
                                  QUrl::fromLocalFile(dir + "/KEEN/"),
                                  QUrl::fromLocalFile(dir + "/KEEN/DATA/setup.bat"),
                                  QUrl::fromLocalFile(dir + "/KEEN/DATA")};
        QStringList opened;
        const core::DocumentOpener opener = [&](const QString &path, core::DocumentArrival) {
            opened << QDir(dir).relativeFilePath(path);
            return true;
        };
        QCOMPARE(mainwindow::openDroppedItems(urls, opener), 2);
        QCOMPARE(opened, QStringList({"one.exe", "KEEN"}));

        // Dropped on the window, too.
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        program.window->setDocumentOpenerForTesting(opener);
        opened.clear();
        QVERIFY(dropUrls(program.window.get(), urls));
        QTRY_COMPARE(opened, QStringList({"one.exe", "KEEN"}));
        QVERIFY(program.quitByCloseButton());
    }

    // A question of a dropped item the user cancels stops the rest of that drop, whether its
    // items wait behind the question's window or are still to be handed on: hundreds of items
    // need not be answered one by one. So it does for the items the file manager hands over
    // together (at the start, or to the running program). The next drop is asked about as ever.
    // Items the file manager hands over together are asked about once each, as a drop's are:
    // one named twice, in another spelling or through a link to it.
    void handedOverItemsAreAskedAboutOnce()
    {
        QTemporaryDir folder;
        const QString dir = folder.path();
        putFile(dir + "/go.bat", "x");
        QVERIFY(QFile::link(dir + "/go.bat", dir + "/link.bat"));
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        const documents::DocumentDialogs installed = documents::documentDialogs();
        const auto restore
            = qScopeGuard([&installed] { documents::setDocumentDialogs(installed); });
        QStringList asked;
        QStringList read;
        documents::DocumentDialogs dialogs;
        // Each batch file is read, which goes on to the next item.
        dialogs.askBatch = [&](const QString &name, bool, bool, std::function<void(int)> done) {
            asked << name;
            QTimer::singleShot(0, [done] { done(documents::BatchRead); });
        };
        dialogs.showText = [&read](const QString &path) { read << path; };
        dialogs.windowOpen = [] { return false; };
        documents::setDocumentDialogs(dialogs);
        documents::openDocuments(
            {dir + "/go.bat", dir + "/go.bat", dir + "/./go.bat", dir + "/link.bat"});
        QTRY_COMPARE(read.size(), 1);
        // The copies of the same file bring no second question a moment later.
        QTest::qWait(300);
        QCOMPARE(asked, QStringList {"go.bat"});
        QCOMPARE(read.size(), 1);
        QVERIFY(program.quitByCloseButton());
    }

    void cancellingAQuestionStopsTheRestOfTheDrop_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("program") << QStringLiteral("one.exe") << false;
        QTest::newRow("batch file") << QStringLiteral("go.bat") << false;
        QTest::newRow("folder") << QStringLiteral("GAME") << false;
        QTest::newRow("folder holding Windows") << QStringLiteral("WIN31") << false;
        QTest::newRow("program handed over") << QStringLiteral("one.exe") << true;
        QTest::newRow("folder handed over") << QStringLiteral("GAME") << true;
    }

    void cancellingAQuestionStopsTheRestOfTheDrop()
    {
        QFETCH(QString, first);
        QFETCH(bool, handedOver);
        QTemporaryDir folder;
        const QString dir = folder.path();
        QVERIFY(QDir().mkpath(dir + "/GAME"));
        QVERIFY(QDir().mkpath(dir + "/WIN31/WINDOWS"));
        for (const char *name : {"one.exe", "two.exe", "three.com", "go.bat", "GAME/game.exe",
                                 "WIN31/WINDOWS/WIN.COM"})
            putFile(dir + QLatin1Char('/') + QLatin1String(name), "x");

        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        // Every question answered with Cancel.
        struct CancellingSink : RecordingSink
        {
            int ask(const QString &text, const QString &detail, const QStringList &buttons,
                    int defaultIndex, int cancelIndex) override
            {
                RecordingSink::ask(text, detail, buttons, defaultIndex, cancelIndex);
                return cancelIndex;
            }
        } sink;
        const documents::DocumentDialogs installed = documents::documentDialogs();
        const auto restore
            = qScopeGuard([&installed] { documents::setDocumentDialogs(installed); });
        QStringList asked;
        documents::DocumentDialogs dialogs;
        dialogs.askMount
            = [&](const documents::MountRequest &request, const documents::MountChoice &,
                  std::function<void(std::optional<documents::MountChoice>)> done) {
                  asked << QFileInfo(request.path).fileName();
                  // Answered as the window answers, after the drop's other items came.
                  QTimer::singleShot(0, [done] { done(std::nullopt); });
              };
        dialogs.askBatch = [&](const QString &name, bool, bool, std::function<void(int)> done) {
            asked << name;
            QTimer::singleShot(0, [done] { done(documents::BatchCancel); });
        };
        dialogs.windowOpen = [] { return false; };
        documents::setDocumentDialogs(dialogs);

        const auto dropOn = [&](const QStringList &names) {
            if (handedOver) {
                QStringList paths;
                for (const QString &name : names)
                    paths << dir + QLatin1Char('/') + name;
                documents::openDocuments(paths);
                return;
            }
            QList<QUrl> urls;
            for (const QString &name : names)
                urls << QUrl::fromLocalFile(dir + QLatin1Char('/') + name);
            QVERIFY(dropUrls(program.window.get(), urls));
        };
        const auto questions = [&] { return int(sink.questions.size() + asked.size()); };
        dropOn({first, "two.exe", "three.com"});
        QTRY_COMPARE(questions(), 1);
        // One drop asks once: no second question a moment later.
        QTest::qWait(300);
        QCOMPARE(questions(), 1);
        dropOn({"two.exe", "three.com"});
        QTRY_COMPARE(questions(), 2);
        QTest::qWait(300);
        QCOMPARE(questions(), 2);
        QVERIFY(program.quitByCloseButton());
    }

    // A dropped folder the drive guard keeps from DOS is told as the guard tells that place: a
    // folder of the system with the warning about a boot drive, the program's own folders, the
    // emulators' settings and the caches by what they are.
    void droppedFolderRefusedByTheGuardIsToldWhy_data()
    {
        QTest::addColumn<QString>("place"); // below the data folder, or "~/..." or "/..."
        QTest::addColumn<QString>("told");
        QTest::newRow("data folder") << QString() << QStringLiteral("Morvalinth's data folder");
        QTest::newRow("profile folder")
            << QStringLiteral("Configurations/Keen") << QStringLiteral("a game's profile folder");
        QTest::newRow("emulator settings") << QStringLiteral("Emulator Settings/dosbox")
                                           << QStringLiteral("the emulator's settings folder");
        QTest::newRow("a run's home") << QStringLiteral("Emulator Settings/DOSBox Staging/run-1")
                                      << QStringLiteral("the emulator's settings folder");
        QTest::newRow("cache") << QStringLiteral("~/.cache/games")
                               << QStringLiteral("where your programs keep their caches");
        QTest::newRow("system folder")
            << QStringLiteral("/usr") << QStringLiteral("Please do not mount a boot drive");
        // The folder dropped is a link to the data folder.
        QTest::newRow("a link to the data folder")
            << QStringLiteral("~/LinkedGame") << QStringLiteral("Morvalinth's data folder");
    }

    void droppedFolderRefusedByTheGuardIsToldWhy()
    {
        QFETCH(QString, place);
        QFETCH(QString, told);
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        const QString own = QDir::cleanPath(data::programFolderPath());
        const QString folder = place.startsWith(u'/') ? place
            : place.startsWith(u'~')                  ? QDir::homePath() + place.mid(1)
            : place.isEmpty()                         ? own
                                                      : own + u'/' + place;
        const bool link = place == QLatin1String("~/LinkedGame");
        if (link)
            QVERIFY(QFile::link(own, folder));
        const auto unlink = qScopeGuard([&] {
            if (link)
                QFile::remove(folder);
        });
        QVERIFY(QDir().mkpath(folder));
        if (!place.startsWith(u'/'))
            putFile(folder + QStringLiteral("/keen.exe"), "x");
        RecordingSink sink;
        QVERIFY((dropUrls(program.window.get(), {QUrl::fromLocalFile(folder)})));
        QTRY_COMPARE(sink.warnings.size(), 1);
        QVERIFY2(sink.warnings.first().contains(told), qPrintable(sink.warnings.first()));
        QVERIFY2(sink.warnings.first().contains(core::shownName(folder)) || place.startsWith(u'/'),
                 qPrintable(sink.warnings.first()));
        // No run was made: nothing was left out of one, and no line of DOS is named.
        QVERIFY2(!sink.warnings.first().contains(u"out of the run")
                     && !sink.warnings.first().contains(u"mount c"),
                 qPrintable(sink.warnings.first()));
        QVERIFY(sink.questions.isEmpty());
        QVERIFY(program.quitByCloseButton());
    }

    // A file address may name its computer, as the drag-and-drop protocol of X asks:
    // "file://localhost/..." or the machine's own name is a file of this computer; a file of
    // another host is no item here, even where a folder of the host's name lies at the top.
    void droppedFileAddressesNamingAHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("taken");
        QTest::newRow("none") << QString() << true;
        QTest::newRow("localhost") << QStringLiteral("localhost") << true;
        QTest::newRow("this machine") << QSysInfo::machineHostName() << true;
        QTest::newRow("another host") << QStringLiteral("fileserver.example.org") << false;
    }

    void droppedFileAddressesNamingAHost()
    {
        QFETCH(QString, host);
        QFETCH(bool, taken);
        QTemporaryDir folder;
        const QString program = folder.path() + QStringLiteral("/keen.exe");
        putFile(program, "x");
        QUrl url = QUrl::fromLocalFile(program);
        url.setHost(host);
        QVERIFY2(url.isValid() && url.isLocalFile(), qPrintable(url.toString()));
        QCOMPARE(mainwindow::acceptsDrop({url}), taken);
        QCOMPARE(mainwindow::droppedPaths({url}), taken ? QStringList {program} : QStringList());
        QStringList opened;
        const core::DocumentOpener opener = [&](const QString &path, core::DocumentArrival) {
            opened << path;
            return true;
        };
        QCOMPARE(mainwindow::openDroppedItems({url}, opener), taken ? 1 : 0);
        QCOMPARE(opened, taken ? QStringList {program} : QStringList());
        QVERIFY(mainwindow::unnamableDroppedPaths({url}).isEmpty());

        // A folder whose name is not UTF-8 is told where it is a file of this computer.
        const QByteArray odd = QFile::encodeName(folder.path()) + "/Spiel\xfc";
        QCOMPARE(::mkdir(odd.constData(), 0755), 0);
        QUrl oddUrl = QUrl::fromEncoded("file://" + odd.toPercentEncoding("/"));
        oddUrl.setHost(host);
        QCOMPARE(mainwindow::acceptsDrop({oddUrl}), taken);
        QCOMPARE(mainwindow::unnamableDroppedPaths({oddUrl}).size(), taken ? 1 : 0);
        QCOMPARE(::rmdir(odd.constData()), 0);
    }

    // A folder's address may end in a slash (a web browser's list of a folder writes its folders
    // so). The folder is handed on as the command line hands it, without the slash: the opener
    // knows an item by its name, which such a path lacks, and would let the drop the window took
    // do nothing.
    void droppedFolderAddressEndingInASlash()
    {
        QTemporaryDir folder;
        const QString game = folder.path() + QStringLiteral("/KEEN");
        QVERIFY(QDir().mkpath(game));
        putFile(game + QStringLiteral("/keen.exe"), "x");
        for (const QString &address :
             {game + u'/', game + QStringLiteral("//"), game + QStringLiteral("/./")}) {
            const QUrl url = QUrl::fromLocalFile(address);
            QVERIFY(mainwindow::acceptsDrop({url}));
            const QStringList handed = mainwindow::droppedPaths({url});
            QCOMPARE(handed.size(), 1);
            QCOMPARE(documents::routeDocument(QFileInfo(handed.first())).route,
                     documents::DocumentRoute::Folder);
            QCOMPARE(handed, QStringList {game});
        }
        // A folder whose name is not UTF-8 is told by the same path.
        const QByteArray odd = QFile::encodeName(folder.path()) + "/Spiel\xfc";
        QCOMPARE(::mkdir(odd.constData(), 0755), 0);
        const QUrl oddUrl = QUrl::fromEncoded("file://" + odd.toPercentEncoding("/") + "/");
        QCOMPARE(mainwindow::unnamableDroppedPaths({oddUrl}),
                 QStringList {folder.path() + QStringLiteral("/Spiel\uFFFD")});
        QCOMPARE(::rmdir(odd.constData()), 0);
    }

    // The window opens a dropped item where it lies and never takes it over: a move the drag
    // proposes (Shift held, or a source that moves by default) is answered as a copy, or as a link
    // where the source offers no copy, so that the source does not remove its item as moved away.
    // The item is opened all the same.
    void droppedItemsAreNotTakenAsMoved_data()
    {
        QTest::addColumn<Qt::DropActions>("possible");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<Qt::DropAction>("answer");
        const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QTest::newRow("Shift held")
            << all << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::CopyAction;
        QTest::newRow("move or copy, Shift held")
            << (Qt::CopyAction | Qt::MoveAction) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << Qt::CopyAction;
        QTest::newRow("move or link, Shift held")
            << (Qt::MoveAction | Qt::LinkAction) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << Qt::LinkAction;
        QTest::newRow("move or link")
            << (Qt::MoveAction | Qt::LinkAction) << Qt::KeyboardModifiers() << Qt::LinkAction;
        QTest::newRow("no keys") << all << Qt::KeyboardModifiers() << Qt::CopyAction;
        QTest::newRow("Control and Shift: a link")
            << all << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
            << Qt::LinkAction;
    }

    void droppedItemsAreNotTakenAsMoved()
    {
        QFETCH(Qt::DropActions, possible);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(Qt::DropAction, answer);
        QTemporaryDir folder;
        putFile(folder.path() + "/keen.exe", "x");
        QStringList opened;
        const core::DocumentOpener opener = [&](const QString &path, core::DocumentArrival) {
            opened << QFileInfo(path).fileName();
            return true;
        };
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        program.window->setDocumentOpenerForTesting(opener);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder.path() + "/keen.exe")});
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, possible, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(program.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), answer);
        QDragMoveEvent move(at, possible, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(program.window.get(), &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(move.dropAction(), answer);
        QDropEvent drop(at, possible, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(program.window.get(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), answer);
        QTRY_COMPARE(opened, QStringList {"keen.exe"});
        QVERIFY(program.quitByCloseButton());
    }

    // A dropped folder or program whose path is not UTF-8 (a Latin-1 folder of a DOS archive):
    // Qt reads its address as a path that names nothing, so the program cannot name it again.
    // The drop is taken and the item told, as the documents handed on at the start are; the
    // other items of the drag are opened as ever.
    void droppedItemsOfNamesNotUtf8AreTold()
    {
        QTemporaryDir folder;
        const QByteArray raw = QFile::encodeName(folder.path());
        const QByteArray odd = raw + "/Spiel\xfc";
        QCOMPARE(::mkdir(odd.constData(), 0755), 0);
        putFile(folder.path() + "/one.exe", "x");
        const QUrl oddUrl = QUrl::fromEncoded("file://" + odd.toPercentEncoding("/"));
        QVERIFY(oddUrl.isLocalFile());
        const QList<QUrl> urls {oddUrl, QUrl::fromLocalFile(folder.path() + "/one.exe")};
        const QString shown = folder.path() + QStringLiteral("/Spiel\uFFFD");
        QVERIFY(mainwindow::acceptsDrop({oddUrl}));
        QCOMPARE(mainwindow::unnamableDroppedPaths(urls), QStringList {shown});
        QVERIFY(mainwindow::unnamableDroppedPaths(
                    {QUrl::fromLocalFile(folder.path() + "/one.exe"),
                     QUrl(QStringLiteral("https://example.org/Spiel%FC"))})
                    .isEmpty());

        QStringList opened;
        const core::DocumentOpener opener = [&](const QString &path, core::DocumentArrival) {
            opened << QFileInfo(path).fileName();
            return true;
        };
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        program.window->setDocumentOpenerForTesting(opener);
        RecordingSink sink;
        QVERIFY(dropUrls(program.window.get(), urls));
        QTRY_COMPARE(sink.warnings.size(), 1);
        QCOMPARE(opened, QStringList {"one.exe"});
        QVERIFY2(sink.warnings.first().contains(u"(UTF-8)")
                     && sink.warnings.first().endsWith(u'\n' + shown),
                 qPrintable(sink.warnings.first()));
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(::rmdir(odd.constData()), 0);
    }

    // An item of a network place or device a file manager reaches (GVFS and KIO hand on their
    // sftp:, smb: or mtp: addresses as they are) lies in no folder of this computer: the drop is
    // taken and the user told why nothing came of those items, as the other items are opened.
    // A password in an address is not shown.
    void droppedItemsOfNetworkPlacesAreTold()
    {
        QTemporaryDir folder;
        putFile(folder.path() + "/one.exe", "x");
        const QList<QUrl> remote
            = {QUrl(QStringLiteral("sftp://bob:secret@example.org/games/KEEN")),
               QUrl(QStringLiteral("smb://nas/share/Spiele/keen.exe")),
               QUrl(QStringLiteral("SMB://nas/share/Spiele/keen.exe")),
               QUrl(QStringLiteral("mtp://Phone_1234/Internal/doom.zip")),
               QUrl(QStringLiteral("davs://cloud.example.org/dos/"))};
        const QStringList shown = {QStringLiteral("sftp://bob@example.org/games/KEEN"),
                                   QStringLiteral("smb://nas/share/Spiele/keen.exe"),
                                   QStringLiteral("mtp://phone_1234/Internal/doom.zip"),
                                   QStringLiteral("davs://cloud.example.org/dos/")};
        for (const QUrl &url : remote)
            QVERIFY2(mainwindow::acceptsDrop({url}), qPrintable(url.toString()));
        QCOMPARE(mainwindow::remoteDroppedItems(remote), shown);
        // Web addresses and the trash are no network places of a file manager.
        QVERIFY(!mainwindow::acceptsDrop({QUrl(QStringLiteral("https://example.org/keen.exe")),
                                          QUrl(QStringLiteral("trash:///keen.exe"))}));

        QStringList opened;
        const core::DocumentOpener opener = [&](const QString &path, core::DocumentArrival) {
            opened << QFileInfo(path).fileName();
            return true;
        };
        ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        program.window->setDocumentOpenerForTesting(opener);
        RecordingSink sink;
        for (const bool withLocal : {false, true}) {
            sink.warnings.clear();
            opened.clear();
            QVERIFY((dropUrls(
                program.window.get(),
                withLocal ? remote + QList<QUrl> {QUrl::fromLocalFile(folder.path() + "/one.exe")}
                          : remote)));
            QTRY_COMPARE(sink.warnings.size(), 1);
            QCOMPARE(opened, withLocal ? QStringList {"one.exe"} : QStringList());
            QCOMPARE(sink.warnings.first(),
                     mainwindow::remoteItemsText() + u'\n' + shown.join(u'\n'));
            QVERIFY(!sink.warnings.first().contains(u"secret"));
        }
        QVERIFY(program.quitByCloseButton());
    }

    // Each run is brought to the front once, a second after its start, unless it ended first;
    // with the preference set the window minimises once per run. Nothing is written to the
    // emulator's input.
    void runsAreFollowed_data()
    {
        QTest::addColumn<int>("sleepMs");
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<int>("asks");
        QTest::newRow("still running") << 2500 << false << 1;
        QTest::newRow("ended before") << 0 << false << 0;
        QTest::newRow("minimising") << 2500 << true << 1;
    }
    void runsAreFollowed()
    {
        QFETCH(int, sleepMs);
        QFETCH(bool, minimise);
        resetAppForTesting();
        App.RunDelay = 0;
        App.mvminimize = minimise;
        mainwindow::RunDuties duties;
        int asks = 0;
        duties.setBringToFrontForTesting([&asks](emulator::EmulatorRun *) { ++asks; });
        QSignalSpy minimised(&duties, &mainwindow::RunDuties::minimiseRequested);

        QTemporaryDir folder;
        const QString input = folder.filePath(QStringLiteral("stdin"));
        auto *run
            = new emulator::EmulatorRun({QStringLiteral(MV_FAKE_EMULATOR), {}, folder.path(), {}});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MV_FAKE_SLEEP_MS"), QString::number(sleepMs));
        environment.insert(QStringLiteral("MV_FAKE_STDIN"), input);
        run->setEnvironment(environment);
        emulator::Runs::instance().setCurrent(run);
        QVERIFY(run->start());
        // Ends once the run's ask would have been made, whether the run still goes or not (a
        // coarse timer of a second may fire 5 % late).
        bool askDue = false;
        QTimer::singleShot(mainwindow::bringToFrontDelayMs(App.RunDelay) * 11 / 10,
                           Qt::PreciseTimer, [&askDue] { askDue = true; });
        // The console's wait wheel shows until the ask is made or the run has gone.
        QCOMPARE(App.activateVar, qint64(1));
        QVERIFY(waitForEnd(run));
        QTRY_VERIFY_WITH_TIMEOUT(askDue, 10000);
        QCOMPARE(asks, sleepMs > 0 ? 1 : 0);
        QCOMPARE(App.activateVar, qint64(0));
        QCOMPARE(minimised.count(), minimise ? 1 : 0);
        QTRY_VERIFY(QFileInfo::exists(input));
        QCOMPARE(fileBytes(input), QByteArray());
    }

    // Boxer's warning reaches the user once per run, however often the output changes.
    void boxerWarningOncePerRun()
    {
        resetAppForTesting();
        App.CurrentDOSbName = core::EmulatorVariant::Boxer;
        RecordingSink sink;
        mainwindow::RunDuties duties;
        duties.setBringToFrontForTesting([](emulator::EmulatorRun *) {});
        for (int round = 0; round < 2; ++round) {
            auto *run = new emulator::EmulatorRun({QStringLiteral(MV_FAKE_EMULATOR), {}, {}, {}});
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("MV_FAKE_OUTPUT"),
                               QStringLiteral("Boxer.sdef warning: no dictionary\nmore output"));
            run->setEnvironment(environment);
            emulator::Runs::instance().setCurrent(run);
            QVERIFY(run->start());
            QVERIFY(waitForEnd(run));
            QCoreApplication::processEvents();
            QCOMPARE(sink.messages.size(), round + 1);
            QVERIFY(sink.messages.last().contains(QLatin1String(".sdef warning")));
        }
    }

    void minimisingForARunAndComingBack()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        const QString longTitle = QStringLiteral("Morvalinth (%1)")
                                      .arg(slotAt(App.CurrentSelGame).GameTitle.toString());
        QCOMPARE(window.windowTitle(), longTitle);
        App.mvminimize = true;
        auto *run = new emulator::EmulatorRun({QStringLiteral(MV_FAKE_EMULATOR), {}, {}, {}});
        emulator::Runs::instance().setCurrent(run);
        QVERIFY(run->start());
        QVERIFY(App.Waitformaximize);
        QCOMPARE(window.windowTitle(), QStringLiteral("Morvalinth"));
        window.toggleMinimised();
        QVERIFY(!App.Waitformaximize);
        QCOMPARE(window.windowTitle(), longTitle);
        QVERIFY(waitForEnd(run));
        QVERIFY(program.quitByCloseButton());
    }

    // The title bar and the remove button's tool tip name the chosen game as its title is
    // written: Qt reads "[*]" in a window's title as the place of the mark of unsaved changes, and
    // a tool tip that looks like markup as markup; a screen reader reads the tip as written too.
    void titleBarNamesTheGameAsWritten()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        const qint64 chosen = App.CurrentSelGame;
        const QString title = QStringLiteral("<b>Doom</b> [*] Edition");
        QVERIFY(editSlot(chosen, [&title](GameSlot &g) { g.GameTitle = title; }));
        window.toggleMinimised();
        window.toggleMinimised();
        QCoreApplication::processEvents();
        QVERIFY2(window.windowHandle()->title().contains(u'(' + title + u')'),
                 qPrintable(window.windowHandle()->title()));
        auto *remove = window.findChild<QToolButton *>(QStringLiteral("RemoveGmsBtn"));
        QVERIFY(remove);
        QTextDocument shown;
        shown.setHtml(remove->toolTip());
        QVERIFY2(shown.toPlainText().contains(title), qPrintable(remove->toolTip()));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(remove);
        QVERIFY(reader);
        QVERIFY2(reader->text(QAccessible::Description).contains(title),
                 qPrintable(reader->text(QAccessible::Description)));
        QVERIFY(program.quitByCloseButton());
    }

    // One size for every list, chosen with the letters or the slider, kept across a restart.
    // The area asks for what its pages need after each change to one of them, shown or hidden,
    // as an area built afresh with the pages as they are then.
    void pageAreaAsksForWhatItsPagesNeed()
    {
        resetAppForTesting();
        TwoPages area(words(8), words(8));
        const auto sameAsAFreshArea = [&area](const char *step) {
            QCoreApplication::processEvents();
            TwoPages fresh(area.shown->label()->text(), area.hidden->label()->text());
            fresh.host.setFont(area.host.font());
            fresh.host.setLeastWidth(area.host.leastWidth());
            QCoreApplication::processEvents();
            QVERIFY2(area.host.sizeHint() == fresh.host.sizeHint(), step);
            QVERIFY2(area.host.minimumSizeHint() == fresh.host.minimumSizeHint(), step);
        };
        const QSize first = area.host.sizeHint();
        sameAsAFreshArea("at first");

        area.shown->next = words(900);
        area.shown->label()->setText(area.shown->next);
        QCoreApplication::processEvents();
        QVERIFY(area.host.sizeHint().height() > first.height());
        sameAsAFreshArea("the page on screen grew");
        area.shown->next = words(2);
        area.shown->label()->setText(area.shown->next);
        sameAsAFreshArea("the page on screen shrank");
        // A hidden page shown afresh by its own (the keyboard page after an emulator change),
        // then brought on screen.
        area.hidden->next = words(400);
        area.hidden->showNoGame();
        sameAsAFreshArea("a hidden page grew");
        area.host.showPage(ShellPage::HardDisk, -1);
        sameAsAFreshArea("the other page grew");
        area.host.showPage(ShellPage::Floppy, -1);
        sameAsAFreshArea("the first page back");

        area.host.setFont(QFont(area.host.font().family(), area.host.font().pointSize() + 6));
        sameAsAFreshArea("a larger font");
        area.host.setLeastWidth(40);
        sameAsAFreshArea("a least width");
    }

    // A page cut at the area's first width keeps a margin at the cut edge. The area is then given
    // room enough while it is still hidden, and shown: the page's controls take the whole page,
    // not the width they had beside the margin.
    void pageControlsFillThePageOnceItIsNoLongerCut()
    {
        resetAppForTesting();
        auto *page = new TextPage(words(3));
        auto *field = new QLineEdit;
        field->setMinimumWidth(700);
        page->layout()->addWidget(field);
        mainwindow::PageHostWidget host;
        host.setPage(ShellPage::Floppy, page);
        host.showPage(ShellPage::Floppy, -1);
        QCoreApplication::processEvents();
        host.resize(900, 400);
        host.show();
        QCoreApplication::processEvents();
        QCOMPARE(page->width(), host.width());
        QCOMPARE(page->layout()->geometry(), page->rect());
        const QMargins margins = page->layout()->contentsMargins();
        QCOMPARE(field->width(), page->width() - margins.left() - margins.right());
    }

    // A page cut at the area's width keeps a margin at its cut edge, so that its cut text does
    // not run into the window's edge: at the right, or at the left in a mirrored area (a language
    // written from right to left), which shows a page from its right.
    void aCutPageKeepsAMarginAtItsCutEdge_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("mirrored") << Qt::RightToLeft;
    }
    void aCutPageKeepsAMarginAtItsCutEdge()
    {
        QFETCH(Qt::LayoutDirection, direction);
        resetAppForTesting();
        auto *page = new TextPage(words(3));
        auto *field = new QLineEdit;
        field->setMinimumWidth(700);
        page->layout()->addWidget(field);
        mainwindow::PageHostWidget host;
        host.setLayoutDirection(direction);
        host.setPage(ShellPage::Floppy, page);
        host.showPage(ShellPage::Floppy, -1);
        // Narrower than the page, as the window gives it at its largest text size.
        host.setLeastWidth(200);
        host.resize(400, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::processEvents();
        auto *area = qobject_cast<QAbstractScrollArea *>(page->parentWidget()->parentWidget());
        QVERIFY(area);
        const QRect inside = area->contentsRect();
        const QRect shown = area->viewport()->geometry();
        const int atCut = direction == Qt::LeftToRight ? inside.right() - shown.right()
                                                       : shown.left() - inside.left();
        const int atStart = direction == Qt::LeftToRight ? shown.left() - inside.left()
                                                         : inside.right() - shown.right();
        QVERIFY2(
            atCut >= 8 && atStart == 0,
            qPrintable(
                QStringLiteral("%1 px at the cut edge, %2 at the start").arg(atCut).arg(atStart)));
    }

    // The game information page cut at its area's end (beside the lists at their largest text
    // size on a small screen) keeps its Edit buttons in sight where it starts, under their fields;
    // in an area wide enough they stand beside them.
    void gameInfoEditButtonsStayInSight_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::newRow("narrow") << Qt::LeftToRight << 240 << false;
        QTest::newRow("narrow, mirrored") << Qt::RightToLeft << 240 << false;
        QTest::newRow("wide") << Qt::LeftToRight << 900 << true;
        QTest::newRow("wide, mirrored") << Qt::RightToLeft << 900 << true;
    }
    void gameInfoEditButtonsStayInSight()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, width);
        QFETCH(bool, beside);
        resetAppForTesting();
        App.Games.resize(1);
        App.Games[0].GameTitle = QStringLiteral("Starlight Courier of the Outer Rim");
        App.Games[0].GameDescription[0]
            = SlotText(QStringLiteral("A platform game of long words: Geschicklichkeitsspiel"));
        auto *page = new mainwindow::GameInfoPage;
        page->setDialogOpener([](qint64, int) {});
        mainwindow::PageHostWidget host;
        host.setLayoutDirection(direction);
        host.setPage(ShellPage::GameInfo, page);
        host.showPage(ShellPage::GameInfo, 0);
        // The description's long word at a large text size makes the page wider than the area.
        QFont large = page->font();
        large.setPointSize(large.pointSize() + 14);
        page->findChild<QListWidget *>(QStringLiteral("GameDescrListbox"))->setFont(large);
        host.setLeastWidth(200);
        host.resize(width, 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QWidget *viewport = page->parentWidget();
        const auto *title = page->findChild<QLineEdit *>(QStringLiteral("GameInfoField0"));
        const auto *genre = page->findChild<QLineEdit *>(QStringLiteral("GameInfoField4"));
        for (const char *name : {"GmsinfoBtn1", "GmsinfoBtn2", "GmsinfoBtn3"}) {
            const auto *button = page->findChild<QPushButton *>(QString::fromLatin1(name));
            QVERIFY(button && button->isVisible());
            const QRect place(button->mapTo(viewport, QPoint(0, 0)), button->size());
            QVERIFY2(place.left() >= 0 && place.right() < viewport->width(),
                     qPrintable(QStringLiteral("%1 at %2..%3 of the %4 px in sight")
                                    .arg(QLatin1String(name))
                                    .arg(place.left())
                                    .arg(place.right())
                                    .arg(viewport->width())));
            if (button->objectName() == QLatin1String("GmsinfoBtn2"))
                continue;
            const QLineEdit *field
                = button->objectName() == QLatin1String("GmsinfoBtn3") ? title : genre;
            // Beside: in the field's row; else under it, at its start.
            QCOMPARE(button->y() == field->y(), beside);
            if (!beside) {
                QVERIFY(button->y() >= field->geometry().bottom());
                QCOMPARE(direction == Qt::LeftToRight ? button->x() : button->geometry().right(),
                         direction == Qt::LeftToRight ? field->x() : field->geometry().right());
            }
        }
    }

    // A mirrored window (a language written from right to left) lays its games list and its
    // pages out as the left-to-right one does, mirrored: the list stands at the window's right
    // edge and not past it, and neither part covers the handle between them, as the window
    // opens, after the pages are given more, after a drag of the handle and after a resize.
    void mirroredWindowPlacesItsPartsAsTheLeftToRightOne()
    {
        const QList<PartsInSplitter> leftToRight = partsAfterEachStep(Qt::LeftToRight);
        const QList<PartsInSplitter> mirrored = partsAfterEachStep(Qt::RightToLeft);
        QCOMPARE(leftToRight.size(), 4);
        QCOMPARE(mirrored.size(), leftToRight.size());
        const char *steps[] = {"opened", "pages given more", "handle dragged", "window narrower"};
        for (int step = 0; step < leftToRight.size(); ++step) {
            const PartsInSplitter &ltr = leftToRight.at(step);
            const PartsInSplitter &rtl = mirrored.at(step);
            const auto mirror = [&ltr](const QRect &place) {
                return QRect(ltr.width - place.x() - place.width(), place.y(), place.width(),
                             place.height());
            };
            const auto text = [&](const char *part, const QRect &wanted, const QRect &got) {
                return QStringLiteral("%1, %2: at %3,%4 %5x%6, not %7,%8 %9x%10")
                    .arg(QLatin1String(steps[step]), QLatin1String(part))
                    .arg(got.x())
                    .arg(got.y())
                    .arg(got.width())
                    .arg(got.height())
                    .arg(wanted.x())
                    .arg(wanted.y())
                    .arg(wanted.width())
                    .arg(wanted.height());
            };
            QCOMPARE(rtl.width, ltr.width);
            QVERIFY2(ltr.games.left() == 0 && ltr.games.right() + 1 == ltr.handle.left()
                         && ltr.handle.right() + 1 == ltr.pages.left()
                         && ltr.pages.right() == ltr.width - 1,
                     steps[step]);
            QVERIFY2(rtl.games == mirror(ltr.games),
                     qPrintable(text("games", mirror(ltr.games), rtl.games)));
            QVERIFY2(rtl.handle == mirror(ltr.handle),
                     qPrintable(text("handle", mirror(ltr.handle), rtl.handle)));
            QVERIFY2(rtl.pages == mirror(ltr.pages),
                     qPrintable(text("pages", mirror(ltr.pages), rtl.pages)));
        }
    }

    // A shown window given the other direction lays its parts out mirrored at once, its handle
    // too, and back again.
    void aShownWindowMirroredMirrorsItsParts()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.resize(1100, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const PartsInSplitter leftToRight = partsOf(window);
        const auto mirror = [&leftToRight](const QRect &place) {
            return QRect(leftToRight.width - place.x() - place.width(), place.y(), place.width(),
                         place.height());
        };
        window.setLayoutDirection(Qt::RightToLeft);
        const PartsInSplitter mirrored = partsOf(window);
        QCOMPARE(mirrored.games, mirror(leftToRight.games));
        QCOMPARE(mirrored.handle, mirror(leftToRight.handle));
        QCOMPARE(mirrored.pages, mirror(leftToRight.pages));
        window.setLayoutDirection(Qt::LeftToRight);
        const PartsInSplitter back = partsOf(window);
        QCOMPARE(back.games, leftToRight.games);
        QCOMPARE(back.handle, leftToRight.handle);
        QCOMPARE(back.pages, leftToRight.pages);
        QVERIFY(program.quitByCloseButton());
    }

    // However the split moves or the window grows, the lists and the games list fill the side of
    // the split they are given: no blank stands beside the games list where it could show more
    // of its titles.
    void theGamesListFillsItsSideOfTheSplit_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("lists at 12 pt") << 12;
        QTest::newRow("lists at 36 pt") << 36;
    }

    void theGamesListFillsItsSideOfTheSplit()
    {
        QFETCH(int, points);
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.applyListTextSize(points);
        window.resize(1360, 740);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSplitter *splitter = window.splitter();
        QSplitterHandle *handle = splitter->handle(1);
        auto *side = window.findChild<mainwindow::GamesListWidget *>();
        auto *games = window.findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        auto *lists = window.findChild<QTreeWidget *>(QStringLiteral("ListboxArea"));
        QVERIFY(side && games && lists);
        const auto drag = [handle](int by) { dragHandle(handle, by); };
        const std::pair<const char *, std::function<void()>> steps[] = {
            {"opened", [] {}},
            // As a window brought over from a wider screen keeps its width.
            {"window wider than its screen", [&window] { window.resize(1700, 740); }},
            {"handle dragged towards the pages", [&drag] { drag(300); }},
            {"handle dragged back", [&drag] { drag(-150); }},
            {"handle at its end by End", [handle] { QTest::keyClick(handle, Qt::Key_End); }},
            {"handle a step left by its key", [handle] { QTest::keyClick(handle, Qt::Key_Left); }},
            {"window narrower", [&window] { window.resize(1200, 740); }},
        };
        for (const auto &[name, step] : steps) {
            step();
            QCoreApplication::processEvents();
            const QRect list(games->mapTo(side, QPoint(0, 0)), games->size());
            const QRect bar(lists->mapTo(side, QPoint(0, 0)), lists->size());
            const int beside = side->contentsRect().right() - list.right();
            const int between = list.left() - bar.right() - 1 - side->layout()->spacing();
            QVERIFY2(beside <= 0 && between <= 0,
                     qPrintable(QStringLiteral("%1: side %2 px, left bar %3 px, games list %4 px, "
                                               "%5 px blank beside it, %6 px before it")
                                    .arg(QLatin1String(name))
                                    .arg(side->width())
                                    .arg(bar.width())
                                    .arg(list.width())
                                    .arg(beside)
                                    .arg(between)));
        }
        QVERIFY(program.quitByCloseButton());
    }

    // The screen's resolution changed under the window: the games column and the pages share
    // the new room as a window shown on that screen does, a smaller one by wrapped lists, a
    // larger one by lists that have their room again.
    void columnsShareTheRoomOfAResolutionChanged()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect usual = screen->geometry();
        const QRect usualRoom = screen->availableGeometry();
        const auto back = qScopeGuard(
            [screen, usual, usualRoom] { mvtest::changeScreenGeometry(screen, usual, usualRoom); });
        window.applyListTextSize(36);
        window.resize(1300, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *lists = window.findChild<QTreeWidget *>(QStringLiteral("ListboxArea"));
        QVERIFY(lists);
        const auto columns = [&window, lists] {
            QCoreApplication::processEvents();
            return QStringLiteral("left bar %1 px at least, %2; window %3 px at least")
                .arg(lists->minimumWidth())
                .arg(lists->wordWrap() ? QStringLiteral("wrapped") : QStringLiteral("one line"))
                .arg(window.minimumSizeHint().width());
        };
        // What a window shown on the screen as it is now has.
        const auto shownAnew = [&window, &columns] {
            window.hide();
            window.show();
            return columns();
        };
        const QString onLaptop = columns();
        QCOMPARE(shownAnew(), onLaptop);
        const struct
        {
            const char *name;
            QRect geometry;
        } steps[] = {{"larger", QRect(0, 0, 2560, 1440)},
                     {"smaller", usual},
                     {"much smaller", QRect(0, 0, 1024, 768)}};
        for (const auto &step : steps) {
            mvtest::changeScreenGeometry(screen, step.geometry, step.geometry);
            const QString now = columns();
            QVERIFY2(now == shownAnew(),
                     qPrintable(QStringLiteral("%1: %2, where a window shown there has %3")
                                    .arg(QLatin1String(step.name), now, columns())));
        }
        QVERIFY(program.quitByCloseButton());
    }

    void textSizeServesEveryList()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        auto *slider = window.findChild<QSlider *>(QStringLiteral("Slider1"));
        QWidget *larger = window.findChild<QWidget *>(QStringLiteral("SizeCanvas1"));
        QWidget *smaller = window.findChild<QWidget *>(QStringLiteral("SizeCanvas0"));
        QVERIFY(slider && larger && smaller);
        // The lists' column headers are captions: they keep the window's size.
        const auto everyListOfAt = [](const MainWindow &window, int points) {
            for (QAbstractItemView *list : window.findChildren<QAbstractItemView *>()) {
                const int wanted
                    = qobject_cast<QHeaderView *>(list) ? window.font().pointSize() : points;
                if (list->font().pointSize() != wanted)
                    return false;
            }
            return true;
        };
        const auto everyListAt = [&](int points) { return everyListOfAt(window, points); };
        slider->setValue(0);
        QCOMPARE(App.ShTSize[0], 12);
        const int steps[] = {16, 18, 24, 30, 36, 36};
        for (int points : steps) {
            QTest::mouseClick(larger, Qt::LeftButton);
            QCOMPARE(App.ShTSize[0], points);
            QCOMPARE(slider->value(), int(core::textSizePosition(points)));
            QVERIFY(everyListAt(points));
        }
        QTest::mouseClick(smaller, Qt::LeftButton);
        QCOMPARE(App.ShTSize[0], 30);
        slider->setValue(2);
        QCOMPARE(App.ShTSize[0], 18);
        QVERIFY(everyListAt(18));
        slider->setValue(5);
        QVERIFY(everyListAt(36));

        QVERIFY(program.quitByCloseButton());
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        QCOMPARE(App.ShTSize[0], 36);
        QCOMPARE(program.window->findChild<QSlider *>(QStringLiteral("Slider1"))->value(), 5);
        QVERIFY(everyListOfAt(*program.window, 36));
        // A size never set starts as 12.
        App.ShTSize[0] = 0;
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        QCOMPARE(App.ShTSize[0], 12);
        QVERIFY(everyListOfAt(*program.window, 12));
        QVERIFY(program.quitByCloseButton());
    }

    // The lists' text size is the main window's: a window of its own open beside it (the serial
    // ports counted) keeps the size of its list as the user changes the lists'.
    void textSizeLeavesTheListsOfOtherWindows()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        QWidget *larger = window.findChild<QWidget *>(QStringLiteral("SizeCanvas1"));
        auto *games = window.findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        QVERIFY(larger && games);
        QWidget *ports = openCountSerialPorts(window);
        QVERIFY(ports);
        auto *list = ports->findChild<QTreeWidget *>();
        QVERIFY(list);
        const int own = list->font().pointSize();
        const int caption = list->header()->font().pointSize();
        const int before = games->font().pointSize();
        QTest::mouseClick(larger, Qt::LeftButton);
        QVERIFY(games->font().pointSize() > before);
        QCOMPARE(list->font().pointSize(), own);
        QCOMPARE(list->header()->font().pointSize(), caption);
        ports->close();
        QVERIFY(program.quitByCloseButton());
    }

    // The line between the games list and the pages stays where the user dragged it: a larger
    // lists' text size widens the games list to the least width its titles take at it, and the
    // smaller size coming back shares the window as the user did, not as the window opens.
    void textSizeKeepsTheShareTheUserDragged()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.resize(1360, 740);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto settle = [] {
            for (int round = 0; round < 12; ++round)
                QCoreApplication::processEvents();
            QTest::qWait(20);
            QCoreApplication::processEvents();
        };
        settle();
        QSplitter *splitter = window.splitter();
        const int least = window.parts().games->minimumSizeHint().width();
        dragHandle(splitter->handle(1), least + 40 - splitter->sizes().at(0));
        settle();
        const QList<int> dragged = splitter->sizes();
        QVERIFY2(qAbs(dragged.at(0) - (least + 40)) <= 2,
                 qPrintable(QString::number(dragged.at(0))));
        window.applyListTextSize(36);
        settle();
        QVERIFY2(splitter->sizes().at(0) > dragged.at(0),
                 qPrintable(QStringLiteral("%1 at the largest size").arg(splitter->sizes().at(0))));
        window.applyListTextSize(12);
        settle();
        QCOMPARE(window.width(), 1360);
        QCOMPARE(splitter->sizes(), dragged);
        QVERIFY(program.quitByCloseButton());
    }

    // A drop-down's list is the drop-down's, not one of the lists: it opens at the size of its
    // control whether or not it was opened before the lists' size changed. Before, one opened
    // once took the lists' size from then on (36 pt rows under a 9 pt control), one never opened
    // kept its control's.
    void textSizeLeavesADropDownItsControlsSize()
    {
        ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow &window = *program.window;
        window.showToolbarPage(ShellPage::Memory);
        auto *dropDown = window.findChild<QComboBox *>(QStringLiteral("MemPopup"));
        QWidget *larger = window.findChild<QWidget *>(QStringLiteral("SizeCanvas1"));
        auto *games = window.findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        QVERIFY(dropDown && larger && games);
        dropDown->showPopup();
        QTRY_VERIFY(dropDown->view()->isVisible());
        dropDown->hidePopup();
        const int own = dropDown->font().pointSize();
        QCOMPARE(dropDown->view()->font().pointSize(), own);
        const int before = games->font().pointSize();
        QTest::mouseClick(larger, Qt::LeftButton);
        QVERIFY(games->font().pointSize() > before);
        QCOMPARE(dropDown->font().pointSize(), own);
        QCOMPARE(dropDown->view()->font().pointSize(), own);
        QVERIFY(program.quitByCloseButton());
    }
};

int main(int argc, char **argv)
{
    TestShell test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_shell.moc"
