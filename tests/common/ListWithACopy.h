#pragma once

// A games list of three games, saved with a copy of it beside: what a Restore has to offer.

#include <QDir>

#include "core/App.h"
#include "core/GameSlot.h"
#include "data/ArraySizing.h"
#include "data/GamesListWriter.h"

namespace mvtest {

inline void listWithACopy()
{
    data::sizeGameSlots();
    QDir(data::gamesListFolder()).removeRecursively();
    QDir().mkpath(data::gamesListFolder());
    App.NumberOfGames = core::kFirstUserGameSlot + 2;
    for (qint64 s = 1; s <= App.NumberOfGames; ++s)
        App.Games[std::size_t(s)].GameTitle = QStringLiteral("Game %1").arg(s);
    data::saveGamesList(data::GamesListFile::ChosenCopy);
    data::saveGamesList();
    App.GamesHasBeenSaved = true;
}

} // namespace mvtest
