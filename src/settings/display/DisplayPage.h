#pragma once

// The display page of the current game: the emulated machine chosen on a row of family tiles
// over a three-position scroll bar, with the family's sub-types on a page of their own below; full
// screen or window, double buffering and aspect correction; the buttons that open the graphics
// dialogs; and the reset of the values the page shows.
//
// The page shows the machine the configuration file gets for the chosen emulator and stores only
// what the user clicks or presses, into the game shown.

#include <array>

#include "core/EmulatorFacts.h"
#include "settings/display/MachineChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QStackedWidget;

namespace ui {
class MachineTile;
class TileStrip;
class SegmentedWidget;
} // namespace ui

namespace settings {

class DisplayPage : public ui::GamePage, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // The Edit menu's "Set values to default" on this page.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

    explicit DisplayPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // The reset, after the user confirmed it: machine, full screen, double buffering and aspect
    // correction go back to their defaults; the other display settings keep theirs.
    void resetToDefaults();

Q_SIGNALS:
    // The buttons ask for their dialogs on the game shown; whoever holds the page opens them.
    void screenResolutionRequested(qint64 slot);
    void scalerRequested(qint64 slot);
    void frameskipRequested(qint64 slot);
    void renderRequested(qint64 slot);
    // The reset button asks the reset question; the holder calls resetToDefaults() on OK.
    void resetRequested(qint64 slot);

private:
    // The row of family tiles over its scroll bar.
    void buildFamilyStrip();
    // The pages of each family's sub-type controls.
    void buildSubTypePages();
    // The screen options: full screen or window, the resolution, the boxes.
    void buildScreenOptions();
    // The buttons to the scaler, frame-skip and render dialogs, and the reset.
    QGridLayout *buildButtons();
    // What the user's choices and the program's events do.
    void connectControls();
    void refresh();
    // The Hercules note, with the key of the emulator the page shows.
    void showHerculesHint();
    // The scroll range and the tiles for the number of tiles the strip shows.
    void fitStrip();
    void layOutTiles();
    void chooseFamily(int tile);
    void chooseSubType(MachineFamily family, int index);
    void storeMachine(const QString &machine);
    void updateVgaMenu();
    void storeFullScreen(int segment);

    EmulatorFacts m_facts;
    MachineWorking m_working;
    MachinePageState m_state;
    QString m_shownMachine;

    QLabel *m_title;
    std::array<ui::MachineTile *, 9> m_tiles {};
    ui::TileStrip *m_strip;
    QScrollBar *m_scroll;
    QLabel *m_tilesNote;
    QStackedWidget *m_pages;
    std::array<QLabel *, 3> m_herculesLabels {};
    QLabel *m_optionKey;
    std::array<QLabel *, 5> m_machineLabels {}; // members 0, 2, 3 and 4
    ui::SegmentedWidget *m_cga;
    QLabel *m_cgaWhy = nullptr;
    ui::SegmentedWidget *m_vga;
    ui::SegmentedWidget *m_pcjr;
    QComboBox *m_vesa;
    QLabel *m_pc98Description;
    QLabel *m_pc98Caption;
    QComboBox *m_pc98;
    QGroupBox *m_screen;
    ui::SegmentedWidget *m_fullScreen;
    QPushButton *m_screenResolution;
    std::array<QCheckBox *, 2> m_boxes {};
    std::array<QPushButton *, 3> m_buttons {};
    QPushButton *m_reset;
};

} // namespace settings
