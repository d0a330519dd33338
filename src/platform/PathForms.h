#pragma once

// Stored paths may use the home-relative form "~/...". These helpers turn that form into a full path
// and back. Only whole path components count: "/home/ann" is not the home of "/home/anna/games".

#include <QString>

namespace PathForms {

// "~" and "~/..." become paths in `home` (the user's home folder when empty); anything else is
// returned as it is.
QString expandHome(const QString &path, const QString &home = {});

// A path inside `home` (or `home` itself) becomes "~/..." ("~" for the home folder itself); anything
// else is returned as it is.
QString shortenHome(const QString &path, const QString &home = {});

// True when `path` is `folder` itself or lies inside it, comparing whole components.
bool isInside(const QString &path, const QString &folder);

} // namespace PathForms
