#include "emulator/RunGame.h"

#include <optional>

#include <QCoreApplication>
#include <QFileInfo>

#include "core/App.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/ProgramMessages.h"
#include "core/ToolboxDriveLetter.h"
#include "core/VersionNumbers.h"
#include "emulator/CommandLine.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/Launcher.h"
#include "emulator/RunCommands.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunSupport.h"
#include "mounting/DosShortNames.h"
#include "mounting/ImageScan.h"
#include "mounting/LinkWalk.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPoint.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/SelectedGameInputs.h"
#include "mounting/SystemLocationGuard.h"
#include "mounting/ToolboxDrive.h"
#include "platform/PathForms.h"
#include "platform/Sandbox.h"
#include "settings/keyboard/KeyboardLayouts.h"

using core::updateNumericVersion;

namespace emulator {

namespace {

const QString kSubprogram = QStringLiteral("app.RunGame");

EmulatorRun *refuse(const QString &text, const QString &detail = {})
{
    core::showWarning(text, detail);
    return nullptr;
}

// The drive commands of one run and what the user must learn of them.
struct RunDrives
{
    mounting::MountState state; // the lines, boot lines, problems, missing drives
    QStringList systemFolder; // why drive C was left out (a system folder, a link in it)
};

// The DOS code of the game's keyboard layout, as the configuration writer works it out.
QString gameLayoutCode(const GameSlot &game, const EmulatorFacts &facts)
{
    return settings::keyboardLayoutCodeInList(game.kbdlayout.toString(), facts.vv,
                                              game.KbdLayoutNmbr);
}

// The drive commands of the run: the game's drives and images when the run adds them, and the
// change to the start drive. They are built for this run alone, from the drive letters of its
// request, so that nothing of one run is left behind for the next. `game` is the slot itself, whose
// mount point the run keeps, or the run's own copy of it.
RunDrives buildRunDrives(const RunRequest &request, GameSlot &game, const EmulatorFacts &facts)
{
    core::checkToolboxDriveLetter();
    RunDrives drives;
    mounting::MountState &state = drives.state;
    state.toolbdrvl = request.toolbdrvl;
    state.DriveToMount = request.DriveToMount;
    state.cueTrackNames = core::cueTrackNames(facts);
    mounting::MountInputs in = mounting::gameInputs(request.slot, game, state.cueTrackNames);
    in.emulator = facts;
    in.list = request.list;
    in.toolboxDrive = request.toolbdrvl.toUpper() + QLatin1Char(':');
    in.justTestMount = request.testsMounts();
    in.addGameDrives = request.addsGameDrives();
    in.forGameRun = true;
    GameSlot run;
    if (request.slot != 0 && !in.toolboxLists()) {
        mounting::updateMountPoint(game);
        run = mounting::runMountPoint(
            game, runNameReading(game, facts, gameLayoutCode(game, facts), true, false));
        in.game = &run;
    }
    mounting::buildMountLines(state, in);
    // The game's own AUTOEXEC lines are judged where they are written, in the configuration file,
    // and told there once.
    GameSlot drivesOnly = game;
    drivesOnly.Autoexec = {};
    const bool hadDriveC = state.hasDriveLine(u'c');
    const qsizetype told = state.problems.size();
    mounting::guardSystemLocations(state, drivesOnly, {},
                                   platform::sandboxHolds() ? mounting::SandboxHolds::Yes
                                                            : mounting::SandboxHolds::No);
    // Without its drive C a game has nothing to start from: as with a missing folder, the run
    // does not start.
    if (hadDriveC && !state.hasDriveLine(u'c'))
        drives.systemFolder = state.problems.mid(told);
    state.missing << mounting::missingHostPaths(state.allLines());
    state.missing.removeDuplicates();
    return drives;
}

// A run whose drives are not all there is not started: the user learns which drive and path.
EmulatorRun *refuseMissingDrives(const QStringList &missing)
{
    return refuse(QCoreApplication::translate("MountModul",
                                              "The game was not started: a drive's folder or disk "
                                              "image is missing."),
                  missing.join(QLatin1Char('\n')));
}

QString driveCNotGivenText()
{
    return QCoreApplication::translate("MountModul",
                                       "The game was not started: the folder of its drive C "
                                       "cannot be given to DOSBox.");
}

// Drive C and the program (or the Toolbox information program) of the command-line route, as
// "-c" commands, or as mount lines for the Vadi build. Empty when they could be added, otherwise
// what the user is to be told, with its `detail`.
QString addCommandLineRoute(CommandLine &line, mounting::MountState &state,
                            const RunRequest &request, const GameSlot &game,
                            const EmulatorFacts &facts, QString &detail)
{
    const bool vadi = core::vadiInUse();
    QStringList commands;

    if (game.PathToGameFldr.trimmed().isEmpty())
        return core::FolderNotGivenText();
    {
        mounting::MountInputs in;
        in.emulator = facts;
        mounting::MountState scratch;
        if (mounting::quotedDriveCPath(game.PathToGameFldr.toString(), in, scratch).isEmpty()) {
            detail = scratch.driveCRefused.join(QLatin1Char('\n'));
            return driveCNotGivenText();
        }
    }
    QString problem;
    const QString mount
        = folderMountCommand(QStringLiteral("c"), game.PathToGameFldr.toString(), facts, &problem);
    if (mount.isEmpty())
        return problem;
    commands << mount << QStringLiteral("c:");

    if (!request.startsInformationProgram()) {
        if (game.GameExefile.trimmed().isEmpty())
            return core::FileNotGivenText();
        // DOS knows a long name, or one with blanks, only by the short name DOSBox gives it.
        // The standard profile's run loads its layout; another game's run on this road loads
        // none of its own.
        const mounting::NameReading reading = request.slot == 0
            ? standardRunNameReading(game, facts)
            : mounting::NameReading {facts, 0};
        const QString program
            = mounting::startableDosName(platform::fullHostPath(game.PathToGameFldr.toString()),
                                         game.GameExefile.trimmed(), reading);
        if (program.isEmpty())
            return core::NotaDosNameText();
        commands << QStringLiteral("call ") + dosText(program);
    } else {
        const QString toolbox = mounting::refreshToolboxCopy();
        if (toolbox.isEmpty())
            return core::FolderNotGivenText();
        const QString &letter = request.toolbdrvl;
        // The Vadi build's standard profile may mount the Toolbox itself already.
        if (!vadi || !slotAt(0).MountToolboxDoit) {
            const QString toolboxMount = folderMountCommand(letter, toolbox, facts, &problem);
            if (toolboxMount.isEmpty())
                return problem;
            // Before the change to drive C, where a MOUNT.BAT of the game would answer "mount".
            commands.insert(commands.indexOf(QStringLiteral("c:")), toolboxMount);
        }
        // Our own DB-INFO.BAT stands in for an information program the copy does not hold.
        const bool ownProgram
            = mounting::findInFolder(platform::fullHostPath(toolbox), QStringLiteral("TOLBREK.EXE"))
                  .isEmpty();
        commands << letter.toUpper()
                + (ownProgram ? QStringLiteral(":\\DB-INFO.BAT")
                              : QStringLiteral(":\\TOLBREK.EXE"));
    }

    if (vadi) {
        for (const QString &command : std::as_const(commands))
            state.addLine(command);
    } else {
        // As in a run with a configuration file, secure mode goes on right before the program
        // starts, whatever the preference: "-securemode" acts only after the "-c" commands.
        if (core::takesSecureMode(facts.vv))
            commands.insert(commands.size() - 1,
                            core::secureModeCommand(facts, QStringLiteral("z")));
        addCommands(line, commands);
    }
    return {};
}

// Writes the configuration file the run reads, from the slot itself or from the run's own copy
// of it. False when it could not be written (the writer has told the user); nothing may be started
// then.
bool writeConfiguration(const RunRequest &request, const mounting::MountState &drives,
                        const GameSlot *copy, const EmulatorFacts &facts, QString *path,
                        QStringList *gameDriveLines = nullptr)
{
    ConfRunFlags flags = ConfRunFlags::forRun(request, drives);
    flags.emulator = facts;
    if (!takeMountLines(flags, drives, kSubprogram))
        return false;
    const ConfWriteResult result
        = copy ? writeConfForRun(request.slot, *copy, flags) : writeConfForRun(request.slot, flags);
    if (!result.ok())
        return false;
    if (path)
        *path = QFileInfo(result.path).absoluteFilePath();
    if (gameDriveLines)
        *gameDriveLines = result.gameDriveLines;
    return true;
}

// The run of `request` on the slot itself, or on `copy`, the run's own copy of it: nothing of a
// copy's run is kept in the slot.
EmulatorRun *runOn(const RunRequest &request, std::optional<GameSlot> copy)
{
    updateNumericVersion();
    const qint64 g = request.slot;
    if (!hasSlot(g))
        return refuse(core::errorMessage(core::FailureKind::OutOfBounds, kSubprogram));
    // An opened program runs on a copy of the standard profile with its own folder and program:
    // the profile keeps its own for the next run.
    if (request.startsOpenedProgram()) {
        if (!copy)
            copy = slotAt(g);
        copy->PathToGameFldr = request.openedFolder;
        copy->GameExefile = request.openedProgram;
    }
    const bool onCopy = copy.has_value();
    GameSlot &game = onCopy ? *copy : App.Games[std::size_t(g)];
    // A built-in entry whose program the user has not put into the Toolbox folder has nothing to
    // start; the user learns which file belongs where.
    if (!request.startsInformationProgram() && !request.testsMounts()) {
        const QString missing = mounting::toolboxEntryProblem(g);
        if (!missing.isEmpty())
            return refuse(missing);
    }
    const bool vadi = core::vadiInUse();
    const bool commandLineRoute = !request.writesConfiguration();
    CommandLine line = executableForCurrentVariant();
    if (!line.canStart()) {
        return refuse(line.error.isEmpty() ? emulator::CantFindDosbText() : line.error,
                      line.program);
    }
    // Written for the emulator that starts, whatever the chosen variant says it is.
    const EmulatorFacts facts = factsOfEmulatorAt(line.program, EmulatorFacts::fromApp());

    if (game.startmapper)
        line.arguments << QStringLiteral("-startmapper");
    if (commandLineRoute) {
        // With a configuration file of the run the file switches secure mode on, after its
        // mounts; on the command line the switch works, as DOSBox's own [autoexec] is not used.
        if (core::takesSecureMode(facts.vv) && App.Securemode)
            line.arguments << QStringLiteral("-securemode");
        // "-noautoexec" would skip the [autoexec] of the run's own file as well: it only keeps
        // the [autoexec] of the user's own DOSBox configuration out of a run without a file.
        if (g == 0 || !game.RunAutoexec)
            line.arguments << QStringLiteral("-noautoexec");
    }

    // Each folder is walked for its links once for the whole preparation.
    const mounting::WalksRemembered oneWalkEach;
    // A walk of the drives' folders the user stopped stops the start: it was asked for, and no
    // run starts on folders the guard has not looked through to their end.
    const quint64 stoppedBefore = mounting::stoppedWalks();
    const auto walkStopped = [stoppedBefore] { return mounting::stoppedWalks() != stoppedBefore; };
    RunDrives drives = buildRunDrives(request, game, facts);
    if (walkStopped())
        return nullptr;
    if (!drives.state.driveCRefused.isEmpty())
        return refuse(driveCNotGivenText(), drives.state.driveCRefused.join(QLatin1Char('\n')));
    if (!drives.systemFolder.isEmpty()) {
        // The detail says why: a system folder, or a link in its folder that leads out of it.
        return refuse(QCoreApplication::translate("MountModul",
                                                  "The game was not started: its drive C cannot "
                                                  "be given to DOS."),
                      drives.systemFolder.join(QLatin1Char('\n')));
    }
    if (!drives.state.missing.isEmpty())
        return refuseMissingDrives(drives.state.missing);
    tellMountProblems(drives.state.problems);

    if (g == 0 && core::takesKeyboardLayout(facts.vv)) {
        // The keyboard code follows the standard profile's layout; it is not stored.
        const qint64 mode = game.KbdLayoutlistindex;
        const QString keyboard = keyboardCommand(game, facts, vadi);
        line.arguments << keyboardSettingArguments(game, facts);
        if (vadi && !(mode == 0 && core::keyboardLayoutLacksAuto(facts.vv)))
            drives.state.addLine(keyboard);
        else
            addCommand(line, keyboard);
    }

    if (!commandLineRoute) {
        QString confPath;
        QStringList gameDriveLines;
        if (!writeConfiguration(request, drives.state, onCopy ? &game : nullptr, facts, &confPath,
                                &gameDriveLines)
            || walkStopped())
            return nullptr;
        line.arguments << QStringLiteral("-conf") << confPath;
        // The run is given the drives the user chose; of the game's own lines that the file
        // keeps, only the images the user chose.
        line.ownDriveLines = drives.state.allLines();
        line.gameDriveLines = gameDriveLines;
        line.chosenImages = mounting::chosenImages(
            game, mounting::findFolderImages(game, {}, nullptr, core::cueTrackNames(facts)),
            QString());
    } else {
        QString detail;
        const QString problem
            = addCommandLineRoute(line, drives.state, request, game, facts, detail);
        if (!problem.isEmpty())
            return refuse(problem, detail);
        if (vadi
            && (!writeConfiguration(request, drives.state, onCopy ? &game : nullptr, facts, nullptr)
                || walkStopped()))
            return nullptr;
    }

    // A listed game is named by its title; the rest by the program they start.
    QString name;
    if (g == 0)
        name = request.openedProgram.isEmpty() ? game.GameExefile.toString().trimmed()
                                               : QFileInfo(request.openedProgram).fileName();
    EmulatorRun *run = startRun(line, g, name);
    if (run)
        rememberGame(App.Remember, g, request.list);
    return run;
}

} // namespace

EmulatorRun *runGame(const RunRequest &request)
{
    return runOn(request, std::nullopt);
}

EmulatorRun *runGame(const RunRequest &request, const GameSlot &copy)
{
    return runOn(request, copy);
}

void rememberGame(std::array<qint64, 6> &remember, qint64 slot, core::LeftBarList currentList)
{
    // 0 marks an empty place, so the standard profile is no entry of the list.
    if (slot <= 0 || currentList != core::LeftBarList::UsersGames)
        return;
    for (const qint64 known : remember) {
        if (known == slot)
            return;
    }
    if (remember[5] != 0) {
        for (std::size_t i = 0; i + 1 < remember.size(); ++i)
            remember[i] = remember[i + 1];
        remember[5] = 0;
    }
    for (qint64 &place : remember) {
        if (place == 0) {
            place = slot;
            return;
        }
    }
}

EmulatorRun *testMountCommands()
{
    return runGame(RunRequest::mountTest(App.CurrentSelGame, App.CurrentSelList));
}

EmulatorRun *runToolboxInformation()
{
    return runGame(RunRequest::informationProgram(App.CurrentSelGame, App.CurrentSelList));
}

EmulatorRun *runOpenedProgram(const QString &folder, const QString &program)
{
    if (App.Games.empty())
        return nullptr;
    return runGame(RunRequest::opened(App.CurrentSelList, folder, program));
}

EmulatorRun *runOpenedProgram(const QString &folder, const QString &program,
                              const GameSlot &standard)
{
    if (App.Games.empty())
        return nullptr;
    return runGame(RunRequest::opened(App.CurrentSelList, folder, program), standard);
}

} // namespace emulator
