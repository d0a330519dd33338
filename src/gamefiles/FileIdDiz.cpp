#include "gamefiles/FileIdDiz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "data/TextLineReader.h"
#include "platform/PathForms.h"

namespace gamefiles {

namespace {

// DOS wrote these files in code page 437: its upper half holds accents and the box characters the
// files draw their frames with.
QString fromCodePage437(QByteArrayView bytes)
{
    static const QString upperHalf
        = QStringLiteral("ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚"
                         "╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0");
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += b < 0x80 ? QChar(b) : upperHalf.at(b - 0x80);
    }
    return text;
}

// UTF-8 where the bytes are valid UTF-8, else code page 437.
QString decodeLine(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? fromCodePage437(bytes) : text;
}

QString fileIdDizIn(const QString &storedFolder, const QString &home)
{
    if (storedFolder.isEmpty())
        return {};
    const QString folderPath = platform::fullHostPath(storedFolder, home);
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.exists())
        return {};
    // The exact upper-case name first, as DOS archives carry it, then any other letter case.
    QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeIf([](const QString &name) {
        return name.compare(QLatin1String("FILE_ID.DIZ"), Qt::CaseInsensitive) != 0;
    });
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return (a == QLatin1String("FILE_ID.DIZ")) > (b == QLatin1String("FILE_ID.DIZ"));
    });
    for (const QString &name : std::as_const(names)) {
        const QFileInfo file(folder.filePath(name));
        if (!file.isFile() || !file.isReadable())
            continue;
        QFile probe(file.absoluteFilePath());
        if (probe.open(QIODevice::ReadOnly))
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace

QString findFileIdDiz(const GameSlot &game, const QString &home)
{
    for (const std::size_t drive : {std::size_t(0), std::size_t(1)}) {
        const QString found = fileIdDizIn(game.Drivepathes[drive], home);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QStringList readFileIdDiz(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return lines;
    data::TextLineReader reader(&file);
    QByteArrayView line;
    while (lines.size() < qsizetype(GameSlot::kDescriptionLines) && reader.next(line))
        lines << core::toSingleLine(decodeLine(line));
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
