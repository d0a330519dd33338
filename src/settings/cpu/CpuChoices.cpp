/*
 * Translates between the words a game stores for its CPU settings and the segment numbers of the
 * CPU page. The position of a word in its list is its segment number, so the order of a list must
 * match the captions the page gives its segments. cpuPageState() gathers the whole picture for one
 * game without changing it, while cpuTypeForPress() and resetCpuChoices() give the words to store.
 */
#include "settings/cpu/CpuChoices.h"

#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "settings/cpu/CpuTexts.h"

namespace settings {

const QStringList &cpuCoreValues()
{
    static const QStringList values = {"auto", "dynamic", "normal", "simple"};
    return values;
}

const QStringList &cpuTypeValues()
{
    static const QStringList values = {"auto", "386", "486", "pentium"};
    return values;
}

const QStringList &activePriorityValues()
{
    static const QStringList values = {"Lowest", "Lower", "Normal", "Higher", "Highest"};
    return values;
}

const QStringList &inactivePriorityValues()
{
    // "Pause" in front shifts the rest by one: "Normal" is segment 2 in the active row but 3 here,
    // so the two lists can't be exchanged.
    static const QStringList values = {"Pause", "Lowest", "Lower", "Normal", "Higher", "Highest"};
    return values;
}

const QStringList &cyclesModeValues()
{
    // The position of "value" is also used as the number 2 in cpuPageState(); moving it means
    // changing both.
    static const QStringList values = {"auto", "max", "value"};
    return values;
}

int segmentOf(const QStringList &values, QAnyStringView stored)
{
    for (int i = 0; i < values.size(); ++i) {
        if (QAnyStringView::compare(values.at(i), stored, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int cpuTypeSegment(const QString &cpuType)
{
    if (cpuType.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
        return 0;
    const QString family = core::cpuTypeFamily(cpuType);
    // indexOf() heeds letter case, so the family must come back spelled as in cpuTypeValues(); one
    // missing from that list gives -1 as well.
    return family.isEmpty() ? -1 : int(cpuTypeValues().indexOf(family));
}

QString cpuTypeForPress(const QString &storedType, int segment)
{
    if (segment < 0 || segment >= cpuTypeValues().size())
        return storedType;
    // Segment 0 is left out, so a press on it stores the plain "auto". With "pentium_mmx" stored,
    // a press on segment 1 gives "386".
    if (segment > 0 && cpuTypeSegment(storedType) == segment)
        return storedType;
    return cpuTypeValues().at(segment);
}

QString cpuTypeNote(const QString &cpuType)
{
    // Four characters cover "auto", "386" and "486", which need no note.
    const qsizetype length = cpuType.size();
    if (length <= 4)
        return {};
    // The type's word read as a name, in the words the type list uses: "pentium_slow" is
    // "Pentium slow", "pentium_mmx" is "Pentium MMX".
    QStringList parts = cpuType.toLower().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // A text of underscores alone leaves no parts, and takeFirst() must not run on an empty list.
    if (parts.isEmpty())
        return {};
    QString name = parts.takeFirst();
    name[0] = name[0].toUpper();
    // Several endings are joined before the comparison, so "pentium_mmx_slow" matches none of the
    // known ones and reads "Pentium (mmx slow)".
    const QString rest = parts.join(QLatin1Char(' '));
    if (rest == QLatin1String("slow"))
        name = core::replacePlaceholder(CpuTypeNmbrSlowText(), u"#CPU", name);
    else if (rest == QLatin1String("prefetch"))
        name = core::replacePlaceholder(CpuTypeNmbrPrefetchText(), u"#CPU", name);
    else if (rest == QLatin1String("mmx"))
        name += QStringLiteral(" MMX");
    else if (!rest.isEmpty())
        name += QStringLiteral(" (") + rest + QLatin1Char(')');
    return core::CurrentlySelectedText() + QLatin1Char(' ') + name;
}

CpuPageState cpuPageState(const GameSlot &shown, const EmulatorFacts &facts)
{
    CpuPageState state;
    state.core = segmentOf(cpuCoreValues(), shown.CpuCore.utf8());
    state.type = cpuTypeSegment(shown.CpuType.toString());
    state.active = segmentOf(activePriorityValues(), shown.Priority[0].utf8());
    state.inactive = segmentOf(inactivePriorityValues(), shown.Priority[1].utf8());
    state.cycles = segmentOf(cyclesModeValues(), shown.CpuCyclType.utf8());

    const QStringList cores = core::cpuCores(facts);
    // Plain DOSBox stops at start when a prefetch type meets the dynamic or simple core.
    const bool normalOnly
        = core::prefetchNeedsNormalCore(facts) && core::isPrefetchCpuType(shown.CpuType.toString());
    for (const QString &value : cpuCoreValues()) {
        const bool needsNormal
            = value == QLatin1String("dynamic") || value == QLatin1String("simple");
        // One entry per core in segment order, because the page reads them by segment number.
        // Under the prefetch rule only "auto" and "normal" can remain, and only if the emulator
        // takes them.
        state.coresEnabled << (core::acceptsValue(cores, value) && !(normalOnly && needsNormal));
    }

    state.typeRowEnabled = !core::cpuTypes(facts).isEmpty();
    state.typeNote = cpuTypeNote(shown.CpuType.toString());
    state.pauseEnabled = core::takesBackgroundPause(facts.vv);
    state.customValueShown = state.cycles == 2;
    return state;
}

void resetCpuChoices(GameSlot &game)
{
    game.CpuType = QStringLiteral("auto");
    game.CpuCore = QStringLiteral("auto");
    game.Priority[0] = QStringLiteral("Higher");
    game.Priority[1] = QStringLiteral("Normal");
    game.CpuCyclType = QStringLiteral("auto");
}

} // namespace settings
