/*
 * Fits a game's stored settings to the emulator that is to run it. The adapting functions take a
 * GameSlot by const reference, change a copy and return that, so the stored game keeps its values
 * for another emulator. adaptedSettings chains them in a fixed order: the machine type is settled
 * first because the sound rules depend on it, and the mixer comes last because its lowest rate
 * depends on the sound devices. adaptationNotes runs the same chain and compares its result with
 * the stored game to tell the user what was changed. settingsForConfigFile is a pass of its own
 * with rules by variant and build, and does not call the chain.
 */
#include <QCoreApplication>
#include <algorithm>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/Dialect.h"
#include "core/NumericVersion.h"
#include "core/TextCleanup.h"
#include "core/VersionNumbers.h"
#include "platform/PathForms.h"
#include "platform/TextCompare.h"
#include <QFileInfo>

namespace core {

namespace {

using platform::sameText;
using platform::sameTextAny;

// Leaves a value the list accepts in its stored spelling. The replacement is not checked against
// the list, so the caller has to name one that fits the emulator.
void keepOr(SlotText &value, const QStringList &accepted, const char *replacement)
{
    if (!core::acceptsValue(accepted, value))
        value = QString::fromUtf8(replacement);
}

// An empty list accepts nothing and so yields the replacement.
void keepOr(qint64 &value, const QList<qint64> &accepted, qint64 replacement)
{
    if (!accepted.contains(value))
        value = replacement;
}

// Older versions of the program stored the priorities under their German labels.
QString priorityKeyword(const QString &label)
{
    if (sameText(label, QStringLiteral("Am Höchsten")))
        return QStringLiteral("highest");
    if (sameText(label, QStringLiteral("Höher")))
        return QStringLiteral("higher");
    if (sameText(label, QStringLiteral("Niedriger")))
        return QStringLiteral("lower");
    if (sameText(label, QStringLiteral("Niedrigst")))
        return QStringLiteral("lowest");
    // Empty means that the text is none of the German labels; adaptedPriority then tries it as a
    // keyword.
    return {};
}

// Tries the German labels first, then the keywords, then "pause" for the background only. "Höher"
// gives "higher"; "pause" stays for the background but becomes "higher" while the game is active,
// and an empty or unknown text ends at the default of its state.
QString adaptedPriority(const QString &stored, bool whileActive)
{
    const QString keyword = priorityKeyword(stored);
    if (!keyword.isEmpty())
        return keyword;
    if (sameTextAny(stored, {"lowest", "lower", "normal", "higher", "highest"}))
        return stored;
    // Pausing is for the background only.
    if (!whileActive && sameText(stored, QStringLiteral("pause")))
        return stored;
    return whileActive ? QStringLiteral("higher") : QStringLiteral("normal");
}

// The CPU types the program offers, for an emulator without a CPU type setting of its own.
const QStringList &offeredCpuTypes()
{
    static const QStringList values = {"auto",     "386_prefetch", "386",          "386_slow",
                                       "486_slow", "486_prefetch", "pentium_slow", "pentium_ii"};
    return values;
}

// Stands in where core::oplEmus has no list for the emulator, as offeredCpuTypes does for the CPU
// types.
const QStringList &offeredOplEmus()
{
    static const QStringList values = {"default", "compat", "fast"};
    return values;
}

} // namespace

// The core and the CPU type are each fitted on their own before the two are checked as a pair: the
// prefetch rule further down needs both in their final form, and may then still change the core.
GameSlot adaptedCpuSettings(const GameSlot &slot, const EmulatorFacts &facts)
{
    GameSlot g = slot;

    // A step of 0 would leave the cycle keys without effect, and a negative one would turn them
    // round.
    if (g.cycleup <= 0)
        g.cycleup = core::before074(facts.vv) ? 500 : 10;
    // Unlike the step up, the step down has one default for all versions: a stored -5 becomes 20,
    // while the same value in cycleup becomes 500 before 0.74 and 10 from then on.
    if (g.cycledown <= 0)
        g.cycledown = 20;
    if (g.CpuCyclPmDef < 0 || g.CpuCyclPmDef > 9)
        g.CpuCyclPmDef = 0;
    // The emulator reads a number where the real-mode value and the limit stand; a word there
    // passes without a complaint and does nothing, so it is left out.
    if (!g.CpuCyclRmDef.isEmpty() && !isCyclesCount(g.CpuCyclRmDef.toString()))
        g.UseCyclRmDef = false;
    // Only the flag is cleared; the text stays in the copy.
    if (!g.CpuCyclLimit.isEmpty() && !isCyclesCount(g.CpuCyclLimit.toString()))
        g.UseCyclLimit = false;

    // "auto" is not in the list because it is also the fallback: it, an empty text and an unknown
    // word all end as "auto".
    if (!sameTextAny(g.CpuCyclType, {"max", "value"}))
        g.CpuCyclType = QStringLiteral("auto");

    keepOr(g.CpuCore, core::cpuCores(facts), core::before073(facts.vv) ? "normal" : "auto");

    // A type of another emulator becomes the nearest of its family this one offers, so that a
    // game keeps the CPU generation it was set up for.
    if (core::cpuTypes(facts).isEmpty())
        keepOr(g.CpuType, offeredCpuTypes(), "auto");
    else
        g.CpuType = core::offeredCpuType(facts, g.CpuType.toString());

    // Plain DOSBox refuses to start with a prefetch CPU on the simple or dynamic core.
    if (core::prefetchNeedsNormalCore(facts) && core::isPrefetchCpuType(g.CpuType.toString())
        && !sameTextAny(g.CpuCore, {"normal", "auto"}))
        g.CpuCore = QStringLiteral("normal");

    // Entry 0 is the priority while the game is active, entry 1 the one in the background, where
    // "pause" may stand.
    g.Priority[0] = adaptedPriority(g.Priority[0].toString(), true);
    g.Priority[1] = adaptedPriority(g.Priority[1].toString(), false);
    // 0.65 cannot pause in the background.
    if (!core::takesBackgroundPause(facts.vv) && sameText(g.Priority[1], QStringLiteral("pause")))
        g.Priority[1] = QStringLiteral("lowest");
    return g;
}

// Memsize 0 passes through unchanged, while -1 becomes 16.
GameSlot adaptedMemorySettings(const GameSlot &slot, const EmulatorFacts &facts)
{
    GameSlot g = slot;
    // None (0) and an empty EMS word are the writer's to repair: it keeps the repair for the game.
    if (g.Memsize < 0)
        g.Memsize = 16;
    // The limit comes after the default, so that the 16 put in for a negative size is held to it
    // as well.
    g.Memsize = std::min(g.Memsize, core::largestMemsize(facts));
    if (!g.MemEmsStr.isEmpty()
        && !sameTextAny(g.MemEmsStr, {"true", "emsboard", "emm386", "false"}))
        g.MemEmsStr = QStringLiteral("false");
    g.Loadfix = loadfixFor(g.Loadfix);
    return g;
}

// Accepts plain ASCII digits with a value above 0. "3000" passes; "max", "-5", "+10", "3000 " with
// its blank, and "000" do not.
bool isCyclesCount(const QString &text)
{
    // The largest qint64 has 19 digits, so a number of at most 18 digits cannot overflow in the
    // conversion below.
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return text.toLongLong() > 0;
}

// Keeps the size between 1 and 64120, with 64 for none: 0 and -3 give 64, 70000 gives 64120.
qint64 loadfixFor(qint64 stored)
{
    if (stored <= 0)
        return 64;
    return std::min<qint64>(stored, 64120);
}

// Takes the toolbox drive from App; the overload below gets it from its caller and is the one that
// does the work.
GameSlot adaptedSoundSettings(const GameSlot &slot, const EmulatorFacts &facts)
{
    return adaptedSoundSettings(slot, facts, App.MountToolboxasdrive);
}

// The machine type is read here as it stands in the slot, so adaptedSettings fits it with
// adaptedDisplaySettings beforehand. Within the function the Tandy mode must be settled before the
// GUS DMA, whose check reads it.
GameSlot adaptedSoundSettings(const GameSlot &slot, const EmulatorFacts &facts,
                              const QString &toolboxDrive)
{
    GameSlot g = slot;
    const bool older = core::before074(facts.vv);
    const qint64 defaultRate = older ? 22050 : 44100;
    const QStringList bases = core::soundBases(facts);
    const QList<qint64> irqs = core::soundIrqs(facts);
    const QList<qint64> dmas = core::soundDmas(facts);
    const QList<qint64> rates = core::deviceRates(facts);

    keepOr(g.SndBase, core::sbBases(facts), "220");
    // The list depends on the machine, so an IRQ the emulator has in general can still be
    // replaced: a stored 10 becomes 7 on a PCjr under DOSBox-X.
    keepOr(g.Sndirq, soundBlasterIrqs(g.machinetype.toString(), facts), 7);
    keepOr(g.SndDMA, dmas, 1);
    keepOr(g.SndHDMA, dmas, 5);
    keepOr(g.SndCard, core::sbTypes(facts), "sb16");
    // Narrows the card further after the general list: "gb" becomes "sb16" on a PC-98 machine,
    // while "none" stays, so that a game without a card does not get one.
    if (pc98OnDosboxX(g.machinetype.toString(), facts)
        && !sameTextAny(g.SndCard, {"sb16", "sb16vibra", "none"}))
        g.SndCard = QStringLiteral("sb16");
    keepOr(g.pcrate, rates, defaultRate);
    keepOr(g.tandysound, core::tandyModes(facts), "auto");
    keepOr(g.tandyrate, rates, defaultRate);
    // No GUS on the machine: the file says so, so that the run and the pages agree.
    g.gus = gusInRun(g, facts);
    keepOr(g.gusbase, bases, "240");
    keepOr(g.gusirq1, irqs, 5);
    keepOr(g.gusdma1, dmas, 3);
    // A second check, for a channel the emulator knows but cannot use with this machine. The
    // replacement 3 lies below 5, which gusDmaFitsMachine accepts on any machine.
    if (!gusDmaFitsMachine(g.gusdma1, g.machinetype.toString(), g.tandysound.toString(), facts))
        g.gusdma1 = 3;
    g.MixerBuffersize = mixerBlockSizeFor(g.MixerBuffersize, facts);
    g.MixerPrebuffer = mixerPrebufferFor(g.MixerPrebuffer, facts);
    keepOr(g.OplMode, core::oplModes(facts), "auto");
    keepOr(g.OplRate, rates, defaultRate);
    // With an empty list there would be nothing to hold the stored value against, so the program's
    // own offer takes its place.
    QStringList oplEmus = core::oplEmus(facts);
    if (oplEmus.isEmpty())
        oplEmus = offeredOplEmus();
    keepOr(g.OplEmu, oplEmus, "default");
    g.PCSpeakerStr = pcSpeakerFor(g.PCSpeakerStr.toString(), facts);
    // The MIDI configuration is one key's value: a line break would end it.
    g.MidiConfig = core::toSingleLine(g.MidiConfig.toString());

    // Uses the drive handed in rather than App's, so that a caller can work the folder out for
    // another drive.
    g.Ultradir = ultradirFor(g.GusInstalledTo, toolboxDrive, g.Ultradir.toString());
    return g;
}

// Called by both the sound and the mixer step. The second call changes nothing: a size from the
// list stays, and the default comes out as the same default again.
qint64 mixerBlockSizeFor(qint64 stored, const EmulatorFacts &facts)
{
    if (core::mixerBlockSizes(facts).contains(stored))
        return stored;
    return core::before074(facts.vv) ? 2048 : 1024;
}

// Works like mixerBlockSizeFor, with 10 as the default before 0.74 and 20 from then on.
qint64 mixerPrebufferFor(qint64 stored, const EmulatorFacts &facts)
{
    if (core::mixerPrebuffer(facts).contains(stored))
        return stored;
    return core::before074(facts.vv) ? 10 : 20;
}

// Puts one note on each line; the text is empty when there is nothing to tell.
QString soundCardNotice(const GameSlot &slot, const EmulatorFacts &facts)
{
    QStringList notes;
    // Looks at the stored card, since the adapted one may already have been replaced by another
    // type.
    if (core::before074(facts.vv) && sameText(slot.SndCard, QStringLiteral("gb")))
        notes << QCoreApplication::translate(
            "Soundtexts", "Game Blaster can only be emulated with DOSBox 0.74 and newer.",
            "SndGbWarnText");
    notes << adaptationNotes(slot, facts);
    return notes.join(QLatin1Char('\n'));
}

// Examples: "sb2" with "auto" has both chips, "sb16" with "auto" only the OPL, "gb" with "auto"
// only the CMS, and no card with "opl2" again both. A card that is not a Sound Blaster or Game
// Blaster has neither with "auto".
SynthChips synthChips(const QString &card, const QString &oplMode)
{
    // Every emulator builds the chips so: a Sound Blaster's "auto" is its OPL (with the CMS chips
    // on the first two models), the Game Blaster's "auto" its CMS chips, and the OPL2 mode
    // brings the CMS chips too, with or without a card.
    const bool soundBlaster = card.startsWith(QLatin1String("sb"), Qt::CaseInsensitive);
    const bool automatic = sameText(oplMode, QStringLiteral("auto"));
    SynthChips chips;
    chips.opl = sameTextAny(oplMode, {"opl2", "dualopl2", "opl3", "opl3gold"})
        || (automatic && soundBlaster);
    chips.cms = sameTextAny(oplMode, {"cms", "opl2"})
        || (automatic && sameTextAny(card, {"sb1", "sb2", "gb"}));
    return chips;
}

// Goes by the start of the name for all but "ega", so that "svga_s3", "vgaonly" and "vesa_nolfb"
// count too. CGA, Tandy, PCjr and Hercules machines do not.
bool isEgaOrVgaMachine(const QString &machine)
{
    const QString m = machine.trimmed().toLower();
    return m == QLatin1String("ega") || m.startsWith(QLatin1String("vga"))
        || m.startsWith(QLatin1String("svga")) || m.startsWith(QLatin1String("vesa"));
}

// Gives the lowest rate the chosen devices run with, or 0 where there is no such limit. The card,
// the OPL mode, the speaker and the Tandy mode are taken as they stand, so they must already be
// fitted to the emulator.
qint64 lowestMixerRate(const GameSlot &game, const EmulatorFacts &facts)
{
    // The limit holds from Staging 0.80 on; other emulators and older releases get 0, which leaves
    // adaptedMixerSettings nothing to raise.
    if (core::stagingRelease(facts) < 80)
        return 0;
    const QString card = game.SndCard.toString().toLower();
    const SynthChips chips = synthChips(card, game.OplMode.toString());
    qint64 lowest = 0;
    const bool speaker = sameTextAny(game.PCSpeakerStr, {"true", "discrete", "impulse"});
    // "auto" means Tandy sound only on the two machines that come with it; "on" means it on any
    // machine.
    const bool tandy = sameText(game.tandysound, QStringLiteral("on"))
        || (sameText(game.tandysound, QStringLiteral("auto"))
            && sameTextAny(game.machinetype, {"tandy", "pcjr"}));
    // The needs are tried from the lowest to the highest, so a later one may simply overwrite an
    // earlier one. With the speaker on, "sb2" and "auto" go from 11025 over 16000 to 32000, and
    // "sbpro1" and "auto" from 11025 to 22050. An "sb16" on "svga_s3" stays at 11025.
    if (speaker || tandy)
        lowest = 11025;
    if (chips.cms)
        lowest = 16000;
    // A Sound Blaster's OPL: the first two models need the most, the Pro models more than the
    // 16, which needs it only on the machines before EGA.
    if (chips.opl && card.startsWith(QLatin1String("sb"))) {
        if (card == QLatin1String("sb1") || card == QLatin1String("sb2"))
            lowest = 32000;
        else if (card.startsWith(QLatin1String("sbpro"))
                 || !isEgaOrVgaMachine(
                     core::offeredMachineType(facts, game.machinetype.toString())))
            lowest = std::max<qint64>(lowest, 22050);
    }
    return lowest;
}

// Tells whether the GUS can use the channel with this machine and Tandy mode. The machine name is
// compared without trimming or fitting it, so it should be the one the run gets.
bool gusDmaFitsMachine(qint64 dma, const QString &machine, const QString &tandy,
                       const EmulatorFacts &facts)
{
    // Channels 0 to 3 belong to the PC's first DMA controller, 5 to 7 to the second; only the
    // second set depends on the machine.
    if (dma < 5)
        return true;
    const QString m = machine.toLower();
    const bool firstControllerOnly = m == QLatin1String("hercules") || m == QLatin1String("tandy")
        || m.startsWith(QLatin1String("cga")) || m.startsWith(QLatin1String("pcjr"));
    // From Staging 0.80 on the older machines are the ones refused: DMA 7 fits "svga_s3" but not
    // "tandy". In DOSBox-X with Tandy sound "on" it is the other way round: DMA 7 fits "cga" but
    // not "svga_s3".
    if (core::stagingRelease(facts) >= 80)
        return !firstControllerOnly;
    // DOSBox-X's own Amstrad and PC-98 machines run it as the CGA-class ones do.
    if (isDosboxX(facts) && sameText(tandy, QStringLiteral("on")))
        return firstControllerOnly || m == QLatin1String("amstrad")
            || m.startsWith(QLatin1String("pc98"));
    return true;
}

// Staging has the GUS on all its machines, the others only on those of the EGA and VGA class. The
// name goes through offeredMachineType first, so that the answer holds for the machine the
// emulator really gets.
bool machineHasGus(const QString &machine, const EmulatorFacts &facts)
{
    return core::familyOf(facts) == core::EmulatorFamily::Staging
        || isEgaOrVgaMachine(core::offeredMachineType(facts, machine));
}

// adaptedSoundSettings writes this into the copy's gus; adaptationNotes then sees from the
// difference to the stored flag that the GUS was dropped.
bool gusInRun(const GameSlot &game, const EmulatorFacts &facts)
{
    return game.gus && machineHasGus(game.machinetype.toString(), facts);
}

QString noGusOnMachineText(const QString &machine)
{
    return QCoreApplication::translate(
               "Soundtexts",
               "The emulator has no Gravis UltraSound on the %1 machine; the game runs without "
               "one.")
        .arg(machine);
}

// DOSBox-X's PCjr keeps only the IRQs below 10; for other machines and emulators the general list
// is returned whole.
QList<qint64> soundBlasterIrqs(const QString &machine, const EmulatorFacts &facts)
{
    QList<qint64> irqs = core::soundIrqs(facts);
    if (isDosboxX(facts)
        && core::offeredMachineType(facts, machine)
               .startsWith(QLatin1String("pcjr"), Qt::CaseInsensitive))
        irqs.removeIf([](qint64 irq) { return irq >= 10; });
    return irqs;
}

// Fits the whole game once and writes a note for each difference the user should know of. Most
// notes also ask whether the emulator knows the stored value at all: one replaced merely because
// this emulator has no such setting is passed over in silence, while one lost to the machine or
// the other devices is told.
QStringList adaptationNotes(const GameSlot &stored, const EmulatorFacts &facts)
{
    QStringList notes;
    const GameSlot shown = adaptedSettings(stored, facts);
    if (stored.gus && !shown.gus)
        notes << noGusOnMachineText(shown.machinetype.toString());
    // A stored IRQ 10 on DOSBox-X's PCjr is told, since the emulator has that IRQ on its other
    // machines. A number missing from soundIrqs is replaced without a note.
    if (stored.Sndirq != shown.Sndirq && core::soundIrqs(facts).contains(stored.Sndirq))
        notes << QCoreApplication::translate(
                     "Soundtexts",
                     "The emulator's %1 machine has no IRQ %2 for the Sound Blaster; it gets "
                     "IRQ %3.")
                     .arg(shown.machinetype.toString())
                     .arg(stored.Sndirq)
                     .arg(shown.Sndirq);
    // soundBases is the general list and sbBases, which the fitting uses, the Sound Blaster's own:
    // the note is for an address in the first but not in the second.
    if (!sameText(stored.SndBase, shown.SndBase)
        && core::acceptsValue(core::soundBases(facts), stored.SndBase))
        notes << QCoreApplication::translate(
                     "Soundtexts",
                     "The emulator has no Sound Blaster at base address %1; it gets %2.")
                     .arg(stored.SndBase.toString(), shown.SndBase.toString());
    // Both flags must be set: without a GUS in the run its channel does not matter, and the note
    // about the missing GUS has been given above.
    if (stored.gus && shown.gus && stored.gusdma1 != shown.gusdma1
        && core::soundDmas(facts).contains(stored.gusdma1))
        notes << (isDosboxX(facts)
                      ? QCoreApplication::translate("Soundtexts",
                                                    "The emulator cannot run the GUS on DMA %1 "
                                                    "with this machine and the Tandy sound on; "
                                                    "it gets DMA %2.")
                      : QCoreApplication::translate(
                          "Soundtexts",
                          "The emulator cannot run the GUS on DMA %1 with this machine; it gets "
                          "DMA %2."))
                     .arg(stored.gusdma1)
                     .arg(shown.gusdma1);
    if (!sameText(stored.SndCard, shown.SndCard)
        && core::acceptsValue(core::sbTypes(facts), stored.SndCard)
        && pc98OnDosboxX(shown.machinetype.toString(), facts))
        notes << QCoreApplication::translate(
            "Soundtexts",
            "The emulator has only the Sound Blaster 16 on a PC-98 machine; it gets a "
            "Sound Blaster 16.");
    if (sameText(stored.SdlOutput, QStringLiteral("ttf"))
        && !sameText(shown.SdlOutput, stored.SdlOutput)
        && pc98OnDosboxX(shown.machinetype.toString(), facts))
        notes << QCoreApplication::translate(
                     "Displaytexts",
                     "The emulator cannot show a PC-98 machine with the TrueType font output; it "
                     "gets the %1 output.")
                     .arg(shown.SdlOutput.toString());
    // The date and the code page are read from the stored game alone, because none of the adapting
    // steps changes these fields; it is the run that goes without them.
    if (pc98OnDosboxX(shown.machinetype.toString(), facts)) {
        if (stored.DbDateWhichToUse == 1)
            notes << QCoreApplication::translate(
                "MorvalinthTexts",
                "The emulator cannot set the date of a PC-98 machine; the game gets today's "
                "date.");
        if (stored.KbdLayoutlistindex == 2 && stored.KbdUseCodepage
            && !stored.KbdCodpageString.trimmed().isEmpty())
            notes << QCoreApplication::translate(
                         "KbdModul",
                         "The emulator has no keyb command on a PC-98 machine; code page %1 is not "
                         "loaded.")
                         .arg(stored.KbdCodpageString.trimmed());
    }
    // Told only when the rate was raised for the devices: 8000 with "sb2" and "auto" on Staging
    // 0.80 becomes 32000. A stored 12345 that becomes 44100 stays silent, as lowestMixerRate gives
    // at most 32000. The limit is worked out from the fitted game, whose devices are those of the
    // run.
    if (shown.MixerRate != stored.MixerRate && shown.MixerRate == lowestMixerRate(shown, facts))
        notes << QCoreApplication::translate(
                     "Soundtexts",
                     "The emulator cannot run the chosen sound devices at a mixer rate of %1 Hz; "
                     "it gets %2 Hz.")
                     .arg(stored.MixerRate)
                     .arg(shown.MixerRate);
    return notes;
}

// 0 and 1 name the two fixed places and override the stored folder; any other value keeps it as it
// is.
QString ultradirFor(qint64 gusInstalledTo, const QString &toolboxDrive, const QString &current)
{
    switch (gusInstalledTo) {
    case 0:
        return QStringLiteral("C:/ULTRASND");
    case 1:
        // Only the folder is added, so the drive has to bring its colon: "Y:" gives "Y:/ULTRASND".
        return toolboxDrive + QStringLiteral("/ULTRASND");
    default:
        return current;
    }
}

using core::updateNumericVersion;
using platform::sameText;
using platform::sameTextAny;

namespace {

// Callers that list plain literals name the type, as in isOneOfNumbers<qint64>: the value would
// otherwise ask for qint64 and the list for int, and the call would not compile.
template<typename T> bool isOneOfNumbers(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool oldMixerVersion(const EmulatorFacts &facts)
{
    return core::generationOf(facts.vv) != core::VersionGeneration::V074OrLater;
}

// The variant and build rules name the emulators by identifier as well as by family: a DOSBox-X
// build chosen as "DOSBox" is of the DOSBox-X family, yet some rules treat it apart.
bool isDosboxXVariant(const EmulatorFacts &facts)
{
    return core::familyOf(facts) == core::EmulatorFamily::DOSBoxX
        && facts.variant != EmulatorVariant::DOSBox;
}

bool isPlainDosbox(const EmulatorFacts &facts)
{
    // A DOSBox-X build chosen as "DOSBox" gives false here and in isDosboxXVariant as well, so
    // neither CPU type rule of settingsForConfigFile touches it.
    return facts.variant == EmulatorVariant::DOSBox
        && core::familyOf(facts) != core::EmulatorFamily::DOSBoxX;
}

// Works the other way round from keepOr: only the values listed are replaced, and an unknown one
// stays.
void replace(SlotText &value, std::initializer_list<const char *> replaced, const char *by)
{
    if (sameTextAny(value, replaced))
        value = QLatin1String(by);
}

} // namespace

EmulatorFacts currentEmulatorFacts()
{
    // The numeric version is brought up to date before the facts are taken from App, since most
    // rules here go by it.
    updateNumericVersion();
    return EmulatorFacts::fromApp();
}

// Settles the output and the machine each by the emulator's own lists, then checks the two
// together. The later steps of adaptedSettings build on the machine type set here.
GameSlot adaptedDisplaySettings(const GameSlot &game, const EmulatorFacts &facts)
{
    GameSlot adapted = game;
    adapted.SdlOutput = core::offeredVideoOutput(facts, adapted.SdlOutput.toString());
    adapted.machinetype = core::offeredMachineType(facts, adapted.machinetype.toString());
    // The TrueType output and a PC-98 machine exclude each other in DOSBox-X. The machine wins,
    // and the empty name asks for an output as if none had been stored.
    if (sameText(adapted.SdlOutput, QStringLiteral("ttf"))
        && pc98OnDosboxX(adapted.machinetype.toString(), facts))
        adapted.SdlOutput = core::offeredVideoOutput(facts, QString());
    adapted.GLShader = core::glShaderFor(adapted.GLShader.toString(), facts);
    return adapted;
}

GameSlot adaptedInputDeviceSettings(const GameSlot &game, const EmulatorFacts &facts)
{
    GameSlot adapted = game;
    if (!sameTextAny(adapted.Joysticktype,
                     {"none", "auto", "2axis", "4axis", "4axis_2", "fcs", "ch"}))
        adapted.Joysticktype = QStringLiteral("auto");
    // Both directions are fitted in one call because the limits of each depend on the same build.
    const core::MouseSensitivity mouse
        = core::mouseSensitivityFor(adapted.MouseSensH, adapted.MouseSensV, facts);
    adapted.MouseSensH = mouse.horizontal;
    adapted.MouseSensV = mouse.vertical;
    adapted.JoystickDeadzoneVar = std::clamp<qint64>(adapted.JoystickDeadzoneVar, 0, 100);
    return adapted;
}

GameSlot adaptedNetworkSettings(const GameSlot &game, const EmulatorFacts &facts)
{
    Q_UNUSED(facts);
    GameSlot adapted = game;
    // Ports and delays are counts; a negative one, typed into an older list, means none.
    for (std::size_t port = 1; port < adapted.Netserial.size(); ++port) {
        // The five lists are indexed by the ports of Netserial and must be at least as long. Entry
        // 0 is left as it is.
        for (qint64 *value :
             {&adapted.NetListenport[port], &adapted.NetPort[port], &adapted.NetNmRXDelay[port],
              &adapted.NetTXDelay[port], &adapted.NetDsRxDelay[port]})
            *value = std::max<qint64>(*value, 0);
    }
    return adapted;
}

// Must come after the sound step: the lowest rate at the end is worked out from the card, the OPL
// mode, the speaker and the Tandy mode in the slot.
GameSlot adaptedMixerSettings(const GameSlot &game, const EmulatorFacts &facts)
{
    GameSlot adapted = game;
    // The mixer command takes 0 to 200 per cent; a list edited by hand may hold more or less.
    for (std::size_t channel = 0; channel < GameSlot::kMixerChannels; ++channel) {
        adapted.MixerLeftCrnt[channel] = std::clamp<qint64>(adapted.MixerLeftCrnt[channel], 0, 200);
        adapted.MixerRightCrnt[channel]
            = std::clamp<qint64>(adapted.MixerRightCrnt[channel], 0, 200);
    }
    adapted.MixerBuffersize = core::mixerBlockSizeFor(adapted.MixerBuffersize, facts);
    adapted.MixerPrebuffer = core::mixerPrebufferFor(adapted.MixerPrebuffer, facts);
    // 49716 is the OPL's own rate and has three outcomes: 22050 on the versions that fall back to
    // it, 44100 on others that do not take it, and unchanged where the mixer does.
    if (adapted.MixerRate == 49716) {
        if (core::mixerFallsBackTo22050(facts.vv))
            adapted.MixerRate = 22050;
        else if (!core::mixerTakesOplRate(facts))
            adapted.MixerRate = 44100;
    } else if (!isOneOfNumbers<qint64>(adapted.MixerRate,
                                       {8000, 11025, 16000, 22050, 32000, 44100, 48000})) {
        adapted.MixerRate = oldMixerVersion(facts) ? 22050 : 44100;
    }
    // A rate the devices cannot run with would stop the emulator at start.
    const qint64 lowest = lowestMixerRate(adapted, facts);
    // Comes last so that it also covers a rate just put in. The limits lowestMixerRate can give,
    // 11025 to 32000, are all in the list above, so raising a rate never leads to one the list
    // refuses.
    if (adapted.MixerRate < lowest)
        adapted.MixerRate = lowest;
    return adapted;
}

// Takes the toolbox drive from App, as the short form of adaptedSoundSettings does.
GameSlot adaptedSettings(const GameSlot &game, const EmulatorFacts &facts)
{
    return adaptedSettings(game, facts, App.MountToolboxasdrive);
}

GameSlot adaptedSettings(const GameSlot &game, const EmulatorFacts &facts,
                         const QString &toolboxDrive)
{
    // Each step works on the result of the one before. Moving the display step back would let the
    // GUS DMA be checked against a machine the emulator does not offer; moving the mixer step
    // forward would let the rate be checked against devices that are still to change.
    GameSlot adapted = adaptedDisplaySettings(game, facts);
    adapted = adaptedCpuSettings(adapted, facts);
    adapted = adaptedMemorySettings(adapted, facts);
    adapted = adaptedInputDeviceSettings(adapted, facts);
    adapted = adaptedNetworkSettings(adapted, facts);
    adapted = core::adaptedSoundSettings(adapted, facts, toolboxDrive);
    return adaptedMixerSettings(adapted, facts);
}

// Replaces the values the chosen build does not take, rule by rule, and leaves other texts as they
// are. The standard profile serves only to supply a keyboard layout for a game that has none.
GameSlot settingsForConfigFile(const GameSlot &game, const EmulatorFacts &facts,
                               const GameSlot &standardProfile)
{
    GameSlot adapted = game;
    const int year = facts.buildYear();
    // This goes by the family, so it is also true for a DOSBox-X build chosen as "DOSBox", for
    // which isDosboxXVariant is false.
    const bool dosboxX = core::familyOf(facts) == core::EmulatorFamily::DOSBoxX;
    // 1: older DOSBox-X builds
    if (isDosboxXVariant(facts) && year < 2022)
        replace(adapted.CpuType, {"pentium_ii", "pentium_iii"}, "pentium_slow");
    // 2: scalers and Sound Blaster types only DOSBox-X knows
    if (!dosboxX)
        replace(adapted.Scalertype,
                {"normal4x", "normal5x", "hardware_none", "hardware2x", "hardware3x", "hardware4x",
                 "hardware5x"},
                "normal2x");
    if (!core::acceptsValue(core::sbTypes(facts), QStringLiteral("sb16vibra")))
        replace(adapted.SndCard, {"sb16vibra"}, "sb16");
    // 3, 4: machine and CPU types of the other forks
    // The machine the display page shows: the emulator's own list decides.
    adapted.machinetype = core::offeredMachineType(facts, adapted.machinetype.toString());
    if (isPlainDosbox(facts) && year < 2022)
        replace(adapted.CpuType, {"pentium_ii", "pentium_iii"}, "pentium_slow");
    // 5: outputs by build
    if (facts.variant == EmulatorVariant::DOSBox) {
        // The two sets are each other's opposite: "texture" stays on an SDL 2 or Staging build and
        // becomes "opengl" on the rest, "overlay" the other way round.
        if (core::isAnyOf(facts.buildTag, {core::BuildTag::Sdl2, core::BuildTag::Staging}))
            replace(adapted.SdlOutput, {"overlay", "texturepp"}, "opengl");
        else
            replace(adapted.SdlOutput, {"texture", "texturenb"}, "opengl");
    }
    // 6: video memory
    if (!(adapted.VMemDelay >= -1 && adapted.VMemDelay <= 20))
        adapted.VMemDelay = 0;
    // DOSBox-X and Staging choose the size themselves for -1, the dialog's "Automatic value".
    const bool automaticSize = dosboxX || core::stagingRelease(facts) >= 80;
    // -1 stays where the emulator chooses the size itself and becomes 0 elsewhere; 3 becomes 0 on
    // all of them.
    if (!isOneOfNumbers<qint64>(adapted.VMemSize, {0, 1, 2, 4, 8})
        && !(automaticSize && adapted.VMemSize == -1))
        adapted.VMemSize = 0;
    // 7: keyboard layout
    if (adapted.kbdlayout.isEmpty())
        adapted.kbdlayout = standardProfile.kbdlayout;
    return adapted;
}

// Looks at the text only; whether the file is there is for findLanguageFile to see.
bool languageFileChosen(const QString &pathToLang)
{
    return !pathToLang.isEmpty();
}

QString languageFileGoneText(const QString &path)
{
    // Names the file without its folder.
    return QCoreApplication::translate("ConfigWriter",
                                       "The language file \"%1\" is not there: DOSBox runs in "
                                       "English.")
        .arg(QFileInfo(path).fileName());
}

namespace {

using platform::sameText;
using platform::sameTextAny;

bool yearIn(const EmulatorFacts &facts, int first, int last)
{
    // Both years belong to the range.
    const int year = facts.buildYear();
    return year >= first && year <= last;
}

} // namespace

bool isDosboxX(const EmulatorFacts &facts)
{
    return core::familyOf(facts) == core::EmulatorFamily::DOSBoxX;
}

bool isPc98Machine(const QString &machine)
{
    // Takes just these three names, not everything that starts with "pc98".
    return sameTextAny(machine, {u"pc98", u"pc9801", u"pc9821"});
}

bool pc98OnDosboxX(const QString &machine, const EmulatorFacts &facts)
{
    return isDosboxX(facts) && isPc98Machine(machine);
}

// Translates between the two generations of built-in shaders: "sharp" becomes "crt-auto" on the
// newer set, "crt-auto" becomes "none" on the older one. Any other name is returned as stored, so
// a user's own shader survives.
QString glShaderFor(const QString &stored, const EmulatorFacts &facts)
{
    if (stored.isEmpty())
        return QStringLiteral("none");
    const bool newerSet = usesStagingValueSets(facts);
    if (newerSet
        && sameTextAny(stored,
                       {u"advinterp2x", u"advinterp3x", u"advmame2x", u"advmame3x", u"rgb2x",
                        u"rgb3x", u"scan2x", u"scan3x", u"tv2x", u"tv3x", u"sharp"}))
        return QStringLiteral("crt-auto");
    // The other way round a newer Staging's shader is a file the older builds lack.
    if (!newerSet
        && sameTextAny(
            stored,
            {u"crt-auto", u"crt-auto-machine", u"crt-auto-arcade", u"crt-auto-arcade-sharp"}))
        return QStringLiteral("none");
    return stored;
}

// Emulators with speaker models get the switch words turned into models, the others get models
// turned into the switch: "true" becomes "discrete" on the first, "impulse" becomes "true" on the
// second.
QString pcSpeakerFor(const QString &stored, const EmulatorFacts &facts)
{
    if (takesSpeakerModels(facts)) {
        if (sameText(stored, u"true"))
            return QStringLiteral("discrete");
        if (sameText(stored, u"false"))
            return QStringLiteral("off");
        return stored;
    }
    // Everything else counts as off here, an empty text and "off" included.
    return sameTextAny(stored, {u"true", u"discrete", u"impulse"}) ? QStringLiteral("true")
                                                                   : QStringLiteral("false");
}

// The horizontal value is held to at least 1 except on some SVN and SDL 2 builds, while the
// vertical one may be negative more widely. On Staging 0.80 a stored pair of -50 and -50 becomes 1
// and -50.
MouseSensitivity mouseSensitivityFor(qint64 horizontal, qint64 vertical, const EmulatorFacts &facts)
{
    // Staging 0.80 takes -999 to 999 and limits anything else with a complaint.
    if (core::stagingRelease(facts) >= 80)
        return {std::clamp<qint64>(horizontal, 1, 999), std::clamp<qint64>(vertical, -999, 999)};
    constexpr qint64 highest = 1000;
    const bool svn = facts.variant == EmulatorVariant::DOSBox
        && core::isAnyOf(facts.buildTag, {core::BuildTag::SVN, core::BuildTag::Sdl2});
    // Only the horizontal value is limited for these builds; the vertical one passes through
    // whatever its size.
    if (!svn)
        return {std::clamp<qint64>(horizontal, 1, highest), vertical};
    // Builds from 2010 to 2018 take no negative value in either direction: -20 becomes 1 for a
    // build of 2015 and stays -20 for one of 2020.
    const qint64 lowest = yearIn(facts, 2010, 2018) ? 1 : -highest;
    return {std::clamp(horizontal, lowest, highest), std::clamp(vertical, lowest, highest)};
}

// The order of the questions decides: the Vadi variant has its own name whatever its version or
// build tag, and a version before 0.74 gets "mapper.txt" even with the SVN tag.
QString mapperfileName(const EmulatorFacts &facts)
{
    if (facts.variant == EmulatorVariant::Vadi)
        return QStringLiteral("mapper-SVN-Vadi.map");
    if (core::before074(facts.vv))
        return QStringLiteral("mapper.txt");
    if (facts.buildTag == core::BuildTag::SVN)
        return QStringLiteral("mapper-SVN.map");
    // The number goes in as it stands: a vv of 74 gives "mapper-0.74.map".
    return QStringLiteral("mapper-0.%1.map").arg(facts.vv);
}

// Recognises each name mapperfileName can give, for any emulator, so a new form there has to be
// added here too. The comparison heeds upper and lower case.
bool isMapperfileName(QStringView name)
{
    if (name == u"mapper-SVN-Vadi.map" || name == u"mapper.txt" || name == u"mapper-SVN.map")
        return true;
    constexpr QStringView head = u"mapper-0.";
    constexpr QStringView tail = u".map";
    // The length is checked so that at least one character stands between head and tail:
    // "mapper-0..map" is refused, and the length given to sliced below cannot become negative.
    if (name.size() <= head.size() + tail.size() || !name.startsWith(head) || !name.endsWith(tail))
        return false;
    const QStringView version = name.sliced(head.size(), name.size() - head.size() - tail.size());
    // "mapper-0.74.map" passes, "mapper-0.74-3.map" does not because of its hyphen.
    return std::all_of(version.begin(), version.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Besides returning the name it leaves it in App.MapperfileNameStr, replacing the one of the
// emulator asked about before.
QString storeMapperfileName(const EmulatorFacts &facts)
{
    App.MapperfileNameStr = mapperfileName(facts);
    return App.MapperfileNameStr;
}

// The result stays as it was made when the language file is switched off, has no path, is not a
// file or cannot be read; these cases look alike to the caller. App.PathToLang changes only when
// the file was found.
LanguageFile findLanguageFile()
{
    LanguageFile result;
    if (!App.UseLanguageFile || !languageFileChosen(App.PathToLang))
        return result;
    const QString full = collapseSlashes(platform::fullHostPath(App.PathToLang));
    const QFileInfo file(full);
    if (!file.isFile() || !file.isReadable())
        return result;
    result.langexists = true;
    result.fullPath = full;
    // App keeps the path in the form the user gave, with only its slashes tidied; the full host
    // path goes into the result alone.
    App.PathToLang = collapseSlashes(App.PathToLang);
    return result;
}

} // namespace core
