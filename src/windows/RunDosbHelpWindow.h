#pragma once

// The window before a run of DOSBox's own help: the short help or the detailed one. OK keeps the
// choice as the preference and starts the help beside the program; Cancel changes nothing.

#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;

namespace emulator {
class AuxiliaryRun;
}

namespace windows {

class RunDosbHelpWindow : public ui::ValueDialog<bool>
{
    Q_OBJECT

public:
    // `all`: the detailed help is chosen.
    explicit RunDosbHelpWindow(bool all, QWidget *parent = nullptr);

    void retranslate();

Q_SIGNALS:
    void chosen(bool all);

protected:
    void showValue(const bool &all) override;
    void readValue(bool &all) const override;
    void emitChosen(const bool &all) override { Q_EMIT chosen(all); }
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_description;
    QCheckBox *m_all;
    QLabel *m_allHint;
};

// Opens the help window over `parent`; OK starts the help on `run` (the program's own help run
// when none is given), Cancel nothing.
RunDosbHelpWindow *openRunDosbHelpWindow(QWidget *parent, emulator::AuxiliaryRun *run = nullptr);

} // namespace windows
