/*
 * Copies the AUTOEXEC settings of a GameSlot into an AutoexecEdit and back, and works out what an
 * editor can show for them: the lines a run leaves out with the reasons, the pages on offer, the
 * free drive letters, and versions and dates within range. The functions keep no state between
 * calls; they answer from their arguments and, in linesLeftOut(), from the emulator facts of the
 * program. storedRows() gives the one form of the rows that storing, judging and collecting drive
 * letters share, so line indexes count in that list and not in the rows as typed.
 */
#include "settings/autoexec/AutoexecEditing.h"

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>

#include "core/Dialect.h"
#include "core/EmulatorFacts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "core/TextCuts.h"
#include "mounting/AutoexecLineKinds.h"
#include "mounting/DriveCommandWords.h"
#include "mounting/MountPaths.h"
#include "mounting/MountPreview.h"
#include "mounting/MountState.h"
#include "mounting/SystemLocationGuard.h"
#include "mounting/ToolboxDrive.h"
#include "platform/TextCompare.h"
#include "settings/autoexec/AutoexecTexts.h"

using core::EmulatorVariant;

namespace settings {

namespace {

// Why a run leaves `line` out for a place of the system or of the program's data, named as what
// it is.
QString placeText(const mounting::LeftOutLine &line)
{
    using mounting::PlaceName;
    const PlaceName name = mounting::placeNameOf({line.location, line.place}, line.linkTarget,
                                                 mounting::UserPlaces::of({}));
    const QString at = name == PlaceName::SystemFile ? line.linkTarget : line.location;
    // Chooses the wording by whether a link led to the place. The texts arrive as plain pointers,
    // so each call marks them with QT_TRANSLATE_NOOP for the translation tools, and translate()
    // looks them up here. The link and the place go in with one arg() call: with two calls, a "%2"
    // within the link's name would be taken for a placeholder.
    const auto named = [&](const char *direct, const char *throughLink) {
        return line.link.isEmpty()
            ? QCoreApplication::translate("AutoexecEditing", direct).arg(at)
            : QCoreApplication::translate("AutoexecEditing", throughLink).arg(line.link, at);
    };
    switch (name) {
    case PlaceName::HomeFolder:
        return named(
            QT_TRANSLATE_NOOP("AutoexecEditing", "it would give DOS your home folder \"%1\""),
            QT_TRANSLATE_NOOP("AutoexecEditing",
                              "the link \"%1\" in the folder it mounts "
                              "leads to your home folder \"%2\""));
    case PlaceName::DataFolder:
        return named(QT_TRANSLATE_NOOP("AutoexecEditing",
                                       "it would give DOS Morvalinth's data folder \"%1\""),
                     QT_TRANSLATE_NOOP("AutoexecEditing",
                                       "the link \"%1\" in the folder it mounts "
                                       "leads to Morvalinth's data folder \"%2\""));
    case PlaceName::ProfileFolder:
        return named(QT_TRANSLATE_NOOP("AutoexecEditing",
                                       "it would give DOS a game's profile folder \"%1\""),
                     QT_TRANSLATE_NOOP("AutoexecEditing",
                                       "the link \"%1\" in the folder it mounts "
                                       "leads to a game's profile folder \"%2\""));
    case PlaceName::SystemFile:
        return named(
            QT_TRANSLATE_NOOP("AutoexecEditing", "it would give DOS the system file \"%1\""),
            QT_TRANSLATE_NOOP("AutoexecEditing",
                              "the link \"%1\" in the folder it mounts "
                              "leads to the system file \"%2\""));
    case PlaceName::SystemFolder:
        break;
    }
    // SystemFolder comes here through its break. Standing after the switch, this also gives a text
    // for a value that no case names.
    return named(QT_TRANSLATE_NOOP("AutoexecEditing", "it would give DOS the system folder \"%1\""),
                 QT_TRANSLATE_NOOP("AutoexecEditing",
                                   "the link \"%1\" in the folder it mounts leads "
                                   "to the system folder \"%2\""));
}

// Why a run leaves `line` out, in a few words to stand after it.
QString leftOutReasonText(const mounting::LeftOutLine &line, const QString &systemDrive)
{
    switch (line.reason) {
    case mounting::LeftOutReason::SystemLocation:
        // Asked before placeText(), whose wordings speak only of the home, data and profile
        // folders and of system files and folders.
        if (mounting::noGameNeeds(line.place)) {
            return line.link.isEmpty()
                ? QCoreApplication::translate(
                      "AutoexecEditing",
                      "it would give DOS \"%1\", which no game needs: the emulator's settings, "
                      "the caches, the desktop session's files or shared memory")
                      .arg(line.location)
                : QCoreApplication::translate(
                      "AutoexecEditing",
                      "the link \"%1\" in the folder it mounts leads to \"%2\", which no game "
                      "needs: the emulator's settings, the caches, the desktop session's files "
                      "or shared memory")
                      .arg(line.link, line.location);
        }
        return placeText(line);
    case mounting::LeftOutReason::OutsideGamePlaces:
        return QCoreApplication::translate("AutoexecEditing",
                                           "it would give DOS \"%1\", which is none of the "
                                           "game's own folders or disk images: choose it on a "
                                           "drive page instead")
            .arg(line.location);
    case mounting::LeftOutReason::UnknownVariable:
        return QCoreApplication::translate("AutoexecEditing",
                                           "it names a variable the lines above do not set");
    case mounting::LeftOutReason::WritesHostFile:
        return QCoreApplication::translate("AutoexecEditing",
                                           "it would have DOSBox write a file on this computer");
    case mounting::LeftOutReason::NotPlain:
        return QCoreApplication::translate(
            "AutoexecEditing",
            "its drive command, CONFIG or SET runs behind IF, CALL, FOR or a pipe, or after "
            "a label a GOTO can return to");
    case mounting::LeftOutReason::ReachesEmulatorDrive:
        // An empty systemDrive is named as Z, and "y" is named as Y.
        return QCoreApplication::translate(
                   "AutoexecEditing",
                   "it reaches DOSBox's own drive %1: or one of its drive programs")
            .arg(systemDrive.isEmpty() ? QStringLiteral("Z") : systemDrive.toUpper());
    case mounting::LeftOutReason::OpensSection:
        return QCoreApplication::translate(
            "AutoexecEditing",
            "DOSBox would read it as the start of another section of its configuration "
            "file");
    case mounting::LeftOutReason::SetsHostPath:
        return QCoreApplication::translate(
            "AutoexecEditing",
            "it would have DOSBox take a folder or file of this computer for a setting");
    case mounting::LeftOutReason::NotAnImage:
        // Two faults have a wording of their own; the remaining ones share the general text below.
        if (line.fault == mounting::ImageFault::BadTrack)
            return QCoreApplication::translate("AutoexecEditing",
                                               "the cue sheet \"%1\" names \"%2\", which is no "
                                               "CD track beside it")
                .arg(line.location, line.track.written);
        if (line.fault == mounting::ImageFault::SheetTooLarge)
            return QCoreApplication::translate("AutoexecEditing",
                                               "\"%1\" is larger than any cue sheet")
                .arg(line.location);
        return QCoreApplication::translate("AutoexecEditing",
                                           "\"%1\" holds no disk image of the kind the line "
                                           "mounts")
            .arg(line.location);
    case mounting::LeftOutReason::NotChosen:
        return QCoreApplication::translate("AutoexecEditing",
                                           "\"%1\" is not chosen for this game: choose it on one "
                                           "of its drive pages to give it to DOS")
            .arg(line.location);
    }
    return {};
}

// Keeps the order and any duplicates. Only a text of length zero is dropped: a row of blanks
// stays.
QStringList nonEmpty(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (!line.isEmpty())
            kept << line;
    }
    return kept;
}

// The leading number of a text, as the stored version fields are read; false when it has none.
bool leadingNumber(const QString &text, int &number)
{
    // At most six digits are read, which keeps toInt() far from overflowing. "7.10" gives 7 and
    // "1234567" gives 123456, while "" and "-5" give false. On false, number keeps the value it
    // had.
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && digits < 6 && trimmed.at(digits).isDigit())
        ++digits;
    if (digits == 0)
        return false;
    number = trimmed.left(digits).toInt();
    return true;
}

