#include "emulator/DateTest.h"

#include "core/DosDate.h"
#include "core/TextCleanup.h"
#include "emulator/FoundEmulatorFacts.h"
#include "emulator/RunCommands.h"
#include "emulator/RunExecutable.h"
#include "settings/autoexec/AutoexecTexts.h"

namespace emulator {

CommandLine dateTestCommandLine(int month, int day, int year)
{
    CommandLine line = executableForCurrentVariant();
    if (!line.canStart())
        return line;
    // The messages are translations: they must not end the echo or name a batch variable, and DOS
    // shows only ASCII.
    const auto echo = [](const QString &text) {
        return QStringLiteral("@echo ") + dosText(core::toDosAscii(text));
    };
    // The test run starts without the game's configuration, with the emulator's own layout:
    // automatic where it has one, and with it the country of the host's language.
    // The emulator at the path reads the commands, whatever the variant the program examined.
    const EmulatorFacts facts = factsOfEmulatorAt(line.program, EmulatorFacts::fromApp());
    const QString setDate = keyboardLayoutSetting(0, facts, QString()) == QLatin1String("auto")
        ? core::dosDateCommandForAutomaticLayout(
            facts, core::hostLanguage(qEnvironmentVariable("LANG")), year, month, day)
        : core::dosDateCommand(facts, QString(), year, month, day);
    addCommands(line,
                {echo(settings::AeDbDateMvRespond1()), QStringLiteral("@date"),
                 echo(settings::AeDbDateMvRespond2()), setDate,
                 echo(settings::AeDbDateMvRespond3()), QStringLiteral("date"),
                 QStringLiteral("pause"), QStringLiteral("exit")});
    return line;
}

} // namespace emulator
