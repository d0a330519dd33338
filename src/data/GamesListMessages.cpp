/*
 * Puts the outcome of a games list reading into words for the user. The full message is built
 * around one sentence that says where the damage is, and showing it adds the path of the file.
 * Nothing is kept here between calls: all the words come from the fields of the result handed in,
 * so the reader has to fill in problem, line, member and recordsRead before it tells anyone.
 */
#include "data/GamesListMessages.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include "core/GameSlot.h"
#include "core/Messages.h"
#include "core/ProgramMessages.h"
#include "data/ArraySizing.h"

namespace data {

namespace {

using Problem = GamesListReadResult::Problem;

} // namespace

void tellDamagedList(const GamesListReadResult &result)
{
    core::showWarning(damagedGamesListMessage(result), QDir::toNativeSeparators(result.filePath));
}

QString damagedListPlace(const GamesListReadResult &result)
{
    // Stays empty for Problem::None. The switch has no default, so a compiler that checks enum
    // switches can point out a new Problem that has no sentence yet.
    QString where;
    switch (result.problem) {
    case Problem::None:
        break;
    case Problem::Empty:
        where = QCoreApplication::translate("GamesListReader", "The file is empty.");
        break;
    case Problem::BadRevision:
        where = QCoreApplication::translate("GamesListReader",
                                            "Its first line does not hold the format revision.");
        break;
    case Problem::NoCount:
        where
            = QCoreApplication::translate("GamesListReader", "It ends before the number of games.");
        break;
    case Problem::BadCount:
        where = QCoreApplication::translate("GamesListReader",
                                            "Its second line does not hold a number of games.");
        break;
    case Problem::TruncatedRecord:
        where = QCoreApplication::translate("GamesListReader",
                                            "It ends within the settings of a game (line %1).")
                    .arg(result.line);
        break;
    case Problem::BadNumber:
        where = QCoreApplication::translate("GamesListReader", "Line %1 should hold a number (%2).")
                    .arg(result.line)
                    .arg(result.member);
        break;
    case Problem::MissingRecords:
        where = QCoreApplication::translate("GamesListReader",
                                            "It holds fewer games than its second line says (%1).")
                    .arg(result.count);
        break;
    case Problem::ExtraLines:
        where = QCoreApplication::translate(
                    "GamesListReader",
                    "It goes on after the last game its second line allows (line %1).")
                    .arg(result.line);
        break;
    // The limit counts slots, and those up to core::kLastIncludedSlot hold none of the user's
    // records, so they are taken off to name the games a list can really bring.
    case Problem::TooManyGames:
        where = QCoreApplication::translate("GamesListReader",
                                            "It holds more games than the program can take (%1).")
                    .arg(QLocale().toString(kHighestNumberOfGames - core::kLastIncludedSlot));
        break;
    case Problem::LineTooLong:
        where = QCoreApplication::translate("GamesListReader", "Line %1 is far too long.")
                    .arg(result.line);
        break;
    case Problem::ReadFailed:
        where = QCoreApplication::translate("GamesListReader", "It could not be read to its end.");
        break;
    }
    return where;
}

// The plural form is chosen by an int while recordsRead is 64 bits wide, so the number is capped
// before it is narrowed. A list damaged in its first two lines reports 0 games.
QString damagedGamesListMessage(const GamesListReadResult &result)
{
    // lupdate cannot read a template argument among a call's arguments.
    const int gamesRead = int(std::min<qint64>(result.recordsRead, kHighestNumberOfGames));
    return QCoreApplication::translate("GamesListReader",
                                       "The games list could not be read completely.")
        + core::lineBreak + core::lineBreak + damagedListPlace(result) + core::lineBreak
        + QCoreApplication::translate(
               "GamesListReader",
               "%Ln game(s) before that point have been read. The games list will not be saved "
               "while the program runs, so that the file stays as it is.",
               nullptr, gamesRead);
}

} // namespace data
