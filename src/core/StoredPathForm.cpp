#include "core/StoredPathForm.h"

#include "core/GameSlot.h"
#include "platform/PathForms.h"
#include "platform/SpecialFolders.h"

namespace core {

namespace {

// Only a rooted path or one with a doubled slash after the "~" can change; most stored paths are
// in the short form already. A slot's text answers without being made a string.
template<class Text> bool mayShorten(const Text &path)
{
    return path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1String("~//"));
}

} // namespace

QString homeRelativePath(const QString &path, const QString &ownerName, const QString &home)
{
    if (!mayShorten(path))
        return path;
    QString stored = path;
    if (stored.startsWith(QLatin1String("/~/")))
        stored.remove(0, 1);
    stored = platform::shortenOwnerHome(stored, ownerName,
                                        home.isEmpty() ? platform::homeFolder() : home);
    while (stored.startsWith(QLatin1String("~//")))
        stored.remove(1, 1);
    return stored;
}

bool shortenStoredPaths(GameSlot &game, const QString &ownerName, const QString &home)
{
    bool changed = false;
    const auto shorten = [&](SlotText &value) {
        if (!mayShorten(value))
            return;
        const QString stored = homeRelativePath(value.toString(), ownerName, home);
        if (stored != value) {
            value = stored;
            changed = true;
        }
    };
    for (SlotText &drive : game.Drivepathes)
        shorten(drive);
    shorten(game.PathToMapper);
    shorten(game.capturesfldr);
    shorten(game.PathToGameFldr);
    return changed;
}

} // namespace core
