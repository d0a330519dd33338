#pragma once

// The machine options of one game: CGA snow for the CGA machines, video memory and its I/O delay
// for the VGA machines; the page follows the machine. OK stores the values of the page shown, and
// of those only what the user changed, so that a stored value the dialog shows within its range
// stays as it was.

#include <array>

#include "core/EmulatorFacts.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QStackedWidget;

namespace ui {
class UpDownArrows;
}

namespace settings {

struct MachineOptions
{
    bool cgaSnow = false;
    qint64 videoMemory = -1; // -1 automatic, 0 (512 KB), 1, 2, 4 or 8 MB
    qint64 delay = -1; // -1 the emulator's default, 0 none, 1 to 20 hundreds of nanoseconds
    bool operator==(const MachineOptions &) const = default;
};

class MachineOptionDialog : public ui::ValueDialog<MachineOptions>
{
    Q_OBJECT

public:
    // `machine` is the machine the game runs as; `facts` the emulator's (Staging and the Vadi
    // build have no delay setting).
    MachineOptionDialog(const QString &machine, const EmulatorFacts &facts,
                        const MachineOptions &stored, QWidget *parent = nullptr);
    // Opens the dialog over the window `over` on the game in `slot`, for the machine it runs as
    // under `facts`; OK stores into that slot.
    static MachineOptionDialog *openFor(QWidget *over, qint64 slot, const EmulatorFacts &facts);

    int shownPage() const;
    void retranslate();

Q_SIGNALS:
    void chosen(const settings::MachineOptions &value);

protected:
    void showValue(const MachineOptions &value) override;
    void readValue(MachineOptions &value) const override;
    void emitChosen(const MachineOptions &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void showPosition(int position);
    void showDelay(qint64 delay);
    void enableDelayControls();

    QString m_machine;
    EmulatorFacts m_facts;
    int m_openedPosition = 0;
    int m_openedRow = 0;
    qint64 m_openedDelay = 1;
    int m_position = 0;
    qint64 m_delay = 1;
    QStackedWidget *m_pages;
    std::array<QLabel *, 4> m_labels {};
    std::array<QLabel *, 2> m_subLabels {};
    // The memory's amount at its slider's right end; the line under it says what it allows.
    QLabel *m_memoryValue = nullptr;
    std::array<QSlider *, 2> m_sliders {};
    std::array<ui::UpDownArrows *, 2> m_arrows {};
    QCheckBox *m_snow;
    QComboBox *m_delayRow;
};

} // namespace settings
