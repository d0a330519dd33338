#pragma once

// The overlay folder of the standard profile's drive C, which neither settings file has a line
// for: it is kept in a small file of its own beside them, so that both files stay as the earlier
// program versions read them.

#include <QString>

#include "core/SaveFile.h"

namespace data {

inline constexpr char StandardOverlayFileName[] = "Mv 8 Drive C Overlay.txt";
QString standardOverlayPath();

// Writes the standard profile's overlay folder (slot 0, drive C); with no folder the file is
// removed.
core::SaveResult writeStandardOverlay();
// Puts the stored folder into the standard profile; a missing file leaves it as it is. Returns
// whether the file was as the writer leaves it: one line with its line end, nothing after it.
bool readStandardOverlay(const QString &path = standardOverlayPath());
// Whether the file at `path` is as the writer leaves it, without taking the folder it holds.
bool standardOverlayReadsWhole(const QString &path);

} // namespace data
