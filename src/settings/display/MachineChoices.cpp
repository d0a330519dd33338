/*
 * Translates between the machine text a game stores, the family it belongs to and what the
 * settings page or the six tiles display. machinePageState goes from text to page: it finds the
 * family, picks page, segment or row, and remembers the sub-type in MachineWorking.
 * machineForFamily and machineForSubType go back from a chosen family or index to the text. Both
 * directions share the same lists and emulator tests, so the order of a list is also the order of
 * its segments or rows. The layout functions work out which families fit in a row of tiles at each
 * scroll position.
 */
#include "settings/display/MachineChoices.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/Dialect.h"
#include "core/ProgramMessages.h"
#include "platform/TextCompare.h"
#include "settings/display/DisplayTexts.h"

using core::EmulatorVariant;
using platform::sameText;
using platform::sameTextAny;

namespace settings {

namespace {

// The order is the order on screen, and familyLayout cuts a run out of it. The families at the end
// are reached only with a higher scroll maximum, so moving one changes which emulators offer it.
constexpr std::array<MachineFamily, 9> kFamilies
    = {MachineFamily::Hercules, MachineFamily::Tandy,   MachineFamily::PCjr,
       MachineFamily::CGA,      MachineFamily::EGA,     MachineFamily::VGA,
       MachineFamily::VESA,     MachineFamily::Amstrad, MachineFamily::PC98};

bool old(const EmulatorFacts &facts)
{
    return core::before073(facts.vv);
}

bool dosboxXApplication(const EmulatorFacts &facts)
{
    return isAnyOf(facts.variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec});
}

bool dosboxXAsDosbox(const EmulatorFacts &facts)
{
    return facts.variant == EmulatorVariant::DOSBox && facts.buildTag == core::BuildTag::DosboxX;
}

// Staging and the Vadi build know the monochrome CGA, not the other sub-types.
bool cgaMonoOnly(const EmulatorFacts &facts)
{
    return isAnyOf(facts.variant, {EmulatorVariant::Vadi, EmulatorVariant::Staging});
}

// Gives -1 for a value that is not listed. Callers either test for that or raise it to 0.
int indexIn(const QStringList &values, const QString &value)
{
    for (int i = 0; i < values.size(); ++i) {
        if (sameText(values.at(i), value))
            return i;
    }
    return -1;
}

QString described(const QString &text, const char *machine)
{
    return core::replacePlaceholder(text, u"#Machine", QString::fromLatin1(machine));
}

} // namespace

QString familyName(MachineFamily family)
{
    switch (family) {
    case MachineFamily::Hercules:
        return QStringLiteral("Hercules");
    case MachineFamily::Tandy:
        return QStringLiteral("Tandy");
    case MachineFamily::PCjr:
        return QStringLiteral("PCjr");
    case MachineFamily::CGA:
        return QStringLiteral("CGA");
    case MachineFamily::EGA:
        return QStringLiteral("EGA");
    case MachineFamily::VGA:
        return QStringLiteral("VGA");
    case MachineFamily::VESA:
        return QStringLiteral("VESA");
    case MachineFamily::Amstrad:
        return QStringLiteral("Amstrad");
    case MachineFamily::PC98:
        return QStringLiteral("PC-98");
    case MachineFamily::None:
        break;
    }
    return {};
}

// The reverse of familyName, over the same names: it expects "PC-98", not the machine text "pc98".
// An unknown name gives None.
MachineFamily familyNamed(const QString &name)
{
    for (const MachineFamily family : kFamilies) {
        if (sameText(familyName(family), name))
            return family;
    }
    return MachineFamily::None;
}

