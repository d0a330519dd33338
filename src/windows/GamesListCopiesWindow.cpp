#include "windows/GamesListCopiesWindow.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/DesktopOpening.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "core/TextSizes.h"
#include "data/GamesListCommit.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReader.h"
#include "data/PreferencesFile.h"
#include "data/SlotRepairs.h"
#include "emulator/ConsoleWindow.h"
#include "startup/Fixes.h"
#include "startup/StartupFiles.h"
#include "ui/ControlFit.h"
#include "ui/ListHeaders.h"
#include "ui/NoRowChosen.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"
#include "ui/ShownNumber.h"
#include "ui/TextSizeControl.h"
#include "ui/WhyOffLine.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "windows/ViewerTexts.h"

namespace windows {

namespace {

using core::GamesListFormat;

GamesListFormat formatOfPage(int page)
{
    return page == 0 ? GamesListFormat::Previous : GamesListFormat::Current;
}

QTreeWidget *makeList(const QString &name, QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(2);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The count column is as wide as its numbers and its caption (fitToRows).
    list->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    // Squeezed by wrapped texts on a small screen, a list still shows a row under its header, and
    // its bars beside and under it: the pages scroll before it is squeezed further.
    list->setMinimumHeight(list->minimumSizeHint().height());
    ui::keepRowsInSight(list, 1);
    return list;
}

void addRow(QTreeWidget *list, const ListFileRow &row)
{
    auto *item = new QTreeWidgetItem(list, {row.fileName, ui::shownNumber(row.games)});
    item->setData(0, Qt::UserRole, row.fileName);
    item->setToolTip(0, row.fileName);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
}

// A list file's name is short: the list is as wide as its names and counts at its text size, so
// that no name and no column caption is cut.
void fitToRows(QTreeWidget *list)
{
    // Measured row by row: the view's own measure counts only the rows it has laid out.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    // A few pixels more: the stretched name column takes what the count column leaves, rounded.
    int width = 4 + 2 * list->frameWidth()
        + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    for (int column = 0; column < list->columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QModelIndex index = list->model()->index(row, column);
            widest
                = qMax(widest, list->itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        // Each column shows its caption whole at every text size.
        widest = qMax(widest, list->header()->sectionSizeHint(column));
        if (column > 0)
            list->header()->resizeSection(column, widest);
        width += widest;
    }
    // As far as the screen leaves room: a longer name is cut there, its tip shows it whole.
    ui::setLeastWidthWithinScreen(list, width);
}

// Holds the pages: as large as the shown page needs, and scrolling it on a screen too short for
// its wrapped texts and lists, with the window's buttons under it in reach.
class PagesArea : public QScrollArea
{
public:
    explicit PagesArea(QWidget *pages, QWidget *parent)
        : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("PagePanel1Scroll"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(pages);
        viewport()->setAutoFillBackground(false);
        pages->setAutoFillBackground(false);
        // The pages' controls take the keyboard focus, the area none.
        setFocusPolicy(Qt::NoFocus);
        pages->installEventFilter(this);
    }

    // At a height the screen allows, less than the pages need: never below a few lines. The
    // pages' wrapped texts decide the height they need, whichever page is shown.
    void fitToScreen()
    {
        m_fitAsked = false;
        QWidget *pages = widget();
        pages->setMinimumHeight(0);
        pages->setMinimumHeight(pages->minimumSizeHint().height());
        setMinimumHeight(0);
        ui::setLeastHeightWithinScreen(this, pagesSize().height(), 6 * fontMetrics().height());
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        const QSize hint = widget()->sizeHint().expandedTo(pagesSize());
        return {hint.width() + bar(), hint.height()};
    }

    QSize minimumSizeHint() const override { return {pagesSize().width() + bar(), 0}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        // A larger text size or other texts ask the pages for another height.
        const bool page = watched == widget() || watched->parent() == widget();
        if (page && event->type() == QEvent::LayoutRequest && !m_fitAsked) {
            m_fitAsked = true;
            QMetaObject::invokeMethod(this, &PagesArea::fitToScreen, Qt::QueuedConnection);
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize pagesSize() const
    {
        return widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
    }

    // Room for the bar beside the pages where they are taller than the area may be.
    int bar() const
    {
        return minimumHeight() > 0 && minimumHeight() < pagesSize().height()
            ? verticalScrollBar()->sizeHint().width()
            : 0;
    }

    bool m_fitAsked = false;
};

QString selectedName(const QTreeWidget *list)
{
    const QTreeWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->data(0, Qt::UserRole).toString() : QString();
}

} // namespace

GamesListCopiesWindow::GamesListCopiesWindow(Mode mode, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("SaveGmsCopyWndw"));
    ui::keepTextsWhole(this);
    // The list another program put on the disk, when the user chooses it over this session's, is
    // read before the window lists anything.
    if (bool listOnDiskChosen = false; !savePendingChanges(&listOnDiskChosen) && listOnDiskChosen)
        startup::readUserGamesListAgain();
    m_stamp = stampOfGamesList();

    auto *layout = new QVBoxLayout(this);
    buildHeading(layout);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    // In the area before the pages' controls are made, which keeps them in the focus chain
    // before the buttons under them.
    m_pagesArea = new PagesArea(m_pages, this);
    buildListPages();
    buildBackupsPage();
    layout->addWidget(m_pagesArea, 1);
    layout->addWidget(m_labels[1]);
    QHBoxLayout *bottom = buildButtonRow();
    layout->addLayout(bottom);
    connectControls();

    // Only a restore chooses among copies; a save shows the current list and its copies.
    const bool restore = m_mode == Mode::Restore;
    m_segments->setVisible(restore);
    m_lists[1]->setEnabled(restore);
    m_lists[3]->setEnabled(restore);
    fillLists();
    applyTextSize();
    showPage(1);
    retranslate();
}

// The segments that choose a page, why one is grey, and the words over the pages.
void GamesListCopiesWindow::buildHeading(QVBoxLayout *layout)
{
    m_segments = new ui::SegmentedWidget(QStringLiteral("SaveGmsSC"), 3, this);
    layout->addWidget(m_segments, 0, Qt::AlignHCenter);
    // Why the version-7 segment is grey while there is no copy of that list.
    m_noPreviousCopy = ui::whyOffLine(QStringLiteral("SaveGms7NoCopyLabel"), this);
    m_noPreviousCopy->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_noPreviousCopy);
    for (int i = 0; i < 2; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("SaveGmsLabel%1").arg(i));
        m_labels[i]->setWordWrap(true);
    }
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    layout->addWidget(m_labels[0]);
}

// The pages of the two formats: the list and its copies, a text size and a Delete button.
void GamesListCopiesWindow::buildListPages()
{
    for (int page = 0; page < 2; ++page) {
        auto *panel = new QWidget(m_pages);
        panel->setObjectName(QStringLiteral("PagePanel1Page%1").arg(page));
        auto *grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        for (int member = 0; member < 2; ++member) {
            QTreeWidget *list
                = makeList(QStringLiteral("Listbox%1%2").arg(page + 1).arg(member), panel);
            m_lists[std::size_t(page) * 2 + std::size_t(member)] = list;
            grid->addWidget(list, member, 0, 1, 2);
        }
        m_delete[page] = new QPushButton(panel);
        m_delete[page]->setObjectName(QStringLiteral("DelBtn%1").arg(page));
        m_textSizes[page] = new ui::TextSizeControl(panel);
        grid->addWidget(m_textSizes[page], 2, 0, Qt::AlignLeft);
        grid->addWidget(m_delete[page], 2, 1, Qt::AlignRight | Qt::AlignTop);
        grid->setRowStretch(1, 1);
        m_pages->addWidget(panel);
        // A new resolution gives the lists another room.
        ui::refitForScreenRoom(this, panel, [this, panel] {
            const QList<QTreeWidget *> lists = panel->findChildren<QTreeWidget *>();
            // The least width one list keeps from the screen before holds the other wide.
            for (QTreeWidget *list : lists)
                list->setMinimumWidth(0);
            for (QTreeWidget *list : lists)
                fitToRows(list);
            fitPagesToScreen();
        });
        connect(m_delete[page], &QPushButton::clicked, this, [this, page] { deleteCopy(page); });
        connect(m_textSizes[page], &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
            App.ShTSize[1] = points;
            applyTextSize();
        });
    }
}

