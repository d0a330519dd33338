// The standing guard against controls that nothing wires: the started program on a small library
// (a user's game with a readme, a VGA and a CGA game, the Toolbox entries), and every toolbar
// page, every menu item and every enabled push button and tile of each page tried as the user
// tries it. Each must do something the user can see (a window or sheet opens, a value of the shown
// game changes, a run is asked of the test emulator, the page or list changes, a message is
// given), or be disabled or hidden for a reason named here. What opened is closed with Esc, and
// a cancelled sheet leaves the game as it was. The menu items are tried again in the other places
// the program can be in (the built-in lists, the data folder, the drop area, the chosen game
// filtered out, a list that shows no game, the window minimised, a run
// going, the games list on its way to a slow disk), where each stands as its shortcut
// finds it. The emulator is switched in the preferences under each page of a game, and what
// follows it must follow at once.

#include <array>
#include <chrono>
#include <thread>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "common/Controls.h"
#include "common/ListNames.h"
#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/RunWaits.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "core/AppEvents.h"
#include "data/GamesListOnDisk.h"
#include "data/GamesListOnItsWay.h"
#include "data/GamesListWriter.h"
#include "emulator/EmulatorRun.h"
#include "emulator/MenuState.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/MenuActions.h"
#include "menus/MenuRules.h"
#include "platform/FileManager.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "preferences/EmulatorPathsPage.h"
#include "preferences/PreferencesWindow.h"
#include "startup/AutoSave.h"
#include "ui/GamePage.h"
#include "ui/MachineTile.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kVgaGame = core::kFirstUserGameSlot;
constexpr qint64 kCgaGame = core::kFirstUserGameSlot + 1;
constexpr const char *kCgaIcon = "~/DOS Games/Keen/keen.ico";

// Waits until the main window's own timer has fired once, and what it posted has been handled.
bool waitForTheWindowsTick(const QWidget &window)
{
    auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    if (!timer || !timer->isActive())
        return false;
    QSignalSpy ticked(timer, &QTimer::timeout);
    if (!ticked.wait(10000))
        return false;
    QCoreApplication::sendPostedEvents();
    return true;
}

// Items that are disabled or hidden on this library, and why.
const QHash<QString, QString> &notOffered()
{
    static const QHash<QString, QString> reasons = {
        {"EditUndo", "no text field has the focus"},
        {"EditCut", "no text field has the focus"},
        {"EditCopy", "no text field has the focus"},
        {"EditPaste", "no text field has the focus"},
        {"EditClear", "no text field has the focus"},
        {"EditSelectAll", "no text field has the focus"},
        {"RecentMenuitem1", "one game was run"},
        {"GenreListedMenuitem2", "no listed game has this genre"},
        {"GenreListedMenuitem4", "no listed game has this genre"},
        {"GenreListedMenuitem5", "no listed game has this genre"},
        {"GenreListedMenuitem6", "no listed game has this genre"},
        {"GenreListedMenuitem7", "no listed game has this genre"},
        {"GenreListedMenuitem9", "no listed game has this genre"},
        {"GenreListedMenuitem10", "no listed game has this genre"},
        {"GenreListedMenuitem11", "no listed game has this genre"},
        {"GenreListedMenuitem12", "no listed game has this genre"},
        {"GenreListedMenuitem13", "no listed game has this genre"},
        {"GenreListedMenuitem14", "no listed game has this genre"},
        {"GenreListedMenuitem15", "no listed game has this genre"},
        {"GenreListedMenuitem16", "no listed game has this genre"},
        {"RecentMenuitem2", "one game was run"},
        {"RecentMenuitem3", "one game was run"},
        {"RecentMenuitem4", "one game was run"},
        {"RecentMenuitem5", "one game was run"},
        {"FileRestoreGmsListMenuitem1", "no copy of the games list was saved"},
        {"FileResetWndwSizeMenuitem", "the window has its initial size"},
        {"GameIcoMenuitem", "the game has no icon file"},
        {"FldrDiskSizeMenu0", "no drive is mounted as a folder with a size"},
        {"FldrDiskSizeMenu1", "no drive is mounted as a folder with a size"},
        {"DrivesSubMenuitem3", "no RAM disk is mounted"},
        {"CountMenu", "shown only while Alt is held"},
        {"GraphicsVgaMenuitem2", "the VGA game is selected (the CGA game's row tries it)"},
        {"WndwMainMenuitem1", "no console is open"},
        {"WndwMenuitem0", "no emulator runs"},
        {"WndwMenuitem1", "the preferences window is not open"},
        {"WndwMenuitem2", "the reset sheet is not open"},
        {"WndwMenuitem3", "the start-up progress is over"},
        {"HelpSB16Menu0", "the Toolbox holds no Sound Blaster licence"},
        {"HelpSB16Menu1", "the Toolbox holds no Sound Blaster readme"},
        {"HelpSVGAPtchMenu", "the Toolbox holds no SVGA patch readme"},
        {"AboutMenuitem1", "no emulator version is known"},
        {"VadiConfFldrMenuitem", "the Vadi build is not in use"},
        {"OpenDbInFndrMenuitem", "the test emulator is no application to show"},
        {"RunDosbHelpMenu", "the test emulator has no help to show"},
    };
    return reasons;
}

