#pragma once

// A window whose texts wrap is as tall as they are at its width. Qt gives a top-level window no
// minimum height while its layout trades height for width, so that a wrapped paragraph would be
// cut under the buttons at a larger font or in a wordier language.

#include <QMargins>
#include <QSize>

class QAbstractItemView;
class QLabel;
class QPlainTextEdit;
class QSize;
class QToolBar;
class QWidget;

namespace ui {

// From now on `window`, while it is a window, grows to the width its widest control needs and to
// the height its layout needs at its width whenever it is shown, laid out while it is shown, or
// resized, and cannot be made smaller than that; but never past the work area of its screen,
// whose edges would be out of reach: what does not fit there is cut inside the window.
void keepTextsWhole(QWidget *window);
// The same for a window that sets a least size of its own (the main window): as its controls need
// less again it shrinks back, down to the size it had before it grew.
void keepTextsWholeOnItsScreen(QWidget *window);
// The size a window given to keepTextsWholeOnItsScreen had before it grew for its controls, while
// it stands grown; invalid when it has the size it was given.
QSize sizeBeforeGrowing(const QWidget *window);

// A text area of a window that shows a text to be read: while the text has a few lines only
// (`lines` at the most), the area is tall enough to show them all at its text size, so that
// nobody scrolls five lines; a longer text scrolls in the room the window gives it.
void showShortTextWhole(QPlainTextEdit *text, int lines = 12);

// A text area that shows a file's lines as they are (a readme, a language file): whenever its
// window shows or its text size changes, the window grows until the area shows `columns` columns
// of its font beside its scroll bar, shown or still to come, as far as the screen allows. It never
// shrinks the window.
void showDosColumns(QPlainTextEdit *text, int columns = 80);

// A log that grows while it is read keeps `lines` lines of its font in sight, at every text size.
void keepLogLinesInSight(QPlainTextEdit *log, int lines = 10);

// Whether `text` is a log kept by keepLogLinesInSight, as the gallery's check reads it.
bool isLogForTesting(const QPlainTextEdit *text);

// The title bar a desktop draws over a window, at the least.
inline constexpr int kTitleBarHeight = 30;

// The frame the desktop draws around `window`, as the window system tells it; where it tells a
// title bar lower than kTitleBarHeight (none before the window is first shown, only a border on
// some systems), a title bar of that height: a window fitted to its screen without one would hang
// its bottom edge below the screen's.
QMargins frameOf(const QWidget *window);

// The largest size `window` can take, with its frame, on the work area of the screen it is on;
// unbounded without a screen.
QSize roomOnItsScreen(const QWidget *window);

// Moves `window` back onto the work area of its screen, its frame whole, where its frame leaves
// it (as it grew to the right or down where it stands); its top left corner first where it is
// larger. `size`, when given, is the size it was just given, which the window system may not have
// taken yet.
void bringOntoItsScreen(QWidget *window, QSize size = {});

// Resizes `window` to `size`, but never wider or taller than the screen it is on leaves room for
// (with its frame), nor smaller than its layout needs: a viewer opens at the width of its text
// size on a large screen and stays on a small one.
void resizeWithinScreen(QWidget *window, QSize size);

// A list keeps `rows` rows of its text size in sight, whatever text size it gets later: a row that
// wraps with as many of its lines as it takes, `lines` at the most.
constexpr int kWrappedRowLines = 2;
void keepRowsInSight(QAbstractItemView *list, int rows = 3, int lines = kWrappedRowLines);

// The lines of a wrapping row `list` keeps in sight, as the gallery's check reads them: those
// given to keepRowsInSight, else kWrappedRowLines.
int rowLinesInSightForTesting(const QAbstractItemView *list);

// A wrapped paragraph placed in a column (under a field, beside a list) keeps the column at least
// `characters` characters of its text size wide, whatever text size it gets later: squeezed, it
// would read a word or two a line.
void keepParagraphReadable(QLabel *paragraph, int characters = 20);

// A window's tool bar shows every item, at every font and in every language: the window is kept
// at least as wide as the whole bar, as far as its screen allows. Left to Qt, the items past the
// window's width go behind the bar's "»", the one of the page on screen among them.
void keepToolBarWhole(QToolBar *bar);

} // namespace ui
