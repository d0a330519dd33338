#pragma once

// The report the user reads once the Toolbox has been copied into the program's data folder, as
// the tests' temporary home names it.

#include <QString>

namespace mvtest {

#ifdef Q_OS_MACOS
inline const QString kToolboxCopiedReport
    = QStringLiteral("Toolbox has been copied into the Application Support folder of Morvalinth.");
#else
// On Linux the report names the data folder by its path.
inline const QString kToolboxCopiedReport
    = QStringLiteral("Toolbox has been copied into the data folder of "
                     "Morvalinth, ~/.qttest/share/org.morvalinth.morvalinth.");
#endif

} // namespace mvtest
