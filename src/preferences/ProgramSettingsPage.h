#pragma once

// The page of the program's own settings: minimising, the Toolbox drive letter, the run delay.

#include "preferences/PreferencesPage.h"

class QCheckBox;
class QComboBox;

namespace preferences {

class ProgramSettingsPage : public PreferencesPage
{
    Q_OBJECT

public:
    explicit ProgramSettingsPage(QWidget *parent = nullptr);

    void load(const PreferencesValues &values) override;
    void apply(PreferencesValues &values) const override;
    void retranslate() override;

private:
    QCheckBox *m_minimize;
    QLabel *m_letterBefore;
    QComboBox *m_letter;
    QLabel *m_letterAfter;
    QLabel *m_delayBefore;
    QComboBox *m_delay;
    QLabel *m_delayAfter;
    QLabel *m_delaySubtext;
};

} // namespace preferences
