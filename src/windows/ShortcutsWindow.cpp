#include "windows/ShortcutsWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/TextSizes.h"
#include "ui/DialogKeys.h"
#include "ui/ListHeaders.h"
#include "ui/NoRowChosen.h"
#include "ui/TextSizeControl.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"
#include "windows/RunWindowTexts.h"

namespace windows {

namespace {

QPointer<ShortcutsWindow> &theWindow()
{
    static QPointer<ShortcutsWindow> window;
    return window;
}

// A stored frame that no screen shows any more (a screen taken away, a list from another
// computer) is moved onto the primary screen.
QRect onVisibleScreen(QRect frame)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return frame;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return frame;
    const QRect available = primary->availableGeometry();
    frame.moveTopLeft(available.topLeft() + QPoint(40, 40));
    return frame;
}

// Rows as tall as their description wrapped at its column's width: the tree view itself would
// lay every row out at one line and cut the description with an ellipsis.
class WrappedRowDelegate : public QStyledItemDelegate
{
public:
    explicit WrappedRowDelegate(QTreeWidget *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.features |= QStyleOptionViewItem::WrapText;
        // The style wraps only within a valid rectangle: the column's width, any height.
        item.rect = QRect(0, 0, m_list->header()->sectionSize(index.column()), 1);
        return m_list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), m_list);
    }

private:
    QTreeWidget *m_list;
};

} // namespace

ShortcutKeysOf ShortcutsWindow::shownKeys()
{
    switch (core::familyOf(EmulatorFacts::fromApp())) {
    case core::EmulatorFamily::DOSBoxX:
        return ShortcutKeysOf::DosboxX;
    case core::EmulatorFamily::Staging:
        return ShortcutKeysOf::Staging;
    case core::EmulatorFamily::PlainDOSBox:
        break;
    }
    return ShortcutKeysOf::PlainDosbox;
}

ShortcutsWindow::ShortcutsWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_list(new QTreeWidget(this))
    , m_fnHint(new QLabel(this))
    , m_owner(new QLabel(this))
    , m_textSize(new ui::TextSizeControl(this))
{
    setObjectName(QStringLiteral("ShortCutWndw"));
    // A window that only shows a text closes on Esc, as a dialog does.
    ui::closeOnEscape(this);
    ui::keepTextsWhole(this);
    setMinimumSize(560, 356);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->installEventFilter(this);
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragEnabled(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWordWrap(true);
    m_list->setItemDelegate(new WrappedRowDelegate(m_list));
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(true);
    // The view keeps each row's height from the width its column had when the row was laid out:
    // a wrapped description would be cut once the column narrows or the text grows.
    connect(m_list->header(), &QHeaderView::sectionResized, m_list, [this] {
        // Laying the rows out may show or hide the scroll bar and so resize the column again.
        static bool layingOut = false;
        if (layingOut)
            return;
        layingOut = true;
        m_list->doItemsLayout();
        layingOut = false;
    });
    m_fnHint->setObjectName(QStringLiteral("StaticText1"));
    // A note under the table, as notes read elsewhere: in italics at the window's own size,
    // whatever size the table's text takes.
    m_fnHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fnHint->setWordWrap(true);
    QFont note = m_fnHint->font();
    note.setItalic(true);
    m_fnHint->setFont(note);

    // Whose keys these are: the forks have their own, and DOSBox-X names its host key.
    m_owner->setObjectName(QStringLiteral("ShortcutsOwnerText"));
    m_owner->setWordWrap(true);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_textSize, 0, Qt::AlignLeft | Qt::AlignTop);
    bottom->addWidget(m_fnHint, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 8);
    layout->addWidget(m_owner);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);

    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this,
            [this](qint64 points) { applyTextSize(points); });
    // The keys are those of the emulator chosen, also when another is chosen while it is open.
    connect(&AppEvents::instance(), &AppEvents::emulatorChanged, this, [this] {
        fillList();
        fitColumns();
    });
    // A new resolution gives the list another room.
    ui::refitForScreenRoom(this, this, [this] { fitColumns(); });

    retranslate();
    applyStoredFrame();
    connect(&AppEvents::instance(), &AppEvents::windowFramesReset, this,
            &ShortcutsWindow::applyStoredFrame);
    applyTextSize(core::storedTextSize(App.ShTSize[1]));
}

void ShortcutsWindow::applyStoredFrame()
{
    // The stored position, the size of the text size; a size none of the six is the smallest.
    const QSize size = sizeForTextSize(core::storedTextSize(App.ShTSize[1]));
    ui::leaveWindowSystemSizing(this);
    setGeometry(onVisibleScreen(QRect(int(std::clamp<qint64>(App.WndwPosH[1], -32000, 32000)),
                                      int(std::clamp<qint64>(App.WndwPosV[1], -32000, 32000)),
                                      size.width(), size.height())));
}

QSize ShortcutsWindow::sizeForTextSize(qint64 points)
{
    switch (points) {
    case 16:
        return {650, 450};
    case 18:
        return {750, 500};
    case 24:
    case 30:
    case 36:
        return {950, 635};
    default:
        return {560, 356};
    }
}

