#include "core/MorvalinthTexts.h"

#include <QCoreApplication>

namespace {

// The module is the translation context and the constant's name the disambiguation, so the key of a
// translation is the module and the name, as in the translation catalogues; lupdate finds every
// call.
QString translate(const char *module, const char *englishDefault, const char *name)
{
    return QCoreApplication::translate(module, englishDefault, name);
}

} // namespace

// One line per text keeps the table readable.
// clang-format off
namespace core {
QString CancelText() { return translate("Languages", "Cancel", "CancelText"); }
QString FileMenuText() { return translate("Languages", "&File", "FileMenuText"); }
QString FileCloseText() { return translate("Languages", "&Close", "FileCloseText"); }
QString FileQuitText() { return translate("Languages", "Quit", "FileQuitText"); }
QString FileSaveText() { return translate("Languages", "Save", "FileSaveText"); }
QString EditUndoText() { return translate("Languages", "&Undo", "EditUndoText"); }
QString EditCutText() { return translate("Languages", "&Cut", "EditCutText"); }
QString EditCopyText() { return translate("Languages", "&Copy", "EditCopyText"); }
QString EditPasteText() { return translate("Languages", "&Paste", "EditPasteText"); }
QString EditDeleteText() { return translate("Languages", "&Delete", "EditDeleteText"); }
QString AppleAboutText() { return translate("Languages", "About Morvalinth", "AppleAboutText"); }
QString EditMenuText() { return translate("Languages", "&Edit", "EditMenuText"); }
QString EditChooseAllText() { return translate("Languages", "&Select all", "EditChooseAllText"); }
QString BrowseText() { return translate("Languages", "Browse…", "BrowseText"); }
QString EditPreferencesText() { return translate("Languages", "Preferences…", "EditPreferencesText"); }
QString HelpMenuText() { return translate("Languages", "&Help", "HelpMenuText"); }
QString HelpSbLicenseText() { return translate("Languages", "Sound card driver license", "HelpSbLicenseText"); }
QString HelpSbReadmeText() { return translate("Languages", "Sound card driver readme", "HelpSbReadmeText"); }
QString HelpSVGAPatchText() { return translate("Languages", "SVGA patch readme", "HelpSVGAPatchText"); }
QString HelpCountMenu() { return translate("Languages", "Count serial ports…", "HelpCountMenu"); }
QString GameMenuTitle() { return translate("Languages", "Games", "GameMenuTitle"); }
QString RunGameText() { return translate("Languages", "Run non-listed game…", "RunGameText"); }
QString AboutDosbText() { return translate("Languages", "About DOSBox", "AboutDosbText"); }
QString FileActivateMainWndwText() { return translate("Languages", "Maximize Morvalinth", "FileActivateMainWndwText"); }
QString FileMinimizeMainWndwText() { return translate("Languages", "Minimize Morvalinth", "FileMinimizeMainWndwText"); }
QString EmptyText() { return translate("Languages", "Empty", "EmptyText"); }
QString FileRecentUsedGameText() { return translate("Languages", "Run recently used game", "FileRecentUsedGameText"); }
QString WndwMenuText() { return translate("Languages", "&Window", "WndwMenuText"); }
QString WndwMenuShortText() { return translate("Languages", "Wndw", "WndwMenuShortText"); }
QString EditMenuShortText() { return translate("Languages", "&Edit", "EditMenuShortText"); }
QString DOSbMenuitemText() { return translate("Languages", "DOSBox", "DOSbMenuitemText"); }
QString DOSbMenuitemShortText() { return translate("Languages", "DOSB.", "DOSbMenuitemShortText"); }
QString NoDOSbMenuText() { return translate("Languages", "No DOSB. window", "NoDOSbMenuText"); }
QString FileRestoreShortText() { return translate("Languages", "Restore", "FileRestoreShortText"); }
QString FileGmsListCopySaveText() { return translate("Languages", "Save games list copy…", "FileGmsListCopySaveText"); }
QString FileGmsListCopyRestoreText() { return translate("Languages", "Restore games list…", "FileGmsListCopyRestoreText"); }
QString FileResetWndwSizeText() { return translate("Languages", "Reset window size…", "FileResetWndwSizeText"); }
QString ResetWndwSizeTitleText() { return translate("Languages", "Do you want to reset the main window size?", "ResetWndwSizeTitleText"); }
QString ResetWndwSizeDescrText() { return translate("Languages", "The window size will be reset to 860 x 480 pixels, which is the initial window size of the application.", "ResetWndwSizeDescrText"); }
QString ResetWndwSizeLargerText() { return translate("Languages", "The window size will be reset to #Width x #Height pixels, the smallest size that shows the lists at their text size.", "ResetWndwSizeLargerText"); }
QString GamesSetIcoFileText() { return translate("Languages", "Icon file to be displayed…", "GamesSetIcoFileText"); }
QString WndwResetText() { return translate("Languages", "Reset settings", "WndwResetText"); }
} // namespace core

