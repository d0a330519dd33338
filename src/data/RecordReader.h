#pragma once

// The records of a list file as they are read: one record of a layout into a slot, line by line,
// never trusting the file (a number that is not one stops the reading where it stands). The games
// list, the Toolbox lists and the settings files read their slots with it.

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include <QString>

#include "data/GameRecordLayout.h"
#include "data/TextLineReader.h"

namespace data {

class TextBlocks;

// Reads one record of `layout` into `slot`. `revision` decides the lines that older lists lack;
// `cdIoctl` receives the program-wide CD-ROM switch the record carries. On a problem the slot is
// partly filled and `member` names the value whose line was wrong.
struct RecordReadState
{
    // The layouts' names read are shown by `names` (App.KeyboardLayoutNames, or those a reading
    // on a thread of its own was handed).
    explicit RecordReadState(const core::KeyboardLayoutNames &names)
        : keyboardNames(names)
    {
    }

    qint64 revision = kGamesListRevision;
    std::optional<bool> cdIoctl;
    // The Toolbox drive letter the record carries, when it is one of the two the program uses.
    std::optional<QString> toolboxDrive;
    const char *member = "";
    // The settings files' own rules, where they differ from the games list's: lines have fixed
    // places, so a number line without a number keeps its value and reading goes on (the lines
    // are listed in `badNumberLines`); the RAM-disk letter keeps what the line holds; an AUTOEXEC
    // count above the last line still reads every line it counts, and lines above a smaller count
    // keep their values.
    bool settingsFileRules = false;
    // The earlier drive-C path keeps what the line holds, the empty text for its placeholder or an
    // empty line (the settings files and the Toolbox lists); only the games list puts the
    // drive-C folder in place of a missing one.
    bool savedDriveCAsRead = false;
    std::vector<qint64> badNumberLines;
    const char *firstBadNumberMember = "";
    // The layouts' names read, as the program shows them.
    KeyboardNamesShown keyboardNames;
};
enum class RecordReadProblem { None, EndOfFile, BadNumber, LineTooLong, ReadFailed };
RecordReadProblem readRecord(TextLineReader &in, const RecordLayout &layout, GameSlot &slot,
                             RecordReadState &state);

// What tells the formats of the list apart around their records.
struct GamesListShape
{
    const RecordLayout *layout = nullptr;
    // Lists of a higher revision are refused as the lists of a newer program.
    qint64 newestRevision = kGamesListRevision;
    enum class Count {
        GamesAndBuiltIns, // the games plus the Toolbox programs and included games in use
        LastSlot, // the last slot stored; the records run from the first user game to it
    };
    Count count = Count::GamesAndBuiltIns;
    // Runs on each record read whole, before the next one is read.
    void (*finishRecord)(GameSlot &) = nullptr;
};

// The lines of a layout that the lists of one revision hold, those behind a gate among them, for a
// reading of many records that need not look at the revision of every line.
class LayoutOfRevision
{
public:
    LayoutOfRevision(std::span<const RecordLine> layout, qint64 revision);
    LayoutOfRevision(const LayoutOfRevision &) = delete;
    LayoutOfRevision &operator=(const LayoutOfRevision &) = delete;

    std::span<const RecordLine> lines() const { return m_lines; }

private:
    std::span<const RecordLine> keptOf(std::span<const RecordLine> layout);

    qint64 m_revision;
    std::deque<std::vector<RecordLine>> m_parts;
    std::span<const RecordLine> m_lines;
};

// Reads one record of a list of the revision `lines` were kept for into `slot`, its texts taken
// from `texts` (TextBlocks.h); as readRecord does otherwise.
RecordReadProblem readRecordOfRevision(TextLineReader &in, const LayoutOfRevision &lines,
                                       GameSlot &slot, RecordReadState &state, TextBlocks &texts);

} // namespace data
