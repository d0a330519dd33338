#include "mainwindow/MainWindow.h"

#include <optional>
#include <utility>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/AppSupportFolders.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextSizes.h"
#include "data/GamesListReadAhead.h"
#include "documents/DocumentQuestions.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorProcesses.h"
#include "entries/AddGamesWizard.h"
#include "entries/EntryActions.h"
#include "gamefiles/InstallGameFiles.h"
#include "mainwindow/DroppedItems.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/RunDuties.h"
#include "mainwindow/ShellRules.h"
#include "menus/InstallMenuBar.h"
#include "menus/MenuItemId.h"
#include "platform/DisplayLoss.h"
#include "platform/SpecialFolders.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowActivation.h"
#include "startup/AutoSave.h"
#include "startup/DocumentHandOver.h"
#include "startup/Fixes.h"
#include "startup/FullScreenOfferDialog.h"
#include "startup/SessionEnd.h"
#include "startup/StartupProgressWindow.h"
#include "startup/StartupRun.h"
#include "startup/StartupSequence.h"
#include "startup/StoredSizes.h"
#include "toolbox/ToolboxActions.h"
#include "ui/Captions.h"
#include "ui/MessageDialog.h"
#include "ui/MirroredSplitter.h"
#include "ui/Pictures.h"
#include "ui/SmallMessageSheet.h"
#include "ui/TextSizeControl.h"
#include "ui/TileKeys.h"
#include "ui/ToolTipText.h"
#include "ui/UserActionWatch.h"
#include "ui/UserMidAction.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "windows/CopyToolboxSheet.h"

namespace {

// The initial frames of the file viewer, the DOSBox shortcuts window and the console.
struct Frame
{
    qint64 left, top, width, height;
};
constexpr Frame kInitialFrames[3]
    = {{50, 50, 860, 480}, {100, 100, 600, 400}, {100, 100, 300, 300}};

bool everyPageMadeAtOnce = false;

// A page takes a millisecond or two to build and measure, and the window shows one at first. The
// pages made after it is first drawn are neither the widest nor the tallest page, nor the one of
// the widest least width, in either language and at every text size: the window takes the same
// sizes without them. Those it is made with decide them: the mixer page its width, the CPU page
// its least width in German, the keyboard page's list its width at the largest text size.
bool madeAfterTheFirstShowing(mainwindow::ShellPage page)
{
    switch (page) {
    case mainwindow::ShellPage::Floppy:
    case mainwindow::ShellPage::HardDisk:
    case mainwindow::ShellPage::CdRom:
    case mainwindow::ShellPage::Display:
    case mainwindow::ShellPage::InputDevices:
    case mainwindow::ShellPage::Sound:
    case mainwindow::ShellPage::Midi:
    case mainwindow::ShellPage::Memory:
    case mainwindow::ShellPage::Network:
        return true;
    default:
        return false;
    }
}

} // namespace

