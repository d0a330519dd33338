#include "data/SettingsLines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/App.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "data/GamesListReader.h"
#include "data/GamesListWriter.h"
#include "data/TextLineReader.h"
#include "platform/SpecialFolders.h"

namespace data {

QString programFolderPath()
{
    if (!App.PathToAppSupport.isEmpty())
        return App.PathToAppSupport;
    const QString support = SpecialFolders::applicationSupport();
    if (support.isEmpty())
        return {};
    return support + u'/' + QLatin1String(SpecialFolders::BundleIdentifier);
}

QString preferencesFolderPath()
{
    const QString program = programFolderPath();
    return program.isEmpty() ? QString() : program + QStringLiteral("/Preferences");
}

bool preferencesFolderReadable()
{
    const QString program = programFolderPath();
    if (program.isEmpty())
        return false;
    const QFileInfo programInfo(program);
    const QFileInfo preferences(preferencesFolderPath());
    return programInfo.isDir() && programInfo.isReadable() && preferences.isDir()
        && preferences.isReadable();
}

bool preferencesFolderWritable()
{
    const QString program = programFolderPath();
    if (program.isEmpty())
        return false;
    const QFileInfo programInfo(program);
    return programInfo.isDir() && programInfo.isWritable()
        && QFileInfo(preferencesFolderPath()).isDir();
}

SettingsFileResult readSettingsFile(const QString &path,
                                    const std::function<LayoutChoice(qint64 revision)> &layoutFor,
                                    const QString &subprogram)
{
    SettingsFileResult result;
    if (!preferencesFolderReadable()) {
        result.status = SettingsFileStatus::FolderMissing;
        return result;
    }
    if (App.Games.empty()) {
        result.status = SettingsFileStatus::NoProfile;
        return result;
    }
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        result.status = SettingsFileStatus::FileMissing;
        return result;
    }
    QFile file(path);
    if (!info.isReadable()) {
        result.status = SettingsFileStatus::Unreadable;
        return result;
    }
    const auto readFailed = [&] {
        Messages::showMessage(ioExceptionMessage(subprogram), path + u'\n' + file.errorString());
        result.status = SettingsFileStatus::Unreadable;
        return result;
    };
    if (!file.open(QIODevice::ReadOnly))
        return readFailed();
    TextLineReader in(&file);
    QByteArrayView first;
    if (!in.next(first)) {
        if (in.error() == TextLineReader::Error::ReadFailed)
            return readFailed();
        result.status = in.error() == TextLineReader::Error::None ? SettingsFileStatus::Truncated
                                                                  : SettingsFileStatus::Unreadable;
        return result;
    }
    const std::optional<qint64> revision = readIntegerLine(first);
    if (!revision) {
        // Not a settings file at all; reading it as one would fill every value with rubbish.
        result.status = SettingsFileStatus::Unreadable;
        result.line = 1;
        return result;
    }
    result.revision = *revision;
    const LayoutChoice choice = layoutFor(*revision);
    if (!choice.layout) {
        result.status = choice.refusal;
        return result;
    }

    RecordReadState state;
    state.revision = choice.lineRevision;
    const RecordReadProblem problem
        = readRecord(in, *choice.layout, slotAt(Slots::StandardProfile), state);
    if (state.cdIoctl)
        App.CDioctl = *state.cdIoctl;
    switch (problem) {
    case RecordReadProblem::None:
        return result;
    case RecordReadProblem::EndOfFile:
        result.status = SettingsFileStatus::Truncated;
        break;
    case RecordReadProblem::BadNumber:
    case RecordReadProblem::LineTooLong:
        result.status = SettingsFileStatus::Damaged;
        break;
    case RecordReadProblem::ReadFailed:
        readFailed();
        break;
    }
    result.line = in.lineNumber();
    result.member = QLatin1String(state.member);
    return result;
}

std::optional<qint64> revisionOnDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    TextLineReader in(&file, 64);
    QByteArrayView first;
    if (!in.next(first))
        return std::nullopt;
    const std::optional<qint64> revision = readIntegerLine(first);
    // An empty first line reads as 0 elsewhere; here it proves nothing about the file.
    if (first.trimmed().isEmpty())
        return std::nullopt;
    return revision;
}

SettingsFileResult writeSettingsFile(const QString &path, qint64 revision,
                                     const RecordLayout &layout, const QString &subprogram)
{
    SettingsFileResult result;
    result.revision = revision;
    result.filePath = path;
    if (!preferencesFolderWritable()) {
        result.status = SettingsFileStatus::FolderMissing;
        return result;
    }
    if (App.Games.empty()) {
        result.status = SettingsFileStatus::NoProfile;
        return result;
    }
    // What a newer program stored stays where it is rather than being replaced by ours.
    if (const auto onDisk = revisionOnDisk(path); onDisk && *onDisk > revision) {
        result.status = SettingsFileStatus::NewerRevision;
        return result;
    }
    QByteArray bytes = QByteArray::number(revision) + '\n';
    writeRecord(bytes, layout, slotAt(Slots::StandardProfile));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString error = file.errorString();
        file.cancelWriting();
        Messages::showMessage(ioExceptionMessage(subprogram), path + u'\n' + error);
        result.status = SettingsFileStatus::WriteFailed;
        result.error = error;
    }
    return result;
}

QString ioExceptionMessage(const QString &subprogram)
{
    return QStringLiteral("IOException") + ProgramMessages::lineBreak
        + ProgramMessages::subprogramLine(subprogram);
}

} // namespace data
