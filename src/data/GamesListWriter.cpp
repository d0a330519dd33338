/*
 * Puts the user's games list on the disk, either at once or as bytes for another thread to write.
 * Both ways first pass the same guards: a list not read whole is not written over, the highest
 * slot in use must exist, and a list file changed by another program is settled with the user.
 * Composing reports a slot whose text is too long, and then nothing is replaced. App carries the
 * shared state: the slots, their count, the file name in use and the flag that the session's games
 * are saved.
 */
#include "data/GamesListWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "core/SaveFile.h"
#include "core/TextCleanup.h"
#include "data/GamesListCopies.h"
#include "data/GamesListOnItsWay.h"
#include "data/GamesListReader.h"
#include "data/RecentGames.h"

namespace data {

namespace {

using Status = GamesListSaveResult::Status;

const QString &subprogram()
{
    static const QString name = QStringLiteral("app.SaveGames80");
    return name;
}

// Takes the result by value and hands it back marked as failed, so a caller can return it
// directly. `filePath` must be set beforehand, because the warning shows it above the reason.
GamesListSaveResult failed(GamesListSaveResult result, const QString &text, const QString &error)
{
    result.status = Status::Failed;
    result.error = error;
    core::showWarning(text, QDir::toNativeSeparators(result.filePath) + u'\n' + error);
    return result;
}

QString ioFailureMessage()
{
    // The wording of this report is the program's own and stays untranslated, like the line that
    // names the routine.
    return QStringLiteral("IOException") + core::lineBreak + core::lineBreak
        + core::subprogramLine(subprogram());
}

} // namespace

// A slot that does not exist gives an empty title rather than an access out of range. The
// immediate writer and the composing one share this text.
QString lineTooLongText(qint64 slot)
{
    const QString title
        = hasSlot(slot) ? core::toSingleLine(slotAt(slot).GameTitle.toString()) : QString();
    // Both values go into one arg() call, which replaces the markers in a single pass: a title
    // such as "Disk %2" keeps its "%2" instead of taking the byte limit.
    return QCoreApplication::translate("GamesListWriter",
                                       "A text of \"%1\" is too long for the games list: a line "
                                       "of the file may hold %2 bytes at most.")
               .arg(title, QString::number(kLongestFileLine))
        + u' '
        + QCoreApplication::translate("GamesListWriter",
                                      "The list was not saved, so that the next start can read "
                                      "it; the file on the disk stays as it was. Shorten the text "
                                      "(a description line, say), and the list is saved again.");
}

ChangedListChoice settleListChangedOnDisk()
{
    if (!gamesListChangedOnDisk())
        return ChangedListChoice::Write;
    const QString path = gamesListFolder() + u'/' + QString::fromUtf16(kGamesListFileName);
    // Only answer 0, the first button, gives up the session's list; any other answer goes on to
    // keep it.
    const int answer = core::askBeforeLoss(
        QCoreApplication::translate(
            "GamesListWriter",
            "The games list on the disk has changed since Morvalinth read or saved it."),
        QDir::toNativeSeparators(path) + QStringLiteral("\n\n")
            + QCoreApplication::translate(
                  "GamesListWriter",
                  "Another program has put a list there, a backup restored perhaps. Read that "
                  "list, and the changes of this session since its last save are dropped; or keep "
                  "this session's list, and the list on the disk is kept beside it as \"%1\".")
                  .arg(QFileInfo(path).fileName() + QStringLiteral(".changed-on-disk")),
        {QCoreApplication::translate("GamesListWriter", "Read the List on the Disk"),
         QCoreApplication::translate("GamesListWriter", "Keep This Session's List")},
        1, 1);
    if (answer == 0) {
        // The session's list is given up for the one on the disk: nothing of it is written, and
        // the next save asks no more, even before the caller has read that list.
        App.GamesHasBeenSaved = true;
        rememberGamesListOnDisk();
        return ChangedListChoice::ReadInstead;
    }
    // The other list must be kept aside before Write is returned, since the caller then replaces
    // the file at that very path.
    if (const KeptAside kept = keepListChangedOnDisk(path); !kept.kept()) {
        core::showWarning(QCoreApplication::translate(
                              "GamesListWriter",
                              "The games list was not saved: the list another program put on the "
                              "disk could not be kept beside it, and it is not written over."),
                          QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + kept.failure);
        return ChangedListChoice::Refused;
    }
    return ChangedListChoice::Write;
}

// The guards go by the file name and not by `which`: a chosen copy with an empty name falls back
// to the main name and so meets the main list's checks too.
GamesListSaveResult writeGamesList(GamesListFile which)
{
    waitForListOnItsWay();
    // Taken before composing and handed to movesSaved() only after a successful commit, so moves
    // counted in between are not passed off as saved.
    const quint64 movedBefore = App.GamesMovedCount;
    GamesListSaveResult result;
    const bool copySheetOpen = which == GamesListFile::ChosenCopy;
    const QString mainName = QString::fromUtf16(kGamesListFileName);
    QString name = copySheetOpen ? data::gamesListCopyFileName() : mainName;
    if (name.isEmpty())
        name = mainName;
    // The name is appended to the folder path, so one that is not a bare file name could lead
    // elsewhere; the first of the current format's copy names replaces it.
    if (!isBareFileName(name))
        name = gamesListCopyNames(core::GamesListFormat::Current).constFirst();
    App.Gamesfilename = name;
    const QString folder = gamesListFolder();
    result.filePath = folder + u'/' + name;

    // Checked before the user is asked anything. A copy under another name may still be written,
    // as it does not touch the list that was not read whole.
    if (name == mainName && App.DontSaveGames) {
        result.status = Status::Blocked;
        return result;
    }
    // NumberOfGames counts as the highest slot index in use, so it must stay below the size: with
    // 20 slots, 19 passes and 20 is refused.
    if (App.NumberOfGames >= qint64(App.Games.size())) {
        result.status = Status::Failed;
        core::showWarning(core::errorMessage(core::FailureKind::OutOfBounds, subprogram()));
        return result;
    }
    if (name == mainName) {
        switch (settleListChangedOnDisk()) {
        case ChangedListChoice::Write:
            break;
        case ChangedListChoice::ReadInstead:
            result.status = Status::ListOnDiskChosen;
            return result;
        case ChangedListChoice::Refused:
            result.status = Status::Failed;
            result.error = QCoreApplication::translate(
                "GamesListWriter", "The list on the disk could not be kept aside.");
            return result;
        }
    }
    // The folder is made at start-up; should it have gone since, the list still must not be lost.
    core::SaveFile file(result.filePath);
    // -1 means that no slot was refused. When opening fails, it stays so and control goes on to
    // commit(), whose result decides.
    qint64 refused = -1;
    if (file.open(true))
        writeGamesListTo(file, &result.recordsWritten, &refused);
    if (refused >= 0) {
        file.cancel();
        result.status = Status::Failed;
        result.error = lineTooLongText(refused);
        core::showWarning(
            QCoreApplication::translate("GamesListWriter", "The games list could not be saved."),
            result.error);
        return result;
    }
    // Nothing in App is marked as saved before this succeeds, so after a failure the session's
    // changes still count as unsaved.
    if (const core::SaveResult saved = file.commit(); !saved.ok())
        return failed(result, ioFailureMessage(), saved.reason);

    if (copySheetOpen) {
        result.status = Status::SavedCopy;
    } else {
        result.status = Status::Saved;
        App.GamesHasBeenSaved = true;
    }
    if (name == mainName) {
        rememberGamesListOnDisk();
        movesSaved(movedBefore);
    }
    return result;
}

// Runs the guards and the composing on the calling thread, and may therefore open the question
// about a changed list. Each early return leaves `write` false; `refusal` and `listOnDiskChosen`
// tell the two cases the caller has to act on.
ComposedGamesList composeGamesListForSaving()
{
    ComposedGamesList list;
    const QString name = QString::fromUtf16(kGamesListFileName);
    list.filePath = gamesListFolder() + u'/' + name;
    if (App.DontSaveGames || App.NumberOfGames <= 0
        || App.NumberOfGames >= qint64(App.Games.size()))
        return list;
    switch (settleListChangedOnDisk()) {
    case ChangedListChoice::Write:
        break;
    case ChangedListChoice::ReadInstead:
        list.listOnDiskChosen = true;
        return list;
    case ChangedListChoice::Refused:
        return list;
    }
    App.Gamesfilename = name;
    qint64 refused = -1;
    list.bytes = composeGamesList(nullptr, &refused);
    if (refused >= 0) {
        // Drops what was composed up to the refused slot, so that no partial list can reach the
        // file.
        list.bytes.clear();
        list.refusal = lineTooLongText(refused);
        return list;
    }
    list.write = true;
    return list;
}

GamesListSaveResult saveGamesList(GamesListFile which)
{
    // writeGamesList() has no such check for zero, so this is what keeps an empty session from
    // writing a list without games. The default result returned otherwise reads NothingToSave.
    if (App.NumberOfGames > 0)
        return writeGamesList(which);
    return {};
}

} // namespace data
