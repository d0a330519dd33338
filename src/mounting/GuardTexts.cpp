/*
 * Words for the user why a drive line, a folder or a disk image was refused. ownLineLeftOutText is
 * the entry for a game's own lines: it picks by the guard's reason and hands refused places, image
 * faults and unchosen images to the functions that word them. The functions keep no state and
 * check nothing on disk; they only translate findings passed in. An empty result means there is
 * nothing to tell, and the wrappers around a reason pass that emptiness on instead of sending half
 * a sentence.
 */
#include "mounting/GuardTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/TextCleanup.h"
#include "platform/PathForms.h"

namespace mounting {

// Why the line was left out, for a refused place it gives DOS itself or through the link `link`,
// which leads to `target`. The text names where the link leads: a link to a folder that holds the
// place (the home folder, which holds the display's key) is told as such.
QString placeLeftOutText(const QString &line, const QString &link, const QString &target,
                         const RefusedPlace &place, const UserPlaces &places)
{
    // True when the link leads to a folder above the refused place. With target "/home/u" and
    // location "/home/u/.Xauthority" the text names both, as the target alone would not show what
    // is wrong with it. Equal paths are left to the texts below, because isInsideFolder also
    // accepts the folder itself.
    const bool holds = !link.isEmpty() && !target.isEmpty() && target != place.location
        && platform::isInsideFolder(place.location, target);
    // The values go into one arg() call, here and in the other texts with several placeholders.
    // That fills the markers in a single pass, so a "%2" that happens to stand in the line or a
    // file name stays as it is; chained calls would replace it.
    if (holds)
        return QCoreApplication::translate("MountModul",
                                           "The line \"%1\" was left out of the run: the link "
                                           "\"%2\" in the folder it mounts leads to \"%3\", "
                                           "which holds \"%4\", a place DOS must not be given.")
            .arg(line, core::shownName(link), core::shownName(target),
                 core::shownName(place.location));
    // A link into a folder of the system is told by the folder; into one of the other places, by
    // the very place it leads to.
    const bool byTarget = !target.isEmpty() && place.kind != PlaceKind::System;
    // With a link but no known target the refused location stands in, so the message still has a
    // path to show.
    const QString reached = link.isEmpty() || !byTarget ? place.location : target;
    // Takes the two wordings of one kind and translates the one that fits. The literals reach
    // translate() through a variable, where the translation tool cannot see them, so each must be
    // marked with QT_TRANSLATE_NOOP at the call. The direct text has two placeholders, the link
    // text three; a new pair must keep that order of line, link and place.
    const auto text = [&](const char *direct, const char *throughLink) {
        return link.isEmpty() ? QCoreApplication::translate("MountModul", direct)
                                    .arg(line, core::shownName(place.location))
                              : QCoreApplication::translate("MountModul", throughLink)
                                    .arg(line, core::shownName(link), core::shownName(reached));
    };
    // Most kinds are fully worded here and return. The switch has no default, so the compiler can
    // warn when a new PlaceKind is added without a text.
    switch (place.kind) {
    case PlaceKind::EmulatorSettings:
        return text(QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: it would give DOS "
                                      "the emulator's settings folder \"%2\", where a game could "
                                      "plant commands that every later start of the emulator "
                                      "runs."),
                    QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: the link \"%2\" "
                                      "in the folder it mounts leads to the emulator's settings "
                                      "folder \"%3\", where a game could plant commands that "
                                      "every later start of the emulator runs."));
    case PlaceKind::Cache:
        return text(QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: it would give DOS "
                                      "\"%2\", where your programs keep their caches."),
                    QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: the link \"%2\" "
                                      "in the folder it mounts leads to \"%3\", where your "
                                      "programs keep their caches."));
    case PlaceKind::DesktopSession:
        return text(QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: it would give DOS "
                                      "\"%2\", which belongs to your desktop session (the "
                                      "display's key, the sound server's cookie or their "
                                      "sockets)."),
                    QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: the link \"%2\" "
                                      "in the folder it mounts leads to \"%3\", which belongs to "
                                      "your desktop session (the display's key, the sound "
                                      "server's cookie or their sockets)."));
    case PlaceKind::SharedMemory:
        return text(QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: it would give DOS "
                                      "\"%2\", the memory your programs share."),
                    QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: the link \"%2\" "
                                      "in the folder it mounts leads to \"%3\", the memory your "
                                      "programs share."));
    case PlaceKind::RunFolder:
        return text(QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: it would give DOS "
                                      "\"%2\", the game's captures or key-mapper folder, which the "
                                      "run writes but which is none of its drives."),
                    QT_TRANSLATE_NOOP("MountModul",
                                      "The line \"%1\" was left out of the run: the link \"%2\" "
                                      "in the folder it mounts leads to \"%3\", the game's "
                                      "captures or key-mapper folder, which the run writes but "
                                      "which is none of its drives. Remove the link, or choose "
                                      "that folder on one of the game's drive pages."));
    // One wording serves with and without a link, because the search ended before it was known
    // where the links lead. The location is here the folder that was being looked through.
    case PlaceKind::NotLookedThrough: {
        const char *stopped = QT_TRANSLATE_NOOP("MountModul",
                                                "The line \"%1\" was left out of the run: the "
                                                "look through the folder \"%2\" for links was "
                                                "stopped, so where they lead is not known.");
        return QCoreApplication::translate("MountModul", stopped).arg(line, place.location);
    }
    // These two kinds are too broad for one sentence: they cover the home folder, the data folder,
    // profile folders and the system's files and folders. They leave the switch to be told by the
    // finer name below.
    case PlaceKind::System:
    case PlaceKind::ProgramData:
        break;
    }
    // Named as what it is: a file of the system by the file itself.
    const PlaceName name = placeNameOf(place, target, places);
    // Works like `text` above, but chooses the path by the name found. If a link leads to
    // "/etc/passwd" and the refused location is "/etc", the name SystemFile shows "/etc/passwd",
    // while SystemFolder shows "/etc".
    const auto named = [&](const char *direct, const char *throughLink) {
        const QString at = name == PlaceName::SystemFile ? target : place.location;
        return link.isEmpty()
            ? QCoreApplication::translate("MountModul", direct).arg(line, core::shownName(at))
            : QCoreApplication::translate("MountModul", throughLink)
                  .arg(line, core::shownName(link), core::shownName(at));
    };
    switch (name) {
    case PlaceName::HomeFolder:
        return named(
            QT_TRANSLATE_NOOP("MountModul",
                              "The line \"%1\" was left out of the run: it would give DOS "
                              "your home folder \"%2\"."),
            QT_TRANSLATE_NOOP("MountModul",
                              "The line \"%1\" was left out of the run: the link \"%2\" "
                              "in the folder it mounts leads to your home folder \"%3\"."));
    case PlaceName::DataFolder:
        return named(QT_TRANSLATE_NOOP("MountModul",
                                       "The line \"%1\" was left out of the run: it would give DOS "
                                       "Morvalinth's data folder \"%2\"."),
                     QT_TRANSLATE_NOOP("MountModul",
                                       "The line \"%1\" was left out of the run: the link \"%2\" "
                                       "in the folder it mounts leads to Morvalinth's data folder "
                                       "\"%3\"."));
    case PlaceName::ProfileFolder:
        return named(QT_TRANSLATE_NOOP("MountModul",
                                       "The line \"%1\" was left out of the run: it would give DOS "
                                       "a game's profile folder \"%2\"."),
                     QT_TRANSLATE_NOOP("MountModul",
                                       "The line \"%1\" was left out of the run: the link \"%2\" "
                                       "in the folder it mounts leads to a game's profile folder "
                                       "\"%3\"."));
    case PlaceName::SystemFile:
        return named(QT_TRANSLATE_NOOP("MountModul",
                                       "The line \"%1\" was left out of the run: it would give DOS "
                                       "the system file \"%2\"."),
                     QT_TRANSLATE_NOOP("MountModul",
                                       "The line \"%1\" was left out of the run: the link \"%2\" "
                                       "in the folder it mounts leads to the system file \"%3\"."));
    // The system folder is the general case. Its text stands after the switch, so the function
    // returns a message for whatever name was found.
    case PlaceName::SystemFolder:
        break;
    }
    return named(
        QT_TRANSLATE_NOOP("MountModul",
                          "The line \"%1\" was left out of the run: it would give DOS the "
                          "system folder \"%2\"."),
        QT_TRANSLATE_NOOP("MountModul",
                          "The line \"%1\" was left out of the run: the link \"%2\" in the "
                          "folder it mounts leads to the system folder \"%3\"."));
}