int ShortcutsWindow::keyColumnWidth(qint64 points)
{
    switch (points) {
    case 18:
        return 120;
    case 24:
        return 150;
    case 30:
        return 180;
    case 36:
        return 220;
    default:
        return 95;
    }
}

void ShortcutsWindow::applyTextSize(qint64 points)
{
    points = core::storedTextSize(points);
    App.ShTSize[1] = points;
    m_textSize->setSize(points);
    QFont font = m_list->font();
    font.setPointSize(int(points));
    m_list->setFont(font);
    fitColumns();
    // The size of the text size, as far as the screen allows.
    ui::resizeWithinScreen(this, sizeForTextSize(points));
    m_list->doItemsLayout();
}

void ShortcutsWindow::fitColumns()
{
    const qint64 points = App.ShTSize[1];
    const QFont font = m_list->font();
    // The keys column fits its widest entry at this size, at least the table's width.
    int keys = keyColumnWidth(points);
    const QFontMetrics metrics(font);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        keys = qMax(keys, metrics.horizontalAdvance(m_list->topLevelItem(row)->text(0)) + 16);
    // The header's caption in the header's own font and margins (a translation's may be longer
    // than every key).
    keys = qMax(keys,
                qMax(metrics.horizontalAdvance(m_list->headerItem()->text(0)) + 16,
                     m_list->header()->sectionSizeHint(0)));
    m_list->header()->resizeSection(0, keys);
    // The descriptions wrap between words; the column is at least as wide as the longest word,
    // so that no word is broken in two (the window grows for a long word of a translation).
    int longestWord = 0;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        for (const QString &word :
             m_list->topLevelItem(row)->text(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longestWord = qMax(longestWord, metrics.horizontalAdvance(word));
    }
    const int textMargins
        = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    // Never wider than the screen leaves room for: a longer word is cut there, and its row's
    // tip shows it whole.
    ui::setLeastWidthWithinScreen(m_list,
                                  keys + longestWord + textMargins + 2 * m_list->frameWidth()
                                      + m_list->verticalScrollBar()->sizeHint().width());
    m_list->doItemsLayout();
}

void ShortcutsWindow::fillList()
{
    m_list->clear();
    ui::setHeaderCaptions(m_list, {ShortCutWLeftText(), ShortCutWRightText()});
    const ShortcutKeysOf whose = shownKeys();
    for (const ShortcutRow &row : shortcutRows(whose)) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(0, row.keys);
        item->setText(1, row.description);
        // A description wrapped onto several lines starts beside its keys, not below them.
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignTop);
        item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignTop);
        // A long description in a narrow window is cut; the tip shows it whole.
        item->setToolTip(1, row.description);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    m_owner->setText(shortcutsOwnerText(whose));
    // A table to read: no row looks chosen until the user picks one, or the keyboard comes.
    ui::showNoRowChosen(m_list);
    if (m_list->hasFocus())
        chooseFirstRowForTheKeyboard();
}

void ShortcutsWindow::chooseFirstRowForTheKeyboard()
{
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

bool ShortcutsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        chooseFirstRowForTheKeyboard();
    return QWidget::eventFilter(watched, event);
}

void ShortcutsWindow::retranslate()
{
    setWindowTitle(ShortCutWndwTitle());
    fillList();
    m_fnHint->setText(ShortCutRememberFnKeyText());
}

void ShortcutsWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ShortcutsWindow::closeEvent(QCloseEvent *event)
{
    // The frame the user left it in, whatever the text size's table says; closed maximised, the
    // one it comes back to.
    const QRect frame = ui::normalGeometryOf(this);
    if (ui::windowSystemTellsPlaces()) {
        App.WndwPosH[1] = frame.x();
        App.WndwPosV[1] = frame.y();
    }
    App.WndwWidth[1] = frame.width();
    App.WndwHeight[1] = frame.height();
    QWidget::closeEvent(event);
}

void ShortcutsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The frame the window system gives it is known once it shows: the frame too stays on the
    // screen.
    ui::resizeWithinScreen(this, size());
    Q_EMIT visibilityChanged(true);
}

void ShortcutsWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT visibilityChanged(false);
}

ShortcutsWindow *shortcutsWindow()
{
    return theWindow();
}

bool shortcutsWindowShown()
{
    return theWindow() && theWindow()->isVisible();
}

bool toggleShortcutsWindow(const QWidget *mainWindow)
{
    if (shortcutsWindowShown()) {
        theWindow()->hide();
        return false;
    }
    if (!theWindow()) {
        // Closing ends it; the next showing builds it afresh at the frame it left. One never
        // placed (no position stored) opens beside the main window, as the console does, not
        // in the screen's corner with its title bar above the screen.
        const bool placed = App.WndwPosH[1] != 0 || App.WndwPosV[1] != 0;
        theWindow() = new ShortcutsWindow;
        theWindow()->setAttribute(Qt::WA_DeleteOnClose);
        if (!placed && mainWindow)
            ui::placeBeside(theWindow(), mainWindow, true);
    }
    theWindow()->show();
    theWindow()->raise();
    return true;
}

} // namespace windows
