#pragma once

// The settings files of the "Preferences" folder (program preferences and the standard profile)
// hold one value a line and nothing else: no keys, no section titles, no count of lines. Their line
// layouts are record layouts (GameRecordLayout.h), so they are read and written by the same code as
// a games-list record; this unit adds where the files lie, what came of reading or writing one, and
// the safe replacement of a file.

#include <functional>
#include <optional>

#include <QList>
#include <QString>

#include "data/GameRecordLayout.h"

namespace data {

// Where the settings files lie: the "Preferences" folder inside the program's folder in the user's
// application data folder. The folder found at start-up (App.PathToAppSupport) is used when known.
QString programFolderPath();
QString preferencesFolderPath();
// For reading: the program's folder and its "Preferences" folder exist and are readable.
bool preferencesFolderReadable();
// For writing: the program's folder and its "Preferences" folder exist. Whether they take the
// file is for the save to find out, so that a refusal is reported with its reason.
bool preferencesFolderPresent();

// What came of reading or writing one settings file.
enum class SettingsFileStatus {
    Done, // read or written whole
    FolderMissing, // the program's folder or its "Preferences" folder is missing or unusable
    FileMissing,
    Unreadable, // exists, but cannot be opened, or line 1 is no revision number
    NewerRevision, // written by a newer program: not read, and never written over
    OlderRevision, // a revision this reader takes no values from
    Truncated, // ended before its last line; the lines present were read, the rest kept their
               // values
    Damaged, // number lines without a number keep their values and the rest is read; an endless
             // line or an unreadable AUTOEXEC count ends the reading there, the rest kept
    WriteFailed, // the new file could not be written; the old one is unchanged
    NoProfile, // the standard profile's slot does not exist yet, so nothing was read or written
    Deferred, // a save asked for during start-up; it runs when start-up ends
    KeptAsItIs, // found unreadable or damaged at start-up and not kept aside: never written over
};

struct SettingsFileResult
{
    SettingsFileStatus status = SettingsFileStatus::Done;
    // The revision read from line 1; 0 when no line 1 was read.
    qint64 revision = 0;
    // Where reading stopped early (counted from 1) and the value that line was meant for.
    qint64 line = 0;
    QString member;
    // Every number line that held no number (counted from 1); reading went on after them.
    QList<qint64> badNumberLines;

    // Values of a reading were taken from the file: all of them, or those before it ended or
    // before its damage.
    bool tookValues() const;
    // Not every value of the file could be taken from it.
    bool readOnlyInPart() const;

    // The file a write was meant for, and why it failed.
    QString filePath;
    QString error;
};

// Reads a settings file into slot 0 and App. `layoutFor` looks at the revision of line 1 and
// returns the layout of the lines that follow, or the status with which to stop without reading
// (NewerRevision, OlderRevision). Lines missing at the end keep their values; a number line that
// holds no number keeps its value, and since every line has a fixed place, reading goes on. The
// CD-ROM IOCTL switch, where a layout carries it, goes to App. A file that exists but fails to open
// or to read is reported to the user with `subprogram`; a missing or damaged one only in the
// result (start-up tells the user of damage, see StartupFiles.h).
struct LayoutChoice
{
    const RecordLayout *layout = nullptr;
    SettingsFileStatus refusal = SettingsFileStatus::Done;
    // Lines of the layout that exist only from a later revision on are read when this reaches it.
    qint64 lineRevision = 0;
};
// How a reading goes with the values it reads: into slot 0 and App, or nowhere, to find out
// whether the file reads whole (nothing in App changes then, and no slot 0 is needed).
enum class SettingsReading { Keep, CheckOnly };
SettingsFileResult readSettingsFile(const QString &path,
                                    const std::function<LayoutChoice(qint64 revision)> &layoutFor,
                                    const QString &subprogram,
                                    SettingsReading reading = SettingsReading::Keep);

// The revision a file on disk carries in its line 1, when it exists and that line is a number.
std::optional<qint64> revisionOnDisk(const QString &path);

// Writes the revision line and then `layout` for slot 0 into `path`, through a temporary file that
// replaces the old one only once it is complete. Nothing is written when the folders are missing,
// when slot 0 does not exist, when the file is one of App.SettingsFilesNotToWrite, or when the file
// on disk carries a revision above `revision`; a
// failed write is reported to the user with the routine's name and leaves the old file as it was.
SettingsFileResult writeSettingsFile(const QString &path, qint64 revision,
                                     const RecordLayout &layout, const QString &subprogram);

// The message shown when a settings file could not be read or written: "IOException" and the line
// naming the routine.
QString ioExceptionMessage(const QString &subprogram);

} // namespace data