// Places besides the user's game selected, each reached as the user reaches it.
constexpr std::array kPlaces {"included games", "Toolbox",           "data folder",
                              "drop area",      "no game shown",     "window minimised",
                              "a run going",    "a list being saved"};

QWidget *modal()
{
    return QApplication::activeModalWidget();
}

void closeWhatOpened(const QSet<QWidget *> &before)
{
    closeOpenSheets();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !before.contains(top) && !qobject_cast<QMenu *>(top))
            top->close();
    }
    QApplication::processEvents();
}

QSet<QWidget *> visibleWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<QMenu *>(top))
            shown.insert(top);
    }
    return shown;
}

// What the user sees of the main window: every visible control with its state.
QStringList fingerprint(QWidget *window)
{
    QStringList lines;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        QString line = w->objectName() + u':' + QString::fromLatin1(w->metaObject()->className())
            + (w->isEnabled() ? u'+' : u'-');
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            line += b->text() + (b->isChecked() ? u'x' : u'o');
        else if (auto *l = qobject_cast<QLabel *>(w))
            line += l->text();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            line += e->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            line += QString::number(c->currentIndex()) + u'/' + QString::number(c->count());
        else if (auto *s = qobject_cast<QAbstractSlider *>(w))
            line += QString::number(s->value());
        else if (auto *k = qobject_cast<QStackedWidget *>(w))
            line += QString::number(k->currentIndex());
        else if (auto *t = qobject_cast<QTabWidget *>(w))
            line += QString::number(t->currentIndex());
        else if (auto *v = qobject_cast<QAbstractItemView *>(w))
            line += QString::number(v->currentIndex().row()) + u'/'
                + QString::number(v->model() ? v->model()->rowCount() : -1);
        lines << line;
    }
    return lines;
}

