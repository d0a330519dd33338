#pragma once

// The console window: the text the emulator writes while it runs, how its run ended, a button that
// brings the emulator to the front, the setting to close the window when DOSBox quits, and the
// text size. It floats above the other windows. It holds no data of its own: its place, size and
// text size are App's (element 2 of the window arrays), so they outlive the window and, through
// the preferences, the program.
//
// There is at most one, held by a ConsoleWindowOwner. The owner follows the runs
// (emulator::Runs): every run started while App.AddTerminalLayer[0] is set opens the window and
// shows its output. An open window shows the newest run whichever way it was opened, as its
// buttons act on that run. When the run ends the window shows how; it closes by itself only when
// the user asked for that (App.CloseConsoleWndw) and the emulator ended without an error, so that
// an error stays readable.

#include <array>

#include <QPointer>
#include <QWidget>

#include "core/TextSizes.h"
#include "emulator/EmulatorRun.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace ui {
class TextSizeControl;
}

namespace emulator {

// A busy indicator: a small wheel that turns while it is shown.
class ProgressWheelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressWheelWidget(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_turn = nullptr;
    int m_step = 0;
};

class ConsoleWindow : public QWidget
{
    Q_OBJECT

public:
    // The text sizes in points, by slider position.
    static constexpr std::array<int, 6> kTextSizes = core::kTextSizes;
    // The smallest the window gets; it grows beyond it when its texts need more room.
    static constexpr QSize kLeastSize {560, 300};

    // Opens at the place and with the text size stored in App.
    explicit ConsoleWindow(QWidget *parent = nullptr);

    // Shows the output of `run` from its start, replacing what was shown; follows it until it
    // ends or another run is shown.
    void showRun(emulator::EmulatorRun *run);
    emulator::EmulatorRun *shownRun() const { return m_run; }

    // Applies App.ShTSize[2] to the text and the slider.
    void applyTextSize();

    // One tick of the once-a-second check: whether the emulator runs, and whether it is still
    // waiting to be brought to the front (the button is then disabled and the wheel turns).
    void checkEmulator();

    void retranslate();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void restoreStoredState();
    void applyStoredFrame();
    void placeBesideMainWindow();
    void updateLeastSize();
    void storeCloseSetting();
    void refreshOutput();
    void refreshSoon();
    void runEnded();

    QPlainTextEdit *m_output = nullptr;
    QPushButton *m_toFrontButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    ui::TextSizeControl *m_sizeControl = nullptr;
    QCheckBox *m_closeWhenQuits = nullptr;
    ProgressWheelWidget *m_waitWheel = nullptr;
    QTimer *m_checkTimer = nullptr;

    QPointer<emulator::EmulatorRun> m_run;
    qint64 m_shownEnd = 0; // how far into the run's output the text goes
    bool m_refreshPending = false;
    bool m_opened = false;
    bool m_placeWhenShown = false; // never placed: beside the main window once its width is known
};

// Holds the console window: opens it for every run that is to be shown and closes it when the
// emulator is told to quit. The main program keeps one for its whole run.
class ConsoleWindowOwner : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleWindowOwner(QObject *parent = nullptr);
    ~ConsoleWindowOwner() override;

    // The open console window, or nullptr.
    ConsoleWindow *window() const { return m_window; }
    // The open console window; it is created and shown when there is none.
    ConsoleWindow *openWindow();
    // Closes the window when it is open; otherwise nothing happens (and no window is created).
    void closeWindow();

private:
    QPointer<ConsoleWindow> m_window;
};

} // namespace emulator
