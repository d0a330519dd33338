/*
 * Converts between the captures path a slot stores and the choice the dialog edits, default or own
 * folder. capturesValueOf reads a slot into that choice and storedCaptures turns the choice back
 * into a path; neither changes the slot, so the caller has to store the result.
 */
#include "gamefiles/CapturesChoice.h"

#include <QDir>

#include "core/GameSlot.h"
#include "core/TextCleanup.h"
#include "entries/ProfileNames.h"
#include "platform/PathForms.h"

namespace gamefiles {

namespace {

// Brings both sides of a comparison to a full, cleaned path, so that a "~/" form or a trailing
// slash makes no difference.
QString comparable(const QString &path, const QString &home)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(platform::fullHostPath(path, home));
}

} // namespace

QString defaultCapturesFolder(const GameSlot &game)
{
    if (!entries::isUsableShortName(game.ProfilShortname.toString()))
        return {};
    return entries::profileFolderPath(game.ProfilShortname.toString());
}

QString capturesShortForm(const QString &path, const QString &home)
{
    QString result = path;
    // One pass is not enough for longer runs: "////" becomes "//" and only then "/". This is done
    // before the home folder is shortened, so that a doubled slash cannot hide it.
    while (result.contains(QLatin1String("//")))
        result.replace(QLatin1String("//"), QLatin1String("/"));
    return platform::shortenHome(result, home);
}

bool isDefaultCaptures(const GameSlot &game, const QString &home)
{
    const QString folder = defaultCapturesFolder(game);
    // Without this test an empty default and an empty stored path would compare as equal.
    if (folder.isEmpty() || game.capturesfldr.isEmpty())
        return false;
    return comparable(game.capturesfldr.toString(), home) == comparable(folder, home);
}

bool isRefusedCapturesFolder(const QString &path)
{
    // The configuration's line of the folder would lose a line or paragraph separator as it
    // loses a control character, and DOSBox would write into another folder.
    return path.contains(u'"') || core::hasControlCharacter(path);
}

CapturesValue capturesValueOf(const GameSlot &game, const QString &home)
{
    if (isDefaultCaptures(game, home))
        return {true, {}};
    return {false, game.capturesfldr.toString()};
}

QString storedCaptures(const GameSlot &game, const CapturesValue &value, const QString &home)
{
    // The own folder is returned as it stands, so it must already be in its stored form.
    if (!value.useDefault)
        return value.ownFolder;
    const QString folder = defaultCapturesFolder(game);
    if (folder.isEmpty())
        return {};
    return capturesShortForm(folder, home);
}

} // namespace gamefiles
