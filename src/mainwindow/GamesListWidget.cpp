#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "emulator/RunGame.h"
#include "gamefiles/GameInfoTexts.h"
#include "mainwindow/AppSupportPage.h"
#include "mainwindow/DropAreaPage.h"
#include "mainwindow/GameInfoPage.h"
#include "mainwindow/GameRowsDelegate.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListRules.h"
#include "mounting/MountTexts.h"
#include "ui/ControlFit.h"
#include "ui/CurrentPageSize.h"
#include "ui/KeyboardTexts.h"
#include "ui/ListHeaders.h"
#include "ui/ListToolTips.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"
#include "ui/RowsChangeTold.h"
#include "ui/SortingHeader.h"
#include "ui/TextSizeControl.h"
#include "ui/TextWidths.h"
#include "ui/ToolTipText.h"
#include "ui/WindowFit.h"
#include "ui/WrappedRows.h"

namespace mainwindow {

namespace {

// The least of a title the games list shows, in characters of its text size; a list of shorter
// titles needs only their room, and never less than kShortestTitleCharacters.
constexpr int kTitleCharacters = 20;
constexpr int kShortestTitleCharacters = 10;
// The least of a row of the left bar or the genre list shortened for want of room, in
// characters of its text size.
constexpr int kShortenedRowCharacters = 8;
// The least of a line of the data folder's description, in characters of its text size.
constexpr int kDescriptionCharacters = 12;
// What a line of it keeps where its window has not the room for those on its screen.
constexpr int kFewestDescriptionCharacters = 10;
// The characters a line of the description holds where the window has the room.
constexpr int kReadableDescriptionCharacters = 45;
// The most of a title the games list asks room for, in characters of its text size.
constexpr int kWholeTitleCharacters = 40;

enum Place { GamesPlace = 0, AppSupportPlace = 1, DragDropPlace = 2 };

QToolButton *tool(QWidget *parent, const char *name, const QString &caption = {})
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    if (!caption.isEmpty()) {
        button->setText(caption);
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    return button;
}

} // namespace

GamesListWidget::GamesListWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GamesListWidget"));
    buildLists();
    buildGamesModel();
    buildGamesView();
    buildGamesPlace();
    buildTools();
    letListsFollowTheirRows();
    buildNotes();
    layOutColumns();
    fitRowsToText();
    followListsAndSelection();
    connectTools();
    retranslate();
}

void GamesListWidget::buildLists()
{
    m_lists = new QTreeWidget(this);
    m_lists->setObjectName(QStringLiteral("ListboxArea"));
    m_lists->setRootIsDecorated(false);
    m_lists->setColumnCount(1);
    // The lists of lists and genres give way to the games list when room is short: their rows
    // wrap between words, and a word too long for them all the same elides.
    ui::letRowsElideWithToolTips(m_lists);
    ui::wrapRowsBetweenWords(m_lists);
    m_lists->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int list = 0; list < kListCount; ++list) {
        auto *row = new QTreeWidgetItem(m_lists);
        row->setData(0, Qt::UserRole, list);
    }
    m_genres = new QTreeWidget(this);
    m_genres->setObjectName(QStringLiteral("GenreListbox"));
    m_genres->setRootIsDecorated(false);
    m_genres->setColumnCount(1);
    // Genres that begin alike ("Strategy (board)", "Strategy (turn-based)") keep their ends
    // apart when the list gives way to the games list; a cut row reads whole as its tool tip.
    ui::letRowsElideWithToolTips(m_genres);
    m_genres->setTextElideMode(Qt::ElideMiddle);
    ui::wrapRowsBetweenWords(m_genres);
    m_lists->setAccessibleName(ui::GameListsText());
    m_genres->setAccessibleName(ui::GenresText());
}

void GamesListWidget::buildGamesModel()
{
    m_model = new GamesListModel(this);
    m_filter = new GamesFilter(this);
    m_filter->setSourceModel(m_model);
    // A title the list shows anew comes with one of these.
    // A title the list shows anew may also change the least width the list keeps for titles.
    const auto titlesMayDiffer = [this] {
        m_titlesMayDiffer = true;
        followLeastTitleWidth();
    };
    connect(m_filter, &QAbstractItemModel::modelReset, this, titlesMayDiffer);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, titlesMayDiffer);
    // A filter that changes removes and inserts the rows it hides and shows range by range, a
    // thousand ranges and more in a big list: the titles are looked at once all of them are
    // done, not after each one.
    const auto rowsMayDiffer = [this] {
        m_titlesMayDiffer = true;
        if (m_followingRows)
            return;
        m_followingRows = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_followingRows = false;
                followLeastTitleWidth();
            },
            Qt::QueuedConnection);
    };
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, rowsMayDiffer);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, rowsMayDiffer);
    connect(m_filter, &QAbstractItemModel::rowsMoved, this, rowsMayDiffer);
    connect(m_filter, &QAbstractItemModel::dataChanged, this, rowsMayDiffer);
}

