#pragma once

// The keys of the emulator's configuration file, one row per key as the writer spells it: its
// section, the game's stored setting it is written from, which emulators read it and what its
// value is. The configuration writer names the row it writes and takes the setting from the row,
// and the dialect (core/Dialect.h) knows a key, which emulators read it and the values they take,
// by its row alone; the key is spelt in the row and nowhere else, and the setting is named there
// in code, so that a renamed member fails to build. The games list stores the member the row
// names.

#include <cstddef>
#include <span>
#include <type_traits>

#include <QString>

#include "core/GameSlot.h"

namespace core {

// Each key the configuration writer writes, in the order of the file.
enum class ConfSetting {
    // [sdl]
    Fullscreen,
    Fulldouble,
    Fullresolution,
    Windowresolution,
    Output,
    CaptureMouse,
    Autolock,
    Sensitivity,
    Vsync,
    Renderer,
    TextureRenderer,
    Waitonerror,
    Priority,
    PauseWhenInactive,
    Mapperfile,
    Usescancodes,
    // [dosbox]
    Language,
    Machine,
    Cgasnow,
    Vmemsize,
    Vmemdelay,
    VgaBiosSizeOverride,
    EnableVgaResizeDelay,
    ResizeOnVgaWidthIncrease,
    VgaPaletteUpdate,
    Memsize,
    Captures,
    Weitek,
    // [render]
    Frameskip,
    Aspect,
    Scaler,
    Glshader,
    // [cpu]
    Cputype,
    Core,
    Cycles,
    Cycleup,
    Cycledown,
    // [mouse]
    MouseCapture,
    MouseSensitivity,
    // [mixer]: "nosound=true", but "Nosound=false" as the program has always written it
    Nosound,
    NosoundOff,
    MixerRate,
    Blocksize,
    Prebuffer,
    // [midi]: "device" and "config" before 0.73
    Mpu401,
    Device,
    Mididevice,
    Config,
    Midiconfig,
    // [sblaster]: "mixer" before 0.73
    Sbtype,
    Sbbase,
    Irq,
    Dma,
    Hdma,
    Mixer,
    Sbmixer,
    Oplmode,
    Oplemu,
    Oplrate,
    // [gus]: two IRQs and two DMA channels before 0.73
    Gus,
    Gusrate,
    Gusbase,
    Irq1,
    Irq2,
    Dma1,
    Dma2,
    Gusirq,
    Gusdma,
    Ultradir,
    // [speaker]
    Pcspeaker,
    Pcrate,
    Tandy,
    Tandyrate,
    LptDac,
    Disney,
    // [joystick]
    Joysticktype,
    Timed,
    Autofire,
    Swap34,
    Buttonwrap,
    Circularinput,
    Deadzone,
    // [serial]: the four ports in their order
    Serial1,
    Serial2,
    Serial3,
    Serial4,
    // [glide]
    Glide,
    Grport,
    Lfb,
    Splash,
    // [voodoo]
    VoodooCard,
    VoodooGlide,
    VoodooSplash,
    // [dos]: "Keyboardlayout" as the versions without an automatic layout have always had it
    Xms,
    Ems,
    Umb,
    Keyboardlayout,
    KeyboardlayoutCapital,
    // [ipx]
    Ipx,
    // [ne2000]
    Ne2000,
    Nicbase,
    Nicirq,
    Macaddr,
    Realnic,
};

// The fork releases the program knows that no longer read a key (they ignore it with a warning,
// so a choice written there would silently do nothing). Every other fork reads it as written.
enum class LeftOutBy {
    None,
    StagingFrom079, // DOSBox Staging from 0.79 on
    StagingFrom080, // DOSBox Staging from 0.80 on
    DosboxX, // every DOSBox-X
};

// What a key's value is, by its meaning: the dialect (core/Dialect.h) checks a value against the
// list an emulator takes for it by this, never by the key's spelling.
enum class ConfValue {
    Any, // passes as written (a path, a resolution, a setting only some builds check)
    BoolOff, // true or false, false where the emulator's own default is wanted
    BoolOn, // true or false, true where the emulator's own default is wanted
    Number, // a whole number
    VideoOutputs,
    Priorities, // two priorities, focused and not
    Machines,
    MemorySize, // in megabytes
    Scalers, // a scaler, optionally " forced"
    CpuCores,
    CpuTypes,
    SoundRates, // a sound device's sample rate
    BlockSizes,
    Mpu401Modes,
    MidiDevices,
    SbTypes,
    SbBases,
    GusBases,
    SbIrqs,
    GusIrqs,
    SbDmas,
    SbHdmas,
    GusDmas,
    OplModes,
    OplEmus,
    TandyModes,
    Speaker, // on or off; Staging's speaker models where it has them
    JoystickTypes,
    SerialPorts, // a port's kind, then its parameters
    TextureRenderers,
    MouseCaptures,
    VoodooCards,
    NicSettings, // a network card's setting, left out when empty
};

// The game's stored setting a key is written from: a member of GameSlot (one place of it where
// the member holds several), reached through the row.
struct ConfMember
{
    enum class Type { None, Flag, Number, Text };
    Type type = Type::None;
    const char *name = ""; // as the games list names the member
    bool *(*flag)(GameSlot &) = nullptr;
    qint64 *(*number)(GameSlot &) = nullptr;
    SlotText *(*text)(GameSlot &) = nullptr;
};

template<typename Access> constexpr ConfMember confMember(const char *name, Access access)
{
    using T = std::remove_pointer_t<std::invoke_result_t<Access, GameSlot &>>;
    ConfMember member;
    member.name = name;
    if constexpr (std::is_same_v<T, bool>) {
        member.type = ConfMember::Type::Flag;
        member.flag = access;
    } else if constexpr (std::is_same_v<T, qint64>) {
        member.type = ConfMember::Type::Number;
        member.number = access;
    } else {
        static_assert(std::is_same_v<T, SlotText>,
                      "a key is written from a flag, a number or a text");
        member.type = ConfMember::Type::Text;
        member.text = access;
    }
    return member;
}

struct ConfSettingRow
{
    ConfSetting setting;
    const char *section; // without brackets
    const char *key; // as written, letter case included
    // What the value is written from; none for a value the program sets itself or takes from the
    // preferences.
    ConfMember member;
    // Whether the plain DOSBox release the program is checked against (core::isCheckedRelease)
    // reads the key; it reads no other.
    bool readByRelease;
    LeftOutBy leftOutBy;
    ConfValue value;

