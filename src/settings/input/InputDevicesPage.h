#pragma once

// The input-devices page of the current game: the joystick type as a row of tiles with the
// four-axis choice, the joystick options and the dead zone on three tabs, the mouse lock and the
// mouse sensitivities. Shows the game as the chosen emulator takes it; a click stores one value.
// While Alt is held (the Option key's stand-in) or the mouse-sensitivity sheet is open, the button
// that opens the sheet stands in place of the sensitivity rows.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/input/InputChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

namespace ui {
class UpDownArrows;
}

namespace settings {

class InputDevicesPage : public ui::GamePage, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // The Edit menu's "Set values to default" on this page.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

    explicit InputDevicesPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // The page's reset and the Edit menu's: the mouse and the joystick defaults of the game shown.
    void resetToDefaults();
    // While the sheet is open the sheet button stays in place of the sensitivity rows.
    void setSensitivitySheetOpen(bool open);
    // Looks at Alt now; the page's timer does so every second while the page shows.
    void pollOptionKey();

Q_SIGNALS:
    // The sheet button asks for the mouse-sensitivity sheet on the game shown.
    void mouseSensitivityRequested(qint64 slot);

private:
    // The row of joystick tiles.
    QHBoxLayout *buildTiles();
    // The joystick's options in their tabs: buttons, lever and dead zone.
    void buildJoystickTabs(const QFont &bold);
    // The mouse's sensitivity rows and the button to its sheet.
    QGridLayout *buildMouseRows();
    // What the user's choices and the option key do.
    void connectControls();
    void refresh();
    void store(const std::function<void(GameSlot &)> &change);
    void pressTile(int tile);
    void stepDeadzone(int step);
    void stepSensitivity(int row, int step);
    void applyRowsHidden(bool hidden);

    EmulatorFacts m_facts;
    InputDevicesState m_state;
    bool m_filling = false;
    bool m_sheetOpen = false;
    bool m_rowsHidden = false;

    QLabel *m_title;
    std::array<QPushButton *, kJoystickTiles> m_tiles {};
    QTabWidget *m_tabs;
    std::array<QCheckBox *, 5> m_options {};
    std::array<QLabel *, 6> m_labels {};
    ui::UpDownArrows *m_deadzoneArrows;
    QSlider *m_deadzone;
    // Under the dead-zone row, while the emulator does not read it.
    QLabel *m_deadzoneNote;
    QLabel *m_circularNote = nullptr;
    QComboBox *m_fourAxis;
    QPushButton *m_reset;
    std::array<QCheckBox *, 2> m_mouseBoxes {};
    std::array<QSlider *, 2> m_sliders {};
    std::array<ui::UpDownArrows *, 2> m_arrows {};
    std::array<QLabel *, 6> m_subLabels {};
    QPushButton *m_sheetButton;
};

} // namespace settings
