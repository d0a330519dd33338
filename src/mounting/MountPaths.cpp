#include "mounting/MountPaths.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>

#include "core/CodePage437.h"
#include "core/Dialect.h"
#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountState.h"
#include "platform/PathForms.h"

using core::EmulatorVariant;

namespace mounting {

namespace {

// A whole number in [low, high], or -1.
qint64 numberIn(const QString &text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok && value >= low && value <= high ? value : -1;
}

} // namespace

QString unreadableCharacter(const QString &path)
{
    // Named as the user would look for it in the folder's name: a tab shows as a mere gap.
    for (const QChar c : path) {
        const char16_t u = c.unicode();
        if (u == u'"')
            return QCoreApplication::translate("MountModul", "a double quote");
        if (u == u'\t')
            return QCoreApplication::translate("MountModul", "a tab");
        if (u == u'\n' || u == u'\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028
            || u == 0x2029)
            return QCoreApplication::translate("MountModul", "a line break");
    }
    if (core::hasControlCharacter(path))
        return QCoreApplication::translate("MountModul", "a control character");
    return {};
}

QString unreadableCharacter(const QString &path, PathUse use, const EmulatorFacts &emulator)
{
    if (const QString character = unreadableCharacter(path); !character.isEmpty())
        return character;
    if (core::familyOf(emulator) != core::EmulatorFamily::DOSBoxX)
        return {};
    if (path.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("MountModul", "a backslash");
    if (use != PathUse::Folder && path.endsWith(QLatin1Char(' ')))
        return QCoreApplication::translate("MountModul", "a blank at its end");
    return {};
}

qint64 pathLengthLimit(const EmulatorFacts &emulator, PathUse use)
{
    // Measured by the byte length of the full path with Debian's DOSBox 0.74-3, DOSBox-X
    // 2023.03.31 and DOSBox Staging 0.80.1, each started as the program starts it (DOSBox-X's
    // "-fastlaunch" lets it read a CD image of 251 bytes it crashes on otherwise): the shortest
    // path that overruns a buffer of the emulator, which aborts it ("buffer overflow detected", a
    // segmentation fault) or, in DOSBox-X, may go unseen; on
    // 0.74-3's disk images the shortest after which none of its start-up commands run. Staging
    // mounts longer folders but reads no file whose host path reaches 512 bytes: a folder leaves
    // room for an 8.3 name below it. Its images abort it from about 3807 bytes, a mark that moves
    // with the rest of the command; they stay well below it. BOOT opens a floppy image by a
    // path of its own: 0.74-3 aborts ("buffer overflow detected") from 469 bytes. Staging
    // overruns a buffer of 2,048 bytes with the line it prints before it opens the image
    // ("Opening image file: " and the path, in English), longest in its French translation: from
    // 2018 bytes there, 2019 in Italian and Spanish, 2020 in German and Polish, 2026 in Dutch,
    // 2027 in English and 2030 in Russian. It takes its language from the host's LANG or from
    // its "language" setting. Booted byte by byte in each language, with up to six variables
    // more in its environment, it booted every shorter path and segfaulted or quit unbooted from
    // there on; under valgrind the pointer it breaks is read from the limit on and never below.
    // The first byte over writes only the closing zero, harmless where that byte held zero
    // already: so its crash at 2027 in English seemed to come and go with the environment.
    // DOSBox-X boots a floppy only from a drive that IMGMOUNT mounted. DOSBox-X keeps a drive's
    // description ("local directory " or "isoDrive " and the path) in a field of 256 bytes, as
    // 0.74-3 does, but checks no length: a folder of 240 bytes and a CD image of 247 overrun it,
    // though it crashes only from 277 and 251 bytes. Watched in a debugger, the overrun first
    // lands in fields the drive sets again, then changes values it goes on using (a CD image of
    // 250 bytes moved the drive to another directory slot, with no word of it): the limits stop
    // at the first byte over the field. Its floppy images of 253 bytes put the closing zero on a
    // pointer in use. The other builds count as 0.74.
    switch (core::familyOf(emulator)) {
    case core::EmulatorFamily::DOSBoxX:
        return use == PathUse::Folder ? 240 : use == PathUse::CdImage ? 247 : 253;
    case core::EmulatorFamily::Staging:
        return use == PathUse::Folder ? 499 : use == PathUse::BootFloppy ? 2018 : 3746;
    default:
        return use == PathUse::Folder    ? 239
            : use == PathUse::CdImage    ? 247
            : use == PathUse::BootFloppy ? 469
                                         : 3938;
    }
}

qint64 commandLineLimit(const EmulatorFacts &emulator)
{
    return core::familyOf(emulator) == core::EmulatorFamily::DOSBoxX ? 0 : 4095;
}

bool cutByTheShell(const QString &line, const EmulatorFacts &emulator)
{
    const qint64 limit = commandLineLimit(emulator);
    return limit > 0
        && core::toSingleLine(core::withControlCharacters(line)).toUtf8().size() >= limit;
}

qint64 cdImageListPathLimit(const EmulatorFacts &emulator)
{
    return core::familyOf(emulator) == core::EmulatorFamily::Staging ? 512 : 0;
}

QString mountableForm(const QString &path, PathUse use, const EmulatorFacts &emulator)
{
    if (use == PathUse::Folder && path.endsWith(QLatin1Char(' '))
        && core::familyOf(emulator) == core::EmulatorFamily::DOSBoxX)
        return path + QLatin1Char('/');
    return path;
}

QString quotedPath(const QString &stored, PathUse use, const QString &drive, const MountInputs &in,
                   MountState &state)
{
    if (stored.isEmpty())
        return {};
    const QString path = fullHostPath(stored, in.home);
    if (path.isEmpty()) {
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "Drive %1 was not mounted: \"%2\" is neither a full path nor a path "
                              "in the home folder (\"~/...\").")
                              .arg(drive, stored);
        return {};
    }
    if (const QString character = unreadableCharacter(path, use, in.emulator);
        !character.isEmpty()) {
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "Drive %1 was not mounted: the path \"%2\" holds %3, which DOSBox "
                              "cannot read in a drive command.")
                              .arg(drive, core::shownName(path), character);
        return {};
    }
    // DOSBox-X 2023.03.31 mounts such a folder but shows it as an empty drive: it takes the
    // letters of the path it was given for letters of the DOS code page. A folder above it whose
    // path has none shows it, by its DOS name.
    if (use == PathUse::Folder && core::familyOf(in.emulator) == core::EmulatorFamily::DOSBoxX) {
        const auto foreign
            = std::find_if(path.cbegin(), path.cend(), [](QChar c) { return c.unicode() > 0x7f; });
        if (foreign != path.cend()) {
            const QString letter = core::characterAt(path, foreign - path.cbegin());
            state.problems << QCoreApplication::translate(
                                  "MountModul",
                                  "Drive %1 was not mounted: DOSBox-X shows a folder whose path "
                                  "holds a letter outside ASCII (here \"%2\") as an empty drive. "
                                  "Choose a folder above it whose path has none (for drive C, a "
                                  "higher level) or rename the folder.")
                                  .arg(drive, letter);
            return {};
        }
    }
    const QString form = mountableForm(path, use, in.emulator);
    const qint64 limit = pathLengthLimit(in.emulator, use);
    if (limit > 0 && form.toUtf8().size() >= limit) {
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "Drive %1 was not mounted: the path \"%2\" is too long for this "
                              "DOSBox (%3 bytes; it takes fewer than %4).")
                              .arg(drive, path, QString::number(form.toUtf8().size()),
                                   QString::number(limit));
        return {};
    }
    QString escaped = form;
    escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString quotedDriveCPath(const QString &stored, const MountInputs &in, MountState &state)
{
    const qsizetype told = state.problems.size();
    const QString quoted = quotedPath(stored, PathUse::Folder, QStringLiteral("C:"), in, state);
    if (quoted.isEmpty())
        state.driveCRefused << state.problems.mid(told);
    return quoted;
}

