// Every window the program opens, as a window manager sees it on a real X server: whom the window
// says it belongs to (the top-level it stands over, which keeps it above that window and out of
// the task bar), what kind of window it says it is, whether it holds its owner modal, and whether
// the user can see it at all. The offscreen platform keeps none of this. The test starts Xvfb and
// twm and runs on the xcb platform; where Xvfb or twm is not installed it skips.

#include <algorithm>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/ProgramMessageBoxes.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/XDesktop.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/SaveFile.h"
#include "core/TextSizes.h"
#include "core/Translations.h"
#include "documents/DocumentActions.h"
#include "documents/DocumentQuestions.h"
#include "emulator/ConsoleWindow.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/MenuActions.h"
#include "startup/StartupSequence.h"
#include "ui/WindowPlacement.h"

namespace {

#ifdef MV_HAVE_XCB
xcb_atom_t atom(const char *name)
{
    xcb_connection_t *c = mvtest::xConnection();
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

QString atomName(xcb_atom_t value)
{
    xcb_connection_t *c = mvtest::xConnection();
    xcb_get_atom_name_reply_t *reply
        = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, value), nullptr);
    if (!reply)
        return QString::number(value);
    const QString name
        = QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    free(reply);
    return name;
}

// The 32-bit values of the window's property, as the server holds them.
QList<uint32_t> property(xcb_window_t window, const char *name)
{
    xcb_connection_t *c = mvtest::xConnection();
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    QList<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values << data[i];
    }
    free(reply);
    return values;
}
#endif

// Whether the window stands over `owner`, near it: its middle within the owner's frame, or the
// window as near to that as the screen's work area lets it (not in a corner of the desktop where
// the window manager puts a window that names no place).
bool standsOver(const QWidget *window, const QRect &owner)
{
    const QRect room = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QRect wanted = frame;
    wanted.moveCenter(owner.center());
    wanted.moveLeft(qBound(room.left(), wanted.left(), room.right() + 1 - wanted.width()));
    wanted.moveTop(qBound(room.top(), wanted.top(), room.bottom() + 1 - wanted.height()));
    const QPoint apart = frame.center() - wanted.center();
    return qAbs(apart.x()) <= owner.width() / 4 && qAbs(apart.y()) <= owner.height() / 4;
}

// How far the window's middle stands from its owner's, beyond what the screen's work area asks
// of a window of its size (see standsOver).
QPoint offCentre(const QWidget *window, const QRect &owner)
{
    const QRect room = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QRect wanted = frame;
    wanted.moveCenter(owner.center());
    wanted.moveLeft(qBound(room.left(), wanted.left(), room.right() + 1 - wanted.width()));
    wanted.moveTop(qBound(room.top(), wanted.top(), room.bottom() + 1 - wanted.height()));
    return frame.center() - wanted.center();
}

// What the window manager reads of a shown window.
struct Seen
{
    QString name;
    // The program's top-level the window says it belongs to, by its object name; "root" for the
    // root window, "none" where it names none, "hidden leader" for a window of Qt's own that no
    // user sees.
    QString owner;
    QStringList types;
    bool modal = false;
    // Mapped and not iconic: the user has it before them.
    bool inSight = false;
    // Over the window it belongs to (see standsOver).
    bool placedOverOwner = false;
    // Its middle's distance from its owner's (see offCentre).
    QPoint apart;
    QRect frame;
    QRect ownerFrame;

    QString describe() const
    {
        const auto place = [](const QRect &rect) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(rect.x())
                .arg(rect.y())
                .arg(rect.width())
                .arg(rect.height());
        };
        return QStringLiteral("%1: owner %2, type %3%4%5, at %6 (owner at %7, %8,%9 off its "
                              "middle)")
            .arg(name, owner, types.join(u'/'), modal ? QStringLiteral(", modal") : QString(),
                 inSight ? QString() : QStringLiteral(", out of sight"), place(frame),
                 place(ownerFrame))
            .arg(apart.x())
            .arg(apart.y());
    }
};

Seen seen(QWidget *window)
{
    Seen what;
    what.name = window->objectName();
    what.frame = window->frameGeometry();
#ifdef MV_HAVE_XCB
    const auto id = xcb_window_t(window->winId());
    const QList<uint32_t> transient = property(id, "WM_TRANSIENT_FOR");
    xcb_connection_t *c = mvtest::xConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (transient.isEmpty() || transient.first() == 0) {
        what.owner = QStringLiteral("none");
    } else if (transient.first() == root) {
        what.owner = QStringLiteral("root");
    } else {
        what.owner = QStringLiteral("hidden leader");
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->internalWinId() && xcb_window_t(top->internalWinId()) == transient.first()) {
                what.owner = top->objectName();
                what.ownerFrame = top->frameGeometry();
                what.placedOverOwner = standsOver(window, what.ownerFrame);
                what.apart = offCentre(window, what.ownerFrame);
            }
        }
    }
    for (uint32_t type : property(id, "_NET_WM_WINDOW_TYPE"))
        what.types << atomName(type).remove(QStringLiteral("_NET_WM_WINDOW_TYPE_")).toLower();
    const xcb_atom_t modal = atom("_NET_WM_STATE_MODAL");
    for (uint32_t state : property(id, "_NET_WM_STATE"))
        what.modal = what.modal || state == modal;
    xcb_get_window_attributes_reply_t *attributes
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const QList<uint32_t> wmState = property(id, "WM_STATE");
    // WM_STATE 1 is NormalState, 3 IconicState.
    what.inSight = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
        && !wmState.isEmpty() && wmState.first() == 1;
    free(attributes);
