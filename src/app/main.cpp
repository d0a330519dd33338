#include <QApplication>
#include <QDir>

#include "core/Messages.h"
#include "documents/DocumentActions.h"
#include "mainwindow/MainWindow.h"
#include "platform/SpecialFolders.h"
#include "platform/TerminationSignals.h"
#include "startup/DocumentHandOver.h"
#include "startup/SingleInstance.h"
#include "startup/StartupSequence.h"
#include "ui/MessageDialog.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvalinth"));
    QApplication::setApplicationVersion(QLatin1String(startup::ProgramVersion));
    QApplication::setOrganizationDomain(QStringLiteral("morvalinth.org"));
    QApplication::setDesktopFileName(QLatin1String(platform::BundleIdentifier));
    // The quit sequence decides when the program ends, not the last window that closes.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::MessageDialog messages;
    core::installMessageSink(&messages);

    // The arguments as the system gave their bytes: a path that cannot be named again is told,
    // not opened as some other path.
    QStringList unnamable;
    const QStringList arguments = startup::commandLineArguments(argc, argv, &unnamable);
    if (!unnamable.isEmpty())
        core::showMessage(startup::unnamableDocumentsText(), unnamable.join(u'\n'));

    // Documents given to a second start go to the copy that runs, and this one ends.
    const QStringList handed = startup::documentsFromArguments(arguments, QDir::currentPath());
    if (!handed.isEmpty()
        && startup::handDocumentsToRunningCopy(handed,
                                               startup::SingleInstance::defaultDataFolder())) {
        core::installMessageSink(nullptr);
        return 0;
    }
    // A termination request while the start still asks something ends that question too.
    QObject::connect(&platform::TerminationSignals::instance(),
                     &platform::TerminationSignals::terminationRequested, &app,
                     [] { QCoreApplication::exit(1); });

    int result = 1;
    {
        MainWindow window;
        const MainWindow::StartOutcome outcome = window.startProgram(handed);
        if (outcome == MainWindow::StartOutcome::HandedOver)
            result = 0;
        if (outcome == MainWindow::StartOutcome::Started) {
            QObject::disconnect(&platform::TerminationSignals::instance(), nullptr, &app, nullptr);
            documents::startDocumentRoad(&window, window.parts().games, handed,
                                         window.documentReceiver());
            result = window.hasQuit() ? 0 : app.exec();
        }
    }
    core::installMessageSink(nullptr);
    return result;
}
