#include "core/ConfSettings.h"

#include <QHash>

namespace core {

namespace {

using enum ConfSetting;
using enum LeftOutBy;

constexpr bool kRelease = true;
constexpr bool kNotRelease = false;

// The rows in the order of ConfSetting; confSetting() checks that each stands at its place.
constexpr ConfSettingRow kRows[] = {
    {Fullscreen, "sdl", "fullscreen", "fullscreen", kRelease, None},
    {Fulldouble, "sdl", "fulldouble", "Fulldouble", kRelease, None},
    {Fullresolution, "sdl", "fullresolution", "Fullresolution", kRelease, None},
    {Windowresolution, "sdl", "windowresolution", "Fensterresolution", kRelease, None},
    {Output, "sdl", "output", "SdlOutput", kRelease, None},
    {CaptureMouse, "sdl", "capture_mouse", "Autolock", kNotRelease, None},
    {Autolock, "sdl", "autolock", "Autolock", kRelease, None},
    {Sensitivity, "sdl", "sensitivity", "MouseSensH", kRelease, None},
    {Vsync, "sdl", "vsync", "UseVsync", kNotRelease, None},
    {Renderer, "sdl", "renderer", "SDL2Renderer", kNotRelease, None},
    {TextureRenderer, "sdl", "texture_renderer", "StagingRenderer", kNotRelease, None},
    {Waitonerror, "sdl", "waitonerror", "", kRelease, None},
    {Priority, "sdl", "priority", "Priority", kRelease, None},
    {PauseWhenInactive, "sdl", "pause_when_inactive", "Priority", kNotRelease, None},
    {Mapperfile, "sdl", "mapperfile", "PathToMapper", kRelease, None},
    {Usescancodes, "sdl", "usescancodes", "UseScanCodes", kRelease, None},

    {Language, "dosbox", "language", "", kRelease, None},
    {Machine, "dosbox", "machine", "machinetype", kRelease, None},
    {Cgasnow, "dosbox", "cgasnow", "CgaSnow", kNotRelease, None},
    {Vmemsize, "dosbox", "vmemsize", "VMemSize", kNotRelease, None},
    {Vmemdelay, "dosbox", "vmemdelay", "VMemDelay", kNotRelease, None},
    {VgaBiosSizeOverride, "dosbox", "vga bios size override", "VgaBiosSizeOvrRide", kNotRelease,
     None},
    {EnableVgaResizeDelay, "dosbox", "enable vga resize delay", "VgaResizeDelay", kNotRelease,
     None},
    {ResizeOnVgaWidthIncrease, "dosbox", "resize only on vga active display width increase",
     "VgaResizeActiveDisplay", kNotRelease, None},
    {VgaPaletteUpdate, "dosbox", "vga palette update on full load", "VgaPaletteUpd", kNotRelease,
     None},
    {Memsize, "dosbox", "memsize", "Memsize", kRelease, None},
    {Captures, "dosbox", "captures", "capturesfldr", kRelease, None},
    {Weitek, "dosbox", "weitek", "CpuWeitekVar", kNotRelease, None},

    {Frameskip, "render", "frameskip", "frameskip", kRelease, StagingFrom080},
    {Aspect, "render", "aspect", "aspect", kRelease, None},
    {Scaler, "render", "scaler", "Scalertype", kRelease, StagingFrom080},
    {Glshader, "render", "glshader", "GLShader", kNotRelease, None},

    {Cputype, "cpu", "cputype", "CpuType", kRelease, None},
    {Core, "cpu", "core", "CpuCore", kRelease, None},
    {Cycles, "cpu", "cycles", "CpuCyclType", kRelease, None},
    {Cycleup, "cpu", "cycleup", "cycleup", kRelease, None},
    {Cycledown, "cpu", "cycledown", "cycledown", kRelease, None},

    {MouseCapture, "mouse", "mouse_capture", "Autolock", kNotRelease, None},
    {MouseSensitivity, "mouse", "mouse_sensitivity", "MouseSensH", kNotRelease, None},

    {Nosound, "mixer", "nosound", "Nosound", kRelease, None},
    {NosoundOff, "mixer", "Nosound", "Nosound", kRelease, None},
    {MixerRate, "mixer", "rate", "MixerRate", kRelease, None},
    {Blocksize, "mixer", "blocksize", "MixerBuffersize", kRelease, None},
    {Prebuffer, "mixer", "prebuffer", "MixerPrebuffer", kRelease, None},

    {Mpu401, "midi", "mpu401", "MidiMpu401", kRelease, None},
    {Device, "midi", "device", "MidiDevice", kNotRelease, None},
    {Mididevice, "midi", "mididevice", "MidiDevice", kRelease, None},
    {Config, "midi", "config", "MidiConfig", kNotRelease, None},
    {Midiconfig, "midi", "midiconfig", "MidiConfig", kRelease, None},

    {Sbtype, "sblaster", "sbtype", "SndCard", kRelease, None},
    {Sbbase, "sblaster", "sbbase", "SndBase", kRelease, None},
    {Irq, "sblaster", "irq", "Sndirq", kRelease, None},
    {Dma, "sblaster", "dma", "SndDMA", kRelease, None},
    {Hdma, "sblaster", "hdma", "SndHDMA", kRelease, None},
    {Mixer, "sblaster", "mixer", "SbMixer", kNotRelease, None},
    {Sbmixer, "sblaster", "sbmixer", "SbMixer", kRelease, None},
    {Oplmode, "sblaster", "oplmode", "OplMode", kRelease, None},
    {Oplemu, "sblaster", "oplemu", "OplEmu", kRelease, StagingFrom080},
    {Oplrate, "sblaster", "oplrate", "OplRate", kRelease, None},

    {Gus, "gus", "gus", "gus", kRelease, None},
    {Gusrate, "gus", "gusrate", "gusrate", kRelease, None},
    {Gusbase, "gus", "gusbase", "gusbase", kRelease, None},
    {Irq1, "gus", "irq1", "gusirq1", kNotRelease, None},
    {Irq2, "gus", "irq2", "gusirq1", kNotRelease, None},
    {Dma1, "gus", "dma1", "gusdma1", kNotRelease, None},
    {Dma2, "gus", "dma2", "gusdma1", kNotRelease, None},
    {Gusirq, "gus", "gusirq", "gusirq1", kRelease, None},
    {Gusdma, "gus", "gusdma", "gusdma1", kRelease, None},
    {Ultradir, "gus", "ultradir", "Ultradir", kRelease, None},

    {Pcspeaker, "speaker", "pcspeaker", "PCSpeakerStr", kRelease, None},
    {Pcrate, "speaker", "pcrate", "pcrate", kRelease, StagingFrom079},
    {Tandy, "speaker", "tandy", "tandysound", kRelease, None},
    {Tandyrate, "speaker", "tandyrate", "tandyrate", kRelease, None},
    {LptDac, "speaker", "lpt_dac", "disney", kNotRelease, None},
    {Disney, "speaker", "disney", "disney", kRelease, StagingFrom080},

    {Joysticktype, "joystick", "joysticktype", "Joysticktype", kRelease, None},
    {Timed, "joystick", "timed", "Joysticktimed", kRelease, None},
    {Autofire, "joystick", "autofire", "Joystickautofire", kRelease, None},
    {Swap34, "joystick", "swap34", "Joystickswap34", kRelease, None},
    {Buttonwrap, "joystick", "buttonwrap", "Joystickbuttonwrap", kRelease, None},
    {Circularinput, "joystick", "circularinput", "JoystickCircularVar", kNotRelease, DosboxX},
    {Deadzone, "joystick", "deadzone", "JoystickDeadzoneVar", kNotRelease, DosboxX},

    {Serial1, "serial", "serial1", "Netserial", kRelease, None},
    {Serial2, "serial", "serial2", "Netserial", kRelease, None},
    {Serial3, "serial", "serial3", "Netserial", kRelease, None},
    {Serial4, "serial", "serial4", "Netserial", kRelease, None},

    {Glide, "glide", "glide", "GlideEnabled", kNotRelease, None},
    {Grport, "glide", "grport", "GlideGrPortStr", kNotRelease, None},
    {Lfb, "glide", "lfb", "GlideLfbStr", kNotRelease, None},
    {Splash, "glide", "splash", "GlideSplash", kNotRelease, None},

    {VoodooCard, "voodoo", "voodoo_card", "VdCard", kNotRelease, None},
    {VoodooGlide, "voodoo", "glide", "GlideEnabled", kNotRelease, None},
    {VoodooSplash, "voodoo", "splash", "GlideSplash", kNotRelease, None},

    {Xms, "dos", "xms", "MemVar", kRelease, None},
    {Ems, "dos", "ems", "MemEmsStr", kRelease, None},
    {Umb, "dos", "umb", "MemVar", kRelease, None},
    {Keyboardlayout, "dos", "keyboardlayout", "KbdLayoutlistindex", kRelease, None},
    {KeyboardlayoutCapital, "dos", "Keyboardlayout", "KbdLayoutlistindex", kRelease, None},

    {Ipx, "ipx", "ipx", "NetipxEnabled", kRelease, None},

    {Ne2000, "ne2000", "ne2000", "NicEnable", kNotRelease, None},
    {Nicbase, "ne2000", "nicbase", "NicBase", kNotRelease, None},
    {Nicirq, "ne2000", "nicirq", "Nicirq", kNotRelease, None},
    {Macaddr, "ne2000", "macaddr", "NicMacAdr", kNotRelease, None},
    {Realnic, "ne2000", "realnic", "NicReal", kNotRelease, None},
};

constexpr bool rowsInOrder()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (static_cast<std::size_t>(kRows[i].setting) != i)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "every row stands at the place of its ConfSetting");
static_assert(std::size(kRows) == static_cast<std::size_t>(Realnic) + 1, "a row for each key");

QString lookupName(const QString &section, const QString &key)
{
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

} // namespace

const ConfSettingRow &confSetting(ConfSetting setting)
{
    return kRows[static_cast<std::size_t>(setting)];
}

std::span<const ConfSettingRow> confSettings()
{
    return kRows;
}

const ConfSettingRow *findConfSetting(const QString &section, const QString &key)
{
    static const QHash<QString, const ConfSettingRow *> rows = [] {
        QHash<QString, const ConfSettingRow *> byName;
        for (const ConfSettingRow &row : confSettings())
            byName.insert(lookupName(QLatin1String(row.section), row.keyText()), &row);
        return byName;
    }();
    return rows.value(lookupName(section, key));
}

} // namespace core
