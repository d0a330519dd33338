#pragma once

// What the run window of a program outside the games list works on: the program, its start
// parameters, the machine and the frame skip of one run. The window edits a copy; only OK keeps
// it in the standard profile (slot 0), which the run then reads.

#include <QMetaType>
#include <QString>

#include "core/EmulatorFacts.h"
#include "emulator/RunCommands.h"

namespace windows {

struct NonListedValue
{
    QString program; // the program's path, "~/..." inside the home folder
    QString folder; // the folder that holds it, in the same form; mounted as drive C:
    QString exeFile; // the program's file name as the host has it
    QString gameFolder; // the name of that folder
    QString parameter; // start parameters, one line
    QString machine; // as a slot's machinetype stores it
    qint64 frameskip = 0;
    bool operator==(const NonListedValue &) const = default;
};

// DOS takes at most this many bytes of start parameters behind a program's name: what it hands
// the program holds the blank before them too. A character beyond ASCII reaches it as its UTF-8
// bytes.
inline constexpr int kParameterLength = int(emulator::kCommandTailBytes) - 1;

// The working value at opening: the program of slot 0, its first start parameter, and the
// machine and frame skip as the window offers them for `facts` (no EGA before 0.73, at most 10
// frames). Nothing is stored.
NonListedValue storedNonListedValue(const EmulatorFacts &facts);

// Keeps `value` in slot 0 and as the program of the next opening. Values that are already
// stored are not written again.
void storeNonListedValue(const NonListedValue &value);

// Start parameters as they may stand on one batch line: no line breaks or other control
// characters, at most kParameterLength bytes in UTF-8.
QString cleanParameter(const QString &text);

// Whether a file name ends in ".bat", ".com" or ".exe", in any letter case.
bool hasDosProgramExtension(const QString &fileName);

struct ProgramChoice
{
    bool taken = false; // `value` holds the new program
    QString message; // why it was refused, for the user; empty when nothing needs saying
    NonListedValue value;
};

// The program the user picked at `path` (a full host path; empty when the choice was
// cancelled) on top of `current`. A file that is missing, has none of the three DOS extensions
// or has a name DOS cannot reach leaves `current` as it was.
ProgramChoice chooseProgram(const NonListedValue &current, const QString &path,
                            const QString &home = {});

// The folder the file dialog starts in: the folder of slot 0's last drive path when a base
// drive C is set and that path is in the home folder or on a volume, else Documents.
QString firstBrowseFolder(const QString &home = {});

} // namespace windows

Q_DECLARE_METATYPE(windows::NonListedValue)
