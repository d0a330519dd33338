#include "data/GamesListWriter.h"

#include <QDir>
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
    // Values that live on one line of the file are cleaned again on the way out.
    const QString text = core::toSingleLine(value);
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *to = out.data() + start;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out.resize(start);
            out.append(text.toUtf8());
            break;
        }
        *to++ = char(c.unicode());
    }
    out.append('\n');
}

void appendLine(QByteArray &out, QByteArrayView line)
{
    out.append(line);
    out.append('\n');
}

void appendInteger(QByteArray &out, qint64 value)
{
    char digits[24];
    char *end = digits + sizeof digits;
    char *p = end;
    // Worked with the negative value, which also holds the lowest qint64.
    qint64 rest = value < 0 ? value : -value;
    do {
        *--p = char('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0)
        *--p = '-';
    out.append(p, end - p);
    out.append('\n');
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
        }
    }
}

GamesListSaveResult failed(GamesListSaveResult result, const QString &text, const QString &error)
{
    result.status = Status::Failed;
    result.error = error;
    Messages::showMessage(text, QDir::toNativeSeparators(result.filePath) + u'\n' + error);
    return result;
}

QString ioFailureMessage()
{
    // The wording of this report is the program's own and stays untranslated, like the line that
    // names the routine.
    return QStringLiteral("IOException") + ProgramMessages::lineBreak + ProgramMessages::lineBreak
        + ProgramMessages::subprogramLine(subprogram());
}

} // namespace

void writeRecord(QByteArray &out, const RecordLayout &layout, GameSlot &slot)
{
    writeLines(out, layout, slot);
}

QByteArray composeGamesList(qint64 *recordsWritten)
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
    QByteArray out;
    out.reserve(qsizetype(std::max<qint64>(last - Slots::LastIncluded, 0)) * 3000 + 16);
    appendInteger(out, kGamesListRevision);
    appendInteger(out, count);
    qint64 written = 0;
    const RecordLayout &layout = gamesListRecordLayout();
    for (qint64 s = Slots::FirstUserGame; s <= last; ++s) {
        GameSlot &g = slotAt(s);
        if (g.GameHasBeenDeleted)
            continue;
        App.Currentnumber = s;
        writeRecord(out, layout, g);
        ++written;
    }
    if (recordsWritten)
        *recordsWritten = written;
    return out;
}

GamesListSaveResult SaveGames80(GamesListFile which)
{
    GamesListSaveResult result;
    const bool copySheetOpen = which == GamesListFile::ChosenCopy;
    const QString mainName = QString::fromUtf16(kGamesListFileName);
    QString name = copySheetOpen ? SaveGmsWndwModule::SaveGmsCopyOfGmsListFilename() : mainName;
    if (name.isEmpty())
        name = mainName;
    if (!isBareFileName(name))
        name = gamesListCopyNames(ProgramMessages::GamesListFormat::Current).constFirst();
    App.Gamesfilename = name;
    const QString folder = gamesListFolder();
    result.filePath = folder + u'/' + name;

    if (name == mainName && App.DontSaveGames) {
        result.status = Status::Blocked;
        return result;
    }
    if (App.NumberOfGames >= qint64(App.Games.size())) {
        result.status = Status::Failed;
        Messages::showMessage(
            ProgramMessages::errorMessage(ProgramMessages::Failure::OutOfBounds, subprogram()));
        return result;
    }
    // The folder is made at start-up; should it have gone since, the list still must not be lost.
    if (!QDir().mkpath(folder))
        return failed(result, ioFailureMessage(), QStringLiteral("The folder could not be made."));

    QSaveFile file(result.filePath);
    if (!file.open(QIODevice::WriteOnly))
        return failed(result, ioFailureMessage(), file.errorString());
    const QByteArray content = composeGamesList(&result.recordsWritten);
    if (file.write(content) != content.size())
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

GamesListSaveResult SaveGamesCurrent(GamesListFile which)
{
    if (App.NumberOfGames > 0)
        return SaveGames80(which);
    return {};
}

} // namespace data
