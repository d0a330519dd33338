#include "emulator/DbglCheck.h"

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/StartupProgress.h"
#include "core/VersionNumbers.h"
#include "emulator/EmulatorFinder.h"
#include "emulator/InfoPlist.h"
#include "platform/ModifierKeys.h"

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

void checkDbgl()
{
    core::advanceStartupProgress(core::StartupStep::DbglVersion);
    if (platform::optionKeyHeld())
        return;
    App.DosbMbStr.clear();

    const QString base = App.PathToDbgl;
    bool isDbgl = false;
    if (!base.isEmpty()) {
        const emulator::InfoPlistSource source
            = emulator::readInfoPlist(base + QStringLiteral("/Contents/Info.plist"));
        if (!source.isRead()) {
            App.DbglVersion[1] = QStringLiteral("0");
        } else {
            emulator::InfoPlistReader reader(source.lines);
            const std::optional<QString> executable
                = reader.next(QStringLiteral("CFBundleExecutable"));
            isDbgl = executable && sameText(*executable, QStringLiteral("DBGL"));
            if (isDbgl) {
                // The information string reads like "DBGL 0.xx ... 2014 ... DOSBox 0.74 ...": the
                // DBGL version stands at characters 24 and 25, DOSBox's after "DOSBox 0.".
                QString dosboxVersion;
                while (dosboxVersion.isEmpty()) {
                    const std::optional<QString> info
                        = reader.next(QStringLiteral("CFBundleGetInfoString"));
                    if (!info)
                        break;
                    App.DbglVersion[1] = info->mid(23, 2);
                    const qsizetype at
                        = info->indexOf(QLatin1String("DOSBox 0."), 0, Qt::CaseInsensitive);
                    dosboxVersion = info->mid(at + 9, 2);
                }
                App.dosboxversion[1] = dosboxVersion;

                const emulator::InfoPlistSource inner = emulator::readInfoPlist(
                    base + QStringLiteral("/Contents/Resources/DOSBox.app/Contents/Info.plist"));
                if (inner.isRead()) {
                    emulator::InfoPlistReader copyrightScan(inner.lines);
                    const std::optional<QString> copyright
                        = copyrightScan.last(QStringLiteral("NSHumanReadableCopyright"));
                    if (copyright && !copyright->isEmpty())
                        App.CopyrString = *copyright;
                }
            }
        }
    }

    if (isDbgl && leadingInteger(App.DbglVersion[1]) != 0) {
        App.CurrentDOSbName = QStringLiteral("DBGL");
        emit AppEvents::instance().dosboxMenuTitleChanged(QStringLiteral("DBGL"));
    } else {
        App.CurrentDOSbName.clear();
        App.PathToDbgl.clear();
    }
}

} // namespace emulator
