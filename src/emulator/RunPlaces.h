#pragma once

// The one list of places of a game's run (platform/SandboxPlaces.h), made once from the run's
// reach (RunReach.h) over the places every run has.

#include <QList>
#include <QString>

#include "platform/SandboxPlaces.h"

namespace emulator {

struct RunReach;

// A game's profile folder as a run has it: not itself, but a folder of the run's home with copies
// of what the run reads there (its configuration file and the batch beside it), which lies at the
// profile folder's path in the namespace.
struct ProfileCopy
{
    QString folder; // the profile folder, links resolved
    QString copy; // the folder of copies in the run's home
};
QList<ProfileCopy> profileCopies(const RunReach &reach);
// Whether a configuration file of the run lies in a game's profile folder, which a run held in
// its sandbox reads only as a copy in its own home.
bool readsProfileFolder(const RunReach &reach);

// The places of `reach`. The display's authority and the sound cookie lie in a folder named by
// `sessionName` inside one that cannot be listed, so that no link of a game's folder, made before
// the run, leads to them.
platform::RunPlaces runPlaces(const RunReach &reach, const QString &sessionName);

// The folder of the session `sessionName` in the namespace ("/run/morvalinth/<session>"), and the
// run's own home as the namespace names it there.
QString namespaceSession(const QString &sessionName);
QString namespaceRunHome(const QString &sessionName);

} // namespace emulator