// Words the refusal of a folder as such, where no drive line is involved. The parameters mean the
// same as in placeLeftOutText: `link` is empty when the folder itself is the trouble, and `target`
// is where the link leads.
QString folderRefusedText(const QString &folder, const QString &link, const QString &target,
                          const RefusedPlace &place, const UserPlaces &places)
{
    const QString shownFolder = core::shownName(folder);
    // A link is told the same way for every kind of place, since what the user has to look at is
    // the link. The target is preferred, and the refused location is shown when the target is
    // empty.
    if (!link.isEmpty())
        return QCoreApplication::translate("MountModul",
                                           "The folder \"%1\" was not taken: the link \"%2\" "
                                           "in it leads to \"%3\", a place DOS must not be "
                                           "given.")
            .arg(shownFolder, core::shownName(link),
                 core::shownName(target.isEmpty() ? place.location : target));
    // From here on there is no link, so each text takes just the folder and the refused place.
    // They say "is, lies in or holds" because the refusal does not tell which of the three it was.
    const auto told = [&](const char *text) {
        return QCoreApplication::translate("MountModul", text)
            .arg(shownFolder, core::shownName(place.location));
    };
    switch (place.kind) {
    case PlaceKind::ProgramData:
        // The target is passed as empty because only the link case has one. ProgramData covers
        // both a game's profile folder and the data folder; every name other than ProfileFolder
        // gets the data folder's text.
        if (placeNameOf(place, QString(), places) == PlaceName::ProfileFolder)
            return told(QT_TRANSLATE_NOOP("MountModul",
                                          "The folder \"%1\" was not taken: it is, lies in or "
                                          "holds a game's profile folder \"%2\", which DOS must "
                                          "not be given."));
        return told(QT_TRANSLATE_NOOP("MountModul",
                                      "The folder \"%1\" was not taken: it is, lies in or holds "
                                      "Morvalinth's data folder \"%2\", which DOS must not be "
                                      "given."));
    case PlaceKind::EmulatorSettings:
        return told(QT_TRANSLATE_NOOP("MountModul",
                                      "The folder \"%1\" was not taken: it is, lies in or holds "
                                      "the emulator's settings folder \"%2\", where a game could "
                                      "plant commands that every later start of the emulator "
                                      "runs."));
    case PlaceKind::Cache:
        return told(QT_TRANSLATE_NOOP("MountModul",
                                      "The folder \"%1\" was not taken: it is, lies in or holds "
                                      "\"%2\", where your programs keep their caches."));
    case PlaceKind::DesktopSession:
        return told(QT_TRANSLATE_NOOP("MountModul",
                                      "The folder \"%1\" was not taken: it is, lies in or holds "
                                      "\"%2\", which belongs to your desktop session (the "
                                      "display's key, the sound server's cookie or their "
                                      "sockets)."));
    case PlaceKind::SharedMemory:
        return told(QT_TRANSLATE_NOOP("MountModul",
                                      "The folder \"%1\" was not taken: it is, lies in or holds "
                                      "\"%2\", the memory your programs share."));
    case PlaceKind::RunFolder:
        return told(QT_TRANSLATE_NOOP("MountModul",
                                      "The folder \"%1\" was not taken: it is, lies in or holds "
                                      "\"%2\", a game's captures or key-mapper folder, which its "
                                      "runs write but which is none of its drives."));
    // Without a link these two kinds have no text here and the result is empty, so a caller must
    // be ready to word them itself. With a link they were already answered above.
    case PlaceKind::System:
    case PlaceKind::NotLookedThrough:
        break;
    }
    return {};
}

