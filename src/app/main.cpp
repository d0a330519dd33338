#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <optional>

#include "core/App.h"
#include "core/Messages.h"
#include "core/Translations.h"
#include "data/GamesListReadAhead.h"
#include "documents/DocumentActions.h"
#include "mainwindow/MainWindow.h"
#include "platform/DisplayReach.h"
#include "platform/SpecialFolders.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowActivation.h"
#include "startup/DocumentHandOver.h"
#include "startup/ProgramArguments.h"
#include "startup/ShutdownSequence.h"
#include "startup/SingleInstance.h"
#include "startup/StartupSequence.h"
#include "ui/EveryWindow.h"
#include "ui/FolderWalkWindow.h"
#include "ui/FontsAhead.h"
#include "ui/MessageDialog.h"
#include "ui/Pictures.h"
#include "ui/RunOutputsWindow.h"
#include "ui/VersionQueryWindow.h"

namespace {

// The texts of the system's language, before the first text is read: the document types, the
// help and every window keep the language they were made in. Qt's own texts (standard buttons,
// file dialogs, the command line's complaints) follow in the same language.
void speakTheSystemsLanguage()
{
    const QLocale system = QLocale::system();
    const QLocale languages = core::systemTextsLocale();
    const QTranslator *program = core::installTranslation(languages, core::translationFolders());
    core::installQtTranslation(program, languages);
    QLocale::setDefault(core::textsLocale(program, system));
}

// The help and the version, and a line the program does not understand, are answered before the
// application is made, which needs a display: on a terminal without one they print all the
// same. A start without a display it can reach ends here too. The exit code when the program ends
// here; `documentsGiven` tells whether the line names documents to open.
std::optional<int> answerCommandLine(int argc, char *argv[], bool &documentsGiven)
{
    QCoreApplication reading(argc, argv);
    speakTheSystemsLanguage();
    const QStringList all = startup::commandLineArguments(argc, argv, nullptr);
    const QStringList given = startup::withoutQtOwnOptions(all);
    QCommandLineParser parser;
    const startup::ProgramArguments arguments
        = startup::readProgramArguments(parser, given, QDir::currentPath());
    if (!arguments.refusal.isEmpty()) {
        std::fputs(qPrintable(arguments.refusal + QLatin1Char('\n')), stderr);
        return startup::kUsageExitCode;
    }
    if (arguments.onlyPrints)
        parser.process(given); // prints and ends the program with 0
    // Told in the program's own words, and ended as a failure rather than a crash.
    if (const QString problem = platform::displayProblem(all); !problem.isEmpty()) {
        std::fputs(qPrintable(problem + QLatin1Char('\n')), stderr);
        return 1;
    }
    documentsGiven = !arguments.documents.isEmpty();
    return std::nullopt;
}

// The windows that show how far a long job has come.
void installProgressWindows()
{
    // A long walk through a game's folders before its run shows how far it has come.
    ui::installFolderWalkWindow();
    // So does putting a run's captures on another disk at its end.
    ui::installRunOutputsWindow();
    // And asking an emulator that is slow to answer for its version.
    ui::installVersionQueryWindow();
}

// The documents of the command line that are there to be opened. Those that cannot be (a path
// that cannot be named again, `unnamable`, one named from a working folder that is gone, one
// missing or unreadable) are told.
QStringList documentsToOpen(const startup::ProgramArguments &arguments,
                            const QStringList &unnamable)
{
    if (!unnamable.isEmpty())
        core::showWarning(startup::unnamableDocumentsText(), unnamable.join(u'\n'));
    if (!arguments.unplaced.isEmpty())
        core::showWarning(startup::unplacedDocumentsText(), arguments.unplaced.join(u'\n'));
    QStringList notThere;
    QStringList unreadable;
    const QStringList handed = startup::documentsThere(arguments.documents, notThere, unreadable);
    if (!notThere.isEmpty())
        core::showWarning(startup::missingDocumentsText(), notThere.join(u'\n'));
    if (!unreadable.isEmpty())
        core::showWarning(startup::unreadableDocumentsText(), unreadable.join(u'\n'));
    return handed;
}

} // namespace

