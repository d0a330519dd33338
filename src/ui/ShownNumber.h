#pragma once

// A whole number as the user reads it beside the program's texts: in the forms of the locale the
// texts speak, thousands grouped ("1.000" in German, "1,000" in English where the system groups
// them). Values typed into fields and written to files keep their plain digits.

#include <QLocale>
#include <QString>

namespace ui {

inline QString shownNumber(qint64 value)
{
    return QLocale().toString(value);
}

} // namespace ui