// What the user is told of a drive line left out for a link in its folder that leads out of the
// game's own places, where no sandbox holds the run.
QString linkOutsideGameText(const QString &line, const QString &link, const QString &location)
{
    return QCoreApplication::translate(
               "MountModul",
               "The line \"%1\" was left out of the run: the link \"%2\" in the folder it mounts "
               "leads to \"%3\", which is none of the game's own folders or disk images, and no "
               "sandbox holds this run to keep DOS from the rest of your files. Remove the link, "
               "or choose that folder on one of the game's drive pages.")
        .arg(line, core::shownName(link), core::shownName(location));
}

namespace {

// The kind of image a drive command of `medium` takes, as the texts name it.
QString mediumText(ImageMedium medium)
{
    // The result is put into sentences that say "a %2" and "no %2", so an added name has to fit
    // after "a" in English. Disk, the medium that is not known more closely, shares the general
    // wording after the switch.
    switch (medium) {
    case ImageMedium::Floppy:
        return QCoreApplication::translate("MountModul", "floppy image");
    case ImageMedium::HardDisk:
        return QCoreApplication::translate("MountModul", "hard-disk image");
    case ImageMedium::Disk:
        break;
    case ImageMedium::Cd:
        return QCoreApplication::translate("MountModul", "CD image");
    }
    return QCoreApplication::translate("MountModul", "disk image");
}

// Why `path` is no image of `medium`, and what the user can do, as one sentence or two.
QString faultReason(const QString &path, ImageFault fault, const CueTrack &track,
                    ImageMedium medium)
{
    const QString kind = mediumText(medium);
    const QString shown = core::shownName(path);
    // These cases concern the named file itself. BadTrack leaves the switch, as its cause lies in
    // one of the sheet's tracks and is worded from `track` below; for the other faults `track` is
    // not read. The result follows a colon in the callers' sentences, which is why some texts
    // begin in lower case.
    switch (fault) {
    case ImageFault::None:
        return {};
    case ImageFault::NotPlainFile:
        return QCoreApplication::translate("MountModul",
                                           "\"%1\" is no plain file (it is missing, a link, a "
                                           "FIFO, a device or a folder), so it holds no %2. Name "
                                           "the image file itself.")
            .arg(shown, kind);
    // "%2" stands twice in this text and in the next one. arg() fills every occurrence of a
    // marker, so the kind is still passed once.
    case ImageFault::WrongName:
        return QCoreApplication::translate("MountModul",
                                           "\"%1\" is not named as a %2 is: the drive pages "
                                           "offer no file of its ending for that kind of drive. "
                                           "Name a %2 of that ending instead.")
            .arg(shown, kind);
    case ImageFault::WrongBytes:
        return QCoreApplication::translate("MountModul",
                                           "\"%1\" holds no %2, and an emulator given it would "
                                           "fail or hand DOS its bytes as a disk. Name a %2 "
                                           "instead.")
            .arg(shown, kind);
    case ImageFault::NoTrack:
        return QCoreApplication::translate("MountModul",
                                           "the cue sheet \"%1\" names no track. Name the CD's "
                                           "image, or a cue sheet with its tracks.")
            .arg(shown);
    // The limit of 1 MiB is plain wording here. If the size at which SheetTooLarge is reported
    // changes, this text and its translations must change with it.
    case ImageFault::SheetTooLarge:
        return QCoreApplication::translate("MountModul",
                                           "\"%1\" is larger than any cue sheet (more than "
                                           "1 MiB), so it is not read as one. Name the CD's own "
                                           "cue sheet or image instead.")
            .arg(shown);
    case ImageFault::BadTrack:
        break;
    }
    // Each case below either sets the text or returns, so it is not null when it reaches
    // translate(). A new TrackFault needs its own case to keep that true.
    const char *text = nullptr;
    switch (track.fault) {
    case TrackFault::None:
        return {};
    case TrackFault::NotBeside:
        text = QT_TRANSLATE_NOOP("MountModul",
                                 "the cue sheet \"%1\" names the track \"%2\", which does not "
                                 "lie in the sheet's own folder. A CD's tracks must lie beside "
                                 "its cue sheet and be named there by their names alone.");
        break;
    case TrackFault::NotPlainFile:
        text = QT_TRANSLATE_NOOP("MountModul",
                                 "the cue sheet \"%1\" names the track \"%2\", which is no plain "
                                 "file beside it (it is missing, a link, a FIFO, a device or a "
                                 "folder). Put the track file itself beside the sheet.");
        break;
    // The endings are spelled out in the message, so they have to be kept equal to those accepted
    // where this fault is found.
    case TrackFault::WrongName:
        text = QT_TRANSLATE_NOOP("MountModul",
                                 "the cue sheet \"%1\" names the track \"%2\", whose name is no "
                                 "CD track's (.bin, .img, .iso, .raw, .wav, .mp3, .ogg, .flac, "
                                 ".opus or .aiff). Name only the CD's own track files in the "
                                 "sheet.");
        break;
    case TrackFault::NameNotUtf8:
        text = QT_TRANSLATE_NOOP("MountModul",
                                 "the cue sheet \"%1\" names the track \"%2\" in a name not "
                                 "written in the system's character encoding (UTF-8), so the "
                                 "program cannot name the file to the system. Rename the track "
                                 "file and write its new name in the sheet.");
        break;
    // By the rule in this text a BINARY track of 4704 bytes is two sectors of 2352 and fits, while
    // one of 4700 bytes does not. For MODE1/2048 the same count is made with 2048, so 4096 bytes
    // are two sectors.
    case TrackFault::WrongBytes:
        text = QT_TRANSLATE_NOOP("MountModul",
                                 "the cue sheet \"%1\" names the track \"%2\", which holds no "
                                 "track of the kind its FILE line says: a BINARY track is whole "
                                 "sectors of 2352 bytes (2048 for MODE1/2048), an audio track "
                                 "begins as its sound file does. Name only the CD's own track "
                                 "files in the sheet.");
        break;
    }
    // The track is shown as the sheet writes it, not as a resolved path, so the user can find the
    // entry in the sheet.
    return QCoreApplication::translate("MountModul", text)
        .arg(shown, core::shownName(track.written));
}

} // namespace

