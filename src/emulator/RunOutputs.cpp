#include "emulator/RunOutputs.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <atomic>

#include "core/FileCopy.h"
#include "core/SaveFile.h"
#include "core/WorkOnItsThread.h"
#include "data/SettingsLines.h"
#include "emulator/RunCommands.h"
#include "emulator/RunReach.h"
#include "platform/PathForms.h"
#include "platform/SystemLocations.h"

namespace emulator {

namespace {

// How long a delivery goes on before its window shows: renames on the same disk end well before,
// and no window flashes up at each run's end.
constexpr int kWindowAfterMs = 400;

struct DeliveryHooks
{
    QMutex lock;
    DeliveryWindow window;
    std::function<void()> pause;
    std::function<void()> copied;
    std::function<void()> put;
    PutIntoFolderHook putInto;
    // The homes whose outputs are being put in their places now: a run's start in the meantime
    // (which delivers the homes left behind) must not deliver one a second time beside it.
    QSet<QString> delivering;
    // How many DeliveriesAtOnce are alive.
    std::atomic<int> atOnce {0};
};

DeliveryHooks &hooks()
{
    static DeliveryHooks each;
    return each;
}

bool onApplicationThread()
{
    const auto *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool holds(const QString &container, const QString &path)
{
    return !container.isEmpty() && platform::isInsideFolder(path, container);
}

// A place that may be written at all: none that holds the home folder, the program's own files or
// the system, nor one of the program's files but the game profiles' (where the key maps lie).
bool writablePlace(const RunReach &reach, const QString &real)
{
    if (real.isEmpty() || holds(real, reach.home) || holds(real, reach.dataFolder)
        || !platform::refusedSystemLocation(real, reach.home).isEmpty())
        return false;
    const QString profiles = realRunPath(configurationsFolder());
    return !holds(reach.dataFolder, real)
        || (holds(profiles, real) && real != profiles
            && QFileInfo(real).absolutePath() != profiles);
}

QString outputsFolder(const QString &runHome)
{
    return runHome + QStringLiteral("/.outputs");
}

// The folder of a home's output `number`, in runOutputs()'s order.
QString outputFolder(const QString &runHome, qsizetype number)
{
    return outputsFolder(runHome) + u'/' + QString::number(number);
}

// A regular file at `path` itself, not a link to one.
bool plainFile(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && info.isFile();
}

// A name in `folder` that nothing there bears: `name` itself, else the next number of a capture's
// "game_000.png", else "name-2.ext" and on.
QString freeName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const auto taken = [&](const QString &candidate) {
        return QFileInfo(dir.filePath(candidate)).exists()
            || QFileInfo(dir.filePath(candidate)).isSymLink();
    };
    if (!taken(name))
        return name;
    static const QRegularExpression numbered(QStringLiteral("^(.*_)(\\d+)(\\.[^.]*)?$"));
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch()) {
        const int width = int(match.capturedLength(2));
        for (int n = match.captured(2).toInt() + 1; n < 100000; ++n) {
            const QString candidate = match.captured(1)
                + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')) + match.captured(3);
            if (!taken(candidate))
                return candidate;
        }
    }
    const QFileInfo file(name);
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    for (int n = 2; n < 100000; ++n) {
        const QString candidate = file.completeBaseName() + u'-' + QString::number(n) + suffix;
        if (!taken(candidate))
            return candidate;
    }
    return {};
}

// The note of a run home being delivered, and the output of it whose files are put in place.
struct Delivery
{
    QString runHome;
    QJsonArray note;
    qsizetype output = 0;
    QList<PutFile> put;
};

constexpr QLatin1StringView kPutting("putting");
constexpr QLatin1StringView kPuttingOwn("own");
constexpr QLatin1StringView kPuttingAs("as");
constexpr QLatin1StringView kPuttingNew("new");
constexpr QLatin1StringView kAfterwards("afterwards");
// Whether the folder an output goes into was there when the run started, and whether it lies in
// the program's own data folder, which the delivery may make again.
constexpr QLatin1StringView kThereAtStart("there");
constexpr QLatin1StringView kOwnFolder("ours");
// The place by the name the user chose it by, where that goes through links.
constexpr QLatin1StringView kShown("shown");
// The output is the folder the emulator was started in (RunOutput::startFolder).
constexpr QLatin1StringView kStartFolder("start");

core::SaveResult writeNote(const QString &path, const QJsonArray &note)
{
    return core::SaveFile::save(path, QJsonDocument(note).toJson());
}

// The folder an output's files go into: the place itself, or the folder of a file.
QString folderOfPlace(const QString &place, bool file)
{
    return file ? QFileInfo(place).absolutePath() : place;
}

// Whether what a run wrote may go to `folder` now. One gone since the run started (a stick
// pulled out or unmounted, a folder the file manager renamed or moved) is not made again where it
// was, nor one whose own folder is missing (a stick not mounted at all): an empty mount point
// would get a folder of the run's, the stick's own never the files. Those wait for the next try.
// The program's own folders are made again, and a folder the user named but never made is made
// where its own folder is there.
bool mayPutInto(const QString &folder, const QJsonObject &output)
{
    const QFileInfo info(folder);
    if (info.exists() || info.isSymLink() || output.value(kOwnFolder).toBool())
        return true;
    if (output.value(kThereAtStart).toBool())
        return false;
    return QFileInfo(info.absolutePath()).isDir();
}

// Whether `written`, a path a note gives, lies in the outputs folder of `runHome`. The note names
// it as the kernel does, also where a link leads to the data folder.
bool inOwnOutputs(const QString &runHome, const QString &written)
{
    if (written.contains(QLatin1String("/..")))
        return false;
    return written.startsWith(outputsFolder(runHome) + u'/')
        || written.startsWith(outputsFolder(realRunPath(runHome)) + u'/');
}

// Whether the run's own output `written` (a folder, or a file in one) is reached from `runHome`
// through folders alone, no link among them: a run may put a link in place of its own folders,
// which would lead the delivery, outside the run, to the user's files.
bool reachedWithoutLinks(const QString &runHome, const QString &written, bool file)
{
    for (const QString &home : {runHome, realRunPath(runHome)}) {
        const QString outputs = outputsFolder(home);
        if (!written.startsWith(outputs + u'/'))
            continue;
        QString folder = file ? QFileInfo(written).path() : written;
        while (folder.size() >= outputs.size()) {
            const QFileInfo step(folder);
            if (step.isSymLink() || !step.isDir())
                return false;
            if (folder == outputs)
                return true;
            folder = step.path();
        }
    }
    return false;
}

// The note beside `runHome`, when it is one the program wrote: a plain file of this account, no
// link, that lists outputs, each in the home's own outputs folder. Whatever else bears the note's
// name (another program's file, another account's, a folder, a FIFO) is none: nothing is put
// anywhere by it, and the folder beside it is not taken for a run's home.
std::optional<QJsonArray> noteOf(const QString &runHome)
{
    if (runHome.isEmpty())
        return std::nullopt;
    // Not waiting at the open of a FIFO.
    const int fd = ::open(QFile::encodeName(runOutputsNote(runHome)).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info
    {
    };
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // A note names a few places; a larger file is none.
    constexpr qint64 kMaxNoteBytes = qint64(1) << 20;
    const QByteArray bytes = file.read(kMaxNoteBytes + 1);
    if (bytes.size() > kMaxNoteBytes)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isArray() || document.array().isEmpty())
        return std::nullopt;
    for (const QJsonValue value : document.array()) {
        const QJsonObject output = value.toObject();
        if (output.value(QStringLiteral("place")).toString().isEmpty()
            || !inOwnOutputs(runHome, output.value(QStringLiteral("own")).toString()))
            return std::nullopt;
    }
    return document.array();
}

// Whether the files at `a` and `b` hold the same bytes, read a piece at a time.
bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)
        || first.size() != second.size())
        return false;
    constexpr qint64 kPiece = qint64(1) << 20;
    while (!first.atEnd()) {
        const QByteArray piece = first.read(kPiece);
        if (piece.isEmpty() || piece != second.read(kPiece))
            return false;
    }
    return second.atEnd();
}

