#pragma once

// The emulator most tests run or write for: Debian's DOSBox 0.74-3, chosen as the program's own
// version checks find it, so that every test that needs "a plain DOSBox" means the same one.

#include <QString>

#include "common/PlainDosbox.h"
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

} // namespace mvtest
