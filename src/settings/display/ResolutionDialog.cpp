/*
 * Runs the dialog for a game's full-screen or window resolution. Both pages are built and the
 * fullscreen flag picks the one shown, while one working copy, m_working, holds the values of
 * both. Radios, popup and size list write into that copy, and showKinds and refreshDisplayLines
 * bring the widgets in line with it; readValue hands the whole copy over. The display size comes
 * from a callable that is asked again each second. openFor connects a dialog to a game slot and
 * stores the accepted values there.
 */
#include "settings/display/ResolutionDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/StoreChoice.h"
#include "settings/display/DisplayTexts.h"
#include "settings/keyboard/KeyboardOptionsSheet.h"
#include "ui/Captions.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"

namespace settings {

namespace {

// Makes a wrapped italic label one point smaller than usual, with 6 points as the floor: 13
// becomes 12, 6.5 becomes 6.
QLabel *subtext(const QString &name, QWidget *parent)
{
    auto *label = new ui::MeasuredLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setItalic(true);
    font.setPointSizeF(qMax(6.0, font.pointSizeF() - 1));
    label->setFont(font);
    return label;
}

// The texts keep the doubled ampersand of their stored form; a label shows one.
QString shown(const QString &text)
{
    // In a button text a doubled ampersand stands for one character, but a label without a buddy
    // shows both, so the pair is reduced here.
    QString out = text;
    return out.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

// Builds both pages whatever the flag says, since the working copy and showKinds cover both. The
// popup rows and texts are set before the stored values, which are shown through them.
ResolutionDialog::ResolutionDialog(const QString &gameTitle, bool fullscreen,
                                   const ResolutionValues &stored, DisplaySize display,
                                   QWidget *parent)
    : ui::ValueDialog<ResolutionValues>(parent)
    , m_gameTitle(gameTitle)
    , m_fullscreen(fullscreen)
    , m_display(std::move(display))
    , m_title(new ui::MeasuredLabel(this))
    , m_pages(new QStackedWidget(this))
    , m_popup(new QComboBox(this))
    , m_watch(new QTimer(this))
{
    setObjectName(QStringLiteral("GraphicsFullScrWndw"));
    // A window-modal sheet blocks the menu bar: it takes the menu's reset shortcut itself.
    ui::addDefaultsShortcut(this, this);
    m_title->setObjectName(QStringLiteral("GraphLabel0"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK_Btn0"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("OK_Btn1"));

    // Index 0 is full screen and 1 the window, as in ResolutionMode and in the kinds array;
    // buttons, labels and groups all follow this numbering.
    for (std::size_t page = 0; page < 2; ++page) {
        auto *holder = new QWidget(m_pages);
        holder->setObjectName(QStringLiteral("PagePanel1Page") + QString::number(page));
        m_groups[page] = new QGroupBox(holder);
        m_groups[page]->setObjectName(QStringLiteral("GroupBox") + QString::number(page + 1));
        auto *outer = new QVBoxLayout(holder);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(m_groups[page]);
        m_pages->addWidget(holder);
        // Not auto-default, so Enter goes to the dialog's default button instead of opening the
        // size list.
        m_sizeButtons[page] = new QPushButton(m_groups[page]);
        m_sizeButtons[page]->setObjectName(QStringLiteral("SetScreenResolution")
                                           + QString::number(page));
        m_sizeButtons[page]->setAutoDefault(false);
        m_fixedSizes[page] = new ui::MeasuredLabel(m_groups[page]);
        m_fixedSizes[page]->setObjectName(QStringLiteral("FixedSizeText") + QString::number(page));
    }
    // Radios with the same parent exclude each other. Each set has its own group box as parent, so
    // a choice for full screen leaves the window's radio alone. The index is the stored kind: 0
    // original, 1 the display, 2 fixed.
    for (std::size_t i = 0; i < 3; ++i) {
        m_fullRadios[i] = new QRadioButton(m_groups[0]);
        m_fullRadios[i]->setObjectName(QStringLiteral("FullRadio") + QString::number(i));
        m_windowRadios[i] = new QRadioButton(m_groups[1]);
        m_windowRadios[i]->setObjectName(QStringLiteral("FensterRadio") + QString::number(i));
    }
    m_subtexts[0] = subtext(QStringLiteral("DisplaySubtext0"), m_groups[0]);
    m_subtexts[1] = subtext(QStringLiteral("DisplaySubtext1"), m_groups[0]);
    m_subtexts[2] = subtext(QStringLiteral("DisplaySubtext2"), m_groups[1]);
    m_subtexts[3] = subtext(QStringLiteral("DisplaySubtext3"), m_groups[1]);
    // The caption of the popup, aligned right so that it ends beside it. It is enabled and
    // disabled together with the popup.
    m_subtexts[4] = new ui::MeasuredLabel(m_groups[0]);
    m_subtexts[4]->setObjectName(QStringLiteral("DisplaySubtext4"));
    m_subtexts[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_popup->setParent(m_groups[0]);

    // Radios start in column 0 and span the row. Their notes and controls start in column 1, which
    // sets them in by at least 16 pixels; the last, empty row takes the spare height.
    auto *full = new QGridLayout(m_groups[0]);
    full->addWidget(m_fullRadios[0], 0, 0, 1, 3);
    full->addWidget(m_subtexts[0], 1, 1, 1, 2);
    full->addWidget(m_fullRadios[1], 2, 0, 1, 3);
    full->addWidget(m_subtexts[1], 3, 1, 1, 2);
    full->addWidget(m_subtexts[4], 4, 1);
    full->addWidget(m_popup, 4, 2, Qt::AlignLeft);
    full->addWidget(m_fullRadios[2], 5, 0, 1, 3);
    auto *fullSize = new QHBoxLayout;
    fullSize->addWidget(m_sizeButtons[0]);
    fullSize->addWidget(m_fixedSizes[0]);
    fullSize->addStretch(1);
    full->addLayout(fullSize, 6, 1, 1, 2);
    full->setColumnMinimumWidth(0, 16);
    full->setColumnStretch(2, 1);
    full->setRowStretch(7, 1);
    auto *window = new QGridLayout(m_groups[1]);
    window->addWidget(m_windowRadios[0], 0, 0, 1, 2);
    window->addWidget(m_subtexts[2], 1, 1);
    window->addWidget(m_windowRadios[1], 2, 0, 1, 2);
    window->addWidget(m_subtexts[3], 3, 1);
    window->addWidget(m_windowRadios[2], 4, 0, 1, 2);
    auto *windowSize = new QHBoxLayout;
    windowSize->addWidget(m_sizeButtons[1]);
    windowSize->addWidget(m_fixedSizes[1]);
    windowSize->addStretch(1);
    window->addLayout(windowSize, 5, 1);
    window->setColumnMinimumWidth(0, 16);
    window->setColumnStretch(1, 1);
    window->setRowStretch(6, 1);

    contentLayout()->addWidget(m_title);
    contentLayout()->addWidget(m_pages, 1);

    for (int kind = 0; kind < 3; ++kind) {
        // A click is a choice also on the radio already on (a stored kind outside the three is
        // shown on the first).
        connect(m_fullRadios[std::size_t(kind)], &QRadioButton::clicked, this,
                [this, kind] { chooseKind(ResolutionMode::FullScreen, kind); });
        connect(m_windowRadios[std::size_t(kind)], &QRadioButton::clicked, this,
                [this, kind] { chooseKind(ResolutionMode::Window, kind); });
    }
    // activated is emitted for the user's choice and not for setCurrentIndex, so showValue does
    // not write back through here. The row number is the value itself: 0 for the display's size, 1
    // for "0x0".
    connect(m_popup, &QComboBox::activated, this, [this](int row) {
        m_working.zeroToZero = row;
        refreshDisplayLines();
    });
    connect(m_sizeButtons[0], &QPushButton::clicked, this,
            [this] { openSizeList(ResolutionMode::FullScreen); });
    connect(m_sizeButtons[1], &QPushButton::clicked, this,
            [this] { openSizeList(ResolutionMode::Window); });

    m_watch->setObjectName(QStringLiteral("Timer1"));
    // The display can change while the dialog is open, so the lines that name its size are
    // refreshed every 1000 milliseconds. The timer is a child of the dialog and ends with it.
    m_watch->setInterval(1000);
    connect(m_watch, &QTimer::timeout, this, &ResolutionDialog::refreshDisplayLines);
    m_watch->start();

    m_pages->setCurrentIndex(fullscreen ? 0 : 1);
    // The rows must be there before setValue: an empty combo box has no row that showValue could
    // select.
    m_popup->addItems(displayPopupRows(m_display ? m_display() : QSize()));
    retranslate();
    setValue(stored);
    offerEditMenuReset(this, true);
}

int ResolutionDialog::shownPage() const
{
    return m_pages->currentIndex();
}

// Sets the texts and leaves the values alone. The two lines with the display size, subtexts 1 and
// 3, are not set here but by refreshDisplayLines at the end.
void ResolutionDialog::retranslate()
{
    m_title->setText(m_fullscreen ? FullresText() : FensterResText());
    setWindowTitle(GraphicsSetScreenResText());
    m_groups[0]->setTitle(ui::captionWith(FullResSubtext(), u"#GameTitle", m_gameTitle));
    m_groups[1]->setTitle(ui::captionWith(FensterResSubtext(), u"#GameTitle", m_gameTitle));
    m_fullRadios[0]->setText(DisplayOriginalText());
    m_fullRadios[1]->setText(FullCurrentText());
    m_fullRadios[2]->setText(DisplayFixedValueText());
    m_windowRadios[0]->setText(DisplayOriginalText());
    // The German caption names the size it fits into: the screen the line under it reads.
    QString fitCaption = FensterCurrentText();
    // An empty callable gives an invalid size, and the caption then stays without one. For a
    // 1440x900 display " (1440x900)" is added.
    const QSize display = m_display ? m_display() : QSize();
    if (core::textLanguage() == core::TextLanguage::German && display.isValid())
        fitCaption += QStringLiteral(" (%1x%2)").arg(display.width()).arg(display.height());
    m_windowRadios[1]->setText(fitCaption);
    m_windowRadios[2]->setText(DisplayFixedValueText());
    m_subtexts[0]->setText(FullOriginalSubtext());
    m_subtexts[2]->setText(FensterOriginalSubtext());
    m_subtexts[4]->setText(FullCurrentText2());
    m_sizeButtons[0]->setText(FullResSetResolutionText());
    m_sizeButtons[1]->setText(FensterResSetResolutionText());
    refreshDisplayLines();
}

void ResolutionDialog::changeEvent(QEvent *event)
{
    ui::ValueDialog<ResolutionValues>::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Keeps the stored values as they are, even those no widget can show. A stored kind of 7 appears
// as the first radio but stays 7 in m_working until the user clicks a radio or resets.
void ResolutionDialog::showValue(const ResolutionValues &value)
{
    m_working = value;
    // A row outside the two leaves the popup without a chosen row, as the file then gets no
    // full-screen line for it.
    m_popup->setCurrentIndex(value.zeroToZero == 0 || value.zeroToZero == 1 ? int(value.zeroToZero)
                                                                            : -1);
    showKinds();
    refreshDisplayLines();
}

// The whole copy can be handed over without flags for single fields, because m_working took the
// stored values unchanged.
void ResolutionDialog::readValue(ResolutionValues &value) const
{
    value = m_working;
}

// Brings radios, popup and size buttons in line with m_working. With full screen at kind 1 the
// popup is enabled and its size button is not; at kind 2 it is the other way round.
void ResolutionDialog::showKinds()
{
    // While this is set, chooseKind ignores calls, so showing a kind cannot be taken for choosing
    // one.
    m_showing = true;
    const qint64 full = shownKind(m_working.kinds[0]);
    const qint64 window = shownKind(m_working.kinds[1]);
    m_fullRadios[std::size_t(full)]->setChecked(true);
    m_windowRadios[std::size_t(window)]->setChecked(true);
    m_subtexts[4]->setEnabled(full == 1);
    m_popup->setEnabled(full == 1);
    // Each fixed-size button is there exactly while its page's kind is the fixed one.
    m_sizeButtons[0]->setEnabled(full == 2);
    m_sizeButtons[1]->setEnabled(window == 2);
    // Must follow the two lines above, as the labels copy the enabled state of the buttons.
    showFixedSizes();
    m_showing = false;
}

void ResolutionDialog::chooseKind(ResolutionMode mode, int kind)
{
    if (m_showing)
        return;
    // The mode's numeric value is the index into kinds, so the enum must keep 0 and 1.
    m_working.kinds[std::size_t(mode)] = kind;
    showKinds();
    refreshDisplayLines();
}

// Runs from the timer as well as after each change. The line's present text is passed in because
// fullCurrentLine gives it back when zeroToZero is neither 0 nor 1.
void ResolutionDialog::refreshDisplayLines()
{
    const QSize display = m_display ? m_display() : QSize();
    m_subtexts[1]->setText(fullCurrentLine(m_working.zeroToZero, display, m_subtexts[1]->text()));
    m_subtexts[3]->setText(shown(windowCurrentLine(display)));
}

void ResolutionDialog::showFixedSizes()
{
    // The size a fixed kind writes; greyed with its button while the kind is another.
    m_fixedSizes[0]->setText(m_working.full);
    m_fixedSizes[1]->setText(m_working.window);
    m_fixedSizes[0]->setEnabled(m_sizeButtons[0]->isEnabled());
    m_fixedSizes[1]->setEnabled(m_sizeButtons[1]->isEnabled());
}

// Opens the list on the working size of the given mode, so a size picked earlier in this dialog is
// the one it starts from. The list deletes itself on closing; the returned pointer must not be
// kept beyond that.
ScreenSizeListDialog *ResolutionDialog::openSizeList(ResolutionMode mode)
{
    const bool window = mode == ResolutionMode::Window;
    auto *list = new ScreenSizeListDialog(
        m_gameTitle, mode, window ? m_working.window : m_working.full, m_display, this);
    list->setAttribute(Qt::WA_DeleteOnClose);
    // The size goes into the working copy alone; the game gets it when this dialog is accepted.
    // The kind needs no change, as the button that leads here is enabled only for the fixed kind.
    connect(list, &ScreenSizeListDialog::chosen, this, [this, window](const QString &size) {
        (window ? m_working.window : m_working.full) = size;
        showFixedSizes();
    });
    list->open();
    return list;
}

// With kinds 2 and 2, full "1024x768" and window "800x600", a reset on the window page gives kinds
// 0 and 0, window "640x480" and full still "1024x768". The popup needs no update because
// zeroToZero is left as it was.
void ResolutionDialog::resetValues()
{
    m_working = resetResolutions(m_working, m_fullscreen);
    showKinds();
    refreshDisplayLines();
}

// The question is told the game's title and which resolution is meant; resetValues runs from the
// answer. The reset changes the working copy, so Cancel of the dialog still drops it.
void ResolutionDialog::askReset()
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = m_gameTitle;
    inputs.resolution
        = m_fullscreen ? startup::ResolutionKind::FullScreen : startup::ResolutionKind::Window;
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::ScreenResolution, inputs, this, this,
                                [this](const startup::ResetSheetAnswer &) { resetValues(); });
}

namespace {

// The order follows the members of ResolutionValues: kinds, full, window, zeroToZero. Swapping the
// two sizes would compile and exchange the modes.
ResolutionValues resolutionValuesOf(const GameSlot &g)
{
    return ResolutionValues {g.KindOfDisplay, g.Fullresolution.toString(),
                             g.Fensterresolution.toString(), g.GraphicsZeroToZero};
}

// Writes back each field that resolutionValuesOf reads; the two have to be kept in step.
void storeResolutionValues(GameSlot &g, const ResolutionValues &value)
{
    g.KindOfDisplay = value.kinds;
    g.Fullresolution = value.full;
    g.Fensterresolution = value.window;
    g.GraphicsZeroToZero = value.zeroToZero;
}

} // namespace

// The game's own fullscreen flag picks the page. Returns null for a slot that does not exist;
// otherwise the dialog is already open and deletes itself on closing.
ResolutionDialog *ResolutionDialog::openFor(QWidget *over, qint64 slot, DisplaySize display)
{
    if (!hasSlot(slot))
        return nullptr;
    const GameSlot &g = slotAt(slot);
    const ResolutionValues stored = resolutionValuesOf(g);
    auto *dialog = new ResolutionDialog(g.GameTitle.toString(), g.fullscreen, stored,
                                        std::move(display), over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(
        dialog, &ResolutionDialog::chosen, dialog, [slot](const ResolutionValues &value) {
            storeChoiceInSlot(slot, value, &resolutionValuesOf, &storeResolutionValues);
        });
    dialog->open();
    return dialog;
}

// The reset is on offer in every case, whichever value is passed.
bool ResolutionDialog::offersDefaults(bool) const
{
    return true;
}

QString ResolutionDialog::defaultsQuestion(bool) const
{
    // The sheet's own reset question asks: one question.
    return {};
}

void ResolutionDialog::resetToDefaults(bool)
{
    // Goes through askReset and not straight to resetValues: defaultsQuestion returns no text, so
    // this is where the user gets asked.
    askReset();
}

} // namespace settings
