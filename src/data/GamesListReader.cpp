#include "data/GamesListReader.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "data/ArraySizing.h"
#include "data/SlotPagesAhead.h"
#include "data/TextBlocks.h"
#include "data/WholeFileRead.h"
#include "platform/MemoryAdvice.h"
#include "platform/SpecialFolders.h"

namespace data {

namespace {

using Status = GamesListReadResult::Status;
using Problem = GamesListReadResult::Problem;

Problem problemOf(RecordReadProblem problem)
{
    switch (problem) {
    case RecordReadProblem::None:
        return Problem::None;
    case RecordReadProblem::EndOfFile:
        return Problem::TruncatedRecord;
    case RecordReadProblem::BadNumber:
        return Problem::BadNumber;
    case RecordReadProblem::LineTooLong:
        return Problem::LineTooLong;
    case RecordReadProblem::ReadFailed:
        break;
    }
    return Problem::ReadFailed;
}

Problem endOfFileProblem(const TextLineReader &in, Problem atEnd)
{
    switch (in.error()) {
    case TextLineReader::Error::None:
        return atEnd;
    case TextLineReader::Error::LineTooLong:
        return Problem::LineTooLong;
    case TextLineReader::Error::ReadFailed:
        break;
    }
    return Problem::ReadFailed;
}

// Ends a commit: the records read stand in slots 14 and up; slots above the last record, up to the
// highest slot in use, come out empty and free. Slots 0 to 13 and those above stay as they are.
bool takeRecords(qint64 recordsRead, qint64 numberOfGames, std::optional<bool> cdIoctl)
{
    const qint64 previousNumber = App.NumberOfGames;
    App.NumberOfGames = numberOfGames;
    if (!growForNumberOfGames()) {
        App.NumberOfGames = previousNumber;
        return false;
    }
    for (qint64 slot = core::kFirstUserGameSlot + recordsRead; slot <= numberOfGames; ++slot) {
        GameSlot &target = slotAt(slot);
        target = GameSlot {};
        target.GameHasBeenDeleted = true;
    }
    if (cdIoctl)
        App.CDioctl = *cdIoctl;
    return true;
}

// Puts the records read in place of the user's games: the slots the list leaves alone (those of
// the built-in entries, and those above its last record) come over from memory, so that the slots
// stand as if the records had been read straight into them.
void takeRecordSlots(std::vector<GameSlot> taken, qint64 recordsRead)
{
    std::vector<GameSlot> &inMemory = App.Games;
    const std::size_t firstLeftAlone = std::size_t(core::kFirstUserGameSlot + recordsRead);
    if (taken.size() < inMemory.size())
        taken.resize(inMemory.size());
    for (std::size_t s = 0; s < inMemory.size(); ++s) {
        if (s < std::size_t(core::kFirstUserGameSlot) || s >= firstLeftAlone)
            taken[s] = std::move(inMemory[s]);
    }
    inMemory = std::move(taken);
}

int damagedListsToldLater = 0;
// A reading made ahead on a thread of its own tells nobody: what did not come out whole is read
// again where the user is told.
thread_local bool readingSilently = false;

GamesListRead damaged(GamesListRead read, Problem problem, qint64 line, const QString &member = {})
{
    GamesListReadResult &result = read.result;
    result.status = Status::Damaged;
    result.problem = problem;
    result.line = line;
    result.member = member;
    read.library.dontSaveGames = true;
    if (damagedListsToldLater == 0 && !readingSilently)
        tellDamagedList(result);
    return read;
}

} // namespace

QString gamesListFolder()
{
    return platform::applicationSupportFolder() + u'/' + QLatin1String(platform::BundleIdentifier)
        + u'/' + QString::fromUtf16(kGamesListFolderName);
}

bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
        && !name.contains(u'\\') && !name.contains(QChar(0));
}

