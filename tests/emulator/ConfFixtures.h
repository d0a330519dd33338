#pragma once

// Game slots and emulators for the configuration writer's tests.

#include "core/GameSlot.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorFacts.h"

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

// The standard profile as a fresh installation has it for an emulator of version `vv`.
inline GameSlot standardSlot(qint64 vv)
{
    const bool oldSound = vv == 65 || (vv >= 70 && vv <= 73);
    const bool oldCpu = vv == 65 || (vv >= 70 && vv <= 72);
    GameSlot s;
    s.ProfilShortname = QStringLiteral("DOSGame1");
    s.GameTitle = QStringLiteral("DOSGame1");
    s.fullscreen = false;
    s.Fulldouble = false;
    s.SdlOutput = QStringLiteral("overlay");
    s.Fullresolution = QStringLiteral("640x480");
    s.Fensterresolution = QStringLiteral("640x480");
    s.aspect = false;
    s.machinetype = oldCpu ? QStringLiteral("vga") : QStringLiteral("svga_s3");
    s.KindOfDisplay = {0, 0};
    s.VMemDelay = -1;
    s.VMemSize = -1;
    s.CpuCyclType = QStringLiteral("auto");
    s.CpuType = QStringLiteral("auto");
    s.cycleup = oldSound ? 500 : 10;
    s.cycledown = 20;
    s.CpuCore = oldCpu ? QStringLiteral("normal") : QStringLiteral("auto");
    s.Priority = {QStringLiteral("higher"), QStringLiteral("normal")};
    s.frameskip = 0;
    s.cpucycling = 3;
    s.Memsize = 16;
    s.MemVar = {true, true, true};
    s.MemEmsStr
        = vv == 65 || (vv >= 70 && vv <= 74) ? QStringLiteral("true") : QStringLiteral("emsboard");
    s.MidiMpu401 = QStringLiteral("intelligent");
    s.MidiDevice = oldCpu ? QStringLiteral("coreaudio") : QStringLiteral("coremidi");
    s.UseScanCodes = true;
    s.Joysticktype = QStringLiteral("auto");
    s.Joystickautofire = false;
    s.Joystickbuttonwrap = true;
    s.Joystickswap34 = false;
    s.Joysticktimed = true;
    s.JoystickDeadzoneVar = 10;
    s.Autolock = true;
    s.MouseSensH = 100;
    s.MouseSensV = 100;
    s.SndBase = QStringLiteral("220");
    s.Sndirq = 7;
    s.SndDMA = 1;
    s.SndHDMA = 5;
    s.SndCard = QStringLiteral("sb16");
    s.gus = oldCpu;
    s.gusbase = QStringLiteral("240");
    s.gusirq1 = 5;
    s.gusdma1 = 3;
    s.GusInstalledTo = 1;
    s.Ultradir = QStringLiteral("T:/ULTRASND");
    s.SbMixer = true;
    s.PCSpeakerStr = QStringLiteral("true");
    s.pcrate = oldSound ? 22050 : 44100;
    s.tandyrate = s.pcrate;
    s.gusrate = s.pcrate;
    s.OplRate = s.pcrate;
    s.MixerRate = s.pcrate;
    s.MixerBuffersize = oldSound ? 2048 : 1024;
    s.MixerPrebuffer = oldSound ? 10 : 20;
    s.OplMode = QStringLiteral("auto");
    s.OplEmu = QStringLiteral("default");
    s.tandysound = QStringLiteral("auto");
    s.disney = true;
    s.Netserial = {QString(), QStringLiteral("dummy"), QStringLiteral("dummy"),
                   QStringLiteral("disabled"), QStringLiteral("disabled")};
    s.NetipxPort = 213;
    s.DosVerMajor = QStringLiteral("5");
    s.DosVerMinor = QStringLiteral("0");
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