MachineFamily familyOfMachine(const QString &machine)
{
    // Blanks around the text are ignored when the family is looked up.
    const QString m = machine.trimmed();
    if (sameText(m, "hercules"))
        return MachineFamily::Hercules;
    if (sameText(m, "tandy"))
        return MachineFamily::Tandy;
    if (indexIn(pcjrMachines(), m) >= 0)
        return MachineFamily::PCjr;
    if (indexIn(cgaMachines(), m) >= 0)
        return MachineFamily::CGA;
    if (sameText(m, "ega"))
        return MachineFamily::EGA;
    // Written out instead of using vgaMachines, whose first entry depends on the emulator. Both
    // "vga" and "vgaonly" must count as VGA whichever version is chosen.
    if (sameTextAny(m,
                    {"vga", "vgaonly", "svga_s3", "svga_et3000", "svga_et4000", "svga_paradise"}))
        return MachineFamily::VGA;
    if (indexIn(vesaMachines(), m) >= 0)
        return MachineFamily::VESA;
    if (sameText(m, "amstrad"))
        return MachineFamily::Amstrad;
    if (indexIn(pc98Machines(), m) >= 0)
        return MachineFamily::PC98;
    return MachineFamily::None;
}

// Five families are reached without scrolling and two more for each step: a maximum of 1 gives
// seven, 2 gives all nine. The clamp keeps the count within kFamilies.
int reachedFamilies(int maximum)
{
    return std::clamp(5 + 2 * maximum, 5, int(kFamilies.size()));
}

// Each step moves two families, so an odd remainder needs one more step and the division rounds
// up. With nine families and six tiles three are hidden, which takes (3 + 1) / 2 = 2 steps.
int lastFamilyPosition(int tiles, int maximum)
{
    const int hidden = reachedFamilies(maximum) - std::max(1, tiles);
    return hidden <= 0 ? 0 : (hidden + 1) / 2;
}

// Returns the run of families visible at a position. The upper clamp shortens the last step so the
// row stays full: position 2 with six tiles of nine would start at 4, but starts at 3 and shows
// CGA to PC-98.
std::vector<MachineFamily> familyLayout(int position, int tiles, int maximum)
{
    const int reached = reachedFamilies(maximum);
    const int shown = std::clamp(tiles, 1, reached);
    const int first = std::clamp(2 * position, 0, reached - shown);
    const auto begin = kFamilies.begin() + first;
    return {begin, begin + shown};
}

// Finds the scroll position that brings a family into view with the least movement. The current
// position is kept if it already shows the family. With five tiles and a maximum of 2, PC-98 is
// seen only at position 2, while VGA is reached from 0 by going to 1.
int positionShowing(MachineFamily family, int current, int maximum, int tiles)
{
    const auto shows = [family, maximum, tiles](int position) {
        const auto layout = familyLayout(position, tiles, maximum);
        return std::find(layout.begin(), layout.end(), family) != layout.end();
    };
    const int last = lastFamilyPosition(tiles, maximum);
    if (current >= 0 && current <= last && shows(current))
        return current;
    int best = current;
    // Starts above any distance that can occur between valid positions. The comparison is strict,
    // so of two equally near positions the lower one wins; if none shows the family, the current
    // position is returned.
    int distance = 100;
    for (int position = 0; position <= last; ++position) {
        if (shows(position) && std::abs(position - current) < distance) {
            best = position;
            distance = std::abs(position - current);
        }
    }
    return best;
}

// The first two entries are the ones an emulator with only the monochrome sub-type accepts. The
// tests for index 2 and above depend on that order.
QStringList cgaMachines()
{
    return {"cga", "cga_mono", "cga_rgb", "cga_composite", "cga_composite2"};
}

// Only the first name changes with the version; the indexes of the others stay the same, so a
// remembered index keeps its meaning.
QStringList vgaMachines(const EmulatorFacts &facts)
{
    return {old(facts) ? QStringLiteral("vga") : QStringLiteral("vgaonly"), "svga_s3",
            "svga_et3000", "svga_et4000", "svga_paradise"};
}

QStringList pcjrMachines()
{
    return {"pcjr", "pcjr_composite", "pcjr_composite2"};
}

QStringList vesaMachines()
{
    return {"vesa_nolfb", "vesa_oldvbe"};
}

QStringList pc98Machines()
{
    return {"pc98", "pc9801", "pc9821"};
}

bool cgaChoice(const EmulatorFacts &facts)
{
    return dosboxXApplication(facts) || dosboxXAsDosbox(facts) || cgaMonoOnly(facts);
}

