#include "gamefiles/GameIconDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "core/TextSizes.h"
#include "gamefiles/GameFolderFiles.h"
#include "gamefiles/GameInfoTexts.h"
#include "platform/TextCompare.h"
#include "ui/ControlFit.h"
#include "ui/ListHeaders.h"
#include "ui/TextSizeControl.h"
#include "ui/ToolTipText.h"
#include "ui/WindowFit.h"

namespace gamefiles {

namespace {

// The device pixel ratio a row's picture was decoded for; none before it is decoded.
constexpr int kDecodedRole = Qt::UserRole + 1;
// The file's name itself, which the row shows as the program shows names (core::shownName).
constexpr int kFileRole = Qt::UserRole + 2;

QString fileOf(const QTreeWidgetItem *item)
{
    return item->data(1, kFileRole).toString();
}

} // namespace

GameIconDialog::GameIconDialog(const QString &folder, const QStringList &files, QWidget *parent)
    : ui::ValueDialog<GameIconChoice>(parent)
    , m_folder(folder)
    , m_prompt(new QLabel(this))
    , m_list(new QTreeWidget(this))
    , m_notListed(namesNotListed(folder, ListedIcons))
    , m_notListedLine(new QLabel(this))
    , m_textSize(new ui::TextSizeControl(this))
{
    setObjectName(QStringLiteral("IcoWndwModal"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("PushBtn_Ico0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("PushBtn_Ico1"));
    m_prompt->setObjectName(QStringLiteral("Label11"));
    m_prompt->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("Listbox1"));
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui::keepRowsInSight(m_list);
    for (const QString &file : files) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(1, core::shownName(file));
        item->setToolTip(1, ui::toolTipAsWritten(core::shownName(file)));
        item->setData(1, kFileRole, file);
    }
    contentLayout()->addWidget(m_prompt);
    contentLayout()->addWidget(m_list, 1);
    m_notListedLine->setObjectName(QStringLiteral("IcoNotListed"));
    m_notListedLine->setWordWrap(true);
    // The names come from the disk and may look like markup; they show as written.
    m_notListedLine->setTextFormat(Qt::PlainText);
    m_notListedLine->setVisible(!m_notListed.isEmpty());
    contentLayout()->addWidget(m_notListedLine);
    contentLayout()->addWidget(m_textSize);

    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item)
            accept();
    });
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &GameIconDialog::decodeVisibleIcons);
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        App.ShTSize[1] = points;
        applyTextSize(points);
    });
    applyTextSize(core::storedTextSize(App.ShTSize[1]));
    // A new resolution gives the list another room.
    ui::refitForScreenRoom(this, this, [this] { fitListToNames(); });
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(!files.isEmpty());
    retranslate();
}

GameIconDialog *GameIconDialog::openFor(QWidget *over, qint64 slot)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &game = slotAt(slot);
    auto *dialog = new GameIconDialog(iconFolderOf(game), iconFilesOf(game), over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setValue({game.Gameicofile.toString(), game.GameicoCount});
    connect(dialog, &GameIconDialog::chosen, dialog, [slot](const GameIconChoice &chosen) {
        if (!hasSlot(slot))
            return;
        const GameSlot &g = slotAt(slot);
        if (g.Gameicofile == chosen.file && g.GameicoCount == chosen.count)
            return;
        editSlot(slot, [&chosen](GameSlot &s) {
            s.Gameicofile = chosen.file;
            s.GameicoCount = chosen.count;
        });
    });
    dialog->open();
    return dialog;
}

void GameIconDialog::showValue(const GameIconChoice &value)
{
    m_list->clearSelection();
    QStringList files;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        files << fileOf(m_list->topLevelItem(row));
    const qsizetype row = platform::indexOfFileName(files, value.file);
    QTreeWidgetItem *match = row >= 0 ? m_list->topLevelItem(int(row)) : nullptr;
    if (match) {
        m_list->setCurrentItem(match);
        m_list->scrollToItem(match);
    }
    decodeVisibleIcons();
}

void GameIconDialog::readValue(GameIconChoice &value) const
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (item && item->isSelected())
        value.file = fileOf(item);
    value.count = m_list->topLevelItemCount();
}