namespace core {
QString AddGameShortText() { return translate("Toolitemtexts", "Add Game…", "AddGameShortText"); }
QString AdditemText() { return translate("Toolitemtexts", "Add…", "AdditemText"); }
QString AddGameText() { return translate("Toolitemtexts", "Add game entry…", "AddGameText"); }
} // namespace core

namespace core {
QString Fehlermeldungtext() { return translate("MorvalinthTexts", "Morvalinth have to quit because of an NilObjectExceptionErr (Object not found). Please tell the following line to the author:", "Fehlermeldungtext"); }
QString BoundsFehlermeldungText() { return translate("MorvalinthTexts", "Morvalinth have to quit because of an OutOfBoundsException (Array element doesn't exist). Please tell the following line to the author:", "BoundsFehlermeldungText"); }
QString NewerGameslistTitle() { return translate("MorvalinthTexts", "Games file is newer than expected.", "NewerGameslistTitle"); }
QString NewerGameslist1Text() { return translate("MorvalinthTexts", "Reading it would cause problems, because the file format has been changed.", "NewerGameslist1Text"); }
QString NewerGameslist2Text() { return translate("MorvalinthTexts", "Procedure cancelled to save the file. Use newer version of Morvalinth, please.", "NewerGameslist2Text"); }
QString RemoveRequestTitle() { return translate("MorvalinthTexts", "Please confirm to remove '#GameTitle'", "RemoveRequestTitle"); }
QString RemoveRequestText() { return translate("MorvalinthTexts", "Do you want to remove the entry '#GameTitle'?", "RemoveRequestText"); }
QString AttemtToDelText() { return translate("MorvalinthTexts", "An error occured while trying to remove this entry.", "AttemtToDelText"); }
QString NoExeFileTitle() { return translate("MorvalinthTexts", "This file seems not to be a DOS executable file.", "NoExeFileTitle"); }
QString NotaExeFileText() { return translate("MorvalinthTexts", "The file name must either end with '*.bat', '*.com' or '*.exe' to be executed within DOSBox.", "NotaExeFileText"); }
QString NotaDosNameText() { return translate("MorvalinthTexts", "DOS cannot reach this file: its name holds letters DOS does not know. Please rename the file with plain letters and digits.", "NotaDosNameText"); }
QString NoPCappFoundText() { return translate("MorvalinthTexts", "In this folder can't be found an PC executable file.", "NoPCappFoundText"); }
#ifdef Q_OS_MACOS
QString CantHandleiWorkFilesText() { return translate("MorvalinthTexts", "Sorry, Morvalinth can't handle iWork files!", "CantHandleiWorkFilesText"); }
#else
QString CantHandleiWorkFilesText() { return translate("MorvalinthTexts", "Sorry, Morvalinth can't handle documents of office programs!", "CantHandleiWorkFilesText"); }
#endif
#ifdef Q_OS_MACOS
QString CantHandleAppFilesText() { return translate("MorvalinthTexts", "Sorry, at this point you shouldn't select a macOS application file!", "CantHandleAppFilesText"); }
#else
QString CantHandleAppFilesText() { return translate("MorvalinthTexts", "Sorry, at this point you shouldn't select an application bundle (.app)!", "CantHandleAppFilesText"); }
#endif
QString FileNotGivenText() { return translate("MorvalinthTexts", "Something went wrong, because file to execute is not given yet.", "FileNotGivenText"); }
QString FolderNotGivenText() { return translate("MorvalinthTexts", "Something went wrong, because folder to be mounted is not given yet.", "FolderNotGivenText"); }
QString FolderNotFoundText() { return translate("MorvalinthTexts", "Can't find the folder '#FldrName'.", "FolderNotFoundText"); }
QString FolderCouldNtBeOpenedText() { return translate("MorvalinthTexts", "The folder '#FldrName' could not be opened.", "FolderCouldNtBeOpenedText"); }
QString PleaseInstallDOSboxTitle() { return translate("MorvalinthTexts", "No DOSBox application detected.", "PleaseInstallDOSboxTitle"); }
#ifdef Q_OS_MACOS
QString PleaseInstallDOSboxText1() { return translate("MorvalinthTexts", "Copy either DBGL or DOSBox into your Applications folder to enable automatic detection by Morvalinth.", "PleaseInstallDOSboxText1"); }
#else
QString PleaseInstallDOSboxText1() { return translate("MorvalinthTexts", "Install DOSBox (for example the dosbox package of your distribution), DOSBox-X or DOSBox Staging to enable automatic detection by Morvalinth.", "PleaseInstallDOSboxText1"); }
#endif
QString PleaseInstallDOSBoxText2() { return translate("MorvalinthTexts", "Using Morvalinth Preferences window, you may browse Morvalinth to an alternate location, where you've stored the DOS emulator you want to use.", "PleaseInstallDOSBoxText2"); }
QString DosbisCurrentlyRunningTitleText() { return translate("MorvalinthTexts", "DOSBox is currently running.", "DosbisCurrentlyRunningTitleText"); }
QString DosbisCurrentlyRunningDescrText() { return translate("MorvalinthTexts", "If you quit Morvalinth, DOSBox will be terminated as well.", "DosbisCurrentlyRunningDescrText"); }
QString DbCantExecuteTitleText() { return translate("MorvalinthTexts", "About executing DOS games from inside the Morvalinth Toolbox.", "DbCantExecuteTitleText"); }
#ifdef Q_OS_MACOS
QString DbCantExecuteDescrText() { return translate("MorvalinthTexts", "Be aware, the selected DOSBox emulator can't execute DOS files located in the Toolbox of Morvalinth because of restrictions of macOS.", "DbCantExecuteDescrText"); }
#else
QString DbCantExecuteDescrText() { return translate("MorvalinthTexts", "Be aware, the selected DOSBox emulator can't execute DOS files located in the Toolbox of Morvalinth.", "DbCantExecuteDescrText"); }
#endif
QString VadiConfFldrTitleText() { return translate("MorvalinthTexts", "The Vadi Configurations folder.", "VadiConfFldrTitleText"); }
QString VadiConfFldrDescrText() { return translate("MorvalinthTexts", "The Vadi configurations folder usually contains the file 'dosbox-SVN-Vadi.conf' only. Other files are backup copies made by Morvalinth.", "VadiConfFldrDescrText"); }
QString SetValuesToDefaultText() { return translate("MorvalinthTexts", "Set values to default", "SetValuesToDefaultText"); }
QString RunDosboxText() { return translate("MorvalinthTexts", "Run plain DOSBox", "RunDosboxText"); }
QString RunTheGameDefaultText() { return translate("MorvalinthTexts", "Run this game now", "RunTheGameDefaultText"); }
QString RunTheGameNameText() { return translate("MorvalinthTexts", "Run '#GameTitle'", "RunTheGameNameText"); }
QString DelEntryText() { return translate("MorvalinthTexts", "Remove #GameTitle…", "DelEntryText"); }
QString TabPnlGameinfoText() { return translate("MorvalinthTexts", "Game info…", "TabPnlGameinfoText"); }
QString TabPnlGameInfo2Text() { return translate("MorvalinthTexts", "Game info (", "TabPnlGameInfo2Text"); }
QString TabPnlGameInfo3Text() { return translate("MorvalinthTexts", ")…", "TabPnlGameInfo3Text"); }
#ifdef Q_OS_MACOS
QString OpenDbInFinderText() { return translate("MorvalinthTexts", "Show #CurrentDosbName in Finder", "OpenDbInFinderText"); }
#else
QString OpenDbInFinderText() { return translate("MorvalinthTexts", "Show #CurrentDosbName in the file manager", "OpenDbInFinderText"); }
#endif
// The Toolbox's information program is DB-INFO.BAT: the item names the file it runs.
QString DbinfMenuText() { return translate("MorvalinthTexts", "Run DB-INFO.BAT", "DbinfMenuText"); }
QString MvHelpMenuText() { return translate("MorvalinthTexts", "Morvalinth help", "MvHelpMenuText"); }
QString FileSpecifyDrvCText() { return translate("MorvalinthTexts", "Specify base 'drive C:' path…", "FileSpecifyDrvCText"); }
#ifdef Q_OS_MACOS
QString VadiConfFldrMenuText() { return translate("MorvalinthTexts", "Open Vadi configuration folder in Finder", "VadiConfFldrMenuText"); }
#else
QString VadiConfFldrMenuText() { return translate("MorvalinthTexts", "Open Vadi configuration folder in the file manager", "VadiConfFldrMenuText"); }
#endif
QString TabPnlDrivesText() { return translate("MorvalinthTexts", "HDD", "TabPnlDrivesText"); }
QString TabPnlDisplayText() { return translate("MorvalinthTexts", "Display", "TabPnlDisplayText"); }
QString TabPnlCpuText() { return translate("MorvalinthTexts", "CPU", "TabPnlCpuText"); }
QString TabPnlMemText() { return translate("MorvalinthTexts", "Memory", "TabPnlMemText"); }
QString TabPnlSndText() { return translate("MorvalinthTexts", "Sound", "TabPnlSndText"); }
QString TabPnlinpDevText() { return translate("MorvalinthTexts", "Input", "TabPnlinpDevText"); }
QString TabPnlNetworkText() { return translate("MorvalinthTexts", "Network", "TabPnlNetworkText"); }
QString TabPnlMIDIText() { return translate("MorvalinthTexts", "MIDI", "TabPnlMIDIText"); }
QString TabPnlMixerText() { return translate("MorvalinthTexts", "Mixer", "TabPnlMixerText"); }
QString TbKeybText() { return translate("MorvalinthTexts", "Keyboard", "TbKeybText"); }
QString TbRunText() { return translate("MorvalinthTexts", "Run", "TbRunText"); }
QString LeftBarAreaTitleText() { return translate("MorvalinthTexts", "Morvalinth area:", "LeftBarAreaTitleText"); }
QString LeftBarGmsIncludedText() { return translate("MorvalinthTexts", "Games included", "LeftBarGmsIncludedText"); }
QString LeftBarUsersGmsText() { return translate("MorvalinthTexts", "User's games", "LeftBarUsersGmsText"); }
QString TbToolbText() { return translate("MorvalinthTexts", "Morvalinth Toolbox", "TbToolbText"); }
#ifdef Q_OS_MACOS
QString LeftBarAppSupportText() { return translate("MorvalinthTexts", "Application Support", "LeftBarAppSupportText"); }
#else
QString LeftBarAppSupportText() { return translate("MorvalinthTexts", "Data folder", "LeftBarAppSupportText"); }
#endif
QString LeftBarDragDropAreaText() { return translate("MorvalinthTexts", "Drag & drop area", "LeftBarDragDropAreaText"); }
#ifdef Q_OS_MACOS
QString CopyFilesMainWndwText() { return translate("ToolboxModul", "Copy Morvalinth-internal Toolbox to Application Support folder…", "CopyFilesMainWndwText"); }
#else
QString CopyFilesMainWndwText() { return translate("ToolboxModul", "Copy Morvalinth-internal Toolbox to the data folder…", "CopyFilesMainWndwText"); }
#endif
#ifdef Q_OS_MACOS
QString AboutSubtext() { return translate("MorvalinthTexts", "A Macintosh DOSBox front end", "AboutSubtext"); }
#else
QString AboutSubtext() { return translate("MorvalinthTexts", "A DOSBox front end", "AboutSubtext"); }
#endif
QString IndicationWndwTitle() { return translate("MorvalinthTexts", "Indication Window", "IndicationWndwTitle"); }
QString SelectGameExeFileText() { return translate("MorvalinthTexts", "Select game exe file", "SelectGameExeFileText"); }
QString ChooseLocationTitleText() { return translate("MorvalinthTexts", "Select a folder:", "ChooseLocationTitleText"); }
QString ChooseLocationDescrText() { return translate("MorvalinthTexts", "Select the folder to save the file into:", "ChooseLocationDescrText"); }
QString CurrentlySelectedText() { return translate("MorvalinthTexts", "Currently selected:", "CurrentlySelectedText"); }
QString CurrentlySelectedTextShort() { return translate("MorvalinthTexts", "Currently sel.:", "CurrentlySelectedTextShort"); }
QString MnWndwFontSizeText() { return translate("MorvalinthTexts", "Text size", "MnWndwFontSizeText"); }
QString FileSpecifyBaseDrvCtext() { return translate("MorvalinthTexts", "Base 'Drive C:' folder:", "FileSpecifyBaseDrvCtext"); }
QString CloseWndwShortText() { return translate("MorvalinthTexts", "Close", "CloseWndwShortText"); }
QString mvlanguage() { return translate("MorvalinthTexts", "english", "mvlanguage"); }
} // namespace core