void MainWindow::setEveryPageMadeAtOnceForTesting(bool atOnce)
{
    everyPageMadeAtOnce = atOnce;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_openDocument(&documents::openDocument)
{
    // The start reads the games list: a big one is read while the window is built.
    data::readGamesListAhead(App.KeyboardLayoutNames);
    setObjectName(QStringLiteral("Window2"));
    // A message or question asked while no window of the program is active (the user at another
    // program, this window minimised for a run) stands over this window, and over the start-up's
    // progress window before this one shows.
    ui::setMessagesOwner(this, [this]() -> QWidget * {
        if (isVisible())
            return this;
        if (m_progress && m_progress->isVisible())
            return m_progress;
        return nullptr;
    });
    m_splitter = new ui::MirroredSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("MainSplitter"));
    m_splitter->setChildrenCollapsible(false);
    auto *listArea = new QWidget(m_splitter);
    listArea->setObjectName(QStringLiteral("ListArea"));
    m_pages = new mainwindow::PageHostWidget(m_splitter);
    m_splitter->addWidget(listArea);
    m_splitter->addWidget(m_pages);
    setCentralWidget(m_splitter);
    // Only a drag of the user's moves the splitter so.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_sharedByUser = true; });
    // The games list takes the left side; the pages of the selected game follow it.
    m_parts = mainwindow::installMainWindowParts(m_splitter, m_pages);
    gamefiles::installGameFilesCommands(this, m_parts.info);
    // The pages keep their width when the window grows or shrinks; the games list takes the rest.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    // The pages that decide the window's first size and least size are made now; the others
    // once the window has been drawn (see paintEvent), or as soon as anything asks for one.
    for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
        const mainwindow::ShellPage page = entry.page;
        if (!everyPageMadeAtOnce && madeAfterTheFirstShowing(page))
            m_pages->setPageMaker(page,
                                  [this, page] { return mainwindow::createShellPage(page, this); });
        else if (ui::GamePage *made = mainwindow::createShellPage(page, this))
            m_pages->setPage(page, made);
    }
    // A page made later takes the lists' text size as the others took it, read as they read it
    // (a page asked for before the window's start has applied a stored size gets the smallest).
    connect(m_pages, &mainwindow::PageHostWidget::pageMade, this,
            [this](mainwindow::ShellPage, ui::GamePage *made) {
                mainwindow::giveListsTheTextSize(made, this, core::storedTextSize(App.ShTSize[0]));
            });
    // Whoever shows a page, the item pressed is the page on screen.
    connect(m_pages, &mainwindow::PageHostWidget::pageShown, this, &MainWindow::pressShownPageItem);
    // The info button is of no use on the page it shows.
    connect(m_pages, &mainwindow::PageHostWidget::pageShown, this,
            [this] { applyListTools(mainwindow::tickDecisions(tickInputs())); });
    connect(m_pages, &QStackedWidget::currentChanged, this, &MainWindow::pressShownPageItem);
    connect(m_pages, &mainwindow::PageHostWidget::pageShown, this, &MainWindow::queueSharing);
    connect(m_parts.games, &mainwindow::GamesListWidget::listShown, this,
            &MainWindow::queueSharing);
    // The page shown names the game chosen; the CPU page's heading does so on one line, and
    // would be cut beside the room the games list has to give.
    connect(m_parts.games, &mainwindow::GamesListWidget::gameSelected, this,
            &MainWindow::queuePagesTaking);
    buildToolbar();
    mainwindow::GamesListWidget *games = m_parts.games;
    entries::installAddGamesWizard();
    games->setEntryActions(
        [this, games] { entries::addGameWithWizard(this, games); },
        [this, games](qint64 slot) { entries::removeGameWithQuestion(this, games, slot); });
    connect(m_parts.games, &mainwindow::GamesListWidget::textSizeChosen, this,
            &MainWindow::applyListTextSize);
    // The copy button opens the Toolbox copy sheet; its closing looks for the copy again.
    games->setToolboxCopyAvailable(true);
    connect(games, &mainwindow::GamesListWidget::toolboxCopyRequested, this, [this, games] {
        connect(windows::openCopyToolboxSheet(this), &windows::CopyToolboxSheet::toolboxChecked,
                games, [games] { games->setToolboxCopyAvailable(true); });
    });
    connect(m_parts.games, &mainwindow::GamesListWidget::listShown, this,
            &MainWindow::refreshShellState);
    connect(m_parts.games, &mainwindow::GamesListWidget::gameSelected, this,
            &MainWindow::refreshShellState);
    connect(m_parts.games, &mainwindow::GamesListWidget::noGameSelected, this,
            &MainWindow::refreshShellState);
    // The Drives menu's size items are those of the page shown, for the current game: a drive
    // page shown, a drive or mount kind chosen on it, or the game edited elsewhere sets them
    // again. A hidden page that shows its drive afresh leaves them to the page shown.
    const auto followShownDrive
        = [this] { mainwindow::setDriveSizeMenuVar(m_pages->editedDrive()); };
    connect(m_pages, &mainwindow::PageHostWidget::pageShown, this, followShownDrive);
    connect(m_pages, &mainwindow::PageHostWidget::drivePageFilled, this, followShownDrive);
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this, followShownDrive);
    // The keyboard and network pages are not offered to every emulator: their items follow the
    // one chosen in the preferences at once, not at the next game selected.
    connect(&AppEvents::instance(), &AppEvents::emulatorChanged, this,
            &MainWindow::refreshShellState);
    m_tick = new QTimer(this);
    m_tick->setObjectName(QStringLiteral("Timer1"));
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &MainWindow::tick);
    // Programs, folders, volumes and disk images dropped anywhere on the window, the drop wells
    // included, go to the document opener.
    setAcceptDrops(true);
    setMinimumSize(startup::MainWindowMinimumWidth, startup::MainWindowMinimumHeight);
    // A larger text size of the lists widens them: the window grows with them as far as its
    // screen allows, and gives the room back at a smaller size.
    ui::keepTextsWholeOnItsScreen(this);

    auto *quit = new QAction(this);
    // The menu bar takes this action as its Quit item.
    quit->setObjectName(menus::objectNameOf({menus::MenuItem::FileQuit}));
    quit->setShortcut(QKeySequence::Quit);
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);

    retranslate();
    menus::installMenuBar(this);
}

