// The judge of disk and CD images and the cue sheet reader, fed any bytes as the file a game
// brings: the first byte chooses the name and kind of disk the file is judged as.

#include <QDir>
#include <QFile>

#include "FuzzCommon.h"
#include "mounting/ImageContent.h"
#include "mounting/ImageScan.h"

namespace {

QString folder;

void putTracks()
{
    // Tracks a sheet may name, beside it: a data track of two raw sectors, a WAVE header, an
    // empty file.
    QFile bin(folder + QStringLiteral("/GAME.BIN"));
    if (bin.open(QIODevice::WriteOnly))
        bin.write(QByteArray(2 * 2352, '\0'));
    QFile wav(folder + QStringLiteral("/track02.wav"));
    if (wav.open(QIODevice::WriteOnly))
        wav.write(QByteArrayLiteral("RIFF\x10\0\0\0WAVEfmt "));
    QFile empty(folder + QStringLiteral("/Empty.iso"));
    if (empty.open(QIODevice::WriteOnly))
        empty.write(QByteArray());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    folder = mvfuzz::home() + QStringLiteral("/images");
    QDir().mkpath(folder);
    putTracks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    using mounting::ImageMedium;
    static const struct
    {
        const char *name;
        ImageMedium medium;
    } kinds[] = {
        {"game.cue", ImageMedium::Cd},       {"GAME.ISO", ImageMedium::Cd},
        {"disk.img", ImageMedium::Floppy},   {"disk.img", ImageMedium::HardDisk},
        {"disk.ima", ImageMedium::Disk},     {"cart.jrc", ImageMedium::Disk},
        {"disk.vhd", ImageMedium::HardDisk}, {"game.bin", ImageMedium::Cd},
    };
    const auto &kind = kinds[data[0] % std::size(kinds)];
    const QString path = folder + u'/' + QLatin1String(kind.name);
    mvfuzz::putFile(path, data + 1, size - 1);
    (void)mounting::imageFault(path, kind.medium);
    if (kind.medium == ImageMedium::Cd) {
        (void)mounting::readCueSheet(path);
        (void)mounting::cueSheetFileNames(path);
        (void)mounting::firstBadTrack(mounting::cueSheetTrackFiles(path));
        (void)mounting::holdsCdVolume(path);
    }
    // The drive pages' lists of the folder, the file among the tracks.
    QStringList noCd;
    (void)mounting::allImageFilesInFolder(folder, data[0] & 0x80 ? 3 : 0, &noCd);
    QFile::remove(path);
    return 0;
}