// Narrower than cgaChoice: DOSBox-X entered as plain DOSBox gets the CGA sub-types but not these.
bool pcjrChoice(const EmulatorFacts &facts)
{
    // Builds dated 2022 and later, and builds whose date could not be read (current ones).
    const int year = facts.buildYear();
    return dosboxXApplication(facts) && (year == 0 || year >= 2022);
}

MachinePageState machinePageState(const QString &shown, const EmulatorFacts &facts,
                                  const MachineWorking &before)
{
    MachinePageState s;
    // The sub-types chosen earlier are carried over, and only the shown family's entry is renewed
    // below, so switching families does not lose them. VGA is the exception: it restarts at index
    // 1, "svga_s3", or at 0 for old versions, where only the first segment is enabled.
    s.working = before;
    s.working.vga = old(facts) ? 0 : 1;
    for (int i = 0; i < 5; ++i) {
        s.cgaEnabled << !(cgaMonoOnly(facts) && i >= 2);
        s.vgaEnabled << (i == 0 || !old(facts));
    }
    // As the maximum for reachedFamilies, 2 opens all nine families and 1 stops at VESA, the
    // seventh.
    s.scrollMaximum = dosboxXApplication(facts) || dosboxXAsDosbox(facts) ? 2 : 1;
    s.pc98Choice = dosboxXApplication(facts);
    s.egaEnabled = !old(facts);
    s.vgaFirstCaption = old(facts) ? QStringLiteral("VGA")
                                   : QCoreApplication::translate("MachineChoices", "VGA only");
    s.pc98Description = described(GraphicsModeSubtext(), "PC-98");

    s.family = familyOfMachine(shown);
    switch (s.family) {
    case MachineFamily::Hercules:
        s.familyCode = 0;
        // Before 0.74 the monochrome colours cannot be cycled: the plain page says so.
        s.page = core::cyclesHerculesColours(facts.vv) ? MachinePage::Hercules : MachinePage::Plain;
        s.description = described(GraphicsModeSubtext(), "Hercules");
        break;
    case MachineFamily::Tandy:
        s.familyCode = 1;
        s.page = MachinePage::Plain;
        s.description = described(GraphicsModeSubtext(), "Tandy");
        break;
    case MachineFamily::PCjr:
        s.familyCode = 2;
        if (pcjrChoice(facts)) {
            s.page = MachinePage::PCjr;
            s.pcjrSegment = indexIn(pcjrMachines(), shown);
            s.working.pcjr = s.pcjrSegment;
        } else {
            s.page = MachinePage::Plain;
        }
        s.description = described(GraphicsModeSubtext(), "PCjr");
        break;
    case MachineFamily::CGA:
        // CGA has two codes: 7 when its sub-types are offered and 3 when it is a plain page. In
        // the plain case the remembered sub-type returns to 0, since no segment is there to show
        // another.
        if (cgaChoice(facts)) {
            s.familyCode = 7;
            s.page = MachinePage::CgaVga;
            s.cgaShown = true;
            s.cgaSegment = indexIn(cgaMachines(), shown);
            s.working.cga = s.cgaSegment;
        } else {
            s.familyCode = 3;
            s.page = MachinePage::Plain;
            s.working.cga = 0;
        }
        s.description = described(GraphicsModeSubtext(), "CGA");
        break;
    case MachineFamily::EGA:
        s.familyCode = 4;
        s.page = MachinePage::Plain;
        s.description = old(facts) ? described(GraphicsModeNotSupportedText(), "EGA")
                                   : described(GraphicsModeSubtext(), "EGA");
        break;
    case MachineFamily::VESA:
        s.familyCode = 6;
        s.page = MachinePage::Vesa;
        s.vesaRow = indexIn(vesaMachines(), shown);
        s.working.vesa = s.vesaRow;
        break;
    case MachineFamily::Amstrad:
        s.familyCode = 8;
        s.page = MachinePage::Plain;
        s.description = described(GraphicsModeSubtext(), "Amstrad");
        break;
    case MachineFamily::PC98:
        s.familyCode = 9;
        s.page = MachinePage::PC98;
        s.pc98Row = indexIn(pc98Machines(), shown);
        s.working.pc98 = s.pc98Row;
        break;
    case MachineFamily::VGA:
    // An unknown or empty machine is treated as VGA, so the page always has a family to show.
    // s.family is rewritten to match.
    case MachineFamily::None:
        s.family = MachineFamily::VGA;
        s.familyCode = 5;
        s.page = MachinePage::CgaVga;
        // A name this version does not list falls to the first segment: "vga" under a newer
        // version, whose list starts with "vgaonly", gives -1 and then 0. "svga_s3" gives 1 in
        // both.
        s.vgaSegment = std::max(0, indexIn(vgaMachines(facts), shown));
        if (sameText(shown, "vga") || sameText(shown, "vgaonly"))
            s.vgaSegment = 0;
        s.working.vga = s.vgaSegment;
        break;
    }
    return s;
}

