#include "gamefiles/GameFolderFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/TextCleanup.h"
#include "mounting/MountPaths.h"
#include "mounting/ToolboxDrive.h"
#include "platform/UnnamedEntries.h"

namespace gamefiles {

namespace {

// The names of the folder's items of the given kinds that match `patterns` (all where there are
// none), in `order`, without those beginning "._".
QStringList itemsOf(const QString &folder, QDir::Filters kinds, QDir::SortFlags order,
                    const QStringList &patterns = {})
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList names = dir.entryList(
        patterns, kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, order);
    names.removeIf([](const QString &n) { return n.startsWith(QLatin1String("._")); });
    return names;
}

bool endsWithAny(const QString &name, std::initializer_list<const char *> endings)
{
    return std::any_of(endings.begin(), endings.end(), [&name](const char *ending) {
        return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    });
}

bool isProgramName(const QString &name)
{
    return endsWithAny(name, {".exe", ".com", ".bat"});
}

bool isReadmeName(const QString &name)
{
    static const QStringList wholeNames {
        QStringLiteral("Readme"),   QStringLiteral("Liesmich"),  QStringLiteral("Lisez-moi"),
        QStringLiteral("Lisezmoi"), QStringLiteral("Leesmij"),   QStringLiteral("Lido-me"),
        QStringLiteral("Lidome"),   QStringLiteral("Leido-me"),  QStringLiteral("Leidome"),
        QStringLiteral("LEA-ME"),   QStringLiteral("Leame"),     QStringLiteral("LÉA-ME"),
        QStringLiteral("Léame"),    QStringLiteral("Colto-me"),  QStringLiteral("Coltome"),
        QStringLiteral("Leggi-mi"), QStringLiteral("Leggimi"),   QStringLiteral("cti-me"),
        QStringLiteral("ctime"),    QStringLiteral("lue-minut"), QStringLiteral("lueminut"),
        QStringLiteral("olvassel"), QStringLiteral("leia-me"),   QStringLiteral("leiame"),
        QStringLiteral("vigtigt"),  QStringLiteral("viktig")};
    if (endsWithAny(name, {".doc", ".asc",  ".dok", ".rst", ".dme", ".diz", ".1st", ".txt",
                           ".hlp", ".new",  ".pdf", ".bas", ".frm", ".nfo", ".wri", ".win",
                           ".htm", ".html", ".out", ".rus", ".eng", ".me"}))
        return true;
    if (name.startsWith(QLatin1String("WHATSNEW"), Qt::CaseInsensitive))
        return true;
    return wholeNames.contains(name, Qt::CaseInsensitive);
}

} // namespace

QStringList programFiles(const QString &folder)
{
    // Only the programs' names are listed and sorted, not each of a big folder's other files.
    QStringList names
        = itemsOf(folder, QDir::Files, QDir::Name,
                  {QStringLiteral("*.exe"), QStringLiteral("*.com"), QStringLiteral("*.bat")});
    names.removeIf([](const QString &n) { return !isProgramName(n); });
    return names;
}

QStringList namesNotListed(const QString &folder, unsigned kinds)
{
    QStringList names;
    if (folder.isEmpty() || kinds == 0)
        return names;
    for (const platform::UnnamedEntry &entry : platform::entriesNotUtf8(folder)) {
        // Matched by the rules the lists take their names by: their endings and words are ASCII,
        // or Latin-1 ("LÉA-ME"), which a name read a byte a character matches.
        const QString matched = platform::matchedNotUtf8Name(entry.name);
        if (matched.startsWith(QLatin1String("._")))
            continue;
        const bool program = (kinds & ListedPrograms) && entry.file && isProgramName(matched);
        const bool readme
            = (kinds & ListedReadmes) && (entry.file || entry.folder) && isReadmeName(matched);
        const bool icon = (kinds & ListedIcons) && entry.file
            && matched.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
        if (program || readme || icon)
            names << core::shownName(platform::shownNotUtf8Name(entry.name));
    }
    return names;
}

QString namesNotListedText(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    // A folder unpacked from a DOS archive may hold many: a few are enough to find them by.
    constexpr qsizetype kShown = 5;
    QString listed = names.mid(0, kShown).join(QStringLiteral(", "));
    if (names.size() > kShown)
        listed += QStringLiteral(", …");
    return QCoreApplication::translate("GameFolderFiles",
                                       "Not listed, as their names are not written in the "
                                       "system's character encoding (UTF-8); rename them (a file "
                                       "manager can) to choose them: %1")
        .arg(listed);
}

QString lookedAgainForFilesText(bool sameFiles)
{
    return sameFiles ? QCoreApplication::translate(
               "GameFolderFiles",
               "Looked in the folder again at %1: the same programs and readme files.")
                     : QCoreApplication::translate(
                         "GameFolderFiles",
                         "Looked in the folder again at %1: other programs or readme files found.");
}

QString builtInReadmeFolder(const QString &folder, const QString &title)
{
    if (folder.isEmpty() || title.compare(QLatin1String("Atomic"), Qt::CaseInsensitive) != 0)
        return folder;
    QString help = folder;
    while (help.endsWith(QLatin1Char('/')) && help.size() > 1)
        help.chop(1);
    // The user puts the game into the Toolbox copy with its names in any letter case, as the
    // entry's own folder is found.
    const QString found = mounting::findInFolder(help, QStringLiteral("HELP"));
    if (!found.isEmpty() && QFileInfo(found).isDir())
        return found;
    return help + QStringLiteral("/HELP");
}

QString readmeFolderOfGame(qint64 slot)
{
    if (slot <= 0 || !hasSlot(slot))
        return {};
    const GameSlot &game = slotAt(slot);
    if (slot < core::kFirstUserGameSlot)
        return builtInReadmeFolder(mounting::fullHostPath(game.PathToGameFldr.toString()),
                                   game.GameTitle.toString());
    const QString driveC = mounting::fullHostPath(game.Drivepathes[1].toString());
    return driveC.isEmpty() ? mounting::fullHostPath(game.PathToGameFldr.toString()) : driveC;
}

QStringList readmeFiles(const QString &folder)
{
    // Subfolders too: a game may keep its documents in a folder named like one ("DOCS.TXT").
    // The folder's own order, as its file listing gives it.
    QStringList names = itemsOf(folder, QDir::Files | QDir::Dirs, QDir::Unsorted);
    names.removeIf([](const QString &n) { return !isReadmeName(n); });
    return names;
}

bool opensInOwnApplication(const QString &name)
{
    return endsWithAny(name, {".pdf", ".htm", ".html"});
}

} // namespace gamefiles
