#pragma once

// A line field whose text is kept cleaned as the user types or pastes: one line, no control
// characters, or what else the field's value allows. The field shows what is kept, so that what the
// user sees is what is stored.

#include <functional>

#include <QString>

class QLineEdit;

namespace ui {

// What a field's text is kept as.
using LineCleaning = std::function<QString(const QString &)>;

// Puts the text of `field` cleaned by `clean` into it where the two differ, and answers the cleaned
// text. The cursor stays where the user typed: after what stood before it, cleaned the same way.
QString keepCleaned(QLineEdit *field, const LineCleaning &clean);
// The same for a field kept to one line (core::toSingleLine).
QString keepOnOneLine(QLineEdit *field);

} // namespace ui
