/*
 * Looks up menu and About window captions in the installed translation on each call. The lookup
 * goes by three literals: a context, the English source text and a disambiguation that repeats the
 * function's name. Nothing is cached, so a call made after the language changes gives the new
 * wording, while a caption already set stays as it was until its caller asks again. Where no
 * translation is found, the English source comes back.
 */
#include "menus/MenuTexts.h"

#include <QCoreApplication>

// One line per text keeps the table readable.
// clang-format off
namespace menus {
QString ViewText() { return QCoreApplication::translate("GameInfoModul", "&View", "ViewText"); }
// Same source and context as ViewText; only the third argument differs, which lets a translation
// give a short title of its own.
QString ViewTextShort() { return QCoreApplication::translate("GameInfoModul", "&View", "ViewTextShort"); }
// The "…" is not ASCII, and translate() reads its source as UTF-8, so this file must stay saved in
// that encoding.
QString SetCapturesFldrMenuText() { return QCoreApplication::translate("PreferencesModul", "Set captures folder…", "SetCapturesFldrMenuText"); }
#ifdef Q_OS_MACOS
// The two platform wordings share a disambiguation but differ in source text, so each needs its
// own translation entry.
QString CopyFilesMainMenuText() { return QCoreApplication::translate("ToolboxModul", "Copy Toolbox files to Application Support…", "CopyFilesMainMenuText"); }
#else
QString CopyFilesMainMenuText() { return QCoreApplication::translate("ToolboxModul", "Copy Toolbox files to the data folder…", "CopyFilesMainMenuText"); }
#endif
QString GameParameterSetText() { return QCoreApplication::translate("GameFilesModul", "&Edit game parameters…", "GameParameterSetText"); }
// #File is returned as it stands: the caller has to replace it, and a translation has to keep it
// letter for letter.
QString ReadmeViewStr() { return QCoreApplication::translate("GameFilesModul", "Open #File", "ReadmeViewStr"); }
#ifdef Q_OS_MACOS
QString ReadmeWithTextEditStr() { return QCoreApplication::translate("GameFilesModul", "Open #File with TextEdit", "ReadmeWithTextEditStr"); }
#else
QString ReadmeWithTextEditStr() { return QCoreApplication::translate("GameFilesModul", "Open #File with the text editor", "ReadmeWithTextEditStr"); }
#endif
#ifdef Q_OS_MACOS
QString ViewMenuShowGmsFldrinFndrText() { return QCoreApplication::translate("GameFilesModul", "Open '#GameTitle' in Finder", "ViewMenuShowGmsFldrinFndrText"); }
#else
QString ViewMenuShowGmsFldrinFndrText() { return QCoreApplication::translate("GameFilesModul", "Open '#GameTitle' in the file manager", "ViewMenuShowGmsFldrinFndrText"); }
#endif
#ifdef Q_OS_MACOS
QString ViewMenuShowGmsDrvCinFinderExistsText() { return QCoreApplication::translate("GameFilesModul", "Open 'Drive C:' folder (#Name) in Finder", "ViewMenuShowGmsDrvCinFinderExistsText"); }
#else
QString ViewMenuShowGmsDrvCinFinderExistsText() { return QCoreApplication::translate("GameFilesModul", "Open 'Drive C:' folder (#Name) in the file manager", "ViewMenuShowGmsDrvCinFinderExistsText"); }
#endif
#ifdef Q_OS_MACOS
// Without #Name, so it can be shown with nothing filled in, unlike the text before it.
QString ViewMenuShowGmsDrvCinFinderNoneText() { return QCoreApplication::translate("GameFilesModul", "Open 'Drive C:' in Finder", "ViewMenuShowGmsDrvCinFinderNoneText"); }
#else
QString ViewMenuShowGmsDrvCinFinderNoneText() { return QCoreApplication::translate("GameFilesModul", "Open 'Drive C:' in the file manager", "ViewMenuShowGmsDrvCinFinderNoneText"); }
#endif
QString ImgMakeGuiMenuText() { return QCoreApplication::translate("MountModul", "Run #CurrentDosbName IMGMAKE GUI…", "ImgMakeGuiMenuText"); }
// Show and Hide are whole sentences rather than one verb put into a frame, so a translation can
// order the words freely.
QString ShortCutWndwShowText() { return QCoreApplication::translate("KbdShortcutTexts", "Show DOSBox keyboard shortcuts", "ShortCutWndwShowText"); }
QString ShortCutWndwHideText() { return QCoreApplication::translate("KbdShortcutTexts", "Hide DOSBox keyboard shortcuts", "ShortCutWndwHideText"); }
QString ToolbAboutText() { return QCoreApplication::translate("ToolboxModul", "About Toolbox included", "ToolbAboutText"); }
// The trailing space belongs to the text and to the lookup key.
QString AboutVersionText() { return QCoreApplication::translate("AboutWindow", "Version ", "AboutVersionText"); }
QString AboutMakerText() { return QCoreApplication::translate("AboutWindow", "A front end for running DOS games in DOSBox, made by its contributors.", "AboutMakerText"); }
// One single entry: editing any word here, even the path, changes the key, and a translation of
// the old wording no longer matches.
QString AboutDosboxNoticeText() { return QCoreApplication::translate("AboutWindow", "DOSBox is free software of its own authors, distributed under the GNU General Public License. Morvalinth starts it as a separate program. DOSBox comes with no warranty; its license can be read in the emulator's own documentation (on Debian: /usr/share/doc/dosbox/copyright).", "AboutDosboxNoticeText"); }
QString AboutNoEmulatorText() { return QCoreApplication::translate("AboutWindow", "No emulator has been found yet.", "AboutNoEmulatorText"); }
QString AboutVadiNoticeText() { return QCoreApplication::translate("AboutWindow", "DOSBox is copyright of its authors and is licensed under the GNU GPL.", "AboutVadiNoticeText"); }
} // namespace menus
// clang-format on
