#pragma once

// The emulator most tests run or write for: Debian's DOSBox 0.74-3, chosen as the program's own
// version checks find it, so that every test that needs "a plain DOSBox" means the same one.

#include <QDir>
#include <QString>

#include "common/RealDosbox.h"
#include "core/App.h"

namespace mvtest {

// The variant "DOSBox" at version 74 ("0.74-3" as its version text reads), the MB6 build tag its
// version text gives, built in 2019. Leaves the emulator's path alone.
inline void useDosbox074()
{
    App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
    App.vv = 74;
    App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
    App.DosbMbStr = core::BuildTag::MB6;
    App.dbCreationdate = QStringLiteral("2019");
}

// The same, at the real emulator of this machine (empty when it is not installed: the tests that
// start it check with MV_REQUIRE_DOSBOX first).
inline void useRealDosbox074()
{
    useDosbox074();
    App.PathToDosbox = realDosbox();
}

// A data folder of the program's own at `support`, its configurations in the folder
// `configurations` below it (made), for runs of the real DOSBox 0.74-3 (useRealDosbox074) as the
// latest version known, the Toolbox as drive T; false where the configurations' folder could not be
// made.
inline bool useRealDosboxWithDataFolder(const QString &support, const QString &configurations)
{
    App.PathToAppSupport = support;
    App.PathToConfigurations = support + u'/' + configurations;
    if (!QDir().mkpath(App.PathToConfigurations))
        return false;
    useRealDosbox074();
    App.DosbVersionLatest = 74;
    App.MountToolboxasdrive = QStringLiteral("T:");
    return true;
}

} // namespace mvtest
