// How fast the games list of the main window answers over a library of 10,000 games: filling the
// user's list, filtering it by a genre, switching favourites-only on or off, sorting it by title,
// and selecting the last row until its information page shows it. Each is something the user does
// and waits for, so each should stay under a tenth of a second, where a pause becomes visible. The
// left column and the pages are the main window's own, offscreen; every step includes the events it
// posts.
//
// With --reader the program runs as it does for a screen reader: on an X server of its own with
// Qt's bridge to AT-SPI and a reader's client on the accessibility bus
// (tests/common/ScreenReader.h). The genre and the favourites are then measured again, with the
// events one change gives Qt's accessibility ("events") and those that reach the reader ("read")
// counted.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "core/App.h"
#include "mainwindow/GameInfoPage.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/WindowPartsActions.h"
#include "ui/AccessibleNames.h"

#include "common/ScreenReader.h"

#include "WindowBenchMain.h"

namespace {

constexpr qint64 kGames = 10000;
constexpr qint64 kFirst = core::kFirstUserGameSlot;
constexpr qint64 kLast = kFirst + kGames - 1;

// The left column and the pages over a library of 10,000 games of the user's: titles of some
// length, every genre, one game in seven a favourite. The first benchmark that needs it makes it,
// and it lives as long as main()'s Scope: widgets must go before the QApplication does, which a
// static of their own would outlive.
class Column
{
public:
    // main()'s hold on the column: its end takes the column with it.
    class Scope
    {
    public:
        Scope() = default;
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        ~Scope() { made().reset(); }
    };

    static Column &instance()
    {
        if (!made())
            made().reset(new Column);
        return *made();
    }

    mainwindow::GamesListWidget *games() const { return m_parts.games; }
    template<class T> T *find(const char *name) const
    {
        return m_splitter->findChild<T *>(QLatin1String(name));
    }
    QString shownTitle() const { return find<QLineEdit>("GameInfoField0")->text(); }

private:
    Column()
    {
        resetAppForTesting();
        App.Games.resize(std::size_t(kLast + 1));
        App.MaxNumberOfGames = kLast;
        App.NumberOfGames = kLast;
        for (qint64 slot = kFirst; slot <= kLast; ++slot) {
            GameSlot &g = slotAt(slot);
            g.GameTitle = QStringLiteral("A game with a title of some length %1").arg(slot);
            g.GameGenre = slot % 15;
            g.GamePublisher = QStringLiteral("Publisher %1").arg(slot % 97);
            g.GameYear = QString::number(1985 + slot % 15);
            g.isfavorite = slot % 7 == 0;
        }
        // As the program does for a screen reader, before any window is made: an interface Qt
        // made before the program's factory was installed stays Qt's own.
        ui::nameControlsByTheirCaptions();
        m_splitter = std::make_unique<QSplitter>();
        m_splitter->addWidget(new QWidget);
        auto *pages = new mainwindow::PageHostWidget;
        m_splitter->addWidget(pages);
        m_parts = mainwindow::installMainWindowParts(m_splitter.get(), pages);
        m_parts.games->setEntryActions([] {}, [](qint64) {});
        m_splitter->resize(1000, 600);
        m_splitter->show();
        QApplication::processEvents();
    }

    static std::unique_ptr<Column> &made()
    {
        static std::unique_ptr<Column> column;
        return column;
    }

    std::unique_ptr<QSplitter> m_splitter;
    mainwindow::MainWindowParts m_parts;
};

void settle()
{
    QApplication::processEvents();
}

// The reader's client on the accessibility bus, with --reader.
std::unique_ptr<mvtest::ScreenReader> &reader()
{
    static std::unique_ptr<mvtest::ScreenReader> client;
    return client;
}

// Counts the events Qt's accessibility is given and passes them on to the program's handler,
// which gives them to the bridge.
class CountedEvents
{
public:
    CountedEvents() { s_passOn = QAccessible::installUpdateHandler(&count); }
    CountedEvents(const CountedEvents &) = delete;
    CountedEvents &operator=(const CountedEvents &) = delete;
    ~CountedEvents() { QAccessible::installUpdateHandler(s_passOn); }

    static inline qint64 counted = 0;

private:
    static void count(QAccessibleEvent *event)
    {
        ++counted;
        if (s_passOn)
            s_passOn(event);
        // The program's handler reaches the bridge with no handler installed and installs its own
        // again.
        QAccessible::installUpdateHandler(&count);
    }

    static inline QAccessible::UpdateHandler s_passOn = nullptr;
};

// Runs `change` as the benchmark's step while a screen reader reads the program, and counts the
// events it gives. Before each change the reader reads the rows the list shows, as it does when
// it reviews them, which Qt keeps interfaces of that every change must follow.
template<class Change> void readWhile(benchmark::State &state, QTableView *list, Change change)
{
    if (!QAccessible::isActive() || !reader()) {
        state.SkipWithError("the accessibility bridge is not active");
        return;
    }
    reader()->takeEvents();
    const CountedEvents counting;
    CountedEvents::counted = 0;
    qint64 read = 0;
    const auto review = [list] {
        const int shown = list->viewport()->height() / qMax(1, list->rowHeight(0));
        for (int row = 0; row < qMin(shown, list->model()->rowCount()); ++row)
            reader()->cellAt(list, row, mainwindow::GamesListModel::TitleColumn);
    };
    for (auto _ : state) {
        state.PauseTiming();
        review();
        reader()->takeEvents();
        state.ResumeTiming();
        change();
        settle();
        state.PauseTiming();
        read += reader()->takeEvents().size();
        state.ResumeTiming();
    }
    state.counters["events"]
        = benchmark::Counter(double(CountedEvents::counted), benchmark::Counter::kAvgIterations);
    state.counters["read"] = benchmark::Counter(double(read), benchmark::Counter::kAvgIterations);
}

} // namespace