void GamesListWidget::buildGamesView()
{
    m_games = new QTableView(this);
    m_games->setObjectName(QStringLiteral("GametitleLb"));
    // Its columns' header sorts by the keys too, and by a reader's action.
    {
        const QPointer<QHeaderView> mouseOnly = m_games->horizontalHeader();
        auto *header = new ui::SortingHeader(Qt::Horizontal, m_games);
        header->setObjectName(mouseOnly->objectName());
        header->setSectionsClickable(mouseOnly->sectionsClickable());
        header->setHighlightSections(mouseOnly->highlightSections());
        m_games->setHorizontalHeader(header);
        // Qt deletes its own header as it takes another.
        delete mouseOnly.data();
    }
    m_games->setModel(m_filter);
    m_games->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_games->setSelectionMode(QAbstractItemView::SingleSelection);
    m_games->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_games->setShowGrid(false);
    m_games->setAccessibleName(ui::GamesText());
    // Tab leaves the list for the next control, as in every other list; the arrows move the row.
    m_games->setTabKeyNavigation(false);
    m_games->setWordWrap(false);
    // A title longer than its column elides; only then its tool tip reads it whole (an icon is
    // never cut).
    ui::letRowsElideWithToolTips(m_games);
    m_games->setItemDelegate(new GameRowsDelegate(m_model, m_games));
    m_games->verticalHeader()->hide();
    m_games->horizontalHeader()->setSectionResizeMode(GamesListModel::IconColumn,
                                                      QHeaderView::Fixed);
    m_games->horizontalHeader()->resizeSection(GamesListModel::IconColumn, 30);
    m_games->horizontalHeader()->setStretchLastSection(true);
    ui::elideHeaderCaptions(m_games->horizontalHeader());
    // A click on a column's header sorts by it, again the other way; the rows start in the
    // list's own order.
    m_games->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_games->setSortingEnabled(true);
    // The rows follow the text size (see eventFilter).
    m_games->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_games->installEventFilter(this);
    // The range changes while the list is laid out: the least width follows once that is done.
    connect(m_games->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &GamesListWidget::followLeastTitleWidth, Qt::QueuedConnection);
}

void GamesListWidget::buildGamesPlace()
{
    m_appSupportText = new QTextEdit(this);
    m_appSupportText->setObjectName(QStringLiteral("AppSprtTextArea"));
    m_appSupportText->setReadOnly(true);
    m_appSupportText->setTabChangesFocus(true);
    m_appSupportText->installEventFilter(this);
    m_dragDropText = new ui::MeasuredLabel(this);
    m_dragDropText->setObjectName(QStringLiteral("DragDropDescrLabel"));
    m_dragDropText->setWordWrap(true);
    m_dragDropText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Where the games list stands inside its frame, the text keeps a margin of a page.
    m_dragDropText->setMargin(style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this));
    // The lists beside it at a large text size do not squeeze it to a word or two a line.
    ui::keepParagraphReadable(m_dragDropText);
    m_place = new QStackedWidget(this);
    m_place->setObjectName(QStringLiteral("GamesListPlace"));
    m_place->insertWidget(GamesPlace, m_games);
    m_place->insertWidget(AppSupportPlace, m_appSupportText);
    m_place->insertWidget(DragDropPlace, m_dragDropText);
    // The drop area's paragraph, hidden, does not hold the games list as wide as its words.
    ui::sizeToCurrentPage(m_place);
}

void GamesListWidget::buildTools()
{
    m_add = tool(this, "AddGmsBtn", QStringLiteral("+"));
    m_remove = tool(this, "RemoveGmsBtn", QStringLiteral("-"));
    m_info = tool(this, "GmsinfoBtn0", QStringLiteral("i"));
    m_favourites = tool(this, "ListFavsCanvas");
    m_icons = tool(this, "ListicoCanvas");
    drawFilterFaces();
    for (QToolButton *button : {m_favourites, m_icons}) {
        button->setIconSize(QSize(26, 22));
        button->setCheckable(true);
    }
}

void GamesListWidget::letListsFollowTheirRows()
{
    for (QTreeWidget *list : {m_lists, m_genres}) {
        list->installEventFilter(this);
        list->header()->installEventFilter(this);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->header()->setStretchLastSection(true);
        // Three rows of each, a line of a row that wraps: at the largest text size the window
        // still fits a laptop's screen, and a wrapped genre reads on as the list scrolls. On a
        // smaller screen each keeps two.
        ui::keepRowsInSight(list, 3, 1, 2);
    }
}

void GamesListWidget::buildNotes()
{
    m_textSize = new ui::TextSizeControl(this);
    m_copyToolbox = new QPushButton(this);
    m_copyToolbox->setObjectName(QStringLiteral("CopyFilesBtn"));
    // Says why rows are in italics where a person looks, not only in each row's tool tip.
    m_italicsNote = new ui::MeasuredLabel(this);
    m_italicsNote->setObjectName(QStringLiteral("ItalicsNoteLabel"));
    m_italicsNote->setWordWrap(true);
    m_italicsNote->setTextFormat(Qt::PlainText);
    // On a small screen the pages beside the list give way before the note reads a word a line.
    ui::keepParagraphReadable(m_italicsNote);
}

