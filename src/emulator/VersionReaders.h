#pragma once

// Version checks of the emulators that come as application bundles besides plain DOSBox: the two
// DOSBox wrappers, DOSBox Staging, DOSBoxLOVE and DOSBox-X. Each reads its bundle's Info.plist (on
// Linux the version answer of the executable) and then keeps or forgets its variant. With the
// Option key held a check reads nothing and changes nothing.

#include <QString>

#include "emulator/EmulatorReading.h"

namespace emulator {

// The readings the checks below store (nothing is stored or shown by them). Each names its variant
// when the reading alone makes the item that emulator.
// A wrapper: "DOSBoxWrapper" for 0.74 SVN, "AppleScriptWrapper" for 0.74.1; a version of 1-64 is 0.
EmulatorExamination readDosboxWrapper(const QString &path);
// DOSBox Staging: the version is the last four characters of the number the bundle's (an
// answer's) version begins with ("80.1" for "0.80.1", "83.0" for "0.83.0-RC1"), "0" when there is
// none to read; "Staging" from 75 on.
EmulatorExamination readStaging(const QString &path);
// The number a Staging version text begins with, without what a test release adds after it.
QString stagingVersionDigits(const QString &version);
// DOSBoxLOVE: its own version is the last two characters of the bundle's, "1" without an
// Info.plist (still taken, as the program always did).
EmulatorExamination readDosboxLove(const QString &path);
// DOSBox-X as a bundle: its own version is the bundle's whole version text; the executable inside
// follows the build year and the version.
EmulatorExamination readDosboxXBundle(const QString &path, const QString &buildYear);

// Whether the check of the chosen emulator at `path` keeps the stored choice as it is, because the
// program gave no answer of its own (EmulatorExamination::unansweredForNow): one that was only
// slow, or that the sandbox could not start, is no program known to give no version. The sandbox's
// words are shown; a query the time limit ended is not told, as the next start asks again.
bool keepsChoiceUnanswered(const EmulatorExamination &found, const QString &path);

// The wrapper applications, whose emulator is the DOSBox bundle in "Contents/Resources/Files":
// "DOSBoxWrapper" for 0.74 SVN, "AppleScriptWrapper" for 0.74.1.
void checkDosboxWrapper();
// DOSBox Staging at App.PathToStaging: version 0.75 and later.
void checkStaging();
// DOSBoxLOVE at App.PathToDbLv.
void checkDosboxLove();
// DOSBox-X as an application bundle at App.PathToDbx.
void checkDosboxXBundle();

// The menus after a DOSBox was chosen: titles fitted to the screen, and the text of the item that
// runs plain DOSBox.
void updateRunPlainDosboxItem();

} // namespace emulator
