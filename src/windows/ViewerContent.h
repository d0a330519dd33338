#pragma once

// What the content viewers show: the text of a file as the user can read it, whatever its
// encoding, and the DOSBox commands with which a run mounts the drives of a game and starts it.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace windows {

// What a file holds when it is not UTF-8: readmes of DOS games are in the DOS code page 437,
// DOSBox's language files in Latin-1.
enum class TextFallback { CodePage437, Latin1 };

// Files above this size show their beginning only.
inline constexpr qint64 kViewerByteLimit = 4 * 1024 * 1024;

struct ViewedText
{
    QString text; // the file as it stands, its line breaks and empty lines kept
    bool readOk = false;
    bool truncated = false; // the file was longer than the limit; `text` is its beginning
    QString problem; // why nothing could be read, for the user
};

// Decodes `bytes`: as UTF-8 when they are valid UTF-8, else by `fallback`. A UTF-8 byte-order mark
// is dropped. A DOS text (the code page 437 fallback) ends at its Ctrl+Z and loses its ANSI escape
// sequences, and shows its control characters as DOS draws them (core::dosTextBytes,
// core::withoutAnsiSequences, core::withControlGlyphs). Never fails.
QString decodeForViewing(const QByteArray &bytes, TextFallback fallback);

// Reads the file at `path` for a viewer. A missing, unreadable or non-file path gives readOk false
// and a problem text; nothing is created on the way. Files above `limit` bytes are cut there
// (at the start of a UTF-8 character) and marked truncated.
ViewedText readTextForViewing(const QString &path,
                              TextFallback fallback = TextFallback::CodePage437,
                              qint64 limit = kViewerByteLimit);

// The note put below a truncated text.
QString truncatedTextNote();

// The viewer's text: the file's text, and under a truncated one the note.
QString viewerText(const ViewedText &viewed);

// The fallback by a file's name: Latin-1 for DOSBox's language and configuration files (".lng",
// ".lang", ".conf"), code page 437 for everything else.
TextFallback fallbackForFile(const QString &fileName);

// The title of the window that shows an opened document: the language-file or configuration title
// with the file's name in double quotation marks, the path itself for anything else.
QString textFileWindowTitle(const QString &path);

struct MountCommands
{
    QString text; // one command per line, joined by "\n"
    QStringList problems; // what the build could not give DOSBox (lines left out)
    bool ok = false; // false: no such game, or the drives could not be listed
};

// The comment line that names what the commands mount: the Toolbox drive of a Toolbox or
// included-games entry, or drive C's folder of a user's game whose drive C is a folder; empty
// otherwise.
QString mountCommandsComment(qint64 slot);

// The [autoexec] lines of `conf` (a whole configuration text), without comments and empty lines;
// the lines of a batch file that the section calls are put in place of that call.
QStringList autoexecCommands(const QString &conf, const QString &batchFile = {});

// The commands of a run of the game in `slot`, as a run's [autoexec] holds them, after the
// comment line: built for the chosen emulator like a run, without starting it and without writing
// any file. Problems of the mount build are reported to the user as a run reports them. The
// selection is the same afterwards.
MountCommands mountCommandsText(qint64 slot);

// The width of the mount commands window, by its text size (a size that is none of the six counts
// as 12).
int mountCommandsWindowWidth(qint64 textSize);
// The opening width of the configuration and readme viewer, by its text size.
int contentViewerWidth(qint64 textSize);

} // namespace windows
