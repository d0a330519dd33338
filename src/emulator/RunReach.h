#pragma once

// Where a run reaches, gathered from what the user chose for it: the drives the program itself
// gives the run (the drive pages' folders and image files), the images of the game's own lines
// that the user chose on the drive pages, the configuration files it is given and the files
// their settings name, checked, the environment's display and sound. Plain data: the one list of
// places of the run (RunPlaces.h) is made from it, and the copies of its settings files
// (RunSettingsCopies.h) name its places by it.

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>

#include "core/Dialect.h"
#include "emulator/SettingPlaces.h"

namespace emulator {

struct CommandLine;

struct RunReach
{
    QString home; // the home folder the emulator gets
    QString configHome, cacheHome, dataHome; // its XDG folders
    QStringList dataDirs; // the system's XDG data folders it is given
    QString xauthority; // the X authority file it is given, if any
    QString program; // the emulator's executable
    QStringList drives; // host folders and disk image files of the run's drives, read and written
    QStringList readOnlyDrives; // host folders of CD-ROM drives and CD images: read only
    // Host folders of drives with an overlay, which the emulator writes into the overlay's folder
    // instead: read only.
    QStringList overlaidDrives;
    QStringList configurations; // the files given with -conf
    QStringList writable; // folders its configuration names for writing (captures, printed pages)
    QStringList writableFiles; // files its configuration names for writing (the key map, a log)
    QStringList portFiles; // of those, the files its ports of DOSBox-X's "file" mode write
    // A port's file whose path the run cannot be told whole (a quoted word ends at the next
    // double quote), and the link of the run's home it is told it by: made for a run without a
    // sandbox, which writes the file where it lies.
    QList<std::pair<QString, QString>> portLinks;
    // What is to follow a file the run made being put into one of `writable`, by its path there
    // (CommandLine::afterPutIntoFolder).
    QHash<QString, QJsonObject> afterPutInto;
    // Files its configuration names for reading (language, shaders), also the user's own settings
    // a run given none reads, and a language file given on the command line.
    QStringList readable;
    // Files its configuration names for reading by their full path that are not there (a stick
    // pulled out, a file renamed): the setting's name and the path. The emulator goes on without
    // them, most often without a word.
    QList<std::pair<QString, QString>> missingFiles;
    // The folders and images the game's own drive lines name by their full path that are not
    // there: the line and the path. DOSBox mounts no drive for such a line, said only inside DOS.
    QList<std::pair<QString, QString>> goneOwnLinePaths;
    QString dataFolder; // the program's own data folder
    // The emulator's settings folder of the program's own (its XDG folders and ~/.dosbox point
    // there), links resolved; empty where the run keeps the folders of `home`.
    QString settingsHome;
    // The user's own settings files of the run's emulator, which a route that gives the emulator
    // no -conf file, or gives them with -userconf, has it read, as it reads them when started bare
    // (plain DOSBox those in ~/.dosbox, DOSBox-X and Staging those of their settings folders):
    // each file, and the path of its copy in the emulator's settings folder, where the emulator
    // finds it.
    QList<std::pair<QString, QString>> userSettings;
    QStringList sockets; // the display and sound sockets, and the X socket folder
    QString soundCookie; // the sound server's cookie, if any
    // The serial ports and CD-ROM devices the settings and drives name, as the kernel names them.
    QStringList devices;
    // Serial ports the settings name that are no character device under /dev: not given.
    QStringList refusedPorts;
    // Images of the drives chosen that are links: not given, what they lead to was not chosen.
    QStringList linkedImages;
    // The places the emulator opens by a path on which a link makes them another for the kernel
    // (the game folder or a folder above it on another disk, a home that is a link): each as
    // the emulator is told it, with the path the kernel names, where the lists above name it.
    // A drive's folder, the folder of a drive's image (its cue sheet's tracks lie beside it), a
    // file the settings name to read, the folder of a configuration file, a serial port named by
    // a link in /dev.
    QList<std::pair<QString, QString>> linkedPaths;
    bool network = false; // the settings use IPX, a modem, a null modem or a network card
    QString workingDirectory;
    // The family of the emulator of the run, which reads the values of its settings files its
    // own way: as the executable answered its version, else as the run's settings home is named.
    core::EmulatorFamily family = core::EmulatorFamily::PlainDOSBox;
};

RunReach runReach(const CommandLine &line, const QProcessEnvironment &environment,
                  const QString &settingsHome = {});

// Where the run's emulator looks for the places its settings name.
SettingFolders settingFoldersOf(const RunReach &reach);

// Whether the run's emulator is told the port's file `path` through a link (RunReach::portLinks):
// its name quoted for a blank in it would hold a double quote too, and end there.
bool needsPortLink(const QString &path);

// The path as the kernel sees it, links resolved; the path itself, made absolute and clean, where
// it does not exist.
QString realRunPath(const QString &path);

// The path as the kernel sees it with the links of its folders resolved, but not one at the path
// itself: for a place that was found to be no link, or named as the kernel sees it already. A link
// put there since leads nowhere, for a link is refused where the run's places are opened.
QString realRunPathOfItself(const QString &path);

// The track files a cue sheet names (its FILE lines), as DOSBox opens them beside the sheet; only
// those that are tracks (mounting::cueSheetTrackFiles): plain files in the sheet's own folder with
// a track's name that hold what their FILE lines say.
QStringList cueSheetTracks(const QString &cueSheet);

// Whether `path` names a serial port of the computer: a character device under /dev with a serial
// line's name (ttyS0, ttyUSB0, ttyACM0, rfcomm0), also through a link there.
bool isSerialDevice(const QString &path);

} // namespace emulator
