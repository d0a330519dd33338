// The games list as a screen reader hears it while its rows change under its selection: a genre, a
// filter, a sort, a game removed, added or renamed, the list read again or switched. Read through
// the accessibility bus of a desktop of the test's own (tests/common/ScreenReader.h), the left
// column and the pages tied as the main window ties them, over a library of a few games.

#include <algorithm>
#include <functional>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "common/ScreenReader.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/EmulatorFacts.h"
#include "entries/GameEntries.h"
#include "gamefiles/GameInfoDialog.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/WindowPartsActions.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "ui/EveryWindow.h"

using namespace mvtest;
using namespace mainwindow;

namespace {

constexpr qint64 kFirst = core::kFirstUserGameSlot;
// The genres of the library: Alpha and Gamma are board games, Beta and Delta text adventures;
// no game is an action adventure.
constexpr qint64 kBoard = 3;
constexpr qint64 kText = 4;
constexpr qint64 kNoGames = 6;

// What the keyboard is in while the list changes.
enum class Keyboard { InGenres, InGames };

// A dialog opened over `over` for the game in `slot`, holding a list of three lines.
using OpenDialog = std::function<QDialog *(QWidget *over, qint64 slot)>;

// One change of the list's rows, made on the list the fixture shows; `step` lets the reader hear
// one step of the user's before the next.
using Change
    = std::function<void(GamesListWidget *, QWidget *column, const std::function<void()> &step)>;

QString saidAll(const QList<ReadEvent> &events)
{
    QStringList lines;
    for (const ReadEvent &event : events)
        lines << event.said() + QLatin1Char(' ') + event.id;
    return lines.join(QLatin1Char('\n'));
}

// Takes `reader`'s events into `events` until one of them is `wanted`, or a while has gone: a
// slow build may hear the bus's events a moment after the change. Whether one came.
bool hearUntil(ScreenReader &reader, QList<ReadEvent> &events,
               const std::function<bool(const ReadEvent &)> &wanted)
{
    QDeadlineTimer deadline(5000);
    while (std::none_of(events.cbegin(), events.cend(), wanted) && !deadline.hasExpired()) {
        QTest::qWait(20);
        events += reader.takeEvents();
    }
    return std::any_of(events.cbegin(), events.cend(), wanted);
}

bool isRename(const ReadEvent &event)
{
    return event.type == QLatin1String("object:property-change:accessible-name");
}

bool tellsOfAnObject(const ReadEvent &event)
{
    return event.type == QLatin1String("object:state-changed:selected")
        || event.type == QLatin1String("object:state-changed:focused")
        || event.type == QLatin1String("focus:") || isRename(event);
}

// The dialogs whose lists of lines have "+" and "-" buttons: how to open each, its list, and its
// button named by `autoexecButton` or `descriptionButton`.
void lineDialogRows(const char *autoexecButton, const char *descriptionButton)
{
    QTest::addColumn<OpenDialog>("open");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("autoexec lines") << OpenDialog([](QWidget *over, qint64 slot) -> QDialog * {
        return settings::AutoexecEditorDialog::openFor(over, slot, EmulatorFacts::fromApp());
    }) << "AutoeListbox" << autoexecButton;
    QTest::newRow("description rows") << OpenDialog([](QWidget *over, qint64 slot) -> QDialog * {
        return gamefiles::GameInfoDialog::openFor(over, slot, 1);
    }) << "GameDescrListbox" << descriptionButton;
}

// The lines "one", "two" and "three" in the game's autoexec and description.
void giveThreeLines(GameSlot &game)
{
    const char *lines[] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i) {
        game.Autoexec[std::size_t(i)] = QString::fromLatin1(lines[i]);
        game.GameDescription[std::size_t(i)] = QString::fromLatin1(lines[i]);
    }
}

// Hears on until the reader is told the line "three" of `current` is chosen; whether it was.
bool toldOfLineThree(ScreenReader &reader, QList<ReadEvent> &events, const ReadObject &current)
{
    return hearUntil(reader, events, [&current](const ReadEvent &event) {
        return event.type == QLatin1String("object:state-changed:selected") && event.detail1 == 1
            && event.id == current.id && event.name == u"three";
    });
}

} // namespace

