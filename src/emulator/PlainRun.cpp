#include "emulator/PlainRun.h"

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/Messages.h"
#include "core/NumericVersion.h"
#include "core/ProgramMessages.h"
#include "core/ToolboxDriveLetter.h"
#include "core/VersionAbilities.h"
#include "core/VersionNumbers.h"
#include "emulator/AuxiliaryRuns.h"
#include "emulator/CommandLine.h"
#include "emulator/ConfigWriter.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/Launcher.h"
#include "emulator/RunCommands.h"
#include "emulator/RunExecutable.h"
#include "emulator/RunSupport.h"
#include "mounting/MountFolders.h"
#include "mounting/MountInputs.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "mounting/SelectedGameInputs.h"
#include "mounting/SystemLocationGuard.h"
#include "mounting/ToolboxDrive.h"

using core::updateNumericVersion;

namespace emulator {

namespace {

// The mount builders' inputs for the run's standard profile in a run without a listed game:
// whatever list the main window shows, such a run mounts the standard profile's drives.
mounting::MountInputs plainInputs(const GameSlot &standard, const EmulatorFacts &facts)
{
    mounting::MountInputs in = mounting::gameInputs(core::kStandardProfileSlot, standard);
    in.emulator = facts;
    in.list = core::LeftBarList::None;
    return in;
}

// Hands the lines the mount builders add to `scratch` over as they come: onto the command line,
// or into the run's drive list for the Vadi build's configuration file. The scratch state keeps
// them, so that a later builder sees which drive letters are taken.
class LineTaker
{
public:
    LineTaker(CommandLine &line, mounting::MountState &vadiDrives, QStringList *problems)
        : m_line(line)
        , m_vadiDrives(vadiDrives)
        , m_problems(problems)
    {
    }

    mounting::MountState scratch;

    // Returns how many lines were new.
    qsizetype take()
    {
        const QStringList fresh = scratch.lines.mid(m_taken);
        m_taken = scratch.lines.size();
        if (m_problems)
            *m_problems << scratch.problems;
        scratch.problems.clear();
        if (core::vadiInUse()) {
            for (const QString &text : fresh)
                m_vadiDrives.addLine(text);
        } else {
            addCommands(m_line, mountCommands(fresh));
        }
        return fresh.size();
    }

