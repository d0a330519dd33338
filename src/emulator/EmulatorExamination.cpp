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

using core::leadingInteger;
using core::leadingReal;
using platform::sameText;
using platform::sameTextAny;

namespace emulator {

namespace {

bool isBundle(const QString &path)
{
    return path.endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
}

// A number as the version line writes it: plain decimals, no trailing zeros.
QString written(double value)
{
    return QString::number(value, 'g', 15);
}

QString dosboxXLine(const QString &version, bool bundle)
{
    if (version.isEmpty())
        return DbVersionText() + QStringLiteral("DOSBox-X");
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

QString variantForItemName(const QString &path)
{
    const QFileInfo item(path);
    const QString name = item.fileName();
    if (sameTextAny(name,
                    {"DOSBOX.APP", "DOSBOX GLIDE WRAPPER.APP", "DOSBOX MB5.APP", "DOSBOX MB6.APP",
                     "DOSBOXSVN.APP", "DOSBOX SVN.APP", "dosboxsdl2.app"}))
        return QStringLiteral("DOSBox");
    if (sameTextAny(name, {"DOSBOXWRAPPER.APP", "DOSBoxApp.app"}))
        return QStringLiteral("DOSBoxWrapper");
    if (sameText(name, "BOXER.APP"))
        return QStringLiteral("Boxer");
    if (sameText(name, "DBGL.APP"))
        return QStringLiteral("DBGL");
    // The Vadi build is "dosbox" in its own "..._i386" folder; any other "dosbox" is what it
    // answers.
    if (sameText(name, "dosbox")
        && item.absoluteDir().dirName().contains(QLatin1String("_i386"), Qt::CaseInsensitive))
        return QStringLiteral("Vadi");
    if (sameText(name, "DOSBOXLOVE.APP"))
        return QStringLiteral("DbLv");
    if (sameText(name, "dosbox-x.app"))
        return QStringLiteral("DbxApp");
    if (sameTextAny(name, {"dosbox-x-sdl1", "dosbox-x-sdl2"}))
        return QStringLiteral("DbxExec");
    if (sameTextAny(name, {"dosbox-staging.app", "DOSBox Staging.app"}))
        return QStringLiteral("Staging");
    return {};
}

EmulatorExamination examineEmulatorAs(const QString &variant, const QString &path,
                                      const QString &buildYear)
{
    EmulatorExamination found;
    if (sameText(variant, "DOSBox")) {
        found = readPlainDosbox(
            path, isBundle(path) ? QStringLiteral("/Contents/MacOS/DOSBox") : QString(), buildYear);
        found.bundle = isBundle(path);
        if (!found.bundle)
            found.executable.clear();
    } else if (sameTextAny(variant, {"DOSBoxWrapper", "AppleScriptWrapper"})) {
        found = readDosboxWrapper(path);
        if (!found.known() && leadingInteger(found.versionText()) != 0)
            found.variant = QStringLiteral("DOSBoxWrapper");
        if (!found.bundle)
            found.executable.clear();
    } else if (sameText(variant, "Boxer")) {
        found = readBoxer(path);
    } else if (sameText(variant, "DBGL")) {
        found = readDbgl(path);
    } else if (sameText(variant, "Vadi")) {
        found = readVadi(path);
    } else if (sameText(variant, "DbLv")) {
        found = readDosboxLove(path);
        found.version = found.ownVersion;
    } else if (sameTextAny(variant, {"Dbx", "DbxApp"})) {
        found = readDosboxXBundle(path, buildYear);
    } else if (sameText(variant, "DbxExec")) {
        found = readDosboxXExecutable(path);
    } else if (sameText(variant, "Staging")) {
        found = readStaging(path);
    }
    found.path = path;
    found.buildYear = buildYear;
    return found;
}

EmulatorExamination examineEmulator(const QString &path)
{
    const QString full = platform::fullEmulatorPath(path);
    const QFileInfo item(full);
    EmulatorExamination found;
    if (!path.isEmpty() && item.exists()) {
        QString variant = variantForItemName(full);
        if (variant.isEmpty() && item.isFile() && item.isExecutable()) {
            if (const std::optional<VersionAnswer> answer = queryVersion(full)) {
                switch (answer->family) {
                case VersionAnswer::Family::Plain:
                    variant = QStringLiteral("DOSBox");
                    break;
                case VersionAnswer::Family::DosboxX:
                    variant = QStringLiteral("DbxExec");
                    break;
                case VersionAnswer::Family::Staging:
                    variant = QStringLiteral("Staging");
                    break;
                case VersionAnswer::Family::Unknown:
                    break;
                }
            }
        }
        found = examineEmulatorAs(variant, full, platform::creationYearText(full));
    }
    found.path = path;
    if (!found.known()) {
        found.notices.removeAll(ExaminationNotice::BoxerToolbox);
        found.notices.removeAll(ExaminationNotice::BoxerOwnSettings);
        found.notices << ExaminationNotice::NotAnEmulator;
    }
    found.versionLine = versionLineOf(found);
    return found;
}

QString boxerVersionLine(const QString &digits)
{
    const double v = leadingReal(digits);
    if (v == 1.0 || v < 0.0 || (v > 99.0 && v < 100.0) || v > 299.0)
        return NotCheckedText();
    if (v <= 99.0)
        return BoxerVersionText() + QStringLiteral("0.") + digits;
    if (!digits.endsWith(QLatin1Char('0'))) {
        auto digit = [&digits](qsizetype at) {
            const QChar c = digits.at(at);
            return QString::number(c.isDigit() ? c.digitValue() : 0);
        };
        return BoxerVersionText() + digit(0) + QLatin1Char('.') + digit(1) + QLatin1Char('.')
            + digit(digits.size() - 1);
    }
    return BoxerVersionText() + written(v / 100.0) + QLatin1Char('.') + digits.mid(2);
}

QString versionLineOf(const EmulatorExamination &found)
{
    if (!found.known())
        return NotCheckedText();
    const QString &variant = found.variant;
    const QString ver = found.versionText();
    const QString own = found.ownVersionText();
    if (sameText(variant, "Boxer")) {
        // Releases before 0.85 are not told apart.
        const double v = leadingReal(own);
        return boxerVersionLine(v > 0.0 && v < 85.0 ? QStringLiteral("1") : own);
    }
    if (sameText(variant, "DBGL"))
        return DBGLversionText() + QStringLiteral("0.") + own + QStringLiteral(" (DOSBox 0.") + ver
            + QLatin1Char(')');
    if (sameText(variant, "Vadi")) {
        if (leadingReal(own) == 0.0)
            return NotCheckedText();
        return DbVersionText() + own + QStringLiteral(" (Vadi Café)");
    }
    if (sameText(variant, "DbLv"))
        return DbLvVersionText() + QStringLiteral(" 0.") + own + QStringLiteral(" (DOSBox 0.") + ver
            + QLatin1Char(')');
    if (sameText(variant, "DbxApp"))
        return dosboxXLine(own, true);
    if (sameText(variant, "DbxExec"))
        return dosboxXLine(own, false);

    // The plain builds, the wrappers and Staging: a version below 0.65 is not certain.
    const qint64 n = leadingInteger(ver);
    if (n >= 1 && n < 65)
        return NotCheckedText();
    const QString &tag = found.buildTag;
    if (sameText(tag, "MB5") || sameText(tag, "MB6"))
        return DbVersionText() + tag.toUpper() + QStringLiteral(" (") + ver + QLatin1Char(')');
    if (sameText(tag, "SVN")) {
        return DbVersionText()
            + (found.buildDate == QLatin1String("2018-08-28 23:33:05") ? QStringLiteral("74-2")
                                                                       : QStringLiteral("SVN"));
    }
    if (sameText(tag, "DBox-X"))
        return DbVersionText() + QStringLiteral("0.") + ver + QStringLiteral(" (DOSBox-X)");
    if (sameText(tag, "Staging"))
        return DbVersionText() + QStringLiteral("Staging, 0.") + ver;
    const qint64 latest = App.DosbVersionLatest > 0 ? App.DosbVersionLatest : 74;
    if (latest < n)
        return DbVersionText() + QStringLiteral("SVN");
    return DbVersionText() + QStringLiteral("0.") + ver;
}

} // namespace emulator
