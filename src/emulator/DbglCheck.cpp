/*
 * Finds the DBGL bundle, reads its versions and turns the result into the program's emulator
 * choice. findDbgl hands App.PathToDbgl to the finder and, when that succeeds, runs checkDbgl;
 * checkDbgl has readDbgl examine the bundle and copies what was found into App. readDbgl itself
 * writes nothing to App, so a path can be examined without changing the choice.
 */
#include "emulator/DbglCheck.h"

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "emulator/EmulatorFinder.h"
#include "emulator/InfoPlist.h"
#include "platform/ModifierKeys.h"
#include "platform/StoredPaths.h"

using core::EmulatorVariant;
using core::leadingInteger;
using platform::sameText;

namespace emulator {

void findDbgl()
{
    FinderPlan plan;
    plan.progressStep = core::StartupStep::DbglSearch;
    plan.names = {QStringLiteral("DBGL.app")};
    plan.systemSubfolderTest = prefixTest(QStringLiteral("DBGL"));
    plan.searchUserFolder = false;
    if (runFinder(plan, App.PathToDbgl))
        checkDbgl();
}

EmulatorExamination readDbgl(const QString &path)
{
    EmulatorExamination found;
    found.path = path;
    if (path.isEmpty())
        return found;
    const emulator::InfoPlistSource source
        = emulator::readInfoPlist(path + QStringLiteral("/Contents/Info.plist"));
    // Without a readable Info.plist the version becomes "0" instead of staying unset, so checkDbgl
    // overwrites the stored DBGL version and its number test then fails.
    if (!source.isRead()) {
        found.source = EmulatorExamination::Source::Missing;
        found.ownVersion = QStringLiteral("0");
        return found;
    }
    emulator::InfoPlistReader reader(source.lines);
    const std::optional<QString> executable = reader.next(QStringLiteral("CFBundleExecutable"));
    if (!executable || !sameText(*executable, QStringLiteral("DBGL"))) {
        found.source = EmulatorExamination::Source::OtherProgram;
        return found;
    }
    found.source = EmulatorExamination::Source::Read;
    // The information string reads like "DBGL 0.xx ... 2014 ... DOSBox 0.74 ...": the DBGL
    // version stands at characters 24 and 25, DOSBox's after "DOSBox 0.".
    QString dosboxVersion;
    // Each pass takes the next information string and replaces the DBGL version with the one read
    // there. "DOSBox 0." is nine characters long, so "DOSBox 0.74" gives "74" and ends the loop;
    // running out of strings ends it too.
    while (dosboxVersion.isEmpty()) {
        const std::optional<QString> info = reader.next(QStringLiteral("CFBundleGetInfoString"));
        if (!info)
            break;
        found.ownVersion = info->mid(23, 2);
        const qsizetype at = info->indexOf(QLatin1String("DOSBox 0."), 0, Qt::CaseInsensitive);
        dosboxVersion = info->mid(at + 9, 2);
    }
    found.version = dosboxVersion;

    const emulator::InfoPlistSource inner = emulator::readInfoPlist(
        path + QStringLiteral("/Contents/Resources/DOSBox.app/Contents/Info.plist"));
    if (inner.isRead())
        found.copyright = emulator::infoPlistCopyright(inner.lines);
    if (leadingInteger(found.ownVersionText()) != 0)
        found.variant = EmulatorVariant::DBGL;
    return found;
}

void checkDbgl()
{
    core::advanceStartupProgress(core::StartupStep::DbglVersion);
    // With the option key held the check ends before App is touched, so the stored path, versions
    // and variant stay as they were.
    if (platform::optionKeyHeld())
        return;
    App.DosbMbStr = core::BuildTag::None;

    const EmulatorExamination found = readDbgl(platform::fullEmulatorPath(App.PathToDbgl));
    if (found.ownVersion)
        App.DbglVersion[1] = *found.ownVersion;
    if (found.source == EmulatorExamination::Source::Read)
        App.dosboxversion[1] = found.versionText();
    if (!found.copyright.isEmpty())
        App.CopyrString = found.copyright;

    // The number alone is not enough: for a bundle of another program ownVersion is unset and
    // App.DbglVersion[1] still holds its earlier value, so the source must be Read as well.
    if (found.source == EmulatorExamination::Source::Read
        && leadingInteger(App.DbglVersion[1]) != 0) {
        App.CurrentDOSbName = EmulatorVariant::DBGL;
        emit AppEvents::instance().dosboxMenuTitleChanged(QStringLiteral("DBGL"));
    } else {
        App.CurrentDOSbName = EmulatorVariant::None;
        App.PathToDbgl.clear();
    }
}

} // namespace emulator
