#include <QApplication>

#include "core/Messages.h"
#include "mainwindow/MainWindow.h"
#include "platform/SpecialFolders.h"
#include "platform/TerminationSignals.h"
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
    // A termination request while the start still asks something ends that question too.
    QObject::connect(&platform::TerminationSignals::instance(),
                     &platform::TerminationSignals::terminationRequested, &app,
                     [] { QCoreApplication::exit(1); });

    int result = 1;
    {
        MainWindow window;
        if (window.startProgram() == MainWindow::StartOutcome::Started) {
            QObject::disconnect(&platform::TerminationSignals::instance(), nullptr, &app, nullptr);
            result = window.hasQuit() ? 0 : app.exec();
        }
    }
    core::installMessageSink(nullptr);
    return result;
}
