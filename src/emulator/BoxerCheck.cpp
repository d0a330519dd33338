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

using core::leadingInteger;
using core::updateNumericVersionForBoxer;
using platform::sameText;

namespace emulator {

namespace {

const QString kDosboxSession = QStringLiteral("/Contents/Resources/Boxer (DOSBox Session).app");
const QString kDosSession = QStringLiteral("/Contents/Resources/Boxer (DOS Session).app");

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
    emulator::InfoPlistReader reader(source.lines);
    return reader.last(QStringLiteral("NSHumanReadableCopyright")).value_or(QString());
}

} // namespace

QString boxerVersionNumberText(const QString &value)
{
    QString text = value;
    if (!text.contains(QLatin1String("2.")) && text.contains(QLatin1String("0.")))
        text = text.mid(2);
    if (text.contains(QLatin1String("1."))) {
        text.remove(QLatin1Char('.'));
        text = padded(text);
    }
    if (text.contains(QLatin1String("2."))) {
        text = text.left(5);
        text.remove(QLatin1Char('.'));
        text = padded(text);
    }
    return text;
}

void checkBoxer()
{
    core::advanceStartupProgress(core::StartupStep::EmulatorVersion);
    if (platform::optionKeyHeld())
        return;
    App.DosbMbStr.clear();

    bool isBoxer = false;
    if (!App.PathToBoxer.isEmpty()) {
        const QString infoPlist = App.PathToBoxer + QStringLiteral("/Contents/Info.plist");
        const emulator::InfoPlistSource source = emulator::readInfoPlist(infoPlist);
        if (!source.isRead()) {
            App.BoxerVersion[1] = QStringLiteral("0");
        } else {
            emulator::InfoPlistReader nameScan(source.lines);
            App.CFBndlName.clear();
            if (const std::optional<QString> name = nameScan.next(QStringLiteral("CFBundleName"))) {
                App.CFBndlName = sameText(*name, QStringLiteral("Boxer"))
                    ? QStringLiteral("Boxer")
                    : QStringLiteral("NotBoxer");
            }
            isBoxer = App.CFBndlName == QLatin1String("Boxer");

            emulator::InfoPlistReader versionScan(source.lines);
            while (const std::optional<QString> value
                   = versionScan.next(QStringLiteral("CFBundleShortVersionString"))) {
                App.BoxerVersion[1] = boxerVersionNumberText(*value);
                if (!App.BoxerVersion[1].isEmpty())
                    break;
            }

            if (isBoxer) {
                const qint64 n = leadingInteger(App.BoxerVersion[1]);
                QString copyright;
                auto session = [&copyright](const QString &sessionApp) {
                    const QString sessionPlist
                        = App.PathToBoxer + sessionApp + QStringLiteral("/Contents/Info.plist");
                    if (!QFileInfo::exists(sessionPlist))
                        return;
                    App.Boxerappstring = sessionApp + QStringLiteral("/Contents/MacOS/DOSBox");
                    copyright = copyrightOf(sessionPlist);
                };
                if (n < 86 && App.BoxerVersion[1] != QLatin1String("1"))
                    session(kDosboxSession);
                if (n > 85 && n < 100)
                    session(kDosSession);
                if (n > 99) {
                    App.Boxerappstring = QStringLiteral("/Contents/MacOS/Boxer");
                    copyright = copyrightOf(infoPlist);
                }
                if (!copyright.isEmpty())
                    App.CopyrString = copyright;
            }
        }
    }

    const qint64 n = leadingInteger(App.BoxerVersion[1]);
    if (n != 0 && isBoxer) {
        if (n < leadingInteger(App.BoxerVersion[0])) {
            core::showMessage(emulator::Older1Text(),
                              emulator::Older2Text() + QLatin1Char('\n') + emulator::Older3Text());
        }
        updateNumericVersionForBoxer();
        App.CurrentDOSbName = QStringLiteral("Boxer");
        emit AppEvents::instance().dosboxMenuTitleChanged(QStringLiteral("Boxer"));
    } else {
        App.CurrentDOSbName.clear();
        App.PathToBoxer.clear();
    }
}

void findBoxer()
{
    FinderPlan plan;
    plan.names = {QStringLiteral("Boxer.app")};
    plan.systemSubfolderTest = prefixTest(QStringLiteral("Boxer"));
    plan.searchUserFolder = false;
    if (runFinder(plan, App.PathToBoxer))
        checkBoxer();
}

void warnAboutBoxerToolbox()
{
    if (!sameText(App.CurrentDOSbName, QStringLiteral("Boxer"))
        || leadingInteger(App.BoxerVersion[1]) <= 199)
        return;
    App.ErrMsgVar = core::DbCantExecuteTitleText();
    if (AppEvents::instance().hasSmallMessageSheet()) {
        emit AppEvents::instance().smallMessageSheetRequested();
        return;
    }
    core::showMessage(core::DbCantExecuteTitleText(), core::DbCantExecuteDescrText());
    App.ErrMsgVar.clear();
}

} // namespace emulator