Q_DECLARE_METATYPE(Keyboard)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(OpenDialog)

class ReaderListChangesTest : public QObject
{
    Q_OBJECT

public:
    explicit ReaderListChangesTest(const AccessibilityBus &bus)
        : m_bus(bus)
    {
    }

private:
    const AccessibilityBus &m_bus;
    std::unique_ptr<QSplitter> m_column;
    MainWindowParts m_parts;
    std::unique_ptr<ScreenReader> m_reader;

    QTableView *games() const { return m_column->findChild<QTableView *>("GametitleLb"); }
    ScreenReader &reader() { return *m_reader; }

    // The bus's ids of every cell of the games list, as the reader reviewing it finds them.
    QSet<QString> reviewCells()
    {
        QSet<QString> ids;
        for (int row = 0; row < games()->model()->rowCount(); ++row) {
            for (int column = 0; column < GamesListModel::ColumnCount; ++column)
                ids.insert(reader().cellAt(games(), row, column).id);
        }
        return ids;
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_ACCESSIBILITY_BUS(m_bus);
        // As main() does, before any window is made.
        ui::installWhatEveryWindowShares();
        m_reader = std::make_unique<ScreenReader>();
        QVERIFY(m_reader->ready());
    }
    void cleanupTestCase()
    {
        m_reader.reset();
        m_column.reset();
    }

