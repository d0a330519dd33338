#pragma once

// The window that runs one DOS program outside the games list: the program, its start
// parameters, the machine on six family tiles, the frame skip, and the RAM disk of the run. It
// edits a working copy: OK keeps it in the standard profile and starts the run, Cancel changes
// nothing and starts nothing.

#include <array>

#include "core/EmulatorFacts.h"
#include "ui/ValueDialog.h"
#include "windows/NonListedChoice.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace ui {
class MachineTile;
class UpDownArrows;
} // namespace ui

namespace windows {

class RunGameWindow : public ui::ValueDialog<NonListedValue>
{
    Q_OBJECT

public:
    // `ramDiskAvailable` shows the RAM-disk button, which edits slot 0's RAM disk at once.
    RunGameWindow(const EmulatorFacts &facts, const NonListedValue &stored, bool ramDiskAvailable,
                  QWidget *parent = nullptr);

    void retranslate();

Q_SIGNALS:
    void chosen(const windows::NonListedValue &value);

protected:
    void showValue(const NonListedValue &value) override;
    void readValue(NonListedValue &value) const override;
    void emitChosen(const NonListedValue &value) override { Q_EMIT chosen(value); }
    void changeEvent(QEvent *event) override;

private:
    void browse();
    void chooseTile(int tile);
    void markTiles();
    void showFrameskip(qint64 value);
    void showProgram();

    EmulatorFacts m_facts;
    NonListedValue m_working;
    std::array<ui::MachineTile *, 6> m_tiles {};
    QLabel *m_tilesNote;
    QLabel *m_modeLabel;
    QLabel *m_frameskipLabel;
    ui::UpDownArrows *m_arrows;
    QSlider *m_slider;
    QLabel *m_frameskipValue;
    QLabel *m_programLabel;
    QLineEdit *m_programField;
    QPushButton *m_browse;
    QLabel *m_parameterLabel;
    QLineEdit *m_parameterField;
    QLabel *m_parameterHint;
    QPushButton *m_ramDisk;
};

// Opens the run window over `parent` for the chosen emulator; OK keeps the choice in slot 0 and
// starts the program, Cancel nothing.
RunGameWindow *openRunGameWindow(QWidget *parent);

} // namespace windows
