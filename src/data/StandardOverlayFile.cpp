#include "data/StandardOverlayFile.h"

#include <QFile>

#include "core/App.h"
#include "core/SaveFile.h"
#include "core/TextCleanup.h"
#include "data/SettingsLines.h"
#include "platform/RegularFile.h"

namespace data {

QString standardOverlayPath()
{
    return preferencesFolderPath() + QLatin1Char('/') + QLatin1String(StandardOverlayFileName);
}

core::SaveResult writeStandardOverlay()
{
    core::SaveResult result;
    result.path = standardOverlayPath();
    // Without a standard profile there is nothing to keep, and the file is left alone.
    result.status = core::SaveResult::Status::Unchanged;
    if (!hasSlot(core::kStandardProfileSlot))
        return result;
    const QString folder
        = core::toSingleLine(slotAt(core::kStandardProfileSlot).DrivesOverlay[1].toString());
    if (folder.isEmpty()) {
        // No overlay folder is kept as no file.
        QFile file(result.path);
        if (!file.exists())
            return result;
        if (file.remove()) {
            result.status = core::SaveResult::Status::Saved;
        } else {
            result.status = core::SaveResult::Status::ReplaceFailed;
            result.reason = file.errorString();
        }
        return result;
    }
    return core::SaveFile::saveChanged(result.path, folder.toUtf8() + '\n');
}

namespace {

struct OverlayFile
{
    bool opened = false;
    QString folder;
    bool whole = false;
};

OverlayFile readOverlayFile(const QString &path)
{
    OverlayFile read;
    // A plain file only: a FIFO of the file's name would hold the start at its open.
    QFile file;
    if (!platform::openRegularFile(file, path))
        return read;
    read.opened = true;
    // One line is all the file holds; a longer file is not ours to take whole.
    QByteArray line = file.readLine(4096);
    read.whole = line.size() > 1 && line.endsWith('\n') && file.atEnd();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    read.folder = core::toSingleLine(QString::fromUtf8(line));
    return read;
}

} // namespace

bool readStandardOverlay(const QString &path)
{
    if (!hasSlot(core::kStandardProfileSlot))
        return false;
    const OverlayFile read = readOverlayFile(path);
    if (!read.opened)
        return false;
    slotAt(core::kStandardProfileSlot).DrivesOverlay[1] = read.folder;
    return read.whole;
}

bool standardOverlayReadsWhole(const QString &path)
{
    return readOverlayFile(path).whole;
}

} // namespace data
