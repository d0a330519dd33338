#pragma once

// The check of a plain DOSBox build at App.PathToDosbox: the releases and the builds tagged "MB5",
// "MB6", "SVN", "sdl2", "Ne2k" and "DBox-X", all chosen as the variant "DOSBox". A bundle names its
// version in its Info.plist; a Linux executable in its version answer, which is read the same way.

#include <QString>

#include "emulator/EmulatorReading.h"

namespace emulator {

// Whether App.PathToDosbox is an application bundle (a path ending in ".app") and which executable
// it holds in "Contents/MacOS": App.Dosboxisanapp and App.Dosboxisanappstring. Any other path is no
// bundle: the path itself is the executable. A bundle that does not exist changes nothing.
void checkPlainDosboxBundle();

// Reads the plain DOSBox build at `path` (a bundle whose executable `inside` names lies in
// "Contents", or an executable asked for its version): its version text, build tag, SVN build date
// and copyright, and "DOSBox" as its variant when the version is a number. `buildYear` is the year
// the build was made ("2011"), which tells the SVN builds apart. Stores nothing.
EmulatorExamination readPlainDosbox(const QString &path, const QString &inside,
                                    const QString &buildYear);

// Reads the version of the build at App.PathToDosbox and either makes "DOSBox" the chosen variant,
// with its build tag App.DosbMbStr and version text App.dosboxversion[1], or forgets the variant
// and the path. A program that does not say it is DOSBox is reported and forgotten. With the Option
// key held nothing is read and nothing changes.
void checkPlainDosboxVersion();

// The version text of a "CFBundleShortVersionString" value (for example "0.74-3" gives "74"); sets
// the build tag in `buildTag` where the value names one. `bundleName` is the bundle's file name,
// `buildYear` the build's year, `cvsVersion` the SVN build's date ("yyyy-MM-dd HH:mm:ss").
QString plainDosboxVersionText(const QString &value, const QString &bundleName, qint64 buildYear,
                               const QString &cvsVersion, core::BuildTag &buildTag);

} // namespace emulator
