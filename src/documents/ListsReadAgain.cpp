#include "documents/ListsReadAgain.h"

#include <utility>

#include "core/AppEvents.h"
#include "toolbox/ToolboxListChoice.h"
#include "toolbox/ToolboxLists.h"

namespace documents {

namespace {

std::function<void()> &gamesListReadingAgain()
{
    static std::function<void()> read;
    return read;
}

} // namespace

void setGamesListReadingAgain(std::function<void()> read)
{
    gamesListReadingAgain() = std::move(read);
}

void readListAgain(DocumentRoute route)
{
    if (route == DocumentRoute::ReadGamesList) {
        if (gamesListReadingAgain())
            gamesListReadingAgain()();
        return;
    }
    const bool programs = route == DocumentRoute::ReadToolboxPrograms
        || route == DocumentRoute::ReadBothToolboxLists;
    const bool included
        = route == DocumentRoute::ReadIncludedGames || route == DocumentRoute::ReadBothToolboxLists;
    // Changes not yet written are saved first, as for the games list, so that the reading loses
    // none of them; when they cannot be saved (the writer has told the user why) nothing is read.
    if ((programs || included) && !toolbox::saveToolboxLists().isEmpty())
        return;
    if (programs)
        toolbox::chooseToolboxList(toolbox::ToolboxList::Programs);
    if (included)
        toolbox::chooseToolboxList(toolbox::ToolboxList::IncludedGames);
    if (programs || included)
        emit AppEvents::instance().gamesListReset();
}

} // namespace documents
