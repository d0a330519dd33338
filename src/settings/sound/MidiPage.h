#pragma once

// The MIDI output of the current game: whether there is one and which of this platform's outputs,
// the MPU-401 interface the game finds, a configuration text for the output and, where the
// emulator reads it, "delaysysex". Shows the game as the chosen emulator takes it; a click or an
// edit stores one value.

#include <array>

#include <QList>

#include "core/GameSlot.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QHBoxLayout;

namespace settings {

class MidiPage : public ui::GamePage, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // The Edit menu's "Set values to default" on this page.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

    explicit MidiPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    const EmulatorFacts &facts() const { return m_facts; }
    // The page's reset (after the user confirmed it): output, interface and configuration.
    void resetValues();
    // Asks the reset question over the window and resets when the user confirms.
    void askReset();

Q_SIGNALS:
    // The list of the host's MIDI devices is asked for.
    void midiListRequested();

private:
    void fill();
    void store(const std::function<void(GameSlot &)> &change);

    QCheckBox *m_midi;
    QCheckBox *m_delaysysex;
    QHBoxLayout *m_deviceRow;
    QList<QPushButton *> m_devices;
    QList<QPushButton *> m_mpus;
    std::array<QLabel *, 6> m_labels {};
    QLineEdit *m_config;
    QPushButton *m_reset;
    QPushButton *m_list;

    EmulatorFacts m_facts;
    GameSlot m_shown;
    QStringList m_deviceWords;
    QStringList m_mpuWords;
};

} // namespace settings