struct Walk
{
    Walk()
    {
        QVERIFY(program.startWithTwoGames());
        QVERIFY(folder.isValid());
        putFile(folder.filePath(QStringLiteral("README.TXT")), "readme\n");
        QDir().mkpath(folder.filePath(QStringLiteral("cga")));
        GameSlot &vga = App.Games[std::size_t(kVgaGame)];
        vga.Drivepathes[1] = folder.path();
        vga.machinetype = QStringLiteral("svga_s3");
        GameSlot &cga = App.Games[std::size_t(kCgaGame)];
        cga.Drivepathes[1] = folder.filePath(QStringLiteral("cga"));
        cga.machinetype = QStringLiteral("cga");
        // Of the two only the CGA game shows under the icons filter.
        vga.Gameicofile.clear();
        cga.Gameicofile = QString::fromLatin1(kCgaIcon);
        // Runs go to the test emulator, which ends at once; the DOSBox-X kind offers every
        // machine option.
        App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
        App.PathToDbx = QStringLiteral(MV_FAKE_EMULATOR);
        App.dbCreationdate = QStringLiteral("2023");
        App.EnableDOSMenus = true;
        App.Remember = {kVgaGame, 0, 0, 0, 0, 0};
        platform::setOpenHandlerForTesting([this](const QString &path) {
            desktop << path;
            return true;
        });
        platform::setRevealHandlerForTesting([this](const QString &path) {
            desktop << path;
            return true;
        });
        App.PathToToolbox[0] = folder.path();
        App.PathToToolbox[1] = folder.path();
        emit AppEvents::instance().toolboxChanged();
        // A file dialog the user would answer is counted and cancelled.
        fileDialogs.setInterval(20);
        QObject::connect(&fileDialogs, &QTimer::timeout, [this] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QFileDialog *>(top);
                    dialog && dialog->isVisible()) {
                    ++fileDialogsAsked;
                    dialog->reject();
                }
            }
        });
        fileDialogs.start();
        window().show();
        ok = true;
    }

    // Each row starts from the same place: the user's games, the game selected, the CPU page.
    void prepare(qint64 slot)
    {
        closeWhatOpened({&window()});
        quitRunningEmulators();
        data::holdListsOnTheirWayForTesting(0);
        data::waitForListOnItsWay();
        if (window().isMinimized())
            window().toggleMinimised();
        // The offscreen platform gives no window the focus back when a window over it closes,
        // as a window manager does.
        window().activateWindow();
        QApplication::setActiveWindow(&window());
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        window().parts().games->showList(1);
        // The icons filter of an earlier row's place is taken off, the CGA game's icon given back.
        if (App.ListIcosOnly)
            window().findChild<QAbstractButton *>(QStringLiteral("ListicoCanvas"))->click();
        if (App.Games[std::size_t(kCgaGame)].Gameicofile.isEmpty()) {
            App.Games[std::size_t(kCgaGame)].Gameicofile = QString::fromLatin1(kCgaIcon);
            emit AppEvents::instance().slotChanged(kCgaGame);
        }
        QVERIFY(window().parts().games->selectSlot(slot));
        window().showToolbarPage(ShellPage::Cpu);
    }
    // From the user's game selected to `place`.
    void goTo(const QString &place)
    {
        mainwindow::GamesListWidget *games = window().parts().games;
        if (place == QLatin1String("included games"))
            games->showList(0);
        else if (place == QLatin1String("Toolbox"))
            games->showList(2);
        else if (place == QLatin1String("data folder"))
            games->showList(3);
        else if (place == QLatin1String("drop area"))
            games->showList(4);
        else if (place == QLatin1String("chosen game filtered out")
                 || place == QLatin1String("no game shown")) {
            if (place == QLatin1String("no game shown")) {
                App.Games[std::size_t(kCgaGame)].Gameicofile.clear();
                emit AppEvents::instance().slotChanged(kCgaGame);
            }
            window().findChild<QAbstractButton *>(QStringLiteral("ListicoCanvas"))->click();
        } else if (place == QLatin1String("window minimised")) {
            window().toggleMinimised();
        } else if (place == QLatin1String("a run going")) {
            qputenv("MV_FAKE_SLEEP_MS", "60000");
            const auto awake = qScopeGuard([] { qunsetenv("MV_FAKE_SLEEP_MS"); });
            // The CGA game: the VGA game names a CD folder that is not there.
            games->runSlot(kCgaGame);
            QTRY_VERIFY(emulator::Runs::instance().current()
                        && emulator::Runs::instance().current()->isRunning());
        } else if (place == QLatin1String("a list being saved")) {
            // The autosave writes on its thread, to a disk slow to take it, while the user acts.
            data::holdListsOnTheirWayForTesting(5000);
            ++savesMade;
            editSlot(kCgaGame, [this](GameSlot &g) {
                g.GamePublisher = QStringLiteral("Saved %1").arg(savesMade);
            });
            auto *saves = window().findChild<startup::AutoSave *>();
            QVERIFY(saves);
            saves->saveNow();
            QVERIFY(data::listOnItsWay());
        }
        QApplication::processEvents();
        if (place == QLatin1String("chosen game filtered out"))
            QCOMPARE(App.CurrentSelGame, kCgaGame);
        if (place == QLatin1String("no game shown"))
            QCOMPARE(games->filter()->rowCount(), 0);
    }
    // Why `key` may leave everything as it was in `place`; empty when it must not.
    static QString quietHere(const QString &place, const QString &key)
    {
        static const QHash<QString, QString> reasons = {
            {"included games GameInfoMenu", "the game info page is shown"},
            {"Toolbox GameInfoMenu", "the game info page is shown"},
            {"included games GameslistMenu0", "the list is shown"},
            {"Toolbox GameslistMenu2", "the list is shown"},
            {"data folder GameslistMenu3", "the list is shown"},
            {"drop area GameslistMenu4", "the list is shown"},
            {"* GenreListedMenuitem0", "every genre is shown"},
            {"included games WndwMainMenuitem0", "the main window is in front"},
            {"Toolbox WndwMainMenuitem0", "the main window is in front"},
            {"data folder WndwMainMenuitem0", "the main window is in front"},
            {"drop area WndwMainMenuitem0", "the main window is in front"},
            {"no game shown WndwMainMenuitem0", "the main window is in front"},
            {"a run going WndwMainMenuitem0", "the main window is in front"},
            {"a list being saved WndwMainMenuitem0", "the main window is in front"},
        };
        const QString reason = reasons.value(place + u' ' + key);
        return reason.isEmpty() ? reasons.value(QStringLiteral("* ") + key) : reason;
    }
    ~Walk()
    {
        closeWhatOpened({});
        data::holdListsOnTheirWayForTesting(0);
        platform::setOpenHandlerForTesting({});
        platform::setRevealHandlerForTesting({});
        if (emulator::EmulatorRun *run = emulator::Runs::instance().current())
            waitForEnd(run);
    }
    MainWindow &window() { return *program.window; }
    menus::MenuActions *actions()
    {
        return window().findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
    }

    // Everything the user could notice, as one text.
    QStringList seen()
    {
        QStringList all = fingerprint(&window());
        for (QWidget *top : visibleWindows())
            all << QStringLiteral("window ") + top->objectName();
        all << QStringLiteral("modal ") + (modal() ? modal()->objectName() : QString());
        all << QStringLiteral("run %1").arg(quintptr(emulator::Runs::instance().current()));
        all << QStringLiteral("messages %1 %2")
                   .arg(program.sink.messages.size())
                   .arg(program.sink.questions.size());
        all << QStringLiteral("desktop ") + desktop.join(u'|');
        all << QStringLiteral("file dialogs %1").arg(fileDialogsAsked);
        all << QStringLiteral("minimised %1").arg(window().isMinimized());
        all << QStringLiteral("selection %1 %2")
                   .arg(App.CurrentSelGame)
                   .arg(mvtest::listName(App.CurrentSelList));
        return all;
    }

    // Tries `act`: true when something the user can see happened; what opened is closed again
    // and a cancelled sheet changed nothing of the games. What the action starts on the event
    // loop (a window it opens) is waited for; an action that `mayStayQuiet` is given a moment.
    bool tries(const std::function<void()> &act, QString *why, bool mayStayQuiet = false)
    {
        const QSet<QWidget *> before = visibleWindows();
        const QStringList seenBefore = seen();
        const std::vector<GameSlot> games = App.Games;
        const QByteArray list = data::composeGamesList();
        const emulator::EmulatorRun *going = emulator::Runs::instance().current();
        act();
        QApplication::processEvents();
        const auto changedNow = [&] { return seen() != seenBefore || !(App.Games == games); };
        if (mayStayQuiet)
            QTest::qWait(30);
        const bool changed = mayStayQuiet ? changedNow() : QTest::qWaitFor(changedNow, 5000);
        const bool sheet = modal() != nullptr;
        closeWhatOpened(before);
        if (emulator::EmulatorRun *run = emulator::Runs::instance().current(); run != going)
            waitForEnd(run);
        // What is stored of the games; scratch values of a run may change on the way.
        if (sheet && data::composeGamesList() != list) {
            const QList<QByteArray> was = list.split('\n');
            const QList<QByteArray> now = data::composeGamesList().split('\n');
            *why = QStringLiteral("Cancel changed the game");
            for (int i = 0; i < std::min(was.size(), now.size()); ++i) {
                if (was.at(i) != now.at(i)) {
                    *why += QStringLiteral(" (line %1: %2 -> %3)")
                                .arg(i)
                                .arg(QString::fromUtf8(was.at(i)), QString::fromUtf8(now.at(i)));
                    break;
                }
            }
        }
        return changed;
    }

    // An emulator named `name` on the walk's folder that answers its version as that emulator
    // and runs as the test emulator.
    QString standInEmulator(const QString &name)
    {
        static const QHash<QString, QByteArray> answers = {
            {"dosbox", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team."},
            {"dosbox-x",
             "DOSBox-X version 2023.03.31 SDL2, copyright 2011-2023 The DOSBox-X Team."},
            {"dosbox-staging", "dosbox-staging, version 0.80.1"},
        };
        const QString path = folder.filePath(QStringLiteral("emulators/") + name);
        if (!QFileInfo::exists(path)
            && !(QDir().mkpath(QFileInfo(path).path())
                 && mvtest::writeFile(path,
                                      "#!/bin/sh\n[ \"$1\" != -version ] || { echo '"
                                          + answers.value(name) + "'; exit 0; }\nexec '"
                                          + QByteArray(MV_FAKE_EMULATOR) + "' \"$@\"\n",
                                      true)))
            return {};
        return path;
    }

    ProgramFixture program;
    QTemporaryDir folder;
    QStringList desktop;
    QTimer fileDialogs;
    int fileDialogsAsked = 0;
    int savesMade = 0;
    bool ok = false;
};

