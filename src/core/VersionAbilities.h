#pragma once

// What a version of the emulator takes, decided by its numeric version App.vv (74 for 0.74). Every
// rule that depends on the version asks one of these, so that the thresholds live in one place.
//
// Two kinds of rule meet here, and each predicate keeps its own. The generations tell the old
// releases apart by equality with their numbers (65, 70, 71, 72, 73, 74): anything else, 0 (a
// version that could not be read) included, counts as the newest. The other rules compare with a
// threshold, and there 0 falls below it, but for secure mode, the keyboard layout and the CPU
// type: a version that is not known still gets them, as the preferences offer them to it (secure
// mode above all keeps a game's own lines from reaching the host's folders).

#include <QtGlobal>

namespace core {

// ---- Generations of plain DOSBox ----

enum class VersionGeneration { Before073, V073, V074OrLater };
constexpr VersionGeneration generationOf(qint64 vv)
{
    switch (vv) {
    case 65:
    case 70:
    case 71:
    case 72:
        return VersionGeneration::Before073;
    case 73:
        return VersionGeneration::V073;
    default:
        return VersionGeneration::V074OrLater;
    }
}

// Known releases older than 0.72 (0.65, 0.70, 0.71).
constexpr bool before072(qint64 vv)
{
    return vv == 65 || vv == 70 || vv == 71;
}
// Known releases older than 0.73, 0.74 or 0.75.
constexpr bool before073(qint64 vv)
{
    return generationOf(vv) == VersionGeneration::Before073;
}
constexpr bool before074(qint64 vv)
{
    return generationOf(vv) != VersionGeneration::V074OrLater;
}
constexpr bool before075(qint64 vv)
{
    return before074(vv) || vv == 74;
}

// The numeric version of a DOSBox whose version was not read; it stands for the latest release.
constexpr bool isUnreadVersion(qint64 vv)
{
    return vv == 1;
}

// ---- What the releases brought, by generation (0 counts as the newest) ----

// The second joystick of the four-axis type ("4axis_2") and serial ports on a host device
// ("directserial") came with 0.72.
constexpr bool takesSecondJoystick(qint64 vv)
{
    return !before072(vv);
}
constexpr bool takesDirectSerial(qint64 vv)
{
    return !before072(vv);
}
// The keyboard and network pages are offered to every version but 0.65.
constexpr bool offersKeyboardAndNetworkSettings(qint64 vv)
{
    return vv != 65;
}
// Priority "pause" for the background: 0.65 cannot pause.
constexpr bool takesBackgroundPause(qint64 vv)
{
    return vv != 65;
}
// 0.65 is offered older scaler lists of its own.
constexpr bool takesOnly065Scalers(qint64 vv)
{
    return vv == 65;
}
// "-freesize" on mount, and " forced" after the scaler: neither in 0.65 nor 0.70.
constexpr bool takesFreeSize(qint64 vv)
{
    return vv != 65 && vv != 70;
}
constexpr bool takesForcedScaler(qint64 vv)
{
    return vv != 65 && vv != 70;
}
// "keyboardlayout=auto": 0.70 to 0.72 know only "none" or a layout (and write the key as
// "Keyboardlayout"), 0.65 has no keyboard layouts at all.
constexpr bool keyboardLayoutLacksAuto(qint64 vv)
{
    return vv >= 70 && vv <= 72;
}
constexpr bool offersAutomaticKeyboardLayout(qint64 vv)
{
    return offersKeyboardAndNetworkSettings(vv) && !keyboardLayoutLacksAuto(vv);
}
// The shorter lists of keyboard layouts that the files of 0.70 and 0.71, and of 0.72, hold; the
// other versions take the full list.
constexpr bool takesOnly071KeyboardLayouts(qint64 vv)
{
    return vv == 70 || vv == 71;
}
constexpr bool takesOnly072KeyboardLayouts(qint64 vv)
{
    return vv == 72;
}
// The Turkish layout is "tr" in the keyboard files of 0.70 to 0.72, "tr179" later.
constexpr bool namesTurkishLayoutTr(qint64 vv)
{
    return vv >= 70 && vv <= 72;
}
// 0.73 brought the EGA and SVGA machines (before it plain VGA is "vga") and "fixed" cycles.
constexpr bool takesEgaAndSvgaMachines(qint64 vv)
{
    return !before073(vv);
}
constexpr bool takesFixedCycles(qint64 vv)
{
    return !before073(vv);
}
// Secure mode is offered in the preferences wherever the runs switch it on.
constexpr bool takesSecureMode(qint64 vv);
constexpr bool offersSecureMode(qint64 vv)
{
    return takesSecureMode(vv);
}
// Hercules colours cycle from 0.74 on.
constexpr bool cyclesHerculesColours(qint64 vv)
{
    return !before074(vv);
}
// The mapper file is named after the version from 0.74 on ("mapper.txt" before).
constexpr bool takesVersionedMapperFile(qint64 vv)
{
    return !before074(vv);
}
// Later than 0.74: OPL mode "opl3gold", an EMS word ("emsboard", ...) instead of true or false,
// and more than one floppy image of drive A: without a boot.
constexpr bool takesOpl3Gold(qint64 vv)
{
    return !before075(vv);
}
constexpr bool takesEmsWord(qint64 vv)
{
    return !before075(vv);
}
constexpr bool needsBootForFloppyImages(qint64 vv)
{
    return before075(vv);
}

// ---- Thresholds (0 falls below them) ----

// [dos] keyboardlayout and the keyb command, and VER SET: after 0.65.
constexpr bool takesKeyboardLayout(qint64 vv)
{
    return vv > 65 || vv == 0;
}
constexpr bool takesDosVersion(qint64 vv)
{
    return vv > 65;
}
// The hq, super, sai and scan scalers and the hardware ones: from 0.70 on.
constexpr bool takesExtendedScalers(qint64 vv)
{
    return vv >= 70;
}
// The mixer's fallback for the OPL rate 49716 is 22050 Hz before 0.73.
constexpr bool mixerFallsBackTo22050(qint64 vv)
{
    return vv < 73;
}
// From 0.73 on: secure mode ("-securemode", "config -securemode"), [cpu] cputype and
// [sblaster] oplemu.
constexpr bool takesSecureMode(qint64 vv)
{
    return vv > 72 || vv == 0;
}
constexpr bool takesCpuType(qint64 vv)
{
    return vv > 72 || vv == 0;
}
constexpr bool takesOplEmu(qint64 vv)
{
    return vv > 72;
}
// "mount -z" moves the emulator's own drive from 0.74 on.
constexpr bool movesOwnDrive(qint64 vv)
{
    return vv >= 74;
}
// The DOSBox Staging builds numbered 75 to 79 are the only ones of theirs that read the device
// sample rates.
constexpr bool stagingReadsDeviceRates(qint64 vv)
{
    return vv >= 75 && vv <= 79;
}

} // namespace core
