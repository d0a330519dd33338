#pragma once

// Asks an installed emulator executable which version it is ("<exe> -version") and reads the
// answer. On Linux this answer takes the place of an application bundle's Info.plist. The query
// runs with a time limit, so a program that hangs or waits for input never holds up the start of
// the program for long; its answer is kept for the executable as long as the file does not change.
// On the window's thread the query runs on a thread of its own while the window goes on painting;
// past a moment a window names the program asked and lets the user stop waiting for it.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <QMap>
#include <QString>
#include <QStringList>

#include "emulator/VersionAnswers.h"

namespace emulator {

// Runs `executable -version` and returns its output (standard output and error together), or
// std::nullopt when it could not be started, did not end within the time limit, or printed
// nothing.
std::optional<QString> queryVersionOutput(const QString &executable);

// The answer of `executable`, read from its output; std::nullopt as above.
std::optional<VersionAnswer> queryVersion(const QString &executable);

// Why the sandbox could not start `executable` at its last query (bubblewrap's or the ruleset's
// own words), when that query got no answer for that reason; empty otherwise. Such a failure is
// no answer of the file's and is not kept as one: the next query asks again.
QString versionQuerySandboxFailure(const QString &executable);

// The programs whose last query the sandbox could not start, by their full paths, with its words.
QMap<QString, QString> versionQuerySandboxFailures();

// A program whose last query the time limit ended before it answered is taken for one that did
// not answer until it is asked again: a busy machine may have kept it from answering in time. The
// next query of each such program asks it again; one the user stopped waiting for stays unanswered.
void askAgainWhereNoAnswerCameInTime();

// Whether the kept answer of `executable` is none because the time limit ended its last query
// before it answered: a slow program, not one known to give no version.
bool versionQueryRanOutOfTime(const QString &executable);

// The programs whose kept answer is none because the time limit ended their last query, by their
// full paths.
QStringList versionQueriesOutOfTime();

// Starts the query of `executable` in the background, so that the answer is there, or on its way,
// when queryVersion() asks for it; the start-up reads the games meanwhile. Does nothing for a
// path that is no executable file or whose answer is kept already.
void askVersionAhead(const QString &executable);

// What the window's thread shows once a query it waits for has lasted a moment: given the program
// asked, it shows a window (whose stop sets `stop`) and gives what closes it. A stopped query
// ends as one the time limit ended.
using VersionQueryWindow = std::function<std::function<void()>(
    const QString &executable, std::shared_ptr<std::atomic<bool>> stop)>;
void setVersionQueryWindow(VersionQueryWindow window);

// The time limit of one query, in milliseconds (10,000 unless set; 0 sets it back).
void setVersionQueryTimeoutForTesting(int milliseconds);
// Forgets every kept answer.
void clearVersionQueryCacheForTesting();

} // namespace emulator
