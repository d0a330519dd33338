#include "gamefiles/FileIdDiz.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include "core/CodePage437.h"
#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "data/GameRecordLayout.h"
#include "platform/PathForms.h"
#include "platform/RegularFile.h"

namespace gamefiles {

namespace {

// UTF-8 where the bytes are valid UTF-8, else code page 437.
QString decodeLine(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? core::fromCodePage437(bytes) : text;
}

// Which of the names a folder may hold the file under: the exact upper-case name DOS archives
// carry, or the same name in any other letter case.
enum class DizName { Upper, OtherCase };

// The names a folder may hold the file under, of each folder listed once for one search: the same
// folder is looked into for both letter cases, often as drive C and as the game folder too.
using ListedFolders = QHash<QString, QStringList>;

// The readable regular file of that name in the stored folder, or the empty text.
QString fileIdDizIn(const QString &storedFolder, DizName which, const QString &home,
                    ListedFolders &listed)
{
    if (storedFolder.isEmpty())
        return {};
    const QString folderPath = platform::fullHostPath(storedFolder, home);
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.exists())
        return {};
    auto known = listed.constFind(folderPath);
    if (known == listed.constEnd())
        // Only the names it may hold the file under are listed and sorted, not each of a big
        // folder's other files.
        known = listed.insert(folderPath,
                              folder.entryList({QStringLiteral("FILE_ID.DIZ")},
                                               QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::Name));
    QStringList names = *known;
    names.removeIf([which](const QString &name) {
        const bool upper = name == QLatin1String("FILE_ID.DIZ");
        return name.compare(QLatin1String("FILE_ID.DIZ"), Qt::CaseInsensitive) != 0
            || upper != (which == DizName::Upper);
    });
    for (const QString &name : std::as_const(names)) {
        const QFileInfo file(folder.filePath(name));
        if (!file.isFile() || !file.isReadable())
            continue;
        QFile probe;
        if (platform::openRegularFile(probe, file.absoluteFilePath()))
            return file.absoluteFilePath();
    }
    return {};
}

// A description is a few lines of text. No more of a file is read than a description could
// fill, so that a huge file under the name (a sparse file, a disk image) holds nothing up.
constexpr qint64 kMostBytesRead = qint64(16) << 20;

// A line as the games list can keep it: cut where its UTF-8 would pass the longest line the
// list's reader takes, and only where a whole character ends.
QString keptToListLength(const QString &line)
{
    return core::leftWholeCharacters(line, data::kLongestTextThatFits);
}

} // namespace

QString findFileIdDiz(const GameSlot &game, const QString &home)
{
    // Every file found is taken in this order and each one read replaces the description, so the
    // last one read wins: drive C's over drive A's, and within a folder another letter case over
    // the upper-case name.
    ListedFolders listed;
    QString chosen;
    QString firstLine = game.GameDescription[0].toString();
    const auto take = [&chosen, &firstLine](const QString &found) {
        if (found.isEmpty())
            return;
        chosen = found;
        firstLine = readFileIdDiz(found).value(0);
    };
    for (const std::size_t drive : {std::size_t(0), std::size_t(1)}) {
        for (const DizName which : {DizName::Upper, DizName::OtherCase})
            take(fileIdDizIn(game.Drivepathes[drive].toString(), which, home, listed));
    }

    // While there is no first description line yet, the folders of the CD-ROM drives mounted from
    // a folder (all of them under the upper-case name first) and then the game folder are looked
    // into, until a file gives one.
    struct Candidate
    {
        QString folder;
        DizName which;
    };
    std::vector<Candidate> later;
    for (const DizName which : {DizName::Upper, DizName::OtherCase}) {
        for (std::size_t drive = 3; drive < GameSlot::kDrives; ++drive) {
            if (game.DrivesMntType[drive] == 1)
                later.push_back({game.Drivepathes[drive].toString(), which});
        }
    }
    later.push_back({game.PathToGameFldr.toString(), DizName::Upper});
    later.push_back({game.PathToGameFldr.toString(), DizName::OtherCase});
    for (std::size_t i = 0; i < later.size() && firstLine.isEmpty(); ++i)
        take(fileIdDizIn(later[i].folder, later[i].which, home, listed));
    return chosen;
}

QStringList readFileIdDiz(const QString &path)
{
    QStringList lines;
    QFile file;
    if (path.isEmpty() || !platform::openRegularFile(file, path))
        return lines;
    // A line is cut to what the list keeps however long it is: no more of its bytes are held
    // than a kept line can be made of (four bytes for each character at most), the rest is
    // skipped on the way to the line's end.
    constexpr qsizetype keptBytes = 4 * data::kLongestTextThatFits;
    QByteArray line;
    bool skipping = false;
    bool lineOpen = false;
    bool afterCr = false;
    bool first = true;
    const auto finish = [&lines, &line, &skipping, &lineOpen] {
        if (skipping) {
            // Not between the bytes of one UTF-8 character, so that the line still reads as
            // UTF-8 where it is.
            qsizetype end = line.size();
            for (int back = 0; back < 3 && end > 0 && (uchar(line.at(end - 1)) & 0xC0) == 0x80;
                 ++back)
                --end;
            if (end > 0 && uchar(line.at(end - 1)) >= 0xC0)
                --end;
            line.truncate(end);
        }
        // Its colours (ANSI escape sequences) are no words of the description.
        lines << keptToListLength(core::toSingleLine(core::withoutAnsiSequences(decodeLine(line))));
        line.clear();
        skipping = false;
        lineOpen = false;
    };
    QByteArray block;
    qint64 read = 0;
    bool ended = false;
    while (!ended && lines.size() < qsizetype(GameSlot::kDescriptionLines)
           && read < kMostBytesRead) {
        block = file.read(std::min<qint64>(64 * 1024, kMostBytesRead - read));
        read += block.size();
        if (block.isEmpty())
            break;
        qsizetype from = 0;
        if (first) {
            first = false;
            if (block.startsWith("\xEF\xBB\xBF"))
                from = 3;
        }
        for (qsizetype i = from;
             i < block.size() && lines.size() < qsizetype(GameSlot::kDescriptionLines); ++i) {
            const char c = block.at(i);
            // The text ends at its Ctrl+Z, as DOS reads it: what follows (the SAUCE record of
            // an ANSI drawing) is no line of the description.
            if (c == '\x1A') {
                ended = true;
                break;
            }
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\n' || c == '\r') {
                finish();
                continue;
            }
            lineOpen = true;
            if (line.size() < keptBytes)
                line += c;
            else
                skipping = true;
        }
    }
    if (lineOpen && lines.size() < qsizetype(GameSlot::kDescriptionLines))
        finish();
    return lines;
}

bool importFileIdDiz(GameSlot &game, const QString &home)
{
    const QString path = findFileIdDiz(game, home);
    if (path.isEmpty())
        return false;
    const QStringList lines = readFileIdDiz(path);
    game.GameDescription.fill(QString());
    for (qsizetype i = 0; i < lines.size(); ++i)
        game.GameDescription[std::size_t(i)] = lines.at(i);
    // The count is the index of the last line, as the games list holds it.
    game.GameDescrCount = lines.isEmpty() ? 0 : lines.size() - 1;
    return true;
}

} // namespace gamefiles
