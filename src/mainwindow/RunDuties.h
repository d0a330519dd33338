#pragma once

// What the main window does for each run of the emulator: at the run's start it minimises itself
// when the user asked for that (App.mvminimize), and a moment after the start it asks for the
// emulator's window to come to the front, once, unless the run has ended by then (meanwhile
// App.activateVar is not 0, which the console shows with its wait wheel). A warning Boxer
// writes on its output is shown once per run.

#include <functional>

#include <QObject>

namespace emulator {
class EmulatorRun;
}

namespace mainwindow {

class RunDuties : public QObject
{
    Q_OBJECT

public:
    explicit RunDuties(QObject *parent = nullptr);

    // How the emulator's window is brought forward; the platform's best effort unless replaced.
    using BringToFront = std::function<void(emulator::EmulatorRun *run)>;
    void setBringToFrontForTesting(BringToFront bringToFront)
    {
        m_bringToFront = std::move(bringToFront);
    }

Q_SIGNALS:
    // A run started and the user wants the main window minimised meanwhile.
    void minimiseRequested();

private:
    void follow(emulator::EmulatorRun *run);

    BringToFront m_bringToFront;
};

} // namespace mainwindow
