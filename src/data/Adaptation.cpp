/*
 * Fits a game's stored CPU and sound values to the emulator described by `facts`, working on a
 * copy so that the caller's slot stays unchanged. Most fields go through `keepOr`, which compares
 * the value with a list from `Dialect` and puts in a fixed default when the list does not take it.
 * Priorities, mixer sizes, the speaker word and the GUS folder have rules of their own. Fields
 * that depend on another one, such as the core on the CPU type, are settled after it.
 */
#include "data/Adaptation.h"

#include <QCoreApplication>

#include "core/App.h"
#include "core/TextCompare.h"
#include "emulator/Dialect.h"
#include "startup/Adaptations.h"

namespace data {

namespace {

using core::sameText;
using core::sameTextAny;

// `value` is changed in place and only on a mismatch, so an accepted spelling survives.
// `replacement` is not checked against `accepted`.
void keepOr(QString &value, const QStringList &accepted, const char *replacement)
{
    if (!Dialect::accepts(accepted, value))
        value = QString::fromUtf8(replacement);
}

void keepOr(qint64 &value, const QList<qint64> &accepted, qint64 replacement)
{
    if (!accepted.contains(value))
        value = replacement;
}

// Older versions of the program stored the priorities under their German labels.
QString priorityKeyword(const QString &label)
{
    // The comparison needs the umlauts intact, so this source has to stay in UTF-8. An empty
    // result means that the label is none of the four.
    if (sameText(label, QStringLiteral("Am Höchsten")))
        return QStringLiteral("highest");
    if (sameText(label, QStringLiteral("Höher")))
        return QStringLiteral("higher");
    if (sameText(label, QStringLiteral("Niedriger")))
        return QStringLiteral("lower");
    if (sameText(label, QStringLiteral("Niedrigst")))
        return QStringLiteral("lowest");
    return {};
}

// `whileActive` selects the rule for the program in the foreground. A stored "pause" therefore
// becomes "higher" when it is true and stays "pause" when it is false.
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
    // Reached by empty or unknown text, and by "pause" for the active state.
    return whileActive ? QStringLiteral("higher") : QStringLiteral("normal");
}

// The CPU types the program offers, for an emulator without a CPU type setting of its own.
const QStringList &offeredCpuTypes()
{
    static const QStringList values = {"auto",     "386_prefetch", "386",          "386_slow",
                                       "486_slow", "486_prefetch", "pentium_slow", "pentium_ii"};
    return values;
}

const QStringList &offeredOplEmus()
{
    static const QStringList values = {"default", "compat", "fast"};
    return values;
}

} // namespace

GameSlot SetCPUCurrent(const GameSlot &slot, const EmulatorFacts &facts)
{
    // The work is done on a copy; fields not named below pass through as stored.
    GameSlot g = slot;

    // A step of 0 would leave the cycle keys without effect; other values, even negative ones,
    // are the user's.
    if (g.cycleup == 0)
        g.cycleup = Dialect::before074(facts.vv) ? 500 : 10;
    if (g.cycledown == 0)
        g.cycledown = 20;

    // "auto" is not in the list because it is the result for everything else: "AUTO" and an empty
    // text both end as "auto".
    if (!sameTextAny(g.CpuCyclType, {"max", "value"}))
        g.CpuCyclType = QStringLiteral("auto");

    // The core is settled before the prefetch check below, which may still override it.
    keepOr(g.CpuCore, Dialect::cpuCores(facts), Dialect::before073(facts.vv) ? "normal" : "auto");

    // An empty list stands for an emulator without this setting, not for one that refuses every
    // type. The program's own choices then decide, so a stored "486_slow" is not lost.
    QStringList cpuTypes = Dialect::cpuTypes(facts);
    if (cpuTypes.isEmpty())
        cpuTypes = offeredCpuTypes();
    keepOr(g.CpuType, cpuTypes, "auto");

    // Plain DOSBox refuses to start with a prefetch CPU on the simple or dynamic core.
    if (Dialect::prefetchNeedsNormalCore(facts) && Dialect::isPrefetchCpuType(g.CpuType)
        && !sameTextAny(g.CpuCore, {"normal", "auto"}))
        g.CpuCore = QStringLiteral("normal");

    // Index 0 is the priority while active, index 1 the one in the background; swapping the flags
    // would let "pause" through for the active state.
    g.Priority[0] = adaptedPriority(g.Priority[0], true);
    g.Priority[1] = adaptedPriority(g.Priority[1], false);
    return g;
}

