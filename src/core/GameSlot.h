#pragma once

// Everything a game can have set, held as one record per game slot: `App.Games[slot]`. Slot 0 is
// the standard profile, 1 to 5 the Toolbox programs, 6 to 13 the included games and 14 up the
// user's games. A member with a fixed inner range is a std::array and is always addressed
// `App.Games[slot].Member[i]`; the stored files list the values in an order of their own, which
// their readers and writers spell out.

#include <array>
#include <cstddef>

#include <QString>
#include <QtGlobal>

#include "core/SlotText.h"

namespace core {
inline constexpr qint64 kStandardProfileSlot = 0;
inline constexpr qint64 kFirstToolboxSlot = 1;
inline constexpr qint64 kLastToolboxSlot = 5;
inline constexpr qint64 kFirstIncludedSlot = 6;
inline constexpr qint64 kLastIncludedSlot = 13;
inline constexpr qint64 kFirstUserGameSlot = 14;
} // namespace core

struct GameSlot
{
    // Fixed inner ranges.
    static constexpr std::size_t kDrives = 6; // 0 A:, 1 C:, 2 D:, 3 to 5 the CD-ROM drives
    static constexpr std::size_t kFreesizeDrives = 3; // A:, C:, D:
    static constexpr std::size_t kCdDrives = 3;
    static constexpr std::size_t kImgDrvNumbers = 4;
    static constexpr std::size_t kDisplayKinds = 2; // 0 full screen, 1 window
    static constexpr std::size_t kPriorities = 2; // 0 emulator active, 1 in the background
    static constexpr std::size_t kMemSwitches = 3; // 0 XMS, 1 EMS, 2 UMB
    static constexpr std::size_t kMixerChannels = 6; // master, SB, FM, GUS, PC speaker, CD audio
    static constexpr std::size_t kSerialPorts = 5;
    static constexpr std::size_t kStartParams = 6;
    static constexpr std::size_t kDescriptionLines = 31;
    static constexpr std::size_t kAutoexecLines = 31;
    static constexpr std::size_t kMountPathLevels = 4;
    static constexpr std::size_t kImagesPerDrive = 6;
    static constexpr std::size_t kHddImageDrives = 2; // C:, D:

    // Entry header
    SlotText ProfilShortname {};
    SlotText capturesfldr {};

    // Drives and disk images
    std::array<qint64, kDrives> DrivesMntType {};
    std::array<SlotText, kDrives> Drivepathes {};
    std::array<SlotText, kDrives> Drivelabels {};
    SlotText OldDrivePath {};
    qint64 MntFldrOrFileAsDriveC {};
    // Index 0 to 2 is the drive number itself: A:, C:, D:.
    std::array<SlotText, kFreesizeDrives> Freesize {};
    std::array<SlotText, kFreesizeDrives> DrivesOverlay {};
    // Index c is CD-ROM drive c, i.e. drive number c + 3 (normally D:, E:, F:).
    std::array<qint64, kCdDrives> UsecdNmbr {};
    std::array<SlotText, kCdDrives> cddrive {};
    SlotText ImgBoot {};
    std::array<SlotText, kDrives> ImgBps {};
    std::array<SlotText, kDrives> ImgSectors {};
    std::array<SlotText, kDrives> ImgHeads {};
    std::array<SlotText, kDrives> ImgCylinders {};
    std::array<SlotText, kDrives> FldrBps {};
    std::array<SlotText, kDrives> FldrSectors {};
    std::array<SlotText, kDrives> FldrHeads {};
    std::array<SlotText, kDrives> FldrCylinders {};
    std::array<qint64, kDrives> ImgMntCount {};
    std::array<qint64, kDrives> ImgFSys {};
    std::array<SlotText, kDrives> ImgMntType {};
    std::array<SlotText, kDrives> ImgMntPathname {};
    std::array<qint64, kImgDrvNumbers> ImgDrvNmbr {};
    SlotText MountRamdiskAsDrive {};
    qint64 MountRamdiskAsType {};

    // Display and rendering
    SlotText Scalertype {};
    SlotText Fullresolution {};
    SlotText Fensterresolution {};
    std::array<qint64, kDisplayKinds> KindOfDisplay {};
    SlotText machinetype {};
    qint64 VMemSize {};
    qint64 VMemDelay {};
    qint64 VgaBiosSizeOvrRide {};
    SlotText SdlOutput {};
    SlotText SDL2Renderer {};
    SlotText StagingRenderer {};
    SlotText GLShader {};
    SlotText VdCard {};
    SlotText GlideLfbStr {};
    SlotText GlideGrPortStr {};
    qint64 frameskip {};

