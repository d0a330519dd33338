#pragma once

// Beside the layout check of Gallery.h: what a user finds odd in how a shown window behaves and
// says what it does, one line each.

#include <QStringList>

class QSlider;
class QWidget;

namespace gallery {

// Scroll bars in sight with nothing to scroll: a bar with no thumb reads as a text that goes on
// where there is none.
QStringList idleScrollBarProblems(QWidget *window);

// The games list's side of the main window with a blank beside the games list or between it and
// the left lists: room the list could show its titles in stands empty.
QStringList blankBesideGamesListProblems(QWidget *window);

// A window that shows a file's lines or a log (a text viewer) and reaches past the screen it is
// on: its right edge, its Close button and its scroll bar cannot be reached.
QStringList viewerWiderThanScreenProblems(QWidget *window);

// A group of settings, a page or a whole window whose every control is disabled with no line in
// sight that says why: it reads as broken.
QStringList unexplainedDisabledProblems(QWidget *window);

// A sheet that asks a question (a line of it ends in "?", its buttons answer it, there is nothing
// to fill in) with no sign beside it, where the program's other questions show the question or
// the warning sign.
QStringList questionWithoutSignProblems(QWidget *window);

// An inline editor open in a list that shows only a piece of its row: a one-line field scrolled
// inside a row the list wraps onto several lines, shorter than the row it covers, or an editor
// that scrolls its text.
QStringList inlineEditorProblems(QWidget *window);

// A question that deletes, ejects or removes something answered by "OK", where its siblings answer
// by what the button does ("Delete", "Eject", "Remove"); and a question that only "OK" answers.
// The questions the buttons of a window ask are held to it as well (missingEllipsisProblems).
QStringList questionAnswerProblems(QWidget *window);

// The same of a question the program asks through its messages (core::askUser): `buttons` are its
// answers.
QStringList askedQuestionProblems(const QString &text, const QString &detail,
                                  const QStringList &buttons);

// A chosen picture tile whose caption is drawn in another colour than the palette's text colour
// of its highlight, which every other chosen tile, segment and row of the program draws on it.
QStringList chosenTileInkProblems(QWidget *window);

// A slider whose value line stands centred under it, where the program's other sliders show their
// value at their right end: centred between the ends it reads as the scale's middle mark; and a
// slider with no value at its right end at all (the text-size sliders, which show the size itself,
// and a slider beside a field of its value aside).
QStringList sliderValueUnderneathProblems(QWidget *window);

// Whether `slider` sets the text size of a window's lists or text areas.
bool isTextSizeSlider(const QSlider *slider);

// A text-size slider with no caption that names it, where the program's other text-size sliders
// stand over "Text size".
QStringList uncaptionedTextSizeProblems(QWidget *window);

// Two push buttons side by side closer than the style's spacing: they read as one wide button, or
// as a pair that belongs together where their siblings stand apart.
QStringList crowdedButtonProblems(QWidget *window);

// A column that starts with an unframed stack whose page keeps margins, beside a column that
// starts at the same height: the page's first control stands lower than the first control beside
// it, and the two columns' captions are out of line.
QStringList insetStackPageProblems(QWidget *window);

// A note (a sentence under or beside the settings) drawn centred, where the window's other notes
// stand at the left: it reads as a heading, or as belonging to something else.
QStringList centredNoteProblems(QWidget *window);

// A radio button or check box with no caption: a bare circle or box says nothing of what it
// chooses, and a screen reader reads it by whatever stands near it.
QStringList uncaptionedChoiceProblems(QWidget *window);

// A disabled button that shows only a picture drawn far darker or lighter than the grey of the
// disabled captions beside it: it reads as enabled, or as another kind of button.
QStringList disabledPictureProblems(QWidget *window);

// On a scaled screen, pictures drawn from fewer of the screen's pixels than their place has where
// a sharper form is at hand: a button's or a row's icon taken at a smaller size than it has, a
// label's picture made without the screen's pixel ratio (blurred). The program's own pictures
// are no exception: each has its larger drawing.
QStringList enlargedPictureProblems(QWidget *window);

// Picture tiles of one row whose captions are drawn at different sizes: a row of choices reads
// as one set only when its captions match.
QStringList tileCaptionSizeProblems(QWidget *window);

// An unticked check box or round button whose outline hardly stands out from the ground it is
// drawn on (as in a dark appearance): the choice all but vanishes.
QStringList faintBoxProblems(QWidget *window);

// The longest title a title bar is given, in words and characters besides the names it quotes
// (and a game's title, which counts as one word): the program's longest good titles have 5 words
// ("Erweiterte CPU-Einstellungen für „…“") and 42 characters ("Einstellungen des
// Werkzeugkasten-Laufwerks").
inline constexpr int kLongestTitleWords = 6;
inline constexpr int kLongestTitleCharacters = 45;

// A window whose title is a sentence or a label, where a title bar names the window in short: it
// ends in ".", ":" or "?" (an ellipsis ends none), or it is longer than a title.
QStringList sentenceTitleProblems(const QWidget *window);

// Buttons and menu items that open a window or ask a question first, and whose caption does not
// end in "…" to say so. Each enabled button of the window (and each menu item of a main window's
// menu bar) is pressed, with every question answered by its cancel button and every window it
// opens closed again; links and files to be opened go nowhere and no emulator is started. Leaves
// the window fit only to be destroyed.
QStringList missingEllipsisProblems(QWidget *window);

} // namespace gallery
