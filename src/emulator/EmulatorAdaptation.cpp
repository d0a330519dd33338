/*
 * Turns a game's settings into values the chosen emulator takes, working on copies so that the
 * caller's GameSlot stays as it was. SetTabCurrent chains the display, CPU, input, sound and mixer
 * steps, each fed with the copy the step before returned; WriteConfPre is a second pass over that
 * result. The choices rest on one EmulatorFacts value: its numeric version `vv`, its variant, its
 * build year and its build tag. currentEmulatorFacts fills that value from the global App, and the
 * two-argument SetTabCurrent takes the Toolbox drive from there too.
 */
#include "emulator/EmulatorAdaptation.h"

#include <algorithm>

#include "core/App.h"
#include "data/Adaptation.h"
#include "emulator/Dialect.h"
#include "emulator/NumericVersion.h"
#include "emulator/VersionNumbers.h"
#include "startup/Adaptations.h"

namespace emulator {

namespace {

// Callers name T themselves: left to deduction, the value would give one type and the literals
// int, which does not compile when the two differ.
template<typename T> bool isOneOfNumbers(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool oldDisplayVersion(const EmulatorFacts &facts)
{
    // Exact versions, not a threshold: 72 counts as old, while 70 and 73 do not.
    return isOneOfNumbers<qint64>(facts.vv, {60, 61, 65, 72});
}

bool oldMixerVersion(const EmulatorFacts &facts)
{
    return Dialect::generationOf(facts.vv) != Dialect::Generation::V074OrLater;
}

// The variant and build rules name the emulators by identifier as well as by family: a DOSBox-X
// build chosen as "DOSBox" is of the DOSBox-X family, yet some rules treat it apart.
bool isDosboxXVariant(const EmulatorFacts &facts)
{
    return Dialect::familyOf(facts) == Dialect::Family::DOSBoxX
        && !sameText(facts.variant, QStringLiteral("DOSBox"));
}

// Not the opposite of isDosboxXVariant(): a DOSBox-X build chosen as "DOSBox" meets neither test,
// so the rules behind either one pass it over.
bool isPlainDosbox(const EmulatorFacts &facts)
{
    return sameText(facts.variant, QStringLiteral("DOSBox"))
        && Dialect::familyOf(facts) != Dialect::Family::DOSBoxX;
}

// Plain DOSBox has no CGA or PCjr sub-types: the nearest machine it emulates.
QString plainDosboxMachine(const QString &machine)
{
    if (sameTextAny(machine, {"cga_mono", "cga_rgb", "cga_composite", "cga_composite2"}))
        return QStringLiteral("cga");
    if (sameTextAny(machine, {"pcjr_composite", "pcjr_composite2"}))
        return QStringLiteral("pcjr");
    return machine;
}

QString adaptedMachine(const QString &stored, const EmulatorFacts &facts)
{
    // The PC-98 and Amstrad machines survive this only for DOSBox-X, which emulates them.
    const QString machine = FixesModul::machineTypeFor(stored, facts);
    if (sameTextAny(machine,
                    {"hercules", "tandy", "pcjr", "cga", "ega", "svga_et3000", "svga_et4000",
                     "svga_paradise", "vesa_nolfb", "vesa_oldvbe", "amstrad", "pc98", "pc9801",
                     "pc9821"}))
        return machine;
    if (sameTextAny(machine, {"pcjr_composite", "pcjr_composite2"})) {
        // The build year decides for these two variants: a 2021 build gets "pcjr", a 2022 build
        // keeps the composite type.
        if (sameTextAny(facts.variant, {"DbxApp", "DbxExec"}))
            return facts.buildYear() < 2022 ? QStringLiteral("pcjr") : machine;
        return isPlainDosbox(facts) ? plainDosboxMachine(machine) : machine;
    }
    // Works in both directions: for version 61 "vgaonly" becomes "vga", for version 74 "vga"
    // becomes "vgaonly".
    if (sameTextAny(machine, {"vga", "vgaonly"}))
        return oldDisplayVersion(facts) ? QStringLiteral("vga") : QStringLiteral("vgaonly");
    if (sameTextAny(machine, {"svga_s3"}))
        return oldDisplayVersion(facts) ? QStringLiteral("vga") : QStringLiteral("svga_s3");
    if (sameTextAny(machine, {"cga_mono", "cga_rgb", "cga_composite", "cga_composite2"}))
        return isPlainDosbox(facts) ? plainDosboxMachine(machine) : machine;
    return oldDisplayVersion(facts) ? QStringLiteral("vga") : QStringLiteral("svga_s3");
}

void replace(QString &value, std::initializer_list<const char *> replaced, const char *by)
{
    if (sameTextAny(value, replaced))
        value = QLatin1String(by);
}

} // namespace

EmulatorFacts currentEmulatorFacts()
{
    // SetVV() has to come first: fromApp() takes the facts from App, and would otherwise pick up a
    // numeric version that may belong to an emulator chosen earlier.
    SetVV();
    return EmulatorFacts::fromApp();
}

GameSlot SetDisplayCurrent(const GameSlot &game, const EmulatorFacts &facts)
{
    GameSlot adapted = game;
    if (!sameTextAny(adapted.SdlOutput, {"overlay", "OpenGL", "OpenGLnb", "Surface"}))
        adapted.SdlOutput = QStringLiteral("overlay");
    adapted.machinetype = adaptedMachine(adapted.machinetype, facts);
    adapted.GLShader = FixesModul::glShaderFor(adapted.GLShader, facts);
    return adapted;
}

GameSlot SetInputDevCurrent(const GameSlot &game, const EmulatorFacts &facts)
{
    GameSlot adapted = game;
    if (!sameTextAny(adapted.Joysticktype,
                     {"none", "auto", "2axis", "4axis", "4axis_2", "fcs", "ch"}))
        adapted.Joysticktype = QStringLiteral("auto");
    const FixesModul::MouseSensitivity mouse
        = FixesModul::mouseSensitivityFor(adapted.MouseSensH, adapted.MouseSensV, facts);
    adapted.MouseSensH = mouse.horizontal;
    adapted.MouseSensV = mouse.vertical;
    return adapted;
}

GameSlot SetMixerCurrent(const GameSlot &game, const EmulatorFacts &facts)
{
    GameSlot adapted = game;
    adapted.MixerBuffersize = data::mixerBlockSizeFor(adapted.MixerBuffersize, facts);
    adapted.MixerPrebuffer = data::mixerPrebufferFor(adapted.MixerPrebuffer, facts);
    // 49716 is tested apart because it is not in the list below, which would turn it into the
    // default rate. Version 72 gets 22050 for it; version 73 and later keep it.
    if (adapted.MixerRate == 49716) {
        if (facts.vv < 73)
            adapted.MixerRate = 22050;
    } else if (!isOneOfNumbers<qint64>(adapted.MixerRate,
                                       {8000, 11025, 16000, 22050, 32000, 44100, 48000})) {
        // A rate outside the list, say 12000, is not rounded to a neighbour: it becomes 22050 or
        // 44100 by generation alone.
        adapted.MixerRate = oldMixerVersion(facts) ? 22050 : 44100;
    }
    return adapted;
}

GameSlot SetTabCurrent(const GameSlot &game, const EmulatorFacts &facts)
{
    return SetTabCurrent(game, facts, App.MountToolboxasdrive);
}

GameSlot SetTabCurrent(const GameSlot &game, const EmulatorFacts &facts,
                       const QString &toolboxDrive)
{
    // The mixer step runs last, so its block size, prebuffer and rate stand over what the sound
    // step left in those fields.
    GameSlot adapted = SetDisplayCurrent(game, facts);
    adapted = data::SetCPUCurrent(adapted, facts);
    adapted = SetInputDevCurrent(adapted, facts);
    adapted = data::SetSoundCurrent(adapted, facts, toolboxDrive);
    return SetMixerCurrent(adapted, facts);
}

GameSlot WriteConfPre(const GameSlot &game, const EmulatorFacts &facts,
                      const GameSlot &standardProfile)
{
    GameSlot adapted = game;
    const int year = facts.buildYear();
    const bool dosboxX = Dialect::familyOf(facts) == Dialect::Family::DOSBoxX;
    // 1: older DOSBox-X builds
    if (isDosboxXVariant(facts) && year < 2022)
        replace(adapted.CpuType, {"pentium_ii", "pentium_iii"}, "pentium_slow");
    // Tests the family where the rule above tests the variant: a 2021 DOSBox-X build chosen as
    // "DOSBox" loses the composite PCjr types but keeps "pentium_ii".
    if (dosboxX && year < 2022)
        replace(adapted.machinetype, {"pcjr_composite", "pcjr_composite2"}, "pcjr");
    // 2: scalers and Sound Blaster types only DOSBox-X knows
    if (!dosboxX)
        replace(adapted.Scalertype,
                {"normal4x", "normal5x", "hardware_none", "hardware2x", "hardware3x", "hardware4x",
                 "hardware5x"},
                "normal2x");
    if (!Dialect::accepts(Dialect::sbTypes(facts), QStringLiteral("sb16vibra")))
        replace(adapted.SndCard, {"sb16vibra"}, "sb16");
    // 3, 4: machine and CPU types of the other forks
    adapted.machinetype = FixesModul::machineTypeFor(adapted.machinetype, facts);
    if (isPlainDosbox(facts)) {
        if (year < 2022)
            replace(adapted.CpuType, {"pentium_ii", "pentium_iii"}, "pentium_slow");
        adapted.machinetype = plainDosboxMachine(adapted.machinetype);
    }
    if (sameText(facts.variant, QStringLiteral("Vadi"))) {
        // "cga_mono" is not in this list, so it stays as it is here, unlike in
        // plainDosboxMachine().
        replace(adapted.machinetype, {"cga_rgb", "cga_composite", "cga_composite2"}, "cga");
        replace(adapted.machinetype, {"pcjr_composite", "pcjr_composite2"}, "pcjr");
    }
    // 5: outputs by build
    if (sameText(facts.variant, QStringLiteral("DOSBox"))) {
        // An output such as "texturenb" is already "overlay" after SetDisplayCurrent(), so for
        // these two build tags it ends as "opengl".
        if (sameTextAny(facts.buildTag, {"sdl2", "Staging"}))
            replace(adapted.SdlOutput, {"overlay", "texturepp"}, "opengl");
        else
            replace(adapted.SdlOutput, {"texture", "texturenb"}, "opengl");
    }
    // 6: video memory
    if (!(adapted.VMemDelay >= -1 && adapted.VMemDelay <= 20))
        adapted.VMemDelay = 0;
    // Values between the listed sizes are not rounded: 3 becomes 0, as do 16 and negative numbers.
    if (!isOneOfNumbers<qint64>(adapted.VMemSize, {0, 1, 2, 4, 8}))
        adapted.VMemSize = 0;
    // 7: keyboard layout
    if (adapted.kbdlayout.isEmpty())
        adapted.kbdlayout = standardProfile.kbdlayout;
    return adapted;
}

bool UseLanguageFileCurrent(const QString &pathToLang)
{
    // Looks at the text alone; whether the file exists is not checked here.
    return !pathToLang.isEmpty();
}

} // namespace emulator