namespace {

GamesListRead readIntoSlots(const QString &filePath, const GamesListShape &shape,
                            const std::function<void()> &beforeRecords = {})
{
    GamesListRead read;
    GamesListReadResult &result = read.result;
    GamesLibrary &library = read.library;
    result.filePath = filePath;
    const QFileInfo info(filePath);
    QFile file(filePath);
    if (!info.isFile() || !info.isReadable() || !file.open(QIODevice::ReadOnly))
        return read;

    std::vector<GameSlot> &records = library.gameSlots;
    SlotPagesAhead slotPages(file, info.size(), shape, records);
    // The texts of a list read whole keep their characters in its bytes (see TextBlocks).
    QByteArray whole = readWholeFile(file, info.size());
    slotPages.wait();
    if (beforeRecords)
        beforeRecords();
    TextLineReader in = whole.isNull() ? TextLineReader(&file) : TextLineReader(whole);
    QByteArrayView line;
    if (!in.next(line))
        return damaged(std::move(read), endOfFileProblem(in, Problem::Empty), 1);
    const std::optional<qint64> revision = readIntegerLine(line);
    if (!revision)
        return damaged(std::move(read), Problem::BadRevision, 1);
    result.revision = *revision;
    if (*revision > shape.newestRevision) {
        result.status = Status::Newer;
        library.dontSaveGames = true;
        if (!readingSilently)
            core::showWarning(core::newerGameslistMessage());
        return read;
    }
    if (!in.next(line))
        return damaged(std::move(read), endOfFileProblem(in, Problem::NoCount), 2);
    // The writer always stores the count, and never a negative one.
    const std::optional<qint64> count
        = line.trimmed().isEmpty() ? std::nullopt : readIntegerLine(line);
    if (!count || *count < 0)
        return damaged(std::move(read), Problem::BadCount, 2);
    result.count = *count;

    const RecordBounds bounds = recordBounds(shape, *count);
    const qint64 maxRecords = bounds.maxRecords;
    const qint64 expectedRecords = bounds.expectedRecords;
    const qint64 numberOfGames = bounds.numberOfGames;
    const qint64 recordsHeld = bounds.recordsHeld;
    const RecordLayout &layout = *shape.layout;
    RecordReadState state;
    read.layoutNames = state.keyboardNames.conversion();
    // Revisions below 0 lack every line that 0 lacks, and no more.
    state.revision = std::max<qint64>(*revision, 0);
    std::optional<bool> cdIoctl;
    Problem problem = Problem::None;
    qint64 problemLine = 0;
    QString problemMember;

    // Records go straight into the slots of the reading, which stand by number.
    const std::size_t slotsWanted = slotsToReserve(bounds, info.size(), layout, state.revision);
    if (records.capacity() < slotsWanted) {
        records.reserve(slotsWanted);
        platform::preferLargePages(records.data(), records.capacity() * sizeof(GameSlot));
    }
    records.resize(std::size_t(core::kFirstUserGameSlot));
    const LayoutOfRevision linesRead(layout, state.revision);
    TextBlocks texts(whole);
    qint64 recordsRead = 0;
    while (recordsRead < recordsHeld && !in.onlyBlankLinesLeft()) {
        const std::size_t slot = std::size_t(core::kFirstUserGameSlot + recordsRead);
        if (slot >= records.capacity())
            records.reserve(std::max(records.capacity() * 2, slot + 1));
        GameSlot &target = records.emplace_back();
        const RecordReadProblem recordProblem
            = readRecordOfRevision(in, linesRead, target, state, texts);
        if (recordProblem != RecordReadProblem::None) {
            // A record read only in part is left out rather than shown with settings missing.
            target = GameSlot {};
            problem = problemOf(recordProblem);
            problemLine = in.lineNumber() + (recordProblem == RecordReadProblem::BadNumber ? 0 : 1);
            problemMember = QString::fromLatin1(state.member);
            break;
        }
        target.GameHasBeenDeleted = target.GameTitle.isEmpty();
        if (shape.finishRecord)
            shape.finishRecord(target);
        // The list has no line for the BIOS unit of an image drive without a file system; it is
        // derived again from the drive, so it is the same after every start.
        for (std::size_t d = 0; d < target.ImgDrvNmbr.size(); ++d)
            target.ImgDrvNmbr[d] = core::defaultImgDrvNmbr(int(d));
        cdIoctl = state.cdIoctl;
        ++recordsRead;
    }
    if (problem == Problem::None && !in.onlyBlankLinesLeft()) {
        problemLine = in.lineNumber() + 1;
        if (in.error() != TextLineReader::Error::None)
            problem = endOfFileProblem(in, Problem::ReadFailed);
        else
            problem = recordsRead < maxRecords ? Problem::TooManyGames : Problem::ExtraLines;
    }
    if (problem == Problem::None && expectedRecords > recordsRead) {
        problem = Problem::MissingRecords;
        problemLine = in.lineNumber() + 1;
    }

    result.recordsRead = recordsRead;
    library.recordsRead = recordsRead;
    library.cdIoctl = cdIoctl;
    if (problem == Problem::None) {
        library.kind = GamesLibrary::Slots::Records;
        library.numberOfGames = numberOfGames;
        result.status = Status::Read;
        library.dontSaveGames = false;
        return read;
    }
    // Of a damaged list the games before the damage are shown; the slots in use end with them.
    if (recordsRead == 0) {
        library.gameSlots.clear();
    } else {
        library.kind = GamesLibrary::Slots::Records;
        library.numberOfGames = core::kLastIncludedSlot + recordsRead;
    }
    return damaged(std::move(read), problem, problemLine, problemMember);
}

} // namespace