// The page that shows where the list files lie.
void GamesListCopiesWindow::buildBackupsPage()
{
    auto *backups = new QWidget(m_pages);
    backups->setObjectName(QStringLiteral("PagePanel1Page2"));
    auto *backupsLayout = new QVBoxLayout(backups);
    backupsLayout->setContentsMargins(0, 0, 0, 0);
    m_labels[2] = new QLabel(backups);
    m_labels[2]->setObjectName(QStringLiteral("SaveGmsLabel3"));
    m_labels[2]->setWordWrap(true);
    m_showCurrent = new QPushButton(backups);
    m_showCurrent->setObjectName(QStringLiteral("TmV8Btn"));
    m_showPrevious = new QPushButton(backups);
    m_showPrevious->setObjectName(QStringLiteral("TmV7Btn"));
    backupsLayout->addWidget(m_labels[2]);
    backupsLayout->addWidget(m_showCurrent, 0, Qt::AlignLeft);
    backupsLayout->addWidget(m_showPrevious, 0, Qt::AlignLeft);
    backupsLayout->addStretch(1);
    m_pages->addWidget(backups);
}

// The progress wheel, then Save or Restore and Close.
QHBoxLayout *GamesListCopiesWindow::buildButtonRow()
{
    auto *bottom = new QHBoxLayout;
    m_wheel = new emulator::ProgressWheelWidget(this);
    m_wheel->setObjectName(QStringLiteral("ProgressWheel1"));
    m_wheel->setVisible(false);
    bottom->addWidget(m_wheel);
    bottom->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setObjectName(QStringLiteral("SaveGmsBtn%1").arg(i));
    }
    m_buttons[0]->setDefault(true);
    bottom->addWidget(m_buttons[1]);
    bottom->addWidget(m_buttons[0]);
    return bottom;
}

