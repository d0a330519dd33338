#include "mainwindow/WindowPartsActions.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QSplitter>
#include <QTextEdit>
#include <QVariant>

#include "core/App.h"
#include "mainwindow/AppSupportPage.h"
#include "mainwindow/DropAreaPage.h"
#include "mainwindow/GameInfoPage.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListRules.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "ui/KeyboardTexts.h"
#include "ui/WindowFit.h"
#include "ui/WindowParts.h"

namespace mainwindow {

namespace {

// The least share of the width the pages keep where the screen is too narrow for the games
// column and the pages at the width they need.
constexpr int kLeastPagesShare = 4;

// The games column and the pages share the width of the screen their window is on. Where it
// cannot hold both at the width they need, the left bar and the genre list give way first (their
// rows wrap between their words), then the pages make do with the rest and scroll sideways, down
// to their least share, for the lists' rows and the data folder's longest word; only then do
// the lists' rows shorten with their tool tips and long words break. The games list
// keeps its least width of a title, as it does in any window, unless the screen is too narrow
// for even that: then its titles shorten.
class ColumnsOnScreen : public QObject
{
public:
    ColumnsOnScreen(QSplitter *splitter, GamesListWidget *games, PageHostWidget *pages)
        : QObject(splitter)
        , m_splitter(splitter)
        , m_games(games)
        , m_pages(pages)
        , m_window(splitter->window())
    {
        games->setProperty(kProperty, QVariant::fromValue<QObject *>(this));
        games->installEventFilter(this);
        connect(games, &GamesListWidget::leastWidthChanged, this, &ColumnsOnScreen::share);
        m_window->installEventFilter(this);
        // The screen may change its resolution under the window: the columns share the new
        // room, as on a screen of that size from the start.
        ui::followScreenRoom(m_window, this, [this] { share(); });
    }

    static constexpr const char *kProperty = "mvColumnsOnScreen";

    void share()
    {
        m_games->setListsRoom(QWIDGETSIZE_MAX);
        m_games->giveUpTitleRoom(0);
        m_games->widenDescription(0);
        m_pages->setLeastWidth(QWIDGETSIZE_MAX);
        const int room = roomForColumns();
        // A list's new least width reaches the column's layout only once it is laid out again.
        const auto least = [](QWidget *widget) {
            if (QLayout *layout = widget->layout()) {
                layout->invalidate();
                layout->activate();
            }
            return widget->minimumSizeHint().expandedTo(widget->minimumSize()).width();
        };
        const int pages = least(m_pages);
        const int games = least(m_games);
        // The data folder's description in the games list's place takes what the screen leaves
        // the columns, for its longest word and lines of a paragraph's length.
        if (games + pages <= room) {
            m_games->widenDescription(room - games - pages);
            return;
        }
        // The lists keep the width at which their rows wrap whole, as far as the pages can give
        // it and keep their least share: a row cut short is lost to the user, a page narrower
        // than it asks for scrolls to the rest.
        const int others = games - m_games->listsWidth();
        int lists = room - pages - others;
        const int wrapped = m_games->listsWrappedWidth();
        // What the pages can give: down to their least share, or the least width of a page
        // that does not scroll.
        m_pages->setLeastWidth(room / kLeastPagesShare);
        const int pagesFloor = least(m_pages);
        m_pages->setLeastWidth(QWIDGETSIZE_MAX);
        if (lists < wrapped)
            lists = qMax(lists, qMin(wrapped, room - pagesFloor - others));
        m_games->setListsRoom(lists);
        int narrower = least(m_games);
        if (narrower + pages <= room) {
            m_games->widenDescription(room - narrower - pages);
            return;
        }
        // The description's longest word, as the lists' rows, before the pages' width: a word
        // broken inside itself reads as two.
        m_games->widenDescription(
            qMin(m_games->descriptionShortOfWords(), room - pagesFloor - narrower));
        narrower = least(m_games);
        m_pages->setLeastWidth(qMax(room / kLeastPagesShare, room - narrower));
        // A screen narrower still (a small one at a large display scale): the titles give up
        // what the window's layout would stand past its edge, rather than the list being cut
        // with the window's edge.
        ui::measureAfresh(m_games);
        ui::measureAfresh(m_pages);
        const int windowLeast = m_window->layout() ? m_window->layout()->totalMinimumSize().width()
                                                   : m_window->minimumSizeHint().width();
        // A window held wider than its screen by its own least size gains nothing by more.
        const int over
            = windowLeast - qMax(ui::roomOnItsScreen(m_window).width(), m_window->minimumWidth());
        if (over > 0)
            m_games->giveUpTitleRoom(over);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A new font or language gives the columns new widths once they have taken it; a window
        // shown, or moved to another screen, has a new room.
        if (watched == m_games
            && (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange))
            QMetaObject::invokeMethod(this, &ColumnsOnScreen::share, Qt::QueuedConnection);
        else if (watched == m_window
                 && (event->type() == QEvent::Show
                     || event->type() == QEvent::ScreenChangeInternal))
            share();
        return QObject::eventFilter(watched, event);
    }

private:
    // The width the screen leaves the two columns: its work area, less the window's frame and
    // margins and the splitter's handles.
    int roomForColumns() const
    {
        int room = ui::roomOnItsScreen(m_window).width();
        if (room == QWIDGETSIZE_MAX)
            return room;
        if (m_window != m_splitter && m_window->layout()) {
            const QMargins margins = m_window->layout()->contentsMargins();
            room -= margins.left() + margins.right();
        }
        for (int index = 1; index < m_splitter->count(); ++index) {
            if (!m_splitter->handle(index)->isHidden())
                room -= m_splitter->handle(index)->sizeHint().width();
        }
        return room;
    }

