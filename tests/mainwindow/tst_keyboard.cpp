// The started program worked by keyboard alone, as a user without a mouse works it: from the
// games list Tab reaches every other control of the window, whichever page is shown; every
// toolbar page opens from the toolbar's buttons; a segment, a machine tile and a slider change
// the shown game's value with the arrow keys and Space; F10 opens the menus; and every page of
// the preferences window is reached from its toolbar.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWizard>

#include "common/DiskImages.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "preferences/PreferencesWindow.h"
#include "ui/AccessibleNames.h"
#include "ui/EveryWindow.h"
#include "ui/Mnemonics.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kGame = core::kFirstUserGameSlot;

// The controls of `window` a user can put the focus on with Tab.
QList<QWidget *> focusTakers(QWidget *window)
{
    QList<QWidget *> takers;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || !widget->isEnabled()
            || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy()
            || ui::isPartOfAnotherControl(widget, window))
            continue;
        if (widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        takers << widget;
    }
    return takers;
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key)
{
    QWidget *focus = focused();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
    QApplication::processEvents();
}

// Presses Tab until `wanted` has the focus; false when it never comes.
bool tabTo(const std::function<bool(QWidget *)> &wanted, int most = 600)
{
    for (int i = 0; i < most; ++i) {
        if (focused() && wanted(focused()))
            return true;
        QWidget *focus = focused();
        if (!focus)
            return false;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return focused() && wanted(focused());
}

bool named(QWidget *widget, const QString &name)
{
    return widget->objectName() == name;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    ProgramFixture m_program;

    MainWindow &window() { return *m_program.window; }
    QWidget *gamesList() { return window().findChild<QWidget *>(QStringLiteral("GametitleLb")); }

    // The user's games, the game selected, `page` shown and the focus in the games list.
    void start(ShellPage page)
    {
        window().show();
        QApplication::setActiveWindow(&window());
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        window().parts().games->showList(1);
        QVERIFY(window().parts().games->selectSlot(kGame));
        window().showToolbarPage(page);
        gamesList()->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), gamesList());
    }