#endif
    return what;
}

// Each window that shows while `open` runs, as the window manager has it once it framed it; each
// is then closed as its Cancel or Escape would close it.
QList<Seen> windowsOpenedBy(const std::function<void()> &open)
{
    // Guarded: a box closed and freed leaves its address to the next one, which must not pass
    // for a window already handled.
    QList<QPointer<QWidget>> before;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            before << top;
    }
    QList<Seen> found;
    QList<QPointer<QWidget>> handled;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || before.contains(top) || handled.contains(top)
                || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip
                || qobject_cast<MainWindow *>(top)
                || top->objectName() == QLatin1String("MvStartWndw"))
                continue;
            handled << top;
            (void)QTest::qWaitForWindowExposed(top, 2000);
            (void)QTest::qWaitFor([top] { return mvtest::framedByWindowManager(top); }, 3000);
            QTest::qWait(100);
            found << seen(top);
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
            else
                top->close();
        }
    });
    watch.start(50);
    QTimer::singleShot(0, &watch, open);
    for (int wait = 0; wait < 60 && found.isEmpty(); ++wait)
        QTest::qWait(50);
    QTest::qWait(300);
    watch.stop();
    return found;
}

// The windows the program opens from its menus and its pages' buttons: each of them a dialog that
// belongs to the main window and holds it modal, over it and in sight; the Toolbox's documents are
// viewers of their own, normal windows that belong to none.
struct Opened
{
    const char *menuItem; // or nullptr, for a button of `page`
    mainwindow::ShellPage page;
    const char *button;
    const char *window;
    bool ownWindow; // a normal window of its own, not a dialog of the main window's
};

const Opened kOpened[] = {
    {nullptr, mainwindow::ShellPage::GameInfo, "GmsinfoBtn1", "GameInfoWndw", false},
    {nullptr, mainwindow::ShellPage::Display, "ScreenResOptionsBtn", "GraphicsFullScrWndw", false},
    {nullptr, mainwindow::ShellPage::Cpu, "CpuPushBtn0", "CpuTypeWndw", false},
    {nullptr, mainwindow::ShellPage::Keyboard, "KbdPushBtn2", "KeymapperWndw", false},
    {nullptr, mainwindow::ShellPage::Sound, "SndPushBtn1", "SndBaseAdressWndw", false},
    {nullptr, mainwindow::ShellPage::Mixer, "MixerBtn1", "SndSamplerateWndwModal", false},
    {nullptr, mainwindow::ShellPage::Midi, "ListMidiBtn", "CountCDWndw", false},
    {nullptr, mainwindow::ShellPage::Memory, "ResetBtn", "ResetSettingsWndw", false},
    {"AnotherGameMenu", {}, nullptr, "RunGameWindow", false},
    {"FileRestoreGmsListMenuitem0", {}, nullptr, "SaveGmsCopyWndw", false},
    {"FileSpecDrvCMenuitem", {}, nullptr, "PrefsWindow", false},
    {"SetCapturesMenuitem", {}, nullptr, "CapturesPathWndw", false},
    {"PreferencesMenu", {}, nullptr, "PrefsWindow", false},
    {"FileResetWndwSizeMenuitem", {}, nullptr, "SmallMsgWndw", false},
    {"GamesParametersMenu", {}, nullptr, "GameParamsWndw", false},
    {"AddGamesMenu0", {}, nullptr, "AddGamesWndw", false},
    {"GraphicsMenuitem1", {}, nullptr, "ScalerWndw3", false},
    {"FileRunDosboxMenu", {}, nullptr, "RunDOSbWndw", false},
    {"RunDosbHelpMenu", {}, nullptr, "RunDosbHelpWndw", false},
    {"DosbMountMenu0", {}, nullptr, "CountCDWndw", false},
    {"DosbMountMenu1", {}, nullptr, "ShowMntWndw", false},
    {"DosbMountMenu2", {}, nullptr, "ShowConfContentWndwModal", false},
    {"DosbImgMakeGuiMenuitem", {}, nullptr, "ImgMakeGuiWndw", false},
    {"MvToolbMenuitem0", {}, nullptr, "AboutToolboxWndw", false},
    {"AboutMenuitem0", {}, nullptr, "AboutWindow", false},
    {"HelpSB16Menu0", {}, nullptr, "SndBlasterLicenseWindow", true},
};

