#pragma once

// The emulator's settings folder of the program's own: one per emulator family in the data folder,
// and in it one home for each run, where the emulator's home, its XDG folders and its ~/.dosbox
// point, so that no run reads or writes the user's own settings of DOSBox, nor those of another.

#include <QByteArray>
#include <QString>

#include "emulator/SettingsFolders.h"

namespace emulator {

// Makes the folders of `settingsHome` that the emulator writes at its first start: they must be
// there to be given to it.
void makeSettingsFolders(const QString &settingsHome);

// Writes a file of a settings home: it lasts one run at most, so it is written plainly, not
// kept safe against a crash. True when it was written whole; else no part of it is left, and
// `reason` (when given) gets the system's reason.
bool writeRunHomeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
// Copies `from` to `to` in a settings home as writeRunHomeFile() writes. A source that is not
// there or cannot be read (no regular file, the user's account refused) copies nothing and is no
// failure: no run could have had it. False when the copy could not be written.
bool copyRunHomeFile(const QString &from, const QString &to, QString *reason = nullptr);

// A settings home of one run's own inside `familyHome` (emulatorSettingsHome()), made fresh with
// the folders and the files the program writes there, with a name no game can know: what a run
// writes there (a game's CONFIG -writeconf, an [autoexec] it plants) does not last into another
// run. Empty without `familyHome`. Homes that earlier runs of a program that ended abruptly left
// behind go at the same time. The home is marked in use by a lock beside it, which the program
// holds until removeRunSettingsHome(); the kernel lets it go with the program. Where no home
// could be made, `problem` (when given) gets the folder and the system's reason: "<folder>\n
// <reason>".
QString makeRunSettingsHome(const QString &familyHome, QString *problem = nullptr);

// A name as long as the longest makeRunSettingsHome() gives a home.
QString longestRunHomeName();

// The files a run's own home holds for the namespace's /etc ("passwd", "group", "machine-id"):
// the entries of root and of the user running it, and a machine identity of the run alone, made by
// makeRunSettingsHome(), so that the run learns no other account of the computer and nothing that
// tells the computer apart. Empty where the file is not there.
QString runEtcFile(const QString &runHome, const char *name);

// Removes a home made by makeRunSettingsHome(), and only such a home. A home whose outputs wait
// to be put in their places (emulator::outputsWait) keeps what it holds and its mark's file, free,
// so that the next start tries again.
void removeRunSettingsHome(const QString &runHome);

// Removes every run home of every emulator family that no program holds (one that ended before
// its runs did), what its run wrote put in its places first (RunOutputs.h). At the program's
// start.
void removeLeftRunHomes();

// Whether outputs of a run wait to be put into `folder` or a place inside it, by the note beside
// the run's home (RunOutputs.h): a run going on, or one whose outputs could not all be put there.
bool runOutputsWaitInside(const QString &folder);

} // namespace emulator
