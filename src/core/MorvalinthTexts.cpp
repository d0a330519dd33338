/*
 * Supplies the program's fixed texts through small functions that ask Qt for the translation at
 * the moment of the call and get the English written here when no installed translator has one.
 * Nothing is cached: a call after a change of translator gives the new wording, while strings
 * fetched earlier keep the old one. Placeholders starting with # come back unreplaced, for the
 * caller to fill in. One text, mvlanguage, doubles as the marker of the loaded translation:
 * textLanguage reads it, and textLanguageLocale picks a locale from the result.
 */
#include "core/MorvalinthTexts.h"

#include <QCoreApplication>

// One line per text keeps the table readable.
// The module is the translation context and the constant's name the disambiguation, so the key of a
// translation is the module and the name, as in the translation catalogues; lupdate finds every
// call.
// clang-format off
namespace core {
// The arguments are the context, the English text and the disambiguation, in that order. The last
// repeats the function's name as a plain string, so renaming the function alone leaves the
// translations reachable, while changing the string changes what the catalogues are searched for.
QString CancelText() { return QCoreApplication::translate("Languages", "Cancel", "CancelText"); }
// In a Qt menu or button the letter after & becomes the mnemonic, so this shows as File with F as
// its key where the platform uses mnemonics. A translation carries its own & and may mark another
// letter.
QString FileMenuText() { return QCoreApplication::translate("Languages", "&File", "FileMenuText"); }
QString FileCloseText() { return QCoreApplication::translate("Languages", "&Close", "FileCloseText"); }
QString FileQuitText() { return QCoreApplication::translate("Languages", "Quit", "FileQuitText"); }
QString FileSaveText() { return QCoreApplication::translate("Languages", "Save", "FileSaveText"); }
QString EditUndoText() { return QCoreApplication::translate("Languages", "&Undo", "EditUndoText"); }
// The mark stands before the t, which keeps this entry apart from EditCopyText with its C when
// both are in one menu.
QString EditCutText() { return QCoreApplication::translate("Languages", "Cu&t", "EditCutText"); }
QString EditCopyText() { return QCoreApplication::translate("Languages", "&Copy", "EditCopyText"); }
QString EditPasteText() { return QCoreApplication::translate("Languages", "&Paste", "EditPasteText"); }
QString EditDeleteText() { return QCoreApplication::translate("Languages", "&Delete", "EditDeleteText"); }
QString AppleAboutText() { return QCoreApplication::translate("Languages", "About Morvalinth", "AppleAboutText"); }
QString EditMenuText() { return QCoreApplication::translate("Languages", "&Edit", "EditMenuText"); }
QString EditChooseAllText() { return QCoreApplication::translate("Languages", "&Select all", "EditChooseAllText"); }
// The ellipsis is one character, U+2026, not three dots. Qt reads the source text as UTF-8, so
// this file has to stay saved in that encoding.
QString BrowseText() { return QCoreApplication::translate("Languages", "Browse…", "BrowseText"); }
QString EditPreferencesText() { return QCoreApplication::translate("Languages", "Preferences…", "EditPreferencesText"); }
QString HelpMenuText() { return QCoreApplication::translate("Languages", "&Help", "HelpMenuText"); }
QString HelpSbLicenseText() { return QCoreApplication::translate("Languages", "Sound card driver license", "HelpSbLicenseText"); }
QString HelpSbReadmeText() { return QCoreApplication::translate("Languages", "Sound card driver readme", "HelpSbReadmeText"); }
QString HelpSVGAPatchText() { return QCoreApplication::translate("Languages", "SVGA patch readme", "HelpSVGAPatchText"); }
QString HelpCountMenu() { return QCoreApplication::translate("Languages", "Count serial ports…", "HelpCountMenu"); }
QString GameMenuTitle() { return QCoreApplication::translate("Languages", "&Games", "GameMenuTitle"); }
QString RunGameText() { return QCoreApplication::translate("Languages", "Run non-listed game…", "RunGameText"); }
QString AboutDosbText() { return QCoreApplication::translate("Languages", "About DOSBox", "AboutDosbText"); }
QString FileActivateMainWndwText() { return QCoreApplication::translate("Languages", "Maximize Morvalinth", "FileActivateMainWndwText"); }
QString FileMinimizeMainWndwText() { return QCoreApplication::translate("Languages", "Minimize Morvalinth", "FileMinimizeMainWndwText"); }
QString EmptyText() { return QCoreApplication::translate("Languages", "Empty", "EmptyText"); }
QString FileRecentUsedGameText() { return QCoreApplication::translate("Languages", "Run recently used game", "FileRecentUsedGameText"); }
QString WndwMenuText() { return QCoreApplication::translate("Languages", "&Window", "WndwMenuText"); }
// Marks W like WndwMenuText, so in English the same key works whichever of the two is shown.
QString WndwMenuShortText() { return QCoreApplication::translate("Languages", "&Wndw", "WndwMenuShortText"); }
// The English equals EditMenuText, but the disambiguation differs, so a language with a long word
// there can give a shorter one here.
QString EditMenuShortText() { return QCoreApplication::translate("Languages", "&Edit", "EditMenuShortText"); }
QString DOSbMenuitemText() { return QCoreApplication::translate("Languages", "D&OSBox", "DOSbMenuitemText"); }
// The mnemonic is O, as in DOSbMenuitemText; the full stop belongs to the abbreviation.
QString DOSbMenuitemShortText() { return QCoreApplication::translate("Languages", "D&OSB.", "DOSbMenuitemShortText"); }
QString NoDOSbMenuText() { return QCoreApplication::translate("Languages", "No DOSB. window", "NoDOSbMenuText"); }
QString FileRestoreShortText() { return QCoreApplication::translate("Languages", "Restore", "FileRestoreShortText"); }
QString FileGmsListCopySaveText() { return QCoreApplication::translate("Languages", "Save games list copy…", "FileGmsListCopySaveText"); }
QString FileGmsListCopyRestoreText() { return QCoreApplication::translate("Languages", "Restore games list…", "FileGmsListCopyRestoreText"); }
QString FileResetWndwSizeText() { return QCoreApplication::translate("Languages", "Reset window size…", "FileResetWndwSizeText"); }
QString ResetWndwSizeTitleText() { return QCoreApplication::translate("Languages", "Do you want to reset the main window size?", "ResetWndwSizeTitleText"); }
// The size is written out in the sentence, not filled in: if the initial window size changes, the
// numbers here and in the translations have to change with it.
QString ResetWndwSizeDescrText() { return QCoreApplication::translate("Languages", "The window size will be reset to 860 x 480 pixels, which is the initial window size of the application.", "ResetWndwSizeDescrText"); }
// Unlike ResetWndwSizeDescrText this one takes the size from the caller, who replaces both
// placeholders. With 1000 for #Width and 560 for #Height it reads "reset to 1000 x 560 pixels". A
// translation must keep both placeholders letter for letter, or the replacement finds nothing.
QString ResetWndwSizeLargerText() { return QCoreApplication::translate("Languages", "The window size will be reset to #Width x #Height pixels, the smallest size that shows the lists at their text size.", "ResetWndwSizeLargerText"); }
QString GamesSetIcoFileText() { return QCoreApplication::translate("Languages", "Icon file to be displayed…", "GamesSetIcoFileText"); }
QString WndwResetText() { return QCoreApplication::translate("Languages", "Reset settings", "WndwResetText"); }
} // namespace core

