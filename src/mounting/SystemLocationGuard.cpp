#include "mounting/SystemLocationGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/AppSupportFolders.h"
#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "data/SettingsLines.h"
#include "mounting/DosShellWords.h"
#include "mounting/DriveCommandWords.h"
#include "mounting/GuardTexts.h"
#include "mounting/ImageScan.h"
#include "mounting/LinkWalk.h"
#include "mounting/MountPaths.h"
#include "mounting/MountState.h"
#include "mounting/RamDisk.h"
#include "mounting/RefusedPlaces.h"
#include "platform/PathForms.h"
#include "platform/Sandbox.h"
#include "platform/SystemLocations.h"

namespace mounting {

namespace {

// `path` with its links resolved where it exists, else as it is.
QString realOr(const QString &path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

UserPlaces resolvedPlaces(UserPlaces p)
{
    for (QString *folder :
         {&p.home, &p.configHome, &p.cacheHome, &p.dataHome, &p.runtimeDir, &p.xauthority}) {
        if (!folder->isEmpty())
            *folder = realOr(*folder);
    }
    return p;
}

// What the drive commands of one run are judged against: the user's places as written and with
// their links resolved, whether a sandbox holds the run, the places of the game its own lines
// must keep to, and the places that are no drive but that a run reaches (the captures folder).
struct Judge
{
    QString home;
    UserPlaces places;
    UserPlaces realPlaces;
    bool sandboxed = false;
    std::optional<GamePlaces> gamePlaces;
    GamePlaces realGamePlaces;
    // Places a run writes that are none of its drives: no link of a drive may lead there.
    QStringList privatePlaces;
    // Where a sandbox holds the run, a drive that holds the game folder among others (drive C a
    // level above it) is walked from the game folder down: the walk through a whole library would
    // cost every start its time, and the links a game brings are in its own folder.
    QString gameFolder;
    // How the emulator of the run finds a cue sheet's tracks; none for the emulator chosen now.
    std::optional<core::CueTrackNames> cueTrackNames;

    Judge(const QString &h, SandboxHolds holds)
        : home(h)
        , places(UserPlaces::of(h))
        , realPlaces(resolvedPlaces(places))
        , sandboxed(holds == SandboxHolds::Yes
                    || (holds == SandboxHolds::Asked && platform::sandboxHolds()))
    {
    }

    void keepToGamePlaces(const GamePlaces &game)
    {
        gamePlaces = game;
        realGamePlaces = {};
        for (const QString &folder : game.folders)
            realGamePlaces.folders << realOr(folder);
        for (const QString &image : game.images)
            realGamePlaces.images << realOr(image);
    }
};

// The place a path names, or the place it leads to through a link on its way.
RefusedPlace refusedPath(const QString &path, const Judge &judge)
{
    if (const RefusedPlace place = refusedPlace(path, judge.places); place.refused())
        return place;
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty() && real != path)
        return refusedPlace(real, judge.realPlaces);
    return {};
}

// The system's folders a run reads where no sandbox holds it, which a link may lead to.
bool inReadOnlySystem(const QString &path)
{
    for (const char *folder : {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
        if (platform::isInsideFolder(path, QLatin1String(folder)))
            return true;
    }
    return false;
}

// Links inside a folder that DOS gets as a drive: DOS follows them, into wherever they lead. The
// first link that leads to a refused place, and that place; nothing when there is none. Where a
// sandbox holds the run, only the places no game needs and the program's data count: the sandbox
// keeps the run from the others. Where none does, a link that leads out of the game's own places
// (the system, to read, aside) counts too. In every mode a link into a place the run writes that is
// no drive (the captures folder) counts, whether or not that place is there yet. The walk does not
// follow the links themselves: each is judged by where it leads.
struct RefusedLink
{
    QString link;
    RefusedPlace place;
    QString outsideGame; // where the link leads, out of the game's places
    QString target; // where the link leads, which is, lies in or holds the place
};

// Whether a link to `real`, which is on none of the game's drives, gives DOS only what a game's
// own line could: an image the user chose for the game, which is one.
bool linkGivesAnImage(const QString &real, const GamePlaces &places)
{
    if (!places.images.contains(real))
        return false;
    return imageFault(real, ImageMedium::Disk) == ImageFault::None
        || imageFault(real, ImageMedium::Cd) == ImageFault::None;
}

RefusedLink refusedLinkIn(QString folder, const Judge &judge)
{
    if (judge.sandboxed && !judge.gameFolder.isEmpty() && judge.gameFolder != folder
        && platform::isInsideFolder(judge.gameFolder, folder))
        folder = judge.gameFolder;
    const QFileInfo top(folder);
    if (!top.isDir() || top.isSymLink())
        return {};
    // The walk is whole before any link is judged: where the user stops it, what the folder
    // holds is not known, and DOS gets none of it.
    const QString walked = QDir::cleanPath(folder);
    const std::optional<QList<FoundLink>> links = walkForLinks(QFile::encodeName(walked));
    if (!links)
        return {{}, {walked, PlaceKind::NotLookedThrough}, {}, walked};
    RefusedLink found;
    const auto refuses = [&](const FoundLink &link) {
        const QString &real = link.destination;
        if (real.isEmpty())
            return false;
        const QString linkPath = QFile::decodeName(link.path);
        RefusedPlace place = refusedPlace(real, judge.realPlaces);
        // The sandbox gives every run a part of the data folder (its configuration file, the
        // emulator's settings), which a link would lead DOS to.
        if (judge.sandboxed && !noGameNeeds(place.kind) && place.kind != PlaceKind::ProgramData)
            place = placeNoGameNeeds(real, judge.realPlaces);
        if (place.refused()) {
            found = {linkPath, place, {}, real};
            return true;
        }
        // A place that is also a drive of the game is there as a drive anyway.
        const bool onADrive
            = judge.gamePlaces && insideGamePlaces(real, judge.realGamePlaces, false);
        for (const QString &own : judge.privatePlaces) {
            if (!onADrive
                && (platform::isInsideFolder(real, own)
                    || platform::isInsideFolder(real, realOr(own)))) {
                found = {linkPath, {real, PlaceKind::RunFolder}, {}, real};
                return true;
            }
        }
        if (!judge.sandboxed && judge.gamePlaces && !inReadOnlySystem(real) && !onADrive
            && !linkGivesAnImage(real, judge.realGamePlaces)) {
            found = {linkPath, {}, real, {}};
            return true;
        }
        return false;
    };
    for (const FoundLink &link : *links) {
        if (refuses(link))
            break;
    }
    return found;
}

// What a drive command (already expanded as the shell expands it) gives DOS that it must not: a
// refused place one of its paths is or leads to, a link in the folder it mounts that leads to
// one, or, for a game's own line the guard alone holds, a path outside the game's places.
struct DriveVerdict
{
    RefusedPlace place;
    QString link;
    QString outsideGame; // the path that lies outside the game's places
    QString linkTarget; // where `link` leads; without a link, the path the line names
    // A path that is no disk image of the kind the line asks for, and why.
    QString notImage;
    ImageFault fault = ImageFault::None;
    CueTrack track;
    // An image the user did not choose for the game, of the kind `medium`; whether it lies beside
    // one that was chosen.
    QString notChosen;
    ImageMedium medium = ImageMedium::Disk;
    bool besideChosen = false;
};

DriveVerdict judgeDriveCommand(const DriveCommand &cmd, const Judge &judge)
{
    const QStringList paths = hostPaths(cmd, judge.home);
    for (const QString &path : paths) {
        if (const RefusedPlace place = refusedPath(path, judge); place.refused()) {
            DriveVerdict verdict;
            verdict.place = place;
            verdict.linkTarget = path;
            return verdict;
        }
    }
    if (cmd.kind == CommandKind::Mount && !paths.isEmpty()) {
        RefusedLink link = refusedLinkIn(paths.first(), judge);
        if (!link.link.isEmpty() || link.place.refused()) {
            DriveVerdict verdict;
            verdict.place = std::move(link.place);
            verdict.link = std::move(link.link);
            verdict.outsideGame = std::move(link.outsideGame);
            verdict.linkTarget = std::move(link.target);
            return verdict;
        }
    }
    // A CD's cue sheet gives DOS every file its FILE lines name: only tracks beside it, read
    // whole.
    const ImageMedium medium = imageMediumOf(cmd);
    if (cmd.kind == CommandKind::ImgMount && medium == ImageMedium::Cd) {
        for (const QString &path : paths) {
            if (!path.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive))
                continue;
            DriveVerdict verdict;
            verdict.notImage = path;
            verdict.medium = medium;
            if (readCueSheet(path).tooLarge) {
                verdict.fault = ImageFault::SheetTooLarge;
                return verdict;
            }
            if (CueTrack bad
                = firstBadTrack(cueSheetTrackFiles(path, cueTrackNamesOr(judge.cueTrackNames)));
                bad.fault != TrackFault::None) {
                verdict.fault = ImageFault::BadTrack;
                verdict.track = std::move(bad);
                return verdict;
            }
        }
    }
    DriveVerdict verdict;
    if (judge.gamePlaces) {
        const bool image = cmd.kind != CommandKind::Mount;
        for (const QString &path : paths) {
            const QString real = QFileInfo(path).canonicalFilePath();
            if (!insideGamePlaces(path, *judge.gamePlaces, image)
                || (!real.isEmpty() && !insideGamePlaces(real, judge.realGamePlaces, image))) {
                // An image DOS gets is one the user chose, never one that only lies near it.
                if (image) {
                    verdict.notChosen = path;
                    verdict.medium = medium;
                    verdict.besideChosen = besideChosenImage(path, *judge.gamePlaces);
                } else {
                    verdict.outsideGame = path;
                }
                return verdict;
            }
            // Every image DOS gets is judged by its bytes, a chosen one as well as one on a drive
            // of the game: an emulator handed a file that is none may fail at its start.
            if (!image)
                continue;
            // A missing image is told as such (missingHostPaths) and mounts nothing.
            if (const QFileInfo info(path); !info.exists() && !info.isSymLink())
                continue;
            verdict.fault = imageFault(path, medium, cueTrackNamesOr(judge.cueTrackNames));
            if (verdict.fault != ImageFault::None) {
                verdict.notImage = path;
                verdict.medium = medium;
                return verdict;
            }
        }
    }
    return verdict;
}

// The programs of DOSBox that give DOS a drive or write a file of the computer.
enum class EmulatorProgram { None, Drive, Config, ImgMake };

EmulatorProgram emulatorProgram(const QString &word)
{
    if (commandKind(word) != CommandKind::None)
        return EmulatorProgram::Drive;
    QString name = word.toLower();
    name = name.mid(
        std::max({name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')),
                  name.lastIndexOf(QLatin1Char(':'))})
        + 1);
    for (const char *extension : {".com", ".exe"}) {
        if (name.endsWith(QLatin1String(extension)))
            name.chop(4);
    }
    if (name == QLatin1String("config"))
        return EmulatorProgram::Config;
    if (name == QLatin1String("imgmake"))
        return EmulatorProgram::ImgMake;
    return EmulatorProgram::None;
}

// Whether the line names one of DOSBox's drive or file-writing programs other than as the plain
// command it runs: a file of the emulator's own drive ("z:\mount.com", "z:*.*", or a change to
// that drive), one of those programs as a file ("mount.com"), or, where the line could run it or
// write it into a file (behind IF, CALL, FOR, a pipe, as a program's argument, in an ECHO into a
// file), its bare name.
bool namesEmulatorProgram(const QString &expanded, const ShellLine &shell,
                          const ShellCommandWords &command, const QSet<QChar> &systemDrives)
{
    const bool quiet = !shell.piped
        && (command.name == QLatin1String("rem")
            || (command.name == QLatin1String("echo") && !shell.writesFile));
    if (command.name == QLatin1String("rem") && !shell.piped)
        return false;
    for (const QString &word : nameWords(expanded)) {
        if (word.size() >= 2 && word.at(1) == QLatin1Char(':')
            && systemDrives.contains(word.at(0).toLower()))
            return true;
        const QString lower = word.toLower();
        const bool asFile = lower.contains(QLatin1Char('.'));
        if (asFile && emulatorProgram(lower) != EmulatorProgram::None)
            return true;
        if (!quiet && !asFile
            && (emulatorProgram(lower) != EmulatorProgram::None || lower == QLatin1String("set")))
            return true;
    }
    return false;
}

// Whether the arguments of CONFIG make it write a file of the computer: its settings
// ("-writeconf", "-wc", "-wcp", "-wcd" and their kinds) or its messages ("-writelang", "-wl").
bool configWritesFile(const QString &arguments)
{
    for (const QString &word : dosboxArguments(arguments)) {
        if (word.size() >= 2 && (word.at(0) == QLatin1Char('-') || word.at(0) == QLatin1Char('/'))
            && word.at(1).toLower() == QLatin1Char('w'))
            return true;
    }
    return false;
}

// Whether any of the lines has a GOTO, which can run the lines after a label once more.
bool hasJump(const QStringList &lines)
{
    for (const QString &line : lines) {
        for (const QString &word : nameWords(line)) {
            if (word.compare(QLatin1String("goto"), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// Whether DOSBox's reader of the configuration file takes the line as the start of a section:
// the line loses its blanks first, and DOSBox-X takes any "[" there, known section or not.
bool opensSection(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char('['));
}

// The settings whose value is a folder or a file of the computer, which DOSBox then reads or
// writes: captures, key-mapper file, language, log, save states, shaders, fonts, sound fonts and
// ROM folders, and the serial and parallel ports that can write to a file.
bool isHostPathSetting(const QString &name)
{
    static const QSet<QString> names
        = {QStringLiteral("captures"),        QStringLiteral("capture_dir"),
           QStringLiteral("mapperfile"),      QStringLiteral("mapperfile_sdl1"),
           QStringLiteral("mapperfile_sdl2"), QStringLiteral("language"),
           QStringLiteral("logfile"),         QStringLiteral("savefile"),
           QStringLiteral("glshader"),        QStringLiteral("pixelshader"),
           QStringLiteral("soundfont"),       QStringLiteral("romdir"),
           QStringLiteral("phonebookfile"),   QStringLiteral("docpath"),
           QStringLiteral("fontpath"),        QStringLiteral("font"),
           QStringLiteral("fontbold"),        QStringLiteral("fontital"),
           QStringLiteral("fontboit"),        QStringLiteral("fontxsbcs"),
           QStringLiteral("fontxsbcs16"),     QStringLiteral("fontxsbcs24"),
           QStringLiteral("fontxdbcs"),       QStringLiteral("fontxdbcs14"),
           QStringLiteral("fontxdbcs24"),     QStringLiteral("fluid.soundfont")};
    static const QRegularExpression port(QStringLiteral("^(serial|parallel)[1-9]$"));
    const QString lower = name.toLower();
    return names.contains(lower) || port.match(lower).hasMatch();
}

// Whether CONFIG's arguments set one of those settings ("-set", "-setprop", in any letter case).
bool configSetsHostPath(const QString &arguments)
{
    static const QRegularExpression separators(QStringLiteral("[\\s\"=.]+"));
    const QStringList words = arguments.split(separators, Qt::SkipEmptyParts);
    const bool sets = std::any_of(words.begin(), words.end(), [](const QString &word) {
        return word.size() > 1 && (word.at(0) == QLatin1Char('-') || word.at(0) == QLatin1Char('/'))
            && (word.mid(1).compare(QLatin1String("set"), Qt::CaseInsensitive) == 0
                || word.mid(1).compare(QLatin1String("setprop"), Qt::CaseInsensitive) == 0);
    });
    return sets && std::any_of(words.begin(), words.end(), isHostPathSetting);
}

// A line of the [autoexec] section judged as a drive command: it goes through the batch reader
// first, as every line of the section does, and loses its redirections.
DriveVerdict judgeLine(const QString &line, const Judge &judge)
{
    bool unknown = false;
    const QString expanded = batchExpanded(line, {}, unknown);
    return judgeDriveCommand(parseDriveCommand(withoutRedirections(expanded).command, true), judge);
}

// The game's own lines judged one after the other, as DOSBox's shell will run them: expanded by
// the batch reader with the variables the SET lines before give, their redirections taken away.
// Each line goes through the rules below in turn until one keeps it or leaves it out. What cannot
// be judged that way, because it runs behind a condition, a call, a loop or a pipe, or reaches
// DOSBox's own programs by another way than their plain command, is left out: the guard fails
// closed. What a line leaves for those after it (the variables, the letters of DOSBox's own
// drive, a label a GOTO can return to) is kept here.
class OwnLinesJudge
{
public:
    OwnLinesJudge(const QStringList &cleaned, const QString &systemDrive, const Judge &judge)
        : m_lines(cleaned)
        , m_judge(judge)
        , m_jumps(hasJump(cleaned))
    {
        if (const QString letter = systemDrive.trimmed();
            letter.size() == 1 && letter.at(0).isLetter())
            m_systemDrives.insert(letter.at(0).toLower());
    }

    std::optional<LeftOutLine> judge(qsizetype index)
    {
        const QString &text = m_lines.at(index);
        if (text.trimmed().isEmpty())
            return std::nullopt;
        Line line;
        line.index = index;
        line.text = text;
        line.expanded = batchExpanded(text, m_env, line.unknown);
        line.shell = withoutRedirections(line.expanded);
        line.command = shellCommand(line.shell.command);
        if (line.command.name == QLatin1String(":"))
            m_afterLabel = m_afterLabel || m_jumps;
        // A line after such a label may run again after a later SET: what it gives is not known.
        line.plain = !line.shell.piped && !m_afterLabel;

        m_out.reset();
        for (const Rule rule :
             {&OwnLinesJudge::opensASection, &OwnLinesJudge::setsAVariable,
              &OwnLinesJudge::givesADrive, &OwnLinesJudge::runsConfig, &OwnLinesJudge::makesAnImage,
              &OwnLinesJudge::setsAHostPath, &OwnLinesJudge::reachesTheEmulatorsPrograms}) {
            if ((this->*rule)(line) != Verdict::Passes)
                break;
        }
        return std::move(m_out);
    }

private:
    struct Line
    {
        qsizetype index = 0;
        QString text; // as the configuration file holds it
        QString expanded; // as the batch reader hands it to the shell
        ShellLine shell;
        ShellCommandWords command;
        bool unknown = false; // a value went in that is not known here
        bool plain = false; // it runs once, as written: no pipe, no label a GOTO returns to
    };
    enum class Verdict { Passes, Kept, LeftOut };
    using Rule = Verdict (OwnLinesJudge::*)(const Line &);

    Verdict leaveOut(const Line &line, LeftOutReason reason, const QString &location = {},
                     const QString &link = {}, PlaceKind place = PlaceKind::System,
                     const QString &linkTarget = {})
    {
        m_out = LeftOutLine {line.index, reason, location, link, place, linkTarget, {}, {}, {}, {}};
        return Verdict::LeftOut;
    }

    // "[" first: DOSBox reads the line as the start of a section of its configuration.
    Verdict opensASection(const Line &line)
    {
        return opensSection(line.text) ? leaveOut(line, LeftOutReason::OpensSection)
                                       : Verdict::Passes;
    }

    // SET gives the lines after it their variables; one that may run otherwise than once, as
    // written, gives them values not known here.
    Verdict setsAVariable(const Line &line)
    {
        if (line.command.name != QLatin1String("set"))
            return Verdict::Passes;
        static const QRegularExpression assignment(QStringLiteral("^\\s*([^=]+)=(.*)$"));
        const QRegularExpressionMatch m = assignment.match(line.command.arguments);
        if (!m.hasMatch())
            return Verdict::Kept; // shows a variable, sets none
        if (!line.plain)
            return leaveOut(line, LeftOutReason::NotPlain);
        // SET keeps blanks before "=" in the name; only those before the name go.
        const QString name = m.captured(1).toUpper();
        // DOSBox 0.74 and Staging drop a line that starts with "%" as they read the file;
        // DOSBox-X runs it: either may hold.
        bool valueUnknown = line.unknown || line.text.trimmed().startsWith(QLatin1Char('%'));
        const QString value = setExpanded(m.captured(2), m_env, valueUnknown);
        if (value.isEmpty()) {
            m_env.values.remove(name);
            m_env.unknown.remove(name);
        } else {
            m_env.values.insert(name, value);
            if (valueUnknown)
                m_env.unknown.insert(name);
            else
                m_env.unknown.remove(name);
        }
        return Verdict::Kept;
    }

    // MOUNT, IMGMOUNT and BOOT: judged by the places they give DOS.
    Verdict givesADrive(const Line &line)
    {
        if (emulatorProgram(line.command.name) != EmulatorProgram::Drive)
            return Verdict::Passes;
        if (!line.plain)
            return leaveOut(line, LeftOutReason::NotPlain);
        const DriveCommand cmd = parseDriveCommand(line.shell.command, true);
        if (cmd.kind == CommandKind::None) {
            // "mount -z y" moves DOSBox's own drive, and its programs with it.
            static const QRegularExpression moveZ(QStringLiteral("-z\\s+([A-Za-z])"),
                                                  QRegularExpression::CaseInsensitiveOption);
            if (const QRegularExpressionMatch m = moveZ.match(line.command.arguments); m.hasMatch())
                m_systemDrives.insert(m.captured(1).at(0).toLower());
        }
        if (line.unknown)
            return leaveOut(line, LeftOutReason::UnknownVariable);
        const DriveVerdict verdict = judgeDriveCommand(cmd, m_judge);
        if (verdict.place.refused())
            return leaveOut(line, LeftOutReason::SystemLocation, verdict.place.location,
                            verdict.link, verdict.place.kind, verdict.linkTarget);
        if (!verdict.outsideGame.isEmpty())
            return leaveOut(line, LeftOutReason::OutsideGamePlaces, verdict.outsideGame,
                            verdict.link);
        if (!verdict.notChosen.isEmpty()) {
            leaveOut(line, LeftOutReason::NotChosen, verdict.notChosen);
            m_out->medium = verdict.medium;
            m_out->besideChosen = verdict.besideChosen;
            return Verdict::LeftOut;
        }
        if (verdict.fault != ImageFault::None) {
            leaveOut(line, LeftOutReason::NotAnImage, verdict.notImage);
            m_out->fault = verdict.fault;
            m_out->track = verdict.track;
            m_out->medium = verdict.medium;
            return Verdict::LeftOut;
        }
        return Verdict::Kept;
    }

    // CONFIG: it may write a file of the computer, or take one for a setting.
    Verdict runsConfig(const Line &line)
    {
        if (emulatorProgram(line.command.name) != EmulatorProgram::Config)
            return Verdict::Passes;
        if (!line.plain)
            return leaveOut(line, LeftOutReason::NotPlain);
        if (configWritesFile(line.command.arguments))
            return leaveOut(line, LeftOutReason::WritesHostFile);
        if (configSetsHostPath(line.command.arguments))
            return leaveOut(line, LeftOutReason::SetsHostPath);
        return Verdict::Kept;
    }

    // IMGMAKE writes a disk image on the computer.
    Verdict makesAnImage(const Line &line)
    {
        return emulatorProgram(line.command.name) == EmulatorProgram::ImgMake
            ? leaveOut(line, LeftOutReason::WritesHostFile)
            : Verdict::Passes;
    }

    // A command word no program answers that names a setting is handed to CONFIG, which sets
    // the setting to the rest of the line.
    Verdict setsAHostPath(const Line &line)
    {
        return isHostPathSetting(line.command.name) && !line.command.arguments.trimmed().isEmpty()
            ? leaveOut(line, LeftOutReason::SetsHostPath)
            : Verdict::Passes;
    }

    Verdict reachesTheEmulatorsPrograms(const Line &line)
    {
        return namesEmulatorProgram(line.expanded, line.shell, line.command, m_systemDrives)
            ? leaveOut(line, LeftOutReason::ReachesEmulatorDrive)
            : Verdict::Kept;
    }

    const QStringList &m_lines;
    const Judge &m_judge;
    const bool m_jumps; // a GOTO among the lines can run those after a label once more
    bool m_afterLabel = false;
    ShellVariables m_env;
    QSet<QChar> m_systemDrives = {QLatin1Char('z')};
    std::optional<LeftOutLine> m_out;
};

} // namespace

bool settingNamesHostPath(const QString &setting)
{
    return isHostPathSetting(setting);
}

QString mountedFolder(const QString &line, const QString &home)
{
    const DriveCommand cmd = parseDriveCommand(line);
    if (cmd.kind != CommandKind::Mount || cmd.paths.isEmpty())
        return {};
    return resolvedHostPath(cmd.paths.first(), home);
}

QString mountedDrive(const QString &line)
{
    const DriveCommand cmd = parseDriveCommand(line);
    return cmd.kind == CommandKind::Mount ? cmd.drive : QString();
}

QString refusedMountLine(const QString &line, const QString &home)
{
    return judgeLine(line, Judge(home, SandboxHolds::Asked)).place.location;
}

RefusedFolder refusedFolderTold(const QString &folder)
{
    // Judged as the drive C line a game made of it would be.
    QString quoted = folder;
    quoted.replace(QLatin1Char('"'), QLatin1Char('_'));
    const Judge judge(QString(), SandboxHolds::Asked);
    const DriveVerdict verdict
        = judgeLine(QStringLiteral("mount c \"") + quoted + QLatin1Char('"'), judge);
    if (!verdict.place.refused())
        return {};
    return {
        verdict.place,
        folderRefusedText(folder, verdict.link, verdict.linkTarget, verdict.place, judge.places)};
}

QStringList missingHostPaths(const QStringList &lines, const QString &home)
{
    QStringList missing;
    for (const QString &line : lines) {
        const DriveCommand cmd = parseDriveCommand(line);
        const QString drive = cmd.drive.toUpper();
        for (const QString &path : hostPaths(cmd, home)) {
            const QFileInfo info(path);
            if (cmd.kind == CommandKind::Mount && !info.isDir())
                missing << missingFolderText(drive, path);
            else if (cmd.kind != CommandKind::Mount && !info.isFile())
                missing << missingImageText(drive, path);
        }
    }
    missing.removeDuplicates();
    return missing;
}

QStringList ownLineGonePaths(const QString &line, const QString &home)
{
    DriveCommand cmd = parseDriveCommand(line);
    if (line.contains(u'%') || (cmd.kind != CommandKind::Mount && cmd.kind != CommandKind::ImgMount)
        || cmd.type == QLatin1String("overlay"))
        return {};
    QStringList gone;
    const QStringList written = cmd.paths;
    for (const QString &path : written) {
        if (!path.startsWith(u'/') && !path.startsWith(QLatin1String("~/")))
            continue;
        cmd.paths = {path};
        for (const QString &host : hostPaths(cmd, home)) {
            const QFileInfo info(host);
            // An image's name may lead to a device (a CD drive read as an image), or to a
            // folder the emulator takes or refuses itself: only what is not there is gone.
            if (cmd.kind == CommandKind::Mount ? !info.isDir() : !info.exists())
                gone << host;
        }
    }
    gone.removeDuplicates();
    return gone;
}

namespace {

// Judges the drive commands the program itself gives the run (those of `state`), leaving out and
// telling those it refuses, and gives the judge that the game's own lines are judged by: the
// places of those drives and of the images the user chose for the game.
Judge judgeRunDrives(MountState &state, const GameSlot &game, const QString &home,
                     SandboxHolds sandbox)
{
    Judge judge(home, sandbox);
    judge.cueTrackNames = state.cueTrackNames;
    if (const QString folder = game.PathToGameFldr.toString(); !folder.isEmpty())
        judge.gameFolder = QDir::cleanPath(fullHostPath(folder, home));
    // The RAM disk of the run may take a drive letter the game leaves unset.
    const QString ramDiskDrive = game.MountRamdiskDoIt
        ? ramDiskLetter(game.MountRamdiskAsDrive.toString()).toLower()
        : QString();
    const auto unmountedDrive = [&game, &state, &ramDiskDrive](const QString &line) {
        const DriveCommand cmd = parseDriveCommand(line);
        if (cmd.kind != CommandKind::Mount || cmd.drive == ramDiskDrive)
            return false;
        const bool unset = (cmd.drive == QLatin1String("a") && game.DrivesMntType[0] == 0)
            || (cmd.drive == QLatin1String("d") && game.DrivesMntType[2] == 0
                && cmd.type != QLatin1String("cdrom"));
        if (unset)
            state.problems << unsetDriveText(line, cmd.drive.toUpper());
        return unset;
    };
    // The game's places are those of the drives the program gives it from the drive pages and the
    // images the user chose there: every mode keeps the game's own drive lines to them, and where
    // no sandbox holds the run the links of its drives too.
    judge.keepToGamePlaces(gamePlaces(
        state.lines + state.bootLines,
        chosenImages(game, findFolderImages(game, home, nullptr, state.cueTrackNames), home),
        home));
    // The captures folder and the key-mapper file's folder a run writes: no drive of it leads
    // there.
    for (const SlotText *place : {&game.capturesfldr, &game.PathToMapper}) {
        if (const QString folder = place->toString().trimmed(); !folder.isEmpty())
            judge.privatePlaces << QDir::cleanPath(fullHostPath(folder, home));
    }
    const auto systemLocation = [&](const QString &line) {
        const DriveVerdict verdict = judgeLine(line, judge);
        if (verdict.place.refused()) {
            state.problems << placeLeftOutText(line, verdict.link, verdict.linkTarget,
                                               verdict.place, judge.places);
            return true;
        }
        if (!verdict.link.isEmpty() && !verdict.outsideGame.isEmpty()) {
            state.problems << linkOutsideGameText(line, verdict.link, verdict.outsideGame);
            return true;
        }
        if (verdict.fault != ImageFault::None) {
            state.problems << notAnImageText(line, verdict.notImage, verdict.fault, verdict.track,
                                             verdict.medium);
            return true;
        }
        return false;
    };
    // Judged as written: the configuration file gets each line as the one clean-up of a line
    // gives it, so that is what the guard reads.
    for (QStringList *lines : {&state.lines, &state.bootLines}) {
        for (QString &line : *lines)
            line = core::toSingleLine(line);
    }
    state.lines.removeIf(unmountedDrive);
    state.lines.removeIf(systemLocation);
    state.bootLines.removeIf(systemLocation);
    return judge;
}

} // namespace

QStringList guardSystemLocations(mounting::MountState &state, const GameSlot &game,
                                 const QString &home, SandboxHolds sandbox)
{
    const Judge judge = judgeRunDrives(state, game, home, sandbox);
    QStringList autoexec;
    autoexec.reserve(qsizetype(game.Autoexec.size()));
    for (const SlotText &line : game.Autoexec)
        autoexec << core::toSingleLine(line.toString());
    // The lines are judged against the drive the run gives DOSBox's own files: the stored letter,
    // unless a drive of the run (one of the game's, the Toolbox) takes it and they stay on Z:.
    QString systemDrive = game.DrivesLttrSysFiles.toString().trimmed();
    if (systemDrive.size() == 1 && state.hasDriveLine(systemDrive.at(0)))
        systemDrive.clear();
    const SandboxHolds holds = judge.sandboxed ? SandboxHolds::Yes : SandboxHolds::No;
    for (const LeftOutLine &refused :
         ownLinesLeftOut(autoexec, home, systemDrive, holds, judge.gamePlaces, judge.privatePlaces,
                         state.cueTrackNames)) {
        QString &line = autoexec[refused.index];
        state.problems << ownLineLeftOutText(refused, line, systemDrive, judge.places);
        line.clear();
    }
    return autoexec;
}

QList<LeftOutLine> gameLinesLeftOut(MountState state, const GameSlot &game,
                                    const QStringList &lines, const QString &systemDrive,
                                    const QString &home, SandboxHolds sandbox)
{
    const Judge judge = judgeRunDrives(state, game, home, sandbox);
    return ownLinesLeftOut(lines, home, systemDrive,
                           judge.sandboxed ? SandboxHolds::Yes : SandboxHolds::No, judge.gamePlaces,
                           judge.privatePlaces, state.cueTrackNames);
}

QList<LeftOutLine> ownLinesLeftOut(const QStringList &lines, const QString &home,
                                   const QString &systemDrive, SandboxHolds sandbox,
                                   const std::optional<GamePlaces> &gamePlaces,
                                   const QStringList &privatePlaces,
                                   const std::optional<core::CueTrackNames> &cueTrackNames)
{
    Judge judge(home, sandbox);
    judge.cueTrackNames = cueTrackNames;
    if (gamePlaces)
        judge.keepToGamePlaces(*gamePlaces);
    judge.privatePlaces = privatePlaces;
    QStringList cleaned;
    cleaned.reserve(lines.size());
    for (const QString &line : lines)
        cleaned << core::toSingleLine(line);
    OwnLinesJudge own(cleaned, systemDrive, judge);
    QList<LeftOutLine> refused;
    for (qsizetype i = 0; i < cleaned.size(); ++i) {
        if (std::optional<LeftOutLine> out = own.judge(i))
            refused.append(std::move(*out));
    }
    return refused;
}

} // namespace mounting
