#pragma once

// The search for installed emulators. Each variant has a finder that looks for its bundle (or
// executable) by name in a fixed order of places: the path stored from an earlier run, the
// Applications folder, those of its folders whose names mark them as emulator folders, and the
// same in the user's own Applications folder. On Linux, where emulators are executables on the
// search path, a finder then looks there, and takes a program only when its version answer says it
// is the variant sought. A find records the path and the build year and hands over to the
// variant's version check, which decides whether the variant is chosen.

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

// The finders. Each records what it finds and runs its variant's check.
void CheckForDOSBox(); // "DOSBox.app"; on Linux "dosbox"
void CheckforDosbMB5(); // "DOSBox MB5.app"
void CheckForDosbMB6(); // "DOSBox MB6.app"
void CheckforDOSbSVN(); // "DOSBoxSVN.app"
void CheckforDOSbSVN_(); // "DOSBox SVN.app"
void CheckforDOSBoxWrapper(); // "DOSBoxWrapper.app"
void CheckForDOSBWrapAS(); // "DOSBoxApp.app"
void CheckforDbLv(); // "DOSBoxLOVE.app"
void CheckForDbxApp(); // "dosbox-x.app"
void CheckForDbxExec(); // "dosbox-x-sdl1", "dosbox-x-sdl2"; on Linux "dosbox-x"
void CheckForDOSBoxSDL2(); // "dosboxsdl2.app"
void CheckforStaging(); // "dosbox-staging.app", "DOSBox Staging.app"; on Linux
                        // "dosbox-staging" or a "dosbox" that is DOSBox Staging
void CheckforVadi(); // the Vadi build's "dosbox" in a folder named like "..._i386"

// The search at start-up when no usable variant is stored: every finder in a fixed order, then the
// keyboard controls, the emulator menus, the Boxer notice and the mouse values follow the variant
// found. After start-up the display pane is refreshed too.
void CheckForDOSBoxPre();

} // namespace emulator