void GamesListCopiesWindow::connectControls()
{
    connect(m_segments, &ui::SegmentedWidget::pressed, this, &GamesListCopiesWindow::showPage);
    connect(m_buttons[0], &QPushButton::clicked, this, &QDialog::reject);
    connect(m_buttons[1], &QPushButton::clicked, this, &GamesListCopiesWindow::act);
    connect(m_showCurrent, &QPushButton::clicked, this,
            [this] { showListFile(GamesListFormat::Current); });
    connect(m_showPrevious, &QPushButton::clicked, this,
            [this] { showListFile(GamesListFormat::Previous); });
    for (QTreeWidget *list : m_lists)
        connect(list, &QTreeWidget::itemSelectionChanged, this,
                &GamesListCopiesWindow::updateButtons);
}

QTreeWidget *GamesListCopiesWindow::copiesList(int page) const
{
    return m_lists[std::size_t(page == 0 ? 1 : 3)];
}

int GamesListCopiesWindow::page() const
{
    return m_pages->currentIndex();
}

void GamesListCopiesWindow::showPage(int page)
{
    if (page < 0 || page > 2)
        return;
    m_pages->setCurrentIndex(page);
    m_segments->select(page);
    m_buttons[1]->setVisible(page != 2);
    // The backups page has no list of copies and no Restore button: the words about choosing
    // a copy below and clicking Restore belong to the other two pages.
    m_labels[0]->setVisible(page != 2);
    m_labels[1]->setVisible(page != 2);
    updateButtons();
}

