/*
 * Writes the built-in values straight into a slot of `App.Games`, one routine for each area, and
 * `applyStandardSettings` runs them all with one set of emulator facts. The area routines check
 * the slot before they take a reference to it, and leave it untouched when it does not exist.
 * Values that depend on the emulator are chosen by version tests. A few results go beyond the
 * slot: the language-file switch and the default free size belong to the whole program, and the
 * list of serial devices at the end is not tied to a game at all.
 */
#include "data/Defaults.h"

#include <algorithm>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "core/StartupProgress.h"
#include "platform/HostMidi.h"

namespace data {

namespace {

// A slot outside the games is a caller's fault; the defaults say so and write nothing.
bool checkSlot(qint64 slot, const char *subprogram)
{
    // `subprogram` only names the caller in the warning. A routine must return at once on false,
    // since `slotAt` is called right after the check.
    if (hasSlot(slot))
        return true;
    core::showWarning(
        core::errorMessage(core::FailureKind::OutOfBounds, QString::fromLatin1(subprogram)));
    return false;
}

} // namespace

void applyStandardSettings(qint64 slot)
{
    // The facts are taken once here, so that all areas are filled for the same emulator.
    applyStandardSettings(slot, EmulatorFacts::fromApp());
}

void applyStandardSettings(qint64 slot, const EmulatorFacts &facts)
{
    applyStandardDisplay(slot, facts);
    // The display step has reported a slot outside the games; the others would only repeat it.
    if (!hasSlot(slot))
        return;
    // The drive step copies from the standard profile, so that profile's CD-ROM values must be in
    // place before a new game is filled.
    applyStandardDrives(slot, facts);
    applyStandardDriveGeometry(slot);
    applyStandardCpu(slot, facts);
    applyStandardMemory(slot, facts);
    applyStandardSound(slot, facts);
    applyStandardMixer(slot, facts);
    applyStandardMidi(slot, facts);
    applyStandardInputDevices(slot);
    applyStandardNetwork(slot);
    applyStandardOtherSettings(slot);
}

void applyStandardDisplay(qint64 slot, const EmulatorFacts &facts)
{
    core::advanceStartupProgress(core::StartupStep::DisplayDefaults);
    if (!checkSlot(slot, "app.SetDisplayStandard"))
        return;
    GameSlot &g = slotAt(slot);
    g.fullscreen = false;
    g.Fulldouble = false;
    g.SdlOutput = QStringLiteral("overlay");
    g.Fullresolution = QStringLiteral("640x480");
    g.Fensterresolution = QStringLiteral("640x480");
    g.aspect = false;
    // Before 0.73 the machine is "vga", from then on "svga_s3".
    g.machinetype = core::before073(facts.vv) ? QStringLiteral("vga") : QStringLiteral("svga_s3");
    // This is set again whichever slot is being filled, so creating a game refreshes it as well.
    App.UseLanguageFile = core::languageFileChosen(App.PathToLang);
    g.KindOfDisplay.fill(0);
}

void applyStandardDrives(qint64 slot, const EmulatorFacts &facts)
{
    // Free sizes the slot already holds survive, unlike the mount types below, which are reset.
    fillMissingFreeSizes(slot, facts);
    core::advanceStartupProgress(core::StartupStep::DriveDefaults);
    if (!checkSlot(slot, "app.SetDrivesStandard"))
        return;
    GameSlot &g = slotAt(slot);
    g.MntFldrOrFileAsDriveC = 0;
    g.DrivesMntType.fill(0);
    // A new game uses the CD-ROM drives the way the standard profile does.
    const GameSlot &standard = slotAt(core::kStandardProfileSlot);
    // When `slot` is the standard profile itself, both references name the same slot and the three
    // copies change nothing.
    g.cddrive = standard.cddrive;
    g.cdlowlevel = standard.cdlowlevel;
    g.UsecdNmbr = standard.UsecdNmbr;
}

void fillMissingFreeSizes(qint64 slot, const EmulatorFacts &facts)
{
    core::advanceStartupProgress(core::StartupStep::DriveDefaults);
    if (!checkSlot(slot, "app.SetFreesizeOptions"))
        return;
    GameSlot &g = slotAt(slot);
    // Drive 0 is the floppy drive and gets a fixed size whatever the emulator. Sizes of "", "500"
    // and "" become "1440", "500" and "105" before 0.73, with "250" in the last place from then
    // on.
    if (g.Freesize[0].isEmpty())
        g.Freesize[0] = QStringLiteral("1440");
    for (std::size_t drive = 1; drive < GameSlot::kFreesizeDrives; ++drive) {
        // `App.FreeSizeDefault` is renewed along the way, but only when a drive here had no size.
        if (g.Freesize[drive].isEmpty())
            g.Freesize[drive] = updateStandardFreeSize(facts);
    }
}

QString updateStandardFreeSize(const EmulatorFacts &facts)
{
    // The value is stored as well as returned, so a call made just to read it also changes `App`.
    App.FreeSizeDefault = core::before073(facts.vv) ? QStringLiteral("105") : QStringLiteral("250");
    return App.FreeSizeDefault;
}

void applyStandardDriveGeometry(qint64 slot)
{
    core::advanceStartupProgress(core::StartupStep::DriveGeometryDefaults);
    if (!checkSlot(slot, "SetDriveCylindersStandard"))
        return;
    GameSlot &g = slotAt(slot);
    // A:, C:, D: and the first CD-ROM drive; the other CD-ROM drives keep theirs.
    for (std::size_t drive = 0; drive <= 3; ++drive) {
        // Index 3 is the CD-ROM drive with its sectors of 2048 bytes. For the others the geometry
        // comes to 512 x 63 x 16 x 142 = 73,285,632 bytes, about 70 MB.
        const QString bytesPerSector = drive == 3 ? QStringLiteral("2048") : QStringLiteral("512");
        g.ImgBps[drive] = bytesPerSector;
        g.FldrBps[drive] = bytesPerSector;
        g.ImgSectors[drive] = QStringLiteral("63");
        g.ImgHeads[drive] = QStringLiteral("16");
        g.ImgCylinders[drive] = QStringLiteral("142");
        // The folder geometry is filled in but switched off, so the numbers are ready when the
        // user turns it on.
        g.UseSizeParamsFldr[drive] = false;
        g.FldrSectors[drive] = QStringLiteral("63");
        g.FldrHeads[drive] = QStringLiteral("16");
        g.FldrCylinders[drive] = QStringLiteral("142");
    }
}

void applyStandardCpu(qint64 slot, const EmulatorFacts &facts)
{
    core::advanceStartupProgress(core::StartupStep::CpuDefaults);
    if (!checkSlot(slot, "app.SetCpuStandard"))
        return;
    GameSlot &g = slotAt(slot);
    g.CpuCyclType = QStringLiteral("auto");
    g.CpuType = QStringLiteral("auto");
    // The cycle steps, the core and the priorities are the same values that `SetCPUCurrent` falls
    // back to; change them in both places.
    g.cycleup = core::before074(facts.vv) ? 500 : 10;
    g.cycledown = 20;
    g.CpuCore = core::before073(facts.vv) ? QStringLiteral("normal") : QStringLiteral("auto");
    g.Priority[0] = QStringLiteral("higher");
    g.Priority[1] = QStringLiteral("normal");
    g.frameskip = 0;
    // The limit and the two cycle defaults are emptied together with their switches below, so
    // nothing old is left behind when a switch is turned on later.
    g.CpuCyclLimit.clear();
    g.CpuCyclPmDef = 0;
    g.CpuCyclRmDef.clear();
    g.UseCyclLimit = false;
    g.UseCyclPmDef = false;
    g.UseCyclRmDef = false;
    g.cpucycling = 3;
}

void applyStandardMemory(qint64 slot, const EmulatorFacts &facts)
{
    core::advanceStartupProgress(core::StartupStep::MemoryDefaults);
    if (!checkSlot(slot, "app.SetMemStandard"))
        return;
    GameSlot &g = slotAt(slot);
    g.Memsize = 16;
    g.MemVar.fill(true);
    // The EMS word changes with 0.75: "true" before it, "emsboard" from then on.
    g.MemEmsStr = core::before075(facts.vv) ? QStringLiteral("true") : QStringLiteral("emsboard");
    g.UseLoadfix = false;
    // The size is set although loadfix is off, so that switching it on starts from 64.
    g.Loadfix = 64;
}

void applyStandardSound(qint64 slot, const EmulatorFacts &facts)
{
    core::advanceStartupProgress(core::StartupStep::SoundDefaults);
    if (!checkSlot(slot, "app.SetSoundStandard"))
        return;
    GameSlot &g = slotAt(slot);
    g.SndBase = QStringLiteral("220");
    g.Sndirq = 7;
    g.SndDMA = 1;
    g.SndHDMA = 5;
    g.SndCard = QStringLiteral("sb16");
    // The UltraSound is on by default only before 0.73; its address, IRQ and DMA are filled in
    // either way.
    g.gus = core::before073(facts.vv);
    g.gusbase = QStringLiteral("240");
    g.gusirq1 = 5;
    g.gusdma1 = 3;
    g.GusInstalledTo = 1;
    // This must match `GusInstalledTo` = 1 above, for which `ultradirFor` builds the same folder
    // on the Toolbox drive.
    g.Ultradir = App.MountToolboxasdrive + QStringLiteral("/ULTRASND");
    g.SbMixer = true;

    // DOSBox Staging 0.80 and the builds from 2024 on know kinds of PC speaker and no longer
    // "true".
    g.PCSpeakerStr
        = core::takesSpeakerModels(facts) ? QStringLiteral("discrete") : QStringLiteral("true");

    // Left and right of every mixer channel start at 100.
    g.MixerLeftCrnt.fill(100);
    g.MixerRightCrnt.fill(100);

    const bool older = core::before074(facts.vv);
    // One rate goes to four devices: 22050 before 0.74, 44100 from then on.
    const qint64 rate = older ? 22050 : 44100;
    g.pcrate = rate;
    g.tandyrate = rate;
    g.gusrate = rate;
    // `applyStandardMixer` sets the same block size and prebuffer, so that either area can be
    // reset alone. The numbers in both, and in `mixerBlockSizeFor` and `mixerPrebufferFor`, have
    // to stay equal.
    g.MixerBuffersize = older ? 2048 : 1024;
    g.MixerPrebuffer = older ? 10 : 20;
    g.OplMode = QStringLiteral("auto");
    g.OplRate = rate;
    g.OplEmu = QStringLiteral("default");
    g.tandysound = QStringLiteral("auto");
    g.disney = true;
    g.SetGlobalRate = false;
}

void applyStandardMixer(qint64 slot, const EmulatorFacts &facts)
{
    if (!checkSlot(slot, "app.SetMixerStandard"))
        return;
    GameSlot &g = slotAt(slot);
    const bool older = core::before074(facts.vv);
    g.Nosound = false;
    // The mixer's own rate follows the same rule as the device rates in `applyStandardSound`.
    g.MixerRate = older ? 22050 : 44100;
    g.MixerBuffersize = older ? 2048 : 1024;
    g.MixerPrebuffer = older ? 10 : 20;
}

void applyStandardMidi(qint64 slot, const EmulatorFacts &facts)
{
    core::advanceStartupProgress(core::StartupStep::MidiDefaults);
    if (!checkSlot(slot, "app.SetMidiStandard"))
        return;
    GameSlot &g = slotAt(slot);
    g.MidiMpu401 = QStringLiteral("intelligent");
    // The platform picks the device; it is told only whether the emulator is older than 0.73.
    g.MidiDevice = platform::standardMidiDevice(core::before073(facts.vv));
    g.MidiConfig.clear();
}

void applyStandardInputDevices(qint64 slot, KeyMapperFile mapper)
{
    core::advanceStartupProgress(core::StartupStep::InputDefaults);
    if (!checkSlot(slot, "app.SetInputDevStandard"))
        return;
    GameSlot &g = slotAt(slot);
    g.startmapper = false;
    g.UseScanCodes = true;
    g.Joysticktype = QStringLiteral("auto");
    g.Joystickautofire = false;
    g.Joystickbuttonwrap = true;
    g.Joystickswap34 = false;
    g.Joysticktimed = true;
    g.Autolock = true;
    g.MouseSensH = 100;
    g.MouseSensV = 100;
    // `applyStandardSettings` passes no `mapper`, so filling a whole slot leaves its key-mapper
    // file as it was.
    if (mapper == KeyMapperFile::Clear)
        g.PathToMapper.clear();
}

void applyStandardNetwork(qint64 slot)
{
    core::advanceStartupProgress(core::StartupStep::NetworkDefaults);
    if (!checkSlot(slot, "app.SetNetworkStandard"))
        return;
    GameSlot &g = slotAt(slot);
    g.NetipxEnabled = false;
    g.NetipxStartServer = false;
    g.NetipxConnect = false;
    g.NetipxPort = 213;
    g.NetipxAdress.clear();
    // The first entry stays empty; the four after it hold two "dummy" and two "disabled".
    g.Netserial = {QString(), QStringLiteral("dummy"), QStringLiteral("dummy"),
                   QStringLiteral("disabled"), QStringLiteral("disabled")};

    // The modes above have been reset by now, so outside a reader's run the slot ends up with
    // default modes beside its old port options.
    if (!App.ReadingPrefs)
        return;
    for (std::size_t port = 0; port < GameSlot::kSerialPorts; ++port) {
        g.NetUseNmRX[port] = false;
        g.NetNmRXDelay[port] = 0;
        g.NetUseTX[port] = false;
        g.NetTXDelay[port] = 0;
        g.NetUseServer[port] = false;
        g.NetServer[port].clear();
        g.NetTelnet[port] = false;
        g.NetTransparent[port] = false;
        g.NetInhSocket[port] = false;
        g.NetUsePort[port] = false;
        g.NetPort[port] = 0;
        g.NetRealport[port].clear();
        g.NetUseListenport[port] = false;
        g.NetListenport[port] = 0;
        g.NetUseDTR[port] = false;
        // These four are the line settings: 1200 bps, 5 data bits, no parity and 1 stop bit.
        g.NetStartbps[port] = 1200;
        g.NetBytesize[port] = 5;
        g.NetParity[port] = QStringLiteral("N");
        g.NetStopbit[port] = 1;
    }
}

void applyStandardOtherSettings(qint64 slot)
{
    if (!checkSlot(slot, "app.SetOtherStandard"))
        return;
    GameSlot &g = slotAt(slot);
    // The version is kept as text, in parts; the third part stays empty.
    g.DosVerMajor = QStringLiteral("5");
    g.DosVerMinor = QStringLiteral("0");
    g.DosVerBug.clear();
    g.Pathline.clear();
}

void listDirectSerialDevices(const QStringList &devices)
{
    // Devices beyond the room of the array are dropped: ten devices with eight entries give
    // `listed` = 8 and a last index of 7.
    const qsizetype listed = std::min<qsizetype>(devices.size(), App.Directserialname.size());
    // The loop covers the whole array so that a shorter list leaves no old names: after three
    // devices, a list of one empties entries 1 and 2.
    for (qsizetype i = 0; i < qsizetype(App.Directserialname.size()); ++i)
        App.Directserialname[std::size_t(i)] = i < listed ? devices.at(i) : QString();
    // One device and none both give 0; the first entry, empty or not, tells them apart.
    App.DirectSerialAll = listed > 0 ? listed - 1 : 0;
    // Set for an empty list as well, since it records that the list was made and not that a device
    // was found.
    App.DirectSerialExists = true;
}

} // namespace data
