#pragma once

// The short names DOSBox gives the files and folders of a mounted host folder. Inside a drive
// DOSBox knows no long names: a folder called "Dos Games" can only be entered as DOSGAM~1, and
// which number a name gets depends on the other names of its folder and on the order the host
// lists them in. These routines work the names out the way DOSBox's directory cache does.

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"

namespace mounting {

// How the emulator of a run reads the names of a host folder. DOSBox and DOSBox Staging 0.80 take
// them byte for byte; DOSBox-X turns them into the code page DOS is in and does not list a name
// it cannot turn, so the numbers of the short names depend on that code page. Where the emulator
// or the code page is not known, a name is given only where every way of reading the folder the
// program knows gives the same one.
struct NameReading
{
    EmulatorFacts emulator; // variant None: not known
    int codePage = 0; // the code page DOS is in when the folder is read; 0: not known
};

// The three ...ForTesting look-ups show the tests what the program's own rest on.

// The short names DOSBox gives `names`, the entries of one folder in the order the host lists
// them ("." and ".." may be among them). Names are compared as the bytes of the host's file names,
// as DOSBox compares them.
QStringList dosShortNamesForTesting(const QStringList &names);

// The entries of the host folder `folder` in the order the host lists them, hidden ones
// included, as Qt lists them: without the names that are not UTF-8. Empty when it cannot be read.
QStringList hostFolderEntriesForTesting(const QString &folder);

// The short name of the entry `name` of the host folder `folder` as the emulator of `reading`
// gives it; empty when the folder cannot be read or has no such entry, and when the emulator may
// not see the entry or the ways it may read the folder give it different names. A folder's names
// are read once and kept while the folder is unchanged.
QString dosShortNameForTesting(const QString &folder, const QString &name,
                               const NameReading &reading = {});

// The name DOS types for the entry `name` of the host folder `folder` (after "cd", or to start a
// program): DOSBox's short name for it, when DOS can read that name back and no other entry of the
// folder has the same one, as the emulator of `reading` reads the folder. Empty otherwise, and when
// the folder cannot be read or has no such entry.
QString enterableShortName(const QString &folder, const QString &name, const NameReading &reading);

// The name DOS types to start the program `program` of the host folder `folder`, where DOS stands
// when it starts it: DOSBox's short name for the file, the only name DOS has for a long name or
// one with blanks ("Run Me Now.bat" is RUNMEN~1.BAT). Where the folder holds no file of that very
// name, its file of the name in other letter case is the program (indexOfFileName). A name that
// is no file of the folder in any case (a program on DOS's PATH) is typed as it stands, on one
// line. Empty when DOS cannot reach the file by any name as the emulator of `reading` reads the
// folder.
QString startableDosName(const QString &folder, const QString &program, const NameReading &reading);

// Whether `name` can follow "cd" in a DOSBox command line: an 8.3 name (at most one dot) of
// printable ASCII without blanks, without the characters at which the shell splits a command and
// without those DOS refuses in paths.
bool isEnterableDosName(const QString &name);

} // namespace mounting
