/*
 * Carries the wizard's request from page to page and then turns it either into a layout for the
 * program's own image writer or into an IMGMAKE command line. The functions keep no state of their
 * own: they work from the request and emulator facts passed in, and nextWizardPage alone writes to
 * the caller's request. Which maker gets a preset depends on its size in the preset table: at 0 MB
 * blankImageLayoutOf returns nothing and needsEmulatorImgMake returns true.
 */
#include "images/ImageWizardFlow.h"

#include <QDir>

#include "core/Dialect.h"
#include "emulator/RunCommands.h"
#include "platform/TextCompare.h"

using core::EmulatorVariant;

namespace images {

using platform::sameText;

namespace {

bool isFloppy(const ImageRequest &request)
{
    return sameText(request.TypeToCreate, "fd");
}

// The row is compared as a 64-bit number before it is narrowed to int, so an out-of-range value
// gives an empty text instead of a wrong index. Row 0 gives "fd_160", row 9 "fd_2880".
QString floppyType(qint64 row)
{
    const QList<int> sizes = floppySizesKb();
    if (row < 0 || row >= sizes.size())
        return {};
    return QStringLiteral("fd_%1").arg(sizes[int(row)]);
}

// The size in MB goes into the command as the text the user typed; wizardButtons keeps forward off
// on page 5 until diskMbFromText reads more than 0 from it.
QString customType(const ImageRequest &request)
{
    if (request.HdSizeType == 0)
        return QStringLiteral("hd -size ") + request.HdSizeCustomvalue;
    if (request.HdSizeType == 1)
        return QStringLiteral("hd -chs %1,%2,%3")
            .arg(request.HdSizeCyl)
            .arg(request.HdSizeHeads)
            .arg(request.HdSizeSectors);
    return {};
}

QString imageFileNameOf(const ImageRequest &request)
{
    return imageFileName(request.NameOfTheFile);
}

} // namespace

// A floppy takes pages 0, 1, 8 and a preset 0, 2, 3, 8. A custom size takes 0, 2, 4, 5, 8 and a
// geometry 0, 2, 4, 6, 7, 8, so only the geometry route passes the file-system page.
int nextWizardPage(int page, ImageRequest &request)
{
    switch (page) {
    case 0:
        if (request.helpOnly)
            return 0;
        return isFloppy(request) ? 1 : 2;
    case 2:
        return request.HdType == 1 ? 4 : 3;
    case 4:
        return request.HdSizeType == 1 ? 6 : 5;
    case 6:
        return 7;
    case 1:
    case 3:
    case 5:
    case 7:
        request.PrefPage8 = page;
        return 8;
    // Page 8 has no successor, so it falls back to the first page like an unknown number.
    default:
        return 0;
    }
}

WizardButtons wizardButtons(int page, const ImageRequest &request)
{
    WizardButtons b {false, page != 0, page != 8};
    if (page == 0) {
        b.ok = request.helpOnly;
        b.forward = !request.helpOnly;
    } else if (page == 5) {
        b.forward = diskMbFromText(request.HdSizeCustomvalue) > 0;
    } else if (page == 6 || page == 7) {
        // The geometry must make a disk 0.74-3 mounts; with a file system also one FAT16 holds
        // (page 7 has the box that leaves it out).
        ImageRequest sized = request;
        // Page 6 tests a copy as if it had no file system, so a geometry that fails only for FAT16
        // still reaches page 7, where the user can leave the file system out. The request itself
        // keeps its NoFS.
        sized.NoFS = sized.NoFS || page == 6;
        // A default emulator is enough here: pages 6 and 7 belong to a custom geometry, and
        // blankImageLayoutOf consults the emulator for presets only.
        const std::optional<BlankImageLayout> target = blankImageLayoutOf(sized, WizardEmulator {});
        b.forward = target && refusalOf(*target).isEmpty();
    } else if (page == 8) {
        b.ok = !request.folder.isEmpty();
    }
    return b;
}

WizardEmulator wizardEmulator(const EmulatorFacts &facts)
{
    WizardEmulator e;
    e.buildYear = facts.buildYear();
    e.build = facts.buildTag;
    e.dosboxX
        = facts.variant == EmulatorVariant::DbxApp || facts.variant == EmulatorVariant::DbxExec;
    using core::BuildTag;
    if (core::isAnyOf(facts.buildTag, {BuildTag::MB5, BuildTag::MB6, BuildTag::Vadi}))
        e.name = core::buildTagName(facts.buildTag);
    else if (facts.buildTag == core::BuildTag::DosboxX) {
        e.name = QStringLiteral("DOSBox-X");
        e.headsMaximum = 255;
    } else if (isDosboxX(facts.variant))
        e.name = QStringLiteral("DOSBox-X");
    return e;
}

// The request stores a row number, not a type, so the order of the rows matters: row 2 is 520 MB
// in table 1 but 250 MB in table 2. A new row in the middle would shift what the later numbers
// mean.
QList<HardDiskPreset> presetTable(int table)
{
    switch (table) {
    case 1:
        return {{"20", false, "hd_st225", 20},
                {"40", false, "hd_st251", 40},
                {"520", false, "hd_520", 520},
                {"2", true, "hd_2gig", kLargestDiskMb}};
    case 2:
        return {{"20", false, "hd_st225", 20},
                {"40", false, "hd_st251", 40},
                {"250", false, "hd_250", 250},
                {"520", false, "hd_520", 520}};
    case 3:
        return {{"2", true, "hd_2gig", kLargestDiskMb},
                {"4", true, "hd_4gig", 0},
                {"8", true, "hd_8gig", 0}};
    case 4:
        return {{"1", true, "hd_1gig", 1024},
                {"2", true, "hd_2gig", kLargestDiskMb},
                {"4", true, "hd_4gig", 0},
                {"8", true, "hd_8gig", 0}};
    default:
        return {};
    }
}

// A unit other than "GB" counts as MB. A build year left at 0 counts as before 2020 and gets table
// 3.
int presetTableOf(const ImageRequest &request, const WizardEmulator &emulator)
{
    if (!emulator.dosboxX)
        return 1;
    if (sameText(request.HdDbxSize, "GB"))
        return emulator.buildYear < 2020 ? 3 : 4;
    return 2;
}

// Each emulator family has its own row field, so the choice for one does not disturb the other. A
// row can fit one table and not another: row 3 is 8 GB in table 4, while table 3 ends at row 2 and
// yields nothing.
std::optional<HardDiskPreset> chosenPreset(const ImageRequest &request,
                                           const WizardEmulator &emulator)
{
    const QList<HardDiskPreset> table = presetTable(presetTableOf(request, emulator));
    const qint64 row = emulator.dosboxX ? request.HdSizeAmountDbx : request.HdSizeAmountOther;
    if (row < 0 || row >= table.size())
        return std::nullopt;
    return table[int(row)];
}

QString presetLabel(const HardDiskPreset &preset, const QString &mb, const QString &gb)
{
    return (preset.gigabytes ? gb : mb) + QStringLiteral(" (") + preset.typeName + QLatin1Char(')');
}

// A value here means the sizes could be read, not that the disk can be written: a typed geometry
// is passed on as it stands, and wizardButtons puts the result through refusalOf.
std::optional<BlankImageLayout> blankImageLayoutOf(const ImageRequest &request,
                                                   const WizardEmulator &emulator)
{
    BlankImageLayout target;
    target.fileSystem = !request.NoFS;
    if (isFloppy(request)) {
        const QList<int> sizes = floppySizesKb();
        if (request.fd_size < 0 || request.fd_size >= sizes.size())
            return std::nullopt;
        target.kind = ImageKind::Floppy;
        target.floppyKb = sizes[int(request.fd_size)];
        return target;
    }
    if (request.HdType == 0) {
        const std::optional<HardDiskPreset> preset = chosenPreset(request, emulator);
        if (!preset || preset->mb == 0)
            return std::nullopt;
        target.geometry = hardDiskGeometryForMb(preset->mb);
    } else if (request.HdSizeType == 0) {
        const qint64 mb = diskMbFromText(request.HdSizeCustomvalue);
        if (mb == 0)
            return std::nullopt;
        target.geometry = hardDiskGeometryForMb(mb);
    } else {
        target.geometry
            = {int(request.HdSizeCyl), int(request.HdSizeHeads), int(request.HdSizeSectors)};
    }
    return target;
}

// False also covers a row outside the table, so it does not promise that blankImageLayoutOf
// returns a layout.
bool needsEmulatorImgMake(const ImageRequest &request, const WizardEmulator &emulator)
{
    if (isFloppy(request) || request.HdType != 0 || !emulator.dosboxX)
        return false;
    const std::optional<HardDiskPreset> preset = chosenPreset(request, emulator);
    return preset && preset->mb == 0;
}

std::optional<BlankImageLayout> emulatorImageLayoutOf(const ImageRequest &request,
                                                      const WizardEmulator &emulator)
{
    // Beyond this check a preset is certain to exist, which the dereference of chosenPreset below
    // relies on.
    if (!needsEmulatorImgMake(request, emulator))
        return std::nullopt;
    // The geometry DOSBox-X gives these disks: it says "1023 cylinders, 130 heads and 63 sectors"
    // as it makes one.
    const QString type = chosenPreset(request, emulator)->typeName;
    BlankImageLayout target;
    target.fileSystem = !request.NoFS;
    // With sectors of 512 bytes, 1023 x 130 x 63 comes to about 4.29 billion bytes and 1023 x 255
    // x 63 to about 8.41 billion.
    if (type == QLatin1String("hd_4gig"))
        target.geometry = {1023, 130, 63};
    else if (type == QLatin1String("hd_8gig"))
        target.geometry = {1023, 255, 63};
    else
        return std::nullopt;
    return target;
}

QString imageMakerName(const ImageRequest &request, const WizardEmulator &emulator)
{
    return needsEmulatorImgMake(request, emulator) ? emulator.name : QStringLiteral("Morvalinth");
}

qint64 imgMakePathLimit(const WizardEmulator &emulator)
{
    return emulator.dosboxX ? 113 : 0;
}

// Stricter than blankImageLayoutOf, which takes whatever is not a floppy for a hard disk: here an
// unknown type or kind gives an empty text.
QString imgMakeType(const ImageRequest &request, const WizardEmulator &emulator)
{
    if (isFloppy(request))
        return floppyType(request.fd_size);
    if (!sameText(request.TypeToCreate, "hd"))
        return {};
    if (request.HdType == 0) {
        const std::optional<HardDiskPreset> preset = chosenPreset(request, emulator);
        return preset ? preset->typeName : QString();
    }
    return request.HdType == 1 ? customType(request) : QString();
}

// Expects a request for which imgMakeType has a text, as an empty one would leave "-t" without a
// value. Both placeholders are filled in one call, so a "%2" within the path is not mistaken for
// the type's place.
QStringList imgMakeArguments(const ImageRequest &request, const WizardEmulator &emulator)
{
    // The emulator's shell reads "%" in a command as the start of a variable, quoted or not.
    QString command
        = QStringLiteral("IMGMAKE \"%1\" -t %2")
              .arg(emulator::dosText(QDir(request.folder).filePath(imageFileNameOf(request))),
                   imgMakeType(request, emulator));
    if (request.NoFS)
        command += QStringLiteral(" -nofs");
    // No "-bat": its batch file would name the image where the run wrote it, a path of the run
    // alone, and mount a disk without a file system on a letter. The wizard writes its own once
    // the image is in its folder.
    return {QStringLiteral("-c"), command};
}

// Each "-c" carries one command and they run in order, so the screen is cleared before the help is
// printed.
QStringList imgMakeHelpArguments()
{
    return {QStringLiteral("-c"), QStringLiteral("cls"), QStringLiteral("-c"),
            QStringLiteral("IMGMAKE -?")};
}

} // namespace images
