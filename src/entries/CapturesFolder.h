#pragma once

// The choice of a game's DOSBox captures folder. The captures sheet keeps a working copy of the
// folder and stores it when the user confirms; this asks for a folder and hands back the new
// working copy. The user interface installs the folder dialog.

#include <functional>

#include <QString>

namespace entries {

struct CapturesRequest
{
    QString title;
    QString prompt;
    QString startFolder;
};
using CapturesFolderDialog = std::function<QString(const CapturesRequest &)>;
// Without an installed dialog every request is answered as cancelled.
void setCapturesFolderDialog(CapturesFolderDialog dialog);

// The folder the dialog starts in: Documents while the working copy names a folder, else the
// profile folder of `slot` when it exists, else Documents.
QString capturesStartFolder(qint64 slot, const QString &workingCopy);

// Asks for the captures folder of `slot`; returns the chosen folder's full path, or
// `workingCopy` unchanged after a cancel. Stores nothing.
QString chooseCapturesFolder(qint64 slot, const QString &workingCopy);

} // namespace entries
