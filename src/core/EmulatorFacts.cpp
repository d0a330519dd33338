#include "core/EmulatorFacts.h"

#include "core/App.h"

EmulatorFacts EmulatorFacts::fromApp()
{
    EmulatorFacts facts;
    facts.variant = App.CurrentDOSbName;
    facts.vv = App.vv;
    facts.version = App.dosboxversion[1];
    facts.buildTag = App.DosbMbStr;
    facts.creationDate = App.dbCreationdate;
    return facts;
}

namespace core {

bool vadiInUse()
{
    return App.CurrentDOSbName == EmulatorVariant::Vadi;
}

} // namespace core
