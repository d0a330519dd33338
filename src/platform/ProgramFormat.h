#pragma once

// Whether the system can execute a file, read from its bytes before it is started.

#include <QString>

namespace platform {

// Why the system would refuse to execute a file.
enum class ExecRefusal {
    None, // it would execute it, or its bytes do not tell for sure
    NotAProgram, // neither a program of this system nor a script
    OtherProcessor, // a program built for another kind of processor
    MissingLoader, // the loader or script interpreter it names is not there
};

struct ExecCheck
{
    ExecRefusal refusal = ExecRefusal::None;
    QString loader; // for MissingLoader: the path the file names
};

// What the kernel would answer to an exec of `path`, where its bytes tell it for sure. The
// helpers a run starts the emulator through (the line buffering, bubblewrap) execute the
// emulator as a shell script when the kernel refuses it as a program: a build for another
// processor, or any file marked executable, would be fed to the shell line by line, and the run
// told as an end of DOSBox. A format the system has a handler of its own for (binfmt_misc: an
// emulator of another processor, a Windows loader) is taken as one it executes.
ExecCheck execCheckOf(const QString &path);

} // namespace platform
