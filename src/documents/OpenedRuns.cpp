#include "documents/OpenedRuns.h"

#include "documents/DocumentRouting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/TextCleanup.h"
#include "core/VersionAbilities.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "emulator/EmulatorRun.h"
#include "emulator/Launcher.h"
#include "emulator/PlainRun.h"
#include "emulator/RunCommands.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunGame.h"
#include "emulator/RunSupport.h"
#include "mounting/DosShortNames.h"
#include "mounting/MountPaths.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "platform/PathForms.h"
#include "platform/TextCompare.h"

namespace documents {

namespace {

// The command after the mount. A program chosen from the mounted folder `folder` (empty for an
// image, whose files are not listed) starts by the name DOS knows it by; empty, with `problem`
// set, when DOS cannot reach it.
QString modeCommand(const MountChoice &choice, const QString &folder, QString *problem)
{
    if (choice.mode == ListDirectory)
        return QStringLiteral("dir /p");
    if (choice.mode != RunProgram || choice.program.isEmpty())
        return {};
    if (folder.isEmpty())
        return emulator::dosText(choice.program);
    // The run is one of the standard profile, with its keyboard layout.
    const mounting::NameReading reading = hasSlot(core::kStandardProfileSlot)
        ? emulator::standardRunNameReading(slotAt(core::kStandardProfileSlot),
                                           emulator::factsOfRunEmulator())
        : mounting::NameReading {emulator::factsOfRunEmulator(), 0};
    const QString program = mounting::startableDosName(folder, choice.program, reading);
    if (program.isEmpty()) {
        if (problem)
            *problem
                = core::NotaDosNameText() + QLatin1Char('\n') + core::toSingleLine(choice.program);
        return {};
    }
    return QStringLiteral("call ") + emulator::dosText(program);
}

QString sizeOption(const ImageGeometry &geometry)
{
    if (!geometry.use || badGeometryField(geometry))
        return {};
    return QStringLiteral(" -size ") + geometry.bytesPerSector + QLatin1Char(',') + geometry.sectors
        + QLatin1Char(',') + geometry.heads + QLatin1Char(',') + geometry.cylinders;
}

void replaceMachine(emulator::CommandLine &line, const QString &machine)
{
    const QString argument = emulator::machineArgument(machine, emulator::factsOfRunEmulator());
    const qsizetype at = line.arguments.indexOf(QStringLiteral("-machine"));
    if (at >= 0 && at + 1 < line.arguments.size()) {
        line.arguments[at + 1] = argument;
    } else if (!argument.isEmpty()) {
        line.arguments << QStringLiteral("-machine") << argument;
    }
}

// The plain run of the standard profile with `commands` after its own, built on `setup`, the
// run's own copy of the profile; `machine`, when given, is this run's. `name` is what the run is
// known by (the item opened).
emulator::EmulatorRun *startPlainRunWith(const QStringList &commands, emulator::PlainRunSetup setup,
                                         const QString &machine, const QString &name)
{
    if (App.Games.empty())
        return nullptr;
    if (!machine.isEmpty())
        setup.standard.machinetype = machine;
    mounting::MountState drives;
    QStringList problems;
    emulator::CommandLine line = emulator::plainDosboxCommandLine(setup, drives, &problems);
    emulator::tellMountProblems(problems);
    if (!machine.isEmpty() && !core::vadiInUse())
        replaceMachine(line, machine);
    if (core::vadiInUse()) {
        for (const QString &command : commands)
            drives.addLine(command);
        emulator::ConfRunFlags flags = emulator::ConfRunFlags::fromApp(drives);
        if (!emulator::takeMountLines(flags, drives, QStringLiteral("app.OpenedItem"))
            || !emulator::writeConfForRun(core::kStandardProfileSlot, setup.standard, flags).ok())
            return nullptr;
    } else {
        emulator::addCommands(line, commands);
    }
    return emulator::startRun(line, 0, name);
}

// The stored standard profile for one run; the base drive C joins it when `withBaseDriveC` and
// the preference both ask for it.
emulator::PlainRunSetup plainSetup(bool withBaseDriveC)
{
    emulator::PlainRunSetup setup = emulator::PlainRunSetup::fromApp();
    setup.includeDriveC = withBaseDriveC && setup.includeDriveC;
    return setup;
}

} // namespace

QString quotedDosPath(const QString &path, QString *problem)
{
    // A tab inside the quotes reaches DOSBox as it is (measured with 0.74-3, in -c commands and
    // in [autoexec] alike); the rest is named as the user would look for it in the name.
    QString withoutTabs = path;
    withoutTabs.remove(QLatin1Char('\t'));
    if (const QString character = mounting::unreadableCharacter(withoutTabs);
        !character.isEmpty()) {
        if (problem)
            *problem = QCoreApplication::translate("OpenedRuns",
                                                   "DOSBox cannot take a path that holds %1:")
                           .arg(character)
                + QLatin1Char('\n') + core::shownName(path);
        return {};
    }
    QString quoted = path;
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString quotedDrivePath(const QString &path, mounting::PathUse use, QString *problem)
{
    const EmulatorFacts facts = emulator::factsOfRunEmulator();
    QString withoutTabs = path;
    withoutTabs.remove(QLatin1Char('\t'));
    if (const QString character = mounting::unreadableCharacter(withoutTabs, use, facts);
        !character.isEmpty()) {
        if (problem)
            *problem = QCoreApplication::translate("OpenedRuns",
                                                   "DOSBox cannot take a path that holds %1:")
                           .arg(character)
                + QLatin1Char('\n') + core::shownName(path);
        return {};
    }
    const QString form = mounting::mountableForm(path, use, facts);
    const qint64 limit = mounting::pathLengthLimit(facts, use);
    if (limit > 0 && form.toUtf8().size() >= limit) {
        if (problem)
            *problem
                = QCoreApplication::translate(
                      "OpenedRuns",
                      "The path is too long for this DOSBox (%1 bytes; it takes fewer than %2):")
                      .arg(form.toUtf8().size())
                      .arg(limit)
                + QLatin1Char('\n') + core::shownName(path);
        return {};
    }
    return quotedDosPath(form, problem);
}

QString openedRunCdLetter()
{
    if (!App.Games.empty()) {
        const QString letter = App.Games[0].cddrive[0].trimmed().toLower();
        if (letter.size() == 1 && letter.at(0) >= QLatin1Char('d')
            && letter.at(0) <= QLatin1Char('z'))
            return letter;
    }
    return QStringLiteral("d");
}

QString openedRunSecureMode()
{
    core::updateNumericVersion();
    if (core::vadiInUse())
        return {};
    const EmulatorFacts facts = emulator::factsOfRunEmulator();
    if (!core::takesSecureMode(facts.vv))
        return {};
    return core::secureModeCommand(facts, QStringLiteral("z"));
}

QStringList folderRunCommands(const QString &folder, bool writable, bool windows,
                              const MountChoice &choice, const QString &cdLetter, QString *problem,
                              const QString &secureMode)
{
    const QString quoted = quotedDrivePath(folder, mounting::PathUse::Folder, problem);
    if (quoted.isEmpty())
        return {};
    QStringList commands;
    // Windows 3.x starts from drive C only.
    windows = windows && writable;
    if (writable) {
        commands << QStringLiteral("mount c ") + quoted << QStringLiteral("c:");
        if (windows) {
            commands << QStringLiteral("cd WINDOWS");
            if (!secureMode.isEmpty())
                commands << secureMode;
            commands << QStringLiteral("WIN.COM");
        }
    } else {
        commands << QStringLiteral("mount %1 %2 -t cdrom").arg(cdLetter, quoted)
                 << cdLetter + QLatin1Char(':');
    }
    if (windows)
        return commands;
    QString unreachable;
    const QString follow = modeCommand(choice, folder, &unreachable);
    if (!unreachable.isEmpty()) {
        if (problem)
            *problem = unreachable;
        return {};
    }
    if (!secureMode.isEmpty() && choice.mode == RunProgram && !follow.isEmpty())
        commands << secureMode;
    if (!follow.isEmpty())
        commands << follow;
    return commands;
}

QStringList imageRunCommands(const QString &image, const MountChoice &choice,
                             const QString &cdLetter, QString *problem, const QString &secureMode)
{
    // DOSBox-X boots a floppy only from a drive mounted before; the others' BOOT opens the image
    // by a path of its own.
    const bool bootsMountedFloppy = choice.kind == FloppyImage && choice.boot
        && core::familyOf(emulator::factsOfRunEmulator()) == core::EmulatorFamily::DOSBoxX;
    const mounting::PathUse use = choice.kind == FloppyImage && choice.boot && !bootsMountedFloppy
        ? mounting::PathUse::BootFloppy
        : choice.kind == FloppyImage || choice.kind == HardDiskImage ? mounting::PathUse::DiskImage
                                                                     : mounting::PathUse::CdImage;
    const QString quoted = quotedDrivePath(image, use, problem);
    if (quoted.isEmpty())
        return {};
    QStringList commands;
    const QString size = sizeOption(choice.geometry);
    switch (choice.kind) {
    case FloppyImage:
        if (bootsMountedFloppy) {
            // By its BIOS number, which boots an image with a file system and one without.
            commands << QStringLiteral("imgmount 0 ") + quoted
                    + QStringLiteral(" -t floppy -fs none") + size
                     << QStringLiteral("boot -l a");
        } else if (choice.boot) {
            commands << QStringLiteral("boot ") + quoted + QStringLiteral(" -l a");
        } else {
            commands << QStringLiteral("imgmount a ") + quoted + QStringLiteral(" -t floppy") + size
                     << QStringLiteral("a:");
        }
        break;
    case HardDiskImage:
        if (choice.boot) {
            // DOSBox 0.74 boots a hard disk only from its BIOS drive, mounted without a file
            // system.
            commands << QStringLiteral("imgmount 2 ") + quoted + QStringLiteral(" -t hdd -fs none")
                    + size
                     << QStringLiteral("boot -l c");
        } else {
            commands << QStringLiteral("imgmount c ") + quoted + QStringLiteral(" -t hdd") + size
                     << QStringLiteral("c:");
        }
        break;
    default:
        commands << QStringLiteral("imgmount %1 %2 -t iso").arg(cdLetter, quoted)
                 << cdLetter + QLatin1Char(':');
        break;
    }
    const QString follow = modeCommand(choice, {}, problem);
    if (!secureMode.isEmpty() && choice.mode == RunProgram && !follow.isEmpty() && !choice.boot)
        commands << secureMode;
    if (!follow.isEmpty())
        commands << follow;
    return commands;
}

void storeMountChoice(const MountChoice &choice, bool image)
{
    if (image)
        App.IncludeCinPlainDOSbox = choice.includeDriveC;
    if (App.Games.empty())
        return;
    const GameSlot &standard = App.Games[0];
    const bool machineChanged = !choice.machine.isEmpty() && standard.machinetype != choice.machine;
    if (!machineChanged && standard.MountToolboxDoit == choice.toolbox)
        return;
    editSlot(0, [&choice, machineChanged](GameSlot &g) {
        if (machineChanged)
            g.machinetype = choice.machine;
        g.MountToolboxDoit = choice.toolbox;
    });
}

emulator::EmulatorRun *runOpenedFolder(const QString &folder, bool windows,
                                       const MountChoice &choice)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        core::showWarning(
            QCoreApplication::translate("OpenedRuns", "The folder is no longer there."), folder);
        return nullptr;
    }
    QString problem;
    const QStringList commands = folderRunCommands(
        info.absoluteFilePath(), info.isWritable(), windows && info.isWritable(), choice,
        openedRunCdLetter(), &problem, openedRunSecureMode());
    if (commands.isEmpty()) {
        core::showWarning(problem);
        return nullptr;
    }
    // The folder is drive C itself: the base drive C stays out, its saved setting as it was.
    // Windows gets the card of the emulator at the path, which may not be the one examined.
    const QString machine = windows && info.isWritable()
        ? windowsMachine(emulator::factsOfRunEmulator().vv)
        : QString();
    return startPlainRunWith(commands, plainSetup(false), machine,
                             QDir(info.absoluteFilePath()).dirName());
}

