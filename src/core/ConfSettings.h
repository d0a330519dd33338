#pragma once

// The keys of the emulator's configuration file, one row per key as the writer spells it: its
// section, the game's stored setting it is written from, which emulators read it and what its
// value is. The configuration writer names the row it writes, and the dialect (core/Dialect.h)
// knows a key, which emulators read it and the values they take, by its row alone; the key is
// spelt in the row and nowhere else. The games list stores the member the row names.

#include <span>

#include <QString>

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

struct ConfSettingRow
{
    ConfSetting setting;
    const char *section; // without brackets
    const char *key; // as written, letter case included
    // The GameSlot member the value is written from, as the games list names it; empty for a
    // value the program sets itself or takes from the preferences.
    const char *member;
    // Whether the plain DOSBox release the program is checked against (core::isCheckedRelease)
    // reads the key; it reads no other.
    bool readByRelease;
    LeftOutBy leftOutBy;
    ConfValue value;

    QString keyText() const { return QLatin1String(key); }
};

const ConfSettingRow &confSetting(ConfSetting setting);
// Every row, in the order of the file.
std::span<const ConfSettingRow> confSettings();
// The row of a key as the file names it (letter case does not matter); null for a key no row has.
// Keys spelt in two letter cases share their section and rules, so either row stands for both.
const ConfSettingRow *findConfSetting(const QString &section, const QString &key);

} // namespace core
