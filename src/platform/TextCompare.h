#pragma once

// Names, identifiers, list words and file names are compared without regard to letter case
// throughout the program: stored lists and user input carry them in any case.

#include <algorithm>
#include <initializer_list>

#include <QLatin1String>
#include <QStringView>

namespace platform {

inline bool sameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

inline bool sameText(QStringView a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

inline bool sameText(QStringView a, const char *b)
{
    return sameText(a, QLatin1String(b));
}

// Whether `text` is one of `values`, in the same way.
inline bool sameTextAny(QStringView text, std::initializer_list<const char *> values)
{
    return std::any_of(values.begin(), values.end(),
                       [text](const char *value) { return sameText(text, value); });
}

inline bool sameTextAny(QStringView text, std::initializer_list<QStringView> values)
{
    return std::any_of(values.begin(), values.end(),
                       [text](QStringView value) { return sameText(text, value); });
}

} // namespace platform
