#include "toolbox/ToolboxFolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/FileCopy.h"
#include "core/SaveFile.h"
#include "core/TextCleanup.h"
#include "mounting/ToolboxDrive.h"
#include "platform/PathForms.h"
#include "platform/RegularFile.h"
#include "toolbox/ToolboxEntries.h"
#include "toolbox/ToolboxTexts.h"

namespace toolbox {

namespace {

// The information program is a short batch file.
constexpr qint64 kMostProgramBytes = 1024 * 1024;

// The bytes of the plain file at `path`, at most `most` of them: a FIFO of that name would hold
// the program at its start, and a huge file is read no further than the shipped program is long.
QByteArray contentOf(const QString &path, bool *ok, qint64 most = kMostProgramBytes)
{
    QFile file;
    *ok = platform::openRegularFile(file, path);
    return *ok ? file.read(most) : QByteArray();
}

} // namespace

QString shippedToolboxFolder(const QString &executableFolder)
{
    if (executableFolder.isEmpty())
        return {};
    const QDir here(executableFolder);
    QStringList candidates = {here.filePath(QStringLiteral("Toolbox")),
                              here.filePath(QStringLiteral("../share/morvalinth/Toolbox"))};
#ifdef Q_OS_MACOS
    candidates << here.filePath(QStringLiteral("../Toolbox"));
#endif
    for (const QString &candidate : std::as_const(candidates)) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    return {};
}

void checkToolboxFolders(const QString &executableFolder)
{
    const QString shipped = shippedToolboxFolder(executableFolder);
    App.PathToToolbox[0] = shipped.isEmpty() ? QString() : platform::shortenHome(shipped);
    App.Toolboxispresent[0] = !shipped.isEmpty();
    mounting::refreshToolboxCopy();
    emit AppEvents::instance().toolboxChanged();
}

void checkToolboxFolders()
{
    checkToolboxFolders(QCoreApplication::applicationDirPath());
}

void takeToolboxCopy()
{
    checkToolboxFolders();
    setToolboxEntryPaths();
}

QString shippedInformationProgramPath(const QString &shippedFolder)
{
    if (shippedFolder.isEmpty())
        return {};
    return core::collapseSlashes(platform::fullHostPath(shippedFolder) + QLatin1Char('/')
                                 + QLatin1String(InformationProgramName));
}

InformationProgramCheck checkInformationProgram(const QString &shippedFolder,
                                                const QString &copyFolder)
{
    bool ok = false;
    const QByteArray shipped = shippedFolder.isEmpty()
        ? QByteArray()
        : contentOf(shippedInformationProgramPath(shippedFolder), &ok);
    if (!ok)
        return InformationProgramCheck::NoShipped;
    if (copyFolder.isEmpty() || !QFileInfo(copyFolder).isDir())
        return InformationProgramCheck::NoCopy;
    const QString inCopy
        = mounting::findInFolder(copyFolder, QLatin1String(InformationProgramName));
    if (inCopy.isEmpty())
        return InformationProgramCheck::Different;
    // One byte more than the shipped program tells a longer copy from it.
    const QByteArray copied = contentOf(inCopy, &ok, shipped.size() + 1);
    return ok && copied == shipped ? InformationProgramCheck::Equal
                                   : InformationProgramCheck::Different;
}

QString informationProgramVersion(const QString &shippedFolder)
{
    bool ok = false;
    const QByteArray shipped = contentOf(shippedInformationProgramPath(shippedFolder), &ok);
    if (!ok)
        return {};
    return QString::fromLatin1(
        QCryptographicHash::hash(shipped, QCryptographicHash::Sha1).toHex().left(12));
}

bool informationProgramQuestionDue(const QString &shippedFolder, const QString &copyFolder)
{
    if (checkInformationProgram(shippedFolder, copyFolder) != InformationProgramCheck::Different)
        return false;
    return !(App.DontAskTolbrekDate && App.TolbrekDate == informationProgramVersion(shippedFolder));
}

bool applyInformationProgramAnswer(bool confirmed, bool boxTicked, const QString &shippedFolder,
                                   const QString &copyFolder)
{
    if (boxTicked) {
        App.DontAskTolbrekDate = true;
        App.TolbrekDate = informationProgramVersion(shippedFolder);
    }
    if (!confirmed)
        return true;
    // The copy's own name in whatever case it has, so that no second file appears beside it.
    QString target = mounting::findInFolder(copyFolder, QLatin1String(InformationProgramName));
    if (target.isEmpty())
        target = QDir(copyFolder).filePath(QLatin1String(InformationProgramName));
    // Where the disk has no nameless files, the new program bears a name of its own, with the save
    // file's mark, while it is written: one cut short stays beside the old one, where DOS lists
    // it, until a replacement that gets through takes it away.
    core::SaveFile::removeLeftOversOf(target);
    return core::copyFileSafely(shippedInformationProgramPath(shippedFolder), target).ok();
}

} // namespace toolbox
