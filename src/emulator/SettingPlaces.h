#pragma once

// How the run's emulator reads the places the settings of a configuration file name: the file or
// folder a setting names and from where, what the emulator writes there, and the file a port of
// DOSBox-X's "file" mode writes into. What a run reaches (RunReach.h) and the copies of its
// settings files that name those places elsewhere (RunSettingsCopies.h) read them alike.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/Dialect.h"

namespace emulator {

// A setting of a configuration file as the run's emulator takes it: its section and key in small
// letters, as every family takes both in any letter case, the key as the line writes it, the
// value after the "=" as written, and the line's number in the file (from 0).
struct ReadSetting
{
    QString file;
    QString section;
    QString key;
    QString written;
    QString value;
    qsizetype line = 0;
};

// The settings of the configuration file `confPath` as the emulator of `family` reads them
// (measured on 0.74-3, DOSBox-X 2023.03.31 and Staging 0.80.1): a line "[name]" begins the
// section of that name, in any letter case, whatever follows the "]"; a section the emulator does
// not have leaves plain DOSBox and Staging in the one before it, DOSBox-X in none; a line of
// [autoexec] is no setting, and a section after it is read as any other; a line before every
// section is read by none, nor one that begins with "#" or "%". A setting the emulator has in
// one section only ("ipx" in [ipx], "serial1" in [serial]) counts there alone.
QList<ReadSetting> settingLinesOf(const QString &confPath, core::EmulatorFamily family);

// Of the settings of the configuration files `confPaths`, read one after the other as the
// emulator reads them (the user's own settings first, then each file given with "-conf" in
// turn), those that count: the last of each key of its section.
QList<ReadSetting> settingsInEffect(const QStringList &confPaths, core::EmulatorFamily family);

// Of `settings`, in the order the emulator reads them, those that count: the last of each key of
// its section.
QList<ReadSetting> lastOfEachSetting(const QList<ReadSetting> &settings);

// The kind of port the setting `key` sets, "serial" or "parallel" ("serial1" to "serial9",
// "parallel1" to "parallel9"); empty for any other key.
QString portKindOf(const QString &key);

// The place the setting `key` names by `value`, as the emulator of `family` reads it (`read`),
// and what follows the place in the value (`after`): Staging takes a SoundFont's volume in per
// cent off the end of its file's name, a last word of up to three characters that begins with a
// number ("gm.sf2 50", "gm.sf2 50%"), measured on Staging 0.80.1; DOSBox-X cuts its MIDI
// configuration at a "delaysysex" in it, and the blanks before that ("gm.sf2 delaysysex",
// "gm.sf2 delaysysexx"; a word in capitals is part of the name), measured on 2023.03.31.
struct SettingPlace
{
    QString read;
    QString after;
};

SettingPlace settingPlaceAsRead(const QString &key, const QString &value,
                                core::EmulatorFamily family);

// Whether "~" at the start of the place the setting `key` names is the home folder: DOSBox-X
// takes its SoundFont's name as written, "~" a folder like any other (measured on 2023.03.31).
bool homeSignIsHome(const QString &key);

// Whether the place `read` of the setting `key` begins with "~" for the home folder.
bool fromHomeFolder(const QString &key, const QString &read);

// Whether a relative path of the setting `key` starts from the folder the emulator is started in,
// not from the configuration file's: DOSBox-X's folders of printed pages and of the printer's
// fonts, and its SoundFonts (measured on 2023.03.31).
bool fromStartFolder(const QString &key);

// Where the run's emulator, of `family`, looks for a place its settings name: its home folder,
// the folder it is started in (none for a run started in no folder of its user's), and its XDG
// data and settings folders and the system's data folders.
struct SettingFolders
{
    core::EmulatorFamily family = core::EmulatorFamily::PlainDOSBox;
    QString home;
    QString workingDirectory;
    QString dataHome;
    QString configHome;
    QStringList dataDirs;
};

// The path the setting `key` of a configuration file in `confFolder` names by `read`, its place
// as the run's emulator, looking in `folders`, reads it. None for a relative path from the start
// folder of a run started in no folder of its user's: the emulator looks for it in whatever
// folder it was left in, never beside the configuration file.
QString settingPath(const QString &key, const QString &read, const QString &confFolder,
                    const SettingFolders &folders);

// A word of a port's options where the option's setting `options` has it: the emulator splits the
// options at blanks, and a word that begins with a double quote runs to the next one, which ends
// it (a quote inside a word is a letter of it).
struct OptionWord
{
    QString text;
    qsizetype at = 0;
    qsizetype length = 0;
};

QList<OptionWord> portOptionWords(const QString &options);

// The file a port of DOSBox-X's "file" mode writes what DOS sends it into, named by an option of
// `value`, the setting `key` of the port ("file file:/home/ann/com1.txt", the option quoted whole
// where the name holds a blank), read as the emulator of `family` reads the setting: the option,
// the name, and where the option stands in `value`. A serial port names it by "file:"; a parallel
// port by "dev:", else "file:", else "append:", each in any letter case; the emulator reads "~"
// at the start of a "file:" or "append:" name as the home folder. None for a port of another
// mode, the mode in capitals too ("FILE", which DOSBox-X refuses, the port then writing nothing),
// one of another emulator (plain DOSBox and Staging have no such mode), or one that names its
// file from the folder the emulator was started in (a place of the run of its own). Measured on
// 0.74-3, DOSBox-X 2023.03.31 and Staging 0.80.1.
struct PortFile
{
    QString option;
    QString named;
    qsizetype at = 0;
    qsizetype length = 0;
};

std::optional<PortFile> portFileOf(const QString &key, const QString &value,
                                   core::EmulatorFamily family);

// The path of the file a port names by `named`, "~" at its start the home folder: the name as
// written, blanks at its end and all.
QString portFilePath(const QString &named, const QString &home);

// What the emulator writes at the place a setting of a configuration file names: a folder of the
// files it makes (captures, DOSBox-X's printed pages), one file it writes (the key map it saves,
// DOSBox-X's log and its saved state), or nothing (a file it reads).
enum class WrittenPlace { None, Folder, File };

WrittenPlace writtenPlaceOf(const QString &key);

// The MIDI device as the settings `settings` set it: the first word of their "mididevice" of
// [midi] as the emulator of `family` reads it, in small letters, as every family takes it; empty
// where they set none.
QString midiDeviceOf(const QList<ReadSetting> &settings, core::EmulatorFamily family);
// DOSBox-X's MIDI device as the settings `settings` set it; empty where they set none, or the
// run's emulator, of `family`, is another.
QString dosboxXMidiDevice(const QList<ReadSetting> &settings, core::EmulatorFamily family);

// Whether the setting `key` names a file or folder of the computer for the run's emulator (of
// `family`, the executable `program`), by the one list of such settings the guard of the game's
// lines reads too; and the SoundFont DOSBox-X's own synthesiser plays with (`midiDevice`
// "synth"), which its MIDI configuration names. Another device takes the configuration for a
// port, a device or an address.
bool namesPlace(const QString &key, core::EmulatorFamily family, const QString &program,
                const QString &midiDevice);

} // namespace emulator