void takeGamesLibrary(GamesLibrary library, GamesLibrary *replaced)
{
    GamesLibrary previous;
    if (replaced && library.kind != GamesLibrary::Slots::Kept) {
        previous.kind = GamesLibrary::Slots::Whole;
        previous.gameSlots = App.Games;
        previous.numberOfGames = App.NumberOfGames;
        previous.maxNumberOfGames = App.MaxNumberOfGames;
    }
    switch (library.kind) {
    case GamesLibrary::Slots::Kept:
        break;
    case GamesLibrary::Slots::Records:
        takeRecordSlots(std::move(library.gameSlots), library.recordsRead);
        // No list holds more games than the slots can take, so the records always fit.
        takeRecords(library.recordsRead, library.numberOfGames, std::nullopt);
        break;
    case GamesLibrary::Slots::Whole:
        App.Games = std::move(library.gameSlots);
        App.NumberOfGames = library.numberOfGames;
        App.MaxNumberOfGames = library.maxNumberOfGames;
        break;
    }
    const auto take = [](auto &into, auto &from, auto &kept) {
        if (from) {
            kept = into;
            into = std::move(*from);
        }
    };
    take(App.CDioctl, library.cdIoctl, previous.cdIoctl);
    take(App.DontSaveGames, library.dontSaveGames, previous.dontSaveGames);
    take(App.Gamesfilename, library.fileName, previous.fileName);
    take(App.GamesListOnDisk, library.stampOnDisk, previous.stampOnDisk);
    if (replaced)
        *replaced = std::move(previous);
}

GamesListReadResult commitGamesList(GamesListRead read)
{
    takeGamesLibrary(std::move(read.library));
    // The user's games were read anew, whole or up to the damage: every view of them starts over.
    if (read.result.status == Status::Read || read.result.status == Status::Damaged)
        emit AppEvents::instance().gamesListReset();
    return std::move(read.result);
}

namespace {

const GamesListShape &currentListShape()
{
    static const GamesListShape current {&gamesListRecordLayout(), kGamesListRevision,
                                         GamesListShape::Count::GamesAndBuiltIns, nullptr};
    return current;
}

} // namespace

GamesListRead readGamesListFile(const QString &filePath)
{
    return readGamesListFile(filePath, currentListShape());
}

GamesListRead readGamesListFile(const QString &filePath, const GamesListShape &shape)
{
    return readIntoSlots(filePath, shape);
}

GamesListRead readChosenList(GamesListFile which, const QString &listName,
                             const std::function<GamesListRead(const QString &)> &read)
{
    GamesListRead result;
    const QString folder = gamesListFolder();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isReadable())
        return result;

    QString name = which == GamesListFile::ChosenCopy ? App.Gamesfilename : listName;
    if (name.isEmpty())
        name = listName;
    const QString path = folder + u'/' + name;
    if (isBareFileName(name))
        result = read(path);
    else
        result.result.filePath = path;
    result.library.fileName = name;
    return result;
}

