#pragma once

// The locale every test runs in, whatever the machine's: see pinLocale.

#include <QtGlobal>

namespace mvtest {

// The tests read the system's words in English (the C library's reasons for a failed write, the
// program's and Qt's texts in the programs they start, the emulators' messages) and its numbers
// with a decimal point, whatever the machine's locale. A desktop session's LANGUAGE outranks
// LC_ALL=C.UTF-8 for the C library's messages and for QLocale::system(), so it goes too. Set
// before the application, which takes the C library's locale from the environment; a test of
// another language sets that language itself.
inline void pinLocale()
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
}

} // namespace mvtest
