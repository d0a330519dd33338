#pragma once

// How version and year texts are read as numbers: the number at the start of the text, 0 when the
// text does not begin with one, never an error. "74-2" is 74, "83.15" is 83, "SVN" is 0.

#include <initializer_list>

#include <QString>

namespace emulator {

// The integer at the start of `text` (an optional minus sign and decimal digits).
qint64 leadingInteger(const QString &text);

// The number at the start of `text` with its decimal fraction ("80.1" is 80.1, ".0" is 0).
double leadingReal(const QString &text);

// Comparisons of names, identifiers and file names ignore letter case throughout.
inline bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether `text` is one of `values`, in the same way.
inline bool sameTextAny(const QString &text, std::initializer_list<const char *> values)
{
    for (const char *value : values) {
        if (sameText(text, QLatin1String(value)))
            return true;
    }
    return false;
}

} // namespace emulator
