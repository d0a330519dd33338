#include "emulator/BoxerCheck.h"

#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/NumericVersion.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/EmulatorFinder.h"
#include "emulator/InfoPlist.h"
#include "platform/ModifierKeys.h"
#include "platform/StoredPaths.h"

using core::EmulatorVariant;
using core::leadingInteger;
using core::updateNumericVersionForBoxer;
using platform::sameText;
using platform::sameTextAny;

namespace emulator {

namespace {

const QString kDosboxSession = QStringLiteral("/Contents/Resources/Boxer (DOSBox Session).app");
const QString kDosSession = QStringLiteral("/Contents/Resources/Boxer (DOS Session).app");

// Adds one zero at most: "10" becomes "100", and a text of three or more characters stays as it
// is.
QString padded(QString text)
{
    if (text.size() < 3)
        text += QLatin1Char('0');
    return text;
}

// The last copyright of a session application's Info.plist; empty when it has none.
QString copyrightOf(const QString &infoPlist)
{
    const emulator::InfoPlistSource source = emulator::readInfoPlist(infoPlist);
    if (!source.isRead())
        return {};
    return emulator::infoPlistCopyright(source.lines);
}

} // namespace

QString dosboxVersionInBoxer(const QString &boxerVersion)
{
    // Whole texts are compared, not ranges, so a release that is not listed, such as "131", falls
    // through to "74".
    if (sameTextAny(boxerVersion, {"85", "86"}))
        return QStringLiteral("72");
    if (sameTextAny(boxerVersion, {"87", "88", "89", "90"}))
        return QStringLiteral("73");
    return QStringLiteral("74");
}

QString boxerVersionNumberText(const QString &value)
{
    QString text = value;
    // Cuts the "0." off "0.85". The test for "2." protects a release such as "2.0.1", which
    // contains "0." as well and would lose its first digit.
    if (!text.contains(QLatin1String("2.")) && text.contains(QLatin1String("0.")))
        text = text.mid(2);
    // "1.4" becomes "14" and then "140"; without the added zero it would rank below the release
    // 85.
    if (text.contains(QLatin1String("1."))) {
        text.remove(QLatin1Char('.'));
        text = padded(text);
    }
    if (text.contains(QLatin1String("2."))) {
        // The cut comes before the dots are removed: "2.0.10" is shortened to "2.0.1" and gives
        // "201", not "2010".
        text = text.left(5);
        text.remove(QLatin1Char('.'));
        text = padded(text);
    }
    return text;
}

EmulatorExamination readBoxer(const QString &path)
{
    EmulatorExamination found;
    found.path = path;
    if (path.isEmpty())
        return found;
    const QString infoPlist = path + QStringLiteral("/Contents/Info.plist");
    const emulator::InfoPlistSource source = emulator::readInfoPlist(infoPlist);
    if (!source.isRead()) {
        // The release "0" makes checkBoxer() clear the variant and the path.
        found.source = EmulatorExamination::Source::Missing;
        found.ownVersion = QStringLiteral("0");
        return found;
    }
    emulator::InfoPlistReader nameScan(source.lines);
    if (const std::optional<QString> name = nameScan.next(QStringLiteral("CFBundleName"))) {
        found.bundleName = sameText(*name, QStringLiteral("Boxer")) ? QStringLiteral("Boxer")
                                                                    : QStringLiteral("NotBoxer");
    }
    const bool isBoxer = found.bundleName == QLatin1String("Boxer");
    found.source
        = isBoxer ? EmulatorExamination::Source::Read : EmulatorExamination::Source::OtherProgram;

    // A reader of its own starts again at the first line, so the release is found whether it
    // stands before or after the name. Empty values are passed over.
    emulator::InfoPlistReader versionScan(source.lines);
    while (const std::optional<QString> value
           = versionScan.next(QStringLiteral("CFBundleShortVersionString"))) {
        found.ownVersion = boxerVersionNumberText(*value);
        if (!found.ownVersion->isEmpty())
            break;
    }
    if (!isBoxer)
        return found;

    // The release decides where DOSBox lies in the bundle and whose copyright is named.
    const qint64 n = leadingInteger(found.ownVersionText());
    auto session = [&found, &path](const QString &sessionApp) {
        const QString sessionPlist = path + sessionApp + QStringLiteral("/Contents/Info.plist");
        if (!QFileInfo::exists(sessionPlist))
            return;
        found.boxerExecutable = sessionApp + QStringLiteral("/Contents/MacOS/DOSBox");
        found.copyright = copyrightOf(sessionPlist);
    };
    // The ranges do not overlap: up to 85 the DOSBox session application is looked for, from 86 to
    // 99 the DOS session one, and from 100 Boxer's own executable is named.
    if (n < 86 && found.ownVersionText() != QLatin1String("1"))
        session(kDosboxSession);
    if (n > 85 && n < 100)
        session(kDosSession);
    if (n > 99) {
        found.boxerExecutable = QStringLiteral("/Contents/MacOS/Boxer");
        found.copyright = copyrightOf(infoPlist);
    }
    // Release 131 gets DOSBox "74" and the notice about its own settings; 200 gets the Toolbox
    // notice too.
    if (n != 0) {
        found.variant = EmulatorVariant::Boxer;
        found.version = dosboxVersionInBoxer(found.ownVersionText());
        if (n > 99)
            found.notices << ExaminationNotice::BoxerOwnSettings;
        if (n > 199)
            found.notices << ExaminationNotice::BoxerToolbox;
    }
    return found;
}

void checkBoxer()
{
    core::advanceStartupProgress(core::StartupStep::EmulatorVersion);
    // With the option key held nothing is examined, and the stored variant, path and release stay.
    if (platform::optionKeyHeld())
        return;
    App.DosbMbStr = core::BuildTag::None;

    const EmulatorExamination found = readBoxer(platform::fullEmulatorPath(App.PathToBoxer));
    using Source = EmulatorExamination::Source;
    if (found.ownVersion)
        App.BoxerVersion[1] = *found.ownVersion;
    if (!found.boxerExecutable.isEmpty())
        App.Boxerappstring = found.boxerExecutable;
    if (!found.copyright.isEmpty())
        App.CopyrString = found.copyright;

    const qint64 n = leadingInteger(App.BoxerVersion[1]);
    // The number alone is not enough: another program of version 1.4 also gives 140, but its
    // source is OtherProgram.
    if (n != 0 && found.source == Source::Read) {
        // An older release is only warned about; it is still selected below.
        if (n < leadingInteger(App.BoxerVersion[0])) {
            core::showWarning(emulator::Older1Text(),
                              emulator::Older2Text() + QLatin1Char('\n') + emulator::Older3Text());
        }
        updateNumericVersionForBoxer();
        App.CurrentDOSbName = EmulatorVariant::Boxer;
        emit AppEvents::instance().dosboxMenuTitleChanged(QStringLiteral("Boxer"));
    } else {
        App.CurrentDOSbName = EmulatorVariant::None;
        App.PathToBoxer.clear();
    }
}

QString boxerToolboxNotice()
{
    return core::DbCantExecuteTitleText() + QStringLiteral("\n\n") + core::DbCantExecuteDescrText();
}

void warnAboutBoxerToolbox()
{
    if (App.CurrentDOSbName != EmulatorVariant::Boxer || leadingInteger(App.BoxerVersion[1]) <= 199)
        return;
    // Set before the signal, because a directly connected receiver runs inside the emit. It stays
    // set on that way out and is cleared only after the plain warning.
    App.ErrMsgVar = core::DbCantExecuteTitleText();
    if (AppEvents::instance().hasSmallMessageSheet()) {
        emit AppEvents::instance().smallMessageSheetRequested();
        return;
    }
    core::showWarning(core::DbCantExecuteTitleText(), core::DbCantExecuteDescrText());
    App.ErrMsgVar.clear();
}

} // namespace emulator