void GamesListWidget::layOutColumns()
{
    auto *leftColumn = new QVBoxLayout;
    m_leftColumn = leftColumn;
    leftColumn->addWidget(m_lists, 0);
    leftColumn->addWidget(m_genres, 1);
    leftColumn->addWidget(m_textSize, 0, Qt::AlignHCenter);
    auto *toolsRow = new QHBoxLayout;
    for (QToolButton *button : {m_add, m_remove, m_info, m_favourites, m_icons})
        toolsRow->addWidget(button);
    toolsRow->addStretch(1);
    auto *gamesColumn = new QVBoxLayout;
    m_gamesColumn = gamesColumn;
    gamesColumn->addWidget(m_place, 1);
    gamesColumn->addLayout(toolsRow);
    gamesColumn->addWidget(m_italicsNote);
    gamesColumn->addWidget(m_copyToolbox);
    auto *columns = new QHBoxLayout(this);
    // The text-size control and the list's buttons keep the window's margin under them.
    columns->setContentsMargins(0, 0, 0,
                                style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    columns->addLayout(leftColumn, 0);
    columns->addLayout(gamesColumn, 1);
}

void GamesListWidget::followListsAndSelection()
{
    connect(m_lists, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *row) {
        if (row)
            showList(row->data(0, Qt::UserRole).toLongLong());
    });
    connect(m_genres, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *row) {
        if (!row)
            return;
        // As refill() does, the selection is quiet while the filter takes rows away: the pages
        // and a screen reader follow only the row it ends on.
        const ui::RowsChange told(m_games);
        {
            const QSignalBlocker quiet(m_games->selectionModel());
            m_filter->setGenre(row->data(0, Qt::UserRole).toLongLong());
        }
        refill();
    });
    connect(m_games->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { followSelection(); });
    // A list read, restored or repaired as a whole (every game's full screen switched off) keeps
    // its selected game, wherever the list read puts it, and the pages show it as it is now; a
    // game the list holds no more leaves the row at its place selected. A list switch or refill
    // made here selects on its own; it quiets the selection while the model changes.
    connect(m_filter, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        ui::beginRowsChange(m_games);
        m_slotBeforeReset = m_games->selectionModel()->signalsBlocked()
            ? -1
            : m_filter->slotOfRow(m_games->currentIndex().row());
    });
    connect(m_filter, &QAbstractItemModel::modelReset, this, [this] {
        qint64 slot = std::exchange(m_slotBeforeReset, -1);
        if (const qint64 moved = data::slotOfGame(m_selectedGame, slot); slot >= 0 && moved >= 0)
            slot = moved;
        if (slot >= 0 && !m_games->selectionModel()->signalsBlocked())
            selectSlot(slot);
        ui::endRowsChange(m_games);
    });
    // A sort makes every cell anew: a screen reader is told of the current one once it is done
    // (these follow the list's own handling, connected as the model was set).
    connect(m_filter, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { ui::beginRowsChange(m_games); });
    connect(m_filter, &QAbstractItemModel::layoutChanged, this,
            [this] { ui::endRowsChange(m_games); });
    // A screen reader hears the current game's new title as its cell's new name.
    connect(m_filter, &QAbstractItemModel::dataChanged, this, [this] {
        const QModelIndex current = m_games->currentIndex();
        const QString title = GamesListModel::titleOf(m_filter->slotOfRow(current.row()));
        if (!current.isValid() || title == m_toldTitle)
            return;
        m_toldTitle = title;
        ui::tellCellRenamed(m_games, current.siblingAtColumn(GamesListModel::TitleColumn));
    });
    // A program put into the Toolbox folder takes its row out of italics.
    connect(m_filter, &QAbstractItemModel::dataChanged, this, &GamesListWidget::updateItalicsNote);
    connect(m_games, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            runSlot(index.data(GamesListModel::SlotRole).toLongLong());
    });
}

void GamesListWidget::connectTools()
{
    connect(m_favourites, &QToolButton::clicked, this, [this] {
        switchFavourites();
        refill();
    });
    connect(m_icons, &QToolButton::clicked, this, [this] {
        switchIcons();
        refill();
    });
    connect(m_info, &QToolButton::clicked, this, &GamesListWidget::gameInfoRequested);
    // The first favourite ticked in a list whose button was off leaves the button off, rather
    // than hiding every other game of the list at its next refill.
    // The button follows the list's last favourite unticked too.
    connect(&AppEvents::instance(), &AppEvents::slotChanged, this, [this] {
        if (!isGamesList(m_list) || listHasFavourite(m_list) == m_favouritesOffered)
            return;
        if (!m_favouritesOffered)
            App.ListFavsOnly = false;
        updateTools();
    });
    // The tool tip names the game chosen; with none it names no game that has gone.
    connect(this, &GamesListWidget::noGameSelected, m_info,
            [this] { ui::setToolTipAsWritten(m_info, {}); });
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, &GamesListWidget::textSizeChosen);
    connect(m_copyToolbox, &QPushButton::clicked, this, &GamesListWidget::toolboxCopyRequested);
    // The copy button follows the Toolbox folders: offered while there is no copy, usable while
    // the shipped folder is there to copy.
    connect(&AppEvents::instance(), &AppEvents::toolboxChanged, this,
            [this] { setToolboxCopyAvailable(!App.PathToToolbox[0].isEmpty()); });
    connect(m_add, &QToolButton::clicked, this, [this] {
        if (m_addGame)
            m_addGame();
    });
    connect(m_remove, &QToolButton::clicked, this, [this] {
        const qint64 slot = m_filter->slotOfRow(m_games->currentIndex().row());
        if (m_removeGame && slot > 0)
            m_removeGame(slot);
    });
}

