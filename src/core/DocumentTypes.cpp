/*
 * Builds a fixed table of document types once and answers questions about files from it. An item
 * is matched by directory status first, then by its lower-cased extension against each row, which
 * gives a list of types in table order. Reporting takes the first entry of that list, while the
 * membership test looks at all of them. Lookup by id uses the enum value as an index, so table and
 * enum must keep the same order. The table is never changed after it is built, so references into
 * it stay good while the program runs.
 */
#include "core/DocumentTypes.h"

#include <QDir>
#include <QStorageInfo>

#include "core/MorvalinthTexts.h"
#include "platform/SpecialFolders.h"

namespace core {

namespace {

// The identifiers of the program's own document types start with the program's identifier.
QString own(const char *suffix)
{
    // Nothing is put between the two parts, so the suffix must bring its own leading dot, as
    // ".preferences" does.
    return QLatin1String(platform::BundleIdentifier) + QLatin1String(suffix);
}

// Initialised at start-up with the other namespace-scope objects. The table copies it, so the
// table must not be first asked for from another file's static initialiser, which may run earlier.
const QString dataContent = QStringLiteral("public.data, public.content");

// Puts the table's literals into the form extensionOf() returns, since matching is an exact string
// comparison: ".MvToolbX64" is stored as ".mvtoolbx64" and could not match otherwise. The written
// order is kept and shows up again in the file-dialog filter.
QStringList normalisedExtensions(std::initializer_list<const char *> extensions)
{
    QStringList result;
    for (const char *raw : extensions) {
        const QString extension = normalisedExtension(QString::fromLatin1(raw));
        if (!extension.isEmpty() && !result.contains(extension))
            result.append(extension);
    }
    return result;
}

// Rows fill FileType by position, so an empty {} holds the place of a field and can't be dropped.
// A row's place must equal its enumerator's value. The order also settles shared extensions:
// ".img" stands in the disk, CD-ROM and floppy rows, and the disk row comes first. Names are given
// as functions, not strings, so that a change of language shows without rebuilding the table. Rows
// with Imported false carry an identifier made by own().
QList<FileType> declareTypes()
{
    // clang-format off
    return {
        {FileTypeId::Configfile, core::FileTypeConfigText,
         normalisedExtensions({".conf"}),
         QStringLiteral("DBGc"), QStringLiteral("DBGr"), {}, true, dataContent,
         // Configuration files are plain text to the platform; no outside party's identifier needed.
         QStringLiteral("public.plain-text")},
        {FileTypeId::Langfile, core::FileTypeLangText,
         normalisedExtensions({".lng", ".lang"}),
         QStringLiteral("DBGa"), QStringLiteral("DBGr"), {}, true, dataContent,
         QStringLiteral("public.plain-text")},
        {FileTypeId::Pcexe, core::FileTypePCAppText,
         normalisedExtensions({".exe", ".bat", ".com"}),
         QStringLiteral("PC Application"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("com.microsoft.msdos-executable;com.microsoft.batch-file;com.microsoft.windows-executable")},
        {FileTypeId::Gameslist, core::FileTypeMvGameslistText,
         normalisedExtensions({".mv_games"}),
         QStringLiteral("DBGg"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".usersgames")},
        {FileTypeId::Text, [] { return QStringLiteral("text"); },
         normalisedExtensions({".txt"}),
         QStringLiteral("TEXT"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("public.plain-text")},
        {FileTypeId::DOSBoxDiskImages, core::FiletypeHddText,
         normalisedExtensions({".dmg", ".img", ".jrc", ".vhd", ".hf0", ".hf1", ".hf2", ".hf3", ".hf4",
                               ".hf5", ".hf6", ".hf7", ".hf8", ".hf9"}),
         QStringLiteral("public.disk-image"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("public.disk-image")},
        {FileTypeId::DOSBoxCDROMImage, core::FileTypeCdText,
         normalisedExtensions({".iso", ".bin", ".cue", ".c2d", ".toast", ".cdr", ".jrc", ".gog", ".dat",
                               ".inst", ".nrg", ".ccd", ".mdf", ".daa", ".gbi", ".pdi", ".uif", ".cdi",
                               ".b5i", ".b6i", ".dao", ".dsp", ".fcd", ".gcd", ".img", ".md1", ".mds",
                               ".mff", ".mm2", ".ncd", ".ovr", ".p01", ".pcm", ".rdb", ".sdp", ".tao",
                               ".tmp", ".tm0", ".vcd", ".vcp", ".xmd", ".xmf", ".pxi", ".000", ".001",
                               ".sub", ".cif", ".vc4", ".aaf", ".ad1", ".dim", ".toc", ".cdd", ".bwt",
                               ".bwi", ".bws", ".sao", ".cdl", ".cdp", ".cmi"}),
         QStringLiteral("public.disk-image"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("public.iso-image")},
        {FileTypeId::DOSBoxFloppyImage, core::FileTypeFloppyText,
         normalisedExtensions({".dmg", ".img", ".ima", ".imz", ".jrc", ".flp", ".144", ".td0", ".pkd",
                               ".vcp", ".vfd", ".dsk"}),
         QStringLiteral("NDIF"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("public.disk-image")},
        {FileTypeId::mvprefs, [] { return QStringLiteral("Morvalinth Preferences"); },
         normalisedExtensions({".mv_prefs"}),
         own(".preferences"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".preferences")},
        {FileTypeId::MacFolder, [] { return QStringLiteral("MacFolder"); },
         {},
         QStringLiteral("fold"), QStringLiteral("MACS"), {}, true, {},
         QStringLiteral("public.folder")},
        {FileTypeId::MacDisk, [] { return QStringLiteral("MacDisk"); },
         {},
         QStringLiteral("disk"), QStringLiteral("MACS"), {}, true, {},
         QStringLiteral("public.volume")},
        {FileTypeId::Mapperfile, core::FileTypeMapperfileText,
         normalisedExtensions({".map"}),
         QStringLiteral("TEXT"), QStringLiteral("DBGr"), {}, true, dataContent,
         QStringLiteral("public.plain-text")},
        {FileTypeId::ToolbGameslist, core::FileTypeMvToolbGameslistText,
         normalisedExtensions({".mv_games_included", ".mv_games_incl_64", ".MvToolbGmsX64"}),
         own(".games_included"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".games_included")},
        {FileTypeId::ToolbAppsList, core::FileTypeMvToolbAppslistText,
         normalisedExtensions({".mv_toolbox", ".mv_toolbox_x64", ".MvToolbX64"}),
         own(".toolbox_settings"), QStringLiteral("DBGr"), {}, false, {},
         own(".toolbox_settings")},
        {FileTypeId::Mv_DosbSettingsText, core::FileTypeDosbSettingsText,
         normalisedExtensions({".mv_dosbox_settings"}),
         own(".dosbox_settings"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".dosbox_settings")},
        {FileTypeId::Gameslist_x86, core::FileTypeMvGameslistText_x86,
         normalisedExtensions({".mv_games_x86"}),
         QStringLiteral("DBGg"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".usersgames_x86")},
        {FileTypeId::Gameslist_x64, core::FileTypeMvGameslistText_x64,
         normalisedExtensions({".mv_games_x64", ".MvGamesX64"}),
         own(".usersgames_x64"), {}, {}, false, dataContent,
         own(".usersgames_x64")},
    };
    // clang-format on
}

// Compares the item's resolved path with the resolved root of the volume that holds it. Both sides
// are canonical, so a symbolic link to a volume's root counts as that root.
bool isVolumeRoot(const QFileInfo &item)
{
    const QString path = item.canonicalFilePath();
    // The canonical path is empty when the item does not exist; such an item is no volume root.
    if (path.isEmpty())
        return false;
    const QStorageInfo volume(path);
    return volume.isValid() && QDir(volume.rootPath()).canonicalPath() == path;
}

} // namespace

const QList<FileType> &allFileTypes()
{
    // Built on the first call; C++ guarantees a single initialisation even when threads arrive
    // together.
    static const QList<FileType> types = declareTypes();
    return types;
}

const FileType &fileType(FileTypeId id)
{
    // No search is made: Pcexe has the value 2 and is the third row. A new type must go into the
    // enum and the table at the same position, or every later id would fetch the wrong row.
    return allFileTypes().at(static_cast<qsizetype>(id));
}

// This and the named accessors below return references to the shared table rows, not copies.
const FileType &Configfile()
{
    return fileType(FileTypeId::Configfile);
}
const FileType &Langfile()
{
    return fileType(FileTypeId::Langfile);
}
const FileType &Pcexe()
{
    return fileType(FileTypeId::Pcexe);
}
const FileType &Gameslist()
{
    return fileType(FileTypeId::Gameslist);
}
const FileType &Text()
{
    return fileType(FileTypeId::Text);
}
const FileType &DOSBoxDiskImages()
{
    return fileType(FileTypeId::DOSBoxDiskImages);
}
const FileType &DOSBoxCDROMImage()
{
    return fileType(FileTypeId::DOSBoxCDROMImage);
}
const FileType &DOSBoxFloppyImage()
{
    return fileType(FileTypeId::DOSBoxFloppyImage);
}
const FileType &mvprefs()
{
    return fileType(FileTypeId::mvprefs);
}
const FileType &MacFolder()
{
    return fileType(FileTypeId::MacFolder);
}
const FileType &MacDisk()
{
    return fileType(FileTypeId::MacDisk);
}
const FileType &Mapperfile()
{
    return fileType(FileTypeId::Mapperfile);
}
const FileType &ToolbGameslist()
{
    return fileType(FileTypeId::ToolbGameslist);
}
const FileType &ToolbAppsList()
{
    return fileType(FileTypeId::ToolbAppsList);
}
const FileType &Mv_DosbSettingsText()
{
    return fileType(FileTypeId::Mv_DosbSettingsText);
}
const FileType &Gameslist_x86()
{
    return fileType(FileTypeId::Gameslist_x86);
}
const FileType &Gameslist_x64()
{
    return fileType(FileTypeId::Gameslist_x64);
}

QString normalisedExtension(QStringView extension)
{
    QStringView text = extension.trimmed();
    // Strips repeated dots too, so " ..TXT" becomes "TXT" and then ".txt", while a lone "." leaves
    // nothing and gives an empty string.
    while (text.startsWith(u'.'))
        text = text.mid(1);
    if (text.isEmpty())
        return {};
    return u'.' + text.toString().toLower();
}

QString extensionOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Covers no dot (-1), a leading only dot (0) and a trailing dot. "Game.v2.EXE" has its last
    // dot at 7 of 11 characters and gives ".exe"; ".conf" gives nothing.
    if (dot <= 0 || dot == fileName.size() - 1)
        return {};
    return fileName.mid(dot).toLower();
}

QList<FileTypeId> matchingFileTypes(const QFileInfo &item)
{
    // Directories are settled before the name is looked at, so a folder called "Games.iso" is a
    // MacFolder and not a CD-ROM image.
    if (item.isDir())
        return {isVolumeRoot(item) ? FileTypeId::MacDisk : FileTypeId::MacFolder};

    const QString extension = extensionOf(item.fileName());
    if (extension.isEmpty())
        return {};
    QList<FileTypeId> ids;
    // Goes on after a hit, because extensions are shared: "disk.img" yields DOSBoxDiskImages,
    // DOSBoxCDROMImage and DOSBoxFloppyImage, in that order.
    for (const FileType &candidate : allFileTypes()) {
        if (candidate.Extensions.contains(extension))
            ids.append(candidate.id);
    }
    return ids;
}

std::optional<FileTypeId> reportedFileType(const QFileInfo &item)
{
    const QList<FileTypeId> ids = matchingFileTypes(item);
    if (ids.isEmpty())
        return std::nullopt;
    // For "disk.img" this is DOSBoxDiskImages, purely because its row comes before the other two.
    return ids.first();
}

bool isOfAnyFileType(const QFileInfo &item, const QList<FileTypeId> &ids)
{
    // Tests every matching type, not just the reported one, so "disk.img" passes for a list
    // holding only DOSBoxFloppyImage.
    for (FileTypeId id : matchingFileTypes(item)) {
        if (ids.contains(id))
            return true;
    }
    return false;
}

bool isReadableFileOrFolder(const QFileInfo &item)
{
    // Read permission alone would let a named pipe through, and opening a pipe can block until
    // something writes to it.
    return item.isReadable() && (item.isFile() || item.isDir());
}

QList<FileTypeId> mainWindowDropTypes()
{
    // This order is separate from the table's: CD-ROM images come before disk images here, which
    // does not alter what reportedFileType() returns.
    return {FileTypeId::Pcexe,
            FileTypeId::MacFolder,
            FileTypeId::MacDisk,
            FileTypeId::DOSBoxCDROMImage,
            FileTypeId::DOSBoxDiskImages,
            FileTypeId::DOSBoxFloppyImage};
}

QString fileTypeNameFilter(FileTypeId id)
{
    const FileType &chosen = fileType(id);
    QStringList patterns;
    for (const QString &extension : chosen.Extensions)
        patterns.append(u'*' + extension);
    // Folders and volumes have no extensions, so they get the bare name without empty brackets.
    if (patterns.isEmpty())
        return chosen.Name();
    // For Langfile the result is its display name followed by " (*.lng *.lang)"; the patterns are
    // separated by spaces, as Qt's file dialogs expect.
    return chosen.Name() + QLatin1String(" (") + patterns.join(u' ') + u')';
}

} // namespace core
