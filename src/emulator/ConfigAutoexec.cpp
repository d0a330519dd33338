#include <algorithm>
#include <array>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "core/Adaptation.h"
#include "core/CodePage437.h"
#include "core/Dialect.h"
#include "core/DosDate.h"
#include "core/EmulatorPrograms.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "emulator/ConfigSections.h"
#include "emulator/RunCommands.h"
#include "mounting/AutoexecLineKinds.h"
#include "mounting/DosShortNames.h"
#include "mounting/DriveCommandWords.h"
#include "mounting/ImageMounts.h"
#include "mounting/MountInputs.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPoint.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"
#include "mounting/ToolboxDrive.h"
#include "platform/Sandbox.h"
#include "settings/autoexec/AutoexecEditing.h"
#include "settings/keyboard/KeyboardLayouts.h"
#include "settings/sound/MixerLine.h"
#include "settings/sound/SoundChoices.h"

using core::EmulatorVariant;

namespace emulator::conf {

namespace {

// DOSBox's AUTOEXEC.BAT holds the emulator's own lines besides the section (the sound cards' SET
// lines, "-c" commands); this much of it is left to them.
constexpr qint64 EmulatorLinesReserve = 512;

// The section in three stretches. Only the middle one may move into a batch file: the opening
// lines are harmless where they are, and the secure mode and the end of the run must stay last.
struct Section
{
    QStringList head; // PATH and DOS version
    QStringList body; // from the drive commands to the DOS date
    qsizetype ownBegin = 0; // the game's own lines are body[ownBegin, ownEnd)
    qsizetype ownEnd = 0;
    qsizetype secureModeAt = -1; // the line that switches secure mode on, in body
    // Where the batch file's drive is mounted when the game's own lines move into it: before the
    // secure mode that the preference switches on before them, else where they begin.
    qsizetype batchMountAt = -1;
    QStringList tail; // secure mode, the start of the program, the end of the run
    // The emulator's own drive is "z" up to the line in body that moves it (-1: none), `movedTo`
    // after it.
    qsizetype moveAt = -1;
    QString movedTo;

