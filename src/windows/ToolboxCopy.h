#pragma once

// Copying the Toolbox (the programs and included games that come with the program) into the
// program's data folder, where DOSBox can run them. Files already there are the user's: they are
// never replaced.

#include <QString>
#include <QStringList>

namespace windows {

struct ToolboxCopyResult
{
    qint64 copied = 0;
    qint64 keptExisting = 0; // files that were there already and stay as they are
    QStringList failed; // what could not be copied, each with the reason
    bool sourceMissing = false;
    bool complete() const { return !sourceMissing && failed.isEmpty(); }
};

// Copies the folder `from` with all its subfolders into `to`, creating folders as needed. Each file
// is written whole or not at all. Links inside the Toolbox are not followed. Safe to run on a
// worker thread: it touches no program state.
ToolboxCopyResult copyToolboxFiles(const QString &from, const QString &to);

// The Toolbox inside the program's installation and the place of its copy in the data folder.
QString toolboxSource();
QString toolboxCopyTarget();

// What the user is told after a copy: complete, or what went wrong.
QString toolboxCopyReport(const ToolboxCopyResult &result);

} // namespace windows
