#pragma once

// What the display page shows of a game's machine and what each click and press stores: the nine
// machine families, their sub-types, the page of sub-type controls each family gets under the
// chosen emulator, and the values the run window's machine tiles store. The page is shown from
// the machine the configuration file gets (core::offeredMachineType), so that a stored value the
// emulator cannot take is shown as what it will run as and stays stored until the user chooses.

#include <array>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace settings {

enum class MachineFamily { Hercules, Tandy, PCjr, CGA, EGA, VGA, VESA, Amstrad, PC98, None };

// "Hercules", "Tandy", "PCjr", "CGA", "EGA", "VGA", "VESA", "Amstrad", "PC-98"; empty for None.
QString familyName(MachineFamily family);
MachineFamily familyNamed(const QString &name);
// The family of a machine value (letter case does not matter); None for an unknown one.
MachineFamily familyOfMachine(const QString &machine);

// The row of tiles moves through the families two at a time. `maximum` is the last scroll
// position of a row of five tiles: 1 reaches up to VESA, 2 up to PC-98. A wider row shows more
// families at each position and has fewer positions.
// The families a row of `tiles` tiles shows at each scroll position (0 to its last).
std::vector<MachineFamily> familyLayout(int position, int tiles = 5, int maximum = 2);
// The last scroll position of a row of `tiles` tiles: 0 when it shows every family it reaches.
int lastFamilyPosition(int tiles, int maximum);
// The number of families a row reaches.
int reachedFamilies(int maximum);
// The scroll position that shows `family`: `current` when it already does, else the nearest one up
// to the last that does; `current` for a family no reachable position shows.
int positionShowing(MachineFamily family, int current, int maximum, int tiles = 5);

// The pages of sub-type controls.
enum class MachinePage { Hercules = 0, Plain = 1, CgaVga = 2, Vesa = 3, PC98 = 4, PCjr = 5 };

// The sub-type values of each family, in the order of their segments or rows. The first VGA
// value is the plain VGA of the emulator ("vga" before 0.73, else "vgaonly").
QStringList cgaMachines();
QStringList vgaMachines(const EmulatorFacts &facts);
QStringList pcjrMachines();
QStringList vesaMachines();
QStringList pc98Machines();

// The sub-types the user chose last in each family of the page: a click on a family stores the
// one of that family. Showing a game takes the sub-type of the family shown; VGA returns to the
// S3 card (plain VGA before 0.73) whenever another family is shown.
struct MachineWorking
{
    int cga = 0;
    int vga = 1;
    int pcjr = 0;
    int vesa = 0;
    int pc98 = 0;
    bool operator==(const MachineWorking &) const = default;
};

// How the page shows a machine the emulator takes.
struct MachinePageState
{
    MachineFamily family = MachineFamily::None;
    int familyCode = 5; // 0 Hercules ... 9 PC-98; 3 and 7 CGA without and with sub-types
    MachinePage page = MachinePage::CgaVga;
    bool cgaShown = false; // page 2 shows the CGA segments, else the VGA segments
    int cgaSegment = -1;
    int vgaSegment = -1;
    int pcjrSegment = -1;
    int vesaRow = -1;
    int pc98Row = -1;
    QList<bool> cgaEnabled; // five
    QList<bool> vgaEnabled; // five
    int scrollMaximum = 1;
    bool pc98Choice = false; // the PC-98 type is chosen on the page, else only described
    bool egaEnabled = true;
    QString vgaFirstCaption; // "VGA" before 0.73, else "VGA only"
    QString description; // the line of the page without sub-types
    QString pc98Description;
    MachineWorking working;
    bool operator==(const MachinePageState &) const = default;
};
// `shown` is the machine the emulator takes; `before` the working sub-types so far.
MachinePageState machinePageState(const QString &shown, const EmulatorFacts &facts,
                                  const MachineWorking &before);

// Whether the emulator offers a choice of CGA sub-types, of PCjr sub-types.
bool cgaChoice(const EmulatorFacts &facts);
bool pcjrChoice(const EmulatorFacts &facts);

// What a click on a family's tile stores; empty for nothing.
QString machineForFamily(MachineFamily family, const MachineWorking &working,
                         const EmulatorFacts &facts);
// What a press on a segment or a row of a family's sub-type control stores; empty for an index
// outside the control.
QString machineForSubType(MachineFamily family, int index, const EmulatorFacts &facts);

// The six machine tiles of the run windows and of the mount dialog: each captioned with its
// family's name as the display page names it, the value a click stores and whether it can be
// chosen. The sixth stores "vga" before 0.74, else the S3 card "svga_s3"; DOSBox before 0.73 has
// no EGA machine to choose.
struct MachineTileEntry
{
    QString caption;
    QString value;
    bool enabled = true;
    // Why a tile that cannot be chosen is crossed out, as the line under the tiles says it.
    QString refusal;
};
// The line under a row of machine tiles: why its crossed-out tiles cannot be chosen; empty when
// every tile can be.
QString machineTilesNote(const std::array<MachineTileEntry, 6> &tiles);
std::array<MachineTileEntry, 6> machineTiles(qint64 vv);
// The tile that shows `machine` chosen: the tile of its family, whatever sub-type it names (a
// VESA card is a VGA card); -1 for a machine no tile stands for.
int machineTileOf(const QString &machine);
// The machine a click on `tile` stores: the machine shown when it is of the tile's family, so
// that a sub-type stays; else the tile's value.
QString machineForTile(int tile, const QString &shown, qint64 vv);
// The machine the run window starts from: the stored value, with "ega" as "vga" before 0.73.
QString runWindowMachine(const QString &stored, const EmulatorFacts &facts);

// Frame skip as the dialogs show and the writer writes it: 0 to 10.
qint64 frameskipShown(qint64 stored);

// The machine options: video memory positions and the stored sizes behind them.
const QList<qint64> &videoMemorySizes(); // -1, 0, 1, 2, 4, 8
// The position of a stored size; 0 (automatic) for a size outside the table.
int videoMemoryPosition(qint64 stored);
// The delay row of a stored delay: 0 default (-1), 1 disabled (0), 2 a value.
int delayRow(qint64 stored);
// The delay shown in the value's slider: 1 to 20.
qint64 delayShown(qint64 stored);
// Which machine options page a machine gets: 0 CGA snow, 1 video memory (any VGA value); CGA
// values and everything else get page 0.
int machineOptionsPage(const QString &machine);
// The VGA BIOS size the VGA options dialog edits: 0 to 32.
qint64 biosSizeShown(qint64 stored);

} // namespace settings
