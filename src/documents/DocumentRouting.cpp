/*
 * Decides the road of an item from its name, its state on disk and its reported type, and changes
 * nothing while doing so. The checks run in a fixed order: presence and readability, then refusal
 * by name, then the type, which the name, the file check or the size may narrow further.
 * openDocument routes an item once to see whether to queue it, and the queue routes it again when
 * its turn comes, so the answer may differ if the item changed in between.
 */
#include "documents/DocumentRouting.h"

#include <array>

#include "core/DocumentTypes.h"
#include "core/ProgramMessages.h"
#include "mounting/ImageScan.h"

namespace documents {

namespace {

bool endsWith(const QString &name, const char *ending)
{
    return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

// Compares the whole name, unlike endsWith: a copy of a list under a changed name does not match.
bool isOneOf(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names) {
        if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isToolboxProgramsListName(const QString &name)
{
    return isOneOf(name,
                   {"Morvalinth (Toolbox2).prefs", "Morvalinth (Toolbox).mv_games",
                    "Morvalinth (Toolbox).mv_toolbox_x64", "Morvalinth8 (Toolbox).MvToolbX64"});
}

bool isIncludedGamesListName(const QString &name)
{
    return isOneOf(name,
                   {"Morvalinth (Games included).mv_games",
                    "Morvalinth (Games included).mv_games_incl_64",
                    "Morvalinth8 (Gms included).MvToolbGmsX64"});
}

} // namespace

int imageKindOf(const QString &fileName, qint64 bytes, int typeKind)
{
    static const std::array<const char *, 5> sizeTested {".dmg", ".img", ".vhd", ".jrc", ".vfd"};
    // The ending outweighs typeKind: an ".img" of 2,949,120 bytes is a floppy and one byte more
    // makes it a hard disk, even if its type said CD-ROM.
    for (const char *ending : sizeTested) {
        if (endsWith(fileName, ending))
            return bytes <= mounting::kMaxFloppyImageBytes ? FloppyImage : HardDiskImage;
    }
    return typeKind;
}

RouteDecision routeDocument(const QFileInfo &item)
{
    // Starts as Nothing, so every path below that sets no route leaves the item ignored.
    RouteDecision decision;
    const QString name = item.fileName();
    if (name.isEmpty() || !item.exists() || !item.isReadable())
        return decision;
    // Before the type: an application bundle is a folder and must never reach the folder mount.
    const QString refusal = core::unsupportedItemMessage(name);
    if (!refusal.isEmpty()) {
        decision.route = DocumentRoute::Refused;
        decision.message = refusal;
        return decision;
    }
    const std::optional<core::FileTypeId> type = core::reportedFileType(item);
    if (!type)
        return decision;
    using core::FileTypeId;
    switch (*type) {
    case FileTypeId::Pcexe:
        if (!item.isFile())
            break;
        // A file of this type with any other ending stays at Nothing.
        if (endsWith(name, ".bat"))
            decision.route = DocumentRoute::BatchQuestion;
        else if (endsWith(name, ".exe") || endsWith(name, ".com"))
            decision.route = DocumentRoute::ProgramQuestion;
        break;
    case FileTypeId::Gameslist:
    case FileTypeId::Gameslist_x86:
    case FileTypeId::Gameslist_x64:
        // The fixed names must be tested first, since any other name of these types means the
        // user's games list.
        if (isToolboxProgramsListName(name))
            decision.route = DocumentRoute::ReadToolboxPrograms;
        else if (isIncludedGamesListName(name))
            decision.route = DocumentRoute::ReadIncludedGames;
        else
            decision.route = DocumentRoute::ReadGamesList;
        break;
    case FileTypeId::ToolbGameslist:
    case FileTypeId::ToolbAppsList:
        // Here an unknown name has no list to fall back on and is ignored.
        if (isToolboxProgramsListName(name) || isIncludedGamesListName(name))
            decision.route = DocumentRoute::ReadBothToolboxLists;
        break;
    case FileTypeId::DOSBoxFloppyImage:
    case FileTypeId::DOSBoxDiskImages:
    case FileTypeId::DOSBoxCDROMImage:
        if (!item.isFile())
            break;
        decision.route = DocumentRoute::Image;
        // FloppyImage is what a non-CD image keeps when its ending is not one tested by size.
        decision.imageKind = imageKindOf(
            name, item.size(), *type == FileTypeId::DOSBoxCDROMImage ? CdImage : FloppyImage);
        break;
    case FileTypeId::Configfile:
    case FileTypeId::Langfile:
        if (item.isFile())
            decision.route = DocumentRoute::TextQuestion;
        break;
    case FileTypeId::MacFolder:
    case FileTypeId::MacDisk:
        decision.route = DocumentRoute::Folder;
        break;
    default:
        break;
    }
    return decision;
}

} // namespace documents
