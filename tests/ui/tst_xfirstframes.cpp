// Every window's first frame as a real X server shows it, and the windows that open only while a
// run is going. The offscreen platform hands a window the place and size it asks for and keeps
// its pixels; an X server under a window manager maps the window where and as large as it stands
// when it shows, and shows what the program has drawn at that moment. A window that is placed,
// sized or laid out again once it shows appears at one place or size and then jumps, or shows a
// first frame that is not the one it settles on. The test starts an X server of its own (Xvfb,
// with twm where it is installed; it skips without Xvfb) and runs on the xcb platform; what the
// screen shows is read back from the server. With MV_FRAMES_OFFSCREEN set it runs on the
// offscreen platform instead, for the windows of a run alone (the gallery's own check holds the
// others there).

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>

#include "common/FakeEmulator.h"
#include "common/ProgramMessageBoxes.h"
#include "common/TestMain.h"
#include "common/XDesktop.h"
#include "core/App.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorProcesses.h"
#include "emulator/EmulatorRun.h"
#include "gallery/Gallery.h"
#include "startup/ShutdownSequence.h"
#include "ui/CountCdSheet.h"
#include "ui/EveryWindow.h"

namespace {

using mvtest::noXServer;

bool onOffscreen()
{
    return qEnvironmentVariableIsSet("MV_FRAMES_OFFSCREEN");
}

// Where the window system has the window: its place on the screen and its size, as the X server
// holds them (the platform's record of it on the offscreen platform).
QRect shownGeometry(const QWidget *window)
{
#ifdef MV_HAVE_XCB
    if (xcb_connection_t *connection = mvtest::xConnection()) {
        const auto id = xcb_window_t(window->winId());
        xcb_get_geometry_reply_t *geometry
            = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        if (!geometry)
            return {};
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr);
        QRect shown;
        if (at)
            shown = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
        free(at);
        free(geometry);
        return shown;
    }
#endif
    const QWindow *handle = window->windowHandle();
    return handle ? handle->geometry() : QRect();
}

// What the screen shows where the window stands: the X server's screen there, or the
// offscreen platform's picture of the window.
QImage shownPicture(QWidget *window, const QRect &geometry)
{
    QScreen *screen = window->screen();
    if (!screen || geometry.isEmpty())
        return {};
    if (onOffscreen())
        return screen->grabWindow(window->winId()).toImage();
    return screen->grabWindow(0, geometry.x(), geometry.y(), geometry.width(), geometry.height())
        .toImage();
}

// What a window's controls are in a moment: each shown control's place in the window and, for a
// scroll bar, its range, page and value. Told apart, two of them say what moved or scrolled
// between a first frame and the settled one.
QMap<QString, QString> controlsOf(const QWidget *window)
{
    QMap<QString, QString> controls;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (int i = 0; i < children.size(); ++i) {
        const QWidget *child = children.at(i);
        if (!child->isVisible())
            continue;
        const QString name
            = QStringLiteral("%1 %2 #%3")
                  .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName())
                  .arg(i);
        const QRect place(child->mapTo(window, QPoint(0, 0)), child->size());
        QString state = QStringLiteral("%1,%2 %3x%4")
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height());
        if (const auto *bar = qobject_cast<const QScrollBar *>(child)) {
            state += QStringLiteral(" range %1-%2 page %3 at %4")
                         .arg(bar->minimum())
                         .arg(bar->maximum())
                         .arg(bar->pageStep())
                         .arg(bar->value());
        }
        controls.insert(name, state);
    }
    return controls;
}

// The program's other shown windows that stand above `window` in the window manager's stacking
// and cover part of its place on the screen, each with its place: a picture of the screen taken
// there shows them, not the window.
QStringList windowsAbove(const QWidget *window)
{
    QStringList above;
#ifdef MV_HAVE_XCB
    xcb_connection_t *connection = mvtest::xConnection();
    if (!connection)
        return above;
    xcb_window_t root = XCB_WINDOW_NONE;
    // A window's frame: its ancestor that stands on the root window.
    const auto frameOf = [connection, &root](xcb_window_t id) {
        for (;;) {
            xcb_query_tree_reply_t *tree
                = xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
            if (!tree)
                return id;
            root = tree->root;
            const xcb_window_t parent = tree->parent;
            free(tree);
            if (parent == root || parent == XCB_WINDOW_NONE)
                return id;
            id = parent;
        }
    };
    const xcb_window_t frame = frameOf(xcb_window_t(window->winId()));
    xcb_query_tree_reply_t *stack
        = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!stack)
        return above;
    // From the bottom to the top.
    const xcb_window_t *children = xcb_query_tree_children(stack);
    const QList<xcb_window_t> order(children, children + xcb_query_tree_children_length(stack));
    free(stack);
    const QRect place = shownGeometry(window);
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !other->testAttribute(Qt::WA_WState_Created))
            continue;
        const QRect otherPlace = shownGeometry(other);
        if (order.indexOf(frameOf(xcb_window_t(other->winId()))) > order.indexOf(frame)
            && otherPlace.intersects(place)) {
            above << QStringLiteral("%1 at %2,%3 %4x%5")
                         .arg(other->objectName())
                         .arg(otherPlace.x())
                         .arg(otherPlace.y())
                         .arg(otherPlace.width())
                         .arg(otherPlace.height());
        }
    }