    // CPU
    SlotText CpuCore {};
    SlotText CpuType {};
    SlotText CpuCyclType {};
    qint64 cpucycling {};
    qint64 MaxCpuCycles {};
    qint64 cycleup {};
    qint64 cycledown {};
    std::array<SlotText, kPriorities> Priority {};
    SlotText CpuCyclRmDef {};
    qint64 CpuCyclPmDef {};
    SlotText CpuCyclLimit {};

    // Memory
    qint64 Memsize {};
    SlotText MemEmsStr {};
    qint64 Loadfix {};

    // Sound cards and MIDI
    SlotText SndCard {};
    SlotText SndBase {};
    qint64 Sndirq {};
    qint64 SndDMA {};
    qint64 SndHDMA {};
    SlotText OplMode {};
    SlotText OplEmu {};
    qint64 OplRate {};
    SlotText gusbase {};
    qint64 gusirq1 {};
    qint64 gusdma1 {};
    qint64 gusrate {};
    qint64 GusInstalledTo {};
    SlotText Ultradir {};
    SlotText PCSpeakerStr {};
    qint64 pcrate {};
    SlotText tandysound {};
    qint64 tandyrate {};
    SlotText MidiMpu401 {};
    SlotText MidiDevice {};
    SlotText MidiConfig {};

    // Mixer
    qint64 MixerRate {};
    qint64 MixerBuffersize {};
    qint64 MixerPrebuffer {};
    std::array<qint64, kMixerChannels> MixerLeftCrnt {};
    std::array<qint64, kMixerChannels> MixerRightCrnt {};

    // Input devices and key mapper
    SlotText Joysticktype {};
    qint64 JoystickDeadzoneVar {};
    qint64 MouseSensH {};
    qint64 MouseSensV {};
    SlotText PathToMapper {};

    // Keyboard layout and code page
    SlotText kbdlayout {};
    qint64 KbdLayoutNmbr {};
    qint64 KbdLayoutlistindex {};
    qint64 KbdCodpage {};
    SlotText KbdCodpageString {};

    // Game data
    // An empty title marks a free slot.
    SlotText GameTitle {};
    qint64 GameGenre {};
    SlotText GameDeveloper {};
    SlotText GamePublisher {};
    SlotText GameYear {};
    qint64 GameDescrCount {};
    std::array<SlotText, kDescriptionLines> GameDescription {};
    qint64 GameicoCount {};
    SlotText Gameicofile {};
    SlotText PathToGameFldr {};
    SlotText Gamefolder {};
    SlotText GameExefile {};
    std::array<SlotText, kStartParams> GameParamsText {};

    // Network and serial ports
    SlotText NetipxAdress {};
    qint64 NetipxPort {};
    // Elements 1 to 4 are serial1 to serial4; element 0 is stored with them but drives nothing.
    std::array<SlotText, kSerialPorts> Netserial {};
    std::array<qint64, kSerialPorts> NetListenport {};
    std::array<SlotText, kSerialPorts> NetServer {};
    std::array<qint64, kSerialPorts> NetPort {};
    std::array<qint64, kSerialPorts> NetNmRXDelay {};
    std::array<qint64, kSerialPorts> NetTXDelay {};
    std::array<SlotText, kSerialPorts> NetRealport {};
    std::array<qint64, kSerialPorts> DsChoosen {};
    std::array<SlotText, kSerialPorts> DsSelectedName {};
    std::array<qint64, kSerialPorts> NetDsRxDelay {};
    std::array<qint64, kSerialPorts> NetStartbps {};
    std::array<qint64, kSerialPorts> NetBytesize {};
    std::array<SlotText, kSerialPorts> NetParity {};
    std::array<qint64, kSerialPorts> NetStopbit {};
    SlotText NicBase {};
    SlotText Nicirq {};
    SlotText NicMacAdr {};
    SlotText NicReal {};

    // AUTOEXEC and DOS
    std::array<SlotText, kAutoexecLines> Autoexec {};
    SlotText Pathline {};
    SlotText DosVerMajor {};
    SlotText DosVerMinor {};
    SlotText DosVerBug {};
    SlotText DrivesLttrSysFiles {};
    qint64 DbDateWhichToUse {};
    qint64 DbDateYear {};
    qint64 DbDateMonth {};
    qint64 DbDateDay {};

