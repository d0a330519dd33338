#pragma once

// The files of a game folder the drive C page offers: the DOS programs a game can start and the
// readme files that come with it.

#include <QString>
#include <QStringList>

namespace gamefiles {

// The DOS programs of the folder (".exe", ".com", ".bat" in any letter case), by name; names
// beginning "._" (left by other systems) are left out. A missing folder gives none.
QStringList programFiles(const QString &folder);

// The readmes of the folder, in the order the folder lists its items, subfolders among them: names
// with a readme extension (".txt", ".doc", ".nfo", ...), a whole name such as "Readme" or
// "Liesmich", or a name beginning "WHATSNEW"; letter case is ignored and names beginning "._" are
// left out. A missing folder gives none.
QStringList readmeFiles(const QString &folder);

// The kinds of files namesNotListed() looks for, as the lists take them: DOS programs
// (programFiles), readmes (readmeFiles), icons (iconFilesOf).
enum ListedKind : unsigned { ListedPrograms = 1, ListedReadmes = 2, ListedIcons = 4 };

// The files of the folder of the `kinds` that their lists leave out since their names are not
// UTF-8, as the user is shown them (see platform::shownNotUtf8Name). The program cannot name such
// a file again from what it reads (it would store, start or open another file, or none), so they
// cannot be chosen; they are told.
QStringList namesNotListed(const QString &folder, unsigned kinds);

// The line that tells the names of namesNotListed(), and how to make them choosable; empty when
// there are none.
QString namesNotListedText(const QStringList &names);

// What a look again at a folder's programs and readmes found (ui::LookedAgainLine): the files
// listed before, or others; "%1" takes the time of the look.
QString lookedAgainForFilesText(bool sameFiles);

// Where the readmes of a built-in entry (included games, Toolbox) in `folder` are looked for: the
// folder itself, or its "HELP" subfolder (in any letter case) for the entry titled "Atomic" (whole
// title, any case), whose documents live there.
QString builtInReadmeFolder(const QString &folder, const QString &title);

// The folder whose readmes the games list offers for the entry in `slot`: a user's game's drive C
// folder (its game folder when it has none), a built-in entry's game folder (see
// builtInReadmeFolder). Empty for slot 0 and slots out of range.
QString readmeFolderOfGame(qint64 slot);

// The readme name `name` is a document the desktop opens with its own application (PDF, HTML)
// rather than a plain text.
bool opensInOwnApplication(const QString &name);

} // namespace gamefiles