#else
    Q_UNUSED(window);
#endif
    return above;
}

// A window's showing as the screen has it: where it stood when the server first exposed it, and
// its place and picture when its first drawing had gone out.
struct Showing
{
    QRect exposed;
    QRect drawn;
    QImage first;
    // Whether the window had the keyboard as it was drawn.
    bool active = false;
    // Its controls as it was drawn.
    QMap<QString, QString> controls;
    // The program's windows above it as it was drawn.
    QStringList above;
};

// Watches for the first window that shows and matches: records where it is exposed, and once its
// first drawing has gone out (before any event queued while it was drawn), where it stands and
// what the screen shows there.
class FirstShowing : public QObject
{
public:
    using Match = std::function<bool(const QWidget *)>;
    explicit FirstShowing(Match match)
        : m_match(std::move(match))
    {
        // Installed last, it sees an exposure before the program's own watchers act on it.
        qApp->installEventFilter(this);
    }
    ~FirstShowing() override { qApp->removeEventFilter(this); }

    QPointer<QWidget> window;
    Showing showing;
    bool drawn() const { return !showing.first.isNull(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!window && watched->isWidgetType()) {
                auto *widget = static_cast<QWidget *>(watched);
                if (widget->isWindow() && m_match(widget))
                    window = widget;
            }
            break;
        case QEvent::Expose:
            if (window && !m_exposed && watched == window->windowHandle()
                && window->windowHandle()->isExposed()) {
                m_exposed = true;
                showing.exposed = shownGeometry(window);
            }
            break;
        case QEvent::Paint:
            if (window && watched == window && !m_painted && window->isVisible()) {
                m_painted = true;
                showing.active = window->isActiveWindow() && window->focusWidget()
                    && window->focusWidget()->hasFocus();
                showing.controls = controlsOf(window);
                QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
            }
            break;
        default:
            break;
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (window) {
            showing.drawn = shownGeometry(window);
            showing.first = shownPicture(window, showing.drawn);
            showing.above = windowsAbove(window);
        }
        return true;
    }

private:
    Match m_match;
    bool m_exposed = false;
    bool m_painted = false;
};

// Blacks out in `picture` (of `window`) what moves as it should: a busy bar, a wait wheel, and
// the parts `alsoCovered` names.
void coverWhatMoves(QImage &picture, const QWidget *window,
                    const QList<const QWidget *> &alsoCovered)
{
    QList<const QWidget *> covered = alsoCovered;
    for (const QProgressBar *bar : window->findChildren<QProgressBar *>()) {
        if (bar->isVisible() && bar->minimum() == bar->maximum())
            covered.append(bar);
    }
    // A wait wheel, shown or not: it follows the wait.
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (child->objectName().startsWith(QLatin1String("ProgressWheel")))
            covered.append(child);
    }
    const qreal ratio = picture.devicePixelRatio();
    picture.setDevicePixelRatio(1);
    QPainter painter(&picture);
    // With the frame a style draws around it.
    constexpr int kAround = 3;
    for (const QWidget *part : std::as_const(covered)) {
        if (!part)
            continue;
        const QRect place = QRect(part->mapTo(window, QPoint(0, 0)), part->size())
                                .adjusted(-kAround, -kAround, kAround, kAround);
        painter.fillRect(QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio),
                         Qt::black);
    }
    painter.end();
    picture.setDevicePixelRatio(ratio);
}

