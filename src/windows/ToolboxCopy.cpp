#include "windows/ToolboxCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include "core/App.h"
#include "core/FileCopy.h"
#include "core/ProgramMessages.h"
#include "core/SaveFile.h"
#include "mounting/ToolboxDrive.h"
#include "platform/PathForms.h"
#include "toolbox/ToolboxTexts.h"
#include "windows/ViewerTexts.h"

namespace windows {

ToolboxCopyResult copyToolboxFiles(const QString &from, const QString &to)
{
    ToolboxCopyResult result;
    const QFileInfo source(from);
    if (from.isEmpty() || !source.isDir()) {
        result.sourceMissing = true;
        return result;
    }
    const QDir sourceDir(from);
    // A copy into a folder not there yet is marked unfinished until it has run to its end: the
    // program ended under it (the session's end, a signal) leaves a folder that lacks files, which
    // the next start must not take for the Toolbox. A copy that was there already stays in use
    // while files are added to it.
    const QString mark = mounting::unfinishedToolboxCopyMark(to);
    if (!QFileInfo(to).isDir()) {
        const core::SaveResult marked = core::SaveFile::save(
            mark, "The Toolbox copy beside this file is not finished: copy the Toolbox again.\n",
            true);
        if (!marked.ok()) {
            result.failed << QDir::toNativeSeparators(mark) + QStringLiteral(": ") + marked.reason;
            return result;
        }
    }
    if (!QDir().mkpath(to)) {
        result.failed << QCoreApplication::translate("ToolboxCopy",
                                                     "%1: the folder could not be made.")
                             .arg(QDir::toNativeSeparators(to));
        return result;
    }
    // Where the disk has no nameless files (a home on a network share), each file bears a name of
    // its own, with the save file's mark, while it is copied: a copy cut short left it half
    // written beside the file it was to become, where DOS lists it. The files of each folder
    // left so, once the copy reaches it; only those of a file this copy writes go.
    QHash<QString, QStringList> leftOvers;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = sourceDir.relativeFilePath(path);
        const QString target = QDir(to).filePath(relative);
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                result.failed << QCoreApplication::translate("ToolboxCopy",
                                                             "%1: the folder could not be made.")
                                     .arg(QDir::toNativeSeparators(target));
            continue;
        }
        const QFileInfo existing(target);
        auto left = leftOvers.find(existing.absolutePath());
        if (left == leftOvers.end())
            left = leftOvers.insert(existing.absolutePath(),
                                    core::SaveFile::leftOverFiles(existing.absolutePath()));
        core::SaveFile::removeLeftOversOf(target, *left);
        if (existing.exists() || existing.isSymLink()) {
            ++result.keptExisting;
            continue;
        }
        if (!QDir().mkpath(existing.absolutePath())) {
            result.failed << QCoreApplication::translate("ToolboxCopy",
                                                         "%1: the folder could not be made.")
                                 .arg(QDir::toNativeSeparators(existing.absolutePath()));
            continue;
        }
        const core::FileCopyResult copy = core::copyFileSafely(path, target);
        if (copy.ok())
            ++result.copied;
        else
            result.failed << QDir::toNativeSeparators(relative) + QStringLiteral(": ")
                    + copy.errorText;
    }
    // Run to its end: what could not be copied is reported, and the copy is the user's Toolbox.
    const QFileInfo markInfo(mark);
    if (QFile markFile(mark); (markInfo.exists() || markInfo.isSymLink()) && !markFile.remove())
        result.failed << QDir::toNativeSeparators(mark) + QStringLiteral(": ")
                + markFile.errorString();
    return result;
}

QString toolboxSource()
{
    return platform::fullHostPath(QDir::fromNativeSeparators(App.PathToToolbox[0]));
}

QString toolboxCopyTarget()
{
    if (App.PathToAppSupport.isEmpty())
        return {};
    return QDir::cleanPath(
        QDir(QDir::fromNativeSeparators(App.PathToAppSupport)).filePath(QStringLiteral("Toolbox")));
}

QString toolboxCopyReport(const ToolboxCopyResult &result)
{
    if (result.complete())
        return core::replacePlaceholder(toolbox::CopyFilesCompleteText(), u"#TheFiles",
                                        QStringLiteral("Toolbox"));
    if (result.sourceMissing)
        return CopyFilesErrText() + u'\n'
            + QCoreApplication::translate("ToolboxCopy",
                                          "The Toolbox of the program was not found.");
    constexpr qsizetype shown = 20;
    QStringList lines = result.failed.mid(0, shown);
    if (result.failed.size() > shown)
        lines << QCoreApplication::translate("ToolboxCopy", "… and %1 more.")
                     .arg(result.failed.size() - shown);
    // Each count chooses its own form ("1 file copied", "1 could not be copied"); the number is
    // shown in full, with the language's thousands sign.
    // lupdate cannot read a call among a call's arguments.
    const int copiedForm = core::formCount(result.copied);
    const int failedForm = core::formCount(result.failed.size());
    const QString copied
        = QCoreApplication::translate("ToolboxCopy", "%1 files copied", nullptr, copiedForm)
              .arg(QLocale().toString(result.copied));
    const QString failed
        = QCoreApplication::translate("ToolboxCopy", "%1 could not be copied", nullptr, failedForm)
              .arg(QLocale().toString(result.failed.size()));
    return QCoreApplication::translate("ToolboxCopy",
                                       "Only part of the Toolbox was copied: %1, %2.",
                                       "the counts of files copied and not copied")
               .arg(copied, failed)
        + u'\n' + lines.join(u'\n');
}

} // namespace windows
