#pragma once

// What an emulator answers when it is asked which version it is, and the answers kept of each
// executable as long as the file does not change. Nothing here asks a program (VersionQuery does),
// so whatever prepares a run may read what is known of its emulator.

#include <optional>

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace emulator {

// What a version answer tells.
struct VersionAnswer
{
    enum class Family { Unknown, Plain, DosboxX, Staging };
    Family family = Family::Unknown;
    QString version; // "0.74-3", "2022.08.0", "0.80.1"; empty when none was printed
    QString copyright; // from the word "copyright" to the end of that line
    QString sdl; // "SDL1" or "SDL2" when the answer names it
    QString firstWord; // the first word of the answer, to name an unknown program
};

// Reads a version answer. The plain DOSBox prints "DOSBox version 0.74-3, copyright 2002-2019
// DOSBox Team.", DOSBox-X "DOSBox-X version 2022.08.0 SDL2, copyright ...", DOSBox Staging
// "dosbox-staging, version 0.80.1" or "DOSBox Staging version 0.82.0".
VersionAnswer parseVersionAnswer(const QString &output);

// What a program printed when it was asked (nothing where it printed nothing or could not be
// started), and whether it answered within the time limit.
struct KeptVersionOutput
{
    std::optional<QString> output;
    bool inTime = true;
};

// What the executable `info` printed when it was last asked, while the file is the one that
// answered (its date and size); std::nullopt where none is kept.
std::optional<KeptVersionOutput> keptVersionOutput(const QFileInfo &info);

// Keeps what the executable at the full path `key`, of date `modified` and size `size` when it
// was asked, printed.
void keepVersionOutput(const QString &key, const QDateTime &modified, qint64 size,
                       const KeptVersionOutput &kept);

// The executables whose kept answer did not come in time, by their full paths, sorted.
QStringList versionOutputsNotInTime();

// Forgets the answers that did not come in time, or all of them.
void forgetVersionOutputsNotInTime();
void forgetVersionOutputs();

// The answer `executable` gave when it was last asked, while the file is the one that answered;
// std::nullopt where it has given none yet.
std::optional<VersionAnswer> keptVersionAnswer(const QString &executable);

} // namespace emulator
