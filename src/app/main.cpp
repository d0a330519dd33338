#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>

#include "core/App.h"
#include "core/Messages.h"
#include "emulator/ConsoleWindow.h"
#include "platform/SpecialFolders.h"
#include "platform/TerminationSignals.h"
#include "startup/ShutdownSequence.h"
#include "startup/SingleInstance.h"
#include "startup/StartupRun.h"
#include "startup/StartupSequence.h"
#include "ui/MessageDialog.h"

namespace {

// Closing the main window is the user's quit: it goes through the quit sequence, which may keep
// the program running.
class QuitOnClose : public QObject
{
public:
    // The quit ran already (the system's request): the window closes without a second one.
    bool quitting = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && !quitting) {
            if (!startup::runQuitSequence(startup::QuitRequest::ByUser).quit) {
                event->ignore();
                return true;
            }
            quitting = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvalinth"));
    QApplication::setApplicationVersion(QLatin1String(startup::ProgramVersion));
    QApplication::setOrganizationDomain(QStringLiteral("morvalinth.org"));
    QApplication::setDesktopFileName(QLatin1String(platform::BundleIdentifier));

    ui::MessageDialog messages;
    core::installMessageSink(&messages);

    // A second copy would write the same files over the first one's at quit.
    startup::SingleInstance instance;
    if (instance.acquire() == startup::SingleInstance::Status::AlreadyRunning) {
        core::showMessage(startup::SingleInstance::alreadyRunningText());
        core::installMessageSink(nullptr);
        return 1;
    }

    startup::installProgramHooks();
    // From here on every run asked to show the console opens it.
    emulator::ConsoleWindowOwner console;
    // A step that failed has been reported; the program goes on with what it has.
    const startup::StartupRun started = startup::runStartupClosingDown({});
    if (started.completed && !started.result.foldersReady) {
        core::showMessage(
            QApplication::translate("Startup", "Morvalinth cannot create its data folder."),
            App.PathToAppSupport.isEmpty() ? platform::applicationSupportFolder()
                                           : App.PathToAppSupport);
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Morvalinth"));
    window.resize(860, 480);
    QuitOnClose quitOnClose;
    window.installEventFilter(&quitOnClose);
    // The system ends the program: nobody is asked, the emulators end and the files are written.
    QObject::connect(&platform::TerminationSignals::instance(),
                     &platform::TerminationSignals::terminationRequested, &app, [&quitOnClose] {
                         if (quitOnClose.quitting)
                             return;
                         quitOnClose.quitting = true;
                         startup::runQuitSequence(startup::QuitRequest::BySystem);
                         QCoreApplication::quit();
                     });
    window.show();
    const int result = app.exec();
    core::installMessageSink(nullptr);
    return result;
}