void GamesListWidget::showList(qint64 list)
{
    if (list < 0 || list >= kListCount)
        return;
    const ui::RowsChange told(m_games);
    mainwindow::showList(list);
    m_list = list;
    {
        // A switch that did not start in the left bar moves its row without switching again.
        const QSignalBlocker quiet(m_lists);
        m_lists->setCurrentItem(m_lists->topLevelItem(static_cast<int>(list)));
    }
    m_place->setCurrentIndex(list == AppSupportList     ? AppSupportPlace
                                 : list == DragDropList ? DragDropPlace
                                                        : GamesPlace);
    m_genres->setVisible(isGamesList(list));
    fitRowsToText();
    fillGenreRows();
    {
        const QSignalBlocker quiet(m_games->selectionModel());
        m_model->setList(isGamesList(list) ? list : -1);
        m_filter->setGenre(-1);
    }
    updateTools();
    updateGeometry();
    emit listShown(list);
    if (isGamesList(list))
        selectRow(0);
    else
        emit noGameSelected();
}

void GamesListWidget::updateItalicsNote()
{
    bool italics = false;
    // Only the Toolbox's and the included entries can lack their program: the rows of a list
    // that holds none of them, the user's games, are not looked at one by one.
    const int rows = m_model->rowCount();
    const bool builtIn = rows > 0 && m_model->slotOfRow(0) <= core::kLastIncludedSlot
        && m_model->slotOfRow(rows - 1) >= core::kFirstToolboxSlot;
    for (int row = 0; builtIn && isGamesList(m_list) && !italics && row < m_filter->rowCount();
         ++row)
        italics = GamesListModel::lacksItsProgram(m_filter->slotOfRow(row));
    m_italicsNote->setVisible(italics);
}

void GamesListWidget::fillGenreRows()
{
    const ui::RowsChange told(m_genres);
    const QSignalBlocker quiet(m_genres);
    m_genres->clear();
    if (!isGamesList(m_list))
        return;
    auto *all = new QTreeWidgetItem(m_genres, {gamefiles::GameGenreAllText()});
    all->setData(0, Qt::UserRole, qint64(-1));
    all->setToolTip(0, all->text(0));
    for (qint64 genre : genreRows(m_list)) {
        auto *row = new QTreeWidgetItem(m_genres, {gamefiles::genreName(genre)});
        row->setData(0, Qt::UserRole, genre);
        row->setToolTip(0, row->text(0));
    }
    m_genres->setCurrentItem(all);
    // The rows came with their texts; the lists take the widths of their new rows. The other texts
    // stay: set again, the description's would be laid out anew as the list is shown. The tools
    // follow once the list shown has its rows.
    fitListsToRows();
}

void GamesListWidget::refill()
{
    // The selection moves through rows the filter takes away: a screen reader hears only of the
    // row it ends on.
    const ui::RowsChange told(m_games);
    const int oldRow = m_games->currentIndex().row();
    const qint64 oldSlot = m_filter->slotOfRow(oldRow);
    {
        const QSignalBlocker quiet(m_games->selectionModel());
        m_model->followRange();
        m_filter->refilter();
    }
    updateTools();
    updateGeometry();
    int row = oldSlot >= 0 ? m_filter->rowOfSlot(oldSlot) : -1;
    if (row < 0)
        row = qMin(qMax(oldRow, 0), m_filter->rowCount() - 1);
    selectRow(row);
}

void GamesListWidget::showGenre(qint64 genre)
{
    if (!isGamesList(m_list))
        return;
    QTreeWidgetItem *row = m_genres->topLevelItem(genreRowOf(m_list, genre));
    if (row && row != m_genres->currentItem())
        m_genres->setCurrentItem(row);
}

void GamesListWidget::showNewGame(qint64 slot)
{
    const ui::RowsChange told(m_games);
    fillEmptyTitle(slot);
    m_model->followRange();
    refill();
    selectSlot(slot);
}

