// The entries of the gallery, and the factories of those that need a state to show.

#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QWidget>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorRun.h"
#include "gallery/Gallery.h"
#include "startup/FullScreenOfferDialog.h"
#include "startup/StartupProgressWindow.h"
#include "startup/StartupTexts.h"
#include "ui/CountCdSheet.h"
#include "ui/ResetSettingsSheet.h"
#include "ui/SmallMessageSheet.h"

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

std::unique_ptr<QWidget> progressWindow()
{
    startup::loadStartupStepTexts();
    auto window = std::make_unique<startup::StartupProgressWindow>();
    window->fillCounter(71);
    return window;
}

std::unique_ptr<QWidget> resetSheet(startup::ResetQuestion question)
{
    startup::ResetQuestionInputs inputs;
    inputs.gameTitle = QStringLiteral("Commander Keen 4");
    inputs.mixerChannel = QStringLiteral("Gravis Ultrasound");
    return std::make_unique<ui::ResetSettingsSheet>(question, inputs);
}

std::unique_ptr<QWidget> smallSheet(QString (*token)())
{
    return std::unique_ptr<QWidget>(ui::SmallMessageSheet::forToken(token(), nullptr));
}

} // namespace

const std::vector<Entry> &entries()
{
    static const std::vector<Entry> all {
        {QStringLiteral("ConsoleWndw"), consoleWindow},
        {QStringLiteral("MvStartWndw"), progressWindow},
        {QStringLiteral("ResetSettingsWndw"),
         [] { return resetSheet(startup::ResetQuestion::Scaler); }},
        {QStringLiteral("ResetSettingsWndw-box"),
         [] { return resetSheet(startup::ResetQuestion::MixerChannel); }},
        {QStringLiteral("ResetSettingsWndw-okonly"),
         [] { return resetSheet(startup::ResetQuestion::MountDisplay); }},
        {QStringLiteral("SmallMsgWndw-running"),
         [] { return smallSheet(core::DosbisCurrentlyRunningTitleText); }},
        {QStringLiteral("SmallMsgWndw-resetsize"),
         [] { return smallSheet(core::FileResetWndwSizeText); }},
        {QStringLiteral("SmallMsgWndw-vadi"),
         [] { return smallSheet(core::VadiConfFldrDescrText); }},
        {QStringLiteral("SmallMsgWndw-boxer"),
         [] { return smallSheet(core::DbCantExecuteTitleText); }},
        {QStringLiteral("CountCDWndw-cd"),
         [] { return std::make_unique<ui::CountCdSheet>(ui::CountCdSheet::Task::CountCd); }},
        {QStringLiteral("CountCDWndw-midi"),
         [] { return std::make_unique<ui::CountCdSheet>(ui::CountCdSheet::Task::ListMidi); }},
        {QStringLiteral("AskFullScreenWndw"),
         [] { return std::make_unique<startup::FullScreenOfferDialog>(); }},
    };
    return all;
}

} // namespace gallery
