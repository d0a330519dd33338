#pragma once

// The parameters of the automatic cycles modes of a game: the real-mode count, the protected-mode
// percentage and the limit, each with a box that says whether it is used. It edits a copy and
// hands it back on OK, marked when the user changed something.

#include <array>
#include <functional>

#include "core/EmulatorFacts.h"
#include "settings/cpu/CyclesRules.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace settings {

class AdvancedCyclesDialog : public ui::ValueDialog<AdvancedCycles>
{
    Q_OBJECT

public:
    // Opens on the game's values as the emulator `facts` describe takes them.
    AdvancedCyclesDialog(const GameSlot &stored, const EmulatorFacts &facts,
                         QWidget *parent = nullptr);

    // The Edit menu's reset while the dialog is open: the values of a new game in the working
    // copy; nothing is stored.
    void resetToStandard();
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::AdvancedCycles &value);

protected:
    void showValue(const AdvancedCycles &value) override;
    void readValue(AdvancedCycles &value) const override;
    void emitChosen(const AdvancedCycles &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void change(const std::function<void(AdvancedCycles &)> &edit);

    QString m_gameTitle;
    QString m_mode;
    AdvancedCycles m_working;
    std::array<QLabel *, 2> m_texts {};
    std::array<QLabel *, 2> m_subtexts {};
    QLabel *m_noRealMode = nullptr; // why the real-mode count is grey
    std::array<QCheckBox *, 3> m_boxes {};
    std::array<QLineEdit *, 2> m_fields {};
    QComboBox *m_percent;
};

} // namespace settings

Q_DECLARE_METATYPE(settings::AdvancedCycles)
