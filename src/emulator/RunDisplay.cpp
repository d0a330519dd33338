/*
 * Adapts SDL_VIDEODRIVER in a run's environment to plain DOSBox and detects a session in which its
 * window could not appear. The check needs the adapted environment: a leftover "wayland" would
 * count as a chosen driver and hide the missing X display.
 */
#include "emulator/RunDisplay.h"

#include <QStringList>

#include "core/Dialect.h"

namespace emulator {

namespace {

constexpr char kVideoDriver[] = "SDL_VIDEODRIVER";

// Plain DOSBox, the one family built on SDL 1.2.
bool onSdl1(const EmulatorFacts &facts)
{
    return facts.variant != core::EmulatorVariant::None
        && core::familyOf(facts) == core::EmulatorFamily::PlainDOSBox;
}

} // namespace

QProcessEnvironment runDisplayEnvironment(const EmulatorFacts &facts,
                                          QProcessEnvironment environment)
{
    const QString asked = environment.value(QLatin1String(kVideoDriver));
    if (!onSdl1(facts) || asked.isEmpty())
        return environment;
    // SDL 2 takes a list of drivers to try, SDL 1.2 one name: the first it may know.
    QStringList drivers = asked.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &driver : drivers)
        driver = driver.trimmed();
    // Without wayland in it the value stays as the user wrote it, even a list.
    if (!drivers.contains(QLatin1String("wayland"), Qt::CaseInsensitive))
        return environment;
    // "wayland, x11" leaves "x11"; "wayland" alone leaves nothing, so the variable is removed and
    // SDL picks a driver itself.
    drivers.removeIf([](const QString &driver) {
        return driver.isEmpty()
            || driver.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    });
    if (drivers.isEmpty())
        environment.remove(QLatin1String(kVideoDriver));
    else
        environment.insert(QLatin1String(kVideoDriver), drivers.constFirst());
    return environment;
}

bool showsNoWindowIn(const EmulatorFacts &facts, const QProcessEnvironment &environment)
{
    // A variable set to an empty string counts as unset.
    const auto isSet
        = [&](const char *name) { return !environment.value(QLatin1String(name)).isEmpty(); };
    return onSdl1(facts) && isSet("WAYLAND_DISPLAY") && !isSet("DISPLAY") && !isSet(kVideoDriver);
}

} // namespace emulator
