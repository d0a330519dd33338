#include "documents/DocumentActions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "core/App.h"
#include "documents/BatchFileDialog.h"
#include "documents/DocumentQuestions.h"
#include "documents/MountDocumentDialog.h"
#include "entries/EntryActions.h"
#include "mainwindow/GamesListWidget.h"
#include "startup/DocumentHandOver.h"
#include "ui/UserMidAction.h"
#include "windows/RamDiskDialog.h"
#include "windows/TextFileWindow.h"

namespace documents {

namespace {

class FileOpenFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FileOpen) {
            const QString path = static_cast<QFileOpenEvent *>(event)->file();
            if (!path.isEmpty()) {
                documents::openDocument(path);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

MountDocumentDialog *
openMountDocumentDialog(QWidget *window, const MountRequest &request, const MountChoice &initial,
                        const std::function<void(std::optional<MountChoice>)> &done)
{
    auto *dialog = new MountDocumentDialog(request, initial, App.vv, App.BaseDrivecName, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &MountDocumentDialog::chosen, dialog,
                     [done, answered](const MountChoice &choice) {
                         if (*answered)
                             return;
                         *answered = true;
                         if (done)
                             done(choice);
                     });
    QObject::connect(dialog, &QDialog::finished, dialog, [done, answered](int) {
        if (*answered)
            return;
        *answered = true;
        if (done)
            done(std::nullopt);
    });
    dialog->open();
    return dialog;
}

BatchFileDialog *openBatchFileDialog(QWidget *window, const QString &name, bool addOffered,
                                     bool dropped, const std::function<void(int)> &done)
{
    auto *dialog = new BatchFileDialog(name, addOffered, dropped, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &BatchFileDialog::chosen, dialog, [done, answered](int value) {
        if (*answered)
            return;
        *answered = true;
        if (done)
            done(value);
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [done, answered](int) {
        if (*answered)
            return;
        *answered = true;
        if (done)
            done(BatchCancel);
    });
    dialog->open();
    return dialog;
}

void installDocumentDialogs(QWidget *window, mainwindow::GamesListWidget *games)
{
    QPointer<QWidget> parent(window);
    QPointer<mainwindow::GamesListWidget> list(games);
    DocumentDialogs dialogs = documentDialogs();
    // The mount dialog's RAM-disk button edits the standard profile's RAM disk, which the runs
    // of opened items use.
    MountDocumentDialog::setRamDiskDialog(
        [](QWidget *over) { windows::RamDiskDialog::openFor(over, 0); });
    dialogs.askMount = [parent](const MountRequest &request, const MountChoice &initial,
                                const std::function<void(std::optional<MountChoice>)> &done) {
        openMountDocumentDialog(parent, request, initial, done);
    };
    dialogs.askBatch = [parent](const QString &name, bool addOffered, bool dropped,
                                const std::function<void(int)> &done) {
        openBatchFileDialog(parent, name, addOffered, dropped, done);
    };
    // Language, configuration and batch files are read in the one text window; a file with
    // nothing to read (or that cannot be read, which the user is told) leaves no window behind.
    dialogs.showText = [parent](const QString &path) {
        windows::TextFileWindow::instance(parent)->showFile(path);
        windows::closeTextFileWindowWhenEmpty();
    };
    dialogs.addProgram = [parent, list](const QString &path, std::function<void()> done) {
        entries::addDroppedProgram(parent, list, path, std::move(done));
    };
    dialogs.windowOpen = ui::userMidAction;
    setDocumentDialogs(std::move(dialogs));
}

void startDocumentRoad(QWidget *window, mainwindow::GamesListWidget *games,
                       const QStringList &fromStart, startup::DocumentReceiver *receiver)
{
    installDocumentDialogs(window, games);
    installFileOpenEvents(QCoreApplication::instance());
    if (!fromStart.isEmpty())
        QTimer::singleShot(0, window, [fromStart] { documents::openDocuments(fromStart); });
    if (receiver) {
        QObject::connect(receiver, &startup::DocumentReceiver::documentsReceived, window,
                         &documents::openDocuments);
        // What a second start handed over while this one was starting, after its own documents.
        QTimer::singleShot(0, receiver, &startup::DocumentReceiver::release);
    }
}

void installFileOpenEvents(QObject *application)
{
    application->installEventFilter(new FileOpenFilter(application));
}

} // namespace documents