MainWindow::~MainWindow()
{
    // The window closes as it goes, after this: its Close is no action of the user's.
    delete m_userActions;
    data::forgetGamesListReadAhead();
    if (m_started) {
        platform::whenDisplayLost({});
        startup::resetStartupHooks();
        startup::resetQuitHooks();
    }
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
}

MainWindow::StartOutcome MainWindow::startProgram(const QStringList &documents,
                                                  const QByteArray &startToken)
{
    // A second copy would write the same files over the first one's at quit.
    const startup::SingleInstance::Status instance = startup::takeLockOrHandOver(
        m_instance, {documents, startToken}, startup::SingleInstance::defaultDataFolder());
    if (instance == startup::SingleInstance::Status::HandedOver)
        return StartOutcome::HandedOver;
    if (instance == startup::SingleInstance::Status::AlreadyRunning) {
        // Said on the terminal too, for starts without a screen.
        qWarning("%s", qUtf8Printable(startup::SingleInstance::alreadyRunningText()));
        core::showMessage(startup::SingleInstance::alreadyRunningText());
        return StartOutcome::AlreadyRunning;
    }
    m_started = true;
    m_documents = new startup::DocumentReceiver(this);
    connect(m_documents, &startup::DocumentReceiver::comeForwardAsked, this,
            &MainWindow::comeForward);
    m_documents->hold();
    m_documents->listen(startup::SingleInstance::defaultDataFolder());

    startup::startupHooks().checkTolbrek = [this] { toolbox::askInformationProgramUpdate(this); };
    startup::startupHooks().whileGamesListIsRead = [this] { prepareFirstShowing(); };
    startup::startupHooks().setUpMainWindow = [this] {
        applyStoredSize();
        emit AppEvents::instance().menuTitlesRefitRequested();
    };
    startup::quitHooks().activateMainWindow = [this] { toggleMinimised(); };
    // From here on every run asked to show the console opens it.
    m_console = std::make_unique<emulator::ConsoleWindowOwner>();

    const QMetaObject::Connection progress
        = connect(&AppEvents::instance(), &AppEvents::startupProgressChanged, this,
                  &MainWindow::showStartupProgress);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
    // The start repairs the games, then shows the list, its first game and its page: the menus
    // follow once, when all of it is shown.
    std::optional<menus::MenuRefreshHold> menusWait(std::in_place, this);
    const startup::StartupRun started = startup::runStartupClosingDown([this, progress] {
        disconnect(progress);
        closeStartupProgress();
    });
    if (started.completed && !started.result.foldersReady) {
        const core::DataFolderCheck &folders = started.result.folders;
        core::showWarning(core::dataFolderProblemTitle(folders),
                          folders.folder + QLatin1Char('\n') + folders.reason);
        return StartOutcome::DataFolderMissing;
    }

    connect(&AppEvents::instance(), &AppEvents::smallMessageSheetRequested, this,
            &MainWindow::showSmallMessageSheet);
    // The system ends the program: nobody is asked, the emulators end and the files are written.
    connect(&platform::TerminationSignals::instance(),
            &platform::TerminationSignals::terminationRequested, this, &MainWindow::endBySystem);
    // The session manager asks the program to save (a checkpoint of the session, or its end):
    // everything is written, nobody asked, and the program goes on, since the session may go on
    // too (a checkpoint, a logout another program cancels). Its end, if it comes, is the system's.
    auto *sessionEnd = new startup::SessionEnd(this, [this] { endBySystem(); });
    qApp->installEventFilter(sessionEnd);
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [this, sessionEnd] {
            sessionEnd->sessionAskedToSave();
            if (m_quit)
                return;
            storeUserSize();
            startup::saveForTheSession();
        },
        Qt::DirectConnection);
    // The display gone, Qt ends the process without the quit: what the quit keeps is kept.
    platform::whenDisplayLost([this] {
        if (!m_quit)
            startup::endWithoutDisplay();
    });

    // A start that stopped early did not size the window.
    if (!m_appliedSize.isValid())
        applyStoredSize();
    // A size the lists cannot take is the smallest; 30 and 36 survive a restart.
    applyListTextSize(core::storedTextSize(App.ShTSize[0]));
    m_runDuties = new mainwindow::RunDuties(this);
    connect(m_runDuties, &mainwindow::RunDuties::minimiseRequested, this, [this] {
        if (!isMinimized())
            toggleMinimised();
    });
    m_autoSave = new startup::AutoSave({}, this);
    m_autoSave->beforeSave = [this] { storeUserSize(); };
    m_autoSave->windowOpen = ui::userMidAction;
    m_userActions = new ui::UserActionWatch(m_autoSave, [this] {
        if (!m_quit)
            m_autoSave->noteChange();
    });
    qApp->installEventFilter(m_userActions);
    // The start chose the list to show first (the user's games when there are any).
    m_parts.games->showList(core::listNumber(App.CurrentSelList));
    refreshShellState();
    // The list shown asks for the width its titles and lists need only now: the window sized
    // before it would leave the pages that much short. The window's layout holds the splitter's
    // old hint until the splitter tells it that it changed.
    m_splitter->updateGeometry();
    if (sizeHint().width() > width())
        applyStoredSize();
    menusWait.reset();
    show();
    m_tick->start();
    offerFullScreenRemoval();
    return StartOutcome::Started;
}

