#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

#include "core/Messages.h"
#include "core/Translations.h"
#include "documents/DocumentActions.h"
#include "mainwindow/MainWindow.h"
#include "platform/SpecialFolders.h"
#include "platform/TerminationSignals.h"
#include "startup/DocumentHandOver.h"
#include "startup/ProgramArguments.h"
#include "startup/SingleInstance.h"
#include "startup/StartupSequence.h"
#include "ui/AccessibleNames.h"
#include "ui/FocusFrameStyle.h"
#include "ui/MessageDialog.h"
#include "ui/Pictures.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvalinth"));
    QApplication::setApplicationVersion(QLatin1String(startup::ProgramVersion));
    QApplication::setOrganizationDomain(QStringLiteral("morvalinth.org"));
    QApplication::setDesktopFileName(QLatin1String(platform::BundleIdentifier));
    // The texts of the system's language, before the first text is read: the document types, the
    // help and every window keep the language they were made in.
    // Qt's own texts (standard buttons, file dialogs) follow in the same language.
    const QLocale system = QLocale::system();
    core::installQtTranslation(core::installTranslation(system, core::translationFolders()),
                               system);
    // The quit sequence decides when the program ends, not the last window that closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // A screen reader names every control by the caption it is read by.
    ui::nameControlsByTheirCaptions();
    // The focus shows wherever it stands, on the default button too.
    ui::useFocusFrameStyle();

    // Every window's icon, which the task bar and the window switcher show.
    QApplication::setWindowIcon(ui::programIcon());

    // The arguments as the system gave their bytes: a path that cannot be named again is told,
    // not opened as some other path.
    QStringList unnamable;
    const QStringList givenArguments = startup::commandLineArguments(argc, argv, &unnamable);

    // The help and the version are printed before anything starts; a line the program does not
    // understand is refused rather than taken for documents.
    QCommandLineParser parser;
    const startup::ProgramArguments arguments
        = startup::readProgramArguments(parser, givenArguments, QDir::currentPath());
    if (!arguments.refusal.isEmpty()) {
        std::fputs(qPrintable(arguments.refusal + QLatin1Char('\n')), stderr);
        return startup::kUsageExitCode;
    }
    if (arguments.onlyPrints)
        parser.process(givenArguments); // prints and ends the program with 0

    ui::MessageDialog messages;
    core::installMessageSink(&messages);
    if (!unnamable.isEmpty())
        core::showWarning(startup::unnamableDocumentsText(), unnamable.join(u'\n'));

    // Documents given to a second start go to the copy that runs, and this one ends.
    const QStringList &handed = arguments.documents;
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
            // Everything is written: the process ends without taking its objects apart.
            window.endProcessAfterQuit(result);
        }
    }
    core::installMessageSink(nullptr);
    return result;
}
