/*
 * Builds the command lines that name the emulator's own programs by full path, and tells which
 * commands a game's file could answer instead. Both depend on the emulator's family alone.
 */
#include "core/EmulatorPrograms.h"

#include <QStringList>

#include "core/Dialect.h"
#include "core/EmulatorFacts.h"

namespace core {

// Declared with the rest of the emulator's dialect; it is the path of CONFIG.
QString secureModeCommand(const EmulatorFacts &facts, const QString &systemDrive)
{
    // With "z" on DOSBox-X this gives "z:\system\config.com -securemode".
    return systemProgramPath(facts, systemDrive, QStringLiteral("config"))
        + QStringLiteral(" -securemode");
}

QString systemProgramPath(const EmulatorFacts &facts, const QString &systemDrive,
                          const QString &program)
{
    // The colon comes from here, so `systemDrive` has to be the bare letter.
    const QString folder = familyOf(facts) == EmulatorFamily::DOSBoxX
        ? QStringLiteral(":\\system\\")
        : QStringLiteral(":\\");
    return systemDrive + folder + program + QStringLiteral(".com");
}

bool fileAnswersCommand(const EmulatorFacts &facts, const QString &command)
{
    static const QStringList everywhere = {QStringLiteral("mount"), QStringLiteral("imgmount"),
                                           QStringLiteral("boot"), QStringLiteral("config")};
    // The comparison heeds letter case: "MOUNT" would fall through to false.
    if (everywhere.contains(command))
        return true;
    switch (familyOf(facts)) {
    case EmulatorFamily::Staging:
        return command == QLatin1String("attrib") || command == QLatin1String("choice");
    case EmulatorFamily::DOSBoxX:
        return command == QLatin1String("choice") || command == QLatin1String("delete");
    // Plain DOSBox adds nothing to the common four.
    case EmulatorFamily::PlainDOSBox:
        break;
    }
    return false;
}

} // namespace core
