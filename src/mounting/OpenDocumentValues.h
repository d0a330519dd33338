#pragma once

// The values of the open-document flow that live between its calls: the item being opened (from
// the file manager, dropped on the main window, or chosen in the run window of an unlisted
// program) and the folder a dropped-folder run mounts. They stay in the program's state because
// the flow's callers set them around a call and put the old value back afterwards, and the run
// window of an unlisted program shows the last program chosen the next time it opens. No run
// reads them: a run is given its folder and program in its RunRequest.

#include <QString>

namespace mounting {

struct OpenDocumentValues
{
    // The host path of the item being opened, or of the unlisted program last chosen.
    QString PathtoGame;
    // The folder a dropped-folder run mounts, while that run is being started; the Window menu
    // shows it.
    QString DroppedFldrName;
};

// The program's open-document values.
OpenDocumentValues &openDocumentValues();

} // namespace mounting