GameSlot SetSoundCurrent(const GameSlot &slot, const EmulatorFacts &facts)
{
    return SetSoundCurrent(slot, facts, App.MountToolboxasdrive);
}

GameSlot SetSoundCurrent(const GameSlot &slot, const EmulatorFacts &facts,
                         const QString &toolboxDrive)
{
    GameSlot g = slot;
    const bool older = Dialect::before074(facts.vv);
    // One default serves the three rates adapted below: 22050 before 0.74, 44100 from then on.
    const qint64 defaultRate = older ? 22050 : 44100;
    const QStringList bases = Dialect::soundBases(facts);
    const QList<qint64> irqs = Dialect::soundIrqs(facts);
    const QList<qint64> dmas = Dialect::soundDmas(facts);
    const QList<qint64> rates = Dialect::deviceRates(facts);

    keepOr(g.SndBase, bases, "220");
    keepOr(g.Sndirq, irqs, 7);
    // Both DMA channels are checked against the same list but fall back to different ones, 1 and
    // 5, so that two refused values do not end on the same channel.
    keepOr(g.SndDMA, dmas, 1);
    keepOr(g.SndHDMA, dmas, 5);
    keepOr(g.SndCard, Dialect::sbTypes(facts), "sb16");
    keepOr(g.pcrate, rates, defaultRate);
    keepOr(g.tandysound, Dialect::tandyModes(facts), "auto");
    keepOr(g.tandyrate, rates, defaultRate);
    keepOr(g.gusbase, bases, "240");
    keepOr(g.gusirq1, irqs, 5);
    keepOr(g.gusdma1, dmas, 3);
    g.MixerBuffersize = mixerBlockSizeFor(g.MixerBuffersize, facts);
    g.MixerPrebuffer = mixerPrebufferFor(g.MixerPrebuffer, facts);
    keepOr(g.OplMode, Dialect::oplModes(facts), "auto");
    keepOr(g.OplRate, rates, defaultRate);
    // As with the CPU types, an empty list makes the program's own choices count.
    QStringList oplEmus = Dialect::oplEmus(facts);
    if (oplEmus.isEmpty())
        oplEmus = offeredOplEmus();
    keepOr(g.OplEmu, oplEmus, "default");
    g.PCSpeakerStr = FixesModul::pcSpeakerFor(g.PCSpeakerStr, facts);

    // The old folder goes in as `current` because `ultradirFor` hands it back for an install place
    // other than 0 and 1.
    g.Ultradir = ultradirFor(g.GusInstalledTo, toolboxDrive, g.Ultradir);
    return g;
}

qint64 mixerBlockSizeFor(qint64 stored, const EmulatorFacts &facts)
{
    if (Dialect::mixerBlockSizes(facts).contains(stored))
        return stored;
    return Dialect::before074(facts.vv) ? 2048 : 1024;
}

qint64 mixerPrebufferFor(qint64 stored, const EmulatorFacts &facts)
{
    if (Dialect::mixerPrebuffer(facts).contains(stored))
        return stored;
    return Dialect::before074(facts.vv) ? 10 : 20;
}

QString soundCardNotice(const GameSlot &slot, const EmulatorFacts &facts)
{
    // Pass the stored slot here. `SetSoundCurrent` replaces a card the emulator does not take, and
    // in such a copy "gb" could no longer be found.
    if (!Dialect::before074(facts.vv) || !sameText(slot.SndCard, QStringLiteral("gb")))
        return {};
    return QCoreApplication::translate(
        "Soundtexts", "Game Blaster can only be emulated with DOSBox 0.74 and newer.",
        "SndGbWarnText");
}

QString ultradirFor(qint64 gusInstalledTo, const QString &toolboxDrive, const QString &current)
{
    switch (gusInstalledTo) {
    case 0:
        return QStringLiteral("C:/ULTRASND");
    case 1:
        // With the drive "T:" this gives "T:/ULTRASND"; the drive text must bring its colon and no
        // slash at its end.
        return toolboxDrive + QStringLiteral("/ULTRASND");
    default:
        return current;
    }
}

} // namespace data
