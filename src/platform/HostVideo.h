#pragma once

// Video outputs and renderers of the DOSBox builds on this platform.

#include <QStringList>

namespace platform {

// SDL's Metal renderer, which only macOS has.
#ifdef Q_OS_MACOS
inline constexpr bool kMetalRenderer = true;
#else
inline constexpr bool kMetalRenderer = false;
#endif

// The "output=" values a plain DOSBox 0.74 can show a picture with here. The YUV overlay is left
// out on Linux: DOSBox takes the word, but with today's X servers and Wayland it leaves the window
// black or falls back on its own.
QStringList sdl1VideoOutputs();

} // namespace platform