    // Mount state worked out for the game (mount module)
    SlotText MntMinPath {};
    qint64 Mntnumber {};
    std::array<SlotText, kMountPathLevels> Mntpath {};
    SlotText Mntpnt1 {};
    SlotText Mntpnt2 {};
    // [CD-ROM drive c][image]; c is drive number c + 3.
    std::array<std::array<SlotText, kImagesPerDrive>, kCdDrives> ImgMntCD {};
    std::array<SlotText, kImagesPerDrive> ImgMntFloppy {};
    std::array<SlotText, kHddImageDrives> ImgMntHdd {};

    // Display texts module
    qint64 GraphicsZeroToZero {};

    // The switches, kept together after the values so that they pack: a switch between two
    // values would cost a library of 10,000 games up to 7 bytes of padding each time. Grouped as
    // the values above.

    // Entry header
    bool isfavorite {};
    bool GameHasBeenDeleted {};

    // Drives and disk images
    bool MntEmptyFloppyVar {};
    // Index 0 to 2 is the drive number itself: A:, C:, D:.
    std::array<bool, kFreesizeDrives> UseFreesize {};
    // Index c is CD-ROM drive c, i.e. drive number c + 3 (normally D:, E:, F:).
    std::array<bool, kCdDrives> cdlowlevel {};
    std::array<bool, kCdDrives> MntEmptyCDVar {};
    std::array<bool, kDrives> UseSizeParamsimg {};
    std::array<bool, kDrives> UseSizeParamsFldr {};
    bool MountToolboxDoit {};
    bool MountRamdiskDoIt {};

    // Display and rendering
    bool fullscreen {};
    bool Fulldouble {};
    bool aspect {};
    bool ForceScaler {};
    bool VgaResizeDelay {};
    bool VgaResizeActiveDisplay {};
    bool VgaPaletteUpd {};
    bool CgaSnow {};
    bool UseVsync {};
    bool GlideEnabled {};
    bool GlideSplash {};

    // CPU
    bool CpuWeitekVar {};
    bool UseCyclRmDef {};
    bool UseCyclPmDef {};
    bool UseCyclLimit {};

    // Memory
    std::array<bool, kMemSwitches> MemVar {};
    bool UseLoadfix {};

    // Sound cards and MIDI
    bool SbMixer {};
    bool gus {};
    bool disney {};
    bool Nosound {};
    bool MidiDelaysysex {};

    // Mixer
    bool SetGlobalRate {};
    std::array<bool, kMixerChannels> MixerSimultan {};
    std::array<bool, kMixerChannels> MixerMute {};

    // Input devices and key mapper
    bool Joysticktimed {};
    bool Joystickautofire {};
    bool Joystickswap34 {};
    bool Joystickbuttonwrap {};
    bool JoystickCircularVar {};
    bool UseMouseSensV {};
    bool Autolock {};
    bool UseScanCodes {};
    bool startmapper {};

    // Keyboard layout and code page
    bool KbdNoLayout {};
    bool KbdUseCodepage {};

    // Game data
    std::array<bool, kStartParams> GameParamsUse {};

    // Network and serial ports
    bool NetipxEnabled {};
    bool NetipxStartServer {};
    bool NetipxConnect {};
    // Elements 1 to 4 are serial1 to serial4, as above.
    std::array<bool, kSerialPorts> NetUseListenport {};
    std::array<bool, kSerialPorts> NetUseServer {};
    std::array<bool, kSerialPorts> NetUsePort {};
    std::array<bool, kSerialPorts> NetUseNmRX {};
    std::array<bool, kSerialPorts> NetUseTX {};
    std::array<bool, kSerialPorts> NetTelnet {};
    std::array<bool, kSerialPorts> NetUseDTR {};
    std::array<bool, kSerialPorts> NetTransparent {};
    std::array<bool, kSerialPorts> NetInhSocket {};
    std::array<bool, kSerialPorts> NetUseDsRx {};
    bool NicEnable {};

    // AUTOEXEC and DOS
    bool RunAutoexec {};
    bool DosVerCustom {};

    // Whole-record comparison, so that round trips through the stored files can be checked slot by
    // slot.
    bool operator==(const GameSlot &) const = default;
};

namespace core {

// The BIOS drive number an image without a file system takes when none is stored for the drive:
// the first floppy for A:, the first hard disk for C:, the second for D: (0, 0 and 1, counted
// within its kind).
inline qint64 defaultImgDrvNmbr(int drive)
{
    return drive == 2 ? 1 : 0;
}

} // namespace core
