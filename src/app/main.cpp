#include <QApplication>
#include <QMainWindow>

#include "core/App.h"
#include "core/Messages.h"
#include "emulator/ConsoleWindow.h"
#include "platform/SpecialFolders.h"
#include "startup/StartupSequence.h"
#include "ui/MessageDialog.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvalinth"));
    QApplication::setApplicationVersion(QLatin1String(startup::ProgramVersion));
    QApplication::setOrganizationDomain(QStringLiteral("morvalinth.org"));
    QApplication::setDesktopFileName(QLatin1String(platform::BundleIdentifier));

    ui::MessageDialog messages;
    core::installMessageSink(&messages);

    startup::installProgramHooks();
    // From here on every run asked to show the console opens it.
    emulator::ConsoleWindowOwner console;
    if (!startup::runStartupSequence().foldersReady) {
        core::showMessage(
            QApplication::translate("Startup", "Morvalinth cannot create its data folder."),
            App.PathToAppSupport.isEmpty() ? platform::applicationSupportFolder()
                                           : App.PathToAppSupport);
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Morvalinth"));
    window.resize(860, 480);
    window.show();
    const int result = app.exec();
    core::installMessageSink(nullptr);
    return result;
}