QString describe(const Opened &row)
{
    return row.menuItem ? QString::fromLatin1(row.menuItem) : QString::fromLatin1(row.button);
}

// The window of `row` as the window manager has it, opened as the user opens it; none where it
// did not open.
std::optional<Seen> openedByUser(MainWindow *window, const Opened &row)
{
    std::function<void()> open;
    if (row.menuItem) {
        auto *actions = window->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        if (!actions)
            return std::nullopt;
        actions->refresh();
        QAction *action = actions->action(mvtest::menuItemNamed(QString::fromLatin1(row.menuItem)));
        if (!action || !action->isEnabled())
            return std::nullopt;
        open = [action] { action->trigger(); };
    } else {
        window->showToolbarPage(row.page);
        // Pages hidden behind the shown one have buttons of the same name.
        QAbstractButton *shown = nullptr;
        const auto find = [&] {
            for (auto *button :
                 window->pageHost()->findChildren<QAbstractButton *>(QLatin1String(row.button))) {
                if (button->isVisible() && button->isEnabled())
                    shown = button;
            }
            return shown != nullptr;
        };
        if (!QTest::qWaitFor(find))
            return std::nullopt;
        open = [shown] { shown->click(); };
    }
    const QList<Seen> opened = windowsOpenedBy(open);
    const auto it = std::find_if(opened.begin(), opened.end(), [&row](const Seen &one) {
        return one.name == QLatin1String(row.window);
    });
    if (it == opened.end())
        return std::nullopt;
    return *it;
}

// Whether the window stands whole in the work area of its screen, its title bar too: but for the
// thin borders the window manager draws around it (twm's are 2 px), which the program cannot know
// before the window is framed.
bool wholeIn(const QRect &room, const QRect &frame)
{
    // A window as wide or as tall as the room, once framed, may stand both borders past one
    // edge.
    constexpr int kBorders = 4;
    return room.adjusted(-kBorders, -kBorders, kBorders, kBorders).contains(frame);
}

bool wholeOnItsScreen(const QWidget *window)
{
    return wholeIn(window->screen()->availableGeometry(), window->frameGeometry());
}

// The program's shown top-level window of that name, or none.
QWidget *shownWindowNamed(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && top->isVisible())
            return top;
    }
    return nullptr;
}

// The windows of their own that keep a place of their own (App.WndwPosH and the rest, by the
// index of their stored frame), as the user opens them: the text window for a language file
// opened on the program, the shortcuts window from the Window menu, the console as a run opens
// it. Returns the window, shown and framed by the window manager, or none.
enum class OwnWindow { Text = 0, Shortcuts = 1, Console = 2 };

QWidget *openOwnWindow(MainWindow *window, OwnWindow which, const QString &folder,
                       emulator::ConsoleWindowOwner &console)
{
    QString name;
    switch (which) {
    case OwnWindow::Text: {
        name = QStringLiteral("ShowLngWindow");
        // As the program's main() has it.
        documents::installDocumentDialogs(window, window->parts().games);
        const QString file = folder + QStringLiteral("/german.lng");
        if (!mvtest::writeFile(file, ":MSG\nHallo\n.\n"))
            return nullptr;
        (void)documents::openDocument(file);
        break;
    }
    case OwnWindow::Shortcuts: {
        name = QStringLiteral("ShortCutWndw");
        auto *actions = window->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        if (!actions)
            return nullptr;
        actions->refresh();
        QAction *action = actions->action(mvtest::menuItemNamed(u"WndwMainMenuitem2"));
        if (!action || !action->isEnabled())
            return nullptr;
        action->trigger();
        break;
    }
    case OwnWindow::Console:
        name = QStringLiteral("ConsoleWindow");
        if (QWidget *opened = console.openWindow())
            name = opened->objectName();
        break;
    }
    QWidget *opened = nullptr;
    if (!QTest::qWaitFor([&] { return (opened = shownWindowNamed(name)) != nullptr; }))
        return nullptr;
    (void)QTest::qWaitForWindowExposed(opened, 2000);
    (void)QTest::qWaitFor([opened] { return mvtest::framedByWindowManager(opened); }, 3000);
    // What the window and the window manager do with it once it has it.
    QTest::qWait(300);
    return opened;
}

// How a message or question reaches the user.
enum class Asking { Message, Warning, Question, LossQuestion };

void ask(Asking asking)
{
    const QStringList buttons {QStringLiteral("Go On"), QStringLiteral("Stop")};
    switch (asking) {
    case Asking::Message:
        core::showMessage(QStringLiteral("The run ended."));
        break;
    case Asking::Warning:
        core::showWarning(QStringLiteral("The run ended with an error."));
        break;
    case Asking::Question:
        (void)core::askUser(QStringLiteral("Go on?"), {}, buttons, 0, 1);
        break;
    case Asking::LossQuestion:
        (void)core::askBeforeLoss(QStringLiteral("Throw it away?"), {}, buttons, 0, 1);
        break;
    }
}

