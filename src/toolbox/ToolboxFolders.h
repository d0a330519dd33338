#pragma once

// Where the Toolbox is: the folder shipped with the program (which holds only what Morvalinth
// writes itself: DB-INFO.BAT and README.TXT) and the user's copy in the data folder, which the
// user fills with the programs and games of the built-in entries (windows/ToolboxCopy.h copies the
// shipped folder there), and keeping the copy's information program current.

#include <QString>

namespace toolbox {

// The shipped Toolbox folder for a program in `executableFolder`: "<folder>/Toolbox" (the build
// tree), else "<folder>/../share/morvalinth/Toolbox" (an installation), else on macOS the
// bundle's "Contents/Toolbox". Empty when none exists.
QString shippedToolboxFolder(const QString &executableFolder);

// Looks both folders up again: App.PathToToolbox[0] and App.Toolboxispresent[0] for the shipped
// one (in home form), App.PathToToolbox[1] and App.Toolboxispresent[1] for the copy; then tells
// the windows through AppEvents::toolboxChanged.
void checkToolboxFolders(const QString &executableFolder);
void checkToolboxFolders();

// After a copy, on the user-interface thread: the folders are looked up again and the built-in
// entries pointed into the copy.
void takeToolboxCopy();

// ---- The information program of the copy ----

inline constexpr char InformationProgramName[] = "DB-INFO.BAT";

// The information program of the shipped Toolbox `shippedFolder` (a stored "~/" form is
// expanded), the source of every update of the copy's program; empty when no folder is known.
QString shippedInformationProgramPath(const QString &shippedFolder);

enum class InformationProgramCheck {
    Equal, // the copy's program is the shipped one
    Different, // the copy holds another version (or none)
    NoCopy, // there is no copy to update
    NoShipped, // the shipped folder has no information program
};
InformationProgramCheck checkInformationProgram(const QString &shippedFolder,
                                                const QString &copyFolder);

// A short fingerprint of the shipped program's content: the version App.TolbrekDate records when
// the user declines it with "don't ask again".
QString informationProgramVersion(const QString &shippedFolder);

// Whether the start-up question is to be asked: the copy's program differs and the user has not
// declined this version.
bool informationProgramQuestionDue(const QString &shippedFolder, const QString &copyFolder);

// The answer: a ticked box records the version as declined-for-asking (on OK as on Cancel); OK
// replaces the copy's program through a save file. False when the replacement failed; the old
// program then stays.
bool applyInformationProgramAnswer(bool confirmed, bool boxTicked, const QString &shippedFolder,
                                   const QString &copyFolder);

} // namespace toolbox