// Turns a clicked segment or row into the machine text. An index outside the list gives an empty
// text, and so does a family without sub-types.
QString machineForSubType(MachineFamily family, int index, const EmulatorFacts &facts)
{
    switch (family) {
    case MachineFamily::CGA:
        if (index < 0 || index > 4)
            return {};
        // A sub-type the emulator does not know becomes plain "cga" rather than empty: index 3
        // under Staging gives "cga", index 1 gives "cga_mono".
        if (!cgaChoice(facts) || (cgaMonoOnly(facts) && index >= 2))
            return QStringLiteral("cga");
        return cgaMachines().at(index);
    case MachineFamily::VGA:
        return vgaMachines(facts).value(index);
    case MachineFamily::PCjr:
        return pcjrMachines().value(index);
    case MachineFamily::VESA:
        return vesaMachines().value(index);
    case MachineFamily::PC98:
        return pc98Machines().value(index);
    default:
        return {};
    }
}

// Gives the text for a newly chosen family, going back to the sub-type remembered in working. With
// working.vga at 1 the VGA family gives "svga_s3".
QString machineForFamily(MachineFamily family, const MachineWorking &working,
                         const EmulatorFacts &facts)
{
    switch (family) {
    case MachineFamily::Hercules:
        return QStringLiteral("hercules");
    case MachineFamily::Tandy:
        return QStringLiteral("tandy");
    case MachineFamily::EGA:
        return QStringLiteral("ega");
    case MachineFamily::Amstrad:
        return QStringLiteral("amstrad");
    case MachineFamily::PCjr:
        // The emulator is asked before the remembered index, which may come from a build that
        // offered the composite types.
        if (!pcjrChoice(facts))
            return QStringLiteral("pcjr");
        return pcjrMachines().value(working.pcjr, QStringLiteral("pcjr"));
    case MachineFamily::CGA:
        if (!cgaChoice(facts))
            return QStringLiteral("cga");
        return machineForSubType(family, working.cga, facts);
    case MachineFamily::VGA: {
        const QString value = machineForSubType(family, working.vga, facts);
        // An index outside the list falls back to the first VGA machine, so this family does not
        // give an empty text.
        return value.isEmpty() ? vgaMachines(facts).first() : value;
    }
    case MachineFamily::VESA:
        return machineForSubType(family, working.vesa, facts);
    case MachineFamily::PC98:
        return pc98Machines().value(working.pc98, QStringLiteral("pc98"));
    case MachineFamily::None:
        break;
    }
    return {};
}

// Builds the six tiles in the order whose indexes machineTileOf returns and machineForTile takes;
// the three must be changed together.
std::array<MachineTileEntry, 6> machineTiles(qint64 vv)
{
    std::array<MachineTileEntry, 6> tiles;
    const MachineFamily families[]
        = {MachineFamily::Hercules, MachineFamily::Tandy, MachineFamily::PCjr,
           MachineFamily::CGA,      MachineFamily::EGA,   MachineFamily::VGA};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].caption = familyName(families[i]);
        // The lower-case captions of the first five are machine texts already, as "PCjr" becomes
        // "pcjr". The VGA tile gets its value below, because that depends on the version.
        tiles[i].value = tiles[i].caption.toLower();
    }
    tiles[5].value = core::before074(vv) ? QStringLiteral("vga") : QStringLiteral("svga_s3");
    // The two version limits differ: EGA is refused before 0.73, while the VGA tile stands for
    // "vga" up to 0.74. In between, EGA is open and VGA is still "vga".
    tiles[4].enabled = !core::before073(vv);
    if (!tiles[4].enabled)
        tiles[4].refusal = described(GraphicsModeNotSupportedText(), "EGA");
    return tiles;
}

