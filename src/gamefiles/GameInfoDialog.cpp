#include "gamefiles/GameInfoDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "core/TextSizes.h"
#include "entries/AddGameFlow.h"
#include "gamefiles/DescriptionEdit.h"
#include "gamefiles/FileIdDiz.h"
#include "gamefiles/GameInfoTexts.h"
#include "settings/autoexec/AutoexecTexts.h"
#include "ui/Captions.h"
#include "ui/CleanedLine.h"
#include "ui/ControlFit.h"
#include "ui/KeyboardTexts.h"
#include "ui/ListToolTips.h"
#include "ui/NoRowChosen.h"
#include "ui/RowsChangeTold.h"
#include "ui/RowsLeftEmpty.h"
#include "ui/TextSizeControl.h"
#include "ui/ToolTipText.h"

namespace gamefiles {

namespace {

bool isGenre(qint64 genre)
{
    return genre >= 0 && genre < kGenreCount;
}

// The title rule the new game's window keeps: a title of blanks, zero-width characters or tags
// would show as an empty row of the games list.
bool hasVisibleCharacter(const QString &text)
{
    return entries::isUsableTitle(text);
}

// A row shows at most this many characters of its line, more than any screen holds in one row
// wrapped a few times: laying out a line of hundreds of thousands (a FILE_ID.DIZ may hold one)
// would hold up the window for seconds at every change of the list. The whole line stays with the
// row and is what OK keeps, unless the row is edited.
constexpr qsizetype kShownRowLength = 2000;
constexpr int kWholeLineRole = Qt::UserRole;
constexpr int kShownPartRole = Qt::UserRole + 1;
// The text the row had when last seen: a row's tool tip, given as the list is laid out, resized or
// set in another text size, changes the row too, and is no edit.
constexpr int kSeenTextRole = Qt::UserRole + 2;

QListWidgetItem *descriptionRow(const QString &line, QListWidget *list)
{
    auto *item = new QListWidgetItem(core::leftWholeCharacters(line, kShownRowLength), list);
    if (item->text().size() < line.size()) {
        item->setData(kWholeLineRole, line);
        item->setData(kShownPartRole, item->text());
    }
    item->setData(kSeenTextRole, item->text());
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

// The line of the row: the whole line while the row shows the start of it unedited; once edited,
// the row's text.
QString lineOfRow(const QListWidgetItem *item)
{
    const QVariant shown = item->data(kShownPartRole);
    return shown.isValid() && shown.toString() == item->text()
        ? item->data(kWholeLineRole).toString()
        : item->text();
}

} // namespace

GameInfoDialog::GameInfoDialog(int page, const QString &gameTitle, bool fullyEditable,
                               const QString &fileIdDiz, QWidget *parent)
    : ui::ValueDialog<GameInfoValue>(parent)
    , m_page(std::clamp(page, 0, 2))
    , m_gameTitle(gameTitle)
    , m_fullyEditable(fullyEditable)
    , m_fileIdDiz(fileIdDiz)
    , m_header(new QLabel(this))
    , m_prompt(new QLabel(this))
    , m_pages(new QStackedWidget(this))
    , m_genres(new QListWidget)
    , m_description(new QListWidget)
    , m_add(new QPushButton(QStringLiteral("+")))
    , m_delete(new QPushButton(QStringLiteral("-")))
    , m_readFile(new QPushButton)
    , m_titleLabel(new QLabel)
    , m_title(new QLineEdit)
    , m_textSize(new ui::TextSizeControl(this))
{
    nameControls();
    showHeading();
    buildGenrePage();
    buildDescriptionPage();
    buildTitlePage();
    contentLayout()->addWidget(m_textSize);
    const int charWidth = fontMetrics().averageCharWidth();
    m_genres->setMinimumWidth(charWidth * 50);
    m_description->setMinimumWidth(charWidth * 50);
    m_title->setMinimumWidth(charWidth * 30);

    showChosenPage();
    fitListsToRows();
    connectControls();
    retranslate();
    updateButtons();
}

void GameInfoDialog::nameControls()
{
    setObjectName(QStringLiteral("GameInfoWndw"));
    m_header->setObjectName(QStringLiteral("GameInfoStaticText0"));
    m_prompt->setObjectName(QStringLiteral("GameInfoStaticText1"));
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_genres->setObjectName(QStringLiteral("GameInfoListbox"));
    m_description->setObjectName(QStringLiteral("GameDescrListbox"));
    m_description->setAccessibleName(ui::DescriptionText());
    m_add->setObjectName(QStringLiteral("DescrEditBtn0"));
    m_delete->setObjectName(QStringLiteral("DescrEditBtn1"));
    m_readFile->setObjectName(QStringLiteral("ReadFileBtn"));
    m_titleLabel->setObjectName(QStringLiteral("GameInfoStaticText2"));
    m_title->setObjectName(QStringLiteral("GameInfoField0"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("GameInfoBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("GameInfoBtn1"));
}

// The game's name over the prompt, both above the pages.
void GameInfoDialog::showHeading()
{
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    m_header->setWordWrap(true);
    // It names the game by its title, which may look like markup; it shows as written.
    m_header->setTextFormat(Qt::PlainText);
    m_prompt->setWordWrap(true);
    contentLayout()->addWidget(m_header);
    contentLayout()->addWidget(m_prompt);
    contentLayout()->addWidget(m_pages, 1);
}

void GameInfoDialog::buildGenrePage()
{
    for (int genre = 0; genre < kGenreCount; ++genre)
        m_genres->addItem(genreName(genre));
    m_genres->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pages->addWidget(m_genres);
}

// The description's lines over "+", "-" and the button that reads the FILE_ID.DIZ.
void GameInfoDialog::buildDescriptionPage()
{
    auto *descriptionPage = new QWidget;
    descriptionPage->setObjectName(QStringLiteral("PagePanel1Description"));
    auto *descriptionLayout = new QVBoxLayout(descriptionPage);
    descriptionLayout->setContentsMargins(0, 0, 0, 0);
    m_description->setSelectionMode(QAbstractItemView::SingleSelection);
    // A row opens for editing when asked (a double click, a click on the chosen row, F2) or when
    // it is added, not as soon as it becomes current: an editor open on the first row as the
    // dialog opens hid the rows it covered.
    m_description->setEditTriggers(QAbstractItemView::DoubleClicked
                                   | QAbstractItemView::SelectedClicked
                                   | QAbstractItemView::EditKeyPressed);
    m_description->setTextElideMode(Qt::ElideRight);
    descriptionLayout->addWidget(m_description, 1);
    auto *descriptionButtons = new QHBoxLayout;
    QFont boldButton = m_add->font();
    boldButton.setBold(true);
    for (QPushButton *button : {m_add, m_delete}) {
        button->setFont(boldButton);
        button->setAutoDefault(false);
        descriptionButtons->addWidget(button);
    }
    descriptionButtons->addStretch(1);
    m_readFile->setAutoDefault(false);
    descriptionButtons->addWidget(m_readFile);
    descriptionLayout->addLayout(descriptionButtons);
    m_pages->addWidget(descriptionPage);
}

void GameInfoDialog::buildTitlePage()
{
    auto *titlePage = new QWidget;
    titlePage->setObjectName(QStringLiteral("PagePanel1Title"));
    auto *titleLayout = new QHBoxLayout(titlePage);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addWidget(m_title, 1);
    titlePage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_pages->addWidget(titlePage);
}

// The page asked for, with what it lets the user edit.
void GameInfoDialog::showChosenPage()
{
    m_pages->setCurrentIndex(m_page);
    // The stack is as tall as its tallest page unless the hidden ones give up their size.
    for (int i = 0; i < m_pages->count(); ++i) {
        if (i != m_page)
            m_pages->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    m_textSize->setVisible(m_page != TitlePage);
    m_readFile->setVisible(!m_fileIdDiz.isEmpty());
    m_title->setEnabled(m_fullyEditable);
    m_description->setEnabled(m_fullyEditable);
}

// The lists' rows: their tool tips, how many stay in sight, and their text size.
void GameInfoDialog::fitListsToRows()
{
    ui::keepCutRowToolTips(m_genres);
    ui::keepCutRowToolTips(m_description, ui::RowWrap::AsText);
    // Three rows of each, two on a screen too short for the window to show three at a large
    // text size.
    ui::keepRowsInSight(m_genres, 3, ui::kWrappedRowLines, 2);
    ui::keepRowsInSight(m_description, 3, ui::kWrappedRowLines, 2);
    ui::dropRowsLeftEmpty(m_description);
    applyTextSize(core::storedTextSize(App.ShTSize[1]));
}

void GameInfoDialog::connectControls()
{
    connect(m_add, &QPushButton::clicked, this, &GameInfoDialog::addRow);
    connect(m_delete, &QPushButton::clicked, this, &GameInfoDialog::deleteRow);
    connect(m_readFile, &QPushButton::clicked, this, &GameInfoDialog::importFileIdDiz);
    connect(m_title, &QLineEdit::textEdited, this, &GameInfoDialog::cleanTitle);
    connect(m_description, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const QString clean = core::toSingleLine(item->text());
        if (clean != item->text())
            item->setText(clean);
        if (item->text() == item->data(kSeenTextRole).toString())
            return;
        item->setData(kSeenTextRole, item->text());
        m_descriptionChanged = true;
        ui::updateCutRowToolTips(m_description);
    });
    connect(m_description, &QListWidget::currentRowChanged, this, &GameInfoDialog::updateButtons);
    connect(m_description, &QListWidget::itemSelectionChanged, this,
            &GameInfoDialog::updateButtons);
    // Qt moves the current row while the row removed is still counted: "+" is judged again once
    // it is gone.
    connect(m_description->model(), &QAbstractItemModel::rowsRemoved, this,
            &GameInfoDialog::updateButtons);
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        // The list text size is shared by the dialogs and kept at once, also when cancelled.
        App.ShTSize[1] = points;
        applyTextSize(points);
    });
}

GameInfoDialog *GameInfoDialog::openFor(QWidget *over, qint64 slot, int page)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &game = slotAt(slot);
    const bool usersGame = slot >= core::kFirstUserGameSlot;
    auto *dialog
        = new GameInfoDialog(page, game.GameTitle.toString(), usersGame, findFileIdDiz(game), over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    GameInfoValue value;
    value.genre = game.GameGenre;
    value.description = descriptionRows(game);
    value.title = game.GameTitle.toString();
    dialog->setValue(value);
    const int shown = dialog->page();
    connect(dialog, &GameInfoDialog::chosen, dialog,
            [slot, shown](const GameInfoValue &chosen) { store(slot, shown, chosen); });
    dialog->open();
    return dialog;
}

void GameInfoDialog::store(qint64 slot, int page, const GameInfoValue &value)
{
    if (!hasSlot(slot))
        return;
    switch (page) {
    case GenrePage:
        if (isGenre(value.genre) && slotAt(slot).GameGenre != value.genre)
            editSlot(slot, [&value](GameSlot &g) { g.GameGenre = value.genre; });
        break;
    case DescriptionPage:
        if (value.descriptionChanged)
            editSlot(slot, [&value](GameSlot &g) { storeDescriptionRows(g, value.description); });
        break;
    case TitlePage: {
        const QString title = core::toSingleLine(value.title);
        if (hasVisibleCharacter(title) && slotAt(slot).GameTitle != title)
            editSlot(slot, [&title](GameSlot &g) { g.GameTitle = title; });
        break;
    }
    default:
        break;
    }
}

void GameInfoDialog::showValue(const GameInfoValue &value)
{
    m_genres->clearSelection();
    m_genres->setCurrentRow(-1);
    if (isGenre(value.genre)) {
        m_genres->setCurrentRow(int(value.genre));
        m_genres->scrollToItem(m_genres->currentItem());
    }
    {
        const QSignalBlocker block(m_description);
        m_description->clear();
        for (const QString &row : value.description.mid(0, kMaxDescriptionRows))
            descriptionRow(row, m_description);
        // No row looks chosen until one is: the focus alone would frame the first as current.
        ui::showNoRowChosen(m_description);
    }
    m_descriptionChanged = value.descriptionChanged;
    m_title->setText(core::toSingleLine(value.title));
    // A long title reads from its start, not scrolled to its end; the field is as wide as the
    // title where that is wider than its own width.
    m_title->setCursorPosition(0);
    fitTitleField();
    ui::updateCutRowToolTips(m_description);
    updateButtons();
}

void GameInfoDialog::readValue(GameInfoValue &value) const
{
    if (QListWidgetItem *item = m_genres->currentItem(); item && item->isSelected())
        value.genre = m_genres->row(item);
    // An empty row holds no line: one added and left is not stored as a gap in the text.
    QStringList rows;
    for (int i = 0; i < m_description->count(); ++i) {
        if (const QString line = core::toSingleLine(lineOfRow(m_description->item(i)));
            !line.isEmpty())
            rows << line;
    }
    value.description = rows;
    value.descriptionChanged = m_descriptionChanged;
    if (m_fullyEditable)
        value.title = core::toSingleLine(m_title->text());
}

void GameInfoDialog::addRow()
{
    if (!m_fullyEditable || m_description->count() >= kMaxDescriptionRows)
        return;
    auto *item = new QListWidgetItem(QString());
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    {
        const QSignalBlocker block(m_description);
        m_description->addItem(item);
    }
    m_description->setCurrentItem(item);
    m_description->editItem(item);
    updateButtons();
}

void GameInfoDialog::deleteRow()
{
    if (!m_fullyEditable)
        return;
    const int row = m_description->currentRow();
    if (row < 0 || !m_description->currentItem()->isSelected())
        return;
    // A screen reader hears of the row that takes its place, not of the row gone.
    const ui::RowsChange told(m_description);
    delete m_description->takeItem(row);
    m_descriptionChanged = true;
    updateButtons();
}

void GameInfoDialog::importFileIdDiz()
{
    const QStringList lines = readFileIdDiz(m_fileIdDiz);
    m_readFile->setEnabled(false);
    // A file gone or unreadable since the dialog opened gives no lines: the rows stay.
    if (lines.isEmpty())
        return;
    GameInfoValue shown = value();
    readValue(shown);
    shown.description = lines;
    shown.descriptionChanged = true;
    showValue(shown);
}

void GameInfoDialog::cleanTitle()
{
    ui::keepOnOneLine(m_title);
    updateButtons();
}

void GameInfoDialog::updateButtons()
{
    const bool editable = m_fullyEditable && m_description->isEnabled();
    m_add->setEnabled(editable && m_description->count() < kMaxDescriptionRows);
    QListWidgetItem *current = m_description->currentItem();
    m_delete->setEnabled(editable && current && current->isSelected());
    m_readFile->setEnabled(m_readFile->isEnabled() && !m_fileIdDiz.isEmpty());
    buttons()
        ->button(QDialogButtonBox::Ok)
        ->setEnabled(m_page != TitlePage || !m_fullyEditable
                     || hasVisibleCharacter(m_title->text()));
}

void GameInfoDialog::fitTitleField()
{
    QStyleOptionFrame option;
    option.initFrom(m_title);
    option.rect = QRect(0, 0, 1000, m_title->sizeHint().height());
    option.lineWidth
        = m_title->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_title);
    const int contents
        = m_title->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_title).width();
    // The field draws its text a few pixels inside its contents.
    const int needed
        = m_title->fontMetrics().horizontalAdvance(m_title->text()) + (1000 - contents) + 6;
    m_title->setMinimumWidth(qMax(fontMetrics().averageCharWidth() * 30, needed));
}

void GameInfoDialog::applyTextSize(qint64 points)
{
    m_textSize->setSize(points);
    for (QListWidget *list : {m_genres, m_description}) {
        QFont font = list->font();
        if (points > 0)
            font.setPointSize(int(points));
        list->setFont(font);
    }
}

void GameInfoDialog::retranslate()
{
    const QString header
        = core::replacePlaceholder(GameinfoTitleText(), u"#GameTitle", m_gameTitle);
    setWindowTitle(ui::windowTitleAsWritten(core::toSingleLine(header)));
    m_header->setText(header);
    ui::setToolTipAsWritten(m_header, header.size() > 80 ? header : QString());
    switch (m_page) {
    case GenrePage:
        m_prompt->setText(GameInfoGenreText());
        break;
    case DescriptionPage:
        m_prompt->setText(GameInfoDescrText());
        break;
    default:
        m_prompt->setText(GameInfoEnterTitleText());
        break;
    }
    for (int genre = 0; genre < kGenreCount; ++genre)
        m_genres->item(genre)->setText(genreName(genre));
    m_readFile->setText(AddFileidDizShortText());
    m_add->setToolTip(settings::AutoEditAddText());
    m_delete->setToolTip(settings::AutoEditDelText());
    m_titleLabel->setText(GameTitleText() + QLatin1Char(':'));
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
    m_textSize->retranslate();
}

void GameInfoDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<GameInfoValue>::changeEvent(event);
}

} // namespace gamefiles
