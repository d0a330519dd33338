#pragma once

// How an emulator is looked for: a plan of names and places for one variant and the search that
// carries it out. The path stored from an earlier run comes first, then the Applications folder,
// those of its folders whose names mark them as emulator folders, and the same in the user's own
// Applications folder; on Linux the search path last, where a program counts only when its version
// answer names the variant sought.

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "core/StartupProgress.h"
#include "emulator/VersionQuery.h"

namespace emulator {

// How one finder searches.
struct FinderPlan
{
    // The start-up step the finder reports; none for the finders that have no step of their own.
    std::optional<core::StartupStep> progressStep;
    QStringList names; // tried at every place, in this order
    // Which folders of the Applications folder (and of the user's) are searched for the names.
    std::function<bool(const QString &)> systemSubfolderTest;
    std::function<bool(const QString &)> userSubfolderTest; // empty: as the system test
    bool searchUserFolder = true;
    // Each name is sought in every place before the next name is (otherwise each place is tried
    // with every name).
    bool nameByName = false;
    // Which kind of item a stored path may be to count for this finder.
    enum class StoredKind { Any, BundleOnly, FileOnly };
    StoredKind storedKind = StoredKind::Any;
    // Executables on the search path, and the family their version answer must name.
    QStringList searchPathNames;
    VersionAnswer::Family family = VersionAnswer::Family::Unknown;
};

// Names that begin with `prefix`, letter case ignored (a shorter name never does).
std::function<bool(const QString &)> prefixTest(const QString &prefix);
// Names that contain `part`, letter case ignored.
std::function<bool(const QString &)> containsTest(const QString &part);

// Runs the search of `plan` into `pathProperty` (and App.dbCreationdate). A stored path that no
// longer exists stays and stops the search, so that the check can forget it. Returns whether
// `pathProperty` holds a path afterwards. Returns false without searching when the stored path is
// of a kind the plan does not take (the other DOSBox-X finder's).
bool runFinder(const FinderPlan &plan, QString &pathProperty);

} // namespace emulator