// A month outside 1 to 12 is neither long nor short, so daysInMonth() would count it like
// February; shownDate() clamps the month before it asks.
bool isLongMonth(int month)
{
    return month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10
        || month == 12;
}

bool isShortMonth(int month)
{
    return month == 4 || month == 6 || month == 9 || month == 11;
}

} // namespace

// The version and date fields are copied as stored, even when out of range. That lets
// applyAutoexecEdit() put back unchanged what is not in use; shownVersion() and shownDate() do the
// clamping.
AutoexecEdit autoexecEditOf(const GameSlot &game)
{
    AutoexecEdit edit;
    edit.storedLines = toStrings(game.Autoexec);
    // Gaps between stored lines do not become rows: "A", "", "B" gives the two rows "A" and "B".
    for (const SlotText &line : game.Autoexec) {
        if (!line.isEmpty())
            edit.rows << line.toString();
    }
    edit.run = game.RunAutoexec;
    edit.path = game.Pathline.toString();
    edit.systemDrive = game.DrivesLttrSysFiles.toString();
    edit.versionCustom = game.DosVerCustom;
    edit.major = game.DosVerMajor.toString();
    edit.minor = game.DosVerMinor.toString();
    edit.bug = game.DosVerBug.toString();
    edit.dateWhich = game.DbDateWhichToUse;
    edit.year = game.DbDateYear;
    edit.month = game.DbDateMonth;
    edit.day = game.DbDateDay;
    return edit;
}

