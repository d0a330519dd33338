#include "windows/ViewerContent.h"

#include <array>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "core/Adaptation.h"
#include "core/App.h"
#include "core/ProgramMessages.h"
#include "emulator/ConfInputs.h"
#include "emulator/ConfigWriter.h"
#include "emulator/RunRequest.h"
#include "emulator/RunSupport.h"
#include "mounting/DriveTexts.h"
#include "mounting/MountSequence.h"
#include "mounting/MountState.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "windows/ViewerTexts.h"

namespace windows {

namespace {

// The upper half of the DOS code page 437, from 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kCodePage437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

QString fromCodePage437(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte < 0x80 ? QChar(byte) : QChar(kCodePage437High[byte - 0x80]);
    }
    return text;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("ContentViewers", text);
}

bool toolboxEntry(qint64 slot)
{
    return slot >= core::kFirstToolboxSlot && slot <= core::kLastIncludedSlot;
}

bool isSectionHeader(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(u'[') && t.endsWith(u']');
}

} // namespace

QString decodeForViewing(const QByteArray &bytes, TextFallback fallback)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    if (fallback == TextFallback::Latin1)
        return QString::fromLatin1(view);
    return fromCodePage437(view.toByteArray());
}

ViewedText readTextForViewing(const QString &path, TextFallback fallback, qint64 limit)
{
    ViewedText result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        result.problem = tr("The file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path));
        return result;
    }
    if (!info.isFile()) {
        result.problem = tr("\"%1\" is not a file.").arg(QDir::toNativeSeparators(path));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = tr("The file \"%1\" could not be read: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    QByteArray bytes = file.read(limit + 1);
    if (bytes.isEmpty() && file.error() != QFileDevice::NoError) {
        result.problem = tr("The file \"%1\" could not be read: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    if (bytes.size() > limit) {
        result.truncated = true;
        bytes.truncate(limit);
        // A character cut in two would turn the whole text into the fallback encoding.
        qsizetype end = bytes.size();
        qsizetype back = 0;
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

QString truncatedTextNote()
{
    return tr("[The file is longer than 4 MB: only its beginning is shown.]");
}

QString viewerText(const ViewedText &viewed)
{
    if (!viewed.truncated)
        return viewed.text;
    QString text = viewed.text;
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text + u'\n' + truncatedTextNote();
}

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
    const QString name = QFileInfo(path).fileName();
    const auto quoted = [&name] { return u'"' + name + u'"'; };
    if (name.endsWith(u".lng", Qt::CaseInsensitive) || name.endsWith(u".lang", Qt::CaseInsensitive))
        return ShowLngfileTitleText() + quoted();
    if (name.endsWith(u".conf", Qt::CaseInsensitive))
        return ShowConfFileTitleText() + quoted();
    return QDir::toNativeSeparators(path);
}

QString mountCommandsComment(qint64 slot)
{
    if (!hasSlot(slot))
        return {};
    const GameSlot &g = slotAt(slot);
    if (toolboxEntry(slot)) {
        QString note = core::replacePlaceholder(mounting::MountToolbSubtext(), u"#MntToolbAsDrv",
                                                App.MountToolboxasdrive);
        note.chop(1);
        return u'#' + note + QStringLiteral(": ") + g.PathToGameFldr;
    }
    if (slot >= core::kFirstUserGameSlot && g.DrivesMntType[1] == 1)
        return u'#' + mounting::DriveCsubtext() + u' ' + g.Drivepathes[1];
    return {};
}

QStringList autoexecCommands(const QString &conf, const QString &batchFile)
{
    QStringList batchLines;
    for (const QString &line : batchFile.split(u'\n')) {
        QString l = line;
        if (l.endsWith(u'\r'))
            l.chop(1);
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
    emulator::SelectionGuard selected(slot);
    // Building the lines as a run would may repair the game's stored values; showing the
    // commands must not, so the slot is put back as it was.
    const GameSlot before = slotAt(slot);
    if (slot == core::kStandardProfileSlot)
        emulator::prepareStandardProfile();
    // The keyboard code follows the game's layout and is worked out anew, as for a run.
    settings::updateKeyboardLayoutCode();
    const bool builtLines = mounting::prepareMountPreview();
    // The commands of a run that starts the game.
    emulator::ConfRunFlags flags = emulator::ConfRunFlags::forRun(emulator::RunRequest::game(slot));
    const bool tookLines = builtLines
        && emulator::takeMountLines(flags, mounting::mountState().allLines(),
                                    QStringLiteral("ShowMntWndw.FIllMntField"));
    const GameSlot run = slotAt(slot);
    slotAt(slot) = before;
    if (!tookLines)
        return result;
    emulator::ConfEnvironment env = emulator::ConfEnvironment::fromApp();
    // The batch file's place only names it in the section; nothing is written.
    env.batchFolder
        = QDir(QDir::fromNativeSeparators(App.PathToConfigurations)).filePath(run.ProfilShortname);
    const emulator::ConfText conf
        = emulator::buildConfText(run, core::currentEmulatorFacts(), env, flags);
    QStringList lines;
    const QString comment = mountCommandsComment(slot);
    lines << comment;
    lines << autoexecCommands(conf.text, conf.batchFile);
    result.text = lines.join(u'\n');
    result.problems = conf.problems;
    result.ok = true;
    return result;
}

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
