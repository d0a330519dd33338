// How fast the games list of the main window answers over a library of 10,000 games: filling the
// user's list, filtering it by a genre, switching favourites-only on or off, sorting it by title,
// and selecting the last row until its information page shows it. Each is something the user does
// and waits for, so each should stay under a tenth of a second, where a pause becomes visible. The
// left column and the pages are the main window's own, offscreen; every step includes the events it
// posts.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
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
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QByteArray());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const Column::Scope column;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
