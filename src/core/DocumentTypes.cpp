#include "core/DocumentTypes.h"

#include <QDir>
#include <QStorageInfo>

#include "core/MorvalinthTexts.h"
#include "platform/SpecialFolders.h"

namespace FileTypes1 {

namespace {

// The identifiers of the program's own document types start with the program's identifier.
QString own(const char *suffix)
{
    return QLatin1String(SpecialFolders::BundleIdentifier) + QLatin1String(suffix);
}

const QString dataContent = QStringLiteral("public.data, public.content");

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

QList<FileType> declareTypes()
{
    // clang-format off
    return {
        {Id::Configfile, FileTypeTexts::FileTypeConfigText,
         normalisedExtensions({".conf"}),
         QStringLiteral("DBGc"), QStringLiteral("DBGr"), {}, true, dataContent,
         // Configuration files are plain text to the platform; no outside party's identifier needed.
         QStringLiteral("public.plain-text")},
        {Id::Langfile, FileTypeTexts::FileTypeLangText,
         normalisedExtensions({".lng", ".lang"}),
         QStringLiteral("DBGa"), QStringLiteral("DBGr"), {}, true, dataContent,
         QStringLiteral("public.plain-text")},
        {Id::Pcexe, FileTypeTexts::FileTypePCAppText,
         normalisedExtensions({".exe", ".bat", ".com"}),
         QStringLiteral("PC Application"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("com.microsoft.msdos-executable;com.microsoft.batch-file;com.microsoft.windows-executable")},
        {Id::Gameslist, FileTypeTexts::FileTypeMvGameslistText,
         normalisedExtensions({".mv_games"}),
         QStringLiteral("DBGg"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".usersgames")},
        {Id::Text, [] { return QStringLiteral("text"); },
         normalisedExtensions({".txt"}),
         QStringLiteral("TEXT"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("public.plain-text")},
        {Id::DOSBoxDiskImages, FileTypeTexts::FiletypeHddText,
         normalisedExtensions({".dmg", ".img", ".jrc", ".vhd", ".hf0", ".hf1", ".hf2", ".hf3", ".hf4",
                               ".hf5", ".hf6", ".hf7", ".hf8", ".hf9"}),
         QStringLiteral("public.disk-image"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("public.disk-image")},
        {Id::DOSBoxCDROMImage, FileTypeTexts::FileTypeCdText,
         normalisedExtensions({".iso", ".bin", ".cue", ".c2d", ".toast", ".cdr", ".jrc", ".gog", ".dat",
                               ".inst", ".nrg", ".ccd", ".mdf", ".daa", ".gbi", ".pdi", ".uif", ".cdi",
                               ".b5i", ".b6i", ".dao", ".dsp", ".fcd", ".gcd", ".img", ".md1", ".mds",
                               ".mff", ".mm2", ".ncd", ".ovr", ".p01", ".pcm", ".rdb", ".sdp", ".tao",
                               ".tmp", ".tm0", ".vcd", ".vcp", ".xmd", ".xmf", ".pxi", ".000", ".001",
                               ".sub", ".cif", ".vc4", ".aaf", ".ad1", ".dim", ".toc", ".cdd", ".bwt",
                               ".bwi", ".bws", ".sao", ".cdl", ".cdp", ".cmi"}),
         QStringLiteral("public.disk-image"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("public.iso-image")},
        {Id::DOSBoxFloppyImage, FileTypeTexts::FileTypeFloppyText,
         normalisedExtensions({".dmg", ".img", ".ima", ".imz", ".jrc", ".flp", ".144", ".td0", ".pkd",
                               ".vcp", ".vfd", ".dsk"}),
         QStringLiteral("NDIF"), QStringLiteral("????"), {}, true, dataContent,
         QStringLiteral("public.disk-image")},
        {Id::mvprefs, [] { return QStringLiteral("Morvalinth Preferences"); },
         normalisedExtensions({".mv_prefs"}),
         own(".preferences"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".preferences")},
        {Id::MacFolder, [] { return QStringLiteral("MacFolder"); },
         {},
         QStringLiteral("fold"), QStringLiteral("MACS"), {}, true, {},
         QStringLiteral("public.folder")},
        {Id::MacDisk, [] { return QStringLiteral("MacDisk"); },
         {},
         QStringLiteral("disk"), QStringLiteral("MACS"), {}, true, {},
         QStringLiteral("public.volume")},
        {Id::Mapperfile, FileTypeTexts::FileTypeMapperfileText,
         normalisedExtensions({".map"}),
         QStringLiteral("TEXT"), QStringLiteral("DBGr"), {}, true, dataContent,
         QStringLiteral("public.plain-text")},
        {Id::ToolbGameslist, FileTypeTexts::FileTypeMvToolbGameslistText,
         normalisedExtensions({".mv_games_included", ".mv_games_incl_64", ".MvToolbGmsX64"}),
         own(".games_included"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".games_included")},
        {Id::ToolbAppsList, FileTypeTexts::FileTypeMvToolbAppslistText,
         normalisedExtensions({".mv_toolbox", ".mv_toolbox_x64", ".MvToolbX64"}),
         own(".toolbox_settings"), QStringLiteral("DBGr"), {}, false, {},
         own(".toolbox_settings")},
        {Id::Mv_DosbSettingsText, FileTypeTexts::FileTypeDosbSettingsText,
         normalisedExtensions({".mv_dosbox_settings"}),
         own(".dosbox_settings"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".dosbox_settings")},
        {Id::Gameslist_x86, FileTypeTexts::FileTypeMvGameslistText_x86,
         normalisedExtensions({".mv_games_x86"}),
         QStringLiteral("DBGg"), QStringLiteral("DBGr"), {}, false, dataContent,
         own(".usersgames_x86")},
        {Id::Gameslist_x64, FileTypeTexts::FileTypeMvGameslistText_x64,
         normalisedExtensions({".mv_games_x64", ".MvGamesX64"}),
         own(".usersgames_x64"), {}, {}, false, dataContent,
         own(".usersgames_x64")},
    };
    // clang-format on
}

bool isVolumeRoot(const QFileInfo &item)
{
    const QString path = item.canonicalFilePath();
    if (path.isEmpty())
        return false;
    const QStorageInfo volume(path);
    return volume.isValid() && QDir(volume.rootPath()).canonicalPath() == path;
}

} // namespace

const QList<FileType> &all()
{
    static const QList<FileType> types = declareTypes();
    return types;
}

const FileType &type(Id id)
{
    return all().at(static_cast<qsizetype>(id));
}

const FileType &Configfile()
{
    return type(Id::Configfile);
}
const FileType &Langfile()
{
    return type(Id::Langfile);
}
const FileType &Pcexe()
{
    return type(Id::Pcexe);
}
const FileType &Gameslist()
{
    return type(Id::Gameslist);
}
const FileType &Text()
{
    return type(Id::Text);
}
const FileType &DOSBoxDiskImages()
{
    return type(Id::DOSBoxDiskImages);
}
const FileType &DOSBoxCDROMImage()
{
    return type(Id::DOSBoxCDROMImage);
}
const FileType &DOSBoxFloppyImage()
{
    return type(Id::DOSBoxFloppyImage);
}
const FileType &mvprefs()
{
    return type(Id::mvprefs);
}
const FileType &MacFolder()
{
    return type(Id::MacFolder);
}
const FileType &MacDisk()
{
    return type(Id::MacDisk);
}
const FileType &Mapperfile()
{
    return type(Id::Mapperfile);
}
const FileType &ToolbGameslist()
{
    return type(Id::ToolbGameslist);
}
const FileType &ToolbAppsList()
{
    return type(Id::ToolbAppsList);
}
const FileType &Mv_DosbSettingsText()
{
    return type(Id::Mv_DosbSettingsText);
}
const FileType &Gameslist_x86()
{
    return type(Id::Gameslist_x86);
}
const FileType &Gameslist_x64()
{
    return type(Id::Gameslist_x64);
}

QString normalisedExtension(QStringView extension)
{
    QStringView text = extension.trimmed();
    while (text.startsWith(u'.'))
        text = text.mid(1);
    if (text.isEmpty())
        return {};
    return u'.' + text.toString().toLower();
}

QString extensionOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0 || dot == fileName.size() - 1)
        return {};
    return fileName.mid(dot).toLower();
}

QList<Id> matchingTypes(const QFileInfo &item)
{
    if (item.isDir())
        return {isVolumeRoot(item) ? Id::MacDisk : Id::MacFolder};

    const QString extension = extensionOf(item.fileName());
    if (extension.isEmpty())
        return {};
    QList<Id> ids;
    for (const FileType &fileType : all()) {
        if (fileType.Extensions.contains(extension))
            ids.append(fileType.id);
    }
    return ids;
}

std::optional<Id> reportedType(const QFileInfo &item)
{
    const QList<Id> ids = matchingTypes(item);
    if (ids.isEmpty())
        return std::nullopt;
    return ids.first();
}

bool isOfType(const QFileInfo &item, Id id)
{
    return matchingTypes(item).contains(id);
}

bool isOfAnyType(const QFileInfo &item, const QList<Id> &ids)
{
    for (Id id : matchingTypes(item)) {
        if (ids.contains(id))
            return true;
    }
    return false;
}

QList<Id> mainWindowDropTypes()
{
    return {Id::Pcexe,
            Id::MacFolder,
            Id::MacDisk,
            Id::DOSBoxCDROMImage,
            Id::DOSBoxDiskImages,
            Id::DOSBoxFloppyImage};
}

QString nameFilter(Id id)
{
    const FileType &fileType = type(id);
    QStringList patterns;
    for (const QString &extension : fileType.Extensions)
        patterns.append(u'*' + extension);
    if (patterns.isEmpty())
        return fileType.Name();
    return fileType.Name() + QLatin1String(" (") + patterns.join(u' ') + u')';
}

} // namespace FileTypes1