// The name in `place` an earlier delivery of this run put the file at `from` under, when it was
// stopped after the copy onto another disk and before the run's own went: its note says so, and
// the file there holds the same bytes. Empty where no delivery was stopped there.
QString putBefore(const Delivery &delivery, const QString &from, const QString &place)
{
    const QJsonObject putting
        = delivery.note.at(delivery.output).toObject().value(kPutting).toObject();
    const QString as = putting.value(kPuttingAs).toString();
    if (putting.value(kPuttingOwn).toString() != from || as.isEmpty()
        || QFileInfo(as).absolutePath() != place || !plainFile(as) || !sameBytes(from, as))
        return {};
    return QFileInfo(as).fileName();
}

// Notes in the run's note what the delivery of its current output is putting in place now.
void notePutting(Delivery &delivery, const QJsonObject &putting)
{
    QJsonObject output = delivery.note.at(delivery.output).toObject();
    output.insert(kPutting, putting);
    delivery.note.replace(delivery.output, output);
    // Should the note not be written, the file is put in place all the same, as before notes.
    writeNote(runOutputsNote(delivery.runHome), delivery.note);
}

// The new file an earlier delivery was writing in a folder of the user's when it was stopped,
// where it bore a name of its own while it was written: the note names it, and only a file it
// names, that bears the save file's mark, goes.
void removeCutCopy(const QJsonObject &putting)
{
    const QString copy = putting.value(kPuttingNew).toString();
    if (copy.isEmpty() || !plainFile(copy)
        || !core::SaveFile::leftOverFiles(QFileInfo(copy).absolutePath()).contains(copy))
        return;
    QFile::remove(copy);
}