void GamesListCopiesWindow::fillLists()
{
    for (int page = 0; page < 2; ++page) {
        const GamesListFormat format = formatOfPage(page);
        QTreeWidget *original = m_lists[std::size_t(page) * 2];
        original->clear();
        if (const std::optional<ListFileRow> row = listFileRow(format))
            addRow(original, *row);
        QTreeWidget *copies = copiesList(page);
        copies->clear();
        for (const ListFileRow &row : copyRows(format))
            addRow(copies, row);
        // The list itself is shown, not chosen; the copies are chosen from only for a restore.
        ui::showNoRowChosen(original);
        if (m_mode == Mode::Restore && copies->topLevelItemCount() > 0)
            copies->setCurrentItem(copies->topLevelItem(0));
        else
            ui::showNoRowChosen(copies);
        fitToRows(original);
        fitToRows(copies);
    }
    const bool previousCopies = copiesList(0)->topLevelItemCount() > 0;
    m_segments->setSegmentEnabled(0, previousCopies);
    m_noPreviousCopy->setVisible(m_mode == Mode::Restore && !previousCopies);
    m_showPrevious->setVisible(previousCopies);
    if (!previousCopies && page() == 0)
        showPage(1);
    updateButtons();
}

void GamesListCopiesWindow::updateButtons()
{
    const bool restore = m_mode == Mode::Restore;
    for (int page = 0; page < 2; ++page)
        m_delete[page]->setEnabled(restore && !selectedName(copiesList(page)).isEmpty());
    // A restore needs a copy chosen on the page shown.
    m_buttons[1]->setEnabled(!restore
                             || (page() < 2 && !selectedName(copiesList(page())).isEmpty()));
}

void GamesListCopiesWindow::applyTextSize()
{
    const qint64 points = core::storedTextSize(App.ShTSize[1]);
    App.ShTSize[1] = points;
    for (ui::TextSizeControl *control : m_textSizes)
        control->setSize(points);
    for (QTreeWidget *list : m_lists) {
        QFont font = list->font();
        font.setPointSize(int(points));
        list->setFont(font);
        fitToRows(list);
    }
    fitPagesToScreen();
}

void GamesListCopiesWindow::act()
{
    m_wheel->setVisible(true);
    if (m_mode == Mode::Save)
        saveCopy();
    else
        restoreCopy();
    m_wheel->setVisible(false);
}

void GamesListCopiesWindow::saveCopy()
{
    if (gamesListCopyExists()
        && core::askBeforeLoss(
               QCoreApplication::translate(
                   "GamesListCopies",
                   "A copy of the games list exists already. Do you want to replace it?"),
               data::gamesListCopyFileName(), {core::FileSaveText(), core::CancelText()}, 0, 1)
            != 0)
        return;
    if (saveGamesListCopy() == CopySaveStatus::ListOnDiskChosen)
        startup::readUserGamesListAgain();
    fillLists();
}

void GamesListCopiesWindow::restoreCopy()
{
    const int shown = page();
    if (shown > 1)
        return;
    const QString name = selectedName(copiesList(shown));
    if (name.isEmpty())
        return;
    const GamesListFormat format = formatOfPage(shown);
    // A copy of an older list gets the repairs the start-up gives such a list.
    const auto repair = [format](qint64 revision) {
        if (format == GamesListFormat::Previous && revision < 5)
            data::repairOutOfRangeValues(core::kFirstUserGameSlot, App.MaxNumberOfGames);
    };
    const RestoreResult result = restoreGamesListFromCopy(format, name, repair);
    if (result.ok()) {
        m_stamp = stampOfGamesList();
        fillLists();
        core::showMessage(startup::gamesListRestoredText(), restoredDetail(result));
        askAboutUnknownProfileFolders(result.unknownProfileFolders);
        return;
    }
    const QString why = restoreFailureText(result, name);
    if (!why.isEmpty())
        core::showWarning(why, result.failure);
    fillLists();
}

void GamesListCopiesWindow::askAboutUnknownProfileFolders(const QStringList &folders)
{
    if (folders.isEmpty())
        return;
    // Keep is the safe answer, and what Esc gives.
    if (core::askUser(unknownProfileFoldersText(), unknownProfileFoldersDetail(folders),
                      unknownProfileFoldersButtons(), 0, 0)
        != 1)
        return;
    // A folder that could not be cleaned up was reported by the clean-up itself.
    removeUnknownProfileFolders(folders);
}

