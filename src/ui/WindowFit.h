#pragma once

// A window whose texts wrap is as tall as they are at its width. Qt gives a top-level window no
// minimum height while its layout trades height for width, so that a wrapped paragraph would be
// cut under the buttons at a larger font or in a wordier language.

class QPlainTextEdit;
class QWidget;

namespace ui {

// From now on `window`, while it is a window, grows to the width its widest control needs and to
// the height its layout needs at its width whenever it is laid out or resized, and cannot be made
// smaller than that.
void keepTextsWhole(QWidget *window);

// A text area of a window that shows a text to be read: while the text has a few lines only
// (`lines` at the most), the area is tall enough to show them all at its text size, so that
// nobody scrolls five lines; a longer text scrolls in the room the window gives it.
void showShortTextWhole(QPlainTextEdit *text, int lines = 12);

} // namespace ui