// For an image named in one of the game's own lines. The line is quoted so that the user can find
// it, and the reason from faultReason follows.
QString notAnImageText(const QString &line, const QString &path, ImageFault fault,
                       const CueTrack &track, ImageMedium medium)
{
    const QString reason = faultReason(path, fault, track, medium);
    // Without this the user would read "was left out of the run:" with nothing after it. It
    // happens for ImageFault::None, and for BadTrack with TrackFault::None.
    if (reason.isEmpty())
        return {};
    return QCoreApplication::translate("MountModul", "The line \"%1\" was left out of the run: %2")
        .arg(line, reason);
}

// The counterpart of notAnImageText for an image chosen on a drive page. There is no line to
// quote, so the drive and the file's name say which choice is meant; the full path still appears
// within the reason.
QString chosenImageLeftOutText(const QString &drive, const QString &path, ImageFault fault,
                               const CueTrack &track, ImageMedium medium)
{
    const QString reason = faultReason(path, fault, track, medium);
    if (reason.isEmpty())
        return {};
    // The advice to untick follows straight after the reason, so each reason has to end as a
    // finished sentence with its own full stop.
    return QCoreApplication::translate("MountModul",
                                       "Drive %1 leaves out \"%2\", chosen on its drive page: %3 "
                                       "Untick it or choose another image there.")
        .arg(drive, core::shownName(QFileInfo(path).fileName()), reason);
}

