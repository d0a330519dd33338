/*
 * Copies what is known of the chosen emulator out of the program's state into a value, which later
 * changes to that state do not reach.
 */
#include "core/EmulatorFacts.h"

#include "core/App.h"

EmulatorFacts EmulatorFacts::fromApp()
{
    return of(App);
}

EmulatorFacts EmulatorFacts::of(const AppState &app)
{
    EmulatorFacts facts;
    facts.variant = app.CurrentDOSbName;
    facts.vv = app.vv;
    facts.version = app.dosboxversion[1];
    facts.buildTag = app.DosbMbStr;
    facts.creationDate = app.dbCreationdate;
    return facts;
}

namespace core {

bool vadiInUse()
{
    return App.CurrentDOSbName == EmulatorVariant::Vadi;
}

} // namespace core
