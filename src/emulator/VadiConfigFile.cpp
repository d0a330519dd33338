/*
 * Keeps the user's own configuration file in ~/.dosbox from being lost when the program puts its
 * own in the same place. backUpVadiConfig() copies the file aside and has to run before the
 * program writes there; restoreVadiConfig() copies it back. Both tell the two kinds of file apart
 * by the first line. They return false only after a failed copy, which has already been shown to
 * the user; having nothing to do counts as success.
 */
#include "emulator/VadiConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/DesktopOpening.h"
#include "core/FileCopy.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"

namespace emulator {

namespace {

// A configuration file is small; one that is not is not copied whole into memory.
constexpr qint64 kMaxConfigBytes = 16 * 1024 * 1024;

// Whether the file begins with the line the configuration writer puts first.
bool writtenByUs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray first = file.readLine(256);
    // The 11 bytes are the length of "#Morvalinth", so whatever follows on the line is ignored. A
    // file that can't be opened counts as the user's.
    return first.left(11).compare("#Morvalinth", Qt::CaseInsensitive) == 0;
}

bool copyFile(const QString &from, const QString &to)
{
    const core::FileCopyResult copy = core::copyFileSafely(from, to, kMaxConfigBytes);
    // Tested before ok(), or a failed read would be reported as a failed write to the target.
    if (copy.status == core::FileCopyResult::Status::ReadFailed) {
        core::showWarning(
            QCoreApplication::translate("VadiConfigFile", "The file could not be read."), from);
        return false;
    }
    if (!copy.ok()) {
        core::showWarning(
            QCoreApplication::translate("VadiConfigFile", "The file could not be written."),
            to + QLatin1Char('\n') + copy.errorText);
        return false;
    }
    return true;
}

} // namespace

QString vadiConfigFolder()
{
    return QDir::homePath() + QStringLiteral("/.dosbox");
}

QString vadiConfigFile()
{
    return vadiConfigFolder() + QStringLiteral("/dosbox-SVN-Vadi.conf");
}

QString vadiConfigBackup()
{
    return vadiConfigFolder() + QStringLiteral("/dosbox-SVN-Vadi Copy.conf");
}

bool backUpVadiConfig()
{
    if (!QFileInfo(vadiConfigFolder()).isDir() || !QFileInfo(vadiConfigFile()).isFile())
        return true;
    // Copying the program's own file would overwrite the backup of the user's.
    if (writtenByUs(vadiConfigFile()))
        return true;
    return copyFile(vadiConfigFile(), vadiConfigBackup());
}

bool restoreVadiConfig()
{
    if (!QFileInfo(vadiConfigFolder()).isDir() || !QFileInfo(vadiConfigBackup()).isFile())
        return true;
    // A file without the program's first line is the user's and stays; a missing one is restored.
    if (QFileInfo::exists(vadiConfigFile()) && !writtenByUs(vadiConfigFile()))
        return true;
    // Written over in one step: there is never a moment without the file.
    return copyFile(vadiConfigBackup(), vadiConfigFile());
}

void showVadiConfigFolder()
{
    const QString folder = vadiConfigFolder();
    if (QDir::homePath().isEmpty()) {
        core::showWarning(core::vadiConfFolderNotFoundMessage(App.Ownername));
        return;
    }
    if (QFileInfo(folder).isDir())
        core::showInFileManager(folder);
    const QString explanation = core::VadiConfFldrDescrText();
    if (App.Waitformaximize || !AppEvents::instance().hasSmallMessageSheet()) {
        core::showMessage(App.Waitformaximize ? explanation : core::VadiConfFldrTitleText(),
                          App.Waitformaximize ? QString() : explanation);
        return;
    }
    // Set before the signal, so that a directly connected receiver finds the text in place.
    App.ErrMsgVar = explanation;
    emit AppEvents::instance().smallMessageSheetRequested();
}

} // namespace emulator
