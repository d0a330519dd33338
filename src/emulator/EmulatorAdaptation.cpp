#include "emulator/EmulatorAdaptation.h"

#include "emulator/NumericVersion.h"
#include "emulator/VersionNumbers.h"

namespace emulator {

namespace {

bool isOneOf(const QString &text, std::initializer_list<const char *> values)
{
    for (const char *value : values) {
        if (sameText(text, QLatin1String(value)))
            return true;
    }
    return false;
}

template<typename T> bool isOneOfNumbers(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool oldDisplayVersion(const EmulatorFacts &facts)
{
    return isOneOfNumbers<qint64>(facts.vv, {60, 61, 65, 72});
}

bool oldMixerVersion(const EmulatorFacts &facts)
{
    return isOneOfNumbers<qint64>(facts.vv, {65, 70, 71, 72, 73});
}

bool isDosboxX(const EmulatorFacts &facts)
{
    return isOneOf(facts.variant, {"Dbx", "DbxApp", "DbxExec"});
}

// The identifier "DOSBox" with a build other than the DOSBox-X one.
bool isPlainDosbox(const EmulatorFacts &facts)
{
    return sameText(facts.variant, QStringLiteral("DOSBox"))
        && !sameText(facts.buildTag, QStringLiteral("DBox-X"));
}

bool isDosboxTaggedX(const EmulatorFacts &facts)
{
    return sameText(facts.variant, QStringLiteral("DOSBox"))
        && sameText(facts.buildTag, QStringLiteral("DBox-X"));
}

QString adaptedMachine(const QString &machine, const EmulatorFacts &facts)
{
    if (isOneOf(machine,
                {"hercules", "tandy", "pcjr", "cga", "ega", "svga_et3000", "svga_et4000",
                 "svga_paradise", "vesa_nolfb", "vesa_oldvbe"}))
        return machine;
    if (isOneOf(machine, {"pcjr_composite", "pcjr_composite2"})) {
        if (isOneOf(facts.variant, {"DbxApp", "DbxExec"}))
            return facts.buildYear() < 2022 ? QStringLiteral("pcjr") : machine;
        if (isPlainDosbox(facts))
            return QStringLiteral("pcjr");
        return machine;
    }
    if (isOneOf(machine, {"vga", "vgaonly"}))
        return oldDisplayVersion(facts) ? QStringLiteral("vga") : QStringLiteral("vgaonly");
    if (isOneOf(machine, {"svga_s3"}))
        return oldDisplayVersion(facts) ? QStringLiteral("vga") : QStringLiteral("svga_s3");
    if (isOneOf(machine, {"cga_mono", "cga_rgb", "cga_composite", "cga_composite2"}))
        return isPlainDosbox(facts) ? QStringLiteral("cga") : machine;
    if (isOneOf(machine, {"amstrad", "pc98", "pc9801", "pc9821"})) {
        if (isOneOf(facts.variant, {"DbxApp", "DbxExec"}))
            return machine;
        return isPlainDosbox(facts) ? QStringLiteral("svga_s3") : machine;
    }
    return oldDisplayVersion(facts) ? QStringLiteral("vga") : QStringLiteral("svga_s3");
}

void replace(QString &value, std::initializer_list<const char *> replaced, const char *by)
{
    if (isOneOf(value, replaced))
        value = QLatin1String(by);
}

} // namespace

EmulatorFacts currentEmulatorFacts()
{
    SetVV();
    return EmulatorFacts::fromApp();
}

GameSlot SetDisplayCurrent(const GameSlot &game, const EmulatorFacts &facts)
{
    GameSlot adapted = game;
    if (!isOneOf(adapted.SdlOutput, {"overlay", "OpenGL", "OpenGLnb", "Surface"}))
        adapted.SdlOutput = QStringLiteral("overlay");
    adapted.machinetype = adaptedMachine(adapted.machinetype, facts);
    return adapted;
}

GameSlot SetInputDevCurrent(const GameSlot &game, const EmulatorFacts &)
{
    GameSlot adapted = game;
    if (!isOneOf(adapted.Joysticktype, {"none", "auto", "2axis", "4axis", "4axis_2", "fcs", "ch"}))
        adapted.Joysticktype = QStringLiteral("auto");
    return adapted;
}

GameSlot SetMixerCurrent(const GameSlot &game, const EmulatorFacts &facts)
{
    GameSlot adapted = game;
    const bool old = oldMixerVersion(facts);
    if (!isOneOfNumbers<qint64>(adapted.MixerBuffersize, {512, 1024, 2048, 3072, 4096, 8192}))
        adapted.MixerBuffersize = old ? 2048 : 1024;
    if (!isOneOfNumbers<qint64>(adapted.MixerPrebuffer, {1, 5, 10, 15, 20, 25, 30}))
        adapted.MixerPrebuffer = old ? 10 : 20;
    if (adapted.MixerRate == 49716) {
        if (facts.vv < 73)
            adapted.MixerRate = 22050;
    } else if (!isOneOfNumbers<qint64>(adapted.MixerRate,
                                       {8000, 11025, 16000, 22050, 32000, 44100, 48000})) {
        adapted.MixerRate = old ? 22050 : 44100;
    }
    return adapted;
}

GameSlot WriteConfPre(const GameSlot &game, const EmulatorFacts &facts,
                      const GameSlot &standardProfile)
{
    GameSlot adapted = game;
    const int year = facts.buildYear();
    // 1: older DOSBox-X builds
    if (isDosboxX(facts) && year < 2022) {
        replace(adapted.machinetype, {"pcjr_composite", "pcjr_composite2"}, "pcjr");
        replace(adapted.CpuType, {"pentium_ii", "pentium_iii"}, "pentium_slow");
    }
    // 2: scalers and Sound Blaster types only DOSBox-X knows
    if (!isDosboxX(facts) && !isDosboxTaggedX(facts)) {
        replace(adapted.Scalertype,
                {"normal4x", "normal5x", "hardware_none", "hardware2x", "hardware3x", "hardware4x",
                 "hardware5x"},
                "normal2x");
        replace(adapted.SndCard, {"sb16vibra"}, "sb16");
    }
    // 3, 4: machine and CPU types of the other forks
    if (isPlainDosbox(facts)) {
        if (year < 2022)
            replace(adapted.CpuType, {"pentium_ii", "pentium_iii"}, "pentium_slow");
        replace(adapted.machinetype, {"cga_mono", "cga_rgb", "cga_composite", "cga_composite2"},
                "cga");
        replace(adapted.machinetype, {"amstrad", "pc9801", "pc9821"}, "svga_s3");
        replace(adapted.machinetype, {"pcjr_composite", "pcjr_composite2"}, "pcjr");
    }
    if (isDosboxTaggedX(facts) && year < 2022)
        replace(adapted.machinetype, {"pcjr_composite", "pcjr_composite2"}, "pcjr");
    if (sameText(facts.variant, QStringLiteral("Vadi"))) {
        replace(adapted.machinetype, {"cga_rgb", "cga_composite", "cga_composite2"}, "cga");
        replace(adapted.machinetype, {"pcjr_composite", "pcjr_composite2"}, "pcjr");
    }
    // 5: outputs by build
    if (sameText(facts.variant, QStringLiteral("DOSBox"))) {
        if (isOneOf(facts.buildTag, {"sdl2", "Staging"}))
            replace(adapted.SdlOutput, {"overlay", "texturepp"}, "opengl");
        else
            replace(adapted.SdlOutput, {"texture", "texturenb"}, "opengl");
    }
    // 6: video memory
    if (!(adapted.VMemDelay >= -1 && adapted.VMemDelay <= 20))
        adapted.VMemDelay = 0;
    if (!isOneOfNumbers<qint64>(adapted.VMemSize, {0, 1, 2, 4, 8}))
        adapted.VMemSize = 0;
    // 7: keyboard layout
    if (adapted.kbdlayout.isEmpty())
        adapted.kbdlayout = standardProfile.kbdlayout;
    return adapted;
}

bool UseLanguageFileCurrent(const QString &pathToLang)
{
    return !pathToLang.isEmpty();
}

} // namespace emulator