void MainWindow::prepareFirstShowing()
{
    // The start applies the stored text size again once the games are in, where a repair may
    // have changed it; the same size again changes nothing.
    applyListTextSize(core::storedTextSize(App.ShTSize[0]));
    // The window takes its size from what its pages ask for once the games are read and
    // repaired. The pages keep their answers until something changes them, and nothing does in
    // between as a rule. The requests to lay the pages out again that are still waiting are
    // served first: served after the window is shown, they would make the pages forget their
    // answers and measure every label again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_pages->sizeHint();
    m_pages->minimumSizeHint();
    // Drawn once while the reading goes on, the window has the glyphs and the style's pictures
    // of its first showing at hand when it is shown. It is drawn part by part, as long as the
    // list is still being read: once it has been read, more drawing would only hold the window
    // back.
    const qreal ratio = devicePixelRatio();
    for (QWidget *part : {static_cast<QWidget *>(m_parts.games), m_pages->currentWidget(),
                          static_cast<QWidget *>(m_toolbar), menuWidget()}) {
        if (!data::gamesListReadAheadUnderWay())
            return;
        if (!part)
            continue;
        QImage unseen(part->size() * ratio, QImage::Format_RGB32);
        unseen.setDevicePixelRatio(ratio);
        part->render(&unseen);
    }
    // The window's own picture, its backing store, is made at the window's size and written
    // once too: the system hands a picture's memory out page by page as it is first written,
    // several hundred pages for a window, which the first paint would otherwise wait for. The
    // first paint draws the whole window into it anew.
    if (!data::gamesListReadAheadUnderWay())
        return;
    create();
    if (QBackingStore *store = backingStore()) {
        store->resize(size());
        store->beginPaint(QRegion(rect()));
        if (QPaintDevice *device = store->paintDevice()) {
            QPainter painter(device);
            painter.fillRect(rect(), palette().window());
        }
        store->endPaint();
    }
}

namespace {
// The border a window manager draws beside and under a window, at the most, as far as the
// window cannot know it before it is first shown.
constexpr int kUnknownBorder = 4;
} // namespace

void MainWindow::applyStoredSize()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize();
    m_appliedSize = startup::fitMainWindowSize(App.Wndw2Width, App.Wndw2Heigth, available);
    // Wide enough for the pages at the font and language in use, as far as the screen allows
    // with the window's frame; beyond that the pages scroll.
    QSize wanted = m_appliedSize.expandedTo(sizeHint());
    // Before its first showing the frame counts as unknown, whether or not the window system
    // has told one: the window is made there as soon as a part of it is drawn, which the start
    // does only while the games list is still being read.
    const QSize room
        = isVisible() ? ui::roomOnItsScreen(this) : ui::roomOnItsScreenBeforeItsFrame(this);
    const int roomDown = isVisible() ? room.height() : room.height() - kUnknownBorder;
    if (!isVisible()) {
        // Before its first showing the window manager has told no frame: the window leaves room
        // for the borders most draw beside and under it, and stands where the program puts it,
        // centred on the work area. Left to the manager, a window as wide as a smaller screen
        // than the one its size was stored on went where new windows go, partly off it.
        wanted = wanted.boundedTo(QSize(room.width() - 2 * kUnknownBorder, roomDown));
    }
    ui::resizeWithinScreen(this, wanted);
    // A hidden window lays its parts out at its new size only when asked to.
    if (QLayout *own = layout()) {
        own->invalidate();
        own->activate();
    }
    givePagesTheirWidth(width());
    // Narrower than its pages ask for, the window gives them less width than their hint counts
    // on, and their wrapped texts take more lines: the window grows as tall as every page needs
    // at the width it gets, as far as the screen allows.
    const int pagesHeight = m_pages->windowHeightShowingEveryPage(m_pages->width());
    if (pagesHeight > height() && height() < roomDown) {
        resize(width(), qMin(pagesHeight, roomDown));
        givePagesTheirWidth(width());
    }
    if (!isVisible())
        ui::placeOverParent(this);
    // What the screen made of the stored size is not the user's: the stored one comes back on a
    // larger screen.
    m_appliedSize = size();
}

