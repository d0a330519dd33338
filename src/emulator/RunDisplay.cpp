#include "emulator/RunDisplay.h"

#include "core/Dialect.h"

namespace emulator {

bool showsNoWindowIn(const EmulatorFacts &facts, const QProcessEnvironment &environment)
{
    const auto isSet
        = [&](const char *name) { return !environment.value(QLatin1String(name)).isEmpty(); };
    return core::familyOf(facts) == core::EmulatorFamily::PlainDOSBox
        && facts.variant != core::EmulatorVariant::None && isSet("WAYLAND_DISPLAY")
        && !isSet("DISPLAY") && !isSet("SDL_VIDEODRIVER");
}

} // namespace emulator
