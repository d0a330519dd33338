#pragma once

// The choice of a game's DOSBox captures folder. The captures sheet keeps a working copy of the
// folder and stores it when the user confirms; it asks for a folder with what this gives.

#include <QString>

namespace entries {

struct CapturesRequest
{
    QString title;
    QString prompt;
    QString startFolder;
};

// The folder the dialog starts in: Documents while the working copy names a folder, else the
// profile folder of `slot` when it exists, else Documents.
QString capturesStartFolder(qint64 slot, const QString &workingCopy);

// What the folder dialog is asked for the captures folder of `slot`.
CapturesRequest capturesRequest(qint64 slot, const QString &workingCopy);

} // namespace entries