// The switch to the user's list: rows made, the first one selected and shown.
static void BM_FillUsersList(benchmark::State &state)
{
    Column &column = Column::instance();
    for (auto _ : state) {
        state.PauseTiming();
        column.games()->showList(0);
        settle();
        state.ResumeTiming();
        column.games()->showList(1);
        settle();
    }
    if (column.games()->filter()->rowCount() != kGames)
        state.SkipWithError("not every game was listed");
}
BENCHMARK(BM_FillUsersList)->Unit(benchmark::kMillisecond);

// A genre chosen in the genre list, and "All genres" again.
static void BM_GenreFilter(benchmark::State &state)
{
    Column &column = Column::instance();
    column.games()->showList(1);
    settle();
    auto *genres = column.find<QTreeWidget>("GenreListbox");
    int row = 0;
    for (auto _ : state) {
        row = row == 0 ? 5 : 0;
        genres->setCurrentItem(genres->topLevelItem(row));
        settle();
    }
}
BENCHMARK(BM_GenreFilter)->Unit(benchmark::kMillisecond);

// The favourites button, on and off in turn.
static void BM_FavouritesSwitch(benchmark::State &state)
{
    Column &column = Column::instance();
    column.games()->showList(1);
    settle();
    auto *button = column.find<QToolButton>("ListFavsCanvas");
    for (auto _ : state) {
        button->click();
        settle();
    }
    if (App.ListFavsOnly)
        button->click();
}
BENCHMARK(BM_FavouritesSwitch)->Unit(benchmark::kMillisecond);

// With a screen reader: a genre and "All genres" again.
static void BM_GenreFilterRead(benchmark::State &state)
{
    Column &column = Column::instance();
    column.games()->showList(1);
    settle();
    auto *genres = column.find<QTreeWidget>("GenreListbox");
    int row = 0;
    readWhile(state, column.find<QTableView>("GametitleLb"), [&] {
        row = row == 0 ? 5 : 0;
        genres->setCurrentItem(genres->topLevelItem(row));
    });
}

// With a screen reader: the favourites on and off in turn.
static void BM_FavouritesSwitchRead(benchmark::State &state)
{
    Column &column = Column::instance();
    column.games()->showList(1);
    settle();
    auto *button = column.find<QToolButton>("ListFavsCanvas");
    readWhile(state, column.find<QTableView>("GametitleLb"), [button] { button->click(); });
    if (App.ListFavsOnly) {
        button->click();
        settle();
    }
}

// A click on the titles' header: the rows sorted by title, the other way at the next click.
static void BM_SortByTitle(benchmark::State &state)
{
    Column &column = Column::instance();
    column.games()->showList(1);
    settle();
    auto *list = column.find<QTableView>("GametitleLb");
    for (auto _ : state) {
        const int section = mainwindow::GamesListModel::TitleColumn;
        list->horizontalHeader()->setSortIndicator(section,
                                                   list->horizontalHeader()->sortIndicatorOrder()
                                                           == Qt::AscendingOrder
                                                       ? Qt::DescendingOrder
                                                       : Qt::AscendingOrder);
        settle();
    }
    list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    settle();
}
BENCHMARK(BM_SortByTitle)->Unit(benchmark::kMillisecond);

// The last row selected, until the information page shows its title; then the first, the same.
static void BM_SelectLastRowUntilShown(benchmark::State &state)
{
    Column &column = Column::instance();
    column.games()->showList(1);
    settle();
    const QString lastTitle = slotAt(kLast).GameTitle.toString();
    for (auto _ : state) {
        state.PauseTiming();
        column.games()->selectSlot(kFirst);
        settle();
        state.ResumeTiming();
        column.games()->selectSlot(kLast);
        settle();
        if (column.shownTitle() != lastTitle) {
            state.SkipWithError("the information page does not show the last game");
            break;
        }
    }
}
BENCHMARK(BM_SelectLastRowUntilShown)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // --reader: the screen reader's benchmarks, over the accessibility bus.
    bool withReader = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--reader") == 0) {
            withReader = true;
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            break;
        }
    }
    std::optional<mvtest::AccessibilityBus> bus;
    if (withReader) {
        bus.emplace();
        if (!bus->ready()) {
            qWarning("%s", qPrintable(bus->failure().isEmpty() ? bus->missing() : bus->failure()));
            return 1;
        }
    }
    QTemporaryDir home;
    if (!benchlib::prepareWindowBenchmarks(home))
        return 1;
    QApplication app(argc, argv);
    const Column::Scope column;
    // The reader's client goes before the column does, and before the bus.
    const auto endReading = qScopeGuard([] { reader().reset(); });
    if (withReader) {
        reader() = std::make_unique<mvtest::ScreenReader>();
        if (!reader()->ready())
            return 1;
        benchmark::RegisterBenchmark("BM_GenreFilterRead", BM_GenreFilterRead)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_FavouritesSwitchRead", BM_FavouritesSwitchRead)
            ->Unit(benchmark::kMillisecond);
    }
    return benchlib::runBenchmarks(argc, argv);
}