int main(int argc, char *argv[])
{
    // The standard streams are the null device where the starter closed them.
    platform::fillClosedStandardStreams();
    // An output closed under the program never ends it.
    platform::outliveClosedOutputs();
    // Before any thread reads the environment: the folders the program's files go into are those
    // the user's environment names plainly, never the current folder; nor are the programs it
    // starts looked for there.
    platform::settleUserFolders();
    platform::settleSearchPath();
    QCoreApplication::setApplicationName(QStringLiteral("Morvalinth"));
    QCoreApplication::setApplicationVersion(QLatin1String(startup::ProgramVersion));
    QCoreApplication::setOrganizationDomain(QStringLiteral("morvalinth.org"));
    bool documentsGiven = false;
    if (const std::optional<int> ended = answerCommandLine(argc, argv, documentsGiven))
        return *ended;
    // The games list is read while the application is made, the rest of the program is set up and
    // its window is built; its records once the layouts they name can be named in the language
    // chosen below. Documents may go to a copy that runs instead, which leaves the reading to the
    // window.
    if (!documentsGiven)
        data::readGamesListAheadOfItsNames();

    // Read before the application is made: Qt's X11 platform takes the start's id from the
    // environment for the first window it shows.
    const QByteArray startToken = platform::activationTokenOfThisStart();
    QApplication app(argc, argv);
    // The pictures are read and the fonts looked up meanwhile, once the application is made and
    // until before it goes: a picture's reader asks Qt for its plugin folders, which the making
    // of the application sets anew without a lock, and taking it apart clears.
    const ui::PicturesReadAhead picturesAhead;
    const ui::FontsLookedUpAhead fontsAhead;
    QApplication::setDesktopFileName(QLatin1String(platform::BundleIdentifier));
    speakTheSystemsLanguage();
    // The quit sequence decides when the program ends, not the last window that closes.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::installWhatEveryWindowShares();

    // The arguments as the system gave their bytes: a path that cannot be named again is told,
    // not opened as some other path.
    QStringList unnamable;
    const QStringList givenArguments = startup::commandLineArguments(argc, argv, &unnamable);

    // The documents, from the line as it reads without Qt's own options, which were understood
    // above already.
    QCommandLineParser parser;
    const startup::ProgramArguments arguments
        = startup::readProgramArguments(parser, givenArguments, QDir::currentPath());
    if (!arguments.refusal.isEmpty()) {
        std::fputs(qPrintable(arguments.refusal + QLatin1Char('\n')), stderr);
        return startup::kUsageExitCode;
    }
    if (arguments.onlyPrints)
        parser.process(givenArguments); // prints and ends the program with 0

    // Before the records of the games list are read: the layouts' names they hold are read as the
    // names shown in the language chosen above.
    startup::installProgramHooks();
    data::letReadAheadReadRecords(App.KeyboardLayoutNames);

    // Every window's icon, which the task bar and the window switcher show.
    QApplication::setWindowIcon(ui::programIcon());

    ui::MessageDialog messages;
    core::installMessageSink(&messages);
    installProgressWindows();
    const QStringList handed = documentsToOpen(arguments, unnamable);

    // Documents given to a second start go to the copy that runs, and this one ends; a second
    // start without any brings that copy's window forward.
    if (startup::handDocumentsToRunningCopy({handed, startToken},
                                            startup::SingleInstance::defaultDataFolder())) {
        core::installMessageSink(nullptr);
        // The list and the pictures may still be read ahead on their threads, which the
        // program's objects must not be taken apart under: the process ends at once, as after a
        // quit, with nothing of its own to write.
        startup::endProcessAfterQuit(0);
        return 0;
    }
    // A termination request while the start still asks something ends that question too, and
    // the program once the start is over: the application's loop, started afresh, would forget it.
    bool endedDuringStart = false;
    QObject::connect(&platform::TerminationSignals::instance(),
                     &platform::TerminationSignals::terminationRequested, &app,
                     [&endedDuringStart] {
                         endedDuringStart = true;
                         QCoreApplication::exit(1);
                     });

    int result = 1;
    {
        // The lock that keeps a second copy out is taken while the window is built.
        startup::SingleInstance::acquireAhead();
        // Reads the games list while it is built, unless the reading began above.
        MainWindow window;
        const MainWindow::StartOutcome outcome = window.startProgram(handed, startToken);
        if (outcome == MainWindow::StartOutcome::HandedOver)
            result = 0;
        if (outcome == MainWindow::StartOutcome::Started) {
            QObject::disconnect(&platform::TerminationSignals::instance(), nullptr, &app, nullptr);
            if (endedDuringStart)
                window.quitProgram(startup::QuitRequest::BySystem);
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
