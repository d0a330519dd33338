#pragma once

// The mouse sensitivities of one game on working copies: the horizontal value and, where the
// emulator reads it, the vertical one with the switch that turns it on. OK hands back all three;
// Cancel, Esc and closing change nothing. The shape (with or without the vertical row) is fixed
// when the sheet opens.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/input/InputChoices.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QFont;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace ui {
class UpDownArrows;
}

namespace settings {

// The mouse's two sensitivity rows as the input page and this sheet lay them out: each row its
// caption, step arrows, slider and value, over the slider's end labels. `labels` holds the two
// values, then the first slider's low and high end, then the second's. The values take the font
// `valueFont`.
QGridLayout *mouseSensitivityGrid(const std::array<QWidget *, 2> &captions,
                                  const std::array<ui::UpDownArrows *, 2> &arrows,
                                  const std::array<QSlider *, 2> &sliders,
                                  const std::array<QLabel *, 6> &labels, const QFont &valueFont);

class MouseSensitivitySheet : public ui::ValueDialog<MouseSensitivityChoice>
{
    Q_OBJECT

public:
    // Opens on the game's values `stored` as the emulator `facts` takes them.
    MouseSensitivitySheet(const GameSlot &stored, const EmulatorFacts &facts,
                          QWidget *parent = nullptr);

    // The sheet's reset (its button and the Edit menu): 100, 100 and no vertical value; nothing is
    // stored until OK.
    void resetValues();
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::MouseSensitivityChoice &value);

protected:
    void showValue(const MouseSensitivityChoice &value) override;
    void readValue(MouseSensitivityChoice &value) const override;
    void emitChosen(const MouseSensitivityChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void step(int row, int step);
    void updateVerticalEnabled();

    MouseSensitivityRange m_range;
    QLabel *m_title;
    QLabel *m_caption;
    QCheckBox *m_useVertical;
    std::array<QSlider *, 2> m_sliders {};
    std::array<ui::UpDownArrows *, 2> m_arrows {};
    std::array<QLabel *, 6> m_subLabels {};
    QPushButton *m_reset;
};

} // namespace settings
