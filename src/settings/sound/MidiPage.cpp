/*
 * Builds the MIDI page and keeps its widgets in step with one game. showSlot() takes an adapted
 * copy of the game into m_shown and rebuilds the output tiles when the emulator's list differs;
 * fill() then sets the widgets from m_shown and m_facts. A click on a tile or check box hands a
 * small change function to store(), which ends in fill() whether or not the change was taken. The
 * configuration field goes its own way through binder(). A confirmed reset runs through
 * resetValues() and so through store() as well.
 */
#include "settings/sound/MidiPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ChoiceCaptions.h"
#include "core/MorvalinthTexts.h"
#include "platform/TextCompare.h"
#include "settings/sound/MidiChoices.h"
#include "settings/sound/SoundTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/KeyboardTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SegmentedWidget.h"

namespace settings {

namespace {

// Returns the same pointer with its own type, so that a widget can be created and named within one
// initialiser or assignment.
template<class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The caption of an output's tile.
QString deviceCaption(const QString &device)
{
    static const QList<QPair<QString, QString>> captions = {
        {"alsa", "ALSA"},          {"oss", "OSS"},
        {"win32", "Windows"},      {"coreaudio", "Core Audio"},
        {"coremidi", "Core MIDI"},
    };
    for (const auto &caption : captions) {
        if (platform::sameText(caption.first, device))
            return caption.second;
    }
    // An output missing from the table is shown by its own word, so a tile is not left blank; only
    // "default" takes the shared choice caption.
    return platform::sameText(device, u"default") ? core::choiceCaption(device) : device;
}

// The tool tip shows the stored word; a screen reader is told what the row chooses, not it.
QPushButton *tile(QWidget *parent, const QString &name, const QString &caption, const QString &word,
                  const QString &description)
{
    auto *button = named(new ui::SegmentButton(caption, parent), name);
    // Qt toggles a checkable button before it emits clicked(). Whatever state that leaves, the
    // store() behind the click ends in fill(), which sets each tile from the stored word.
    button->setCheckable(true);
    button->setToolTip(word);
    button->setAccessibleDescription(description);
    return button;
}

} // namespace

// Makes no output tiles, since they depend on the emulator; the first showSlot() adds them to
// m_deviceRow. The closing retranslate() also calls fill(), so every widget and label has to exist
// by then, while m_shown and m_facts still hold their default values.
MidiPage::MidiPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_midi(named(new QCheckBox(this), QStringLiteral("MidiCb0")))
    , m_delaysysex(
          named(new QCheckBox(QStringLiteral("Delaysysex"), this), QStringLiteral("MidiCb1")))
    , m_deviceRow(new QHBoxLayout)
    , m_config(named(new QLineEdit(this), QStringLiteral("TextField1")))
    , m_reset(named(new QPushButton(this), QStringLiteral("ResetBtn")))
    , m_list(named(new QPushButton(this), QStringLiteral("ListMidiBtn")))
{
    setObjectName(QStringLiteral("ContainerMIDI1"));
    for (int i = 0; i < 6; ++i) {
        m_labels[i] = named(new ui::MeasuredLabel(this), QStringLiteral("MidiLabel%1").arg(i));
        // Label 2 is the caption in front of the configuration field and stays on one line; the
        // others have a row to themselves and may wrap.
        m_labels[i]->setWordWrap(i != 2);
    }
    QFont bold = m_labels[1]->font();
    bold.setBold(true);
    m_labels[1]->setFont(bold);

    m_deviceRow->setSpacing(0);
    auto *mpuRow = new QHBoxLayout;
    mpuRow->setSpacing(0);
    // Asked for once, with an empty argument, so these tiles stay the same whichever emulator is
    // shown later.
    m_mpuWords = mpu401Tiles({});
    for (int i = 0; i < m_mpuWords.size(); ++i) {
        auto *button
            = tile(this, QStringLiteral("CanvasMpu%1").arg(i),
                   core::choiceCaption(m_mpuWords.at(i)), m_mpuWords.at(i), ui::MpuTypeText());
        m_mpus << button;
        mpuRow->addWidget(button, 1);
        connect(button, &QPushButton::clicked, this, [this, i] {
            const QString word = m_mpuWords.value(i);
            store([word](GameSlot &g) { g.MidiMpu401 = word; });
        });
    }

    auto *configRow = new QHBoxLayout;
    configRow->addWidget(m_labels[2]);
    configRow->addWidget(m_config, 1);
    // The configuration is one key's value: one line, stored as typed.
    binder().bind(m_config, &GameSlot::MidiConfig);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addWidget(m_list);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_midi);
    layout->addLayout(m_deviceRow);
    layout->addWidget(m_labels[4]);
    layout->addLayout(mpuRow);
    layout->addWidget(m_labels[0]);
    layout->addWidget(m_labels[1]);
    layout->addLayout(configRow);
    layout->addWidget(m_labels[3]);
    layout->addWidget(m_delaysysex);
    layout->addWidget(m_labels[5]);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_midi, &QCheckBox::clicked, this, [this](bool on) {
        // Switching off overwrites MidiDevice with "none", and the former output is not kept here.
        // Switching on therefore has to ask midiDeviceWhenSwitchedOn() for one.
        const QString device = on ? midiDeviceWhenSwitchedOn(m_facts) : QStringLiteral("none");
        store([device](GameSlot &g) { g.MidiDevice = device; });
    });
    connect(m_delaysysex, &QCheckBox::clicked, this,
            [this](bool on) { store([on](GameSlot &g) { g.MidiDelaysysex = on; }); });
    connect(m_reset, &QPushButton::clicked, this, [this] {
        if (!App.DasProgrammStartet)
            askReset();
    });
    connect(m_list, &QPushButton::clicked, this, [this] { Q_EMIT midiListRequested(); });
    retranslate();
}

void MidiPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    ui::GamePage::showSlot(slot, facts);
    m_facts = facts;
    // The page shows the adapted copy and leaves the stored game as it is. Without a game a
    // default GameSlot stands in, so fill() needs no case of its own for that.
    m_shown = hasSlot(slot) ? core::adaptedSettings(slotAt(slot), facts) : GameSlot {};
    // The outputs are this platform's; the tiles follow the emulator's list.
    const QStringList words = midiDeviceTiles(facts);
    // A click on an output tile comes back here through store() with the same facts. Keeping the
    // tiles while the list is equal means the clicked button is not deleted while its own signal
    // is still being handled.
    if (words != m_deviceWords) {
        // Deleting a widget also takes it out of its layout, so only the pointer list remains to
        // be cleared.
        qDeleteAll(m_devices);
        m_devices.clear();
        m_deviceWords = words;
        for (int i = 0; i < words.size(); ++i) {
            auto *button
                = tile(this, QStringLiteral("CanvasMIDI%1").arg(i), deviceCaption(words.at(i)),
                       words.at(i), ui::MidiOutputDeviceText());
            m_devices << button;
            m_deviceRow->addWidget(button, 1);
            connect(button, &QPushButton::clicked, this, [this, i] {
                const QString word = m_deviceWords.value(i);
                store([word](GameSlot &g) { g.MidiDevice = word; });
            });
        }
    }
    fill();
}

// Stores nothing: the page listens to clicked(), which setChecked() does not emit.
void MidiPage::fill()
{
    // Any spelling that sameText() takes for "none" becomes the exact word here, because the check
    // box below compares with a plain !=. Other values pass through shownMidiDevice(), so the tile
    // marked is the output shown for this emulator.
    const QString device = platform::sameText(m_shown.MidiDevice, u"none")
        ? QStringLiteral("none")
        : shownMidiDevice(m_shown.MidiDevice.toString(), m_facts);
    const QString mpu = shownMpu401(m_shown.MidiMpu401.toString(), m_facts);
    m_midi->setChecked(device != QLatin1String("none"));
    for (int i = 0; i < m_devices.size(); ++i)
        m_devices.at(i)->setChecked(platform::sameText(m_deviceWords.at(i), device));
    for (int i = 0; i < m_mpus.size(); ++i)
        m_mpus.at(i)->setChecked(platform::sameText(m_mpuWords.at(i), mpu));
    m_labels[0]->setText(mpu401Explanation(mpu));
    // Where the emulator does not offer the option, the box and its text are hidden, but the
    // game's value stays untouched.
    const bool delay = delaysysexOffered(m_facts);
    m_delaysysex->setVisible(delay);
    m_labels[5]->setVisible(delay);
    m_delaysysex->setChecked(m_shown.MidiDelaysysex);
}

// The fill() after a refused change matters too: the click has already toggled its widget, which
// has to go back to the game's value.
void MidiPage::store(const std::function<void(GameSlot &)> &change)
{
    if (storeInShownGame(change))
        showSlot(shownSlot(), m_facts);
    else
        fill();
}

void MidiPage::resetValues()
{
    const EmulatorFacts facts = m_facts;
    store([facts](GameSlot &g) { resetMidiSettings(g, facts); });
}

void MidiPage::askReset()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::MidiDevice, {}, window(), this,
                                [this, slot](const startup::ResetSheetAnswer &) {
                                    // The page may show another game by the time the answer comes;
                                    // the answer is then dropped.
                                    if (shownSlot() == slot)
                                        resetValues();
                                });
}

void MidiPage::retranslate()
{
    m_midi->setText(MidiDeviceSubtext());
    m_labels[1]->setText(MidiConfigSubtext());
    m_labels[2]->setText(MidiConfigText());
    m_labels[3]->setText(MidiConfigDescrtext1() + QLatin1Char('\n') + MidiConfigDescrtext2());
    m_labels[4]->setText(MpuSubtext());
    m_labels[5]->setText(MidiDelaySubtext());
    m_reset->setText(core::SetValuesToDefaultText() + QChar(0x2026));
    m_list->setText(ListMidiDbText());
    for (QPushButton *mpu : std::as_const(m_mpus))
        mpu->setAccessibleDescription(ui::MpuTypeText());
    for (QPushButton *device : std::as_const(m_devices))
        device->setAccessibleDescription(ui::MidiOutputDeviceText());
    // Needed for the MPU-401 explanation in label 0, which is set in fill() alone.
    fill();
}

bool MidiPage::offersDefaults(bool) const
{
    return hasSlot(shownSlot());
}

QString MidiPage::defaultsQuestion(bool) const
{
    return startup::resetQuestionText(startup::ResetQuestion::MidiDevice);
}

// Resets at once, without a sheet: the question for this way in is the text from
// defaultsQuestion().
void MidiPage::resetToDefaults(bool)
{
    resetValues();
}

} // namespace settings
