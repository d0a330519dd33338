#pragma once

// An opened list file of the program's own is not read itself: the list it stands for is read
// again from the program's own folder, where the program keeps it.

#include <functional>

#include "documents/DocumentRouting.h"

namespace documents {

// How the user's games list is read again: from its own file, with the repairs of a start and
// changes not yet written saved first (startup::readUserGamesListAgain, which the start installs;
// tests set a stand-in). Without one a games list opened is left unread.
void setGamesListReadingAgain(std::function<void()> read);

// Reads again the list of `route` (a ReadGamesList or Read…Toolbox… route): the user's games list,
// or the Toolbox lists it names, which every view of the games then shows anew. Toolbox changes not
// yet written are saved first; when they cannot be saved, nothing is read.
void readListAgain(DocumentRoute route);

} // namespace documents
