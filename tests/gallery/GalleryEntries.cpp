// The entries of the gallery, and the factories of those that need a state to show.

#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QWidget>

#include "core/App.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorRun.h"
#include "gallery/Gallery.h"
#include "preferences/PreferencesWindow.h"

namespace gallery {

namespace {

// The console window after a short run of the stand-in emulator that ended well.
std::unique_ptr<QWidget> consoleWindow()
{
    App.WndwPosH[2] = 40;
    App.WndwPosV[2] = 40;
    App.WndwWidth[2] = 560;
    App.WndwHeight[2] = 300;
    App.ShTSize[2] = 12;
    App.CloseConsoleWndw = false;
    auto window = std::make_unique<emulator::ConsoleWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);

    emulator::CommandLine line;
    line.program = QStringLiteral(MV_FAKE_EMULATOR);
    auto *run = new emulator::EmulatorRun(line, window.get());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MV_FAKE_OUTPUT"),
                       QStringLiteral("DOSBox version 0.74-3\n"
                                      "Copyright 2002-2019 DOSBox Team, published under GNU GPL.\n"
                                      "---\n"
                                      "CONFIG:Loading primary settings from config file "
                                      "/home/player/.dosbox/dosbox-0.74-3.conf\n"
                                      "MIDI:Opened device:none\n"));
    run->setEnvironment(environment);
    QSignalSpy ended(run, &emulator::EmulatorRun::ended);
    if (run->start() && !run->hasEnded())
        ended.wait(10000);
    window->showRun(run);
    App.activateVar = 0;
    window->checkEmulator();
    return window;
}

// The preferences window on `page`, with Debian's dosbox chosen or with no emulator set at all.
std::unique_ptr<QWidget> preferencesWindow(preferences::Page page, bool withDosbox)
{
    App.CurrentDOSbName = QStringLiteral("DOSBox");
    App.PathToDosbox = withDosbox ? QStringLiteral("/usr/bin/dosbox") : QString();
    App.UseLanguageFile = withDosbox;
    App.PathToLang = withDosbox ? QStringLiteral("/home/player/dosbox/german.lng") : QString();
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.PathToimages = withDosbox ? QStringLiteral("/home/player/disk images") : QString();
    if (App.Games.empty())
        App.Games.resize(1);
    App.Games[0].Drivepathes[1] = withDosbox ? QStringLiteral("/home/player/dos") : QString();
    App.Games[0].DrivesOverlay[1]
        = withDosbox ? QStringLiteral("/home/player/dos overlay") : QString();
    App.LastPrefsTbVar[0] = static_cast<qint64>(page);
    return std::make_unique<preferences::PreferencesWindow>();
}

template<preferences::Page page, bool withDosbox> std::unique_ptr<QWidget> preferencesPage()
{
    return preferencesWindow(page, withDosbox);
}

} // namespace

const std::vector<Entry> &entries()
{
    static const std::vector<Entry> all {
        {QStringLiteral("ConsoleWndw"), consoleWindow},
        {QStringLiteral("PrefsWindowPathsDosbox"),
         preferencesPage<preferences::Page::EmulatorPaths, true>},
        {QStringLiteral("PrefsWindowPathsNone"),
         preferencesPage<preferences::Page::EmulatorPaths, false>},
        {QStringLiteral("PrefsWindowOptionsDosbox"),
         preferencesPage<preferences::Page::EmulatorOptions, true>},
        {QStringLiteral("PrefsWindowOptionsNone"),
         preferencesPage<preferences::Page::EmulatorOptions, false>},
        {QStringLiteral("PrefsWindowSettingsDosbox"),
         preferencesPage<preferences::Page::ProgramSettings, true>},
        {QStringLiteral("PrefsWindowSettingsNone"),
         preferencesPage<preferences::Page::ProgramSettings, false>},
        {QStringLiteral("PrefsWindowBaseCDosbox"),
         preferencesPage<preferences::Page::BaseDriveC, true>},
        {QStringLiteral("PrefsWindowBaseCNone"),
         preferencesPage<preferences::Page::BaseDriveC, false>},
    };
    return all;
}

} // namespace gallery
