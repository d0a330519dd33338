#pragma once

// The DOSBox-X VGA options of one game: the VGA BIOS size override (0 to 32) and three switches.
// A stored size outside 0 to 32 is shown within it and stays stored until the user moves it. The
// palette switch is off for the Vadi build, and a notice says the options are DOSBox-X's where
// another emulator is chosen.

#include <array>

#include "core/EmulatorFacts.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;
class QSlider;

namespace ui {
class UpDownArrows;
}

namespace settings {

struct VgaOptions
{
    qint64 biosSize = 0;
    bool resizeDelay = false;
    bool resizeOnIncrease = false;
    bool paletteOnFullLoad = false;
    bool operator==(const VgaOptions &) const = default;
};

class VgaOptionsDialog : public ui::ValueDialog<VgaOptions>
{
    Q_OBJECT

public:
    VgaOptionsDialog(const EmulatorFacts &facts, const VgaOptions &stored,
                     QWidget *parent = nullptr);
    // Opens the dialog over the window `over` on the game in `slot`; OK stores into that slot.
    static VgaOptionsDialog *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::VgaOptions &value);

protected:
    void showValue(const VgaOptions &value) override;
    void readValue(VgaOptions &value) const override;
    void emitChosen(const VgaOptions &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void showSize(qint64 size);

    EmulatorFacts m_facts;
    qint64 m_size = 0;
    qint64 m_openedSize = 0;
    std::array<QLabel *, 2> m_labels {};
    std::array<QLabel *, 3> m_scale {};
    std::array<QLabel *, 4> m_descriptions {};
    std::array<QCheckBox *, 3> m_boxes {};
    QSlider *m_slider;
    ui::UpDownArrows *m_arrows;
};

} // namespace settings