bool GamesListWidget::selectSlot(qint64 slot)
{
    const int row = m_filter->rowOfSlot(slot);
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

void GamesListWidget::runSlot(qint64 slot)
{
    if (!hasSlot(slot) || slot == core::kStandardProfileSlot)
        return;
    selectSlot(slot);
    selectGame(slot);
    emulator::runGame(emulator::RunRequest::game(slot, App.CurrentSelList));
}

void GamesListWidget::setToolboxCopyAvailable(bool available)
{
    m_toolboxCopyAvailable = available;
    updateTools();
}

void GamesListWidget::setTextSize(qint64 points)
{
    m_textSize->setSize(points);
    m_model->setTextSize(points);
    fitRowsToText();
}

int GamesListWidget::iconColumnWidth() const
{
    // A header not laid out yet may not have taken the width it was given.
    return qMax(30, builtInPictureSide(m_model->textSize()) + 10);
}

void GamesListWidget::fitRowsToText()
{
    // Every row is as high as the list's text and the pictures need; the picture column as wide
    // as the pictures of the text size, so that it narrows again with them.
    const int picture = builtInPictureSide(m_model->textSize());
    const int text = QFontMetrics(m_games->font()).height();
    QHeaderView *rows = m_games->verticalHeader();
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(qMax(text, picture) + 6);
    QHeaderView *columns = m_games->horizontalHeader();
    columns->setMinimumSectionSize(qMin(columns->minimumSectionSize(), 30));
    columns->resizeSection(GamesListModel::IconColumn, iconColumnWidth());
    // However narrow the window, a title shows its first twenty characters or so, a shorter one
    // whole: the lists beside it give way first, but not to room the titles leave unused.
    // Another list's text in its place needs no room for titles.
    const int title = leastTitleWidth();
    const int bar = m_games->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_games);
    m_leastTitle = title;
    // Room for the scroll bar is kept only while the rows need it: where they all show, the
    // pages beside the list take that room.
    m_leastWithBar = rowsScroll();
    const bool shown = !m_place || m_place->currentWidget() == m_games;
    // Only a screen too narrow for the window's columns even so takes some of that room (a
    // small one at a large display scale), down to ten characters.
    const int character = QFontMetrics(m_games->font()).averageCharWidth();
    const int shortest = qMin(title, kShortestTitleCharacters * character + 8);
    const int titles = qMax(shortest, title - m_titleRoomGivenUp);
    m_games->setMinimumWidth(shown ? iconColumnWidth() + titles + (m_leastWithBar ? bar : 0)
                                     + 2 * m_games->frameWidth()
                                   : 0);
    shareRoomWithLists();
    // The data folder's description in the list's place reads a few words a line at every text
    // size, however the lists beside it are squeezed; on a small screen at a large text size it
    // gives up a few characters a line rather than stand past the screen's edge.
    if (m_appSupportText) {
        const bool textShown = descriptionShown();
        m_appSupportText->setMinimumWidth(textShown ? descriptionLeastWidth() : 0);
        // What the window needs beside the text is measured once it shows and once the lists
        // beside it have given way to the new text size.
        if (textShown && window()->isVisible())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (descriptionShown())
                        ui::setLeastWidthWithinScreen(
                            m_appSupportText, descriptionLeastWidth(),
                            descriptionWidth(kFewestDescriptionCharacters));
                },
                Qt::QueuedConnection);
    }
    // The list's place holds it: its least width follows the list's at once, not only once the
    // place is laid out again.
    if (m_place)
        m_place->updateGeometry();
    if (m_gamesColumn)
        m_gamesColumn->invalidate();
    updateGeometry();
}

int GamesListWidget::descriptionWidth(int characters) const
{
    const int bar = m_appSupportText->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                           m_appSupportText);
    return characters * QFontMetrics(m_appSupportText->font()).averageCharWidth()
        + 2 * m_appSupportText->frameWidth() + bar
        + 2 * int(m_appSupportText->document()->documentMargin());
}

bool GamesListWidget::descriptionShown() const
{
    return m_appSupportText && m_place && m_place->currentWidget() == m_appSupportText;
}

int GamesListWidget::descriptionWordsWidth() const
{
    // A path breaks after its slashes, as it must: only words count.
    const QFontMetrics metrics(m_appSupportText->font());
    int widest = 0;
    for (const QString &word : m_appSupportText->toPlainText().split(
             QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!word.contains(QLatin1Char('/')))
            widest = qMax(widest, metrics.horizontalAdvance(word));
    }
    return descriptionWidth(0) + widest;
}

int GamesListWidget::descriptionLeastWidth() const
{
    const int least = descriptionWidth(kDescriptionCharacters);
    const int wanted
        = qMax(descriptionWordsWidth(), descriptionWidth(kReadableDescriptionCharacters));
    return qMax(least, qMin(wanted, m_descriptionRoom));
}

int GamesListWidget::descriptionShortOfWords() const
{
    return descriptionShown() ? qMax(0, descriptionWordsWidth() - m_appSupportText->minimumWidth())
                              : 0;
}

void GamesListWidget::widenDescription(int spare)
{
    const int room = descriptionShown() && spare > 0 ? m_appSupportText->minimumWidth() + spare : 0;
    if (room == m_descriptionRoom)
        return;
    m_descriptionRoom = room;
    if (!descriptionShown())
        return;
    m_appSupportText->setMinimumWidth(descriptionLeastWidth());
    m_place->updateGeometry();
    if (m_gamesColumn)
        m_gamesColumn->invalidate();
    updateGeometry();
}

int GamesListWidget::leastTitleWidth() const
{
    const int character = QFontMetrics(m_games->font()).averageCharWidth();
    // A cell keeps a few pixels of its width as margins around its text.
    return qBound(kShortestTitleCharacters * character, widestTitle(), kTitleCharacters * character)
        + 8;
}

void GamesListWidget::followLeastTitleWidth()
{
    // At once, not once the list is laid out: the window takes its size from the least widths
    // of its columns as the list is first shown.
    if (leastTitleWidth() == m_leastTitle && rowsScroll() == m_leastWithBar)
        return;
    fitRowsToText();
    Q_EMIT leastWidthChanged();
}

bool GamesListWidget::rowsScroll() const
{
    return m_games->verticalScrollBar()->maximum() > m_games->verticalScrollBar()->minimum();
}

