#pragma once

// The command line the program itself gives an emulator for a run of a configuration file: the
// executable step of the variant (DOSBox-X gets "-nopromptfolder") and "-conf" with the file, as a
// game's run starts it. Tests that judge what an emulator does with a path or a device run it so,
// not with switches of their own that may hide what the program's run meets ("-fastlaunch").

#include <QString>
#include <QStringList>

#include "core/App.h"
#include "core/EmulatorFacts.h"
#include "emulator/CommandLine.h"
#include "emulator/RunExecutable.h"

namespace mvtest {

// The emulator at `executable`, of the facts `facts`, chosen as the preferences choose it.
inline void chooseEmulator(const QString &executable, const EmulatorFacts &facts)
{
    App.CurrentDOSbName = facts.variant;
    App.vv = facts.vv;
    App.dosboxversion[1] = facts.version;
    App.DosbMbStr = facts.buildTag;
    App.dbCreationdate = facts.creationDate;
    App.PathToDosbox = App.PathToDbx = App.PathToStaging = executable;
    App.Dosboxisanappstring.clear();
}

// The emulator at `executable`, of the facts `facts`, chosen for the moment as the preferences
// choose it; the chosen emulator is put back before it returns.
inline emulator::CommandLine programCommandLine(const QString &executable,
                                                const EmulatorFacts &facts, const QString &conf)
{
    const auto variant = App.CurrentDOSbName;
    const auto vv = App.vv;
    const QString version = App.dosboxversion[1];
    const auto tag = App.DosbMbStr;
    const QString date = App.dbCreationdate;
    const QString paths[]
        = {App.PathToDosbox, App.PathToDbx, App.PathToStaging, App.Dosboxisanappstring};
    chooseEmulator(executable, facts);
    emulator::CommandLine line = emulator::executableForCurrentVariant();
    line.arguments << QStringLiteral("-conf") << conf;
    App.CurrentDOSbName = variant;
    App.vv = vv;
    App.dosboxversion[1] = version;
    App.DosbMbStr = tag;
    App.dbCreationdate = date;
    App.PathToDosbox = paths[0];
    App.PathToDbx = paths[1];
    App.PathToStaging = paths[2];
    App.Dosboxisanappstring = paths[3];
    return line;
}

} // namespace mvtest
