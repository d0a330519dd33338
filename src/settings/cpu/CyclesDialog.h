#pragma once

// The fixed cycle count of a game, in thousands, on a slider whose maximum the user raises or
// lowers by one thousand after a question, or typed: a typed count beyond the maximum takes the
// maximum with it. It edits a copy of the mode, the count and the maximum
// and hands them back on OK, marked when the user changed something.

#include <array>

#include "settings/cpu/CyclesRules.h"
#include "ui/ValueDialog.h"

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace ui {
class UpDownArrows;
}

namespace settings {

class CyclesDialog : public ui::ValueDialog<CyclesChoice>
{
    Q_OBJECT

public:
    explicit CyclesDialog(const GameSlot &stored, QWidget *parent = nullptr);

    void retranslate();

Q_SIGNALS:
    void chosen(const settings::CyclesChoice &value);

protected:
    void showValue(const CyclesChoice &value) override;
    void readValue(CyclesChoice &value) const override;
    void emitChosen(const CyclesChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void chooseCount(qint64 count);
    void askMaximum(bool raise);
    void askReset();

    CyclesChoice m_working;
    std::array<QLabel *, 3> m_labels {};
    ui::UpDownArrows *m_arrows;
    QSlider *m_slider;
    QSpinBox *m_countField;
    std::array<QPushButton *, 2> m_maximumButtons {};
    QPushButton *m_reset;
};

} // namespace settings

Q_DECLARE_METATYPE(settings::CyclesChoice)
