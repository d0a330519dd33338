#include "emulator/RunExecutable.h"

#include "core/App.h"
#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "emulator/FoundEmulatorFacts.h"

using core::EmulatorVariant;

namespace emulator {

CommandLine executableForCurrentVariant()
{
    const EmulatorVariant variant = App.CurrentDOSbName;
    if (variant == EmulatorVariant::Boxer)
        return boxerCommandLine();
    if (variant == EmulatorVariant::DBGL)
        return dbglCommandLine();
    if (variant == EmulatorVariant::Vadi)
        return vadiCommandLine();
    if (variant == EmulatorVariant::Staging)
        return stagingCommandLine();
    CommandLine line = dosboxCommandLine();
    // Started without a configuration file of its own, DOSBox-X asks on its input for a working
    // folder; with nothing to read there it asks again without end and never reaches DOS. Every
    // run, help and list of it gets the switch that leaves the question out (builds that predate
    // it only warn of an unknown option). It is the emulator found at the path that asks, whatever
    // the variant the preferences keep: a DOSBox-X build may be installed as the plain "dosbox".
    if (line.canStart()
        && core::familyOf(factsOfEmulatorAt(line.program, EmulatorFacts::fromApp()))
            == core::EmulatorFamily::DOSBoxX)
        line.arguments << QStringLiteral("-nopromptfolder");
    return line;
}

EmulatorFacts factsOfRunEmulator()
{
    const CommandLine line = executableForCurrentVariant();
    return line.canStart() ? factsOfEmulatorAt(line.program, EmulatorFacts::fromApp())
                           : EmulatorFacts::fromApp();
}

core::CueTrackNames cueTrackNamesOfRun()
{
    return core::cueTrackNames(factsOfRunEmulator());
}

} // namespace emulator
