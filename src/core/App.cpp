#include "core/App.h"

AppState App;

void resetApp()
{
    App = AppState {};
}
