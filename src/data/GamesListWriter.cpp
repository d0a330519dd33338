#include "data/GamesListWriter.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <limits>

#include <QDir>
#include <QIODevice>
#include <QSaveFile>

#include "core/App.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "data/GamesListCopies.h"
#include "data/GamesListReader.h"

namespace data {

namespace {

using Status = GamesListSaveResult::Status;

const QString &subprogram()
{
    static const QString name = QStringLiteral("app.SaveGames80");
    return name;
}

void appendText(QByteArray &out, const QString &value)
{
    // Printable ASCII, nearly every value, is copied as it stands in one pass.
    const qsizetype start = out.size();
    out.resize(start + value.size() + 1);
    char *to = out.data() + start;
    const QChar *from = value.constData();
    const qsizetype size = value.size();
    qsizetype i = 0;
    for (; i < size; ++i) {
        const char16_t u = from[i].unicode();
        if (u < 0x20 || u >= 0x7F)
            break;
        to[i] = char(u);
    }
    if (i == size) {
        to[i] = '\n';
        return;
    }
    // Values that live on one line of the file are cleaned again on the way out.
    out.resize(start);
    out.append(core::toSingleLine(value).toUtf8());
    out.append('\n');
}

void appendLine(QByteArray &out, QByteArrayView line)
{
    const qsizetype start = out.size();
    out.resize(start + line.size() + 1);
    char *to = out.data() + start;
    std::memcpy(to, line.data(), std::size_t(line.size()));
    to[line.size()] = '\n';
}

void appendInteger(QByteArray &out, qint64 value)
{
    char digits[24];
    char *end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end++ = '\n';
    out.append(digits, end - digits);
}

// A RAM-disk letter that is a number cannot name a drive; every slot gets the standard letter.
void repairRamdiskLetters()
{
    for (GameSlot &g : App.Games) {
        if (ramdiskLetterNumber(g.MountRamdiskAsDrive) != 0)
            g.MountRamdiskAsDrive = QStringLiteral("R");
    }
}

void writeLines(QByteArray &out, std::span<const RecordLine> layout, GameSlot &g)
{
    for (const RecordLine &entry : layout) {
        switch (entry.kind) {
        case LineKind::Title:
            appendText(out, entry.literal);
            break;
        case LineKind::Completion:
            break;
        case LineKind::Boolean:
            appendLine(out, booleanLine(entry.boolean(g, entry.index)));
            break;
        case LineKind::Integer:
            appendInteger(out, entry.integer(g, entry.index));
            break;
        case LineKind::CdNumber: {
            qint64 &number = entry.integer(g, entry.index);
            if (number > 2)
                number = 0;
            appendInteger(out, number);
            break;
        }
        case LineKind::HardDiskImage: {
            const qint64 count = entry.integer(g, entry.index);
            appendInteger(out, count);
            if (count == 1)
                writeLines(out, entry.gated, g);
            break;
        }
        case LineKind::Text:
        case LineKind::Speaker:
            appendText(out, entry.text(g, entry.index));
            break;
        case LineKind::Placeholder:
        case LineKind::DriveFolder: {
            const QString &value = entry.text(g, entry.index);
            appendText(out, value.isEmpty() ? entry.literal : value);
            if (entry.kind == LineKind::DriveFolder && !value.isEmpty())
                writeLines(out, entry.gated, g);
            break;
        }
        case LineKind::OldDrivePath: {
            const QString &value = entry.text(g, entry.index);
            if (!value.isEmpty())
                appendText(out, value);
            else if (!g.Drivepathes[1].isEmpty())
                appendText(out, g.Drivepathes[1]);
            else
                appendText(out, entry.literal);
            break;
        }
        case LineKind::KeyboardLayout:
            App.KeybEnglName = keyboardNameForSaving(entry.text(g, entry.index));
            appendText(out, App.KeybEnglName);
            break;
        case LineKind::DescriptionLines: {
            qint64 &count = entry.integer(g, entry.index);
            if (count > kLastListLine)
                count = kLastListLine;
            appendInteger(out, count);
            for (qint64 i = 0; i <= count; ++i)
                appendText(out, entry.text(g, int(i)));
            break;
        }
        case LineKind::AutoexecLines: {
            // The count is one past the last line in use, so that lines after an empty one are
            // kept; the line it points at is written too, as readers expect.
            qint64 lastUsed = -1;
            for (qint64 i = kLastListLine; i >= 0; --i) {
                if (!entry.text(g, int(i)).isEmpty()) {
                    lastUsed = i;
                    break;
                }
            }
            const qint64 count = std::min(lastUsed + 1, kLastListLine);
            appendInteger(out, count);
            if (count > 0) {
                for (qint64 i = 0; i <= count; ++i)
                    appendText(out, entry.text(g, int(i)));
            }
            break;
        }
        case LineKind::RamdiskLetter: {
            QString &letter = entry.text(g, entry.index);
            if (ramdiskLetterNumber(letter) != 0) {
                repairRamdiskLetters();
                letter = QStringLiteral("R");
            }
            appendText(out, letter);
            break;
        }
        case LineKind::CdIoctl:
            appendLine(out, booleanLine(App.CDioctl));
            break;
        case LineKind::FixedTrue:
            appendLine(out, "true");
            break;
        case LineKind::ToolboxDriveLetter:
            appendText(out, App.MountToolboxasdrive);
            break;
        }
    }
}

GamesListSaveResult failed(GamesListSaveResult result, const QString &text, const QString &error)
{
    result.status = Status::Failed;
    result.error = error;
    core::showMessage(text, QDir::toNativeSeparators(result.filePath) + u'\n' + error);
    return result;
}

QString ioFailureMessage()
{
    // The wording of this report is the program's own and stays untranslated, like the line that
    // names the routine.
    return QStringLiteral("IOException") + core::lineBreak + core::lineBreak
        + core::subprogramLine(subprogram());
}

} // namespace

void writeRecord(QByteArray &out, const RecordLayout &layout, GameSlot &slot)
{
    writeLines(out, layout, slot);
}

namespace {

// Composes the list record by record; `flush` is handed the bytes composed so far whenever they
// pass `flushAt`, and returns false to stop.
bool composeGamesList(QByteArray &out, qsizetype flushAt,
                      const std::function<bool(QByteArray &)> &flush, qint64 *recordsWritten)
{
    const qint64 last = std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1);
    // The count takes in the Toolbox programs and included games in use; readers rely on it.
    qint64 count = App.NumberOfGames;
    for (qint64 s = 1; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameTitle.isEmpty())
            g.GameHasBeenDeleted = true;
        if (g.GameHasBeenDeleted)
            --count;
    }
    appendInteger(out, kGamesListRevision);
    appendInteger(out, count);
    qint64 written = 0;
    const RecordLayout &layout = gamesListRecordLayout();
    for (qint64 s = core::kFirstUserGameSlot; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameHasBeenDeleted)
            continue;
        App.Currentnumber = s;
        writeRecord(out, layout, g);
        ++written;
        if (out.size() >= flushAt && !flush(out))
            return false;
    }
    if (recordsWritten)
        *recordsWritten = written;
    return true;
}

} // namespace

