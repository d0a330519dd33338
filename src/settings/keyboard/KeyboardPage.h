#pragma once

// The keyboard page of the current game: the keyboard mode (Auto, No layout, DOSBox internal), the
// layouts the chosen emulator offers with the game's one selected, and the buttons of the code
// page, other keyboard options and key mapper sheets.

#include <array>

#include <QList>

#include "core/EmulatorFacts.h"
#include "ui/GamePage.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {
class SegmentedWidget;
}

namespace settings {

class KeyboardPage : public ui::GamePage
{
    Q_OBJECT

public:
    explicit KeyboardPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // The emulator the page shows the game for.
    const EmulatorFacts &facts() const { return m_facts; }

Q_SIGNALS:
    // The buttons ask for their sheets on the game shown; whoever holds the page opens them.
    void codePageRequested(qint64 slot);
    void keyboardOptionsRequested(qint64 slot);
    void keyMapperRequested(qint64 slot);

private:
    void refresh();
    void fillList();
    // The layout name the list's row `row` stands for.
    QString layoutNameAt(int row) const;
    void updateToolTips();
    void storeMode(int mode);
    void storeLayout(int row);

    EmulatorFacts m_facts;
    ui::SegmentedWidget *m_mode;
    QListWidget *m_list;
    QLabel *m_note;
    std::array<QPushButton *, 3> m_buttons {};
    // The row of keyboardLayoutNames() each row of the list shows, in the order shown.
    QList<int> m_rows;
    // Set while the page itself fills or selects: those changes store nothing.
    bool m_filling = false;
};

} // namespace settings
