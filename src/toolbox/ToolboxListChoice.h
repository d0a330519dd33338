#pragma once

// Where the built-in entries come from at start-up and when the user opens one of their lists: the
// list of the current format, else the list of the previous format (read, never written), else
// the program's own entries; then the repairs the source needs and the write of the list.

#include "toolbox/ToolboxLists.h"

namespace toolbox {

struct ToolboxListChoice
{
    ToolboxList list = ToolboxList::Programs;
    // Where the entries came from: 0 the built-in entries, 1 the list of the previous format, 2
    // the list (App.ReadOldPrefs).
    qint64 source = 0;
    ToolboxListReadResult read;
    // The previous format's list, looked at only when the list could not be taken.
    ToolboxListReadResult previous;
    ToolboxListSaveResult save;
    bool written = false;
};

// Takes the entries of one list from its file; else from the previous format's list (which stays
// as it is); else, when there is none or both were refused, the whole built-in entries (their
// DOSBox settings included). Entries not taken from the current list set App.NowSaveToolbox. Runs
// the repairs the source needs over the list's own slots; recomputes the icon and favourite flags
// of the list; and, when `write` is set, writes the list when App.NowSaveToolbox is set and the
// file may be written.
ToolboxListChoice chooseToolboxList(ToolboxList list, bool write = true);

// Both lists, programs first, as the start-up reads them, without writing: the start-up repairs
// the entries first and then saves them with saveToolboxLists().
void chooseToolboxLists();

// The message for a list refused while the entries of the previous format's list `older` are
// used in its place.
QString refusedToolboxListOlderUsedMessage(const ToolboxListReadResult &result,
                                           const ToolboxListReadResult &older);

} // namespace toolbox
