/*
 * Shows the memory settings of the current game and stores the user's changes to them. Data runs
 * in a circle: a control's signal leads to store(), which changes the game and calls refresh(),
 * and refresh() adapts the game to the emulator, has memoryPageState() work out the display and
 * fills the controls from it. The page thus shows what the emulator would be given, which may
 * differ from what is stored. m_state keeps the last display, and the loadfix handlers go on from
 * it. Filling must happen with signals blocked, or showing a game would alter it.
 */
#include "settings/memory/MemoryPage.h"
#include "core/ProgramMessages.h"

#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "emulator/EmulatorCheckTexts.h"
#include "platform/ModifierKeys.h"
#include "settings/memory/MemTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/AccessibleNames.h"
#include "ui/ControlFit.h"
#include "ui/FieldText.h"
#include "ui/KeyboardTexts.h"
#include "ui/LabelFontStyle.h"
#include "ui/MeasuredLabel.h"
#include "ui/OptionKeyWatch.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SeparatorLine.h"
#include "ui/SliderValue.h"
#include "ui/UpDownArrows.h"

namespace settings {

namespace {

QLabel *label(const QString &name, QWidget *parent)
{
    auto *l = new ui::MeasuredLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

MemoryPage::MemoryPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_sizeRow(new QWidget(this))
    , m_slider(new QSlider(Qt::Horizontal, m_sizeRow))
    , m_sizeButton(new QPushButton(this))
    , m_loadfix(new QCheckBox(this))
    , m_loadfixField(new QLineEdit(this))
    , m_emsWords(new QComboBox(this))
    , m_reset(new QPushButton(this))
{
    // The order matters: the layout and the connections use labels, switches and arrows that
    // buildControls() creates, and retranslate() ends in a refresh() that touches nearly every
    // control.
    setObjectName(QStringLiteral("ContainerMem1"));
    buildControls();
    layOutControls();
    connectControls();
    retranslate();
}

void MemoryPage::buildControls()
{
    m_sizeRow->setObjectName(QStringLiteral("MemSizeRow"));
    // Label 1, sub-label 0, the first arrows, the slider and the note belong to m_sizeRow, so
    // followOptionKey() hides them in one go. The other controls sit on the page itself.
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]
            = label(QStringLiteral("MemLabel") + QString::number(i), i == 1 ? m_sizeRow : this);
    for (std::size_t i = 0; i < m_subLabels.size(); ++i)
        m_subLabels[i]
            = label(QStringLiteral("MemSubLabel") + QString::number(i), i == 0 ? m_sizeRow : this);
    for (std::size_t i = 0; i < m_switches.size(); ++i) {
        m_switches[i] = new QCheckBox(this);
        m_switches[i]->setObjectName(QStringLiteral("MemCb") + QString::number(i));
    }
    m_arrows[0] = new ui::UpDownArrows(QStringLiteral("MemUpDown0"), m_sizeRow);
    m_arrows[1] = new ui::UpDownArrows(QStringLiteral("MemUpDown1"), this);
    m_slider->setObjectName(QStringLiteral("MemSlider"));
    m_sizeButton->setObjectName(QStringLiteral("MemSizeBtn"));
    m_loadfix->setObjectName(QStringLiteral("MemLfCb"));
    m_loadfixField->setObjectName(QStringLiteral("MemField"));
    m_emsWords->setObjectName(QStringLiteral("MemPopup"));
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    // In a dialog, Enter could otherwise press one of these buttons while the user is typing an
    // amount.
    m_sizeButton->setAutoDefault(false);
    m_reset->setAutoDefault(false);

    // Labels 0, 2 and 4 head the three sections: memory amount, loadfix and extended memory.
    for (const std::size_t bold : {0, 2, 4})
        ui::setFontStyle(m_labels[bold], true, false);
    // Sub-label 0 is passed over: it shows the slider's value and is no explanation.
    for (std::size_t i = 1; i < m_subLabels.size(); ++i)
        ui::setFontStyle(m_subLabels[i], false, true);
    m_labels[0]->setWordWrap(true);
    m_labels[5]->setWordWrap(true);
    m_subLabels[1]->setWordWrap(true);
    m_labels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The page wraps its captions; this one stands beside the slider and keeps a readable column.
    ui::keepParagraphReadable(m_labels[1]);
    m_sizeNote = label(QStringLiteral("MemSizeNote"), m_sizeRow);
    m_sizeNote->setWordWrap(true);
    // A first range up to 63 MB; refresh() sets the one that fits the emulator.
    m_slider->setRange(0, 6);
    m_slider->setSingleStep(1);
    // More than the slider has positions, so a page step goes straight to the end of the range.
    m_slider->setPageStep(20);
    // With tracking on, valueChanged comes during a drag too, so the sizes passed on the way are
    // stored and the text beside the slider keeps up.
    m_slider->setTracking(true);
    m_slider->setTickPosition(QSlider::NoTicks);
    // A screen reader reads the size the slider stands at, as the label under it shows it.
    ui::readSliderValueFrom(m_slider, m_subLabels[0]);
    ui::readSliderPositionsAs(m_slider, [](int position) {
        return position >= 0 && position < memsizeSteps().size()
            ? memsizeText(memsizeSteps().at(position))
            : QString();
    });
    // The slider gives way before its caption when the page is narrow.
    m_slider->setMinimumWidth(120);
    // As many characters as typedLoadfix() converts digits, so what is typed here stays within its
    // conversion.
    m_loadfixField->setMaxLength(12);
    m_loadfixField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_loadfixField->setFixedWidth(ui::fieldWidthFor(m_loadfixField, QStringLiteral("0000000")));
    m_sizeButton->hide();
}

void MemoryPage::layOutControls()
{
    auto *sizeGrid = new QGridLayout(m_sizeRow);
    sizeGrid->setContentsMargins(0, 0, 0, 0);
    // Spare width goes to the slider's column; the caption, the arrows and the value keep what
    // they need.
    sizeGrid->setColumnStretch(2, 1);
    sizeGrid->addWidget(m_labels[1], 0, 0);
    sizeGrid->addWidget(m_arrows[0], 0, 1);
    sizeGrid->addWidget(m_slider, 0, 2);
    sizeGrid->addWidget(m_subLabels[0], 0, 3);
    // The second row starts under the slider and spans the value's column as well.
    sizeGrid->addWidget(m_sizeNote, 1, 2, 1, 2);

    auto *loadfixRow = new QHBoxLayout;
    loadfixRow->addWidget(m_loadfix);
    loadfixRow->addWidget(m_arrows[1]);
    loadfixRow->addWidget(m_loadfixField);
    loadfixRow->addWidget(m_labels[3]);
    loadfixRow->addStretch(1);

    // The check box and the popup with its label share this place; refresh() shows one form or the
    // other, depending on whether the emulator takes a word for EMS.
    auto *emsRow = new QHBoxLayout;
    emsRow->addWidget(m_switches[1]);
    emsRow->addWidget(m_labels[6]);
    emsRow->addWidget(m_emsWords);
    emsRow->addStretch(1);
    // Each switch with its explanation beside it.
    auto *switches = new QGridLayout;
    switches->setColumnStretch(1, 1);
    switches->addWidget(m_switches[0], 0, 0);
    switches->addWidget(m_subLabels[2], 0, 1);
    switches->addLayout(emsRow, 1, 0);
    switches->addWidget(m_subLabels[3], 1, 1);
    switches->addWidget(m_switches[2], 2, 0);
    switches->addWidget(m_subLabels[4], 2, 1);

    auto *resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    resetRow->addWidget(m_reset);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_labels[0]);
    layout->addWidget(m_sizeRow);
    layout->addWidget(m_sizeButton);
    layout->addWidget(ui::separatorLine(this, QStringLiteral("Separator1")));
    layout->addWidget(m_labels[2]);
    layout->addLayout(loadfixRow);
    layout->addWidget(m_subLabels[1]);
    layout->addWidget(ui::separatorLine(this, QStringLiteral("Separator2")));
    layout->addWidget(m_labels[4]);
    layout->addWidget(m_labels[5]);
    layout->addLayout(switches);
    layout->addStretch(1);
    layout->addLayout(resetRow);
}

void MemoryPage::connectControls()
{
    // Every control is filled with its signals blocked: only the user's own moves store.
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        // The position is an index into memsizeSteps(), and at() requires a valid one.
        if (position >= 0 && position < memsizeSteps().size())
            store([size = memsizeSteps().at(position)](GameSlot &g) { g.Memsize = size; });
    });
    connect(m_arrows[0], &ui::UpDownArrows::up, this, [this] { stepMemsize(true); });
    connect(m_arrows[0], &ui::UpDownArrows::down, this, [this] { stepMemsize(false); });
    connect(m_arrows[1], &ui::UpDownArrows::up, this, [this] { stepLoadfix(true); });
    connect(m_arrows[1], &ui::UpDownArrows::down, this, [this] { stepLoadfix(false); });
    connect(m_loadfix, &QCheckBox::clicked, this,
            [this](bool on) { store([on](GameSlot &g) { g.UseLoadfix = on; }); });
    // textEdited comes from the user's typing only, not from setText(), so refilling the field
    // does not store again.
    connect(m_loadfixField, &QLineEdit::textEdited, this, &MemoryPage::loadfixTyped);
    // What is no amount gives way to the last one taken when the user leaves the field.
    connect(m_loadfixField, &QLineEdit::editingFinished, this,
            [this] { m_loadfixField->setText(QString::number(m_state.loadfixAmount)); });
    for (std::size_t i = 0; i < m_switches.size(); ++i)
        connect(m_switches[i], &QCheckBox::clicked, this, [this, i](bool on) {
            // EMS is kept in two places, the switch and the word, so switch 1 goes through
            // storeEmsSwitch(). Setting MemVar[1] alone would let the two disagree.
            store([i, on](GameSlot &g) {
                if (i == 1)
                    storeEmsSwitch(g, on);
                else
                    g.MemVar[i] = on;
            });
        });
    // activated reports a choice by the user, not an index set by the program. The test for an
    // empty word spares the game a needless store for a row that stands for nothing.
    connect(m_emsWords, &QComboBox::activated, this, [this](int row) {
        if (!emsWordOfRow(row).isEmpty())
            store([row](GameSlot &g) { storeEmsRow(g, row); });
    });
    connect(m_reset, &QPushButton::clicked, this, &MemoryPage::askReset);
    connect(m_sizeButton, &QPushButton::clicked, this,
            [this] { Q_EMIT memsizeRequested(shownSlot()); });

    followChangesOfShownGame([this] { refresh(); });
    new ui::OptionKeyWatch(
        this, [this] { followOptionKey(); }, false);
}

void MemoryPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    m_facts = facts;
    ui::GamePage::showSlot(slot, facts);
    // Comes last because it works from m_facts and shownSlot(), which have to belong to the new
    // game by then.
    refresh();
}

// Ends in refresh() because the popup has lost its chosen row by then, and because the title and
// the size text are put together from translated parts.
void MemoryPage::retranslate()
{
    // Room for the widest amount in the language shown, whose unit may be longer than "MB".
    ui::showAsSliderValue(m_subLabels[0], memsizeText(1024));
    m_labels[1]->setText(MemAllocatedText());
    m_labels[2]->setText(LoadfixTitleText());
    m_labels[3]->setText(KilobyteTextLong());
    m_labels[4]->setText(MemExtendedSettingsText());
    m_labels[5]->setText(MemSubtext());
    m_labels[6]->setText(QStringLiteral("EMS:"));
    m_subLabels[1]->setText(LoadfixSubText());
    m_subLabels[2]->setText(MemXmsSubtext());
    m_subLabels[3]->setText(MemEmsSubtext());
    m_subLabels[4]->setText(MemUmbSubtext());
    m_loadfix->setText(LoadfixText());
    // The check box before it names itself; the field is read by what it holds.
    m_loadfixField->setAccessibleName(ui::LoadfixAmountText());
    m_switches[0]->setText(EnableXMSText());
    m_switches[1]->setText(EnableEMSText());
    m_switches[2]->setText(EnableUMBText());
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    m_sizeButton->setText(ChooseMemsizeText());
    {
        // Clearing and filling move the popup's current index; nobody should hear of these passing
        // values.
        const QSignalBlocker blocker(m_emsWords);
        m_emsWords->clear();
        // The order has to match emsWordOfRow(). The separator goes in at row 3 afterwards and
        // pushes "False" from there to row 4.
        m_emsWords->addItems(
            {MemEmsTrueText(), MemEmsboardText(), MemEmm386Text(), MemEmsFalseText()});
        // The separator stands between the words that switch EMS on and the one that does not.
        m_emsWords->insertSeparator(kEmsSeparatorRow);
    }
    refresh();
}