emulator::EmulatorRun *runOpenedImage(const QString &image, const MountChoice &choice)
{
    const QFileInfo info(image);
    if (!info.isFile()) {
        core::showWarning(
            QCoreApplication::translate("OpenedRuns", "The disk image is no longer there."), image);
        return nullptr;
    }
    const MountChoice checked = applyMountRules(choice, true);
    QString problem;
    const QStringList commands = imageRunCommands(
        info.absoluteFilePath(), checked, openedRunCdLetter(), &problem, openedRunSecureMode());
    if (commands.isEmpty()) {
        core::showWarning(problem);
        return nullptr;
    }
    // A hard-disk image is drive C itself; a boot takes no other drive.
    const bool driveC = checked.kind != HardDiskImage && !checked.boot;
    emulator::PlainRunSetup setup = plainSetup(driveC);
    // Nothing is mounted beside a booted disk: the guest owns the machine.
    if (checked.boot)
        setup.standard.MountToolboxDoit = false;
    return startPlainRunWith(commands, setup, {}, info.fileName());
}

qint64 listedGameOfProgram(const QString &programPath)
{
    // By name, as the question tells the user: a copy of a listed game's program elsewhere runs
    // that game with its settings. This is also why no "Add…" is offered for it.
    const QString wanted = QFileInfo(programPath).fileName();
    if (wanted.isEmpty())
        return -1;
    qint64 found = -1;
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    for (qint64 slot = 1; slot <= last; ++slot) {
        // A game removed this session keeps its values in its slot until the list is read again:
        // it is listed no more, and its folders may be gone.
        const GameSlot &game = App.Games[std::size_t(slot)];
        if (!game.GameHasBeenDeleted && platform::sameText(game.GameExefile, wanted))
            found = slot;
    }
    return found;
}

emulator::EmulatorRun *runOpenedProgramFile(const QString &programPath)
{
    const QFileInfo info(programPath);
    if (!info.isFile()) {
        core::showWarning(
            QCoreApplication::translate("OpenedRuns", "The program is no longer there."),
            programPath);
        return nullptr;
    }
    const qint64 listed = listedGameOfProgram(programPath);
    if (listed > 0) {
        return emulator::runGame(emulator::RunRequest::game(listed, App.CurrentSelList));
    }
    if (App.Games.empty())
        return nullptr;
    QString problem;
    if (quotedDosPath(info.absoluteFilePath(), &problem).isEmpty()) {
        core::showWarning(problem);
        return nullptr;
    }
    // The program runs without the standard profile's parameters and key mapper; the profile
    // keeps both.
    GameSlot standard = slotAt(core::kStandardProfileSlot);
    standard.GameParamsText[0].clear();
    standard.startmapper = false;
    return emulator::runOpenedProgram(info.absolutePath(), info.fileName(), standard);
}

} // namespace documents
