#pragma once

// The settings text files (program preferences and the standard profile) hold one value a line and
// nothing else: no keys, no section titles, no count of lines. These helpers read and write such
// files and convert their values, the same way for every one of them.

#include <optional>

#include <QString>
#include <QStringList>

namespace data {

// The largest settings file read. The real ones are a few kilobytes; anything this big is not one
// of them, and reading it whole would only use up memory.
inline constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// Where the settings files lie: the "Preferences" folder inside the program's folder in the user's
// application data folder. The folder found at start-up (App.PathToAppSupport) is used when known.
QString programFolderPath();
QString preferencesFolderPath();
// For reading: the program's folder and its "Preferences" folder exist and are readable.
bool preferencesFolderReadable();
// For writing: the program's folder exists and is writable, and its "Preferences" folder exists.
bool preferencesFolderWritable();

// What came of reading or writing one settings file.
enum class SettingsFileStatus {
    Done, // read or written whole
    FolderMissing, // the program's folder or its "Preferences" folder is missing or unusable
    FileMissing,
    Unreadable, // exists, but cannot be opened or is too large to be a settings file
    NewerRevision, // written by a newer program: not read, and never written over
    OlderRevision, // a revision this reader takes no values from
    Truncated, // ended before its last line; the lines present were read, the rest kept their
               // values
    WriteFailed, // the new file could not be written; the old one is unchanged
    NoProfile, // the standard profile's slot does not exist yet, so nothing could be written
    Deferred, // a save asked for during start-up; it runs when start-up ends
};

struct SettingsFileResult
{
    SettingsFileStatus status = SettingsFileStatus::Done;
    // The revision read from line 1; 0 when no line 1 was read.
    qint64 revision = 0;
    // Number lines that held no number (they read as 0) and count lines out of range.
    qint64 malformedLines = 0;
};

// Value forms. A Boolean line is "True" or "False" and reads as True exactly when it equals "true"
// in any letter case; an Integer line is decimal and reads as the number it begins with, 0 when it
// begins with none or the number does not fit.
QString boolLine(bool value);
QString integerLine(qint64 value);
bool boolFromLine(const QString &line);
qint64 integerFromLine(const QString &line, bool *isNumber = nullptr);
// A value the files keep on one line: control characters, line breaks first of all, become blanks.
QString singleLine(const QString &value);

// The lines of a file that has been read, handed out one at a time. Past the end nothing more is
// handed out and the source remembers that the file ended early.
class LineSource
{
public:
    LineSource() = default;
    explicit LineSource(QStringList lines)
        : m_lines(std::move(lines))
    {
    }

    std::optional<QString> next();
    bool endedEarly() const { return m_endedEarly; }
    qint64 linesRead() const { return m_position; }

private:
    QStringList m_lines;
    qsizetype m_position = 0;
    bool m_endedEarly = false;
};

// Reads a whole settings file (UTF-8) and splits it into lines at LF, CR LF or a lone CR, so that
// files written on any system read alike. FolderMissing never comes from here.
struct SettingsFileLines
{
    SettingsFileStatus status = SettingsFileStatus::Done;
    QStringList lines;
};
SettingsFileLines readSettingsFile(const QString &path);

// The revision a file on disk carries in its line 1, when it exists and that line is a number.
std::optional<qint64> revisionOnDisk(const QString &path);

// Writes the lines, each ended by a line feed, through a temporary file that replaces the old one
// only once it is complete. Returns false when anything failed; the old file is then unchanged.
bool writeSettingsFile(const QString &path, const QStringList &lines);

// The message shown when a settings file could not be read or written: "IOException" and the line
// naming the routine.
QString ioExceptionMessage(const QString &subprogram);

} // namespace data
