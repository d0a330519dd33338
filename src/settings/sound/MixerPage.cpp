/*
 * Shows the mixer of one game: a strip of channel cells picks m_channel, and the group below edits
 * that channel's two volumes, link and mute. Slider, arrow and check box changes all go through
 * storeChannel(), which writes the picked channel to the game, adapts the game anew into m_shown
 * and calls fill(). fill() is the one place that brings cells, sliders, boxes and note in line
 * with m_shown and m_channel. The channel is state of the page and not of the game, and it returns
 * to master for another game or after the page was hidden.
 */
#include "settings/sound/MixerPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "settings/sound/MixerChoices.h"
#include "settings/sound/MixerLine.h"
#include "settings/sound/SoundTexts.h"
#include "startup/ResetQuestionTexts.h"
#include "ui/MeasuredLabel.h"
#include "ui/Pictures.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/ShownNumber.h"
#include "ui/SliderValue.h"
#include "ui/TileButton.h"
#include "ui/TileStrip.h"
#include "ui/UpDownArrows.h"
#include "ui/WhyOffLine.h"

namespace settings {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

template<class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The picture of a mixer channel: master, Sound Blaster, FM, GUS, PC speaker, CD audio.
QIcon mixerChannelPicture(int channel)
{
    // The order has to follow the channel numbers, as the channel is the index. A number outside
    // the table gives an empty icon.
    static const char *const pictures[]
        = {"TbMasterVolPict32", "sb16pict4", "sb_Fm32_4", "sb_gus4", "tb_Snd41", "realcd32"};
    if (channel < 0 || channel >= int(std::size(pictures)))
        return {};
    return ui::pictureIcon(QLatin1String(pictures[channel]));
}

} // namespace