    // Leaves out the lines added since the last take when a folder or disk image they name is
    // not there, and tells which.
    void leaveOutMissing(const QString &home)
    {
        const QStringList missing = mounting::missingHostPaths(scratch.lines.mid(m_taken), home);
        if (missing.isEmpty())
            return;
        if (m_problems)
            *m_problems << missing;
        scratch.lines.resize(m_taken);
    }

private:
    CommandLine &m_line;
    mounting::MountState &m_vadiDrives;
    QStringList *m_problems;
    qsizetype m_taken = 0;
};

} // namespace

PlainRunSetup PlainRunSetup::fromApp()
{
    PlainRunSetup setup;
    if (hasSlot(core::kStandardProfileSlot))
        setup.standard = slotAt(core::kStandardProfileSlot);
    setup.includeDriveC = App.IncludeCinPlainDOSbox;
    return setup;
}

CommandLine plainDosboxCommandLine(QStringList *problems, DosboxHelp help,
                                   std::optional<bool> startMapper)
{
    PlainRunSetup setup = PlainRunSetup::fromApp();
    setup.help = help;
    setup.startMapper = startMapper;
    mounting::MountState vadiDrives;
    return plainDosboxCommandLine(setup, vadiDrives, problems);
}

CommandLine plainDosboxCommandLine(const PlainRunSetup &setup, mounting::MountState &vadiDrives,
                                   QStringList *problems)
{
    updateNumericVersion();
    const bool vadi = core::vadiInUse();
    CommandLine line = executableForCurrentVariant();
    if (!hasSlot(core::kStandardProfileSlot)) {
        core::showWarning(
            core::errorMessage(core::FailureKind::OutOfBounds, QStringLiteral("app.SetDosbox")));
        return line;
    }

    const EmulatorFacts facts = factsOfEmulatorAt(line.program, EmulatorFacts::fromApp());
    core::checkToolboxDriveLetter();
    const GameSlot &standard = setup.standard;
    const mounting::MountInputs in = plainInputs(standard, facts);
    LineTaker taker(line, vadiDrives, problems);

    // DOS changes to drive C after the run's other commands: there a file of the folder (a
    // MOUNT.BAT) would answer them in place of DOSBox's own programs.
    bool toDriveC = false;
    if (!App.BaseDrivecName.isEmpty() && setup.includeDriveC) {
        mounting::addBaseDriveC(taker.scratch, in);
        // A base drive C whose folder or overlay folder is gone (a stick pulled out) is left out
        // whole and told: plain DOSBox runs well without it, where DOS alone would say so, and
        // with its overlay alone gone the emulators write into the folder itself.
        taker.leaveOutMissing(in.home);
        toDriveC = taker.take() > 0 && !vadi;
    }

    mounting::addToolboxDrive(taker.scratch, in);
    taker.take();
    if (standard.MountRamdiskDoIt && App.RamDiskAvailable) {
        mounting::addRamDisk(taker.scratch, in);
        taker.take();
    }

    if (core::takesKeyboardLayout(facts.vv)) {
        // The keyboard code follows the standard profile's layout; it is not stored.
        const qint64 mode = standard.KbdLayoutlistindex;
        const bool commandLineOnly = vadi && mode == 0 && core::keyboardLayoutLacksAuto(facts.vv);
        const QString keyboard = keyboardCommand(standard, facts, vadi);
        line.arguments << keyboardSettingArguments(standard, facts);
        if (vadi && !commandLineOnly)
            vadiDrives.addLine(keyboard);
        else
            addCommand(line, keyboard);
    }

    if (!vadi) {
        const QString machine = machineArgument(standard.machinetype.toString(), facts);
        if (!machine.isEmpty())
            line.arguments << QStringLiteral("-machine") << machine;
        if (setup.startMapper.value_or(standard.startmapper))
            line.arguments << QStringLiteral("-startmapper");
        if (core::takesSecureMode(facts.vv) && App.Securemode)
            line.arguments << QStringLiteral("-securemode");
        addCommand(line, frameskipCommand(facts, standard.frameskip));
        const core::LanguageFile language = core::findLanguageFile();
        if (language.langexists) {
            // Staging takes a language by its name alone: it reads the first letters of a path
            // as one and loads nothing.
            const QString lang = core::takesOnlyOwnLanguages(facts)
                ? core::stagingLanguageName(facts, language.fullPath)
                : language.fullPath;
            if (!lang.isEmpty())
                line.arguments << QStringLiteral("-lang") << lang;
        } else if (App.UseLanguageFile && core::languageFileChosen(App.PathToLang)
                   && !core::takesOnlyOwnLanguages(facts) && problems) {
            // Chosen but gone (a stick pulled out, a file renamed): the run is in English.
            *problems << core::languageFileGoneText(App.PathToLang);
        }
    }

    if (toDriveC)
        addCommand(line, QStringLiteral("c:"));
    if (setup.help == DosboxHelp::Added)
        addHelpCommands(line, core::kStandardProfileSlot);
    return line;
}

PlainRunChoice storedPlainRunChoice()
{
    PlainRunChoice choice;
    choice.includeDriveC = App.IncludeCinPlainDOSbox;
    if (!App.Games.empty()) {
        const GameSlot &standard = App.Games[0];
        choice.machine = standard.machinetype.toString();
        choice.frameskip = standard.frameskip;
        choice.mountToolbox = standard.MountToolboxDoit;
    }
    return choice;
}

void storePlainRunChoice(const PlainRunChoice &choice)
{
    App.IncludeCinPlainDOSbox = choice.includeDriveC;
    if (App.Games.empty())
        return;
    const GameSlot &standard = App.Games[0];
    if (standard.machinetype == choice.machine && standard.frameskip == choice.frameskip
        && standard.MountToolboxDoit == choice.mountToolbox)
        return;
    editSlot(0, [&choice](GameSlot &g) {
        g.machinetype = choice.machine;
        g.frameskip = choice.frameskip;
        g.MountToolboxDoit = choice.mountToolbox;
    });
}

EmulatorRun *runPlainDosbox(const std::function<std::optional<PlainRunChoice>()> &runDialog,
                            DosboxHelp help)
{
    mounting::takeBaseDriveCNameIfPresent();
    // The dialog's own answer decides, never an answer left from an earlier time.
    std::optional<bool> startMapper;
    if (runDialog) {
        const std::optional<PlainRunChoice> choice = runDialog();
        if (!choice)
            return nullptr;
        storePlainRunChoice(*choice);
        startMapper = choice->startMapper;
    }
    if (App.Games.empty())
        return nullptr;

    PlainRunSetup setup = PlainRunSetup::fromApp();
    setup.help = help;
    setup.startMapper = startMapper;
    // The Vadi build's drives go into the run's own list; plainDosboxCommandLine adds each of
    // them once.
    mounting::MountState drives;
    QStringList problems;
    const CommandLine line = plainDosboxCommandLine(setup, drives, &problems);
    tellMountProblems(problems);

    // The standard profile's file; for the Vadi build it carries the run (written after the
    // command line was built, so that its drive and keyboard lines are in it).
    ConfRunFlags flags = ConfRunFlags::fromApp(drives);
    if (core::vadiInUse()) {
        if (!takeMountLines(flags, drives, QStringLiteral("app.RunDOSbox"))
            || !writeConfForRun(core::kStandardProfileSlot, flags).ok())
            return nullptr;
    } else {
        // DOSBox does not read this file in a plain run: its failure stops nothing.
        writeConfiguration(core::kStandardProfileSlot, flags);
    }
    return startRun(line, 0, core::shownVariantName(App.CurrentDOSbName));
}

} // namespace emulator
