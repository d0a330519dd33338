// The readers of the text files a game brings, fed any bytes: its FILE_ID.DIZ, its AUTOEXEC.BAT,
// a readme for the content viewer, a DOSBox configuration's [autoexec] and the Info.plist of an
// emulator. The first byte chooses the reader.

#include <QDir>

#include "FuzzCommon.h"
#include "core/App.h"
#include "core/GameSlot.h"
#include "emulator/InfoPlist.h"
#include "gamefiles/FileIdDiz.h"
#include "mounting/AutoexecBat.h"
#include "windows/ViewerContent.h"

// Each input is one byte that picks a reader and the rest as that reader's data. The setup makes
// the game folder under the fuzzing home once, before the first input, because the cases write
// their files there without creating it. A case that needs a file writes it, reads it by path and
// removes it again, so inputs share the folder but not its files. Results are thrown away: a run
// shows only whether the readers get through the bytes.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    QDir().mkpath(mvfuzz::home() + QStringLiteral("/game"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty input has no byte to choose with, and size - 1 would wrap round to a huge length.
    if (size < 1)
        return 0;
    const QString folder = mvfuzz::home() + QStringLiteral("/game");
    const QByteArray bytes = mvfuzz::bytesOf(data + 1, size - 1);
    // Remainders 0 to 4 have cases of their own and 5 falls to the default: a first byte of 11
    // gives 5, one of 12 gives 0.
    switch (data[0] % 6) {
    case 0: {
        const QString path = folder + QStringLiteral("/FILE_ID.DIZ");
        mvfuzz::putFile(path, data + 1, size - 1);
        (void)gamefiles::readFileIdDiz(path);
        // The same file is then looked for through a game whose drive entry 1 is the folder, not
        // by its path.
        GameSlot game;
        game.Drivepathes[1] = folder;
        game.DrivesMntType[1] = 1;
        (void)gamefiles::findFileIdDiz(game, mvfuzz::home());
        QFile::remove(path);
        break;
    }
    case 1: {
        const QString path = folder + QStringLiteral("/AUTOEXEC.BAT");
        mvfuzz::putFile(path, data + 1, size - 1);
        GameSlot game;
        game.Drivepathes[1] = folder;
        game.DrivesMntType[1] = 1;
        (void)mounting::importAutoexecBat(game, mvfuzz::home());
        QFile::remove(path);
        break;
    }
    case 2: {
        const QString path = folder + QStringLiteral("/README.TXT");
        mvfuzz::putFile(path, data + 1, size - 1);
        (void)windows::viewerText(windows::readTextForViewing(path));
        (void)windows::viewerText(
            windows::readTextForViewing(path, windows::TextFallback::Latin1, 100));
        QFile::remove(path);
        break;
    }
    case 3: {
        // The bytes serve twice here, as the batch file on disk and as the command text handed
        // over with its path.
        const QString path = folder + QStringLiteral("/GO.BAT");
        mvfuzz::putFile(path, data + 1, size - 1);
        (void)windows::autoexecCommands(QString::fromUtf8(bytes), path);
        QFile::remove(path);
        break;
    }
    case 4: {
        const QString path = folder + QStringLiteral("/Info.plist");
        mvfuzz::putFile(path, data + 1, size - 1);
        emulator::InfoPlistSource source = emulator::readInfoPlist(path);
        emulator::InfoPlistReader reader(source.lines);
        (void)reader.next(QStringLiteral("CFBundleShortVersionString"));
        (void)reader.last(QStringLiteral("CFBundleExecutable"));
        (void)emulator::infoPlistLinesFromVersionOutput(QString::fromUtf8(bytes));
        QFile::remove(path);
        break;
    }
    // Decodes the bytes in memory, so there is no file to remove.
    default:
        (void)windows::decodeForViewing(bytes, windows::TextFallback::CodePage437);
        break;
    }
    return 0;
}
