/*
 * Turns files and games into text for the viewers. For a file, readTextForViewing reads a bounded
 * number of bytes, decodeForViewing picks the encoding, and viewerText adds the note on a cut. For
 * a game, mountCommandsText builds a configuration from a copy of the game's data, and
 * autoexecCommands picks out the commands, with mountCommandsComment supplying the line above
 * them. Failures come back in the results, as a problem text or as ok left false.
 */
#include "windows/ViewerContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/CodePage437.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunCommands.h"
#include "emulator/RunRequest.h"
#include "emulator/RunSupport.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountPreview.h"
#include "platform/RegularFile.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "windows/ViewerTexts.h"

namespace windows {

namespace {

// Both bounds belong to the range, which runs from the first Toolbox slot through the last
// included game.
bool toolboxEntry(qint64 slot)
{
    return slot >= core::kFirstToolboxSlot && slot <= core::kLastIncludedSlot;
}

// Spaces and a carriage return around the brackets do not matter, but text after the closing one
// does: "[dos] x" is no header.
bool isSectionHeader(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(u'[') && t.endsWith(u']');
}

} // namespace

// The byte-order mark goes before the encoding is chosen, so it is dropped even when the fallback
// is used.
QString decodeForViewing(const QByteArray &bytes, TextFallback fallback)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    // A DOS text ends at its Ctrl+Z, as TYPE shows it, its ANSI colours are no text, and its
    // control characters show as DOS draws them; the DOSBox files (Latin-1) are shown as they
    // stand.
    if (fallback == TextFallback::CodePage437)
        view = core::dosTextBytes(view);
    // Stateless makes an incomplete character at the end count as an error instead of being held
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString does the decoding, so hasError() means something only after this
    // line.
    QString text = utf8.decode(view);
    if (fallback == TextFallback::Latin1)
        return utf8.hasError() ? QString::fromLatin1(view) : text;
    // ANSI sequences are removed first: they begin with ESC, itself a control character, and could
    // not be recognised once it had become a glyph.
    return core::withControlGlyphs(
        core::withoutAnsiSequences(utf8.hasError() ? core::fromCodePage437(view) : text));
}

// The checks run from the path to its bytes, and each failure returns with readOk still false and
// its own message.
ViewedText readTextForViewing(const QString &path, TextFallback fallback, qint64 limit)
{
    ViewedText result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        result.problem
            = QCoreApplication::translate("ContentViewers", "The file \"%1\" does not exist.")
                  .arg(QDir::toNativeSeparators(path));
        return result;
    }
    if (!info.isFile()) {
        result.problem = QCoreApplication::translate("ContentViewers", "\"%1\" is not a file.")
                             .arg(QDir::toNativeSeparators(path));
        return result;
    }
    QFile file;
    QString problem;
    if (!platform::openRegularFile(file, path, &problem)) {
        // Both values go into one arg() call, so a "%2" within the path is not taken for the
        // second placeholder.
        result.problem
            = QCoreApplication::translate("ContentViewers", "The file \"%1\" could not be read: %2")
                  .arg(QDir::toNativeSeparators(path), problem);
        return result;
    }
    // The extra byte shows whether the file goes on: with a limit of 4, a file of 4 bytes yields 4
    // and is whole, one of 5 yields 5 and is cut.
    QByteArray bytes = file.read(limit + 1);
    // An empty file gives no bytes either; the error state tells it from a failed read, and it is
    // shown as empty text.
    if (bytes.isEmpty() && file.error() != QFileDevice::NoError) {
        result.problem
            = QCoreApplication::translate("ContentViewers", "The file \"%1\" could not be read: %2")
                  .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    if (bytes.size() > limit) {
        result.truncated = true;
        bytes.truncate(limit);
        // A character cut in two would turn the whole text into the fallback encoding.
        qsizetype end = bytes.size();
        qsizetype back = 0;
        // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the lead byte. With E2 82
        // AC cut after 82, one step reaches E2, and both bytes left of the character are dropped.
        // The bound of four keeps a long run of such bytes in a code page 437 text from being
        // walked through.
        while (end > 0 && back < 4
               && (static_cast<unsigned char>(bytes.at(end - 1)) & 0xC0) == 0x80) {
            --end;
            ++back;
        }
        if (end > 0 && static_cast<unsigned char>(bytes.at(end - 1)) >= 0xC0)
            bytes.truncate(end - 1);
    }
    result.text = decodeForViewing(bytes, fallback);
    result.readOk = true;
    return result;
}

// The size is written out here, so it has to be changed together with kViewerByteLimit.
QString truncatedTextNote()
{
    return QCoreApplication::translate(
        "ContentViewers", "[The file is longer than 4 MB: only its beginning is shown.]");
}

QString viewerText(const ViewedText &viewed)
{
    if (!viewed.truncated)
        return viewed.text;
    QString text = viewed.text;
    // Ending the last line first leaves one empty line above the note: "abc" and "abc\n" both
    // become "abc\n\n" and the note.
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text + u'\n' + truncatedTextNote();
}

// The choice decides more than the encoding: with Latin1, decodeForViewing also leaves Ctrl+Z,
// ANSI sequences and control characters alone.
TextFallback fallbackForFile(const QString &fileName)
{
    return fileName.endsWith(u".lng", Qt::CaseInsensitive)
            || fileName.endsWith(u".lang", Qt::CaseInsensitive)
            || fileName.endsWith(u".conf", Qt::CaseInsensitive)
        ? TextFallback::Latin1
        : TextFallback::CodePage437;
}

