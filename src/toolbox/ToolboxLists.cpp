/*
 * Composes, writes, reads and takes over the two lists of built-in entries. Reading and writing
 * share one record layout, so the order in which the layout is built is the line order on disk. A
 * reading fills a copy of the slots and passes through a chain of checks; commitToolboxList then
 * moves a complete copy into App. A refused reading goes to refuseToolboxList, which enters its
 * path in App.SettingsFilesNotToWrite, and writeToolboxList looks there before it touches the
 * disk. App.NowSaveToolbox tells saveToolboxLists whether there is anything to write.
 */
#include "toolbox/ToolboxLists.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/Messages.h"
#include "core/SaveFile.h"
#include "data/ArraySizing.h"
#include "data/GamesListReader.h"
#include "data/RecordComposer.h"
#include "data/TextLineReader.h"
#include "platform/SpecialFolders.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxTexts.h"

namespace toolbox {

namespace {

using data::isOneOf;
using data::LineKind;
using data::RecordLayout;
using data::RecordLine;
using ReadStatus = ToolboxListReadResult::Status;
using SaveStatus = ToolboxListSaveResult::Status;

// The record keeps the games list's lines in its own order, without section titles, mount points,
// images, IPX, serial ports, RAM disk or DOS date.
RecordLayout buildToolboxRecord()
{
    // The calls below fix the order of the lines in the file. Moving one would make lists already
    // on disk give their values to the wrong members, so a changed order needs a new revision and
    // a way to read the old one.
    RecordLayout out;
    data::pickAllBut(out, data::recordHeadLines());

    data::pickWithoutMountPoints(out, data::driveSettingsLines(),
                                 {"DrivesMntType", "Drivepathes", "Drivelabels", "OldDrivePath",
                                  "MntFldrOrFileAsDriveC", "MntEmptyFloppyVar", "UseFreesize",
                                  "Freesize", "DrivesOverlay", "cdlowlevel", "UsecdNmbr",
                                  "MntEmptyCDVar", "CDioctl"});
    // Every built-in entry mounts the Toolbox drive.
    RecordLine mountToolbox;
    mountToolbox.kind = LineKind::FixedTrue;
    mountToolbox.member = "MountToolboxDoit";
    // Returns a reference into the slot, so the same entry serves for reading and writing. The
    // index is ignored because a slot has one such switch.
    mountToolbox.boolean = [](GameSlot &g, int) -> bool & { return g.MountToolboxDoit; };
    out.push_back(mountToolbox);
    RecordLine drive;
    drive.kind = LineKind::ToolboxDriveLetter;
    drive.member = "MountToolboxasdrive";
    out.push_back(drive);

    data::pickAllBut(out, data::displaySettingsLines());
    data::pickAllBut(out, data::cpuSettingsLines());
    data::pick(
        out, data::memSettingsLines(),
        {"Memsize", "MemVar", "UseLoadfix", "Loadfix", "MidiMpu401", "MidiDevice", "MidiConfig"});

    // The mixer switch stands right after the channels.
    RecordLine sbMixer;
    // A first pass only fetches the mixer switch, so that the second can place it after the last
    // channel wherever it stands in the source lines.
    for (const RecordLine &line : data::sndBlasterSettingsLines()) {
        if (qstrcmp(line.member, "SbMixer") == 0)
            sbMixer = line;
    }
    for (const RecordLine &line : data::sndBlasterSettingsLines()) {
        // SbMixer is left out at its own place, or it would stand in the record twice.
        if (line.kind == LineKind::Title || isOneOf(line.member, {"GusInstalledTo", "SbMixer"}))
            continue;
        out.push_back(line);
        // MixerRightCrnt comes once for each channel, counted from 0; only the last index,
        // kMixerChannels - 1, ends the block.
        if (qstrcmp(line.member, "MixerRightCrnt") == 0
            && line.index == int(GameSlot::kMixerChannels) - 1)
            out.push_back(sbMixer);
    }

    data::pickAllBut(out, data::inpDevSettingsLines());
    data::pickAllBut(out, data::gameSettingsLines());
    data::pick(out, data::networkSettingsLines(), {"NicEnable", "NicBase", "NicMacAdr", "NicReal"});
    data::pick(out, data::autoexecSettingsLines(), {"RunAutoexec", "Autoexec"});
    // The autoexec and other settings are each visited twice because the file interleaves them:
    // Pathline stands between Autoexec and DosVerCustom.
    data::pick(out, data::otherSettingsLines(), {"Pathline"});
    data::pick(out, data::autoexecSettingsLines(), {"DosVerCustom"});
    data::pick(out, data::otherSettingsLines(), {"DosVerMajor", "DosVerMinor", "DosVerBug"});
    return out;
}

// Works on its own copy, so the path, and the revision and count as far as they were read, stay in
// the result. The caller adds the reason.
ToolboxListReadResult refused(ToolboxListReadResult result, ReadStatus status, qint64 line,
                              const QString &member)
{
    result.status = status;
    result.line = line;
    result.member = member;
    return result;
}

// Compares the path as text, so it must be spelled as it was when entered. Paths therefore keep
// their forward slashes here and get native separators only in messages.
bool blocked(const QString &path)
{
    return App.SettingsFilesNotToWrite.contains(path);
}

} // namespace

// The count must equal the number of slots, 5 for slots 1 to 5 and 8 for slots 6 to 13: composing
// writes one record for each slot, and reading expects one for each. The revision is both the one
// written and the highest one accepted.
const ToolboxListShape &toolboxListShape(ToolboxList list)
{
    static const ToolboxListShape programs {2, 5, core::kFirstToolboxSlot, core::kLastToolboxSlot,
                                            u"Morvalinth8 (Toolbox).MvToolbX64"};
    static const ToolboxListShape included {3, 8, core::kFirstIncludedSlot, core::kLastIncludedSlot,
                                            u"Morvalinth8 (Gms included).MvToolbGmsX64"};
    return list == ToolboxList::Programs ? programs : included;
}

QString internalGamesFolder()
{
    return platform::applicationSupportFolder() + u'/' + QLatin1String(platform::BundleIdentifier)
        + u'/' + QString::fromUtf16(kInternalGamesFolderName);
}

QString toolboxListPath(ToolboxList list)
{
    return internalGamesFolder() + u'/' + QString::fromUtf16(toolboxListShape(list).fileName);
}

// Built on the first call and kept until the program ends, so the pointer to it in a
// ToolboxListFormat stays valid.
const data::RecordLayout &toolboxRecordLayout()
{
    static const RecordLayout layout = buildToolboxRecord();
    return layout;
}

QByteArray composeToolboxList(ToolboxList list)
{
    const ToolboxListShape &shape = toolboxListShape(list);
    QByteArray out;
    out.append(QByteArray::number(shape.revision)).append('\n');
    out.append(QByteArray::number(shape.count)).append('\n');
    for (qint64 s = shape.firstSlot; s <= shape.lastSlot && hasSlot(s); ++s)
        data::writeRecord(out, toolboxRecordLayout(), slotAt(s));
    return out;
}

ToolboxListSaveResult writeToolboxList(ToolboxList list)
{
    ToolboxListSaveResult result;
    result.filePath = toolboxListPath(list);
    // Comes before the folder is made, and shows no message: the user was told when the path was
    // entered.
    if (blocked(result.filePath)) {
        result.status = SaveStatus::Blocked;
        return result;
    }
    // Fills the shared result, warns and returns it, so that each failing step below can leave in
    // a single statement.
    auto fail = [&](const QString &text, const QString &error) {
        result.status = SaveStatus::Failed;
        result.error = error;
        core::showWarning(text, QDir::toNativeSeparators(result.filePath) + u'\n' + error);
        return result;
    };
    const QString folder = internalGamesFolder();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return fail(InternalGamesFolderFailedText(), QDir::toNativeSeparators(folder));
    // The whole list is composed in memory first, so its line lengths can be checked while the
    // file on disk is still untouched.
    const QByteArray bytes = composeToolboxList(list);
    // A file the next start could not read is not written; the one there stays.
    if (!data::linesFitReaders(bytes))
        return fail(ToolboxListNotSavedText(),
                    QCoreApplication::translate("ToolboxLists",
                                                "A value is too long for the list: a line of "
                                                "it may hold %1 bytes at most.")
                        .arg(data::kLongestFileLine));
    // One flag stands for changes to both lists: the list the change did not reach keeps its file.
    if (const core::SaveResult saved = core::SaveFile::saveChanged(result.filePath, bytes);
        !saved.ok())
        return fail(ToolboxListNotSavedText(), saved.reason);
    return result;
}

ToolboxListRead readToolboxList(ToolboxList list, const QString &filePath)
{
    const ToolboxListShape &shape = toolboxListShape(list);
    return readToolboxListFile(list, filePath.isEmpty() ? toolboxListPath(list) : filePath,
                               {&toolboxRecordLayout(), shape.revision, shape.count});
}

// The checks run from the outside in: file, revision, count, records, end of file. The first that
// fails decides the status. The slot range is filled in before them because commitToolboxList
// needs it for damaged lists too.
ToolboxListRead readToolboxListFile(ToolboxList list, const QString &filePath,
                                    const ToolboxListFormat &format)
{
    const ToolboxListShape &shape = toolboxListShape(list);
    ToolboxListRead read;
    read.firstSlot = shape.firstSlot;
    read.lastSlot = shape.lastSlot;
    // Moves the reading out, so it may be called only once, as the last act of the function.
    const auto done = [&read](ToolboxListReadResult result) {
        read.result = std::move(result);
        return std::move(read);
    };
    ToolboxListReadResult result;
    result.filePath = filePath;
    const QFileInfo info(result.filePath);
    // For a link whose target is gone, exists() is false but isSymLink() is true. It goes on to
    // the next check and is refused as damaged, so its path is kept from being written; only a
    // path with nothing at it counts as not found.
    if (!info.exists() && !info.isSymLink())
        return done(result);
    QFile file(result.filePath);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        result = refused(result, ReadStatus::Damaged, 0, {});
        result.reason = ToolboxListUnreadableText();
        return done(result);
    }