// Puts the file at `from` under the free name `to`. On the same disk it is renamed. Onto another
// disk a rename copies, and Qt's copies straight under `to`: a program stopped halfway (a crash, a
// kill, the computer's end) left half a capture there, which the next start did not know and
// delivered the whole one beside. The copy bears `to` only whole, and the file here goes after.
// Stopped between the two, the whole copy stands beside the run's own: the note says beforehand
// where the file goes, so that the next start knows that copy for its own (putBefore) and does
// not put the file there a second time under another name.
bool putFile(Delivery &delivery, const QString &from, const QString &to)
{
    struct stat source
    {
    };
    struct stat target
    {
    };
    const bool sameDisk = ::stat(QFile::encodeName(from).constData(), &source) == 0
        && ::stat(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), &target) == 0
        && source.st_dev == target.st_dev;
    if (sameDisk)
        return QFile::rename(from, to);
    // Where the disk has no nameless files (FAT, exFAT: a USB stick), the copy bears a name of
    // its own beside `to` while it is written, and a copy cut there stays in the user's folder.
    // The note names it too before its first byte, so that the next start removes exactly it.
    const auto note = [&delivery, &from, &to](const QString &copy) {
        QJsonObject putting {{kPuttingOwn, from}, {kPuttingAs, to}};
        if (!copy.isEmpty())
            putting.insert(kPuttingNew, copy);
        notePutting(delivery, putting);
    };
    note({});
    if (!core::copyFileSafely(from, to, -1, [&note](const QString &copy) {
             if (!copy.isEmpty())
                 note(copy);
         }).ok())
        return false;
    std::function<void()> copied;
    {
        const QMutexLocker locked(&hooks().lock);
        copied = hooks().copied;
    }
    if (copied)
        copied();
    if (QFile::remove(from))
        return true;
    // Not delivered twice: the run's own stays, noted, for the next start.
    QFile::remove(to);
    return false;
}

// Whether `entry`, which the run wrote into its own output, is put into the place: a plain file,
// or a folder with what it holds. Of the folder the emulator was started in (`startFolder`), the
// home folder, only a plain file that is not hidden: a folder or a hidden file there would be the
// desktop's or a shell's (~/.config/autostart, ~/.bash_login), which a game may not make.
bool putsEntry(const QFileInfo &entry, bool startFolder)
{
    if (entry.isSymLink())
        return false;
    if (startFolder)
        return entry.isFile() && !entry.fileName().startsWith(u'.');
    return entry.isFile() || entry.isDir();
}

