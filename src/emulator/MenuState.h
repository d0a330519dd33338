#pragma once

// Which emulator menu items the chosen variant offers, kept as data in App for the menu enabling
// to read each time a menu opens.

#include <QString>

namespace emulator {

// The stored path of a variant ("DOSBox" and the wrappers: App.PathToDosbox, "DbxApp"/"DbxExec":
// App.PathToDbx, ...); empty for an unknown variant, "Dbx" and none.
QString pathOfVariant(const QString &variant);

// App.EnableDOSMenus (the variant has a path, so it can be started), the title and state of the
// item that shows the emulator in the file manager, and of the disk-image maker's item.
void SetDosMenuVarMethod();

} // namespace emulator
