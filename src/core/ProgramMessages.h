#pragma once

// The program's composed messages: which texts make up a message, in which order, and how they are
// joined. Everything here only builds text; showing it is the caller's (core/Messages.h).

#include <limits>
#include <optional>

#include <QString>
#include <QStringView>

#include "core/Messages.h"
#include "core/MorvalinthTexts.h"

namespace core {

// Lines of a composed message are joined by a line break; a heading is followed by an empty line.
inline constexpr QChar lineBreak = u'\n';

// The count a translated text takes to choose its grammatical number from, for a count that may
// pass what an int holds: the forms of a language differ only among the small numbers, so a huge
// count takes the form of the largest int.
constexpr int formCount(qint64 count)
{
    return count > qint64(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                           : int(count);
}

// Replaces the first occurrence of a placeholder ("#Word"), ignoring letter case unless
// `letterCase` asks otherwise (a drive's "T:" must not match the "t:" of "Text:"); the rest of the
// text, including further occurrences, stays as written.
QString replacePlaceholder(const QString &text, QStringView placeholder, const QString &value,
                           Qt::CaseSensitivity letterCase = Qt::CaseInsensitive);
// `name` quoted as a sentence of the program's language quotes a name: 'Keen' in English,
// „Keen“ in German.
QString quotedName(const QString &name);

// Whether a stored token (a text kept in App.ErrMsgVar, ...) stands for the
// constant whose current text is given. Letter case is ignored.
bool isToken(const QString &stored, const QString &constantText);

// The failure report of a method that catches its own failures: the failure's text and the line
// naming the method ("app.<Name>" for the application's own methods).
enum class FailureKind { NullObject, OutOfBounds };
QString subprogramLine(const QString &subprogram);
QString errorMessage(FailureKind failure, const QString &subprogram);

// A games list whose format revision is newer than this program reads.
QString newerGameslistMessage();

// The small message sheet's content for a token in App.ErrMsgVar. Button 0 is Cancel (shown only
// when showCancel), button 1 confirms with confirmCaption. reportsAnswer: the sheet leaves the
// pressed button's index (1 confirm, 0 cancel) for the caller, as the quit and window-size
// questions need.
struct SmallSheetContent
{
    // The title bar's short name of the heading.
    QString title;
    QString heading;
    QString text;
    bool showCancel = false;
    QString cancelCaption;
    QString confirmCaption;
    bool reportsAnswer = false;
    // Quitting ends a running emulator and a run that cannot be had is a warning, the window size
    // a plain question, the note on a folder a plain message.
    MessageSign sign = MessageSign::Information;
};
std::optional<SmallSheetContent> smallSheetFor(const QString &token);

// The window-size question for a reset to `width` x `height` pixels: the initial size, or the
// larger size the lists' text size needs, named as it is.
SmallSheetContent resetWindowSizeSheet(int width, int height);

// The Games menu's game-info item for the current game's title.
QString gameInfoMenuText(const QString &gameTitle);
// The DOSBox menu's Tolbrek item, naming the current game while the list shown has rows.
QString dbinfMenuText(const QString &gameTitle, bool listHasRows);
// The File menu's show-emulator item; an unnamed variant is shown as "DOSBox".
QString openDbInFinderText(const QString &currentDosbName);

// Texts about one game entry, its title put in.
QString delEntryText(const QString &gameTitle);

// Folder messages, the folder's name put in.
QString folderNotFoundMessage(const QString &folderName);
QString folderCouldNotBeOpenedMessage(const QString &folderName);
// The Vadi configuration folder, ".dosbox" in the owner's home folder, could not be found.
QString vadiConfFolderNotFoundMessage(const QString &ownerName);

// Items the program cannot take at all: document packages of the office suite and application
// bundles. Empty when the item is none of them.
QString unsupportedItemMessage(const QString &itemName);

// The name of the games-list copy restored at start-up, which follows the language of the texts.
enum class GamesListFormat { Current, Previous };
QString gamesListCopyName(GamesListFormat format, core::TextLanguage language);

} // namespace core
