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

// The title bar a desktop draws over a window, at the least.
inline constexpr int kTitleBarHeight = 30;

// The frame the desktop draws around `window`, as the window system tells it; where it tells a
// title bar lower than kTitleBarHeight (none before the window is first shown, only a border on
// some systems), a title bar of that height: a window fitted to its screen without one would hang
// its bottom edge below the screen's.
QMargins frameOf(const QWidget *window);

// Whether the window system tells a program where its windows stand. Wayland tells none: Qt
// reports every window at the screen's corner, whatever place it was given or the user dragged it
// to, and a place stored from there would be the window's the next time, under X too. There a
// window's stored place is kept as it was, its size stored alone.
bool windowSystemTellsPlaces();

// The geometry (without the frame) of a window of `size` with a frame of `frame`, centred on
// `parentFrame` and moved inside `workArea`; a window larger than the work area is made smaller
// to fit it, but not below `minimum`.
QRect placedGeometry(const QRect &parentFrame, QSize size, const QMargins &frame,
                     const QRect &workArea, QSize minimum = {});

// Places `window` (not yet shown) so over its parent window, at the size it will open with.
void placeOverParent(QWidget *window);

// Qt centres a dialog over its window at the size it has just before it shows; one fitted to its
// texts or its page as it shows (by how much depends on the font and the language) would then
// stand off centre. Qt leaves the window manager told no position, which puts the dialog by its
// own rule: above the middle, or at the screen's corner. Centres `dialog` over its window at the
// size it shows with, unless its caller placed it.
void centreAgainAsItShows(QWidget *dialog);

// Centres `dialog` again over its window at the size it has now, where centreAgainAsItShows
// centred it and it still stands there (neither the user nor the program moved it since), and
// tells whether it did: a dialog that grows after it showed would stand off its window's middle.
bool centreAgainAfterGrowing(QWidget *dialog);

// The geometry (without the frame) of a window of `size` with a frame of `frame` beside
// `anchorFrame`: right of it where the work area has room, else left of it, else over its right
// part; its top level with the anchor's; whole inside `workArea`.
QRect besideGeometry(const QRect &anchorFrame, QSize size, const QMargins &frame,
                     const QRect &workArea);

// Places `window`, a window of its own that belongs to none (not yet shown, at the size it will
// open with), beside `anchor` when `beside` is set and `anchor` is shown; else where it stands.
// Either way it ends whole inside the work area of its screen, its title bar included.
void placeBeside(QWidget *window, const QWidget *anchor, bool beside);

// Places `window` (not yet shown) beside `anchor` now, and again once, just after it shows, at
// the size it takes then (a text widened to its DOS columns once laid out).
void placeBesideAsItShows(QWidget *window, const QWidget *anchor);

// Brings `window` back from minimised as it stood before: maximised or full screen where it was
// so, else at its own size. Activates it not.
void showUnminimised(QWidget *window);

// The geometry (without the frame) `window` has in its normal state, the one the user sized it
// to: while it is maximised or full screen, the one it comes back to; its geometry where that is
// not known.
QRect normalGeometryOf(const QWidget *window);

// Marks `window` cut by the program to `given` to stand on its screen, where `asked` was larger
// (resizeWithinScreen and placeBeside mark what they cut).
void noteCutToScreen(QWidget *window, QSize asked, QSize given);
// Stores the size of `window`, `own` now, in `width` and `height`, which hold the size stored
// before. A size stored on a larger screen than this one, or at a smaller display scale (a
// laptop's panel at 200 % after a desktop's screen at 100 %), comes up cut to this screen: while
// the window keeps the size it was cut to, the stored size is kept for the screen it came from.
// Any other size is the user's.
void storeSize(const QWidget *window, QSize own, qint64 &width, qint64 &height);

} // namespace ui