// How every menu item stands, as a shortcut meets it, without its menu opened.
QStringList menuItemStates(Walk &walk);
// The same once each menu has opened, as the user opens it.
QStringList openedMenuItemStates(Walk &walk);

// A row for each toolbar page.
void addPageRows()
{
    QTest::addColumn<int>("page");
    for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages())
        QTest::newRow(entry.item) << int(entry.page);
}

bool isTile(QWidget *w)
{
    return qobject_cast<ui::MachineTile *>(w) != nullptr;
}

void click(QWidget *w)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->click();
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QStringList menuItemStates(Walk &walk)
{
    QStringList states;
    for (const menus::MenuItemEntry &entry : menus::menuItems()) {
        if (entry.kind == menus::ItemKind::Separator || entry.kind == menus::ItemKind::Submenu)
            continue;
        const QString key = menus::objectNameOf({entry.item, entry.index});
        const QAction *a = walk.actions()->action(mvtest::menuItemNamed(key));
        if (!a)
            continue;
        states << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(key)
                      .arg(a->isEnabled())
                      .arg(a->isVisible())
                      .arg(a->isChecked())
                      .arg(QString(a->text()).remove(u'&'));
    }
    return states;
}

QStringList openedMenuItemStates(Walk &walk)
{
    for (QMenu *menu : walk.window().menuBar()->findChildren<QMenu *>())
        emit menu->aboutToShow();
    return menuItemStates(walk);
}

} // namespace

