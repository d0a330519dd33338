/*
 * Looks up the words of the preferences window, each accessor asking QCoreApplication::translate
 * anew at every call. Nothing is kept, so a caller has to ask again after a language change. The
 * context, the English text and the accessor's name together find a translation; when none
 * matches, the English text comes back. Marks such as #Count, #Layout and %1 are returned
 * unfilled, for the caller to replace.
 */
#include "preferences/PreferencesTexts.h"

#include <QCoreApplication>

#include "core/ProgramMessages.h"

namespace preferences {

// clang-format off
QString PathToExtDosboxText() { return QCoreApplication::translate("PreferencesModul", "Path to external DOSBox:", "PathToExtDosboxText"); }
QString ExternalSubText() { return QCoreApplication::translate("PreferencesModul", "Where the DOSBox application is located.", "ExternalSubText"); }
QString SelDbText() { return QCoreApplication::translate("PreferencesModul", "Select DOSBox application", "SelDbText"); }
QString PrefsQuitDbNowText() { return QCoreApplication::translate("PreferencesModul", "Please quit current DOSBox session first in order to select a different DOSBox application.", "PrefsQuitDbNowText"); }
QString PrefsTabPathText() { return QCoreApplication::translate("PreferencesModul", "Paths", "PrefsTabPathText"); }
QString PrefsTabBaseText() { return QCoreApplication::translate("PreferencesModul", "Base drive 'C:'", "PrefsTabBaseText"); }
QString BaseimgfldrText() { return QCoreApplication::translate("PreferencesModul", "Base disk images folder:", "BaseimgfldrText"); }
QString ImgPathSubtext() { return QCoreApplication::translate("PreferencesModul", "Every time you add a disk image file, the file browser starts here.", "ImgPathSubtext"); }
QString PrefsSelectimagefldrText() { return QCoreApplication::translate("PreferencesModul", "Select a base images folder", "PrefsSelectimagefldrText"); }
QString DrvcOverlayText() { return QCoreApplication::translate("PreferencesModul", "Overlay drive:", "DrvcOverlayText"); }
QString DrvcSubtext() { return QCoreApplication::translate("PreferencesModul", "Where the drive 'C:' folder is located.", "DrvcSubtext"); }
QString SelectDrivecPromptText() { return QCoreApplication::translate("PreferencesModul", "Select the folder for drive C", "SelectDrivecPromptText"); }
QString UseLangSubTextPrefs() { return QCoreApplication::translate("PreferencesModul", "Run DOSBox in localized languages (if DOSBox fails to run, remove it).", "UseLangSubTextPrefs"); }
QString SelLangFileText() { return QCoreApplication::translate("PreferencesModul", "Select Language File (*.lng):", "SelLangFileText"); }
// This text and the next two end without a space or a line break, so whoever joins them has to put
// one in.
QString Thisnotalngfile1text() { return QCoreApplication::translate("PreferencesModul", "This file seems not to be a language file", "Thisnotalngfile1text"); }
QString Thisnotalngfile2text() { return QCoreApplication::translate("PreferencesModul", "The file name must end with '*.lng' to work properly with DOSBox.", "Thisnotalngfile2text"); }
QString Thisnotalngfile3text() { return QCoreApplication::translate("PreferencesModul", "Get the right file from the DOSBox homepage, please.", "Thisnotalngfile3text"); }
QString EjectLangFileTitleText() { return QCoreApplication::translate("PreferencesModul", "Remove language file", "EjectLangFileTitleText"); }
QString EjectLangFileDescrText() { return QCoreApplication::translate("PreferencesModul", "Do you want to remove the Language file from this setting?", "EjectLangFileDescrText"); }
QString QuitDbText() { return QCoreApplication::translate("PreferencesModul", "When game exits, exit DOSBox as well", "QuitDbText"); }
QString PrefsTerminalLayerText() { return QCoreApplication::translate("PreferencesModul", "Open Console Window when DOSBox starts", "PrefsTerminalLayerText"); }
QString PrefsTerminalSubtext() { return QCoreApplication::translate("PreferencesModul", "Replies some DOSBox messages during current session.", "PrefsTerminalSubtext"); }
QString PrefsSecureText() { return QCoreApplication::translate("PreferencesModul", "Run DOSBox in secure mode", "PrefsSecureText"); }
// MOUNT, IMGMOUNT and BOOT are commands as typed in DOSBox, so a translation has to keep them in
// this spelling.
QString PrefsSecureSubtext1() { return QCoreApplication::translate("PreferencesModul", "Switches DOSBox to a more secure mode. When activated, the DOSBox internal commands MOUNT, IMGMOUNT and BOOT will not work.", "PrefsSecureSubtext1"); }
QString PrefsSecureSubtext2() { return QCoreApplication::translate("PreferencesModul", "No administrator password is asked for on this system.", "PrefsSecureSubtext2"); }
QString PrefsMinimizeText() { return QCoreApplication::translate("PreferencesModul", "When starting DOSBox, minimize Morvalinth window", "PrefsMinimizeText"); }
// The space at the end parts the sentence from the drive letter after it. It belongs to the text a
// translation is found by: trimmed here alone, the translation no longer matches and the English
// shows.
QString MountToolbToDrive1Text() { return QCoreApplication::translate("PreferencesModul", "If Morvalinth Toolbox shall be mounted, mount as drive ", "MountToolbToDrive1Text"); }
QString MountToolbToDrive2Text() { return QCoreApplication::translate("PreferencesModul", "", "MountToolbToDrive2Text"); }
// Reads on through the number into PrefsDelay2Text: with a delay of 3, "Before activating DOSBox,
// wait 3 seconds". Unlike MountToolbToDrive1Text it brings no space of its own.
QString PrefsDelay1Text() { return QCoreApplication::translate("PreferencesModul", "Before activating DOSBox, wait", "PrefsDelay1Text"); }
QString PrefsDelay2Text() { return QCoreApplication::translate("PreferencesModul", "seconds", "PrefsDelay2Text"); }
#ifdef Q_OS_MACOS
// The key is the same in both branches but the English differs, and the English takes part in the
// search. A translation therefore needs an entry for each of the two texts, or one platform shows
// English.
QString PrefsDelaySubtext1() { return QCoreApplication::translate("PreferencesModul", "If both Morvalinth and DOSBox get the Spinning wait cursor, please force quit DOSBox and increase this amount.", "PrefsDelaySubtext1"); }
#else
QString PrefsDelaySubtext1() { return QCoreApplication::translate("PreferencesModul", "If Morvalinth and DOSBox stop responding when DOSBox starts, quit DOSBox and increase this amount.", "PrefsDelaySubtext1"); }
#endif
#ifdef Q_OS_MACOS
QString PrefsDelaySubtext2() { return QCoreApplication::translate("PreferencesModul", "The spinning wait cursor happens due to compiler reasons, if no delay is given.", "PrefsDelaySubtext2"); }
#else
QString PrefsDelaySubtext2() { return QCoreApplication::translate("PreferencesModul", "", "PrefsDelaySubtext2"); }
#endif
QString PrefsKeybSubtext() { return QCoreApplication::translate("PreferencesModul", "Every time you add a new game, its keyboard layout will be set to the layout selected here.", "PrefsKeybSubtext"); }
// The layout chosen on the page is for games added later; the button with this caption is for the
// games already there.
QString PrefsSetAllGmsToKbdText() { return QCoreApplication::translate("PreferencesModul", "Set all games to this keyboard layout", "PrefsSetAllGmsToKbdText"); }
// The number only picks the plural form. translate takes an int for it, while the count is a
// qint64, hence core::formCount. Qt would write the number in place of %n, but this text has
// #Count, so for 12 games it still comes back with #Count in it and the caller puts in the 12.
QString PrefsSetAllGmsQuestionText(qint64 usersGames) { const int form = core::formCount(usersGames); return QCoreApplication::translate("PreferencesModul", "Set all #Count games to this keyboard layout?", "PrefsSetAllGmsQuestionText", form); }
// The question counts the user's own games alone, so this names the others that are written as
// well. The words about Cancel are needed because setAllGames writes to the games at once, while
// the page's other choices change only the working copy.
QString PrefsSetAllGmsDetailText() { return QCoreApplication::translate("PreferencesModul", "The standard profile, the included games and the Toolbox programs are set too. Cancel in the preferences window does not undo it.", "PrefsSetAllGmsDetailText"); }
// #Layout is not a mark QString::arg knows, so the caller has to replace it by name with the
// stored layout.
QString PrefsKbdNotListedText() { return QCoreApplication::translate("PreferencesModul", "The default layout '#Layout' is not offered by this DOSBox version. It is kept until you choose another.", "PrefsKbdNotListedText"); }
// The context is Displaytexts, not PreferencesModul, because the wording is shared with the
// display settings. Under the context of its neighbours, a translation stored for Displaytexts
// would not be found.
QString UseLangText() { return QCoreApplication::translate("Displaytexts", "Include language file", "UseLangText"); }
QString NotAnEmulatorText() { return QCoreApplication::translate("PreferencesModul", "\"%1\" is no DOSBox emulator this program can run: the emulator was not changed.", "NotAnEmulatorText"); }
QString CheckKbdLayoutTitleText() { return QCoreApplication::translate("PreferencesModul", "You're running an older version of DOSBox now.", "CheckKbdLayoutTitleText"); }
QString CheckKbdLayoutText() { return QCoreApplication::translate("PreferencesModul", "To make sure, whether this version of DOSBox also supports the current keyboard layout, please check keyboard layout again, by pressing the button '#TbKeybText'.", "CheckKbdLayoutText"); }
QString BoxerWarnMsgTitle() { return QCoreApplication::translate("PreferencesModul", "Using Boxer as DOSBox source", "BoxerWarnMsgTitle"); }
// Ends with a space so that BoxerWarnMsg2Text can follow directly as the next sentence.
QString BoxerWarnMsg1Text() { return QCoreApplication::translate("PreferencesModul", "This version of Boxer doesn't support external configurations. Please be warned that Boxer 1.0 and newer always use its own settings to run DOS games, but not the settings you've set in Morvalinth. ", "BoxerWarnMsg1Text"); }
QString BoxerWarnMsg2Text() { return QCoreApplication::translate("PreferencesModul", "To avoid this problem, please use DOSBox itself.", "BoxerWarnMsg2Text"); }
// clang-format on

} // namespace preferences