// Empty rows go before the cut, so they use up none of the kMaxAutoexecRows places. Rows beyond
// that number are dropped without notice.
QStringList storedRows(const QStringList &rows)
{
    return nonEmpty(rows).mid(0, kMaxAutoexecRows);
}

// Cuts a text into rows at every kind of line break. A line that is empty after toSingleLine()
// gives no row, so two lines with a blank line between them give two rows, not three.
QStringList rowsOfText(const QString &text)
{
    // A tab stands between words, not between lines: toSingleLine makes it a blank.
    static const QRegularExpression lineBreak(
        QStringLiteral("\\r\\n|[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    QStringList rows;
    for (const QString &line : text.split(lineBreak)) {
        const QString row = core::toSingleLine(line);
        if (!row.isEmpty())
            rows << row;
    }
    // An empty text still gives one empty row, so the result has at least one entry. storedRows()
    // drops that row again before anything is stored.
    if (rows.isEmpty())
        rows << QString();
    return rows;
}

void applyAutoexecEdit(GameSlot &game, const AutoexecEdit &edit)
{
    const QStringList rows = storedRows(edit.rows);
    const QStringList stored = nonEmpty(QStringList(game.Autoexec.begin(), game.Autoexec.end()));
    // Only the non-empty lines are compared, so an edit that changes none of them leaves the
    // slot's array as it is, gaps included. After a change the array is emptied first, since a
    // shorter list would otherwise leave old lines behind its end, and the rows then lie without
    // gaps from index 0.
    if (rows != stored) {
        game.Autoexec.fill(QString());
        // storedRows() caps the rows at kMaxAutoexecRows, which must not be larger than the
        // Autoexec array for this index to stay inside it.
        for (qsizetype i = 0; i < rows.size(); ++i)
            game.Autoexec[i] = rows.at(i);
    }
    game.RunAutoexec = edit.run;
    game.Pathline = edit.path;
    game.DrivesLttrSysFiles = edit.systemDrive;
    game.DosVerCustom = edit.versionCustom;
    game.DosVerMajor = edit.major;
    game.DosVerMinor = edit.minor;
    game.DosVerBug = edit.bug;
    // A version or date in use is stored as the editor shows it, so that the game gets what the
    // user saw chosen; one not in use keeps whatever is stored.
    if (edit.versionCustom) {
        const ShownVersion shown = shownVersion(edit.major, edit.minor, edit.bug);
        game.DosVerMajor = QString::number(shown.major);
        game.DosVerMinor = QString::number(shown.minor);
        game.DosVerBug = QString::number(shown.bug);
    }
    game.DbDateWhichToUse = edit.dateWhich;
    game.DbDateYear = edit.year;
    game.DbDateMonth = edit.month;
    game.DbDateDay = edit.day;
    if (edit.dateWhich == 1) {
        // Only the choice 1 puts the date in use. A stored 31 April, for example, goes back as 30
        // April.
        const ShownDate shown = shownDate(edit.year, edit.month, edit.day);
        game.DbDateYear = shown.year;
        game.DbDateMonth = shown.month;
        game.DbDateDay = shown.day;
    }
}

// Gives one text for each refusal: the line, then the reason in brackets. The mounting rules judge
// the lines first; the loop after them adds lines that are too long and lines with a hidden
// character, passing over what was already judged. An empty result means that none of these checks
// objects.
QStringList linesLeftOut(const QStringList &rows, const QString &home, const QString &systemDrive,
                         const std::optional<std::pair<qint64, GameSlot>> &game)
{
    // Judged as a run judges them: in order, with the variables the SET lines above give, and
    // against the drives and images the run of the game gets.
    const QStringList lines = storedRows(rows);
    QList<mounting::LeftOutLine> out;
    std::optional<mounting::MountPreview> preview;
    if (game)
        // The lines are judged by the drives alone: the folders' short names count every way
        // the chosen emulator may read them.
        preview
            = mounting::quietMountPreview(game->first, game->second, {EmulatorFacts::fromApp(), 0});
    // The drives and the game both come from the preview, so that they belong together; the
    // caller's own copy of the game is not used here. Without a preview the lines are judged by
    // themselves.
    if (preview)
        out = mounting::gameLinesLeftOut(preview->drives, preview->game, lines, systemDrive, home);
    else
        out = mounting::ownLinesLeftOut(lines, home, systemDrive);
    // Each text is kept with the index of its line, because the loop below appends its findings
    // after all the judged ones and the order has to be restored at the end.
    QList<std::pair<qsizetype, QString>> refused;
    // The index counts in lines, the list that was handed to the judging functions. Looking it up
    // in rows would name the wrong line as soon as an empty row stands above it.
    for (const mounting::LeftOutLine &line : std::as_const(out))
        refused.append({line.index,
                        lines.at(line.index) + QStringLiteral(" (")
                            + leftOutReasonText(line, systemDrive) + u')'});
    // The run leaves out a line longer than DOSBox reads (a pasted text, say), which it would run
    // cut off; it is named by its start.
    const EmulatorFacts facts = EmulatorFacts::fromApp();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line that already has a reason gets no second one from this loop. A line that is too
        // long is not looked at for hidden characters either, as that check is the else branch.
        const bool judged = std::any_of(
            out.begin(), out.end(), [i](const mounting::LeftOutLine &l) { return l.index == i; });
        if (!judged && mounting::cutByTheShell(lines.at(i), facts))
            refused.append(
                {i,
                 core::leftWholeCharacters(lines.at(i), 60) + QChar(0x2026) + QStringLiteral(" (")
                     + QCoreApplication::translate(
                           "AutoexecEditing",
                           "DOSBox reads only the first %1 characters of a line, and would "
                           "run it cut off")
                           .arg(mounting::commandLineLimit(facts) - 1)
                     + u')'});
        else if (const char32_t hidden = mounting::hiddenCharacterOfLine(lines.at(i));
                 !judged && hidden != 0)
            refused.append({i,
                            lines.at(i) + QStringLiteral(" (")
                                + QCoreApplication::translate(
                                      "AutoexecEditing",
                                      "it holds a character that looks like a blank or shows "
                                      "nothing (%1), which DOS reads as other letters")
                                      .arg(core::codePointName(hidden))
                                + u')'});
    }
    // Only the indexes are compared; being stable, the sort keeps several texts for the same line
    // in the order they were found.
    std::stable_sort(refused.begin(), refused.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList texts;
    for (const auto &[index, text] : std::as_const(refused))
        texts << text;
    return texts;
}

// Applies the rows' hidden-character check to the PATH text. An empty result means there is
// nothing to tell. One character is named even if the text holds several, and a long text is shown
// by its start.
QString hiddenPathText(const QString &path)
{
    const char32_t hidden = mounting::hiddenCharacterOfLine(path);
    if (hidden == 0)
        return {};
    return QCoreApplication::translate("AutoexecEditing",
                                       "The PATH text \"%1\" holds a character that looks like a "
                                       "blank or shows nothing (%2), which DOS reads as other "
                                       "letters: DOS finds no program in the folder it stands in. "
                                       "Type a plain blank in its place, or take the character "
                                       "out.")
        .arg(core::leftWholeCharacters(path, 60), core::codePointName(hidden));
}

// Gives the letter only if the emulator knows the command for it and neither the game nor the
// emulator holds that letter. Otherwise the result is empty, which leftOutReasonText() shows as Z.
// A text that is no letter from A to Y already fails in systemDriveProblem(), so the last line
// cannot come to an empty letter.
QString systemDriveOfRuns(const QString &letter, const GameSlot &game, const QStringList &rows,
                          const QString &toolboxDrive, const EmulatorFacts &facts)
{
    if (!core::knowsShellCommand(facts, core::ShellCommand::MountZ)
        || !systemDriveProblem(letter, game, rows, toolboxDrive).isEmpty()
        || !systemDriveTakenByEmulator(letter, facts).isEmpty())
        return {};
    return shownSystemDrive(letter);
}

AutoexecOffers autoexecOffers(const EmulatorFacts &facts, qint64 slot)
{
    AutoexecOffers offers;
    // Slots of this range offer no system drive and no date, whatever the emulator can do; only
    // the version page still depends on it.
    if (slot >= core::kFirstToolboxSlot && slot <= core::kLastIncludedSlot) {
        offers.versionPage = core::takesDosVersion(facts.vv);
        offers.systemDrive = false;
        offers.datePage = false;
        offers.dateTest = false;
        return offers;
    }
    // DOSBox 0.65 has no VER SET; the configuration writer gives it none.
    offers.versionPage = core::takesDosVersion(facts.vv);
    offers.systemDrive = core::knowsShellCommand(facts, core::ShellCommand::MountZ);
    offers.datePage = core::knowsShellCommand(facts, core::ShellCommand::Date);
    // The Vadi build takes no commands on its command line.
    offers.dateTest = offers.datePage && facts.variant != EmulatorVariant::Vadi;
    return offers;
}

// The stored page may come from a time when another emulator was chosen. A page that is not on
// offer now falls back to page 0, as does a number that no case names: a stored 3 without a date
// page gives 0. Page 1 does not depend on the offers.
int pageToShow(qint64 storedPage, const AutoexecOffers &offers)
{
    switch (storedPage) {
    case 1:
        return 1;
    case 2:
        return offers.versionPage ? 2 : 0;
    case 3:
        return offers.datePage ? 3 : 0;
    default:
        return 0;
    }
}

QString autoexecEditorTitle(qint64 slot, const QString &gameTitle)
{
    // Slot 0 stands for the lines common to all games, so it is named after the emulator. A game's
    // title is made a single line first, as it goes into a window title.
    const QString name = slot == 0 ? QStringLiteral("DOSBox") : core::toSingleLine(gameTitle);
    return QStringLiteral("AUTOEXEC.BAT (%1)").arg(name);
}

QString runLinesCaption(qint64 slot, const QString &gameTitle)
{
    if (slot == 0)
        return AutoeWndw1CommonText();
    return core::replacePlaceholder(AutoeWndw1GameText(), u"#GameTitle",
                                    core::toSingleLine(gameTitle));
}

// shownSystemDrive() gives an empty text both for the default and for something that is no drive
// letter, such as "5". This function tells the two apart.
bool isDefaultSystemDrive(const QString &letter)
{
    const QString trimmed = letter.trimmed();
    return trimmed.isEmpty() || platform::sameText(trimmed, "Z");
}

// Gives one capital letter from A to Y or nothing: " d " gives "D", while "Z", "DE" and "" give an
// empty text. Callers have to test for the empty text before they search a list of letters with
// it.
QString shownSystemDrive(const QString &letter)
{
    const QString trimmed = letter.trimmed().toUpper();
    if (trimmed.size() == 1 && trimmed.at(0) >= u'A' && trimmed.at(0) <= u'Y')
        return trimmed;
    return {};
}

// The first character that is not a blank decides, and what follows is ignored: " d:" gives "D".
// Z, a digit or a sign in that place gives an empty text, even if a letter comes later.
QString typedSystemDrive(const QString &typed)
{
    for (const QChar c : typed) {
        const QChar upper = c.toUpper();
        if (upper >= u'A' && upper <= u'Y')
            return QString(upper);
        if (!c.isSpace())
            return {};
    }
    return {};
}

// Collects the letters that the system drive may not take; C is among them for every game. With a
// folder for drive D, one CD-ROM drive, no floppy, no Toolbox drive and a row that mounts F, the
// result is "CDEF". A letter may appear twice, so the result tells which letters are taken, not
// how many drives there are.
QString gameDriveLetters(const GameSlot &game, const QStringList &rows, const QString &toolboxDrive)
{
    QString letters = QStringLiteral("C");
    if (!toolboxDrive.isEmpty())
        letters += mounting::toolboxLetter(toolboxDrive).toUpper();
    if (!game.Drivepathes[0].trimmed().isEmpty() || !game.ImgMntFloppy[0].trimmed().isEmpty()
        || game.MntEmptyFloppyVar)
        letters += u'A';
    const bool driveD
        = !game.Drivepathes[2].trimmed().isEmpty() || !game.ImgMntHdd[1].trimmed().isEmpty();
    if (driveD)
        letters += u'D';
    // CD-ROM drives follow the hard disks.
    char next = driveD ? 'E' : 'D';
    // A CD-ROM entry with no folder, no image and no empty-drive mark takes no letter, so the
    // letters run on without a gap. Without a drive D, two entries in use get D and E even if an
    // unused one lies between them.
    for (std::size_t c = 0; c < GameSlot::kCdDrives; ++c) {
        // The folders of the CD-ROM drives start at index 3 of Drivepathes, behind the floppy and
        // hard disk entries, so that array needs at least 3 + kCdDrives places.
        if (!game.Drivepathes[3 + c].trimmed().isEmpty() || !game.ImgMntCD[c][0].trimmed().isEmpty()
            || game.MntEmptyCDVar[c]) {
            letters += QChar::fromLatin1(next);
            ++next;
        }
    }
    // A row's image drive holds its letter as a folder does.
    for (const QString &line : storedRows(rows)) {
        // A row that is neither kind of mount gives an empty drive, which the size test below
        // drops together with any drive name longer than one character.
        const mounting::DriveCommand cmd = mounting::parseDriveCommand(line);
        const QString drive = cmd.kind == mounting::CommandKind::Mount
                || cmd.kind == mounting::CommandKind::ImgMount
            ? cmd.drive.toUpper()
            : QString();
        if (drive.size() == 1 && !letters.contains(drive))
            letters += drive;
    }
    return letters;
}

// An empty result means that the game leaves the letter free. The emulator's own letters are not
// looked at here, but in systemDriveTakenByEmulator(). Z and an empty text count as invalid, so a
// caller that accepts the default has to ask isDefaultSystemDrive() first.
QString systemDriveProblem(const QString &letter, const GameSlot &game, const QStringList &rows,
                           const QString &toolboxDrive)
{
    const QString shown = shownSystemDrive(letter);
    // This test has to come first: contains() is true for an empty text, and the message would
    // then name a letter in use that is not there.
    if (shown.isEmpty())
        return AutoeSysDrvInvalidText();
    if (gameDriveLetters(game, rows, toolboxDrive).contains(shown))
        return core::replacePlaceholder(AutoeSysDrvInUseText(), u"#DrvLtr", shown);
    return {};
}

QString systemDriveTakenByEmulator(const QString &letter, const EmulatorFacts &facts)
{
    const QString shown = shownSystemDrive(letter);
    // An invalid letter gives no message here, as systemDriveProblem() already reports it.
    if (shown.isEmpty() || !core::emulatorOwnDriveLetters(facts).contains(shown))
        return {};
    return core::replacePlaceholder(AutoeSysDrvInUseText(), u"#DrvLtr", shown);
}

// An empty result means that the game gets no Toolbox drive, and gameDriveLetters() then counts no
// letter for it. The built-in slots get the drive whatever their MountToolboxDoit says.
QString toolboxDriveOfGame(qint64 slot, const GameSlot &game, const QString &toolboxDrive)
{
    const bool builtIn = slot >= core::kFirstToolboxSlot && slot <= core::kLastIncludedSlot;
    return builtIn || game.MountToolboxDoit ? toolboxDrive : QString();
}

// Brings the stored texts into the range an editor can show: "12", "3" and "45" give 8, 3 and 9. A
// part that does not start with a number keeps the default of ShownVersion.
ShownVersion shownVersion(const QString &major, const QString &minor, const QString &bug)
{
    ShownVersion shown;
    int number = 0;
    if (leadingNumber(major, number))
        shown.major = std::clamp(number, 1, 8);
    if (leadingNumber(minor, number))
        shown.minor = std::clamp(number, 0, 9);
    // The third number counts only beside a minor version other than 0: with "5", "0" and "2" the
    // 2 is ignored and the default stays.
    if (shown.minor != 0 && leadingNumber(bug, number))
        shown.bug = std::clamp(number, 0, 9);
    return shown;
}

// The day comes last because its upper bound depends on the year and month already clamped: 31
// February of a leap year becomes 29 February. Clamping is done in qint64 before the cast, so a
// huge stored number ends at the bound instead of being cut to some other value.
ShownDate shownDate(qint64 year, qint64 month, qint64 day)
{
    ShownDate shown;
    shown.year = static_cast<int>(std::clamp<qint64>(year, kFirstYear, kLastYear));
    shown.month = static_cast<int>(std::clamp<qint64>(month, 1, 12));
    shown.day = static_cast<int>(std::clamp<qint64>(day, 1, daysInMonth(shown.year, shown.month)));
    return shown;
}

int daysInMonth(int year, int month)
{
    if (isLongMonth(month))
        return 31;
    if (isShortMonth(month))
        return 30;
    // A year divisible by 100 is a leap year only if 400 divides it too: 2000 is one, 2100 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

// Keeps the last day of the month chosen across a short month. With lastDaySelected set, 31 March
// becomes 30 in April and 31 again in May. Without it the 30 stays 30. Only a day of 30 goes back
// up; every other day is just clamped to the new month's length.
int dayAfterMonthChange(int year, int month, int day, bool lastDaySelected)
{
    if (lastDaySelected && isLongMonth(month) && day == 30)
        return 31;
    return std::clamp(day, 1, daysInMonth(year, month));
}

// Sets the flag that dayAfterMonthChange() takes, but only for a 31 in a month that has one; in
// the other cases the flag keeps its value. A 31 chosen in April gives 30 and does not set it.
int dayAfterDayChoice(int year, int month, int day, bool &lastDaySelected)
{
    if (day == 31 && isLongMonth(month))
        lastDaySelected = true;
    return std::clamp(day, 1, daysInMonth(year, month));
}

// The parameters come as month, day, year, unlike the year, month, day of the functions above. All
// are int, so the compiler would not notice a mix-up. The numbers are not padded: 3, 5 and 1995
// end the note with "3-5-1995)".
QString monthNote(int month, int day, int year)
{
    return core::replacePlaceholder(AeDbDateSubtext(), u"#ListboxDateSelectedRowIndex",
                                    QString::number(month))
        + QCoreApplication::translate("AutoexecEditing", " (MM-DD-YYYY, %1-%2-%3)",
                                      "the order DOS's DATE command takes: month, day, year")
              .arg(month)
              .arg(day)
              .arg(year);
}

} // namespace settings
