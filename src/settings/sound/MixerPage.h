#pragma once

// The mixer of the current game: the left and right volume, the link and the mute switch of each
// of six channels, one channel at a time, picked from a strip of channel cells. Shows the game
// as the chosen emulator takes it; a move, a step or a click stores the shown channel's values.

#include <array>

#include "core/GameSlot.h"
#include "settings/sound/MixerChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;

namespace ui {
class TileButton;
class TileStrip;
class UpDownArrows;
} // namespace ui

namespace settings {

class MixerPage : public ui::GamePage, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // The Edit menu's "Set values to default" on this page.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

    explicit MixerPage(QWidget *parent = nullptr);

    // A new game, or the page shown again, starts on the master channel.
    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    const EmulatorFacts &facts() const { return m_facts; }
    // The name of the channel the sliders show (the reset question names it), and the reset
    // itself (after the user confirmed it): the shown channel, or all six.
    QString resetChannelName() const;
    void resetChannels(bool allChannels);
    // Asks the reset question over the window and resets when the user confirms.
    void askReset();

Q_SIGNALS:
    // The further mixer settings and the mixer rate of the game in `slot` are asked for.
    void mixerSettingsRequested(qint64 slot);
    void mixerRateRequested(qint64 slot);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void fill();
    // Stores the shown channel's values after `change` made them (on the shown copy).
    void storeChannel(const std::function<void(GameSlot &)> &change);
    void pressButton(int index);

    std::array<ui::TileButton *, kMixerChannelCount> m_cells {};
    ui::TileStrip *m_strip;
    QScrollBar *m_scroll;
    QGroupBox *m_group;
    std::array<QSlider *, 2> m_sliders {};
    std::array<QLabel *, 2> m_values {};
    std::array<QLabel *, 4> m_labels {};
    // Says why the channel's level reaches nothing in a run of the game, where it does not.
    QLabel *m_note = nullptr;
    std::array<ui::UpDownArrows *, 2> m_arrows {};
    std::array<QCheckBox *, 2> m_boxes {};
    std::array<QPushButton *, 3> m_buttons {};

    EmulatorFacts m_facts;
    GameSlot m_shown;
    int m_channel = 0;
    // Set while the page is hidden: the next showing starts on the master channel.
    bool m_freshShow = true;
};

} // namespace settings
