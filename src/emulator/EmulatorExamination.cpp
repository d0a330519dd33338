/*
 * Works out which emulator an item on disk is, has the reader for that variant fill an
 * EmulatorExamination, and words the version line from it. examineEmulator is the full path
 * through the code: it resolves the path, tries the item's name, asks an executable for its
 * version if the name says nothing, reads the item as the variant found and adds notices and the
 * line. The result is passed along by value, and the one global consulted directly here is
 * App.DosbVersionLatest, for the line of the plain builds.
 */
#include "emulator/EmulatorExamination.h"

#include <QFileInfo>

#include "core/App.h"
#include "core/VersionNumbers.h"
#include "emulator/BoxerCheck.h"
#include "emulator/DbglCheck.h"
#include "emulator/DbxExecVersion.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/PlainDosboxCheck.h"
#include "emulator/VadiVersion.h"
#include "emulator/VersionQuery.h"
#include "emulator/VersionReaders.h"
#include "platform/FileDates.h"
#include "platform/StoredPaths.h"

using core::EmulatorVariant;
using core::leadingInteger;
using core::leadingReal;
using platform::sameText;
using platform::sameTextAny;

namespace emulator {

namespace {

bool isBundle(const QString &path)
{
    // Judges by the ending alone, without looking at the disk, so a path with a slash after ".app"
    // does not count.
    return path.endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
}

// A number as the version line writes it: plain decimals, no trailing zeros.
QString written(double value)
{
    // Format 'g' drops trailing zeros: 1.3 gives "1.3", but 1.0 gives just "1", which
    // boxerVersionLine() relies on.
    return QString::number(value, 'g', 15);
}

QString dosboxXLine(const QString &version, bool bundle)
{
    if (version.isEmpty())
        return DbVersionText() + QStringLiteral("DOSBox-X");
    // Two characters are enough to tell a release number from a year: "83" falls in the ranges
    // below and is shown as 0.83, while "2022" gives 20, which lies outside them, and is shown
    // unchanged.
    const qint64 first = leadingInteger(version.left(2));
    if (bundle) {
        // The bundle's line puts "0." before the internal release numbers only.
        const bool internal
            = (first >= 0 && first <= 19) || first == 21 || (first >= 80 && first <= 84);
        return DbVersionText() + (internal ? QStringLiteral(" 0.") : QStringLiteral(" ")) + version
            + QStringLiteral(" (DOSBox-X)");
    }
    // Releases named by their date keep their name.
    const QString prefix = leadingInteger(version) >= 1000 ? QString() : QStringLiteral("0.");
    return DbVersionText() + prefix + version + QStringLiteral(" (DOSBox-X)");
}

} // namespace

EmulatorVariant variantForItemName(const QString &path)
{
    // Only the item's name and, for "dosbox", its parent folder are used; nothing is opened or
    // run.
    const QFileInfo item(path);
    const QString name = item.fileName();
    if (sameTextAny(name,
                    {"DOSBOX.APP", "DOSBOX GLIDE WRAPPER.APP", "DOSBOX MB5.APP", "DOSBOX MB6.APP",
                     "DOSBOXSVN.APP", "DOSBOX SVN.APP", "dosboxsdl2.app"}))
        return EmulatorVariant::DOSBox;
    if (sameTextAny(name, {"DOSBOXWRAPPER.APP", "DOSBoxApp.app"}))
        return EmulatorVariant::DOSBoxWrapper;
    if (sameText(name, "BOXER.APP"))
        return EmulatorVariant::Boxer;
    if (sameText(name, "DBGL.APP"))
        return EmulatorVariant::DBGL;
    // The Vadi build is "dosbox" in its own "..._i386" folder; any other "dosbox" is what it
    // answers.
    if (sameText(name, "dosbox")
        && item.absoluteDir().dirName().contains(QLatin1String("_i386"), Qt::CaseInsensitive))
        return EmulatorVariant::Vadi;
    if (sameText(name, "DOSBOXLOVE.APP"))
        return EmulatorVariant::DbLv;
    if (sameText(name, "dosbox-x.app"))
        return EmulatorVariant::DbxApp;
    if (sameTextAny(name, {"dosbox-x-sdl1", "dosbox-x-sdl2"}))
        return EmulatorVariant::DbxExec;
    if (sameTextAny(name, {"dosbox-staging.app", "DOSBox Staging.app"}))
        return EmulatorVariant::Staging;
    // This is EmulatorVariant::None, on which examineEmulator() goes on to ask the item for its
    // version.
    return {};
}

EmulatorExamination examineEmulatorAs(EmulatorVariant variant, const QString &path,
                                      const QString &buildYear)
{
    // A variant that no branch below handles, such as None, leaves this default result, which then
    // gets just a path and a year.
    EmulatorExamination found;
    if (variant == EmulatorVariant::DOSBox) {
        found = readPlainDosbox(
            path, isBundle(path) ? QStringLiteral("/Contents/MacOS/DOSBox") : QString(), buildYear);
        found.bundle = isBundle(path);
        // Only a bundle has a program inside it to name; for a bare file the path is already the
        // program.
        if (!found.bundle)
            found.executable.clear();
    } else if (isAnyOf(variant,
                       {EmulatorVariant::DOSBoxWrapper, EmulatorVariant::AppleScriptWrapper})) {
        found = readDosboxWrapper(path);
        // A wrapper whose reader settled on no variant still counts as one if its version starts
        // with a number other than 0.
        if (!found.known() && leadingInteger(found.versionText()) != 0)
            found.variant = EmulatorVariant::DOSBoxWrapper;
        if (!found.bundle)
            found.executable.clear();
    } else if (variant == EmulatorVariant::Boxer) {
        found = readBoxer(path);
    } else if (variant == EmulatorVariant::DBGL) {
        found = readDbgl(path);
    } else if (variant == EmulatorVariant::Vadi) {
        found = readVadi(path);
    } else if (variant == EmulatorVariant::DbLv) {
        found = readDosboxLove(path);
        found.version = found.ownVersion;
    } else if (isAnyOf(variant, {EmulatorVariant::Dbx, EmulatorVariant::DbxApp})) {
        found = readDosboxXBundle(path, buildYear);
    } else if (variant == EmulatorVariant::DbxExec) {
        found = readDosboxXExecutable(path);
    } else if (variant == EmulatorVariant::Staging) {
        found = readStaging(path);
    }
    // Has to follow the readers: each branch replaces `found` as a whole, so a path set earlier
    // would be lost.
    found.path = path;
    // The executable's own answer names its year; the file's date stands in for the rest.
    if (variant != EmulatorVariant::DbxExec || found.buildYear.isEmpty())
        found.buildYear = buildYear;
    return found;
}

EmulatorExamination examineEmulator(const QString &path)
{
    const QString full = platform::fullEmulatorPath(path);
    const QFileInfo item(full);
    EmulatorExamination found;
    // The path is tested for being empty as it was given, so an empty choice reaches no reader,
    // whatever the resolved path is.
    if (!path.isEmpty() && item.exists()) {
        EmulatorVariant variant = variantForItemName(full);
        // The name decides first, and only an unrecognised one leads to a version query. A bundle
        // is a folder, so isFile() keeps an unknown ".app" out of the query.
        if (variant == EmulatorVariant::None && item.isFile() && item.isExecutable()) {
            if (const std::optional<VersionAnswer> answer = queryVersion(full)) {
                switch (answer->family) {
                case VersionAnswer::Family::Plain:
                    variant = EmulatorVariant::DOSBox;
                    break;
                case VersionAnswer::Family::DosboxX:
                    variant = EmulatorVariant::DbxExec;
                    break;
                case VersionAnswer::Family::Staging:
                    variant = EmulatorVariant::Staging;
                    break;
                // The variant stays None, so the item comes out as not an emulator, just as when
                // there is no answer.
                case VersionAnswer::Family::Unknown:
                    break;
                }
            }
        }
        found = examineEmulatorAs(variant, full, platform::creationYearText(full));
    }
    // Puts back the path as given, for instance with "~/", over the resolved one that
    // examineEmulatorAs() stored.
    found.path = path;
    if (!found.known()) {
        // Asked for with the resolved path, the one queryVersion() was given above.
        found.sandboxFailure = versionQuerySandboxFailure(full);
        // The reader may have added Boxer notices before the item was turned down; they would make
        // no sense beside NotAnEmulator.
        found.notices.removeAll(ExaminationNotice::BoxerToolbox);
        found.notices.removeAll(ExaminationNotice::BoxerOwnSettings);
        found.notices << ExaminationNotice::NotAnEmulator;
    }
    // Comes last because the line is worded from the variant, versions, tag and build date settled
    // above.
    found.versionLine = versionLineOf(found);
    return found;
}

QString boxerVersionLine(const QString &digits)
{
    const double v = leadingReal(digits);
    // Exactly 1 is the mark versionLineOf() passes for Boxer releases it does not tell apart.
    // Values between 99 and 100 belong to neither the two-digit nor the three-digit form.
    if (v == 1.0 || v < 0.0 || (v > 99.0 && v < 100.0) || v > 299.0)
        return NotCheckedText();
    if (v <= 99.0)
        return BoxerVersionText() + QStringLiteral("0.") + digits;
    if (!digits.endsWith(QLatin1Char('0'))) {
        // The value is at least 100 here, so the text has three characters or more and positions 0
        // and 1 exist. "141" gives 1, 4 and the last digit 1, hence 1.4.1.
        auto digit = [&digits](qsizetype at) {
            const QChar c = digits.at(at);
            return QString::number(c.isDigit() ? c.digitValue() : 0);
        };
        return BoxerVersionText() + digit(0) + QLatin1Char('.') + digit(1) + QLatin1Char('.')
            + digit(digits.size() - 1);
    }
    // Digits ending in 0: "130" gives "1.3" from the division and "0" from the third position, so
    // 1.3.0; "100" gives "1" and "0", so 1.0.
    return BoxerVersionText() + written(v / 100.0) + QLatin1Char('.') + digits.mid(2);
}

QString versionLineOf(const EmulatorExamination &found)
{
    if (!found.known())
        return NotCheckedText();
    const EmulatorVariant variant = found.variant;
    const QString ver = found.versionText();
    const QString own = found.ownVersionText();
    if (variant == EmulatorVariant::Boxer) {
        // Releases before 0.85 are not told apart.
        const double v = leadingReal(own);
        // For example, "84" is passed on as "1" and ends as not certain, while "85" goes through
        // and is shown as 0.85.
        return boxerVersionLine(v > 0.0 && v < 85.0 ? QStringLiteral("1") : own);
    }
    if (variant == EmulatorVariant::DBGL)
        return DBGLversionText() + QStringLiteral("0.") + own + QStringLiteral(" (DOSBox 0.") + ver
            + QLatin1Char(')');
    if (variant == EmulatorVariant::Vadi) {
        if (leadingReal(own) == 0.0)
            return NotCheckedText();
        return DbVersionText() + own + QStringLiteral(" (Vadi Café)");
    }
    if (variant == EmulatorVariant::DbLv)
        return DbLvVersionText() + QStringLiteral(" 0.") + own + QStringLiteral(" (DOSBox 0.") + ver
            + QLatin1Char(')');
    if (variant == EmulatorVariant::DbxApp)
        return dosboxXLine(own, true);
    if (variant == EmulatorVariant::DbxExec)
        return dosboxXLine(own, false);

    // The plain builds, the wrappers and Staging: a version below 0.65 is not certain.
    const qint64 n = leadingInteger(ver);
    if (n >= 1 && n < 65)
        return NotCheckedText();
    // Tags are looked at before the number is compared with the latest release, so a tagged build
    // is named by its tag whatever its number.
    const core::BuildTag tag = found.buildTag;
    if (tag == core::BuildTag::MB5 || tag == core::BuildTag::MB6)
        return DbVersionText() + core::buildTagName(tag) + QStringLiteral(" (") + ver
            + QLatin1Char(')');
    if (tag == core::BuildTag::SVN) {
        // The whole text has to match to the second; an SVN build with another date, or none, is
        // shown as "SVN".
        return DbVersionText()
            + (found.buildDate == QLatin1String("2018-08-28 23:33:05") ? QStringLiteral("74-2")
                                                                       : QStringLiteral("SVN"));
    }
    if (tag == core::BuildTag::DosboxX)
        return DbVersionText() + QStringLiteral("0.") + ver + QStringLiteral(" (DOSBox-X)");
    if (tag == core::BuildTag::Staging)
        return DbVersionText() + QStringLiteral("Staging, 0.") + ver;
    // Without a known latest release, 74 is the yardstick: 75 is then taken for an SVN build,
    // while "74-3" has the leading number 74 and is shown as 0.74-3.
    const qint64 latest = App.DosbVersionLatest > 0 ? App.DosbVersionLatest : 74;
    if (latest < n)
        return DbVersionText() + QStringLiteral("SVN");
    return DbVersionText() + QStringLiteral("0.") + ver;
}

} // namespace emulator
