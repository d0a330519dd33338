#include "entries/ProfileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/StoredPathForm.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "data/SlotRepairs.h"
#include "emulator/RunCommands.h"
#include "platform/ByteText.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "platform/TextCompare.h"

namespace entries {

namespace {

// The folder name, its configuration file "<name>.conf" and a mark " (deactivated) 99" must fit
// the 255 bytes most file systems allow for one name.
constexpr qsizetype kMaxShortNameBytes = 200;

QString withoutEnding(const QString &name)
{
    for (const char *ending : {".bat", ".exe", ".com"}) {
        if (name.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return name.chopped(4);
    }
    return name;
}

// Whether the zero-width joiner at `at` joins two emoji into one ("family" of three people, a
// profession): a symbol (with its variation selector or skin tone) before it, a symbol after it.
// Elsewhere it shows nothing, and two names would look alike.
bool joinsEmoji(const QList<uint> &points, qsizetype at)
{
    qsizetype before = at - 1;
    while (before >= 0
           && (points.at(before) == 0xFE0F
               || (points.at(before) >= 0x1F3FB && points.at(before) <= 0x1F3FF)))
        --before;
    return before >= 0 && at + 1 < points.size()
        && QChar::category(char32_t(points.at(before))) == QChar::Symbol_Other
        && QChar::category(char32_t(points.at(at + 1))) == QChar::Symbol_Other;
}

} // namespace

QString shortNameCandidate(const GameSlot &game, qint64 slot, const QString &baseDriveCName)
{
    const QString program = game.GameExefile.toString();
    const QString programName
        = platform::composedForm(program.chopped(qMin<qsizetype>(4, program.size())));
    // The name of a folder and a file of its own: in the composed form a name typed on Linux has,
    // whatever form the title or folder it comes from has (a Mac's names are decomposed), so that
    // the user, a shell or another program finds it by the name it shows. The title keeps its
    // form.
    const QString folder = platform::composedForm(game.Gamefolder.toString());
    QString candidate;
    if (!folder.isEmpty() && folder.size() <= 8)
        candidate = folder;
    else
        candidate = game.GameTitle.countUtf16Units() >= 3
            ? platform::composedForm(game.GameTitle.toString())
            : programName;
    // Folders that hold many games name none of them.
    if (!game.Gamefolder.isEmpty()
        && (platform::sameText(candidate, u"OldGames")
            || platform::sameText(candidate, u"DOSGames")))
        candidate = programName;
    candidate = withoutEnding(candidate);
    if (!baseDriveCName.isEmpty() && platform::sameText(candidate, baseDriveCName))
        candidate = programName;

    QString cleaned;
    cleaned.reserve(candidate.size());
    static const QString removed = QStringLiteral("-+ /\\.:;,'");
    const QList<uint> points = candidate.toUcs4();
    core::FlagTags flag;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points.at(i);
        const QChar::Category category = QChar::category(c);
        const bool kept = flag.ofAFlag(c) || (c == 0x200D && joinsEmoji(points, i));
        if (!kept
            && ((c < 0x10000 && removed.contains(QChar(char16_t(c))))
                || category == QChar::Other_Control || category == QChar::Other_Format
                || c == QChar::LineSeparator || c == QChar::ParagraphSeparator))
            continue;
        cleaned.append(QString::fromUcs4(&c, 1));
    }
    cleaned = core::leftWholeCharactersInUtf8(cleaned, kMaxShortNameBytes);
    if (cleaned.isEmpty())
        cleaned = QStringLiteral("Game") + QString::number(slot);
    return cleaned;
}

QString bumpedShortName(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("1");
    const QChar last = name.back();
    if (last >= u'1' && last <= u'9')
        return name.chopped(1) + QString::number(last.digitValue() + 1);
    return name + u'1';
}

QString uniqueShortName(const QString &candidate, qint64 slot)
{
    QString name = candidate;
    for (;;) {
        // A file (or a link to nothing) of that name in Configurations would keep the folder from
        // being made. A folder that holds anything belongs to a game the list no longer knows
        // (kept when an older list was restored): its configuration and captures are not handed
        // to another game. Only an empty one, left by a game that never reached the list, is
        // used.
        const QString path = profileFolderPath(name);
        const QFileInfo onDisk(path);
        bool taken = (onDisk.exists() || onDisk.isSymLink())
            && (!onDisk.isDir() || onDisk.isSymLink()
                || !QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                       | QDir::NoDotAndDotDot));
        // An empty folder a game keeps its captures, key map, a drive or its images in is that
        // game's: a new
        // game's configuration and captures are not put among them.
        const bool emptyFolder = !taken && onDisk.isDir();
        for (qint64 other = 0; other < qint64(App.Games.size()); ++other) {
            if (other != slot
                && (platform::sameText(slotAt(other).ProfilShortname, name)
                    || (emptyFolder && storesPathInside(slotAt(other), path)))) {
                taken = true;
                break;
            }
        }
        if (!taken)
            return name;
        name = bumpedShortName(name);
    }
}

