#pragma once

// A field filled again from what is stored.

#include <QtGlobal>

class QLineEdit;
class QString;

namespace ui {

// Shows `text` in `field`, the text of the game in `slot` (on a drive's page, of its drive
// `drive`). The same game's (and drive's) text shown again is left as it is: a user typing in
// it keeps the cursor where it is, and a screen reader is not told that its text went and came
// back. Another game's or drive's text is shown afresh however it reads: the field's steps to
// undo were taken in the other one, and Ctrl+Z would bring them into this one.
void showInField(QLineEdit *field, const QString &text, qint64 slot, int drive = 0);

} // namespace ui
