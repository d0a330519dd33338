#pragma once

// The main window and the program's life: the start with its progress window, the stored size,
// the full-screen offer; the quit through the close button, Ctrl+Q, the session's end and the
// system's termination request. The games list fills the left side of the splitter, the pages of
// the current game the stack on the right.

#include <array>
#include <memory>

#include <QMainWindow>

#include <QPointer>

#include "mainwindow/GamesListWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "mainwindow/WindowPartsActions.h"

#include "core/DocumentOpener.h"
#include "startup/DocumentHandOver.h"
#include "startup/FullScreenOfferDialog.h"
#include "startup/ShutdownSequence.h"
#include "startup/SingleInstance.h"
#include "startup/StartupProgressWindow.h"

class QAbstractButton;
class QAction;
class QTimer;
class QActionGroup;
class QSplitter;
class QToolBar;

namespace emulator {
class ConsoleWindowOwner;
}

namespace mainwindow {
class PageHostWidget;
class RunDuties;
struct TickDecisions;
struct TickInputs;
} // namespace mainwindow

namespace startup {
class AutoSave;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum class StartOutcome {
        Started,
        // Another copy of the program runs; this one said so and touched nothing.
        AlreadyRunning,
        // The data folder could not be made; the user was told and the program ends.
        DataFolderMissing,
        // Another copy runs and took the documents this start was given; nothing was touched.
        HandedOver,
    };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The whole start: one copy only, the start-up sequence under the progress window and the
    // wait cursor, the window at its stored size fitted to the screen, then the full-screen offer.
    // `documents` are the ones this start was given: when another copy runs they go to it, with
    // `startToken`, the one the desktop gave this start (platform::activationTokenOfThisStart),
    // and that copy's window comes forward.
    StartOutcome startProgram(const QStringList &documents = {}, const QByteArray &startToken = {});

    // The quit sequence; true when the program ends (the window then closes and the event loop
    // stops), false when the user chose to stay.
    bool quitProgram(startup::QuitRequest request);
    bool hasQuit() const { return m_quit; }
    // After the quit: lets go of what the next start takes over (the lock, the hand-over socket)
    // and ends the process at once (startup::endProcessAfterQuit). Returns only when the process
    // is to end in the ordinary way.
    void endProcessAfterQuit(int exitCode);
    // Takes the documents of a second start from the moment this copy holds its lock; they wait
    // until the document road releases them.
    startup::DocumentReceiver *documentReceiver() const { return m_documents; }

    // The size the window opens at: the stored one fitted to the screen, as wide as the pages
    // ask for where the screen allows, and never past its work area.
    void applyStoredSize();
    // Minimises the window, or brings it back when it is minimised.
    void toggleMinimised();
    // Brings the shown window forward for a second start of the program, with the token the
    // desktop gave that start: back from minimised, raised and given the keyboard.
    void comeForward(const QByteArray &startToken);
    // Back to the initial size, and the stored frames of the text windows to theirs.
    void resetWindowSize();
    // The size resetWindowSize gives: 860x480, or as much more as the window's least size at
    // the lists' text size needs.
    QSize resetSize() const;

    QSplitter *splitter() const { return m_splitter; }
    // The pages of the current game.
    mainwindow::PageHostWidget *pageHost() const { return m_pages; }
    QToolBar *toolbar() const { return m_toolbar; }
    const mainwindow::MainWindowParts &parts() const { return m_parts; }

    // What a click on the page's toolbar item does: the page is filled from the current game and
    // shown, its item pressed, and the state the menus read recorded.
    void showToolbarPage(mainwindow::ShellPage page);

    // Shows every list of the window at `points` (one of the six sizes) and keeps it in
    // App.ShTSize[0].
    void applyListTextSize(qint64 points);

    // What is done with the items dropped on the window: documents::openDocument, unless a test
    // hands another.
    void setDocumentOpenerForTesting(core::DocumentOpener open)
    {
        m_openDocument = std::move(open);
    }
    // Whether the windows made from now on make every page with themselves, none after their
    // first drawing.
    static void setEveryPageMadeAtOnceForTesting(bool atOnce);

    void retranslate();

    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Shares `windowWidth` between the games list and the pages: the pages first.
    void givePagesTheirWidth(int windowWidth);
    // The page shown gets the width it asks for (all the tiles of its strips) from what the
    // games list has beyond the width its titles ask for, and the games list the width it asks
    // for (the data folder's description in lines of a paragraph) from what the page has beyond
    // its own. Where `pagesOnlyTake`, the page takes and the games list does not take back.
    void shareByWhatTheyAsk(bool pagesOnlyTake = false);
    // Shares the width once the events that wait have been handled.
    void queueSharing();
    // The same for another game on the page shown, whose heading names it: the page takes what
    // the new title asks for, and the games list gives it back only when a page is shown or the
    // window resized, so that it does not grow and shrink from one title to the next under the
    // pointer.
    void queuePagesTaking();
    // What the first showing needs and the games do not, done while the games list is still
    // being read: the lists' text size, the pages' size answers, and a first drawing nobody sees.
    void prepareFirstShowing();
    // The pages the first showing does not need are made once it has been drawn, one at a
    // time, each once the events that wait have been handled.
    void makeLaterPages();

    void showStartupProgress(qint64 position);
    void closeStartupProgress();
    void showSmallMessageSheet();
    void offerFullScreenRemoval();
    void endBySystem();
    // A size the user gave the window goes to App; the one fitted to this screen does not.
    void storeUserSize();
    void buildToolbar();
    // The items' pictures, the mixer's and the network's by the window's appearance.
    void setToolbarPictures();
    void pressShownPageItem();
    // After a list switch or a game change: which items and tools are usable, the title, the
    // size control and the menus' state.
    void refreshShellState();
    // The once-a-second duties (Timer1).
    void tick();
    // What the tick decides from, as the window is now.
    mainwindow::TickInputs tickInputs() const;
    // The buttons under the games list (info, remove, icons, copy) as the tick decides them;
    // also at once after every change they follow, so that none shows a state the next tick
    // takes back.
    void applyListTools(const mainwindow::TickDecisions &decisions);
    QAbstractButton *tool(const char *name) const;

    startup::SingleInstance m_instance;
    startup::DocumentReceiver *m_documents = nullptr;
    std::unique_ptr<emulator::ConsoleWindowOwner> m_console;
    mainwindow::RunDuties *m_runDuties = nullptr;
    startup::AutoSave *m_autoSave = nullptr;
    // Tells the saving of the user's clicks, keys and window sizes.
    QObject *m_userActions = nullptr;
    QSplitter *m_splitter = nullptr;
    mainwindow::PageHostWidget *m_pages = nullptr;
    QToolBar *m_toolbar = nullptr;
    QActionGroup *m_pageActions = nullptr;
    QTimer *m_tick = nullptr;
    std::array<QAction *, mainwindow::ShellPageCount> m_pageAction {};
    mainwindow::MainWindowParts m_parts;
    QPointer<startup::StartupProgressWindow> m_progress;
    QPointer<startup::FullScreenOfferDialog> m_offer;
    // The size the window was given from the stored one; a different size at quit is the
    // user's and is stored.
    QSize m_appliedSize;
    bool m_sharingQueued = false;
    bool m_laterPagesQueued = false;
    // Whether the sharing queued may give the games list back what it asks for too.
    bool m_sharingBothWays = false;
    // Whether the user dragged the line between the games list and the pages since the window
    // last shared its width between them.
    bool m_sharedByUser = false;
    bool m_waitCursor = false;
    bool m_started = false;
    bool m_quit = false;
    core::DocumentOpener m_openDocument;
};
