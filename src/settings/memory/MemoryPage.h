#pragma once

// The memory page of the current game: the memory size on a slider with arrows, loadfix with its
// amount, and the XMS, EMS and UMB settings; EMS is a word for the emulators that take one. While
// Alt is held on the page, a button that opens the memory-size sheet takes the slider's place.

#include <array>
#include <functional>

#include "core/EmulatorFacts.h"
#include "settings/memory/MemoryChoices.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace ui {
class UpDownArrows;
}

namespace settings {

class MemoryPage : public ui::GamePage, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // The Edit menu's "Set values to default" on this page.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

    explicit MemoryPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // The page share of the Edit menu reset, asked for already: every memory value goes back to
    // its default.
    void resetToDefaults();
    // Looks whether Alt is held and shows the slider row or the memory-size button; the page does
    // it every second while it is shown.
    void followOptionKey();

Q_SIGNALS:
    // The memory-size button asks for the sheet on the game shown; whoever holds the page opens it.
    void memsizeRequested(qint64 slot);

private:
    // The page's controls named, styled and set to their ranges, then laid out, then connected.
    void buildControls();
    void layOutControls();
    void connectControls();
    void refresh();
    void store(const std::function<void(GameSlot &)> &change);
    void stepMemsize(bool up);
    void stepLoadfix(bool up);
    void loadfixTyped(const QString &text);
    void askReset();

    EmulatorFacts m_facts;
    MemoryPageState m_state;
    std::array<QLabel *, 7> m_labels {};
    std::array<QLabel *, 5> m_subLabels {};
    QLabel *m_sizeNote = nullptr; // under the slider: what DOSBox-X takes
    std::array<QCheckBox *, 3> m_switches {};
    std::array<ui::UpDownArrows *, 2> m_arrows {};
    QWidget *m_sizeRow;
    QSlider *m_slider;
    QPushButton *m_sizeButton;
    QCheckBox *m_loadfix;
    QLineEdit *m_loadfixField;
    QComboBox *m_emsWords;
    QPushButton *m_reset;
};

} // namespace settings
