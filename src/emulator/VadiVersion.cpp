/*
 * Judges a Vadi build by the creation date of its file alone; the program itself is not started.
 * examineVadiBuild turns that date into flags and a text, and readVadi recasts them as an
 * examination, both without touching App. checkVadi then stores the result in App, warns where
 * needed, and ends by keeping or dropping Vadi as the chosen emulator.
 */
#include "emulator/VadiVersion.h"

#include <QDateTime>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "emulator/EmulatorCheckTexts.h"
#include "platform/FileDates.h"
#include "platform/StoredPaths.h"

using core::EmulatorVariant;
using core::leadingInteger;

namespace emulator {

VadiBuild examineVadiBuild(const QString &path)
{
    VadiBuild build;
    const QDateTime made = platform::creationDate(path);
    if (!made.isValid())
        return build;
    build.exists = true;
    const QDate date = made.date();
    // The text opens with the year, so leadingInteger gets a number from it in either form:
    // "2014-1-25" gives 2014.
    build.buildDate = made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    build.older = date.year() == 2012 || date.year() == 2013;
    const bool known
        = (date.year() == 2014 && date.month() == 1 && (date.day() == 25 || date.day() == 27))
        || (date.year() == 2015 && date.month() == 1 && (date.day() == 4 || date.day() == 25));
    if (known) {
        build.knownAs74 = true;
        build.buildDate
            = QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
    }
    return build;
}

EmulatorExamination readVadi(const QString &path)
{
    EmulatorExamination found;
    found.path = path;
    const VadiBuild build = examineVadiBuild(path);
    if (!build.exists)
        return found;
    // Set only once a date was found: checkVadi takes Read as its sign that the build exists.
    found.source = EmulatorExamination::Source::Read;
    found.ownVersion = build.buildDate;
    found.buildYear = platform::creationYearText(path);
    if (build.knownAs74)
        found.version = QStringLiteral("74");
    // The years of older and known builds never overlap, so a build of 2013 gets this notice but
    // no version, and still counts as Vadi.
    if (build.older)
        found.notices << ExaminationNotice::OlderVadi;
    if (leadingInteger(build.buildDate) != 0)
        found.variant = EmulatorVariant::Vadi;
    return found;
}

void checkVadi(const QString &path)
{
    core::advanceStartupProgress(core::StartupStep::ForkVersion);
    const EmulatorExamination found = readVadi(platform::fullEmulatorPath(path));
    if (found.has(ExaminationNotice::OlderVadi))
        core::showWarning(emulator::VadiWarnMsgTitle(), emulator::VadiWarnMsgText());

    const bool exists = found.source == EmulatorExamination::Source::Read;
    if (!exists) {
        // This "1" alone does not keep Vadi chosen, as the test further down also requires the
        // build to exist.
        if (!App.dbCreationdate.isEmpty())
            App.VadiVersion = QStringLiteral("1");
    } else {
        App.dbCreationdate = found.ownVersionText();
        if (found.version) {
            App.dosboxversion[1] = *found.version;
            App.Dosboxisanapp = false;
            App.Dosboxisanappstring.clear();
        }
        App.VadiVersion = App.dbCreationdate;
    }

    // A build that is gone cannot be started, whatever was known of it before.
    if (exists && leadingInteger(App.VadiVersion) != 0) {
        App.CurrentDOSbName = EmulatorVariant::Vadi;
        App.DosbMbStr = core::BuildTag::Vadi;
        emit AppEvents::instance().dosboxMenuTitleChanged(QStringLiteral("Vadi"));
    } else {
        App.CurrentDOSbName = EmulatorVariant::None;
        // recheckChosenEmulator passes App.PathToVadi itself as `path`, so `path` is empty from
        // here on and must not be read afterwards.
        App.PathToVadi.clear();
    }
}

} // namespace emulator