// What differs between a window's first showing and the one it settles on, one line each.
QStringList firstShowingProblems(const Showing &first, const QRect &settledAt,
                                 const QImage &settled,
                                 const QMap<QString, QString> &settledControls,
                                 const QStringList &settledAbove)
{
    QStringList problems;
    const auto rect = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (first.exposed.isValid() && first.exposed != settledAt)
        problems << QStringLiteral("it is first exposed at %1, it settles at %2")
                        .arg(rect(first.exposed), rect(settledAt));
    if (first.drawn != settledAt)
        problems << QStringLiteral("it is first drawn at %1, it settles at %2")
                        .arg(rect(first.drawn), rect(settledAt));
    if (first.first.size() != settled.size())
        return problems;
    QRect changed;
    for (int y = 0; y < settled.height(); ++y) {
        for (int x = 0; x < settled.width(); ++x) {
            if ((first.first.pixel(x, y) & 0xffffff) != (settled.pixel(x, y) & 0xffffff))
                changed |= QRect(x, y, 1, 1);
        }
    }
    if (!changed.isNull()) {
        problems << QStringLiteral("its first frame is not the one it settles on, in %1")
                        .arg(rect(changed));
        // What changed under it, to tell a control laid out or scrolled again from a drawing
        // that differs.
        for (auto control = settledControls.cbegin(); control != settledControls.cend();
             ++control) {
            const QString before = first.controls.value(control.key());
            if (before != control.value())
                problems << QStringLiteral("%1: %2 as first drawn, %3 settled")
                                .arg(control.key(),
                                     before.isEmpty() ? QStringLiteral("not shown") : before,
                                     control.value());
        }
        // A window above it covers part of the picture.
        if (!first.above.isEmpty() || !settledAbove.isEmpty())
            problems << QStringLiteral("above it as first drawn: %1; settled: %2")
                            .arg(first.above.isEmpty() ? QStringLiteral("none")
                                                       : first.above.join(QStringLiteral(", ")),
                                 settledAbove.isEmpty() ? QStringLiteral("none")
                                                        : settledAbove.join(QStringLiteral(", ")));
    }
    return problems;
}

// Saves both pictures into MV_FIRST_FRAMES_FOLDER, where it is set, to be looked at.
void keepPictures(const QImage &first, const QImage &settled)
{
    const QString folder = qEnvironmentVariable("MV_FIRST_FRAMES_FOLDER");
    if (folder.isEmpty())
        return;
    const QString name = QString::fromLatin1(QTest::currentTestFunction()) + u'_'
        + QString::fromLatin1(QTest::currentDataTag())
              .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    first.save(folder + u'/' + name + QStringLiteral("-first.png"));
    settled.save(folder + u'/' + name + QStringLiteral("-settled.png"));
}

