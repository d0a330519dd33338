#pragma once

// The working value of the AUTOEXEC editor and the rules of its four pages: what it loads from a
// game, what OK stores, which pages the chosen emulator is offered, how a stored value outside the
// lists is shown, and the date's end-of-month rule. Nothing here writes a game: OK hands the
// value to applyAutoexecEdit() through editSlot().

#include <array>
#include <optional>
#include <utility>

#include <QString>
#include <QStringList>

#include "core/EmulatorFacts.h"
#include "core/GameSlot.h"
#include "core/TextSizes.h"

namespace settings {

// One game's AUTOEXEC settings while the editor is open. Each group holds the game's stored values
// until the user changes something in it; only then does it take what the controls show, so that
// OK stores a value the editor could not show (a hand-edited version "x") unchanged.
struct AutoexecEdit
{
    // The stored lines with their gaps; OK keeps them when the rows say the same.
    std::array<QString, GameSlot::kAutoexecLines> storedLines {};
    // The rows of the line list, in their order (an empty row is not stored).
    QStringList rows;
    bool run = false;

    QString path;
    // The drive letter of DOSBox's system files, as stored ("Z" or empty: the default).
    QString systemDrive;

    bool versionCustom = false;
    QString major;
    QString minor;
    QString bug;

    qint64 dateWhich = 0; // 0 the computer's date, 1 the custom date
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;

    bool operator==(const AutoexecEdit &) const = default;
};

inline constexpr int kMaxAutoexecRows = static_cast<int>(GameSlot::kAutoexecLines);

AutoexecEdit autoexecEditOf(const GameSlot &game);
// Stores the edit into the game. The lines are rewritten, compacted, only when the non-empty rows
// differ from the non-empty stored lines (order included); otherwise the stored gaps stay.
void applyAutoexecEdit(GameSlot &game, const AutoexecEdit &edit);
// The non-empty rows as they would be stored (at most 31).
QStringList storedRows(const QStringList &rows);
// The rows a text typed or pasted into one row makes: each line break inside it ends a row, as
// Return does, and each row is cleaned to one line. Breaks at its start or end and the empty
// lines between make no row; a text without a break is one row.
QStringList rowsOfText(const QString &text);

// The lines that runs leave out: those that would give DOS a location of the system, directly or
// through a variable the lines above set, name a variable none of them set, have DOSBox write a
// file of the computer, or use a drive command where it cannot be judged before the run.
// `systemDrive` is the letter DOSBox's own drive moves to, if any. With `game` (its slot and its
// settings) also those that a run of it leaves out for its drives: an image the user did not
// choose for it, a file that is no image of the kind the line mounts, a place outside its drives.
// Each line is followed by the reason it is left out.
QStringList linesLeftOut(const QStringList &rows, const QString &home = {},
                         const QString &systemDrive = {},
                         const std::optional<std::pair<qint64, GameSlot>> &game = std::nullopt);

// What the user is told when the PATH text holds a character that looks like a blank or shows
// nothing (mounting::hiddenCharacterOfLine): DOS gets its UTF-8 bytes, so the folder it names is
// another or none, and no program is found there. Empty when it holds none.
QString hiddenPathText(const QString &path);

// Pages and controls the emulator is offered: the same rules the configuration writer follows.
struct AutoexecOffers
{
    bool versionPage = true;
    bool systemDrive = true;
    bool datePage = true;
    bool dateTest = true;
};
// The Toolbox programs and included games (`slot` 1 to 13) are offered neither a system-files
// letter nor a custom date: their lists do not keep them, so they would last a session only.
AutoexecOffers autoexecOffers(const EmulatorFacts &facts, qint64 slot = -1);

// The page shown at opening: the stored page where its item is offered, else the lines page.
int pageToShow(qint64 storedPage, const AutoexecOffers &offers);

// The window title and the run check box's caption.
QString autoexecEditorTitle(qint64 slot, const QString &gameTitle);
QString runLinesCaption(qint64 slot, const QString &gameTitle);

// The system-files drive letter.
// Whether the stored letter means DOSBox's own default, drive Z.
bool isDefaultSystemDrive(const QString &letter);
// The letter as the letter field shows it: one letter A-Y in upper case, else empty.
QString shownSystemDrive(const QString &letter);
// The letter field's text after an edit: the first letter A-Y of what was typed, upper case.
QString typedSystemDrive(const QString &typed);
// The drive letters the game's own drives use, upper case. `toolboxDrive` is the Toolbox drive
// setting ("T:" or "Y:") when the game's runs mount the Toolbox, empty when they do not.
QString gameDriveLetters(const GameSlot &game, const QStringList &rows,
                         const QString &toolboxDrive = {});
// Empty when `letter` may hold the system files for the game, else the message why not.
QString systemDriveProblem(const QString &letter, const GameSlot &game, const QStringList &rows,
                           const QString &toolboxDrive = {});
// Empty when the emulator leaves `letter` free for the system files, else the message why not (a
// drive the emulator mounts for itself, as Staging's Y:).
QString systemDriveTakenByEmulator(const QString &letter, const EmulatorFacts &facts);
// The Toolbox drive setting when the runs of the game in `slot` mount the Toolbox (the built-in
// entries always, a user's game when it asks for it), else empty.
QString toolboxDriveOfGame(qint64 slot, const GameSlot &game, const QString &toolboxDrive);
// The letter runs give DOSBox's own drive for the stored `letter`: the letter itself where the
// emulator can move its drive there and neither the game's drives (the Toolbox among them) nor
// the emulator's own take it; empty where the files stay on Z:, as the run then says.
QString systemDriveOfRuns(const QString &letter, const GameSlot &game, const QStringList &rows,
                          const QString &toolboxDrive, const EmulatorFacts &facts);

// The reported version as the three popups show it: major 1-8 (row major - 1), minor digits 0-9.
// Empty or unreadable texts show 5.0.0; numbers outside the rows show the nearest row; a first
// minor digit of 0 forces the second to 0.
struct ShownVersion
{
    int major = 5;
    int minor = 0;
    int bug = 0;
    bool operator==(const ShownVersion &) const = default;
};
ShownVersion shownVersion(const QString &major, const QString &minor, const QString &bug);

// The date lists: years 1980 to 2021, months 1 to 12, days 1 to 31.
inline constexpr int kFirstYear = 1980;
inline constexpr int kLastYear = 2021;
struct ShownDate
{
    int year = kFirstYear;
    int month = 1;
    int day = 1;
    bool operator==(const ShownDate &) const = default;
};
// The stored date within the lists; a day the month does not have (the 30th of February) is the
// month's last.
ShownDate shownDate(qint64 year, qint64 month, qint64 day);
// The days of `month` in `year`: February has 29 in a leap year.
int daysInMonth(int year, int month);
// The end-of-month rule. The day stays where the new month has it, else it is the month's last;
// the 30th becomes the 31st of a long month when the user last chose the 31st of a long month
// (`lastDaySelected`).
int dayAfterMonthChange(int year, int month, int day, bool lastDaySelected);
// Choosing a day: a day the month lacks becomes its last; the 31st of a long month sets
// `lastDaySelected`. A change of year keeps the day where the month has it in that year.
int dayAfterDayChoice(int year, int month, int day, bool &lastDaySelected);
// The note under the date: the month's number and the whole date, month first.
QString monthNote(int month, int day, int year);

// The text size of the editor's lists: the program's six sizes.
using core::kTextSizes;
using core::steppedTextSize;
using core::textSizeStep;

} // namespace settings
