// The entries of the gallery, and the factories of those that need a state to show.

#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QWidget>

#include "core/App.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorRun.h"
#include "gallery/Gallery.h"
#include "settings/cpu/CpuPage.h"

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

// The CPU page on a game set up for DOSBox-X, shown under `facts`.
std::unique_ptr<QWidget> cpuPage(const EmulatorFacts &facts)
{
    resetApp();
    App.Games.resize(20);
    GameSlot &game = App.Games[15];
    game.GameTitle = QStringLiteral("Prince of Persia");
    game.CpuCore = QStringLiteral("dynamic");
    game.CpuType = QStringLiteral("pentium_mmx");
    game.Priority = {QStringLiteral("Higher"), QStringLiteral("Pause")};
    game.CpuCyclType = QStringLiteral("auto");
    auto page = std::make_unique<settings::CpuPage>();
    page->showSlot(15, facts);
    return page;
}

EmulatorFacts gallery074()
{
    EmulatorFacts facts;
    facts.variant = QStringLiteral("DOSBox");
    facts.vv = 74;
    facts.version = QStringLiteral("74");
    facts.creationDate = QStringLiteral("2019");
    return facts;
}

EmulatorFacts galleryDbxExec()
{
    EmulatorFacts facts;
    facts.variant = QStringLiteral("DbxExec");
    facts.vv = 84;
    facts.version = QStringLiteral("84.2");
    facts.buildTag = QStringLiteral("DBox-X");
    facts.creationDate = QStringLiteral("2022");
    return facts;
}

} // namespace

const std::vector<Entry> &entries()
{
    static const std::vector<Entry> all {
        {QStringLiteral("ConsoleWndw"), consoleWindow},
        {QStringLiteral("ContainerCtrlCpu-074"), [] { return cpuPage(gallery074()); }},
        {QStringLiteral("ContainerCtrlCpu-DbxExec"), [] { return cpuPage(galleryDbxExec()); }},
    };
    return all;
}

} // namespace gallery