// Connections to fill() are made after the first ranges and counts are set, and the closing
// retranslate() fills the page once. By then every cell, slider, box, button and the note must
// exist, because fill() and retranslate() use them without checking.
MixerPage::MixerPage(QWidget *parent)
    : ui::GamePage(parent)
    , m_strip(
          new ui::TileStrip(QStringLiteral("MixerStrip"), QStringLiteral("MixerScrollBar"), this))
    , m_scroll(m_strip->scrollBar())
    , m_group(named(new QGroupBox(this), QStringLiteral("GroupBox1")))
{
    setObjectName(QStringLiteral("ContainerMixer1"));
    m_labels[2] = named(new ui::MeasuredLabel(this), QStringLiteral("MxrLabel2"));
    QFont bold = m_labels[2]->font();
    bold.setBold(true);
    m_labels[2]->setFont(bold);
    // The title is one line and the description two: unwrapped, they take the height they need
    // whatever the width, and the volumes below keep their room.
    m_labels[3] = named(new ui::MeasuredLabel(this), QStringLiteral("MxrLabel3"));

    // The channel cells share the strip's width, as many as it has room for, at least four; each
    // as wide as its own caption where that brings every channel into sight.
    for (int i = 0; i < kMixerChannelCount; ++i) {
        m_cells[i] = named(new ui::TileButton({}, m_strip), QStringLiteral("CanvasMixer%1").arg(i));
        // Qt does not let the checked button of an auto-exclusive group be unchecked by
        // setChecked(false). fill() has to do just that when the picked channel is scrolled out of
        // sight.
        m_cells[i]->setAutoExclusive(false);
        m_cells[i]->setSingleLineCaption(true);
        m_cells[i]->setIconSize(QSize(32, 32));
        // The strip asks for room by its captions: every cell has its own channel's from the
        // start.
        m_cells[i]->setText(mixerCellCaption(i));
        m_strip->addTile(m_cells[i]);
        // A cell's index is not its channel once the strip is scrolled, so itemOfTile() translates
        // it with the scroll position at the time of the click. fill() also runs when the pick is
        // refused, as the click has already toggled the cell.
        connect(m_cells[i], &QPushButton::clicked, this, [this, i] {
            // The click only picks the channel; the cells show the pick.
            const int channel = m_strip->itemOfTile(i, m_scroll->value());
            if (!App.DasProgrammStartet && channel >= 0)
                m_channel = channel;
            fill();
        });
    }
    m_strip->setTilesFill(true);
    m_strip->setOwnTileWidths(true);
    // Every channel where the page has the room, at least four.
    m_strip->setLeastTiles(4, kMixerChannelCount);
    m_strip->setItemCount(kMixerChannelCount);
    // The scroll value ends where the last channel is in sight: with four cells shown it runs from
    // 0 to 2, and with all six shown it stays at 0.
    m_scroll->setRange(0, kMixerChannelCount - m_strip->shownTiles());
    m_scroll->setPageStep(1);
    connect(m_scroll, &QScrollBar::valueChanged, this, [this] { fill(); });
    connect(m_strip, &ui::TileStrip::shownChanged, this, [this](int cells) {
        // A smaller maximum can move the scroll value and so call fill() by itself. The call that
        // follows covers the case where the value stays but the number of cells in sight has
        // changed.
        m_scroll->setMaximum(kMixerChannelCount - cells);
        fill();
    });

    auto *grid = new QGridLayout(m_group);
    for (int side = 0; side < 2; ++side) {
        m_labels[side]
            = named(new ui::MeasuredLabel(m_group), QStringLiteral("MxrLabel%1").arg(side));
        m_labels[side]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_arrows[side]
            = new ui::UpDownArrows(QStringLiteral("UpDownArrowMxr%1").arg(side), m_group);
        m_sliders[side] = named(new QSlider(Qt::Horizontal, m_group),
                                QStringLiteral("MixerSlider%1").arg(side));
        m_sliders[side]->setRange(0, int(kLoudestVolume));
        m_sliders[side]->setPageStep(20);
        m_values[side]
            = named(new ui::MeasuredLabel(m_group), QStringLiteral("SldrText%1").arg(side));
        ui::showAsSliderValue(m_values[side], QString::number(kLoudestVolume));
        grid->addWidget(m_labels[side], side * 2, 0);
        grid->addWidget(m_arrows[side], side * 2, 1);
        grid->addWidget(m_sliders[side], side * 2, 2);
        grid->addWidget(m_values[side], side * 2, 3);
        // valueChanged() is used because it reports dragging, keys and page steps alike. It also
        // reports values set by code, which is why fill() blocks the slider's signals.
        connect(m_sliders[side], &QSlider::valueChanged, this, [this, side](int value) {
            // m_channel is read when the change runs, so one pair of sliders serves whichever
            // channel is picked at that moment.
            storeChannel(
                [this, side, value](GameSlot &g) { setMixerVolume(g, m_channel, side, value); });
        });
        connect(m_arrows[side], &ui::UpDownArrows::stepped, this, [this, side](int step) {
            storeChannel(
                [this, side, step](GameSlot &g) { stepMixerVolume(g, m_channel, side, step); });
        });
    }
    grid->setColumnStretch(2, 1);
    m_boxes[0] = named(new QCheckBox(m_group), QStringLiteral("MxrCheckbox0"));
    grid->addWidget(m_boxes[0], 4, 0, 1, 4);
    // A child of the page and not of the group: fill() disables the group for a muted channel, and
    // this box has to stay usable to lift the mute.
    m_boxes[1] = named(new QCheckBox(this), QStringLiteral("MxrCheckbox1"));
    connect(m_boxes[0], &QCheckBox::clicked, this, [this](bool on) {
        storeChannel([this, on](GameSlot &g) { g.MixerSimultan[std::size_t(m_channel)] = on; });
    });
    connect(m_boxes[1], &QCheckBox::clicked, this, [this](bool on) {
        storeChannel([this, on](GameSlot &g) { g.MixerMute[std::size_t(m_channel)] = on; });
    });

    m_note = named(new ui::MeasuredLabel(this), QStringLiteral("MixerChannelNote"));
    m_note->setWordWrap(true);
    m_note->hide();
    // It comes as the user picks a channel the run does not get, where the keyboard stays.
    ui::markAsHeardBeside(m_note);

    auto *buttons = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = named(new QPushButton(this), QStringLiteral("MixerBtn%1").arg(i));
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { pressButton(i); });
    }
    buttons->addWidget(m_buttons[0], 0, 0);
    buttons->addWidget(m_buttons[1], 0, 1);
    buttons->addWidget(m_buttons[2], 1, 0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_labels[2]);
    layout->addWidget(m_strip);
    layout->addWidget(m_labels[3]);
    layout->addWidget(m_group);
    layout->addWidget(m_note);
    layout->addWidget(m_boxes[1]);
    layout->addLayout(buttons);
    layout->addStretch();
    retranslate();
}

void MixerPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    // Compared before the base class is given the new slot, while shownSlot() still names the game
    // shown until now.
    const bool otherGame = slot != shownSlot();
    ui::GamePage::showSlot(slot, facts);
    m_facts = facts;
    // Showing the same game again while the page stays visible keeps the picked channel, so a
    // refresh does not throw the user back to master.
    if (otherGame || m_freshShow)
        m_channel = 0;
    m_freshShow = false;
    m_shown = hasSlot(slot) ? core::adaptedSettings(slotAt(slot), facts) : GameSlot {};
    fill();
}

void MixerPage::hideEvent(QHideEvent *event)
{
    m_freshShow = true;
    ui::GamePage::hideEvent(event);
}

// May be called at any time and stores nothing: the check boxes are connected by clicked(), which
// setChecked() does not emit, and the sliders are silenced while they are set.
void MixerPage::fill()
{
    const auto c = std::size_t(m_channel);
    // The cells out of sight hold the channels out of sight, so that the cells' own widths,
    // which the strip shares out, stay as it scrolls.
    const int shown = m_strip->shownTiles();
    // Goes through all six cells, not just those in sight. A cell for which itemOfTile() gives a
    // negative number keeps what it showed before.
    for (int i = 0; i < kMixerChannelCount; ++i) {
        const int channel = m_strip->itemOfTile(i, m_scroll->value());
        if (channel < 0)
            continue;
        m_cells[i]->setText(mixerCellCaption(channel));
        m_cells[i]->setIcon(mixerChannelPicture(channel));
        m_cells[i]->setToolTip(mixerChannelName(channel));
        // A cell out of sight may hold the picked channel, yet it is not checked; only one the
        // user can see shows the pick.
        m_cells[i]->setChecked(i < shown && channel == m_channel);
    }
    // Their captions set the cells' widths: the strip lays them out anew.
    m_strip->setItemCount(kMixerChannelCount);
    const std::array<qint64, 2> volumes = {m_shown.MixerLeftCrnt[c], m_shown.MixerRightCrnt[c]};
    for (int side = 0; side < 2; ++side) {
        // Without the blocker, setValue() would count as an edit by the user and call
        // storeChannel() from inside fill(). On a linked channel with 80 and 120, filling the left
        // slider would then set the right side to 80 as well.
        const QSignalBlocker quiet(m_sliders[side]);
        m_sliders[side]->setValue(int(volumes[side]));
        m_values[side]->setText(ui::shownNumber(volumes[side]));
    }
    m_boxes[0]->setChecked(m_shown.MixerSimultan[c]);
    m_boxes[1]->setChecked(m_shown.MixerMute[c]);
    // A muted channel keeps its volumes; only the mute box stays at hand.
    m_group->setEnabled(!m_shown.MixerMute[c]);
    // Given the stored game and not m_shown, because mixerChannelNote() adapts it itself and
    // compares the two.
    const QString note = hasSlot(shownSlot())
        ? mixerChannelNote(slotAt(shownSlot()), m_facts, m_channel)
        : QString();
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

void MixerPage::storeChannel(const std::function<void(GameSlot &)> &change)
{
    const qint64 slot = shownSlot();
    // A refused change still needs fill(), since the slider or box has already moved and has to
    // return to the game's value.
    if (!hasSlot(slot) || App.DasProgrammStartet) {
        fill();
        return;
    }
    // The change is tried on a copy of the shown game, so an arrow steps from the volume the user
    // sees. Only the four values of the picked channel are then copied to the stored game; writing
    // back the whole copy would also store what adaptation changed for this emulator.
    GameSlot edited = m_shown;
    change(edited);
    const auto c = std::size_t(m_channel);
    editSlot(slot, [c, &edited](GameSlot &g) {
        g.MixerLeftCrnt[c] = edited.MixerLeftCrnt[c];
        g.MixerRightCrnt[c] = edited.MixerRightCrnt[c];
        g.MixerSimultan[c] = edited.MixerSimultan[c];
        g.MixerMute[c] = edited.MixerMute[c];
    });
    m_shown = core::adaptedSettings(slotAt(slot), m_facts);
    fill();
}

QString MixerPage::resetChannelName() const
{
    return mixerChannelName(m_channel);
}

// Works on the stored game directly, unlike storeChannel(): a reset writes fixed values and does
// not build on the shown ones.
void MixerPage::resetChannels(bool allChannels)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    const int channel = m_channel;
    editSlot(slot,
             [channel, allChannels](GameSlot &g) { resetMixerVolumes(g, channel, allChannels); });
    m_shown = core::adaptedSettings(slotAt(slot), m_facts);
    fill();
}