namespace core {
// The context changes to Toolitemtexts here. A text moved between these blocks must keep its
// context string, because the namespace block itself plays no part in the lookup.
QString AddGameShortText() { return QCoreApplication::translate("Toolitemtexts", "Add Game…", "AddGameShortText"); }
QString AdditemText() { return QCoreApplication::translate("Toolitemtexts", "Add…", "AdditemText"); }
QString AddGameText() { return QCoreApplication::translate("Toolitemtexts", "Add game entry…", "AddGameText"); }
} // namespace core

namespace core {
// Ends in a colon because the line to be reported is meant to follow it, so the text is incomplete
// by itself.
QString Fehlermeldungtext() { return QCoreApplication::translate("MorvalinthTexts", "Morvalinth have to quit because of an NilObjectExceptionErr (Object not found). Please tell the following line to the author:", "Fehlermeldungtext"); }
QString BoundsFehlermeldungText() { return QCoreApplication::translate("MorvalinthTexts", "Morvalinth have to quit because of an OutOfBoundsException (Array element doesn't exist). Please tell the following line to the author:", "BoundsFehlermeldungText"); }
QString NewerGameslistTitle() { return QCoreApplication::translate("MorvalinthTexts", "Games file is newer than expected.", "NewerGameslistTitle"); }
// This and NewerGameslist2Text are whole sentences without a space at the end; code that joins
// them has to put a space or line break between them.
QString NewerGameslist1Text() { return QCoreApplication::translate("MorvalinthTexts", "Reading it would cause problems, because the file format has been changed.", "NewerGameslist1Text"); }
QString NewerGameslist2Text() { return QCoreApplication::translate("MorvalinthTexts", "Procedure cancelled to save the file. Use newer version of Morvalinth, please.", "NewerGameslist2Text"); }
// The quotation marks belong to the text, so the caller inserts the bare title: CHESS gives
// "Please confirm to remove 'CHESS'". RemoveRequestText uses the same placeholder, so one
// replacement serves both.
QString RemoveRequestTitle() { return QCoreApplication::translate("MorvalinthTexts", "Please confirm to remove '#GameTitle'", "RemoveRequestTitle"); }
// The placeholder stands for a whole list of names: the caller joins them with its own separators
// and adds no full stop, since the sentence already ends with one.
QString RemoveRequestKeyMapsText() { return QCoreApplication::translate("MorvalinthTexts", "Its key mapper settings in its profile folder are deleted with it: #FileNames.", "RemoveRequestKeyMapsText"); }
QString RemoveRequestText() { return QCoreApplication::translate("MorvalinthTexts", "Do you want to remove the entry '#GameTitle'?", "RemoveRequestText"); }
QString AttemtToDelText() { return QCoreApplication::translate("MorvalinthTexts", "An error occured while trying to remove this entry.", "AttemtToDelText"); }
QString NoExeFileTitle() { return QCoreApplication::translate("MorvalinthTexts", "This file seems not to be a DOS executable file.", "NoExeFileTitle"); }
// The three endings are spelled out for the user, so a change in what is accepted as a DOS program
// has to be repeated here and in the translations.
QString NotaExeFileText() { return QCoreApplication::translate("MorvalinthTexts", "The file name must either end with '*.bat', '*.com' or '*.exe' to be executed within DOSBox.", "NotaExeFileText"); }
QString NotaDosNameText() { return QCoreApplication::translate("MorvalinthTexts", "DOS cannot reach this file: its name holds letters DOS does not know. Please rename the file with plain letters and digits.", "NotaDosNameText"); }
QString NoPCappFoundText() { return QCoreApplication::translate("MorvalinthTexts", "In this folder can't be found an PC executable file.", "NoPCappFoundText"); }
#ifdef Q_OS_MACOS
// The preprocessor keeps one of the two definitions, under the same function name, so callers need
// no platform check. A text split this way needs a definition in both branches, or the other
// platform's build lacks the function; a wording changed in one branch does not reach the other.
QString CantHandleiWorkFilesText() { return QCoreApplication::translate("MorvalinthTexts", "Sorry, Morvalinth can't handle iWork files!", "CantHandleiWorkFilesText"); }
#else
QString CantHandleiWorkFilesText() { return QCoreApplication::translate("MorvalinthTexts", "Sorry, Morvalinth can't handle documents of office programs!", "CantHandleiWorkFilesText"); }
#endif
#ifdef Q_OS_MACOS
QString CantHandleAppFilesText() { return QCoreApplication::translate("MorvalinthTexts", "Sorry, at this point you shouldn't select a macOS application file!", "CantHandleAppFilesText"); }
#else
QString CantHandleAppFilesText() { return QCoreApplication::translate("MorvalinthTexts", "Sorry, at this point you shouldn't select an application bundle (.app)!", "CantHandleAppFilesText"); }
#endif
QString FileNotGivenText() { return QCoreApplication::translate("MorvalinthTexts", "Something went wrong, because file to execute is not given yet.", "FileNotGivenText"); }
QString FolderNotGivenText() { return QCoreApplication::translate("MorvalinthTexts", "Something went wrong, because folder to be mounted is not given yet.", "FolderNotGivenText"); }
// FolderCouldNtBeOpenedText uses the same #FldrName, so a caller can choose between the two by the
// kind of failure and replace the name in one way.
QString FolderNotFoundText() { return QCoreApplication::translate("MorvalinthTexts", "Can't find the folder '#FldrName'.", "FolderNotFoundText"); }
QString FolderCouldNtBeOpenedText() { return QCoreApplication::translate("MorvalinthTexts", "The folder '#FldrName' could not be opened.", "FolderCouldNtBeOpenedText"); }
QString PleaseInstallDOSboxTitle() { return QCoreApplication::translate("MorvalinthTexts", "No DOSBox application detected.", "PleaseInstallDOSboxTitle"); }
#ifdef Q_OS_MACOS
QString PleaseInstallDOSboxText1() { return QCoreApplication::translate("MorvalinthTexts", "Copy either DBGL or DOSBox into your Applications folder to enable automatic detection by Morvalinth.", "PleaseInstallDOSboxText1"); }
#else
QString PleaseInstallDOSboxText1() { return QCoreApplication::translate("MorvalinthTexts", "Install DOSBox (for example the dosbox package of your distribution), DOSBox-X or DOSBox Staging to enable automatic detection by Morvalinth.", "PleaseInstallDOSboxText1"); }
#endif
QString PleaseInstallDOSBoxText2() { return QCoreApplication::translate("MorvalinthTexts", "Using Morvalinth Preferences window, you may browse Morvalinth to an alternate location, where you've stored the DOS emulator you want to use.", "PleaseInstallDOSBoxText2"); }
QString DosbisCurrentlyRunningTitleText() { return QCoreApplication::translate("MorvalinthTexts", "DOSBox is currently running.", "DosbisCurrentlyRunningTitleText"); }
QString DosbisCurrentlyRunningDescrText() { return QCoreApplication::translate("MorvalinthTexts", "If you quit Morvalinth, DOSBox will be terminated as well.", "DosbisCurrentlyRunningDescrText"); }
QString DbCantExecuteTitleText() { return QCoreApplication::translate("MorvalinthTexts", "About executing DOS games from inside the Morvalinth Toolbox.", "DbCantExecuteTitleText"); }
QString RunningWindowTitle() { return QCoreApplication::translate("MorvalinthTexts", "DOSBox running", "RunningWindowTitle"); }
QString ResetWndwSizeWindowTitle() { return QCoreApplication::translate("MorvalinthTexts", "Reset window size", "ResetWndwSizeWindowTitle"); }
QString VadiConfFldrWindowTitle() { return QCoreApplication::translate("MorvalinthTexts", "Vadi configurations folder", "VadiConfFldrWindowTitle"); }
QString DbCantExecuteWindowTitle() { return QCoreApplication::translate("MorvalinthTexts", "DOS games in the Toolbox", "DbCantExecuteWindowTitle"); }
#ifdef Q_OS_MACOS
QString DbCantExecuteDescrText() { return QCoreApplication::translate("MorvalinthTexts", "Be aware, the selected DOSBox emulator can't execute DOS files located in the Toolbox of Morvalinth because of restrictions of macOS.", "DbCantExecuteDescrText"); }
#else
QString DbCantExecuteDescrText() { return QCoreApplication::translate("MorvalinthTexts", "Be aware, the selected DOSBox emulator can't execute DOS files located in the Toolbox of Morvalinth.", "DbCantExecuteDescrText"); }
#endif
QString VadiConfFldrTitleText() { return QCoreApplication::translate("MorvalinthTexts", "The Vadi Configurations folder.", "VadiConfFldrTitleText"); }
// The file name is part of the sentence and is no placeholder; a translation has to leave it as it
// is, because the user looks for exactly that name in the folder.
QString VadiConfFldrDescrText() { return QCoreApplication::translate("MorvalinthTexts", "The Vadi configurations folder usually contains the file 'dosbox-SVN-Vadi.conf' only. Other files are backup copies made by Morvalinth.", "VadiConfFldrDescrText"); }
QString SetValuesToDefaultText() { return QCoreApplication::translate("MorvalinthTexts", "Set values to default", "SetValuesToDefaultText"); }
QString RunDosboxText() { return QCoreApplication::translate("MorvalinthTexts", "Run plain DOSBox…", "RunDosboxText"); }
// Needs no title, so it can be shown as it stands, whereas RunTheGameNameText is only finished
// once #GameTitle has been replaced.
QString RunTheGameDefaultText() { return QCoreApplication::translate("MorvalinthTexts", "Run this game now", "RunTheGameDefaultText"); }
QString RunTheGameNameText() { return QCoreApplication::translate("MorvalinthTexts", "Run '#GameTitle'", "RunTheGameNameText"); }
// The title stands here without quotation marks: CHESS gives "Remove CHESS…". If the result goes
// into a Qt menu, an ampersand in the title has to be doubled first, or "Salt & Pepper" loses the
// character to the mnemonic.
QString DelEntryText() { return QCoreApplication::translate("MorvalinthTexts", "Remove #GameTitle…", "DelEntryText"); }
QString TabPnlGameinfoText() { return QCoreApplication::translate("MorvalinthTexts", "Game info…", "TabPnlGameinfoText"); }
// The first half of a caption that TabPnlGameInfo3Text closes: "Game info (" with CHESS and ")…"
// makes "Game info (CHESS)…". The opening bracket is here and the closing one there, so a
// translation has to change both together.
QString TabPnlGameInfo2Text() { return QCoreApplication::translate("MorvalinthTexts", "Game info (", "TabPnlGameInfo2Text"); }
QString TabPnlGameInfo3Text() { return QCoreApplication::translate("MorvalinthTexts", ")…", "TabPnlGameInfo3Text"); }
#ifdef Q_OS_MACOS
// Both wordings hold the same #CurrentDosbName, so the caller's replacement works on either
// platform.
QString OpenDbInFinderText() { return QCoreApplication::translate("MorvalinthTexts", "Show #CurrentDosbName in Finder", "OpenDbInFinderText"); }
#else
QString OpenDbInFinderText() { return QCoreApplication::translate("MorvalinthTexts", "Show #CurrentDosbName in the file manager", "OpenDbInFinderText"); }
#endif
// The Toolbox's information program is DB-INFO.BAT: the item names the file it runs.
QString DbinfMenuText() { return QCoreApplication::translate("MorvalinthTexts", "Run DB-INFO.BAT", "DbinfMenuText"); }
QString MvHelpMenuText() { return QCoreApplication::translate("MorvalinthTexts", "Morvalinth help", "MvHelpMenuText"); }
QString FileSpecifyDrvCText() { return QCoreApplication::translate("MorvalinthTexts", "Specify base 'drive C:' path…", "FileSpecifyDrvCText"); }
#ifdef Q_OS_MACOS
QString VadiConfFldrMenuText() { return QCoreApplication::translate("MorvalinthTexts", "Open Vadi configuration folder in Finder", "VadiConfFldrMenuText"); }
#else
QString VadiConfFldrMenuText() { return QCoreApplication::translate("MorvalinthTexts", "Open Vadi configuration folder in the file manager", "VadiConfFldrMenuText"); }
#endif
QString TabPnlDrivesText() { return QCoreApplication::translate("MorvalinthTexts", "HDD", "TabPnlDrivesText"); }
QString TabPnlDisplayText() { return QCoreApplication::translate("MorvalinthTexts", "Display", "TabPnlDisplayText"); }
QString TabPnlCpuText() { return QCoreApplication::translate("MorvalinthTexts", "CPU", "TabPnlCpuText"); }
QString TabPnlMemText() { return QCoreApplication::translate("MorvalinthTexts", "Memory", "TabPnlMemText"); }
QString TabPnlSndText() { return QCoreApplication::translate("MorvalinthTexts", "Sound", "TabPnlSndText"); }
QString TabPnlinpDevText() { return QCoreApplication::translate("MorvalinthTexts", "Input", "TabPnlinpDevText"); }
QString TabPnlNetworkText() { return QCoreApplication::translate("MorvalinthTexts", "Network", "TabPnlNetworkText"); }
QString TabPnlMIDIText() { return QCoreApplication::translate("MorvalinthTexts", "MIDI", "TabPnlMIDIText"); }
QString TabPnlMixerText() { return QCoreApplication::translate("MorvalinthTexts", "Mixer", "TabPnlMixerText"); }
QString TbKeybText() { return QCoreApplication::translate("MorvalinthTexts", "Keyboard", "TbKeybText"); }
QString TbRunText() { return QCoreApplication::translate("MorvalinthTexts", "Run", "TbRunText"); }
QString LeftBarAreaTitleText() { return QCoreApplication::translate("MorvalinthTexts", "Morvalinth area:", "LeftBarAreaTitleText"); }
QString LeftBarGmsIncludedText() { return QCoreApplication::translate("MorvalinthTexts", "Games included", "LeftBarGmsIncludedText"); }
QString LeftBarUsersGmsText() { return QCoreApplication::translate("MorvalinthTexts", "User's games", "LeftBarUsersGmsText"); }
QString TbToolbText() { return QCoreApplication::translate("MorvalinthTexts", "Morvalinth Toolbox", "TbToolbText"); }
#ifdef Q_OS_MACOS
// Only the wording follows the platform: on both, this names the data folder's page,
// LeftBarList::AppSupport.
QString LeftBarAppSupportText() { return QCoreApplication::translate("MorvalinthTexts", "Application Support", "LeftBarAppSupportText"); }
#else
QString LeftBarAppSupportText() { return QCoreApplication::translate("MorvalinthTexts", "Data folder", "LeftBarAppSupportText"); }
#endif
// The ampersand is a character to be read here, not a mnemonic mark as in the menu texts. Shown in
// a Qt menu or on a button it would have to be written twice.
QString LeftBarDragDropAreaText() { return QCoreApplication::translate("MorvalinthTexts", "Drag & drop area", "LeftBarDragDropAreaText"); }
QString CustomFolderText() { return QCoreApplication::translate("MorvalinthTexts", "Custom folder:", "CustomFolderText"); }
#ifdef Q_OS_MACOS
// This pair and CopyToolboxButtonText use the context ToolboxModul although the texts around them
// use MorvalinthTexts. Bringing them into line with their neighbours would make the lookup miss
// their translations.
QString CopyFilesMainWndwText() { return QCoreApplication::translate("ToolboxModul", "Copy Morvalinth-internal Toolbox to Application Support folder…", "CopyFilesMainWndwText"); }
#else
QString CopyFilesMainWndwText() { return QCoreApplication::translate("ToolboxModul", "Copy Morvalinth-internal Toolbox to the data folder…", "CopyFilesMainWndwText"); }
#endif
// The copy button's caption, short enough for the games column; the whole sentence is its tool tip.
QString CopyToolboxButtonText() { return QCoreApplication::translate("ToolboxModul", "Copy the Toolbox…", "CopyToolboxButtonText"); }
#ifdef Q_OS_MACOS
QString AboutSubtext() { return QCoreApplication::translate("MorvalinthTexts", "A Macintosh DOSBox front end", "AboutSubtext"); }
#else
QString AboutSubtext() { return QCoreApplication::translate("MorvalinthTexts", "A DOSBox front end", "AboutSubtext"); }
#endif
QString IndicationWndwTitle() { return QCoreApplication::translate("MorvalinthTexts", "Indication Window", "IndicationWndwTitle"); }
QString SelectGameExeFileText() { return QCoreApplication::translate("MorvalinthTexts", "Select game exe file", "SelectGameExeFileText"); }
QString ChooseLocationTitleText() { return QCoreApplication::translate("MorvalinthTexts", "Select a folder:", "ChooseLocationTitleText"); }
QString ChooseLocationDescrText() { return QCoreApplication::translate("MorvalinthTexts", "Select the folder to save the file into:", "ChooseLocationDescrText"); }
QString CurrentlySelectedText() { return QCoreApplication::translate("MorvalinthTexts", "Currently selected:", "CurrentlySelectedText"); }
// The shorter form of CurrentlySelectedText for narrow places; both end in a colon, so the
// selected name is meant to follow.
QString CurrentlySelectedTextShort() { return QCoreApplication::translate("MorvalinthTexts", "Currently sel.:", "CurrentlySelectedTextShort"); }
QString MnWndwFontSizeText() { return QCoreApplication::translate("MorvalinthTexts", "Text size", "MnWndwFontSizeText"); }
QString FileSpecifyBaseDrvCtext() { return QCoreApplication::translate("MorvalinthTexts", "Base 'Drive C:' folder:", "FileSpecifyBaseDrvCtext"); }
QString CloseWndwShortText() { return QCoreApplication::translate("MorvalinthTexts", "Close", "CloseWndwShortText"); }
// More than a text to show: textLanguage compares this word to learn which translation is loaded.
// A German catalogue has to translate it as "deutsch" to be recognised. Without a translator, or
// without an entry for it, the word stays "english", which matches the English texts then in use.
QString mvlanguage() { return QCoreApplication::translate("MorvalinthTexts", "english", "mvlanguage"); }
} // namespace core