// Joins the refusals of the disabled tiles into one line. It is empty when every tile can be
// chosen.
QString machineTilesNote(const std::array<MachineTileEntry, 6> &tiles)
{
    QStringList lines;
    for (const MachineTileEntry &tile : tiles) {
        if (!tile.enabled && !tile.refusal.isEmpty())
            lines << tile.refusal;
    }
    return lines.join(QLatin1Char(' '));
}

int machineTileOf(const QString &machine)
{
    switch (familyOfMachine(machine)) {
    case MachineFamily::Hercules:
        return 0;
    case MachineFamily::Tandy:
        return 1;
    case MachineFamily::PCjr:
        return 2;
    case MachineFamily::CGA:
        return 3;
    case MachineFamily::EGA:
        return 4;
    case MachineFamily::VGA:
    // VESA has no tile of its own and lights the VGA one. Amstrad, PC-98 and unknown machines
    // light none and give -1.
    case MachineFamily::VESA:
        return 5;
    case MachineFamily::Amstrad:
    case MachineFamily::PC98:
    case MachineFamily::None:
        break;
    }
    return -1;
}

QString machineForTile(int tile, const QString &shown, qint64 vv)
{
    if (tile < 0 || tile > 5)
        return shown;
    // A click on the tile that is already lit keeps the exact machine. Otherwise "cga_mono" would
    // turn into "cga" and "vesa_nolfb" into "svga_s3" without a real change of choice.
    if (machineTileOf(shown) == tile)
        return shown;
    return machineTiles(vv)[std::size_t(tile)].value;
}

// Only EGA under a version before 0.73 is replaced, in line with the refused EGA tile; other texts
// return exactly as stored, blanks included.
QString runWindowMachine(const QString &stored, const EmulatorFacts &facts)
{
    if (old(facts) && sameText(stored.trimmed(), "ega"))
        return QStringLiteral("vga");
    return stored;
}

qint64 frameskipShown(qint64 stored)
{
    // Values outside 0 to 10 are shown as the nearer end; the stored number is not changed here.
    return std::clamp<qint64>(stored, 0, 10);
}

// The index in this list is the position shown, so the order is part of the meaning. The list is
// made once, and callers share it by reference.
const QList<qint64> &videoMemorySizes()
{
    static const QList<qint64> sizes = {-1, 0, 1, 2, 4, 8};
    return sizes;
}

// Maps 2 to position 3 and 8 to position 5. A size not in the list, such as 3, is not found and
// goes to position 0, the entry for -1.
int videoMemoryPosition(qint64 stored)
{
    return std::max<int>(0, int(videoMemorySizes().indexOf(stored)));
}

// The stored number carries both the kind of delay and its length: -1 and 0 have rows of their
// own, and any other number belongs to the third row, with delayShown giving its length.
int delayRow(qint64 stored)
{
    if (stored == -1)
        return 0;
    if (stored == 0)
        return 1;
    return 2;
}

qint64 delayShown(qint64 stored)
{
    // The lower end is 1, so the length shown cannot be mistaken for the special values: a stored
    // -1 or 0 is shown as 1.
    return std::clamp<qint64>(stored, 1, 20);
}

int machineOptionsPage(const QString &machine)
{
    // Searching for "vga" inside the text covers "vgaonly" and the "svga_" machines in one test.
    // The VESA machines do not contain it and get page 0, although they share a tile with VGA.
    return machine.contains(QLatin1String("vga"), Qt::CaseInsensitive) ? 1 : 0;
}

qint64 biosSizeShown(qint64 stored)
{
    // A stored 64 is shown as 32 and a negative size as 0.
    return std::clamp<qint64>(stored, 0, 32);
}

} // namespace settings
