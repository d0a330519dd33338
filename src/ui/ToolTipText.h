#pragma once

// Tool tips that show a text the program did not write: a game's title, a file's or folder's
// name, a line the user typed. Qt shows a tool tip that looks like markup as markup: "<b>Games</b>"
// bold, "A<br>B" on two lines, "&lt;tag&gt;" as "<tag>", and an "<img src=...>" in it loads the
// file it names. Such a text is given as markup that shows it as written.

#include <QString>

class QWidget;

namespace ui {

// The tool tip that shows `text` as written; a text Qt does not read as markup comes back as it is.
QString toolTipAsWritten(const QString &text);

// Gives `widget` the tool tip that shows `text` as written. A screen reader, which reads a
// widget's tool tip as its description, reads `text` itself, not the markup that shows it; a
// tip that stands already is not given again.
void setToolTipAsWritten(QWidget *widget, const QString &text);

} // namespace ui