// Moves the plain files the run wrote into `own` to `place`, folders with what they hold; links
// and whatever else is no file stay behind (putsEntry). The names given, as they are in `place`.
QStringList moveFiles(Delivery &delivery, const QString &own, const QString &place,
                      bool startFolder = false, const QString &below = {})
{
    QStringList moved;
    const QDir from(own);
    for (const QFileInfo &entry : from.entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!putsEntry(entry, startFolder))
            continue;
        if (entry.isDir()) {
            const QString to = place + u'/' + entry.fileName();
            if (QDir().mkpath(to))
                moved << moveFiles(delivery, entry.filePath(), to, false,
                                   below + entry.fileName() + u'/');
            continue;
        }
        if (!entry.isFile() || !QDir().mkpath(place))
            continue;
        if (const QString before = putBefore(delivery, entry.filePath(), place);
            !before.isEmpty()) {
            if (QFile::remove(entry.filePath())) {
                moved << below + before;
                delivery.put.append({place, entry.fileName(), before});
            }
            continue;
        }
        const QString name = freeName(place, entry.fileName());
        if (!name.isEmpty() && putFile(delivery, entry.filePath(), place + u'/' + name)) {
            moved << below + name;
            delivery.put.append({place, entry.fileName(), name});
        }
    }
    return moved;
}

