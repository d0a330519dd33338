#pragma once

// The program's shared texts. Every function returns one text in the user's language: the installed
// translation when it has one, the English default otherwise. Nothing is cached, so each use asks
// again. Translations are keyed by the module (the translation context) and the constant's name
// (the disambiguation), so two constants with equal English texts can still be translated
// differently.
//
// Some texts double as tokens: a caller keeps a constant's current text and later compares it with
// the constant fetched again, ignoring letter case (see core::isToken). Texts may hold a
// "#Word" placeholder that the caller replaces before showing them
// (core::replacePlaceholder).

#include <QLocale>
#include <QString>

// Menu titles and items, buttons and window titles in general use. Menu texts keep their "&"
// access-key marks.
namespace core {
QString CancelText();
QString FileMenuText();
QString FileCloseText();
QString FileQuitText();
QString FileSaveText();
QString EditUndoText();
QString EditCutText();
QString EditCopyText();
QString EditPasteText();
QString EditDeleteText();
QString AppleAboutText();
QString EditMenuText();
QString EditChooseAllText();
QString BrowseText();
QString EditPreferencesText();
QString HelpMenuText();
QString HelpSbLicenseText();
QString HelpSbReadmeText();
QString HelpSVGAPatchText();
QString HelpCountMenu();
QString GameMenuTitle();
QString RunGameText();
QString AboutDosbText();
QString FileActivateMainWndwText();
QString FileMinimizeMainWndwText();
QString EmptyText();
QString FileRecentUsedGameText();
QString WndwMenuText();
QString WndwMenuShortText();
QString EditMenuShortText();
QString DOSbMenuitemText();
QString DOSbMenuitemShortText();
QString NoDOSbMenuText();
QString FileRestoreShortText();
QString FileGmsListCopySaveText();
QString FileGmsListCopyRestoreText();
QString FileResetWndwSizeText();
QString ResetWndwSizeTitleText();
QString ResetWndwSizeDescrText();
QString ResetWndwSizeLargerText();
QString GamesSetIcoFileText();
QString WndwResetText();
} // namespace core

// Captions of the add buttons.
namespace core {
QString AddGameShortText();
QString AdditemText();
QString AddGameText();
} // namespace core

// Messages of the program as a whole, toolbar and left-bar captions, several menu items and labels.
namespace core {
QString Fehlermeldungtext();
QString BoundsFehlermeldungText();
QString NewerGameslistTitle();
QString NewerGameslist1Text();
QString NewerGameslist2Text();
QString RemoveRequestTitle();
QString RemoveRequestText();
// The key maps the removal deletes from the game's profile folder, named in #FileNames.
QString RemoveRequestKeyMapsText();
QString AttemtToDelText();
QString NoExeFileTitle();
QString NotaExeFileText();
// A program whose name DOS cannot type (letters outside plain ASCII).
QString NotaDosNameText();
QString NoPCappFoundText();
QString CantHandleiWorkFilesText();
QString CantHandleAppFilesText();
QString FileNotGivenText();
QString FolderNotGivenText();
QString FolderNotFoundText();
QString FolderCouldNtBeOpenedText();
QString PleaseInstallDOSboxTitle();
QString PleaseInstallDOSboxText1();
QString PleaseInstallDOSBoxText2();
QString DosbisCurrentlyRunningTitleText();
QString DosbisCurrentlyRunningDescrText();
QString DbCantExecuteTitleText();
QString RunningWindowTitle();
QString ResetWndwSizeWindowTitle();
QString VadiConfFldrWindowTitle();
QString DbCantExecuteWindowTitle();
QString DbCantExecuteDescrText();
QString VadiConfFldrTitleText();
QString VadiConfFldrDescrText();
QString SetValuesToDefaultText();
QString RunDosboxText();
QString RunTheGameDefaultText();
QString RunTheGameNameText();
QString DelEntryText();
QString TabPnlGameinfoText();
QString TabPnlGameInfo2Text();
QString TabPnlGameInfo3Text();
QString OpenDbInFinderText();
QString DbinfMenuText();
QString MvHelpMenuText();
QString FileSpecifyDrvCText();
QString VadiConfFldrMenuText();
QString TabPnlDrivesText();
QString TabPnlDisplayText();
QString TabPnlCpuText();
QString TabPnlMemText();
QString TabPnlSndText();
QString TabPnlinpDevText();
QString TabPnlNetworkText();
QString TabPnlMIDIText();
QString TabPnlMixerText();
QString TbKeybText();
QString TbRunText();
QString LeftBarAreaTitleText();
QString LeftBarGmsIncludedText();
QString LeftBarUsersGmsText();
QString TbToolbText();
QString LeftBarAppSupportText();
QString LeftBarDragDropAreaText();
// The choice of a folder of the user's own beside a default folder, before the field that shows it.
QString CustomFolderText();
QString CopyFilesMainWndwText();
QString CopyToolboxButtonText();
QString AboutSubtext();
QString IndicationWndwTitle();
QString SelectGameExeFileText();
QString ChooseLocationTitleText();
QString ChooseLocationDescrText();
QString CurrentlySelectedText();
QString CurrentlySelectedTextShort();
QString MnWndwFontSizeText();
QString FileSpecifyBaseDrvCtext();
QString CloseWndwShortText();
QString mvlanguage();

// The language the texts are in, as told by mvlanguage(): "english" by default, "deutsch" in the
// German translation. Callers that lay out windows or name files by language choose by this.
enum class TextLanguage { English, German, Other };
TextLanguage textLanguage(const QString &languageWord);
TextLanguage textLanguage();
// The locale of the language the texts are in, for what follows the language rather than the
// system (the order of a list of names): English for the English texts, German for the German
// catalogue, the system's for another catalogue.
QLocale textLanguageLocale();
} // namespace core

// Display names of the document types.
namespace core {
QString FileTypeConfigText();
QString FileTypeLangText();
QString FileTypePCAppText();
QString FileTypeMvGameslistText();
QString FiletypeHddText();
QString FileTypeCdText();
QString FileTypeFloppyText();
QString FileTypeMapperfileText();
QString FileTypeMvToolbGameslistText();
QString FileTypeMvToolbAppslistText();
QString FileTypeDosbSettingsText();
QString FileTypeMvGameslistText_x86();
QString FileTypeMvGameslistText_x64();
} // namespace core
