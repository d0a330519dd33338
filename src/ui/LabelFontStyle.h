#pragma once

// A caption set apart by its letters: bold for a group's title, italic for a note under it.

class QLabel;

namespace ui {

// Gives `label` its own font, bold or not and italic or not, the rest as it was.
void setFontStyle(QLabel *label, bool bold, bool italic);

} // namespace ui