// Whether a plain file the run wrote is still below `own`: one that could not be moved. Of the
// folder the emulator was started in, only one that is put there at all.
bool holdsFiles(const QString &own, bool startFolder = false)
{
    if (startFolder) {
        const QFileInfoList entries = QDir(own).entryInfoList(
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return std::any_of(entries.begin(), entries.end(),
                           [](const QFileInfo &entry) { return putsEntry(entry, true); });
    }
    QDirIterator it(own, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    return it.hasNext();
}

// What a file a run writes in place of one of the user's holds, to tell later whether the run
// changed it: the hash of its bytes; empty when there is no plain file.
QByteArray fileStamp(const QString &path)
{
    QFile file(path);
    if (!plainFile(path) || !file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

enum class Replacement { Replaced, Unchanged, Failed };

// Puts the file the run left at `own` in place of `place` where it differs. Where the disk has
// no nameless files the new file bears a name of its own beside the user's while it is written:
// the note names it before its first byte, so that a delivery cut there has the next one remove
// it (removeCutCopy).
Replacement replaceFile(Delivery &delivery, const QString &own, const QString &place)
{
    if (!plainFile(own))
        return Replacement::Unchanged;
    QFile written(own);
    if (!written.open(QIODevice::ReadOnly))
        return Replacement::Failed;
    const QByteArray bytes = written.readAll();
    QFile before(place);
    if (before.open(QIODevice::ReadOnly) && before.readAll() == bytes)
        return Replacement::Unchanged;
    before.close();
    core::SaveFile file(place);
    if (file.open(true)) {
        if (const QString copy = file.newFileName(); !copy.isEmpty())
            notePutting(delivery, {{kPuttingNew, copy}});
        file.write(bytes);
    }
    return file.commit().ok() ? Replacement::Replaced : Replacement::Failed;
}

// What follows files put into `place` (RunOutput::afterwards), by the hook the caller installed.
QStringList afterPutInto(const QJsonObject &afterwards, const QString &place,
                         const QStringList &names)
{
    PutIntoFolderHook hook;
    {
        const QMutexLocker locked(&hooks().lock);
        hook = hooks().putInto;
    }
    return hook ? hook(afterwards, place, names) : QStringList();
}

// Where a run's changed key map goes when another map was saved in its place after the run was
// given its copy (another run of a game of the same key-mapper folder, or the user): beside it,
// under the first free name, or under the name of the one an earlier delivery that was stopped
// already put there with the same bytes.
QString besideKeptMap(const QString &own, const QString &place)
{
    const QFileInfo file(place);
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    const QByteArray stamp = fileStamp(own);
    for (int n = 2; n < 100000; ++n) {
        const QString candidate = file.absolutePath() + u'/' + file.completeBaseName() + u'-'
            + QString::number(n) + suffix;
        const QFileInfo item(candidate);
        if (!item.exists() && !item.isSymLink())
            return candidate;
        if (fileStamp(candidate) == stamp)
            return candidate;
    }
    return {};
}

QString deliveredText(const QString &place, const QStringList &names)
{
    return QCoreApplication::translate("RunOutputs", "What this run wrote was put in %1: %2")
        .arg(QDir::toNativeSeparators(place), names.join(QStringLiteral(", ")));
}

QString replacedText(const QString &place)
{
    return QCoreApplication::translate("RunOutputs", "This run's key mapper file was saved as %1.")
        .arg(QDir::toNativeSeparators(place));
}

QString keptBesideText(const QString &place, const QString &beside)
{
    return QCoreApplication::translate(
               "RunOutputs",
               "The key mapper file %1 was saved by another run or changed while this run went on, "
               "and it stays as it is. This run's key mapper file was saved beside it as %2.")
        .arg(QDir::toNativeSeparators(place), QDir::toNativeSeparators(beside));
}

QString waitingText(const QString &place, const QString &kept)
{
    return QCoreApplication::translate("RunOutputs",
                                       "What this run wrote could not all be put in %1. It is "
                                       "kept in %2 and put there at the next try, when the "
                                       "program or another run starts.")
        .arg(QDir::toNativeSeparators(place), QDir::toNativeSeparators(kept));
}

} // namespace

QString runOutputsNote(const QString &runHome)
{
    return runHome + QStringLiteral(".outputs");
}

QList<RunOutput> runOutputs(const RunReach &reach)
{
    QList<RunOutput> outputs;
    if (reach.settingsHome.isEmpty())
        return outputs;
    const auto add = [&](const QString &path, bool file) {
        const QString real = realRunPath(path);
        if (!writablePlace(reach, real))
            return;
        for (const RunOutput &output : std::as_const(outputs)) {
            if (output.place == real)
                return;
        }
        QString own = outputFolder(reach.settingsHome, outputs.size());
        // A file keeps its name, for the emulator may tell it by its ending; a double quote in
        // it is "_": a port's option naming it in the home is quoted where the home's path holds
        // a blank, and DOSBox-X ends a quoted word at the next quote.
        if (file)
            own += u'/' + QFileInfo(real).fileName().replace(u'"', u'_');
        outputs.append({real, own, file, file ? QJsonObject() : reach.afterPutInto.value(path),
                        path == real ? QString() : path});
    };
    for (const QString &path : reach.writable)
        add(path, false);
    for (const QString &path : reach.writableFiles)
        add(path, true);
    const QString start = realRunPath(reach.workingDirectory);
    const bool written = std::any_of(reach.drives.begin(), reach.drives.end(),
                                     [&](const QString &drive) { return holds(drive, start); })
        || std::any_of(outputs.begin(), outputs.end(),
                       [&](const RunOutput &output) { return output.place == start; });
    if (!reach.workingDirectory.isEmpty() && QFileInfo(start).isDir() && !written
        && (start == reach.home || writablePlace(reach, start)))
        outputs.append(
            {start, outputFolder(reach.settingsHome, outputs.size()), false, {}, {}, true});
    return outputs;
}

QStringList namesOfOutput(const RunOutput &output)
{
    if (output.startFolder)
        return {};
    QStringList names {output.place};
    if (!output.shown.isEmpty())
        names << output.shown;
    return names;
}

bool prepareRunOutputs(const QString &runHome, const QList<RunOutput> &outputs, QString *failure)
{
    if (outputs.isEmpty())
        return true;
    QString first;
    const auto failed = [&first](const QString &path, const QString &reason) {
        if (first.isEmpty())
            first = QDir::toNativeSeparators(path) + u'\n' + reason;
    };
    QJsonArray note;
    const QString ownFolder = data::programFolderPath();
    const QString realOwnFolder = ownFolder.isEmpty() ? QString() : realRunPath(ownFolder);
    for (const RunOutput &output : outputs) {
        const QString folder = output.file ? QFileInfo(output.own).absolutePath() : output.own;
        errno = 0;
        if (!QDir().mkpath(folder))
            failed(folder, errno != 0 ? qt_error_string(errno) : QString());
        if (output.file && plainFile(output.place)) {
            // A map the user's account cannot read is none the run could have had.
            const core::FileCopyResult copy = core::copyFileSafely(output.place, output.own);
            if (copy.status == core::FileCopyResult::Status::WriteFailed)
                failed(output.own, copy.errorText);
        }
        QJsonObject noted {{QStringLiteral("place"), output.place},
                           {QStringLiteral("own"), output.own},
                           {QStringLiteral("file"), output.file}};
        const QString into = folderOfPlace(output.place, output.file);
        noted.insert(kThereAtStart, QFileInfo(into).isDir());
        if (holds(ownFolder, into) || holds(realOwnFolder, into))
            noted.insert(kOwnFolder, true);
        if (output.file)
            noted.insert(QStringLiteral("given"), QString::fromLatin1(fileStamp(output.own)));
        // Noted with the outputs, it follows their delivery whenever that is: a program killed
        // during the run has them put in their places only at its next start.
        if (!output.afterwards.isEmpty())
            noted.insert(kAfterwards, output.afterwards);
        if (!output.shown.isEmpty())
            noted.insert(kShown, output.shown);
        if (output.startFolder)
            noted.insert(kStartFolder, true);
        note.append(noted);
    }
    const core::SaveResult noted = writeNote(runOutputsNote(runHome), note);
    if (!noted.ok())
        failed(noted.path, noted.reason);
    if (failure)
        *failure = first;
    return first.isEmpty();
}

namespace {

QStringList deliverNow(const QString &runHome, QList<PutFile> *put)
{
    QStringList told;
    const std::optional<QJsonArray> noted = noteOf(runHome);
    if (!noted)
        return told;
    const QJsonArray &note = *noted;
    // What could not be put in its place stays noted, and with the note the home stays
    // (removeRunSettingsHome): nothing the run wrote is lost with it.
    QJsonArray waiting;
    Delivery delivery {runHome, note, 0, {}};
    for (qsizetype index = 0; index < note.size(); ++index) {
        delivery.output = index;
        QJsonObject output = note.at(index).toObject();
        removeCutCopy(output.value(kPutting).toObject());
        // A file put in place since is no longer noted as on its way: its run's own is gone.
        output.remove(kPutting);
        const QJsonValue value(output);
        const QString place = output.value(QStringLiteral("place")).toString();
        const QString written = output.value(QStringLiteral("own")).toString();
        // The user is told of the place by the name it was chosen by, not one the links lead to.
        const QString shown
            = output.value(kShown).toString().isEmpty() ? place : output.value(kShown).toString();
        // Only out of the run's own outputs, whatever the note says.
        if (place.isEmpty() || !inOwnOutputs(runHome, written))
            continue;
        // Nothing is put in place through a link the run made: it is no output of the run's.
        if (!reachedWithoutLinks(runHome, written, output.value(QStringLiteral("file")).toBool()))
            continue;
        if (output.value(QStringLiteral("file")).toBool()) {
            // A map the run left as it was given goes back nowhere: meanwhile the user may have
            // saved another one in its place, or removed it. Notes of older versions tell nothing
            // of what the run was given.
            const QJsonValue given = output.value(QStringLiteral("given"));
            const QByteArray givenStamp = given.toString().toLatin1();
            const QByteArray ownStamp = fileStamp(written);
            if (given.isString() && ownStamp == givenStamp)
                continue;
            // A map saved in its place since the run was given its copy is not written over: two
            // runs sharing one key map each keep what they saved, told. A map removed meanwhile
            // takes the run's again.
            const QByteArray placeStamp = fileStamp(place);
            QString to = place;
            if (given.isString() && !placeStamp.isEmpty() && placeStamp != givenStamp
                && placeStamp != ownStamp)
                to = besideKeptMap(written, place);
            if (to.isEmpty() || !mayPutInto(folderOfPlace(to, true), output)) {
                waiting.append(value);
                told << waitingText(shown, written);
                continue;
            }
            const Replacement replaced = replaceFile(delivery, written, to);
            if (replaced == Replacement::Replaced
                || (replaced == Replacement::Unchanged && to != place))
                told << (to == place
                             ? replacedText(shown)
                             : keptBesideText(
                                 shown, QFileInfo(shown).path() + u'/' + QFileInfo(to).fileName()));
            else if (replaced == Replacement::Failed) {
                waiting.append(value);
                told << waitingText(shown, written);
            }
            continue;
        }
        const bool startFolder = output.value(kStartFolder).toBool();
        if (holdsFiles(written, startFolder) && !mayPutInto(place, output)) {
            waiting.append(value);
            told << waitingText(shown, written);
            continue;
        }
        if (const QStringList names = moveFiles(delivery, written, place, startFolder);
            !names.isEmpty()) {
            told << deliveredText(shown, names);
            if (const QJsonObject afterwards = output.value(kAfterwards).toObject();
                !afterwards.isEmpty())
                told << afterPutInto(afterwards, place, names);
        }
        if (holdsFiles(written, startFolder)) {
            waiting.append(value);
            told << waitingText(shown, written);
        }
    }
    // Where the shorter note cannot be written, the whole one stays: what was put in its place
    // is not there any more to be put again, but for a key map, which is then put again.
    if (waiting.isEmpty())
        QFile::remove(runOutputsNote(runHome));
    else
        writeNote(runOutputsNote(runHome), waiting);
    if (put)
        *put = delivery.put;
    return told;
}

} // namespace

QStringList waitingPlaces(const QString &runHome)
{
    QStringList places;
    const std::optional<QJsonArray> note = noteOf(runHome);
    if (!note)
        return places;
    for (const QJsonValue value : *note) {
        const QString place = value.toObject().value(QStringLiteral("place")).toString();
        if (!place.isEmpty() && !places.contains(place))
            places << place;
    }
    return places;
}

DeliveriesAtOnce::DeliveriesAtOnce()
{
    hooks().atOnce.fetch_add(1);
}

DeliveriesAtOnce::~DeliveriesAtOnce()
{
    hooks().atOnce.fetch_sub(1);
}

void setDeliveryWindow(DeliveryWindow window)
{
    const QMutexLocker locked(&hooks().lock);
    hooks().window = std::move(window);
}

void setRunOutputsPutHook(std::function<void()> put)
{
    const QMutexLocker locked(&hooks().lock);
    hooks().put = std::move(put);
}

void setPutIntoFolderHook(PutIntoFolderHook hook)
{
    const QMutexLocker locked(&hooks().lock);
    hooks().putInto = std::move(hook);
}

void runOutputsPut()
{
    if (!onApplicationThread() || hooks().atOnce.load() > 0)
        return;
    std::function<void()> put;
    {
        const QMutexLocker locked(&hooks().lock);
        put = hooks().put;
    }
    if (put)
        put();
}

void setDeliveryPauseForTesting(std::function<void()> pause)
{
    const QMutexLocker locked(&hooks().lock);
    hooks().pause = std::move(pause);
}

void setDeliveryCopiedForTesting(std::function<void()> copied)
{
    const QMutexLocker locked(&hooks().lock);
    hooks().copied = std::move(copied);
}

QStringList deliverRunOutputs(const QString &runHome, bool waitOnThread, QList<PutFile> *put)
{
    if (!outputsWait(runHome))
        return {};
    DeliveryHooks &each = hooks();
    std::function<void()> pause;
    DeliveryWindow window;
    {
        const QMutexLocker locked(&each.lock);
        if (each.delivering.contains(runHome))
            return {};
        each.delivering.insert(runHome);
        pause = each.pause;
        window = each.window;
    }
    const auto delivered = [&each, &runHome](QStringList told) {
        const QMutexLocker locked(&each.lock);
        each.delivering.remove(runHome);
        return told;
    };
    // A run that wrote nothing (most do not capture) has nothing to wait for.
    if (!waitOnThread || each.atOnce.load() > 0 || !onApplicationThread()
        || !holdsFiles(outputsFolder(runHome))) {
        if (pause)
            pause();
        return delivered(deliverNow(runHome, put));
    }
    // The delivering thread writes what it tells; this one reads it only after the thread's end.
    // The program may end meanwhile: what was not moved yet stays in the home, noted, and the
    // next start puts it in its place. The user's input waits throughout: a run's end is no
    // place to start another run or to close the window that waits for this one's end.
    QStringList told;
    core::waitForWorkOnItsThread(
        QStringLiteral("RunOutputs"),
        [&told, &runHome, &pause, put] {
            if (pause)
                pause();
            told = deliverNow(runHome, put);
        },
        kWindowAfterMs,
        window ? std::function<std::function<void()>()>(
            [&window, &runHome] { return window(waitingPlaces(runHome)); })
               : std::function<std::function<void()>()>(),
        false);
    return delivered(std::move(told));
}

bool outputsWait(const QString &runHome)
{
    return noteOf(runHome).has_value();
}

QString firstOutputFolder(const QString &runHome)
{
    return outputFolder(runHome, 0);
}

} // namespace emulator