bool isDosbox074(const EmulatorFacts &emulator)
{
    if (emulator.version.startsWith(QLatin1String("74"))
        || emulator.version.startsWith(QLatin1String("0.74")))
        return true;
    return emulator.variant == EmulatorVariant::DOSBox && emulator.version.isEmpty();
}

bool multipleFloppyImages(const EmulatorFacts &emulator)
{
    return !isDosbox074(emulator);
}

bool overlayAllowed(const EmulatorFacts &emulator)
{
    // DOSBox 0.74 answers "Illegal type" whatever its file date says.
    if (isDosbox074(emulator) || emulator.buildYear() <= 2020)
        return false;
    return emulator.buildTag == core::BuildTag::SVN || emulator.buildTag == core::BuildTag::Staging
        || emulator.buildTag == core::BuildTag::DosboxX;
}

bool refusesSomeHardDisks(const EmulatorFacts &emulator)
{
    return core::familyOf(emulator) == core::EmulatorFamily::Staging
        || (core::familyOf(emulator) == core::EmulatorFamily::PlainDOSBox
            && emulator.variant == core::EmulatorVariant::DOSBox);
}

bool emptyDrivesAllowed(const EmulatorFacts &emulator)
{
    const int year = emulator.buildYear();
    return emulator.variant == EmulatorVariant::DbxApp && (year < 2016 || year > 2023);
}

