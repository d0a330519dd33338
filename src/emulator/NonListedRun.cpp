#include "emulator/NonListedRun.h"

#include "core/App.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/TextCleanup.h"
#include "core/VersionAbilities.h"
#include "core/VersionNumbers.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/Launcher.h"
#include "emulator/RunCommands.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunSupport.h"
#include "mounting/DosShortNames.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "mounting/SelectedGameInputs.h"
#include "platform/PathForms.h"

using core::updateNumericVersion;

namespace emulator {

CommandLine anotherGameCommandLine()
{
    CommandLine line = executableForCurrentVariant();
    if (!line.canStart() || App.Games.empty())
        return line;
    const GameSlot &slot = App.Games[0];
    const EmulatorFacts facts = factsOfEmulatorAt(line.program, EmulatorFacts::fromApp());

    // Without a folder or a program there is nothing to run; say so instead of starting DOSBox
    // on a command line that cannot work.
    const QString folder = core::removeDoubledVolumes(slot.PathToGameFldr.trimmed());
    if (folder.isEmpty()) {
        line.error = core::FolderNotGivenText();
        return line;
    }
    if (slot.GameExefile.trimmed().isEmpty()) {
        line.error = core::FileNotGivenText();
        return line;
    }
    QString problem;
    const QString mount = folderMountCommand(QStringLiteral("c"), folder, facts, &problem);
    if (mount.isEmpty()) {
        line.error = problem;
        return line;
    }
    // DOSBox-X takes its keyboard layout as the setting a game's file would hold: at its prompt
    // it would have tried its own default first, without a host layout to find.
    line.arguments << keyboardSettingArguments(slot, facts);
    addCommand(line, mount);
    if (slot.MountRamdiskDoIt && App.RamDiskAvailable) {
        mounting::MountInputs in = mounting::gameInputs(core::kStandardProfileSlot);
        // Its path is read by the emulator at the path, as drive C's is.
        in.emulator = facts;
        mounting::MountState scratch;
        scratch.addLine(mount);
        mounting::addRamDisk(scratch, in);
        scratch.lines.removeFirst();
        addCommands(line, mountCommands(scratch.lines));
        tellMountProblems(scratch.problems);
    }
    // Every drive is mounted and every setting given while DOS is on the emulator's own drive: on
    // drive C a MOUNT.BAT or CONFIG.BAT of the game would answer them.
    addCommand(line, frameskipCommand(facts, slot.frameskip));
    addCommand(line, QStringLiteral("c:"));

    const QString machine = machineArgument(slot.machinetype.toString(), facts);
    if (!machine.isEmpty())
        line.arguments << QStringLiteral("-machine") << machine;
    if (core::takesSecureMode(facts.vv) && App.Securemode)
        line.arguments << QStringLiteral("-securemode");
    if (slot.startmapper)
        line.arguments << QStringLiteral("-startmapper");
    line.arguments << QStringLiteral("-noautoexec");

    // DOS knows a long name, or one with blanks, only by the short name DOSBox gives it.
    const QString exeFile
        = mounting::startableDosName(platform::fullHostPath(folder), slot.GameExefile.trimmed(),
                                     standardRunNameReading(slot, facts));
    if (exeFile.isEmpty()) {
        line.error = core::NotaDosNameText();
        return line;
    }
    QString program = QStringLiteral("call ") + dosText(exeFile);
    const QString parameter = dosText(slot.GameParamsText[0].toString()).trimmed();
    if (!parameter.isEmpty()) {
        program += QLatin1Char(' ') + parameter;
        if (const QString cut = cutParametersText(exeFile, QLatin1Char(' ') + parameter);
            !cut.isEmpty())
            core::showWarning(cut);
        if (const QString hidden = hiddenParametersText(exeFile, parameter); !hidden.isEmpty())
            core::showWarning(hidden);
    }
    // Secure mode goes on right before the program, as for a listed game: "-securemode" acts only
    // after the "-c" commands, and the program's batch file could mount anything before that.
    if (core::takesSecureMode(facts.vv))
        addCommand(line, core::secureModeCommand(facts, QStringLiteral("z")));
    addCommand(line, program);
    return line;
}

EmulatorRun *runUnlistedProgram()
{
    if (core::vadiInUse()) {
        // The Vadi build's configuration carries the run; it is written for this job.
        runUnlistedProgramInVadi();
        return nullptr;
    }
    if (App.Games.empty())
        return nullptr;
    updateNumericVersion();
    const CommandLine line = anotherGameCommandLine();
    if (!line.error.isEmpty()) {
        // A missing emulator is named by its path; the other failures speak for themselves.
        const bool emulatorMissing = line.error == emulator::CantFindDosbText();
        core::showWarning(line.error, emulatorMissing ? line.program : QString());
        return nullptr;
    }
    return startRun(line, 0, App.Games[0].GameExefile.toString().trimmed());
}

} // namespace emulator
