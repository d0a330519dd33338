#pragma once

// Video outputs of the SDL 1.2 DOSBox builds on this platform.

#include <QStringList>

namespace platform {

// The "output=" values a plain DOSBox 0.74 can show a picture with here. The YUV overlay is left
// out on Linux: DOSBox takes the word, but with today's X servers and Wayland it leaves the window
// black or falls back on its own.
QStringList sdl1VideoOutputs();

} // namespace platform
