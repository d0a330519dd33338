/*
 * Each maker fills its request through one helper, which reads the Toolbox drive preference at
 * that moment, so a later change of it leaves a finished request as it was.
 */
#include "emulator/RunRequest.h"

#include "core/App.h"
#include "mounting/ToolboxDrive.h"

namespace emulator {

namespace {

RunRequest request(RunRequest::Kind kind, qint64 slot, core::LeftBarList list)
{
    RunRequest made;
    made.kind = kind;
    made.slot = slot;
    made.list = list;
    made.toolbdrvl = mounting::toolboxLetter(App.MountToolboxasdrive);
    return made;
}

} // namespace

RunRequest RunRequest::game(qint64 slot, core::LeftBarList list)
{
    return request(Kind::Game, slot, list);
}

RunRequest RunRequest::mountTest(qint64 slot, core::LeftBarList list)
{
    return request(Kind::MountTest, slot, list);
}

RunRequest RunRequest::informationProgram(qint64 slot, core::LeftBarList list)
{
    return request(Kind::InformationProgram, slot, list);
}

RunRequest RunRequest::opened(core::LeftBarList list, const QString &folder, const QString &program)
{
    RunRequest made = request(Kind::Game, 0, list);
    // Turns off writesConfiguration() and addsGameDrives() while the kind stays Game; with an
    // empty `program`, startsOpenedProgram() is still false.
    made.onCommandLine = true;
    made.openedFolder = folder;
    made.openedProgram = program;
    return made;
}

} // namespace emulator
