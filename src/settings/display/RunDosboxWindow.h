#pragma once

// The window before a run of plain DOSBox: the machine on six family tiles, the emulator's
// picture, the frame skip, whether the base drive C and the Toolbox drive are mounted. It edits a
// working copy: OK hands the choice back for the run, Cancel changes nothing and starts nothing.

#include <array>

#include "core/EmulatorFacts.h"
#include "emulator/PlainRun.h"
#include "ui/ValueDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace ui {
class MachineTile;
class UpDownArrows;
} // namespace ui

namespace settings {

class RunDosboxWindow : public ui::ValueDialog<emulator::PlainRunChoice>
{
    Q_OBJECT

public:
    // `baseDriveCName` is the base drive C folder's name, empty when there is none;
    // `toolboxDrive` the drive setting the Toolbox is mounted as ("T:", "Y:").
    RunDosboxWindow(const EmulatorFacts &facts, const emulator::PlainRunChoice &stored,
                    const QString &baseDriveCName, const QString &toolboxDrive,
                    QWidget *parent = nullptr);

    void retranslate();
    // The RAM-disk button, shown while a RAM disk is mounted, edits slot 0's RAM disk.
    void showRamDiskButton(bool shown);
    // Without a Toolbox copy in the data folder there is nothing to mount: the Toolbox box is off,
    // with the word why (the choice stored stays as it is).
    void showToolboxCopyMissing(bool missing);

Q_SIGNALS:
    void chosen(const emulator::PlainRunChoice &value);

protected:
    void showValue(const emulator::PlainRunChoice &value) override;
    void readValue(emulator::PlainRunChoice &value) const override;
    void emitChosen(const emulator::PlainRunChoice &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void chooseTile(int tile);
    void markTiles();
    void showFrameskip(qint64 value);

    EmulatorFacts m_facts;
    QString m_baseDriveCName;
    QString m_toolboxDrive;
    QString m_machine;
    qint64 m_frameskip = 0;
    std::array<ui::MachineTile *, 6> m_tiles {};
    QLabel *m_emulatorPicture;
    QLabel *m_tilesNote;
    std::array<QLabel *, 8> m_labels {}; // members 2, 3, 4, 6 and 7
    std::array<QCheckBox *, 3> m_boxes {};
    ui::UpDownArrows *m_arrows;
    QSlider *m_slider;
    QPushButton *m_ramDisk;
    QLabel *m_toolboxMissing;
};

// The emulator's picture for the run window: by variant, and by build tag where the variant
// leaves it open.
QString emulatorPictureName(const EmulatorFacts &facts);

// Opens the run window over `parent` for the chosen emulator; OK starts plain DOSBox with the
// choice, Cancel nothing.
RunDosboxWindow *openRunDosboxWindow(QWidget *parent,
                                     emulator::DosboxHelp help = emulator::DosboxHelp::None);

} // namespace settings