void MainWindow::givePagesTheirWidth(int windowWidth)
{
    // The splitter shares a new width by the old proportions. The games list takes the room
    // its titles ask for, and the pages give way to it down to the width they need; beyond
    // that the pages take the width they ask for, as far as the games list keeps its own least
    // width.
    // The window may take its new width only once the window system has it.
    const int total = windowWidth - (width() - m_splitter->width()) - m_splitter->handleWidth();
    const int gamesLeast = m_parts.games->minimumSizeHint().width();
    const int gamesWanted = qMax(gamesLeast, m_parts.games->sizeHint().width());
    int pages = qMin(m_pages->sizeHint().width(),
                     qMax(total - gamesWanted, m_pages->minimumSizeHint().width()));
    pages = qMax(0, qMin(pages, total - gamesLeast));
    m_splitter->setSizes({total - pages, pages});
    m_sharedByUser = false;
}

void MainWindow::shareByWhatTheyAsk(bool pagesOnlyTake)
{
    const QWidget *shown = m_pages->currentWidget();
    if (!shown || !isVisible())
        return;
    int pagesAsk = shown->sizeHint().width() + (m_pages->width() - shown->width());
    // A page taller than its area asks for the width of its scroll bar beside it too.
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(shown);
        area && area->verticalScrollBar()->isVisible())
        pagesAsk += area->verticalScrollBar()->width();
    const int gamesLeast = m_parts.games->minimumSizeHint().width();
    const int gamesAsk = qMax(gamesLeast, m_parts.games->sizeHint().width());
    // Either side takes what the other has beyond the width it asks for. A page short of its
    // width hides its controls' ends or scrolls its strip of tiles, where the games list only
    // shows less of its longest titles: the page takes from the list down to the list's least
    // width, as the window's first sharing gives it.
    const int pagesShort = pagesAsk - m_pages->width();
    const int gamesShort = gamesAsk - m_parts.games->width();
    int given = 0;
    if (pagesShort > 0)
        given = qMax(0, qMin(pagesShort, m_parts.games->width() - gamesLeast));
    else if (gamesShort > 0 && pagesShort < 0 && !pagesOnlyTake)
        given = -qMin(gamesShort, -pagesShort);
    if (given == 0)
        return;
    m_splitter->setSizes({m_splitter->widget(0)->width() - given, m_pages->width() + given});
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The games list took the width the window grew by.
    queueSharing();
}

void MainWindow::queueSharing()
{
    m_sharingBothWays = true;
    queuePagesTaking();
}

void MainWindow::queuePagesTaking()
{
    // Asking for their widths takes the pages and the games list long: the sharing that waits
    // serves every request made before it runs.
    if (m_sharingQueued)
        return;
    m_sharingQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_sharingQueued = false;
            const bool bothWays = std::exchange(m_sharingBothWays, false);
            shareByWhatTheyAsk(!bothWays);
        },
        Qt::QueuedConnection);
}

void MainWindow::showStartupProgress(qint64 position)
{
    // A progress window the user closed comes back with the next step.
    if (!m_progress) {
        m_progress = new startup::StartupProgressWindow;
        m_progress->setAttribute(Qt::WA_DeleteOnClose);
        m_progress->showPainted();
    }
    m_progress->fillCounter(position);
}

void MainWindow::closeStartupProgress()
{
    if (m_progress)
        m_progress->close();
    delete m_progress;
    if (m_waitCursor) {
        m_waitCursor = false;
        QApplication::restoreOverrideCursor();
    }
}

void MainWindow::showSmallMessageSheet()
{
    const QString token = std::exchange(App.ErrMsgVar, QString());
    auto *sheet = ui::SmallMessageSheet::forToken(token, this);
    if (!sheet)
        return;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet stands over this window, which may be minimised for a run or by the user.
    ui::bringIntoSight(this);
    sheet->open();
}

void MainWindow::offerFullScreenRemoval()
{
    if (!startup::fullScreenOfferDue(EmulatorFacts::fromApp()))
        return;
    if (App.Waitformaximize)
        toggleMinimised();
    m_offer = new startup::FullScreenOfferDialog(this);
    m_offer->setAttribute(Qt::WA_DeleteOnClose);
    m_offer->setWindowModality(Qt::WindowModal);
    m_offer->open();
}

bool MainWindow::quitProgram(startup::QuitRequest request)
{
    if (m_quit)
        return true;
    storeUserSize();
    // The quit writes everything itself; a save in between would break into its questions.
    if (m_autoSave)
        m_autoSave->stop();
    const startup::QuitOutcome outcome = startup::runQuitSequence(request);
    if (!outcome.quit) {
        // Cancelled at the question about the emulator, the quit wrote nothing; else it told
        // what it could not write.
        if (m_autoSave)
            m_autoSave->carryOn(!outcome.failures.isEmpty());
        return false;
    }
    m_quit = true;
    App.ProgramHasQuit = true;
    close();
    QCoreApplication::quit();
    return true;
}

