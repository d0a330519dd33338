#pragma once

// The image wizard's logic: the request it builds page by page (what the window holds), the page
// flow, which buttons each page offers, the preset tables, and what becomes of the request: the
// image the program writes, or, for the DOSBox-X presets that need FAT32, the emulator's own
// IMGMAKE run. Pages are numbered 0 to 8: 0 type, 1 floppy size, 2 hard-disk kind, 3 presets,
// 4 custom kind, 5 size in MB, 6 geometry, 7 file system, 8 destination.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "images/BlankImageWriter.h"

namespace images {

struct ImageRequest
{
    bool helpOnly = false;
    QString TypeToCreate = QStringLiteral("hd"); // "fd" or "hd"
    qint64 fd_size = 0; // row of the floppy sizes, 0 = 160 kB to 9 = 2880 kB
    qint64 HdType = 0; // 0 preset, 1 custom-made
    qint64 HdSizeType = 0; // 0 size in MB, 1 geometry
    qint64 HdSizeAmountOther = 0; // row of the preset table of every emulator but DOSBox-X
    qint64 HdSizeAmountDbx = 0; // row of DOSBox-X's list of the unit in HdDbxSize
    QString HdDbxSize = QStringLiteral("MB");
    QString HdSizeCustomvalue = QStringLiteral("10");
    qint64 HdSizeCyl = 1;
    qint64 HdSizeHeads = 1;
    qint64 HdSizeSectors = 1;
    bool NoFS = false;
    bool AddBatfile = false;
    QString NameOfTheFile = QStringLiteral("Test");
    QString folder; // App.PathtoimgMakeimage
    qint64 PrefPage8 = 0; // the page that led to page 8

    bool operator==(const ImageRequest &) const = default;
};

constexpr int kWizardPages = 9;

// The page after `page`; forward to page 8 notes the page it came from in the request. Back
// retraces the pages visited (the wizard's own history).
int nextWizardPage(int page, ImageRequest &request);

struct WizardButtons
{
    bool ok = false;
    bool back = false;
    bool forward = false;
};
// OK, back and forward on `page`: OK on page 0 only for the help run and on page 8 with a folder;
// forward on page 5 only with a custom size in range, on pages 6 and 7 only with a geometry that
// can be written.
WizardButtons wizardButtons(int page, const ImageRequest &request);

// What the wizard knows of the chosen emulator.
struct WizardEmulator
{
    QString name; // "MB5", "MB6", "Vadi", "DOSBox-X", or empty without IMGMAKE
    core::BuildTag build = core::BuildTag::None; // the Vadi build runs IMGMAKE its own way
    bool dosboxX = false; // the DOSBox-X preset list (variants "DbxApp" and "DbxExec")
    int buildYear = 0;
    int headsMaximum = 16;

    bool hasImgMake() const { return !name.isEmpty(); }
};
WizardEmulator wizardEmulator(const EmulatorFacts &facts);

struct HardDiskPreset
{
    QString rowText;
    bool gigabytes = false; // the row's unit
    QString typeName; // IMGMAKE's name of the type
    qint64 mb = 0; // the size the program writes; 0: only the emulator's IMGMAKE makes it
};
// Table 1 (every emulator but DOSBox-X), 2 (DOSBox-X in MB), 3 (DOSBox-X in GB before 2020),
// 4 (DOSBox-X in GB from 2020).
QList<HardDiskPreset> presetTable(int table);
// The table the preset page shows for the request's unit.
int presetTableOf(const ImageRequest &request, const WizardEmulator &emulator);
std::optional<HardDiskPreset> chosenPreset(const ImageRequest &request,
                                           const WizardEmulator &emulator);
// The label beside the preset popups: the unit and the type name, " (hd_st225)".
QString presetLabel(const HardDiskPreset &preset, const QString &mb, const QString &gb);

// The image the program writes for the request, or nothing when only the emulator's IMGMAKE makes
// it (FAT32) or the request has no valid size.
std::optional<BlankImageLayout> blankImageLayoutOf(const ImageRequest &request,
                                                   const WizardEmulator &emulator);
// Whether the request goes to the emulator's IMGMAKE: a DOSBox-X preset of 4 or 8 GB.
bool needsEmulatorImgMake(const ImageRequest &request, const WizardEmulator &emulator);
// The disk the emulator's IMGMAKE makes for such a request, for the batch file beside it; nothing
// for any other request.
std::optional<BlankImageLayout> emulatorImageLayoutOf(const ImageRequest &request,
                                                      const WizardEmulator &emulator);
// What stands in for "#CurrentDosbName" on page 8: the emulator whose IMGMAKE runs, else the
// program.
QString imageMakerName(const ImageRequest &request, const WizardEmulator &emulator);
// DOSBox-X's IMGMAKE makes no image, and says nothing of it, when the host path it is to write
// has this many bytes or more (each "%" once, as the file is named): measured with 2023.03.31 on
// every type the wizard gives it, with and without "-nofs", the same for a long folder or a long
// name. 0 for no known limit.
qint64 imgMakePathLimit(const WizardEmulator &emulator);

// IMGMAKE's type text: "fd_1440", "hd_520", "hd -size 10", "hd -chs 615,4,17"; empty for values
// outside the tables.
QString imgMakeType(const ImageRequest &request, const WizardEmulator &emulator);
// The emulator's arguments for its IMGMAKE run: "-c" and one command line
// IMGMAKE "<path>" -t <type>[ -nofs]; given to the process as a list, never a shell.
QStringList imgMakeArguments(const ImageRequest &request, const WizardEmulator &emulator);
// The arguments of IMGMAKE's help screen.
QStringList imgMakeHelpArguments();

} // namespace images
