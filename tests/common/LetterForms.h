#pragma once

// Names in the two forms of their accented letters: a Mac keeps "Ä" as "A" and the combining
// diaeresis (decomposed), a name typed on Linux holds the one character (composed). The tests write
// their names composed and make the Mac's form of them here.

#include <QString>

namespace mvtest {

inline QString decomposed(const char *utf8)
{
    return QString::fromUtf8(utf8).normalized(QString::NormalizationForm_D);
}

inline QString decomposed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_D);
}

} // namespace mvtest
