#pragma once

// What the preferences window shows of emulators before anything is stored: the version line of
// the emulator a page opens with, and the emulators installed on this machine. Both examine
// through emulator::examineEmulator and write nothing to App.

#include <QList>
#include <QMap>
#include <QString>

#include "core/BuildTag.h"
#include "emulator/EmulatorExamination.h"

namespace preferences {

using emulator::EmulatorExamination;
using emulator::examineEmulator;

// The stored emulator `variant` at `path` examined as that variant, the way the window shows it
// when it opens: an empty path is the hint, a path that is gone says so.
EmulatorExamination examineStoredEmulator(core::EmulatorVariant variant, const QString &path);

// Its version line.
QString versionLineFor(core::EmulatorVariant variant, const QString &path);

// The version number an examination stands for, as App.vv reads it after the check ("74-2" is
// 74, Staging's "80.1" 80, DOSBox-X's own release number); a version that could not be read is
// the latest (core::numericVersionOfText).
qint64 examinedVersionNumber(const EmulatorExamination &found);
// Whether secure mode is offered for that number: not for 0.65 and 0.70-0.72, whose runs leave
// it out.
bool secureModeOffered(qint64 vv);

// The picture beside the path for the variant shown and its build tag: the wrappers, Boxer, DBGL,
// DOSBox-X and Staging their own, any other DOSBox-X's when tagged so, else DOSBox's.
QString emulatorPictureFor(core::EmulatorVariant variant, core::BuildTag buildTag);

// The emulators installed on this machine, examined: dosbox, dosbox-x and dosbox-staging on the
// search path, and the emulator bundles of the Applications folders (the system's and the
// user's), each once. Those the sandbox could not start to ask are not among them: they go into
// `notAsked`, where given, by their paths, with the sandbox's words.
QList<EmulatorExamination> installedEmulators(QMap<QString, QString> *notAsked = nullptr);

} // namespace preferences
