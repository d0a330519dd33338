/*
 * Holds the rules of a mount as functions that keep no state between calls, and reads a folder's
 * entries for the dialog's lists. initialMountChoice builds the first value from the stored
 * settings and ends in applyMountRules, which the dialog runs again when a value is shown, read
 * back or given another kind. The geometry functions work on texts, since the fields may hold
 * half-typed numbers. The folder functions go to the disk on each call.
 */
#include "documents/MountChoices.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>

#include "core/TextCleanup.h"
#include "core/VersionAbilities.h"
#include "platform/TextCompare.h"
#include "platform/UnnamedEntries.h"

namespace documents {

namespace {

bool isDosProgramName(const QString &name)
{
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".com"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive);
}

} // namespace

// The result is in lower case even when nothing is replaced: "EGA" gives "vga" where EGA cannot be
// chosen and "ega" elsewhere.
QString machineForTiles(const QString &machine, qint64 vv)
{
    const QString lower = machine.toLower();
    if (lower == QLatin1String("ega") && !core::takesEgaAndSvgaMachines(vv))
        return QStringLiteral("vga");
    return lower;
}

QString windowsMachine(qint64 vv)
{
    return core::takesEgaAndSvgaMachines(vv) ? QStringLiteral("svga_s3") : QStringLiteral("vga");
}

ImageGeometry defaultGeometry(int kind)
{
    ImageGeometry geometry;
    if (kind == 2)
        geometry.bytesPerSector = QStringLiteral("2048");
    return geometry;
}

