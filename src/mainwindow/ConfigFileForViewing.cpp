#include "mainwindow/ConfigFileForViewing.h"

#include <QFileInfo>

#include "core/App.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunCommands.h"
#include "emulator/RunRequest.h"
#include "emulator/RunSupport.h"
#include "mounting/MountPreview.h"

namespace mainwindow {

QString writeConfigurationForViewing(qint64 slot)
{
    if (!hasSlot(slot))
        return {};
    // Building the file as a run would works out the game's mount point and CD-ROM letters: they
    // are worked out on a copy, as showing the file must not change the game.
    const std::optional<mounting::MountPreview> preview
        = mounting::mountPreview(slot, emulator::previewNameReading(slotAt(slot)));
    if (!preview)
        return {};
    // The file a run of the game gets, without the repairs a run keeps.
    emulator::ConfRunFlags flags = emulator::ConfRunFlags::forRun(
        emulator::RunRequest::game(slot, App.CurrentSelList), preview->drives);
    flags.showsOnly = true;
    if (!emulator::takeMountLines(flags, preview->drives, QStringLiteral("app.OpenDocConfigFile")))
        return {};
    const emulator::ConfWriteResult result = emulator::writeConfForRun(slot, preview->game, flags);
    if (!result.ok())
        return {};
    return QFileInfo(result.path).absoluteFilePath();
}

} // namespace mainwindow
