#pragma once

// The DOS letter of the Toolbox drive, App.MountToolboxasdrive: only "T:" and "Y:" are Toolbox
// drives; whatever else the preferences or a list held stands for "T:".

#include <QString>

namespace core {

// `stored` when it is "T:" or "Y:" (in any letter case, kept as written); "T:" otherwise.
QString checkedToolboxDrive(const QString &stored);

// Brings App.MountToolboxasdrive back to "T:" when it is no Toolbox drive: after the preferences
// are read, at the start, and before a run or the run window of a program outside the lists.
void checkToolboxDriveLetter();

} // namespace core