GamesListRead readGamesListFileSilently(const QString &filePath,
                                        const std::function<void()> &beforeRecords)
{
    readingSilently = true;
    const auto tellingAgain = qScopeGuard([] { readingSilently = false; });
    return readIntoSlots(filePath, currentListShape(), beforeRecords);
}

GamesListRead readChosenGamesList(GamesListFile which)
{
    GamesListRead result
        = readChosenList(which, QString::fromUtf16(kGamesListFileName),
                         [](const QString &path) { return readGamesListFile(path); });
    if (which == GamesListFile::List)
        result.library.stampOnDisk
            = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
    return result;
}

QString fileStampOf(const QString &path)
{
    // Only a file can be another list: what else stands there the save finds out about itself.
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("absent");
    // The change time is the system's own: no tool that puts an older file back can set it.
    return QStringLiteral("%1 %2 %3")
        .arg(info.size())
        .arg(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

void rememberGamesListOnDisk()
{
    App.GamesListOnDisk
        = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
}

bool gamesListChangedOnDisk()
{
    if (App.GamesListOnDisk.isEmpty())
        return false;
    const QString now
        = fileStampOf(gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName));
    return now != QLatin1String("absent") && now != App.GamesListOnDisk;
}

GamesListRead readGamesList()
{
    return readChosenGamesList();
}

DamagedListToldLater::DamagedListToldLater()
{
    ++damagedListsToldLater;
}

DamagedListToldLater::~DamagedListToldLater()
{
    --damagedListsToldLater;
}

void tellDamagedList(const GamesListReadResult &result)
{
    core::showWarning(damagedGamesListMessage(result), QDir::toNativeSeparators(result.filePath));
}

QString damagedListPlace(const GamesListReadResult &result)
{
    QString where;
    switch (result.problem) {
    case Problem::None:
        break;
    case Problem::Empty:
        where = QCoreApplication::translate("GamesListReader", "The file is empty.");
        break;
    case Problem::BadRevision:
        where = QCoreApplication::translate("GamesListReader",
                                            "Its first line does not hold the format revision.");
        break;
    case Problem::NoCount:
        where
            = QCoreApplication::translate("GamesListReader", "It ends before the number of games.");
        break;
    case Problem::BadCount:
        where = QCoreApplication::translate("GamesListReader",
                                            "Its second line does not hold a number of games.");
        break;
    case Problem::TruncatedRecord:
        where = QCoreApplication::translate("GamesListReader",
                                            "It ends within the settings of a game (line %1).")
                    .arg(result.line);
        break;
    case Problem::BadNumber:
        where = QCoreApplication::translate("GamesListReader", "Line %1 should hold a number (%2).")
                    .arg(result.line)
                    .arg(result.member);
        break;
    case Problem::MissingRecords:
        where = QCoreApplication::translate("GamesListReader",
                                            "It holds fewer games than its second line says (%1).")
                    .arg(result.count);
        break;
    case Problem::ExtraLines:
        where = QCoreApplication::translate(
                    "GamesListReader",
                    "It goes on after the last game its second line allows (line %1).")
                    .arg(result.line);
        break;
    case Problem::TooManyGames:
        where = QCoreApplication::translate("GamesListReader",
                                            "It holds more games than the program can take (%1).")
                    .arg(kHighestNumberOfGames - core::kLastIncludedSlot);
        break;
    case Problem::LineTooLong:
        where = QCoreApplication::translate("GamesListReader", "Line %1 is far too long.")
                    .arg(result.line);
        break;
    case Problem::ReadFailed:
        where = QCoreApplication::translate("GamesListReader", "It could not be read to its end.");
        break;
    }
    return where;
}

QString damagedGamesListMessage(const GamesListReadResult &result)
{
    // lupdate cannot read a template argument among a call's arguments.
    const int gamesRead = int(std::min<qint64>(result.recordsRead, kHighestNumberOfGames));
    return QCoreApplication::translate("GamesListReader",
                                       "The games list could not be read completely.")
        + core::lineBreak + core::lineBreak + damagedListPlace(result) + core::lineBreak
        + QCoreApplication::translate(
               "GamesListReader",
               "%n game(s) before that point have been read. The games list will not be saved "
               "while the program runs, so that the file stays as it is.",
               nullptr, gamesRead);
}

} // namespace data
