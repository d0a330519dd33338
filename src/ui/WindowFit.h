#pragma once

// A window whose texts wrap is as tall as they are at its width. Qt gives a top-level window no
// minimum height while its layout trades height for width, so that a wrapped paragraph would be
// cut under the buttons at a larger font or in a wordier language.

#include <functional>

#include <QSize>

class QObject;
class QSize;
class QToolBar;
class QWidget;

namespace ui {

// From now on `window`, while it is a window, grows to the width its widest control needs and to
// the height its layout needs at its width whenever it is shown, laid out while it is shown, or
// resized, and cannot be made smaller than that; but never past the work area of its screen,
// whose edges would be out of reach: what does not fit there is cut inside the window. A dialog
// whose wrapped texts need more height than its screen has takes the width the screen has to
// spare for them first.
void keepTextsWhole(QWidget *window);
// The same for a window that sets a least size of its own (the main window): as its controls need
// less again it shrinks back, down to the size it had before it grew.
void keepTextsWholeOnItsScreen(QWidget *window);
// A window given to keepTextsWholeOnItsScreen grows to `height` for what it shows now (pages
// that take more lines at a larger text size), as far as its screen allows, as it grows for its
// controls: a later call that asks less gives the room back, down to the size the window had
// before, which sizeBeforeGrowing tells meanwhile. A size the user gives the window is kept.
void growForWhatItShows(QWidget *window, int height);
// The size a window given to keepTextsWholeOnItsScreen had before it grew for its controls, while
// it stands grown; invalid when it has the size it was given.
QSize sizeBeforeGrowing(const QWidget *window);

// Whether `window` stands at a size the window system told it and it no longer has. An X window
// manager that is slow to carry out a window's requests may still report the size the window was
// made with, before Qt laid it out; Qt takes it for the window's size until the report of the
// size it has follows. A window manager gives no window less than the least size it asks for, so
// a shown window smaller than that is taken to stand so. Fitted to its texts, laid out or stored
// at that size, the window would make it its own.
bool holdsAStaleSize(const QWidget *window);

// Whether the window system gives `window` its size and place: maximised or full screen. Qt
// takes a window that the program moves or resizes then out of that state, so a window fitted
// to its texts or brought onto its screen is left as it stands.
bool sizedByWindowSystem(const QWidget *window);
// Takes `window` out of being maximised or full screen, the window system told, before the
// program gives it a frame of its own (a reset one).
void leaveWindowSystemSizing(QWidget *window);

// The largest size `window` can take, with its frame, on the work area of the screen it is on;
// unbounded without a screen.
QSize roomOnItsScreen(const QWidget *window);
// The room as it is before the window shows, with a title bar and no borders: a window not yet
// shown may have been told a frame or not (Qt makes a hidden window on the window system as soon
// as a part of it is drawn), and what it was told then counts for nothing.
QSize roomOnItsScreenBeforeItsFrame(const QWidget *window);
// The same whatever borders the window system gives the window: until it has told them (before
// the window shows, or shown before they came), room is left for the widest most draw.
QSize roomOnItsScreenWithAnyBorders(const QWidget *window);

// Moves `window` back onto the work area of its screen, its frame whole, where its frame leaves
// it (as it grew to the right or down where it stands); its top left corner first where it is
// larger. `size`, when given, is the size it was just given, which the window system may not have
// taken yet.
void bringOntoItsScreen(QWidget *window, QSize size = {});

// Makes the layouts that hold `control`, up to its window's, measure it and the widgets around it
// afresh when they are asked next: a layout keeps its measures until it is laid out again, so that
// a least size just set would count only then.
void measureAfresh(QWidget *control);

// Gives `control` the least width `width` it asks for to show its content whole (a list as wide
// as its rows at a large text size), but no more than its window can give it on its screen: the
// screen's room less what the rest of the window needs beside the control. Past that the window
// would stand wider than its screen with the control's end cut off; within it, the control shows
// what it cannot hold whole as in any narrow window. Never less than `fewest` (what it must keep
// in sight) nor than the control's own least size.
void setLeastWidthWithinScreen(QWidget *control, int width, int fewest = 0);
// The same down: `control` asks the least height `height` (an area as tall as the page it holds),
// as far as its window can give it on its screen, and never less than `fewest` (what it must
// keep in sight) nor than its own least size. Past that the control scrolls.
void setLeastHeightWithinScreen(QWidget *control, int height, int fewest = 0);

// Resizes `window` to `size`, but never wider or taller than the screen it is on leaves room for
// (with its frame), nor smaller than its layout needs: a viewer opens at the width of its text
// size on a large screen and stays on a small one. A maximised or full-screen window keeps the
// size the window system gave it.
void resizeWithinScreen(QWidget *window, QSize size);

// Calls `changed` whenever the work area of the screen `window` is on changes (a new resolution,
// a panel added or moved), for as long as `owner` lives; after a move it listens to the new
// screen. The move itself does not call `changed`: Qt tells the window of it by its own event.
void followScreenRoom(QWidget *window, QObject *owner, std::function<void()> changed);
// The same for a control that bounds its size by its screen's room, which its window's move onto
// another screen changes too: `changed` is called after such a move as well.
void followScreenRoomAndMoves(QWidget *control, QObject *owner, std::function<void()> changed);
// The same for a window whose controls ask for room by the screen's (a list as wide as its rows
// as far as the screen allows): `refit` fits them to the new work area, and the window then
// comes within it, as large as it was where it has the room, and back onto it. A smaller
// resolution would otherwise leave the window as wide as the larger one let it be, its edge
// past the screen's, though its controls no longer ask for that width. Moved onto another
// screen, the window has `refit` fit them to that screen's work area too.
void refitForScreenRoom(QWidget *window, QObject *owner, std::function<void()> refit);

// Brings `window` within the work area of its screen: as large as it is where that has the room,
// never smaller than its layout needs, and moved back onto it.
void comeWithinScreen(QWidget *window);
// `window`, shown, comes within its screen's work area (comeWithinScreen) when that changes
// under it and leaves its frame no longer whole there: a smaller resolution, a monitor
// rearranged. A window still standing whole there is left as it is. One that a monitor
// unplugged leaves on no screen at all comes so onto the screen Qt gave it. Every window that
// keeps its texts whole (keepTextsWhole) does so.
void keepWithinScreenRoom(QWidget *window);

// A window's tool bar shows every item, at every font and in every language: the window is kept
// at least as wide as the whole bar, as far as its screen allows. Left to Qt, the items past the
// window's width go behind the bar's "»", the one of the page on screen among them.
void keepToolBarWhole(QToolBar *bar);

} // namespace ui
