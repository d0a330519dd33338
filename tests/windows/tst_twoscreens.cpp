// The windows on a desktop of several screens: a laptop's panel with a monitor to its left
// standing higher, one above it and one of twice the pixels to its right. Places stored on any of
// them or on a screen gone at the next start, a monitor's resolution dropping under a window or
// the monitor unplugged, a maximised window left to the window system at a new resolution,
// controls and windows sized by their screen moved onto a smaller one, the icon chooser and the
// program's pictures moved to the scaled screen.

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include <QtTest>

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include "common/IconFiles.h"
#include "common/OffscreenScreen.h"
#include "common/ProgramFixture.h"
#include "common/ScreenBoundControls.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "emulator/ConsoleWindow.h"
#include "entries/AddGamesWizard.h"
#include "gamefiles/GameIconDialog.h"
#include "images/ImageMakerWizard.h"
#include "mainwindow/GamesListModel.h"
#include "menus/AboutWindow.h"
#include "preferences/EmulatorPathsPage.h"
#include "preferences/PreferencesWindow.h"
#include "preferences/RemoveLanguageFileDialog.h"
#include "toolbox/ToolboxDocumentWindow.h"
#include "ui/CountCdSheet.h"
#include "ui/MessageDialog.h"
#include "ui/WindowFit.h"
#include "windows/ShortcutsWindow.h"
#include "windows/TextFileWindow.h"

namespace {

// The screens of the offscreen platform, which takes the first by name for the primary one: the
// laptop, a monitor left of it whose top stands 256 pixels above the laptop's, one above the
// laptop, and right of it one at a device pixel ratio of 2 (its size as Qt counts it). The
// platform's own window frames are off: it moves a framed window whose place lies left of or
// above the primary screen's corner by its frame.
constexpr const char *kScreens = R"({"windowFrameMargins": false, "screens": [
    {"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "Left", "x": -1280, "y": -256, "width": 1280, "height": 1024,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "Upper", "x": 0, "y": -900, "width": 1600, "height": 900,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "Right", "x": 1366, "y": 0, "width": 2732, "height": 1536,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})";

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The screens whose work area holds the whole frame.
QStringList screensHolding(const QRect &frame)
{
    QStringList names;
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame))
            names << screen->name();
    }
    return names;
}

// The sizes of the icon file a game is given, each in its own colour.
const QList<int> kIconSides {8, 16, 24, 32, 48, 64, 128};

// A window that keeps its place: how it is opened and closed, and which of the stored places is
// its own.
struct PlacedWindow
{
    int index;
    std::function<QWidget *()> open;
    std::function<void()> close;
};

} // namespace

class TestTwoScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<mvtest::ProgramFixture> m_program;
    std::unique_ptr<emulator::ConsoleWindowOwner> m_console;
    QTemporaryDir m_dir;

    PlacedWindow placedWindow(const QString &name)
    {
        if (name == QLatin1String("console"))
            return {2, [this] { return static_cast<QWidget *>(m_console->openWindow()); },
                    [this] {
                        m_console->closeWindow();
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    }};
        if (name == QLatin1String("shortcuts"))
            return {1,
                    [this]() -> QWidget * {
                        windows::toggleShortcutsWindow(m_program->window.get());
                        for (QWidget *top : QApplication::topLevelWidgets()) {
                            if (qobject_cast<windows::ShortcutsWindow *>(top) && top->isVisible())
                                return top;
                        }
                        return nullptr;
                    },
                    [] {
                        for (QWidget *top : QApplication::topLevelWidgets()) {
                            if (qobject_cast<windows::ShortcutsWindow *>(top) && top->isVisible())
                                top->close();
                        }
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    }};
        const QString conf = m_dir.filePath(QStringLiteral("other.conf"));
        mvtest::putFile(conf, "[dos]\nkeyboardlayout=gr\n");
        return {0,
                [conf]() -> QWidget * {
                    windows::TextFileWindow *window = windows::TextFileWindow::instance();
                    return window->showFile(conf) ? window : nullptr;
                },
                [] {
                    if (windows::TextFileWindow *window = windows::TextFileWindow::openWindow())
                        window->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }};
    }

    // A window the test opens itself, shown, with what closes it again; the main window is
    // given back its frame.
    std::pair<QWidget *, std::function<void()>> shownWindow(const QString &name)
    {
        QWidget *main = m_program->window.get();
        if (name == QLatin1String("main")) {
            const QRect was = main->geometry();
            return {main, [main, was] { main->setGeometry(was); }};
        }
        QWidget *made = nullptr;
        if (name == QLatin1String("about"))
            made = new menus::AboutWindow(menus::AboutWindow::Page::Program, main);
        else if (name == QLatin1String("add games"))
            made = new entries::AddGamesWizard(core::kFirstUserGameSlot, main);
        else if (name == QLatin1String("image maker"))
            made = new images::ImageMakerWizard(EmulatorFacts::fromApp(), main);
        else if (name == QLatin1String("count CD"))
            made = new ui::CountCdSheet(ui::CountCdSheet::Task::ListMidi, main);
        else if (name == QLatin1String("remove language"))
            made = new preferences::RemoveLanguageFileDialog(main);
        else if (name == QLatin1String("preferences")) {
            auto *window = new preferences::PreferencesWindow(main);
            window->showPage(preferences::Page::Keyboard);
            made = window;
        } else if (name == QLatin1String("toolbox document"))
            made = new toolbox::ToolboxDocumentWindow(toolbox::ToolboxDocument::SoundBlasterReadme,
                                                      QString(), main);
        else if (name == QLatin1String("message"))
            made = ui::makeMessageBox(main, QStringLiteral("A message."), QString()).release();
        if (made) {
            made->show();
            return {made, [made] { delete made; }};
        }
        const PlacedWindow placed = placedWindow(name);
        return {placed.open(), placed.close};
    }

    // Gives the game in `slot` an icon file of kIconSides (sizesIcoFile) in the folder `name` of
    // the test's own, for as long as what it gives back lives.
    [[nodiscard]] auto giveIconOfSizes(qint64 slot, const QString &name)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        mvtest::writeFile(folder + "/game.ico", mvtest::sizesIcoFile(kIconSides));
        GameSlot &game = App.Games[slot];
        auto back = qScopeGuard(
            [&game,
             was = std::tuple(game.PathToGameFldr, game.Gameicofile, game.DrivesMntType[1])] {
                std::tie(game.PathToGameFldr, game.Gameicofile, game.DrivesMntType[1]) = was;
            });
        game.PathToGameFldr = folder;
        game.DrivesMntType[1] = 0;
        game.Gameicofile = QStringLiteral("game.ico");
        return back;
    }

    static void addWindowRows()
    {
        QTest::addColumn<QString>("window");
        for (const char *window :
             {"text file", "shortcuts", "console", "main", "about", "add games", "image maker",
              "count CD", "remove language", "toolbox document", "message"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 4);
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("Laptop"));
        m_program = std::make_unique<mvtest::ProgramFixture>();
        QVERIFY(m_program->startWithTwoGames());
        m_console = std::make_unique<emulator::ConsoleWindowOwner>();
    }

    void cleanupTestCase()
    {
        m_console.reset();
        m_program.reset();
    }

    // A window opens at the place it was closed at on any screen, whole there; where no screen
    // shows that place any more, whole on the nearest screen.
    void storedPlaceOnAnyScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("stored");
        // The screen it is to open on, and whether at the stored place itself.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("there");
        for (const char *window : {"text file", "shortcuts", "console"}) {
            const auto row = [window](const char *place) -> QTestData & {
                return QTest::addRow("%s, %s", window, place) << QString::fromLatin1(window);
            };
            row("left monitor") << QPoint(-1100, -200) << "Left" << true;
            row("above") << QPoint(200, -850) << "Upper" << true;
            row("laptop") << QPoint(200, 150) << "Laptop" << true;
            row("right, scaled") << QPoint(1500, 60) << "Right" << true;
            row("gone, right") << QPoint(3400, 200) << "Right" << false;
            row("gone, below") << QPoint(100, 1300) << "Laptop" << false;
            row("gone, far left") << QPoint(-3000, 100) << "Laptop" << false;
        }
    }
    void storedPlaceOnAnyScreen()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, stored);
        QFETCH(QString, screen);
        QFETCH(bool, there);
        const PlacedWindow placed = placedWindow(window);
        const auto back = qScopeGuard(
            [frame = std::tuple(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight)] {
                std::tie(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight) = frame;
            });
        App.WndwPosH[placed.index] = stored.x();
        App.WndwPosV[placed.index] = stored.y();
        App.WndwWidth[placed.index] = 640;
        App.WndwHeight[placed.index] = 400;
        QWidget *shown = placed.open();
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // A window shown first where the platform puts it is then moved to its place: the wait
        // below would pass at once for a window that stood on that screen before its move.
        QTest::qWait(50);
        QCoreApplication::processEvents();
        auto closing = qScopeGuard([&placed] { placed.close(); });
        QTRY_COMPARE(screensHolding(shown->frameGeometry()), QStringList {screen});
        QCOMPARE(shown->screen(), screenNamed(screen));
        QCOMPARE(shown->windowHandle()->screen()->name(), screen);
        closing.dismiss();
        placed.close();
        // Where the screen still shows it, the place is the one stored.
        if (there)
            QCOMPARE(QPoint(int(App.WndwPosH[placed.index]), int(App.WndwPosV[placed.index])),
                     stored);
    }

    // A window on a monitor whose resolution drops under it comes back whole onto that monitor.
    void windowsFollowASmallerResolution_data() { addWindowRows(); }
    void windowsFollowASmallerResolution()
    {
        QFETCH(QString, window);
        QScreen *left = screenNamed(QStringLiteral("Left"));
        const QRect usual = left->geometry();
        const auto back = qScopeGuard(
            [left, usual,
             frame = std::tuple(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight)] {
                mvtest::changeScreenGeometry(left, usual, usual);
                std::tie(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight) = frame;
            });
        QWidget *shown = nullptr;
        std::function<void()> close;
        const QPoint stored(-1250, -200);
        if (QStringList {"text file", "shortcuts", "console"}.contains(window)) {
            const PlacedWindow placed = placedWindow(window);
            App.WndwPosH[placed.index] = stored.x();
            App.WndwPosV[placed.index] = stored.y();
            App.WndwWidth[placed.index] = 640;
            App.WndwHeight[placed.index] = 400;
            shown = placed.open();
            close = placed.close;
        } else {
            std::tie(shown, close) = shownWindow(window);
            QVERIFY(shown);
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            shown->setGeometry(QRect(stored + QPoint(0, 30), QSize(640, 400)));
        }
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const auto closing = qScopeGuard([&close] { close(); });
        QTRY_COMPARE(screensHolding(shown->frameGeometry()), QStringList {"Left"});
        // 1024x600, its right edge where it was.
        const QRect smaller(usual.right() + 1 - 1024, usual.top(), 1024, 600);
        mvtest::changeScreenGeometry(left, smaller, smaller);
        QTRY_COMPARE(screensHolding(shown->frameGeometry()), QStringList {"Left"});
    }

    // A maximised window whose monitor takes a smaller resolution is sized by the window system
    // over the new work area: the program gives it no size of its own, which Qt would take for
    // the end of the maximised state, and keeps the size it comes back to; nor does it give one
    // as it shows another page or text.
    void maximisedWindowsAreLeftToTheWindowSystem_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"add games", "image maker", "shortcuts", "main", "text file"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void maximisedWindowsAreLeftToTheWindowSystem()
    {
        QFETCH(QString, window);
        QScreen *left = screenNamed(QStringLiteral("Left"));
        mvtest::ScreenGeometryOver smaller(left);
        const auto back = qScopeGuard(
            [frame = std::tuple(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight)] {
                std::tie(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight) = frame;
            });
        auto [shown, close] = shownWindow(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const auto closing = qScopeGuard([shown = shown, close = close] {
            shown->showNormal();
            close();
        });
        shown->move(left->availableGeometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(shown->screen(), left);
        QCoreApplication::processEvents();
        const QRect normal = shown->normalGeometry();
        shown->showMaximized();
        QTRY_COMPARE(shown->geometry(), left->availableGeometry());
        const QSize maximised = shown->size();
        // 1024x600, its right edge where it was.
        const QRect usual = smaller.usual();
        smaller.change(QRect(usual.right() + 1 - 1024, usual.top(), 1024, 600));
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QVERIFY(shown->isMaximized());
        QCOMPARE(shown->size(), maximised);
        QCOMPARE(shown->normalGeometry(), normal);
        // Nor as it shows another page or text.
        if (auto *wizard = qobject_cast<entries::AddGamesWizard *>(shown)) {
            const int first = wizard->currentId();
            wizard->next();
            QVERIFY(wizard->currentId() != first);
        } else if (window == QLatin1String("text file")) {
            QCOMPARE(placedWindow(window).open(), shown);
        }
        QCoreApplication::processEvents();
        QVERIFY(shown->isMaximized());
        QCOMPARE(shown->size(), maximised);
    }

    // A window whose control is as large as its screen allowed (a text area's or a log's lines,
    // a list's rows, a paragraph's width), moved onto a smaller screen: the control gives up what
    // that screen has not got, so that the window's controls fit on it.
    void controlsFollowTheirWindowToAnotherScreen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const QString &control : mvtest::screenBoundControls()) {
            // Onto a lower screen, or for a paragraph's width a narrower one.
            const bool across = control == QLatin1String("paragraph");
            QTest::newRow(qPrintable(control))
                << control << QString::fromLatin1(across ? "Upper" : "Left")
                << QString::fromLatin1(across ? "Left" : "Laptop");
        }
    }
    void controlsFollowTheirWindowToAnotherScreen()
    {
        QFETCH(QString, control);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QWidget *grown = nullptr;
        const std::unique_ptr<QDialog> window(mvtest::screenBoundDialog(control, grown));
        window->move(screenNamed(from)->availableGeometry().topLeft() + QPoint(20, 20));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(window->screen()->name(), from);
        QCoreApplication::processEvents();
        window->move(screenNamed(to)->availableGeometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window->screen()->name(), to);
        QCoreApplication::processEvents();
        QVERIFY(mvtest::fitsItsScreen(window.get()));
    }

    // The Preferences window, whose pages take the width of the widest of them at the largest
    // list text as far as the screen allows, moved onto a narrower screen: the pages give up
    // what that screen has not got, so that the window can be made to fit on it.
    void preferencesPagesFollowTheirWindowToAnotherScreen()
    {
        const auto textSize = qScopeGuard([was = App.ShTSize[1]] { App.ShTSize[1] = was; });
        App.ShTSize[1] = 36;
        preferences::PreferencesWindow window;
        window.showPage(preferences::Page::Keyboard);
        window.move(screenNamed(QStringLiteral("Upper"))->availableGeometry().topLeft()
                    + QPoint(20, 20));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.screen()->name(), QStringLiteral("Upper"));
        QCoreApplication::processEvents();
        const int wide = window.minimumSizeHint().width();
        const int least
            = window.findChild<QStackedWidget *>()->currentWidget()->minimumSizeHint().width();
        QVERIFY2(least < wide, qPrintable(QStringLiteral("%1 < %2").arg(least).arg(wide)));
        // The monitor on the left as narrow as halfway between the two, its right edge where
        // it was.
        QScreen *left = screenNamed(QStringLiteral("Left"));
        mvtest::ScreenGeometryOver narrowed(left);
        const int narrow = (wide + least) / 2;
        const QRect usual = narrowed.usual();
        narrowed.change(QRect(usual.right() + 1 - narrow, usual.top(), narrow, usual.height()));
        window.move(left->availableGeometry().topLeft() + QPoint(5, 20));
        QTRY_COMPARE(window.screen()->name(), QStringLiteral("Left"));
        QCoreApplication::processEvents();
        QVERIFY2(window.minimumSizeHint().width() <= ui::roomOnItsScreen(&window).width(),
                 qPrintable(QStringLiteral("%1 px on a screen of %2")
                                .arg(window.minimumSizeHint().width())
                                .arg(ui::roomOnItsScreen(&window).width())));
        window.hide();
    }

    // A monitor unplugged under a window: Qt hands the window to the primary screen where it
    // stood, on no screen now; the program brings it whole onto the primary one.
    void windowsComeOntoAScreenWhenTheirsIsGone_data() { addWindowRows(); }
    void windowsComeOntoAScreenWhenTheirsIsGone()
    {
        QFETCH(QString, window);
        const auto back = qScopeGuard(
            [frame = std::tuple(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight)] {
                std::tie(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight) = frame;
            });
        const auto [shown, close] = shownWindow(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const auto closing = qScopeGuard([&close] { close(); });
        // Where a monitor right of the scaled one stood.
        shown->setGeometry(QRect(QPoint(5000, 100), shown->size()));
        QTRY_COMPARE(shown->geometry().topLeft(), QPoint(5000, 100));
        QVERIFY(screensHolding(shown->frameGeometry()).isEmpty());
        Q_EMIT qGuiApp->screenRemoved(screenNamed(QStringLiteral("Right")));
        QTRY_COMPARE(screensHolding(shown->frameGeometry()), QStringList {"Laptop"});
    }

    // A window dragged onto another screen and back gives back what that screen took or gave:
    // its size, its least size and its Tab order are what they were on the laptop, at the
    // lists' usual text size and at the largest, where windows ask for more room than a smaller
    // screen has and take more on a larger one.
    void windowsGiveBackWhatAnotherScreenTook_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QString>("screen");
        for (const char *window :
             {"text file", "shortcuts", "console", "main", "about", "add games", "image maker",
              "count CD", "remove language", "toolbox document", "message", "preferences"}) {
            for (int textSize : {0, 36}) {
                for (const char *screen : {"Left", "Right"})
                    QTest::addRow("%s, lists' text %d, %s", window, textSize, screen)
                        << QString::fromLatin1(window) << textSize << QString::fromLatin1(screen);
            }
        }
    }
    void windowsGiveBackWhatAnotherScreenTook()
    {
        QFETCH(QString, window);
        QFETCH(int, textSize);
        QFETCH(QString, screen);
        const auto back = qScopeGuard([frame = std::tuple(App.WndwPosH, App.WndwPosV, App.WndwWidth,
                                                          App.WndwHeight, App.ShTSize)] {
            std::tie(App.WndwPosH, App.WndwPosV, App.WndwWidth, App.WndwHeight, App.ShTSize)
                = frame;
        });
        if (textSize > 0)
            App.ShTSize.fill(textSize);
        const auto [shown, close] = shownWindow(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const auto closing = qScopeGuard([&close] { close(); });
        const auto settle = [] {
            for (int round = 0; round < 8; ++round)
                QCoreApplication::processEvents();
            QTest::qWait(20);
            QCoreApplication::processEvents();
        };
        const auto state = [shown] {
            QStringList tabs;
            for (QWidget *w = shown->nextInFocusChain(); w && w != shown;
                 w = w->nextInFocusChain()) {
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                    tabs << w->objectName();
            }
            const QSize least = shown->minimumSize().expandedTo(shown->minimumSizeHint());
            return QStringLiteral("%1x%2, least %3x%4; Tab: %5")
                .arg(shown->width())
                .arg(shown->height())
                .arg(least.width())
                .arg(least.height())
                .arg(tabs.join(QLatin1Char(' ')));
        };
        QScreen *laptop = screenNamed(QStringLiteral("Laptop"));
        shown->move(laptop->availableGeometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(shown->screen()->name(), QStringLiteral("Laptop"));
        settle();
        const QString before = state();
        // The monitor on the left at 1024x600, its right edge where it was; the scaled one on
        // the right as it is.
        QScreen *other = screenNamed(screen);
        mvtest::ScreenGeometryOver otherRoom(other);
        if (screen == QLatin1String("Left")) {
            const QRect usual = otherRoom.usual();
            otherRoom.change(QRect(usual.right() + 1 - 1024, usual.top(), 1024, 600));
        }
        shown->move(other->availableGeometry().topLeft() + QPoint(5, 20));
        QTRY_COMPARE(shown->screen()->name(), screen);
        settle();
        shown->move(laptop->availableGeometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(shown->screen()->name(), QStringLiteral("Laptop"));
        settle();
        QCOMPARE(state(), before);
    }

    // The icon chooser shows each picture in the pixels of the screen it stands on: moved to a
    // screen of twice the pixels, the pictures are taken again from the file's larger sizes, not
    // the smaller ones blown up; moved back, the smaller ones again.
    void iconChooserFollowsTheScreensPixels()
    {
        const QList<int> &sides = kIconSides;
        const auto back = giveIconOfSizes(core::kFirstUserGameSlot, QStringLiteral("sizes"));
        auto *dialog
            = gamefiles::GameIconDialog::openFor(m_program->window.get(), core::kFirstUserGameSlot);
        const auto closing = qScopeGuard([dialog] { dialog->reject(); });
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("Listbox1"));
        QVERIFY(list);
        QVERIFY(list->currentItem());
        const auto shownColour = [list, &sides] {
            const qreal ratio = list->devicePixelRatio();
            const int pixels = qRound(list->iconSize().height() * ratio);
            const int side = *std::find_if(sides.cbegin(), sides.cend(),
                                           [pixels](int each) { return each >= pixels; });
            const QImage shown
                = list->currentItem()->icon(0).pixmap(list->iconSize(), ratio).toImage();
            return std::pair(shown.pixelColor(shown.width() / 2, shown.height() / 2).rgb(),
                             mvtest::colourOfSide(side).rgb());
        };
        for (const char *screen : {"Laptop", "Right", "Laptop"}) {
            const QRect work = screenNamed(QLatin1String(screen))->availableGeometry();
            dialog->move(work.topLeft() + QPoint(40, 40));
            QTRY_COMPARE(dialog->screen()->name(), QLatin1String(screen));
            QTRY_COMPARE(list->devicePixelRatio(),
                         screenNamed(QLatin1String(screen))->devicePixelRatio());
            QCoreApplication::processEvents();
            const auto [shown, expected] = shownColour();
            QVERIFY2(shown == expected, screen);
        }
    }

    // The games list draws a game's picture in the pixels of the screen it stands on: on the
    // screen at 100 % the icon file's own size for them, not the one for the screen of twice the
    // pixels beside it brought down; that one on the scaled screen; and again so back.
    void gamesListPicturesTakeTheirScreensPixels()
    {
        QWidget *main = m_program->window.get();
        auto *list = main->findChild<QTableView *>(QStringLiteral("GametitleLb"));
        QVERIFY(list);
        QVERIFY(list->model()->rowCount() > 1);
        // A row neither chosen nor current, whose picture the style draws as it is.
        const QModelIndex current = list->currentIndex();
        QModelIndex cell = list->model()->index(0, mainwindow::GamesListModel::IconColumn);
        if (current.isValid() && current.row() == 0)
            cell = cell.siblingAtRow(1);
        QVERIFY(!list->selectionModel()->isRowSelected(cell.row()));
        const QList<int> &sides = kIconSides;
        const auto back
            = giveIconOfSizes(cell.data(mainwindow::GamesListModel::SlotRole).toLongLong(),
                              QStringLiteral("list sizes"));
        const int side
            = qRound(cell.data(Qt::DecorationRole).value<QImage>().deviceIndependentSize().width());
        QVERIFY(side > 0);
        const QPoint mainWas = main->pos();
        const auto moveBack = qScopeGuard([main, mainWas] { main->move(mainWas); });
        for (const char *screen : {"Laptop", "Right", "Laptop"}) {
            const QRect work = screenNamed(QLatin1String(screen))->availableGeometry();
            const qreal ratio = screenNamed(QLatin1String(screen))->devicePixelRatio();
            main->move(work.topLeft() + QPoint(20, 20));
            QTRY_COMPARE(main->screen()->name(), QLatin1String(screen));
            QTRY_COMPARE(list->devicePixelRatio(), ratio);
            const int pixels = qRound(side * ratio);
            const int own = *std::find_if(sides.cbegin(), sides.cend(),
                                          [pixels](int each) { return each >= pixels; });
            const QImage shown = list->viewport()->grab(list->visualRect(cell)).toImage();
            QCOMPARE(shown.devicePixelRatio(), ratio);
            qsizetype ownColour = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    ownColour += shown.pixel(x, y) == mvtest::colourOfSide(own).rgb();
            }
            QVERIFY2(ownColour >= qsizetype(pixels) * pixels / 2,
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels of the %4 px drawing")
                                    .arg(QLatin1String(screen))
                                    .arg(ownColour)
                                    .arg(pixels * pixels)
                                    .arg(own)));
        }
    }

    // The program's pictures on a screen at 100 % beside one at 200 %: drawn on each from its
    // own drawing, on the first from the small one, on the second from the one of twice its size,
    // never from the larger one brought down where the small one is the screen's; and again so
    // when their window goes back. A tool of the main window and a label of the preferences.
    void picturesTakeTheirOwnScreensDrawing()
    {
        const auto drawing = [](const QString &name, qreal ratio, QSize size) {
            const QString file = name + (ratio > 1.0 ? QStringLiteral("@2x") : QString());
            const QPixmap drawn(QStringLiteral(":/pictures/") + file + QStringLiteral(".png"));
            const QSize pixels = (QSizeF(size) * ratio).toSize();
            return (drawn.size() == pixels
                        ? drawn
                        : drawn.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation))
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        };
        QWidget *main = m_program->window.get();
        auto *sound = main->findChild<QToolButton *>(QStringLiteral("Tb_Sndmenu"));
        QVERIFY(sound);
        preferences::PreferencesWindow preferences;
        auto *canvas
            = preferences.findChild<preferences::EmulatorPathsPage *>()->findChild<QLabel *>(
                QStringLiteral("PrefsDbCanvas"));
        QVERIFY(canvas);
        preferences.showPage(preferences::Page::EmulatorPaths);
        preferences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preferences));
        QVERIFY(canvas->isVisible());
        const QPoint mainWas = main->pos();
        const auto back = qScopeGuard([main, mainWas] { main->move(mainWas); });
        for (const char *screen : {"Laptop", "Right", "Laptop"}) {
            const QRect work = screenNamed(QLatin1String(screen))->availableGeometry();
            const qreal ratio = screenNamed(QLatin1String(screen))->devicePixelRatio();
            for (QWidget *window : {main, static_cast<QWidget *>(&preferences)}) {
                window->move(work.topLeft() + QPoint(20, 20));
                QTRY_COMPARE(window->screen()->name(), QLatin1String(screen));
                QTRY_COMPARE(window->devicePixelRatio(), ratio);
            }
            QCoreApplication::processEvents();
            const QImage tool = sound->icon()
                                    .pixmap(sound->iconSize(), sound->devicePixelRatio())
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(tool == drawing(QStringLiteral("tb_main_Snd8"), ratio, sound->iconSize()),
                     screen);
            const QPixmap shown = canvas->pixmap();
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QVERIFY2(shown.toImage().convertToFormat(QImage::Format_ARGB32)
                         == drawing(QStringLiteral("db32"), ratio, QSize(32, 32)),
                     screen);
        }
    }
};

// The screens are given before the application is made.
int main(int argc, char **argv)
{
    QTemporaryDir screens;
    const QString config = screens.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!screens.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(kScreens) != qint64(qstrlen(kScreens)))
        return 1;
    file.close();
    if (qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"))
        == QLatin1String("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    TestTwoScreens test;
    return mvtest::runTest(&test, argc, argv);
}
#include "tst_twoscreens.moc"
