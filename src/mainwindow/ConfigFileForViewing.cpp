#include "mainwindow/ConfigFileForViewing.h"

#include <QFileInfo>
#include <QScopeGuard>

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
    // Building the file as a run would works out the game's mount point and CD-ROM letters in the
    // slot; showing it must not change the game, so the slot is put back as it was.
    const GameSlot before = slotAt(slot);
    const auto restore = qScopeGuard([slot, &before] {
        if (hasSlot(slot))
            slotAt(slot) = before;
    });
    if (!mounting::prepareMountPreview(slot))
        return {};
    // The file a run of the game gets, without the repairs a run keeps.
    emulator::ConfRunFlags flags
        = emulator::ConfRunFlags::forRun(emulator::RunRequest::game(slot, App.CurrentSelList));
    flags.showsOnly = true;
    if (!emulator::takeMountLines(flags, mounting::mountState().allLines(),
                                  QStringLiteral("app.OpenDocConfigFile")))
        return {};
    const emulator::ConfWriteResult result = emulator::writeConfForRun(slot, flags);
    if (!result.ok())
        return {};
    return QFileInfo(result.path).absoluteFilePath();
}

} // namespace mainwindow
