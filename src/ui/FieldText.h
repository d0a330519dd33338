#pragma once

// A field filled again from what is stored.

class QLineEdit;
class QString;

namespace ui {

// Shows `text` in `field`. A field that holds it already is left as it is: a user typing in it
// keeps the cursor where it is, and a screen reader is not told that its text went and came back.
void showInField(QLineEdit *field, const QString &text);

} // namespace ui
