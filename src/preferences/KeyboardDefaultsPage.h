#pragma once

// The keyboard page of the preferences window: the keyboard of the standard profile and the layout
// games added later get. The mode (Auto, No layout, DOSBox internal), the layouts the emulator in
// use offers, the code page and the list's text size. The controls change the working copy only;
// "Set all games to this keyboard layout" (a button of the window) gives it to every game at once.

#include <optional>

#include "core/EmulatorFacts.h"
#include "preferences/PreferencesPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpacerItem;

namespace ui {
class SegmentedWidget;
class TextSizeControl;
} // namespace ui

namespace preferences {

class KeyboardDefaultsPage : public PreferencesPage
{
    Q_OBJECT

public:
    // The page offers what the emulator of `facts` knows, as it was when the window opened.
    explicit KeyboardDefaultsPage(const EmulatorFacts &facts, QWidget *parent = nullptr);

    void load(const PreferencesValues &values) override;
    void apply(PreferencesValues &values) const override;
    void retranslate() override;
    void giveUpHeight(int excess) override;

    // The working copy as it stands.
    const PreferencesValues &values() const { return m_values; }
    // "Set all games to this keyboard layout": asks, then writes the working copy into every
    // game. Returns whether it wrote.
    bool setAllGames();

private:
    void showValues();
    void fillCodePages();
    void updateEnabling();
    void showChosenRow();
    void applyTextSize(qint64 points);
    void chooseMode(int mode);
    void chooseRow(int row);
    void chooseCodePageAt(int index);
    std::optional<qint64> group() const;

    EmulatorFacts m_facts;
    PreferencesValues m_values;
    ui::SegmentedWidget *m_mode;
    QListWidget *m_list;
    // The row of the layout table each row of the list shows, in the order shown.
    QList<int> m_order;
    QLabel *m_notListed;
    ui::TextSizeControl *m_textSize;
    QCheckBox *m_useCodePage;
    QComboBox *m_codePages;
    QLabel *m_unavailable;
    QLabel *m_codePageNote;
    QLabel *m_newGamesNote;
    QLabel *m_whyOff = nullptr; // why the list or the Auto choice is grey
    QSpacerItem *m_gapOverColumns = nullptr;
    // Set while the page itself fills or selects: those changes are no choice of the user.
    bool m_filling = false;
};

} // namespace preferences