// Reads the stored game, works on an adapted copy and writes nothing back, so looking at a game
// under an emulator with a lower limit leaves its stored size alone.
void MemoryPage::refresh()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot)) {
        m_labels[0]->setText(MemAllocatedTitleText());
        return;
    }
    m_labels[0]->setText(core::replacePlaceholder(MemAllocatedTitleText(), u"#GameTitle",
                                                  slotAt(slot).GameTitle.toString()));

    // What the configuration file gets: the page shows no value the emulator would not take.
    const GameSlot shown = core::settingsForConfigFile(core::adaptedSettings(slotAt(slot), m_facts),
                                                       m_facts, slotAt(0));
    // Kept beyond this call: the loadfix arrows count from its amount, and the field returns to it
    // when the user leaves.
    m_state = memoryPageState(shown, m_facts, emulator::CvsVersion);

    const QList<QWidget *> controls = {m_slider,      m_loadfix,     m_loadfixField, m_emsWords,
                                       m_switches[0], m_switches[1], m_switches[2]};
    // The blockers last until the function returns. Without them setRange() alone could store a
    // size: a slider at position 11 that gets a range up to 6 moves to 6 and reports it, and the
    // game would be set to 63 MB.
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(std::size_t(controls.size()));
    for (QWidget *control : controls)
        blockers.emplace_back(control);
    // The range comes before the value, since a slider cuts a value to its present range: position
    // 11 set while the range still ends at 6 would become 6.
    m_slider->setRange(0, m_state.largestPosition);
    m_slider->setValue(m_state.sizePosition);
    m_subLabels[0]->setText(m_state.sizeText);
    m_sizeNote->setText(m_state.sizeNote);
    m_sizeNote->setVisible(!m_state.sizeNote.isEmpty());
    m_loadfix->setChecked(m_state.loadfix);
    ui::showInField(m_loadfixField, QString::number(m_state.loadfixAmount), shownSlot());
    // The amount can be changed only while loadfix is on; its check box stays usable to switch it
    // on.
    for (QWidget *w : {static_cast<QWidget *>(m_loadfixField), static_cast<QWidget *>(m_arrows[1]),
                       static_cast<QWidget *>(m_subLabels[1])})
        w->setEnabled(m_state.loadfix);
    for (std::size_t i = 0; i < m_switches.size(); ++i)
        m_switches[i]->setChecked(m_state.switches[i]);
    // Row numbers count the separator, so "False" is 4 here as in emsRowOf().
    m_emsWords->setCurrentIndex(m_state.emsRow);
    m_switches[1]->setVisible(!m_state.emsWordForm);
    m_switches[1]->setEnabled(!m_state.emsWordForm);
    m_labels[6]->setVisible(m_state.emsWordForm);
    m_emsWords->setVisible(m_state.emsWordForm);
    m_emsWords->setEnabled(m_state.emsWordForm);
}

