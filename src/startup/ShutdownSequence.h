#pragma once

// The end of the program: the console closes, a running emulator is ended (after asking the user,
// unless the system asked the program to end), and everything the program keeps is written: the
// data folders, the preferences and the standard profile, the Toolbox lists, the Vadi build's own
// configuration, and the games list. Nothing here needs a window; the main window's close, the
// Quit command and the session's end all come here and quit only when this says so.

#include <functional>

#include <QList>
#include <QString>

namespace startup {

// A file that could not be written at quit, and why.
struct SaveFailure
{
    QString filePath;
    QString reason;
};

// What the start-up sequence and the main window hand to the quit. Unset entries are skipped.
struct QuitHooks
{
    // Writes the Toolbox programs list and the included-games list when they changed; returns
    // the files it could not write.
    std::function<QList<SaveFailure>()> saveToolboxLists;
    // Brings the minimised main window back before a question is asked over it.
    std::function<void()> activateMainWindow;
};
QuitHooks &quitHooks();
void resetQuitHooks();

enum class QuitRequest {
    // The close button, the Quit command: the user is asked when an emulator runs or a file
    // could not be saved.
    ByUser,
    // The system ends the program (a termination or hang-up signal, the session's end): nobody is
    // there to answer, so emulators are ended and the files written without a question.
    BySystem,
};

struct QuitOutcome
{
    // Whether the program may end now. False: the user chose to stay; the program goes on.
    bool quit = false;
    // An emulator was running and the user was asked about it.
    bool askedAboutEmulator = false;
    // The emulators this program started were told to end, and all of them did.
    bool emulatorsEnded = true;
    // The games list was written (under its own name) by this quit.
    bool gamesListWritten = false;
    QList<SaveFailure> failures;
};

// The whole quit. When the user cancels the emulator question nothing is written and nothing
// ended; when a file could not be written the others still are, and the user chooses whether to
// quit all the same.
QuitOutcome runQuitSequence(QuitRequest request = QuitRequest::ByUser);

// The session manager asks the program to save what it keeps (a checkpoint of the session, or
// before the session ends): everything the quit would write is written, nobody asked, and
// nothing is ended: the session may go on.
void saveForTheSession();

// The display is gone and the process ends in a moment, without the quit (platform::
// whenDisplayLost): everything the quit would write is written, with nobody asked, and the
// emulators this program started are ended, their homes removed, and the folders of games removed
// that waited for those runs' ends cleaned up. No window is touched: each request to the lost
// display could end the process before its time.
void endWithoutDisplay();

// After a quit that wrote everything: ends the process at once, with `exitCode`. Its memory (the
// games of a large library, the windows) is not freed piece by piece, which takes a second and
// more with 10,000 games: the system takes it back whole, and closes the windows with the
// connection to the display. Returns false, and does nothing, while an emulator this program
// started still runs: the ordinary end of the objects stops it.
bool endProcessAfterQuit(int exitCode);

// Writes, while the program runs, what the quit would write of the files the program keeps: the
// preferences and the standard profile and the Toolbox lists where their bytes changed, and with
// `withGamesList` the games list when it is marked unsaved. The writers' own reports are held
// back: the failures come back instead, and what failed stays marked for the next save.
// `gamesListWritten` tells whether the games list was written.
QList<SaveFailure> saveChangedFiles(bool withGamesList, bool *gamesListWritten = nullptr);
// Writes the preferences again once the games list is on the disk: the ones written before it left
// out the recent games its save moves (data::recentGamesWaitForTheList). Reports as
// saveChangedFiles does.
QList<SaveFailure> savePreferencesAfterTheList();
// Cleans up the profile folders of the games removed once the games list on the disk leaves them
// out (entries::cleanUpFoldersOfSavedRemovals), and gives back what it would have told, for the
// caller to tell when the user pauses.
QStringList cleanUpFoldersAfterTheList();
// The failures one a line: "<file>: <reason>".
QString saveFailureList(const QList<SaveFailure> &failures);

// Whether the games list must be written at quit: it changed since it was read or written, a
// game slot is in use (removing every game leaves an empty list to write), and it is not a list
// that was kept from being written over (newer, or not read whole).
bool gamesListNeedsSaving();

// Texts of the question after a failed save.
QString notEverythingSavedText();
QString quitAnywayText();
QString dontQuitText();

} // namespace startup
