#include "mainwindow/ConfigFileForViewing.h"

#include <QFileInfo>

#include "core/App.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunRequest.h"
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
    // The file a run of the game gets.
    emulator::ConfRunFlags flags = emulator::ConfRunFlags::forRun(emulator::RunRequest::game(slot));
    if (!emulator::takeMountLines(flags, mounting::mountState().allLines(),
                                  QStringLiteral("app.OpenDocConfigFile")))
        return {};
    const emulator::ConfWriteResult result = emulator::writeConfForRun(flags);
    if (!result.ok())
        return {};
    return QFileInfo(result.path).absoluteFilePath();
}

} // namespace mainwindow
