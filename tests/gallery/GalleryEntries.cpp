// The entries of the gallery, and the factories of those that need a state to show.

#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QWidget>

#include "core/App.h"
#include "emulator/ConsoleWindow.h"
#include "emulator/EmulatorRun.h"
#include "gallery/Gallery.h"
#include "settings/autoexec/AutoexecEditorDialog.h"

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

// The AUTOEXEC editor on one page, for a game with a few lines, under 0.74-3 or DOSBox-X.
std::function<std::unique_ptr<QWidget>()> autoexecEditor(int page, bool dosboxX, qint64 textSize,
                                                         qint64 slot = 14)
{
    return [=] {
        if (App.Games.size() < 15)
            App.Games.resize(15);
        GameSlot &game = App.Games[slot];
        game.GameTitle = slot == 0 ? QStringLiteral("Standard") : QStringLiteral("Quest for Glory");
        game.Autoexec[0] = QStringLiteral("echo Starting the quest");
        game.Autoexec[1] = QStringLiteral("ver > C:\\VER.TXT");
        game.Autoexec[3] = QStringLiteral("call SETUP.BAT");
        game.RunAutoexec = true;
        game.Pathline = QStringLiteral("C:\\UTIL");
        game.DrivesLttrSysFiles = QStringLiteral("Y");
        game.DosVerCustom = true;
        game.DosVerMajor = QStringLiteral("6");
        game.DosVerMinor = QStringLiteral("2");
        game.DosVerBug = QStringLiteral("2");
        game.DbDateWhichToUse = 1;
        game.DbDateYear = 1990;
        game.DbDateMonth = 3;
        game.DbDateDay = 7;
        App.ShTSize[1] = textSize;
        App.LastPrefsTbVar[1] = page;
        EmulatorFacts facts;
        facts.variant = dosboxX ? QStringLiteral("DbxApp") : QStringLiteral("DOSBox");
        facts.vv = dosboxX ? 83 : 74;
        facts.version = QString::number(facts.vv);
        facts.buildTag = dosboxX ? QStringLiteral("DBox-X") : QStringLiteral("MB6");
        facts.creationDate = dosboxX ? QStringLiteral("2023") : QStringLiteral("2019");
        auto dialog = std::make_unique<settings::AutoexecEditorDialog>();
        dialog->showFor(slot, facts);
        return dialog;
    };
}

} // namespace

const std::vector<Entry> &entries()
{
    static const std::vector<Entry> all {
        {QStringLiteral("ConsoleWndw"), consoleWindow},
        {QStringLiteral("EditAutoexeGame-lines-074"), autoexecEditor(0, false, 16)},
        {QStringLiteral("EditAutoexeGame-lines-standard-36"), autoexecEditor(0, true, 36, 0)},
        {QStringLiteral("EditAutoexeGame-path-074"), autoexecEditor(1, false, 16)},
        {QStringLiteral("EditAutoexeGame-path-dbx"), autoexecEditor(1, true, 16)},
        {QStringLiteral("EditAutoexeGame-version-074"), autoexecEditor(2, false, 16)},
        {QStringLiteral("EditAutoexeGame-version-dbx"), autoexecEditor(2, true, 16)},
        {QStringLiteral("EditAutoexeGame-date-dbx-12"), autoexecEditor(3, true, 12)},
        {QStringLiteral("EditAutoexeGame-date-dbx-36"), autoexecEditor(3, true, 36)},
    };
    return all;
}

} // namespace gallery
