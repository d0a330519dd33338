#pragma once

// Whether the program is still busy with an item handed to it, seen as the user sees it. A system
// folder is refused with a message before any question: handed over while no other item is in
// hand, its message comes at once; else only when that item is done.

#include "common/RecordingSink.h"
#include "documents/DocumentQuestions.h"

namespace mvtest {

inline void handOverRefusedFolder()
{
    documents::openDocument(QStringLiteral("/usr"));
}

// The refusals told since the last call; they are taken out of the sink, so that the test's own
// checks of the messages see none of them.
inline qsizetype takeRefusals(RecordingSink &sink)
{
    return sink.messages.removeAll(documents::bootDriveWarning());
}

// No item is in hand: one handed over now is taken at once.
inline bool nothingInHand(RecordingSink &sink)
{
    takeRefusals(sink);
    handOverRefusedFolder();
    return takeRefusals(sink) == 1;
}

} // namespace mvtest
