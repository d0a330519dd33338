#pragma once

// The sound cards of the current game: Sound Blaster, Gravis UltraSound, Tandy, Disney sound and
// PC speaker, OPL. Shows the game as the chosen emulator takes it; a click stores one value.

#include <array>
#include <functional>

#include "settings/sound/SoundChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace settings {

class SoundDevicesPage : public ui::GamePage, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // The Edit menu's "Set values to default" on this page.
    bool offersDefaults(bool alt) const override;
    QString defaultsItemTitle(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

    explicit SoundDevicesPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    const EmulatorFacts &facts() const { return m_facts; }
    SoundTab shownTab() const;
    // The reset question's token and the Edit menu's reset item for the tab shown.
    QString resetToken() const { return m_buttons.resetToken; }
    QString resetMenuTitle() const { return m_buttons.resetMenuTitle; }
    // Resets the tab shown of the game shown (after the user confirmed it).
    void resetShownTab(bool rateAsWell);
    // Whether the Toolbox files to copy are packaged with the program (never on Linux).
    void setToolboxFilesPackaged(bool packaged);

Q_SIGNALS:
    // The Toolbox-copy sheet is asked for.
    void toolboxCopyRequested();
    // The base-address and the IRQ and DMA dialogs of the card, for the game shown.
    void baseAddressRequested(settings::SoundCard card);
    void irqDmaRequested(settings::SoundCard card);
    // The buttons, the reset token or the Edit menu's title changed with the tab.
    void resetTitleChanged();

private:
    void buildSoundBlasterTab(QWidget *tab);
    void buildGusTab(QWidget *tab);
    void buildTandyTab(QWidget *tab);
    void buildOtherTab(QWidget *tab);
    void buildOplTab(QWidget *tab);
    QWidget *segments(const QString &name, const QStringList &captions, QButtonGroup *group);
    void fill();
    void updateButtons();
    void store(const std::function<void(GameSlot &)> &change);
    void chooseTile(CardTile tile);
    void pressButton(int index);

    QTabWidget *m_tabs;
    std::array<QPushButton *, kCardTiles> m_tiles {};
    std::array<QLabel *, 3> m_sbLabels {};
    QLabel *m_pc98Why = nullptr; // why the other cards are grey on a PC-98
    std::array<QCheckBox *, 2> m_sbBoxes {};
    std::array<QLabel *, 3> m_gusLabels {};
    QCheckBox *m_gus = nullptr;
    QGroupBox *m_ultradirBox = nullptr;
    std::array<QRadioButton *, 2> m_ultradir {};
    std::array<QLabel *, 4> m_tandyLabels {};
    QButtonGroup *m_tandy;
    std::array<QLabel *, 3> m_otherLabels {};
    std::array<QCheckBox *, 2> m_otherBoxes {};
    QWidget *m_speakerSegments = nullptr;
    QButtonGroup *m_speaker;
    std::array<QLabel *, 2> m_oplLabels {};
    QButtonGroup *m_oplEmu;
    QButtonGroup *m_oplMode;
    std::array<QCheckBox *, 2> m_oplBoxes {};
    QLabel *m_oplWhy = nullptr;
    QLabel *m_buttonsWhy = nullptr;
    std::array<QPushButton *, 5> m_pushButtons {};

    EmulatorFacts m_facts;
    GameSlot m_shown;
    // The last Pro or Vibra choice of each of the three models, carried from game to game.
    std::array<bool, 3> m_proMemory {};
    // The ticks of DualOpl2 and OPL3Gold, carried from mode to mode and from game to game.
    std::array<bool, 2> m_oplTicks {};
    SoundButtons m_buttons;
    bool m_toolboxFilesPackaged = false;
};

} // namespace settings