namespace {

// Why this DOSBox refuses a hard disk image; `where` tells how to give its geometry: on the drive
// page or in the user's own line.
enum class GeometryGiven { OnThePage, InTheLine };

// The result is put after a colon by both callers and speaks of the image as "it", so the sentence
// around it must have named the image already.
QString hardDiskReasonText(HardDiskRefusal refusal, GeometryGiven where)
{
    switch (refusal) {
    case HardDiskRefusal::None:
        break;
    // A geometry would not help with this file system, so `where` is not looked at and both
    // callers give the same reason.
    case HardDiskRefusal::Fat32:
        return QCoreApplication::translate("MountModul",
                                           "it holds a FAT32 file system, which this DOSBox "
                                           "cannot read (DOSBox-X can).");
    // With the usual sectors of 512 bytes a cylinder of 16 heads and 63 sectors holds 16 x 63 x
    // 512 = 516096 bytes. An image of 104767488 bytes is exactly 203 of them, whereas one of 100
    // MiB (104857600 bytes) leaves 90112 bytes over. The two texts differ only in where the user
    // can give the geometry.
    case HardDiskRefusal::NoGeometry:
        return where == GeometryGiven::OnThePage
            ? QCoreApplication::translate("MountModul",
                                          "its size is no whole number of cylinders of 16 heads "
                                          "and 63 sectors, so this DOSBox cannot tell its "
                                          "geometry: give it with \"Set -size parameters…\" on "
                                          "that page, or use DOSBox-X.")
            : QCoreApplication::translate("MountModul",
                                          "its size is no whole number of cylinders of 16 heads "
                                          "and 63 sectors, so this DOSBox cannot tell its "
                                          "geometry: give it with -size in the line, or use "
                                          "DOSBox-X.");
    }
    return {};
}

} // namespace

