#include "core/ConfSettings.h"

#include <QHash>

namespace core {

namespace {

using enum ConfSetting;
using enum LeftOutBy;
using enum ConfValue;

constexpr bool kRelease = true;
constexpr bool kNotRelease = false;

// The rows in the order of ConfSetting; confSetting() checks that each stands at its place.
constexpr ConfSettingRow kRows[] = {
    {Fullscreen, "sdl", "fullscreen", "fullscreen", kRelease, None, BoolOff},
    {Fulldouble, "sdl", "fulldouble", "Fulldouble", kRelease, None, BoolOff},
    {Fullresolution, "sdl", "fullresolution", "Fullresolution", kRelease, None, Any},
    {Windowresolution, "sdl", "windowresolution", "Fensterresolution", kRelease, None, Any},
    {Output, "sdl", "output", "SdlOutput", kRelease, None, VideoOutputs},
    {CaptureMouse, "sdl", "capture_mouse", "Autolock", kNotRelease, None, Any},
    {Autolock, "sdl", "autolock", "Autolock", kRelease, None, BoolOn},
    {Sensitivity, "sdl", "sensitivity", "MouseSensH", kRelease, None, Number},
    {Vsync, "sdl", "vsync", "UseVsync", kNotRelease, None, Any},
    {Renderer, "sdl", "renderer", "SDL2Renderer", kNotRelease, None, Any},
    {TextureRenderer, "sdl", "texture_renderer", "StagingRenderer", kNotRelease, None,
     TextureRenderers},
    {Waitonerror, "sdl", "waitonerror", "", kRelease, None, BoolOn},
    {Priority, "sdl", "priority", "Priority", kRelease, None, Priorities},
    {PauseWhenInactive, "sdl", "pause_when_inactive", "Priority", kNotRelease, None, Any},
    {Mapperfile, "sdl", "mapperfile", "PathToMapper", kRelease, None, Any},
    {Usescancodes, "sdl", "usescancodes", "UseScanCodes", kRelease, None, BoolOn},

    {Language, "dosbox", "language", "", kRelease, None, Any},
    {Machine, "dosbox", "machine", "machinetype", kRelease, None, Machines},
    {Cgasnow, "dosbox", "cgasnow", "CgaSnow", kNotRelease, None, Any},
    {Vmemsize, "dosbox", "vmemsize", "VMemSize", kNotRelease, None, Any},
    {Vmemdelay, "dosbox", "vmemdelay", "VMemDelay", kNotRelease, None, Any},
    {VgaBiosSizeOverride, "dosbox", "vga bios size override", "VgaBiosSizeOvrRide", kNotRelease,
     None, Any},
    {EnableVgaResizeDelay, "dosbox", "enable vga resize delay", "VgaResizeDelay", kNotRelease, None,
     Any},
    {ResizeOnVgaWidthIncrease, "dosbox", "resize only on vga active display width increase",
     "VgaResizeActiveDisplay", kNotRelease, None, Any},
    {VgaPaletteUpdate, "dosbox", "vga palette update on full load", "VgaPaletteUpd", kNotRelease,
     None, Any},
    {Memsize, "dosbox", "memsize", "Memsize", kRelease, None, MemorySize},
    {Captures, "dosbox", "captures", "capturesfldr", kRelease, None, Any},
    {Weitek, "dosbox", "weitek", "CpuWeitekVar", kNotRelease, None, Any},

    {Frameskip, "render", "frameskip", "frameskip", kRelease, StagingFrom080, Number},
    {Aspect, "render", "aspect", "aspect", kRelease, None, BoolOff},
    {Scaler, "render", "scaler", "Scalertype", kRelease, StagingFrom080, Scalers},
    {Glshader, "render", "glshader", "GLShader", kNotRelease, None, Any},

    {Cputype, "cpu", "cputype", "CpuType", kRelease, None, CpuTypes},
    {Core, "cpu", "core", "CpuCore", kRelease, None, CpuCores},
    {Cycles, "cpu", "cycles", "CpuCyclType", kRelease, None, Any},
    {Cycleup, "cpu", "cycleup", "cycleup", kRelease, None, Number},
    {Cycledown, "cpu", "cycledown", "cycledown", kRelease, None, Number},

    {MouseCapture, "mouse", "mouse_capture", "Autolock", kNotRelease, None, MouseCaptures},
    {MouseSensitivity, "mouse", "mouse_sensitivity", "MouseSensH", kNotRelease, None, Any},

    {Nosound, "mixer", "nosound", "Nosound", kRelease, None, BoolOff},
    {NosoundOff, "mixer", "Nosound", "Nosound", kRelease, None, BoolOff},
    {MixerRate, "mixer", "rate", "MixerRate", kRelease, None, SoundRates},
    {Blocksize, "mixer", "blocksize", "MixerBuffersize", kRelease, None, BlockSizes},
    {Prebuffer, "mixer", "prebuffer", "MixerPrebuffer", kRelease, None, Number},

    {Mpu401, "midi", "mpu401", "MidiMpu401", kRelease, None, Mpu401Modes},
    {Device, "midi", "device", "MidiDevice", kNotRelease, None, Any},
    {Mididevice, "midi", "mididevice", "MidiDevice", kRelease, None, MidiDevices},
    {Config, "midi", "config", "MidiConfig", kNotRelease, None, Any},
    {Midiconfig, "midi", "midiconfig", "MidiConfig", kRelease, None, Any},

    {Sbtype, "sblaster", "sbtype", "SndCard", kRelease, None, SbTypes},
    {Sbbase, "sblaster", "sbbase", "SndBase", kRelease, None, SbBases},
    {Irq, "sblaster", "irq", "Sndirq", kRelease, None, SbIrqs},
    {Dma, "sblaster", "dma", "SndDMA", kRelease, None, SbDmas},
    {Hdma, "sblaster", "hdma", "SndHDMA", kRelease, None, SbHdmas},
    {Mixer, "sblaster", "mixer", "SbMixer", kNotRelease, None, Any},
    {Sbmixer, "sblaster", "sbmixer", "SbMixer", kRelease, None, BoolOn},
    {Oplmode, "sblaster", "oplmode", "OplMode", kRelease, None, OplModes},
    {Oplemu, "sblaster", "oplemu", "OplEmu", kRelease, StagingFrom080, OplEmus},
    {Oplrate, "sblaster", "oplrate", "OplRate", kRelease, None, SoundRates},

    {Gus, "gus", "gus", "gus", kRelease, None, BoolOff},
    {Gusrate, "gus", "gusrate", "gusrate", kRelease, None, SoundRates},
    {Gusbase, "gus", "gusbase", "gusbase", kRelease, None, GusBases},
    {Irq1, "gus", "irq1", "gusirq1", kNotRelease, None, Any},
    {Irq2, "gus", "irq2", "gusirq1", kNotRelease, None, Any},
    {Dma1, "gus", "dma1", "gusdma1", kNotRelease, None, Any},
    {Dma2, "gus", "dma2", "gusdma1", kNotRelease, None, Any},
    {Gusirq, "gus", "gusirq", "gusirq1", kRelease, None, GusIrqs},
    {Gusdma, "gus", "gusdma", "gusdma1", kRelease, None, GusDmas},
    {Ultradir, "gus", "ultradir", "Ultradir", kRelease, None, Any},

    {Pcspeaker, "speaker", "pcspeaker", "PCSpeakerStr", kRelease, None, Speaker},
    {Pcrate, "speaker", "pcrate", "pcrate", kRelease, StagingFrom079, Number},
    {Tandy, "speaker", "tandy", "tandysound", kRelease, None, TandyModes},
    {Tandyrate, "speaker", "tandyrate", "tandyrate", kRelease, None, SoundRates},
    {LptDac, "speaker", "lpt_dac", "disney", kNotRelease, None, Any},
    {Disney, "speaker", "disney", "disney", kRelease, StagingFrom080, BoolOn},

    {Joysticktype, "joystick", "joysticktype", "Joysticktype", kRelease, None, JoystickTypes},
    {Timed, "joystick", "timed", "Joysticktimed", kRelease, None, BoolOn},
    {Autofire, "joystick", "autofire", "Joystickautofire", kRelease, None, BoolOff},
    {Swap34, "joystick", "swap34", "Joystickswap34", kRelease, None, BoolOff},
    {Buttonwrap, "joystick", "buttonwrap", "Joystickbuttonwrap", kRelease, None, BoolOff},
    {Circularinput, "joystick", "circularinput", "JoystickCircularVar", kNotRelease, DosboxX, Any},
    {Deadzone, "joystick", "deadzone", "JoystickDeadzoneVar", kNotRelease, DosboxX, Any},

    {Serial1, "serial", "serial1", "Netserial", kRelease, None, SerialPorts},
    {Serial2, "serial", "serial2", "Netserial", kRelease, None, SerialPorts},
    {Serial3, "serial", "serial3", "Netserial", kRelease, None, SerialPorts},
    {Serial4, "serial", "serial4", "Netserial", kRelease, None, SerialPorts},

    {Glide, "glide", "glide", "GlideEnabled", kNotRelease, None, Any},
    {Grport, "glide", "grport", "GlideGrPortStr", kNotRelease, None, Any},
    {Lfb, "glide", "lfb", "GlideLfbStr", kNotRelease, None, Any},
    {Splash, "glide", "splash", "GlideSplash", kNotRelease, None, Any},

    {VoodooCard, "voodoo", "voodoo_card", "VdCard", kNotRelease, None, VoodooCards},
    {VoodooGlide, "voodoo", "glide", "GlideEnabled", kNotRelease, None, Any},
    {VoodooSplash, "voodoo", "splash", "GlideSplash", kNotRelease, None, Any},

    {Xms, "dos", "xms", "MemVar", kRelease, None, BoolOn},
    {Ems, "dos", "ems", "MemEmsStr", kRelease, None, BoolOn},
    {Umb, "dos", "umb", "MemVar", kRelease, None, BoolOn},
    {Keyboardlayout, "dos", "keyboardlayout", "KbdLayoutlistindex", kRelease, None, Any},
    {KeyboardlayoutCapital, "dos", "Keyboardlayout", "KbdLayoutlistindex", kRelease, None, Any},

    {Ipx, "ipx", "ipx", "NetipxEnabled", kRelease, None, BoolOff},

    {Ne2000, "ne2000", "ne2000", "NicEnable", kNotRelease, None, Any},
    {Nicbase, "ne2000", "nicbase", "NicBase", kNotRelease, None, NicSettings},
    {Nicirq, "ne2000", "nicirq", "Nicirq", kNotRelease, None, NicSettings},
    {Macaddr, "ne2000", "macaddr", "NicMacAdr", kNotRelease, None, NicSettings},
    {Realnic, "ne2000", "realnic", "NicReal", kNotRelease, None, NicSettings},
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
