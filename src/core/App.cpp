/*
 * Defines the global state object and resets it by assigning a fresh AppState.
 */
#include "core/App.h"

AppState App;

void resetAppForTesting()
{
    App = AppState {};
}
