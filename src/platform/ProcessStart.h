#pragma once

// The start of a child process that gets no descriptor of the program's but those the start hands
// it, the signals as a program started afresh has them, and that leaves nothing behind when the
// system refuses to execute its program.

class QProcess;

namespace platform {

// Starts `process` (its program and arguments set) as QProcess::start() does. The child gets the
// standard three descriptors and those its own child process modifier hands on (that runs after
// every other descriptor is marked to close on the exec), nothing the program inherited; and
// every signal with its standard disposition, none blocked.
// Qt 6.4 keeps one descriptor open for every start whose exec the system refuses (the write end
// of the pipe on which the child tells of its exec), after the process has gone too: an emulator
// the kernel cannot execute (a build for another processor, a missing loader) would cost one with
// every run, help or version query, until the program can open no file. That descriptor is
// closed when the process of a failed start is destroyed.
void startProcess(QProcess &process);

} // namespace platform
