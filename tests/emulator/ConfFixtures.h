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
    f.variant = core::parseVariant(QString::fromLatin1(variant));
    f.vv = vv;
    f.version = QString::fromLatin1(version);
    f.buildTag = core::parseBuildTag(QString::fromLatin1(tag));
    f.creationDate = QString::fromLatin1(year);
    return f;
}

// Debian's DOSBox 0.74-3.
inline EmulatorFacts dosbox074()
{
    return facts("DOSBox", 74, "74", "MB6", "2019");
}

// The emulators of the golden files, each as the program's own checks find it (the discovery
// tests hold them to that): an SVN build of 2021 (its version check takes it for 75), DOSBox-X
// 2022.08.0 on the search path, DOSBox Staging 0.79.1 and 0.80.1 on the search path (their
// version text keeps the minor number), and the Glide wrapper build of DOSBox 0.74.
inline EmulatorFacts dosboxSvn2021()
{
    return facts("DOSBox", 75, "75", "SVN", "2021");
}
inline EmulatorFacts dosboxX2022()
{
    return facts("DbxExec", 84, "84.2", "DBox-X", "2022");
}
inline EmulatorFacts staging079()
{
    return facts("Staging", 79, "79.1", "Staging", "2022");
}
inline EmulatorFacts staging080()
{
    return facts("Staging", 80, "80.1", "Staging", "2023");
}
inline EmulatorFacts dosboxGlide()
{
    return facts("DOSBox", 74, "74", "Glide", "2012");
}

// The standard profile as a fresh installation has it for the emulator `f`, by the program's
// built-in defaults.
inline GameSlot standardSlot(const EmulatorFacts &f)
{
    resetAppForTesting();
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.Games.resize(1);
    data::applyStandardSettings(0, f);
    GameSlot s = App.Games[0];
    resetAppForTesting();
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

// The emulators the display tests name: "0.70", "0.73", "DBox-X" (a DOSBox-X-tagged 0.74),
// "DbxExec2021", "DbxExec2023", "Vadi", "Staging", "Boxer"; any other name is Debian's 0.74-3.
inline EmulatorFacts emulatorNamed(const QString &name)
{
    if (name == QLatin1String("0.70"))
        return facts("DOSBox", 70, "70", "", "2007");
    if (name == QLatin1String("0.73"))
        return facts("DOSBox", 73, "73", "", "2009");
    if (name == QLatin1String("DBox-X"))
        return facts("DOSBox", 74, "74", "DBox-X", "2020");
    if (name == QLatin1String("DbxExec2021"))
        return facts("DbxExec", 83, "83.1", "DBox-X", "2021");
    if (name == QLatin1String("DbxExec2023"))
        return facts("DbxExec", 84, "84.3", "DBox-X", "2023");
    if (name == QLatin1String("Vadi"))
        return facts("Vadi", 74, "74", "Vadi", "2015");
    if (name == QLatin1String("Staging"))
        return staging080();
    if (name == QLatin1String("Boxer"))
        return facts("Boxer", 74, "74", "", "2014");
    return dosbox074();
}

} // namespace conftest