void MainWindow::endProcessAfterQuit(int exitCode)
{
    if (!m_quit || emulator::isAnyEmulatorRunning())
        return;
    hide();
    delete std::exchange(m_documents, nullptr);
    m_instance.release();
    startup::endProcessAfterQuit(exitCode);
}

void MainWindow::storeUserSize()
{
    // The stored size comes back on a larger screen: the one fitted to this screen is not kept,
    // nor the one the window grew to for a larger text size, which it gives back at a smaller
    // one: the size the user gave it is.
    // Maximised, full screen or minimised, the window keeps the size it comes back to.
    const QSize grownFrom = ui::sizeBeforeGrowing(this);
    const QSize own = grownFrom.isValid() && !ui::sizedByWindowSystem(this)
        ? grownFrom
        : ui::normalGeometryOf(this).size();
    if (isVisible() && own != m_appliedSize) {
        App.Wndw2Width = own.width();
        App.Wndw2Heigth = own.height();
    }
}

void MainWindow::endBySystem()
{
    quitProgram(startup::QuitRequest::BySystem);
}

void MainWindow::toggleMinimised()
{
    if (App.Waitformaximize) {
        ui::showUnminimised(this);
        raise();
        activateWindow();
        App.Waitformaximize = false;
    } else {
        showMinimized();
        App.Waitformaximize = true;
    }
}

void MainWindow::comeForward(const QByteArray &startToken)
{
    if (!isVisible() || m_quit)
        return;
    // Minimised by the program's own command or by the window manager.
    if (std::exchange(App.Waitformaximize, false) || isMinimized())
        ui::showUnminimised(this);
    raise();
    if (!platform::activateForStart(windowHandle(), startToken))
        activateWindow();
}

QSize MainWindow::resetSize() const
{
    QSize size = QSize(startup::MainWindowMinimumWidth, startup::MainWindowMinimumHeight)
                     .expandedTo(minimumSize())
                     .expandedTo(minimumSizeHint());
    // The least height holds every page at a font of short lines; one of taller lines needs
    // more for the pages to show whole, as far as the screen has the room. They are measured at
    // the least width they get, whatever the games list takes of the window's width once it is
    // shared. The menu bar, the toolbar and the window's margins keep the height they have now.
    if (isVisible()) {
        const int pages = m_pages->windowHeightShowingEveryPage(m_pages->minimumSizeHint().width());
        size.setHeight(qMax(size.height(), qMin(pages, ui::roomOnItsScreen(this).height())));
    }
    return size;
}

void MainWindow::resetWindowSize()
{
    // The size is the window's own: a maximised or full-screen window would keep the screen's.
    ui::leaveWindowSystemSizing(this);
    m_appliedSize = resetSize();
    App.Wndw2Width = m_appliedSize.width();
    App.Wndw2Heigth = m_appliedSize.height();
    resize(m_appliedSize);
    givePagesTheirWidth(m_appliedSize.width());
    for (std::size_t i = 0; i < std::size(kInitialFrames); ++i) {
        App.WndwPosH[i] = kInitialFrames[i].left;
        App.WndwPosV[i] = kInitialFrames[i].top;
        App.WndwWidth[i] = kInitialFrames[i].width;
        App.WndwHeight[i] = kInitialFrames[i].height;
    }
    emit AppEvents::instance().windowFramesReset();
}

void MainWindow::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar31"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Small pictures leave the pages their height at the window's reset size.
    m_toolbar->setIconSize(QSize(20, 20));
    m_pageActions = new QActionGroup(this);
    m_pageActions->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(entry.item));
        action->setCheckable(true);
        m_pageActions->addAction(action);
        m_toolbar->addAction(action);
        if (QWidget *button = m_toolbar->widgetForAction(action))
            button->setObjectName(QString::fromLatin1(entry.item));
        m_pageAction[static_cast<std::size_t>(entry.page)] = action;
        const mainwindow::ShellPage page = entry.page;
        connect(action, &QAction::triggered, this, [this, page] { showToolbarPage(page); });
        if (page == mainwindow::ShellPage::GameInfo) {
            // The space between the game's information and its settings.
            auto *space = new QWidget(m_toolbar);
            space->setObjectName(QStringLiteral("ToolItem8"));
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            m_toolbar->addWidget(space);
        }
    }
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    ui::keepToolBarWhole(m_toolbar);
    ui::reachToolbarByKeyboard(m_toolbar);
    setToolbarPictures();
}

