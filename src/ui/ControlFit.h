#pragma once

// What a control keeps in sight in its window, at every text size: a short text whole, a file's
// lines at their width, a log's last lines, a list's rows, a paragraph's readable width. Each
// grows its window as far as the screen allows (ui/WindowFit.h), and never past it.

class QAbstractItemView;
class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QString;

namespace ui {

// The height a text area or a label gives each line of its text in `font`: a line as a text
// layout lays it out, its leading included, in whole pixels. The font's line spacing is rounded
// to the nearest pixel and falls a pixel short of it in many fonts and sizes, which over a few
// lines leaves the last one cut or scrolled.
int laidOutLineHeight(const QFont &font);

// A text area of a window that shows a text to be read: while the text has a few lines only
// (`lines` at the most), the area is tall enough to show them all at its text size, so that
// nobody scrolls five lines; a longer text scrolls in the room the window gives it.
void showShortTextWhole(QPlainTextEdit *text, int lines = 12);

// A text area that shows a file's lines as they are (a readme, a language file): whenever its
// window shows or its text size changes, the window grows until the area shows `columns` columns
// of its font beside its scroll bar, shown or still to come, as far as the screen allows. It never
// shrinks the window.
void showDosColumns(QPlainTextEdit *text, int columns = 80);
// The same once more, for a window of such an area that was given a frame while it shows (a reset
// frame): the area's columns are kept as when the window showed.
void showDosColumnsAgain(QPlainTextEdit *text);

// A log that grows while it is read keeps `lines` lines of its font in sight, at every text size.
void keepLogLinesInSight(QPlainTextEdit *log, int lines = 10);

// Whether `text` is a log kept by keepLogLinesInSight, as the gallery's check reads it.
bool isLogForTesting(const QPlainTextEdit *text);

// A list keeps `rows` rows of its text size in sight, whatever text size it gets later: a row that
// wraps with as many of its lines as it takes, `lines` at the most. Given `fewest`, a list whose
// window cannot show all those rows on its screen gives up height down to that many rows.
constexpr int kWrappedRowLines = 2;
void keepRowsInSight(QAbstractItemView *list, int rows = 3, int lines = kWrappedRowLines,
                     int fewest = 0);

// The least height of a list given to keepRowsInSight, which it keeps over its rows when they need
// less (a list that fills its column at small text sizes); its rows stay in sight whatever it is.
void setLeastHeightOverRows(QAbstractItemView *list, int height);

// For a window that fits its pages to its screen itself: `list`, given to keepRowsInSight, gives
// up `pixels` of the height of its rows, but keeps `fewest` rows in sight; 0 gives them back.
void giveUpRowsHeight(QAbstractItemView *list, int pixels, int fewest);

// The fewest rows `list` keeps in sight on a short screen, as the gallery's check reads them: 0 for
// a list not given to keepRowsInSight.
int fewestRowsInSightForTesting(const QAbstractItemView *list);

// The lines of a wrapping row `list` keeps in sight, as the gallery's check reads them: those
// given to keepRowsInSight, else kWrappedRowLines.
int rowLinesInSightForTesting(const QAbstractItemView *list);

// A wrapped paragraph placed in a column (under a field, beside a list) keeps the column at least
// `characters` characters of its text size wide, whatever text size it gets later: squeezed, it
// would read a word or two a line. A column of more than twenty characters gives up what its
// window has not on its screen, down to twenty.
void keepParagraphReadable(QLabel *paragraph, int characters = 20);

// The width at which `field` shows `widest` whole in its font: the text, the room the field keeps
// beside it and for the cursor, and the frame its style draws; never less than the field's least
// size, which makes room for the font's widest character. A field of a few characters is given
// this width rather than a guess of its frame in pixels, which a font with wider characters
// overruns.
int fieldWidthFor(const QLineEdit *field, const QString &widest);

} // namespace ui