QString textFileWindowTitle(const QString &path)
{
    const QString name = core::shownName(QFileInfo(path).fileName());
    const auto quoted = [&name] {
        return QCoreApplication::translate("ViewerContent", "\"%1\"", "a file name in a title")
            .arg(name);
    };
    // The title texts end in a space, so the quoted name follows directly.
    if (name.endsWith(u".lng", Qt::CaseInsensitive) || name.endsWith(u".lang", Qt::CaseInsensitive))
        return ShowLngfileTitleText() + quoted();
    if (name.endsWith(u".conf", Qt::CaseInsensitive))
        return ShowConfFileTitleText() + quoted();
    return core::shownName(QDir::toNativeSeparators(path));
}

QString mountCommandsComment(qint64 slot)
{
    if (!hasSlot(slot))
        return {};
    const GameSlot &g = slotAt(slot);
    if (toolboxEntry(slot)) {
        QString note = core::replacePlaceholder(mounting::MountToolbSubtext(), u"#MntToolbAsDrv",
                                                App.MountToolboxasdrive);
        // A colon and the folder follow, so the note's full stop gives way to them.
        if (note.endsWith(u'.'))
            note.chop(1);
        return u'#' + note + QStringLiteral(": ") + g.PathToGameFldr.toString();
    }
    // Index 1 is drive C in both arrays; a mount type of 1 means that it is a folder.
    if (slot >= core::kFirstUserGameSlot && g.DrivesMntType[1] == 1)
        return u'#' + mounting::DriveCsubtext() + u' ' + g.Drivepathes[1].toString();
    return {};
}

// Headers switch the section on and off, so lines of a repeated [autoexec] are collected too.
QStringList autoexecCommands(const QString &conf, const QString &batchFile)
{
    QStringList batchLines;
    for (const QString &line : batchFile.split(u'\n')) {
        QString l = line;
        if (l.endsWith(u'\r'))
            l.chop(1);
        // Blank lines are dropped, while the indentation of the others stays.
        if (!l.trimmed().isEmpty())
            batchLines << l;
    }
    QStringList commands;
    bool inAutoexec = false;
    for (const QString &line : conf.split(u'\n')) {
        if (isSectionHeader(line)) {
            inAutoexec = line.trimmed().compare(u"[autoexec]", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inAutoexec || line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // With no batch lines the call itself stays in the list. Otherwise "mount, call, exit"
        // with a batch file of "cd, start" gives "mount, cd, start, exit".
        if (!batchLines.isEmpty()
            && line.contains(QLatin1String(emulator::AutoexecBatchName), Qt::CaseInsensitive)) {
            commands << batchLines;
            continue;
        }
        commands << line;
    }
    return commands;
}

MountCommands mountCommandsText(qint64 slot)
{
    MountCommands result;
    if (!hasSlot(slot))
        return result;
    // The lines are built as a run would, on a copy of the game: showing the commands changes
    // nothing (the standard profile is prepared on the copy as a run prepares it).
    const GameSlot stored = slotAt(slot);
    const GameSlot game
        = slot == core::kStandardProfileSlot ? emulator::preparedStandardProfile(stored) : stored;
    const std::optional<mounting::MountPreview> preview
        = mounting::mountPreview(slot, game, emulator::previewNameReading(game));
    if (!preview)
        return result;
    // The commands of a run that starts the game.
    emulator::ConfRunFlags flags = emulator::ConfRunFlags::forRun(
        emulator::RunRequest::game(slot, App.CurrentSelList), preview->drives);
    // Comes before buildConfText, which receives the same flags.
    if (!emulator::takeMountLines(flags, preview->drives,
                                  QStringLiteral("ShowMntWndw.FIllMntField")))
        return result;
    // From here on the preview's game counts, not the one handed to mountPreview.
    const GameSlot &run = preview->game;
    emulator::ConfEnvironment env = emulator::ConfEnvironment::fromApp();
    // The keyboard code follows the game's layout and is worked out anew, as for a run.
    env.KbdShortname
        = settings::keyboardLayoutCodeInList(run.kbdlayout.toString(), App.vv, run.KbdLayoutNmbr);
    // The batch file's place only names it in the section; nothing is written.
    env.batchFolder = QDir(QDir::fromNativeSeparators(App.PathToConfigurations))
                          .filePath(run.ProfilShortname.toString());
    const emulator::ConfText conf
        = emulator::buildConfText(run, core::currentEmulatorFacts(), env, flags);
    QStringList lines;
    // Added outside autoexecCommands, which would drop a line starting with "#".
    const QString comment = mountCommandsComment(slot);
    lines << comment;
    lines << autoexecCommands(conf.text, conf.batchFile);
    result.text = lines.join(u'\n');
    // Filled only on success; the early returns above leave text and problems empty.
    result.problems = conf.problems + conf.changes;
    result.ok = true;
    return result;
}

// Sizes other than 24, 30 and 36 share the default width.
int mountCommandsWindowWidth(qint64 textSize)
{
    switch (textSize) {
    case 24:
        return 950;
    case 30:
        return 1050;
    case 36:
        return 1150;
    default:
        return 650;
    }
}

int contentViewerWidth(qint64 textSize)
{
    return mountCommandsWindowWidth(textSize);
}

} // namespace windows
