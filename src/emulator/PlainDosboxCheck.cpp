/*
 * Works out whether App.PathToDosbox holds a plain DOSBox and which version it is, and stores the
 * answer in App. checkPlainDosboxVersion drives it: it settles the bundle's executable first,
 * because readPlainDosbox is handed that name, then reads the property list and passes its version
 * value to plainDosboxVersionText, which turns it into a short number and a build tag. The reading
 * only fills an EmulatorExamination; App is changed afterwards, and decide() then judges the
 * stored version text. A version of "0" is how the reading says that this path is not to be kept.
 */
#include "emulator/PlainDosboxCheck.h"

#include <QDir>
#include <QFileInfo>

#include "core/App.h"
#include "core/Messages.h"
#include "core/NumericVersion.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "data/Defaults.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/InfoPlist.h"
#include "emulator/VersionReaders.h"
#include "platform/FileDates.h"
#include "platform/ModifierKeys.h"
#include "platform/StoredPaths.h"

using core::BuildTag;
using core::EmulatorVariant;
using core::leadingInteger;
using core::updateNumericVersion;
using platform::sameText;

namespace emulator {

namespace {

bool contains(const QString &text, const char *part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

// A version text that is the name of a build rather than a number.
bool isBuildTag(const QString &text)
{
    return core::isAnyOf(
        core::parseBuildTag(text),
        {BuildTag::MB5, BuildTag::MB6, BuildTag::SVN, BuildTag::DosboxX, BuildTag::Sdl2});
}

// The choice follows the version text: a number keeps "DOSBox", anything else forgets it. A build
// with no path left cannot be started, so it is never chosen.
void decide()
{
    const QString version = App.dosboxversion[1];
    // Both conditions count: a text such as "74-2" chooses DOSBox only while a path is stored.
    if (leadingInteger(version) != 0 && !App.PathToDosbox.isEmpty()) {
        App.CurrentDOSbName = EmulatorVariant::DOSBox;
        updateRunPlainDosboxItem();
        updateNumericVersion();
        data::updateStandardFreeSize();
        return;
    }
    // A text that is a build's name, such as "SVN", leaves the variant and the path as they were.
    if (leadingInteger(version) == 0 && isBuildTag(version))
        return;
    // Reached with "0", with text that is neither number nor build name, and with a number whose
    // path is empty.
    App.CurrentDOSbName = EmulatorVariant::None;
    App.PathToDosbox.clear();
}

} // namespace

void checkPlainDosboxBundle()
{
    core::advanceStartupProgress(core::StartupStep::PlainDosboxBundle);
    if (!App.PathToDosbox.endsWith(QLatin1String(".app"), Qt::CaseInsensitive)) {
        // The empty string is what later tells readPlainDosbox that the path itself is the
        // executable.
        App.Dosboxisanapp = false;
        App.Dosboxisanappstring.clear();
        return;
    }
    const QString bundle = platform::fullEmulatorPath(App.PathToDosbox);
    if (!QFileInfo::exists(bundle))
        return;
    const QDir macos(bundle + QStringLiteral("/Contents/MacOS"));
    const QStringList entries = macos.entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name | QDir::IgnoreCase);
    // The loop does not stop at a match, so of several names ending in "ox" the last in
    // alphabetical order, ignoring case, is taken.
    for (const QString &name : entries) {
        if (name.endsWith(QLatin1String("ox"), Qt::CaseInsensitive))
            App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/") + name;
    }
    App.Dosboxisanapp = true;
}

// Works in stages on `v`: a build name found in the value comes first, a number cut out of the
// value only when no name was found, and at the end names are replaced by numbers. Later tests
// overwrite earlier ones, so their order decides between values that match several. `buildTag` is
// left alone when nothing in the value names a build.
QString plainDosboxVersionText(const QString &value, const QString &bundleName, qint64 buildYear,
                               const QString &cvsVersion, BuildTag &buildTag)
{
    const auto names = [&value](BuildTag tag) {
        return value.contains(core::buildTagName(tag), Qt::CaseInsensitive);
    };
    QString v;
    for (BuildTag series : {BuildTag::MB5, BuildTag::MB6}) {
        if (names(series)) {
            v = core::buildTagName(series);
            buildTag = series;
        }
    }
    if (names(BuildTag::SVN)) {
        // The version value reads "SVN" for both builds; only the bundle's file name tells them
        // apart.
        buildTag = sameText(bundleName, QStringLiteral("dosboxsdl2.app")) ? BuildTag::Sdl2
                                                                          : BuildTag::SVN;
        v = core::buildTagName(buildTag);
    }
    if (contains(value, "0.48.2"))
        v = core::buildTagName(BuildTag::DosboxX);
    if (contains(value, "0.74 NE2k"))
        v = QStringLiteral("74 NE2k");
    // "0.74-3" gives "74-3" here, which the test for "74-3" below shortens to "74"; "0.74-2" keeps
    // its suffix.
    if (v.isEmpty() && contains(value, "0."))
        v = value.mid(value.indexOf(QLatin1String("0."), 0, Qt::CaseInsensitive) + 2);
    // For a value without "0.", the text from the 7 on is taken: ".74" gives "74".
    if (v.isEmpty() && contains(value, ".7"))
        v = value.mid(value.indexOf(QLatin1String(".7"), 0, Qt::CaseInsensitive) + 1);
    if (v.left(4).compare(QLatin1String("74-3"), Qt::CaseInsensitive) == 0)
        v = QStringLiteral("74");
    // So "0.63-1" ends as "65", while a plain "0.63" stays "63".
    if (v.left(4).compare(QLatin1String("63-1"), Qt::CaseInsensitive) == 0)
        v = QStringLiteral("65");
    // A version text that names a build stands for that build's version.
    switch (core::parseBuildTag(v)) {
    case BuildTag::MB5:
        v = QStringLiteral("73");
        break;
    case BuildTag::MB6:
        v = QStringLiteral("74");
        break;
    case BuildTag::SVN:
        // A build of 2011 gives "74" and one of 2019 gives "75". An unknown year, read as 0, also
        // ends at "75". The exact date is compared as text, so it must come in the format
        // readPlainDosbox writes.
        if (buildYear >= 2010 && buildYear <= 2012)
            v = QStringLiteral("74");
        else if (buildYear == 2018 && cvsVersion == QLatin1String("2018-08-28 23:33:05"))
            v = QStringLiteral("74-2");
        else
            v = QStringLiteral("75");
        break;
    case BuildTag::Sdl2:
        v = QStringLiteral("75");
        break;
    case BuildTag::DosboxX:
        // The "0.48.2" test above set only the text, so the tag is set here.
        buildTag = BuildTag::DosboxX;
        v = QStringLiteral("74");
        break;
    default:
        break;
    }
    // The text was kept whole until now so that the number cutting above would pass it by and the
    // tag could still be told.
    if (sameText(v, QStringLiteral("74 NE2k"))) {
        buildTag = BuildTag::Ne2k;
        v = QStringLiteral("74");
    }
    if (names(BuildTag::Glide)) {
        // The tag is what gives the Glide build its [glide] section.
        buildTag = BuildTag::Glide;
        // Without a "0." the two characters from the second one on are taken.
        const qsizetype at = value.indexOf(QLatin1String("0."), 0, Qt::CaseInsensitive);
        // Two characters only: a Glide value holding "0.74-3" gives "74", whatever the steps above
        // made of it.
        v = value.mid(at + 2, 2);
    }
    return v;
}

// Each early return tells the caller something different. Without a version the stored version
// text stays as it is; with "0" it is replaced, and decide() then forgets the path. The path,
// executable and year are filled in first, so they are there in every result.
EmulatorExamination readPlainDosbox(const QString &path, const QString &inside,
                                    const QString &buildYear)
{
    EmulatorExamination found;
    found.path = path;
    found.executable = inside;
    found.bundle = path.endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
    found.buildYear = buildYear;
    const QFileInfo item(path);
    const bool bundle = inside.startsWith(QLatin1String("/Contents"), Qt::CaseInsensitive);
    const bool executable = item.isFile() && item.isExecutable();
    // Nothing is asked of a path that is neither a bundle with a known executable nor a file that
    // can be run.
    if (path.isEmpty() || (!bundle && !executable))
        return found;
    const emulator::InfoPlistSource source = emulator::infoPlistOfEmulator(path);
    if (source.state == emulator::InfoPlistSource::State::Missing) {
        found.source = EmulatorExamination::Source::Missing;
        found.notInTime = source.notInTime;
        found.sandboxFailure = source.sandboxFailure;
        found.version = QStringLiteral("0");
        return found;
    }
    if (!source.isRead()) {
        found.source = EmulatorExamination::Source::Unreadable;
        return found;
    }
    // A source of unknown family is not turned away here; the executable name below decides about
    // it.
    if (source.namesOtherEmulatorThan(VersionAnswer::Family::Plain)
        && source.family != VersionAnswer::Family::Unknown) {
        // Another known emulator: its own check takes it.
        found.source = EmulatorExamination::Source::OtherEmulator;
        found.version = QStringLiteral("0");
        return found;
    }

    emulator::InfoPlistReader executableScan(source.lines);
    while (const std::optional<QString> value
           = executableScan.next(QStringLiteral("CFBundleExecutable"))) {
        // The Glide build starts through a script, so its name counts as DOSBox too.
        if (sameText(*value, QStringLiteral("DOSBox"))
            || sameText(*value, QStringLiteral("glide.sh"))) {
            found.bundleName = QStringLiteral("DOSBox");
            break;
        }
    }
    if (found.bundleName != QLatin1String("DOSBox")) {
        // Something that is not DOSBox is never started as DOSBox.
        found.source = EmulatorExamination::Source::OtherProgram;
        found.notices << ExaminationNotice::NotDosbox;
        found.version = QStringLiteral("0");
        return found;
    }
    found.source = EmulatorExamination::Source::Read;

    const QString infoPlist
        = source.fromExecutable ? path : path + QStringLiteral("/Contents/Info.plist");
    // A second reader starts again at the first line, so the version is found even when it stands
    // before the executable's name.
    emulator::InfoPlistReader versionScan(source.lines);
    QString version;
    BuildTag tag = BuildTag::None;
    // A value that yields no text is passed over for the next one. With no such key at all,
    // found.version stays unset.
    while (version.isEmpty()) {
        const std::optional<QString> value
            = versionScan.next(QStringLiteral("CFBundleShortVersionString"));
        if (!value)
            break;
        const bool namesSvn = value->contains(QLatin1String("SVN"), Qt::CaseInsensitive)
            && !sameText(item.fileName(), QStringLiteral("dosboxsdl2.app"));
        // The SVN build's date is its Info.plist's, to the second: one build is 0.74-2.
        if (namesSvn) {
            found.buildDate
                = platform::creationDate(infoPlist).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
        version = plainDosboxVersionText(*value, item.fileName(), leadingInteger(buildYear),
                                         found.buildDate, tag);
        found.version = version;
    }
    found.buildTag = tag;

    found.copyright = emulator::infoPlistCopyright(source.lines);
    if (leadingInteger(found.versionText()) != 0)
        found.variant = EmulatorVariant::DOSBox;
    return found;
}

void checkPlainDosboxVersion()
{
    updateNumericVersion();
    // Has to run before the reading, which takes App.Dosboxisanappstring as the executable's place
    // in the bundle.
    checkPlainDosboxBundle();
    core::advanceStartupProgress(core::StartupStep::EmulatorVersion);
    // Holding Option skips the check; the stored choice stays as it is.
    if (platform::optionKeyHeld())
        return;
    const EmulatorExamination found = readPlainDosbox(platform::fullEmulatorPath(App.PathToDosbox),
                                                      App.Dosboxisanappstring, App.dbCreationdate);
    // Must stay ahead of the stores below: from here on the tag is reset, and decide() may clear
    // the path.
    if (keepsChoiceUnanswered(found, App.PathToDosbox))
        return;
    // Reset first, so that a tag of the build checked before does not stay with a build that has
    // none.
    App.DosbMbStr = core::BuildTag::None;
    using Source = EmulatorExamination::Source;
    // The warning names the path, so it comes before decide() clears it.
    if (found.has(ExaminationNotice::NotDosbox))
        core::showWarning(emulator::NotDosbinaryText(), App.PathToDosbox);
    if (found.version)
        App.dosboxversion[1] = *found.version;
    if (found.source == Source::Read) {
        // Only an SVN build gives a date; for others the earlier CvsVersion remains.
        if (!found.buildDate.isEmpty())
            emulator::CvsVersion = found.buildDate;
        if (found.version)
            App.DosbMbStr = found.buildTag;
        if (!found.copyright.isEmpty())
            App.CopyrString = found.copyright;
    }
    decide();
}

} // namespace emulator