void MainWindow::setToolbarPictures()
{
    const bool dark = ui::darkAppearance(palette());
    for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
        m_pageAction[std::size_t(entry.page)]->setIcon(
            ui::pictureIcon(mainwindow::shellPagePicture(entry.page, dark)));
    }
}

void MainWindow::showToolbarPage(mainwindow::ShellPage page)
{
    mainwindow::recordShownPage(page);
    m_pages->showPage(page, App.CurrentSelGame);
}

void MainWindow::pressShownPageItem()
{
    const std::optional<mainwindow::ShellPage> shown = m_pages->shownPage();
    if (shown) {
        m_pageAction[static_cast<std::size_t>(*shown)]->setChecked(true);
    } else if (QAction *checked = m_pageActions->checkedAction()) {
        checked->setChecked(false);
    }
}

QSize MainWindow::sizeHint() const
{
    // The splitter leaves its handle out of the hint; without it the pages would lose its width.
    return QMainWindow::sizeHint() + QSize(m_splitter->handleWidth(), 0);
}

QAbstractButton *MainWindow::tool(const char *name) const
{
    return findChild<QAbstractButton *>(QLatin1String(name));
}

void MainWindow::refreshShellState()
{
    const mainwindow::ShownList shown {m_parts.games->filter()->rowCount(),
                                       m_parts.games->isEnabled()};
    const mainwindow::ToolbarEnabling enabling
        = mainwindow::toolbarEnabling(App.CurrentSelList, shown);
    for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages())
        m_pageAction[std::size_t(entry.page)]->setEnabled(enabling.isEnabled(entry.page));
    if (!mainwindow::keyboardAndNetworkOffered(App.vv)) {
        m_pageAction[std::size_t(mainwindow::ShellPage::Keyboard)]->setEnabled(false);
        m_pageAction[std::size_t(mainwindow::ShellPage::Network)]->setEnabled(false);
    }
    // A page whose item went off (the keyboard and network pages under an emulator that takes
    // none of their settings) gives way to the game's information, as a list switch does: left
    // shown, it would go on editing what its item no longer offers.
    if (const std::optional<mainwindow::ShellPage> shown = m_pages->shownPage(); shown
        && !m_pageAction[std::size_t(*shown)]->isEnabled()
        && m_pageAction[std::size_t(mainwindow::ShellPage::GameInfo)]->isEnabled())
        showToolbarPage(mainwindow::ShellPage::GameInfo);
    // The tools under the list as the tick keeps them, from the change on.
    applyListTools(mainwindow::tickDecisions(tickInputs()));
    if (QAbstractButton *favourites = tool("ListFavsCanvas");
        favourites && enabling.favouritesButton)
        favourites->setEnabled(*enabling.favouritesButton);

    const bool sizeUsable = mainwindow::textSizeControlsEnabled(App.CurrentSelList, shown.rows);
    m_parts.games->textSizeControl()->setEnabled(sizeUsable);

    if (!isMinimized()) {
        const mainwindow::WindowTitle title = mainwindow::longWindowTitle(shown.rows);
        if (title.title)
            setWindowTitle(ui::windowTitleAsWritten(*title.title));
        if (title.toolbarEnabled)
            m_toolbar->setEnabled(*title.toolbarEnabled);
        mainwindow::recordLongTitle();
    }
    mainwindow::setDriveSizeMenuVar(m_pages->editedDrive());
    mainwindow::setRunMenuText();
}

mainwindow::TickInputs MainWindow::tickInputs() const
{
    mainwindow::TickInputs inputs;
    inputs.shown = {m_parts.games->filter()->rowCount(), m_parts.games->isEnabled()};
    QAbstractButton *remove = tool("RemoveGmsBtn");
    inputs.removeButtonEnabled = remove && remove->isEnabled();
    inputs.modalOpen = QApplication::activeModalWidget() != nullptr;
    inputs.windowMinimised = isMinimized();
    return inputs;
}

void MainWindow::applyListTools(const mainwindow::TickDecisions &decisions)
{
    m_parts.games->setInfoButtonOfUse(decisions.infoButtonOfUse);
    if (QAbstractButton *info = tool("GmsinfoBtn0"))
        info->setEnabled(decisions.infoButtonEnabled);
    if (QAbstractButton *gameInfo = tool("GmsinfoBtn2")) {
        gameInfo->setEnabled(decisions.gameInfoButtonShown);
        gameInfo->setVisible(decisions.gameInfoButtonShown);
    }
    if (QAbstractButton *remove = tool("RemoveGmsBtn")) {
        remove->setEnabled(decisions.removeButtonEnabled);
        // It names the game as its title is written, and is set again only when it changes: a
        // screen reader tells of a new tip.
        ui::setToolTipAsWritten(remove, decisions.removeButtonToolTip);
    }
    if (QAbstractButton *icons = tool("ListicoCanvas"))
        icons->setEnabled(decisions.iconsButtonEnabled);
    if (decisions.hideCopyFilesButton) {
        if (QAbstractButton *copy = tool("CopyFilesBtn"))
            copy->hide();
    }
}