private slots:
    void initTestCase()
    {
        // As main() does.
        ui::installWhatEveryWindowShares();
        QVERIFY(m_program.startWithTwoGames());
    }
    void cleanupTestCase() { m_program.window.reset(); }

    void tabFromTheGamesListReachesEveryControl_data()
    {
        QTest::addColumn<int>("page");
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages())
            QTest::addRow("%s", entry.item) << int(entry.page);
    }

    void tabFromTheGamesListReachesEveryControl()
    {
        QFETCH(int, page);
        start(ShellPage(page));
        QSet<QWidget *> reached;
        for (int i = 0; i < 600; ++i) {
            press(Qt::Key_Tab);
            if (focused() == gamesList())
                break;
            QVERIFY2(focused() && focused()->window() == &window(), "Tab left the window");
            reached.insert(focused());
        }
        QCOMPARE(focused(), gamesList());
        QStringList missed;
        for (QWidget *control : focusTakers(&window())) {
            if (control != gamesList() && !reached.contains(control))
                missed << control->objectName();
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String(", "))));
        // Among them what the list stood in the way of.
        for (const char *name : {"AddGmsBtn", "GmsinfoBtn0", "Slider1"}) {
            // The "i" button is off on the page it shows.
            if (ShellPage(page) == ShellPage::GameInfo && qstrcmp(name, "GmsinfoBtn0") == 0)
                continue;
            const bool found = std::any_of(reached.cbegin(), reached.cend(), [name](QWidget *w) {
                return w->objectName() == QLatin1String(name);
            });
            QVERIFY2(found, name);
        }
    }

    // The games list sorts by the keys as by clicks on its columns' header: Tab reaches the
    // header (read before the rows under it), the arrows go from column to column and Space, Return
    // or Enter sorts by the current one, again the other way, each step ending as the same clicks
    // do. The header took no focus, so a user without a mouse could not sort the list at all.
    void gamesListSortsByKeysAsByClicks_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("mirrored");
        const int title = mainwindow::GamesListModel::TitleColumn;
        const int icon = mainwindow::GamesListModel::IconColumn;
        QTest::newRow("Space on the title")
            << QList<int> {Qt::Key_Space} << QList<int> {title} << false;
        QTest::newRow("again the other way")
            << QList<int> {Qt::Key_Space, Qt::Key_Return} << QList<int> {title, title} << false;
        QTest::newRow("and back") << QList<int> {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}
                                  << QList<int> {title, title, title} << false;
        QTest::newRow("the column before")
            << QList<int> {Qt::Key_Left, Qt::Key_Space} << QList<int> {icon} << false;
        QTest::newRow("there and back")
            << QList<int> {Qt::Key_Home, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space}
            << QList<int> {icon, title} << false;
        QTest::newRow("past the last") << QList<int> {Qt::Key_End, Qt::Key_Right, Qt::Key_Space}
                                       << QList<int> {title} << false;
        QTest::newRow("mirrored, the column before")
            << QList<int> {Qt::Key_Right, Qt::Key_Space} << QList<int> {icon} << true;
        QTest::newRow("mirrored, there and back")
            << QList<int> {Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space}
            << QList<int> {icon, title} << true;
    }

    void gamesListSortsByKeysAsByClicks()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, clicks);
        QFETCH(bool, mirrored);
        if (mirrored)
            window().setLayoutDirection(Qt::RightToLeft);
        const auto back = qScopeGuard([this] {
            window().setLayoutDirection(Qt::LeftToRight);
            QApplication::processEvents();
        });
        auto *list = qobject_cast<QTableView *>(gamesList());
        QVERIFY(list);
        QHeaderView *header = list->horizontalHeader();
        const auto unsorted = [header] {
            header->setSortIndicator(-1, Qt::AscendingOrder);
            QApplication::processEvents();
        };
        // What the list shows: the column and order it is sorted by, and its titles in order.
        const auto shown = [list, header] {
            QStringList rows {QString::number(header->sortIndicatorSection()),
                              QString::number(header->sortIndicatorOrder())};
            for (int row = 0; row < list->model()->rowCount(); ++row)
                rows << list->model()
                            ->index(row, mainwindow::GamesListModel::TitleColumn)
                            .data()
                            .toString();
            return rows;
        };
        start(ShellPage::GameInfo);
        unsorted();
        list->setCurrentIndex(
            list->currentIndex().siblingAtColumn(mainwindow::GamesListModel::TitleColumn));
        QVERIFY2(tabTo([header](QWidget *w) { return w == header; }),
                 "Tab never reaches the games list's header");
        for (const int key : std::as_const(keys))
            press(Qt::Key(key));
        const QStringList byKeys = shown();

        unsorted();
        for (const int section : std::as_const(clicks)) {
            const QPoint middle(header->sectionViewportPosition(section)
                                    + header->sectionSize(section) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
            QApplication::processEvents();
        }
        const QStringList byClicks = shown();
        QCOMPARE(byClicks.first(), QString::number(clicks.last()));
        QCOMPARE(byKeys, byClicks);
        unsorted();
    }

    // The handle between the lists and the pages moves by the keys as by a drag: Tab reaches
    // it, each arrow moves it a line's height the way it points (the lists, at the right in a
    // mirrored window, grow or shrink with it), and Home and End as far as the parts let it go.
    // Qt's handle takes no focus, so without a mouse the split could not be moved at all.
    void splitterHandleMovesByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("mirrored");
        // How far the handle moves, in steps towards the right; for Home and End, 0.
        QTest::addColumn<int>("steps");
        QTest::newRow("Right") << int(Qt::Key_Right) << false << 1;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << -1;
        QTest::newRow("mirrored, Right") << int(Qt::Key_Right) << true << 1;
        QTest::newRow("mirrored, Left") << int(Qt::Key_Left) << true << -1;
        QTest::newRow("Home") << int(Qt::Key_Home) << false << 0;
        QTest::newRow("End") << int(Qt::Key_End) << false << 0;
        QTest::newRow("mirrored, Home") << int(Qt::Key_Home) << true << 0;
        QTest::newRow("mirrored, End") << int(Qt::Key_End) << true << 0;
    }

    void splitterHandleMovesByKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, mirrored);
        QFETCH(int, steps);
        if (mirrored)
            window().setLayoutDirection(Qt::RightToLeft);
        const QSize size = window().size();
        const auto back = qScopeGuard([this, size] {
            window().setLayoutDirection(Qt::LeftToRight);
            window().resize(size);
            QApplication::processEvents();
        });
        start(ShellPage::GameInfo);
        window().resize(1360, 740);
        QApplication::processEvents();
        QSplitter *splitter = window().splitter();
        QSplitterHandle *handle = splitter->handle(1);
        // The handle in the middle of where it may go, so that it has room both ways.
        const QList<int> before = splitter->sizes();
        const int total = before.value(0) + before.value(1);
        splitter->setSizes({total / 2, total - total / 2});
        QApplication::processEvents();
        QVERIFY2(tabTo([handle](QWidget *w) { return w == handle; }),
                 "Tab never reaches the splitter's handle");
        const int lists = splitter->sizes().value(0);
        const int at = handle->x();
        press(Qt::Key(key));
        if (steps != 0) {
            const int step = handle->fontMetrics().height();
            QCOMPARE(handle->x(), at + steps * step);
            QCOMPARE(splitter->sizes().value(0), lists + (mirrored ? -1 : 1) * steps * step);
            return;
        }
        // At an end the handle goes no further the same way, however pressed again.
        const int reached = splitter->sizes().value(0);
        QVERIFY(reached != lists);
        QCOMPARE(reached < lists, key == Qt::Key_Home);
        const bool towardsTheRight = (key == Qt::Key_End) != mirrored;
        press(towardsTheRight ? Qt::Key_Right : Qt::Key_Left);
        press(Qt::Key(key));
        QCOMPARE(splitter->sizes().value(0), reached);
    }

    void everyToolbarPageOpensByKeyboard()
    {
        start(ShellPage::GameInfo);
        auto *toolbar = window().findChild<QToolBar *>(QStringLiteral("Toolbar31"));
        QVERIFY(toolbar);
        QVERIFY(tabTo([toolbar](QWidget *w) { return w->parentWidget() == toolbar; }));
        // From the first page's button on, the arrows go along the bar and Space opens.
        const auto &pages = mainwindow::shellPages();
        QVERIFY(tabTo([&pages](QWidget *w) { return named(w, QLatin1String(pages[0].item)); }));
        for (const mainwindow::ShellPageEntry &entry : pages) {
            QCOMPARE(focused()->objectName(), QLatin1String(entry.item));
            press(Qt::Key_Space);
            QCOMPARE(window().pageHost()->shownPage(), std::optional<ShellPage>(entry.page));
            // The focus stays on the bar, so the next page is one key away.
            QCOMPARE(focused()->objectName(), QLatin1String(entry.item));
            press(Qt::Key_Right);
        }
    }

    void valuesChangeByKeyboardAlone_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("a segment of the CPU page")
            << int(ShellPage::Cpu) << "SegCtrlCpuCoreSegment" << int(Qt::Key_Right);
        QTest::newRow("a machine tile of the display page")
            << int(ShellPage::Display) << "CanvasMachine" << int(Qt::Key_Right);
        QTest::newRow("the memory slider")
            << int(ShellPage::Memory) << "MemSlider" << int(Qt::Key_Right);
    }

    void valuesChangeByKeyboardAlone()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, key);
        start(ShellPage(page));
        const GameSlot before = App.Games[std::size_t(kGame)];
        // Tab goes into a row of choices at its chosen one, or at its first.
        QVERIFY2(tabTo([&control](QWidget *w) {
                     return named(w, control) || w->objectName().startsWith(control);
                 }),
                 qPrintable(control));
        QWidget *first = focused();
        press(Qt::Key(key));
        // A row of choices moves the focus only, to a choice not yet chosen; Space chooses.
        if (qobject_cast<QAbstractButton *>(first)) {
            QVERIFY(focused() != first);
            for (int i = 0; i < 8 && qobject_cast<QAbstractButton *>(focused())->isChecked(); ++i)
                press(Qt::Key(key));
            QVERIFY(App.Games[std::size_t(kGame)] == before);
            press(Qt::Key_Space);
            if (auto *chosen = qobject_cast<QAbstractButton *>(focused()); chosen->isCheckable())
                QVERIFY(chosen->isChecked());
        }
        QVERIFY2(!(App.Games[std::size_t(kGame)] == before), "nothing was stored");
    }

    // The menu key and Shift+F10 in the games list open the Games menu, as a context menu, below
    // the chosen game's row from where the row starts: its left end, or its right end in a
    // mirrored window (a language written from right to left).
    void theMenuKeyOpensTheGamesMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const char *mirrored = direction == Qt::LeftToRight ? "" : ", mirrored";
            QTest::addRow("menu key%s", mirrored)
                << int(Qt::Key_Menu) << int(Qt::NoModifier) << direction;
            QTest::addRow("Shift+F10%s", mirrored)
                << int(Qt::Key_F10) << int(Qt::ShiftModifier) << direction;
        }
    }

    void theMenuKeyOpensTheGamesMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Qt::LayoutDirection, direction);
        window().setLayoutDirection(direction);
        const auto leftToRightAgain
            = qScopeGuard([this] { window().setLayoutDirection(Qt::LeftToRight); });
        start(ShellPage::GameInfo);
        auto *list = qobject_cast<QAbstractItemView *>(gamesList());
        QVERIFY(list);
        // The list laid out in the direction it was given.
        QCoreApplication::processEvents();
        const QRect row = list->visualRect(list->currentIndex());
        QVERIFY(list->viewport()->rect().contains(row));
        const QPoint rowStart = list->viewport()->mapToGlobal(
            direction == Qt::LeftToRight ? row.bottomLeft() : row.bottomRight());
        QTest::keyClick(gamesList(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(open);
        QCOMPARE(open->objectName(), QStringLiteral("GamesMenuitem"));
        const QRect menu = open->geometry();
        QCOMPARE(direction == Qt::LeftToRight ? menu.left() : menu.right(), rowStart.x());
        // The item under the key is the chosen game's: its info opens from here.
        QVERIFY(std::any_of(open->actions().cbegin(), open->actions().cend(),
                            [](QAction *item) { return item->isVisible() && item->isEnabled(); }));
        QTest::keyClick(open, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // On the Game info page Alt+E is the Edit menu's alone: the page's Edit buttons give it up.
    void altEOpensTheEditMenuOnTheGameInfoPage()
    {
        start(ShellPage::GameInfo);
        for (QAbstractButton *button : window().findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                QVERIFY2(ui::mnemonicOf(button->text()) != QLatin1Char('e'),
                         qPrintable(button->objectName()));
        }
        QTest::keyClick(focused(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("EditMenu"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // At a larger text size the toolbar shows "»" for the pages it has no room for: Tab stops
    // there, Space opens the bar out, and the pages behind it open by keys too.
    void pagesBehindTheToolbarsMoreButtonOpenByKeyboard()
    {
        const QFont standard = QApplication::font();
        start(ShellPage::GameInfo);
        auto *toolbar = window().findChild<QToolBar *>(QStringLiteral("Toolbar31"));
        auto *more = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        // From 14 pt on, as large as this machine's fonts need for the bar to run out of room.
        QFont large = standard;
        for (int points = 14; points <= 30 && !more->isVisible(); points += 2) {
            large.setPointSize(points);
            QApplication::setFont(large);
            window().resize(window().minimumSize());
            QTest::qWait(20);
        }
        // The window takes its new size in steps: the walk starts once the bar has settled on
        // the pages it shows.
        const auto pagesShown = [toolbar] {
            QList<QToolButton *> pages = toolbar->findChildren<QToolButton *>();
            pages.removeIf([](const QToolButton *page) { return !page->isVisible(); });
            return pages;
        };
        for (QList<QToolButton *> before; before != pagesShown();) {
            before = pagesShown();
            QTest::qWait(100);
        }
        const bool shown = more->isVisible();
        if (shown) {
            QApplication::setActiveWindow(&window());
            QVERIFY(QTest::qWaitForWindowActive(&window()));
            gamesList()->setFocus(Qt::TabFocusReason);
            const bool reached = tabTo([more](QWidget *w) { return w == more; });
            QVERIFY2(reached,
                     qPrintable(QStringLiteral("shown %1, focus on %2")
                                    .arg(more->isVisible())
                                    .arg(focused() ? focused()->objectName() : QString())));
            // It stands after the last page the bar shows, and Tab runs on from it out of the
            // bar, not back to its first page.
            press(Qt::Key_Backtab);
            QVERIFY2(focused() && focused()->parentWidget() == toolbar && focused() != more,
                     qPrintable(focused() ? focused()->objectName() : QString()));
            QVERIFY(!focused()->isHidden());
            press(Qt::Key_Tab);
            QCOMPARE(focused(), more);
            press(Qt::Key_Tab);
            QVERIFY2(focused() && !toolbar->isAncestorOf(focused()),
                     qPrintable(focused() ? focused()->objectName() : QString()));
            press(Qt::Key_Backtab);
            QCOMPARE(focused(), more);
            press(Qt::Key_Space);
            const mainwindow::ShellPageEntry &last = mainwindow::shellPages().back();
            // The pages behind it follow it, once the bar has opened out.
            auto *lastPage = toolbar->findChild<QToolButton *>(QLatin1String(last.item));
            QVERIFY(lastPage);
            QTRY_VERIFY(lastPage->isVisible());
            QVERIFY(tabTo([&last](QWidget *w) { return named(w, QLatin1String(last.item)); },
                          int(mainwindow::shellPages().size())));
            press(Qt::Key_Space);
            QCOMPARE(window().pageHost()->shownPage(), std::optional<ShellPage>(last.page));
        }
        QApplication::setFont(standard);
        window().resize(window().sizeHint());
        QVERIFY2(shown, "the toolbar has room for every page at every size");
    }

    void f10OpensTheMenus()
    {
        start(ShellPage::GameInfo);
        press(Qt::Key_F10);
        QMenu *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(open);
        QCOMPARE(open, window().menuBar()->actions().first()->menu());
        QTest::keyClick(open, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // A game added by keys alone, its floppy or CD image typed into its field or chosen with the
    // chooser: the keyboard comes back to the wizard after the chooser, and OK stores the image.
    void addsAGameWithAnImageByKeysAlone_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("chooser");
        QTest::newRow("floppy image typed") << 0 << "FLOPPY.IMA" << false;
        QTest::newRow("floppy image chosen") << 0 << "FLOPPY.IMA" << true;
        QTest::newRow("CD image typed") << 2 << "GAME.ISO" << false;
        QTest::newRow("CD image chosen") << 2 << "GAME.ISO" << true;
    }

    void addsAGameWithAnImageByKeysAlone()
    {
        QFETCH(int, source);
        QFETCH(QString, image);
        QFETCH(bool, chooser);
        QTemporaryDir dir;
        // An image that is one by its bytes, as the drive pages judge it.
        const QString path = QFileInfo(dir.filePath(image)).absoluteFilePath();
        QVERIFY(image.endsWith(QLatin1String(".ISO")) ? mvtest::makeIso9660(path, {})
                                                      : mvtest::makeFat12Floppy(path, {}));
        const QString title = QStringLiteral("Keyboard Game %1%2").arg(source).arg(chooser);
        start(ShellPage::GameInfo);

        QVERIFY(tabTo([](QWidget *w) { return named(w, QStringLiteral("AddGmsBtn")); }));
        press(Qt::Key_Space);
        QPointer<QWizard> wizard;
        QTRY_VERIFY((wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowActive(wizard));
        // The page opens with the focus on the chosen source; the arrows choose another.
        auto *chosen = qobject_cast<QAbstractButton *>(focused());
        QVERIFY(chosen && chosen->isChecked());
        const QString sourceRadio = QStringLiteral("PgPnl0Radio%1").arg(source);
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Up);
        for (int i = 0; i < source; ++i)
            press(Qt::Key_Down);
        QCOMPARE(focused()->objectName(), sourceRadio);
        QVERIFY(qobject_cast<QAbstractButton *>(focused())->isChecked());
        press(Qt::Key_Return);
        const int imagePage = source == 0 ? 1 : 3;
        QCOMPARE(wizard->currentId(), imagePage);
        // The image, not the folder.
        QVERIFY(qobject_cast<QRadioButton *>(focused()));
        press(Qt::Key_Down);
        QCOMPARE(focused()->objectName(), QStringLiteral("PgPnl%1Radio1").arg(imagePage));
        auto *field
            = wizard->findChild<QLineEdit *>(QStringLiteral("TextField%1").arg(imagePage * 10 + 1));
        QVERIFY(field);
        if (chooser) {
            const QString browse = source == 0 ? QStringLiteral("BrowseImgButton0")
                                               : QStringLiteral("BrowseImgButton3");
            QVERIFY(tabTo([&browse](QWidget *w) { return named(w, browse); }));
            // The chooser belongs to the wizard; the name is typed into it and Return takes it.
            bool typed = false;
            QTimer poll;
            poll.setInterval(20);
            connect(&poll, &QTimer::timeout, this, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog || typed || QApplication::activeWindow() != dialog || !focused())
                    return;
                typed = true;
                QCOMPARE(dialog->parentWidget(), wizard.data());
                for (int i = 0; i < 20 && !named(focused(), QStringLiteral("fileNameEdit")); ++i)
                    QTest::keyClick(focused(), Qt::Key_Tab);
                QTest::keyClicks(focused(), path);
                QTest::keyClick(focused(), Qt::Key_Return);
            });
            poll.start();
            press(Qt::Key_Space);
            poll.stop();
            QVERIFY(typed);
            // The keyboard is back in the wizard, on the button that opened the chooser.
            QTRY_COMPARE(QApplication::activeWindow(), wizard.data());
            QTRY_COMPARE(focused()->objectName(), browse);
        } else {
            QVERIFY(tabTo([field](QWidget *w) { return w == field; }));
            QTest::keyClicks(field, path);
            // Leaving the field takes the path.
            press(Qt::Key_Tab);
            QVERIFY(focused() != field);
        }
        QCOMPARE(field->text(), path);
        // Next to the title page, then the title and OK.
        for (int i = 0; i < 6 && wizard->currentId() != 6; ++i)
            press(Qt::Key_Return);
        QCOMPARE(wizard->currentId(), 6);
        QVERIFY(tabTo([](QWidget *w) { return named(w, QStringLiteral("TextField6")); }));
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), title);
        press(Qt::Key_Return);
        QTRY_VERIFY(!wizard || !wizard->isVisible());
        const auto added
            = std::find_if(App.Games.cbegin(), App.Games.cend(),
                           [&title](const GameSlot &g) { return g.GameTitle.toString() == title; });
        QVERIFY(added != App.Games.cend());
        QStringList names;
        names << added->ImgMntFloppy[0].toString();
        for (const auto &drive : added->ImgMntCD)
            names << drive[0].toString();
        QVERIFY2(names.contains(image), qPrintable(names.join(QLatin1Char(','))));
    }

    void everyPreferencesPageIsReachedByKeyboard()
    {
        start(ShellPage::GameInfo);
        preferences::PreferencesWindow *prefs = preferences::openPreferencesWindow(&window());
        QVERIFY(prefs);
        QApplication::setActiveWindow(prefs);
        QVERIFY(QTest::qWaitForWindowActive(prefs));
        // The window opens with the focus in it; the first Tab gives it where none stands.
        if (!focused() || focused()->window() != prefs)
            QTest::keyClick(prefs, Qt::Key_Tab);
        QCOMPARE(focused()->window(), prefs);
        auto *pages = prefs->findChild<QStackedWidget *>(QStringLiteral("PagePanel1"));
        QVERIFY(pages);
        QVERIFY(tabTo(
            [](QWidget *w) { return named(w, QStringLiteral("PrefsToolitemDbPathesButton")); }));
        QSet<int> shown;
        for (int i = 0; i < 5; ++i) {
            auto *button = qobject_cast<QToolButton *>(focused());
            QVERIFY(button);
            if (button->isEnabled()) {
                press(Qt::Key_Space);
                QCOMPARE(pages->currentIndex(), i);
                shown.insert(i);
            }
            press(Qt::Key_Right);
        }
        QCOMPARE(shown.size(), 5);
        prefs->reject();
    }
};

MV_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
