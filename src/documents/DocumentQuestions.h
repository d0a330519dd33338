#pragma once

// What the program does with an item handed to it (a drop on the main window, the file manager, the
// command line, a second start): the item is routed, the user is asked where a question belongs
// (run or add a program, read, execute or add a batch file, show a text, how to mount a folder or
// an image), and the chosen road is taken. Items are handled one at a time, in the order they
// came: a dialog left open holds the next item back until it closes.
//
// The windows are reached through DocumentDialogs, which the user interface installs and tests
// replace. Plain questions go through core::askUser.

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "core/DocumentOpener.h"
#include "documents/MountChoices.h"

namespace documents {

// The answers of the batch-file dialog.
enum BatchAnswer { BatchCancel = 0, BatchRead = 1, BatchExecute = 2, BatchAdd = 3 };

struct DocumentDialogs
{
    // The mount dialog on `request`, opened with `initial`; `done` gets the choice on OK, nothing
    // on Cancel.
    std::function<void(const MountRequest &request, const MountChoice &initial,
                       std::function<void(std::optional<MountChoice>)> done)>
        askMount;
    // The batch-file dialog for the file `name`; `done` gets a BatchAnswer. `addOffered` false:
    // the Add choice is not offered; `dropped` whether the file was dropped rather than opened.
    std::function<void(const QString &name, bool addOffered, bool dropped,
                       std::function<void(int)> done)>
        askBatch;
    // Adds the program or batch file at `path` as a new game (a reserved slot, the wizard);
    // `done` when the wizard has closed.
    std::function<void(const QString &path, std::function<void()> done)> addProgram;
    // Shows the text of the language, configuration or batch file at `path` for reading.
    std::function<void(const QString &path)> showText;
    // Whether a window the user is answering stands over the program (a game's dialog, a
    // question), or an action of the user waits in a loop of its own (a run's preparation). The
    // next item waits until it is over: a games list read again under a game's window or run
    // would move the games it names to other rows, and its answer or run would reach another game.
    std::function<bool()> windowOpen;
};

void setDocumentDialogs(DocumentDialogs dialogs);
const DocumentDialogs &documentDialogs();

// Routes the item at `path` and takes its road, after the items still waiting. Returns whether
// the item is one the program takes (it is then handled now or when its turn comes).
bool openDocument(const QString &path,
                  core::DocumentArrival arrival = core::DocumentArrival::Opened);
// The items handed on while one lives came together (one drop, one hand-over of the file
// manager): a question of one of them the user cancels stops the rest, those still waiting and
// those still to come.
class HandedTogether
{
public:
    HandedTogether();
    ~HandedTogether();
    HandedTogether(const HandedTogether &) = delete;
    HandedTogether &operator=(const HandedTogether &) = delete;

private:
    quint64 m_outer;
};

// Several items in order, handed on together.
void openDocuments(const QStringList &paths);
// Forgets the items still waiting and the one in hand. Only the tests call it, for a fresh start;
// the quit does not.
void clearDocuments();

// "Add…" is offered for a program unless fewer than three slots are free above the last game in
// use (roomToAdd), or a listed game of any list starts a program of that name (a game removed
// this session no longer counts, nor the standard profile's program). A batch file needs only
// the room.
bool roomToAdd();
bool addOffered(const QString &programName);

// The message of a refused system location ("do not mount a boot drive").
QString bootDriveWarning();

// The Windows 3.x installation in a folder: 0 none, 1 the folder is the WINDOWS folder holding
// WIN.COM, 2 it holds such a WINDOWS folder. Names match in any letter case, as in DOS.
int windowsFinding(const QString &folder);

} // namespace documents
