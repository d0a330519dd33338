#pragma once

namespace ui {

// Has the system's fonts looked up on a thread of the pool: the first text a window measures would
// otherwise wait on the window's thread while the font configuration is read and every installed
// font listed. Called once the application is made; the first font the window asks for then waits
// only for what is left of that lookup.
void findFontsAhead();

} // namespace ui
