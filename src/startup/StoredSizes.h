#pragma once

// The size the main window opens at: the stored size, never below the window's minimum and never
// beyond the screen it opens on.

#include <QSize>

namespace startup {

inline constexpr int MainWindowMinimumWidth = 860;
inline constexpr int MainWindowMinimumHeight = 480;

// Fits a stored size (App.Wndw2Width by App.Wndw2Heigth, which may be anything a file held) to at
// least the minimum and at most `available`, the usable area of the screen. An empty `available`
// sets no upper bound beyond what a window can be. A screen smaller than the minimum gets the
// minimum: the window cannot be smaller.
QSize fitMainWindowSize(qint64 storedWidth, qint64 storedHeight, const QSize &available = {});

} // namespace startup