void MainWindow::tick()
{
    const mainwindow::TickDecisions decisions = mainwindow::takeTick(tickInputs());
    applyListTools(decisions);
    if (!decisions.pendingMessage.isEmpty())
        core::showNote(decisions.pendingMessage);
    if (decisions.showNoEmulatorNotice) {
        const mainwindow::Notice notice = mainwindow::noEmulatorNoticeText();
        core::showWarning(notice.text, notice.detail);
    }
    if (decisions.refreshLongTitle) {
        const mainwindow::WindowTitle title
            = mainwindow::longWindowTitle(m_parts.games->filter()->rowCount());
        if (title.title)
            setWindowTitle(ui::windowTitleAsWritten(*title.title));
        if (title.toolbarEnabled)
            m_toolbar->setEnabled(*title.toolbarEnabled);
        mainwindow::recordLongTitle();
    }
}

void MainWindow::applyListTextSize(qint64 points)
{
    mainwindow::applyListTextSize(this, m_parts.games, points);
    // The games list widened for a larger text size holds that width at a smaller one, where
    // the pages could have it back: at each text size the two share the window's width as they
    // do when it opens, once the lists are laid out at it. A share the user dragged stays.
    if (!isVisible() || m_sharedByUser)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_sharedByUser)
                return;
            givePagesTheirWidth(width());
            // The page shown takes what it needs beyond that, as when a game is chosen.
            queuePagesTaking();
        },
        Qt::QueuedConnection);
}

namespace {

// The window opens a dropped item where it lies and never takes it over. A move the drag
// proposes (Shift held, or a source that moves by default) is answered as a copy, or as a link
// where the source offers no copy: a source told that its item was moved may remove it.
void acceptLeavingItemInPlace(QDropEvent *event)
{
    const Qt::DropActions possible = event->possibleActions();
    if (event->proposedAction() != Qt::MoveAction
        || !(possible & (Qt::CopyAction | Qt::LinkAction))) {
        event->acceptProposedAction();
        return;
    }
    event->setDropAction(possible & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
    event->accept();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && mainwindow::acceptsDrop(event->mimeData()->urls()))
        acceptLeavingItemInPlace(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        acceptLeavingItemInPlace(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    acceptLeavingItemInPlace(event);
    // The drag's source waits for the drop to end; the opener may ask questions first.
    const QList<QUrl> urls = event->mimeData()->urls();
    QMetaObject::invokeMethod(
        this,
        [this, urls] {
            {
                const documents::HandedTogether drop;
                mainwindow::openDroppedItems(urls, m_openDocument);
            }
            // As the documents the system hands on at the start are told.
            if (const QStringList unnamable = mainwindow::unnamableDroppedPaths(urls);
                !unnamable.isEmpty())
                core::showWarning(startup::unnamableDocumentsText(), unnamable.join(u'\n'));
            if (const QStringList remote = mainwindow::remoteDroppedItems(urls); !remote.isEmpty())
                core::showWarning(mainwindow::remoteItemsText(), remote.join(u'\n'));
        },
        Qt::QueuedConnection);
}

void MainWindow::retranslate()
{
    if (windowTitle().isEmpty())
        setWindowTitle(QString::fromLatin1(mainwindow::kShortWindowTitle));
    for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages())
        m_pageAction[static_cast<std::size_t>(entry.page)]->setText(
            mainwindow::shellPageCaption(entry.page));
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!m_laterPagesQueued && isVisible() && !m_pages->everyPageMade()) {
        m_laterPagesQueued = true;
        QMetaObject::invokeMethod(this, &MainWindow::makeLaterPages, Qt::QueuedConnection);
    }
}

void MainWindow::makeLaterPages()
{
    if (m_pages->makeNextPage())
        QMetaObject::invokeMethod(this, &MainWindow::makeLaterPages, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_quit || !m_started || quitProgram(startup::QuitRequest::ByUser))
        event->accept();
    else
        event->ignore();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            setWindowTitle(QString::fromLatin1(mainwindow::kShortWindowTitle));
            mainwindow::recordShortTitle();
        } else {
            refreshShellState();
        }
    } else if (event->type() == QEvent::PaletteChange && m_toolbar)
        setToolbarPictures();
    else if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_started)
            refreshShellState();
    }
    QMainWindow::changeEvent(event);
}
