#pragma once

// Where a test's home and scratch folders lie, whatever the machine's TMPDIR: see temporaryRoot.

#include <QString>
#include <QtGlobal>

namespace mvtest {

// The folder every test's home and scratch folders are made in: /tmp, whatever TMPDIR names, so
// that the paths a test makes are as long on every machine. The program refuses a game whose
// program path is longer than DOSBox is given, its windows wrap the paths they show, and the
// hand-over socket beside the data folder has a longest name: under a build machine's long
// TMPDIR the same test saw other windows and other refusals. A test of a long name, a blank or
// letters beyond ASCII in a folder's name makes such a folder itself, in a row of its own.
inline QString temporaryRoot()
{
    return QStringLiteral("/tmp");
}

// The template of a test's temporary home: as long as the one Qt names by default on a machine
// without TMPDIR ("qt_temp-XXXXXX"), which the tests' pictures were drawn with.
inline QString temporaryHomeTemplate()
{
    return temporaryRoot() + QStringLiteral("/mv-home-XXXXXX");
}

// Names the root as the temporary folder, for what a test makes before its home and scratch
// folders are made: the temporary folders that are members of a test object, made as main
// constructs it.
inline void pinTemporaryRoot()
{
    qputenv("TMPDIR", temporaryRoot().toLocal8Bit());
}

} // namespace mvtest
