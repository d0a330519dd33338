#pragma once

// What came of reading a games list: read whole, not there, refused or damaged, and where.

#include <QString>
#include <QtGlobal>

namespace data {

struct GamesListReadResult
{
    enum class Status {
        Read, // the whole list was read
        NotFound, // no list file (or no folder, or not readable): nothing changed
        Newer, // a revision this program does not know: refused, nothing changed
        Damaged, // read as far as it could be; see problem and line
    };
    enum class Problem {
        None,
        Empty, // no revision line at all
        BadRevision, // line 1 is not a number
        NoCount, // the file ends before its count line
        BadCount, // the count line is not a number that can be a count
        TruncatedRecord, // the file ends inside a record
        BadNumber, // a line that must hold a number does not
        MissingRecords, // fewer records than the count says
        ExtraLines, // lines after the last record the count allows
        TooManyGames, // more records than the program holds
        LineTooLong,
        ReadFailed,
    };

    Status status = Status::NotFound;
    Problem problem = Problem::None;
    QString filePath;
    qint64 revision = 0;
    qint64 count = 0;
    // Complete records taken into slots 14 and up.
    qint64 recordsRead = 0;
    // Where the reading stopped (counted from 1), and the value that line was meant for.
    qint64 line = 0;
    QString member;

    bool ok() const { return status == Status::Read; }
};

} // namespace data
