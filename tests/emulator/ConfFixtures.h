#pragma once

// Game slots and emulators for the configuration writer's tests.

#include "core/App.h"
#include "core/EmulatorFacts.h"
#include "core/GameSlot.h"
#include "data/Defaults.h"
#include "emulator/ConfigWriter.h"

namespace conftest {

inline EmulatorFacts facts(const char *variant, qint64 vv, const char *version, const char *tag,
                           const char *year)
{
    EmulatorFacts f;
    f.variant = QString::fromLatin1(variant);
    f.vv = vv;
    f.version = QString::fromLatin1(version);
    f.buildTag = QString::fromLatin1(tag);
    f.creationDate = QString::fromLatin1(year);
    return f;
}

// Debian's DOSBox 0.74-3.
inline EmulatorFacts dosbox074()
{
    return facts("DOSBox", 74, "74", "MB6", "2019");
}

// The standard profile as a fresh installation has it for the emulator `f`, by the program's
// built-in defaults.
inline GameSlot standardSlot(const EmulatorFacts &f)
{
    resetApp();
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.Games.resize(1);
    data::applyStandardSettings(0, f);
    GameSlot s = App.Games[0];
    resetApp();
    s.ProfilShortname = QStringLiteral("DOSGame1");
    s.GameTitle = QStringLiteral("DOSGame1");
    return s;
}

inline emulator::ConfEnvironment environment()
{
    emulator::ConfEnvironment env;
    env.home = QStringLiteral("/home/ann");
    env.screen = {1920, 1080, 1440, 875};
    env.KbdShortname = QStringLiteral("gr");
    return env;
}

} // namespace conftest