    QSplitter *m_splitter;
    GamesListWidget *m_games;
    PageHostWidget *m_pages;
    QWidget *m_window;
};

// Names the handle between the games column and the pages by what moving it changes, in the
// program's language of the moment.
class HandleName : public QObject
{
public:
    explicit HandleName(QWidget *handle)
        : QObject(handle)
        , m_handle(handle)
    {
        handle->installEventFilter(this);
        name();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_handle && event->type() == QEvent::LanguageChange)
            name();
        return QObject::eventFilter(watched, event);
    }

private:
    void name() { m_handle->setAccessibleName(ui::ListsWidthText()); }

    QWidget *m_handle;
};

// The sharer of the splitter that holds `games`.
ColumnsOnScreen *columnsOf(const QWidget *games)
{
    return static_cast<ColumnsOnScreen *>(
        games->property(ColumnsOnScreen::kProperty).value<QObject *>());
}

} // namespace

namespace {

// Each level of the pages tells the one around it of its new size in an event of its own.
constexpr int kLayoutRounds = 8;

// Grows the window as tall as its pages need, or gives the room back, once they are laid out at
// a new text size: measured before every level has heard of it, they would ask the height of
// the text size before, which the window would then keep. The measure is taken again after each
// round of those events until it holds, `rounds` times at the most.
void growForPagesOnceLaidOut(PageHostWidget *pages, int measured, int rounds)
{
    QMetaObject::invokeMethod(
        pages,
        [pages, measured, rounds] {
            const int needed = pages->windowHeightShowingEveryPage(pages->width());
            if (needed == measured)
                return;
            ui::growForWhatItShows(pages->window(), needed);
            if (rounds > 1)
                growForPagesOnceLaidOut(pages, needed, rounds - 1);
        },
        Qt::QueuedConnection);
}

} // namespace