QString dosLabel(const QString &label)
{
    QString clean;
    // DOSBox reads a label that begins with "-" as one of its options and mounts nothing.
    qsizetype from = 0;
    while (from < label.size() && (label.at(from) == QLatin1Char('-') || label.at(from).isSpace()))
        ++from;
    for (const QChar ch : label.mid(from)) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f && ch != QLatin1Char('"'))
            clean += ch;
        if (clean.size() == kLabelLength)
            break;
    }
    return clean;
}

bool labelReadAsOption(const QString &label)
{
    return label.trimmed().startsWith(QLatin1Char('-'));
}

QString labelOption(const QString &label, const QString &drive, mounting::MountState &state,
                    int blanks)
{
    if (labelReadAsOption(label)) {
        state.problems << QCoreApplication::translate(
                              "MountModul",
                              "The label \"%1\" of drive %2 was left out: DOSBox would read a "
                              "label beginning with \"-\" as an option and mount nothing.")
                              .arg(core::toSingleLine(label), drive);
        return {};
    }
    return labelOption(label, blanks);
}

QString labelOption(const QString &label, int blanks)
{
    if (labelReadAsOption(label))
        return {};
    QString clean = dosLabel(label);
    if (clean.trimmed().isEmpty())
        return {};
    clean.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QString(blanks, QLatin1Char(' ')) + QLatin1String("-label \"") + clean
        + QLatin1Char('"');
}

QString freesizeOption(bool use, const QString &value, const QString &drive, FolderKind kind,
                       MountState &state)
{
    if (!use || value.trimmed().isEmpty())
        return {};
    qint64 size = numberIn(value, 0, 65535);
    if (size < 0) {
        state.problems
            << QCoreApplication::translate(
                   "MountModul",
                   "The free size \"%1\" of drive %2 is no whole number from 0 to 65535; "
                   "DOSBox gives the drive its own free size.")
                   .arg(value, drive);
        return {};
    }
    // A hard disk's megabytes are counted in bytes in 32 bits by 0.74-3 and Staging 0.80.1: from
    // 4096 on the count wraps (4096 and 8192 leave DOS 0 bytes free, 4097 one megabyte), and
    // 0.74-3's DIR shows nonsense from 2049 on. A DOS drive holds 2 GB at most, which 2048 gives
    // on 0.74-3 and DOSBox-X; Staging keeps its own 1 GB below it.
    if (kind == FolderKind::HardDisk)
        size = qMin<qint64>(size, kMostHardDiskFreeMb);
    return QStringLiteral(" -freesize %1").arg(size);
}

