#pragma once

// The further mixer settings of a game: the block size (the sizes the emulator takes, stepped by
// the arrows over the powers of two), the prebuffer and the no-sound switch.

#include <array>

#include <QList>

#include "core/EmulatorFacts.h"
#include "settings/sound/MixerChoices.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace settings {

class MixerSettingsDialog : public ui::ValueDialog<MixerOtherSettings>
{
    Q_OBJECT

public:
    // Opens on `shown` (the game's values as the emulator takes them).
    MixerSettingsDialog(const MixerOtherSettings &shown, const EmulatorFacts &facts,
                        QWidget *parent = nullptr);

    // Opens the dialog over `over` for the game in `slot`; OK stores into that game.
    static MixerSettingsDialog *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);

    // The dialog's reset (its button after the question, and the Edit menu): the working value
    // becomes the emulator's defaults; nothing is stored.
    void resetValues();
    // The Edit menu's reset item while the dialog is open.
    static QString resetMenuTitle();
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::MixerOtherSettings &value);

protected:
    void showValue(const MixerOtherSettings &value) override;
    void readValue(MixerOtherSettings &value) const override;
    void emitChosen(const MixerOtherSettings &value) override { Q_EMIT chosen(value); }

private:
    void stepBlockSize(int step);
    void stepPrebuffer(int step);
    void showLabels();

    EmulatorFacts m_facts;
    QList<qint64> m_sizes;
    std::array<QLabel *, 3> m_labels {};
    std::array<QSlider *, 2> m_sliders {};
    std::array<QLabel *, 2> m_values {};
    QCheckBox *m_nosound;
    QPushButton *m_reset;
};

} // namespace settings
