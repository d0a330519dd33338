#pragma once

// What the preferences window shows of an emulator before anything is stored: which variant a
// chosen file is, its version line, and the emulators installed on this machine. Examining writes
// nothing to App.

#include <QList>
#include <QString>

namespace preferences {

struct EmulatorExamination
{
    bool known = false; // the file is an emulator the program can run
    QString variant; // "DOSBox", "DbxExec", "Staging" (App.CurrentDOSbName)
    QString path;
    QString version; // as the emulator names it: "0.74-3", "2022.08.0"
    QString versionLine; // the line shown under the path
    QString notice; // why the file was not taken, when it was not
};

// Asks the executable at `path` which emulator it is. A program that does not answer as DOSBox,
// DOSBox-X or DOSBox Staging (or does not answer at all within the time limit) is not known.
EmulatorExamination examineEmulator(const QString &path);

// The version line for `variant` stored at `path`, as the paths page shows it when it opens: a
// path that is gone says so; one that cannot be asked (a macOS bundle) gives the version App
// already knows when it is App's chosen emulator.
QString versionLineFor(const QString &variant, const QString &path);

// The emulators on the search path (dosbox, dosbox-x, dosbox-staging), examined.
QList<EmulatorExamination> installedEmulators();

} // namespace preferences
