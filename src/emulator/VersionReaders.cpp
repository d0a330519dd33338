#include "emulator/VersionReaders.h"

#include <QFileInfo>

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

using core::leadingInteger;
using core::leadingReal;
using core::updateNumericVersion;
using platform::sameText;

namespace emulator {

namespace {

const QString kExecutableKey = QStringLiteral("CFBundleExecutable");
const QString kVersionKey = QStringLiteral("CFBundleShortVersionString");
const QString kCopyrightKey = QStringLiteral("NSHumanReadableCopyright");

void takeCopyright(const QStringList &lines)
{
    emulator::InfoPlistReader reader(lines);
    const std::optional<QString> copyright = reader.last(kCopyrightKey);
    if (copyright && !copyright->isEmpty())
        App.CopyrString = *copyright;
}

// The executable inside an accepted DOSBox-X bundle, by build year and the version's first two
// digits.
void setDbxAppExecutable(const QString &version)
{
    const qint64 year = leadingInteger(App.dbCreationdate);
    const qint64 prefix = leadingInteger(version.left(2));
    if (year >= 2016 && year <= 2021)
        App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/DosBox");
    else if (year == 2022 && prefix == 83)
        App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/DosBox");
    else if (year == 2022 && prefix == 84)
        App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox-x");
    else if (year != 2022)
        App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox-x");
}

} // namespace

void updateRunPlainDosboxItem()
{
    emit AppEvents::instance().menuTitlesRefitRequested();
    emit AppEvents::instance().runDosboxItemTextChanged(core::RunDosboxText());
}

void checkDosboxWrapper()
{
    core::advanceStartupProgress(core::StartupStep::EmulatorVersion);
    if (platform::optionKeyHeld())
        return;

    bool rejected = false;
    // An empty path is a wrapper without an Info.plist: no version, and no variant chosen by it.
    if (App.PathToDosbox.isEmpty()) {
        App.dosboxversion[1] = QStringLiteral("0");
    } else if (QFileInfo::exists(App.PathToDosbox)) {
        const emulator::InfoPlistSource source = emulator::readInfoPlist(
            App.PathToDosbox
            + QStringLiteral("/Contents/Resources/Files/DOSBox.app/Contents/Info.plist"));
        if (!source.isRead()) {
            App.dosboxversion[1] = QStringLiteral("0");
        } else {
            emulator::InfoPlistReader reader(source.lines);
            App.CFBndlName.clear();
            if (const std::optional<QString> executable = reader.next(kExecutableKey)) {
                App.CFBndlName = sameText(*executable, QStringLiteral("DOSBox"))
                    ? QStringLiteral("DOSBox")
                    : QStringLiteral("NotDOSBox");
            }
            if (App.CFBndlName != QLatin1String("DOSBox")) {
                // A wrapper around something other than DOSBox is not started as DOSBox.
                rejected = true;
                App.dosboxversion[1] = QStringLiteral("0");
            } else {
                QString version;
                App.dosboxversion[1].clear();
                while (version.isEmpty()) {
                    const std::optional<QString> value = reader.next(kVersionKey);
                    if (!value)
                        break;
                    if (value->contains(QLatin1String("0."), Qt::CaseInsensitive)) {
                        if (value->contains(QLatin1String("0.74.1"), Qt::CaseInsensitive)) {
                            version = QStringLiteral("74-1");
                            App.CurrentDOSbName = QStringLiteral("AppleScriptWrapper");
                        }
                        if (value->contains(QLatin1String("0.74 SVN"), Qt::CaseInsensitive)) {
                            version = QStringLiteral("74");
                            App.CurrentDOSbName = QStringLiteral("DOSBoxWrapper");
                        }
                    }
                    App.dosboxversion[1] = version;
                }
                takeCopyright(source.lines);
            }
        }
    }

    const qint64 number = leadingInteger(App.dosboxversion[1]);
    if (number >= 1 && number <= 64)
        App.dosboxversion[1] = QStringLiteral("0");
    if (rejected) {
        App.PathToDosbox.clear();
        if (isWrapperVariant(App.CurrentDOSbName))
            App.CurrentDOSbName.clear();
        return;
    }
    if (leadingInteger(App.dosboxversion[1]) != 0 && App.CurrentDOSbName.isEmpty()
        && !App.PathToDosbox.isEmpty())
        App.CurrentDOSbName = QStringLiteral("DOSBoxWrapper");
}

void checkStaging()
{
    core::advanceStartupProgress(core::StartupStep::StagingVersion);
    if (platform::optionKeyHeld())
        return;

    if (!App.Dosboxisanappstring.isEmpty()) {
        const emulator::InfoPlistSource source = emulator::infoPlistOfEmulator(App.PathToStaging);
        if (!source.isRead() || App.PathToStaging.isEmpty()) {
            App.dosboxversion[1] = QStringLiteral("0");
        } else {
            emulator::InfoPlistReader reader(source.lines);
            bool matched = false;
            while (const std::optional<QString> executable = reader.next(kExecutableKey)) {
                if (sameText(*executable, QStringLiteral("dosbox"))) {
                    matched = true;
                    break;
                }
            }
            if (source.namesOtherEmulatorThan(VersionAnswer::Family::Staging)) {
                matched = false;
                reader = emulator::InfoPlistReader(); // nothing more is read from another program
            }
            QString version;
            App.dosboxversion[1].clear();
            while (version.isEmpty()) {
                const std::optional<QString> value = reader.next(kVersionKey);
                if (!value)
                    break;
                version = value->right(4);
                App.dosboxversion[1] = version;
            }
            if (matched)
                takeCopyright(source.lines);
        }
    }

    const qint64 found = leadingInteger(App.dosboxversion[1]);
    if (found < 75)
        App.dosboxversion[1] = QStringLiteral("1");
    if (leadingInteger(App.dosboxversion[1]) != 1 && !App.PathToStaging.isEmpty()) {
        App.Dosboxisanappstring = QStringLiteral("/Contents/MacOS/dosbox");
        App.CurrentDOSbName = QStringLiteral("Staging");
        App.DosbMbStr = QStringLiteral("Staging");
    } else if (found == 0 || App.PathToStaging.isEmpty()) {
        // Nothing that says it is DOSBox Staging: forget it.
        if (App.CurrentDOSbName.isEmpty()
            || sameText(App.CurrentDOSbName, QStringLiteral("Staging")))
            App.CurrentDOSbName.clear();
        App.PathToStaging.clear();
    } else if (App.CurrentDOSbName.isEmpty()) {
        App.CurrentDOSbName = QStringLiteral("Staging");
    }
}

void checkDosboxLove()
{
    core::advanceStartupProgress(core::StartupStep::ForkVersion);
    if (platform::optionKeyHeld())
        return;

    bool rejected = App.PathToDbLv.isEmpty();
    if (!rejected) {
        const emulator::InfoPlistSource source
            = emulator::readInfoPlist(App.PathToDbLv + QStringLiteral("/Contents/Info.plist"));
        if (!source.isRead()) {
            App.DbLvVersion = QStringLiteral("1");
        } else {
            emulator::InfoPlistReader reader(source.lines);
            const std::optional<QString> executable = reader.next(kExecutableKey);
            if (!executable || !sameText(*executable, QStringLiteral("DOSBoxLOVE"))) {
                rejected = true;
            } else {
                while (const std::optional<QString> value = reader.next(kVersionKey)) {
                    App.DbLvVersion = value->right(2);
                    if (!App.DbLvVersion.isEmpty())
                        break;
                }
                takeCopyright(source.lines);
            }
        }
    }

    if (!rejected && leadingReal(App.DbLvVersion) != 0.0) {
        emit AppEvents::instance().menuTitlesRefitRequested();
        App.CurrentDOSbName = QStringLiteral("DbLv");
    } else {
        App.CurrentDOSbName.clear();
        App.PathToDbLv.clear();
    }
}

void checkDosboxXBundle()
{
    updateNumericVersion();
    core::advanceStartupProgress(core::StartupStep::ForkVersion);
    if (platform::optionKeyHeld())
        return;
    App.DosbMbStr.clear();

    bool rejected = App.PathToDbx.isEmpty();
    QString version;
    if (!rejected) {
        const emulator::InfoPlistSource source = emulator::infoPlistOfEmulator(App.PathToDbx);
        if (!source.isRead()) {
            App.dosboxversion[1] = QStringLiteral("0");
        } else {
            emulator::InfoPlistReader executableScan(source.lines);
            const std::optional<QString> executable = executableScan.next(kExecutableKey);
            App.CFBndlName = executable
                    && executable->contains(QLatin1String("DOSBox"), Qt::CaseInsensitive)
                    && !source.namesOtherEmulatorThan(VersionAnswer::Family::DosboxX)
                ? QStringLiteral("DOSBox")
                : QStringLiteral("NotDOSBox");
            if (App.CFBndlName != QLatin1String("DOSBox")) {
                // Something that is not DOSBox-X is never started as DOSBox-X.
                core::showMessage(emulator::NotDosbinaryText(), App.PathToDbx);
                rejected = true;
            } else {
                emulator::InfoPlistReader versionScan(source.lines);
                while (version.isEmpty()) {
                    const std::optional<QString> value = versionScan.next(kVersionKey);
                    if (!value)
                        break;
                    version = *value;
                    App.dosboxversion[1] = version;
                }
                takeCopyright(source.lines);
            }
        }
    }

    if (!rejected && leadingInteger(App.dosboxversion[1]) != 0) {
        App.CurrentDOSbName = QStringLiteral("DbxApp");
        App.DosbMbStr = QStringLiteral("DBox-X");
        setDbxAppExecutable(version);
        emit AppEvents::instance().menuTitlesRefitRequested();
        updateRunPlainDosboxItem();
        updateNumericVersion();
        data::updateStandardFreeSize();
    } else {
        App.CurrentDOSbName.clear();
        App.PathToDbx.clear();
        App.DosbMbStr.clear();
    }
}

} // namespace emulator