void GameIconDialog::decodeVisibleIcons()
{
    if (m_list->topLevelItemCount() == 0)
        return;
    const QRect view = m_list->viewport()->rect();
    QTreeWidgetItem *item = m_list->itemAt(view.topLeft());
    if (!item)
        item = m_list->topLevelItem(0);
    const QDir folder(m_folder);
    const int iconSize = m_list->fontMetrics().height();
    m_list->setIconSize(QSize(iconSize, iconSize));
    // In the list's own device pixels: a picture fitted in logical ones would show enlarged on a
    // scaled screen.
    const qreal ratio = m_list->devicePixelRatio();
    for (int row = m_list->indexOfTopLevelItem(item); row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *current = m_list->topLevelItem(row);
        const QRect rect = m_list->visualItemRect(current);
        if (rect.top() > view.bottom() && row > 0)
            break;
        // Decoded again on a screen of other pixels: the file's size for those is another.
        if (current->data(0, kDecodedRole).toReal() == ratio)
            continue;
        current->setData(0, kDecodedRole, ratio);
        // A file too large or no picture at all gets a blank picture: the row stays listed.
        const QImage picture
            = m_icons.picture(folder.filePath(fileOf(current)), qRound(iconSize * ratio));
        QPixmap pixmap(iconSize, iconSize);
        pixmap.fill(Qt::transparent);
        if (!picture.isNull())
            pixmap = QPixmap::fromImage(mainwindow::fittedPicture(picture, iconSize, ratio));
        current->setIcon(0, QIcon(pixmap));
    }
}

void GameIconDialog::applyTextSize(qint64 points)
{
    m_textSize->setSize(points);
    QFont font = m_list->font();
    if (points > 0)
        font.setPointSize(int(points));
    m_list->setFont(font);
    // The pictures take the size of the text first.
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        m_list->topLevelItem(row)->setData(0, kDecodedRole, QVariant());
    decodeVisibleIcons();
    fitListToNames();
}

void GameIconDialog::fitListToNames()
{
    // A file name shows whole at every text size: the list grows with its longest name, past
    // the width the dialog's own text gives it.
    const QFontMetrics metrics(m_list->font());
    const int frames = 2 * m_list->frameWidth()
        + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    // A cell keeps the pixels around its text its row asks for; the pictures' column is as wide
    // as its pictures or its caption.
    int longest = metrics.averageCharWidth() * 28 + 16;
    int pictures = std::max(metrics.height() + 16, m_list->header()->sectionSizeHint(0));
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        const QString name = m_list->topLevelItem(row)->text(1);
        longest = std::max({longest, metrics.horizontalAdvance(name) + 16,
                            m_list->sizeHintForIndex(m_list->model()->index(row, 1)).width()});
        pictures
            = std::max(pictures, m_list->sizeHintForIndex(m_list->model()->index(row, 0)).width());
    }
    // As far as the screen leaves room: a longer name is shortened there, its tip shows it whole.
    ui::setLeastWidthWithinScreen(
        m_list, std::max(fontMetrics().averageCharWidth() * 45, pictures + longest + frames));
}

void GameIconDialog::retranslate()
{
    setWindowTitle(IcoWindowTitle());
    m_prompt->setText(IcoWndwTitleText());
    m_notListedLine->setText(namesNotListedText(m_notListed));
    ui::setHeaderCaptions(m_list, {IcoWndwIconText(), IcoWndwFNameText()});
    fitListToNames();
    buttons()->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    buttons()->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
    m_textSize->retranslate();
}

void GameIconDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<GameIconChoice>::changeEvent(event);
}

void GameIconDialog::showEvent(QShowEvent *event)
{
    ui::ValueDialog<GameIconChoice>::showEvent(event);
    decodeVisibleIcons();
}

bool GameIconDialog::event(QEvent *event)
{
    const bool handled = ui::ValueDialog<GameIconChoice>::event(event);
    // Moved to a screen of another device pixel ratio, the pictures are taken for its pixels.
    if (event->type() == QEvent::ScreenChangeInternal)
        decodeVisibleIcons();
    return handled;
}

void GameIconDialog::resizeEvent(QResizeEvent *event)
{
    ui::ValueDialog<GameIconChoice>::resizeEvent(event);
    decodeVisibleIcons();
}

} // namespace gamefiles
