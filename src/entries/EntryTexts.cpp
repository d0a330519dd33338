/*
 * Looks each message up through Qt's translator at every call, so a text asked for after a
 * language change comes in the new language. The English text and the key after it both belong to
 * the lookup; without a match the English comes back.
 */
#include "entries/EntryTexts.h"

#include <QCoreApplication>

// One line per text keeps the table readable.
// clang-format off
namespace entries {
QString NotDosProgramText() { return QCoreApplication::translate("EntryTexts", "Not a DOS executable file.", "NotDosProgramText"); }
QString NoProgramThereText() { return QCoreApplication::translate("EntryTexts", "There is no program \"%1\" that can be read.", "NoProgramThereText"); }
QString ListProtectedText() { return QCoreApplication::translate("EntryTexts", "The games list cannot be changed now.", "ListProtectedText"); }
// listProtectedDetail swaps #RestoreItem for the menu captions, so a translation must keep that
// mark exactly.
QString ListProtectedDetailText() { return QCoreApplication::translate("EntryTexts", "The games list was not read whole, so Morvalinth protects it from being written over and neither adds nor removes games. Restore a copy of the games list with '#RestoreItem', or repair the file, then start Morvalinth again.", "ListProtectedDetailText"); }
QString NoRoomForGameText() { return QCoreApplication::translate("EntryTexts", "No further game can be added: the games list holds as many games as Morvalinth can keep.", "NoRoomForGameText"); }
QString ProfileCleanupFailedText() { return QCoreApplication::translate("EntryTexts", "The game was removed, but its folder in 'Configurations' could not be cleaned up.", "ProfileCleanupFailedText"); }
} // namespace entries
// clang-format on
