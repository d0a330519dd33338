#pragma once

// The profile folders in the Configurations folder of the program's data folder, as the
// Application Support pane lists them, and the two removals the pane offers. A removal never
// follows a link (a link is removed itself), never leaves the Configurations folder and never
// removes a folder that still holds anything but hidden files.

#include <QString>
#include <QStringList>

namespace windows {

// The fallback configuration file that lies directly in the Configurations folder.
inline constexpr char kFallbackConfigName[] = "Morvalinth.conf";

// The marks a profile folder gets when its game was removed while it still held files: the one of
// the interface language and the English and German ones, whichever language marked it.
QStringList deactivationMarks();
// Whether `name` carries a mark after its first character.
bool carriesDeactivationMark(const QString &name);

struct ProfileFolderList
{
    QStringList names; // the items listed, in the order the folder gives them
    bool anyMarked = false; // a visible item carries a mark: the filter can be offered
    bool folderFound = false;
};

// The items of `configurations`: hidden items left out, the fallback file left out (any letter
// case), and with `markedOnly` only the items that carry a mark.
ProfileFolderList listProfileFolders(const QString &configurations, bool markedOnly);

enum class ProfileFileKind { Configuration, KeyMapper, Other };
// ".conf" and ".map" by the name's ending, in any letter case, and a key map of any name the
// program gives one (core::isMapperfileName).
ProfileFileKind profileFileKind(const QString &name);

// The visible items of the profile folder `folder` of `configurations`; empty when it is no
// folder inside it.
QStringList listProfileFiles(const QString &configurations, const QString &folder);

struct RemovalResult
{
    bool removed = false;
    QString problem; // why nothing (or not everything) was removed, for the user
};

// Removes the profile folder `folder`: a real folder directly inside `configurations` holding
// nothing but hidden files (those go first), or a link of that name (the link alone goes).
RemovalResult removeProfileFolder(const QString &configurations, const QString &folder);

// Removes the item `name` of the profile folder `folder`: a regular file or a link (the link
// alone goes); never a folder.
RemovalResult removeProfileFile(const QString &configurations, const QString &folder,
                                const QString &name);

// The path of the item `name` of the profile folder `folder`, when both are plain names of
// items that exist there (a file's link is taken as it stands); empty otherwise.
QString profileItemPath(const QString &configurations, const QString &folder,
                        const QString &name = {});

} // namespace windows