    void init()
    {
        resetAppForTesting();
        // Room for a game added.
        App.Games.resize(std::size_t(kFirst + 8));
        App.MaxNumberOfGames = kFirst + 7;
        App.NumberOfGames = kFirst + 3;
        const char *titles[] = {"Alpha", "Beta", "Gamma", "Delta"};
        for (int i = 0; i < 4; ++i) {
            GameSlot &game = slotAt(kFirst + i);
            game.GameTitle = QString::fromLatin1(titles[i]);
            game.GameGenre = i % 2 ? kText : kBoard;
        }
        // Beta is the one favourite, Gamma the one game with an icon of its own.
        slotAt(kFirst + 1).isfavorite = true;
        slotAt(kFirst + 2).Gameicofile = QStringLiteral("gamma.ico");
        m_column = std::make_unique<QSplitter>();
        m_column->addWidget(new QWidget);
        auto *pages = new PageHostWidget;
        m_column->addWidget(pages);
        m_parts = installMainWindowParts(m_column.get(), pages);
        m_parts.games->setEntryActions([] {}, [](qint64) {});
        m_column->resize(900, 500);
        m_column->show();
        // With no window manager the keyboard goes where the test sends it.
        QApplication::setActiveWindow(m_column.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_column.get()));
        m_parts.games->showList(UsersGamesList);
    }
    void cleanup() { m_column.reset(); }

    // However the rows change under the selection, the reader hears of the games list's cells
    // only the one now current and selected, by its title, and of none that is gone or names
    // another game; where the current game or its cell changed it is told of it, as the focus
    // too where the keyboard is in the list.
    void toldOfTheRowNowCurrent_data()
    {
        QTest::addColumn<qint64>("selected");
        QTest::addColumn<Keyboard>("keyboard");
        QTest::addColumn<Change>("change");
        // The title current after the change; empty for a list left with no row.
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("told");

        const Change boardGames
            = [](GamesListWidget *list, QWidget *, const auto &) { list->showGenre(kBoard); };
        QTest::newRow("genre hides the current game")
            << kFirst + 1 << Keyboard::InGenres << boardGames << "Gamma" << true;
        QTest::newRow("genre hides the current game, keyboard in the list")
            << kFirst + 1 << Keyboard::InGames << boardGames << "Gamma" << true;
        QTest::newRow("genre hides the last game")
            << kFirst + 3 << Keyboard::InGenres << boardGames << "Gamma" << true;
        QTest::newRow("genre keeps the current game")
            << kFirst + 2 << Keyboard::InGenres << boardGames << "Gamma" << false;
        QTest::newRow("genre of no game") << kFirst << Keyboard::InGenres
                                          << Change([](GamesListWidget *list, QWidget *,
                                                       const auto &) { list->showGenre(kNoGames); })
                                          << QString() << false;
        QTest::newRow("all genres again")
            << kFirst + 2 << Keyboard::InGenres
            << Change([](GamesListWidget *list, QWidget *, const auto &step) {
                   list->showGenre(kBoard);
                   step();
                   list->showGenre(-1);
               })
            << "Gamma" << false;
        const Change favourites = [](GamesListWidget *, QWidget *column, const auto &) {
            column->findChild<QToolButton *>("ListFavsCanvas")->click();
        };
        QTest::newRow("favourites only")
            << kFirst << Keyboard::InGenres << favourites << "Beta" << true;
        const Change icons = [](GamesListWidget *, QWidget *column, const auto &) {
            column->findChild<QToolButton *>("ListicoCanvas")->click();
        };
        QTest::newRow("icons only") << kFirst + 3 << Keyboard::InGames << icons << "Gamma" << true;
        const Change sort = [](GamesListWidget *, QWidget *column, const auto &) {
            column->findChild<QTableView *>("GametitleLb")
                ->horizontalHeader()
                ->setSortIndicator(GamesListModel::TitleColumn, Qt::DescendingOrder);
        };
        QTest::newRow("sorted by title")
            << kFirst + 1 << Keyboard::InGenres << sort << "Beta" << true;
        QTest::newRow("sorted by title, keyboard in the list")
            << kFirst + 1 << Keyboard::InGames << sort << "Beta" << true;
        const Change remove = [](GamesListWidget *list, QWidget *, const auto &) {
            // As the remove sheet's confirmation does.
            QVERIFY(entries::removeGame(kFirst + 1, QStringLiteral(" (removed)")));
            list->refill();
        };
        QTest::newRow("current game removed")
            << kFirst + 1 << Keyboard::InGenres << remove << "Gamma" << true;
        QTest::newRow("current game removed, keyboard in the list")
            << kFirst + 1 << Keyboard::InGames << remove << "Gamma" << true;
        const Change add = [](GamesListWidget *list, QWidget *, const auto &) {
            const qint64 slot = entries::reserveNewGameSlot();
            QVERIFY(slot > kFirst + 3);
            QVERIFY(
                editSlot(slot, [](GameSlot &game) { game.GameTitle = QStringLiteral("Epsilon"); }));
            entries::acceptNewGame(slot);
            list->showNewGame(slot);
        };
        QTest::newRow("game added") << kFirst << Keyboard::InGenres << add << "Epsilon" << true;
        const Change rename = [](GamesListWidget *, QWidget *, const auto &) {
            QVERIFY(editSlot(kFirst + 1,
                             [](GameSlot &game) { game.GameTitle = QStringLiteral("Beta II"); }));
        };
        QTest::newRow("current game renamed")
            << kFirst + 1 << Keyboard::InGenres << rename << "Beta II" << true;
        const Change readAgain = [](GamesListWidget *, QWidget *, const auto &) {
            emit AppEvents::instance().gamesListReset();
        };
        QTest::newRow("list read again")
            << kFirst + 2 << Keyboard::InGenres << readAgain << "Gamma" << true;
        const Change switchLists = [](GamesListWidget *list, QWidget *, const auto &step) {
            list->showList(IncludedGamesList);
            step();
            list->showList(UsersGamesList);
        };
        QTest::newRow("list switched")
            << kFirst + 2 << Keyboard::InGenres << switchLists << "Alpha" << true;
        // And a row chosen with no change of the rows: the reader hears of the title chosen, not
        // of the row's picture, which has no name.
        const Change choose = [](GamesListWidget *list, QWidget *, const auto &) {
            QVERIFY(list->selectSlot(kFirst + 3));
        };
        QTest::newRow("another game chosen")
            << kFirst + 1 << Keyboard::InGenres << choose << "Delta" << true;
        const Change down = [](GamesListWidget *, QWidget *column, const auto &) {
            QVERIFY(ScreenReader::keyClick(column->findChild<QTableView *>("GametitleLb"),
                                           Qt::Key_Down));
        };
        QTest::newRow("next row by the arrow key")
            << kFirst + 1 << Keyboard::InGames << down << "Gamma" << true;
    }
    void toldOfTheRowNowCurrent()
    {
        QFETCH(qint64, selected);
        QFETCH(Keyboard, keyboard);
        QFETCH(Change, change);
        QFETCH(QString, current);
        QFETCH(bool, told);
        QVERIFY(m_parts.games->selectSlot(selected));
        QWidget *keys = keyboard == Keyboard::InGames
            ? static_cast<QWidget *>(games())
            : m_column->findChild<QWidget *>("GenreListbox");
        keys->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(keys->hasFocus());
        // The reader knows the rows, as it does once it has read them.
        QSet<QString> cells = reviewCells();
        // The object the reader was last told has the focus.
        QString focus;
        for (const ReadEvent &event : reader().takeEvents()) {
            if (event.type == QLatin1String("object:state-changed:focused") && event.detail1 == 1)
                focus = event.id;
        }
        QList<ReadEvent> events;
        change(m_parts.games, m_column.get(), [&events, this] { events += reader().takeEvents(); });
        if (QTest::currentTestFailed())
            return;
        events += reader().takeEvents();
        const QModelIndex now = games()->currentIndex();
        QCOMPARE(now.isValid() ? now.siblingAtColumn(GamesListModel::TitleColumn).data().toString()
                               : QString(),
                 current);
        ReadObject currentCell;
        if (now.isValid()) {
            currentCell = reader().cellAt(games(), now.row(), GamesListModel::TitleColumn);
            QCOMPARE(currentCell.name, current);
            QVERIFY2(currentCell.has("selected"), qPrintable(currentCell.states.join(u',')));
        }
        cells += reviewCells();
        // What the reader was told of the games list's cells, and of objects it could not read
        // (gone as it asked).
        const auto ofCells = [&cells](const ReadEvent &event) {
            return tellsOfAnObject(event) && (event.role.isEmpty() || cells.contains(event.id));
        };
        const QString heard = saidAll(events);
        int toldOfCurrent = 0;
        for (const ReadEvent &event : std::as_const(events)) {
            // Told of a new focus, the bridge says the object that had it has lost it, also where
            // that is gone: the reader knew it.
            const bool focused = event.type == QLatin1String("object:state-changed:focused");
            const bool lostFocus = focused && event.detail1 == 0 && event.id == focus;
            if (focused && event.detail1 == 1)
                focus = event.id;
            if (lostFocus || !ofCells(event))
                continue;
            QVERIFY2(!event.role.isEmpty(), qPrintable(QStringLiteral("a gone object:\n") + heard));
            // The current game renamed is heard by its new name.
            if (isRename(event)) {
                toldOfCurrent += event.id == currentCell.id && event.name == current ? 1 : 0;
                continue;
            }
            if (event.detail1 == 0 && event.type != QLatin1String("focus:"))
                continue;
            QVERIFY2(event.name == current && event.id == currentCell.id,
                     qPrintable(QStringLiteral("another cell:\n") + heard));
            if (event.type == QLatin1String("object:state-changed:selected")
                || keyboard == Keyboard::InGames)
                ++toldOfCurrent;
        }
        if (told) {
            QVERIFY2(toldOfCurrent > 0, qPrintable(QStringLiteral("not told:\n") + heard));
            // Where the keyboard is in the list, its new cell is told as the focus.
            if (keyboard == Keyboard::InGames) {
                const QList<ReadEvent> focus = ScreenReader::focusEvents(events);
                QVERIFY2(!focus.isEmpty() && focus.last().id == currentCell.id, qPrintable(heard));
            }
        }
    }

    // A line removed with the list's "-" button takes the line after it as the current one: the
    // reader is told of that line, never of the one that went.
    void lineRemovedTellsTheLineNowCurrent_data()
    {
        lineDialogRows("AddLineBtn1", "DescrEditBtn1");
    }
    void lineRemovedTellsTheLineNowCurrent()
    {
        QFETCH(OpenDialog, open);
        QFETCH(QString, list);
        QFETCH(QString, buttonName);
        giveThreeLines(slotAt(kFirst));
        const QPointer<QDialog> dialog = open(m_column.get(), kFirst);
        QVERIFY(dialog);
        const auto closing = qScopeGuard([&dialog] {
            if (dialog)
                dialog->reject();
        });
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *rows = dialog->findChild<QListWidget *>(list);
        auto *button = dialog->findChild<QPushButton *>(buttonName);
        QVERIFY(rows && button && rows->count() >= 3);
        rows->setCurrentRow(1);
        button->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(button->hasFocus());
        QSet<QString> cells;
        for (int row = 0; row < rows->count(); ++row)
            cells.insert(reader().cellAt(rows, row, 0).id);
        reader().takeEvents();
        button->click();
        QList<ReadEvent> events = reader().takeEvents();
        QCOMPARE(rows->currentItem() ? rows->currentItem()->text() : QString(),
                 QStringLiteral("three"));
        const ReadObject current = reader().cellAt(rows, rows->currentRow(), 0);
        const bool told = toldOfLineThree(reader(), events, current);
        const QString heard = saidAll(events);
        for (const ReadEvent &event : events) {
            if (!tellsOfAnObject(event) || !(event.role.isEmpty() || cells.contains(event.id)))
                continue;
            QVERIFY2(!event.role.isEmpty(), qPrintable(QStringLiteral("a gone object:\n") + heard));
        }
        QVERIFY2(told, qPrintable(QStringLiteral("not told:\n") + heard));
    }

    // A line added with the list's "+" button and left with Esc goes: the reader is told of the
    // line that is current after it, never of the one that went.
    void lineLeftEmptyTellsTheLineNowCurrent_data()
    {
        lineDialogRows("AddLineBtn0", "DescrEditBtn0");
    }
    void lineLeftEmptyTellsTheLineNowCurrent()
    {
        QFETCH(OpenDialog, open);
        QFETCH(QString, list);
        QFETCH(QString, buttonName);
        giveThreeLines(slotAt(kFirst));
        const QPointer<QDialog> dialog = open(m_column.get(), kFirst);
        QVERIFY(dialog);
        const auto closing = qScopeGuard([&dialog] {
            if (dialog)
                dialog->reject();
        });
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *rows = dialog->findChild<QListWidget *>(list);
        auto *button = dialog->findChild<QPushButton *>(buttonName);
        QVERIFY(rows && button && rows->count() == 3);
        rows->setFocus(Qt::OtherFocusReason);
        button->click();
        QTRY_VERIFY(QApplication::focusWidget() && rows->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(rows->count(), 4);
        const QString gone = reader().cellAt(rows, 3, 0).id;
        reader().takeEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The line left empty goes once its editor has closed, which a slow build may see later.
        QTRY_COMPARE(rows->count(), 3);
        QList<ReadEvent> events = reader().takeEvents();
        QCOMPARE(rows->currentItem() ? rows->currentItem()->text() : QString(),
                 QStringLiteral("three"));
        const ReadObject current = reader().cellAt(rows, rows->currentRow(), 0);
        const bool told = toldOfLineThree(reader(), events, current);
        const QString heard = saidAll(events);
        for (const ReadEvent &event : events) {
            if (tellsOfAnObject(event))
                QVERIFY2(event.id != gone, qPrintable(QStringLiteral("the gone line:\n") + heard));
        }
        QVERIFY2(told, qPrintable(QStringLiteral("not told:\n") + heard));
    }
};

int main(int argc, char **argv)
{
    AccessibilityBus bus;
    ReaderListChangesTest test(bus);
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_readerlistchanges.moc"
