#pragma once

// The Vadi build reads one configuration file, "dosbox-SVN-Vadi.conf" in the folder ".dosbox" of
// the home folder, and the program writes every Vadi run into it. The user's own file is kept as
// "dosbox-SVN-Vadi Copy.conf" before the program first writes over it, and put back at quit.

#include <QString>

namespace emulator {

QString vadiConfigFolder();
QString vadiConfigFile();
QString vadiConfigBackup();

// Before the configuration writer writes the Vadi file: keeps the user's own file (one the program
// did not write) as the backup, replacing an older backup. Returns false when the backup could not
// be written (reported); the caller must not write over the user's file then.
bool backUpVadiConfig();

// At quit: puts the backup back in place of the file the program wrote. A file the user wrote
// himself since is never replaced. The backup stays. Returns false when a file could not be
// written (reported).
bool restoreVadiConfig();

// Shows the configuration folder in the file manager and explains what it holds.
void showVadiConfigFolder();

} // namespace emulator
