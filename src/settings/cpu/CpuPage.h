#pragma once

// The CPU page of the current game: core, CPU type, the two priorities and the cycles mode, each a
// row of segments, and the buttons that open the CPU dialogs.

#include <array>

#include "core/EmulatorFacts.h"
#include "ui/DefaultsTarget.h"
#include "ui/GamePage.h"

class QLabel;
class QPushButton;

namespace ui {
class SegmentedWidget;
}

namespace settings {

class CpuPage : public ui::GamePage, public ui::DefaultsTarget
{
    Q_OBJECT

public:
    // The Edit menu's "Set values to default" on this page.
    bool offersDefaults(bool alt) const override;
    QString defaultsQuestion(bool alt) const override;
    void resetToDefaults(bool alt) override;

    explicit CpuPage(QWidget *parent = nullptr);

    void showSlot(qint64 slot, const EmulatorFacts &facts) override;
    void retranslate() override;

    // The page share of the Edit menu reset: the five values it shows go back to their defaults.
    void resetToDefaults();

Q_SIGNALS:
    // The buttons ask for their dialogs on the game shown; whoever holds the page opens them.
    void cpuTypeOptionsRequested(qint64 slot);
    void advancedCyclesRequested(qint64 slot);
    void customCyclesRequested(qint64 slot);
    void cycleStepsRequested(qint64 slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void fitHeading();
    void store(int row, int segment);

    EmulatorFacts m_facts;
    // The heading as written and the game's title in it.
    QString m_heading;
    QString m_title;
    bool m_headingQueued = false;
    std::array<QLabel *, 9> m_labels {};
    std::array<QPushButton *, 4> m_buttons {};
    ui::SegmentedWidget *m_core;
    ui::SegmentedWidget *m_type;
    ui::SegmentedWidget *m_active;
    ui::SegmentedWidget *m_inactive;
    ui::SegmentedWidget *m_cycles;
};

} // namespace settings
