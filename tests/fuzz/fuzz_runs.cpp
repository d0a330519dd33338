// What a run makes of the games a stored list holds, fed any bytes as the list: the list is read
// and taken, and for each game read the mount commands and the configuration a run of it under
// the emulator the first byte chooses would get are built, as the mount commands window builds
// them, without starting anything.

#include <QDir>

#include "FuzzCommon.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "data/GamesListCommit.h"
#include "data/GamesListReader.h"
#include "windows/ViewerContent.h"

namespace {

void chooseEmulator(uint8_t which)
{
    switch (which % 4) {
    case 0:
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.vv = 74;
        App.dosboxversion = {QStringLiteral("0.74-3"), QStringLiteral("74")};
        break;
    case 1:
        App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
        App.vv = 2022;
        App.dosboxversion = {QStringLiteral("2022.12.26"), QStringLiteral("2022")};
        App.dbCreationdate = QStringLiteral("2022");
        break;
    case 2:
        App.CurrentDOSbName = core::EmulatorVariant::Staging;
        App.vv = 80;
        App.dosboxversion = {QStringLiteral("0.80.1"), QStringLiteral("80")};
        break;
    default:
        break;
    }
    App.MountToolboxasdrive = QStringLiteral("T:");
    App.PathToConfigurations = mvfuzz::home() + QStringLiteral("/Configurations");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    QDir().mkpath(mvfuzz::home() + QStringLiteral("/Games/Keen"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString path = mvfuzz::home() + QStringLiteral("/list");
    mvfuzz::putFile(path, data + 1, size - 1);
    data::GamesListRead read = data::readGamesListFileSilently(
        path, [] { return std::optional<core::KeyboardLayoutNames>(core::KeyboardLayoutNames()); });
    const qint64 records = read.library.recordsRead;
    data::commitGamesList(std::move(read));
    chooseEmulator(data[0]);
    for (qint64 slot = core::kFirstUserGameSlot;
         slot < core::kFirstUserGameSlot + std::min<qint64>(records, 4); ++slot) {
        if (!hasSlot(slot))
            break;
        App.CurrentSelGame = slot;
        (void)windows::mountCommandsText(slot);
    }
    resetAppForTesting();
    data::sizeGameSlots();
    return 0;
}