    QString systemDriveAfter(qsizetype bodyLine) const
    {
        return moveAt >= 0 && bodyLine > moveAt ? movedTo : QStringLiteral("z");
    }
};

// Whether the line changes the current drive ("C:", "t:/").
bool changesDrive(const QString &line)
{
    static const QRegularExpression change(QStringLiteral("^[\\s@]*[A-Za-z]:[\\\\/]?\\s*$"));
    return change.match(line).hasMatch();
}

// The drive a line that changesDrive() goes to, lower case.
QString changedDrive(const QString &line)
{
    return line.trimmed().remove(u'@').trimmed().left(1).toLower();
}

// One of the program's own lines with its drive command (MOUNT, IMGMOUNT, BOOT) named by its path
// on the emulator's drive at `systemDrive`: once DOS is on a game's drive, a MOUNT.BAT of the game
// would answer a bare "mount".
QString bySystemPath(const Context &c, const QString &line, const QString &systemDrive)
{
    static const QRegularExpression word(QStringLiteral("^(\\s*@?)(mount|imgmount|boot)(?=\\s|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = word.match(line);
    if (!m.hasMatch())
        return line;
    return m.captured(1) + core::systemProgramPath(c.facts, systemDrive, m.captured(2).toLower())
        + line.mid(m.capturedEnd());
}

// The program's own drive commands from the first change of drive on by their path (see above);
// the game's own lines stay as they are.
void nameSystemPrograms(const Context &c, Section &s)
{
    bool left = false;
    for (qsizetype i = 0; i < s.body.size(); ++i) {
        const bool own = i >= s.ownBegin && i < s.ownEnd && i != s.moveAt;
        if (i == s.ownBegin)
            left = true; // the game's lines may change the drive
        if (own)
            continue;
        if (left)
            s.body[i] = bySystemPath(c, s.body.at(i), s.systemDriveAfter(i));
        left = left || changesDrive(s.body.at(i));
    }
    for (QString &line : s.tail) {
        if (left)
            line = bySystemPath(c, line, s.systemDriveAfter(s.body.size()));
        left = left || changesDrive(line);
    }
}

// A folder path as a DOSBox drive command takes it; empty (and the reason among the problems)
// when it cannot be given to DOSBox.
QString quotedFolder(Context &c, const QString &stored, const QString &drive)
{
    mounting::MountInputs in;
    in.emulator = c.facts;
    in.home = c.env.home;
    mounting::MountState state;
    const QString quoted
        = mounting::quotedPath(stored, mounting::PathUse::Folder, drive, in, state);
    c.problems << state.problems;
    return quoted;
}

QString toolboxLetter(const Context &c)
{
    return mounting::toolboxLetter(c.env.MountToolboxasdrive);
}

// "ver set 6 22": the version as the AUTOEXEC editor shows it, one digit for each part of the
// minor number; a stored text the editor could not show is written as what it shows instead.
QString dosVersionLine(const GameSlot &g)
{
    const settings::ShownVersion v = settings::shownVersion(
        g.DosVerMajor.toString(), g.DosVerMinor.toString(), g.DosVerBug.toString());
    return QStringLiteral("ver set %1 %2%3").arg(v.major).arg(v.minor).arg(v.bug);
}

// The name to type after "cd" for the folder `name`, which lies in the host folder `parent`
// (empty when that folder is not known): DOSBox's short name for it, or the name itself when it
// is a DOS name already. Empty when DOS cannot enter the folder at all.
QString enterableName(const QString &name, const QString &parent,
                      const mounting::NameReading &reading)
{
    QString dosName;
    if (!parent.isEmpty() && QDir(parent).isReadable())
        dosName = mounting::enterableShortName(parent, name, reading);
    else if (mounting::isDosName(name) && mounting::isEnterableDosName(name))
        dosName = name;
    return dosName.replace(QLatin1Char('%'), QLatin1String("%%"));
}

// How the emulator reads the game's folders on the way to its program: the "cd" lines come
// before the game's own lines, the program after them (`afterOwnLines`).
mounting::NameReading nameReading(const Context &c, bool afterOwnLines)
{
    return runNameReading(c.w, c.facts, c.env.KbdShortname, true, afterOwnLines);
}

// The program to start as DOS can type it: DOSBox's short name for the file in the game folder,
// where DOS is when the program starts. A name that is no file there (a program of DOS's PATH,
// say) is typed as it stands. Empty, and the user told why, when DOS cannot reach the file by any
// name.
QString startProgramName(Context &c, const QString &program)
{
    const QString folder = mounting::fullHostPath(c.w.PathToGameFldr.toString(), c.env.home);
    const QString dosName = mounting::startableDosName(folder, program, nameReading(c, true));
    if (dosName.isEmpty()) {
        c.problems << QCoreApplication::translate(
                          "ConfigWriter",
                          "The program \"%1\" was not started: DOS cannot reach it by any name. "
                          "Rename the file to a DOS name of up to eight letters and an extension.")
                          .arg(core::toSingleLine(program));
        return {};
    }
    return dosText(dosName);
}

QString parentOf(const QString &path)
{
    return path.isEmpty() || path == QLatin1String("/") ? QString()
                                                        : QFileInfo(path).absolutePath();
}

// The change from drive C's root down into the game folder, by the mount level: the folder names
// as DOS can type them. None when one of them cannot be entered; the user is told why.
QStringList driveChangeLines(Context &c)
{
    const GameSlot &g = c.w;
    QList<qsizetype> levels;
    if (g.Mntnumber == 1)
        levels = {0};
    else if (g.Mntnumber == 2)
        levels = {1, 0};
    else
        return {};

    // The folders on the host, when they are the ones the stored names speak of: their listings
    // give DOSBox's short names.
    const QString game = mounting::fullHostPath(g.PathToGameFldr.toString(), c.env.home);
    std::array<QString, 2> folders;
    folders[0] = game;
    folders[1] = parentOf(game);
    QStringList lines;
    for (const qsizetype level : levels) {
        const QString name = g.Mntpath[std::size_t(level)].toString();
        const QString &folder = folders[std::size_t(level)];
        const bool known = !folder.isEmpty() && QFileInfo(folder).fileName() == name;
        const QString dosName
            = enterableName(name, known ? parentOf(folder) : QString(), nameReading(c, false));
        if (dosName.isEmpty()) {
            c.problems << QCoreApplication::translate(
                              "ConfigWriter",
                              "DOS cannot change into the folder \"%1\": it has no short name "
                              "DOSBox can take. Mount the game folder itself as drive C, or "
                              "rename the folder.")
                              .arg(name);
            return {};
        }
        lines << QStringLiteral("cd ") + dosName;
    }
    return lines;
}

// The lines that load the GUS driver from the ULTRASND folder of drive C or of the Toolbox drive,
// and return to the game's drive. Only where the drive and the driver are there: else DOS would
// stop at every start on a drive that does not exist or a program it cannot find, and the user is
// told instead.
QStringList gusLines(Context &c, const QStringList &mounts)
{
    const GameSlot &g = c.w;
    // A location outside the two is drive C's, as the sound page shows it.
    const bool onToolbox = g.GusInstalledTo == 1;
    const QString ultradir = settings::ultradirCurrent(onToolbox ? 1 : 0, g.Ultradir.toString(),
                                                       c.env.MountToolboxasdrive);
    // The block ends on the game's drive, which the drive commands leave to it: without the
    // driver's lines that change of drive stays.
    const QString gameDrive
        = c.flags.DriveToMount.isEmpty() ? QString() : c.flags.DriveToMount + QStringLiteral(":/");
    const auto leftOut = [&c, &ultradir, &gameDrive]() {
        c.problems << settings::gusDriverMissing(ultradir);
        return gameDrive.isEmpty() ? QStringList {} : QStringList {gameDrive};
    };
    QStringList lines;
    lines << QStringLiteral("REM ") + core::toDosAscii(settings::GusExecutingText());
    if (onToolbox) {
        if (settings::gusDriverIn(c.env.PathToToolbox, c.env.home).isEmpty())
            return leftOut();
        if (!g.MountToolboxDoit) {
            const QString quoted = quotedFolder(c, c.env.PathToToolbox, c.env.MountToolboxasdrive);
            if (quoted.isEmpty())
                return {};
            lines << QStringLiteral("mount ") + toolboxLetter(c) + QLatin1Char(' ') + quoted;
        }
        lines << c.env.MountToolboxasdrive + QLatin1Char('/');
    } else {
        const auto driveC = std::find_if(mounts.begin(), mounts.end(), [](const QString &line) {
            static const QRegularExpression imageC(QStringLiteral("^\\s*imgmount\\s+c\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
            return mounting::mountedDrive(line) == QLatin1String("c")
                || imageC.match(line).hasMatch();
        });
        if (driveC == mounts.end())
            return leftOut();
        // A disk image as drive C cannot be looked into here: its own lines find the driver or not.
        const QString folder = mounting::mountedFolder(*driveC, c.env.home);
        if (!folder.isEmpty() && settings::gusDriverIn(folder).isEmpty())
            return leftOut();
        lines << QStringLiteral("c:/");
    }
    lines << QStringLiteral("cd ULTRASND") << QStringLiteral("ultramid.exe")
          << QStringLiteral("cd/");
    if (!gameDrive.isEmpty())
        lines << gameDrive;
    return lines;
}

// The lines of a task of the Vadi build, which takes no "-c" commands; the drive commands
// themselves for no task.
QStringList vadiTaskLines(Context &c, const QStringList &mounts)
{
    const QString &task = c.flags.VadiCmd;
    if (sameText(task, "CountCD"))
        return {QStringLiteral("cls"), QStringLiteral("mount -cd"), QStringLiteral("pause"),
                QStringLiteral("exit")};
    if (sameText(task, "ListMIDI"))
        return {QStringLiteral("cls"), QStringLiteral("mixer /listmidi"), QStringLiteral("pause"),
                QStringLiteral("exit")};
    if (sameText(task, "RunAnotherGameVadi")) {
        QStringList lines = mounts;
        const QString quoted = quotedFolder(c, c.w.PathToGameFldr.toString(), QStringLiteral("C:"));
        if (!quoted.isEmpty())
            lines << QStringLiteral("mount c ") + quoted;
        lines << QStringLiteral("c:");
        return lines;
    }
    if (sameText(task, "RunHelpCmd"))
        return {c.env.DosbHelpAllVar ? QStringLiteral("help /all") : QStringLiteral("help")};
    if (startsWith(task, "IMGMAKE"))
        return {task};
    return mounts;
}

// The drive letters a line speaks of ("d:" or a drive command's letter).
void collectLetters(const QString &line, QSet<QChar> &letters)
{
    static const QRegularExpression driveColon(QStringLiteral("\\b([A-Za-z]):"));
    static const QRegularExpression mountLetter(
        QStringLiteral("^\\s*(?:img)?mount\\s+([A-Za-z])\\b"),
        QRegularExpression::CaseInsensitiveOption);
    auto it = driveColon.globalMatch(line);
    while (it.hasNext())
        letters.insert(it.next().captured(1).at(0).toUpper());
    const QRegularExpressionMatch m = mountLetter.match(line);
    if (m.hasMatch())
        letters.insert(m.captured(1).at(0).toUpper());
}

// A letter for the drive of the batch file that no line of the run uses.
QChar freeLetter(const Section &s)
{
    QSet<QChar> used;
    for (const QStringList *lines : {&s.head, &s.body, &s.tail}) {
        for (const QString &line : *lines)
            collectLetters(line, used);
    }
    for (const char letter :
         {'X', 'W', 'V', 'U', 'S', 'Q', 'P', 'O', 'N', 'M', 'L', 'K', 'J', 'I', 'H', 'G'}) {
        if (!used.contains(QLatin1Char(letter)))
            return QLatin1Char(letter);
    }
    return {};
}

// The bytes the lines take in DOSBox's AUTOEXEC.BAT.
qint64 autoexecBytes(const QStringList &lines)
{
    qint64 bytes = 0;
    for (const QString &line : lines)
        bytes += core::toSingleLine(line).toUtf8().size() + 2;
    return bytes;
}

QString batchText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += core::toSingleLine(line) + QStringLiteral("\r\n");
    return text;
}

// Keeps the section within DOSBox's AUTOEXEC.BAT: when it would not fit, the game's own lines,
// or the whole middle stretch if that is not enough, go into a batch file beside the
// configuration file, which the section mounts, calls and lets go again.
QStringList fitIntoAutoexec(Context &c, const Section &s)
{
    const QStringList whole = s.head + s.body + s.tail;
    const qint64 capacity = core::autoexecCapacity(c.facts);
    const qint64 limit = capacity - EmulatorLinesReserve;
    if (capacity <= 0 || autoexecBytes(whole) <= limit)
        return whole;

    const auto tooLong = [&c]() {
        c.problems << QCoreApplication::translate(
            "ConfigWriter",
            "The [autoexec] section is too long for DOSBox, which may stop at "
            "start with \"Autoexec.bat file overflow\".");
    };
    const QChar letter = freeLetter(s);
    const QString quoted = c.env.batchFolder.isEmpty() || letter.isNull()
        ? QString()
        : quotedFolder(c, c.env.batchFolder, QString(letter) + QLatin1Char(':'));
    if (quoted.isEmpty()) {
        tooLong();
        return whole;
    }
    const QString l = QString(letter).toLower();
    // The batch file's drive is mounted at `mountAt`, by the path of MOUNT: DOS is on a game's
    // drive there. Once secure mode is on, DOSBox would refuse to let that drive go again: it
    // stays mounted then.
    const auto mountOf = [&](qsizetype mountAt) {
        // Before the first line DOS is still on the emulator's own drive.
        const QString mount = mountAt == 0
            ? QStringLiteral("mount")
            : core::systemProgramPath(c.facts, s.systemDriveAfter(mountAt - 1),
                                      QStringLiteral("mount"));
        return mount + QLatin1Char(' ') + l + QLatin1Char(' ') + quoted;
    };
    const auto callOf = [&](qsizetype to) {
        QStringList call = {QStringLiteral("call ") + l + QStringLiteral(":\\")
                            + QLatin1String(AutoexecBatchName)};
        if (s.secureModeAt < 0 || s.secureModeAt >= to)
            call << core::systemProgramPath(c.facts, s.systemDriveAfter(to - 1),
                                            QStringLiteral("mount"))
                    + QStringLiteral(" -u ") + l;
        return call;
    };

    if (s.ownEnd > s.ownBegin) {
        const qsizetype mountAt = s.batchMountAt < 0 ? s.ownBegin : s.batchMountAt;
        const QStringList body = s.body.mid(0, mountAt) + QStringList {mountOf(mountAt)}
            + s.body.mid(mountAt, s.ownBegin - mountAt) + callOf(s.ownEnd) + s.body.mid(s.ownEnd);
        const QStringList shorter = s.head + body + s.tail;
        if (autoexecBytes(shorter) <= limit) {
            c.batchFile = batchText(s.body.mid(s.ownBegin, s.ownEnd - s.ownBegin));
            return shorter;
        }
    }
    const QStringList shortest = s.head + QStringList {mountOf(0)} + callOf(s.body.size()) + s.tail;
    if (autoexecBytes(shortest) > limit)
        tooLong();
    c.batchFile = batchText(s.body);
    return shortest;
}

// The line of the game's own that lets go of `drive`, which the start line runs from.
QString startLetGoText(const QString &line, const QString &drive)
{
    return QCoreApplication::translate(
               "ConfigWriter",
               "The line \"%1\" lets go of drive %2:, which the game's program is started from, "
               "so DOSBox finds nothing to start there. Take the line out; to give %2: another "
               "folder or image, choose it on the game's drive pages.")
        .arg(line, drive.left(1).toUpper());
}

// The language of the run's messages: the translation the [dosbox] section names (Staging's, by
// its name), else the host's.
QString runLanguage(const Context &c)
{
    if (c.env.UseLanguageFile && core::languageFileChosen(c.env.PathToLang)) {
        const QString name = core::stagingLanguageName(c.facts, c.env.PathToLang);
        if (!name.isEmpty())
            return name;
    }
    return c.env.hostLanguage;
}

} // namespace

QString gameKeybLine(const Context &c)
{
    const GameSlot &g = c.w;
    if (!core::takesKeyboardLayout(c.vv) || g.KbdLayoutlistindex != 2
        || c.env.KbdShortname.isEmpty() || core::pc98OnDosboxX(g.machinetype.toString(), c.facts))
        return {};
    return settings::keybCommandForLayout(
        g.kbdlayout.toString(), g.KbdLayoutNmbr, c.env.KbdShortname,
        g.KbdUseCodepage ? QString(g.KbdCodpageString) : QString(), true, c.facts);
}

namespace {

struct SystemDriveMove
{
    QString drive = QStringLiteral("z");
    QString command;
};

// Where the emulator's own drive goes for the run: its letter, and the command that moves it there
// (none where it stays on Z:). Offered and written by the one rule of what the emulator's shell
// takes, as in the editor; a letter the run needs otherwise keeps it on Z:, and the user is told.
SystemDriveMove systemDriveMove(Context &c, const QStringList &mounts, const QStringList &ownLines)
{
    const GameSlot &g = c.w;
    SystemDriveMove move;
    const QString letter = g.DrivesLttrSysFiles.trimmed();
    static const QRegularExpression oneLetter(QStringLiteral("^[A-Ya-y]$"));
    const bool ownLetter = !letter.isEmpty()
        && core::emulatorOwnDriveLetters(c.facts).contains(letter, Qt::CaseInsensitive);
    if (ownLetter && oneLetter.match(letter).hasMatch()) {
        c.changes << QCoreApplication::translate(
                         "ConfigWriter",
                         "The emulator keeps a drive of its own on %1:, so its system files "
                         "stay on Z:.")
                         .arg(letter.toUpper());
    } else if (oneLetter.match(letter).hasMatch()
               && core::knowsShellCommand(c.facts, core::ShellCommand::MountZ)) {
        // A drive of the run keeps its letter: DOSBox would put its own drive over it.
        mounting::MountState taken;
        taken.lines = mounts;
        const bool toolboxThere = letter.compare(toolboxLetter(c), Qt::CaseInsensitive) == 0
            && (taken.hasDriveLine(letter.at(0))
                || (!c.flags.testsMounts && c.flags.startsInformationProgram));
        if (toolboxThere) {
            c.changes << QCoreApplication::translate(
                             "ConfigWriter",
                             "Drive %1: holds the Toolbox, so the system files stay on "
                             "drive Z: for this run. Choose another letter for them in the "
                             "AUTOEXEC editor.")
                             .arg(letter.toUpper());
        } else if (taken.hasDriveLine(letter.at(0))) {
            c.changes << QCoreApplication::translate(
                             "ConfigWriter",
                             "Drive %1: is one of the game's drives, so the system files "
                             "stay on drive Z: for this run. Choose another letter for them "
                             "in the AUTOEXEC editor.")
                             .arg(letter.toUpper());
        } else if (g.RunAutoexec
                   && std::any_of(
                       ownLines.cbegin(), ownLines.cend(), [&letter](const QString &line) {
                           const mounting::DriveCommand cmd = mounting::parseDriveCommand(line);
                           return (cmd.kind == mounting::CommandKind::Mount
                                   || cmd.kind == mounting::CommandKind::ImgMount)
                               && cmd.drive == letter.toLower();
                       })) {
            // Its own drive cannot move onto a letter the game's line mounted first, and the
            // programs named on that letter, secure mode among them, would not be found.
            c.changes << QCoreApplication::translate(
                             "ConfigWriter",
                             "Drive %1: is mounted by one of the game's own lines, so the "
                             "system files stay on drive Z: for this run. Choose another "
                             "letter for them in the AUTOEXEC editor.")
                             .arg(letter.toUpper());
        } else {
            move.command = QStringLiteral("mount -z ") + letter;
            move.drive = letter.toLower();
        }
    }
    return move;
}

// The game's own lines that the run takes, in their order: all but the empty ones and those that
// DOSBox would not run as the user sees them, each of which is told.
QStringList ownLinesOfRun(Context &c, const QStringList &ownLines)
{
    QStringList own;
    // DOSBox reads a line up to its limit and runs what it read: the rest of a longer line
    // (a pasted text, say) would be lost without a word, and the cut line may do otherwise
    // than the whole one (a redirection to another file).
    for (const QString &line : ownLines) {
        if (line.isEmpty())
            continue;
        if (mounting::cutByTheShell(line, c.facts)) {
            c.problems << QCoreApplication::translate(
                              "ConfigWriter",
                              "The line \"%1\" was left out of the run: it is longer than the "
                              "%2 characters of a line that DOSBox reads, and DOSBox would run "
                              "it cut off.")
                              .arg(core::leftWholeCharacters(line, 60) + QChar(0x2026),
                                   QString::number(mounting::commandLineLimit(c.facts) - 1));
            continue;
        }
        // A blank the user sees may be a character DOS reads as other letters (a pasted
        // non-breaking space): the command would fail or name another file. Told, not
        // rewritten, as the user's line is the user's.
        if (const char32_t hidden = mounting::hiddenCharacterOfLine(line); hidden != 0) {
            c.problems << QCoreApplication::translate(
                              "ConfigWriter",
                              "The line \"%1\" was left out of the run: it holds a character "
                              "that looks like a blank or shows nothing (%2), which DOS reads "
                              "as other letters. Type a plain blank in its place, or take the "
                              "character out.")
                              .arg(core::leftWholeCharacters(line, 60),
                                   core::codePointName(hidden));
            continue;
        }
        own << line;
    }
    return own;
}

// The line of the custom date, as the editor shows it (a new game's 0-0-0 is the 1st of January
// 1980), in the form of the DOS country the run's keyboard layout gives; empty where the game
// sets none or the emulator takes none. DOSBox-X's PC-98 machine keeps the host's date whatever
// the command says.
QString customDateLine(const Context &c)
{
    const GameSlot &g = c.w;
    if (g.DbDateWhichToUse != 1 || !core::knowsShellCommand(c.facts, core::ShellCommand::Date)
        || core::pc98OnDosboxX(g.machinetype.toString(), c.facts))
        return {};
    const settings::ShownDate date = settings::shownDate(g.DbDateYear, g.DbDateMonth, g.DbDateDay);
    const bool layouts = core::takesKeyboardLayout(c.vv);
    const QString layout = layouts && g.KbdLayoutlistindex == 2 ? c.env.KbdShortname : QString();
    const bool automatic = layouts && g.KbdLayoutlistindex == 0
        && emulator::keyboardLayoutSetting(0, c.facts, QString()) == QLatin1String("auto");
    return automatic ? core::dosDateCommandForAutomaticLayout(c.facts, runLanguage(c), date.year,
                                                              date.month, date.day)
                     : core::dosDateCommand(c.facts, layout, date.year, date.month, date.day);
}

// Why the game's own drive command `line` is left out of the run: secure mode is on before it,
// by the preference, or as the first of the game's lines that may start a game's file
// (`firstThatStarts`), or after such a line.
QString leftOutUnderSecureModeText(const QString &line, bool byPreference, bool firstThatStarts)
{
    if (firstThatStarts && !byPreference)
        return QCoreApplication::translate(
                   "ConfigWriter",
                   "The line \"%1\" was left out of the run: a file of the game "
                   "could answer its command in place of DOSBox's own program (a "
                   "MOUNT.BAT in the folder DOS is in answers \"mount\"), so secure "
                   "mode goes on before it, and secure mode refuses drive commands.")
            .arg(line);
    if (byPreference)
        return QCoreApplication::translate(
                   "ConfigWriter",
                   "The line \"%1\" was left out of the run: secure mode, which the "
                   "preferences switch on before the game's own lines, refuses "
                   "drive commands.")
            .arg(line);
    return QCoreApplication::translate(
               "ConfigWriter",
               "The line \"%1\" was left out of the run: it comes after the "
               "game's own lines have started a program, where secure mode "
               "refuses drive commands. Move it before them.")
        .arg(line);
}

// The opening lines. The PATH text is a list of DOS folders; any text the user typed goes in.
void writeOpeningLines(Context &c, Section &s)
{
    const GameSlot &g = c.w;
    if (!g.Pathline.isEmpty()) {
        s.head << QStringLiteral("PATH=%PATH%;") + g.Pathline.toString();
        // Kept as typed: the other folders of the text still serve.
        if (const QString hidden = settings::hiddenPathText(g.Pathline.toString());
            !hidden.isEmpty())
            c.problems << hidden;
    }
    if (core::takesDosVersion(c.vv) && g.DosVerCustom)
        s.head << dosVersionLine(g);
}

// The drive commands in `mountCheck`, without those of switched-off drives and of system
// locations; the game's own lines, checked for the same locations, are returned.
QStringList guardedOwnLines(Context &c, mounting::MountState &mountCheck)
{
    const GameSlot &g = c.w;
    mountCheck.cueTrackNames = core::cueTrackNames(c.facts);
    mountCheck.lines = c.flags.Mountlinestr;
    mountCheck.bootLines = c.flags.bootLines;
    // The guard reads the game's lines word for word as DOS will: a tab kept as its glyph
    // separates words as a blank does.
    std::optional<GameSlot> withBlanks;
    for (std::size_t i = 0; i < g.Autoexec.size(); ++i) {
        const QString line = g.Autoexec[i].toString();
        const QString words = core::sameWordsAsDos(line);
        if (words == line)
            continue;
        if (!withBlanks)
            withBlanks = g;
        withBlanks->Autoexec[i] = words;
    }
    const QStringList ownLines = mounting::guardSystemLocations(
        mountCheck, withBlanks ? *withBlanks : g, c.env.home,
        platform::sandboxHolds() ? mounting::SandboxHolds::Yes : mounting::SandboxHolds::No);
    c.problems << mountCheck.problems;
    return ownLines;
}

// The drives of the run, then its sound devices' lines and its keyboard layout.
void writeDrivesAndDevices(Context &c, Section &s, const QStringList &mounts)
{
    const GameSlot &g = c.w;
    if (c.variantIs(EmulatorVariant::Vadi))
        s.body << vadiTaskLines(c, mounts);
    else
        s.body << mounts;

    if (!c.flags.testsMounts) {
        const QString mixer = settings::mixerCommand(g, c.facts);
        if (!mixer.isEmpty())
            s.body << mixer;
        if (g.gus)
            s.body << gusLines(c, mounts);
    }

    // Keyboard layout with its code page. A code page the emulator has no file for would leave
    // the layout of the [dos] section alone with an error; without the line that layout loads
    // with its usual code page. A layout the emulator loads only with a code page (Staging's
    // fo, ml, yu) gets the first one of its group that loads, and one the [dos] setting alone
    // does not load (Staging's nl) gets its own line. DOSBox-X's PC-98 machine has no keyb.
    if (const QString keyb = gameKeybLine(c); !keyb.isEmpty())
        s.body << keyb;
}

// The lines down to the game's folder, where the run starts there; returns the host folder DOS is
// in when the game's own lines begin, where it is known: the game folder, or the root of drive C,
// when drive C is a folder.
QString changeDownToGame(Context &c, Section &s, const mounting::MountState &mountCheck,
                         const QStringList &mounts)
{
    const GameSlot &g = c.w;
    // A game that boots its drive C has no DOS drive C to change down in; a game on floppy alone
    // starts on A:, where the folders of its drive C are not.
    const bool startsOnFloppy = !mountCheck.hasDriveLine(u'c')
        && mountCheck.lines.contains(QStringLiteral("A:"), Qt::CaseInsensitive);
    QString currentFolder;
    if ((mountCheck.bootLines.isEmpty() || mountCheck.hasDriveLine(u'c')) && !startsOnFloppy) {
        const QStringList down = driveChangeLines(c);
        s.body << down;
        QString lastDrive;
        for (const QString &line : std::as_const(s.body)) {
            if (changesDrive(line))
                lastDrive = line.trimmed().left(1).toLower();
        }
        const auto driveC = std::find_if(mounts.begin(), mounts.end(), [](const QString &line) {
            return mounting::mountedDrive(line) == QLatin1String("c");
        });
        if (lastDrive == QLatin1String("c") && driveC != mounts.end()) {
            currentFolder = down.isEmpty()
                ? mounting::mountedFolder(*driveC, c.env.home)
                : mounting::fullHostPath(g.PathToGameFldr.toString(), c.env.home);
        }
    }
    return currentFolder;
}

// The Toolbox information program runs from the Toolbox drive, mounted here unless the run
// mounts it already.
void mountToolboxForInformation(Context &c, Section &s, const mounting::MountState &mountCheck,
                                const QStringList &mounts)
{
    if (!c.flags.testsMounts && c.flags.startsInformationProgram) {
        mounting::MountState mounted;
        mounted.lines = mounts;
        mounted.bootLines = mountCheck.bootLines;
        const QString letter = toolboxLetter(c);
        if (!mounted.hasDriveLine(letter.at(0))) {
            const QString quoted = quotedFolder(c, c.env.PathToToolbox, c.env.MountToolboxasdrive);
            if (!quoted.isEmpty())
                s.body << QStringLiteral("mount ") + letter + QLatin1Char(' ') + quoted;
        }
    }
}

// Where among the game's own lines `own` secure mode goes on: before the first, by the
// preference; else before the first that may start a game's file; else after them all.
qsizetype secureModeBefore(const Context &c, const QStringList &own, const QString &currentFolder,
                           const QString &secureMode, bool secureByPreference)
{
    qsizetype secureAt = own.size();
    if (secureByPreference) {
        secureAt = 0;
    } else if (!secureMode.isEmpty()) {
        // A command that a file of the current folder answers starts that file: with such a file
        // there, or where the folder is not known, the line counts as a start.
        QString folder = currentFolder;
        for (qsizetype i = 0; i < own.size(); ++i) {
            if (mounting::mayStartGameFile(own.at(i), folder, c.facts)) {
                secureAt = i;
                break;
            }
            if (!mounting::keepsCurrentFolder(own.at(i)))
                folder.clear();
        }
    }
    return secureAt;
}

// The letter a MOUNT or IMGMOUNT line mounts, lower case; empty for any other line.
QString mountedLetter(const mounting::DriveCommand &cmd)
{
    const bool mounts
        = cmd.kind == mounting::CommandKind::Mount || cmd.kind == mounting::CommandKind::ImgMount;
    return mounts && cmd.drive.size() == 1 && cmd.drive.at(0) >= u'a' && cmd.drive.at(0) <= u'z'
        ? cmd.drive
        : QString();
}

// The drives the lines written so far leave: the letters they hold, the drive DOS is on, and the
// letters a "mount -u" let go.
struct DriveTrail
{
    // DOSBox mounts no drive over another and says so only inside DOS: a game's own line to a
    // letter the run's drives or a line above hold leaves that drive as it was. Told before the
    // run, the line kept as the user's; a "mount -u" above lets the letter go.
    QString heldLetters;
    // A "mount -u" of the drive the start line runs from (the drive DOS is on, or the Toolbox
    // drive of the information program) leaves DOSBox nothing to start, said only inside DOS:
    // told with the start, unless a line after it mounts the letter again or changes drive. A
    // boot never comes back to the start line.
    QString currentDrive;
    QHash<QString, QString> letGo; // letter, the line that let it go
    QString currentLetGo;
    bool boots = false;

    void holds(const mounting::DriveCommand &cmd)
    {
        if (const QString letter = mountedLetter(cmd);
            !letter.isEmpty() && !heldLetters.contains(letter))
            heldLetters += letter;
        if (!cmd.unmounted.isEmpty())
            heldLetters.remove(cmd.unmounted);
    }

    void follows(const QString &line, const mounting::DriveCommand &cmd)
    {
        if (changesDrive(line)) {
            currentDrive = changedDrive(line);
            currentLetGo.clear();
        }
        if (!cmd.unmounted.isEmpty() && !boots) {
            letGo.insert(cmd.unmounted, line);
            if (cmd.unmounted == currentDrive)
                currentLetGo = line;
        }
        if (const QString letter = mountedLetter(cmd); !letter.isEmpty()) {
            letGo.remove(letter);
            if (letter == currentDrive)
                currentLetGo.clear();
        }
    }
};

// The trail of the lines in `body`, which come before the game's own.
DriveTrail driveTrailOf(const QStringList &body, const mounting::MountState &mountCheck)
{
    DriveTrail trail;
    trail.boots = !mountCheck.bootLines.isEmpty();
    for (const QString &line : body) {
        trail.holds(mounting::parseDriveCommand(line));
        if (changesDrive(line))
            trail.currentDrive = changedDrive(line);
    }
    return trail;
}

// One of the game's own lines into the body. The glyphs of control bytes (an imported
// AUTOEXEC.BAT keeps ESC so) stand for those bytes, which no line of the file can hold: the writer
// leaves them out, as it always has, rather than hand DOS the glyphs' own characters. The run is
// given the places of the drive commands the file keeps, and only those.
void keepOwnLine(Context &c, Section &s, DriveTrail &trail, const QString &line)
{
    const QString written = core::withControlCharacters(line);
    s.body << written;
    const mounting::DriveCommand cmd = mounting::parseDriveCommand(written);
    if (const QString letter = mountedLetter(cmd);
        !letter.isEmpty() && trail.heldLetters.contains(letter))
        c.problems << QCoreApplication::translate(
                          "ConfigWriter",
                          "The line \"%1\" mounts no drive: drive %2: is mounted already "
                          "when it runs, and DOSBox mounts no drive over another, so %2: "
                          "stays as it was. Give the line a free letter, or choose its "
                          "folder or image for %2: on the game's drive pages.")
                          .arg(line, cmd.drive.toUpper());
    trail.holds(cmd);
    trail.follows(line, cmd);
    if (mounting::isDriveCommand(written)) {
        c.gameDriveLines << written;
        // A hard disk this DOSBox refuses leaves the line's drive missing, said only inside
        // DOS: told before the run, the line kept as the user's.
        if (const QString refused = mounting::ownHardDiskRefusal(line, c.env.home, c.facts);
            !refused.isEmpty())
            c.problems << refused;
    }
}

// The line that starts the Toolbox information program. A batch program started without "call"
// would never come back for "call exit". Our own DB-INFO.BAT stands in for an information program
// the copy does not hold.
void startInformationProgram(Context &c, Section &s, const DriveTrail &trail)
{
    const GameSlot &g = c.w;
    const QString copy = mounting::fullHostPath(c.env.PathToToolbox, c.env.home);
    const bool withoutTolbrek = !copy.isEmpty() && QFileInfo(copy).isDir()
        && mounting::findInFolder(copy, QStringLiteral("TOLBREK.EXE")).isEmpty();
    if (const QString line = trail.letGo.value(toolboxLetter(c).toLower()); !line.isEmpty())
        c.problems << startLetGoText(line, toolboxLetter(c));
    if (sameText(g.GameTitle, "db-info.bat") || withoutTolbrek)
        s.tail << QStringLiteral("call ") + c.env.MountToolboxasdrive
                + QStringLiteral("db-info.bat");
    else
        s.tail << c.env.MountToolboxasdrive + QStringLiteral("tolbrek.exe");
}

// The lines that start the game's program, where the run starts one; whether it does.
bool startGameProgram(Context &c, Section &s, const DriveTrail &trail)
{
    const GameSlot &g = c.w;
    const QString program = c.flags.startsProgram && !g.GameExefile.isEmpty()
        ? startProgramName(c, g.GameExefile.toString())
        : QString();
    if (program.isEmpty())
        return false;
    // Right before the game, so that the memory it holds back is below the game.
    if (g.UseLoadfix)
        s.tail << QStringLiteral("loadfix -") + QString::number(core::loadfixFor(g.Loadfix));
    // The line is a batch line: "%" is doubled, as on the command-line route.
    QString start = QStringLiteral("call ") + program;
    const QString parameters = startParameters(g);
    start += parameters;
    if (const QString cut = cutParametersText(program, parameters); !cut.isEmpty())
        c.problems << cut;
    if (const QString hidden = hiddenParametersText(program, parameters); !hidden.isEmpty())
        c.problems << hidden;
    if (!trail.currentLetGo.isEmpty())
        c.problems << startLetGoText(trail.currentLetGo, trail.currentDrive);
    s.tail << start;
    return true;
}

// The end of the section: what the run starts, and its quitting with it. Secure mode goes on
// before the start where the game's own lines did not switch it on.
void writeStartLines(Context &c, Section &s, const DriveTrail &trail, const QString &secureMode,
                     bool secureOn)
{
    if (c.flags.testsMounts) {
        // The test shows the drives DOSBox mounted, waits for a key and ends.
        s.tail << QStringLiteral("mount") << QStringLiteral("pause") << QStringLiteral("exit");
        return;
    }
    bool started = false;
    if (c.flags.startsInformationProgram) {
        startInformationProgram(c, s, trail);
        started = true;
    } else {
        started = startGameProgram(c, s, trail);
    }
    // Quitting with the program: a run that started none leaves the user at the prompt.
    if (started && c.env.QuitDbwhengquits)
        s.tail << QStringLiteral("call exit");
    if (started && !secureOn && !secureMode.isEmpty())
        s.tail.prepend(secureMode);
}

} // namespace

void writeAutoexecBody(Context &c)
{
    const GameSlot &g = c.w;
    Section s;

    writeOpeningLines(c, s);

    mounting::MountState mountCheck;
    const QStringList ownLines = guardedOwnLines(c, mountCheck);
    const QStringList mounts = mountCheck.lines;

    writeDrivesAndDevices(c, s, mounts);
    const QString currentFolder = changeDownToGame(c, s, mountCheck, mounts);
    if (c.env.AddPauseAfterMountVar)
        s.body << QStringLiteral("pause");

    // The emulator's own drive may move to another letter; its programs move with it.
    const SystemDriveMove systemMove = systemDriveMove(c, mounts, ownLines);
    const QString &systemDrive = systemMove.drive;
    const QString &moveSystemDrive = systemMove.command;

    mountToolboxForInformation(c, s, mountCheck, mounts);

    // Secure mode refuses MOUNT, IMGMOUNT, BOOT and CONFIG's writing of files from where it is
    // switched on, and nothing can switch it off again. Every run switches it on before anything
    // that a game's file could be starts: right before the game's program, or before the first of
    // the game's own lines that starts a program (a game's batch file could mount anything). The
    // preference switches it on before the first of the game's own lines. A boot never returns
    // to DOS, so a game that boots keeps its drive commands and gets none.
    const QString secureMode = core::takesSecureMode(c.vv) && mountCheck.bootLines.isEmpty()
        ? core::secureModeCommand(c.facts, systemDrive)
        : QString();
    const bool secureByPreference = !secureMode.isEmpty() && c.env.Securemode;

    s.ownBegin = s.body.size();
    const QStringList own = g.RunAutoexec ? ownLinesOfRun(c, ownLines) : QStringList();
    const qsizetype secureAt
        = secureModeBefore(c, own, currentFolder, secureMode, secureByPreference);
    DriveTrail trail = driveTrailOf(s.body, mountCheck);
    for (qsizetype i = 0; i < secureAt; ++i)
        keepOwnLine(c, s, trail, own.at(i));
    // DOSBox's own drive moves before secure mode, which would refuse the move.
    if (!moveSystemDrive.isEmpty()) {
        s.moveAt = s.body.size();
        s.movedTo = systemDrive;
        s.body << moveSystemDrive;
    }
    bool secureOn = false;
    if (secureAt < own.size() || secureByPreference) {
        s.secureModeAt = s.body.size();
        s.body << secureMode;
        secureOn = true;
    }
    // By the preference secure mode goes on before the game's lines, also where they move into
    // a batch file: only they go there, after the line that mounts its drive.
    if (secureByPreference) {
        s.batchMountAt = s.ownBegin;
        s.ownBegin = s.body.size();
    }
    for (qsizetype i = secureAt; i < own.size(); ++i) {
        const QString &line = own.at(i);
        if (mounting::secureModeRefuses(line)) {
            c.problems << leftOutUnderSecureModeText(line, secureByPreference, i == secureAt);
            continue;
        }
        keepOwnLine(c, s, trail, line);
    }
    s.ownEnd = s.body.size();

    if (const QString date = customDateLine(c); !date.isEmpty())
        s.body << date;

    // Booting leaves DOSBox's shell for good: whatever is to run must have run before.
    s.body << mountCheck.bootLines;

    writeStartLines(c, s, trail, secureMode, secureOn);

    nameSystemPrograms(c, s);
    for (const QString &line : fitIntoAutoexec(c, s))
        c.out.text(line);
}

} // namespace emulator::conf