void GamesListCopiesWindow::deleteCopy(int page)
{
    const QString name = selectedName(copiesList(page));
    if (name.isEmpty())
        return;
    startup::ResetQuestionInputs inputs;
    inputs.copyName = name;
    auto *sheet
        = new ui::ResetSettingsSheet(startup::ResetQuestion::DeleteGamesListCopy, inputs, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    const GamesListFormat format = formatOfPage(page);
    connect(sheet, &ui::ResetSettingsSheet::answered, this,
            [this, format, name](const startup::ResetSheetAnswer &answer) {
                if (!answer.confirmed)
                    return;
                const CopyDeleteResult result = deleteGamesListCopy(format, name);
                if (!result.deleted)
                    core::showWarning(result.problem);
                fillLists();
            });
    sheet->open();
}

void GamesListCopiesWindow::showListFile(GamesListFormat format)
{
    const QString path = gamesListFilePath(format);
    if (QFileInfo(path).isFile())
        core::showInFileManager(path);
    else
        core::showInFileManager(data::gamesListFolder());
}

void GamesListCopiesWindow::done(int result)
{
    // The list is read again only when something else changed its file meanwhile, such as the
    // user's backup tool putting an older version back.
    if (!(stampOfGamesList() == m_stamp)) {
        m_stamp = stampOfGamesList();
        data::commitGamesList(data::readGamesList());
        // The recent games followed their games to the places of the list read; the preferences
        // store them by those places, for a start that comes before the next save.
        data::savePreferences();
    }
    QDialog::done(result);
}

void GamesListCopiesWindow::retranslate()
{
    const bool save = m_mode == Mode::Save;
    // Each mode is titled as the menu item that opens it; the save mode's heading says it too.
    setWindowTitle(core::titleOfOpenedWindow(save ? core::FileGmsListCopySaveText()
                                                  : core::FileGmsListCopyRestoreText()));
    m_labels[0]->setText(save ? SaveGmsWndwTitleSaveText() : SaveGmsWndwTitleRestoreText());
    const QString action = save ? core::FileSaveText() : core::FileRestoreShortText();
    m_labels[1]->setText(
        core::replacePlaceholder(save ? SaveGmsWndwDescrSaveText() : SaveGmsWndwDescrRestoreText(),
                                 u"#SaveOrRestore", QString(action).remove(u'&')));
    m_labels[2]->setText(
        core::replacePlaceholder(SaveGmsTmDescrText(), u"#SaveGmsTmBtnText", SaveGmsTmBtnText()));
    m_segments->setText(0, SaveGms7Text());
    m_segments->setText(1, SaveGms8Text());
    m_segments->setText(2, SaveGmsTmText());
    m_noPreviousCopy->setText(SaveGms7NoCopyText());
    ui::setHeaderCaptions(m_lists[0], {SaveGmsWndwLb7Text(), SaveGmsWndwLbCountsText()});
    ui::setHeaderCaptions(m_lists[1], {SaveGmsWndwLbCopyText(), SaveGmsWndwLbCountsText()});
    ui::setHeaderCaptions(m_lists[2], {SaveGmsWndwLbOrigText(), SaveGmsWndwLbCountsText()});
    ui::setHeaderCaptions(m_lists[3], {SaveGmsWndwLbCopyText(), SaveGmsWndwLbCountsText()});
    for (QTreeWidget *list : m_lists)
        fitToRows(list);
    // A word says what the button does; it asks first.
    for (QPushButton *button : m_delete) {
        button->setText(core::EditDeleteText() + QChar(0x2026));
        button->setToolTip(SaveGmsWndwDelCopyText());
    }
    m_showCurrent->setText(SaveGmsTmBtnText());
    m_showPrevious->setText(SaveGmsTmBtnPreviousText());
    m_buttons[0]->setText(core::FileCloseText());
    // Saving over a copy and restoring ask first.
    m_buttons[1]->setText(action + QChar(0x2026));
    fitPagesToScreen();
}

void GamesListCopiesWindow::fitPagesToScreen()
{
    static_cast<PagesArea *>(m_pagesArea)->fitToScreen();
}

void GamesListCopiesWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

GamesListCopiesWindow *openGamesListCopiesWindow(QWidget *parent, GamesListCopiesWindow::Mode mode)
{
    auto *window = new GamesListCopiesWindow(mode, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    ui::placeOverParent(window);
    window->open();
    return window;
}

} // namespace windows
