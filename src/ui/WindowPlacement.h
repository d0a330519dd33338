#pragma once

// Where a window of its own opens: centred on the window it belongs to, and whole inside the work
// area of that window's screen, its title bar included, so that it can always be moved by it.
//
// The window system tells a window's frame only once it is shown, and a window placed before
// that is taken to be placed without one: the title bar would then stand above a window put at
// the top of the screen. The frame of the parent, which is shown, stands in for the new one's.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The geometry (without the frame) of a window of `size` with a frame of `frame`, centred on
// `parentFrame` and moved inside `workArea`; a window larger than the work area is made smaller
// to fit it, but not below `minimum`.
QRect placedGeometry(const QRect &parentFrame, QSize size, const QMargins &frame,
                     const QRect &workArea, QSize minimum = {});

// Places `window` (not yet shown) so over its parent window, at the size it will open with.
void placeOverParent(QWidget *window);

// The geometry (without the frame) of a window of `size` with a frame of `frame` beside
// `anchorFrame`: right of it where the work area has room, else left of it, else over its right
// part; its top level with the anchor's; whole inside `workArea`.
QRect besideGeometry(const QRect &anchorFrame, QSize size, const QMargins &frame,
                     const QRect &workArea);

// Places `window`, a window of its own that belongs to none (not yet shown, at the size it will
// open with), beside `anchor` when `beside` is set and `anchor` is shown; else where it stands.
// Either way it ends whole inside the work area of its screen, its title bar included.
void placeBeside(QWidget *window, const QWidget *anchor, bool beside);

} // namespace ui
