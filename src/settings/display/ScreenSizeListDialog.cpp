/*
 * Shows the screen sizes that fit the display in a list and hands the selected one back as text.
 * m_working holds the size and outlives the rows: fill rebuilds the list from the display size and
 * then selects m_working again if it has a row. A timer calls watchDisplay, which refills when the
 * display no longer matches m_filledFor. m_filling is raised during these rebuilds and the reset,
 * so that the selection handler reacts to the user alone.
 */
#include "settings/display/ScreenSizeListDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "core/App.h"
#include "core/ProgramMessages.h"
#include "core/TextSizes.h"
#include "emulator/ConfInputs.h"
#include "settings/display/DisplayTexts.h"
#include "ui/ControlFit.h"
#include "ui/CutOffToolTipDelegate.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/TextSizeControl.h"

namespace settings {

QSize primaryDisplaySize()
{
    const emulator::ScreenSize screen = emulator::ScreenSize::primary();
    return {screen.width, screen.height};
}

// The display function is kept and called again at each look, so whatever it captures must live as
// long as the dialog. An empty function is allowed and gives an empty QSize.
ScreenSizeListDialog::ScreenSizeListDialog(const QString &gameTitle, ResolutionMode mode,
                                           const QString &size, DisplaySize display,
                                           QWidget *parent)
    : ui::ValueDialog<QString>(parent)
    , m_gameTitle(gameTitle)
    , m_mode(mode)
    , m_display(std::move(display))
    , m_list(new QListWidget(this))
    , m_textSize(new ui::TextSizeControl(this))
    , m_watch(new QTimer(this))
{
    setObjectName(QStringLiteral("GraphicsScreensizeWndwLeo"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("ScreensizeLabel") + QString::number(i));
        m_labels[i]->setWordWrap(true);
    }
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    m_list->setObjectName(QStringLiteral("DisplayListbox"));
    m_list->setAccessibleName(ui::ScreenSizesText());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No horizontal scroll bar is shown and the vertical one takes its room permanently, so 60
    // pixels are added to the width of a long entry.
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(QStringLiteral("1920x1200"))
                            + 60);
    ui::showCutOffRowsAsToolTips(m_list);
    ui::keepRowsInSight(m_list);
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("GrpScrOkBtn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("GrpScrOkBtn1"));

    contentLayout()->addWidget(m_labels[0]);
    contentLayout()->addWidget(m_labels[1]);
    contentLayout()->addWidget(m_list, 1);
    contentLayout()->addWidget(m_textSize, 0, Qt::AlignLeft);

    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_filling)
            return;
        const QList<QListWidgetItem *> selected = m_list->selectedItems();
        // An empty selection does not clear m_working, so OK still has a size to return. The text
        // is taken in lower case; select finds the row again because its match ignores case.
        if (!selected.isEmpty())
            m_working = selected.first()->text().toLower();
    });
    connect(m_textSize, &ui::TextSizeControl::sizeChosen, this, [this](qint64 points) {
        // Kept for the program at once, apart from the chosen size, so Cancel does not undo it.
        App.ShTSize[3] = points;
        applyTextSize(points);
    });
    App.ShTSize[3] = core::storedTextSize(App.ShTSize[3]);
    m_textSize->setSize(App.ShTSize[3]);
    applyTextSize(App.ShTSize[3]);

    m_watch->setObjectName(QStringLiteral("Timer1"));
    m_watch->setInterval(1000);
    connect(m_watch, &QTimer::timeout, this, &ScreenSizeListDialog::watchDisplay);
    // Timeouts need the event loop, so the first one comes after setValue below has filled the
    // list. The timer is a child of the dialog and ends with it.
    m_watch->start();

    retranslate();
    setValue(size);
}

void ScreenSizeListDialog::retranslate()
{
    const bool window = m_mode == ResolutionMode::Window;
    setWindowTitle(window ? FensterResTitleText() : FullResTitleText());
    m_labels[0]->setText(window ? FensterResTitleText2() : FullResTitleText2());
    m_labels[1]->setText(core::replacePlaceholder(DisplayResSubtext(), u"#GameTitle", m_gameTitle));
    m_textSize->retranslate();
}

void ScreenSizeListDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<QString>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ScreenSizeListDialog::showValue(const QString &value)
{
    // Must come before fill, which selects the row of m_working.
    m_working = shownSize(value);
    fill(m_display ? m_display() : QSize());
}

void ScreenSizeListDialog::readValue(QString &value) const
{
    // Written without a check for a selected row: a size that the present display has no row for
    // is returned as well.
    value = m_working;
}

// Suppose "1920x1200" is selected and the display shrinks so that its row goes. The list then has
// no selection, but m_working keeps the size, and the row is selected again once a larger display
// brings it back.
void ScreenSizeListDialog::fill(QSize display)
{
    m_filling = true;
    // Remembered even when it is empty, so that watchDisplay does not refill each second for a
    // display without a size.
    m_filledFor = display;
    m_list->clear();
    m_list->addItems(screenSizesFor(display));
    select(m_working);
    // Without a current row the list stands at its top; with one, the next step scrolls just as
    // far as that row needs.
    m_list->scrollToTop();
    if (m_list->currentItem())
        m_list->scrollToItem(m_list->currentItem());
    m_filling = false;
}

void ScreenSizeListDialog::select(const QString &size)
{
    // MatchFixedString compares the whole text and ignores case, so part of a size does not match
    // a longer one.
    const QList<QListWidgetItem *> rows = m_list->findItems(size, Qt::MatchFixedString);
    if (rows.isEmpty())
        m_list->clearSelection();
    else
        m_list->setCurrentItem(rows.first());
}

void ScreenSizeListDialog::watchDisplay()
{
    const QSize display = m_display ? m_display() : QSize();
    // The comparison keeps the list from being rebuilt each second, which would throw away the
    // user's scroll position.
    if (display != m_filledFor)
        fill(display);
}

void ScreenSizeListDialog::applyTextSize(qint64 points)
{
    QFont font = m_list->font();
    font.setPointSize(int(points));
    m_list->setFont(font);
}

void ScreenSizeListDialog::resetValues()
{
    // Set directly because the selection handler is held off below. The reset therefore holds even
    // if the list has no row for this size.
    m_working = QStringLiteral("640x480");
    m_filling = true;
    select(m_working);
    m_filling = false;
}

void ScreenSizeListDialog::askReset()
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = m_gameTitle;
    // The question has to name the resolution being edited, as this dialog serves both the window
    // and the full screen.
    inputs.resolution = m_mode == ResolutionMode::Window ? startup::ResolutionKind::Window
                                                         : startup::ResolutionKind::FullScreen;
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::ScreenResolution, inputs, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetValues(); });
}

bool ScreenSizeListDialog::offersDefaults(bool) const
{
    return true;
}

QString ScreenSizeListDialog::defaultsQuestion(bool) const
{
    // The sheet's own reset question asks: one question.
    return {};
}

void ScreenSizeListDialog::resetToDefaults(bool)
{
    askReset();
}

} // namespace settings
