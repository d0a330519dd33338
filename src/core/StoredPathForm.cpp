#include "core/StoredPathForm.h"

#include <algorithm>

#include "core/GameSlot.h"
#include "platform/ByteText.h"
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

// Both marks are ASCII, which UTF-8 keeps byte for byte: a slot's text begins with them where its
// bytes do. Every path of every game is looked at at each start.
template<> bool mayShorten(const SlotText &path)
{
    const QByteArrayView bytes = path.bytes();
    return bytes.startsWith('/') || platform::bytesBeginWith(bytes, "~//");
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

namespace {

static_assert(std::tuple_size_v<decltype(GameSlot::Drivepathes)> == 6);

// The paths of a game that are kept in the "~/" form, in one order.
std::array<SlotText *, 9> pathsOf(GameSlot &game)
{
    return {&game.Drivepathes[0], &game.Drivepathes[1], &game.Drivepathes[2],
            &game.Drivepathes[3], &game.Drivepathes[4], &game.Drivepathes[5],
            &game.PathToMapper,   &game.capturesfldr,   &game.PathToGameFldr};
}

bool shorten(SlotText &value, const QString &ownerName, const QString &home)
{
    if (!mayShorten(value))
        return false;
    const QString stored = homeRelativePath(value.toString(), ownerName, home);
    if (stored == value)
        return false;
    value = stored;
    return true;
}

} // namespace

bool shortenStoredPaths(GameSlot &game, const QString &ownerName, const QString &home)
{
    bool changed = false;
    for (SlotText *path : pathsOf(game))
        changed |= shorten(*path, ownerName, home);
    return changed;
}

StoredPathCheck::StoredPathCheck(const QString &ownerName, const QString &home)
    : m_owner(!ownerName.isEmpty())
{
    // The home folder as homeRelativePath takes it.
    QString h = home.isEmpty() ? platform::homeFolder() : home;
    while (h.size() > 1 && h.endsWith(QLatin1Char('/')))
        h.chop(1);
    if (h != QLatin1String("/"))
        m_home = h.toUtf8();
    m_homeAscii = platform::isAsciiBytes(m_home);
}

bool StoredPathCheck::mayShorten(const GameSlot &game) const
{
    const auto paths = pathsOf(const_cast<GameSlot &>(game));
    return std::any_of(paths.begin(), paths.end(),
                       [this](const SlotText *path) { return mayShorten(*path); });
}

void StoredPathCheck::readAhead(const GameSlot &game, bool far) const
{
    for (const SlotText *path : pathsOf(const_cast<GameSlot &>(game)))
        path->readAhead(far);
}

bool StoredPathCheck::mayShorten(const SlotText &path) const
{
    if (!core::mayShorten(path))
        return false;
    // Rooted from here on, or "~//". An ASCII home folder begins a path exactly where its bytes
    // begin the path's bytes; the slot's text compares the macOS forms with QString's letter case
    // rules, which fold the long s to "s".
    const QByteArrayView bytes = path.bytes();
    if (!bytes.startsWith('/') || platform::bytesBeginWith(bytes, "/~/"))
        return true;
    if (!m_home.isEmpty()
        && (!m_homeAscii
            || (platform::bytesBeginWith(bytes, m_home)
                && (bytes.size() == m_home.size() || bytes[m_home.size()] == '/'))))
        return true;
    return m_owner
        && (path.startsWith(QLatin1String("/Users/"), Qt::CaseInsensitive)
            || path.startsWith(QLatin1String("/Volumes/"), Qt::CaseInsensitive));
}

StoredPaths storedPaths(const GameSlot &game)
{
    StoredPaths paths;
    const auto from = pathsOf(const_cast<GameSlot &>(game));
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] = *from[i];
    return paths;
}

void shortenChangedPaths(GameSlot &game, const StoredPaths &before, const QString &ownerName,
                         const QString &home)
{
    const auto paths = pathsOf(game);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (*paths[i] != before[i])
            shorten(*paths[i], ownerName, home);
    }
}

} // namespace core
