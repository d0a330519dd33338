#pragma once

// The console window: the text the emulator writes while it runs, how its run ended, a button that
// brings the emulator to the front, the setting to close the window when DOSBox quits, and the
// text size. It floats above the other windows. It holds no data of its own: its place, size and
// text size are App's (element 2 of the window arrays), so they outlive the window and, through
// the preferences, the program.
//
// There is at most one. It follows the current run (emulator::Runs): the main window calls
// followRuns() once, and every run started while App.AddTerminalLayer[0] is set opens the window
// and shows its output. When the run ends the window shows how; it closes by itself only when the
// user asked for that (App.CloseConsoleWndw) and the emulator ended without an error, so that an
// error stays readable.

#include <array>

#include <QPointer>
#include <QWidget>

#include "emulator/EmulatorRun.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;

// A busy indicator: a small wheel that turns while it is shown.
class ProgressWheelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressWheelWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_turn = nullptr;
    int m_step = 0;
};

class ConsoleWndw : public QWidget
{
    Q_OBJECT

public:
    // The text sizes in points, by slider position.
    static constexpr std::array<int, 6> kTextSizes {12, 16, 18, 24, 30, 36};

    // The open console window; it is created and shown when there is none.
    static ConsoleWndw *instance();
    // The open console window, or nullptr.
    static ConsoleWndw *openWindow();
    // App.CloseConsoleWndwMethod: closes the window when it is open.
    static void CloseConsoleWndwMethod();
    // Shows every run that is to be shown in the console from now on, and lets the emulator
    // module close the window (when the emulator is told to quit).
    static void followRuns();

    // Shows the output of `run` from its start, replacing what was shown; follows it until it
    // ends or another run is shown.
    void showRun(emulator::EmulatorRun *run);
    emulator::EmulatorRun *shownRun() const { return m_run; }

    // Applies App.ShTSize[2] to the text and the slider.
    void SetLbFontSizeMethod();

    // The slider position of a text size, -1 for a size that is not one of the six.
    static int positionOfSize(qint64 points);

    // The controls, by the names the rest of the program and the tests know them by.
    QPlainTextEdit *EditField1 = nullptr;
    QPushButton *DbToFrontBtn = nullptr;
    std::array<QWidget *, 2> SizeCanvas {};
    QSlider *Slider1 = nullptr;
    QLabel *SizeLabel = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    ProgressWheelWidget *ProgressWheel1 = nullptr;
    QTimer *Timer1 = nullptr;

    // The handlers, callable from tests as the user's actions would call them.
    void CheckBox1_Action();
    void Timer1_Action();
    void Slider1_ValueChanged(int position);
    void SizeCanvas_MouseDown(int index);
    void DbToFrontBtn_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit ConsoleWndw(QWidget *parent = nullptr);
    void buildControls();
    void Event_Open();
    void refreshOutput();
    void runEnded();

    QPointer<emulator::EmulatorRun> m_run;
    qsizetype m_shownLength = 0;
    bool m_opened = false;
};