void MixerPage::askReset()
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot))
        return;
    startup::ResetQuestionInputs inputs;
    inputs.mixerChannel = resetChannelName();
    const int channel = m_channel;
    // The sheet's box widens the reset from the picked channel to all six. Slot and channel are
    // kept from the moment of asking, so that the answer can be checked against what the page
    // shows when it arrives.
    ui::ResetSettingsSheet::ask(startup::ResetQuestion::MixerChannel, inputs, window(), this,
                                [this, slot, channel](const startup::ResetSheetAnswer &answer) {
                                    // The answer is about the game and channel it was asked for.
                                    if (shownSlot() == slot && m_channel == channel)
                                        resetChannels(answer.boxTicked);
                                });
}

// Buttons 0 and 1 only send a signal with the game's slot, leaving the dialogs to whoever is
// connected; button 2 is handled on the page. Without a game, or while App.DasProgrammStartet is
// set, a press has no effect.
void MixerPage::pressButton(int index)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || App.DasProgrammStartet)
        return;
    switch (index) {
    case 0:
        Q_EMIT mixerSettingsRequested(slot);
        break;
    case 1:
        Q_EMIT mixerRateRequested(slot);
        break;
    case 2:
        askReset();
        break;
    }
}

void MixerPage::retranslate()
{
    m_labels[0]->setText(MixerLeftText());
    m_labels[1]->setText(MixerRightText());
    m_labels[2]->setText(MixerTitleText());
    m_labels[3]->setText(MixerDescr1Text() + QLatin1Char('\n') + MixerDescr2Text().trimmed());
    m_group->setTitle(MixerLoudnModifierText());
    m_boxes[0]->setText(MixerSimultanText());
    m_boxes[1]->setText(MixerMuteThisText());
    m_buttons[0]->setText(MixerSettingsTitleText() + kEllipsis);
    m_buttons[1]->setText(MixerRateText() + kEllipsis);
    m_buttons[2]->setText(ResetLdnessAmntMenuText());
    // The cell captions, tool tips and the note are texts too, but they depend on scroll position
    // and channel, so fill() fetches them again.
    fill();
}

bool MixerPage::offersDefaults(bool) const
{
    return hasSlot(shownSlot());
}

QString MixerPage::defaultsQuestion(bool) const
{
    // The page's own reset sheet asks, with its box: one question.
    return {};
}

// Changes nothing by itself: the volumes are reset only once the sheet is answered, and the
// sheet's box decides how many channels that covers.
void MixerPage::resetToDefaults(bool)
{
    askReset();
}

} // namespace settings