    QString keyText() const { return QLatin1String(key); }
};

namespace confrows {

using enum ConfSetting;
using enum LeftOutBy;
using enum ConfValue;

// The member `m` of GameSlot, and the place `i` of it.
#define MV_CONF_MEMBER(m) ::core::confMember(#m, [](GameSlot &slot) { return &slot.m; })
#define MV_CONF_MEMBER_AT(m, i)                                                                    \
    ::core::confMember(#m, [](GameSlot &slot) { return &slot.m[std::size_t(i)]; })

inline constexpr bool kRelease = true;
inline constexpr bool kNotRelease = false;

// The rows in the order of ConfSetting; confSetting() checks that each stands at its place.
inline constexpr ConfSettingRow kRows[] = {
    {Fullscreen, "sdl", "fullscreen", MV_CONF_MEMBER(fullscreen), kRelease, None, BoolOff},
    {Fulldouble, "sdl", "fulldouble", MV_CONF_MEMBER(Fulldouble), kRelease, None, BoolOff},
    {Fullresolution, "sdl", "fullresolution", MV_CONF_MEMBER(Fullresolution), kRelease, None, Any},
    {Windowresolution, "sdl", "windowresolution", MV_CONF_MEMBER(Fensterresolution), kRelease, None,
     Any},
    {Output, "sdl", "output", MV_CONF_MEMBER(SdlOutput), kRelease, None, VideoOutputs},
    {CaptureMouse, "sdl", "capture_mouse", MV_CONF_MEMBER(Autolock), kNotRelease, None, Any},
    {Autolock, "sdl", "autolock", MV_CONF_MEMBER(Autolock), kRelease, None, BoolOn},
    {Sensitivity, "sdl", "sensitivity", MV_CONF_MEMBER(MouseSensH), kRelease, None, Number},
    {Vsync, "sdl", "vsync", MV_CONF_MEMBER(UseVsync), kNotRelease, None, Any},
    {Renderer, "sdl", "renderer", MV_CONF_MEMBER(SDL2Renderer), kNotRelease, None, Any},
    {TextureRenderer, "sdl", "texture_renderer", MV_CONF_MEMBER(StagingRenderer), kNotRelease, None,
     TextureRenderers},
    {Waitonerror, "sdl", "waitonerror", {}, kRelease, None, BoolOn},
    {Priority, "sdl", "priority", MV_CONF_MEMBER_AT(Priority, 0), kRelease, None, Priorities},
    {PauseWhenInactive, "sdl", "pause_when_inactive", MV_CONF_MEMBER_AT(Priority, 1), kNotRelease,
     None, Any},
    {Mapperfile, "sdl", "mapperfile", MV_CONF_MEMBER(PathToMapper), kRelease, None, Any},
    {Usescancodes, "sdl", "usescancodes", MV_CONF_MEMBER(UseScanCodes), kRelease, None, BoolOn},

    {Language, "dosbox", "language", {}, kRelease, None, Any},
    {Machine, "dosbox", "machine", MV_CONF_MEMBER(machinetype), kRelease, None, Machines},
    {Cgasnow, "dosbox", "cgasnow", MV_CONF_MEMBER(CgaSnow), kNotRelease, None, Any},
    {Vmemsize, "dosbox", "vmemsize", MV_CONF_MEMBER(VMemSize), kNotRelease, None, Any},
    {Vmemdelay, "dosbox", "vmemdelay", MV_CONF_MEMBER(VMemDelay), kNotRelease, None, Any},
    {VgaBiosSizeOverride, "dosbox", "vga bios size override", MV_CONF_MEMBER(VgaBiosSizeOvrRide),
     kNotRelease, None, Any},
    {EnableVgaResizeDelay, "dosbox", "enable vga resize delay", MV_CONF_MEMBER(VgaResizeDelay),
     kNotRelease, None, Any},
    {ResizeOnVgaWidthIncrease, "dosbox", "resize only on vga active display width increase",
     MV_CONF_MEMBER(VgaResizeActiveDisplay), kNotRelease, None, Any},
    {VgaPaletteUpdate, "dosbox", "vga palette update on full load", MV_CONF_MEMBER(VgaPaletteUpd),
     kNotRelease, None, Any},
    {Memsize, "dosbox", "memsize", MV_CONF_MEMBER(Memsize), kRelease, None, MemorySize},
    {Captures, "dosbox", "captures", MV_CONF_MEMBER(capturesfldr), kRelease, None, Any},
    {Weitek, "dosbox", "weitek", MV_CONF_MEMBER(CpuWeitekVar), kNotRelease, None, Any},

    {Frameskip, "render", "frameskip", MV_CONF_MEMBER(frameskip), kRelease, StagingFrom080, Number},
    {Aspect, "render", "aspect", MV_CONF_MEMBER(aspect), kRelease, None, BoolOff},
    {Scaler, "render", "scaler", MV_CONF_MEMBER(Scalertype), kRelease, StagingFrom080, Scalers},
    {Glshader, "render", "glshader", MV_CONF_MEMBER(GLShader), kNotRelease, None, Any},

    {Cputype, "cpu", "cputype", MV_CONF_MEMBER(CpuType), kRelease, None, CpuTypes},
    {Core, "cpu", "core", MV_CONF_MEMBER(CpuCore), kRelease, None, CpuCores},
    {Cycles, "cpu", "cycles", MV_CONF_MEMBER(CpuCyclType), kRelease, None, Any},
    {Cycleup, "cpu", "cycleup", MV_CONF_MEMBER(cycleup), kRelease, None, Number},
    {Cycledown, "cpu", "cycledown", MV_CONF_MEMBER(cycledown), kRelease, None, Number},

    {MouseCapture, "mouse", "mouse_capture", MV_CONF_MEMBER(Autolock), kNotRelease, None,
     MouseCaptures},
    {MouseSensitivity, "mouse", "mouse_sensitivity", MV_CONF_MEMBER(MouseSensH), kNotRelease, None,
     Any},

    {Nosound, "mixer", "nosound", MV_CONF_MEMBER(Nosound), kRelease, None, BoolOff},
    {NosoundOff, "mixer", "Nosound", MV_CONF_MEMBER(Nosound), kRelease, None, BoolOff},
    {MixerRate, "mixer", "rate", MV_CONF_MEMBER(MixerRate), kRelease, None, SoundRates},
    {Blocksize, "mixer", "blocksize", MV_CONF_MEMBER(MixerBuffersize), kRelease, None, BlockSizes},
    {Prebuffer, "mixer", "prebuffer", MV_CONF_MEMBER(MixerPrebuffer), kRelease, None, Number},

    {Mpu401, "midi", "mpu401", MV_CONF_MEMBER(MidiMpu401), kRelease, None, Mpu401Modes},
    {Device, "midi", "device", MV_CONF_MEMBER(MidiDevice), kNotRelease, None, Any},
    {Mididevice, "midi", "mididevice", MV_CONF_MEMBER(MidiDevice), kRelease, None, MidiDevices},
    {Config, "midi", "config", MV_CONF_MEMBER(MidiConfig), kNotRelease, None, Any},
    {Midiconfig, "midi", "midiconfig", MV_CONF_MEMBER(MidiConfig), kRelease, None, Any},

    {Sbtype, "sblaster", "sbtype", MV_CONF_MEMBER(SndCard), kRelease, None, SbTypes},
    {Sbbase, "sblaster", "sbbase", MV_CONF_MEMBER(SndBase), kRelease, None, SbBases},
    {Irq, "sblaster", "irq", MV_CONF_MEMBER(Sndirq), kRelease, None, SbIrqs},
    {Dma, "sblaster", "dma", MV_CONF_MEMBER(SndDMA), kRelease, None, SbDmas},
    {Hdma, "sblaster", "hdma", MV_CONF_MEMBER(SndHDMA), kRelease, None, SbHdmas},
    {Mixer, "sblaster", "mixer", MV_CONF_MEMBER(SbMixer), kNotRelease, None, Any},
    {Sbmixer, "sblaster", "sbmixer", MV_CONF_MEMBER(SbMixer), kRelease, None, BoolOn},
    {Oplmode, "sblaster", "oplmode", MV_CONF_MEMBER(OplMode), kRelease, None, OplModes},
    {Oplemu, "sblaster", "oplemu", MV_CONF_MEMBER(OplEmu), kRelease, StagingFrom080, OplEmus},
    {Oplrate, "sblaster", "oplrate", MV_CONF_MEMBER(OplRate), kRelease, None, SoundRates},

    {Gus, "gus", "gus", MV_CONF_MEMBER(gus), kRelease, None, BoolOff},
    {Gusrate, "gus", "gusrate", MV_CONF_MEMBER(gusrate), kRelease, None, SoundRates},
    {Gusbase, "gus", "gusbase", MV_CONF_MEMBER(gusbase), kRelease, None, GusBases},
    {Irq1, "gus", "irq1", MV_CONF_MEMBER(gusirq1), kNotRelease, None, Any},
    {Irq2, "gus", "irq2", MV_CONF_MEMBER(gusirq1), kNotRelease, None, Any},
    {Dma1, "gus", "dma1", MV_CONF_MEMBER(gusdma1), kNotRelease, None, Any},
    {Dma2, "gus", "dma2", MV_CONF_MEMBER(gusdma1), kNotRelease, None, Any},
    {Gusirq, "gus", "gusirq", MV_CONF_MEMBER(gusirq1), kRelease, None, GusIrqs},
    {Gusdma, "gus", "gusdma", MV_CONF_MEMBER(gusdma1), kRelease, None, GusDmas},
    {Ultradir, "gus", "ultradir", MV_CONF_MEMBER(Ultradir), kRelease, None, Any},

    {Pcspeaker, "speaker", "pcspeaker", MV_CONF_MEMBER(PCSpeakerStr), kRelease, None, Speaker},
    {Pcrate, "speaker", "pcrate", MV_CONF_MEMBER(pcrate), kRelease, StagingFrom079, Number},
    {Tandy, "speaker", "tandy", MV_CONF_MEMBER(tandysound), kRelease, None, TandyModes},
    {Tandyrate, "speaker", "tandyrate", MV_CONF_MEMBER(tandyrate), kRelease, None, SoundRates},
    {LptDac, "speaker", "lpt_dac", MV_CONF_MEMBER(disney), kNotRelease, None, Any},
    {Disney, "speaker", "disney", MV_CONF_MEMBER(disney), kRelease, StagingFrom080, BoolOn},

    {Joysticktype, "joystick", "joysticktype", MV_CONF_MEMBER(Joysticktype), kRelease, None,
     JoystickTypes},
    {Timed, "joystick", "timed", MV_CONF_MEMBER(Joysticktimed), kRelease, None, BoolOn},
    {Autofire, "joystick", "autofire", MV_CONF_MEMBER(Joystickautofire), kRelease, None, BoolOff},
    {Swap34, "joystick", "swap34", MV_CONF_MEMBER(Joystickswap34), kRelease, None, BoolOff},
    {Buttonwrap, "joystick", "buttonwrap", MV_CONF_MEMBER(Joystickbuttonwrap), kRelease, None,
     BoolOff},
    {Circularinput, "joystick", "circularinput", MV_CONF_MEMBER(JoystickCircularVar), kNotRelease,
     DosboxX, Any},
    {Deadzone, "joystick", "deadzone", MV_CONF_MEMBER(JoystickDeadzoneVar), kNotRelease, DosboxX,
     Any},

    {Serial1, "serial", "serial1", MV_CONF_MEMBER_AT(Netserial, 1), kRelease, None, SerialPorts},
    {Serial2, "serial", "serial2", MV_CONF_MEMBER_AT(Netserial, 2), kRelease, None, SerialPorts},
    {Serial3, "serial", "serial3", MV_CONF_MEMBER_AT(Netserial, 3), kRelease, None, SerialPorts},
    {Serial4, "serial", "serial4", MV_CONF_MEMBER_AT(Netserial, 4), kRelease, None, SerialPorts},

    {Glide, "glide", "glide", MV_CONF_MEMBER(GlideEnabled), kNotRelease, None, Any},
    {Grport, "glide", "grport", MV_CONF_MEMBER(GlideGrPortStr), kNotRelease, None, Any},
    {Lfb, "glide", "lfb", MV_CONF_MEMBER(GlideLfbStr), kNotRelease, None, Any},
    {Splash, "glide", "splash", MV_CONF_MEMBER(GlideSplash), kNotRelease, None, Any},

    {VoodooCard, "voodoo", "voodoo_card", MV_CONF_MEMBER(VdCard), kNotRelease, None, VoodooCards},
    {VoodooGlide, "voodoo", "glide", MV_CONF_MEMBER(GlideEnabled), kNotRelease, None, Any},
    {VoodooSplash, "voodoo", "splash", MV_CONF_MEMBER(GlideSplash), kNotRelease, None, Any},

    {Xms, "dos", "xms", MV_CONF_MEMBER_AT(MemVar, 0), kRelease, None, BoolOn},
    {Ems, "dos", "ems", MV_CONF_MEMBER(MemEmsStr), kRelease, None, BoolOn},
    {Umb, "dos", "umb", MV_CONF_MEMBER_AT(MemVar, 2), kRelease, None, BoolOn},
    {Keyboardlayout, "dos", "keyboardlayout", MV_CONF_MEMBER(KbdLayoutlistindex), kRelease, None,
     Any},
    {KeyboardlayoutCapital, "dos", "Keyboardlayout", MV_CONF_MEMBER(KbdLayoutlistindex), kRelease,
     None, Any},

    {Ipx, "ipx", "ipx", MV_CONF_MEMBER(NetipxEnabled), kRelease, None, BoolOff},

    {Ne2000, "ne2000", "ne2000", MV_CONF_MEMBER(NicEnable), kNotRelease, None, Any},
    {Nicbase, "ne2000", "nicbase", MV_CONF_MEMBER(NicBase), kNotRelease, None, NicSettings},
    {Nicirq, "ne2000", "nicirq", MV_CONF_MEMBER(Nicirq), kNotRelease, None, NicSettings},
    {Macaddr, "ne2000", "macaddr", MV_CONF_MEMBER(NicMacAdr), kNotRelease, None, NicSettings},
    {Realnic, "ne2000", "realnic", MV_CONF_MEMBER(NicReal), kNotRelease, None, NicSettings},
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

#undef MV_CONF_MEMBER
#undef MV_CONF_MEMBER_AT

} // namespace confrows

constexpr const ConfSettingRow &confSetting(ConfSetting setting)
{
    return confrows::kRows[static_cast<std::size_t>(setting)];
}
// Every row, in the order of the file.
std::span<const ConfSettingRow> confSettings();
// The row of a key as the file names it (letter case does not matter); null for a key no row has.
// Keys spelt in two letter cases share their section and rules, so either row stands for both.
const ConfSettingRow *findConfSetting(const QString &section, const QString &key);

} // namespace core