// The index follows the order of the dialog's fields: 0 bytes per sector, 1 sectors, 2 heads, 3
// cylinders. With sectors "0" and heads "x" the answer is 1, as the search stops at the first bad
// one.
std::optional<int> badGeometryField(const ImageGeometry &geometry)
{
    const std::array<const QString *, 4> fields {&geometry.bytesPerSector, &geometry.sectors,
                                                 &geometry.heads, &geometry.cylinders};
    for (int i = 0; i < 4; ++i) {
        const QString &text = *fields[std::size_t(i)];
        bool ok = false;
        const int value = text.toInt(&ok);
        // toInt alone would take "+63" or " 63", so the characters are checked too. The test for
        // empty is needed because all_of is true for an empty text.
        const bool digitsOnly = !text.isEmpty()
            && std::all_of(text.begin(), text.end(),
                           [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        if (!digitsOnly || !ok || value < 1 || value > 65535)
            return i;
    }
    return std::nullopt;
}

// Only characters are filtered here, not the range: "1,024" becomes "1024", while "99999" passes
// and is left for badGeometryField to refuse.
QString geometryFieldText(const QString &typed)
{
    QString digits;
    for (QChar c : typed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return digits.left(5);
}

bool bootOffered(int kind)
{
    return kind == 0 || kind == 1;
}

bool driveCOffered(bool image, int kind, bool baseDriveCSet)
{
    return image && kind != 1 && baseDriveCSet;
}

// The rules only switch things off or fall back to MountOnly, so running them twice gives the same
// as once. The caller's kind has to be set before, since most of them depend on it.
MountChoice applyMountRules(MountChoice choice, bool image)
{
    if (!image) {
        choice.boot = false;
        choice.includeDriveC = false;
        choice.geometry.use = false;
        return choice;
    }
    if (choice.mode == RunProgram)
        choice.mode = MountOnly;
    // This comes before the block for booting: a CD-ROM image with boot and Toolbox both set loses
    // the boot here and so keeps its Toolbox.
    if (!bootOffered(choice.kind))
        choice.boot = false;
    if (choice.kind == 1)
        choice.includeDriveC = false;
    if (choice.boot) {
        // A booted hard disk still needs its geometry when DOSBox cannot tell it from the size.
        if (choice.kind == 0)
            choice.geometry.use = false;
        choice.includeDriveC = false;
        choice.toolbox = false;
    }
    return choice;
}

int mountPage(bool image, int mode)
{
    return image ? 3 : std::clamp(mode, 0, 2);
}

// The dialog shows its three-part mode switch under the same conditions that let RunProgram
// through here; change both together.
int allowedMode(int mode, bool image, bool hasPrograms, bool windows)
{
    if (mode < 0 || mode > 2)
        return MountOnly;
    if (mode == RunProgram && (image || !hasPrograms || windows))
        return MountOnly;
    return mode;
}

MountChoice initialMountChoice(const MountRequest &request, const QString &storedMachine,
                               bool storedIncludeDriveC, bool storedToolbox, qint64 vv)
{
    MountChoice choice;
    choice.machine = machineForTiles(storedMachine, vv);
    choice.kind = request.image ? std::clamp(request.kind, 0, 2) : 0;
    choice.geometry = defaultGeometry(choice.kind);
    choice.includeDriveC = storedIncludeDriveC;
    choice.toolbox = storedToolbox;
    if (!request.programs.isEmpty())
        choice.program = request.programs.first();
    // Boot and the use of the geometry are still off and the mode is MountOnly, so the rules can
    // only drop the base drive C here: for a folder or a hard-disk image.
    return applyMountRules(choice, request.image);
}

// The ending is tested before the folder flag, so a folder named OLD.BAT gets the program picture.
// A file with none of these endings gets the text picture.
QString folderRowPicture(const QString &name, bool folder, bool large)
{
    const QString size = large ? QStringLiteral("32") : QStringLiteral("16");
    const QString ending = name.right(4).toUpper();
    if (ending == QLatin1String(".EXE") || ending == QLatin1String(".COM")
        || ending == QLatin1String(".BAT"))
        return QStringLiteral("PCExe8_") + size;
    if (ending == QLatin1String(".HLP"))
        return QStringLiteral("HelpFileHLP") + size;
    if (ending == QLatin1String(".PDF"))
        return QStringLiteral("HelpfilePDF") + size;
    if (ending == QLatin1String(".DOC"))
        return QStringLiteral("HelpfileDOC") + size;
    if (ending == QLatin1String(".WRI"))
        return QStringLiteral("HelpFileWri") + size;
    if (ending == QLatin1String(".HTM"))
        return QStringLiteral("HelpfileHTM") + size;
    if (folder)
        return large ? QStringLiteral("folder32mv") : QStringLiteral("Folder16mv");
    return QStringLiteral("HelpfileTXT") + size;
}

QStringList folderPrograms(const QString &folder, int limit)
{
    QStringList programs;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    int seen = 0;
    // The limit counts the files looked at, not the programs found. In a larger folder the result
    // is therefore a sorted part, chosen by the order in which the disk lists them.
    while (it.hasNext() && seen++ < limit) {
        it.next();
        const QString name = it.fileName();
        // A file name may hold line breaks on some systems; such a program is left out.
        if (isDosProgramName(name) && !name.contains(QLatin1Char('\n'))
            && !name.contains(QLatin1Char('\r')))
            programs << name;
    }
    std::sort(programs.begin(), programs.end(),
              [](const QString &a, const QString &b) { return platform::compareText(a, b) < 0; });
    return programs;
}

QStringList folderNamesNotListed(const QString &folder, bool programsOnly)
{
    QStringList names;
    for (const platform::UnnamedEntry &entry : platform::entriesNotUtf8(folder)) {
        // The endings are ASCII: a name read a byte a character matches them as its bytes do. The
        // listing leaves hidden entries out, the programs not.
        if (programsOnly
                ? !(entry.file && isDosProgramName(platform::matchedNotUtf8Name(entry.name)))
                : entry.name.startsWith('.'))
            continue;
        names << core::shownName(platform::shownNotUtf8Name(entry.name));
    }
    return names;
}

QList<FolderRow> folderRows(const QString &folder, int limit)
{
    QList<FolderRow> folders;
    QList<FolderRow> files;
    // Without QDir::Hidden the listing skips hidden entries, unlike folderPrograms, which asks for
    // them.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    int seen = 0;
    while (it.hasNext() && seen++ < limit) {
        it.next();
        const QFileInfo info = it.fileInfo();
        (info.isDir() ? folders : files).append({info.fileName(), info.isDir()});
    }
    const auto byName = [](const FolderRow &a, const FolderRow &b) {
        return platform::compareText(a.name, b.name) < 0;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // The two groups are sorted apart and then joined, which keeps the folders first whatever
    // their names.
    return folders + files;
}

} // namespace documents
