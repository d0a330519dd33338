#include "mounting/AutoexecBat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/App.h"
#include "core/CodePage437.h"
#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/MorvalinthTexts.h"
#include "core/SaveFile.h"
#include "core/TextCleanup.h"
#include "mounting/MountPaths.h"
#include "platform/RegularFile.h"

namespace mounting {

namespace {

// A DOS batch file is small; anything larger is not one.
constexpr qint64 kMaxFileSize = 256 * 1024;

// The drive-C folder of a game, or the reason there is none (reported to the user).
AutoexecBatResult driveCFolder(const GameSlot &game, const QString &home, QString &folder)
{
    if (game.Drivepathes[1].isEmpty()) {
        core::showWarning(QCoreApplication::translate(
            "MountModul",
            "This game has no folder as drive C, so there is no AUTOEXEC.BAT "
            "to read or write."));
        return AutoexecBatResult::NoDriveC;
    }
    folder = fullHostPath(game.Drivepathes[1].toString(), home);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        core::showWarning(QCoreApplication::translate(
                              "MountModul", "The folder of drive C, \"%1\", cannot be found.")
                              .arg(game.Drivepathes[1].toString()));
        return AutoexecBatResult::NoFolder;
    }
    return AutoexecBatResult::Done;
}

} // namespace

QString autoexecBatPath(const QString &folder)
{
    const QDir dir(folder);
    const QStringList found
        = dir.entryList({QStringLiteral("autoexec.bat")},
                        QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    if (!found.isEmpty())
        return dir.filePath(found.first());
    const QStringList anyCase = dir.entryList({QStringLiteral("[Aa][Uu][Tt][Oo][Ee][Xx][Ee][Cc]."
                                                              "[Bb][Aa][Tt]")},
                                              QDir::Files | QDir::Hidden | QDir::System);
    return dir.filePath(anyCase.isEmpty() ? QStringLiteral("autoexec.bat") : anyCase.first());
}

AutoexecBatResult importAutoexecBat(GameSlot &game, const QString &home)
{
    QString folder;
    const AutoexecBatResult found = driveCFolder(game, home, folder);
    if (found != AutoexecBatResult::Done)
        return found;
    const QString path = autoexecBatPath(folder);
    QFile file(path);
    if (!platform::isRegularFile(path)) {
        core::showWarning(
            QCoreApplication::translate(
                "MountModul", "There is no AUTOEXEC.BAT in the folder of drive C, \"%1\".")
                .arg(folder));
        return AutoexecBatResult::NoFile;
    }
    QString problem;
    const bool opened = platform::openRegularFile(file, path, &problem);
    if (!opened || file.size() > kMaxFileSize) {
        core::showWarning(
            QCoreApplication::translate("MountModul", "\"%1\" could not be read.").arg(path),
            opened ? QCoreApplication::translate("MountModul",
                                                 "The file is too large for an AUTOEXEC.BAT.")
                   : problem);
        return AutoexecBatResult::Failed;
    }
    QByteArray bytes = file.read(kMaxFileSize);
    // DOS editors end a text file with Ctrl+Z; nothing after it belongs to the file.
    const qsizetype eof = bytes.indexOf('\x1a');
    if (eof >= 0)
        bytes.truncate(eof);
    // DOS wrote its batch files in code page 437: an umlaut in a folder name must name that
    // folder when the line runs. Its control bytes (ESC for ANSI.SYS) are kept as DOS draws them,
    // so that the export gives the file back byte for byte.
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n'))
        lines << core::fromCodePage437Line(line);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    while (lines.size() > static_cast<qsizetype>(GameSlot::kAutoexecLines)
           && lines.last().trimmed().isEmpty())
        lines.removeLast();

    for (std::size_t i = 0; i < GameSlot::kAutoexecLines; ++i) {
        game.Autoexec[i] = i < static_cast<std::size_t>(lines.size())
            ? core::toSingleLine(lines.at(static_cast<qsizetype>(i)))
            : QString();
    }
    if (lines.size() > static_cast<qsizetype>(GameSlot::kAutoexecLines)) {
        core::showWarning(QCoreApplication::translate(
                              "MountModul",
                              "Only the first %1 lines of \"%2\" were taken: a game holds no more "
                              "AUTOEXEC lines.")
                              .arg(GameSlot::kAutoexecLines)
                              .arg(path));
    }
    return AutoexecBatResult::Done;
}

AutoexecBatResult exportAutoexecBat(const GameSlot &game, const QString &home)
{
    QString folder;
    const AutoexecBatResult found = driveCFolder(game, home, folder);
    if (found != AutoexecBatResult::Done)
        return found;
    const QString path = autoexecBatPath(folder);
    if (QFileInfo::exists(path)) {
        const int answer = core::askBeforeLoss(
            QCoreApplication::translate("MountModul",
                                        "\"%1\" already exists. Do you want to replace it?")
                .arg(path),
            QCoreApplication::translate(
                "MountModul", "Its lines are replaced by the AUTOEXEC lines of this game."),
            {QCoreApplication::translate("MountModul", "Replace"), core::CancelText()}, 1, 1);
        if (answer != 0)
            return AutoexecBatResult::Cancelled;
    }
    // Every line up to the last one in use is written, empty ones too, so that the import gives
    // each line back in its place. The glyphs of control bytes go back as those bytes, but for
    // the ones that would break a line in two or, as Ctrl+Z, end the batch file for DOS.
    qsizetype last = -1;
    for (qsizetype i = 0; i < qsizetype(game.Autoexec.size()); ++i) {
        if (!core::toSingleLine(game.Autoexec[std::size_t(i)].toString()).isEmpty())
            last = i;
    }
    // A character the code page does not hold is written as a question mark, which DOS shows in
    // its place: the user is told which lines changed so, since the file no longer says what the
    // game's lines say.
    QByteArray bytes;
    QStringList changed;
    for (qsizetype i = 0; i <= last; ++i) {
        const QString line = core::toSingleLine(game.Autoexec[std::size_t(i)].toString());
        const QByteArray written = core::toCodePage437Line(line);
        // A letter written decomposed (as a Mac writes it) is written as its composed letter and
        // shows as typed.
        if (core::fromCodePage437Line(written) != line.normalized(QString::NormalizationForm_C))
            changed
                << QCoreApplication::translate("MountModul", "Line %1: %2").arg(i + 1).arg(line);
        bytes += written + "\r\n";
    }
    if (const core::SaveResult saved = core::SaveFile::save(path, bytes); !saved.ok()) {
        core::showWarning(
            QCoreApplication::translate("MountModul", "\"%1\" could not be written.").arg(path),
            saved.reason);
        return AutoexecBatResult::Failed;
    }
    if (!changed.isEmpty()) {
        core::showWarning(QCoreApplication::translate(
                              "MountModul",
                              "\"%1\" was written, but DOS cannot show some characters of "
                              "these lines: they were written as question marks.")
                              .arg(path),
                          changed.join(QLatin1Char('\n')));
    }
    return AutoexecBatResult::Done;
}

AutoexecBatResult importAutoexecBat()
{
    if (!hasSlot(App.CurrentSelGame))
        return AutoexecBatResult::NoDriveC;
    return importAutoexecBat(slotAt(App.CurrentSelGame));
}

AutoexecBatResult exportAutoexecBat()
{
    if (!hasSlot(App.CurrentSelGame))
        return AutoexecBatResult::NoDriveC;
    return exportAutoexecBat(slotAt(App.CurrentSelGame));
}

} // namespace mounting
