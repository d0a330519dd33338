#include "gamefiles/GameInfoTexts.h"

#include <QCoreApplication>

#include "core/AppSupportFolders.h"

namespace {

QString info(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("GameInfoModul", englishDefault, name);
}

QString files(const char *englishDefault, const char *name)
{
    return QCoreApplication::translate("GameFilesModul", englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
namespace gamefiles {
QString GameExeFileNotFoundText() { return files("No EXE files have been found in this folder.", "GameExeFileNotFoundText"); }
QString GameExeFileText() { return files("Run DOS game with:", "GameExeFileText"); }
QString ReadmefilesText() { return files("Readme files found:", "ReadmefilesText"); }
QString ReadmeBtnText() { return files("View file", "ReadmeBtnText"); }
#ifdef Q_OS_MACOS
QString OpenFldrinFinderText() { return files("Open this folder in Finder", "OpenFldrinFinderText"); }
#else
QString OpenFldrinFinderText() { return files("Open this folder in the file manager", "OpenFldrinFinderText"); }
#endif
QString GameInfoGenreText() { return info("Select a game genre for this game entry:", "GameInfoGenreText"); }
QString GameInfoDescrText() { return info("Please enter a description:", "GameInfoDescrText"); }
QString GameInfoEnterTitleText() { return info("Please enter a title for this game entry:", "GameInfoEnterTitleText"); }
QString IcoWndwTitleText() { return info("Select an *.ICO file to be displayed:", "IcoWndwTitleText"); }
QString IcoWndwIconText() { return info("Icon", "IcoWndwIconText"); }
QString IcoWndwFNameText() { return info("File name", "IcoWndwFNameText"); }
QString GameParamSubText1() { return files("If a game offers start parameters, they're given at the game start in the command line.", "GameParamSubText1"); }
QString GameParamSubText4() { return files("Morvalinth allows up to 6 parameters, and the checkbox located left from a parameter enables you to handle it.", "GameParamSubText4"); }
QString SelectDosExeFileText() { return files("Select a DOS executable file to run the game with:", "SelectDosExeFileText"); }
QString AddFileidDizShortText() { return QCoreApplication::translate("AddGameTexts", "Read from file 'FILE_ID.DIZ'", "AddFileidDizShortText"); }
QString CaptFldrText() { return QCoreApplication::translate("PreferencesModul", "Save Captures of game '#GameTitle' to:", "CaptFldrText"); }
QString CapturesSubtext() { return QCoreApplication::translate("PreferencesModul", "Select a folder where the movies and pictures created by the DOSBox application will be saved.", "CapturesSubtext"); }
QString CapturesRefusedText() { return QCoreApplication::translate("PreferencesModul", "DOSBox cannot use a folder whose name holds a double quote or a control character: '#FldrName'.", "CapturesRefusedText"); }
QString GameGenre0Text() { return info("Application", "GameGenre0Text"); }
QString GameGenre1Text() { return info("Arcade Game", "GameGenre1Text"); }
QString GameGenre2Text() { return info("3D Action", "GameGenre2Text"); }
QString GameGenre3Text() { return info("Board Game", "GameGenre3Text"); }
QString GameGenre4Text() { return info("Text Adventure", "GameGenre4Text"); }
QString GameGenre5Text() { return info("Graphic Adventure", "GameGenre5Text"); }
QString GameGenre6Text() { return info("Action/Adventure", "GameGenre6Text"); }
QString GameGenre7Text() { return info("First Person Shooter (FPS)", "GameGenre7Text"); }
QString GameGenre8Text() { return info("Racing Game", "GameGenre8Text"); }
QString GameGenre9Text() { return info("Simulation Game", "GameGenre9Text"); }
QString GameGenre10Text() { return info("Emulation Application", "GameGenre10Text"); }
QString GameGenre11Text() { return info("Strategy (turn-based) ", "GameGenre11Text"); }
QString GameGenre12Text() { return info("Strategy (board)", "GameGenre12Text"); }
QString GameGenre13Text() { return info("Strategy (real-time)", "GameGenre13Text"); }
QString GameGenre14Text() { return info("Tool Application", "GameGenre14Text"); }
QString GameGenreAllText() { return info("All genres", "GameGenreAllText"); }
QString GameGenreToBeLstdText() { return info("Genre to be listed:", "GameGenreToBeLstdText"); }
QString GameGenreShortText() { return info("Genre", "GameGenreShortText"); }
QString GameIconText() { return info(" ", "GameIconText"); }
QString GameTitleText() { return info("Game title", "GameTitleText"); }
QString GamePublisherText() { return info("Publisher", "GamePublisherText"); }
QString GameDeveloperText() { return info("Developer", "GameDeveloperText"); }
QString GameYearText() { return info("Year", "GameYearText"); }
QString GameFavText() { return info("This is a favorited game", "GameFavText"); }
QString EditDescrText() { return info("Edit description…", "EditDescrText"); }
QString GameinfoTitleText() { return info("Game info for '#GameTitle':", "GameinfoTitleText"); }
QString GameTitleNullText() { return info("DOSGame1", "GameTitleNullText"); }
QString ListMenuFavsOnlyText() { return info("List favorited games only", "ListMenuFavsOnlyText"); }
QString ListMenuNotFavsOnlyText() { return info("List not only favorites", "ListMenuNotFavsOnlyText"); }
QString ListmenuIcosOnlyText() { return info("Games supplied with *.Ico only", "ListmenuIcosOnlyText"); }
QString ListMenuNotIcosOnlyText() { return info("Not only games supplied with *.Ico", "ListMenuNotIcosOnlyText"); }

#ifdef Q_OS_MACOS
QString AppSprtTitleText() { return files("'Configurations' folder in Morvalinth's Application Support folder:", "AppSprtTitleText"); }
#else
QString AppSprtTitleText() { return core::withDataFolder(files("'Configurations' folder in Morvalinth's data folder, #DataFolder:", "AppSprtTitleText")); }
#endif
QString AppSprtListDeactivatedText() { return files("List folders marked as '#ProfileDeactivatedText' only", "AppSprtListDeactivatedText"); }
QString AppSprtDeleteMarkedFldrText() { return files("Delete marked folder…", "AppSprtDeleteMarkedFldrText"); }
QString AppSprtDeleteMarkedFileText() { return files("Delete marked file…", "AppSprtDeleteMarkedFileText"); }
#ifdef Q_OS_MACOS
QString OpenMarkedFldrinFinderText() { return files("Open marked folder in Finder", "OpenMarkedFldrinFinderText"); }
#else
QString OpenMarkedFldrinFinderText() { return files("Open marked folder in the file manager", "OpenMarkedFldrinFinderText"); }
#endif
QString ProfileDeactivatedText() { return files(" (deactivated)", "ProfileDeactivatedText"); }
#ifdef Q_OS_MACOS
QString AppSprtDescrText1() { return files("When you start a DOS game, Morvalinth will export your settings in a configuration file inside its Application Support folder. DOSBox will read the settings from there. Usually, if you don't change the Captures path manually, your captures will be saved in this folder, too.", "AppSprtDescrText1"); }
#else
QString AppSprtDescrText1() { return core::withDataFolder(files("When you start a DOS game, Morvalinth will export your settings in a configuration file inside its data folder, #DataFolder. DOSBox will read the settings from there. Usually, if you don't change the Captures path manually, your captures will be saved in this folder, too.", "AppSprtDescrText1")); }
#endif
#ifdef Q_OS_MACOS
QString AppSprtDescrText2() { return files("If you delete a game from the games list, its 'Application Support' folder should also be deleted automatically, except there are some extra files (captures) stored in it. If the later is the case, the folder will get an extension mark called '#ProfileDeactivatedText' instead of being deleted.", "AppSprtDescrText2"); }
#else
QString AppSprtDescrText2() { return files("If you delete a game from the games list, its folder in 'Configurations' should also be deleted automatically, unless some extra files (captures) are stored in it. If the latter is the case, the folder will get an extension mark called '#ProfileDeactivatedText' instead of being deleted.", "AppSprtDescrText2"); }
#endif
QString AppSprtDescrText3() { return files("It is safe to delete the subfolders of the 'Configurations' folder, because Morvalinth simply re-creates them if necessary.", "AppSprtDescrText3"); }
// clang-format on

QString genreName(qint64 genre)
{
    using Text = QString (*)();
    static constexpr Text names[kGenreCount]
        = {GameGenre0Text,  GameGenre1Text,  GameGenre2Text,  GameGenre3Text,  GameGenre4Text,
           GameGenre5Text,  GameGenre6Text,  GameGenre7Text,  GameGenre8Text,  GameGenre9Text,
           GameGenre10Text, GameGenre11Text, GameGenre12Text, GameGenre13Text, GameGenre14Text};
    if (genre < 0 || genre >= kGenreCount)
        return {};
    return names[genre]();
}

} // namespace gamefiles
