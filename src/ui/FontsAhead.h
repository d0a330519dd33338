#pragma once

#include "platform/JoiningThread.h"

namespace ui {

// Has the system's fonts looked up on a thread of its own: the first text a window measures would
// otherwise wait on the window's thread while the font configuration is read and every installed
// font listed. Made once the application is, and gone before it: the font database goes with the
// application, and a start that ends at once (a second start that hands its documents over) must
// not take the application apart under the lookup. The first font the window asks for waits only
// for what is left of it.
class FontsLookedUpAhead
{
public:
    FontsLookedUpAhead();

private:
    platform::JoiningThread m_lookup;
};

} // namespace ui
