#include "entries/EntryTexts.h"

#include <QCoreApplication>

namespace {

QString entryText(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("EntryTexts", englishDefault, name);
}

QString preferencesText(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("PreferencesModul", englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
namespace entries {
QString NotDosProgramText() { return entryText("Not a DOS executable File.", "NotDosProgramText"); }
QString PathToLongTitle() { return preferencesText("The path is too long.", "PathToLongTitle"); }
QString PathToLongText() { return preferencesText("The path given can't be mounted in DOSBox because it's too long.", "PathToLongText"); }
QString ListProtectedText() { return entryText("The games list cannot be changed now.", "ListProtectedText"); }
QString ListProtectedDetailText() { return entryText("The games list was not read whole, so Morvalinth protects it from being written over and neither adds nor removes games. Restore a copy of the games list (Games menu) or repair the file, then start Morvalinth again.", "ListProtectedDetailText"); }
QString NoRoomForGameText() { return entryText("No further game can be added: the games list holds as many games as Morvalinth can keep.", "NoRoomForGameText"); }
QString ProfileCleanupFailedText() { return entryText("The game was removed, but its folder in 'Configurations' could not be cleaned up.", "ProfileCleanupFailedText"); }
} // namespace entries
// clang-format on
