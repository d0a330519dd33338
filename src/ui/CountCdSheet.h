#pragma once

// Explains and starts one of two short emulator runs that help fill in a setting: the numbered
// list of the host's CD/DVD drives, or of its MIDI devices. The run is started afresh from the
// chosen emulator on every press, runs on its own, and outlives the sheet: it is one of the
// emulators the program ends when it quits.

#include <QDialog>

class QLabel;
class QPushButton;

namespace emulator {
class AuxiliaryRun;
}

namespace ui {

class CountCdSheet : public QDialog
{
    Q_OBJECT

public:
    enum class Task { CountCd, ListMidi };

    // `run` takes the runs; by default one of the application's own, which lives until the program
    // ends.
    explicit CountCdSheet(Task task, QWidget *parent = nullptr,
                          emulator::AuxiliaryRun *run = nullptr);

    Task task() const { return m_task; }
    emulator::AuxiliaryRun *run() const { return m_run; }

    // Builds the command line for the chosen emulator and starts it. False when nothing started
    // (the user has been told why).
    bool startRun();
    void retranslate();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToTask();

    Task m_task;
    emulator::AuxiliaryRun *m_run = nullptr;
    QLabel *m_introduction = nullptr;
    QLabel *m_explanation = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace ui
