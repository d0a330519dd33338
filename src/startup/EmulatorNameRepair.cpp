/*
 * Gives a stored emulator path its missing variant name and has the preferences saved.
 */
#include "startup/EmulatorNameRepair.h"

#include "core/App.h"
#include "data/PreferencesFile.h"

namespace FixesModul {

bool FixCurrentDOSbName()
{
    // Once the name is filled, a second call ends here without saving.
    if (App.PathToDosbox.isEmpty() || !App.CurrentDOSbName.isEmpty())
        return false;
    App.CurrentDOSbName = QStringLiteral("DOSBox");
    data::SavePrefsPreMethod();
    return true;
}

} // namespace FixesModul
