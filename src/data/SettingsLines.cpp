#include "data/SettingsLines.h"

#include <list>
#include <span>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "core/SaveFile.h"
#include "data/GamesListReader.h"
#include "data/RecordComposer.h"
#include "data/TextLineReader.h"
#include "platform/RegularFile.h"
#include "platform/SpecialFolders.h"

namespace data {

// The path is put together without looking whether the folder exists. An empty result means that
// no application support folder is known, which the two folder checks below treat as a missing
// folder.
QString programFolderPath()
{
    if (!App.PathToAppSupport.isEmpty())
        return App.PathToAppSupport;
    const QString support = platform::applicationSupportFolder();
    if (support.isEmpty())
        return {};
    return support + u'/' + QLatin1String(platform::BundleIdentifier);
}

// Nothing is appended to an empty program path: "/Preferences" alone would name a folder at the
// root of the disk.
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

// Unlike preferencesFolderReadable, this does not ask for read permission, so a write gets as far
// as the save and can fail there with a reason.
bool preferencesFolderPresent()
{
    const QString program = programFolderPath();
    return !program.isEmpty() && QFileInfo(program).isDir()
        && QFileInfo(preferencesFolderPath()).isDir();
}

namespace {

// The lines of a layout with every value going to a place nobody reads: a reading with them finds
// out how far a file reads and keeps nothing of it.
class LinesKeepingNothing
{
public:
    // copyOf already appends to m_gated while m_lines is being initialised, so m_gated must be
    // constructed by then; the order of declaration sees to that.
    explicit LinesKeepingNothing(std::span<const RecordLine> layout)
        : m_lines(copyOf(layout))
    {
    }
    // The gated spans of a copy would still point into the m_gated of the object copied, and
    // dangle once that one is gone.
    LinesKeepingNothing(const LinesKeepingNothing &) = delete;
    LinesKeepingNothing &operator=(const LinesKeepingNothing &) = delete;
    const RecordLayout &lines() const { return m_lines; }

private:
    // The value is static because the reference must stay valid after the call. All boolean lines
    // share it, each overwriting the one before; integers and texts work the same way below.
    static bool &nowhereBoolean(GameSlot &, int)
    {
        static bool value = false;
        return value;
    }
    static qint64 &nowhereInteger(GameSlot &, int)
    {
        static qint64 value = 0;
        return value;
    }
    static TextPlace nowhereText(GameSlot &, int)
    {
        static SlotText value;
        return TextPlace(value);
    }
    static void nowhereCompletion(GameSlot &) { }

    RecordLayout copyOf(std::span<const RecordLine> layout)
    {
        RecordLayout out(layout.begin(), layout.end());
        // Only accessors that are set get replaced. A line thus keeps its kind and revision
        // limits, and the trial reading goes through the same lines as a real one.
        for (RecordLine &line : out) {
            if (line.boolean)
                line.boolean = &nowhereBoolean;
            if (line.integer)
                line.integer = &nowhereInteger;
            if (line.text)
                line.text = &nowhereText;
            if (line.complete)
                line.complete = &nowhereCompletion;
            // The inner call comes first and may add deeper gated lines itself. A list leaves its
            // elements in place as it grows, so spans taken earlier stay valid.
            if (!line.gated.empty())
                line.gated = m_gated.emplace_back(copyOf(line.gated));
        }
        return out;
    }

