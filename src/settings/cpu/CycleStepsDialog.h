#pragma once

// The steps by which the cycle keys change the cycles while a game runs. It edits a copy and
// hands it back on OK, marked when the user changed something; OK waits while a field holds no
// step, and a line below the fields says what it takes.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/cpu/CyclesRules.h"
#include "ui/DefaultsTarget.h"
#include "ui/ValueDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

class CycleStepsDialog : public ui::ValueDialog<CycleSteps>, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // Opens on the game's steps as the emulator `facts` describe takes them.
    CycleStepsDialog(const GameSlot &stored, const EmulatorFacts &facts, QWidget *parent = nullptr);

    // The reset (after its question, or the Edit menu's): the emulator's default steps in the
    // working copy; nothing is stored.
    void resetSteps();
    void retranslate();

    // The Edit menu's "Set values to default" (and its shortcut) while the sheet is open.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

Q_SIGNALS:
    void chosen(const settings::CycleSteps &value);

protected:
    void showValue(const CycleSteps &value) override;
    void readValue(CycleSteps &value) const override;
    void emitChosen(const CycleSteps &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void askReset();
    void check();

    QString m_gameTitle;
    EmulatorFacts m_facts;
    CycleSteps m_working;
    std::array<QLabel *, 4> m_labels {}; // members 1 to 4
    QGroupBox *m_group;
    std::array<QLineEdit *, 2> m_fields {};
    QLabel *m_hint;
    QPushButton *m_reset;
};

} // namespace settings

Q_DECLARE_METATYPE(settings::CycleSteps)
