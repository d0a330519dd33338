#pragma once

// Stored paths may use the home-relative form "~/...". These helpers turn that form into a full
// path and back. Only whole path components count: "/home/ann" is not the home of
// "/home/anna/games".

#include <QString>

namespace platform {

// Lists written on macOS may name a folder relative to the volumes folder ("/Data/x" standing for
// "/Volumes/Data/x"). Nowhere else is a path read that way: on Linux "/Data/x" is a full path.
#ifdef Q_OS_MACOS
inline constexpr bool kVolumeRelativePaths = true;
#else
inline constexpr bool kVolumeRelativePaths = false;
#endif

// "~" and "~/..." become paths in `home` (the user's home folder when empty); anything else is
// returned as it is.
QString expandHome(const QString &path, const QString &home = {});

// A path inside `home` (or `home` itself) becomes "~/..." ("~" for the home folder itself);
// anything else is returned as it is.
QString shortenHome(const QString &path, const QString &home = {});

// The full path `path` cleaned of its "." and ".." as the system reads them: a ".." after a link
// leads out of the folder the link leads to, not back to the link's own folder. Links elsewhere
// in it keep their names; a relative path is cleaned by its text alone.
QString cleanPathAsTheSystemReadsIt(const QString &path);

// True when `path` is `folder` itself or lies inside it, comparing whole components.
bool isInsideFolder(const QString &path, const QString &folder);

// The one way from a stored path to the path on the host: "~" and "~/..." in the home folder `home`
// (the user's when empty), with the "/~/..." an older program version wrote read as "~/...";
// with `volumeRelative`, a path whose first folder is none of "Users", "Volumes" and
// "Applications" (letter case ignored) lies in "/Volumes". Doubled and trailing "/" go. A path of
// any other form (relative, left over from the old colon form) names no place on the host and
// gives the empty text, as does an empty path: callers test for it instead of reading the working
// folder. A path the disk has in the other form of its accented letters is the disk's
// (pathAsOnDisk).
QString fullHostPath(const QString &stored, const QString &home = {},
                     bool volumeRelative = kVolumeRelativePaths);

// The full path `path` as the disk spells it. A Mac keeps its names decomposed ("A" and the
// combining diaeresis), a name typed on Linux is composed, and a list or a folder moved from the
// one to the other keeps its own: Linux does not read one form as the other, and the stored path
// names nothing there. Where `path` names nothing as it stands, each of its names that names
// nothing is taken as the one entry of its folder that is its twin in the other form (the same
// letters in the same case); `path` as it stands where there is no such entry or more than one.
// An ASCII path is never looked at.
QString pathAsOnDisk(const QString &path);

// The stored form of a path in the user's home folder: "~/" followed by the rest ("~/" for the home
// folder itself). Besides `home` itself, lists written on macOS name the home as "/Users/<owner>"
// or
// "/Volumes/<volume>/Users/<owner>"; those count when `ownerName` is given (letter case ignored,
// the owner's name a whole folder name). A path already in "~/" form, and every other path, is
// returned as it is.
QString shortenOwnerHome(const QString &path, const QString &ownerName, const QString &home = {});

// `path` with every link on it resolved, by its bytes; empty where it is not there.
QByteArray resolvedPathBytes(const QByteArray &path);

// Where the link `link` leads, one step, as the system follows it: a relative target is read from
// the folder the link really lies in, not from the folder named in `link`, which may be reached
// through a link of its own, so that a ".." in the target climbs where the system climbs. The
// target's folder comes with its links resolved where it is there. Empty where `link` is no link.
// By bytes: a name on the way may not be UTF-8.
QByteArray linkLeadsTo(const QByteArray &link);

} // namespace platform