// The way to the game for the page's controls. The refresh follows only when storeInShownGame()
// returns true, and it shows the stored value as the emulator takes it.
void MemoryPage::store(const std::function<void(GameSlot &)> &change)
{
    if (storeInShownGame(change))
        refresh();
}

void MemoryPage::stepMemsize(bool up)
{
    // Steps from where the slider stands, not from the stored size. A game with 100 MB stands at
    // 63 MB's position, so up stores 96 and down stores 32.
    if (const auto size = memsizeAfterArrow(m_slider->value(), up, m_facts))
        store([size = *size](GameSlot &g) { g.Memsize = size; });
}

void MemoryPage::stepLoadfix(bool up)
{
    // Counts from the amount shown: a game with no amount shows 64, and one press up stores 65.
    const qint64 amount = loadfixAfterArrow(m_state.loadfixAmount, up);
    store([amount](GameSlot &g) { g.Loadfix = amount; });
}

void MemoryPage::loadfixTyped(const QString &text)
{
    // An emptied field or a letter stores nothing and leaves the text as typed, so the user can go
    // on; the last amount returns on leaving the field. A valid entry is stored with each
    // keystroke: typing 128 stores 1, 12 and then 128.
    const std::optional<qint64> amount = typedLoadfix(text);
    if (!amount)
        return;
    store([amount = *amount](GameSlot &g) { g.Loadfix = amount; });
}

void MemoryPage::askReset()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || App.DasProgrammStartet)
        return;
    // The sheet answers through a callback, and the page may show another game by then. The slot
    // noted before asking is compared with the one shown, so the reset cannot reach a game the
    // question was not about.
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::Memory, {}, window(), this,
                                [this, slot](const startup::ResetSheetAnswer &) {
                                    if (shownSlot() == slot)
                                        resetToDefaults();
                                });
}

void MemoryPage::resetToDefaults()
{
    // Goes through store() like a single change, so the controls show the defaults at once. The
    // lambda holds its own copy of the facts, which decide the EMS word.
    store([facts = m_facts](GameSlot &g) { resetMemoryChoices(g, facts); });
}

void MemoryPage::followOptionKey()
{
    // Asks for the key's present state instead of counting presses and releases, so a missed
    // release is put right at the next call. The row and the button are never shown together.
    const bool held = platform::optionKeyHeld();
    m_sizeButton->setVisible(held);
    m_sizeRow->setVisible(!held);
}

bool MemoryPage::offersDefaults(bool) const
{
    // The same two conditions askReset() checks before it opens its sheet. The argument makes no
    // difference on this page.
    return !App.DasProgrammStartet && hasSlot(shownSlot());
}

QString MemoryPage::defaultsQuestion(bool) const
{
    // The same question askReset() puts, so both ways to the defaults read alike.
    return startup::resetQuestionText(startup::ResetQuestion::Memory);
}

void MemoryPage::resetToDefaults(bool)
{
    // Resets without asking; the question comes from defaultsQuestion() and has to be put
    // beforehand.
    resetToDefaults();
}

} // namespace settings