// Lets the window system and the window settle: the window manager's placing, the events the
// showing queued.
void settle()
{
    QTest::qWait(onOffscreen() ? 50 : 250);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestXFirstFrames : public QObject
{
    Q_OBJECT

private:
    std::optional<mvtest::WindowManager> m_manager;
    std::unique_ptr<QTemporaryDir> m_runDir;
    int m_flashTime = 0;

    // Holds a showing to the picture and place it settles on.
    // `placeSettled`: whether its place too is held to the one it settles on.
    static void compareWithSettled(FirstShowing &watch, const QList<const QWidget *> &covered = {},
                                   bool placeSettled = true)
    {
        QVERIFY2(QTest::qWaitFor([&watch] { return watch.drawn(); }, 10000),
                 "the window was never drawn");
        QVERIFY(watch.window);
        settle();
        QVERIFY(watch.window);
        watch.window->repaint();
        const QRect settledAt = shownGeometry(watch.window);
        QImage settled = shownPicture(watch.window, settledAt);
        QImage first = watch.showing.first;
        // The window manager hands a window the keyboard once it has mapped it, after its first
        // drawing: the focus then shows, as in every program's window.
        QList<const QWidget *> moving = covered;
        if (!watch.showing.active && watch.window->isActiveWindow())
            moving.append(watch.window->focusWidget());
        coverWhatMoves(first, watch.window, moving);
        coverWhatMoves(settled, watch.window, moving);
        Showing showing = watch.showing;
        showing.first = first;
        if (!placeSettled) {
            showing.exposed.moveTopLeft(settledAt.topLeft());
            showing.drawn.moveTopLeft(settledAt.topLeft());
        }
        const QStringList problems = firstShowingProblems(
            showing, settledAt, settled, controlsOf(watch.window), windowsAbove(watch.window));
        if (!problems.isEmpty())
            keepPictures(first, settled);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A run of the stand-in emulator that keeps running a while, printing as DOSBox does.
    static emulator::EmulatorRun *startRun(QObject *parent)
    {
        emulator::CommandLine line;
        line.program = QStringLiteral(MV_FAKE_EMULATOR);
        auto *run = new emulator::EmulatorRun(line, parent);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            QStringLiteral("MV_FAKE_OUTPUT"),
            QStringLiteral("DOSBox version 0.74-3\n"
                           "Copyright 2002-2019 DOSBox Team, published under GNU GPL.\n"
                           "---\n"));
        environment.insert(QStringLiteral("MV_FAKE_SLEEP_MS"), QStringLiteral("20000"));
        run->setEnvironment(environment);
        emulator::Runs::instance().setCurrent(run);
        if (!run->start())
            return nullptr;
        return run;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!noXServer().isEmpty())
            QSKIP(qPrintable(noXServer()));
        if (!onOffscreen()) {
            m_manager.emplace();
            QVERIFY2(m_manager->running()
                         || QStandardPaths::findExecutable(QStringLiteral("twm")).isEmpty(),
                     "twm did not start");
        }
        gallery::useUsersHome();
        ui::installWhatEveryWindowShares();
        // The pointer rests in the screen's corner, where no window opens: a control under it
        // lights up as the pointer enters, which is no jump.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        // A window is drawn in the colours of an inactive window until the window manager hands
        // it the keyboard, after it has mapped it, and the chosen rows and tiles then change
        // their highlight, as in every program's window: both look alike here.
        QPalette palette = QApplication::palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = QPalette::ColorRole(role);
            palette.setBrush(QPalette::Inactive, colourRole,
                             palette.brush(QPalette::Active, colourRole));
        }
        QApplication::setPalette(palette);
        m_flashTime = QApplication::cursorFlashTime();
        // A blinking text cursor is no jump.
        QApplication::setCursorFlashTime(0);
    }

    void cleanupTestCase() { QApplication::setCursorFlashTime(m_flashTime); }

    void cleanup()
    {
        emulator::quitAllEmulators();
        (void)QTest::qWaitFor([] { return emulator::Runs::instance().running().isEmpty(); }, 5000);
        emulator::Runs::instance().clear();
        m_runDir.reset();
        qunsetenv("MV_FAKE_RECORD");
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                top->close();
        }
        QCoreApplication::processEvents();
    }

    // Every window of the gallery at the standard font, shown on the X server: it is first
    // exposed at the place and size it settles on, and its first frame there is the settled one.
    void everyWindowFirstShowsAsItSettles_data()
    {
        QTest::addColumn<int>("entry");
        if (onOffscreen())
            QSKIP("the gallery checks these windows' first frames offscreen itself");
        const auto &entries = gallery::entries();
        for (int i = 0; i < int(entries.size()); ++i)
            QTest::addRow("%s", qPrintable(entries[std::size_t(i)].name)) << i;
    }

    void everyWindowFirstShowsAsItSettles()
    {
        QFETCH(int, entry);
        resetAppForTesting();
        gallery::setFontSize(10);
        std::unique_ptr<QWidget> window = gallery::entries()[std::size_t(entry)].build();
        // An entry shown in its state is shown again, as a window reopened. It is let settle
        // first: twm takes down a window withdrawn while it is still framing it, and the window
        // shown again is then one the X server no longer knows.
        if (window->isVisible()) {
            settle();
            window->hide();
            QCoreApplication::processEvents();
        }
        const QWidget *shown = window.get();
        FirstShowing watch([shown](const QWidget *widget) { return widget == shown; });
        window->show();
        compareWithSettled(watch);
    }

    // The console a run opens as it starts, with the main window standing where it is placed:
    // it opens beside the main window at its place and size at once.
    void consoleOpenedByARun_data()
    {
        QTest::addColumn<bool>("placed");
        QTest::newRow("never placed") << false;
        QTest::newRow("stored place") << true;
    }

    void consoleOpenedByARun()
    {
        QFETCH(bool, placed);
        resetAppForTesting();
        gallery::setFontSize(10);
        m_runDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mvtest::runAtFakeEmulator(*m_runDir, m_runDir->filePath(QStringLiteral("record"))));
        QWidget main;
        main.setObjectName(QStringLiteral("Window2"));
        main.setGeometry(60, 80, 700, 500);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        settle();
        App.WndwPosH[2] = placed ? 300 : 0;
        App.WndwPosV[2] = placed ? 120 : 0;
        App.WndwWidth[2] = 560;
        App.WndwHeight[2] = 300;
        App.AddTerminalLayer[1] = true;
        emulator::ConsoleWindowOwner owner;
        FirstShowing watch([](const QWidget *widget) {
            return qobject_cast<const emulator::ConsoleWindow *>(widget) != nullptr;
        });
        QObject runs;
        QVERIFY(startRun(&runs));
        // What the emulator prints comes as it prints it.
        QVERIFY2(QTest::qWaitFor([&watch] { return watch.drawn(); }, 10000),
                 "the console was never drawn");
        const auto *log = watch.window->findChild<QPlainTextEdit *>();
        QVERIFY(log);
        // Its buttons follow the run, which starts just after the console opens.
        const auto *toFront = watch.window->findChild<QWidget *>(QStringLiteral("DbToFrontBtn"));
        const auto *end = watch.window->findChild<QWidget *>(QStringLiteral("DbQuitBtn"));
        QVERIFY(toFront && end);
        // Placed beside the main window before its frame is known, it is placed again once the
        // window manager has framed it, which may move it by the frame's border.
        compareWithSettled(watch, {log->viewport(), toFront, end}, placed || onOffscreen());
    }

    // A sheet that starts a short run of its own, opened again while that run goes on, opens
    // as it settles, its start button held while the run goes.
    void runsOwnSheetWhileItRuns_data()
    {
        QTest::addColumn<ui::CountCdSheet::Task>("task");
        QTest::newRow("CD drives") << ui::CountCdSheet::Task::CountCd;
        QTest::newRow("MIDI devices") << ui::CountCdSheet::Task::ListMidi;
    }

    void runsOwnSheetWhileItRuns()
    {
        QFETCH(ui::CountCdSheet::Task, task);
        resetAppForTesting();
        gallery::setFontSize(10);
        m_runDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mvtest::runAtFakeEmulator(*m_runDir, m_runDir->filePath(QStringLiteral("record"))));
        emulator::AuxiliaryRun run;
        // The run stays, not the emulator's version query before it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MV_FAKE_SLEEP_MS"), QStringLiteral("20000"));
        run.setEnvironment(environment);
        // Nothing of the stand-in is left to wait for.
        const auto ended = qScopeGuard([&run] {
            if (QProcess *process = run.process()) {
                process->kill();
                process->waitForFinished(5000);
            }
        });
        {
            ui::CountCdSheet first(task, nullptr, &run);
            QVERIFY(first.startRun());
        }
        QTRY_VERIFY(run.isRunning());
        ui::CountCdSheet again(task, nullptr, &run);
        FirstShowing watch([&again](const QWidget *widget) { return widget == &again; });
        again.show();
        compareWithSettled(watch);
        QVERIFY(!again.findChild<QPushButton *>(QStringLiteral("CountCdBvlBtn"))->isEnabled());
    }

    // The question a quit asks while a run goes on opens as it settles, over the console the
    // run opened.
    void questionDuringARun()
    {
        resetAppForTesting();
        gallery::setFontSize(10);
        m_runDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mvtest::runAtFakeEmulator(*m_runDir, m_runDir->filePath(QStringLiteral("record"))));
        App.WndwPosH[2] = 200;
        App.WndwPosV[2] = 100;
        App.WndwWidth[2] = 560;
        App.WndwHeight[2] = 300;
        App.AddTerminalLayer[1] = true;
        const mvtest::ProgramMessageBoxes boxes;
        emulator::ConsoleWindowOwner owner;
        QObject runs;
        QVERIFY(startRun(&runs));
        QTRY_VERIFY(App.ConsoleWndwisOpen);
        QWidget *console = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<emulator::ConsoleWindow *>(top))
                console = top;
        }
        QVERIFY(console);
        QVERIFY(QTest::qWaitForWindowExposed(console));
        settle();
        FirstShowing watch([console](const QWidget *widget) { return widget != console; });
        bool compared = false;
        QTimer::singleShot(0, this, [&] {
            // Answered whatever the comparison finds: staying, as Esc answers.
            const auto answer = qScopeGuard([] {
                if (QWidget *question = QApplication::activeModalWidget())
                    question->close();
            });
            compareWithSettled(watch);
            compared = true;
        });
        const startup::QuitOutcome outcome = startup::runQuitSequence();
        QVERIFY(outcome.askedAboutEmulator);
        QVERIFY(!outcome.quit);
        QVERIFY(compared);
    }
};

int main(int argc, char **argv)
{
    std::unique_ptr<QProcess> server;
    if (!onOffscreen())
        server = mvtest::startXServer(QStringLiteral("1366x768x24"));
    TestXFirstFrames test;
    const int result = mvtest::runTest(&test, argc, argv);
    if (server) {
        server->terminate();
        server->waitForFinished();
    }
    return result;
}

#include "tst_xfirstframes.moc"
