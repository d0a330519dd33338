#include "emulator/ConfInputs.h"
#include "core/EmulatorFacts.h"
#include "emulator/EmulatorCheckTexts.h"
#include "emulator/RunRequest.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/DosDate.h"
#include "core/TextCleanup.h"
#include "mounting/MountState.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"
#include "platform/TextCompare.h"

namespace emulator {

ScreenSize ScreenSize::primary()
{
    ScreenSize size;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return size;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return size;
    // The emulator counts device pixels; on a scaled screen Qt's geometry is in logical ones.
    const qreal ratio = screen->devicePixelRatio();
    size.width = qRound(screen->geometry().width() * ratio);
    size.height = qRound(screen->geometry().height() * ratio);
    size.availableWidth = qRound(screen->availableGeometry().width() * ratio);
    size.availableHeight = qRound(screen->availableGeometry().height() * ratio);
    // The window manager draws its title bar at the desktop's scale.
    size.titleBarHeight = qRound(size.titleBarHeight * ratio);
    return size;
}

ConfEnvironment ConfEnvironment::fromApp()
{
    ConfEnvironment env;
    env.home = platform::homeFolder();
    // The check also takes doubled slashes out of the stored path of a file that is there.
    env.langexists = core::findLanguageFile().langexists;
    env.UseLanguageFile = App.UseLanguageFile;
    env.PathToLang = App.PathToLang;
    env.CvsVersion = emulator::CvsVersion;
    // The runs inherit the program's environment.
    env.hostLanguage = core::hostLanguage(qEnvironmentVariable("LANG"));
    env.MapperfileNameStr = App.MapperfileNameStr;
    // Only T: and Y: are Toolbox drives.
    env.MountToolboxasdrive = platform::sameText(App.MountToolboxasdrive, "Y:")
        ? QStringLiteral("Y:")
        : QStringLiteral("T:");
    env.gameTitleLabel
        = QCoreApplication::translate("GameInfoModul", "Game title", "GameTitleText");
    env.screen = ScreenSize::primary();
    if (!App.Games.empty())
        env.standardProfile = App.Games.front();
    env.Securemode = App.Securemode;
    env.QuitDbwhengquits = App.QuitDbwhengquits;
    env.AddPauseAfterMountVar = App.AddPauseAfterMountVar;
    env.DosbHelpAllVar = App.DosbHelpAllVar;
    env.PathToToolbox = App.PathToToolbox[1];
    return env;
}

ConfRunFlags ConfRunFlags::fromApp()
{
    return {};
}

ConfRunFlags ConfRunFlags::fromApp(const mounting::MountState &drives)
{
    ConfRunFlags flags = fromApp();
    flags.Mountlinestr = drives.lines;
    flags.bootLines = drives.bootLines;
    if (!drives.DriveToMount.isEmpty())
        flags.DriveToMount = drives.DriveToMount;
    return flags;
}

ConfRunFlags ConfRunFlags::forRun(const RunRequest &request, const mounting::MountState &drives)
{
    ConfRunFlags flags = fromApp(drives);
    flags.testsMounts = request.testsMounts();
    flags.startsInformationProgram = request.startsInformationProgram();
    flags.startsProgram = true;
    return flags;
}

namespace conf {

QString fixDoubleSlashes(const QString &path)
{
    return core::collapseSlashes(path);
}

} // namespace conf

} // namespace emulator
