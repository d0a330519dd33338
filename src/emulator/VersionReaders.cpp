#include "emulator/VersionReaders.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "data/Defaults.h"
#include "emulator/CommandLine.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/InfoPlist.h"
#include "platform/ModifierKeys.h"
#include "platform/StoredPaths.h"

using core::EmulatorVariant;
using core::leadingInteger;
using core::leadingReal;
using core::updateNumericVersion;
using platform::sameText;

namespace emulator {

namespace {

const QString kExecutableKey = QStringLiteral("CFBundleExecutable");
const QString kVersionKey = QStringLiteral("CFBundleShortVersionString");

// The executable inside an accepted DOSBox-X bundle, by build year and the version's first two
// digits; empty where neither tells (2022 with another version), which keeps the one known.
QString dbxAppExecutable(const QString &buildYear, const QString &version)
{
    // The year decides alone except for 2022, where the first two characters of the version settle
    // it: "84.1" gives 84 and so dosbox-x, "83.25" gives 83 and so DosBox.
    const qint64 year = leadingInteger(buildYear);
    const qint64 prefix = leadingInteger(version.left(2));
    if (year >= 2016 && year <= 2021)
        return QStringLiteral("/Contents/MacOS/DosBox");
    if (year == 2022 && prefix == 83)
        return QStringLiteral("/Contents/MacOS/DosBox");
    if (year == 2022 && prefix == 84)
        return QStringLiteral("/Contents/MacOS/dosbox-x");
    if (year != 2022)
        return QStringLiteral("/Contents/MacOS/dosbox-x");
    return {};
}

} // namespace

QString stagingVersionDigits(const QString &version)
{
    // A test release says what it is after its number ("0.83.0-RC1", "0.81.0-alpha"): the number
    // before it is the version.
    static const QRegularExpression number(QStringLiteral("^\\s*v?([0-9][0-9.]*)"));
    // The digits and dots after an optional "v" are captured, so "v0.81.0-alpha" gives "0.81.0". A
    // text that does not begin with a number is kept whole, only trimmed.
    const QRegularExpressionMatch m = number.match(version);
    QString digits = m.hasMatch() ? m.captured(1) : version.trimmed();
    // The pattern also takes a dot at the end: "0.82." becomes "0.82". Left in place, it would use
    // up one of the four characters readStaging cuts from the end.
    while (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    return digits;
}

// The item's text is made at the moment of the call; checkDosboxXBundle therefore calls this only
// after it has stored the new variant and build tag.
void updateRunPlainDosboxItem()
{
    emit AppEvents::instance().menuTitlesRefitRequested();
    emit AppEvents::instance().runDosboxItemTextChanged(core::RunDosboxText());
}

// Goes by the DOSBox bundle nested in the wrapper, not by the wrapper's own Info.plist. The
// result's source tells the caller how far the reading came, and an unset version means that
// nothing may be stored for it.
EmulatorExamination readDosboxWrapper(const QString &path)
{
    EmulatorExamination found;
    found.path = path;
    found.bundle = path.endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
    found.executable = QStringLiteral("/Contents/Resources/Files/DOSBox.app/Contents/MacOS/DOSBox");
    // An empty path is a wrapper without an Info.plist: no version.
    if (path.isEmpty()) {
        found.source = EmulatorExamination::Source::Missing;
        found.version = QStringLiteral("0");
        return found;
    }
    // Nothing at the path: the version stays unset, unlike the "0" of an unreadable Info.plist, so
    // checkDosboxWrapper leaves App.dosboxversion[1] as it is.
    if (!QFileInfo::exists(path))
        return found;
    const emulator::InfoPlistSource source = emulator::readInfoPlist(
        path + QStringLiteral("/Contents/Resources/Files/DOSBox.app/Contents/Info.plist"));
    if (!source.isRead()) {
        found.source = EmulatorExamination::Source::Missing;
        found.version = QStringLiteral("0");
        return found;
    }
    emulator::InfoPlistReader reader(source.lines);
    // Only the first executable entry counts. Its name is reduced to one of two fixed words;
    // without an entry bundleName stays unset by this step and the test below turns the wrapper
    // away.
    if (const std::optional<QString> executable = reader.next(kExecutableKey)) {
        found.bundleName = sameText(*executable, QStringLiteral("DOSBox"))
            ? QStringLiteral("DOSBox")
            : QStringLiteral("NotDOSBox");
    }
    if (found.bundleName != QLatin1String("DOSBox")) {
        // A wrapper around something other than DOSBox is not started as DOSBox.
        found.source = EmulatorExamination::Source::OtherProgram;
        found.version = QStringLiteral("0");
        return found;
    }
    found.source = EmulatorExamination::Source::Read;
    QString version;
    found.version = QString();
    // Goes through the version entries until one is recognised: "0.74.1" is stored as "74-1" and
    // "0.74 SVN" as "74". An entry with any other text leaves the version empty and the next one
    // is tried; when none is left, the version is set but empty and no variant is named.
    while (version.isEmpty()) {
        const std::optional<QString> value = reader.next(kVersionKey);
        if (!value)
            break;
        if (value->contains(QLatin1String("0."), Qt::CaseInsensitive)) {
            if (value->contains(QLatin1String("0.74.1"), Qt::CaseInsensitive)) {
                version = QStringLiteral("74-1");
                found.variant = EmulatorVariant::AppleScriptWrapper;
            }
            if (value->contains(QLatin1String("0.74 SVN"), Qt::CaseInsensitive)) {
                version = QStringLiteral("74");
                found.variant = EmulatorVariant::DOSBoxWrapper;
            }
        }
        found.version = version;
    }
    found.copyright = infoPlistCopyright(source.lines);
    const qint64 number = leadingInteger(found.versionText());
    if (number >= 1 && number <= 64)
        found.version = QStringLiteral("0");
    return found;
}

// Stores the reading in App, then settles the variant from what App holds. The order matters: the
// last step looks at the version and variant the steps before it may have changed.
void checkDosboxWrapper()
{
    core::advanceStartupProgress(core::StartupStep::EmulatorVersion);
    if (platform::optionKeyHeld())
        return;

    const EmulatorExamination found
        = readDosboxWrapper(platform::fullEmulatorPath(App.PathToDosbox));
    using Source = EmulatorExamination::Source;
    if (found.known())
        App.CurrentDOSbName = found.variant;
    if (found.version)
        App.dosboxversion[1] = *found.version;
    if (!found.copyright.isEmpty())
        App.CopyrString = found.copyright;
    // The path is forgotten, but the variant is reset only if it is a wrapper's, so that another
    // emulator chosen earlier stays current.
    if (found.source == Source::OtherProgram) {
        App.PathToDosbox.clear();
        if (isWrapperVariant(App.CurrentDOSbName))
            App.CurrentDOSbName = EmulatorVariant::None;
        return;
    }
    // A version other than 0 with no variant named still counts as a wrapper, as long as there is
    // a path. The version may be one stored before this check, since a reading without a version
    // does not replace it.
    if (leadingInteger(App.dosboxversion[1]) != 0 && App.CurrentDOSbName == EmulatorVariant::None
        && !App.PathToDosbox.isEmpty())
        App.CurrentDOSbName = EmulatorVariant::DOSBoxWrapper;
}

// Has to be asked before anything of the reading is stored: on true the check returns at once, and
// path, version and variant in App stay as they were. It can show a warning, so it is called once
// per check.
bool keepsChoiceUnanswered(const EmulatorExamination &found, const QString &path)
{
    if (!found.unansweredForNow())
        return false;
    if (!found.sandboxFailure.isEmpty())
        core::showWarning(SandboxCannotStartText().arg(path), found.sandboxFailure);
    return true;
}

EmulatorExamination readStaging(const QString &path)
{
    EmulatorExamination found;
    found.path = path;
    found.bundle = true;
    found.executable = QStringLiteral("/Contents/MacOS/dosbox");
    found.buildTag = core::BuildTag::Staging;
    const emulator::InfoPlistSource source = emulator::infoPlistOfEmulator(path);
    // An empty path ends here too, whatever the source holds. The two failure marks are copied
    // along because keepsChoiceUnanswered needs them to tell a program that gave no answer for now
    // from one without a version.
    if (!source.isRead() || path.isEmpty()) {
        found.source = EmulatorExamination::Source::Missing;
        found.notInTime = source.notInTime;
        found.sandboxFailure = source.sandboxFailure;
        found.version = QStringLiteral("0");
    } else {
        found.source = EmulatorExamination::Source::Read;
        emulator::InfoPlistReader reader(source.lines);
        bool matched = false;
        while (const std::optional<QString> executable = reader.next(kExecutableKey)) {
            if (sameText(*executable, QStringLiteral("dosbox"))) {
                matched = true;
                break;
            }
        }
        // This overrides a matching executable name. With the empty reader the loop below ends at
        // its first step, the version stays empty, and checkStaging then forgets the path.
        if (source.namesOtherEmulatorThan(VersionAnswer::Family::Staging)) {
            found.source = EmulatorExamination::Source::OtherEmulator;
            matched = false;
            reader = emulator::InfoPlistReader(); // nothing more is read from another program
        }
        QString version;
        found.version = QString();
        while (version.isEmpty()) {
            const std::optional<QString> value = reader.next(kVersionKey);
            if (!value)
                break;
            // Four characters drop the leading "0.": "0.82.2" becomes "82.2", whose leading
            // integer 82 can be compared with 75. An empty result sends the loop on to the next
            // version entry.
            version = stagingVersionDigits(*value).right(4);
            found.version = version;
        }
        if (matched)
            found.copyright = infoPlistCopyright(source.lines);
    }
    // Staging numbers its releases from 0.75 on.
    if (leadingInteger(found.versionText()) >= 75 && !path.isEmpty())
        found.variant = EmulatorVariant::Staging;
    return found;
}

// Keeps Staging for a version from 75 on, forgets the path when there is no version at all, and in
// between keeps the path without setting the executable or the build tag.
void checkStaging()
{
    core::advanceStartupProgress(core::StartupStep::StagingVersion);
    if (platform::optionKeyHeld())
        return;

    // The Staging check reads only once the executable inside is known.
    const EmulatorExamination found = App.Dosboxisanappstring.isEmpty()
        ? EmulatorExamination {}
        : readStaging(platform::fullEmulatorPath(App.PathToStaging));
    if (keepsChoiceUnanswered(found, App.PathToStaging))
        return;
    // A check that read nothing leaves the stored version in place, and the steps below then judge
    // that one.
    if (found.source != EmulatorExamination::Source::NotRead)
        App.dosboxversion[1] = found.versionText();
    // The number is taken before "1" replaces it, because the branches below must still tell 0
    // from 1 to 74. With "0" read, before is 0, "1" is stored and the path is cleared; with "82.2"
    // the text stays and Staging is chosen.
    const qint64 before = leadingInteger(App.dosboxversion[1]);
    if (before < 75)
        App.dosboxversion[1] = QStringLiteral("1");
    if (!found.copyright.isEmpty())
        App.CopyrString = found.copyright;
    if (leadingInteger(App.dosboxversion[1]) != 1 && !App.PathToStaging.isEmpty()) {
        App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox");
        App.CurrentDOSbName = EmulatorVariant::Staging;
        App.DosbMbStr = core::BuildTag::Staging;
    } else if (before == 0 || App.PathToStaging.isEmpty()) {
        // Nothing that says it is DOSBox Staging: forget it.
        if (App.CurrentDOSbName == EmulatorVariant::None
            || App.CurrentDOSbName == EmulatorVariant::Staging)
            App.CurrentDOSbName = EmulatorVariant::None;
        // Only the Staging path goes; a variant other than Staging was left alone just above.
        App.PathToStaging.clear();
    } else if (App.CurrentDOSbName == EmulatorVariant::None) {
        App.CurrentDOSbName = EmulatorVariant::Staging;
    }
}

// Takes the first executable entry only and compares the whole name, ignoring case. An empty path
// comes back as not read, which checkDosboxLove treats like a rejected program.
EmulatorExamination readDosboxLove(const QString &path)
{
    EmulatorExamination found;
    found.path = path;
    found.bundle = path.endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
    found.executable = QStringLiteral("/Contents/MacOS/dosboxlove");
    if (path.isEmpty())
        return found;
    const emulator::InfoPlistSource source
        = emulator::readInfoPlist(path + QStringLiteral("/Contents/Info.plist"));
    if (!source.isRead()) {
        found.source = EmulatorExamination::Source::Missing;
        // The "1" is not 0, so the variant is still named below and checkDosboxLove keeps the
        // path.
        found.ownVersion = QStringLiteral("1");
    } else {
        emulator::InfoPlistReader reader(source.lines);
        const std::optional<QString> executable = reader.next(kExecutableKey);
        if (!executable || !sameText(*executable, QStringLiteral("DOSBoxLOVE"))) {
            found.source = EmulatorExamination::Source::OtherProgram;
            return found;
        }
        found.source = EmulatorExamination::Source::Read;
        while (const std::optional<QString> value = reader.next(kVersionKey)) {
            // The last two characters of "0.74" give "74". An empty entry is passed over for the
            // next one.
            found.ownVersion = value->right(2);
            if (!found.ownVersion->isEmpty())
                break;
        }
        found.copyright = infoPlistCopyright(source.lines);
    }
    // Compared as a real number, since two characters can be a fraction such as ".5", whose whole
    // part is 0.
    if (leadingReal(found.ownVersionText()) != 0.0)
        found.variant = EmulatorVariant::DbLv;
    return found;
}

void checkDosboxLove()
{
    core::advanceStartupProgress(core::StartupStep::ForkVersion);
    if (platform::optionKeyHeld())
        return;

    const EmulatorExamination found = readDosboxLove(platform::fullEmulatorPath(App.PathToDbLv));
    if (found.ownVersion)
        App.DbLvVersion = *found.ownVersion;
    if (!found.copyright.isEmpty())
        App.CopyrString = found.copyright;
    // These two results carry no version, so App.DbLvVersion may still hold an earlier one.
    // Without this test that old number would get the path accepted.
    const bool rejected = found.source == EmulatorExamination::Source::NotRead
        || found.source == EmulatorExamination::Source::OtherProgram;
    if (!rejected && leadingReal(App.DbLvVersion) != 0.0) {
        emit AppEvents::instance().menuTitlesRefitRequested();
        App.CurrentDOSbName = EmulatorVariant::DbLv;
    } else {
        // The variant is reset whatever it was before, unlike in the wrapper and Staging checks.
        App.CurrentDOSbName = EmulatorVariant::None;
        App.PathToDbLv.clear();
    }
}

EmulatorExamination readDosboxXBundle(const QString &path, const QString &buildYear)
{
    EmulatorExamination found;
    found.path = path;
    found.bundle = true;
    found.buildYear = buildYear;
    if (path.isEmpty())
        return found;
    const emulator::InfoPlistSource source = emulator::infoPlistOfEmulator(path);
    if (!source.isRead()) {
        found.source = EmulatorExamination::Source::Missing;
        found.notInTime = source.notInTime;
        found.sandboxFailure = source.sandboxFailure;
        found.ownVersion = QStringLiteral("0");
        return found;
    }
    // The executable and the version are searched with a reader each, both starting at the first
    // line, so the order of the two entries does not matter.
    emulator::InfoPlistReader executableScan(source.lines);
    const std::optional<QString> executable = executableScan.next(kExecutableKey);
    // Part of the name is enough, in any case: "dosbox-x" passes. An answer that names another
    // emulator outweighs the name.
    found.bundleName = executable
            && executable->contains(QLatin1String("DOSBox"), Qt::CaseInsensitive)
            && !source.namesOtherEmulatorThan(VersionAnswer::Family::DosboxX)
        ? QStringLiteral("DOSBox")
        : QStringLiteral("NotDOSBox");
    if (found.bundleName != QLatin1String("DOSBox")) {
        // Something that is not DOSBox-X is never started as DOSBox-X.
        found.source = EmulatorExamination::Source::OtherProgram;
        // The reading only notes this; checkDosboxXBundle shows the warning.
        found.notices << ExaminationNotice::NotDosbox;
        return found;
    }
    found.source = EmulatorExamination::Source::Read;
    emulator::InfoPlistReader versionScan(source.lines);
    QString version;
    while (version.isEmpty()) {
        const std::optional<QString> value = versionScan.next(kVersionKey);
        if (!value)
            break;
        version = *value;
        found.ownVersion = version;
    }
    found.copyright = infoPlistCopyright(source.lines);
    // The bundle's own text stays in ownVersion, while version is fixed at "74". The executable
    // can come out empty here, for 2022 with a version beginning with neither 83 nor 84.
    if (leadingInteger(found.ownVersionText()) != 0) {
        found.variant = EmulatorVariant::DbxApp;
        found.buildTag = core::BuildTag::DosboxX;
        found.version = QStringLiteral("74");
        found.executable = dbxAppExecutable(buildYear, found.ownVersionText());
    }
    return found;
}

void checkDosboxXBundle()
{
    updateNumericVersion();
    core::advanceStartupProgress(core::StartupStep::ForkVersion);
    if (platform::optionKeyHeld())
        return;
    const EmulatorExamination found
        = readDosboxXBundle(platform::fullEmulatorPath(App.PathToDbx), App.dbCreationdate);
    // Comes before the build tag is cleared, so that a program that was only slow keeps its tag as
    // well as its path.
    if (keepsChoiceUnanswered(found, App.PathToDbx))
        return;
    App.DosbMbStr = core::BuildTag::None;
    if (found.has(ExaminationNotice::NotDosbox))
        core::showWarning(emulator::NotDosbinaryText(), App.PathToDbx);
    if (found.ownVersion)
        App.dosboxversion[1] = *found.ownVersion;
    if (!found.copyright.isEmpty())
        App.CopyrString = found.copyright;

    // As for DOSBoxLOVE, a rejected reading leaves an older App.dosboxversion[1] standing, which
    // must not count as this bundle's version.
    const bool rejected = found.source == EmulatorExamination::Source::NotRead
        || found.source == EmulatorExamination::Source::OtherProgram;
    if (!rejected && leadingInteger(App.dosboxversion[1]) != 0) {
        App.CurrentDOSbName = EmulatorVariant::DbxApp;
        App.DosbMbStr = core::BuildTag::DosboxX;
        const QString inside = dbxAppExecutable(App.dbCreationdate, found.ownVersionText());
        // An empty text means the executable is not known from year and version; the one stored
        // before is kept.
        if (!inside.isEmpty())
            App.Dosboxisanappstring = inside;
        emit AppEvents::instance().menuTitlesRefitRequested();
        updateRunPlainDosboxItem();
        // Run a second time because the version and the variant have changed since the call at the
        // top.
        updateNumericVersion();
        data::updateStandardFreeSize();
    } else {
        App.CurrentDOSbName = EmulatorVariant::None;
        App.PathToDbx.clear();
        App.DosbMbStr = core::BuildTag::None;
    }
}

} // namespace emulator
