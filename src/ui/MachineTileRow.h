#pragma once

// The row of machine tiles that a window choosing a machine family for one run shows (the run of a
// program not in the list, the mount dialog of an opened program): the six families' tiles in a
// row, each crossed out where the emulator of the version `vv` has none, and the note below that
// says why a crossed-out tile cannot be chosen.

#include <array>
#include <functional>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace ui {

class MachineTile;

// Makes the tiles as children of `owner` into `tiles` and lays them out in the row it returns;
// a click on tile i calls `chosen(i)`. `note` is made ready and shown only where a tile is crossed
// out; its text is the window's to set.
QHBoxLayout *makeMachineTileRow(QWidget *owner, qint64 vv, std::array<MachineTile *, 6> &tiles,
                                QLabel *note, const std::function<void(int)> &chosen);

} // namespace ui
