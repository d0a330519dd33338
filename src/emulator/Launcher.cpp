#include "emulator/Launcher.h"

#include <QCoreApplication>
#include <QDir>

#include "core/App.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/VersionNumbers.h"
#include "emulator/CommandLimit.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorRun.h"
#include "emulator/FoundEmulatorFacts.h"
#include "mounting/AutoexecLineKinds.h"
#include "mounting/MountState.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"

using core::EmulatorVariant;
using platform::sameText;

namespace emulator {

namespace {

// Nothing was started.
EmulatorRun *refuse(const QString &text, const QString &detail)
{
    core::showWarning(text, detail);
    return nullptr;
}

// The configuration files the runs still going were started with.
QStringList confsInUse()
{
    QStringList files;
    for (const EmulatorRun *run : Runs::instance().running()) {
        const QStringList &arguments = run->commandLine().arguments;
        for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
            if (arguments.at(i) == QLatin1String("-conf"))
                files << arguments.at(i + 1);
        }
    }
    return files;
}

// How each emulator ends in its own way when the program quits it, as measured with each of
// them running a DOS program and a booted system that writes its disk: DOSBox 0.74 saves on the
// termination signal. Staging ends on any signal without writing what it holds of its disk
// images, and saves when its window is closed. DOSBox-X asks whether to quit while a DOS program
// or a booted system runs (in a window of its own, or on its input again and again) and ends on
// the signal only without that question; the program has asked the user already.
platform::QuitRequest quitRequestFor(const EmulatorFacts &emulator)
{
    return core::familyOf(emulator) == core::EmulatorFamily::Staging
        ? platform::QuitRequest::CloseWindows
        : platform::QuitRequest::Signal;
}

QStringList quitArguments(const EmulatorFacts &emulator)
{
    if (core::familyOf(emulator) != core::EmulatorFamily::DOSBoxX)
        return {};
    return {QStringLiteral("-set"), QStringLiteral("dosbox quit warning=false")};
}

} // namespace

bool boxerTakesCommandLine(const QString &boxerVersion)
{
    static const char *const releases[] = {"85", "86", "87", "88", "89", "90"};
    for (const char *release : releases) {
        if (sameText(boxerVersion.trimmed(), release))
            return true;
    }
    return false;
}

QString boxerProgramPath(const QString &gameFolder, const QString &program, const QString &home)
{
    if (program.trimmed().isEmpty())
        return {};
    const QString folder = platform::fullHostPath(gameFolder, home);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    return QDir::cleanPath(folder + QLatin1Char('/') + program);
}

EmulatorRun *startRun(const CommandLine &commandLine, qint64 slot, const QString &name)
{
    // The quit has ended the runs and taken their homes away; nobody is left to be told.
    if (App.ProgramHasQuit)
        return nullptr;
    if (App.mvminimize)
        App.SetWndwTitelShortVar = true;
    App.AddTerminalLayer[1] = App.AddTerminalLayer[0];

    CommandLine line = commandLine;
    if (!line.canStart()) {
        return refuse(line.error.isEmpty() ? emulator::CantFindDosbText() : line.error,
                      line.program);
    }

    // The emulator at the path, whatever the chosen variant says it is.
    const EmulatorFacts found = factsOfEmulatorAt(line.program, EmulatorFacts::fromApp());
    if (core::vadiInUse()) {
        line.arguments.clear();
    } else if (App.CurrentDOSbName == EmulatorVariant::Boxer
               && !boxerTakesCommandLine(App.BoxerVersion[1])) {
        QString folder;
        QString program;
        if (hasSlot(slot)) {
            folder = App.Games[std::size_t(slot)].PathToGameFldr.toString();
            program = App.Games[std::size_t(slot)].GameExefile.toString();
        }
        const QString path = boxerProgramPath(folder, program);
        if (path.isEmpty()) {
            return refuse(folder.trimmed().isEmpty() ? core::FolderNotGivenText()
                                                     : core::FileNotGivenText(),
                          folder + program);
        }
        line.arguments = QStringList {path};
    } else {
        line.arguments << quitArguments(found);
        // The drive commands keep granting their folders to the run when they move into a file.
        for (qsizetype i = 0; i + 1 < line.arguments.size(); ++i) {
            if (line.arguments.at(i) == QLatin1String("-c")
                && mounting::isDriveCommand(line.arguments.at(i + 1)))
                line.ownDriveLines << line.arguments.at(i + 1);
        }
        const CommandFit fit = fitCommandCount(line, found, commandsConfPath(confsInUse()));
        if (!fit.ok) {
            return refuse(QCoreApplication::translate(
                              "Launcher",
                              "DOSBox was not started: its commands could not be written "
                              "to a configuration file."),
                          QDir::toNativeSeparators(fit.path) + QLatin1Char('\n') + fit.errorText);
        }
    }

    // The emulator's own relative paths (captures, its files) resolve against a known place
    // rather than wherever this program was started from.
    if (line.workingDirectory.isEmpty())
        line.workingDirectory = platform::homeFolder();

    auto *run = new EmulatorRun(line);
    run->setGameSlot(slot);
    run->setName(name);
    run->setQuitRequest(quitRequestFor(found));
    Runs::instance().setCurrent(run);
    if (!run->start())
        return nullptr;
    return run;
}

} // namespace emulator
