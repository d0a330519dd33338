/*
 * Holds the rules behind the RAM-disk dialog, apart from its widgets. A slot's stored fields
 * become a working value at opening, typed text is reduced to one letter, ramDiskProblem checks
 * the result against the letters already taken, and storeRamDiskValue writes it back. That last
 * step alone changes a slot, through editSlot; the other functions work on their arguments, except
 * that the letters in use also depend on the Toolbox letter kept in App.
 */
#include "windows/RamDiskChoice.h"

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/GameSlot.h"
#include "core/ProgramMessages.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountPaths.h"
#include "mounting/ToolboxDrive.h"
#include "windows/RunWindowTexts.h"

namespace windows {

namespace {

bool isDriveLetter(const QString &text)
{
    return text.size() == 1 && text.at(0).unicode() < 0x80 && text.at(0).isLetter();
}

bool driveSet(const GameSlot &game, std::size_t drive)
{
    // A drive counts only with the path that belongs to its kind: kind 1 with an empty Drivepathes
    // entry is not set, whatever ImgMntPathname holds.
    const qint64 kind = game.DrivesMntType[drive];
    return (kind == 1 && !game.Drivepathes[drive].isEmpty())
        || (kind == 2 && !game.ImgMntPathname[drive].isEmpty());
}

} // namespace

RamDiskValue storedRamDiskValue(const GameSlot &game)
{
    RamDiskValue value;
    value.mount = game.MountRamdiskDoIt;
    const QString stored = game.MountRamdiskAsDrive.trimmed();
    value.type = game.MountRamdiskAsType;
    if (stored.isEmpty())
        value.type = RamDiskHardDisk;
    if (value.type < RamDiskFloppy || value.type > RamDiskCdrom)
        value.type = RamDiskHardDisk;
    // A stored "d " is offered as "D", a stored "12" as "R" with its type kept if that is in
    // range.
    value.letter = isDriveLetter(stored) ? stored.toUpper() : QStringLiteral("R");
    return value;
}

void storeRamDiskValue(qint64 slot, const RamDiskValue &value)
{
    if (slot < 0 || slot >= qint64(App.Games.size()))
        return;
    // The comparison uses the raw stored text, so a stored "d" that was offered as "D" counts as a
    // change and is written in its clean form.
    const GameSlot &g = App.Games[std::size_t(slot)];
    if (g.MountRamdiskDoIt == value.mount && g.MountRamdiskAsType == value.type
        && g.MountRamdiskAsDrive == value.letter)
        return;
    editSlot(slot, [&value](GameSlot &game) {
        game.MountRamdiskAsDrive = value.letter;
        game.MountRamdiskAsType = value.type;
        game.MountRamdiskDoIt = value.mount;
    });
}

QString typedLetter(const QString &previous, const QString &typed)
{
    if (typed.isEmpty())
        return {};
    // The field may hold the old letter beside the new one: the one that differs is the new.
    QString found;
    // With "R" as `previous`, both "RE" and "ER" give "E": a letter equal to the old one is taken
    // only while no other was found. Of several new letters the last one wins; "5" yields none, so
    // "R" stays.
    for (const QChar c : typed) {
        const QString letter = QString(c).toUpper();
        if (!isDriveLetter(letter))
            continue;
        if (found.isEmpty() || letter != previous)
            found = letter;
    }
    return found.isEmpty() ? previous : found;
}

QStringList lettersInUse(const GameSlot &game)
{
    QStringList letters {QStringLiteral("C"), QStringLiteral("Z")};
    if (game.DrivesMntType[0] != 0)
        letters << QStringLiteral("A");
    if (game.DrivesMntType[2] != 0)
        letters << QStringLiteral("D");
    // The three CD-ROM drives are entries 3 to 5. Here a kind other than 0 is enough to take the
    // letter, even without a path, which is stricter than driveSet.
    for (int c = 0; c < 3; ++c) {
        if (game.DrivesMntType[3 + std::size_t(c)] != 0)
            letters << QString(mounting::cdLetter(game, c)).toUpper();
    }
    if (game.MountToolboxDoit)
        letters << mounting::toolboxLetter(App.MountToolboxasdrive).toUpper();
    letters.removeDuplicates();
    return letters;
}

QString ramDiskProblem(const RamDiskValue &value, const GameSlot &game)
{
    if (!value.mount)
        return {};
    if (!isDriveLetter(value.letter))
        return RamDiskLetterText();
    if (lettersInUse(game).contains(value.letter.toUpper()))
        return core::replacePlaceholder(RamDiskLetterUsedText(), u"#DrvLtr",
                                        value.letter.toUpper() + QLatin1Char(':'));
    return {};
}

QString cdLetterList(const GameSlot &game)
{
    QStringList letters;
    const char *names[] = {"D:", "E:", "F:"};
    // With entries 3 and 5 set and entry 4 not, the result is "D:, F:".
    for (std::size_t drive = 3; drive <= 5; ++drive) {
        if (driveSet(game, drive))
            letters << QLatin1String(names[drive - 3]);
    }
    return letters.join(QLatin1String(", "));
}

QString ramDiskHint(qint64 type, const GameSlot &game)
{
    const QString gap = QStringLiteral("\n\n");
    switch (type) {
    case RamDiskFloppy:
        if (game.DrivesMntType[0] == 0)
            return mounting::DriveMntRamdiskDescrFloppyText1();
        return mounting::DriveMntRamdiskDescrFloppyText1() + gap
            + mounting::DriveMntRamdiskDescrFloppyText2();
    case RamDiskHardDisk:
        return mounting::DriveMntRamdiskDescrHddText();
    case RamDiskCdrom: {
        const QString list = cdLetterList(game);
        if (list.isEmpty())
            return mounting::DriveMntRamdiskDescrCDText1() + gap
                + mounting::DriveMntRamdiskDescrCDText2();
        return mounting::DriveMntRamdiskDescrCDText1() + gap
            + core::replacePlaceholder(mounting::DriveMntRamdiskDescrCDText3(), u"#CdStr", list);
    }
    default:
        // RamDiskDialog::showHint takes an empty hint as a sign to leave the shown text alone.
        return {};
    }
}

int ramDiskPage(bool ramDiskAvailable)
{
    return ramDiskAvailable ? 0 : 1;
}

bool ramDiskControlsShown(bool ramDiskAvailable, bool storedMount)
{
    return ramDiskAvailable || storedMount;
}

QString ramDiskTitle(qint64 slot, const QString &gameTitle)
{
    if (slot == 0)
        return mounting::SetRamdriveTitle0();
    return core::replacePlaceholder(mounting::SetRamdriveTitle(), u"#GameTitle", gameTitle);
}

} // namespace windows