    data::TextLineReader in(&file);
    auto damaged = [&](qint64 line, const QString &member) {
        ToolboxListReadResult r = refused(result, ReadStatus::Damaged, line, member);
        r.reason = ToolboxListDamagedText().arg(line).arg(member);
        return done(r);
    };
    QByteArrayView line;
    if (!in.next(line))
        return damaged(1, QStringLiteral("revision"));
    const std::optional<qint64> revision = data::readIntegerLine(line);
    if (!revision)
        return damaged(1, QStringLiteral("revision"));
    result.revision = *revision;
    if (*revision > format.newestRevision) {
        result = refused(result, ReadStatus::Newer, 1, QStringLiteral("revision"));
        result.reason = ToolboxListNewerText().arg(*revision);
        return done(result);
    }
    if (!in.next(line))
        return damaged(2, QStringLiteral("count"));
    // A blank line is refused here and does not depend on what readIntegerLine makes of it.
    const std::optional<qint64> count
        = line.trimmed().isEmpty() ? std::nullopt : data::readIntegerLine(line);
    if (!count)
        return damaged(2, QStringLiteral("count"));
    result.count = *count;
    // Fewer is refused as well as more: where 5 is expected, both 4 and 6 end here, and the reason
    // names both numbers.
    if (*count != format.count) {
        result = refused(result, ReadStatus::WrongCount, 2, QStringLiteral("count"));
        result.reason = ToolboxListWrongCountText(*count).arg(*count).arg(format.count);
        return done(result);
    }