QByteArray composeGamesList(qint64 *recordsWritten)
{
    QByteArray out;
    const qint64 games = std::max<qint64>(
        std::min<qint64>(App.NumberOfGames, qint64(App.Games.size()) - 1) - core::kLastIncludedSlot,
        0);
    out.reserve(qsizetype(games) * 5000 + 16);
    composeGamesList(out, std::numeric_limits<qsizetype>::max(), {}, recordsWritten);
    return out;
}

bool writeGamesListTo(QIODevice &device, qint64 *recordsWritten)
{
    // Written in blocks as it is composed: a big library's list is never held twice over.
    constexpr qsizetype kBlock = 1 << 20;
    QByteArray out;
    out.reserve(kBlock + 64 * 1024);
    const auto flush = [&device](QByteArray &bytes) {
        const bool whole = device.write(bytes) == bytes.size();
        bytes.resize(0);
        return whole;
    };
    return composeGamesList(out, kBlock, flush, recordsWritten) && flush(out);
}

GamesListSaveResult writeGamesList(GamesListFile which)
{
    GamesListSaveResult result;
    const bool copySheetOpen = which == GamesListFile::ChosenCopy;
    const QString mainName = QString::fromUtf16(kGamesListFileName);
    QString name = copySheetOpen ? data::gamesListCopyFileName() : mainName;
    if (name.isEmpty())
        name = mainName;
    if (!isBareFileName(name))
        name = gamesListCopyNames(core::GamesListFormat::Current).constFirst();
    App.Gamesfilename = name;
    const QString folder = gamesListFolder();
    result.filePath = folder + u'/' + name;

    if (name == mainName && App.DontSaveGames) {
        result.status = Status::Blocked;
        return result;
    }
    if (App.NumberOfGames >= qint64(App.Games.size())) {
        result.status = Status::Failed;
        core::showMessage(core::errorMessage(core::FailureKind::OutOfBounds, subprogram()));
        return result;
    }
    // The folder is made at start-up; should it have gone since, the list still must not be lost.
    if (!QDir().mkpath(folder))
        return failed(result, ioFailureMessage(), QStringLiteral("The folder could not be made."));

    QSaveFile file(result.filePath);
    if (!file.open(QIODevice::WriteOnly))
        return failed(result, ioFailureMessage(), file.errorString());
    if (!writeGamesListTo(file, &result.recordsWritten))
        return failed(result, ioFailureMessage(), file.errorString());
    if (!file.commit())
        return failed(result, ioFailureMessage(), file.errorString());

    if (copySheetOpen) {
        result.status = Status::SavedCopy;
    } else {
        result.status = Status::Saved;
        App.GamesHasBeenSaved = true;
    }
    return result;
}

GamesListSaveResult saveGamesList(GamesListFile which)
{
    if (App.NumberOfGames > 0)
        return writeGamesList(which);
    return {};
}

} // namespace data
