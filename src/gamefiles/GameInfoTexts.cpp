/*
 * Supplies user-visible texts as small functions that look their wording up with
 * QCoreApplication::translate at the moment of the call. Nothing is cached, so after a language
 * change a caller gets the new wording by calling again, as the dialogs do in their retranslate
 * methods. Context, English source and disambiguation together form the lookup key: changing one
 * of them can leave the call without a match, and Qt then returns the English source. genreName
 * turns a genre number into one of these texts through a table of function pointers.
 */
#include "gamefiles/GameInfoTexts.h"

#include <QCoreApplication>

#include "core/AppSupportFolders.h"

// One line per text keeps the table readable.
// clang-format off
namespace gamefiles {
// The marker #GameExeFile is still in the returned text and has to be filled in by name, the way
// core::replacePlaceholder fills #File in ReadmeOpening.cpp. QString::arg would not touch it,
// since it looks for %1. A translation may move the marker but has to keep its spelling.
QString GameExeFileMissingText() { return QCoreApplication::translate("GameFilesModul", "The game's program #GameExeFile is missing from this folder.", "GameExeFileMissingText"); }
QString GameExeFileNotFoundText() { return QCoreApplication::translate("GameFilesModul", "No EXE files have been found in this folder.", "GameExeFileNotFoundText"); }
QString GameExeFileText() { return QCoreApplication::translate("GameFilesModul", "Run DOS game with:", "GameExeFileText"); }
QString ReadmefilesText() { return QCoreApplication::translate("GameFilesModul", "Readme files found:", "ReadmefilesText"); }
// ToolboxEntrySheet adds the ellipsis itself, so one put here or in a translation would show twice
// on its button.
QString ReadmeBtnText() { return QCoreApplication::translate("GameFilesModul", "View file", "ReadmeBtnText"); }
QString GameInfoGenreText() { return QCoreApplication::translate("GameInfoModul", "Select a game genre for this game entry:", "GameInfoGenreText"); }
QString GameInfoDescrText() { return QCoreApplication::translate("GameInfoModul", "Please enter a description:", "GameInfoDescrText"); }
QString GameInfoEnterTitleText() { return QCoreApplication::translate("GameInfoModul", "Please enter a title for this game entry:", "GameInfoEnterTitleText"); }
QString IcoWndwTitleText() { return QCoreApplication::translate("GameInfoModul", "Select an *.ICO file to be displayed:", "IcoWndwTitleText"); }
QString IcoWindowTitle() { return QCoreApplication::translate("GameInfoModul", "Game icon", "IcoWindowTitle"); }
QString IcoWndwIconText() { return QCoreApplication::translate("GameInfoModul", "Icon", "IcoWndwIconText"); }
QString IcoWndwFNameText() { return QCoreApplication::translate("GameInfoModul", "File name", "IcoWndwFNameText"); }
// The first of the four help paragraphs in GameParamsDialog. The second and third come from the
// windows namespace, and the dialog puts the blank lines between them, so this text needs no line
// break of its own.
QString GameParamSubText1() { return QCoreApplication::translate("GameFilesModul", "If a game offers start parameters, they're given at the game start in the command line.", "GameParamSubText1"); }
// The 6 is written out in the sentence and does not follow the code. It matches the six rows of
// GameParamsDialog and the arrays of GameParams, so another number of rows needs new wording here
// and in the translations.
QString GameParamSubText4() { return QCoreApplication::translate("GameFilesModul", "Morvalinth allows up to 6 parameters, and the checkbox located left from a parameter enables you to handle it.", "GameParamSubText4"); }
QString SelectDosExeFileText() { return QCoreApplication::translate("GameFilesModul", "Select a DOS executable file to run the game with:", "SelectDosExeFileText"); }
// The one text here with the context AddGameTexts. The context is part of the lookup key, so it
// stays although the neighbours use others.
QString AddFileidDizShortText() { return QCoreApplication::translate("AddGameTexts", "Read from file 'FILE_ID.DIZ'", "AddFileidDizShortText"); }
QString CaptFldrText() { return QCoreApplication::translate("PreferencesModul", "Save Captures of game '#GameTitle' to:", "CaptFldrText"); }
QString CapturesSubtext() { return QCoreApplication::translate("PreferencesModul", "Select a folder where the movies and pictures created by the DOSBox application will be saved.", "CapturesSubtext"); }
QString CapturesWindowTitle() { return QCoreApplication::translate("PreferencesModul", "Captures folder", "CapturesWindowTitle"); }
QString CapturesRefusedText() { return QCoreApplication::translate("PreferencesModul", "DOSBox cannot use a folder whose name holds a double quote or a control character: '#FldrName'.", "CapturesRefusedText"); }
// The number in the function name is the genre number genreName accepts. Inserting a genre in the
// middle would shift the later ones, and a game holding 8 for 'Racing Game' would show another
// genre. A new one goes at the end, with kGenreCount and the table in genreName extended along
// with it.
QString GameGenre0Text() { return QCoreApplication::translate("GameInfoModul", "Application", "GameGenre0Text"); }
QString GameGenre1Text() { return QCoreApplication::translate("GameInfoModul", "Arcade Game", "GameGenre1Text"); }
QString GameGenre2Text() { return QCoreApplication::translate("GameInfoModul", "3D Action", "GameGenre2Text"); }
QString GameGenre3Text() { return QCoreApplication::translate("GameInfoModul", "Board Game", "GameGenre3Text"); }
QString GameGenre4Text() { return QCoreApplication::translate("GameInfoModul", "Text Adventure", "GameGenre4Text"); }
QString GameGenre5Text() { return QCoreApplication::translate("GameInfoModul", "Graphic Adventure", "GameGenre5Text"); }
QString GameGenre6Text() { return QCoreApplication::translate("GameInfoModul", "Action/Adventure", "GameGenre6Text"); }
QString GameGenre7Text() { return QCoreApplication::translate("GameInfoModul", "First Person Shooter (FPS)", "GameGenre7Text"); }
QString GameGenre8Text() { return QCoreApplication::translate("GameInfoModul", "Racing Game", "GameGenre8Text"); }
QString GameGenre9Text() { return QCoreApplication::translate("GameInfoModul", "Simulation Game", "GameGenre9Text"); }
QString GameGenre10Text() { return QCoreApplication::translate("GameInfoModul", "Emulation Application", "GameGenre10Text"); }
// The blank before the closing quote belongs to the source text and so to the lookup key; trimming
// it here alone would stop existing translations from matching.
QString GameGenre11Text() { return QCoreApplication::translate("GameInfoModul", "Strategy (turn-based) ", "GameGenre11Text"); }
QString GameGenre12Text() { return QCoreApplication::translate("GameInfoModul", "Strategy (board)", "GameGenre12Text"); }
QString GameGenre13Text() { return QCoreApplication::translate("GameInfoModul", "Strategy (real-time)", "GameGenre13Text"); }
QString GameGenre14Text() { return QCoreApplication::translate("GameInfoModul", "Tool Application", "GameGenre14Text"); }
// Has no place in the genreName table, so no genre number yields this text.
QString GameGenreAllText() { return QCoreApplication::translate("GameInfoModul", "All genres", "GameGenreAllText"); }
QString GameGenreToBeLstdText() { return QCoreApplication::translate("GameInfoModul", "Genre to be listed:", "GameGenreToBeLstdText"); }
QString GameGenreShortText() { return QCoreApplication::translate("GameInfoModul", "Genre", "GameGenreShortText"); }
QString GameIconText() { return QCoreApplication::translate("GameInfoModul", " ", "GameIconText"); }
QString GameTitleText() { return QCoreApplication::translate("GameInfoModul", "Game title", "GameTitleText"); }
QString GamePublisherText() { return QCoreApplication::translate("GameInfoModul", "Publisher", "GamePublisherText"); }
QString GameDeveloperText() { return QCoreApplication::translate("GameInfoModul", "Developer", "GameDeveloperText"); }
QString GameYearText() { return QCoreApplication::translate("GameInfoModul", "Year", "GameYearText"); }
QString GameFavText() { return QCoreApplication::translate("GameInfoModul", "This is a favorited game", "GameFavText"); }
// Qt decodes the source text as UTF-8, so the string literals have to be compiled as UTF-8 for the
// ellipsis to come out right.
QString EditDescrText() { return QCoreApplication::translate("GameInfoModul", "Edit description…", "EditDescrText"); }
QString GameinfoTitleText() { return QCoreApplication::translate("GameInfoModul", "Game info for '#GameTitle'", "GameinfoTitleText"); }
QString GameTitleNullText() { return QCoreApplication::translate("GameInfoModul", "DOSGame1", "GameTitleNullText"); }
QString ListMenuFavsOnlyText() { return QCoreApplication::translate("GameInfoModul", "List favorited games only", "ListMenuFavsOnlyText"); }
QString ListMenuNotFavsOnlyText() { return QCoreApplication::translate("GameInfoModul", "List not only favorites", "ListMenuNotFavsOnlyText"); }
QString ListmenuIcosOnlyText() { return QCoreApplication::translate("GameInfoModul", "Games supplied with *.Ico only", "ListmenuIcosOnlyText"); }
QString ListMenuNotIcosOnlyText() { return QCoreApplication::translate("GameInfoModul", "Not only games supplied with *.Ico", "ListMenuNotIcosOnlyText"); }

#ifdef Q_OS_MACOS
QString AppSprtTitleText() { return QCoreApplication::translate("GameFilesModul", "'Configurations' folder in Morvalinth's Application Support folder:", "AppSprtTitleText"); }
#else
// The translation comes first and core::withDataFolder second: a sentence with #DataFolder already
// replaced would no longer equal the source text and would not be found. The macOS wording has no
// such marker.
QString AppSprtTitleText() { return core::withDataFolder(QCoreApplication::translate("GameFilesModul", "'Configurations' folder in Morvalinth's data folder, #DataFolder:", "AppSprtTitleText")); }
#endif
QString AppSprtListDeactivatedText() { return QCoreApplication::translate("GameFilesModul", "List folders marked as '#ProfileDeactivatedText' only", "AppSprtListDeactivatedText"); }
QString AppSprtFolderNotEmptyText() { return QCoreApplication::translate("GameFilesModul", "Only an empty folder can be deleted here: delete the files in it first.", "AppSprtFolderNotEmptyText"); }
QString AppSprtDeleteMarkedFldrText() { return QCoreApplication::translate("GameFilesModul", "Delete marked folder…", "AppSprtDeleteMarkedFldrText"); }
QString AppSprtDeleteMarkedFileText() { return QCoreApplication::translate("GameFilesModul", "Delete marked file…", "AppSprtDeleteMarkedFileText"); }
#ifdef Q_OS_MACOS
QString OpenMarkedFldrinFinderText() { return QCoreApplication::translate("GameFilesModul", "Open marked folder in Finder", "OpenMarkedFldrinFinderText"); }
#else
// The function keeps its name on both platforms, so callers need no #ifdef. The source texts
// differ, so each wording has a translation of its own.
QString OpenMarkedFldrinFinderText() { return QCoreApplication::translate("GameFilesModul", "Open marked folder in the file manager", "OpenMarkedFldrinFinderText"); }
#endif
// The leading blank sets the mark off from a name it follows. The text is translated, so the mark
// can differ from one language to another.
QString ProfileDeactivatedText() { return QCoreApplication::translate("GameFilesModul", " (deactivated)", "ProfileDeactivatedText"); }
#ifdef Q_OS_MACOS
QString AppSprtDescrText1() { return QCoreApplication::translate("GameFilesModul", "When you start a DOS game, Morvalinth will export your settings in a configuration file inside its Application Support folder. DOSBox will read the settings from there. Usually, if you don't change the Captures path manually, your captures will be saved in this folder, too.", "AppSprtDescrText1"); }
#else
QString AppSprtDescrText1() { return core::withDataFolder(QCoreApplication::translate("GameFilesModul", "When you start a DOS game, Morvalinth will export your settings in a configuration file inside its data folder, #DataFolder. DOSBox will read the settings from there. Usually, if you don't change the Captures path manually, your captures will be saved in this folder, too.", "AppSprtDescrText1")); }
#endif
#ifdef Q_OS_MACOS
QString AppSprtDescrText2() { return QCoreApplication::translate("GameFilesModul", "If you delete a game from the games list, its 'Application Support' folder should also be deleted automatically, except there are some extra files (captures) stored in it. If the later is the case, the folder will get an extension mark called '#ProfileDeactivatedText' instead of being deleted.", "AppSprtDescrText2"); }
#else
// Names just the 'Configurations' folder, so unlike AppSprtDescrText1 it needs no
// core::withDataFolder. #ProfileDeactivatedText is left in the result for the caller.
QString AppSprtDescrText2() { return QCoreApplication::translate("GameFilesModul", "If you delete a game from the games list, its folder in 'Configurations' should also be deleted automatically, unless some extra files (captures) are stored in it. If the latter is the case, the folder will get an extension mark called '#ProfileDeactivatedText' instead of being deleted.", "AppSprtDescrText2"); }
#endif
QString AppSprtDescrText3() { return QCoreApplication::translate("GameFilesModul", "It is safe to delete the subfolders of the 'Configurations' folder, because Morvalinth simply re-creates them if necessary.", "AppSprtDescrText3"); }
// clang-format on

QString genreName(qint64 genre)
{
    using Text = QString (*)();
    // Holds functions and not strings, so the table can be constexpr while the text is still
    // looked up in the language of the call. A sixteenth entry without a larger kGenreCount does
    // not compile, but a larger kGenreCount without an entry leaves a null pointer at the end,
    // which the range check lets through.
    static constexpr Text names[kGenreCount]
        = {GameGenre0Text,  GameGenre1Text,  GameGenre2Text,  GameGenre3Text,  GameGenre4Text,
           GameGenre5Text,  GameGenre6Text,  GameGenre7Text,  GameGenre8Text,  GameGenre9Text,
           GameGenre10Text, GameGenre11Text, GameGenre12Text, GameGenre13Text, GameGenre14Text};
    // Checked on the full 64-bit value before it becomes an index: 14 gives 'Tool Application',
    // while -1 and 15 give an empty string.
    if (genre < 0 || genre >= kGenreCount)
        return {};
    return names[genre]();
}

} // namespace gamefiles