namespace core {
// From here on the context is FileTypeTexts. These are descriptions of file types only; the
// endings that belong to them are not part of the text, so a file dialog's filter has to add them.
QString FileTypeConfigText() { return QCoreApplication::translate("FileTypeTexts", "DOSBox Config File", "FileTypeConfigText"); }
QString FileTypeLangText() { return QCoreApplication::translate("FileTypeTexts", "DOSBox Language File", "FileTypeLangText"); }
QString FileTypePCAppText() { return QCoreApplication::translate("FileTypeTexts", "PC Application", "FileTypePCAppText"); }
QString FileTypeMvGameslistText() { return QCoreApplication::translate("FileTypeTexts", "Morvalinth User's Games list", "FileTypeMvGameslistText"); }
QString FiletypeHddText() { return QCoreApplication::translate("FileTypeTexts", "DOSBox Hard Disk Drive image", "FiletypeHddText"); }
QString FileTypeCdText() { return QCoreApplication::translate("FileTypeTexts", "DOSBox CD-ROM image", "FileTypeCdText"); }
QString FileTypeFloppyText() { return QCoreApplication::translate("FileTypeTexts", "DOSBox Floppy image", "FileTypeFloppyText"); }
QString FileTypeMapperfileText() { return QCoreApplication::translate("FileTypeTexts", "DOSBox Key Mapper File", "FileTypeMapperfileText"); }
QString FileTypeMvToolbGameslistText() { return QCoreApplication::translate("FileTypeTexts", "Morvalinth's included Games settings", "FileTypeMvToolbGameslistText"); }
QString FileTypeMvToolbAppslistText() { return QCoreApplication::translate("FileTypeTexts", "Morvalinth Toolbox settings", "FileTypeMvToolbAppslistText"); }
QString FileTypeDosbSettingsText() { return QCoreApplication::translate("FileTypeTexts", "Morvalinth DOSBox settings", "FileTypeDosbSettingsText"); }
// This, the _x64 text and FileTypeMvGameslistText have the same English and differ only in the
// disambiguation, so they are translated separately and a change of wording has to be made in all
// three.
QString FileTypeMvGameslistText_x86() { return QCoreApplication::translate("FileTypeTexts", "Morvalinth User's Games list", "FileTypeMvGameslistText_x86"); }
QString FileTypeMvGameslistText_x64() { return QCoreApplication::translate("FileTypeTexts", "Morvalinth User's Games list", "FileTypeMvGameslistText_x64"); }
} // namespace core
// clang-format on