FolderSize folderSizeDefaults(FolderKind kind)
{
    switch (kind) {
    case FolderKind::Floppy:
        return {512, 1, 2880, 2880};
    case FolderKind::CdRom:
        return {2048, 1, 65535, 0};
    case FolderKind::HardDisk:
        break;
    }
    return {512, 32, 32765, 16000};
}

QString folderSizeOption(bool use, const QString &bps, const QString &sectors, const QString &heads,
                         const QString &cylinders, FolderKind kind)
{
    if (!use)
        return {};
    const FolderSize d = folderSizeDefaults(kind);
    FolderSize s;
    s.bytesPerSector = numberIn(bps, 1, 65535);
    if (s.bytesPerSector < 0)
        s.bytesPerSector = d.bytesPerSector;
    s.sectorsPerCluster = numberIn(sectors, 1, 255);
    if (s.sectorsPerCluster < 0)
        s.sectorsPerCluster = d.sectorsPerCluster;
    s.totalClusters = numberIn(heads, 1, 65535);
    if (s.totalClusters < 0)
        s.totalClusters = d.totalClusters;
    s.freeClusters = numberIn(cylinders, 0, 65535);
    if (s.freeClusters < 0)
        s.freeClusters = qMin(d.freeClusters, s.totalClusters);
    s.freeClusters = qMin(s.freeClusters, s.totalClusters);
    return QStringLiteral(" -size %1,%2,%3,%4")
        .arg(s.bytesPerSector)
        .arg(s.sectorsPerCluster)
        .arg(s.totalClusters)
        .arg(s.freeClusters);
}

QString folderSizeOption(const GameSlot &game, int drive, FolderKind kind)
{
    const auto d = static_cast<std::size_t>(drive);
    return folderSizeOption(game.UseSizeParamsFldr[d], game.FldrBps[d].toString(),
                            game.FldrSectors[d].toString(), game.FldrHeads[d].toString(),
                            game.FldrCylinders[d].toString(), kind);
}

QString imageSizeOption(const GameSlot &game, int drive, const QString &driveName,
                        MountState &state)
{
    const auto d = static_cast<std::size_t>(drive);
    if (!game.UseSizeParamsimg[d])
        return {};
    const QStringList values = {game.ImgBps[d].toString(), game.ImgSectors[d].toString(),
                                game.ImgHeads[d].toString(), game.ImgCylinders[d].toString()};
    QStringList numbers;
    for (const QString &value : values) {
        const qint64 n = numberIn(value, 1, 65535);
        if (n < 0) {
            state.problems << QCoreApplication::translate(
                                  "MountModul",
                                  "The image size of drive %1 (%2) is not four whole numbers above "
                                  "0; the image is mounted without it.")
                                  .arg(driveName, values.join(QLatin1Char(',')));
            return {};
        }
        numbers << QString::number(n);
    }
    return QStringLiteral(" -size ") + numbers.join(QLatin1Char(','));
}

bool hardDiskDInUse(const GameSlot &game)
{
    if (game.DrivesMntType[2] == 1)
        return !game.Drivepathes[2].isEmpty();
    if (game.DrivesMntType[2] == 2)
        return game.ImgFSys[2] == 0 && !game.ImgMntPathname[2].isEmpty()
            && !game.ImgMntType[2].isEmpty();
    return false;
}

QChar cdLetter(const GameSlot &game, int c)
{
    if (c != 0 || !hardDiskDInUse(game))
        return QChar(u'd' + c);
    // D: is the hard disk's: the first CD-ROM drive takes the first letter after it that the
    // other two do not hold. They keep theirs, so that E: on the page is E: in DOS.
    const auto holdsLetter = [&game](std::size_t d) {
        const qint64 type = game.DrivesMntType[d];
        return type == 1 || type == 2 || game.MntEmptyCDVar[d - 3];
    };
    char16_t letter = u'e';
    for (std::size_t d = 4; d <= 5 && holdsLetter(d) && letter == u'd' + (d - 3); ++d)
        ++letter;
    return QChar(letter);
}

} // namespace mounting