int GamesListWidget::widestTitle() const
{
    // Measuring a text takes far longer than reading it, and reading a title as its row shows it
    // longer than comparing the game's own: the titles are measured again only when one of them,
    // or the font, has changed since they were last measured. They are compared only once the
    // list has said that its rows changed.
    const QFont font = m_games->font();
    const QFontMetrics metrics(font);
    // A font that compares equal may still measure otherwise, once the fonts behind it changed.
    const ui::FontMeasures measures = ui::measuresOf(font);
    const bool sameFont
        = m_widestTitle >= 0 && m_widestTitleFont == font && m_widestTitleMeasures == measures;
    if (sameFont && !m_titlesMayDiffer)
        return m_widestTitle;
    m_titlesMayDiffer = false;
    const int rows = qMin(m_filter->rowCount(), 2000);
    std::vector<qint64> rowSlots;
    std::vector<SlotText> titles;
    rowSlots.reserve(std::size_t(rows));
    titles.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const qint64 slot = m_filter->slotOfRow(row);
        rowSlots.push_back(slot);
        titles.push_back(hasSlot(slot) ? slotAt(slot).GameTitle : SlotText());
    }
    if (sameFont && m_widestTitleTexts == titles)
        return m_widestTitle;
    ++m_titleMeasures;
    // A title's width follows from its stored text and the font alone: a filter, a sort or an
    // edit shapes only the titles not measured in this font before. Titles changed many times
    // leave widths of texts no row has: past eight times the rows measured, they all go.
    if (!sameFont || m_titleWidths.size() > 8 * 2000)
        m_titleWidths.clear();
    if (!sameFont || !m_titleBound)
        m_titleBound.emplace(font);
    // No title asks for more than the whole-title width: once one takes it, the others need not
    // be measured. Those measured before cost nothing, so they go first. The others are measured
    // widest bound first, until no bound left can beat the widest title found.
    const int most = kWholeTitleCharacters * metrics.averageCharWidth();
    int title = 0;
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        const QByteArrayView bytes = titles[index].bytes();
        const auto known
            = m_titleWidths.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
        if (known == m_titleWidths.cend())
            order.push_back(index);
        else
            title = qMax(title, *known);
    }
    // A title the bound cannot tell of is measured before all others. The titles' bytes lie
    // apart in the list's memory: each is asked for a few titles ahead of its turn, which the
    // bounds of 2,000 titles otherwise spend most of their time waiting for.
    constexpr std::size_t kTitlesAhead = 8;
    std::vector<qreal> bounds(titles.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + kTitlesAhead < order.size())
            titles[order[k + kTitlesAhead]].readAhead(false);
        const std::size_t index = order[k];
        bounds[index] = m_titleBound->of(titles[index].bytes())
                            .value_or(std::numeric_limits<qreal>::infinity());
    }
    std::stable_sort(order.begin(), order.end(), [&bounds](std::size_t left, std::size_t right) {
        return bounds[left] > bounds[right];
    });
    for (const std::size_t index : order) {
        // A width is its text's advance rounded: a bound that rounds to the widest found or less
        // belongs to a title no wider.
        if (title >= most || bounds[index] < title + 0.5)
            break;
        const int width = metrics.horizontalAdvance(GamesListModel::titleOf(rowSlots[index]));
        ++m_titlesShaped;
        m_titleWidths.insert(titles[index].bytes().toByteArray(), width);
        title = qMax(title, width);
    }
    // A built-in entry that lacks its program is drawn in italics, a few pixels wider than
    // measured above: such titles are few, and measured again as they are drawn.
    if (title < most) {
        QFont italic = font;
        italic.setItalic(true);
        const QFontMetrics slanted(italic);
        for (const qint64 slot : rowSlots) {
            if (slot >= core::kFirstToolboxSlot && slot <= core::kLastIncludedSlot
                && GamesListModel::lacksItsProgram(slot))
                title = qMax(title, slanted.horizontalAdvance(GamesListModel::titleOf(slot)));
        }
    }
    title = qMin(title, most);
    m_widestTitle = title;
    m_widestTitleFont = font;
    m_widestTitleMeasures = measures;
    m_widestTitleTexts = std::move(titles);
    return title;
}

QSize GamesListWidget::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // The data folder's description asks for lines of a paragraph's length where the window has
    // the room.
    if (m_appSupportText && m_place->currentWidget() == m_appSupportText) {
        const int wanted = descriptionWidth(kReadableDescriptionCharacters);
        hint.rwidth() += qMax(0, wanted - m_place->sizeHint().width());
        return hint;
    }
    if (m_place->currentWidget() != m_games)
        return hint;
    const int title = widestTitle();
    // A cell keeps a few pixels of its width as margins around its text.
    const int bar = m_games->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_games);
    const int wanted = iconColumnWidth() + title + 12 + bar + 2 * m_games->frameWidth();
    // The list asks for what its titles need, not for the width every table asks for whatever
    // it holds: short titles leave the pages beside them the rest. The buttons and notes under
    // it keep their own width.
    int others = 0;
    for (int index = 0; index < m_gamesColumn->count(); ++index) {
        QLayoutItem *item = m_gamesColumn->itemAt(index);
        if (item->widget() != m_place && !item->isEmpty())
            others = qMax(others, item->sizeHint().width());
    }
    const int asked = qMax(m_place->sizeHint().width(), others);
    hint.rwidth() += qMax(wanted, others) - asked;
    return hint;
}

void GamesListWidget::setEntryActions(std::function<void()> addGame,
                                      std::function<void(qint64)> removeGame)
{
    m_addGame = std::move(addGame);
    m_removeGame = std::move(removeGame);
    updateTools();
}

