#pragma once

// The windows of the document road, installed over the main window: the mount dialog, the batch
// file question and the adding of a dropped program, each opened window-modal; and the file-open
// events of the platform (macOS hands documents over that way), which go to the document road too.

#include <functional>
#include <optional>

#include <QStringList>

#include "documents/MountChoices.h"

class QObject;
class QWidget;

namespace mainwindow {
class GamesListWidget;
}
namespace startup {
class DocumentReceiver;
}

namespace documents {

class BatchFileDialog;
class MountDocumentDialog;

// Opens the mount dialog over `window`; `done` gets the choice on OK, nothing otherwise, once.
MountDocumentDialog *
openMountDocumentDialog(QWidget *window, const MountRequest &request, const MountChoice &initial,
                        const std::function<void(std::optional<MountChoice>)> &done);
// Opens the batch-file question over `window`; `done` gets its answer (0 for Cancel), once.
BatchFileDialog *openBatchFileDialog(QWidget *window, const QString &name, bool addOffered,
                                     bool dropped, const std::function<void(int)> &done);

// Installs the document road's windows over `window` (and the games list that shows an added
// game).
void installDocumentDialogs(QWidget *window, mainwindow::GamesListWidget *games);

// The whole document road at the program's start, over `window`: the router, the windows, the
// platform's file-open events, the documents of a second start that `receiver` took while this
// copy was starting and takes from now on, and then the documents `fromStart` named on the
// command line, opened once the event loop runs.
void startDocumentRoad(QWidget *window, mainwindow::GamesListWidget *games,
                       const QStringList &fromStart, startup::DocumentReceiver *receiver);

// Sends the platform's file-open events that reach `application` to the document road.
void installFileOpenEvents(QObject *application);

} // namespace documents