namespace core {
QString FileTypeConfigText() { return translate("FileTypeTexts", "DOSBox Config File", "FileTypeConfigText"); }
QString FileTypeLangText() { return translate("FileTypeTexts", "DOSBox Language File", "FileTypeLangText"); }
QString FileTypePCAppText() { return translate("FileTypeTexts", "PC Application", "FileTypePCAppText"); }
QString FileTypeMvGameslistText() { return translate("FileTypeTexts", "Morvalinth User's Games list", "FileTypeMvGameslistText"); }
QString FiletypeHddText() { return translate("FileTypeTexts", "DOSBox Hard Disk Drive image", "FiletypeHddText"); }
QString FileTypeCdText() { return translate("FileTypeTexts", "DOSBox CD-ROM image", "FileTypeCdText"); }
QString FileTypeFloppyText() { return translate("FileTypeTexts", "DOSBox Floppy image", "FileTypeFloppyText"); }
QString FileTypeMapperfileText() { return translate("FileTypeTexts", "DOSBox Key Mapper File", "FileTypeMapperfileText"); }
QString FileTypeMvToolbGameslistText() { return translate("FileTypeTexts", "Morvalinth's included Games settings", "FileTypeMvToolbGameslistText"); }
QString FileTypeMvToolbAppslistText() { return translate("FileTypeTexts", "Morvalinth Toolbox settings", "FileTypeMvToolbAppslistText"); }
QString FileTypeDosbSettingsText() { return translate("FileTypeTexts", "Morvalinth DOSBox settings", "FileTypeDosbSettingsText"); }
QString FileTypeMvGameslistText_x86() { return translate("FileTypeTexts", "Morvalinth User's Games list", "FileTypeMvGameslistText_x86"); }
QString FileTypeMvGameslistText_x64() { return translate("FileTypeTexts", "Morvalinth User's Games list", "FileTypeMvGameslistText_x64"); }
} // namespace core
// clang-format on

namespace core {

TextLanguage textLanguage(const QString &languageWord)
{
    if (languageWord.compare(u"english", Qt::CaseInsensitive) == 0)
        return TextLanguage::English;
    if (languageWord.compare(u"deutsch", Qt::CaseInsensitive) == 0)
        return TextLanguage::German;
    return TextLanguage::Other;
}

TextLanguage textLanguage()
{
    return textLanguage(mvlanguage());
}

} // namespace core
