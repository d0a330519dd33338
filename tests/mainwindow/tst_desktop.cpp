// The program on a real X server, where the window system places, frames and exposes windows
// itself and the offscreen platform cannot stand in for it: the command line answered under a
// window manager, the main window that grows at the largest text size kept on the screen with its
// frame, every channel of the mixer and every page of the tool bar shown on a laptop's screen at
// the desktop's usual and large font, the start-up's progress window painted while the start keeps
// the thread busy, and a question after a Restore standing over the Restore window with no window
// manager to give the activation back. The test starts Xvfb with a laptop's screen, or the one
// MV_DESKTOP_SCREEN names (a desktop's in its second run), and twm where a case asks for a window
// manager, and runs on the xcb platform; where Xvfb is not installed it skips.

#include <algorithm>
#include <array>
#include <functional>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

#include "common/ListWithACopy.h"
#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/ProgramMessageBoxes.h"
#include "common/TestMain.h"
#include "common/XDesktop.h"
#include "core/App.h"
#include "core/Messages.h"
#include "core/TextSizes.h"
#include "core/Translations.h"
#include "data/ArraySizing.h"
#include "data/GamesListWriter.h"
#include "data/PreferencesFile.h"
#include "documents/DocumentActions.h"
#include "emulator/RunCommands.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/MenuActions.h"
#include "startup/ProgramArguments.h"
#include "startup/StartupProgressWindow.h"
#include "ui/TileStrip.h"
#include "windows/GamesListCopiesWindow.h"

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Tells the screen's work area as a window manager does for its panels (_NET_WORKAREA on the
// root window); an empty `area` takes it back. False where no X server is reached.
bool tellWorkArea(const QRect &area)
{
#ifdef MV_HAVE_XCB
    xcb_connection_t *connection = mvtest::xConnection();
    if (!connection)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, 13, "_NET_WORKAREA"), nullptr);
    if (!reply)
        return false;
    if (area.isEmpty()) {
        xcb_delete_property(connection, root, reply->atom);
    } else {
        const std::array<uint32_t, 4> values = {uint32_t(area.x()), uint32_t(area.y()),
                                                uint32_t(area.width()), uint32_t(area.height())};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, reply->atom, XCB_ATOM_CARDINAL,
                            32, 4, values.data());
    }
    free(reply);
    xcb_flush(connection);
    return true;
#else
    Q_UNUSED(area);
    return false;
#endif
}

// The desktop's font at `points` and, where `language` names one, the program speaking it; both
// as they were once it goes.
class DesktopText
{
public:
    DesktopText(int points, const QString &language)
        : m_font(QApplication::font())
    {
        QFont larger = m_font;
        larger.setPointSize(points);
        QApplication::setFont(larger);
        if (!language.isEmpty())
            m_translation.reset(core::installTranslation(
                QLocale(language), {QFileInfo(QStringLiteral(MV_PROGRAM)).absolutePath()}));
    }
    ~DesktopText()
    {
        m_translation.reset();
        QApplication::setFont(m_font);
    }
    DesktopText(const DesktopText &) = delete;
    DesktopText &operator=(const DesktopText &) = delete;

    bool translated() const { return m_translation != nullptr; }

private:
    QFont m_font;
    std::unique_ptr<QTranslator> m_translation;
};

