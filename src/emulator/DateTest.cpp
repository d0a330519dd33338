#include "emulator/DateTest.h"

#include "emulator/RunCommands.h"
#include "settings/autoexec/AutoexecTexts.h"

namespace emulator {

CommandLine dateTestCommandLine(int month, int day, int year)
{
    CommandLine line = executableForCurrentVariant();
    if (!line.canStart())
        return line;
    // The messages are translations: they must not end the echo or name a batch variable.
    const auto echo = [](const QString &text) { return QStringLiteral("@echo ") + dosText(text); };
    addCommands(line,
                {echo(settings::AeDbDateMvRespond1()), QStringLiteral("@date"),
                 echo(settings::AeDbDateMvRespond2()),
                 QStringLiteral("date %1-%2-%3").arg(month).arg(day).arg(year),
                 echo(settings::AeDbDateMvRespond3()), QStringLiteral("date"),
                 QStringLiteral("pause"), QStringLiteral("exit")});
    return line;
}

} // namespace emulator
