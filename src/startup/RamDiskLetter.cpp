/*
 * Replaces stored drive letters in place, slot by slot, leaving empty values alone.
 */
#include "startup/RamDiskLetter.h"

#include "core/App.h"

namespace FixesModul {

bool ramDiskLetterNeedsRepair(const QString &letter)
{
    if (letter.isEmpty())
        return false;
    // isLetter() alone would accept "Ä"; the 0x80 bound leaves A to Z in both cases.
    const bool startsWithLetter = letter.at(0).isLetter() && letter.at(0).unicode() < 0x80;
    if (letter.size() == 1)
        return !startsWithLetter;
    return !(letter.size() == 2 && startsWithLetter && letter.at(1) == u':');
}

void FixRamdiskDrvLttrMethod()
{
    for (GameSlot &slot : App.Games) {
        if (ramDiskLetterNeedsRepair(slot.MountRamdiskAsDrive))
            slot.MountRamdiskAsDrive = QStringLiteral("R");
    }
}

} // namespace FixesModul