QString refusedHardDiskText(const QString &drive, const QString &path, HardDiskRefusal refusal)
{
    // Tested before the sentence is built, because the reason for None is empty and is not checked
    // again afterwards. The same holds in ownHardDiskRefusedText.
    if (refusal == HardDiskRefusal::None)
        return {};
    // The same source text as in chosenImageLeftOutText, so both share one translation. Changing
    // the wording in one place only would split it into two entries to translate.
    return QCoreApplication::translate("MountModul",
                                       "Drive %1 leaves out \"%2\", chosen on its drive page: %3 "
                                       "Untick it or choose another image there.")
        .arg(drive, core::shownName(QFileInfo(path).fileName()),
             hardDiskReasonText(refusal, GeometryGiven::OnThePage));
}

// For a hard disk image named in the user's own line. The text says that the line mounts no drive,
// not that it was left out of the run, as it is DOSBox that refuses the image. The advice
// therefore points to -size in the line and not to a drive page.
QString ownHardDiskRefusedText(const QString &line, const QString &path, HardDiskRefusal refusal)
{
    if (refusal == HardDiskRefusal::None)
        return {};
    return QCoreApplication::translate("MountModul",
                                       "The line \"%1\" mounts no drive in this DOSBox, which "
                                       "refuses \"%2\": %3")
        .arg(line, core::shownName(QFileInfo(path).fileName()),
             hardDiskReasonText(refusal, GeometryGiven::InTheLine));
}

// For an image that the user has not chosen for the game. `medium` decides which drive page the
// advice names, and `besideChosen` whether the image's folder is already in use there.
QString notChosenText(const QString &line, const QString &path, ImageMedium medium,
                      bool besideChosen)
{
    const QString name = QFileInfo(path).fileName();
    const char *text = nullptr;
    // Drives C and D take a single image each and have no list to tick, so one text serves whether
    // or not the image lies beside a chosen one.
    if (medium == ImageMedium::HardDisk) {
        text = QT_TRANSLATE_NOOP("MountModul",
                                 "The line \"%1\" was left out of the run: %2 is not chosen for "
                                 "this game; choose it as the image of drive C or D on its drive "
                                 "page to give it to DOS.");
    } else if (medium == ImageMedium::Cd) {
        // Beside a chosen image the folder is already set on the page, and ticking the file in its
        // list is enough. Otherwise the folder has to be chosen first, or the file would not
        // appear in the list.
        text = besideChosen
            ? QT_TRANSLATE_NOOP("MountModul",
                                "The line \"%1\" was left out of the run: %2 is not chosen for "
                                "this game; tick it in the CD-ROM page's image list to give it to "
                                "DOS.")
            : QT_TRANSLATE_NOOP("MountModul",
                                "The line \"%1\" was left out of the run: %2 is not chosen for "
                                "this game; choose its folder on a CD-ROM page and tick it in "
                                "the page's image list to give it to DOS.");
    } else {
        // Reached for Floppy and also for Disk, so an image whose medium is not known more closely
        // is sent to the floppy page.
        text = besideChosen
            ? QT_TRANSLATE_NOOP("MountModul",
                                "The line \"%1\" was left out of the run: %2 is not chosen for "
                                "this game; tick it in the floppy page's image list to give it "
                                "to DOS.")
            : QT_TRANSLATE_NOOP("MountModul",
                                "The line \"%1\" was left out of the run: %2 is not chosen for "
                                "this game; choose its folder on the floppy page and tick it in "
                                "the page's image list to give it to DOS.");
    }
    // With "/img/a.img" chosen, "/img/b.img" is shown as "b.img", since its folder is known to the
    // user. "/other/c.img" is shown in full, because the user must find that folder to choose it.
    // This also applies to hard disks, though their text stays the same.
    return QCoreApplication::translate("MountModul", text)
        .arg(line, core::shownName(besideChosen ? name : path));
}

