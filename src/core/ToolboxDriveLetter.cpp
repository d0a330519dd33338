/*
 * Ignores letter case only in the comparison: "y:" stays "y:", while "D:" or an empty text is
 * replaced by "T:".
 */
#include "core/ToolboxDriveLetter.h"

#include "core/App.h"

namespace core {

QString checkedToolboxDrive(const QString &stored)
{
    if (stored.compare(QLatin1String("T:"), Qt::CaseInsensitive) == 0
        || stored.compare(QLatin1String("Y:"), Qt::CaseInsensitive) == 0)
        return stored;
    return QStringLiteral("T:");
}

void checkToolboxDriveLetter()
{
    App.MountToolboxasdrive = checkedToolboxDrive(App.MountToolboxasdrive);
}

} // namespace core
