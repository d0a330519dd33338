#include "mainwindow/ConfigFileForViewing.h"

#include <QFileInfo>

#include "core/App.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunSupport.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"

namespace mainwindow {

QString writeConfigurationForViewing(qint64 slot)
{
    if (!hasSlot(slot))
        return {};
    emulator::SelectionGuard selected(slot);
    if (!mounting::prepareMountPreview())
        return {};
    emulator::ConfRunFlags flags = emulator::ConfRunFlags::fromApp();
    // The file a run of the game gets: its program started at the end, whatever a test mount or a
    // Toolbox run left in the flags.
    flags.GoingToRunGame = true;
    flags.JustTestMount = false;
    flags.dbinfo = false;
    if (!emulator::takeMountLines(flags, mounting::mountState().allLines(),
                                  QStringLiteral("app.OpenDocConfigFile")))
        return {};
    const emulator::ConfWriteResult result = emulator::writeConfForRun(flags);
    if (!result.ok())
        return {};
    return QFileInfo(result.path).absoluteFilePath();
}

} // namespace mainwindow