class TestWalk : public QObject
{
    Q_OBJECT

private slots:
    // One program for every row, as a user goes from control to control.
    void initTestCase()
    {
        QDir(platform::applicationSupportFolder()).removeRecursively();
        m_walk = std::make_unique<Walk>();
        QVERIFY(m_walk->ok);
    }
    void cleanupTestCase()
    {
        m_walk.reset();
        emulator::Runs::instance().clear();
        emulator::forgetAllEmulatorProcessesForTesting();
    }

    // Every menu item, with the VGA game selected; the CGA options with the CGA game.
    void menuItems_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("slot");
        for (const menus::MenuItemEntry &entry : menus::menuItems()) {
            if (entry.kind == menus::ItemKind::Separator || entry.kind == menus::ItemKind::Submenu)
                continue;
            const QString key = menus::objectNameOf({entry.item, entry.index});
            QTest::newRow(qPrintable(key)) << key << kVgaGame;
        }
        QTest::newRow("GraphicsVgaMenuitem2, CGA game")
            << QStringLiteral("GraphicsVgaMenuitem2") << kCgaGame;
    }
    void menuItems()
    {
        QFETCH(QString, key);
        QFETCH(qint64, slot);
        Walk &walk = *m_walk;
        QVERIFY(!walk.window().hasQuit());
        walk.prepare(slot);
        // Items that switch to where the user is not yet.
        if (key == QLatin1String("GameslistMenu1"))
            walk.window().parts().games->showList(0);
        if (key == QLatin1String("GenreListedMenuitem0"))
            walk.window().parts().games->showGenre(App.Games[std::size_t(slot)].GameGenre);
        // The Toolbox drive of a user's game needs the Toolbox copy in use, which the menus look
        // for in the data folder.
        const QString copy = QDir(platform::fullHostPath(App.PathToAppSupport))
                                 .filePath(QStringLiteral("Toolbox"));
        const auto noCopyLeft = qScopeGuard([copy] { QDir(copy).removeRecursively(); });
        if (key == QLatin1String("DrivesSubMenuitem4")) {
            QVERIFY(!App.PathToAppSupport.isEmpty());
            QVERIFY(QDir().mkpath(copy));
        }
        if (key == QLatin1String("WndwMainMenuitem0")) {
            walk.window().showMinimized();
            QTRY_VERIFY(App.Waitformaximize);
        }
        QAction *action = walk.actions()->action(mvtest::menuItemNamed(key));
        QVERIFY2(action, qPrintable(key));
        // The menu opens as the user opens it, so that the item takes its state.
        for (QMenu *menu : walk.window().menuBar()->findChildren<QMenu *>()) {
            if (menu->actions().contains(action)) {
                emit menu->aboutToShow();
                break;
            }
        }
        if (!action->isEnabled() || !action->isVisible()) {
            const QString reason = notOffered().value(key);
            QVERIFY2(
                !reason.isEmpty() && slot == kVgaGame,
                qPrintable(key + QStringLiteral(" is disabled or hidden for no reason named")));
            return;
        }
        if (key == QLatin1String("FileQuit")) {
            // Ends the program: tried last, in quitItemEndsTheProgram.
            return;
        }
        QString why;
        QVERIFY2(walk.tries([action] { action->trigger(); }, &why),
                 qPrintable(key + QStringLiteral(" does nothing")));
        QVERIFY2(why.isEmpty(), qPrintable(key + QStringLiteral(": ") + why));
    }

    // The program in other places than the user's game: every item a menu offers there does
    // something, and the items stand as they would stand with no menu opened, so that a shortcut
    // meets the state the menu would show.
    void menuItemsElsewhere_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("key");
        for (const char *place : kPlaces) {
            for (const menus::MenuItemEntry &entry : menus::menuItems()) {
                if (entry.kind == menus::ItemKind::Separator
                    || entry.kind == menus::ItemKind::Submenu
                    || entry.item == menus::MenuItem::FileQuit)
                    continue;
                const QString key = menus::objectNameOf({entry.item, entry.index});
                QTest::newRow(qPrintable(QString::fromLatin1(place) + u' ' + key))
                    << QString::fromLatin1(place) << key;
            }
        }
    }
    void menuItemsElsewhere()
    {
        QFETCH(QString, place);
        QFETCH(QString, key);
        Walk &walk = *m_walk;
        QVERIFY(!walk.window().hasQuit());
        walk.prepare(kVgaGame);
        walk.goTo(place);
        QAction *action = walk.actions()->action(mvtest::menuItemNamed(key));
        QVERIFY2(action, qPrintable(key));
        // The access keys are given as the menu opens.
        const auto stateOf = [](const QAction *a) {
            return QStringLiteral("%1 %2 %3")
                .arg(a->isEnabled())
                .arg(a->isVisible())
                .arg(QString(a->text()).remove(u'&'));
        };
        const QString unopened = stateOf(action);
        for (QMenu *menu : walk.window().menuBar()->findChildren<QMenu *>()) {
            if (menu->actions().contains(action)) {
                emit menu->aboutToShow();
                break;
            }
        }
        QCOMPARE(unopened, stateOf(action));
        if (!action->isEnabled() || !action->isVisible())
            return;
        const QString reason = walk.quietHere(place, key);
        QString why;
        const bool acted = walk.tries([action] { action->trigger(); }, &why, !reason.isEmpty());
        QVERIFY2(acted || !reason.isEmpty(), qPrintable(key + QStringLiteral(" does nothing")));
        QVERIFY2(why.isEmpty(), qPrintable(key + QStringLiteral(": ") + why));
    }

    // The buttons under the games list and the toolbar items stand as they should at once in
    // every place: the window's one-second tick finds nothing to change.
    void toolsStandAtOnce_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("user's game") << QString();
        for (const char *place : kPlaces)
            QTest::newRow(place) << QString::fromLatin1(place);
        QTest::newRow("game info") << QStringLiteral("game info");
    }
    void toolsStandAtOnce()
    {
        QFETCH(QString, place);
        Walk &walk = *m_walk;
        walk.prepare(kVgaGame);
        // A tick first, so that what follows the change is the change's own doing.
        QVERIFY(waitForTheWindowsTick(walk.window()));
        if (place == QLatin1String("game info"))
            walk.window().showToolbarPage(ShellPage::GameInfo);
        else
            walk.goTo(place);
        const auto tools = [&walk] {
            QStringList states;
            for (const char *name : {"AddGmsBtn", "RemoveGmsBtn", "GmsinfoBtn0", "GmsinfoBtn2",
                                     "ListFavsCanvas", "ListicoCanvas"}) {
                auto *button = walk.window().findChild<QAbstractButton *>(QLatin1String(name));
                states << QStringLiteral("%1 %2 %3")
                              .arg(QLatin1String(name))
                              .arg(button && button->isEnabled())
                              .arg(button && button->isVisibleTo(&walk.window()));
            }
            for (QAction *item : walk.window().toolbar()->actions())
                states << QStringLiteral("%1 %2").arg(item->objectName()).arg(item->isEnabled());
            return states;
        };
        const QStringList atOnce = tools();
        QVERIFY(waitForTheWindowsTick(walk.window()));
        QCOMPARE(atOnce, tools());
    }

    // The emulator switched in the preferences, as the user switches it (plain DOSBox 0.74-3,
    // DOSBox-X, DOSBox Staging and back), with each page of a game shown: the menu items, the
    // toolbar and the shown page follow the new emulator at once. What they show then is what
    // the window's one-second tick leaves, and what the same page shows when it is shown afresh;
    // a menu item stands as its menu, once opened, shows it.
    void emulatorSwitchedInThePreferences_data() { addPageRows(); }
    void emulatorSwitchedInThePreferences()
    {
        QFETCH(int, page);
        Walk &walk = *m_walk;
        QVERIFY(!walk.window().hasQuit());
        walk.prepare(kVgaGame);
        const auto backToTheWalksEmulator = qScopeGuard([] {
            App.CurrentDOSbName = core::EmulatorVariant::DbxApp;
            App.PathToDbx = QStringLiteral(MV_FAKE_EMULATOR);
            App.dbCreationdate = QStringLiteral("2023");
            emit AppEvents::instance().emulatorChanged();
        });
        walk.window().showToolbarPage(ShellPage(page));
        mainwindow::PageHostWidget *pages = walk.window().pageHost();
        const auto state = [&walk, pages] {
            QStringList all = fingerprint(&walk.window());
            all << QStringLiteral("page %1").arg(pages->shownPage() ? int(*pages->shownPage())
                                                                    : -1);
            for (QAction *item : walk.window().toolbar()->actions())
                all << QStringLiteral("%1 %2 %3")
                           .arg(item->objectName())
                           .arg(item->isEnabled())
                           .arg(item->isVisible());
            all << menuItemStates(walk);
            return all;
        };
        for (const char *emulator : {"dosbox", "dosbox-x", "dosbox-staging", "dosbox"}) {
            const QString standIn = walk.standInEmulator(QString::fromLatin1(emulator));
            QVERIFY(!standIn.isEmpty());
            auto *window = preferences::openPreferencesWindow(&walk.window(),
                                                              preferences::Page::EmulatorPaths);
            QVERIFY(window);
            QVERIFY2(window->findChild<preferences::EmulatorPathsPage *>()->chooseEmulator(standIn),
                     emulator);
            window->accept();
            QApplication::processEvents();
            QCOMPARE(emulator::pathOfVariant(App.CurrentDOSbName), standIn);
            const QStringList atOnce = state();
            const QStringList opened = openedMenuItemStates(walk);
            QCOMPARE(menuItemStates(walk), opened);
            QVERIFY(waitForTheWindowsTick(walk.window()));
            const QStringList later = state();
            QCOMPARE(atOnce, later);
            // Shown afresh: another page, then this one again.
            const std::optional<ShellPage> shown = pages->shownPage();
            walk.window().showToolbarPage(shown == ShellPage::GameInfo ? ShellPage::Cpu
                                                                       : ShellPage::GameInfo);
            if (shown)
                walk.window().showToolbarPage(*shown);
            QApplication::processEvents();
            QCOMPARE(atOnce, state());
        }
    }

    // Every toolbar page shows, and every enabled push button and tile on it does something.
    void pages_data() { addPageRows(); }
    void pages()
    {
        QFETCH(int, page);
        const ShellPage shell = ShellPage(page);
        Walk &walk = *m_walk;
        QVERIFY(!walk.window().hasQuit());
        walk.prepare(kVgaGame);
        const mainwindow::ShellPageEntry &entry = mainwindow::shellPageEntry(shell);
        QAction *item = walk.window().toolbar()->findChild<QAction *>(QLatin1String(entry.item));
        if (!item) {
            for (QAction *a : walk.window().toolbar()->actions()) {
                if (a->objectName() == QLatin1String(entry.item))
                    item = a;
            }
        }
        QVERIFY2(item, entry.item);
        if (shell == ShellPage::Cpu)
            walk.window().showToolbarPage(ShellPage::GameInfo);
        {
            QString why;
            QVERIFY2(walk.tries([item] { item->trigger(); }, &why),
                     qPrintable(QString::fromLatin1(entry.item) + QStringLiteral(" does nothing")));
        }
        item->trigger();
        QWidget *shown = walk.window().pageHost()->currentWidget();
        QVERIFY(shown);
        QStringList tried;
        // A page of tabs is walked tab by tab.
        auto *tabs = shown->findChild<QTabWidget *>();
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs)
                tabs->setCurrentIndex(tab);
            const QList<QWidget *> controls = shown->findChildren<QWidget *>();
            for (QWidget *control : controls) {
                const bool push = qobject_cast<QPushButton *>(control) != nullptr;
                if (!push && !isTile(control))
                    continue;
                if (tried.contains(control->objectName()) || !control->isVisibleTo(shown)
                    || !control->isEnabled())
                    continue;
                // Choosing the value already chosen changes nothing, as it should.
                if (auto *b = qobject_cast<QAbstractButton *>(control); b && b->isChecked())
                    continue;
                if (auto *tile = qobject_cast<ui::MachineTile *>(control);
                    tile && tile->isMarkedForTesting())
                    continue;
                // The page may have been filled again by an earlier control.
                if (!walk.window().pageHost()->currentWidget()->isAncestorOf(control))
                    continue;
                QString why;
                const QString name = control->objectName();
                QVERIFY2(!name.isEmpty(), control->metaObject()->className());
                QVERIFY2(walk.tries([control] { click(control); }, &why),
                         qPrintable(name + QStringLiteral(" does nothing")));
                QVERIFY2(why.isEmpty(), qPrintable(name + QStringLiteral(": ") + why));
                tried << name;
                // Back to the page and tab as they were, for the next control.
                if (walk.window().pageHost()->currentWidget() != shown)
                    item->trigger();
                if (tabs)
                    tabs->setCurrentIndex(tab);
            }
        }
        qInfo("%s: %s", entry.item, qPrintable(tried.join(u' ')));
    }

    // The quit comes while the autosave's list is on its way to a slow disk, after a change that
    // list does not hold: the list the quit leaves on the disk holds it.
    void quitItemEndsTheProgram()
    {
        Walk &walk = *m_walk;
        walk.prepare(kVgaGame);
        walk.goTo(QStringLiteral("a list being saved"));
        editSlot(kVgaGame, [](GameSlot &g) { g.GamePublisher = QStringLiteral("After the save"); });
        QAction *quit = walk.actions()->action({menus::MenuItem::FileQuit});
        QVERIFY(quit->isEnabled() && quit->isVisible());
        std::thread disk([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            data::holdListsOnTheirWayForTesting(0);
        });
        quit->trigger();
        disk.join();
        QApplication::processEvents();
        QVERIFY(walk.window().hasQuit());
        const QString list = QDir(platform::fullHostPath(App.PathToAppSupport))
                                 .filePath(QStringLiteral("Games List/")
                                           + QString::fromUtf16(data::kGamesListFileName));
        QFile written(list);
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(list));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.contains("After the save"));
    }

private:
    std::unique_ptr<Walk> m_walk;
};

int main(int argc, char **argv)
{
    TestWalk test;
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_walk.moc"
