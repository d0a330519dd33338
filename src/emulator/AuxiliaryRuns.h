#pragma once

// Small jobs the emulator is started for besides games: its own help, the list of CD-ROM drives it
// sees and the list of MIDI devices. Each job is a few "-c" commands added to the executable's
// command line. The Vadi build takes no command line: its job is written into its own
// configuration file, from the standard profile, and the build is then started as it is.

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>

#include "emulator/CommandLine.h"

namespace emulator {

// Each of the three jobs below adds its commands to `commandLine` as "-c" commands and returns
// them. The Vadi build takes no command line: its job is written into its configuration file of
// the game `slot` (the standard profile for these jobs) instead, the command line is left as it
// is and nothing is returned; the caller then starts the build (startVadi()). The selection is
// neither read nor changed.

// DOSBox's help ("help", or "help /all" with App.DosbHelpAllVar), once per command line.
QStringList addHelpCommands(CommandLine &commandLine, qint64 slot);
// Clears the screen, lists the CD-ROM drives, waits for a key and quits.
QStringList addCdDriveListCommands(CommandLine &commandLine, qint64 slot);
// Clears the screen, lists the MIDI devices, waits for a key and quits.
QStringList addMidiListCommands(CommandLine &commandLine, qint64 slot);

// Writes the Vadi build's configuration of the standard profile for the run of the unlisted
// program the run window put into it (the task "RunAnotherGameVadi", with the profile's RAM disk
// and Toolbox drive) and starts the build.
void runUnlistedProgramInVadi();

// Starts the Vadi build at App.PathToVadi as it is, without arguments. Returns whether it started;
// a build that is not there is reported.
bool startVadi();

// The longest path by which an auxiliary run started now names the file `fileName` of `folder`, a
// folder it writes into, held as the program's runs are (longestRunPathOf).
QString longestRunPathOf(const QString &folder, const QString &fileName);

// One auxiliary run at a time per owner: started from a command line that the caller has just
// built (never one kept from an earlier run), asynchronous, and tracked with the emulators this
// program started, so that quitting the program ends it. A run still going when the next starts is
// kept until it ends.
class AuxiliaryRun : public QObject
{
    Q_OBJECT

public:
    explicit AuxiliaryRun(QObject *parent = nullptr);

    // The environment the emulator gets (the program's own unless set).
    void setEnvironment(const QProcessEnvironment &environment);

    // Starts `commandLine`. A command line that cannot be started is reported through
    // core/Messages.h, and nothing is started then; so is an emulator that fails to start after
    // all. Returns whether it started.
    bool start(const CommandLine &commandLine);
    // Starts the Vadi build as startVadi() does, as this owner's latest run: a window that holds
    // its button while the run goes holds it for the build too. What the build prints is not
    // read, and finished() is not told.
    bool startVadi();

    // The process of the latest run while it runs, else nullptr.
    QProcess *process() const;
    bool isRunning() const;

Q_SIGNALS:
    void started();
    // The emulator ended; `output` holds what it printed (standard output and error together).
    void finished(int exitCode, QProcess::ExitStatus exitStatus, const QString &output);
    // isRunning() changed: the latest run was started, or it ended or could not start after all.
    // A window holds the button that starts its run while the run goes, so that a double click or
    // a second press does not start the emulator twice.
    void runningChanged(bool running);

private:
    QPointer<QProcess> m_latest;
    QProcessEnvironment m_environment;
    bool m_hasEnvironment = false;
};

} // namespace emulator