    // Read into a copy of the slots as they are: the slots take nothing from a list that is not
    // read whole, and a record leaves the values it has no line for as they were.
    read.sizesSlots = true;
    // From here on commitToolboxList makes missing slots even if a record turns out damaged. A
    // slot that does not exist yet is stood for by a default one.
    std::vector<GameSlot> copy;
    copy.reserve(std::size_t(shape.lastSlot - shape.firstSlot + 1));
    for (qint64 s = shape.firstSlot; s <= shape.lastSlot; ++s)
        copy.push_back(hasSlot(s) ? slotAt(s) : GameSlot {});
    // One state serves all the records, because it also gathers the program-wide values they
    // carry.
    data::RecordReadState state(App.KeyboardLayoutNames);
    // A negative revision is read as 0, while result.revision keeps the number from the file.
    state.revision = std::max<qint64>(*revision, 0);
    state.savedDriveCAsRead = true;
    for (GameSlot &slot : copy) {
        const data::RecordReadProblem problem = data::readRecord(in, *format.layout, slot, state);
        // A bad number is on the line just read; other problems are reported on the one after it.
        // With 40 lines read, that gives 40 or 41.
        if (problem != data::RecordReadProblem::None)
            return damaged(in.lineNumber()
                               + (problem == data::RecordReadProblem::BadNumber ? 0 : 1),
                           QString::fromLatin1(state.member));
        // Works on the copy, so a list refused at a later record leaves no converted values in
        // App.
        if (format.finishRecord)
            format.finishRecord(slot);
    }
    // A line left after the last record is one that was put into a record or is left of one
    // lost: the records' values stand where others belong, and the count does not hold.
    if (!in.onlyBlankLinesLeft())
        return damaged(in.lineNumber() + 1, QStringLiteral("count"));
    // Reached only when every check has passed; until then the reading has no slots to offer.
    read.gameSlots = std::move(copy);
    read.cdIoctl = state.cdIoctl;
    read.toolboxDrive = state.toolboxDrive;
    result.status = ReadStatus::Read;
    return done(result);
}

