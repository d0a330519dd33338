/*
 * Holds the rules for a drive's free size: the default amount, which amounts are acceptable, and
 * how the switch and amount are read from and stored in a game. The drive passed in is clamped
 * before it indexes the game's arrays.
 */
#include "images/FreeSizeRules.h"

#include "core/Dialect.h"
#include "core/GameSlot.h"

namespace images {

namespace {

std::size_t at(int drive)
{
    return std::size_t(qBound(0, drive, int(GameSlot::kFreesizeDrives) - 1));
}

} // namespace

QString defaultFreeSize(int drive, qint64 vv)
{
    if (drive == 0)
        return QStringLiteral("1440");
    return core::before073(vv) ? QStringLiteral("105") : QStringLiteral("250");
}

bool freeSizeOffered(qint64 vv)
{
    return core::takesFreeSize(vv);
}

bool freeSizeAcceptable(const QString &amount)
{
    const QString t = amount.trimmed();
    // Five characters at most keeps toInt() from overflowing: "99999" still converts and then
    // fails the range test.
    if (t.isEmpty() || t.size() > 5)
        return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return t.toInt() <= 65535;
}

FreeSizeValues storedFreeSize(const GameSlot &game, int drive)
{
    return {game.UseFreesize[at(drive)], game.Freesize[at(drive)].toString()};
}

void storeFreeSize(GameSlot &game, int drive, const FreeSizeValues &values, qint64 vv)
{
    const std::size_t d = at(drive);
    game.UseFreesize[d] = values.use;
    // The switch is stored even when the amount is refused; the drive then keeps its earlier
    // amount, or gets the default below if that was empty.
    if (freeSizeAcceptable(values.amount))
        game.Freesize[d] = values.amount.trimmed();
    for (std::size_t i = 0; i < GameSlot::kFreesizeDrives; ++i)
        if (game.Freesize[i].isEmpty())
            game.Freesize[i] = defaultFreeSize(int(i), vv);
}

QString freeSizeFolder(const GameSlot &game, int drive)
{
    const std::size_t d = at(drive);
    if (game.DrivesMntType[d] == 1 && !game.Drivepathes[d].isEmpty())
        return game.Drivepathes[d].toString();
    if (drive == 1)
        return (!game.Mntpnt1.isEmpty() ? game.Mntpnt1 : game.PathToGameFldr).toString();
    return {};
}

} // namespace images
