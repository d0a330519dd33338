#pragma once

// How DOSBox's shell reads a line before it runs it: the batch reader's expansion of "%" words,
// the redirections it takes away, the command word and its arguments, and the words a DOS program
// gets. The line guard judges a game's own lines by what the shell will run, so it reads them
// with these; nothing here decides whether a line may run.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace mounting {

// The arguments of a DOS program as DOSBox splits them: at blanks only; a double quote opens a
// word that the next double quote ends, and a quote inside a word is part of it.
QStringList dosboxArguments(const QString &text);

// The variables of the DOS environment as the lines before give them. A name whose value is not
// known (one the emulator sets, one set from such a value) is in `unknown`.
struct ShellVariables
{
    QHash<QString, QString> values;
    QSet<QString> unknown;
};

// The longest text a line's variables are expanded to, far above the 4096 bytes a line of
// DOSBox's shell holds: lines that each SET a variable to itself twice over ("SET A=%A%%A%")
// double its value from line to line, and thirty of them would ask for gigabytes.
inline constexpr qsizetype kLongestExpansion = 64 * 1024;

// A line as DOSBox's batch reader hands it to the shell: "%%" becomes "%", "%1" to "%9" the batch
// parameters (AUTOEXEC has none: nothing), "%NAME%" the variable's value (nothing when it is not
// set), a lone "%" that no second one closes is dropped. `unknown` tells that a value went in that
// is not known here (a variable the lines do not set, "%0", the batch file's name), or a value
// that would make the text longer than kLongestExpansion, which is left out.
QString batchExpanded(const QString &line, const ShellVariables &env, bool &unknown);

// The value SET gives its variable: SET expands the text once more, "%%" as "%", "%NAME%" as the
// value, a lone "%" dropped; a value that would make it longer than kLongestExpansion is left out
// and not known.
QString setExpanded(const QString &value, const ShellVariables &env, bool &unknown);

// A line without its redirections, as the shell takes them away before it runs the command:
// "> file", ">> file" and "< file" outside double quotes. DOSBox 0.74 ends the line at a "|";
// its forks run what follows as a second command.
struct ShellLine
{
    QString command;
    bool writesFile = false; // it has an output redirection
    bool piped = false;
    QString afterPipe;
};

ShellLine withoutRedirections(const QString &line);

// The command a line runs and the text it gets, split as DOSBox's shell splits them: blanks and
// "@" before it go, the name ends at a blank, a tab, "/" or "=", or at "." or "\" right after the
// name of one of the shell's own commands ("cd..", "echo."). LOADHIGH gives the command after it.
struct ShellCommandWords
{
    QString name; // lower case; "x:" for a change of drive, ":" for a label
    QString arguments;
};

ShellCommandWords shellCommand(const QString &text);

// Whether a command name (as shellCommand() gives it) is a change of drive ("d:").
bool isDriveChange(const QString &name);

// The words of a line as far as names of files and programs go.
QStringList nameWords(const QString &text);

} // namespace mounting
