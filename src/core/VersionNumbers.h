#pragma once

// How version and year texts are read as numbers: the number at the start of the text, 0 when the
// text does not begin with one, never an error. "74-2" is 74, "83.15" is 83, "SVN" is 0.

#include <QString>

#include "platform/TextCompare.h"

namespace core {

// The integer at the start of `text` (an optional minus sign and decimal digits).
qint64 leadingInteger(const QString &text);

// The number at the start of `text` with its decimal fraction ("80.1" is 80.1, ".0" is 0).
double leadingReal(const QString &text);

// Comparisons of names, identifiers and file names ignore letter case throughout.
using platform::sameText;
using platform::sameTextAny;

} // namespace core