void applyListTextSize(QWidget *host, GamesListWidget *games, qint64 points)
{
    App.ShTSize[0] = points;
    games->setTextSize(points);
    giveListsTheTextSize(host, host, points);
    if (auto *appSupport = host->findChild<QTextEdit *>(QStringLiteral("AppSprtTextArea"))) {
        QFont font = appSupport->font();
        font.setPointSize(int(points));
        appSupport->setFont(font);
    }
    if (ColumnsOnScreen *columns = columnsOf(games))
        columns->share();
    // A larger text size gives the pages' lists taller rows: the window grows as tall as every
    // page needs at its width, as far as the screen allows, and gives the room back at a smaller
    // size. The lists take their new heights as they are next laid out.
    if (!host->isVisible())
        return;
    if (auto *pages = host->findChild<PageHostWidget *>())
        growForPagesOnceLaidOut(pages, -1, kLayoutRounds);
}

void giveListsTheTextSize(QWidget *part, const QWidget *host, qint64 points)
{
    // Every list takes the size, hidden ones too, so that a page shows it when it is next shown;
    // rows follow the text. The lists' column headers keep the window's text size: they are
    // captions, not rows, and would otherwise take the lists' size from the list around them.
    // A window of its own that `host` holds (the serial ports counted, open beside it) keeps the
    // size of its lists. A drop-down's list, in the popup Qt makes as it first opens, is the
    // drop-down's: it keeps its control's size, opened before or not.
    for (QAbstractItemView *list : ui::partsOfWindow<QAbstractItemView>(part, host)) {
        if (list->window() != host)
            continue;
        QFont font = list->font();
        if (qobject_cast<QHeaderView *>(list))
            font.setPointSizeF(host->font().pointSizeF());
        else
            font.setPointSize(int(points));
        list->setFont(font);
    }
}

MainWindowParts installMainWindowParts(QSplitter *splitter, PageHostWidget *pages)
{
    MainWindowParts parts;
    parts.games = new GamesListWidget;
    parts.info = new GameInfoPage;
    parts.appSupport = new AppSupportPage;
    parts.dropArea = new DropAreaPage;
    if (splitter->count() > 0)
        delete splitter->replaceWidget(0, parts.games);
    else
        splitter->addWidget(parts.games);
    splitter->setCollapsible(0, false);
    pages->setPage(ShellPage::GameInfo, parts.info);
    pages->addOtherPage(parts.appSupport);
    pages->addOtherPage(parts.dropArea);
    (new ColumnsOnScreen(splitter, parts.games, pages))->share();
    if (QSplitterHandle *handle = splitter->handle(splitter->indexOf(pages)))
        new HandleName(handle);

    GameInfoPage *info = parts.info;
    AppSupportPage *appSupport = parts.appSupport;
    DropAreaPage *dropArea = parts.dropArea;
    GamesListWidget *games = parts.games;
    // Every page shows the current game: the one on screen is filled again at once.
    QObject::connect(games, &GamesListWidget::gameSelected, pages,
                     [pages, info, games](qint64 slot) {
                         info->setEditable(games->model()->list() == UsersGamesList);
                         pages->showSlot(slot);
                     });
    QObject::connect(games, &GamesListWidget::noGameSelected, pages, [pages, info, games] {
        // A games list that shows no game names none: what is still named would be edited by
        // the menus' dialogs.
        if (isGamesList(games->model()->list()))
            App.CurrentSelGame = core::kStandardProfileSlot;
        pages->showSlot(-1);
        info->showNoGame();
    });
    QObject::connect(games, &GamesListWidget::listShown, pages,
                     [pages, appSupport, dropArea](qint64 list) {
                         if (list == AppSupportList) {
                             appSupport->enterPane();
                             pages->showOtherPage(appSupport);
                         } else if (list == DragDropList) {
                             pages->showOtherPage(dropArea);
                         } else if (isGamesList(list)) {
                             recordShownPage(ShellPage::GameInfo);
                             pages->showPage(ShellPage::GameInfo, App.CurrentSelGame);
                         }
                     });
    QObject::connect(games, &GamesListWidget::textSizeChosen, appSupport,
                     &AppSupportPage::applyTextSize);
    QObject::connect(games, &GamesListWidget::gameInfoRequested, pages, [pages] {
        recordShownPage(ShellPage::GameInfo);
        pages->showPage(ShellPage::GameInfo, App.CurrentSelGame);
    });
    return parts;
}

} // namespace mainwindow