ToolboxListReadResult commitToolboxList(ToolboxListRead read)
{
    // Comes before the test for success, so the slots exist even after a damaged list, and before
    // the move below, which needs their places in App.Games.
    if (read.sizesSlots && !hasSlot(read.lastSlot))
        data::sizeGameSlots();
    if (!read.ok())
        return std::move(read.result);
    // App.Games is indexed by slot number: the first record of the Toolbox programs goes to
    // element 1, that of the included games to element 6.
    std::move(read.gameSlots.begin(), read.gameSlots.end(), App.Games.begin() + read.firstSlot);
    if (read.cdIoctl)
        App.CDioctl = *read.cdIoctl;
    if (read.toolboxDrive)
        App.MountToolboxasdrive = *read.toolboxDrive;
    return std::move(read.result);
}

QString refusedToolboxListMessage(const ToolboxListReadResult &result)
{
    return ToolboxListRefusedText().arg(QDir::toNativeSeparators(result.filePath));
}

void refuseToolboxList(const ToolboxListReadResult &result)
{
    // A missing file is not entered, so that the list can be created there.
    if (result.status == ReadStatus::Read || result.status == ReadStatus::NotFound)
        return;
    // A path already entered was reported before, so a second call stays silent.
    if (blocked(result.filePath))
        return;
    App.SettingsFilesNotToWrite.append(result.filePath);
    core::showWarning(refusedToolboxListMessage(result), result.reason);
}

QList<ToolboxListSaveResult> saveToolboxLists()
{
    QList<ToolboxListSaveResult> failures;
    if (!App.NowSaveToolbox)
        return failures;
    for (const ToolboxList list : {ToolboxList::IncludedGames, ToolboxList::Programs}) {
        const ToolboxListSaveResult result = writeToolboxList(list);
        if (result.status == SaveStatus::Failed)
            failures.append(result);
    }
    // A blocked list is no failure: with one list blocked and the other saved, the flag is
    // cleared. After a failure it stays set, and the next call tries both lists again.
    if (failures.isEmpty())
        App.NowSaveToolbox = false;
    return failures;
}

} // namespace toolbox