namespace core {

// Compares the whole word, so "English" and "DEUTSCH" are recognised, while "english (US)", a word
// with a space before it and an empty string all give Other.
TextLanguage textLanguage(const QString &languageWord)
{
    if (languageWord.compare(u"english", Qt::CaseInsensitive) == 0)
        return TextLanguage::English;
    if (languageWord.compare(u"deutsch", Qt::CaseInsensitive) == 0)
        return TextLanguage::German;
    // Not an error: a catalogue in a third language, with "français" as its word for example, ends
    // here, and textLanguageLocale then goes by the system.
    return TextLanguage::Other;
}

// Tells the language of the texts, which need not be that of the system: with a German system and
// no German translator installed the answer is still English. The word is fetched anew on each
// call, so the answer follows a change of translator.
TextLanguage textLanguage()
{
    return textLanguage(mvlanguage());
}

// Gives a locale that fits the language of the texts, so that numbers and dates formatted with it
// do not stand in another language's style beside them.
QLocale textLanguageLocale()
{
    // There is no default label, so a compiler that checks switches over enumerations can point
    // here when TextLanguage gains a value. Until it has a case, such a value would leave the
    // switch and get the system's locale.
    switch (textLanguage()) {
    case TextLanguage::English:
        // Built from the language alone, so Qt supplies the territory, the United States for
        // English. The system's region has no say: 1234.5 is written with a decimal point even
        // where the system uses a comma.
        return QLocale(QLocale::English);
    case TextLanguage::German:
        // By the same rule this is the German of Germany, with a decimal comma, also on an
        // Austrian or Swiss system.
        return QLocale(QLocale::German);
    case TextLanguage::Other:
        break;
    }
    // Reached for Other, where the language is known only as neither English nor German. The
    // system's locale is the nearest guess, but it may differ from the language of the texts.
    return QLocale::system();
}

} // namespace core