// How a note reaches the user.
enum class Noting { Note, PendingAtTick, BoxerSheet, VadiSheet };

void note(Noting noting)
{
    switch (noting) {
    case Noting::Note:
        core::showNote(QStringLiteral("IRQ 5 is taken by another device."));
        break;
    case Noting::PendingAtTick:
        App.ErrMsgVar = QStringLiteral("The emulator cannot be found.");
        break;
    case Noting::BoxerSheet:
        App.ErrMsgVar = core::DbCantExecuteTitleText();
        emit AppEvents::instance().smallMessageSheetRequested();
        break;
    case Noting::VadiSheet:
        App.ErrMsgVar = core::VadiConfFldrDescrText();
        emit AppEvents::instance().smallMessageSheetRequested();
        break;
    }
}

} // namespace

class TestWindowOwners : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
#ifndef MV_HAVE_XCB
        QSKIP("built without the xcb headers (Debian: apt-get install libxcb1-dev)");
#endif
        if (!mvtest::noXServer().isEmpty())
            QSKIP(qPrintable(mvtest::noXServer()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        resetAppForTesting();
    }

    // Every window of the table, opened as the user opens it, as the window manager has it.
    void windowsBelongToTheMainWindow()
    {
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        const mvtest::ProgramMessageBoxes messages;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        QStringList faults;
        for (const Opened &row : kOpened) {
            const std::optional<Seen> opened = openedByUser(window, row);
            if (!opened) {
                faults << describe(row) + QStringLiteral(": ") + QLatin1String(row.window)
                        + QStringLiteral(" did not open");
                continue;
            }
            const Seen &one = *opened;
            const bool right = row.ownWindow
                ? one.owner == QLatin1String("none")
                    && one.types.value(0) == QLatin1String("normal")
                : one.owner == window->objectName() && one.types.value(0) == QLatin1String("dialog")
                    && one.modal && one.placedOverOwner;
            if (!right || !one.inSight)
                faults << describe(row) + QStringLiteral(" -> ") + one.describe();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(program.quitByCloseButton());
    }

    // Each dialog of the table stands with its middle on the main window's, as far as the work
    // area lets it, at the size it shows with: not where its middle was before it grew to its
    // texts or to the columns of a DOS text after it was centred.
    void dialogsStandCentredOverTheMainWindow()
    {
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        const mvtest::ProgramMessageBoxes messages;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        QStringList faults;
        for (const Opened &row : kOpened) {
            if (row.ownWindow)
                continue;
            const std::optional<Seen> opened = openedByUser(window, row);
            // A pixel either way where the sizes' halves round; up and down, the title bar the
            // program counts on where the window manager tells a lower one (ui::frameOf).
            if (opened
                && (qAbs(opened->apart.x()) > 1
                    || qAbs(opened->apart.y()) > ui::kTitleBarHeight / 2))
                faults << describe(row) + QStringLiteral(" -> ") + opened->describe();
        }
        // QtTest cuts a long message short.
        for (const QString &fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(program.quitByCloseButton());
    }

    // A window of its own that was never placed (no position stored, as for a new user) opens
    // beside the main window, level with its top, as the console does: not in the desktop's
    // corner, where the window manager puts a window that asks for 0,0 or for no place, over the
    // main window's menus. It opens whole on the screen, at the size it has where it is not
    // placed: the text window as tall as a short text.
    void windowNeverPlacedOpensBesideTheMainWindow_data()
    {
        QTest::addColumn<QString>("menuItem"); // or empty, for a language file opened on it
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("frame"); // its stored frame's index, -1 for none
        QTest::newRow("shortcuts window")
            << QStringLiteral("WndwMainMenuitem2") << QStringLiteral("ShortCutWndw") << 1;
        QTest::newRow("text window") << QString() << QStringLiteral("ShowLngWindow") << 0;
        // A Toolbox document, which keeps no place.
        QTest::newRow("Toolbox document")
            << QStringLiteral("HelpSB16Menu0") << QStringLiteral("SndBlasterLicenseWindow") << -1;
    }
    void windowNeverPlacedOpensBesideTheMainWindow()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, name);
        QFETCH(int, frame);
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        if (frame >= 0) {
            App.WndwPosH[std::size_t(frame)] = 0;
            App.WndwPosV[std::size_t(frame)] = 0;
            App.WndwWidth[std::size_t(frame)] = 0;
            App.WndwHeight[std::size_t(frame)] = 0;
        }
        const QTemporaryDir folder;
        std::function<void()> open;
        if (menuItem.isEmpty()) {
            // As the program's main() has it.
            documents::installDocumentDialogs(window, window->parts().games);
            const QString file = folder.filePath(QStringLiteral("german.lng"));
            QVERIFY(mvtest::writeFile(file, ":MSG\nHallo\n.\n"));
            open = [file] { (void)documents::openDocument(file); };
        } else {
            auto *actions = window->findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
            QVERIFY(actions);
            actions->refresh();
            QAction *action = actions->action(mvtest::menuItemNamed(menuItem));
            QVERIFY(action && action->isEnabled());
            open = [action] { action->trigger(); };
        }
        const auto cleanUp = qScopeGuard([] { documents::setDocumentDialogs({}); });
        QWidget *opened = nullptr;
        QTimer::singleShot(0, window, open);
        QTRY_VERIFY((opened = [&name]() -> QWidget * {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == name && top->isVisible())
                    return top;
            }
            return nullptr;
        }()));
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QTRY_VERIFY(mvtest::framedByWindowManager(opened));
        QTest::qWait(200);
        const QRect room = opened->screen()->availableGeometry();
        const QRect placed = opened->frameGeometry();
        const QRect main = window->frameGeometry();
        const QString where = seen(opened).describe()
            + QStringLiteral(", main window at %1,%2").arg(main.x()).arg(main.y());
        if (menuItem.isEmpty()) {
            // The three lines of the file, no more.
            QCOMPARE(opened->height(), opened->minimumSizeHint().height());
        }
        QVERIFY2(qAbs(placed.top() - main.top()) <= 30 && placed.left() > room.left() + 40,
                 qPrintable(where));
        QVERIFY2(room.contains(placed), qPrintable(where));
        opened->close();
        QVERIFY(program.quitByCloseButton());
    }

    // A note or sheet the program shows by itself over the main window (see
    // notesShownWhileMinimisedStayInSight): it stands over the main window it belongs to, in
    // sight, not in the desktop's corner where the window manager puts a window that asks for
    // no place.
    void notesStandOverTheMainWindow_data()
    {
        QTest::addColumn<int>("showing");
        QTest::addColumn<QString>("name");
        QTest::newRow("note") << int(Noting::Note) << QStringLiteral("ErrMsgWindow");
        QTest::newRow("note pending at the tick")
            << int(Noting::PendingAtTick) << QStringLiteral("ErrMsgWindow");
        QTest::newRow("Boxer sheet") << int(Noting::BoxerSheet) << QStringLiteral("SmallMsgWndw");
        QTest::newRow("Vadi sheet") << int(Noting::VadiSheet) << QStringLiteral("SmallMsgWndw");
    }
    void notesStandOverTheMainWindow()
    {
        QFETCH(int, showing);
        QFETCH(QString, name);
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        const mvtest::ProgramMessageBoxes messages;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        const QList<Seen> opened = windowsOpenedBy([showing] { note(Noting(showing)); });
        const auto it = std::find_if(opened.begin(), opened.end(),
                                     [&name](const Seen &one) { return one.name == name; });
        QVERIFY2(it != opened.end(), qPrintable(name + QStringLiteral(" did not open")));
        // Centred as the dialogs are (see dialogsStandCentredOverTheMainWindow).
        QVERIFY2(it->owner == window->objectName() && it->inSight && it->placedOverOwner
                     && qAbs(it->apart.x()) <= 1 && qAbs(it->apart.y()) <= ui::kTitleBarHeight / 2,
                 qPrintable(it->describe()));
        QVERIFY(program.quitByCloseButton());
    }

    // A message or question the program asks while none of its windows is active: the user at
    // another program while the main window is minimised for a run, the first box then or one
    // after another; and the start-up's own, under its progress window before the main window
    // shows. Each box belongs to the window the user has of the program, which is in sight
    // under it, not minimised with the box on it nor missing from the box.
    void boxesBelongToTheWindowInSight_data()
    {
        QTest::addColumn<int>("situation");
        QTest::addColumn<int>("asking");
        QTest::addColumn<QString>("owner");
        const struct
        {
            const char *name;
            int situation;
        } situations[] = {
            {"minimised", 0},
            {"minimised, after a box", 1},
            {"start-up", 2},
        };
        const struct
        {
            const char *name;
            Asking asking;
        } askings[] = {
            {"message", Asking::Message},
            {"warning", Asking::Warning},
            {"question", Asking::Question},
            {"question before a loss", Asking::LossQuestion},
        };
        for (const auto &situation : situations) {
            for (const auto &asking : askings) {
                QTest::addRow("%s, %s", situation.name, asking.name)
                    << situation.situation << int(asking.asking)
                    << (situation.situation == 2 ? QStringLiteral("MvStartWndw")
                                                 : QStringLiteral("Window2"));
            }
        }
    }
    void boxesBelongToTheWindowInSight()
    {
        QFETCH(int, situation);
        QFETCH(int, asking);
        QFETCH(QString, owner);
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        const mvtest::ProgramMessageBoxes messages;
        QList<Seen> opened;
        MainWindow *window = nullptr;
        if (situation == 2) {
            QCOMPARE(program.start(), MainWindow::StartOutcome::Started);
            QVERIFY(program.quitByCloseButton());
            if (asking == int(Asking::Message)) {
                // A save cut short: the start tells of it.
                const QDir data(QDir::fromNativeSeparators(App.PathToAppSupport));
                QVERIFY(mvtest::writeFile(core::SaveFile::newFileNameOf(data.filePath(
                                              QStringLiteral("Preferences/Mv 8 Prefs.txt"))),
                                          "unfinished"));
            } else {
                // The start's other boxes, asked where it checks the Toolbox's folders.
                program.standIns = [asking] {
                    startup::startupHooks().checkToolbox = [asking] { ask(Asking(asking)); };
                };
            }
            opened = windowsOpenedBy([&program] { (void)program.restart(); });
        } else {
            QVERIFY(program.startWithTwoGames());
            window = program.window.get();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_VERIFY(mvtest::framedByWindowManager(window));
            if (situation == 1)
                QCOMPARE(windowsOpenedBy([] { ask(Asking::Message); }).size(), 1);
            // As a run minimises it; the user goes on at the emulator's window.
            window->toggleMinimised();
            QTRY_VERIFY(window->isMinimized());
            QTRY_VERIFY(!seen(window).inSight);
            QTRY_VERIFY(!QApplication::activeWindow());
            opened = windowsOpenedBy([asking] { ask(Asking(asking)); });
        }
        QCOMPARE(opened.size(), 1);
        const Seen &box = opened.first();
        QVERIFY2(box.owner == owner && box.types.value(0) == QLatin1String("dialog") && box.modal
                     && box.inSight && box.placedOverOwner,
                 qPrintable(box.describe()));
        if (window) {
            QVERIFY2(seen(window).inSight, "the main window stays minimised under the box");
            // The program knows it back: its next minimising minimises.
            QVERIFY(!App.Waitformaximize);
        }
    }

    // A note or sheet the program shows by itself while the main window is minimised, for a run or
    // by the user, and the user is at another program: a note given to the indication window (the
    // sound page's IRQ note, the Boxer notice), a pending note the one-second tick hands over, the
    // small sheets of the Boxer and Vadi notices; a note while an older one still stands, minimised
    // with the main window. Each stands in sight, and so does the window it belongs to: a window
    // manager keeps a window over a minimised one hidden with it, or hides it when it minimises its
    // owner later.
    void notesShownWhileMinimisedStayInSight_data()
    {
        QTest::addColumn<int>("showing");
        QTest::addColumn<bool>("olderNote");
        QTest::addColumn<QString>("name");
        QTest::newRow("note") << int(Noting::Note) << false << QStringLiteral("ErrMsgWindow");
        QTest::newRow("note, an older one standing")
            << int(Noting::Note) << true << QStringLiteral("ErrMsgWindow");
        QTest::newRow("note pending at the tick")
            << int(Noting::PendingAtTick) << false << QStringLiteral("ErrMsgWindow");
        QTest::newRow("note pending at the tick, an older one standing")
            << int(Noting::PendingAtTick) << true << QStringLiteral("ErrMsgWindow");
        QTest::newRow("Boxer sheet")
            << int(Noting::BoxerSheet) << false << QStringLiteral("SmallMsgWndw");
        QTest::newRow("Vadi sheet")
            << int(Noting::VadiSheet) << false << QStringLiteral("SmallMsgWndw");
    }
    void notesShownWhileMinimisedStayInSight()
    {
        QFETCH(int, showing);
        QFETCH(bool, olderNote);
        QFETCH(QString, name);
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        const mvtest::ProgramMessageBoxes messages;
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        const auto shownNamed = [&name]() -> QWidget * {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == name && top->isVisible())
                    return top;
            }
            return nullptr;
        };
        if (olderNote) {
            core::showNote(QStringLiteral("An older note."));
            QTRY_VERIFY(shownNamed());
            QTRY_VERIFY(mvtest::framedByWindowManager(shownNamed()));
        }
        window->toggleMinimised();
        QTRY_VERIFY(window->isMinimized());
        QTRY_VERIFY(!seen(window).inSight);
        QTRY_VERIFY(!QApplication::activeWindow());
        note(Noting(showing));
        QWidget *shown = nullptr;
        QTRY_VERIFY((shown = shownNamed()));
        (void)QTest::qWaitForWindowExposed(shown, 2000);
        QTRY_VERIFY(mvtest::framedByWindowManager(shown));
        // What the window manager does with it once it has it.
        QTest::qWait(300);
        const Seen what = seen(shown);
        QVERIFY2(what.inSight, qPrintable(what.describe()));
        if (what.owner == window->objectName()) {
            QVERIFY2(seen(window).inSight,
                     qPrintable(what.describe() + QStringLiteral(", its owner minimised")));
            // The program knows it back: its next minimising minimises.
            QVERIFY(!App.Waitformaximize);
        }
        if (auto *dialog = qobject_cast<QDialog *>(shown))
            dialog->reject();
        else
            shown->close();
        QVERIFY(program.quitByCloseButton());
    }

    // With the main window on the second of two monitors (tst_windowowners_twomonitors), every
    // window the program opens over it or beside it opens whole on that monitor: the dialogs of
    // the table, the Toolbox's documents, the notes and sheets, the boxes, and the windows of
    // their own never placed. The window manager (twm) knows no monitors: a window the program
    // leaves to it may open anywhere on the desktop.
    void windowsOpenOnTheMainWindowsMonitor()
    {
        if (QGuiApplication::screens().size() < 2)
            QSKIP("needs two monitors (run as mainwindow/tst_windowowners_twomonitors)");
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        auto messages = std::make_optional<mvtest::ProgramMessageBoxes>();
        QVERIFY(program.startWithTwoGames());
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        // Where the user dragged it.
        QScreen *second = QGuiApplication::screens().at(1);
        QRect moved = window->frameGeometry();
        moved.moveCenter(second->availableGeometry().center());
        window->move(moved.topLeft());
        QTRY_COMPARE(window->screen(), second);
        QTest::qWait(300);
        const QRect monitor = second->availableGeometry();
        QStringList faults;
        const auto check = [&](const QString &how, const Seen &one) {
            if (!wholeIn(monitor, one.frame) || !one.inSight)
                faults << how + QStringLiteral(" -> ") + one.describe();
        };
        for (const Opened &row : kOpened) {
            if (const std::optional<Seen> opened = openedByUser(window, row))
                check(describe(row), *opened);
            else
                faults << describe(row) + QStringLiteral(" did not open");
        }
        for (const Noting noting : {Noting::Note, Noting::BoxerSheet}) {
            for (const Seen &one : windowsOpenedBy([noting] { note(noting); }))
                check(QStringLiteral("note %1").arg(int(noting)), one);
        }
        for (const Asking asking : {Asking::Message, Asking::Question}) {
            for (const Seen &one : windowsOpenedBy([asking] { ask(asking); }))
                check(QStringLiteral("box %1").arg(int(asking)), one);
        }
        // The windows of their own with the test's answers to the program's questions.
        messages.reset();
        const QTemporaryDir folder;
        emulator::ConsoleWindowOwner console;
        for (const OwnWindow own : {OwnWindow::Text, OwnWindow::Shortcuts, OwnWindow::Console}) {
            const auto index = std::size_t(own);
            App.WndwPosH[index] = 0;
            App.WndwPosV[index] = 0;
            App.WndwWidth[index] = 0;
            App.WndwHeight[index] = 0;
            QWidget *opened = openOwnWindow(window, own, folder.path(), console);
            if (!opened) {
                faults << QStringLiteral("own window %1 did not open").arg(int(own));
                continue;
            }
            check(QStringLiteral("own window %1").arg(int(own)), seen(opened));
            opened->close();
        }
        documents::setDocumentDialogs({});
        for (const QString &fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(program.quitByCloseButton());
    }

    // A place stored for a window of its own that lies on a monitor no longer there, or past
    // the edge of a screen smaller now, and a size larger than the screen: at the next start
    // the window comes up whole on the screen and in sight, its title bar too. The main window
    // keeps its size alone.
    void storedPlacesComeBackInSight_data()
    {
        QTest::addColumn<int>("window"); // an OwnWindow, or -1 for the main window
        QTest::addColumn<QRect>("stored");
        const struct
        {
            const char *name;
            OwnWindow window;
        } windows[] = {
            {"text window", OwnWindow::Text},
            {"shortcuts window", OwnWindow::Shortcuts},
            {"console", OwnWindow::Console},
        };
        for (const auto &one : windows) {
            QTest::addRow("%s, on a monitor gone", one.name)
                << int(one.window) << QRect(3000, 200, 600, 300);
            QTest::addRow("%s, left of the screen", one.name)
                << int(one.window) << QRect(-2000, 200, 600, 300);
            QTest::addRow("%s, past the screen's corner", one.name)
                << int(one.window) << QRect(1200, 700, 600, 300);
            QTest::addRow("%s, larger than the screen", one.name)
                << int(one.window) << QRect(100, 100, 3000, 2000);
        }
        QTest::newRow("main window, larger than the screen") << -1 << QRect(0, 0, 3000, 2000);
    }
    void storedPlacesComeBackInSight()
    {
        QFETCH(int, window);
        QFETCH(QRect, stored);
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        mvtest::ProgramFixture program;
        QVERIFY(program.startWithTwoGames());
        if (window < 0) {
            App.Wndw2Width = stored.width();
            App.Wndw2Heigth = stored.height();
        } else {
            const auto index = std::size_t(window);
            App.WndwPosH[index] = stored.x();
            App.WndwPosV[index] = stored.y();
            App.WndwWidth[index] = stored.width();
            App.WndwHeight[index] = stored.height();
        }
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        MainWindow *main = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTRY_VERIFY(mvtest::framedByWindowManager(main));
        QTest::qWait(300);
        const QTemporaryDir folder;
        emulator::ConsoleWindowOwner console;
        QWidget *opened = main;
        if (window >= 0) {
            opened = openOwnWindow(main, OwnWindow(window), folder.path(), console);
            QVERIFY(opened);
        }
        const auto cleanUp = qScopeGuard([] { documents::setDocumentDialogs({}); });
        const Seen what = seen(opened);
        QVERIFY2(wholeOnItsScreen(opened) && (window < 0 || what.inSight),
                 qPrintable(what.describe()));
        if (opened != main) {
            opened->close();
            // The window ends now, not after the next start has looked for it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(program.quitByCloseButton());
    }

    // On a small screen (tst_windowowners_smallscreen: 1024x600, the German texts, every text
    // size at its largest), every window the program opens fits the screen's work area whole,
    // its title bar too, and is in sight: the dialogs of the table, the notes and the windows of
    // their own never placed.
    void windowsFitASmallScreen()
    {
        if (QGuiApplication::primaryScreen()->size().width() > 1024)
            QSKIP("checked on a small screen (run as mainwindow/tst_windowowners_smallscreen)");
        const mvtest::WindowManager manager;
        if (!manager.running())
            QSKIP("twm is not installed (Debian: apt-get install twm)");
        // The texts of the catalogue the program ships.
        if (const QString language = qEnvironmentVariable("MV_OWNERS_LANGUAGE");
            !language.isEmpty()) {
            QVERIFY(core::installTranslation(
                QLocale(language), {QFileInfo(QStringLiteral(MV_PROGRAM)).absolutePath()}));
        }
        mvtest::ProgramFixture program;
        auto messages = std::make_optional<mvtest::ProgramMessageBoxes>();
        QVERIFY(program.startWithTwoGames());
        App.ShTSize.fill(core::kTextSizes.back());
        QVERIFY(program.quitByCloseButton());
        QCOMPARE(program.restart(), MainWindow::StartOutcome::Started);
        MainWindow *window = program.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(mvtest::framedByWindowManager(window));
        const QRect room = window->screen()->availableGeometry();
        QStringList faults;
        const auto check = [&](const QString &how, const Seen &one) {
            if (!wholeIn(room, one.frame) || !one.inSight)
                faults << how + QStringLiteral(" -> ") + one.describe();
        };
        check(QStringLiteral("main window"), seen(window));
        for (const Opened &row : kOpened) {
            if (const std::optional<Seen> opened = openedByUser(window, row))
                check(describe(row), *opened);
            else
                faults << describe(row) + QStringLiteral(" did not open");
        }
        for (const Seen &one : windowsOpenedBy([] { note(Noting::Note); }))
            check(QStringLiteral("note"), one);
        // The windows of their own with the test's answers to the program's questions.
        messages.reset();
        const QTemporaryDir folder;
        emulator::ConsoleWindowOwner console;
        // The console keeps fewer of its log's lines here: its controls' German captions at the
        // largest size take more of the screen than they did when the log was first fitted.
        for (const OwnWindow own : {OwnWindow::Text, OwnWindow::Shortcuts, OwnWindow::Console}) {
            QWidget *opened = openOwnWindow(window, own, folder.path(), console);
            if (!opened) {
                faults << QStringLiteral("own window %1 did not open").arg(int(own));
                continue;
            }
            check(QStringLiteral("own window %1").arg(int(own)), seen(opened));
            opened->close();
        }
        documents::setDocumentDialogs({});
        for (const QString &fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(program.quitByCloseButton());
    }
};

int main(int argc, char **argv)
{
    // A laptop's screen; or, as asked, a small one, or a desktop of two monitors side by side,
    // as the X server's one screen split by RandR (Xvfb's Xinerama of two screens tells both at
    // the same place).
    const bool twoMonitors = qEnvironmentVariable("MV_OWNERS_MONITORS") == QLatin1String("2");
    const QString screen = twoMonitors
        ? QStringLiteral("2560x1024x24")
        : qEnvironmentVariable("MV_OWNERS_SCREEN", QStringLiteral("1366x768x24"));
    const std::unique_ptr<QProcess> server = mvtest::startXServer(screen);
    if (server && twoMonitors) {
        const QString xrandr = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
        if (xrandr.isEmpty()
            || QProcess::execute(xrandr,
                                 {QStringLiteral("--setmonitor"), QStringLiteral("left"),
                                  QStringLiteral("1280/339x1024/271+0+0"),
                                  QStringLiteral("screen")})
                != 0
            || QProcess::execute(xrandr,
                                 {QStringLiteral("--setmonitor"), QStringLiteral("right"),
                                  QStringLiteral("1280/339x1024/271+1280+0"),
                                  QStringLiteral("none")})
                != 0)
            mvtest::noXServer() = QStringLiteral("xrandr did not split the screen (Debian: "
                                                 "apt-get install x11-xserver-utils)");
    }
    TestWindowOwners test;
    const int result = mvtest::runTest(&test, argc, argv);
    if (server) {
        server->terminate();
        server->waitForFinished();
    }
    return result;
}

#include "tst_windowowners.moc"