void GamesListWidget::selectRow(int row)
{
    if (row < 0 || row >= m_filter->rowCount()) {
        m_games->selectionModel()->clear();
        emit noGameSelected();
        return;
    }
    const QModelIndex index = m_filter->index(row, GamesListModel::TitleColumn);
    if (m_games->currentIndex().row() == row) {
        m_games->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        followSelection();
        return;
    }
    m_games->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void GamesListWidget::followSelection()
{
    const qint64 slot = m_filter->slotOfRow(m_games->currentIndex().row());
    m_toldTitle = GamesListModel::titleOf(slot);
    m_selectedGame = data::identityOf(slot);
    if (slot < 0) {
        emit noGameSelected();
        return;
    }
    selectGame(slot);
    ui::setToolTipAsWritten(m_info,
                            core::replacePlaceholder(gamefiles::GameinfoTitleText(), u"#GameTitle",
                                                     slotAt(slot).GameTitle.toString()));
    emit gameSelected(slot);
}

void GamesListWidget::setInfoButtonOfUse(bool ofUse)
{
    m_infoOfUse = ofUse;
}

void GamesListWidget::updateTools()
{
    const ListTools tools = listTools(m_list);
    m_add->setEnabled(tools.add && m_addGame);
    m_remove->setEnabled(tools.remove && m_removeGame);
    m_info->setEnabled(tools.info && m_infoOfUse);
    // A games list with no favourite has nothing to filter by: its button is off whatever the
    // preference, which the other lists keep.
    m_favourites->setEnabled(isGamesList(m_list) && listHasFavourite(m_list));
    m_favouritesOffered = m_favourites->isEnabled();
    m_icons->setEnabled(m_list == UsersGamesList);
    m_favourites->setChecked(App.ListFavsOnly && m_favouritesOffered);
    m_icons->setChecked(App.ListIcosOnly);
    // Offered in the lists of built-in entries while no Toolbox copy is in use.
    m_copyToolbox->setVisible((m_list == IncludedGamesList || m_list == ToolboxList)
                              && App.PathToToolbox[1].isEmpty());
    // With no Toolbox here to copy it is not offered at all: a grey button would only take the
    // games list's room.
    m_copyToolbox->setEnabled(m_toolboxCopyAvailable);
    if (!m_toolboxCopyAvailable)
        m_copyToolbox->hide();
    updateItalicsNote();
    // The tool tip tells what a click does: a button off (a list with no favourite keeps the
    // preference) offers the filter, whatever is stored.
    m_favourites->setToolTip(m_favourites->isChecked() ? gamefiles::ListMenuNotFavsOnlyText()
                                                       : gamefiles::ListMenuFavsOnlyText());
    m_icons->setToolTip(App.ListIcosOnly ? gamefiles::ListMenuNotIcosOnlyText()
                                         : gamefiles::ListmenuIcosOnlyText());
    // The name stays; a screen reader tells the pressed state.
    m_favourites->setAccessibleName(gamefiles::ListMenuFavsOnlyText());
    m_icons->setAccessibleName(gamefiles::ListmenuIcosOnlyText());
}

void GamesListWidget::setListsRoom(int room)
{
    if (room == m_listsRoom)
        return;
    m_listsRoom = room;
    fitListsToRows();
}

void GamesListWidget::giveUpTitleRoom(int room)
{
    room = qMax(0, room);
    if (room == m_titleRoomGivenUp)
        return;
    m_titleRoomGivenUp = room;
    fitRowsToText();
}

int GamesListWidget::listsWidth() const
{
    return m_lists->minimumWidth();
}

GamesListWidget::ListsWidths GamesListWidget::listsWidths() const
{
    ListsWidths widths;
    const int bar = m_genres->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_genres);
    widths.around = 2
            * (m_lists->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_lists) + 1
               + m_lists->frameWidth())
        + bar;
    for (QTreeWidget *list : {m_lists, m_genres}) {
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const int text = ui::wholeTextWidth(list->font(), list->topLevelItem(row)->text(0));
            widths.widest = qMax(widths.widest, text + 40);
            if (list == m_lists)
                widths.leftBar = qMax(widths.leftBar, text + widths.around);
        }
    }
    // Each header shows its caption whole, beside the scroll bar of its list.
    int headers = 0;
    for (QTreeWidget *list : {m_lists, m_genres}) {
        const QHeaderView *header = list->header();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        headers = qMax(headers,
                       ui::wholeTextWidth(header->font(), list->headerItem()->text(0)) + 2 * margin
                           + 4 + bar + 2 * list->frameWidth());
    }
    widths.widest = qMax(widths.widest, headers);
    // Narrower than their rows, the rows wrap between their words, each further line indented:
    // every word stays whole, beside a scroll bar.
    const int word = qMax(ui::longestWordOfRows(m_lists), ui::longestWordOfRows(m_genres));
    widths.wrapped = qMin(widths.widest, qMax(word + bar + 16, headers));
    return widths;
}

int GamesListWidget::listsWrappedWidth() const
{
    return listsWidths().wrapped;
}

void GamesListWidget::fitListsToRows()
{
    const ListsWidths widths = listsWidths();
    const int widest = widths.widest;
    const int around = widths.around;
    const int wrapped = widths.wrapped;
    // The few rows of the left bar show whole where the screen has the room; the genres wrap.
    int least = qMin(widest, qMax(wrapped, widths.leftBar));
    bool wrap = true;
    // Squeezed by the screen, the lists wrap or shorten their rows.
    m_listsShort = m_listsRoom < least;
    if (m_listsShort) {
        // Short of room the left bar wraps too; shorter still no row wraps, each shortened with
        // its tool tip, and the headers with theirs, so that the games list and the pages keep
        // their room.
        const int shortest
            = kShortenedRowCharacters * m_lists->fontMetrics().averageCharWidth() + around;
        wrap = m_listsRoom >= wrapped;
        least = wrap ? m_listsRoom : qMin(wrapped, qMax(shortest, m_listsRoom));
    }
    shareRoomWithLists();
    for (QTreeWidget *list : {m_lists, m_genres}) {
        if (list->wordWrap() != wrap) {
            list->setWordWrap(wrap);
            list->doItemsLayout();
        }
        list->setMinimumWidth(least);
        list->setMaximumWidth(widest);
    }
    if (m_leftColumn)
        m_leftColumn->invalidate();
}

