#include "data/StandardOverlayFile.h"

#include <QFile>
#include <QSaveFile>

#include "core/App.h"
#include "core/TextCleanup.h"
#include "data/SettingsLines.h"

namespace data {

QString standardOverlayPath()
{
    return preferencesFolderPath() + QLatin1Char('/') + QLatin1String(StandardOverlayFileName);
}

bool writeStandardOverlay()
{
    if (!hasSlot(core::kStandardProfileSlot))
        return true;
    const QString folder = core::toSingleLine(slotAt(core::kStandardProfileSlot).DrivesOverlay[1]);
    const QString path = standardOverlayPath();
    if (folder.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(folder.toUtf8() + '\n');
    return file.commit();
}

void readStandardOverlay()
{
    QFile file(standardOverlayPath());
    if (!hasSlot(core::kStandardProfileSlot) || !file.open(QIODevice::ReadOnly))
        return;
    // One line is all the file holds; a longer file is not ours to take whole.
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const QString folder = core::toSingleLine(QString::fromUtf8(line));
    slotAt(core::kStandardProfileSlot).DrivesOverlay[1] = folder;
}

} // namespace data
