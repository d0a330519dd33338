#pragma once

// The lists of the built-in entries in the previous format (format 7), "Morvalinth
// (Toolbox).mv_toolbox_x64" and "Morvalinth (Games included).mv_games_incl_64" in the "Internal
// Games" folder, read once so that the settings kept in them come over; the choice then writes the
// list in the current format. This program never writes format 7 and never changes such a file.
//
// Line 1 is the revision (programs up to 7, included games up to 6), line 2 the count (5 or 8),
// then one record per slot in the layout of toolboxList7RecordLayout(). A list is read into a copy
// of its slots and taken only when read whole, as in the current format (ToolboxLists.h).

#include <QString>

#include "data/GameRecordLayout.h"
#include "toolbox/ToolboxLists.h"

namespace toolbox {

struct ToolboxList7Shape
{
    qint64 newestRevision = 0;
    qint64 count = 0;
    // Lists below this revision lack the entries' later identities and values: the built-in
    // identities and the value repairs are applied over them once they are read.
    qint64 completeBelow = 0;
    const char16_t *fileName = u"";
};

const ToolboxList7Shape &toolboxList7Shape(ToolboxList list);
QString toolboxList7Path(ToolboxList list);

// The record of both lists in format 7, with the lines that depend on the revision.
const data::RecordLayout &toolboxList7RecordLayout();

// Turns the ":" paths of lists from old Mac systems into "/" paths: the folders of the six drives,
// the saved drive-C path and the entry's folder.
void convertToolboxColonPaths(GameSlot &g);

// Reads the format 7 list at `filePath` (the list's own file when empty) for the slots of `list`,
// as readToolboxList() does. Tells nobody: see refuseToolboxList7().
ToolboxListRead readToolboxList7(ToolboxList list, const QString &filePath = {});

// Takes a reading of readToolboxList7() into App in one step (commitToolboxList). Once it was read
// whole, a list below the shape's completeBelow revision gets the built-in identities of its
// entries (their DOSBox settings stay as read) and the value repairs over its slots, and
// App.NowSaveToolbox is set.
ToolboxListReadResult commitToolboxList7(ToolboxList list, ToolboxListRead read);

// Tells the user once which format 7 file could not be read and why, and keeps the list of the
// current format from being written in this run: a list made from the built-in entries would hide
// the older one from every later start.
void refuseToolboxList7(ToolboxList list, const ToolboxListReadResult &result);

} // namespace toolbox
