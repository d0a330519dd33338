#pragma once

// Which emulator menu items the chosen variant offers, kept as data in App for the menu enabling
// to read each time a menu opens.

#include <array>

#include <QString>

#include "core/EmulatorFacts.h"

namespace emulator {

// The stored path of a variant ("DOSBox" and the wrappers: App.PathToDosbox, "DbxApp"/"DbxExec":
// App.PathToDbx, ...); empty for an unknown variant, "Dbx" and none.
QString pathOfVariant(core::EmulatorVariant variant);

// App.EnableDOSMenus (the variant has a path, so it can be started), the title and state of the
// item that shows the emulator in the file manager, and of the disk-image maker's item.
void updateEmulatorMenus();

// Which of the Graphics menu's extra machine items the game's machine type and the emulator offer:
// 0 video memory, 1 further VGA options, 2 further CGA options, 3 Glide. `prefsVgaType` is the
// display panel's VGA sub-type (1 is "svga_s3"). Where an emulator has no such options the item is
// hidden, so nothing depends on the game or the emulator shown before.
std::array<bool, 4> vgaMenuFlags(const QString &machinetype, const EmulatorFacts &facts,
                                 qint64 prefsVgaType);

// The flags for the game in `slot` into App.DisplayVgaMenuVar, before a menu opens: the S3 card
// is the game's own machine, so that no other game's choice on the display page counts.
void updateVgaMenuFlags(qint64 slot);

} // namespace emulator
