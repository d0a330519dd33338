// The short names DOSBox gives the entries of a game's folder, fed any bytes as the names of the
// files a downloaded game brings (an archive's names need not be UTF-8): the names, one a line,
// are made files of a folder, and each is looked up as DOS would enter or start it under each
// way an emulator reads the folder.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QList>

#include "FuzzCommon.h"
#include "mounting/DosShortNames.h"

namespace {

QString folder;

QList<mounting::NameReading> readings()
{
    QList<mounting::NameReading> all;
    all.append(mounting::NameReading {});
    mounting::NameReading dosbox;
    dosbox.emulator.variant = core::EmulatorVariant::DOSBox;
    dosbox.emulator.vv = 74;
    all.append(dosbox);
    for (const int codePage : {0, 437, 850, 866, 932}) {
        mounting::NameReading x;
        x.emulator.variant = core::EmulatorVariant::DbxExec;
        x.emulator.vv = 2022;
        x.emulator.creationDate = QStringLiteral("2022");
        x.codePage = codePage;
        all.append(x);
    }
    mounting::NameReading staging;
    staging.emulator.variant = core::EmulatorVariant::Staging;
    staging.emulator.vv = 81;
    all.append(staging);
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    mvfuzz::start(argc, argv);
    folder = mvfuzz::home() + QStringLiteral("/names");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    static const QList<mounting::NameReading> ways = readings();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QByteArray base = QFile::encodeName(folder) + '/';
    QList<QByteArray> names;
    for (const QByteArray &name : mvfuzz::bytesOf(data, size).split('\n')) {
        if (name.isEmpty() || name.contains('/') || name.contains('\0') || name == "."
            || name == ".." || name.size() > 255 || names.size() >= 40)
            continue;
        // Names ending in a backslash are folders, the others files.
        if (name.endsWith('\\')) {
            if (::mkdir((base + name).constData(), 0700) != 0)
                continue;
        } else {
            const int fd = ::open((base + name).constData(), O_CREAT | O_WRONLY, 0600);
            if (fd < 0)
                continue;
            ::close(fd);
        }
        names << name;
    }
    (void)mounting::hostFolderEntriesForTesting(folder);
    for (const QByteArray &name : std::as_const(names)) {
        const QString text = QFile::decodeName(name);
        for (const mounting::NameReading &way : ways) {
            (void)mounting::dosShortNameForTesting(folder, text, way);
            (void)mounting::enterableShortName(folder, text, way);
            (void)mounting::startableDosName(folder, text, way);
        }
        (void)mounting::isEnterableDosName(text);
    }
    return 0;
}
