#pragma once

// The one way the program writes a file. The new bytes go to a temporary file beside the old one,
// which replaces it only when every byte has reached the disk; any failure leaves the old file as
// it was and gives the operating system's own reason ("No space left on device"), so that the user
// can be told which file could not be written and why.
//
// QSaveFile is not enough: its commit() succeeds when the last bytes still in its buffer fail to
// reach a full disk, and the old file is then replaced by an empty one. A failed write of a few
// bytes after others went through also leaves Qt with no reason to give ("Unknown error"). And the
// new file it leaves when a save is cut short is named only by six random letters after the old
// one's name, which a user's own copy ("Keen.conf.Backup") may have as well: the program could
// not tell its own left-overs from the user's files. This one marks its new files.

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

namespace core {

struct SaveResult
{
    enum class Status {
        NotWritten, // nothing was written: no file was opened, or it is still being written
        Saved,
        Unchanged, // the file held these bytes already and was left alone
        FolderFailed, // the folder of the file could not be made
        OpenFailed, // the temporary file could not be made beside the old one
        WriteFailed, // the disk did not take every byte
        ReplaceFailed, // the new file could not take the old one's place
    };
    Status status = Status::NotWritten;
    QString path; // the file meant
    QString reason; // the operating system's reason, in its words

    bool ok() const { return status == Status::Saved || status == Status::Unchanged; }
    // A write was tried and did not get through.
    bool failed() const { return !ok() && status != Status::NotWritten; }
    // The file and the reason, for the detail of a message: "<file>\n<reason>".
    QString detail() const;
};

class SaveFile
{
public:
    explicit SaveFile(const QString &path);
    ~SaveFile(); // an uncommitted file leaves the old one as it was

    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    // Also makes the folder of the file when it is missing, if `makeFolder`.
    bool open(bool makeFolder = false);
    // False once anything failed: later writes are not tried.
    bool write(QByteArrayView bytes);
    // For files written out of order (disk images, whose unwritten rest is a hole of zeros).
    bool seek(qint64 offset);
    bool resize(qint64 size);
    // Puts the new file in place of the old one, or, after any failure, throws it away.
    SaveResult commit();
    // Throws the new file away; the old one stays.
    void cancel();

    bool failed() const { return m_result.failed(); }
    // The system's handle of the new file while it is open, else -1.
    int handle() const { return m_open ? m_file.handle() : -1; }
    const SaveResult &result() const { return m_result; }
    // The name the new file bears beside the old one while it is written; empty while it is
    // nameless (or not open).
    QString newFileName() const { return m_open ? m_newName : QString(); }

    // Writes `bytes` as the whole new content of `path`.
    static SaveResult save(const QString &path, QByteArrayView bytes, bool makeFolder = false);
    // The same, but a file that holds `bytes` already is not written again.
    static SaveResult saveChanged(const QString &path, QByteArrayView bytes);

    // A name for the new file of a save of `path`: "<path>.morvalinth-new-" and six random
    // letters, the end of a name too long for them cut. The new file bears it beside the old one
    // until it takes its place: while it is written where the system cannot make a nameless
    // file, or only for its last step.
    static QString newFileNameOf(const QString &path);
    // The new files that saves cut short (a crash, a kill) left in `folder`, known by their
    // names' mark: unfinished, or whole when the save was cut just before the rename. No other
    // file is taken for one, whatever its name.
    static QStringList leftOverFiles(const QString &folder);
    // The file a left-over new file was meant to replace (cut as its name was).
    static QString savedFileOf(const QString &leftOver);
    // Removes the left-over new files of saves of exactly `path` (from `leftOvers`, the ones
    // leftOverFiles found in its folder): where the disk has no nameless files, a save cut short
    // leaves one beside the file, which only a save of that file again can know for its own.
    static void removeLeftOversOf(const QString &path, const QStringList &leftOvers);
    static void removeLeftOversOf(const QString &path);

    // Whether new files may be nameless while they are written, where the system can make them
    // so (the usual); false writes them as on the systems that cannot.
    static void useNamelessFilesForTesting(bool nameless);

private:
    static constexpr const char *kNewFileMark = ".morvalinth-new-";
    static constexpr int kNewFileLetters = 6;

    bool fail(SaveResult::Status status, int osError);

    QFile m_file;
    SaveResult m_result;
    // The file written: the one the path names, or the one its links lead to.
    QString m_target;
    // The new file's name while it has one; empty while it is nameless.
    QString m_newName;
    bool m_open = false;
};

} // namespace core