void GamesListWidget::shareRoomWithLists()
{
    // While the left bar and the genre list are short of room for their rows, they share the
    // column's room past what the games list asks for with it, up to their widest row; what
    // they leave is the games list's. The games list fills its own share: a limit to its titles'
    // width left a blank beside it, as its share does not follow what the list holds.
    if (auto *columns = qobject_cast<QBoxLayout *>(layout()))
        columns->setStretch(0, m_listsShort ? 1 : 0);
}

bool GamesListWidget::eventFilter(QObject *watched, QEvent *event)
{

    if ((watched == m_games || watched == m_appSupportText) && event->type() == QEvent::FontChange)
        fitRowsToText();
    // A larger text size widens the left bar and the genre list to their longest row again.
    if ((watched == m_lists || watched == m_genres || watched == m_lists->header()
         || watched == m_genres->header())
        && event->type() == QEvent::FontChange)
        fitListsToRows();
    if (watched == m_games && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const qint64 slot = m_filter->slotOfRow(m_games->currentIndex().row());
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && slot > 0) {
            // Return held down runs the game once, not once for each of its repeats.
            if (!key->isAutoRepeat())
                runSlot(slot);
            return true;
        }
        if ((key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            && m_list == UsersGamesList && slot > 0) {
            if (m_removeGame)
                m_removeGame(slot);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GamesListWidget::retranslate()
{
    ui::setHeaderCaptions(m_lists, {core::LeftBarAreaTitleText()});
    // A push button's caption stands on one line: the short one in the narrow games column, the
    // whole sentence in its tool tip.
    m_copyToolbox->setText(core::CopyToolboxButtonText());
    m_copyToolbox->setToolTip(core::CopyFilesMainWndwText());
    m_italicsNote->setText(tr("Entries in italics wait for their program in your Toolbox folder: "
                              "point at one to see which file belongs where."));
    const QString rows[kListCount]
        = {core::LeftBarGmsIncludedText(), core::LeftBarUsersGmsText(), core::TbToolbText(),
           core::LeftBarAppSupportText(), core::LeftBarDragDropAreaText()};
    for (int list = 0; list < kListCount; ++list) {
        m_lists->topLevelItem(list)->setText(0, rows[list]);
        m_lists->topLevelItem(list)->setToolTip(0, rows[list]);
    }
    ui::setHeaderCaptions(m_genres, {gamefiles::GameGenreToBeLstdText()});
    if (isGamesList(m_list)) {
        for (int row = 1; row < m_genres->topLevelItemCount(); ++row) {
            QTreeWidgetItem *item = m_genres->topLevelItem(row);
            item->setText(0, gamefiles::genreName(item->data(0, Qt::UserRole).toLongLong()));
            item->setToolTip(0, item->text(0));
        }
        if (m_genres->topLevelItemCount() > 0) {
            m_genres->topLevelItem(0)->setText(0, gamefiles::GameGenreAllText());
            m_genres->topLevelItem(0)->setToolTip(0, gamefiles::GameGenreAllText());
        }
    }
    m_model->setHeaderTexts(gamefiles::GameIconText(), gamefiles::GameTitleText(),
                            gamefiles::IcoWindowTitle());
    const QString placeholder = QStringLiteral("#ProfileDeactivatedText");
    // The mark is quoted without the blank that puts it after a folder's name.
    const QString deactivated = gamefiles::ProfileDeactivatedText().trimmed();
    m_appSupportText->setPlainText(
        gamefiles::AppSprtDescrText1() + u'\n'
        + core::replacePlaceholder(gamefiles::AppSprtDescrText2(), placeholder, deactivated) + u'\n'
        + gamefiles::AppSprtDescrText3());
    // A label shows a doubled ampersand as one only where it takes mnemonics; this one does not.
    m_dragDropText->setText(
        mounting::DragDropSubText().replace(QStringLiteral("&&"), QStringLiteral("&")));
    m_add->setToolTip(core::AddGameText());
    m_remove->setToolTip(ui::RemoveGameEntryText());
    // The tool tips of the info and remove buttons name the chosen game, and none while none is
    // chosen; their names stay short, whatever the title (the remove button's is its first tool
    // tip without its closing ellipsis, so that no tool tip renames it).
    m_remove->setAccessibleName(core::withoutClosingEllipsis(ui::RemoveGameEntryText()));
    m_info->setAccessibleName(core::TabPnlGameinfoText());
    m_appSupportText->setAccessibleName(ui::DescriptionText());
    fitListsToRows();
    updateTools();
}

void GamesListWidget::drawFilterFaces()
{
    m_favourites->setIcon(ui::filterToolFace(true, m_favourites->palette()));
    m_icons->setIcon(ui::filterToolFace(false, m_icons->palette()));
}

void GamesListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // A dark appearance draws the faces in its own ink.
    if (event->type() == QEvent::PaletteChange && m_favourites)
        drawFilterFaces();
    QWidget::changeEvent(event);
}

} // namespace mainwindow
