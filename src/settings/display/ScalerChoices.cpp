/*
 * Sorts scaler names into pages 0 to 3 and decides which list of names an emulator is offered on
 * each page. A stored name is turned by shownScaler into one to display, scalerPageOf gives its
 * page, offeredScalerList the list there, and scalerRowIn the row in that list. The functions keep
 * no state between calls; the results rest on the name and the emulator facts passed in.
 */
#include "settings/display/ScalerChoices.h"

#include "core/Dialect.h"
#include "platform/TextCompare.h"

using platform::sameText;
using platform::sameTextAny;

namespace settings {

namespace {

// Built once and shared by the Plain2x and DosboxX2x lists. The order counts, since scalerRowIn
// returns positions in it.
const QStringList &plain2x()
{
    static const QStringList rows = {"normal2x", "advinterp2x", "hq2x",       "rgb2x", "scan2x",
                                     "2xsai",    "super2xsai",  "supereagle", "tv2x"};
    return rows;
}

const QStringList &plain3x()
{
    static const QStringList rows = {"normal3x", "advinterp3x", "hq3x", "rgb3x", "scan3x", "tv3x"};
    return rows;
}

// These names occur just in lists that offeredScalerList gives to the DOSBox-X family; shownScaler
// replaces them for other emulators.
bool extendedScaler(const QString &name)
{
    return sameTextAny(name,
                       {"normal4x", "normal5x", "hardware_none", "hardware2x", "hardware3x",
                        "hardware4x", "hardware5x"});
}

} // namespace

QString scalerListName(ScalerList list)
{
    switch (list) {
    case ScalerList::Original:
        return QStringLiteral("Listbox0Dbx");
    case ScalerList::Plain2x:
        return QStringLiteral("Listbox1");
    case ScalerList::DosboxX2x:
        return QStringLiteral("Listbox1Dbx");
    case ScalerList::Old2x:
        return QStringLiteral("Listbox165");
    case ScalerList::Plain3x:
        return QStringLiteral("Listbox2");
    case ScalerList::DosboxX3x:
        return QStringLiteral("Listbox2Dbx");
    case ScalerList::Old3x:
        return QStringLiteral("Listbox265");
    case ScalerList::Larger:
        return QStringLiteral("Listbox3Dbx");
    }
    // Reached just by a value outside the enumeration; without a default case the compiler can
    // warn when a new list is not handled.
    return {};
}

QStringList scalerRows(ScalerList list)
{
    switch (list) {
    case ScalerList::Original:
        return {"none", "hardware_none"};
    case ScalerList::Plain2x:
        return plain2x();
    case ScalerList::DosboxX2x:
        // The extra name goes at the end, so rows 0 to 8 match Plain2x and hardware2x is row 9.
        return plain2x() + QStringList {"hardware2x"};
    case ScalerList::Old2x:
        return {"normal2x", "advinterp2x", "rgb2x", "scan2x", "tv2x"};
    case ScalerList::Plain3x:
        return plain3x();
    case ScalerList::DosboxX3x:
        return plain3x() + QStringList {"hardware3x"};
    case ScalerList::Old3x:
        return {"normal3x", "advinterp3x", "rgb3x", "scan3x", "tv3x"};
    case ScalerList::Larger:
        return {"normal4x", "hardware4x", "normal5x", "hardware5x"};
    }
    return {};
}

// The three lists on page 1, and likewise on page 2, are alternatives: offeredScalerList picks one
// of them for an emulator.
QList<ScalerList> scalerListsOnPage(int page)
{
    switch (page) {
    case 0:
        return {ScalerList::Original};
    case 1:
        return {ScalerList::Plain2x, ScalerList::DosboxX2x, ScalerList::Old2x};
    case 2:
        return {ScalerList::Plain3x, ScalerList::DosboxX3x, ScalerList::Old3x};
    case 3:
        return {ScalerList::Larger};
    default:
        return {};
    }
}

bool dosboxXScalers(const EmulatorFacts &facts)
{
    return core::familyOf(facts) == core::EmulatorFamily::DOSBoxX;
}

// No value means that the page has nothing to offer this emulator. On pages 1 and 2 the 0.65 test
// comes before the family test, so it wins where both hold.
std::optional<ScalerList> offeredScalerList(const EmulatorFacts &facts, int page)
{
    const bool dosboxX = dosboxXScalers(facts);
    switch (page) {
    case 0:
        if (dosboxX && !core::takesOnly065Scalers(facts.vv))
            return ScalerList::Original;
        return std::nullopt;
    case 1:
        if (core::takesOnly065Scalers(facts.vv))
            return ScalerList::Old2x;
        return dosboxX ? ScalerList::DosboxX2x : ScalerList::Plain2x;
    case 2:
        if (core::takesOnly065Scalers(facts.vv))
            return ScalerList::Old3x;
        return dosboxX ? ScalerList::DosboxX3x : ScalerList::Plain3x;
    case 3:
        if (dosboxX)
            return ScalerList::Larger;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// A match anywhere in the name is enough, and the size is not kept: hq3x becomes normal2x, while
// advinterp3x holds none of the fragments and passes unchanged.
QString scalerForOldVersions(const QString &name)
{
    for (const char *fragment : {"hq", "hardware", "super", "sai", "scan"}) {
        if (name.contains(QLatin1String(fragment), Qt::CaseInsensitive))
            return QStringLiteral("normal2x");
    }
    return name;
}

QString shownScaler(const QString &stored, const EmulatorFacts &facts)
{
    QString name = stored;
    if (!core::takesExtendedScalers(facts.vv))
        name = scalerForOldVersions(name);
    if (name.isEmpty())
        return QStringLiteral("none");
    // Catches what the step for old versions lets through: normal4x has none of its fragments, but
    // still becomes normal2x outside the DOSBox-X family.
    if (!dosboxXScalers(facts) && extendedScaler(name))
        return QStringLiteral("normal2x");
    return name;
}

// hardware_none and supereagle carry no size and are matched by name; the others go by the size
// within the name, so 2xsai and super2xsai land on page 1. A name without a known size has no
// page.
std::optional<int> scalerPageOf(const QString &name)
{
    if (name.isEmpty() || sameTextAny(name, {"none", "hardware_none"}))
        return 0;
    if (sameText(name, "supereagle") || name.contains(QLatin1String("2x"), Qt::CaseInsensitive))
        return 1;
    if (name.contains(QLatin1String("3x"), Qt::CaseInsensitive))
        return 2;
    if (name.contains(QLatin1String("4x"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("5x"), Qt::CaseInsensitive))
        return 3;
    return std::nullopt;
}

// Returns -1 when the list lacks the name: hq2x is row 2 of Plain2x but is not in Old2x.
int scalerRowIn(ScalerList list, const QString &name)
{
    const QStringList rows = scalerRows(list);
    for (int row = 0; row < rows.size(); ++row) {
        if (sameText(rows.at(row), name))
            return row;
    }
    return -1;
}

// Each default is row 0 of every list on its page, so it is found whichever list the emulator is
// offered.
QString pageDefaultScaler(int page)
{
    switch (page) {
    case 1:
        return QStringLiteral("normal2x");
    case 2:
        return QStringLiteral("normal3x");
    case 3:
        return QStringLiteral("normal4x");
    default:
        return QStringLiteral("none");
    }
}

bool forceScalerOffered(const EmulatorFacts &facts)
{
    return core::takesForcedScaler(facts.vv);
}

} // namespace settings
