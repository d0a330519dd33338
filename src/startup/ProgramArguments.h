#pragma once

// The program's command line: the documents to open, the help and the version, and a refusal of
// what it does not understand. A name that begins with "-" is an option unless it follows "--".

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace startup {

// The exit code of a command line the program does not understand, as command-line tools use
// for a wrong usage (the help and the version end with 0).
inline constexpr int kUsageExitCode = 2;

struct ProgramArguments
{
    // What is wrong with the line, for standard error; empty when it was understood.
    QString refusal;
    // The line asks for the help or the version: `parser` prints it and the program ends.
    bool onlyPrints = false;
    // The documents named, as full paths taken in the working folder.
    QStringList documents;
    // The documents named from a working folder that is gone (deleted under the shell it was
    // started from), as given: no path names them any more, and the root is not where they are.
    QStringList unplaced;
};

// Reads `arguments` (the program's own name first) with `parser`, which it sets up with the
// program's options. `workingFolder` is empty when the system can name none.
ProgramArguments readProgramArguments(QCommandLineParser &parser, const QStringList &arguments,
                                      const QString &workingFolder);

// What the user is told of documents named from a working folder that is gone.
QString unplacedDocumentsText();

// The documents of `documents` that are there and can be read; those that are not (nothing bears
// the name, or a link leads nowhere) go into `notThere`, those this program may not read or that
// are neither a file nor a folder (a pipe, a device) into `unreadable`.
QStringList documentsThere(const QStringList &documents, QStringList &notThere,
                           QStringList &unreadable);

// What the user is told of documents that are not there.
QString missingDocumentsText();

// What the user is told of documents that are there but cannot be read.
QString unreadableDocumentsText();

// `arguments` without the options Qt's application takes for itself ("-platform offscreen",
// "-style=fusion", "-reverse"...), as the line reads once the application is made: the line is
// read before that, where no display is needed, and such an option is no unknown one.
QStringList withoutQtOwnOptions(const QStringList &arguments);

} // namespace startup
