#include "documents/DocumentQuestions.h"

#include <deque>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>

#include "core/App.h"
#include "core/ButtonTexts.h"
#include "core/DesktopOpening.h"
#include "core/DocumentOpener.h"
#include "core/ItemsAskedOnce.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "documents/ListsReadAgain.h"
#include "documents/OpenedRuns.h"
#include "mounting/DriveTexts.h"
#include "mounting/LinkWalk.h"
#include "mounting/MountTexts.h"
#include "mounting/SystemLocationGuard.h"

namespace documents {

namespace {

DocumentDialogs &installedDialogs()
{
    static DocumentDialogs dialogs;
    return dialogs;
}

struct WaitingDocument
{
    QString path;
    core::DocumentArrival arrival = core::DocumentArrival::Opened;
    // The items it came with (HandedTogether): a drop, or a hand-over of the file manager; 0 for
    // none.
    quint64 batch = 0;
};

struct DocumentQueue
{
    std::deque<WaitingDocument> waiting;
    bool inHand = false;
    // Bumped by clearDocuments, so that the answer of a dialog of an earlier round is ignored.
    quint64 round = 0;
    // The next item waits for a window to close, and is looked at again then.
    bool retryPending = false;
    // The batch whose items are being handed on now, the last batch counted, and the last one
    // the user stopped by cancelling a question of one of its items.
    quint64 openBatch = 0;
    quint64 lastBatch = 0;
    quint64 stoppedBatch = 0;
};

constexpr int kWindowOpenRetryMs = 200;

DocumentQueue &queue()
{
    static DocumentQueue q;
    return q;
}

void handleNext(bool itemJustDone);

// Ends the item in hand and goes on with the next one.
std::function<void()> finisher()
{
    const quint64 round = queue().round;
    auto called = std::make_shared<bool>(false);
    return [round, called] {
        if (*called || round != queue().round)
            return;
        *called = true;
        queue().inHand = false;
        handleNext(true);
    };
}

// Stops the rest of the batch `batch` (none for 0): its items still waiting are forgotten, and
// so are those still to come.
std::function<void()> batchStopper(quint64 batch)
{
    const quint64 round = queue().round;
    return [round, batch] {
        DocumentQueue &q = queue();
        if (batch == 0 || round != q.round)
            return;
        q.stoppedBatch = batch;
        std::erase_if(q.waiting,
                      [batch](const WaitingDocument &waiting) { return waiting.batch == batch; });
    };
}

// Entries of `folder` named `name` in any letter case, of the wanted kind.
QString entryNamed(const QString &folder, const QString &name, bool wantFolder)
{
    QDirIterator it(folder,
                    (wantFolder ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot | QDir::Hidden);
    int seen = 0;
    while (it.hasNext() && seen++ < 100000) {
        it.next();
        if (it.fileName().compare(name, Qt::CaseInsensitive) == 0 && it.fileInfo().isReadable())
            return it.filePath();
    }
    return {};
}

// Whether the folder may not be given to DOS. A walk through it the user stopped tells the user
// nothing: what waited for it ends as asked.
enum class FolderVerdict { Given, Refused, WalkStopped };

// Tells the user why the guard keeps the folder from DOS: a folder of the system with the warning
// about a boot drive, any other place (the program's own folders, an emulator's settings, the
// caches, the desktop session's files) by the place it is, lies in or holds.
FolderVerdict systemLocationVerdict(const QString &path)
{
    const quint64 stoppedBefore = mounting::stoppedWalks();
    const mounting::RefusedFolder refused = mounting::refusedFolderTold(path);
    if (mounting::stoppedWalks() != stoppedBefore)
        return FolderVerdict::WalkStopped;
    if (!refused.place.refused())
        return FolderVerdict::Given;
    if (refused.place.kind == mounting::PlaceKind::System || refused.told.isEmpty())
        core::showWarning(bootDriveWarning());
    else
        core::showWarning(refused.told, mounting::WarnBootDriveMsg2());
    return FolderVerdict::Refused;
}

void showTextOf(const QString &path)
{
    const DocumentDialogs &dialogs = installedDialogs();
    if (dialogs.showText)
        dialogs.showText(path);
    else
        core::openWithDesktopApplication(path);
}

void addProgram(const QString &path, const std::function<void()> &done)
{
    const DocumentDialogs &dialogs = installedDialogs();
    if (!dialogs.addProgram) {
        done();
        return;
    }
    dialogs.addProgram(path, done);
}

void askProgram(const QFileInfo &item, const std::function<void()> &stop,
                const std::function<void()> &done)
{
    const bool add = addOffered(item.fileName()) && installedDialogs().addProgram;
    QStringList buttons {core::TbRunText()};
    if (add)
        buttons << core::AdditemText();
    buttons << core::CancelText();
    const int cancel = int(buttons.size()) - 1;
    const int answer = core::askUser(mounting::WantToRunDOSappText(),
                                     add ? mounting::WantToRunDOSappAddText()
                                         : mounting::WantToRunDOSappExplText(),
                                     buttons, 0, cancel);
    if (add && answer == 1) {
        addProgram(item.absoluteFilePath(), done);
        return;
    }
    if (answer == 0)
        runOpenedProgramFile(item.absoluteFilePath());
    else
        stop();
    done();
}

void askBatch(const QFileInfo &item, bool dropped, const std::function<void()> &stop,
              const std::function<void()> &done)
{
    const DocumentDialogs &dialogs = installedDialogs();
    if (!dialogs.askBatch) {
        done();
        return;
    }
    const QString path = item.absoluteFilePath();
    // A batch file whose name a game's program has can still be added: several games of one
    // folder often start through batch files of one name (SETUP.BAT, GO.BAT).
    const bool add = roomToAdd() && dialogs.addProgram;
    dialogs.askBatch(item.fileName(), add, dropped, [path, add, stop, done](int answer) {
        switch (answer) {
        case BatchRead:
            showTextOf(path);
            break;
        case BatchExecute:
            runOpenedProgramFile(path);
            break;
        case BatchAdd:
            if (add && QFileInfo(path).isFile()) {
                addProgram(path, done);
                return;
            }
            break;
        default:
            stop();
            break;
        }
        done();
    });
}

void askText(const QFileInfo &item, const std::function<void()> &stop)
{
    const QString path = item.absoluteFilePath();
    const int answer = core::askUser(mounting::AttemptOpenfileText1() + QStringLiteral(" '")
                                         + core::shownName(path) + QLatin1Char('\''),
                                     mounting::AttemptOpenfileText2(),
                                     {core::OkButtonText(), core::CancelText()}, 0, 1);
    if (answer == 0)
        showTextOf(path);
    else
        stop();
}

void askMountThenRun(const MountRequest &request, const std::function<void()> &stop,
                     const std::function<void()> &done)
{
    const DocumentDialogs &dialogs = installedDialogs();
    const GameSlot standard = App.Games.empty() ? GameSlot {} : App.Games[0];
    const MountChoice initial
        = initialMountChoice(request, standard.machinetype.toString(), App.IncludeCinPlainDOSbox,
                             standard.MountToolboxDoit, App.vv);
    if (!dialogs.askMount) {
        done();
        return;
    }
    dialogs.askMount(request, initial, [request, stop, done](std::optional<MountChoice> choice) {
        if (choice) {
            storeMountChoice(*choice, request.image);
            if (request.image)
                runOpenedImage(request.path, *choice);
            else
                runOpenedFolder(request.path, request.windows, *choice);
        } else {
            stop();
        }
        done();
    });
}

void openFolder(const QFileInfo &item, bool dropped, const std::function<void()> &stop,
                const std::function<void()> &done)
{
    QString folder = item.absoluteFilePath();
    if (const FolderVerdict verdict = systemLocationVerdict(folder);
        verdict != FolderVerdict::Given) {
        done();
        return;
    }
    const int finding = windowsFinding(folder);
    if (finding == 1)
        folder = QFileInfo(folder).absolutePath();
    MountRequest request;
    request.path = folder;
    if (finding > 0) {
        const int answer = core::askUser(
            finding == 1  ? mounting::MntWndwDir1Text()
                : dropped ? mounting::MntWndwDir2Text()
                          : mounting::MntWndwDir2OpenedText(),
            mounting::MntWndwSelectText(),
            {mounting::OpenDocRunWndwsText(), mounting::NextText(), core::CancelText()}, 0, 2);
        if (answer != 0 && answer != 1) {
            stop();
            done();
            return;
        }
        if (const FolderVerdict verdict = systemLocationVerdict(folder);
            verdict != FolderVerdict::Given) {
            done();
            return;
        }
        request.windows = answer == 0;
        request.programs = folderPrograms(folder);
    } else {
        request.programs = folderPrograms(folder);
        // A folder whose programs all bear names that are not UTF-8 is asked about, so that the
        // window tells them, rather than mounted as one without programs.
        if (request.programs.isEmpty() && folderNamesNotListed(folder, true).isEmpty()) {
            // Nothing to choose: the folder is mounted at once.
            runOpenedFolder(folder, false, initialMountChoice(request, {}, false, false, App.vv));
            done();
            return;
        }
    }
    askMountThenRun(request, stop, done);
}

void handle(const WaitingDocument &document, const std::function<void()> &done)
{
    const QString &path = document.path;
    const bool dropped = document.arrival == core::DocumentArrival::Dropped;
    const QFileInfo item(path);
    // A question the user cancels stops the rest of the items that came with this one.
    const std::function<void()> stop = batchStopper(document.batch);
    const RouteDecision decision = routeDocument(item);
    switch (decision.route) {
    case DocumentRoute::Refused:
        core::showWarning(decision.message);
        break;
    case DocumentRoute::ProgramQuestion:
        askProgram(item, stop, done);
        return;
    case DocumentRoute::BatchQuestion:
        askBatch(item, dropped, stop, done);
        return;
    case DocumentRoute::TextQuestion:
        askText(item, stop);
        break;
    case DocumentRoute::Image: {
        MountRequest request;
        request.path = item.absoluteFilePath();
        request.image = true;
        request.kind = decision.imageKind;
        askMountThenRun(request, stop, done);
        return;
    }
    case DocumentRoute::Folder:
        openFolder(item, dropped, stop, done);
        return;
    case DocumentRoute::ReadGamesList:
    case DocumentRoute::ReadToolboxPrograms:
    case DocumentRoute::ReadIncludedGames:
    case DocumentRoute::ReadBothToolboxLists:
        readListAgain(decision.route);
        break;
    case DocumentRoute::Nothing:
        break;
    }
    done();
}

void handleNext(bool itemJustDone)
{
    DocumentQueue &q = queue();
    while (!q.inHand && !q.waiting.empty()) {
        // The window open as an item is done is that item's own, handing its answer on before it
        // closes; any other waits for the user.
        if (const DocumentDialogs &dialogs = installedDialogs();
            !itemJustDone && dialogs.windowOpen && dialogs.windowOpen()) {
            // Looked at again shortly; a window that closes tells no one here.
            if (!q.retryPending) {
                q.retryPending = true;
                QTimer::singleShot(kWindowOpenRetryMs, QCoreApplication::instance(), [] {
                    queue().retryPending = false;
                    handleNext(false);
                });
            }
            return;
        }
        itemJustDone = false;
        const WaitingDocument document = q.waiting.front();
        q.waiting.pop_front();
        q.inHand = true;
        handle(document, finisher());
    }
}

} // namespace

void setDocumentDialogs(DocumentDialogs dialogs)
{
    installedDialogs() = std::move(dialogs);
}

const DocumentDialogs &documentDialogs()
{
    return installedDialogs();
}

bool openDocument(const QString &path, core::DocumentArrival arrival)
{
    if (routeDocument(QFileInfo(path)).route == DocumentRoute::Nothing)
        return false;
    DocumentQueue &q = queue();
    // The user stopped the batch at a question of an earlier item.
    if (q.openBatch != 0 && q.openBatch == q.stoppedBatch)
        return false;
    q.waiting.push_back({path, arrival, q.openBatch});
    handleNext(false);
    return true;
}

HandedTogether::HandedTogether()
    : m_outer(queue().openBatch)
{
    queue().openBatch = ++queue().lastBatch;
}

HandedTogether::~HandedTogether()
{
    queue().openBatch = m_outer;
}

void openDocuments(const QStringList &paths)
{
    const HandedTogether together;
    // As a drop's: the file manager may name an item twice, or a folder with items inside it.
    core::ItemsAskedOnce once(paths);
    for (const QString &path : paths) {
        if (once.take(path))
            openDocument(path);
    }
}

void clearDocuments()
{
    DocumentQueue &q = queue();
    q.waiting.clear();
    q.inHand = false;
    ++q.round;
}

bool roomToAdd()
{
    return App.NumberOfGames <= App.MaxNumberOfGames - 3;
}

bool addOffered(const QString &programName)
{
    // Not offered for the program the question says runs as a listed game's.
    return roomToAdd() && listedGameOfProgram(programName) < 0;
}

QString bootDriveWarning()
{
    return mounting::WarnBootDriveMsg1() + QStringLiteral("\n\n") + mounting::WarnBootDriveMsg2();
}

int windowsFinding(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.fileName().compare(QLatin1String("WINDOWS"), Qt::CaseInsensitive) == 0
        && !entryNamed(folder, QStringLiteral("WIN.COM"), false).isEmpty())
        return 1;
    const QString windows = entryNamed(folder, QStringLiteral("WINDOWS"), true);
    if (!windows.isEmpty() && !entryNamed(windows, QStringLiteral("WIN.COM"), false).isEmpty())
        return 2;
    return 0;
}

} // namespace documents
