#pragma once

// The system's requests to end the program: on Linux the termination signal (the session ends, a
// service manager or `kill` stops the program), the hang-up signal (its terminal went away) and
// the interrupt (Ctrl+C in the terminal it was started from). Each arrives here as a Qt signal on
// the main thread, where the program can quit properly, with its files written and its runs
// ended, instead of dying on the spot: an emulator leads a process group of its own, which the
// terminal's Ctrl+C does not reach, and would run on without the program. A hang-up or an
// interrupt that what started the program ignores (nohup, a script's background job) stays
// ignored; none of the three stays blocked. Other systems end programs through their own
// application events; there is nothing to catch there.

#include <QObject>

class QSocketNotifier;

namespace platform {

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // The one instance; installs the handlers on first use (needs the application object).
    static TerminationSignals &instance();

signals:
    // `signalNumber` is the system's number of the signal that asked the program to end.
    void terminationRequested(int signalNumber);

private:
    TerminationSignals();
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};

// A write to an output nobody reads any more (the terminal's `| tee` gone with the terminal, a
// `| head` that has read its fill) fails as the write it is, instead of ending the program on the
// spot with its changes unsaved. The programs it starts find the signal as a program started
// afresh has it. Call before anything is written.
void outliveClosedOutputs();

// Started with its standard input, output or error closed (`morvalinth >&- 2>&-`, as some
// launchers start programs), the program would give those numbers to the first files and sockets
// it opens, and its warnings, written on standard error, would go into them, as would what the
// programs it starts write. Each closed one of the three is opened on the null device instead.
// Call first thing, before anything is opened.
void fillClosedStandardStreams();

} // namespace platform
