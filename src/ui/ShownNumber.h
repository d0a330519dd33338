#pragma once

// A whole number as the user reads it beside the program's texts: in the forms of the locale the
// texts speak, thousands grouped ("1.000" in German, "1,000" in English where the system groups
// them). Values typed into fields and written to files keep their plain digits.

#include <QAbstractSpinBox>
#include <QLocale>
#include <QString>

namespace ui {

inline QString shownNumber(qint64 value)
{
    return QLocale().toString(value);
}

// A number field shows and takes the plain digits every other field of the program does (and a
// reader reads them so): a spin box would otherwise write its value in the digits of the
// default locale, Arabic-Indic ones on an Arabic or Persian desktop.
inline void keepPlainDigits(QAbstractSpinBox *field)
{
    field->setLocale(QLocale::c());
}

} // namespace ui