// The desktop's usual font and its large one, in English and in German.
void textSizesAndLanguages()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("language");
    QTest::newRow("10 pt") << 10 << QString();
    QTest::newRow("14 pt") << 14 << QString();
    QTest::newRow("10 pt, German") << 10 << QStringLiteral("de");
    QTest::newRow("14 pt, German") << 14 << QStringLiteral("de");
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (!mvtest::noXServer().isEmpty())
            QSKIP(qPrintable(mvtest::noXServer()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        resetAppForTesting();
    }

    // Under a window manager the program prints its version and refuses an unknown option as on
    // a terminal, without starting.
    void commandLineUnderAWindowManager()
    {
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        for (const QString &option : {QStringLiteral("--version"), QStringLiteral("--bogus")}) {
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), mvtest::homePath());
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(MV_PROGRAM), {option});
            QVERIFY(program.waitForFinished(20000));
            const QByteArray out = program.readAllStandardOutput();
            const QByteArray err = program.readAllStandardError();
            if (option == QLatin1String("--version")) {
                QCOMPARE(program.exitCode(), 0);
                QCOMPARE(out, QByteArray("Morvalinth ") + startup::ProgramVersion + '\n');
            } else {
                QCOMPARE(program.exitCode(), startup::kUsageExitCode);
                QVERIFY2(err.contains("Unknown option 'bogus'"), err.constData());
            }
        }
    }

    // The main window stands right of the screen's middle; at the largest text size it grows
    // wider than the room to the screen's right edge, and comes back onto the screen with its
    // frame, the window manager's title bar and borders included.
    void grownMainWindowStaysOnTheScreen()
    {
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        const QRect room = window->screen()->availableGeometry();
        // Near the screen's right edge, whatever the screen's width.
        const int left = std::max(380, room.right() - window->frameGeometry().width() - 20);
        window->move(left, room.top() + 40);
        QTRY_COMPARE(window->frameGeometry().left(), left);
        window->applyListTextSize(core::kTextSizes.back());
        // The window grew past the room it had to the screen's right edge, and stands whole on
        // the screen once the window manager has it at its new place.
        QTRY_VERIFY2(window->width() > room.right() - left,
                     qPrintable(describe(window->geometry())));
        QTRY_VERIFY2(room.contains(window->frameGeometry()),
                     qPrintable(describe(window->frameGeometry()) + QStringLiteral(" leaves ")
                                + describe(room)));
        QVERIFY(program.quitByCloseButton());
    }

    // After the program last ran on a desktop's 1920x1080 screen at nearly its whole size, it
    // starts on the laptop's screen as large as the screen lets it and whole on it, the window
    // manager's frame included: left to twm, it stood where twm puts new windows, partly off.
    void startAfterALargerScreenStaysOnTheScreen()
    {
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        QVERIFY(program.quitByCloseButton());
        App.Wndw2Width = 1904;
        App.Wndw2Heigth = 1000;
        QVERIFY(data::savePreferences().preferences.status == data::SettingsFileStatus::Done);
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        const QRect room = window->screen()->availableGeometry();
        QVERIFY2(window->width() > room.width() - 100, qPrintable(describe(window->geometry())));
        QTRY_VERIFY2(room.contains(window->frameGeometry()),
                     qPrintable(describe(window->frameGeometry()) + QStringLiteral(" leaves ")
                                + describe(room)));
        QVERIFY(program.quitByCloseButton());
        // The size the larger screen had is kept for the next start there.
        QCOMPARE(App.Wndw2Width, 1904);
        QCOMPARE(App.Wndw2Heigth, 1000);
    }

    // A panel that takes part of the screen, or gives it back, while the program runs: the
    // lists beside the games list take the room a start on the new work area gives them, wrapped
    // or shortened as it is (left as they were, they kept the room of the work area before).
    void columnsFollowAWorkAreaThatChanges()
    {
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        const QRect whole = QGuiApplication::primaryScreen()->geometry();
        if (!tellWorkArea(whole))
            QSKIP("the test reaches no X server of its own");
        const auto guard = qScopeGuard([] { tellWorkArea({}); });
        const auto setWorkArea = [](const QRect &area) {
            QVERIFY(tellWorkArea(area));
            QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry(), area);
        };
        // What the lists beside the games list make of the room they have: their least and
        // largest widths, and whether their rows wrap.
        const auto columns = [](MainWindow *window) {
            QList<int> seen;
            for (const char *name : {"ListboxArea", "GenreListbox"}) {
                auto *list = window->findChild<QTreeWidget *>(QLatin1String(name));
                seen << list->minimumWidth() << list->maximumWidth() << int(list->wordWrap());
            }
            return seen;
        };
        // Alike but for the few pixels of a frame the window manager told or not yet.
        const auto alike = [](const QList<int> &one, const QList<int> &other) {
            if (one.size() != other.size())
                return false;
            for (qsizetype i = 0; i < one.size(); ++i) {
                if (qAbs(one.at(i) - other.at(i)) > (i % 3 == 2 ? 0 : 8))
                    return false;
            }
            return true;
        };
        const auto describe = [](const QList<int> &seen) {
            QStringList words;
            for (const int value : seen)
                words << QString::number(value);
            return words.join(QLatin1Char(' '));
        };
        const QRect narrow(whole.topLeft(), QSize(720, whole.height()));
        const auto freshStartOn = [&](const QRect &area) {
            setWorkArea(area);
            mvtest::ProgramFixture program;
            if (!program.startWithTwoGames() || !QTest::qWaitForWindowExposed(program.window.get()))
                return QList<int>();
            QTest::qWait(200);
            const QList<int> seen = columns(program.window.get());
            return program.quitByCloseButton() ? seen : QList<int>();
        };
        const QList<int> onNarrow = freshStartOn(narrow);
        const QList<int> onWhole = freshStartOn(whole);
        QVERIFY(!onNarrow.isEmpty() && !onWhole.isEmpty());
        QVERIFY2(!alike(onNarrow, onWhole), qPrintable(describe(onWhole)));

        mvtest::ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        for (const QRect &area : {whole, narrow, whole}) {
            setWorkArea(area);
            const QList<int> &wanted = area == whole ? onWhole : onNarrow;
            QTRY_VERIFY2(alike(columns(window), wanted),
                         qPrintable(describe(columns(window)) + QStringLiteral(", not ")
                                    + describe(wanted)));
        }
        QVERIFY(program.quitByCloseButton());
    }

    // On the laptop's screen under a window manager, at the desktop's usual and its large font,
    // in English and in German: the mixer's strip shows every channel beside the games list,
    // and the tool bar every page, the window made as narrow as it lets itself included.
    void laptopShowsEveryChannelAndPage_data() { textSizesAndLanguages(); }
    void laptopShowsEveryChannelAndPage()
    {
        QFETCH(int, points);
        QFETCH(QString, language);
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        const DesktopText text(points, language);
        QVERIFY(language.isEmpty() || text.translated());
        // As the program opens on a new user's desktop: no size and no text size kept.
        QFile::remove(data::prefs80Path());
        QFile::remove(data::prefs70Path());
        mvtest::ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        auto *strip = window->findChild<ui::TileStrip *>(QStringLiteral("MixerStrip"));
        auto *bar = window->findChild<QToolBar *>(QStringLiteral("Toolbar31"));
        QVERIFY(strip && bar);
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        window->showToolbarPage(mainwindow::ShellPage::Mixer);
        QTRY_VERIFY2(strip->isVisible() && strip->shownTiles() == strip->itemCountForTesting(),
                     qPrintable(QStringLiteral("%1 of %2 channels in %3 px")
                                    .arg(strip->shownTiles())
                                    .arg(strip->itemCountForTesting())
                                    .arg(strip->width())));
        QVERIFY(!more->isVisible());
        // The user makes the window as narrow as it goes.
        window->resize(window->minimumSize().width(), window->height());
        QTRY_COMPARE(window->width(), window->minimumSize().width());
        // The bar lays itself out on the event loop: a moment for it to run out of room.
        QTest::qWait(100);
        QVERIFY2(!more->isVisible(),
                 qPrintable(QStringLiteral("the bar needs %1 px, has %2")
                                .arg(bar->sizeHint().width())
                                .arg(bar->width())));
        window->showToolbarPage(mainwindow::ShellPage::Network);
        QVERIFY(bar->widgetForAction(window->findChild<QAction *>(QStringLiteral("TbNetwork")))
                    ->isVisible());
        QVERIFY(program.quitByCloseButton());
    }

    // Under a window manager, in English as in German, every kind of dialog stands centred over
    // the window it belongs to, not where the window manager would put it by its own rule (the
    // screen's corner, or a title bar's height above the middle): Display > Set screen
    // resolution… and the list of screen sizes it opens, the Add Games wizard, which fits itself
    // to its page as it shows, a reset question, a sheet that fits its texts, and the About
    // window, a plain dialog.
    void dialogsCentredOverTheirWindow_data() { textSizesAndLanguages(); }
    void dialogsCentredOverTheirWindow()
    {
        QFETCH(int, points);
        QFETCH(QString, language);
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        const DesktopText text(points, language);
        QVERIFY(language.isEmpty() || text.translated());
        mvtest::ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        // Centred over `over`: the centres within a few pixels of each other, or the dialog as
        // near as the screen's work area lets it. Both are framed alike by twm, which draws no
        // title bar over a dialog.
        const auto centred = [](const QWidget *dialog, const QWidget *over) {
            const QRect room = dialog->screen()->availableGeometry();
            QRect wanted = dialog->geometry();
            wanted.moveCenter(over->geometry().center());
            wanted.moveLeft(qBound(room.left(), wanted.left(), room.right() + 1 - wanted.width()));
            wanted.moveTop(qBound(room.top(), wanted.top(), room.bottom() + 1 - wanted.height()));
            const QPoint apart = dialog->geometry().topLeft() - wanted.topLeft();
            return qAbs(apart.x()) <= 4 && qAbs(apart.y()) <= 4;
        };
        // Opens a dialog with `open`, finds it by its name and waits until the window manager
        // has placed it (later on a loaded machine).
        const auto opened = [&](QWidget *over, const std::function<void()> &open,
                                const QString &name) -> QWidget * {
            QTimer::singleShot(0, over, open);
            QWidget *dialog = nullptr;
            for (int wait = 0; wait < 100 && !dialog; ++wait) {
                QTest::qWait(50);
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    if (top->objectName() == name && top->isVisible())
                        dialog = top;
                }
            }
            if (!dialog || !QTest::qWaitForWindowExposed(dialog))
                return nullptr;
            if (!QTest::qWaitFor([dialog] { return mvtest::framedByWindowManager(dialog); }))
                return nullptr;
            (void)QTest::qWaitFor([&] { return centred(dialog, over); }, 10000);
            return dialog;
        };
        const auto describeOver = [](const QWidget *dialog, const QWidget *over) {
            return QStringLiteral("%1 at %2 over %3")
                .arg(dialog->objectName(), describe(dialog->geometry()),
                     describe(over->geometry()));
        };
        // Clicks the button of that name on screen: pages hidden behind the shown one have their
        // own of the same name.
        const auto clickOn = [window](const char *name) {
            return [window, name] {
                QAbstractButton *shown = nullptr;
                for (auto *button : window->findChildren<QAbstractButton *>(QLatin1String(name))) {
                    if (button->isVisible())
                        shown = button;
                }
                QVERIFY(shown && shown->isEnabled());
                shown->click();
            };
        };

        window->showToolbarPage(mainwindow::ShellPage::Display);
        QWidget *dialog
            = opened(window, clickOn("ScreenResOptionsBtn"), QStringLiteral("GraphicsFullScrWndw"));
        QVERIFY(dialog);
        QVERIFY2(centred(dialog, window), qPrintable(describeOver(dialog, window)));
        auto *sizes = dialog->findChild<QPushButton *>(QStringLiteral("SetScreenResolution0"));
        QVERIFY(sizes);
        sizes->setEnabled(true);
        QWidget *list = opened(
            dialog, [sizes] { sizes->click(); }, QStringLiteral("GraphicsScreensizeWndwLeo"));
        QVERIFY(list);
        QVERIFY2(centred(list, dialog), qPrintable(describeOver(list, dialog)));
        static_cast<QDialog *>(list)->reject();
        static_cast<QDialog *>(dialog)->reject();

        const struct
        {
            mainwindow::ShellPage page;
            const char *button;
            const char *dialog;
        } others[] = {
            {mainwindow::ShellPage::GameInfo, "AddGmsBtn", "AddGamesWndw"},
            {mainwindow::ShellPage::Memory, "ResetBtn", "ResetSettingsWndw"},
            {mainwindow::ShellPage::Midi, "ListMidiBtn", "CountCDWndw"},
        };
        for (const auto &other : others) {
            window->showToolbarPage(other.page);
            QWidget *shown
                = opened(window, clickOn(other.button), QString::fromLatin1(other.dialog));
            QVERIFY2(shown, other.dialog);
            QVERIFY2(centred(shown, window), qPrintable(describeOver(shown, window)));
            static_cast<QDialog *>(shown)->reject();
            QTRY_VERIFY(!shown->isVisible());
        }
        QWidget *about = opened(
            window,
            [window] {
                auto *actions
                    = window->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
                QVERIFY(actions);
                actions->refresh();
                actions->action(mvtest::menuItemNamed(u"AboutMenuitem0"))->trigger();
            },
            QStringLiteral("AboutWindow"));
        QVERIFY(about);
        QVERIFY2(centred(about, window), qPrintable(describeOver(about, window)));
        about->close();
        QVERIFY(program.quitByCloseButton());
    }

    // With no window manager, the start-up's progress window shows painted at once, though the
    // start keeps the thread from the window system's events from then on: the server's own
    // image of it is what it paints, not a black box.
    void progressWindowPaintedWhileTheStartIsBusy()
    {
#ifndef MV_HAVE_XCB
        QSKIP("built without the xcb headers (Debian: apt-get install libxcb1-dev)");
#else
        startup::StartupProgressWindow progress;
        progress.showPainted();
        progress.fillCounter(40);
        // The start is busy: no event of the window system is handled here.
        QThread::msleep(320);
        const double unpainted = mvtest::unpaintedInOwnImage(&progress);
        QVERIFY2(unpainted < 0.02,
                 qPrintable(QStringLiteral("%1 of the window not painted").arg(unpainted)));
#endif
    }

    // The program started again from a launcher while it runs: the launcher's busy pointer ends
    // (its start's id told done to the root window), and the running copy's window bears that id
    // and is activated at the time of that start, as a fresh start's window is; the second start
    // ends without a word.
    void aSecondStartCompletesItsLaunch()
    {
#ifndef MV_HAVE_XCB
        QSKIP("built without the xcb headers (Debian: apt-get install libxcb1-dev)");
#else
        mvtest::ProgramFixture program;
        QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
        MainWindow *window = program.window.get();
        documents::startDocumentRoad(window, window->parts().games, {}, window->documentReceiver());
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // What a launcher and a window manager hear on the root window, on a connection of their
        // own.
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
        QVERIFY(!xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        const auto atom = [c](const char *name) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
            const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(reply);
            return found;
        };
        const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN");
        const xcb_atom_t more = atom("_NET_STARTUP_INFO");
        const xcb_atom_t activate = atom("_NET_ACTIVE_WINDOW");
        const xcb_atom_t startupId = atom("_NET_STARTUP_ID");
        QStringList messages;
        QByteArray message;
        QStringList activations;
        const auto listen = [&] {
            while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto *m = reinterpret_cast<xcb_client_message_event_t *>(event);
                    if (m->type == begin || m->type == more) {
                        if (m->type == begin)
                            message.clear();
                        const QByteArray part(reinterpret_cast<const char *>(m->data.data8), 20);
                        const qsizetype end = part.indexOf('\0');
                        message += end < 0 ? part : part.first(end);
                        if (end >= 0)
                            messages << QString::fromLatin1(message);
                    } else if (m->type == activate) {
                        activations << QStringLiteral("window %1 by %2 at %3")
                                           .arg(m->window)
                                           .arg(m->data.data32[0])
                                           .arg(m->data.data32[1]);
                    }
                }
                free(event);
            }
        };
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

        const QByteArray id("test-launcher/Morvalinth/4-0-host_TIME4321");
        QProcessEnvironment launcher;
        launcher.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(id));
        const QString failed = mvtest::ProgramFixture::startAgain({}, {}, launcher);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        const QString own = QString::number(window->winId());
        QTRY_VERIFY2_WITH_TIMEOUT((listen(), messages.contains("remove: ID=" + id)),
                                  qPrintable(messages.join(QStringLiteral(" / "))), 5000);
        QTRY_VERIFY2((listen(), activations.contains("window " + own + " by 1 at 4321")),
                     qPrintable(activations.join(QStringLiteral(", "))));
        xcb_get_property_reply_t *borne
            = xcb_get_property_reply(c,
                                     xcb_get_property(c, 0, xcb_window_t(window->winId()),
                                                      startupId, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                     nullptr);
        QVERIFY(borne);
        const QByteArray value(static_cast<const char *>(xcb_get_property_value(borne)),
                               xcb_get_property_value_length(borne));
        free(borne);
        QCOMPARE(value, id);
        QVERIFY(program.quitByCloseButton());
#endif
    }

    // With no window manager, File > Restore games list… > Restore tells the list is restored,
    // then asks about the profile folders the list does not know: the question stands over the
    // Restore window, as the message before it, not in the middle of the screen.
    void questionAfterRestoreOverTheRestoreWindow()
    {
        const mvtest::ProgramMessageBoxes messages;
        mvtest::listWithACopy();
        QVERIFY(QDir().mkpath(emulator::configurationsFolder() + QStringLiteral("/Stranger")));
        windows::GamesListCopiesWindow copies(windows::GamesListCopiesWindow::Mode::Restore);
        copies.showPage(1);
        copies.move(60, 60);
        copies.show();
        QVERIFY(QTest::qWaitForWindowExposed(&copies));
        copies.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&copies));

        QStringList boxes;
        QList<QPoint> centres;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &watch, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || boxes.contains(box->text()))
                return;
            if (!QTest::qWaitForWindowExposed(box))
                return;
            boxes << box->text();
            centres << box->frameGeometry().center();
            if (QAbstractButton *button = box->defaultButton())
                button->click();
            else
                box->done(0);
        });
        watch.start(20);
        auto *copy = copies.findChild<QTreeWidget *>(QStringLiteral("Listbox21"));
        QVERIFY(copy);
        if (!copy->currentItem() && copy->topLevelItemCount() > 0)
            copy->setCurrentItem(copy->topLevelItem(0));
        copies.findChild<QPushButton *>(QStringLiteral("SaveGmsBtn1"))->click();
        watch.stop();

        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes.at(1).contains(QStringLiteral("profile folders")),
                 qPrintable(boxes.join(QLatin1Char('\n'))));
        const QPoint over = copies.frameGeometry().center();
        for (int i = 0; i < centres.size(); ++i) {
            QVERIFY2((centres.at(i) - over).manhattanLength() < 60,
                     qPrintable(QStringLiteral("\"%1\" stands at %2,%3; the Restore window's "
                                               "middle is %4,%5")
                                    .arg(boxes.at(i))
                                    .arg(centres.at(i).x())
                                    .arg(centres.at(i).y())
                                    .arg(over.x())
                                    .arg(over.y())));
        }
    }
};

int main(int argc, char **argv)
{
    // A laptop's screen, or the one MV_DESKTOP_SCREEN names (WIDTHxHEIGHT).
    const QString screen = qEnvironmentVariable("MV_DESKTOP_SCREEN", QStringLiteral("1366x768"));
    const std::unique_ptr<QProcess> server = mvtest::startXServer(screen + QStringLiteral("x24"));
    TestDesktop test;
    const int result = mvtest::runTest(&test, argc, argv);
    if (server) {
        server->terminate();
        server->waitForFinished();
    }
    return result;
}

#include "tst_desktop.moc"
