#pragma once

// A field that shows a path shows where the path starts, the folder a user recognises: a text set
// into a field leaves it scrolled to its end.

class QLineEdit;

namespace ui {

// From now on every path set into `field` from code shows from its start; the user's own typing
// keeps the cursor where it is.
void showPathStart(QLineEdit *field);

} // namespace ui