    // Declared first: the gated lines outlive the lines that point to them.
    std::list<RecordLayout> m_gated;
    RecordLayout m_lines;
};

} // namespace

SettingsFileResult readSettingsFile(const QString &path,
                                    const std::function<LayoutChoice(qint64 revision)> &layoutFor,
                                    const QString &subprogram, SettingsReading reading)
{
    const bool keep = reading == SettingsReading::Keep;
    SettingsFileResult result;
    if (!preferencesFolderReadable()) {
        result.status = SettingsFileStatus::FolderMissing;
        return result;
    }
    // CheckOnly goes on without a profile because it reads into a slot of its own.
    if (keep && App.Games.empty()) {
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
    // Shows the message and marks the shared result, which it captures by reference, so a caller
    // may also ignore the copy returned.
    const auto readFailed = [&] {
        core::showWarning(ioExceptionMessage(subprogram), path + u'\n' + file.errorString());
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
        if (in.error() == TextLineReader::Error::None) {
            result.status = SettingsFileStatus::Truncated;
        } else {
            result.status = SettingsFileStatus::Unreadable;
            result.line = 1;
        }
        return result;
    }
    const std::optional<qint64> revision = readIntegerLine(first);
    if (!revision) {
        // Not a settings file at all; reading it as one would fill every value with rubbish.
        result.status = SettingsFileStatus::Unreadable;
        result.line = 1;
        return result;
    }
    // Stored before layoutFor is asked, so that a refused file still reports its revision.
    result.revision = *revision;
    const LayoutChoice choice = layoutFor(*revision);
    if (!choice.layout) {
        result.status = choice.refusal;
        return result;
    }

    RecordReadState state(App.KeyboardLayoutNames);
    state.revision = choice.lineRevision;
    state.settingsFileRules = true;
    state.savedDriveCAsRead = true;
    RecordReadProblem problem = RecordReadProblem::None;
    if (keep) {
        problem = readRecord(in, *choice.layout, slotAt(core::kStandardProfileSlot), state);
    } else {
        // Must live until readRecord returns, since the gated lines point into it.
        const LinesKeepingNothing lines(*choice.layout);
        GameSlot nowhere;
        problem = readRecord(in, lines.lines(), nowhere, state);
    }
    // The switch belongs to the program rather than the slot, so it is carried over here, even
    // when the reading stopped early; a trial leaves App alone.
    if (keep && state.cdIoctl)
        App.CDioctl = *state.cdIoctl;
    result.badNumberLines = QList<qint64>(state.badNumberLines.begin(), state.badNumberLines.end());
    switch (problem) {
    case RecordReadProblem::None:
        if (!result.badNumberLines.isEmpty()) {
            result.status = SettingsFileStatus::Damaged;
            result.line = result.badNumberLines.first();
            result.member = QLatin1String(state.firstBadNumberMember);
        }
        return result;
    case RecordReadProblem::EndOfFile:
        result.status = SettingsFileStatus::Truncated;
        break;
    case RecordReadProblem::BadNumber:
    case RecordReadProblem::LineTooLong:
        result.status = SettingsFileStatus::Damaged;
        break;
    case RecordReadProblem::ReadFailed:
        // The status is set through the captured result; the break then leads on to the line and
        // member where reading stopped.
        readFailed();
        break;
    }
    // An endless line is the one after the last line read whole.
    result.line = in.lineNumber() + (problem == RecordReadProblem::LineTooLong ? 1 : 0);
    result.member = QLatin1String(state.member);
    return result;
}

std::optional<qint64> revisionOnDisk(const QString &path)
{
    // A plain file only: a FIFO of the file's name would hold every save at its open.
    QFile file;
    if (!platform::openRegularFile(file, path))
        return std::nullopt;
    TextLineReader in(&file, 64);
    QByteArrayView first;
    // An empty file or a failed read gives no revision, and so does not hold back a save in
    // writeSettingsFile.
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
    // A folder that is there but takes no files is tried all the same: the user learns why.
    if (!preferencesFolderPresent()) {
        result.status = SettingsFileStatus::FolderMissing;
        return result;
    }
    if (App.Games.empty()) {
        result.status = SettingsFileStatus::NoProfile;
        return result;
    }
    // Looked up by the path as given, so it must be spelled the same way as in the list.
    if (App.SettingsFilesNotToWrite.contains(path)) {
        result.status = SettingsFileStatus::KeptAsItIs;
        return result;
    }
    // What a newer program stored stays where it is rather than being replaced by ours.
    if (const auto onDisk = revisionOnDisk(path); onDisk && *onDisk > revision) {
        // Only a higher number stops the write: with revision 12 to write, a file of 13 is kept,
        // while one of 12 or 11, or one without a revision, is replaced.
        result.status = SettingsFileStatus::NewerRevision;
        return result;
    }
    // The whole file is composed in memory first, so a value that does not fit is found before the
    // disk is touched.
    QByteArray bytes = QByteArray::number(revision) + '\n';
    if (!writeRecord(bytes, layout, slotAt(core::kStandardProfileSlot))) {
        // The next start could not read such a file: the one there stays.
        result.error
            = QCoreApplication::translate("SettingsLines",
                                          "A value is too long for the file: a line of it may "
                                          "hold %1 bytes at most. The file was not written and "
                                          "stays as it was.")
                  .arg(kLongestFileLine);
        core::showWarning(ioExceptionMessage(subprogram),
                          QDir::toNativeSeparators(path) + u'\n' + result.error);
        result.status = SettingsFileStatus::WriteFailed;
        return result;
    }
    // A file that holds these values already is left alone: quitting rewrites nothing unchanged.
    if (const core::SaveResult saved = core::SaveFile::saveChanged(path, bytes); !saved.ok()) {
        core::showWarning(ioExceptionMessage(subprogram), saved.detail());
        result.status = SettingsFileStatus::WriteFailed;
        result.error = saved.reason;
    }
    // Still Done if nothing failed, whether the file was replaced or already held these bytes.
    return result;
}

bool SettingsFileResult::tookValues() const
{
    return status == SettingsFileStatus::Done || status == SettingsFileStatus::Truncated
        || status == SettingsFileStatus::Damaged;
}

// Unreadable counts only with a line: a first line that is no number sets 1, while a file that
// would not open leaves 0 and had no part read.
bool SettingsFileResult::readOnlyInPart() const
{
    return status == SettingsFileStatus::Truncated || status == SettingsFileStatus::Damaged
        || (status == SettingsFileStatus::Unreadable && line > 0);
}

QString ioExceptionMessage(const QString &subprogram)
{
    return QStringLiteral("IOException") + core::lineBreak + core::subprogramLine(subprogram);
}

} // namespace data
