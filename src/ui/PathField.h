#pragma once

// A field that shows a path too long for it shows where the path ends: the name of the folder or
// file it is about, which a user reads it by. The start is the home folder or the disk every path
// of the program shares. A text set into a field leaves it scrolled to its end, and the user
// moving through it leaves it where they stopped.

class QLineEdit;

namespace ui {

// From now on every path set into `field` shows its end whenever the user is not in the field;
// the user's own typing keeps the cursor where it is.
void showPathEnd(QLineEdit *field);

} // namespace ui