// What the user is told of the game's own line `line` that the run leaves out.
QString ownLineLeftOutText(const LeftOutLine &refused, const QString &line,
                           const QString &systemDrive, const UserPlaces &places)
{
    switch (refused.reason) {
    // The guard's findings are repacked as a RefusedPlace, location first and kind second, because
    // placeLeftOutText serves any refused place and knows nothing of LeftOutLine.
    case LeftOutReason::SystemLocation:
        return placeLeftOutText(line, refused.link, refused.linkTarget,
                                {refused.location, refused.place}, places);
    case LeftOutReason::OutsideGamePlaces:
        // The text for a link also says that no sandbox holds the run, so this reason may come
        // with a link only for such a run. Without a link the refused location is what the line
        // itself names.
        if (!refused.link.isEmpty())
            return linkOutsideGameText(line, refused.link, refused.location);
        return QCoreApplication::translate(
                   "MountModul",
                   "The line \"%1\" was left out of the run: it would give DOS \"%2\", which is "
                   "none of the game's own folders or disk images. To give the game that folder or "
                   "disk image, choose it on one of the game's drive pages.")
            .arg(line, core::shownName(refused.location));
    case LeftOutReason::UnknownVariable:
        return QCoreApplication::translate(
                   "MountModul",
                   "The line \"%1\" was left out of the run: it names a variable "
                   "that the lines before it do not set, so where it leads is not "
                   "known.")
            .arg(line);
    case LeftOutReason::WritesHostFile:
        return QCoreApplication::translate(
                   "MountModul",
                   "The line \"%1\" was left out of the run: it would have DOSBox "
                   "write a file on this computer, outside the DOS drives.")
            .arg(line);
    // The bracket in the text lists the constructs that lead to this reason, so it should be kept
    // in step with what the guard refuses as not plain.
    case LeftOutReason::NotPlain:
        return QCoreApplication::translate(
                   "MountModul",
                   "The line \"%1\" was left out of the run: it uses a drive "
                   "command, DOSBox's CONFIG or SET where what it does cannot be "
                   "checked before the run (behind IF, CALL, FOR or a pipe, or "
                   "after a label a GOTO can return to).")
            .arg(line);
    // DOSBox keeps its own programs on drive Z unless told otherwise, hence the fallback for an
    // empty letter. The text adds the colon itself: "y" is shown as "Y:", and a value that already
    // had a colon would show two.
    case LeftOutReason::ReachesEmulatorDrive:
        return QCoreApplication::translate(
                   "MountModul",
                   "The line \"%1\" was left out of the run: it reaches DOSBox's "
                   "own drive %2: or names one of DOSBox's drive programs other "
                   "than as its plain command, which cannot be checked before "
                   "the run.")
            .arg(line, systemDrive.isEmpty() ? QStringLiteral("Z") : systemDrive.toUpper());
    case LeftOutReason::OpensSection:
        return QCoreApplication::translate(
                   "MountModul",
                   "The line \"%1\" was left out of the run: DOSBox would read it "
                   "as the start of another section of its configuration file, not "
                   "as a command.")
            .arg(line);
    case LeftOutReason::SetsHostPath:
        return QCoreApplication::translate(
                   "MountModul",
                   "The line \"%1\" was left out of the run: it would have DOSBox "
                   "take a folder or file of this computer for one of its settings.")
            .arg(line);
    // For this reason and the next one `location` holds the path of the image file, not of a
    // refused folder.
    case LeftOutReason::NotAnImage:
        return notAnImageText(line, refused.location, refused.fault, refused.track, refused.medium);
    case LeftOutReason::NotChosen:
        return notChosenText(line, refused.location, refused.medium, refused.besideChosen);
    }
    // Each reason above returns, so this is reached only by a value without a case of its own; the
    // caller then has no message to show.
    return {};
}

// `drive` is the bare letter, as the text supplies the colon: "C" and "/games/x" give: Drive C:
// the folder "/games/x" does not exist. The same holds for missingImageText.
QString missingFolderText(const QString &drive, const QString &path)
{
    return QCoreApplication::translate("MountModul", "Drive %1: the folder \"%2\" does not exist.")
        .arg(drive, core::shownName(path));
}

QString missingImageText(const QString &drive, const QString &path)
{
    return QCoreApplication::translate("MountModul",
                                       "Drive %1: the disk image \"%2\" does not exist.")
        .arg(drive, core::shownName(path));
}

// For a path in the user's own line, where the line is quoted in place of a drive letter. It tells
// that the line has no effect, not that it was taken out of the run.
QString ownLineGonePathText(const QString &line, const QString &path)
{
    return QCoreApplication::translate("MountModul",
                                       "The line \"%1\" mounts no drive: \"%2\" does not exist.")
        .arg(line, core::shownName(path));
}

// `drive` comes without a colon here too, since "%2:" adds it. The letter is shown as passed,
// without being turned into upper case.
QString unsetDriveText(const QString &line, const QString &drive)
{
    return QCoreApplication::translate("MountModul",
                                       "The line \"%1\" was left out of the run: drive %2: is not "
                                       "set for this game.")
        .arg(line, drive);
}

} // namespace mounting