bool isUsableShortName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString profileFolderPath(const QString &shortName)
{
    return QDir(emulator::configurationsFolder()).filePath(shortName);
}

bool anyKeptPlace(const GameSlot &game, const std::function<bool(const SlotText &)> &visit)
{
    for (const SlotText &stored : core::storedPaths(game)) {
        if (visit(stored))
            return true;
    }
    for (const SlotText &images : game.ImgMntPathname) {
        if (visit(images))
            return true;
    }
    for (const SlotText &overlay : game.DrivesOverlay) {
        if (visit(overlay))
            return true;
    }
    return visit(game.Gameicofile);
}

bool storesPathInside(const GameSlot &game, const QString &folder)
{
    const QString inside = QDir::cleanPath(folder);
    const QString name = QFileInfo(inside).fileName();
    const bool asciiName = platform::isAsciiBytes(name.toUtf8());
    return anyKeptPlace(game, [&](const SlotText &stored) {
        if (stored.isEmpty())
            return false;
        // A path that does not hold the folder's name cannot lie in it; most paths of a big
        // library are left at that. A name beyond ASCII may stand in the path in its other form.
        const QString path = stored.toString();
        if (asciiName && !path.contains(name, Qt::CaseInsensitive))
            return false;
        const QString onHost = platform::fullHostPath(path);
        return !onHost.isEmpty() && platform::isInsideFolder(QDir::cleanPath(onHost), inside);
    });
}

QList<qint64> nameUnnamedProfiles()
{
    QList<qint64> named;
    const qint64 last = qMin(App.NumberOfGames, qint64(App.Games.size()) - 1);
    // Naming a slot changes only which name the next ones may take: the slots without a name are
    // found first, several ranges of a big library at once.
    const auto unnamed = [](const GameSlot &game) {
        return !game.GameTitle.isEmpty() && game.ProfilShortname.isEmpty();
    };
    for (const qint64 slot : data::pickSlots(1, last, unnamed)) {
        GameSlot &game = slotAt(slot);
        // Named and stored before the next slot is named, so that two slots of one pass never
        // share a name.
        game.ProfilShortname
            = uniqueShortName(shortNameCandidate(game, slot, App.BaseDrivecName), slot);
        const QString folder = profileFolderPath(game.ProfilShortname.toString());
        QDir().mkpath(folder);
        game.capturesfldr
            = platform::shortenOwnerHome(folder, App.Ownername, platform::homeFolder());
        // The key-mapper file lives beside the captures from the first run on, as every later
        // start would put it; otherwise the first runs write it wherever DOSBox happens to be.
        if (game.PathToMapper.isEmpty())
            game.PathToMapper = game.capturesfldr;
        if (!game.PathToMapper.isEmpty() && !game.PathToMapper.startsWith(QLatin1String("~/"))) {
            while (game.PathToMapper.startsWith(QLatin1String("//")))
                game.PathToMapper.remove(0, 1);
        }
        named.append(slot);
    }
    markSlotsChanged(named);
    return named;
}

} // namespace entries
