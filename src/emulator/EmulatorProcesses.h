#pragma once

// The emulators this program started. Whether an emulator runs, bringing it to the front and
// quitting it are asked of these processes only: an emulator the user started himself, or any other
// program, is never looked at or touched.

#include <QList>
#include <QString>
#include <QtGlobal>

class QProcess;

namespace emulator {

// Keeps `process` (an emulator run, started or about to be) until it ends or is destroyed. The
// caller keeps ownership.
void trackEmulatorProcess(QProcess *process);

// The tracked processes that are starting or running, in the order they were tracked.
QList<QProcess *> runningEmulatorProcesses();
bool isAnyEmulatorRunning();

// Asks every running emulator to quit, waits up to `graceMs` for them to end, then kills those
// that did not (a DOS program that never idles ignores the request). Returns whether all ended.
bool quitAllEmulators(int graceMs = 3000);

// Whether quitting the running emulators can end one of them only by a signal, which loses what
// it has not written yet (an emulator to be asked through its window when that window cannot be
// found).
bool quitMayLoseWrites();
// What the question before such a quit adds, and its answer that lets the user end the game in
// the emulator's window first.
QString quitMayLoseWritesText();
QString endInItsWindowFirstText();

// Forgets every tracked process without touching it (tests).
void forgetAllEmulatorProcessesForTesting();
// How many processes are kept, the ended ones not yet let go included (tests).
qsizetype trackedEmulatorProcessesForTesting();

// Whether an emulator started by this program runs: App.DbCurrentlyRunsVar.
void updateRunningEmulatorState();

// Brings the running emulator to the front, as far as the platform lets a program do that; never an
// error. Returns whether it asked for it.
bool activateEmulator();

// Quits the emulators this program started, closes the console window and resets the Window menu's
// first item.
void quitEmulators();

} // namespace emulator
