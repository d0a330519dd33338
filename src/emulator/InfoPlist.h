#pragma once

// Emulator bundles describe themselves in "Contents/Info.plist". The program reads that file as
// plain text lines, not as a property list: a key line holds "<key>Name</key>" and the very next
// line holds the value as "<string>Value</string>". On Linux an emulator is an executable without a
// bundle; its version answer is turned into the same lines, so that every version rule reads both
// alike.

#include <optional>

#include <QString>
#include <QStringList>

#include "emulator/VersionQuery.h"

namespace emulator {

// The key name of a line: white space trimmed, then every "<key>" and "</key>" removed from both
// ends (letter case ignored, the longer tag first, repeated until neither end carries one). White
// space between a tag and the name stays.
QString infoPlistKeyName(const QString &line);
// The value of a line, cleaned the same way with "<string>" and "</string>".
QString infoPlistStringValue(const QString &line);

// Reads entries front to back. Each search goes on from where the last one stopped.
class InfoPlistReader
{
public:
    explicit InfoPlistReader(QStringList lines = {});

    // Reads lines until one names `key` and returns the value on the line after it (consumed, so
    // it is never taken for a key); std::nullopt when the lines end first. A key on the last line
    // has an empty value.
    std::optional<QString> next(const QString &key);
    // The value of the last entry named `key` from here to the end; std::nullopt when none.
    std::optional<QString> last(const QString &key);

    bool atEnd() const { return m_pos >= m_lines.size(); }

private:
    QStringList m_lines;
    qsizetype m_pos = 0;
};

// The value of the last copyright entry of `lines`; empty when they hold none.
QString infoPlistCopyright(const QStringList &lines);

// The lines of an Info.plist file, or what stands in for them.
struct InfoPlistSource
{
    enum class State { Missing, Unreadable, Read };
    State state = State::Missing;
    QStringList lines;
    bool fromExecutable = false; // the lines were made from a version answer
    // The executable did not answer before the time limit ended its query: it may only be slow.
    bool notInTime = false;
    // Why the sandbox could not start the executable to ask it, when that left it unasked.
    QString sandboxFailure;
    // Which emulator the version answer named (Unknown for an Info.plist file).
    VersionAnswer::Family family = VersionAnswer::Family::Unknown;

    // An executable whose answer names another emulator than `expected` is not that emulator,
    // whatever its executable entry says (DOSBox Staging installs itself as "dosbox").
    bool namesOtherEmulatorThan(VersionAnswer::Family expected) const
    {
        return fromExecutable && family != expected;
    }

    bool isRead() const { return state == State::Read; }
};

// Reads the text file at `path`.
InfoPlistSource readInfoPlist(const QString &path);

// The Info.plist of the emulator at `location`. When `location` is an executable file, the lines
// are made from its version answer (Missing when it gives none); otherwise the file
// `location` + `inside` is read.
InfoPlistSource infoPlistOfEmulator(const QString &location,
                                    const QString &inside = QStringLiteral("/Contents/Info.plist"));

// The lines that stand for a version answer: the executable entry names the program as its bundle
// would ("DOSBox", "dosbox-x", "dosbox", or the answer's first word), followed by the version and
// the copyright entries.
QStringList infoPlistLinesFromVersionOutput(const QString &output);

} // namespace emulator
